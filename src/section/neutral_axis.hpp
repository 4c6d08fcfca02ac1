// Neutral-axis search: the depth, from the compression face, at which the axial
// force of the current section at the current curvature equals the row's thrust.
#pragma once

namespace varek {

struct Neutral_Axis_Values {
    double NA_Depth = 0.0;        // trial depth being evaluated (the concrete laws read it)
    double NA_Depth_Start = 0.0;  // where the next search starts: the last result

    // Statistics for the benchmarks: searches run and axial-force evaluations they made.
    long long i_NA_Searches = 0;
    long long i_NA_Force_Evaluations = 0;
};
extern Neutral_Axis_Values neutral_axis_values;

// The axial force at a trial depth and its slope against the depth; the search
// evaluates the section through it.
struct Axial_Force_Value {
    double force = 0.0;
    double slope = 0.0;
};
using Axial_Force_At_Depth = Axial_Force_Value (*)(double na_depth);

// Compute_Axial_Thrust_Force at the depth: Total_Axial_Force and Axial_Force_Slope.
Axial_Force_Value fn_Section_Axial_Force(double na_depth);

// Finds the depth for row `row` at step i_MC_Step and stores it in
// MC_NA_Depth(row, i_MC_Step) and NA_Depth_Start. Newton passes from NA_Depth_Start
// on the force residual with the slope of the evaluation, kept inside the depths
// found on either side of the thrust; a pass whose step is within the tolerance
// (1e-6 in, 2.54e-8 m) leads to the depth that step reaches, accepted when its
// residual is within 1e-6 max(1, |thrust|); otherwise a bisection on a bracketing pair
// of depths takes over. The slice state left behind is that of the accepted depth.
// Failure of both: runtime error 16 ("RUN00016", 216), nothing stored.
// The depths before the one that may be accepted are evaluated through `trial`, which
// gives the same force and slope without the slice state (fn_Section_Trial_Force).
// The force routines can be replaced (tests); with one, it serves both.
void Find_Neutral_Axis(int& row);
void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force);
void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force, Axial_Force_At_Depth trial);

// The force and slope of fn_Section_Axial_Force through Compute_Trial_Axial_Force
// where that applies; elsewhere the full evaluation.
Axial_Force_Value fn_Section_Trial_Force(double na_depth);

}  // namespace varek
