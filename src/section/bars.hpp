// Reinforcing bars of concrete sections: set-up into the working set, the bar
// table and the smallest clear spacing between two bars.
#pragma once

namespace varek {

// Area of the current bars 1..NumBars (at most the slots of the working set).
double fn_Current_Bar_Area();

struct Bars_Values {
    // Result of the bar set-up for the section report: for bars on a ring of types 1 to 3,
    // the edge-to-edge spacing s of neighbouring bundles (section length unit).
    double Rebar_Ring_Spacing = 0.0;
};
extern Bars_Values bars_values;

// Fills the bar arrays of the working set from the section record (types 0 to 3)
// and, for bars on a ring of types 1 to 3, has their positions computed.
// b_Placed comes back false when the ring could not be placed; the ring routine
// has then written its error and stored the error number.
void Set_Up_Section_Bars(bool& b_Placed);

// The bars as the analysis uses them, with the smallest clear spacing (types 1 to 3).
void Write_Rebar_Table();

// The smallest clear spacing above 0.0001 between two bars of the working set and
// the first pair that has it (pairs in the order (1,2), (1,3) ... (n-1,n)); bars
// that touch or coincide are passed over. With no such pair: the pair (1,2).
// With fewer than two bars: spacing 0 and both bars NumBars.
void Find_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b);

}  // namespace varek
