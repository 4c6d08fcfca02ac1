// Routines and tables that the report calls or reads but that are built later: the
// echo blocks and LRFD tables of the report itself, and the LRFD factoring of the
// analysis control. Their stubs live in pending.cpp; whoever builds one moves its
// declaration to the header of its own file and deletes the stub.
#pragma once

#include "common/tables.hpp"

namespace varek {

// Echo blocks called by Print_Input_Data at their place.
void Print_Pile_Properties();   // pile sections and properties against depth
void Print_Buckling_Control();  // buckling analysis control data
void Print_Soil_Layers();       // soil and rock layering, rock types, unit-weight checks
void Print_Pile_Head_Loading(); // pile-head load cases
void Print_Tip_Shear_Curve();
void Print_PY_Output_Depths();

// LRFD factoring: echoes the LRFD loads and combinations and factors them.
void Compute_LRFD_Factored_Loads();
// Factored pile-head loads per combination, internal units.
inline Table<double, 100> Factored_Shear;
inline Table<double, 100> Factored_Moment;
inline Table<double, 100> Factored_Axial;

// LRFD performance tables written after the pile-head summary, with their layout:
// fifteen column codes, the cell width and the gap before each column.
inline Table<int, 15> i_LRFD_Column;
inline int i_LRFD_Cell_Width = 12;
inline int i_LRFD_Column_Gap = 1;
void Write_LRFD_Performance_Table();
void Write_Max_LRFD_Moment_And_Shear();

}  // namespace varek
