// Records of a pile section that follow its type record: concrete, bars, strands,
// elastic and elastic-plastic shapes, user-defined bending curves. Each routine
// works on the section i_Current_Section and writes its own run-message line.
#pragma once

namespace varek {

// Concrete sections (types 0-3, 5-10): strength, aggregate, tensile-strength and
// stress-strain options.
void Read_Concrete_Properties();
// Reinforcing bars of types 0-3.
void Read_Rebar_Data();
// Prestressing strands of types 5-10.
void Read_Strand_Data();
// Strength, modulus, diameter and area of strand i of type t and size s.
void Set_Strand_Properties(int& i, int& t, int& s);
// Ultimate strength (psi) of deformed high-strength bars (strand type 5) by size code;
// 150000 for a code outside the size table.
double fn_Deformed_Bar_fpu(int size);

// Type 11: shape, modulus, dimensions, areas and inertias at top and bottom; fills
// the section's two pile points and adds its length to the pile.
void Read_Elastic_Section();
// Type 12: as type 11 with plastic moments after the modulus. A bottom plastic moment
// that is not the one the analysis takes there (the top's scaled by the elastic section
// modulus at the bottom) is read all the same, with warning k_Bottom_Plastic_Moment_Warning
// on the run-message file and in the warning summary, naming the section, the line, the
// value entered and the value analysed.
inline constexpr int k_Bottom_Plastic_Moment_Warning = -364;
void Read_Elastic_Plastic_Section();
// Types 13 and -13: the user curves of moment and stiffness or curvature.
void Read_User_MEI_Curves();

}  // namespace varek
