// Report field writers and the unit words of report lines.
//
// Every writer writes on the report. Writers marked "no line end" leave the record
// open; the caller's next write continues it and a write that ends its line closes it.
#pragma once

#include <string>
#include <string_view>

namespace varek {

// An empty line, 80 dashes, the text from column 41 - length / 2, 80 dashes, an empty line.
void Write_Centered(std::string_view text);

// One blank and the value in w - 1 columns, fixed or scientific by magnitude; no line end.
void Write_Real_Value(double value, int w);

// The start of a labelled line of the report: the label, then "= " at column 56.
void Write_Label(std::string_view label);

// The value right-aligned in w columns (a width outside 1..16 uses 10); no line end.
void Write_Int_Field(long long value, int w);

// Ends the open record, or writes an empty line when none is open.
void Write_Blank_Line();

// The text in its full length, trailing blanks included, as one line.
void Write_Text_Line(std::string_view text);

// One blank and the text without its trailing blanks, as one line.
void Write_Trimmed_Line(std::string_view text);

// The text as ten characters (cut or blank-padded); no line end.
void Write_Text10(std::string_view text);

// A ten-character cell centred in w columns (10 <= w <= 20, else nothing); no line end.
void Write_Centered_Cell(std::string_view text, int w);

// n blanks (nothing for n < 1); no line end.
void Write_Spaces(int n);

// Sets the unit words from the unit system: 1 US customary, 2 SI; any other value
// leaves the system-dependent words as they are.
void Set_Unit_Labels(int units);

struct Writers_Values {
    // Unit words, blank-padded to their fixed lengths.
    std::string Unit_Slash = " ";
    std::string Unit_Dash = " ";
    std::string Unit_Depth = "  ";
    std::string Unit_Dimension = "  ";
    std::string Unit_Deflection = "   ";
    std::string Unit_Force = "   ";
    std::string Unit_Stress = "    ";
    std::string Unit_Soil_Stress = "    ";
    std::string Unit_Line_Load = "     ";
    std::string Unit_Unit_Weight = "     ";
    std::string Unit_Subgrade_Modulus = "     ";
    std::string Unit_Moment = "     ";
    std::string Unit_Moment_Section = "        ";  // the section analysis sets its own per section
};
extern Writers_Values writers_values;

// The moment unit of the pile as the optional analyses write it: "in-lb" or "m-kN",
// deflection, dash and force words without their padding.
std::string Unit_Moment_Text();

}  // namespace varek
