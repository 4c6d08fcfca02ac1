// Moment-curvature analysis of the current section for every thrust row, and the
// linear interpolation in one row of its working tables.
#pragma once

#include "common/tables.hpp"
#include "section/mc_working_tables.hpp"

namespace varek {

// Builds the curves of the thrust rows (MC_Row_Thrust, i_MC_Row_Count), stores
// them with their nominal moment capacities, plot records and moment-curvature
// files. May end the run through Error_Stop.
void Compute_Moment_Curvature_All();

using MC_Row_Table = Table2<double, i_Max_MC_Rows, i_Max_MC_Steps>;

// y at x in row `row` of the tables X and Y over their first `count` points; the
// last segment gives the last value Y(count), also beyond it.
void Interpolate_MC_Table(int& row, double& x, double& y, MC_Row_Table& X, MC_Row_Table& Y, int& count);

inline Table<double, i_Max_MC_Steps> MC_Interp_X{Static_Storage};
inline Table<double, i_Max_MC_Steps> MC_Interp_Y{Static_Storage};

}  // namespace varek
