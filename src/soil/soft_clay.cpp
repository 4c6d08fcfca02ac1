// Soft clay after Matlock (1970): ultimate resistance from the wedge and flow-around
// mechanisms, a cube-root curve to 8 y50, a cyclic plateau and a fall above the
// transition depth, with factors for sloping ground.
#include "soil/soft_clay.hpp"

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
#include "soil/unit_weight.hpp"

namespace varek {

double fn_Soft_Clay_Transition_Depth(double c, double b, double J, double gamma) {
    const double wedge_limit = 6.0 * c * b / (c * J + b * gamma);
    if (!std::isfinite(wedge_limit)) return 2.5 * b;
    return wedge_limit > 2.5 * b ? wedge_limit : 2.5 * b;
}

void Soft_Clay_Slope_Factors(double theta, double y, double& F1, double& F2, double& factor) {
    // The slope is one value for a whole run: its factors are kept, not recomputed at
    // every node of every iteration.
    static double last_t = 0.0, last_F1 = 1.0 / (1.0 + std::tan(0.0)),
                  last_F2 = std::cos(0.0) * 0.70710678119 / std::cos(0.7853981633974483);
    const double t = std::fabs(theta);
    if (!(t == last_t)) {
        last_t = t;
        last_F1 = 1.0 / (1.0 + std::tan(t));
        last_F2 = std::cos(t) * 0.70710678119 / std::cos(t + 0.7853981633974483);  // 1 / (1 - tan t)
    }
    F1 = last_F1;
    F2 = last_F2;
    factor = 1.0;
    if (y > 1e-20) {
        if (theta > 1e-20) factor = F1;
        else if (theta < -1e-20) factor = F2;
    } else if (y < -1e-20) {
        if (theta > 1e-20) factor = F2;
        else if (theta < -1e-20) factor = F1;
    }
}

void Complete_Soft_Clay_Curve(Soft_Clay_Curve& curve) {
    curve.pcy = Soft_Clay_Cyclic_Ratio * curve.pu;
    const double falling = curve.pcy * curve.x_eq / curve.xr;
    curve.pr = falling < curve.pcy ? falling : curve.pcy;
    // The tangent modulus of the cube-root curve at y = 1e-5 y50. It is force per length over
    // length in any unit system, so no unit factor applies: scaling it in SI units made the
    // stiffness of nearly undeflected nodes drop far below the curve and stalled convergence.
    curve.Elim = 0.010772173450159421 * curve.pu / (3.0000000000000004e-05 * curve.y50);
}

double fn_Soft_Clay_p(const Soft_Clay_Curve& curve, double y) {
    const double y50 = curve.y50;
    if (y < 1e-5 * y50) return y * curve.Elim;
    if (y <= 3.0 * y50) return 0.5 * curve.pu * std::cbrt(y / y50);
    if (!curve.cyclic) return y <= 8.0 * y50 ? 0.5 * curve.pu * std::cbrt(y / y50) : curve.pu;
    if (curve.x_eq >= curve.xr) return curve.pcy;
    if (y > 15.0 * y50) return curve.pr;
    return curve.pcy + (y - 3.0 * y50) * (curve.pr - curve.pcy) / (12.0 * y50);
}

namespace {

constexpr double Degrees_Per_Radian = 180.0 / 3.141592653589793;

void Report_Zero_Cohesion() {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 12 ****");
        c->Line();
        c->Line("An error was detected that is related to an incompatibility between the input ");
        c->Line("data defining soil layering and soil shear strength values when computing a ");
        c->Line(c == &Msg ? "p-y curve using the Matlock soft clay criteria." : "p-y curve using the soft clay criteria.");
        c->Line();
        c->Line("Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
        c->Line();
        c->Line("Solution:  Please check the depth values for soil layering and soil shear ");
        c->Line("strength values and revise the input data.");
        c->Line();
    }
    Error_Stop("INP00012", 112);
}

void Report_Modulus_Not_A_Number(bool from_Elim, int node) {
    Rep.Line(from_Elim ? "**** Runtime Error No. 33 ****" : "**** Runtime Error No. 34 ****");
    Rep.Line();
    Rep << (from_Elim ? "The default value of soil modulus computed in soft clay is not-a-number for node number "
                      : "The computed value of soil modulus computed in soft clay is not-a-number for node number ")
        << fmt::I0(node);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    i_Error_Number = from_Elim ? 233 : 234;
}

// A pile width or strain factor so large that y50 or the ultimate resistance overflows
// leaves neither a limiting modulus nor a curve to print: the run stops on the error of
// the default modulus.
void Report_Curve_Not_Finite(int node) {
    Rep.Line("**** Runtime Error No. 33 ****");
    Rep.Line();
    Rep << "The value of y50 or pu computed in soft clay is not a finite number for node number " << fmt::I0(node);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This problem is due to a pile width or a value of epsilon-50 too large.");
    i_Error_Number = 233;
}

// Deflection of point k of a printed curve (k = 1..17).
double Printed_Deflection(int k, double y50, bool cyclic) {
    if (k <= 1) return 0.0;
    if (!cyclic) {
        if (k == 17) return 8.5 * y50;
        const double r = 2.0 * (k - 1) / 15.0;  // reaches 8 y50 at k = 16
        return y50 * r * r * r;
    }
    if (k <= 14) {
        const double r = (k - 1) / 14.0;
        return 3.0 * y50 * r * r * r;
    }
    if (k == 15) return 3.0 * y50;
    if (k == 16) return 15.0 * y50;
    return 16.0 * y50;
}

struct Soft_Clay_Print {
    int layer, index, direction;
    double x_head, x, b, c, gamma, e50, J, pm, ym, theta, Np_flat, F1, F2, factor;
    Soft_Clay_Curve curve;
};

void Print_Soft_Clay_Curve(const Soft_Clay_Print& s) {
    const bool us = IUNITS == i_Units_USCS;
    const double cycles = rd_Number_of_Cycles;
    // The title, the cycles and the cyclic pu describe the curve whose points follow,
    // which the loading switch chooses (a count of cycles left from an earlier
    // "Loading CYCLIC" line does not make it cyclic).
    const bool cyclic_title = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic_title ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                          : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Rep.Line();
    Write_PY_Label("Soil Layer Number        ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below pile head     ", fmt::F(12, 3, PY_Report_Depth(s.x_head)), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.x)), Unit_Depth);
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.curve.x_eq)),
                   Unit_Depth);
    Write_PY_Label("Ground slope angle             ", fmt::F(12, 3, Ground_Slope_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Pile batter angle              ", fmt::F(12, 3, Pile_Batter_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Effective slope angle          ", fmt::F(12, 3, s.theta * Degrees_Per_Radian), "degrees");
    if (s.direction == 1 || s.direction == 2) {
        Rep << "Direction of movement      " << fmt::T(56) << (s.direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
    if (us)
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b), Unit_Deflection);
    else
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b * 1000.0), Unit_Dimension);
    Write_PY_Label("Average effective unit weight  ", fmt::F(12, 5, s.gamma), Unit_Subgrade_Modulus);
    if (us) Write_PY_Label("Average effective unit weight", fmt::F(12, 3, s.gamma * 1728.0), Unit_Unit_Weight);
    Write_PY_Label("Undrained cohesion             ", fmt::F(12, 3, s.c), Unit_Stress);
    if (us) Write_PY_Label("Undrained cohesion           ", fmt::F(12, 3, s.c * 144.0), Unit_Soil_Stress);
    Write_PY_Label("Epsilon_50               ", fmt::F(12, 4, s.e50));
    Write_PY_Label("J (default value)              ", fmt::F(12, 4, s.J));
    Write_PY_Label("Transition depth Xr          ", fmt::F(12, 3, PY_Report_Depth(s.curve.xr)), Unit_Depth);
    // Without strength the flat-ground resistance is 0, not 0 times an infinite factor.
    const double pu_s = s.c > 0.0 ? s.c * s.b * s.Np_flat : 0.0;
    Write_PY_Label("Static pu_s for flat ground    ", fmt::F(12, 3, pu_s), Unit_Line_Load);
    Write_PY_Label("Static pu_d for flat ground    ", fmt::F(12, 3, 9.0 * s.c * s.b), Unit_Line_Load);
    Write_PY_Label("y_50                           ", fmt::F(12, 5, s.curve.y50), Unit_Deflection);
    Write_PY_Label("p-multiplier                   ", fmt::F(12, 3, s.pm));
    Write_PY_Label("y-multiplier                   ", fmt::F(12, 3, s.ym));
    if (cyclic_title) Write_PY_Label("Number of cycles of loading  ", fmt::F(12, 0, std::trunc(cycles)), "cycles");

    const int points = 17;
    const char* text = PY_Units_SI() ? "Soft clay p-y curve depth (m), no. p-y points on curve no. "
                                     : "Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    const int curve_no = s.direction == 0 ? s.index : 2 * (s.index - 1) + s.direction;
    Write_PY_Line7(X_PY_Output(s.index), points, s.direction, text, curve_no);

    const bool rising = s.theta > 1e-20;
    Write_PY_Label("Positive-y Sloping Ground Factor", fmt::F(12, 3, rising ? s.F1 : s.F2));
    Write_PY_Label("Negative-y Sloping Ground Factor", fmt::F(12, 3, rising ? s.F2 : s.F1));
    Write_PY_Label("Sloping Ground Factor", fmt::F(12, 3, s.factor));
    Write_PY_Label("Positive-y, static pu           ", fmt::F(12, 3, s.curve.pu), Unit_Line_Load);
    if (cyclic_title) Write_PY_Label("Positive-y, cyclic pu        ", fmt::F(12, 3, s.curve.pcy), Unit_Line_Load);

    int units = IUNITS;
    Write_PY_Table_Header(units);
    for (int k = 1; k <= points; ++k) {
        const double yk = Printed_Deflection(k, s.curve.y50, s.curve.cyclic);
        double y = s.ym * yk;
        double p = s.pm * fn_Soft_Clay_p(s.curve, yk);
        Write_PY_Row(y, p);
        Write_PY_Line8(y, p, k, "for soft clay");
    }
}

}  // namespace

