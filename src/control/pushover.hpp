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

struct Pushover_Report_Values {
    // Converged steps with a free head (type 4) and with a fixed head (type 5).
    int i_Pushover_Free_Steps = 0;
    int i_Pushover_Fixed_Steps = 0;
    int i_Pushover_Column_Gap = 1;
};
extern Pushover_Report_Values pushover_report_values;

// Builds and solves the steps and reports them (nothing unless "ComputePushover YES").
// Ends through i_Error_Number: 228, 248 or an error of a called service, without report.
void Pushover_Analysis();

// The report section and the plot records "Line 16" and "Line 17" of the converged steps.
void Report_Pushover_Results();

// Head deflection of step k of u (1..u): y_min, then logarithmic (distribution 0) or
// arithmetic (1) spacing up to y_max, or the user's list (2); 0 for another distribution.
double fn_Pushover_Deflection(int k, int u, double y_min, double y_max, int distribution);

// Runtime error 248 after m iterations (the limit plus one when every iteration was used):
// the report block with the advice that m calls for; stores the error number.
void Report_Pushover_Iteration_Error(int m);

}  // namespace varek
