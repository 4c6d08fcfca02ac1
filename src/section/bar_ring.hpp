// Bars or strands placed evenly on a circle inside a circular section.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_Ring_Bars = 300;

// Places nb bundles of k touching bars (k = 1 to 3) of diameter db on the circle
// through the bar centres, radius (D - db)/2 - c, the first bundle on the +x axis and
// the others counter-clockwise; bar i belongs to bundle ceil(i / k). Both rows are
// cleared first. Bad values are runtime errors 39 to 44 on the report, stored in
// i_Error_Number directly: after 39 and 40 the rows are untouched and b_Done is
// false; after 41 to 44 the positions are still computed and b_Done is true.
// A bar diameter above 100 in magnitude is set to 0 in the caller's variable.
void Compute_Bar_Ring_Positions(Table<double, i_Max_Ring_Bars>& X, Table<double, i_Max_Ring_Bars>& Y, double& D,
                                double& c, double& db, int& nb, int& k, bool& b_Done);

}  // namespace varek
