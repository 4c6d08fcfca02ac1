// Pile-head deflection against pile length for a converged load case.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_Length_Trials = 20;

struct Pile_Length_Values {
    // Successful trials of the last study, j = 1..i_Length_Trials: the trial length (depth
    // of the tip node), the head deflection, and the moment and shear of largest magnitude
    // along the pile, with their signs.
    int i_Length_Trials = 0;
};
extern Pile_Length_Values pile_length_values;
inline Table<double, Max_Length_Trials> Length_Trial_L{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Ytop{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Mmax{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Vmax{Static_Storage};

// Repeats load case lc for piles of 100 % down to 5 % of the length and reports the
// head deflection and the largest moment and shear against the length. Ends through
// i_Error_Number when a called service stops the run.
void Compute_Ytop_vs_Pile_Length(int& lc);

}  // namespace varek
