// The slice model of the current section: 100 horizontal slices numbered from the
// compression face, their boundaries and centres, and the area of every material
// in each slice. Built by the station set-up; read by the strain, stress, force and
// moment routines.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_Slices = 100;

// Boundaries as heights in section axes: SliceY(0) the top, SliceY(i) the bottom of slice i.
inline Table_Range<double, 0, i_Max_Slices> SliceY{Static_Storage};

struct Slices_Values {
    double Slice_Thickness = 0.0;

    int i_Core_Top_Slice = 0;
    int i_Core_Bottom_Slice = 0;
};
extern Slices_Values slices_values;
inline Table<double, i_Max_Slices> Slice_Center_Y{Static_Storage};  // depth of the slice centre below the top

inline Table<double, i_Max_Slices> Slice_Area_Concrete{Static_Storage};       // net outer concrete
inline Table<double, i_Max_Slices> Slice_Area_Rebar{Static_Storage};          // bars or strands
inline Table<double, i_Max_Slices> Slice_Area_Casing{Static_Storage};         // casing, or the wall of a pipe
inline Table<double, i_Max_Slices> Slice_Area_Core{Static_Storage};           // core pipe ring, or a void
inline Table<double, i_Max_Slices> Slice_Area_Core_Concrete{Static_Storage};  // concrete inside the core pipe

// Every slice array of the current section by its shape code.
void Compute_Slice_Areas();
// Slice_Center_Y from rd_Depth.
void Compute_Slice_Centers();
// Bar areas per slice, taken from the concrete.
void Compute_Rebar_Slice_Areas();
// Casing (or pipe wall) areas per slice, taken from the concrete unless a pipe.
void Compute_Casing_Slice_Areas();
// Areas of void or core circle k per slice, taken from the concrete.
void Compute_Core_Slice_Areas(int& k);

}  // namespace varek
