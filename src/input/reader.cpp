// Placeholder until the input reader lands.
#include "input/reader.hpp"

namespace varek {

bool Open_Input_File(const std::string&) { return false; }
void Close_Input_File() {}
bool Input_File_Is_Open() { return false; }
long long Input_File_Size() { return -1; }
bool Read_Whole_Line(std::string&) { return false; }
Read_Status Read_Record_Status(std::initializer_list<Item>) { return Read_Status::End_Of_File; }
bool Read_Record(std::initializer_list<Item>) { return false; }

}  // namespace varek
