// Slope, bending moment, shear and combined stress at the nodes of a solved pile.
#pragma once

namespace varek {

struct Nodal_Results_Values {
    // Results of the node just computed.
    double M_Cur_Node = 0.0;
    double V_Cur_Node = 0.0;
    double S_Cur_Node = 0.0;
    double Stress_Cur_Node = 0.0;
    double S_Head = 0.0;  // slope at the head, set at node 1
};
extern Nodal_Results_Values nodal_results_values;

// Slope, moment, shear and combined stress at node i from the deflections of the last
// solution. Call it for i = 1, 2, ..., N in ascending order: the shear at node i uses
// the moment stored by the call for node i - 1. At node 1 it writes the computed head
// shear back into Pt_BC (types 4, 5) and the head moment into Mt_BC (types 2, 3, 5).
void Compute_Node_Moment_Shear(int& i);

// The same without the combined stress, and so without the pile properties at the node
// that it reads: for the stiffness pass, at every node of every iteration, which reads
// only the moment, and whose stresses no one reads (every table of results computes its own).
void Compute_Node_Moment_Shear_Without_Stress(int& i);

}  // namespace varek
