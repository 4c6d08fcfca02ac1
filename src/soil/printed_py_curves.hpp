// p-y curves printed at the depths the input asks for ("DEPTHS OF PRINTED P-Y CURVES").
#pragma once

namespace varek {

// Writes the p-y curve of every requested depth through the criterion of its layer
// (print mode), with the "Line 6" count of curves, then puts the pile's nodes and
// their layer and section maps back. Called once, after the first load case has
// converged, with ib_PrintPYCurves restored to its input value. A depth above the
// ground surface stops the run with input error 23.
void Report_PY_Curves_At_Depths();

// Number of curves the printing pass writes: one per depth, or on sloping ground two
// per depth in the layer of a criterion that prints both directions of movement, one in
// the other criteria's layers and none in a layer without a criterion. Reads the
// depth-to-layer map.
int fn_Number_of_Printed_Curves();

}  // namespace varek
