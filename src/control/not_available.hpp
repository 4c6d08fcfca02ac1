// Analyses this version of the engine does not yet provide end the run with a clear
// error instead of producing results that would silently leave them out.
#pragma once

#include <string_view>

namespace varek {

// Writes the "Runtime Error No. 98" block naming what is missing on the report and the
// run-message file and stops the run (status 298). Does nothing when the run has already
// stopped, so that only the first cause is reported.
void Stop_Not_Available(std::string_view what);

}  // namespace varek
