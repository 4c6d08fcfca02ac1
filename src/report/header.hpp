// The first blocks of the report: header with the file names of the run, date and
// time of the analysis, and the program options.
#pragma once

#include <string>
#include <string_view>

namespace varek {

void Print_Report_Header();
void Print_Date_And_Time();
void Print_Program_Options();

// Writes a name of up to 256 characters on lines of at most 80 characters.
void Write_Long_Name(std::string_view name);

// A file path in the parts the header prints: drive (always empty here), directory
// up to and including the last separator, base name, extension with its dot.
struct File_Path_Parts {
    std::string drive, directory, base, extension;
};
File_Path_Parts Split_File_Path(std::string_view path);

// The date line of Print_Date_And_Time for a given local time; a month outside
// 1 to 12 writes nothing.
void Write_Date_Time_Line(int year, int month, int day, int hour, int minute, int second);

// The whole part of a count of cycles as a 32-bit integer: a value that is not a
// number gives 0, one beyond the integer range the nearest end of the range.
int Whole_Cycles(double cycles);

}  // namespace varek
