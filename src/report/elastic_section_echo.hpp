// Echo of one elastic (type 11) or elastic-plastic (type 12) pile section.
#pragma once

namespace varek {

// The block of section k inside the pile-property echo: shape, input geometry,
// modulus, and for type 12 plastic moments, bending stiffness and shear capacities.
void Print_Elastic_Section_Properties(int k);

}  // namespace varek
