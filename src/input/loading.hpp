// The load tables: the pile-head load cases of "LOADING" (with their distributed-load
// profiles), the unfactored loads and combinations of "LRFD LOADS" and "LRFD FACTORS
// AND CASES", and the axial-thrust list built after "END".
//
// The readers are declared in input/blocks.hpp. Loads, moments, deflections and the
// LRFD depths are entered in the internal units and never converted; the "LOADING"
// profile depths are turned from ft into inches while they are read.
#pragma once

#include <string>

#include "common/tables.hpp"
#include "input/table_ranges.hpp"

namespace varek {

inline constexpr int Max_Load_Case_Slots = 204;   // the stiffness matrix uses up to 2 x 101
inline constexpr int Max_Input_Load_Cases = 100;  // one thrust and one profile per case at most
inline constexpr int Max_Dist_Load_Points = 50;
inline constexpr int Max_LRFD_Loads = 100;
inline constexpr int Max_LRFD_Dist_Points = 100;
inline constexpr int Max_LRFD_Combinations = 100;
inline constexpr int Num_LRFD_Load_Types = 13;
inline constexpr int Max_Thrusts = 100;

struct Loading_Values {
    // --- Load-case table ---------------------------------------------------------------
    // Slots 1..i_Number_of_Input_Load_Cases hold the cases read ("LOADING", or the thrusts
    // of "AXIAL THRUST LOADS"); the stiffness, push-over and buckling analyses later write
    // their own cases into the first slots.
    int i_Number_of_Input_Load_Cases = 0;
    int i_Load_Case_Count_Line = 0;  // the line of the count of the last LOADING block; 0: none was read
    int i_Thrust_Count_Line = 0;     // likewise of the last AXIAL THRUST LOADS block, which sets the count too

    // --- LRFD unfactored loads ------------------------------------------------------------
    // Load types 1 DL, 2 LL, 3 EQ, 4 IM, 5 W, 6 HW, 7 Ice, 8 Hs, 9 Lr, 10 Rn, 11 Sn, 12 Tm, 13 Sp.
    int i_Num_LRFD_Loads = 0;

    // --- LRFD load combinations -----------------------------------------------------------
    int i_Num_LRFD_Combinations = 0;

    int i_Number_of_Thrusts = 0;
};
extern Loading_Values loading_values;
inline Table<int, Max_Load_Case_Slots> i_Load_Type{Static_Storage};        // pile-head condition 1..5
inline Table<double, Max_Load_Case_Slots> Load_Value1{Static_Storage};     // V (1, 2, 3) or y (4, 5)
inline Table<double, Max_Load_Case_Slots> Load_Value2{Static_Storage};     // M (1, 4), S (2, 5) or R (3)
inline Table<double, Max_Load_Case_Slots> Axial_Load_Case{Static_Storage}; // axial thrust, lbs or kN
inline Table<int, Max_Load_Case_Slots> ib_Ytop_vs_Length{Static_Storage};  // -1: pile-length study after the case, 0: none

// --- Distributed-load profiles of "LOADING" -----------------------------------------
// Profile 0 is the one of "UseDistributedLoading ONE", profile k (1..100) that of load
// case k under "UseDistributedLoading ALL". X_Dist_Load(p, k): depth of point p below
// the pile head (inches or m); Q_Dist_Load(p, k): load per length (lb/in or kN/m).
inline Table_Range<int, 0, Max_Input_Load_Cases> i_Dist_Load_Points{Static_Storage};
inline Table2_Range<double, 1, Max_Dist_Load_Points, 0, Max_Input_Load_Cases> X_Dist_Load{Static_Storage};
inline Table2_Range<double, 1, Max_Dist_Load_Points, 0, Max_Input_Load_Cases> Q_Dist_Load{Static_Storage};

inline Table<int, Max_LRFD_Loads> i_LRFD_Load_Type{Static_Storage};
// LRFD_Load_Value(1, j) horizontal force, (2, j) moment, (3, j) axial force.
inline Table2<double, 3, Max_LRFD_Loads> LRFD_Load_Value{Static_Storage};
inline Table<int, Max_LRFD_Loads> i_LRFD_Dist_Points{Static_Storage};  // 0, or 2..100
inline Table2<double, Max_LRFD_Dist_Points, Max_LRFD_Loads> X_LRFD_Dist_Load{Static_Storage};  // depth (inches or m)
inline Table2<double, Max_LRFD_Dist_Points, Max_LRFD_Loads> Q_LRFD_Dist_Load{Static_Storage};  // lb/in or kN/m

// LRFD_Load_Factor(t, i): factor of load type t in combination i.
inline Table2<double, Num_LRFD_Load_Types, Max_LRFD_Combinations> LRFD_Load_Factor{Static_Storage};
inline Table<double, Max_LRFD_Combinations> Phi_Moment{Static_Storage};  // resistance factors, 0.75 when not positive
inline Table<double, Max_LRFD_Combinations> Phi_Shear{Static_Storage};
inline Table<std::string, Max_LRFD_Combinations> LRFD_Combination_Name{Static_Storage};  // line read whole

// --- Axial-thrust list -------------------------------------------------------------
// Ascending, each value once, in kips (US) or kN (SI): the section analysis computes one
// moment-curvature curve per entry.
inline Table<double, Max_Thrusts> Thrust_List{Static_Storage};

}  // namespace varek
