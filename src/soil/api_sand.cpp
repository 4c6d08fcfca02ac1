// API sand: ultimate resistance from the coefficients C1, C2 and C3 (the wedge of the
// Reese sand on sloping ground), curve p = A pu tanh (k z y / (A pu)).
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
#include "soil/cohesionless.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/sand.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Degrees_Per_Radian = 180.0 / Pi;

// Both channels get the full text before Error_Stop is called. Depth_At still returns false
// afterwards, so no depth values are handed on for a sand without friction.
void Report_Zero_Friction_Angle(int a) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 1 ****");
        c->Line();
        c->Line("An error was detected in the input data when computing a p-y.");
        *c << "curve using the API sand criteria for layer " << fmt::I0(a) << ".";
        c->End_Line();
        c->Line();
        c->Line("Problem:  A zero was input for the friction angle for sand.");
        c->Line();
        c->Line("Solution:  Check the friction angle values and revise the ");
        c->Line("data to correct this problem.");
        c->Line();
    }
    Error_Stop("INP00001", 101);
}

void Report_Slope_Too_Steep(int a, double phi) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 2 ****");
        c->Line();
        c->Line("An error was detected in the input data when computing a p-y curve using the ");
        *c << "API criteria for sand for layer " << fmt::I0(a) << ".";
        c->End_Line();
        c->Line();
        c->Line("Problem:  The combined angles of pile batter and ground slope can not be ");
        c->Line("          greater than the internal friction angle of the sand.");
        c->Line();
        c->Line("Solution: Set the combined values for pile batter and ground slope angle to ");
        c->Line("          be less than the angle of friction.");
        c->Line();
    }
    // The stored ground slope is in radians and phi is in degrees, hence the conversion. The extra
    // lines appear only when the ground slope alone exceeds phi. With phi 30, a slope of 20
    // degrees and an effective slope of 35 after the batter, the error is reported without them.
    const double slope = other_blocks_values.Ground_Slope_Angle * Degrees_Per_Radian;
    if (slope > phi) {
        for (Channel* c : {&Rep, &Msg}) {
            *c << "In this case, for layer " << fmt::I0(a) << " the ground slope angle is " << fmt::F0(2, slope)
               << " degrees ";
            c->End_Line();
            *c << "and is greater than the friction angle of " << fmt::F0(2, phi) << " degrees. ";
            c->End_Line();
            c->Line();
            c->Line("The friction angle of this soil must be higher than the ground slope angle in order to run.");
        }
    }
    Error_Stop("INP00002", 102);
}

// p = A pu tanh (k z y / (A pu)); nothing at the ground surface, and nothing without an
// ultimate resistance (where the ratio would be 0 / 0).
double fn_p(double A, double pu, double kz, double z, double y) {
    // Both tests come before the division by A pu. The tanh form starts with slope k z and levels
    // off at A pu: at y = A pu / (k z) it gives 0.762 A pu.
    if (z < 1e-10 || A * pu <= 0.0) return 0.0;
    return A * pu * std::tanh(y * kz / (A * pu));
}

// Filled by position in Print, with sixteen doubles in a row. A field added or moved here needs
// the same change there, because two swapped doubles would still compile.
struct API_Sand_Print {
    int layer, index, direction;
    double x_head, z, xe, b, phi, gamma, A, k, C1, C2, C3, pus, pud, pu, pm, ym;
    bool default_k;
};

