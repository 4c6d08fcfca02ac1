// Moment-curvature analysis of the current section for every thrust row.
#pragma once

namespace varek {

// Builds the curves of the thrust rows (MC_Row_Thrust, i_MC_Row_Count), stores
// them with their nominal moment capacities, plot records and moment-curvature
// files. May end the run through Error_Stop.
void Compute_Moment_Curvature_All();

}  // namespace varek
