/*
 * Supplies the slope factors, equivalent depth and quarter-power curve from which stiff-clay
 * criteria build their resistance. A caller takes F1 and F2 for a slope, picks one by the signs of
 * y and theta, fills a Stiff_Clay_No_Water_Curve and asks for p. The printed table samples that
 * same function, so report and analysis follow one formula.
 */
#include "soil/stiff_clay.hpp"

#include <algorithm>
#include <cmath>

#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"

namespace varek {

void Stiff_Clay_Slope_Factors(double theta, double& F1, double& F2) {
    const double t = std::fabs(theta);
    F1 = 1.0 / (1.0 + std::tan(t));
    // The quotient reduces to cos t / (cos t - sin t): for tan t = 0.2, F1 is 0.833 and F2 is
    // 1.25. The slope must stay below 45 degrees, where the denominator reaches 0.
    F2 = std::cos(t) * 0.70710678119 / std::cos(t + 0.7853981633974483);  // 1 / (1 - tan t)
}

bool Stiff_Clay_Slope_Choice(double theta, double y, double F1, double F2, double& F) {
    constexpr double E = 1e-20;
    if (y == E || theta == E) return false;
    F = (y > E) == (theta > E) ? F1 : F2;
    return true;
}

double fn_Stiff_Clay_Equivalent_Depth(int layer, double x_head, double x) {
    double x_eq = x;
    if (layer <= 1) return x_eq;
    // A layer the correction has not reached keeps its true depth, not the mark.
    if (dispatch_values.i_Rock_Layer_Count == 0 && X_Equivalent(layer) != X_Equivalent_Not_Computed)
        x_eq = X_Equivalent(layer) + (x_head - XLayerTop(layer));
    // Both limits are one length: 1e-8 in is 2.54e-10 m. The depth set below replaces the one
    // found above.
    const double above_head = options_values.IUNITS == i_Units_USCS ? -1e-8 : -2.54e-10;
    if (XLayerBottom(1) < above_head || XLayerBottom(2) < above_head) x_eq = x_head - XLayerTop(1);
    return x_eq;
}

double fn_Stiff_Clay_No_Water_p(const Stiff_Clay_No_Water_Curve& curve, double y) {
    const double pu = curve.pu, y50 = curve.y50;
    double p;
    if (!curve.cyclic) {
        p = y <= 16.0 * y50 ? 0.5 * pu * std::pow(y / y50, 0.25) : pu;
        // Beyond 16 y50 too: a curve that never exceeds k x y, with no jump to pu
        // where k x is small (at the ground surface k x is 0).
        if (curve.initial_line) p = std::min(p, curve.kx * y);
    } else {
        // N = 100 gives 2.2, so pu is reached at 35.2 y50; N = 1 gives the static curve.
        const double stretch = 1.0 + 0.6 * std::log10(curve.cycles);
        p = std::min(pu, 0.5 * pu * std::pow(y / (stretch * y50), 0.25));
        if (curve.initial_line) p = std::min(p, curve.kx * y);
    }
    return p;
}

double fn_Stiff_Clay_No_Water_Point(int k, double y50, double cycles) {
    const double reach = 16.0 + 9.6 * std::log10(cycles);
    if (k <= 1) return 0.0;
    if (k >= 17) return 1.25 * reach * y50;
    const double r = (k - 1) / 15.0;
    // The fourth power undoes the quarter power: without the initial line, points 1 to 16 of a
    // cyclic curve rise in equal steps of pu / 15.
    return reach * r * r * r * r * y50;
}

void Write_Stiff_Clay_No_Water_Points(int index, int direction, std::string_view text, std::string_view closing,
                                      const Stiff_Clay_No_Water_Curve& curve, double pm, double ym) {
    Write_PY_Table_Start(index, direction, text);
    Write_PY_Points(closing, [&](int k) {
        const double yk = fn_Stiff_Clay_No_Water_Point(k, curve.y50, curve.cycles);
        return PY_Table_Point{ym * yk, pm * fn_Stiff_Clay_No_Water_p(curve, yk)};
    });
}

}  // namespace varek