void Print_API_Sand_Curve(const API_Sand_Print& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    Rep.Blank_Lines(2);
    Rep.Line(options_values.b_Loading_CYCLIC ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                              : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Rep.Line();
    Write_PY_Depth_Labels(s.layer, s.x_head, s.z, 12, writers_values.Unit_Depth,
                          us ? writers_values.Unit_Depth : writers_values.Unit_Deflection);
    if (us) {
        Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.xe)),
                       writers_values.Unit_Depth);
        Write_PY_Label("Pile diameter              ", fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
        // In US runs gamma is held per cubic inch and printed per cubic foot, so 0.0361 prints as
        // about 62.4. The SI branch prints gamma as it is and turns the diameter from metres into
        // millimetres.
        Write_PY_Label("Average effective unit weight", fmt::F(12, 3, s.gamma * 1728.0),
                       writers_values.Unit_Unit_Weight);
    } else {
        Write_PY_Label("Equivalent depth of p-y curve below ground surface", fmt::F(12, 3, s.xe),
                       writers_values.Unit_Deflection);
        Write_PY_Label("Pile diameter              ", fmt::F(12, 3, s.b * 1000.0), writers_values.Unit_Dimension);
        Write_PY_Label("Average effective unit weight", fmt::F(12, 5, s.gamma), writers_values.Unit_Subgrade_Modulus);
    }
    Write_PY_Slope_Labels(other_blocks_values.Slope_Minus_Batter, s.direction);
    Write_PY_Label("Angle of friction          ", fmt::F(12, 3, s.phi), "degrees");
    Write_PY_Label("A                          ", fmt::F(12, 5, s.A));
    Write_PY_Label("k_py                       ", fmt::F(12, 3, s.k), writers_values.Unit_Subgrade_Modulus);
    Write_PY_Label("C1                         ", fmt::F(12, 5, s.C1));
    Write_PY_Label("C2                         ", fmt::F(12, 5, s.C2));
    Write_PY_Label("C3                         ", fmt::F(12, 5, s.C3));
    Write_PY_Label("Pus                        ", fmt::F(12, 3, s.pus), writers_values.Unit_Line_Load);
    Write_PY_Label("Pud                        ", fmt::F(12, 3, s.pud), writers_values.Unit_Line_Load);
    Write_PY_Label("Pu                         ", fmt::F(12, 3, s.pu), writers_values.Unit_Line_Load);
    Write_PY_Label("p-multiplier               ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier               ", fmt::F(12, 5, s.ym));
    Rep.Line();
    if (dispatch_values.i_Rock_Layer_Count != 0) {
        Rep.Line("This layer is below one or more layers of rock. In this case, the ");
        Rep.Line("layering correction is not used and the true depth below the ground ");
        Rep.Line("surface is used when computing the p-y curve. ");
    } else {
        Rep.Line("This p-y curve is computed using the equivalent depth.");
    }

    const bool si = PY_Units_SI();
    Write_PY_Table_Start(s.index, s.direction,
                         si ? "API sand p-y curve depth (m), no. p-y points on curve no. "
                            : "API sand p-y curve depth (in), no. p-y points on curve no. ");
    // Up to y = pi A pu / (k z), where tanh reaches 0.996.
    const double kz = s.k * s.z;
    // Sixteen equal steps span the curve, so the seventeenth point falls at pi A pu / (k z). Where
    // k z is 0 that spacing would divide by zero, so a fixed step of 0.05 in, or the same length
    // in metres, spreads the points and p is 0 at each of them.
    const double dy = kz == 0.0 ? (si ? 0.00127 : 0.05) : s.pu * (Pi / 16.0) * s.A / kz;
    // Points count from 1, so the first lies at y = 0. The curve is evaluated at the unscaled yk
    // and the multipliers are applied to the results, which matches Secant, where the deflection
    // is divided by ym before fn_p is called.
    Write_PY_Points("for API sand", [&](int k) {
        const double yk = (k - 1) * dy;
        return PY_Table_Point{s.ym * yk, s.pm * fn_p(s.A, s.pu, kz, s.z, yk)};
    });
    if (s.default_k) {
        Rep.Line();
        Rep.Line("The above p-y curve was computed using the internal default value of k.");
        Rep.Line();
    }
}

// Depth_At works out what does not depend on the direction of movement, including the wedge for
// both sides of a slope. Curve_At then only selects a side and applies the flow limit, and Secant
// and Print read the two results. The angles come from sand_values, which is shared state, so they
// are copied into Depth as finished coefficients.
struct API_Sand_Criterion : PY_Criterion_Defaults {
    static constexpr bool both_directions = true;
    struct Depth {
        double b, gamma, phi, pm, ym, z, xe, k, kz, A, C1, C2, C3;
        double pus_flat, pud;             // on flat ground the curve's; on sloping ground pud the flow
        double T, D_plus, pus_plus, pus_minus;  // sloping ground: the wedge by the side of movement
        bool default_k;
    };
    struct Curve {
        double pus, pu;
    };

