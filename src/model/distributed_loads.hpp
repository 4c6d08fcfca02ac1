// Distributed lateral loads as nodal load intensities: the load of a piecewise-linear
// profile integrated over a node's tributary length (half an increment on each side,
// clipped to the pile) and divided by that length.
#pragma once

#include <string>

#include "common/tables.hpp"
#include "model/nodes.hpp"

namespace varek {

inline constexpr int i_Num_LRFD_Load_Types = 13;

// Names of the LRFD load types (30 characters), rebuilt by Compute_LRFD_Distributed_Loads.
inline Table<std::string, i_Num_LRFD_Load_Types> LRFD_Load_Type_Names{Static_Storage};

// LRFD_Dist_Load_Node (t, i): distributed-load intensity of load type t at node i.
inline Table2<double, i_Num_LRFD_Load_Types, i_Max_Node_Slots> LRFD_Dist_Load_Node{Static_Storage};

// Intensity of conventional profile k (0 common to all cases, else the case's own) at
// the node at depth x.
double fn_Distributed_Load_At_Node(double& x, int& k);

// Intensities of every LRFD load type at the current nodes, echoed on the report.
void Compute_LRFD_Distributed_Loads();

}  // namespace varek
