// Section analysis driver: prepares the current pile section (i_Current_Section)
// and hands it to the analysis that its section type calls for.
#pragma once

namespace varek {

// Fills the current-section working set from the section record, writes the
// section's report block, stores its nominal axial capacities, prepares the
// thrust rows and dispatches by section type: moment-curvature analysis for the
// concrete, cased, pipe and prestressed types, elastic and elastic-plastic
// tables for types 11 and 12, user-defined bending properties for type 13.
// Errors are left in i_Error_Number for the run sequence.
void Compute_Section_Moment_Capacity_and_EI();

// True for the section types whose curves are computed by the moment-curvature
// analysis, the only sections that write moment-curvature files.
bool fn_Section_Writes_MC_Files(int section_type);

}  // namespace varek
