// Equilibrium of the solved pile, segment by segment between adjacent nodes.
#pragma once

namespace varek {

struct Equilibrium_Values {
    // The signed imbalances of largest magnitude of the case being reported, with the
    // call index at which each occurred. The caller clears the two maxima before its node loop.
    double Moment_Imbalance_Max = 0.0;
    double Force_Imbalance_Max = 0.0;
    int i_Node_Max_Moment_Imbalance = 0;
    int i_Node_Max_Force_Imbalance = 0;

    // Moment of node 2 when the check starts (the caller sets it after nodes 1 and 2); then
    // the moment of the later of the two previous nodes.
    double M_Head = 0.0;
    // Running state from one evaluation point to the next: moment of the node before the
    // previous one (the later one is M_Head), and the shear of the previous evaluation point.
    double M_Before_Previous = 0.0;
    double V_Previous = 0.0;
};
extern Equilibrium_Values equilibrium_values;

// Checks the segment from node i - 2 to node i - 1. Called with i = 3 .. N right after
// Compute_Node_Moment_Shear (i), then once with i = N + 1, which closes the last segment
// and writes the verification line or, with report = 1, the warning when the largest
// moment imbalance exceeds 1 in-lb (US customary) or 0.00011298 kN-m (SI).
void Verify_Pile_Equilibrium(int& i, int report);

}  // namespace varek
