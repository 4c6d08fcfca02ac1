// Sand after Reese, Cox and Koop (1974): ultimate resistance from a wedge near the
// surface and flow around the pile at depth, with a treatment of sloping ground; the
// curve is an initial line, a parabola, a straight line and a constant.
#include "soil/sand.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesionless.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/unit_weight.hpp"

namespace varek {

// Builds the resistance curve of a pile in sand at one depth and turns it into a secant modulus or
// a printed table. Depth_At gathers the soil properties, stores the angles in the shared
// sand_values, takes the smaller of wedge and flow resistance and has Sand_Curve_From lay out the
// segments. Curve_At then picks the curve for the side the pile moves to, and Secant and Print
// read that one through fn_p. The wedge and flow functions take their angles from sand_values, not
// from arguments, so Set_Sand_Angles must run first at each depth. Bad input is reported and ends
// Depth_At with false.
constexpr double Pi = 3.141592653589793;

// Overwrites the shared angles, so they hold for one depth at a time. For 30 degrees alpha is 15
// and beta 60 degrees, Ka = tan^2 30 = 1/3 and Kp = tan^2 60 = 3.
void Set_Sand_Angles(double phi_r) {
    sand_values.Phi_Py = phi_r;
    sand_values.Alpha_Py = phi_r / 2.0;
    sand_values.Beta_Py = Pi / 4.0 + phi_r / 2.0;
    sand_values.K0_Py = 0.4;
    const double t = std::tan(Pi / 4.0 - phi_r / 2.0);
    sand_values.Ka_Py = t * t;
    const double tb = std::tan(sand_values.Beta_Py);
    sand_values.Kp_Py = tb * tb;
}

// At theta = 0 the root becomes sin phi and the result (1 - sin phi) / (1 + sin phi), the flat Ka:
// 1/3 at 30 degrees. The root needs theta below phi_r, which Depth_At checks before it calls.
double fn_Sand_Sloping_Ka(double theta, double phi_r) {
    const double ct = std::cos(theta), cp = std::cos(phi_r);
    const double r = std::sqrt(ct * ct - cp * cp);
    return ct * (ct - r) / (ct + r);
}

// Two depths enter: the true depth z sets the overburden gamma z, while the equivalent depth xe
// sets the size of the wedge inside the bracket. Swapping them would change every layered profile.
// D must not be 0, since T and the front term are divided by it.
double fn_Sand_Wedge_Resistance(double gamma, double z, double xe, double b, double Ka_w, double D, double T) {
    const double phi = sand_values.Phi_Py, alpha = sand_values.Alpha_Py, beta = sand_values.Beta_Py,
                 K0 = sand_values.K0_Py;
    const double d1 = T / D;
    // With the slope, T = 0.5 gives D = 1.5, d1 = 1/3 and f = 4/27 - 1/3 + 1 = 0.815.
    const double f = 4.0 * d1 * d1 * d1 - 3.0 * d1 * d1 + 1.0;  // 1 on flat ground
    const double side_friction = K0 * xe * std::tan(phi) * std::sin(beta) * f / (std::tan(beta - phi) * std::cos(alpha));
    const double front = std::tan(beta) / std::tan(beta - phi) * (b + xe * std::tan(beta) * std::tan(alpha) / D) / D;
    const double side_pressure = K0 * xe * std::tan(beta) * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) * f;
    return gamma * z * (side_friction + front + side_pressure - Ka_w * b);
}

// Depends on the true depth only, so neither layering nor ground slope alters it. t4 * t4 is the
// eighth power of tan beta.
double fn_Sand_Flow_Resistance(double gamma, double z, double b) {
    const double t = std::tan(sand_values.Beta_Py), t4 = t * t * t * t;
    return b * gamma * z *
           (sand_values.Ka_Py * (t4 * t4 - 1.0) + sand_values.K0_Py * std::tan(sand_values.Phi_Py) * t4);
}

// The two tests are deliberately unequal at zero: a pile at rest on ground of positive slope gets
// 1 + T. Two negative signs agree as well and also give 1 + T.
double fn_Sand_Slope_D(double s, double t, double T) {
    const bool s_positive = s >= -1e-14;
    const bool t_positive = t > 1e-14;
    return s_positive == t_positive ? 1.0 + T : 1.0 - T;
}

