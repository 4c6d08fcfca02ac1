// Stiff clay with free water after Reese, Cox and Koop (1975): a square-root parabola, a
// parabola reduced by a 1.25-power term, a falling line and a residual under static
// loading; a 2.5-power cap and two falling lines under cyclic loading; both cut by the
// initial line k x y.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesive.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/stiff_clay.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr double Degrees_Per_Radian = 180.0 / 3.141592653589793;

// Default k by strength class when the layer gives none.
double Default_k(double c, bool cyclic) {
    const bool us = IUNITS == i_Units_USCS;
    const double b1 = us ? 6.944444444444445 : 47.88025898033334;
    const double b2 = us ? 13.88888888888889 : 95.76051796066668;
    const double b3 = us ? 27.77777777777778 : 191.52103592133335;
    static constexpr double us_static[4] = {250.0, 500.0, 1000.0, 2000.0};
    static constexpr double us_cyclic[4] = {100.0, 200.0, 400.0, 800.0};
    static constexpr double si_static[4] = {67861.775, 135723.55, 271447.1, 542894.2};
    static constexpr double si_cyclic[4] = {27144.71, 54289.42, 108578.84, 217157.68};
    const int k = c < b1 ? 0 : c < b2 ? 1 : c < b3 ? 2 : 3;
    if (us) return cyclic ? us_cyclic[k] : us_static[k];
    return cyclic ? si_cyclic[k] : si_static[k];
}

void Report_Zero_Cohesion() {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 14 ****");
        c->Line();
        c->Line("An error was detected in the input data used to compute p-y curves in ");
        c->Line("stiff clay with free water.");
        c->Line();
        c->Line("Problem:  A zero was input for the cohesion of a stiff clay. ");
        c->Line();
        c->Line("Solution:  Check and compare the values of shear strength and revise the ");
        c->Line("input so that the strength values are correct for the soil type specified.");
        c->Line();
    }
    Error_Stop("INP00014", 114);
}

// The curve at one depth.
struct Stiff_Clay_BW_Curve {
    double pc = 0.0;   // min (pct, pcd)
    double y50 = 0.0;  // e50 b
    double As = 0.0, Ac = 0.0;
    double kx = 0.0;   // initial slope k x
    double pr = 0.0;   // residual resistance
    bool cyclic = false;
};

double fn_p(const Stiff_Clay_BW_Curve& s, double y) {
    const double pc = s.pc, y50 = s.y50, As = s.As, Ac = s.Ac;
    double p;
    if (!s.cyclic) {
        if (y <= As * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (As * y50) - 1.0, 1.25);
        else if (y <= 18.0 * As * y50)
            p = pc * (0.5 * std::sqrt(6.0 * As) - 0.411) - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else
            p = s.pr;
    } else {
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp)
            p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp)
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else
            p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    return std::min(p, s.kx * y);
}

// Deflection of point k of a printed curve (k = 1..17).
double Printed_Deflection(int k, const Stiff_Clay_BW_Curve& s) {
    if (!s.cyclic) {
        const double step = 0.5 * s.As * s.y50;
        if (k <= 13) return (k - 1) * step;
        static constexpr double last[4] = {10.0, 14.0, 18.0, 19.0};
        return last[k - 14] * s.As * s.y50;
    }
    const double yp = 4.1 * s.As * s.y50;
    if (k <= 13) return (k - 1) * 0.05 * yp;
    static constexpr double last[4] = {1.0, 1.4, 1.8, 1.9};
    return last[k - 14] * yp;
}

struct Stiff_Clay_BW_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, ca, gamma, k, e50, pct, pcd, pm, ym, theta, F;
    Stiff_Clay_BW_Curve curve;
};

