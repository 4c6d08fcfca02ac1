// Elastic-plastic sections (type 12): elastic up to the plastic moment.
#pragma once

namespace varek {

// Gives every node of the section its plastic moment (Mp_Node) and shear capacity
// (EP_Value_Node) in pile units, and the section one bilinear curve per axial
// thrust in the stored tables, with its plot records.
void Compute_ElasPlas_Section(int& section);

// The plastic moment and shear capacity of every node of the elastic-plastic sections,
// as Compute_ElasPlas_Section gives them, at the nodes placed now (a trial of the
// pile-length study places its own), without their lines on the run-message file.
void Set_Elastic_Plastic_Node_Capacities();

}  // namespace varek
