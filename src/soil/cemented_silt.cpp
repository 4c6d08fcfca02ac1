// Cemented silt (c-phi soil): a frictional resistance as for sand (wedge and flow, with
// ground-slope terms) plus a cohesive one as for soft clay, on a parabolic, tri-linear or
// bi-linear curve chosen at every depth from the positions of its characteristic points.
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesionless.hpp"
#include "soil/cohesive.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Degrees_Per_Radian = 180.0 / Pi;

// Default subgrade modulus: a cohesive part by strength class and loading plus a
// frictional part by unit weight and friction angle (degrees).
double Default_Subgrade_Modulus(double c, double gamma, double phi, bool cyclic) {
    if (options_values.IUNITS == i_Units_USCS) {
        const bool heavy = gamma > 0.04507112268518519;
        const double kphi = phi <= 30.0   ? (heavy ? 25.0 : 20.0)
                            : phi <= 36.0 ? (heavy ? 90.0 : 60.0)
                                          : (heavy ? 225.0 : 125.0);
        return fn_Default_k_By_Class(c, cyclic, Clay_k_Classes_US) + kphi;
    }
    if (options_values.IUNITS == i_Units_SI) {
        static constexpr Clay_k_Classes si{{47.8803, 95.7606, 191.5212},
                                           {67861.8, 135723.6, 271447.2, 542894.4},
                                           {27144.71, 54289.4, 108578.9, 217157.7}};
        const bool heavy = gamma > 12.225;
        const double kphi = phi <= 30.0   ? (heavy ? 6786.18 : 5428.94)
                            : phi <= 36.0 ? (heavy ? 24430.24 : 16286.83)
                                          : (heavy ? 61075.6 : 33930.9);
        return fn_Default_k_By_Class(c, cyclic, si) + kphi;
    }
    return 0.0;  // no unit system: no default
}

// k of layer a at x: the input (a bottom of exactly 0 takes the top, also in the table),
// or the default when the top is not positive.
double Subgrade_Modulus(int a, double x, double c, double gamma, double phi) {
    if (K_Soil_Top(a) <= 0.0) return Default_Subgrade_Modulus(c, gamma, phi, options_values.b_Loading_CYCLIC);
    if (K_Soil_Bottom(a) == 0.0) K_Soil_Bottom(a) = K_Soil_Top(a);
    if (K_Soil_Bottom(a) == K_Soil_Top(a)) return K_Soil_Top(a);
    return fn_Layer_Linear(a, x, K_Soil_Top(a), K_Soil_Bottom(a));
}

// Equivalent depth below the ground surface of depth x in layer a.
double Equivalent_Depth(int a, double x, double xg) {
    if (a == 1) return xg;
    double xeq = xg;
    // A layer the correction has not reached keeps its true depth, not the mark.
    if (dispatch_values.i_Rock_Layer_Count == 0 && X_Equivalent(a) != X_Equivalent_Not_Computed)
        xeq = X_Equivalent(a) + x - XLayerTop(a);
    const bool second_above = soil_layers_values.i_Number_of_Layers >= 2 && XLayerBottom(2) < -1e-8;
    if (XLayerBottom(1) < -1e-8 || second_above) xeq = x - XLayerTop(1);
    return xeq;
}

enum Curve_Type { Type_Parabolic = 1, Type_Trilinear = 2, Type_Bilinear = 3 };

struct Cem_Silt_Curve {
    double b, gamma, c, phi, k, xeq, A, B, kx;
    double Pu_phi, Pu_c, yu, ym, pm, pu, m, n, C, yk, ymu, pmu, yur;
    int type;  // 0: no shape could be found
};

double Cem_Silt_p(const Cem_Silt_Curve& s, double y) {
    switch (s.type) {
        case Type_Parabolic:
            if (y < s.yk) return s.kx * y;
            if (y <= s.ym) return s.C * std::pow(y, 1.0 / s.n);
            if (y <= s.yu) return s.pm + s.m * (y - s.ym);
            return s.pu;
        case Type_Trilinear:
            if (y < s.ymu) return s.kx * y;
            if (y < s.yu) return s.pmu + s.m * (y - s.ymu);
            return s.pu;
        default:
            return y < s.yur ? s.kx * y : s.pu;
    }
}