void Compute_py_SoftClay(int& layer) {
    const bool print = PY_Print_Mode();
    const int directions = print && i_Num_PY_Directions == 2 ? 2 : 1;

    for (int i = i_First_Node_Cur_Layer; i <= i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) i_PY_Direction = d;

            // 1. Depths and properties at the node, in this order.
            double x_head = PY_Soil_Depth(i);
            const double x = x_head - X_Ground_Surface;
            double xp = X_Node(i);
            Pile_Props_at_Depth_X(xp);
            if (i_Error_Number > 0) return;
            const double b = B_Py = B_at_Depth;
            const double c = C_Py = fn_c(x_head);
            if (i_Error_Number > 0) return;
            const bool at_interface = b_AtNode != 0;
            const double gamma = Gamma_Avg_Py = fn_Avg_Unit_Weight_to_Depth_X(x_head);
            if (i_Error_Number > 0) return;
            const double pm = fn_pMult_at_Depth_X(x_head);
            const double ym = fn_yMult_at_Depth_X(x_head);
            double e50 = fn_e50_at_Depth(x_head);
            if (i_Error_Number > 0) return;

            // 2. Default strain factor by strength class.
            if (e50 <= 0.0) e50 = fn_Default_e50_Soft_Clay(c);

            // 3. Strength beyond the range of the criterion (1250 psf), not at an interface.
            if (!at_interface) {
                if (IUNITS == i_Units_USCS && c > 8.680555555555555) Add_Warning(-3041);
                if (IUNITS == i_Units_SI && c > 59.850323725416665) Add_Warning(-3042);
            }

            // 4. No strength below the first node of the layer.
            if (i != i_First_Node_Cur_Layer && c < 1e-10) {
                Report_Zero_Cohesion();
                return;
            }

            // 5. Transition depth and equivalent depth.
            const double J = J_Soft_Clay;
            Soft_Clay_Curve curve;
            curve.cyclic = b_Loading_CYCLIC;
            curve.xr = fn_Soft_Clay_Transition_Depth(c, b, J, gamma);
            curve.x_eq = x;
            if (layer > 1) {
                // A layer the correction has not reached keeps its true depth, not the mark.
                if (i_Rock_Layer_Count == 0 && X_Equivalent(layer) != X_Equivalent_Not_Computed)
                    curve.x_eq = X_Equivalent(layer) + (x_head - XLayerTop(layer));
                const double above_head = IUNITS == i_Units_USCS ? -1e-8 : -2.54e-10;
                if (XLayerBottom(1) < above_head || XLayerBottom(2) < above_head) curve.x_eq = x_head - XLayerTop(1);
                if (x_head > curve.xr) curve.x_eq = x;
            }

            // 6. Bearing factor: overburden on the true depth, J term on the equivalent depth.
            const double Np_flat = 3.0 + gamma * x / c + J * curve.x_eq / b;
            double Np = Np_flat;

            // 7. Sloping ground.
            const double theta = Slope_Minus_Batter;
            const double y_sign = print ? (i_PY_Direction == 2 ? -1.0 : 1.0) : Y_Node(i);
            double F1 = 1.0, F2 = 1.0, factor = 1.0;
            Soft_Clay_Slope_Factors(theta, y_sign, F1, F2, factor);
            if (std::fabs(theta) > 1e-20) Np *= factor;

            // 8-10. Ultimate resistance (none without strength), cyclic values, limiting modulus.
            if (c <= 0.0)
                curve.pu = 0.0;
            else
                curve.pu = Np < 9.0 ? Np * c * b : 9.0 * c * b;
            curve.y50 = 2.5 * e50 * b;
            if (std::isinf(curve.y50) || std::isinf(curve.pu)) {  // not-a-number ones reach the modulus checks
                Report_Curve_Not_Finite(i);
                return;
            }
            Complete_Soft_Clay_Curve(curve);

            if (print) {
                const Soft_Clay_Print s{layer, i, directions == 2 ? d : 0, x_head, x, b, c, gamma, e50, J, pm, ym,
                                        theta, Np_flat, F1, F2, factor, curve};
                Print_Soft_Clay_Curve(s);
                continue;
            }

            // 12. Secant modulus at the deflection relative to the soil movement. An
            // infinite modulus (a vanishing y50) is as unusable as not-a-number: it would
            // pin the node and print as the soil spring of a converged case.
            const double y = std::fabs(Y_Node(i) - Y_Soil_Node(i)) / ym;
            if (y < 1e-5 * curve.y50) {
                Es_Node(i) = curve.Elim;
                if (!std::isfinite(Es_Node(i))) {
                    Report_Modulus_Not_A_Number(true, i);
                    return;
                }
            } else {
                Es_Node(i) = pm * fn_Soft_Clay_p(curve, y) / (ym * y);
                if (!std::isfinite(Es_Node(i))) {
                    Report_Modulus_Not_A_Number(false, i);
                    return;
                }
            }
            Set_Soil_Movement_Load(i, xp);
        }
    }
}

}  // namespace varek
