// Cohesionless soil properties by depth: the friction angle with its rule at layer
// interfaces, the ten-point normalised coefficient curves of sand, the polynomial fits
// of the sand coefficients A and B, and the default subgrade modulus of sand.
//
// Depths are below the pile head in internal lengths. Callers of fn_Phi_at_Depth_X
// test i_Error_Number after the call and return at once when it is positive.
#pragma once

namespace varek {

// Friction angle in degrees at depth x. At an interface: the mean of the two sides, or
// the one side that is not zero; the upper side when the pile tip lies on it. A depth
// below the soil data stops the run with input error 4 and gives 0.
double fn_Phi_at_Depth_X(double& x);

// Ratios depth / pile width of the four sand coefficient tables.
inline constexpr double Sand_Curve_R[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// Sand coefficients A and B, static and cyclic loading, at the ratios above.
inline constexpr double Sand_A_Static[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr double Sand_B_Static[10] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr double Sand_A_Cyclic[10] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr double Sand_B_Cyclic[10] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

// The curve Y (R) read at r = x / b: linear between points, the last value beyond the
// last ratio, the first segment extended below the first. R must be increasing.
double fn_Interp_Normalized_Curve(double x, double b, const double (&Y)[10], const double (&R)[10]);

// Sand coefficients A and B at depth x for pile width b by their polynomial fits
// (constants beyond x / b = 4.5).
void Compute_Sand_A_and_B(double x, double b, bool cyclic, double& A, double& B);

// Default initial subgrade modulus of sand (pci or kN/m3) from the friction angle in
// radians and the average effective unit weight (lb/in3 or kN/m3); units is IUNITS.
// 0 for a unit system other than US customary or SI.
double fn_k_API_Sand(double phi_radians, double gamma, int units);

}  // namespace varek
