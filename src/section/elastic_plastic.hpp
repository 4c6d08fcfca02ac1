// Elastic-plastic sections (type 12): elastic up to the plastic moment.
#pragma once

namespace varek {

struct Pile_Section_Type;

// Gives every node of the section its plastic moment (Mp_Node) and shear capacity
// (EP_Value_Node) in pile units, and the section one bilinear curve per axial
// thrust in the stored tables, with its plot records.
void Compute_ElasPlas_Section(int& section);

// The plastic moment and shear capacity of every node of the elastic-plastic sections,
// as Compute_ElasPlas_Section gives them, at the nodes placed now (a trial of the
// pile-length study places its own), without their lines on the run-message file.
void Set_Elastic_Plastic_Node_Capacities();

// The plastic moment that the analysis gives the bottom of an elastic-plastic section: the
// plastic moment of its top scaled by the elastic section modulus at its bottom (the top's
// where the section's dimensions do not vary). The bottom value entered takes no part in
// the analysis. Either unit system, as read or converted: the scale has no unit.
double fn_Bottom_Plastic_Moment_Used(const Pile_Section_Type& sec);

// True when the bottom plastic moment entered differs from fn_Bottom_Plastic_Moment_Used by
// more than k_Plastic_Moment_Tolerance of it, more than rounding the entered value explains.
inline constexpr double k_Plastic_Moment_Tolerance = 0.001;
bool Bottom_Plastic_Moment_Differs(const Pile_Section_Type& sec);

}  // namespace varek
