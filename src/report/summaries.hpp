// The summary of pile-head responses over all load cases, with the plot records
// "Line 13", written once after the last load case of a pile run.
#pragma once

#include "common/tables.hpp"

namespace varek {

struct Summaries_Values {
    // Pile-head deflection and slope of largest magnitude over the cases, with sign.
    double Max_Top_Deflection = 0.0;
    double Max_Top_Rotation = 0.0;

    int i_Summary_Cell_Width = 10;
    int i_Summary_Column_Gap = 1;
};
extern Summaries_Values summaries_values;

// Layout of the conventional summary table: column codes (0: none), cell width, gap.
inline Table<int, 10> i_Summary_Column{Static_Storage};

void Write_Pile_Head_Summary();

}  // namespace varek
