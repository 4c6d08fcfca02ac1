// Reading steps shared by the readers of a section's records (concrete, bars,
// strands, elastic shapes, user curves): a value, a value in SI millimetre units, and
// the refusal of a count that does not fit its table.
#pragma once

#include <string>
#include <string_view>

namespace varek {

// The word lines of a concrete section after its concrete values, read whole and compared
// exactly: the bars of types 0 to 3 and the strands of types 5 to 10 begin with them.
inline constexpr std::string_view k_No_Rebar = "No rebar";
inline constexpr std::string_view k_Same_As_Above = "Rebar Arrangement Same As Section Above";
inline constexpr std::string_view k_Not_Same_As_Above = "Rebar Arrangement Not Same As Section Above";
inline constexpr std::string_view k_Rebar_In_Circle = "Rebar in circle";
inline constexpr std::string_view k_Rebar_Noncircular = "Rebar in noncircular pattern";
inline constexpr std::string_view k_Autoposition_Strands = "Autoposition strands";
inline constexpr std::string_view k_Manual_Strands = "Manually-positioned strands";

// `name` names the value for the block of a record the input lacks ("E").
bool Read_Section_Value(double& v, std::string_view name = {});
// SI input gives lengths in mm, areas in mm2 and inertias in mm4: stored in m, m2, m4
// after division by si_divisor.
bool Read_Section_Scaled(double& v, double si_divisor, std::string_view name = {});

// " of section k" for the section being read.
std::string Of_Current_Section();

// A section length as stored (m in SI input), written in the unit of the input (mm in SI
// input) for a message: "3.5000E+01".
std::string Section_Length_Text(double v);

// True when lo <= n <= hi; otherwise input error 99, "The number of <what> is lo to hi,
// not the input value of n<detail>.", refused before anything is stored by it.
bool Section_Count_Fits(long long n, int lo, int hi, std::string_view what, std::string_view detail = {},
                        std::string_view remedy = "Correct the input data of the section.");

// True when `fits`; otherwise item `item` of the record just read, the <name> of the
// current section, is refused (input error 99, block_checks.hpp):
//   "The <name> of section k, <text> on line n of the input file, <fault>."
//   "Correct the <name> on line n."
bool Section_Value_Fits(bool fits, std::string_view name, std::string_view fault, int item = 1);

}  // namespace varek
