// Pieces shared by the two sand criteria ("Sand" and "API Sand"): the wedge and flow
// resistances with their sloping-ground treatment and the equivalent depth.
#pragma once

namespace varek {

struct Sand_Values {
    // Angles of the sand at the last depth computed: friction angle (radians), alpha =
    // phi / 2, beta = pi / 4 + phi / 2, K0 = 0.4, Ka = tan^2 (pi / 4 - phi / 2), Kp = tan^2 beta.
    double Phi_Py = 0.0;
    double Alpha_Py = 0.0;
    double Beta_Py = 0.0;
    double K0_Py = 0.4;
    double Ka_Py = 0.0;
    double Kp_Py = 0.0;
};
extern Sand_Values sand_values;

// Sets the angle scalars above from the friction angle in radians.
void Set_Sand_Angles(double phi_r);

// Active coefficient of the wedge on ground sloping at theta (radians, >= 0) towards a
// sand of friction angle phi_r: cos t (cos t - sqrt c1) / (cos t + sqrt c1), c1 = cos^2 t
// - cos^2 phi_r (which must be positive).
double fn_Sand_Sloping_Ka(double theta, double phi_r);

// Wedge resistance from the angle scalars: gamma z times the bracket evaluated at the
// equivalent depth xe, with the active coefficient Ka_w. D and T = tan theta tan beta
// are the sloping-ground terms (D = 1, T = 0 on flat ground).
double fn_Sand_Wedge_Resistance(double gamma, double z, double xe, double b, double Ka_w, double D, double T);

// Flow resistance b gamma z [Ka (tan^8 beta - 1) + K0 tan phi tan^4 beta], flat Ka.
double fn_Sand_Flow_Resistance(double gamma, double z, double b);

// Sloping-ground factor D from the sign of the movement s and of the effective slope t
// (signed): 1 + T when they agree, 1 - T when they differ. Values above 1e-14 are
// positive, below -1e-14 negative; a movement within 1e-14 of zero counts as positive
// and a slope of at most 1e-14 as negative.
double fn_Sand_Slope_D(double s, double t, double T);

// Equivalent depth of a sand at depth x_head in layer a (z its depth below the ground
// surface): below the first layer the layer's equivalent top depth plus the depth into
// the layer, the true depth below rock or without an equivalent depth; in any layer the
// depth below the top of layer 1 when layer 1 or 2 lies above the pile head.
double fn_Sand_Equivalent_Depth(int a, double x_head, double z);

// Movement sign of a printed curve: +1 or -1 by direction with two directions, else the
// solved deflection interpolated at x_head over the vertical node depths.
double fn_Sand_Printed_Movement(double x_head);

}  // namespace varek
