// Liquefied sand: the dilative curve p = A (B y)^C, shared by "Liq Sand" and "HyLiqSnd".
#pragma once

namespace varek {

struct PY_Point;

// The multipliers, the pile's width and the average effective unit weight at a point,
// what both liquefied-sand criteria take first; false after an error.
bool Liquefied_Sand_Basics(const PY_Point& pt, double& pm, double& ym, double& b, double& gamma);

// Coefficients of the curve at normalised depth zn (m), y in mm, p in kN/m per unit
// pile-diameter factor.
void Liquefied_Sand_Coefficients(double zn, double& A, double& B, double& C);

// The dilative curve rises as y^C with C > 1, so it has no stiffness at rest: a node that
// has not moved takes the secant of its curve at this deflection (3 mm, in the run's
// length unit) instead, so that a pile whose only support is such soil can start. The
// same physical value in both unit systems, so that both start alike.
double fn_Liquefied_Sand_Rest_Deflection(bool us);

}  // namespace varek
