// Refusals of counts, codes and user p-y curves that the input cannot hold or use.
#include "input/block_checks.hpp"

#include <string>

#include "common/fmt.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

// Words the refusals of input values and hands each to Write_Input_Problem with an error number
// and a solution. Check_Count and Check_Code test the value themselves and write nothing when it
// is valid. The remaining public functions test nothing: their caller has already found the fault.
// Range_Text gives both range checks the same ending, with the value and its limits.
std::string Range_Text(int value, int lo, int hi) {
    return " is " + fmt::Int(0, value) + ", outside the valid range of " + fmt::Int(0, lo) +
           " to " + fmt::Int(0, hi) + ".";
}

}  // namespace

// Both limits are valid: for 1 to 20, a count of 20 passes and 21 is refused.
bool Check_Count(std::string_view what, int count, int lo, int hi) {
    if (count >= lo && count <= hi) return true;
    Write_Input_Problem(Input_Error_Count_Range, "The number of " + std::string(what) + Range_Text(count, lo, hi),
                        "Correct the count in the input data.");
    return false;
}

bool Check_Code(std::string_view what, int code, int lo, int hi) {
    if (code >= lo && code <= hi) return true;
    Write_Input_Problem(Input_Error_Code_Range, "The " + std::string(what) + Range_Text(code, lo, hi),
                        "Correct the code in the input data.");
    return false;
}

// The line number is passed on twice, inside the sentence and as a separate last argument.
void Refuse_Input_Value(std::string_view subject, const Item_Place& place, std::string_view fault,
                        std::string_view solution) {
    Write_Input_Problem(99,
                        "The " + std::string(subject) + ", " + Quoted_Item(place) + " on line " +
                            fmt::Int(0, place.line) + " of the input file, " + std::string(fault) + ".",
                        solution, {}, place.line);
}

// Layer and point are printed as passed, without conversion.
void Report_User_Curve_Not_Ascending(int layer, bool top, int point) {
    Write_Input_Problem(Input_Error_User_Curve,
                        "The deflections of the user-defined p-y curve at the " +
                            std::string(top ? "top" : "bottom") + " of soil layer " + fmt::Int(0, layer) +
                            " do not increase at point " + fmt::Int(0, point) + ".",
                        "Enter the points of each p-y curve with deflections increasing.");
}

// Shares its error number with the ascending check; the problem text tells them apart.
void Report_User_Curve_Negative_Start(int layer, bool top) {
    Write_Input_Problem(Input_Error_User_Curve,
                        "The first deflection of the user-defined p-y curve at the " +
                            std::string(top ? "top" : "bottom") + " of soil layer " + fmt::Int(0, layer) +
                            " is below zero.",
                        "Start each p-y curve at a deflection of zero or more.");
}

}  // namespace varek