void Print_Stiff_Clay_BW_Curve(const Stiff_Clay_BW_Print& s) {
    const bool us = IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Rep.Line();
    Write_PY_Label(cyclic ? "Soil Layer Number        " : "Soil Layer Number       ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(s.x_head)), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(s.x)), Unit_Depth);
    Write_PY_Label(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fmt::F(12, 3, PY_Report_Depth(s.x_eq)), Unit_Depth);
    const char* diameter = cyclic ? "Pile diameter            " : "Pile diameter           ";
    if (us)
        Write_PY_Label(diameter, fmt::F(12, 3, s.b), Unit_Deflection);
    else
        Write_PY_Label(diameter, fmt::F(12, 3, s.b * 1000.0), Unit_Dimension);
    const double stress = us ? 144.0 : 1.0;
    const std::string& stress_unit = us ? Unit_Soil_Stress : Unit_Stress;
    Write_PY_Label(cyclic ? "c (at curve depth)       " : "Undrained cohesion at curve depth      ",
                   fmt::F(12, 3, s.c * stress), stress_unit);
    Write_PY_Label("Average cohesion between ground surface and depth",
                   fmt::F(12, cyclic && !us ? 3 : 5, s.ca * stress), stress_unit);
    if (us)
        Write_PY_Label("Average Eff. Unit Weight  ", fmt::F(12, 3, s.gamma * 1728.0), Unit_Unit_Weight);
    else
        Write_PY_Label("Average Eff. Unit Weight  ", fmt::F(12, 5, s.gamma), Unit_Subgrade_Modulus);
    Write_PY_Label("Ground slope angle        ", fmt::F(12, 3, Ground_Slope_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Pile batter angle         ", fmt::F(12, 3, Pile_Batter_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Effective slope angle     ", fmt::F(12, 3, s.theta * Degrees_Per_Radian), "degrees");
    if (s.direction == 1 || s.direction == 2) {
        Rep << "Direction of movement      " << fmt::T(56) << (s.direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
    // Static labels are 24 characters, cyclic ones 25.
    auto label = [cyclic](const char* name) { return fmt::Pad_Right(name, cyclic ? 25 : 24); };
    Write_PY_Label(label("k"), fmt::F(12, 3, s.k), Unit_Subgrade_Modulus);
    Write_PY_Label(label("Epsilon50"), fmt::F(12, 5, s.e50));
    Write_PY_Label(label("y50"), fmt::F(12, 3, s.curve.y50), Unit_Deflection);
    Write_PY_Label(label("As"), fmt::F(12, cyclic ? 3 : 5, s.curve.As));
    Write_PY_Label(label(cyclic ? "Ac" : "Ac (not used)"), fmt::F(12, 5, s.curve.Ac));
    Write_PY_Label(label("pct"), fmt::F(12, 3, s.pct), Unit_Line_Load);
    Write_PY_Label(label("pcd"), fmt::F(12, 3, s.pcd), Unit_Line_Load);
    Write_PY_Label(label("pc"), fmt::F(12, 3, s.curve.pc), Unit_Line_Load);
    Write_PY_Label(label("pu"), fmt::F(12, 3, s.curve.pr), Unit_Line_Load);
    Write_PY_Label(label("p-multiplier"), fmt::F(12, 5, s.pm));
    Write_PY_Label(label("y-multiplier"), fmt::F(12, 5, s.ym));
    Write_PY_Label(label("Sloping Ground Factor"), fmt::F(12, 3, s.F));
    if (cyclic)
        Write_PY_Label("Number of Cycles of Loading", fmt::F(12, 0, std::trunc(rd_Number_of_Cycles)), "cycles");

    int units = IUNITS;
    Write_PY_Table_Header(units);
    const int points = 17;
    const bool si = PY_Units_SI();
    const char* text = si ? "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "
                          : "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ";
    const int curve_no = s.direction == 0 ? s.index : 2 * (s.index - 1) + s.direction;
    Write_PY_Line7(X_PY_Output(s.index), points, s.direction, text, curve_no);

    for (int k = 1; k <= points; ++k) {
        const double yk = Printed_Deflection(k, s.curve);
        double y = s.ym * yk;
        double p = s.pm * fn_p(s.curve, yk);
        if (cyclic) {
            Write_Spaces(3);
            Write_Real_Value(y, 12);
            Write_Spaces(5);
            Write_Real_Value(p, 12);
            Write_Blank_Line();
        } else {
            Write_PY_Row(y, p);
        }
        Write_PY_Line8(y, p, k, cyclic ? "for cyclic stiff clay w/free water" : "for static stiff clay w/free water");
    }
}

}  // namespace

void Compute_py_StfClyBW(int& layer) {
    const bool print = PY_Print_Mode();
    const int directions = print && i_Num_PY_Directions == 2 ? 2 : 1;
    const bool cyclic = b_Loading_CYCLIC;
    double F = 1.0;          // sloping-ground factor, kept when the sign test ties
    double c_prev = 0.0;     // strength of the previous index of this call

    for (int i = i_First_Node_Cur_Layer; i <= i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) i_PY_Direction = d;

            // 1. Depths, multipliers, width and strength.
            double x_head = PY_Soil_Depth(i);
            const double x = x_head - X_Ground_Surface;
            double xp = X_Node(i);
            const double pm = fn_pMult_at_Depth_X(x_head);
            const double ym = fn_yMult_at_Depth_X(x_head);
            Pile_Props_at_Depth_X(xp);
            if (i_Error_Number > 0) return;
            const double b = B_Py = B_at_Depth;
            const double c = C_Py = fn_c(x_head);
            if (i_Error_Number > 0) return;
            const bool at_interface = b_AtNode != 0;
            if (i != i_First_Node_Cur_Layer && c < 1e-10) {
                Report_Zero_Cohesion();
                return;
            }

            // 2. Strength outside the range of the criterion (500 to 8000 psf).
            if (!at_interface) {
                if (IUNITS == i_Units_USCS) {
                    if (c < 3.4722222222222223) Add_Warning(-3051);
                    if (c > 55.55555555555556) Add_Warning(-3052);
                } else if (IUNITS == i_Units_SI) {
                    if (c < 23.940129) Add_Warning(-3053);
                    if (c > 383.04206667) Add_Warning(-3054);
                }
            }
            const double gamma = Gamma_Avg_Py = fn_Avg_Unit_Weight_to_Depth_X(x_head);
            if (i_Error_Number > 0) return;

            // 3. Average strength above the node: from the profile in layer 1, else the
            // mean of this depth and the one before (both directions of a printed depth
            // share it).
            double ca = i == i_First_Node_Cur_Layer ? c : 0.5 * (c_prev + c);
            if (layer == 1) {
                ca = fn_Avg_Cohesion_to_Depth_X(x_head);
                if (i_Error_Number > 0) return;
            }
            C_Avg_Py = ca;
            if (d == directions) c_prev = c;

            // 4. Modulus of subgrade reaction; a bottom value of 0 or less takes the top.
            const double kt = K_Soil_Top(layer);
            double kb = K_Soil_Bottom(layer);
            if (kb <= 0.0) K_Soil_Bottom(layer) = kb = kt;
            double k = kt;
            if (kb != kt) {
                const double thickness = XLayerBottom(layer) - XLayerTop(layer);
                k = kt + (x_head - XLayerTop(layer)) * (kb - kt) / thickness;
            }
            if (kt <= 0.0) k = Default_k(c, cyclic);

            // 5. e50, equivalent depth and the A factors.
            double e50 = fn_e50_at_Depth(x_head);
            if (i_Error_Number > 0) return;
            if (e50 <= 0.0) e50 = fn_Default_e50_Stiff_Clay(c, true);
            const double x_eq = fn_Stiff_Clay_Equivalent_Depth(layer, x_head, x);
            double r = x_eq / b;
            Stiff_Clay_BW_Curve curve;
            curve.cyclic = cyclic;
            curve.As = fn_As_Stiff_Clay(r);
            curve.Ac = fn_Ac_Stiff_Clay(r);

            // 6. Shallow resistance with the sloping-ground factor.
            double pct = (gamma * x + 2.0 * ca) * b + 2.83 * ca * x_eq;
            const double theta = Slope_Minus_Batter;
            const double y_sign = print ? (i_PY_Direction == 2 ? -1.0 : 1.0) : Y_Node(i);
            double F1 = 1.0, F2 = 1.0;
            Stiff_Clay_Slope_Factor(theta, y_sign, F1, F2, F);
            if (std::fabs(theta) > 1e-20) pct *= F;

            // 7-8. Deep resistance, the governing one, y50, the initial slope, the residual.
            const double pcd = 11.0 * c * b;
            curve.pc = std::min(pct, pcd);
            curve.y50 = e50 * b;
            curve.kx = k * x;
            const double As = curve.As, Ac = curve.Ac;
            curve.pr = cyclic ? curve.pc * (0.936 * Ac - 0.4182 * As)
                              : curve.pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);

            if (print) {
                const Stiff_Clay_BW_Print s{layer, i,  directions == 2 ? d : 0, x_head, x,  x_eq, b,  c,
                                            ca,    gamma, k, e50, pct, pcd, pm, ym, theta, F, curve};
                Print_Stiff_Clay_BW_Curve(s);
                continue;
            }

            // 11. Secant modulus; at rest the initial slope k x.
            const double y = std::fabs(Y_Node(i) - Y_Soil_Node(i)) / ym;
            if (y < 1e-14) {
                Es_Node(i) = curve.kx;
            } else {
                Es_Node(i) = pm * fn_p(curve, y) / (ym * y);
                if (!cyclic && std::isnan(Es_Node(i))) Msg.Line("Not-a-Number error in stiff clay with water at line 502");
            }
            Set_Soil_Movement_Load(i, xp);
        }
    }
}

}  // namespace varek
