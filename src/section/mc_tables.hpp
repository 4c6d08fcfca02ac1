// Stored moment-curvature tables: one curve per section and axial thrust, in
// section units, with its point count and nominal moment capacity. Every section
// fills them at the end of its analysis; the nodal bending stiffness and the LRFD
// tables read them. Curve t of every section belongs to Thrust_List(t).
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_MC_Sections = 20;
inline constexpr int i_Max_MC_Thrusts = 100;
inline constexpr int i_Max_MC_Table_Points = 150;

// (k, t, p): section k, thrust t, point p.
inline Table3<double, i_Max_MC_Sections, i_Max_MC_Thrusts, i_Max_MC_Table_Points> MC_Table_Moment{Static_Storage};     // kip-in or kN-m
inline Table3<double, i_Max_MC_Sections, i_Max_MC_Thrusts, i_Max_MC_Table_Points> MC_Table_EI{Static_Storage};         // kip-in^2 or kN-m^2
inline Table3<double, i_Max_MC_Sections, i_Max_MC_Thrusts, i_Max_MC_Table_Points> MC_Table_Curvature{Static_Storage};  // rad/in or rad/m
inline Table2<int, i_Max_MC_Sections, i_Max_MC_Thrusts> i_MC_Table_Points{Static_Storage};
// Pile units: lb-in in US customary runs (section moment times 1000), kN-m in SI runs.
inline Table2<double, i_Max_MC_Sections, i_Max_MC_Thrusts> Nominal_Moment_Capacity{Static_Storage};

struct MC_Tables_Values {
    // Entries of the moment-curvature file names taken by the earlier sections of this run,
    // one per thrust row of each (also for a section whose curves are not computed): curve t
    // of the current section takes entry i_MC_Name_Entries_Taken + t. Sections may keep
    // different numbers of thrusts (bending properties only), so the entry cannot follow
    // from the section number. The section loops set it to 0 before the first section.
    int i_MC_Name_Entries_Taken = 0;
};
extern MC_Tables_Values mc_tables_values;

}  // namespace varek
