// Working tables of the moment-curvature analysis of the current section: per
// thrust row r (1..100) and curvature step k (1..150). The analysis fills them row
// by row; the neutral-axis search, the section moment and the material laws read
// and write the entries of the current row and step. They keep their contents
// between sections and calls.
#pragma once

#include "common/run_state.hpp"
#include "common/tables.hpp"
#include "section/working_set.hpp"

namespace varek {

inline constexpr int i_Max_MC_Steps = 150;

inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Curvature;     // rad/in or rad/m
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Moment;        // kept non-decreasing along a row
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_EI;            // moment / curvature
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_NA_Depth;      // from the compression face
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Strain_Top;    // compression face
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Strain_Bottom;  // opposite face

inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Conc_Stress;    // largest concrete slice stress
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Steel_Stress;   // bar or strand stress of largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Casing_Stress;  // casing or pipe, largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Core_Stress;    // steel core, largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Min_Bar_Strain;     // most tensile bar strain
// Run-message marks of a step: "C" or blank; "T" or blank; "Y", "Z" or blank.
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_C;
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_T;
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_YZ;
inline Table<int, i_Max_MC_Rows> i_MC_Row_Points;     // steps computed for row r
inline Table<double, i_Max_MC_Rows> MC_Row_Mn;        // nominal moment capacity, section units
inline Table<double, i_Max_MC_Rows> MC_Row_Mn_Strain;  // compression-face strain at which it was taken

inline int i_MC_Row = 0;   // current thrust row
inline int i_MC_Step = 0;  // current curvature step
inline bool b_MC_Stop = false;  // the current curve ends after this step

// Starting values of the values above, put back at the start of every call.
inline const Run_Values mc_working_tables_run_values{i_MC_Row, i_MC_Step, b_MC_Stop};

}  // namespace varek
