/*
 * Reads single section values and checks values and counts, reporting each failure before
 * returning false, so a caller only has to stop reading.
 */
#include "input/section_reading.hpp"

#include "common/fmt.hpp"
#include "input/block_checks.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "model/run.hpp"

namespace varek {

bool Read_Section_Value(double& v, std::string_view name) { return Read_Record({v}, name); }

bool Read_Section_Scaled(double& v, double si_divisor, std::string_view name) {
    if (!Read_Record({v}, name)) return false;
    // Runs only after a successful read; 300 mm with a divisor of 1.0e3 is stored as 0.3 m, while
    // other units stay as read.
    if (options_values.IUNITS == i_Units_SI) v /= si_divisor;
    return true;
}

std::string Of_Current_Section() { return " of section " + fmt::Int(0, run_call_values.i_Current_Section); }

std::string Section_Length_Text(double v) {
    // Undoes the division by 1.0e3, so it suits lengths only, not areas or inertias: 0.035 m gives
    // 35 mm.
    return fmt::Sci(0, 4, options_values.IUNITS == i_Units_SI ? v * 1000.0 : v);
}

bool Section_Count_Fits(long long n, int lo, int hi, std::string_view what, std::string_view detail,
                        std::string_view remedy) {
    if (n >= lo && n <= hi) return true;
    Write_Input_Problem(99,
                        "The number of " + std::string(what) + " is " + fmt::Int(0, lo) + " to " + fmt::Int(0, hi) +
                            ", not the input value of " + fmt::Int(0, n) + std::string(detail) + ".",
                        remedy);
    return false;
}

bool Section_Value_Fits(bool fits, std::string_view name, std::string_view fault, int item) {
    if (fits) return true;
    // The place comes from the last record read, so the check must run before another record is
    // read.
    const Item_Place place = Last_Record_Item(item);
    Refuse_Input_Value(std::string(name) + Of_Current_Section(), place, fault,
                       "Correct the " + std::string(name) + " on line " + fmt::Int(0, place.line) + ".");
    return false;
}

}  // namespace varek
