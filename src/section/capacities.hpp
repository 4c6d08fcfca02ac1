// Nominal axial capacities of concrete, cased and pipe sections (types 0 to 4).
#pragma once

namespace varek {

// Pn_Compression and its report line.
void Compute_Axial_Structural_Capacity();

// The concrete parameters, Pn_Tension, Tension_Cracking_Load and their report lines.
void Compute_Axial_Tensile_Capacity();

}  // namespace varek
