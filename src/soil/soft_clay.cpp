// Soft clay after Matlock (1970): ultimate resistance from the wedge and flow-around
// mechanisms, a cube-root curve to 8 y50, a cyclic plateau and a fall above the
// transition depth, with factors for sloping ground. "SoftClay" takes the run's J and the
// equivalent depth only above the transition depth; "SoftClyJ" takes J from the input and
// the equivalent depth at every depth, and words its report and messages as the API soft clay.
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
#include "soil/py_frame.hpp"
#include "soil/stiff_clay.hpp"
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

void Report_Zero_Cohesion(bool with_J) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line(with_J ? "**** Input Data Error No. 71 ****" : "**** Input Data Error No. 12 ****");
        c->Line();
        c->Line("An error was detected that is related to an incompatibility between the input ");
        c->Line("data defining soil layering and soil shear strength values when computing a ");
        if (with_J) {
            c->Line("p-y curve using the API soft clay criteria.");
            c->Line("Problem:  A negative or zero value of cohesion was input for a soft clay with J.");
            c->Line("Solution: Please compare the depth values for soil layering and soil shear ");
            c->Line("          strength values and revise the input data.");
        } else {
            c->Line(c == &Msg ? "p-y curve using the Matlock soft clay criteria." : "p-y curve using the soft clay criteria.");
            c->Line();
            c->Line("Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
            c->Line();
            c->Line("Solution:  Please check the depth values for soil layering and soil shear ");
            c->Line("strength values and revise the input data.");
        }
        c->Line();
    }
    if (with_J)
        Error_Stop("INP00071", 171);
    else
        Error_Stop("INP00012", 112);
}

// Runtime errors 33 and 34 of soft clay, 35 and 36 of soft clay with J: the limiting
// modulus (33, 35) or the secant (34, 36) is not a number.
void Report_Modulus_Not_A_Number(int error, int node) {
    const bool with_J = error == 235 || error == 236;
    const bool from_Elim = error == 233 || error == 235;
    const char* title[] = {"**** Runtime Error No. 33 ****", "**** Runtime Error No. 34 ****",
                           "**** Runtime Error No. 35 ****", "**** Runtime Error No 36. ****"};
    Rep.Line(title[error - 233]);
    Rep.Line();
    Rep << (from_Elim ? "The default value of soil modulus computed in " : "The computed value of soil modulus computed in ")
        << (with_J ? "API soft clay" : "soft clay") << " is not-a-number for node number " << fmt::I0(node);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    errors_values.i_Error_Number = error;
}

// A pile width or strain factor so large that y50 or the ultimate resistance overflows
// leaves neither a limiting modulus nor a curve to print: the run stops on the error of
// the default modulus.
void Report_Curve_Not_Finite(bool with_J, int node) {
    Rep.Line(with_J ? "**** Runtime Error No. 35 ****" : "**** Runtime Error No. 33 ****");
    Rep.Line();
    Rep << "The value of y50 or pu computed in " << (with_J ? "API soft clay" : "soft clay")
        << " is not a finite number for node number " << fmt::I0(node);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This problem is due to a pile width or a value of epsilon-50 too large.");
    errors_values.i_Error_Number = with_J ? 235 : 233;
}

// Multiples of y50 of the cyclic printed points with J.
constexpr double Cyclic_Points_J[17] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                        1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0};

