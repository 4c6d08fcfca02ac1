// Prestressing strands placed evenly on the outline of a square section.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_Square_Strands = 300;

// One strand at each corner of the square of half-side (D - ds)/2 - c, the others
// spread evenly along the sides, counter-clockwise from the bottom-left corner, and
// for an odd count the last strand at the centre. Of the two surplus strands of a
// count 4q + 2 or 4q + 3, routine A puts one in the bottom and one in the top row,
// routine B one on each vertical side. Writes the first n entries of X and Y (at
// most 300); b_Done is set true. The inputs are not checked (the reader refuses
// fewer than 4 strands).
void Autoposition_Strands_Square_A(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y,
                                   double& D, double& c, double& ds, int& n, bool& b_Done);
void Autoposition_Strands_Square_B(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y,
                                   double& D, double& c, double& ds, int& n, bool& b_Done);

}  // namespace varek
