// Echo of the pile-head load cases of a conventional run.
#pragma once

namespace varek {

// The table of load cases with their boundary conditions, axial thrust and (wide
// report) whether the deflection-against-length study follows; values as read.
void Print_Pile_Head_Loading();

}  // namespace varek
