// The buckling analysis of the pile.
#pragma once

namespace varek {

void Pile_Buckling_Analysis();

}  // namespace varek
