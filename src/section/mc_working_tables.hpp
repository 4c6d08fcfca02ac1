// Working tables of the moment-curvature analysis of the current section: per
// thrust row r (1..100) and curvature step k (1..150). The analysis fills them row
// by row; the neutral-axis search, the section moment and the material laws read
// and write the entries of the current row and step. They keep their contents
// between sections and calls.
#pragma once

#include "common/tables.hpp"
#include "section/working_set.hpp"

namespace varek {

inline constexpr int i_Max_MC_Steps = 150;

inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Curvature{Static_Storage};     // rad/in or rad/m
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Moment{Static_Storage};        // kept non-decreasing along a row
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_EI{Static_Storage};            // moment / curvature
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_NA_Depth{Static_Storage};      // from the compression face
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Strain_Top{Static_Storage};    // compression face
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Strain_Bottom{Static_Storage};  // opposite face

inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Conc_Stress{Static_Storage};    // largest concrete slice stress
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Steel_Stress{Static_Storage};   // bar or strand stress of largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Casing_Stress{Static_Storage};  // casing or pipe, largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Max_Core_Stress{Static_Storage};    // steel core, largest magnitude
inline Table2<double, i_Max_MC_Rows, i_Max_MC_Steps> MC_Min_Bar_Strain{Static_Storage};     // most tensile bar strain
// Run-message marks of a step: "C" or blank; "T" or blank; "Y", "Z" or blank.
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_C{Static_Storage};
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_T{Static_Storage};
inline Table2<char, i_Max_MC_Rows, i_Max_MC_Steps> MC_Mark_YZ{Static_Storage};
inline Table<int, i_Max_MC_Rows> i_MC_Row_Points{Static_Storage};     // steps computed for row r
inline Table<double, i_Max_MC_Rows> MC_Row_Mn{Static_Storage};        // nominal moment capacity, section units
inline Table<double, i_Max_MC_Rows> MC_Row_Mn_Strain{Static_Storage};  // compression-face strain at which it was taken

struct MC_Working_Values {
    int i_MC_Row = 0;   // current thrust row
    int i_MC_Step = 0;  // current curvature step
};
extern MC_Working_Values mc_working_values;

}  // namespace varek