// Deflection of point k of a printed curve (k = 1..17).
double Printed_Deflection(int k, double y50, bool cyclic, bool with_J) {
    if (cyclic && with_J) return Cyclic_Points_J[k - 1] * y50;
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

template <bool with_J>
struct Soft_Clay_Criterion {
    static constexpr bool both_directions = true;
    static constexpr bool soil_movement = true;
    struct Depth {
        double b, c, gamma, e50, J, pm, ym, Np_flat;
        bool at_interface;
        Soft_Clay_Curve curve;  // xr and x_eq; the rest follows the deflection's side
    };
    struct Curve {
        Soft_Clay_Curve curve;
        double F1, F2, factor;
    };
    struct Pass {};

    // Strength beyond the range of the criterion (1250 psf), not at an interface.
    static void Warn(const Depth& d) {
        if (d.at_interface) return;
        if (options_values.IUNITS == i_Units_USCS && d.c > 8.680555555555555) Add_Warning(-3041);
        if (options_values.IUNITS == i_Units_SI && d.c > 59.850323725416665) Add_Warning(-3042);
    }

    static bool Read_e50(const PY_Point& pt, Depth& d) {
        double x_head = pt.x_head;
        d.e50 = fn_e50_at_Depth(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        if (d.e50 <= 0.0) d.e50 = fn_Default_e50_Soft_Clay(d.c);
        return true;
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        double x_head = pt.x_head;
        const double x = pt.x;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        d.c = fn_c(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.at_interface = cohesive_values.b_AtNode != 0;
        d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.J = with_J ? fn_J_at_Depth_X(x_head) : dispatch_values.J_Soft_Clay;
        if (!with_J && !Read_e50(pt, d)) return false;

        Warn(d);

        // No strength below the first node of the layer.
        if (!pt.first && d.c < 1e-10) {
            Report_Zero_Cohesion(with_J);
            return false;
        }
        if (with_J && !Read_e50(pt, d)) return false;

        // Transition depth and equivalent depth: with J below the first layer the
        // equivalent depth holds at every depth, without it only above xr.
        const double c = d.c, b = d.b;
        d.curve.cyclic = options_values.b_Loading_CYCLIC;
        d.curve.xr = fn_Soft_Clay_Transition_Depth(c, b, d.J, d.gamma);
        d.curve.x_eq = fn_Stiff_Clay_Equivalent_Depth(pt.layer, x_head, x);
        if (!with_J && pt.layer > 1 && x_head > d.curve.xr) d.curve.x_eq = x;

        // Bearing factor: overburden on the true depth, J term on the equivalent depth.
        d.Np_flat = 3.0 + d.gamma * x / c + d.J * d.curve.x_eq / b;
        return true;
    }

    // On flat ground the curve does not depend on the side the node moves to.
    static bool Curve_Kept(const PY_Point&) { return !(std::fabs(other_blocks_values.Slope_Minus_Batter) > 1e-20); }

    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& k, Pass&) {
        // Sloping ground.
        const double theta = other_blocks_values.Slope_Minus_Batter;
        double Np = d.Np_flat;
        k.F1 = k.F2 = k.factor = 1.0;
        Soft_Clay_Slope_Factors(theta, pt.y_sign, k.F1, k.F2, k.factor);
        if (std::fabs(theta) > 1e-20) Np *= k.factor;

        // Ultimate resistance (none without strength), cyclic values, limiting modulus.
        const double c = d.c, b = d.b;
        k.curve = d.curve;
        if (c <= 0.0)
            k.curve.pu = 0.0;
        else
            k.curve.pu = Np < 9.0 ? Np * c * b : 9.0 * c * b;
        k.curve.y50 = 2.5 * d.e50 * b;
        if (std::isinf(k.curve.y50) || std::isinf(k.curve.pu)) {  // not-a-number ones reach the modulus checks
            Report_Curve_Not_Finite(with_J, pt.i);
            return false;
        }
        Complete_Soft_Clay_Curve(k.curve);
        return true;
    }

    // Secant modulus at the deflection relative to the soil movement. An infinite
    // modulus (a vanishing y50) is as unusable as not-a-number: it would pin the node
    // and print as the soil spring of a converged case.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& k) {
        const double y = pt.y / d.ym;
        if (y < 1e-5 * k.curve.y50) return {k.curve.Elim, with_J ? 235 : 233};
        return {d.pm * fn_Soft_Clay_p(k.curve, y) / (d.ym * y), with_J ? 236 : 234};
    }

    static void Report_Secant(int error, const PY_Point& pt, const Depth&) { Report_Modulus_Not_A_Number(error, pt.i); }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& k);
};

