// The layering correction: equivalent depths of the layer tops (X_Equivalent).
#pragma once

namespace varek {

// Computed once per pile run, before the first load case.
void Compute_Layering_Corrections();

}  // namespace varek