// For example, x_head = 10 in a layer whose top is at 6 and whose equivalent top depth is 4 gives
// 10 - 6 + 4 = 8.
double fn_Sand_Equivalent_Depth(int a, double x_head, double z) {
    double xe = z;
    // A layer the correction has not reached keeps its true depth, not the mark.
    if (a > 1 && dispatch_values.i_Rock_Layer_Count == 0 && X_Equivalent(a) != X_Equivalent_Not_Computed)
        xe = x_head - XLayerTop(a) + X_Equivalent(a);
    // Only a second layer that exists can lie above the pile head.
    const bool above =
        XLayerBottom(1) < -1e-8 || (soil_layers_values.i_Number_of_Layers >= 2 && XLayerBottom(2) < -1e-8);
    // Comes last on purpose: it replaces the layered value set above, whatever the layer.
    if (above) xe = x_head - XLayerTop(1);
    return xe;
}

// Curve_At uses only the sign of the result. Outside the range of the nodes the end deflection is
// held, and with no nodes the result is 0, which fn_Sand_Slope_D counts as positive. The search
// relies on node depths that increase with the index.
double fn_Sand_Printed_Movement(double x_head) {
    if (dispatch_values.i_Num_PY_Directions == 2) return dispatch_values.i_PY_Direction == 2 ? -1.0 : 1.0;
    const int n = nodes_values.i_Number_of_Nodes;
    if (n < 1) return 0.0;
    if (x_head <= X_Node_Vertical(1)) return Y_Node(1);
    for (int j = 2; j <= n; ++j) {
        if (X_Node_Vertical(j) < x_head) continue;
        const double dx = X_Node_Vertical(j) - X_Node_Vertical(j - 1);
        // Two nodes at the same depth would make the interpolation divide by zero.
        if (dx <= 0.0) return Y_Node(j);
        return Y_Node(j - 1) + (x_head - X_Node_Vertical(j - 1)) * (Y_Node(j) - Y_Node(j - 1)) / dx;
    }
    return Y_Node(n);
}

namespace {

// Slopes are held in radians, while the phi handed to the reports is in degrees; the factor brings
// both to degrees before they are compared.
constexpr double Degrees_Per_Radian = 180.0 / Pi;

void Report_Zero_Friction_Angle() {
    Msg.Line("**** Input Data Error No. 8 ****");
    Msg.Line();
    Msg.Line("An error was detected in the input data for friction angle.");
    Msg.Line("Problem:  Zero was input for the friction angle for a sand when computing ");
    Msg.Line("          a p-y curve using the Reese et al. criteria.");
    Msg.Line();
    Msg.Line("Solution: Check values of soil strength values and revise the input data.");
    Msg.Line();
    Error_Stop("INP00008", 108);
}

// Only a warning: the curve is still computed with the angle as given.
void Warn_Friction_Angle_Range() {
    Msg.Line();
    Msg.Line("**** Warning ****");
    Msg.Line();
    Msg.Line("An unreasonable value for friction angle was input for a Reese sand layer. ");
    Msg.Line("The input value is either smaller than 20 degrees or higher than 48 degrees.");
    Msg.Line("The input data should be checked for correctness.");
    Msg.Line();
    Msg.Line("The input value for friction angle was used in computations.");
    Msg.Line();
    Add_Warning(-302);
}

// Takes phi in degrees. The check that leads here uses the slope less the batter, but the detail
// below compares the ground slope alone. With phi = 30, a ground slope of 25 and a net angle of 32
// degrees, only the general text appears.
void Report_Slope_Too_Steep(int a, double phi) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 9 ****");
        c->Line();
        c->Line("An error was found in the input data when computing a p-y curve using the ");
        *c << "Reese sand criteria for layer " << fmt::I0(a) << ".";
        c->End_Line();
        c->Line();
        c->Line("Problem:  The angle of the ground slope can not be greater than the ");
        c->Line("          friction angle of the sand because the slope would be unstable.");
        c->Line();
        c->Line("Solution: Set the value for slope angle to be less than the angle of friction.");
        c->Line();
    }
    const double slope = other_blocks_values.Ground_Slope_Angle * Degrees_Per_Radian;
    if (slope > phi) {
        for (Channel* c : {&Rep, &Msg}) {
            *c << "In this case, the ground slope angle for layer " << fmt::I0(a) << " is " << fmt::F0(2, slope)
               << " degrees ";
            c->End_Line();
            *c << "and is greater than the sand's friction angle of " << fmt::F0(2, phi) << " degrees. ";
            c->End_Line();
            c->Line();
            c->Line("The friction angle of this sand must be higher than the ground slope angle.");
        }
    }
    Error_Stop("INP00009", 109);
}

