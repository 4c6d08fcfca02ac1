// The result guard: a run never ends normally, nor with warnings, while a number it
// reported is not finite.
//
// Every real number written on the report, the plot data, the run messages or a
// moment-curvature file passes a channel (common/channel.hpp), which hands the first
// one that is not finite to this guard. While the run is sound, the guard stores runtime
// error 50 in the error number at once, so that the run unwinds at its callers' next
// test, and keeps a description of the number: the quantity (the label of its line, the
// column heading of its table or the comment of its plot record), the node or point
// (the key column of its table row) and the line of the file. The end sequence writes
// the error block from it.
#pragma once

#include <cstddef>
#include <string>

namespace varek {

class Channel;

inline constexpr int k_Non_Finite_Result_Error = 250;  // runtime error 50, "RUN00050"

// Where a number lies in its record: its columns [first, end) counted from 0, its
// place among the record's numbers (1 for the first) and the end of the number
// before it (0 when it is the first).
struct Number_Place {
    std::size_t first = 0;
    std::size_t end = 0;
    int ordinal = 1;
    std::size_t after_previous = 0;
};

// A number x that is not finite is about to be written on ch. True when the guard
// takes it (the run was sound): the error number is then 250, and the channel calls
// Non_Finite_Record_Ended at the end of the record. False when the run has already
// ended with an error; the number is then a consequence of that error.
bool Non_Finite_Result_Met(const Channel& ch, double x, const Number_Place& place);

// The record that holds the number taken, as written, and the end of its last number
// (the text after it is a comment that may name the record).
void Non_Finite_Record_Ended(const Channel& ch, const std::string& record, std::size_t last_number_end);

// Runtime error 50 on the run-message file and the report, then its stop line
// (Error_Stop "RUN00050"). Called by the end sequence when the error number is 250.
void Report_Non_Finite_Result();

// Forgets the number taken: for a caller that took back the records written since the
// run was last sound (Channel::Take_Back) and puts the error number back to 0 itself.
void Forget_Non_Finite_Result();

// The description of the last number taken ("Total Stress psi* is Infinity at Depth X
// feet = 0.00, on line 235 of the output report file"); for tests.
const std::string& Non_Finite_Result_Description();

}  // namespace varek
