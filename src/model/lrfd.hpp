// LRFD factoring: the unfactored pile-head loads summed by load type, the factored
// pile-head loads of every combination (turned into pile axes for a battered pile),
// the distinct factored axial thrusts at which the sections get their curves, and
// the factored distributed load at a node.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_LRFD_Thrusts = 100;

// LRFD_Type_Total (m, t): sum over the loads of type t of the horizontal force (m = 1),
// the moment (2) and the vertical force (3); m = 4 holds the number of such loads.
inline Table2<double, 4, 13> LRFD_Type_Total{Static_Storage};

// Factored pile-head loads per combination, internal units (lbs and in-lbs, or kN and
// kN-m), in pile axes: shear across the pile, axial force along it.
inline Table<double, 100> Factored_Shear{Static_Storage};
inline Table<double, 100> Factored_Moment{Static_Storage};
inline Table<double, 100> Factored_Axial{Static_Storage};

// The factored axial thrusts, ascending and each once, in section force units (kips
// in US customary runs, kN in SI runs); the factoring copies them into Thrust_List.
// In LRFD runs every section takes its thrust rows from them.
inline Table<double, Max_LRFD_Thrusts> LRFD_Thrust_List{Static_Storage};

struct LRFD_Values {
    int i_Number_of_LRFD_Thrusts = 0;
};
extern LRFD_Values lrfd_values;

// The position of combination k's factored axial force in LRFD_Thrust_List: the row of
// the moment-curvature results (and nominal moment capacity) of the combination.
inline Table<int, 100> i_LRFD_Thrust_Index{Static_Storage};

// Echoes the LRFD loads and combinations on the report and factors them; called once
// by the input echo of an LRFD run, in the units of the input. Factored loads that are
// not finite stop the run with input error 99 before the thrust list is built.
void Compute_LRFD_Factored_Loads();

// The factored distributed load at node i for combination k: the sum over the 13 load
// types of the combination's factor times the type's load at the node.
double fn_Factored_Load(int& i, int& k);

}  // namespace varek