// Writes to the report only and leaves the stop to the error number it sets, without calling
// Error_Stop. from_curve tells a secant taken from the curve (231) from the initial slope (232),
// the same numbers Secant returns.
void Report_Modulus_Not_A_Number(bool from_curve, int node, int a, double x_head, double phi) {
    Rep.Line(from_curve ? "**** Runtime Error No. 31 ****" : "**** Runtime Error No. 32 ****");
    Rep.Line();
    Rep.Line("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
    Rep << "node number " << fmt::I0(node)
        << (from_curve ? ". Depth of node below pile head = " : ". Nodal depth below pile head = ")
        << fmt::F0(3, PY_Report_Depth(x_head)) << " " << fmt::Trim_Right(writers_values.Unit_Depth);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This problem is usually due to a required soil property being left equal to zero ");
    Rep.Line("or the combined effect of pile batter and ground slope exceeding the friction ");
    Rep.Line("angle of one of the sand layers.");
    Rep.Line();
    const double slope = other_blocks_values.Ground_Slope_Angle * Degrees_Per_Radian;
    if (slope > phi) {
        Rep << "In this case, for layer " << fmt::I0(a) << " the ground slope angle is " << fmt::F0(2, slope)
            << " degrees ";
        Rep.End_Line();
        Rep << "and is greater than the friction angle of " << fmt::F0(2, phi) << " degrees. ";
        Rep.End_Line();
        Rep.Line();
        Rep.Line("The friction angle of this soil must be higher than the ground slope angle in order to run.");
    }
    errors_values.i_Error_Number = from_curve ? 231 : 232;
}

// The curve at one depth.
struct Sand_Curve {
    double kz = 0.0;                // initial slope k z
    double Pu = 0.0, Pm = 0.0;      // ultimate resistance and the resistance at ym
    double yu = 0.0, ym = 0.0;      // 3 b / 80 and b / 60
    // m is the slope of the straight line between ym and yu; the parabola is p = C y^(1/n); (yk,
    // pk) is where the initial line meets it. The zeros matter: a curve without resistance keeps n
    // = 0, which fn_p tests for.
    double m = 0.0, n = 0.0, C = 0.0, yk = 0.0, pk = 0.0;
    int shape = 0;                  // 1 normal, 2 tri-linear, 3 bi-linear, 0 none of these
};

// Works on deflections without multipliers and of positive sign. When yk lies beyond ym the
// parabola is skipped: the initial line runs to ym and the straight line takes over.
double fn_p(const Sand_Curve& s, double y) {
    double p;
    if (y <= s.yk && y < s.ym)
        p = s.kz * y;
    else if (y <= s.ym)
        p = s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
    else if (y <= s.yu)
        p = s.Pm + s.m * (y - s.ym);
    else
        p = s.Pu;
    // Keeps every segment at or below the initial line, so no secant exceeds k z. This is what
    // shapes the curve when yk lies beyond ym and the straight line would start above the initial
    // line.
    return std::min(p, s.kz * y);
}

// Deflection of printed point k (2..17) by the shape of the curve; previous is the
// deflection of point k - 1.
double Printed_Deflection(int k, const Sand_Curve& s, double b, double previous) {
    const double yA = s.Pu / s.kz;  // where the initial line reaches Pu
    switch (s.shape) {
        case 1:
            if (k == 2) return s.yk;
            if (k <= 12) return s.yk + (k - 2) * (s.ym - s.yk) / 11.0;
            if (k == 13) return s.ym;
            // Halfway between ym = 8 b / 480 and yu = 18 b / 480. For b = 24 that is 0.65, between
            // 0.4 and 0.9.
            if (k == 14) return 13.0 * b / 480.0;
            return s.yu * (1.0 + 0.2 * (k - 15));
        case 2: {
            // Slope of the chord from (yk, pk) to (yu, Pu). Points 2 to 14 start at yC and stop
            // 1/13 short of yu, which point 15 takes.
            const double s2 = (s.Pu - s.pk) / (s.yu - s.yk);
            const double yC = (s.Pu - s2 * s.yu) / (s.kz - s2);  // the initial line meets the line to (yu, Pu)
            if (k <= 14) return yC + (k - 2) * (s.yu - yC) / 13.0;
            return s.yu * (1.0 + 0.2 * (k - 15));
        }
        case 3:
            if (k <= 14) return (k - 1) * yA / 14.0;
            return yA * (1.0 + 0.2 * (k - 15));
        default:
            return previous;
    }
}

// Filled by position in Sand_Criterion::Print, so the order of these fields is binding: exchanging
// two of the doubles would still compile and print values under the wrong labels. pm and ym are
// the multipliers here; the deflection b / 60 is curve.ym.
struct Sand_Print {
    int layer, index, direction;
    double x_head, z, xe, b, phi, gamma, k, Pst, Psd, Ps, A, B, pm, ym;
    bool default_k;
    Sand_Curve curve;
};

// Everything listed is the curve before the multipliers; they are applied only to the points of
// the table at the end.
void Print_Sand_Curve(const Sand_Print& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool cyclic = options_values.b_Loading_CYCLIC;
    const Sand_Curve& c = s.curve;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                    : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Rep.Line();
    Write_PY_Depth_Labels(s.layer, s.x_head, s.z, 12);
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.xe)),
                   writers_values.Unit_Depth);
    Write_PY_Slope_Labels(other_blocks_values.Slope_Minus_Batter, s.direction);
    if (us)
        Write_PY_Label("Pile Diameter           ", fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
    else
        Write_PY_Label("Pile Diameter           ", fmt::F(12, 3, s.b * 1000.0), writers_values.Unit_Dimension);
    Write_PY_Label("Angle of Friction          ", fmt::F(12, 3, s.phi), "degrees");
    // In USCS units the weight is per cubic inch and is printed per cubic foot: 12^3 = 1728.
    Write_PY_Label("Average Effective Unit Weight", fmt::F(12, 3, us ? s.gamma * 1728.0 : s.gamma),
                   writers_values.Unit_Unit_Weight);
    Write_PY_Label("k_py                       ", fmt::F(12, 3, s.k), writers_values.Unit_Subgrade_Modulus);
    // These three come from the shared angles, not from s, so the print must precede the next call
    // of Set_Sand_Angles. The Ka shown is the flat-ground one, even where the wedge used the
    // sloping value.
    Write_PY_Label("K active                   ", fmt::F(12, 3, sand_values.Ka_Py));
    Write_PY_Label("K passive                  ", fmt::F(12, 3, sand_values.Kp_Py));
    Write_PY_Label("K0                         ", fmt::F(12, 3, sand_values.K0_Py));
    Write_PY_Label("Pst                        ", fmt::F(12, 3, s.Pst), writers_values.Unit_Line_Load);
    Write_PY_Label("Psd                        ", fmt::F(12, 3, s.Psd), writers_values.Unit_Line_Load);
    // On a tie the label names Psd, in line with std::min(d.Psd, Pst) in Depth_At.
    Write_PY_Label(s.Psd <= s.Pst ? "Ps = Psd (deep controls)   " : "Ps = Pst (shallow controls)", fmt::F(12, 3, s.Ps),
                   writers_values.Unit_Line_Load);
    Write_PY_Label(cyclic ? "A (cyclic)       " : "A (static)       ", fmt::F(12, 4, s.A));
    Write_PY_Label(cyclic ? "B (cyclic)       " : "B (static)       ", fmt::F(12, 4, s.B));
    Write_PY_Label("C = Pm/(Ym^(1/n))      ", fmt::F(12, 4, c.C));
    Write_PY_Label("n = Pm/(m Ym)          ", fmt::F(12, 4, c.n));
    Write_PY_Label("m = (Pu-Pm)/(Yu-Ym)    ", fmt::F(12, 4, c.m));
    Write_PY_Label("Yk = [c/(kx)]^(n/(n-1))", fmt::F(12, 4, c.yk), writers_values.Unit_Deflection);
    Write_PY_Label("Pk                     ", fmt::F(12, 3, c.pk), writers_values.Unit_Line_Load);
    Write_PY_Label("Ym = b/60              ", fmt::F(12, 4, c.ym), writers_values.Unit_Deflection);
    Write_PY_Label("Pm = B ps              ", fmt::F(12, 3, c.Pm), writers_values.Unit_Line_Load);
    Write_PY_Label("Yu = 3b/80             ", fmt::F(12, 4, c.yu), writers_values.Unit_Deflection);
    Write_PY_Label("Pu = A Ps              ", fmt::F(12, 3, c.Pu), writers_values.Unit_Line_Load);
    const std::string es_unit = std::string(fmt::Trim_Right(writers_values.Unit_Line_Load)) + "/" +
                                std::string(fmt::Trim_Right(writers_values.Unit_Deflection));
    Write_PY_Label("Maximum Es value       ", fmt::F(12, 3, c.kz), es_unit);
    Write_PY_Label("p-multiplier           ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier           ", fmt::F(12, 5, s.ym));
    Rep.Line();
    if (dispatch_values.i_Rock_Layer_Count != 0) {
        Rep.Line("This layer is below one or more layers of rock. In this case, the layering ");
        Rep.Line("correction is not used and the true depth below the ground surface is used ");
        Rep.Line("when computing the p-y curve. ");
    } else {
        Rep.Line("This p-y curve is computed using the equivalent depth.");
    }
    Rep.Line();
    // Shape 0 (equal deflections or a not-a-number) gets no line here.
    if (c.shape == 1) Rep.Line("This curve has the normal shape where Yk < Ym < Yu.");
    if (c.shape == 2) Rep.Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (c.shape == 3) Rep.Line("This curve has a bi-linear shape because Ym < Yu < Yk.");

    Write_PY_Table_Start(s.index, s.direction,
                         PY_Units_SI() ? "Reese sand p-y curve depth (m), no. p-y points on curve no. "
                                       : "Reese sand p-y curve depth (in), no. p-y points on curve no. ");
    double yk = 0.0;  // each point's deflection follows from the one before
    Write_PY_Points("for sand", [&](int k) {
        if (k > 1) yk = Printed_Deflection(k, c, s.b, yk);
        double pk = fn_p(c, yk);
        if (k >= 16 && c.kz * yk < pk) {  // on the initial line: the point where it reaches Pu
            const double yA = c.Pu / c.kz;
            yk = k == 16 ? yA : 1.025 * c.yu + yA;
            pk = c.Pu;
        }
        // Only the returned pair is scaled. yk itself stays unscaled, because both fn_p and the
        // next point expect it so.
        return PY_Table_Point{s.ym * yk, s.pm * pk};
    });
    if (s.default_k) {
        Rep.Line();
        Rep.Line("The above p-y curve was computed using internal default values of k.");
        Rep.Line();
    } else {
        Rep.Blank_Lines(2);
    }
}