template <bool with_J>
void Soft_Clay_Criterion<with_J>::Print(const PY_Point& pt, const Depth& d, const Curve& k) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const double cycles = options_values.rd_Number_of_Cycles;
    const double theta = other_blocks_values.Slope_Minus_Batter;
    const Soft_Clay_Curve& curve = k.curve;
    // The title, the cycles and the cyclic pu describe the curve whose points follow,
    // which the loading switch chooses (a count of cycles left from an earlier
    // "Loading CYCLIC" line does not make it cyclic).
    const bool cyclic_title = curve.cyclic;

    Rep.Blank_Lines(2);
    if (with_J)
        Rep.Line(cyclic_title ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                              : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    else
        Rep.Line(cyclic_title ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                              : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Rep.Line();
    Write_PY_Depth_Labels(pt.layer, pt.x_head, pt.x, 12);
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(curve.x_eq)),
                   writers_values.Unit_Depth);
    Write_PY_Slope_Labels(theta, pt.direction);
    if (us)
        Write_PY_Label("Pile diameter", fmt::F(12, 3, d.b), writers_values.Unit_Deflection);
    else
        Write_PY_Label("Pile diameter", fmt::F(12, 3, d.b * 1000.0), writers_values.Unit_Dimension);
    if (!with_J || !us)
        Write_PY_Label("Average effective unit weight", fmt::F(12, 5, d.gamma), writers_values.Unit_Subgrade_Modulus);
    if (us)
        Write_PY_Label("Average effective unit weight", fmt::F(12, with_J ? 5 : 3, d.gamma * 1728.0),
                       writers_values.Unit_Unit_Weight);
    if (!with_J || !us) Write_PY_Label("Undrained cohesion", fmt::F(12, 3, d.c), writers_values.Unit_Stress);
    if (us) Write_PY_Label("Undrained cohesion", fmt::F(12, 3, d.c * 144.0), writers_values.Unit_Soil_Stress);
    if (with_J) {
        Write_PY_Label("Epsilon_50", fmt::F(12, 3, d.e50));
        Write_PY_Label("J parameter", fmt::F(12, 3, d.J));
    } else {
        Write_PY_Label("Epsilon_50", fmt::F(12, 4, d.e50));
        Write_PY_Label("J (default value)", fmt::F(12, 4, d.J));
        Write_PY_Label("Transition depth Xr", fmt::F(12, 3, PY_Report_Depth(curve.xr)), writers_values.Unit_Depth);
    }
    // Without strength the flat-ground resistance is 0, not 0 times an infinite factor.
    const double pu_s = d.c > 0.0 ? d.c * d.b * d.Np_flat : 0.0;
    Write_PY_Label(with_J ? "pu_s" : "Static pu_s for flat ground", fmt::F(12, 3, pu_s), writers_values.Unit_Line_Load);
    Write_PY_Label(with_J ? "pu_d" : "Static pu_d for flat ground", fmt::F(12, 3, 9.0 * d.c * d.b),
                   writers_values.Unit_Line_Load);
    Write_PY_Label("y_50", fmt::F(12, 5, curve.y50), writers_values.Unit_Deflection);
    Write_PY_Label("p-multiplier", fmt::F(12, 3, d.pm));
    Write_PY_Label("y-multiplier", fmt::F(12, 3, d.ym));
    if (cyclic_title && with_J) {
        // Counts beyond the integer range are refused by the echo; clamp for the field.
        const double whole = std::trunc(cycles);
        Write_PY_Label("Number of cycles of loading", fmt::I(12, whole < 9.0e18 ? static_cast<long long>(whole) : 0));
    } else if (cyclic_title) {
        Write_PY_Label("Number of cycles of loading", fmt::F(12, 0, std::trunc(cycles)), "cycles");
    }

    const bool si = PY_Units_SI();
    const char* text;
    if (!with_J)
        text = si ? "Soft clay p-y curve depth (m), no. p-y points on curve no. "
                  : "Soft clay p-y curve depth (in), no. p-y points on curve no. ";
    else if (pt.direction == 0)
        text = si ? "API soft clay p-y curve depth (m), no. points on p-y curve no. "
                  : "API soft clay p-y curve depth (in), no. points on p-y curve no. ";
    else
        text = si ? "API soft clay p-y curve depth (m), no. p-y points on curve no. "
                  : "API soft clay p-y curve depth (in), no. p-y points on curve no. ";

    const bool rising = theta > 1e-20;
    Write_PY_Label("Positive-y Sloping Ground Factor", fmt::F(12, 3, rising ? k.F1 : k.F2));
    Write_PY_Label("Negative-y Sloping Ground Factor", fmt::F(12, 3, rising ? k.F2 : k.F1));
    Write_PY_Label("Sloping Ground Factor", fmt::F(12, 3, k.factor));
    Write_PY_Label(with_J ? "pu_static" : "Positive-y, static pu", fmt::F(12, 3, curve.pu),
                   writers_values.Unit_Line_Load);
    if (cyclic_title)
        Write_PY_Label(with_J ? "pu_cyclic" : "Positive-y, cyclic pu", fmt::F(12, 3, curve.pcy),
                       writers_values.Unit_Line_Load);

    Write_PY_Table_Start(pt.i, pt.direction, text);
    Write_PY_Points(with_J ? "for API soft clay" : "for soft clay", [&](int n) {
        const double yk = Printed_Deflection(n, curve.y50, curve.cyclic, with_J);
        return PY_Table_Point{d.ym * yk, d.pm * fn_Soft_Clay_p(curve, yk)};
    });
}

}  // namespace

void Compute_py_SoftClay(int& layer) { Run_PY_Criterion<Soft_Clay_Criterion<false>>(layer); }

void Compute_py_SoftClyJ(int& layer) { Run_PY_Criterion<Soft_Clay_Criterion<true>>(layer); }

}  // namespace varek
