// The report of one converged load case: title, pile-head conditions, nodal table,
// output summary and the plot records "Line 9" and "Line 10"; and the per-case result
// tables that the summaries, the LRFD tables and the stiffness analysis read.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_Result_Cases = 100;  // cases with per-section and per-node tables
inline constexpr int Max_Head_Cases = 204;    // slots of the per-case pile-head values

// Per-section extremes of each case, indexed (section, case).
inline Table2<double, 20, Max_Result_Cases> M_Max_Section{Static_Storage};
inline Table2<int, 20, Max_Result_Cases> i_Node_M_Max_Section{Static_Storage};
inline Table2<double, 20, Max_Result_Cases> V_Max_Section{Static_Storage};

// Nodal results of each case, indexed (node, case), as computed (not rounded to zero).
// A case writes one column: stored case by case, a run touches only its cases' pages.
using Node_Case_Table = Table2<double, 505, Max_Result_Cases, Layout::Columns>;
inline Node_Case_Table Y_Node_Case{Static_Storage};
inline Node_Case_Table M_Node_Case{Static_Storage};
inline Node_Case_Table V_Node_Case{Static_Storage};
inline Node_Case_Table P_Node_Case{Static_Storage};
inline Node_Case_Table EI_Node_Case{Static_Storage};

// Pile-head values of each case (node 1); the stiffness analysis fills the same slots
// for its own cases.
inline Table<double, Max_Head_Cases> Yt_Case{Static_Storage};
inline Table<double, Max_Head_Cases> St_Case{Static_Storage};
inline Table<double, Max_Head_Cases> Mt_Case{Static_Storage};
inline Table<double, Max_Head_Cases> Vt_Case{Static_Storage};

// Per-case values for the summaries.
inline Table<double, Max_Head_Cases> Y_Top_Case{Static_Storage};
inline Table<double, Max_Head_Cases> S_Top_Case{Static_Storage};
inline Table<double, Max_Head_Cases> V_Top_Case{Static_Storage};
inline Table<double, Max_Head_Cases> M_Max_Case{Static_Storage};  // largest-magnitude moment, with sign
inline Table<double, Max_Head_Cases> V_Max_Case{Static_Storage};  // largest-magnitude shear, with sign

struct Case_Results_Values {
    // Working values of the case being reported.
    double M_Max_Abs = 0.0;  // largest-magnitude moment so far, with sign
    double V_Max_Abs = 0.0;
    double X_M_Max = 0.0;    // depth of the node where it was found
    double X_V_Max = 0.0;

    int i_Result_Cell_Width = 10;
    int i_Result_Column_Gap = 1;
};
extern Case_Results_Values case_results_values;

// Layout of the nodal table: column codes (11: no column), cell width and gap.
inline Table<int, 10> i_Result_Column{Static_Storage};

// Reports load case k, which converged in the given number of iterations.
void Print_Load_Case_Results(int& k, int& iterations);

}  // namespace varek
