// Report pieces of the moment-curvature analysis: the concrete properties, the
// legend of the run-message marks and the columns of the per-thrust tables.
#pragma once

#include <string>

#include "common/tables.hpp"

namespace varek {

inline Table<int, 12> i_MC_Column{Static_Storage};  // column code at each position, 0 for none

struct MC_Report_Values {
    int i_MC_Column_Width = 13;
    int i_MC_Column_Gap = 1;
};
extern MC_Report_Values mc_report_values;
inline Table<std::string, 12> MC_Heading_1{Static_Storage};
inline Table<std::string, 12> MC_Heading_2{Static_Storage};
inline Table<std::string, 12> MC_Units_US{Static_Storage};
inline Table<std::string, 12> MC_Units_SI{Static_Storage};

// The concrete properties of the current section (nothing for a steel pipe).
void Write_Concrete_Properties();
// The legend of the marks of the tables (mode 1 only, full report only).
void Write_Run_Message_Definitions(int& mode);
// The thrust line of the current row (modes 0 and 1), the column list by shape and
// report option, and the headings (full report only).
void Set_MC_Table_Columns(int& mode);
void Write_MC_Column_Headings();

}  // namespace varek
