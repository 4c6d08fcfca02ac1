// Pile-head deflection against pile length for a converged load case.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_Length_Trials = 20;

// Why a trial's solution failed: a small pivot of the pile equations (runtime error 11),
// or a result that is not a finite number.
inline constexpr int i_Trial_Small_Pivot = 1;
inline constexpr int i_Trial_Not_Finite = 2;

struct Pile_Length_Values {
    // Successful trials of the last study, j = 1..i_Length_Trials: the trial length (depth
    // of the tip node), the head deflection, and the moment and shear of largest magnitude
    // along the pile, with their signs.
    int i_Length_Trials = 0;
    // Trials of the last study dropped because their solution failed, j = 1..i_Failed_Trials:
    // the trial length and why (i_Trial_Small_Pivot, i_Trial_Not_Finite).
    int i_Failed_Trials = 0;
};
extern Pile_Length_Values pile_length_values;
inline Table<double, Max_Length_Trials> Length_Trial_L{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Ytop{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Mmax{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Vmax{Static_Storage};
inline Table<double, Max_Length_Trials> Failed_Trial_L{Static_Storage};
inline Table<int, Max_Length_Trials> i_Failed_Trial_Reason{Static_Storage};

// Repeats load case lc for piles of 100 % down to 5 % of the length and reports the
// head deflection and the largest moment and shear against the length. A trial beyond
// the deflection limit or without convergence is left out of the table; one whose
// solution fails (a small pivot, a result that is not finite) is left out too and named
// under it, and the files and the error number are as if it had not been run, unless
// it is the first trial, the load case's own length. Ends through i_Error_Number when
// a called service stops the run.
void Compute_Ytop_vs_Pile_Length(int& lc);

}  // namespace varek
