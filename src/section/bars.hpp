// Reinforcing bars of concrete sections: set-up into the working set and the bar table.
#pragma once

namespace varek {

// Fills the bar arrays of the working set from the section record (types 0 to 3)
// and, for bars on a ring of types 1 to 3, has their positions computed.
// b_Placed comes back false when the ring could not be placed; the ring routine
// has then written its error and stored the error number.
void Set_Up_Section_Bars(bool& b_Placed);

// The bars as the analysis uses them, with the smallest clear spacing (types 1 to 3).
void Write_Rebar_Table();

}  // namespace varek
