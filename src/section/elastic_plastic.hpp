// Elastic-plastic sections (type 12): elastic up to the plastic moment.
#pragma once

namespace varek {

// Gives every node of the section its plastic moment (Mp_Node) and shear capacity
// (EP_Value_Node) in pile units, and the section one bilinear curve per axial
// thrust in the stored tables, with its plot records.
void Compute_ElasPlas_Section(int& section);

}  // namespace varek
