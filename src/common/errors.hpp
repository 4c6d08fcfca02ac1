// The run's error number, error stop, warnings and the warning summary.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/tables.hpp"

namespace varek {

struct Errors_Values {
    // 0 while the run is sound; 100 + n after input error n, 200 + n after runtime
    // error n. Any positive value ends the run: callers test it after every call that
    // can set it and return.
    int i_Error_Number = 0;

    // After Add_Warning: the count of the code just recorded. After the summary: the
    // number of distinct codes counted, from which the end sequence takes the run's status.
    int i_Last_Warning_Count = 0;

    // The kept lines of Add_Warning(code, detail): magnitude of the code and the line.
    std::vector<std::pair<int, std::string>> Warning_Detail_Lines;
};
extern Errors_Values errors_values;

// Entry k: occurrences of warning code -k, at most k_Max_Warning_Count, where counting
// stops (the summary then says "10000 times or more"). Cleared at the start of
// every call only: the counts cover the whole run (input echo, section analysis, every
// load case, the optional analyses).
inline constexpr int k_Max_Warning_Count = 10000;
inline Table<int, 10000> i_Warning_Count{Static_Storage};

// Print-once marks of the summary texts (0 false, -1 true), by code; cleared at the
// start of every call, so each code's text is written once per run.
inline Table<int, 10000> ib_Warning_Printed{Static_Storage};

// Writes the stop line for the eight-character code ("INP00025", "RUN00011") on
// the report and stores the error number, replacing any earlier one.
void Error_Stop(std::string_view code, int error_number);

// An error block about one of the run's own files: on the standard error stream first (the
// run's files may be the ones that fail), then on the run-message and report files that
// are open and can still take it.
void Write_File_Error_Block(std::initializer_list<std::string> lines);

// Runtime error 17: a file of the run that cannot be opened or read, or a name that
// would put an output over a file the run already uses. The block names the file (its
// control characters and characters beyond ASCII by name, since the block goes to the
// terminal: common/control_names.hpp) and,
// when `error` is an errno value (not 0), the system's reason; it goes where
// Write_File_Error_Block sends it; then Error_Stop.
void Run_File_Error(std::string_view what, std::string_view name, std::string_view problem, int error = 0);

// Runtime error 18: an output file of the run (the report, plot-data or run-message file,
// or a moment-curvature file) could not be created or could not take all that was
// written to it. The block names the file and the system's reason and goes to the
// standard error stream and to the report and run-message files that can still take it;
// the error number is stored as Error_Stop stores it, replacing any earlier one.
inline constexpr int k_Output_File_Error = 218;
void Output_File_Error(std::string_view what, std::string_view name, std::string_view problem, int error);

// Counts one occurrence of a warning (negative code, -10000..-1).
void Add_Warning(int code);

// Counts one occurrence of a warning whose fixed text cannot say where it arose, and keeps
// the line that does (the first k_Max_Warning_Details of the run are kept); the summary
// prints the kept lines after the code's text.
inline constexpr int k_Max_Warning_Details = 100;
void Add_Warning(int code, std::string_view detail);

// The lines kept for a warning code in this run, in the order they were counted.
std::vector<std::string> Warning_Details(int code);

// The number of distinct warning codes counted.
int Number_of_Warning_Codes();

// The "Summary of Warning Messages" on the report: every counted code with its
// count and, once, its text. Leaves the number of distinct codes in i_Last_Warning_Count.
void Print_Warning_Summary();

void Clear_Warning_Counts();  // every count to 0
void Clear_Warning_Marks();   // every print-once mark to false

// The summary text of a warning code (positive or negative), or nullptr when the
// code has none.
const std::vector<std::string_view>* Warning_Text(int code);

}  // namespace varek