// The curve's segments from the resistance Ps that governs.
Sand_Curve Sand_Curve_From(double Ps, double A, double B, double kz, double b, double z) {
    Sand_Curve curve;
    curve.kz = kz;
    curve.Pu = A * Ps;
    curve.Pm = B * Ps;
    curve.yu = 3.0 * b / 80.0;
    curve.ym = b / 60.0;
    curve.m = (curve.Pu - curve.Pm) / (curve.yu - curve.ym);
    // Without this test Ps = 0 would give m = 0 and n = 0 / 0, and z = 0 would divide by kz = 0
    // when yk is formed.
    if (z > 0.0 && Ps != 0.0) {
        // This n makes the parabola meet the straight line at ym without a kink, since its slope
        // there is Pm / (n ym) = m. With Pu = 900, Pm = 500 and b = 24: ym = 0.4, yu = 0.9, m =
        // 400 / 0.5 = 800 and n = 500 / 320 = 1.5625.
        curve.n = curve.Pm / (curve.m * curve.ym);
        curve.C = curve.Pm / std::pow(curve.ym, 1.0 / curve.n);
        // From kz y = C y^(1/n), solved for y.
        curve.yk = std::pow(curve.C / curve.kz, curve.n / (curve.n - 1.0));
        curve.pk = curve.C * std::pow(curve.yk, 1.0 / curve.n);
    } else {
        // At the ground surface there is no parabola; above it (no node of a
        // soil layer lies there) no resistance either. Nor where no overburden bears
        // on the sand: at the top of a sand below layers without unit weight (frozen
        // soil has none), the resistance of the wedge and of the flow is 0.
        curve.m = 0.0;
        // Above the ground surface k z is negative; clamping it keeps the modulus at rest from
        // being negative.
        curve.kz = std::max(curve.kz, 0.0);
        curve.Pu = curve.Pm = 0.0;
    }
    const double yk = curve.yk, ym_ = curve.ym, yu = curve.yu;
    // The comparisons are strict, so equal deflections or a not-a-number yk leave shape 0. A curve
    // without resistance has yk = 0 and so counts as shape 1, which gives its table the usual
    // spacing.
    if (yk < ym_ && ym_ < yu)
        curve.shape = 1;
    else if (ym_ < yk && yk < yu)
        curve.shape = 2;
    else if (ym_ < yu && yu < yk)
        curve.shape = 3;
    return curve;
}

