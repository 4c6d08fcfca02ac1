// The keyword loop of the input file: from its second line to the line "END".
#pragma once

#include <string>
#include <string_view>

namespace varek {

struct Read_Input_Values {
    // The keyword line last read, trailing blanks removed (at most 256 characters).
    std::string Input_Line;
};
extern Read_Input_Values read_input_values;

// Reads the input blocks into the shared tables, dispatching each keyword line to
// its block reader, and builds the thrust list after "END". Returns with
// i_Error_Number 0 or the error of the block that failed. Any line that is not a
// keyword where one is due stops the run with input error 99.
void Read_Input_Data();

// True when the line (trailing blanks removed) is one of the keyword lines that begin a
// block, "END" included: exactly, in this case.
bool Is_Keyword_Line(std::string_view line);

// The keyword line that a line which is none resembles (Resembles, input/reader.hpp):
// in other case, with other blanks or tabs, or one character added, dropped or changed;
// empty when it resembles none.
std::string_view Keyword_Resembled(std::string_view line);

}  // namespace varek
