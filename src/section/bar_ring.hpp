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

// The radius of that circle for bars of diameter db under cover c in the diameter D,
// with the bar diameter taken as the routine takes it (0 above 100 in magnitude): not
// above 0 when the cover and the bars leave no circle (runtime error 44 there).
double Bar_Ring_Radius(double D, double c, double db);

struct Pile_Section_Type;
// The diameter inside which the ring of bars of a concrete section lies as the analysis
// places it: the diameter of a shaft (its depth for type 0, where the reader places it),
// the inside of the casing for the cased types 2 and 3.
double Bar_Ring_Diameter(const Pile_Section_Type& s);

}  // namespace varek