// The policy type given to Run_PY_Criterion. Depth holds what depends on depth alone, with curves
// for both sides ready, so that Curve_At has only an index to choose when the movement changes.
struct Sand_Criterion {
    static constexpr bool both_directions = true;
    static constexpr bool soil_movement = true;
    // The wedge on sloping ground depends on the side the pile moves to: depth decides a
    // curve for each side (1 with the slope, 2 against it), flat ground one (0).
    struct Depth {
        // pm and ym are the multipliers on resistance and deflection. T and D_plus are set on
        // sloping ground only, as are entries 1 and 2 of the arrays below; Curve_At and the loop
        // in Depth_At must use the same slope limit, 1e-15.
        double b, gamma, phi, pm, ym, k, z, xe, A, B, Psd, T, D_plus;
        double Pst[3], Ps[3];
        Sand_Curve curve[3];
        bool default_k;
    };
    struct Curve {
        int side;
    };
    struct Pass {};

    static void Warn(const Depth& d) {
        if (d.phi < 20.0 || d.phi > 48.0) Warn_Friction_Angle_Range();
    }

    // Returns false once an error has been reported; d is then only partly filled and must not be
    // used.
    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        const bool cyclic = options_values.b_Loading_CYCLIC;
        const int a = pt.layer;
        // 1. Properties at the depth.
        double x_head = pt.x_head;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;
        const double gamma = d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        const double phi = d.phi = fn_Phi_at_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        const double phi_r = phi * Pi / 180.0;

