// The load cases of a pile run and their nonlinear iteration.
#pragma once

namespace varek {

// Runs load cases 1..i_Number_of_Load_Cases; L0 is the pile length, put back into
// Pile_Length at the start of every case. Each case is set up, iterated to
// convergence and reported; a case that does not converge writes its diagnosis and
// stops the run with runtime error 10. Ends the run through i_Error_Number.
void Run_Load_Cases(double L0);

// Position of the axial thrust P (section force units) in Thrust_List: 1 at or below
// the first entry, the count at or above the last, else the j with
// Thrust_List (j) <= P < Thrust_List (j + 1); 0 when the list is empty.
int fn_Thrust_Index(double P);

// The estimated number of iterations a case needs, |L + (d - t) / delta|, truncated
// to an integer in K (the largest 64-bit integer when beyond it). False, with K = 0,
// when the estimate is not a finite number.
bool fn_Iteration_Estimate(int L, double t, double d, double delta, long long& K);

// The diagnosis of a case that did not converge, on the report: the estimated number
// of iterations and the advice on the iterations limit L and the tolerance t that
// follows from it and from the last change d and its change delta.
void Write_Convergence_Diagnosis(int L, double t, double d, double delta);

}  // namespace varek
