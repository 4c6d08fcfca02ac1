// Refusals of counts, codes and user p-y curves that the input cannot hold or use.
#include "input/block_checks.hpp"

#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"

namespace varek {

namespace {

// The input-error block on one channel: heading, problem line, solution line.
void Write_Block(Channel& ch, int number, const std::string& problem, std::string_view solution) {
    ch.Line();
    ch << "**** Input Data Error No. " << fmt::I0(number) << " ****";
    ch.End_Line();
    ch.Line();
    ch.Line(problem);
    ch.Line(solution);
    ch.Line();
}

void Stop_With(int number, const std::string& problem, std::string_view solution) {
    Write_Block(Rep, number, problem, solution);
    Write_Block(Msg, number, problem, solution);
    const std::string code = "INP" + fmt::Int(5, number, 5);
    Error_Stop(code, 100 + number);
}

std::string Range_Text(int value, int lo, int hi) {
    return " is " + fmt::Int(0, value) + ", outside the valid range of " + fmt::Int(0, lo) +
           " to " + fmt::Int(0, hi) + ".";
}

}  // namespace

bool Check_Count(std::string_view what, int count, int lo, int hi) {
    if (count >= lo && count <= hi) return true;
    Stop_With(Input_Error_Count_Range,
              "Problem:  The number of " + std::string(what) + Range_Text(count, lo, hi),
              "Solution: Correct the count in the input data.");
    return false;
}

bool Check_Code(std::string_view what, int code, int lo, int hi) {
    if (code >= lo && code <= hi) return true;
    Stop_With(Input_Error_Code_Range, "Problem:  The " + std::string(what) + Range_Text(code, lo, hi),
              "Solution: Correct the code in the input data.");
    return false;
}

void Report_User_Curve_Not_Ascending(int layer, bool top, int point) {
    Stop_With(Input_Error_User_Curve,
              "Problem:  The deflections of the user-defined p-y curve at the " +
                  std::string(top ? "top" : "bottom") + " of soil layer " + fmt::Int(0, layer) +
                  " do not increase at point " + fmt::Int(0, point) + ".",
              "Solution: Enter the points of each p-y curve with deflections increasing.");
}

}  // namespace varek
