// Refusals of the input blocks for which no numbered error of their own exists: a
// count that does not fit its table or range, a code outside its set, a user p-y
// curve whose deflections do not increase, a control value that its analysis cannot
// use (error 93, e.g. a largest stiffness-matrix deflection of 0). Each writes its block to the report and
// then the run-message file and calls Error_Stop; the caller returns at once.
#pragma once

#include <string_view>

namespace varek {

struct Item_Place;

inline constexpr int Input_Error_Count_Range = 90;  // "INP00090", 190
inline constexpr int Input_Error_Code_Range = 91;   // "INP00091", 191
inline constexpr int Input_Error_User_Curve = 92;   // "INP00092", 192
inline constexpr int Input_Error_Analysis_Value = 93;  // "INP00093", 193

// True when lo <= count <= hi; otherwise writes
//   "Problem:  The number of <what> is <count>, outside the valid range of <lo> to <hi>."
// under "**** Input Data Error No. 90 ****" and stops the run.
bool Check_Count(std::string_view what, int count, int lo, int hi);

// True when lo <= code <= hi; otherwise writes
//   "Problem:  The <what> is <code>, outside the valid range of <lo> to <hi>."
// under "**** Input Data Error No. 91 ****" and stops the run.
bool Check_Code(std::string_view what, int code, int lo, int hi);

// The deflections of the user p-y curve at the top (or bottom) of a layer do not
// increase at point k: error 92.
void Report_User_Curve_Not_Ascending(int layer, bool top, int point);

// A value that no soil, rock or section can have (a friction angle of 330 degrees, a
// negative strength or diameter), refused as input error 99 (reader.hpp) with the record
// item that holds it, as written:
//   "Problem:  The <subject>, <text> on line <n> of the input file, <fault>."
//   "Solution: <solution>"
// (fault such as "is below 0", "is not above 0 and below 90 degrees"), and the run stops.
void Refuse_Input_Value(std::string_view subject, const Item_Place& place, std::string_view fault,
                        std::string_view solution);

// The first deflection of the user p-y curve at the top (or bottom) of a layer is
// below zero: error 92.
void Report_User_Curve_Negative_Start(int layer, bool top);

}  // namespace varek
