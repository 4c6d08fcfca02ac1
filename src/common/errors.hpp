// The run's error number, error stop, warnings and the warning summary.
#pragma once

#include <string_view>

#include "common/tables.hpp"

namespace varek {

// 0 while the run is sound; 100 + n after input error n, 200 + n after runtime
// error n, 999 after the internal error of the strength look-ups. Any positive
// value ends the run: callers test it after every call that can set it and return.
inline int i_Error_Number = 0;

// Writes the stop lines for the eight-character code ("INP00025", "RUN00011")
// and stores the error number.
void Error_Stop(std::string_view code, int error_number);

// Counts one occurrence of a warning (negative code, e.g. -302).
void Add_Warning(int code);

}  // namespace varek