        // 2. Subgrade modulus: a top k of 0 or less asks for the default at every depth.
        d.default_k = K_Soil_Top(a) <= 0.0;
        double k;
        if (d.default_k) {
            K_Soil_Top(a) = K_Soil_Bottom(a) = 0.0;
            k = fn_k_API_Sand(phi_r, gamma, options_values.IUNITS);
        } else if (K_Soil_Top(a) == K_Soil_Bottom(a)) {
            k = K_Soil_Top(a);
        } else {
            k = fn_Layer_Linear(a, x_head, K_Soil_Top(a), K_Soil_Bottom(a));
        }
        d.k = k;

        // 3. Friction angle checks.
        if (phi_r < 1e-10) {
            Report_Zero_Friction_Angle();
            return false;
        }
        Warn(d);

        // 4. Angles; the effective slope must be flatter than the friction angle.
        Set_Sand_Angles(phi_r);
        // The magnitude is enough for the check and for Ka; the sign of the slope returns in
        // Curve_At.
        const double theta = std::fabs(other_blocks_values.Slope_Minus_Batter);
        // The quantity under the root in fn_Sand_Sloping_Ka. For phi = 30 degrees a slope of 20
        // gives 0.883 - 0.75 = 0.133 and passes; a slope of 30 gives 0 and stops.
        const double c1 = std::cos(theta) * std::cos(theta) - std::cos(phi_r) * std::cos(phi_r);
        if (c1 < 1e-10) {
            Report_Slope_Too_Steep(a, phi);
            return false;
        }
        const double Ka_s = theta > 1e-10 ? fn_Sand_Sloping_Ka(theta, phi_r) : sand_values.Ka_Py;