// Points of the curve: its characteristic deflections and the two resistances, then the
// shape. sd is the sign of the movement, theta_s the signed effective slope.
void Build_Curve(Cem_Silt_Curve& s, double xg, double theta_s, double sd) {
    const double b = s.b, gamma = s.gamma, c = s.c, xeq = s.xeq;
    const double phi_r = s.phi / Degrees_Per_Radian;
    const double theta = std::fabs(theta_s);
    const double alpha = phi_r / 2.0, beta = Pi / 4.0 + phi_r / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(Pi / 4.0 - phi_r / 2.0), 2);
    const double D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi_r), 2);
    const double Ka_s =
        theta > 1e-10 ? std::cos(theta) * (std::cos(theta) - std::sqrt(D)) / (std::sqrt(D) + std::cos(theta)) : Ka;
    const double tb = std::tan(beta), tbp = std::tan(beta - phi_r), tp = std::tan(phi_r), ta = std::tan(alpha);
    const double sb = std::sin(beta), ca = std::cos(alpha);

    // Frictional resistance: the wedge (with the slope), limited by the flow around the pile.
    const double tb4 = tb * tb * tb * tb;
    const double psd = b * gamma * xg * (Ka * (tb4 * tb4 - 1.0) + K0 * tp * tb4);
    double pst = 0.0;
    if (theta <= 1e-20) {
        pst = gamma * xg *
              (xeq * K0 * tp * sb / (ca * tbp) + (tb / tbp) * (b + xeq * tb * ta) + xeq * K0 * tb * (tp * sb - ta) -
               Ka_s * b);
    } else {
        const double T = tb * std::tan(theta);
        double F = 1.0;
        if (sd != 1e-14 && theta_s != 1e-14) F = (sd > 1e-14) == (theta_s > 1e-14) ? 1.0 + T : 1.0 - T;
        if (F > 1e-20) {
            const double Tp = T / F;
            const double G = xeq * K0 * (1.0 - 3.0 * Tp * Tp + 4.0 * Tp * Tp * Tp);
            pst = gamma * xg *
                  ((tb / tbp) * (b + xeq * tb * ta / F) / F - Ka_s * b + G * tp * sb / (ca * tbp) +
                   G * tb * (tp * sb - ta));
        } else {
            pst = psd;
        }
    }
    s.Pu_phi = pst < psd ? pst : psd;

    // Cohesive resistance, as for soft clay; none without cohesion (not 0 x infinity).
    if (c > 0.0) {
        double Np = 3.0 + gamma * xg / c + dispatch_values.J_Soft_Clay * xeq / b;
        if (theta > 1e-20) {
            const bool same = (sd > 1e-20) == (theta_s > 1e-20);
            Np *= same ? 1.0 / (1.0 + std::tan(theta))
                       : std::cos(theta) * 0.7071067811865476 / std::cos(theta + Pi / 4.0);
        }
        s.Pu_c = std::fmin(c * b * Np, 9.0 * c * b);
    } else {
        s.Pu_c = 0.0;
    }

    s.yu = 3.0 * b / 80.0;
    s.ym = b / 60.0;
    s.pm = 1.5 * s.Pu_phi + s.Pu_c;
    s.pu = s.A * s.Pu_phi + s.Pu_c;

    // No resistance or no initial stiffness (the ground surface): the curve is p = 0,
    // whatever the 0 / 0 of the shape's points would say.
    if (s.pu == 0.0 || s.kx == 0.0) {
        s.m = s.n = s.C = s.yk = s.ymu = s.pmu = 0.0;
        s.yur = s.yu;  // spaces the printed points
        s.kx = 0.0;
        s.pu = 0.0;
        s.type = Type_Bilinear;
        return;
    }

    if (xg >= 0.0) {
        s.m = (s.pu - s.pm) / (s.yu - s.ym);
        s.n = s.pm / (std::fabs(s.m) * s.ym);
        s.C = s.n == 0.0 ? 0.0 : s.pm / std::pow(s.ym, 1.0 / s.n);
        // With n = 1 the parabola is a line from the origin, which it follows from 0.
        s.yk = s.n == 1.0 ? 0.0 : std::pow(s.C / s.kx, s.n / (s.n - 1.0));
        s.ymu = (s.pm - s.m * s.ym) / (s.kx - s.m);
    } else {
        s.m = 0.0;
        s.n = 0.0;
        s.C = 0.0;
        s.yk = 2.0 * b;
        s.ymu = s.pm / s.kx;
    }
    s.pmu = s.kx * s.ymu;
    s.yur = s.pu / s.kx;

    if (s.ym <= s.ymu && s.ymu < s.yu)
        s.type = s.yur >= s.yu ? Type_Bilinear : Type_Trilinear;
    else if (s.yur >= s.yu)
        s.type = Type_Bilinear;
    else if (0.0 <= s.yk && s.yk < s.ym)
        s.type = Type_Parabolic;
    else if (s.Pu_phi == 0.0 && xg > 0.0)
        // No overburden bears on the silt (below layers without unit weight, as frozen
        // soil): no frictional part, and the initial line runs up to the cohesive one.
        s.type = Type_Bilinear;
    else
        s.type = 0;
}

