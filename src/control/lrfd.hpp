// LRFD factoring: the factored distributed load at a node.
#pragma once

namespace varek {

// The factored distributed load at node i for combination k: the sum over the 13 load
// types of the combination's factor times the type's load at the node.
double fn_Factored_Load(int& i, int& k);

}  // namespace varek
