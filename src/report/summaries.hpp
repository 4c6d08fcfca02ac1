// The summary of pile-head responses over all load cases, with the plot records
// "Line 13", written once after the last load case of a pile run.
#pragma once

#include "common/tables.hpp"

namespace varek {

// Pile-head deflection and slope of largest magnitude over the cases, with sign.
inline double Max_Top_Deflection = 0.0;
inline double Max_Top_Rotation = 0.0;

// Layout of the conventional summary table: column codes (0: none), cell width, gap.
inline Table<int, 10> i_Summary_Column{Static_Storage};
inline int i_Summary_Cell_Width = 10;
inline int i_Summary_Column_Gap = 1;

void Write_Pile_Head_Summary();

}  // namespace varek
