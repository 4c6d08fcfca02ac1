// Piedmont residual soil: the initial p-y modulus from one in-situ test per layer.
#pragma once

namespace varek {

// Esi of layer a at depth x (pci in US customary units, kN/m3 in SI) from the layer's
// field test: 1 SPT N60, 2 CPT qc, 3 DMT Ed, 4 PMT Em, each linear in depth over the
// layer. Another selector, or a unit system other than 1 or 2, gives 0.
double fn_Esi_Piedmont(int a, int units, double x);

}  // namespace varek
