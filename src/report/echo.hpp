// The echo of the input at the head of the report, with the checks that need the
// whole input file, and the report header, date and option blocks that open it.
#pragma once

namespace varek {

// Writes the header and the echo of the input (in the units of the input file) and
// runs the echo-time checks; stops the run through Error_Stop on input errors 17 to 22
// and 28. The run sequence calls it once, before the input is converted.
void Print_Input_Data();

}  // namespace varek
