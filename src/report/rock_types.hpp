// Hoek-Brown rock types of "MassRock" layers: the rock type named by a layer's code,
// its line in the soil echo, and the constant mi that the massive-rock criterion reads.
#pragma once

namespace varek {

// mi of rock-type code c: the tabulated value of a named type (1..42), c - 39 for the
// unclassified codes 43..71; 0 for any other code.
double fn_Rock_Type_mi(int code);

// For "MassRock" layer a: writes the rock-type line of code i_Rock_Type (2a-1),
// stores its mi in Mi_Rock_Soil (2a-1) (a code outside 1..71 writes no line and leaves
// the entry as it was), copies it to entry 2a, then writes one blank line.
void Print_Rock_Type(int a);

}  // namespace varek
