// The load cases of a pile run and their nonlinear iteration.
#pragma once

namespace varek {

// Runs load cases 1..i_Number_of_Load_Cases; L0 is the pile length, put back into
// Pile_Length at the start of every case. Ends the run through i_Error_Number.
void Run_Load_Cases(double L0);

}  // namespace varek
