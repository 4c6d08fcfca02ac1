// Axial force of the current section at a trial neutral-axis depth, for the
// curvature of the current row and step: slice strains, stresses of every material
// the shape has, per-slice forces and their sums (compression positive).
#pragma once

#include "common/tables.hpp"
#include "section/slices.hpp"

namespace varek {

inline Table<double, i_Max_Slices> Slice_Force_Concrete;
inline Table<double, i_Max_Slices> Slice_Force_Rebar;
inline Table<double, i_Max_Slices> Slice_Force_Casing;
inline Table<double, i_Max_Slices> Slice_Force_Core;
inline Table<double, i_Max_Slices> Slice_Force_Core_Concrete;

inline double Force_Concrete = 0.0;
inline double Force_Rebar = 0.0;
inline double Force_Casing = 0.0;
inline double Force_Core = 0.0;
inline double Force_Core_Concrete = 0.0;
inline double Total_Axial_Force = 0.0;

// Total_Axial_Force and the slice state at the trial depth (from the compression face).
void Compute_Axial_Thrust_Force(double& na_depth);

void Compute_Concrete_Force();
void Compute_Rebar_Force();
// Strains, concrete and bar stresses and both forces of a section of unconfined
// concrete with bars, in one pass with the results of the separate routines.
void Compute_Concrete_And_Bar_Forces(double curvature, double na_depth);
void Compute_Casing_Force();
void Compute_Core_Force();
void Compute_Concrete_Force_Inside_Core();

}  // namespace varek
