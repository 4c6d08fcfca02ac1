// Neutral-axis search: the depth, from the compression face, at which the axial
// force of the current section at the current curvature equals the row's thrust.
#pragma once

namespace varek {

inline double NA_Depth = 0.0;        // trial depth being evaluated (the concrete laws read it)
inline double NA_Depth_Start = 0.0;  // where the next search starts: the last result
inline bool b_Debug_Trace = false;

// The axial force at a trial depth; the search evaluates the section through it.
using Axial_Force_At_Depth = double (*)(double na_depth);

// Compute_Axial_Thrust_Force at the depth, returning Total_Axial_Force.
double fn_Section_Axial_Force(double na_depth);

// Finds the depth for row `row` at step i_MC_Step and stores it in
// MC_NA_Depth(row, i_MC_Step) and NA_Depth_Start. Newton passes on the force
// residual; when the depth they accept still leaves a residual above
// 1e-6 max(1, |thrust|), a bisection on a bracketing pair of depths takes over.
// Failure of both: runtime error 16 ("RUN00016", 216), nothing stored.
// The force routine can be replaced (tests).
void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force = fn_Section_Axial_Force);

}  // namespace varek
