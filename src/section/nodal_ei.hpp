// Nodal bending stiffness from the stored moment-curvature tables.
//
// The node arrays it writes (EI_Node, EI_Node_Table) and reads (Mp_Node, ...)
// live with the nodes, in model/nodes.hpp.
#pragma once

namespace varek {

// Sets EI_Node and EI_Node_Table of every node of a nonlinear section from the
// stored curves at the case thrust P (section force units), interpolating
// between curves t and t + 1 of Thrust_List; t is the index of the largest
// listed thrust not above P. Nodes of elastic sections (type 11) keep their
// stiffness; nodes of elastic-plastic sections (type 12) follow their plastic
// moment. In US customary runs M_Node of the treated nodes is left in kip-in.
void Compute_Nodal_EI(int& t, double& P);

// Secant bending stiffness (pile units) of node b from curve (k, t) at the
// node's own curvature; also stores the curve's initial stiffness in EI_Node_Table(b).
double fn_EI_from_Moment_Curvature(int& b, int& k, int& t);

}  // namespace varek
