// The push-over analysis of the pile head: the head is pushed through a series of
// deflections with a free head, a fixed head or both, and each step records the head
// shear and the largest moment and shear along the pile.
#pragma once

#include "common/tables.hpp"
#include "input/loading.hpp"

namespace varek {

// Results of step k (slots as the load-case table).
inline Table<double, Max_Load_Case_Slots> Pushover_Ytop{Static_Storage};    // head deflection
inline Table<double, Max_Load_Case_Slots> Pushover_Vtop{Static_Storage};    // shear at node 1
inline Table<double, Max_Load_Case_Slots> Pushover_Mmax{Static_Storage};    // largest moment magnitude along the pile
inline Table<double, Max_Load_Case_Slots> Pushover_Vmax{Static_Storage};    // largest shear magnitude along the pile
inline Table<double, Max_Load_Case_Slots> Pushover_X_Mmax{Static_Storage};  // depth of the largest moment (the deeper on a tie)
inline Table<double, Max_Load_Case_Slots> Pushover_X_Vmax{Static_Storage};  // depth of the largest shear

// Where a series of steps of one head fixity stopped: a step that did not converge.
struct Pushover_Stop {
    int i_Step = 0;                    // 0: the series did not stop
    int i_Iterations = 0;              // iterations used when it stopped
    bool b_Excess_Deflection = false;  // the head reached MaxDeflectionLimit; else the iterations limit
    double Y_Head = 0.0;               // computed head deflection when it stopped
};

struct Pushover_Report_Values {
    // Converged steps with a free head (type 4) and with a fixed head (type 5).
    int i_Pushover_Free_Steps = 0;
    int i_Pushover_Fixed_Steps = 0;
    int i_Pushover_Column_Gap = 1;
    Pushover_Stop Free_Stop;
    Pushover_Stop Fixed_Stop;
};
extern Pushover_Report_Values pushover_report_values;

// Builds and solves the steps and reports them (nothing unless "ComputePushover YES").
// A step that does not converge (iterations limit, MaxDeflectionLimit) stops the steps of
// its head fixity: the converged ones are reported, then the runtime error 248 block.
// Errors 228 and those of called services end it at once, without report.
void Pushover_Analysis();

// The report section and the plot records "Line 16" and "Line 17" of the converged steps:
// free-head steps from 1, fixed-head steps of fixity 2 from u + 1.
void Report_Pushover_Results();

// Head deflection of step k of u (1..u): y_min, then logarithmic (distribution 0) or
// arithmetic (1) spacing up to y_max, or the user's list (2); 0 for another distribution.
double fn_Pushover_Deflection(int k, int u, double y_min, double y_max, int distribution);

// Runtime error 248 for the series that stopped (Free_Stop, Fixed_Stop): where each stopped,
// which of its steps are reported, and advice that fits the cause; stores the error number.
void Report_Pushover_Stops();

}  // namespace varek
