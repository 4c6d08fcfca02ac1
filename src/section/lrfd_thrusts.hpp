// The factored axial thrusts of the LRFD combinations, ascending and each once,
// in section force units. The LRFD factoring fills them before the section
// analysis (and copies them into Thrust_List); in LRFD runs every section takes
// its thrust rows from them. Declared here until the factoring module exists.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline Table<double, 100> LRFD_Thrust_List;
inline int i_Number_of_LRFD_Thrusts = 0;

}  // namespace varek
