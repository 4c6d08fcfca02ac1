// The "Dimensions and Properties" block of a section and the bar details table
// of rectangular sections.
#pragma once

namespace varek {

// The section's dimensions, materials, areas and stiffness as the analysis uses
// them (section types 0 to 10).
void Report_Section_Dimensions();

// The bars of a rectangular section whose bars are not on a ring.
void Write_Bar_Details_Table();

}  // namespace varek
