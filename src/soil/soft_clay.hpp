// Soft clay: the curve shared by "SoftClay" and "SoftClyJ".
#pragma once

namespace varek {

// 0.5 x 3^(1/3): the static curve's share of pu at 3 y50, the cyclic plateau.
inline constexpr double Soft_Clay_Cyclic_Ratio = 0.7211247851537042;

// The soft-clay curve at one depth.
struct Soft_Clay_Curve {
    double pu = 0.0;     // ultimate resistance
    double y50 = 0.0;    // deflection at half the ultimate resistance, 2.5 e50 b
    double Elim = 0.0;   // modulus below 1e-5 y50
    double pcy = 0.0;    // cyclic plateau
    double pr = 0.0;     // residual cyclic resistance
    double xr = 0.0;     // transition depth
    double x_eq = 0.0;   // equivalent depth
    bool cyclic = false;
};

// Transition depth max(2.5 b, 6 c b / (c J + b gamma)); 2.5 b when the ratio is not a
// finite number (no strength and no unit weight).
double fn_Soft_Clay_Transition_Depth(double c, double b, double J, double gamma);

// Sloping-ground factors for the effective slope theta (radians): F1 = 1 / (1 + tan t),
// F2 = 1 / (1 - tan t), and the factor for a deflection of the sign of y.
void Soft_Clay_Slope_Factors(double theta, double y, double& F1, double& F2, double& factor);

// Completes the curve from pu, y50, xr and x_eq: pcy, pr and Elim.
void Complete_Soft_Clay_Curve(Soft_Clay_Curve& curve);

// Soil resistance p at deflection y >= 0.
double fn_Soft_Clay_p(const Soft_Clay_Curve& curve, double y);

}  // namespace varek