// Deflection of printed point k (1..17).
double Printed_Deflection(const Cem_Silt_Curve& s, int k) {
    switch (s.type) {
        case Type_Parabolic:
            if (k == 1) return 0.0;
            if (k == 2) return s.yk;
            if (k <= 14) return s.yk + (k - 2) * (s.ym - s.yk) / 13.0;
            if (k == 15) return s.ym;
            return k == 16 ? s.yu : 1.05 * s.yu;
        case Type_Trilinear:
            if (k <= 14) return (k - 1) * s.ymu / 14.0;
            if (k == 15) return s.ymu;
            return k == 16 ? s.yu : 1.05 * s.yu;
        default:
            return k <= 16 ? (k - 1) * s.yur / 15.0 : 1.05 * s.yur;
    }
}

void Report_Zero_Cohesion(int a, double x, double c) {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 48 ****");
        ch->Line();
        *ch << "Problem:  A negative or zero value of cohesion was input for Layer " << fmt::I0(a) << ",";
        ch->End_Line();
        ch->Line("          a soil defined as cemented silt.");
        ch->Line();
        *ch << "          Layer = " << fmt::I0(a) << ", Depth = " << fmt::F0(3, x) << ' '
            << fmt::Trim_Right(writers_values.Unit_Deflection) << ", c = " << fmt::F0(4, c) << ' '
            << fmt::Trim_Right(writers_values.Unit_Stress);
        ch->End_Line();
        ch->Line();
        ch->Line("Solution: Please revise and correct the input data. ");
        ch->Line("          Both cohesion and friction angle should be non-zero for cemented silt.");
    }
    Error_Stop("INP00048", 148);
}

void Report_Zero_Friction() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 10 ****");
        ch->Line();
        ch->Line("Problem:  A negative or zero value was input for the friction angle for a silt.");
        ch->Line();
        ch->Line("Solution:  Please revise and correct the input data. ");
        ch->Line("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
    }
    Error_Stop("INP00010", 110);
}

void Report_Slope_Steeper_Than_Friction(int a) {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Runtime Error No. 23 ****");
        ch->Line();
        ch->Line("A runtime error occurred due to the input ground slope angle being greater ");
        *ch << "than the angle of friction for cemented silt for layer " << fmt::I0(a) << ".";
        ch->End_Line();
        ch->Line();
        ch->Line("Problem:  The angle of the ground slope can not be greater than the angle of ");
        ch->Line("          friction for cemented silt.");
        ch->Line();
        ch->Line("Solution: Set the value for slope angle to be less than the angle of friction ");
        ch->Line("          or convert the layer into an equivalent strength clay layer.");
        ch->Line();
    }
    Error_Stop("RUN00023", 223);
}

void Report_Slope_Equal_To_Friction(int a) {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 11 ****");
        ch->Line();
        ch->Line("An error was detected in the input data when computing a p-y.");
        *ch << "curve using the criteria for silt for layer " << fmt::I0(a) << ".";
        ch->End_Line();
        ch->Line();
        ch->Line("Problem:  The angle of the ground slope can not be greater ");
        ch->Line("than the internal friction angle of cohesionless silt.");
        ch->Line();
        ch->Line("Solution:  Set the value for slope angle to be less than ");
        ch->Line("the angle of friction.");
        ch->Line();
    }
    Error_Stop("INP00011", 111);
}

struct Cem_Silt_Place {
    int layer, index, direction;  // direction 0: one-direction form
    double x, xg, pmult, ymult;
};

