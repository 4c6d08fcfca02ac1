// The resistance integral F1 of one layer: its ultimate lateral resistance integrated
// over its thickness within the pile (Simpson's rule, 100 panels), the overburden terms
// at the true depth and the wedge terms at the layer's equivalent depth.
#pragma once

namespace varek {

// F1 of layer 1, from the ground surface (or the pile head when the ground lies above
// it) to the bottom of the layer or the pile tip; stored in F1_Layer (1).
void Compute_F1_Top_Layer();

// F1 of layer a >= 2, from its top to its bottom or the pile tip, with the layer's
// equivalent depth X_Equivalent (a) final; stored in F1_Layer (a).
void Compute_F1(int& a);

}  // namespace varek
