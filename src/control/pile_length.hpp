// Pile-head deflection against pile length for a converged load case.
#pragma once

namespace varek {

// Repeats load case lc for piles of 100 % down to 5 % of the length and reports the
// head deflection and the largest moment and shear against the length.
void Compute_Ytop_vs_Pile_Length(int& lc);

}  // namespace varek