    // 2. Friction angle outside the usual range: counted, the run goes on.
    static void Warn(const Depth& d) {
        // The limits themselves pass: 20 and 48 degrees give no warning. Depth_At calls this
        // before its zero-angle check, so an angle of 0 is counted here as well.
        if (d.phi < 20.0 || d.phi > 48.0) Add_Warning(-303);
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        // 1. Properties at the depth.
        double x_head = pt.x_head;
        double xp = pt.xp;
        const int a = pt.layer;
        Pile_Props_at_Depth_X(xp);
        // The property routines report failure through the shared error number, so it is tested
        // after each of these calls before the result is used further.
        if (errors_values.i_Error_Number > 0) return false;
        const double b = d.b = nodes_values.B_at_Depth;
        const double gamma = d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        const double phi = d.phi = fn_Phi_at_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        const double phi_r = phi * Pi / 180.0;
        d.pm = fn_pMult_at_Depth_X(x_head);
        d.ym = fn_yMult_at_Depth_X(x_head);
        Warn(d);

        // 3. Subgrade modulus: a top k of 0 or less asks for the default.
        d.default_k = K_Soil_Top(a) <= 0.0;
        double k;
        // Both table entries are set to 0, so a negative input also reads as a default request at
        // later depths. The local 0 is only a marker: the default needs phi and gamma and replaces
        // it further down, before k z is formed.
        if (d.default_k) {
            K_Soil_Top(a) = K_Soil_Bottom(a) = 0.0;
            k = 0.0;
        } else if (K_Soil_Top(a) == K_Soil_Bottom(a)) {
            k = K_Soil_Top(a);
        } else {
            k = fn_Layer_Linear(a, x_head, K_Soil_Top(a), K_Soil_Bottom(a));
        }

        // 4. A friction angle of 0 passes at the layer's first index only.
        if (!pt.first && phi_r < 1e-10) {
            // At the layer's first index a zero angle goes through to the formulas below; at later
            // indices it ends the computation here.
            Report_Zero_Friction_Angle(a);
            return false;
        }

        // 5. Angles and depths.
        Set_Sand_Angles(phi_r);
        const double z = d.z = pt.x;
        const double xe = d.xe = fn_Sand_Equivalent_Depth(a, x_head, z);
        const double theta = std::fabs(other_blocks_values.Slope_Minus_Batter);
        const double tb = std::tan(sand_values.Beta_Py);

        // 6-7. Active coefficient in use and the coefficients C1, C2, C3; on sloping
        // ground the effective slope must be flatter than the friction angle.
        double Ka_a = sand_values.Ka_Py;
        if (theta > 1e-10) {
            // The difference of squared cosines is positive only while the effective slope is
            // below phi. With a slope of 20 and phi 30 degrees it is 0.883 - 0.750 = 0.133; at
            // equal angles it is 0, so equality is rejected too.
            const double c1 = std::cos(theta) * std::cos(theta) - std::cos(phi_r) * std::cos(phi_r);
            if (c1 < 1e-10) {
                Report_Slope_Too_Steep(a, phi);
                return false;
            }
            Ka_a = fn_Sand_Sloping_Ka(theta, phi_r);
        }
        // On sloping ground C1, C2 and C3 are computed for the printout only; the resistances
        // there come from the wedge and flow functions.
        d.C1 = tb * (sand_values.Kp_Py * std::tan(sand_values.Alpha_Py) +
                     sand_values.K0_Py * (std::tan(phi_r) * std::sin(sand_values.Beta_Py) *
                                              (1.0 / std::cos(sand_values.Alpha_Py) + 1.0) -
                                          std::tan(sand_values.Alpha_Py)));
        d.C2 = sand_values.Kp_Py - Ka_a;
        // Ka_a is the sloping value when there is a slope. For example, with Kp 3, Ka 1/3, K0 0.4
        // and phi 30 degrees, C2 is 2.667 and C3 is 9 x 3.231 - 0.333 = 28.74.
        d.C3 = sand_values.Kp_Py * sand_values.Kp_Py * (sand_values.Kp_Py + sand_values.K0_Py * std::tan(phi_r)) - Ka_a;

        // Shallow and deep resistance: on sloping ground the Reese wedge for either
        // direction of movement, and the flow with the flat Ka.
        if (theta <= 1e-10) {
            // The wedge term grows with the equivalent depth xe, while the overburden gamma z
            // keeps the true depth z. The two depths are not interchangeable in a layered profile.
            d.pus_flat = (d.C1 * xe + d.C2 * b) * gamma * z;
            d.pud = d.C3 * b * gamma * z;
        } else {
            d.pus_flat = fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_a, 1.0, 0.0);
            d.T = std::tan(theta) * tb;
            d.D_plus = fn_Sand_Slope_D(1.0, 1.0, d.T);
            // Only D_plus is stored, because Curve_At needs just one of the two factors to tell
            // the sides apart. A factor that is not positive gets no wedge, which also keeps it
            // out of the wedge function.
            const double D_minus = fn_Sand_Slope_D(-1.0, 1.0, d.T);
            d.pus_plus = d.D_plus > 1e-20 ? fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_a, d.D_plus, d.T) : 0.0;
            d.pus_minus = D_minus > 1e-20 ? fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_a, D_minus, d.T) : 0.0;
            d.pud = fn_Sand_Flow_Resistance(gamma, z, b);
        }

        // 8. Default k and the factor A.
        if (k == 0.0) k = fn_k_API_Sand(phi_r, gamma, options_values.IUNITS);
        d.k = k;
        d.kz = k * z;
        // The static factor falls from 3.0 at the surface to 2.2 at one diameter, and stays at 0.9
        // from z/b = 2.625 down. It uses the true depth, not xe.
        d.A = options_values.b_Loading_CYCLIC ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b);
        return true;
    }

    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& c, Pass&) {
        c.pus = d.pus_flat;
        // This threshold has to agree with the one in Depth_At, since T, D_plus and the two wedge
        // values are set only above it.
        if (std::fabs(other_blocks_values.Slope_Minus_Batter) > 1e-10) {
            // A printed curve takes its side from the print direction rather than from the
            // computed movement.
            const double s_move = pt.print ? fn_Sand_Printed_Movement(pt.x_head) : pt.y_sign;
            const double D = fn_Sand_Slope_D(s_move, other_blocks_values.Slope_Minus_Batter, d.T);
            // The exact comparison relies on Depth_At and this call passing the same T, so that
            // the same side yields the same D.
            if (D > 1e-20) c.pus = D == d.D_plus ? d.pus_plus : d.pus_minus;
            // Where the factor has vanished there is no wedge on that side, and the flow
            // resistance governs.
            if (D <= 1e-10) c.pus = d.pud;
        }
        c.pu = std::min(c.pus, d.pud);
        return true;
    }

    // 10. Secant modulus; at rest the initial slope k z.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& c) {
        const double y = pt.y / d.ym;
        // Dividing by y and then by ym gives the secant at the actual deflection. With pm 0.5, ym
        // 2 and a deflection of 0.2, y is 0.1 and the result is 0.5 p / 0.2 = 2.5 p. The threshold
        // keeps 0 / 0 out.
        return {y >= 1e-14 ? d.pm * fn_p(d.A, c.pu, d.kz, d.z, y) / y / d.ym : d.kz};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& c) {
        const API_Sand_Print s{pt.layer, pt.i, pt.direction, pt.x_head, d.z,  d.xe,  d.b,  d.phi, d.gamma, d.A, d.k,
                               d.C1,     d.C2, d.C3,         c.pus,     d.pud, c.pu, d.pm, d.ym,  d.default_k};
        Print_API_Sand_Curve(s);
    }
};

}  // namespace

void Compute_py_APISand(int& a) { Run_PY_Criterion<API_Sand_Criterion>(a); }

}  // namespace varek
