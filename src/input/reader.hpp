// The input file: whole-line reads and free-format records.
//
// Every block of the input is read through these routines, so that separators,
// continuation over lines, "1.0D-5" exponents and CRLF line ends are handled once.
#pragma once

#include <initializer_list>
#include <string>

namespace varek {

bool Open_Input_File(const std::string& path);
void Close_Input_File();
bool Input_File_Is_Open();
long long Input_File_Size();  // bytes; -1 when not open

// The next line whole: at most 256 characters, one trailing carriage return
// stripped, trailing blanks removed. False at the end of the file.
bool Read_Whole_Line(std::string& line);

// One item of a free-format record: an integer, a real or a text item.
struct Item {
    enum class Kind { Int, Real, Text };
    Kind kind;
    void* target;
    Item(int& v) : kind(Kind::Int), target(&v) {}
    Item(double& v) : kind(Kind::Real), target(&v) {}
    Item(std::string& v) : kind(Kind::Text), target(&v) {}
};

enum class Read_Status { Ok, End_Of_File, Bad_Item };

// One record: starts on a new line, continues over lines until all items are read,
// skips the rest of its last line. Items are separated by blanks, commas or tabs.
// The status variant reports nothing; Read_Record reports a failure through the
// run's error path (error block, i_Error_Number set) and returns false.
Read_Status Read_Record_Status(std::initializer_list<Item> items);
bool Read_Record(std::initializer_list<Item> items);

}  // namespace varek
