// Axial force of the current section at a trial neutral-axis depth, for the
// curvature of the current row and step: slice strains, stresses of every material
// the shape has, per-slice forces and their sums (compression positive).
#pragma once

#include "common/tables.hpp"
#include "section/slices.hpp"

namespace varek {

inline Table<double, i_Max_Slices> Slice_Force_Concrete{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Force_Rebar{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Force_Casing{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Force_Core{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Force_Core_Concrete{Static_Storage};

struct Axial_Force_Values {
    double Force_Concrete = 0.0;
    double Force_Rebar = 0.0;
    double Force_Casing = 0.0;
    double Force_Core = 0.0;
    double Force_Core_Concrete = 0.0;
    double Total_Axial_Force = 0.0;
    // d Total_Axial_Force / d depth at the trial depth: each slice's tangent modulus times
    // its area, summed over the materials, times the curvature (the strains grow with the
    // depth at the rate of the curvature).
    double Axial_Force_Slope = 0.0;

    // Largest concrete stress and bar stress of largest magnitude (with its sign, the first
    // slice winning a tie) of the last evaluation, when it took them in its pass over the
    // slices (b_Slice_Extremes_Known): sections of unconfined concrete with bars.
    double Slice_Max_Concrete_Stress = 0.0;
    double Slice_Max_Rebar_Stress = 0.0;
    bool b_Slice_Extremes_Known = false;
};
extern Axial_Force_Values axial_force_values;

// Total_Axial_Force, Axial_Force_Slope and the slice state at the trial depth (from the
// compression face).
void Compute_Axial_Thrust_Force(double& na_depth);

void Compute_Concrete_Force();
void Compute_Rebar_Force();
// Strains, concrete and bar stresses and both forces of a section of unconfined
// concrete with bars, in one pass with the results of the separate routines; also the
// slope and the slice extremes.
void Compute_Concrete_And_Bar_Forces(double curvature, double na_depth);
// The force (compression positive) and its slope at a trial depth of the search for the
// sections of Compute_Concrete_And_Bar_Forces, equal to the last bit to what that pass
// gives, with the mark of yielded bars, and nothing else stored:
// only the depth the search accepts needs its slice state. False for every other
// section (nothing computed).
bool Compute_Trial_Axial_Force(double na_depth, double& force, double& slope);
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

}  // namespace varek
