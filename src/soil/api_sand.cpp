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
#include "soil/sand.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Degrees_Per_Radian = 180.0 / Pi;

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
    const double slope = Ground_Slope_Angle * Degrees_Per_Radian;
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
    if (z < 1e-10 || A * pu <= 0.0) return 0.0;
    return A * pu * std::tanh(y * kz / (A * pu));
}

struct API_Sand_Print {
    int layer, index, direction;
    double x_head, z, xe, b, phi, gamma, A, k, C1, C2, C3, pus, pud, pu, pm, ym;
    bool default_k;
};

void Print_API_Sand_Curve(const API_Sand_Print& s) {
    const bool us = IUNITS == i_Units_USCS;
    Rep.Blank_Lines(2);
    Rep.Line(b_Loading_CYCLIC ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                              : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Rep.Line();
    Write_PY_Label("Soil Layer Number        ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), Unit_Depth);
    if (us) {
        Write_PY_Label("Depth of p-y curve below pile head       ", fmt::F(12, 3, PY_Report_Depth(s.x_head)), Unit_Depth);
        Write_PY_Label("Depth of p-y curve below ground surface  ", fmt::F(12, 3, PY_Report_Depth(s.z)), Unit_Depth);
        Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.xe)),
                       Unit_Depth);
        Write_PY_Label("Pile diameter              ", fmt::F(12, 3, s.b), Unit_Deflection);
        Write_PY_Label("Average effective unit weight", fmt::F(12, 3, s.gamma * 1728.0), Unit_Unit_Weight);
    } else {
        Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, s.x_head), Unit_Deflection);
        Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, s.z), Unit_Deflection);
        Write_PY_Label("Equivalent depth of p-y curve below ground surface", fmt::F(12, 3, s.xe), Unit_Deflection);
        Write_PY_Label("Pile diameter              ", fmt::F(12, 3, s.b * 1000.0), Unit_Dimension);
        Write_PY_Label("Average effective unit weight", fmt::F(12, 5, s.gamma), Unit_Subgrade_Modulus);
    }
    Write_PY_Label("Ground slope angle         ", fmt::F(12, 3, Ground_Slope_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Pile batter angle          ", fmt::F(12, 3, Pile_Batter_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Effective slope angle      ", fmt::F(12, 3, Slope_Minus_Batter * Degrees_Per_Radian), "degrees");
    if (s.direction == 1 || s.direction == 2) {
        Rep << "Direction of movement      " << fmt::T(56) << (s.direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
    Write_PY_Label("Angle of friction          ", fmt::F(12, 3, s.phi), "degrees");
    Write_PY_Label("A                          ", fmt::F(12, 5, s.A));
    Write_PY_Label("k_py                       ", fmt::F(12, 3, s.k), Unit_Subgrade_Modulus);
    Write_PY_Label("C1                         ", fmt::F(12, 5, s.C1));
    Write_PY_Label("C2                         ", fmt::F(12, 5, s.C2));
    Write_PY_Label("C3                         ", fmt::F(12, 5, s.C3));
    Write_PY_Label("Pus                        ", fmt::F(12, 3, s.pus), Unit_Line_Load);
    Write_PY_Label("Pud                        ", fmt::F(12, 3, s.pud), Unit_Line_Load);
    Write_PY_Label("Pu                         ", fmt::F(12, 3, s.pu), Unit_Line_Load);
    Write_PY_Label("p-multiplier               ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier               ", fmt::F(12, 5, s.ym));
    Rep.Line();
    if (i_Rock_Layer_Count != 0) {
        Rep.Line("This layer is below one or more layers of rock. In this case, the ");
        Rep.Line("layering correction is not used and the true depth below the ground ");
        Rep.Line("surface is used when computing the p-y curve. ");
    } else {
        Rep.Line("This p-y curve is computed using the equivalent depth.");
    }

    int units = IUNITS;
    Write_PY_Table_Header(units);
    const int points = 17;
    const bool si = PY_Units_SI();
    const char* text = si ? "API sand p-y curve depth (m), no. p-y points on curve no. "
                          : "API sand p-y curve depth (in), no. p-y points on curve no. ";
    const int curve_no = s.direction == 0 ? s.index : 2 * (s.index - 1) + s.direction;
    Write_PY_Line7(X_PY_Output(s.index), points, s.direction, text, curve_no);
    // Up to y = pi A pu / (k z), where tanh reaches 0.996.
    const double kz = s.k * s.z;
    const double dy = kz == 0.0 ? (si ? 0.00127 : 0.05) : s.pu * (Pi / 16.0) * s.A / kz;
    for (int k = 1; k <= points; ++k) {
        const double yk = (k - 1) * dy;
        double y = s.ym * yk;
        double p = s.pm * fn_p(s.A, s.pu, kz, s.z, yk);
        Write_PY_Row(y, p);
        Write_PY_Line8(y, p, k, "for API sand");
    }
    if (s.default_k) {
        Rep.Line();
        Rep.Line("The above p-y curve was computed using the internal default value of k.");
        Rep.Line();
    }
}

}  // namespace

void Compute_py_APISand(int& a) {
    const bool print = PY_Print_Mode();
    const int directions = print && i_Num_PY_Directions == 2 ? 2 : 1;

    for (int i = i_First_Node_Cur_Layer; i <= i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) i_PY_Direction = d;

            // 1. Properties at the depth.
            double x_head = PY_Soil_Depth(i);
            double xp = X_Node(i);
            Pile_Props_at_Depth_X(xp);
            if (i_Error_Number > 0) return;
            const double b = B_Py = B_at_Depth;
            const double gamma = Gamma_Avg_Py = fn_Avg_Unit_Weight_to_Depth_X(x_head);
            if (i_Error_Number > 0) return;
            const double phi = fn_Phi_at_Depth_X(x_head);
            if (i_Error_Number > 0) return;
            const double phi_r = phi * Pi / 180.0;
            const double pm = fn_pMult_at_Depth_X(x_head);
            const double ym = fn_yMult_at_Depth_X(x_head);

            // 2. Friction angle outside the usual range: counted, the run goes on.
            if (phi < 20.0 || phi > 48.0) Add_Warning(-303);

            // 3. Subgrade modulus: a top k of 0 or less asks for the default.
            const bool default_k = K_Soil_Top(a) <= 0.0;
            double k;
            if (default_k) {
                K_Soil_Top(a) = K_Soil_Bottom(a) = 0.0;
                k = 0.0;
            } else if (K_Soil_Top(a) == K_Soil_Bottom(a)) {
                k = K_Soil_Top(a);
            } else {
                k = K_Soil_Top(a) + (x_head - XLayerTop(a)) * (K_Soil_Bottom(a) - K_Soil_Top(a)) /
                                        (XLayerBottom(a) - XLayerTop(a));
            }

            // 4. A friction angle of 0 passes at the layer's first index only.
            if (i != i_First_Node_Cur_Layer && phi_r < 1e-10) {
                Report_Zero_Friction_Angle(a);
                return;
            }

            // 5. Angles and depths.
            Set_Sand_Angles(phi_r);
            const double z = x_head - X_Ground_Surface;
            const double xe = fn_Sand_Equivalent_Depth(a, x_head, z);
            const double theta = std::fabs(Slope_Minus_Batter);
            const double tb = std::tan(Beta_Py);

            // 6-7. Active coefficient in use and the coefficients C1, C2, C3; on sloping
            // ground the effective slope must be flatter than the friction angle.
            double Ka_a = Ka_Py;
            if (theta > 1e-10) {
                const double c1 = std::cos(theta) * std::cos(theta) - std::cos(phi_r) * std::cos(phi_r);
                if (c1 < 1e-10) {
                    Report_Slope_Too_Steep(a, phi);
                    return;
                }
                Ka_a = fn_Sand_Sloping_Ka(theta, phi_r);
            }
            const double C1 = tb * (Kp_Py * std::tan(Alpha_Py) +
                                    K0_Py * (std::tan(phi_r) * std::sin(Beta_Py) * (1.0 / std::cos(Alpha_Py) + 1.0) -
                                             std::tan(Alpha_Py)));
            const double C2 = Kp_Py - Ka_a;
            const double C3 = Kp_Py * Kp_Py * (Kp_Py + K0_Py * std::tan(phi_r)) - Ka_a;

            // Shallow and deep resistance: on sloping ground the Reese wedge by the
            // direction of movement, and the flow with the flat Ka.
            double pus, pud;
            if (theta <= 1e-10) {
                pus = (C1 * xe + C2 * b) * gamma * z;
                pud = C3 * b * gamma * z;
            } else {
                pus = fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_a, 1.0, 0.0);
                const double s_move = print ? fn_Sand_Printed_Movement(x_head) : Y_Node(i);
                const double T = std::tan(theta) * tb;
                const double D = fn_Sand_Slope_D(s_move, Slope_Minus_Batter, T);
                if (D > 1e-20) pus = fn_Sand_Wedge_Resistance(gamma, z, xe, b, Ka_a, D, T);
                pud = fn_Sand_Flow_Resistance(gamma, z, b);
                if (D <= 1e-10) pus = pud;
            }
            const double pu = std::min(pus, pud);

            // 8-9. Default k, the factor A and the curve.
            if (k == 0.0) k = fn_k_API_Sand(phi_r, gamma, IUNITS);
            const double kz = k * z;
            const double A = b_Loading_CYCLIC ? 0.9 : std::max(0.9, 3.0 - 0.8 * z / b);

            if (print) {
                const API_Sand_Print s{a,  i,  directions == 2 ? d : 0, x_head, z,   xe, b,  phi, gamma, A, k,
                                       C1, C2, C3,                      pus,    pud, pu, pm, ym,  default_k};
                Print_API_Sand_Curve(s);
                continue;
            }

            // 10. Secant modulus; at rest the initial slope k z.
            const double y = std::fabs(Y_Node(i) - Y_Soil_Node(i)) / ym;
            Es_Node(i) = y >= 1e-14 ? pm * fn_p(A, pu, kz, z, y) / y / ym : kz;
            Set_Soil_Movement_Load(i, xp);
        }
    }
}

}  // namespace varek
