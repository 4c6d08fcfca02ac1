// Pile-head deflection against pile length for a converged load case.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_Length_Trials = 20;

// Why a trial was left out of the table: a small pivot of the pile equations (runtime
// error 11), a result that is not a finite number, a head deflection beyond the
// deflection limit, no convergence within the iterations limit, or a last change of
// deflection that converged but is not strictly below the tolerance.
inline constexpr int i_Trial_Small_Pivot = 1;
inline constexpr int i_Trial_Not_Finite = 2;
inline constexpr int i_Trial_Beyond_Limit = 3;
inline constexpr int i_Trial_Iterations_Limit = 4;
inline constexpr int i_Trial_At_Tolerance = 5;

struct Pile_Length_Values {
    // Successful trials of the last study, j = 1..i_Length_Trials: the trial length (depth
    // of the tip node), the head deflection, and the moment and shear of largest magnitude
    // along the pile, with their signs.
    int i_Length_Trials = 0;
    // Trials of the last study left out of the table, j = 1..i_Left_Out_Trials, longest
    // first: the trial length, why (i_Trial_...), and the head deflection of its last
    // solution (told for i_Trial_Beyond_Limit when it is finite).
    int i_Left_Out_Trials = 0;
};
extern Pile_Length_Values pile_length_values;
inline Table<double, Max_Length_Trials> Length_Trial_L{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Ytop{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Mmax{Static_Storage};
inline Table<double, Max_Length_Trials> Length_Trial_Vmax{Static_Storage};
inline Table<double, Max_Length_Trials> Left_Out_Trial_L{Static_Storage};
inline Table<int, Max_Length_Trials> i_Left_Out_Reason{Static_Storage};
inline Table<double, Max_Length_Trials> Left_Out_Trial_Ytop{Static_Storage};

// Repeats load case lc for piles of 100 % down to 5 % of the length and reports the
// head deflection and the largest moment and shear against the length. A trial beyond
// the deflection limit, without convergence, or whose solution fails (a small pivot, a
// result that is not finite) is left out of the table and named under it with its
// reason; after a failed solution the files and the error number are as if it had not
// been run, unless it is the first trial, the load case's own length, whose failure
// ends the run. Ends through i_Error_Number when a called service stops the run.
void Compute_Ytop_vs_Pile_Length(int& lc);

}  // namespace varek
