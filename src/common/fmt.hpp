// Fortran-style fixed-width fields: Iw, Iw.m, I0, Fw.d, F0.d, ESw.d, Aw, nX, Tc.
//
// Every number written to the report, plot-data, run-message or moment-curvature file
// goes through these routines, so widths, rounding, values too wide for their fields and
// the decimal comma live in one place. Rounding is to nearest on the binary value (ties
// to even), as a Fortran run-time library does it.
//
// No finite value is hidden behind asterisks: a value too wide for its field is written
// whole in the least wider field (the text Fw'.d, ESw'.d or Iw' writes for the least
// w' > w that holds it). Appended to a record that ends in another character than a
// blank, it is set one blank apart, so that readers that split on blanks still split it.
// A value that fits keeps its field exactly. Values that are not finite are written as
// before ("NaN", "Infinity", asterisks in a field too short for them): no run reports
// them, the channels hand them to the result guard.
#pragma once

#include <string>
#include <string_view>

namespace varek::fmt {

enum class Kind { Int, Fixed, Sci, Text, Blanks, Tab };

// One edit descriptor with its value; a channel formats it in its own decimal mode.
struct Field {
    Kind kind;
    int w = 0;       // width (0: as few columns as needed, for I0 and F0.d)
    int d = 0;       // digits after the separator, or m of Iw.m (-1: none)
    double x = 0.0;  // real value
    long long n = 0; // integer value
    std::string_view s{};
};

inline Field I(int w, long long n) { return Field{Kind::Int, w, -1, 0.0, n, {}}; }
inline Field I(int w, int m, long long n) { return Field{Kind::Int, w, m, 0.0, n, {}}; }
inline Field I0(long long n) { return Field{Kind::Int, 0, -1, 0.0, n, {}}; }
inline Field F(int w, int d, double x) { return Field{Kind::Fixed, w, d, x, 0, {}}; }
inline Field F0(int d, double x) { return Field{Kind::Fixed, 0, d, x, 0, {}}; }
inline Field ES(int w, int d, double x) { return Field{Kind::Sci, w, d, x, 0, {}}; }
// Aw: the text left-aligned and cut or padded to w columns; A (w < 0): the text as it is.
inline Field A(std::string_view s, int w = -1) { return Field{Kind::Text, w, 0, 0.0, 0, s}; }
inline Field X(int n) { return Field{Kind::Blanks, n, 0, 0.0, 0, {}}; }
inline Field T(int column) { return Field{Kind::Tab, column, 0, 0.0, 0, {}}; }

// The formatted text of one field (a tab is not a text of its own: it yields ""); a
// value too wide for its field has no blank before it.
std::string Format(const Field& f, bool decimal_comma = false);
// The same text appended to out, the record written so far: a value too wide for its
// field comes one blank apart from a last character of out that is not a blank.
void Append(std::string& out, const Field& f, bool decimal_comma = false);

// Shorthands for the common descriptors.
std::string Int(int w, long long n, int m = -1);
std::string Fixed(int w, int d, double x, bool decimal_comma = false);
std::string Sci(int w, int d, double x, bool decimal_comma = false);
std::string Text(std::string_view s, int w);
// Fw.d written into its field, then without the field's blanks: a number shown after a
// label, always with its separator.
std::string Trimmed_Fixed(int w, int d, double x, bool decimal_comma = false);

// Text helpers of fixed-length character values: comparisons ignore trailing blanks,
// as character comparisons pad the shorter operand with blanks.
std::string_view Trim_Right(std::string_view s);
std::string_view Trim_Left(std::string_view s);
std::string Pad_Right(std::string_view s, int w);
bool Same_Text(std::string_view a, std::string_view b);

}  // namespace varek::fmt
