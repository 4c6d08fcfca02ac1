// The run's error number, error stop, warnings and the warning summary.
#pragma once

#include <string_view>
#include <vector>

#include "common/tables.hpp"

namespace varek {

// 0 while the run is sound; 100 + n after input error n, 200 + n after runtime
// error n, 999 after the internal error of the strength look-ups. Any positive
// value ends the run: callers test it after every call that can set it and return.
inline int i_Error_Number = 0;

// Entry k: occurrences of warning code -k, at most 10000. Cleared at the start of
// every call and of every load case.
inline Table<int, 10000> i_Warning_Count;

// After Add_Warning: the count of the code just recorded. After the summary: the
// number of distinct codes counted. The end sequence takes the run's status from it.
inline int i_Last_Warning_Count = 0;

// Print-once marks of the summary texts (0 false, -1 true), by code.
inline Table<int, 10000> ib_Warning_Printed;

// Writes the stop line for the eight-character code ("INP00025", "RUN00011") on
// the report and stores the error number, replacing any earlier one.
void Error_Stop(std::string_view code, int error_number);

// Counts one occurrence of a warning (negative code, -10000..-1).
void Add_Warning(int code);

// The "Summary of Warning Messages" on the report: every counted code with its
// count and, once, its text. Leaves the number of distinct codes in i_Last_Warning_Count.
void Print_Warning_Summary();

void Clear_Warning_Counts();  // every count to 0
void Clear_Warning_Marks();   // every print-once mark to false

// The summary text of a warning code (positive or negative), or nullptr when the
// code has none.
const std::vector<std::string_view>* Warning_Text(int code);

}  // namespace varek