// The label lines from the layer number to pu. The error block of an unshaped curve
// leaves out the equivalent depths of the layer top, the slope and direction lines,
// and labels the pile diameter and the cohesion its own way.
void Write_Curve_Labels(const Cem_Silt_Place& w, const Cem_Silt_Curve& s, bool error_block) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const std::string depth_unit(fmt::Trim_Right(us ? writers_values.Unit_Depth : writers_values.Unit_Deflection));
    const std::string a = fmt::Int(0, w.layer);
    Write_PY_Depth_Labels(w.layer, w.x, w.xg, 12, depth_unit, depth_unit);
    if (!error_block) {
        Write_PY_Label("Equiv. depth of top of Layer " + a + " below pile head",
                       fmt::F(12, 3, PY_Report_Depth(soil_layers_values.X_Ground_Surface + X_Equivalent(w.layer))),
                       depth_unit);
        Write_PY_Label("Equiv. depth of top of Layer " + a + " below ground surface",
                       fmt::F(12, 3, PY_Report_Depth(X_Equivalent(w.layer))), depth_unit);
    }
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.xeq)), depth_unit);
    Write_PY_Label(error_block ? "Pile diameter                  " : "Pile diameter              ",
                   fmt::F(12, 3, us ? s.b : s.b * 1000.0), us ? "in" : "mm");
    Write_PY_Label("Avg. eff. unit weight to depth ", fmt::F(12, 5, s.gamma), us ? "pci" : "kN/m3");
    if (us) Write_PY_Label("Average Effective Unit Weight", fmt::F(12, 3, 1728.0 * s.gamma), "pcf");
    Write_PY_Label(error_block ? "Undrained cohesion                    " : "Undrained cohesion             ",
                   fmt::F(12, 3, s.c), us ? "psi" : "kPa");
    if (us)
        Write_PY_Label(error_block ? "Undrained cohesion                  " : "Undrained cohesion           ",
                       fmt::F(12, 3, 144.0 * s.c), "psf");
    Write_PY_Label("Angle of friction, phi         ", fmt::F(12, 3, s.phi), "deg.");
    Write_PY_Label("k (interp. from input)         ", fmt::F(12, 3, s.k), us ? "pci" : "kN/m3");
    if (!error_block) {
        Write_PY_Slope_Labels(other_blocks_values.Slope_Minus_Batter, w.direction);
    }
    const char* len = us ? "in" : "m";
    const char* load = us ? "lb/in" : "kN/m";
    Write_PY_Label("x/B ratio                      ", fmt::F(12, 3, s.xeq / s.b));
    Write_PY_Label("A parameter = fn(x/B)          ", fmt::F(12, 5, s.A));
    Write_PY_Label("B parameter = fn(x/B)          ", fmt::F(12, 5, s.B));
    Write_PY_Label("ym = b/60                      ", fmt::F(12, 5, s.ym), len);
    Write_PY_Label("yu = 3b/80                     ", fmt::F(12, 5, s.yu), len);
    Write_PY_Label("Pu,phi                         ", fmt::F(12, 3, s.Pu_phi), load);
    Write_PY_Label("Pu,c                           ", fmt::F(12, 3, s.Pu_c), load);
    Write_PY_Label("Pm = 1.5 Pu,phi + 1.0 Pu,c     ", fmt::F(12, 3, s.pm), load);
    Write_PY_Label("Pu = A Pu,phi + Pu,c           ", fmt::F(12, 3, s.pu), load);
}

void Report_No_Curve_Shape(const Cem_Silt_Place& w, const Cem_Silt_Curve& s) {
    Rep.Blank_Lines(2);
    Rep.Line("**** Runtime Error No. 46 ****");
    Rep.Line();
    Rep.Line("Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.");
    Rep.Line("Solution: Check the input data for the cemented c-phi soil layers.");
    Rep.Line();
    Write_Curve_Labels(w, s, true);
    Msg.Blank_Lines(2);  // the run-message file gets the opening three lines only
    Msg.Line("**** Runtime Error No. 46 ****");
    Error_Stop("RUN00010", 246);
}

