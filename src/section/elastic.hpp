// Elastic sections (type 11): a constant bending stiffness.
#pragma once

namespace varek {

// Straight-line curves, one per axial thrust, in the stored tables, with their
// plot records. The curves serve the plot-data file and the stored tables: the
// nodes of an elastic section keep the stiffness of the pile properties.
void Set_Elastic_Section_EI(int& section);

}  // namespace varek