        // 5. Depths.
        const double z = d.z = pt.x;
        const double xe = d.xe = fn_Sand_Equivalent_Depth(a, x_head, z);

        // 6-9. Wedge resistance (sloping ground by the direction of movement), flow
        // resistance, the smaller governs.
        const double Pst_flat = fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_s, 1.0, 0.0);
        d.Psd = fn_Sand_Flow_Resistance(gamma, z, b);
        double D[3] = {1.0, 1.0, 1.0};
        if (theta > 1e-15) {
            d.T = std::tan(theta) * std::tan(sand_values.Beta_Py);
            D[1] = d.D_plus = fn_Sand_Slope_D(1.0, 1.0, d.T);
            D[2] = fn_Sand_Slope_D(-1.0, 1.0, d.T);
        }

        // 10-12. Coefficients and the curve's segments.
        d.A = fn_Interp_Normalized_Curve(xe, b, cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_Curve_R);
        d.B = fn_Interp_Normalized_Curve(xe, b, cyclic ? Sand_B_Cyclic : Sand_B_Static, Sand_Curve_R);
        for (int side = 0; side <= (theta > 1e-15 ? 2 : 0); ++side) {
            double Pst = Pst_flat;
            if (side > 0 && D[side] > 1e-20) Pst = fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_s, D[side], d.T);
            // Against a steep slope 1 - T can reach zero or less, where the wedge expression no
            // longer serves, so the flow resistance governs. With phi = 35 and theta = 30 degrees,
            // T = 0.577 * 1.921 = 1.109 and D = -0.109, hence Ps = Psd.
            if (D[side] <= 1e-10 && theta > 1e-10) Pst = d.Psd;
            d.Pst[side] = Pst;
            d.Ps[side] = std::min(d.Psd, Pst);
            d.curve[side] = Sand_Curve_From(d.Ps[side], d.A, d.B, k * z, b, z);
        }
        return true;
    }

    // A printed curve has its side from fn_Sand_Printed_Movement, a computed one from the sign at
    // the node. Movement and slope of like sign, both negative included, select side 1.
    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& c, Pass&) {
        c.side = 0;
        if (std::fabs(other_blocks_values.Slope_Minus_Batter) > 1e-15) {
            const double s_move = pt.print ? fn_Sand_Printed_Movement(pt.x_head) : pt.y_sign;
            const double D = fn_Sand_Slope_D(s_move, other_blocks_values.Slope_Minus_Batter, d.T);
            // Exact comparison works because both values come from the same d.T through the same
            // expression.
            c.side = D == d.D_plus ? 1 : 2;
        }
        return true;
    }

    // 14. Secant modulus; at rest the initial slope k z.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& c) {
        const Sand_Curve& curve = d.curve[c.side];
        const double y = pt.y / d.ym;
        if (y >= 1e-14) return {d.pm * fn_p(curve, y) / (d.ym * y), 231, false};
        return {curve.kz, 232, false};
    }

    static void Report_Secant(int error, const PY_Point& pt, const Depth& d) {
        Report_Modulus_Not_A_Number(error == 231, pt.i, pt.layer, pt.x_head, d.phi);
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& c) {
        const int v = c.side;
        // Values go in by position and must follow the declaration of Sand_Print; Pst, Ps and the
        // curve are those of the chosen side.
        const Sand_Print s{pt.layer, pt.i, pt.direction, pt.x_head, d.z,    d.xe, d.b,  d.phi, d.gamma,     d.k,
                           d.Pst[v], d.Psd, d.Ps[v],     d.A,       d.B,    d.pm, d.ym, d.default_k, d.curve[v]};
        Print_Sand_Curve(s);
    }
};

}  // namespace

void Compute_py_Sand(int& a) { Run_PY_Criterion<Sand_Criterion>(a); }

// The starting values of soil/sand.hpp, put back at the start of every call.
Sand_Values sand_values;
// Assigns a fresh struct, so a field added to Sand_Values is reset too, to its initializer in the
// header.
static const Run_State_Entry sand_entry{[] { sand_values = Sand_Values{}; }};

}  // namespace varek
