// Echo of the pile structural properties: sections, length, ground surface, the
// table of pile diameters against depth, one block per section, and the check of
// the diameters.
#pragma once

namespace varek {

// Leaves i_Current_Section one past the last section echoed; input error 27 when a
// diameter of the table is zero or negative.
void Print_Pile_Properties();

}  // namespace varek