void Print_Cem_Silt_Curve(const Cem_Silt_Place& w, const Cem_Silt_Curve& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const char* len = us ? "in" : "m";
    const char* load = us ? "lb/in" : "kN/m";
    Rep.Blank_Lines(2);
    Rep.Line(options_values.b_Loading_CYCLIC ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                              : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Rep.Line();
    Write_Curve_Labels(w, s, false);
    switch (s.type) {
        case Type_Parabolic:
            Rep.Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
            Write_PY_Label("Slope m from point m to point u", fmt::F(12, 5, s.m));
            Write_PY_Label("Parabola exponent n            ", fmt::F(12, 5, s.n));
            Write_PY_Label("S                              ", fmt::F(12, 5, s.C));
            Write_PY_Label("yk                             ", fmt::F(12, 5, s.yk), len);
            Write_PY_Label("Pk                             ", fmt::F(12, 3, s.kx * s.yk), load);
            break;
        case Type_Trilinear:
            Rep.Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
            Write_PY_Label("Ymu                            ", fmt::F(12, 5, s.ymu), len);
            Write_PY_Label("Pmu                            ", fmt::F(12, 5, s.pmu), load);
            break;
        default:
            Rep.Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
            Write_PY_Label("Yur                            ", fmt::F(12, 5, s.yur), len);
            Write_PY_Label("Pur                            ", fmt::F(12, 5, s.pu), load);
            break;
    }
    Write_PY_Label("p-multiplier                   ", fmt::F(12, 5, w.pmult));
    Write_PY_Label("y-multiplier                   ", fmt::F(12, 5, w.ymult));

    Write_PY_Table_Start(w.index, w.direction,
                         us ? "Cemented silt p-y curve depth (in), no. p-y points on curve no. "
                            : "Cemented silt p-y curve depth (m), no. p-y points on curve no. ");
    Write_PY_Points("for cemented c-phi", [&](int k) {
        const double yk = Printed_Deflection(s, k);
        return PY_Table_Point{yk * w.ymult, Cem_Silt_p(s, yk) * w.pmult};
    });
}

// What depth decides at a node: the soil's properties, k and the equivalent depth with
// its A and B (the rest of the curve is built at every pass from the direction of
// movement).
struct Cem_Silt_Depth {
    Cem_Silt_Curve s;
    double pmult, ymult;
};

struct Cem_Silt_Criterion : PY_Criterion_Defaults {
    static constexpr bool both_directions = true;
    using Depth = Cem_Silt_Depth;
    using Curve = Cem_Silt_Curve;

    static Cem_Silt_Place Place(const PY_Point& pt, const Depth& d) {
        return {pt.layer, pt.i, pt.direction, pt.x_head, pt.x, d.pmult, d.ymult};
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        int a = pt.layer;
        double x = pt.x_head;
        // 2. Width, multipliers, unit weight and cohesion.
        Cem_Silt_Curve& s = d.s;
        s = Cem_Silt_Curve{};
        if (!PY_Multipliers_And_Width(pt, d.pmult, d.ymult, s.b)) return false;
        s.gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
        if (errors_values.i_Error_Number > 0) return false;
        s.c = fn_c(x);
        if (errors_values.i_Error_Number > 0) return false;

        // 3. No cohesion is accepted only at the top of the layer (as entered: below a gap
        // the layer's top values hold up to there).
        if (s.c < 1e-10 && x > fn_Entered_Top(a)) {
            Report_Zero_Cohesion(a, x, s.c);
            return false;
        }
        // 4. Friction angle.
        s.phi = fn_Phi_at_Depth_X(x);
        if (errors_values.i_Error_Number > 0) return false;
        const double phi_r = s.phi / Degrees_Per_Radian;
        if (phi_r < 1e-10) {
            Report_Zero_Friction();
            return false;
        }
        // 5. Subgrade modulus.
        s.k = Subgrade_Modulus(a, x, s.c, s.gamma, s.phi);

        // 7. The slope may not be steeper than the friction angle (nor equal to it
        // without cohesion).
        const double theta = std::fabs(other_blocks_values.Slope_Minus_Batter);
        const double D = std::pow(std::cos(theta), 2) - std::pow(std::cos(phi_r), 2);
        if (theta > phi_r) {
            Report_Slope_Steeper_Than_Friction(a);
            return false;
        }
        if (D < 1e-10 && s.c <= 0.0) {
            Report_Slope_Equal_To_Friction(a);
            return false;
        }

        // 8. A and B at the equivalent depth.
        s.xeq = Equivalent_Depth(a, x, pt.x);
        s.A = fn_Interp_Normalized_Curve(s.xeq, s.b, options_values.b_Loading_CYCLIC ? Sand_A_Cyclic : Sand_A_Static,
                                         Sand_Curve_R);
        s.B = fn_Interp_Normalized_Curve(s.xeq, s.b, options_values.b_Loading_CYCLIC ? Sand_B_Cyclic : Sand_B_Static,
                                         Sand_Curve_R);
        return true;
    }

    // 9.-13. The direction of movement and the curve.
    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& s, Pass&) {
        s = d.s;
        s.kx = s.k * s.xeq;
        Build_Curve(s, pt.x, other_blocks_values.Slope_Minus_Batter, pt.y_sign);
        if (s.type == 0) {
            Report_No_Curve_Shape(Place(pt, d), s);
            return false;
        }
        return true;
    }

    // 15. Secant modulus; at rest the initial slope without the multipliers.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& s) {
        const double y = pt.y / d.ymult;
        const double Es = std::fabs(y) >= 1e-14 ? d.pmult * Cem_Silt_p(s, y) / std::fabs(y) / d.ymult : s.kx;
        if (Es < 0.0) Msg.Line("An error ocurred");
        return {Es};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& s) { Print_Cem_Silt_Curve(Place(pt, d), s); }
};

}  // namespace

void Compute_py_CemSilt(int& a) { Run_PY_Criterion<Cem_Silt_Criterion>(a); }

}  // namespace varek
