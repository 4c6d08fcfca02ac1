// The texts by which the host finds its way in the report and run-message files: where an
// error's block begins and ends, where the reading's warnings stand, the summary of warnings.
//
// The engine writes each of them from here, and `varek` (app/main.cpp) reads the files by
// them, so that a text changed on one side cannot leave the other looking for the old one.
// Nothing is added to the files for the host: these are lines the files hold anyway.
//
// - An error that stops the run writes, on the report, two empty lines and
//   k_Stopped_Line ("Varek ended prematurely due to input error number INP00099") right
//   after its block. The end sequence writes k_Ended_Line ("The analysis ended due to
//   runtime error No. 28.") on both files as the run's last words about it, or, after the
//   summary of warnings, k_Ended_Normally.
// - An error's block is headed by a line that names the error's number as "Error No. N"
//   (N the status less 100 or 200), but for two, whose headings are written from here:
//   the push-over's stop (runtime error 48) is headed k_Pushover_Stop_Heading, with the
//   number the run stores, and the stiffness matrix's stop at the iterations limit
//   (runtime error 45) k_Kmatrix_Stop_Heading, with none. Error_Block_Heading gives them
//   by the status.
// - An error stored without a stop (runtime error 28 of the stiffness matrix, 48 of the
//   push-over) lets the run write on; what it writes next on the report is a section of
//   its own, which begins with an empty line and k_Section_Rule, or with a title
//   underlined by dashes (the distributed lateral loads of an LRFD run, which every
//   analysis after the load cases writes first). An error's block holds no line of
//   dashes alone, so the block ends before the first one after its heading, or before
//   the title just above it.
// - The reading writes its warnings on the run-message file between k_Reading_Begun and
//   k_Reading_Done, each as a block headed by a line that speaks of a warning.
// - The report's summary of warnings (titled k_Warning_Summary) gives each kind of warning
//   as k_Warning_Count_Line, the count, its end (" time", " times", or " times or more" at
//   the cap of the count), an empty line and, once, the kind's text. The texts of the
//   reading's own kinds (-360, -361, -363, -364) begin with k_Ignored_Option_Summary,
//   k_Decimal_Comma_Summary, k_Piedmont_Test_Summary and k_Bottom_Plastic_Moment_Summary.
#pragma once

#include <string_view>

namespace varek::marks {

inline constexpr std::string_view k_Stopped_Line = "Varek ended prematurely due to ";
inline constexpr std::string_view k_Ended_Line = "The analysis ended due to ";
inline constexpr std::string_view k_Ended_Normally = "The analysis ended normally. ";

// Eighty dashes: the rule above and below the title of a section of the report.
inline constexpr std::string_view k_Section_Rule =
    "--------------------------------------------------------------------------------";


inline constexpr std::string_view k_Pushover_Stop_Heading = "**** Runtime Error No. 248 ****";
inline constexpr std::string_view k_Kmatrix_Stop_Heading =
    "A computational error occurred when computing the pile-head stiffness matrix";

// The heading of the block of the error that ended a run with `status`, where it does not
// name the error as "Error No. N"; empty where it does.
constexpr std::string_view Error_Block_Heading(int status) {
    if (status == 248) return k_Pushover_Stop_Heading;
    if (status == 245) return k_Kmatrix_Stop_Heading;
    return {};
}

inline constexpr std::string_view k_Reading_Begun = "Input of data begun";
inline constexpr std::string_view k_Reading_Done = "Reading of input data completed";

inline constexpr std::string_view k_Warning_Summary = "Summary of Warning Messages";
inline constexpr std::string_view k_Warning_Count_Line = "The following warning was reported ";
// The end of a count line by its count: once, several times, or at the cap of the count,
// which stops counting (common/errors.hpp) and so says no more than that it was reached.
inline constexpr std::string_view k_Warning_Count_End_Once = " time";
inline constexpr std::string_view k_Warning_Count_End = " times";
inline constexpr std::string_view k_Warning_Count_End_Capped = " times or more";

inline constexpr std::string_view k_Ignored_Option_Summary =
    "A line of the OPTIONS block that is no option line was ignored: the option";
inline constexpr std::string_view k_Decimal_Comma_Summary =
    "A number of a data record was written with a comma between digits, as a decimal";
inline constexpr std::string_view k_Piedmont_Test_Summary =
    "A layer of Piedmont residual soil names one field test in its top record and";
inline constexpr std::string_view k_Bottom_Plastic_Moment_Summary =
    "The plastic moment entered at the bottom of an elastic-plastic section is not the";

}  // namespace varek::marks
