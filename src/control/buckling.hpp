// The buckling analysis of the pile: the pile is solved under a fixed lateral head
// condition for growing axial thrusts, and the head deflections are fitted by a
// hyperbola in thrust whose asymptote estimates the buckling capacity.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_Buckling_Trials = 103;

// Recorded trials i = 1..i_Buckling_Recorded: thrust, head deflection, and the moment
// and shear of largest magnitude along the pile, with their signs.
inline Table<double, Max_Buckling_Trials> Buckling_Thrust{Static_Storage};
inline Table<double, Max_Buckling_Trials> Buckling_Ytop{Static_Storage};
inline Table<double, Max_Buckling_Trials> Buckling_Mmax{Static_Storage};
inline Table<double, Max_Buckling_Trials> Buckling_Vmax{Static_Storage};

struct Buckling_Values {
    int i_Buckling_Recorded = 0;

    // The fit of thrust = x / (b + a x), x = y - y(1), over trials 1..i_Buckling_Fitted
    // (the trials before the first sign change of the deflection).
    int i_Buckling_Fitted = 0;
    double Buckling_Fit_A = 0.0;
    double Buckling_Fit_B = 0.0;
    double Buckling_Fit_Capacity = 0.0;  // 1 / a; 0 when there is no positive slope
    double Buckling_R_Squared = 0.0;
    double Buckling_Capacity = 0.0;      // the fitted capacity limited by P_max and the last thrust
};
extern Buckling_Values buckling_values;

// Runs the trials and reports them (called only with "ComputePileBuckling YES"). Ends
// through i_Error_Number: 247 when no trial was recorded, or an error of a called service.
void Pile_Buckling_Analysis();

// Thrust of trial k of n: (k - 1) P_max / (n - 1); a single trial runs at thrust 0.
double fn_Buckling_Trial_Thrust(int k, int n, double P_max);

// Fits the hyperbola to the first m0 recorded trials. Fewer than three trials, or fewer
// than two pairs before the first sign change, give no fit: a = 0, b = 1, a fitted
// capacity and R-squared of 0.
void Fit_Buckling_Curve(int m0);

}  // namespace varek
