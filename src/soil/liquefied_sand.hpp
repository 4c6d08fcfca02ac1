// Liquefied sand: the dilative curve p = A (B y)^C, shared by "Liq Sand" and "HyLiqSnd".
#pragma once

namespace varek {

// Coefficients of the curve at normalised depth zn (m), y in mm, p in kN/m per unit
// pile-diameter factor.
void Liquefied_Sand_Coefficients(double zn, double& A, double& B, double& C);

}  // namespace varek
