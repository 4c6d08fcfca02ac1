// Nodal slope, moment and shear by central differences of the deflections.
#include "model/nodal_results.hpp"

#include <cmath>

#include "common/run_state.hpp"
#include "model/case_state.hpp"
#include "model/nodes.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/sections.hpp"

namespace varek {

namespace {

// The fibre distance of the combined stress: half the width, or half the pole
// dimension for an embedded pole, which bends about its own axis.
double Stress_Fibre_Distance(int i) {
    const int k = i_Section_of_Node(i);
    if (k >= 1 && k <= i_Max_Node_Sections) {
        const int type = Pile_Sections(k).i_Section_Type;
        if ((type == 11 || type == 12) && Pile_Sections(k).i_Elastic_Shape == 6) return nodes_values.D_at_Depth / 2.0;
    }
    return nodes_values.B_at_Depth / 2.0;
}

// Inline in both callers: the stiffness pass calls it at every node of every iteration.
[[gnu::always_inline]] inline void Node_Moment_Shear(int i) {
    const int N = nodes_values.i_Number_of_Nodes;
    const double h = nodes_values.Increment_Length;
    const double h2 = h * h;
    const double P = case_state_values.Axial_Load;
    auto y = [](int m) { return Y_Node(m); };

    nodal_results_values.V_Cur_Node = case_state_values.V_Tip;
    if (i == 1 || i == 2) EI_Node(2) = EI_Node(1);

    double S = 0.0, M = 0.0, V = 0.0;
    if (i == 1) {
        const double y0 = nodes_values.Y_Head_Imag_1;
        const double ym1 = nodes_values.Y_Head_Imag_2;
        const double R1 = EI_Node(1);
        S = (y(2) - y0) / (2.0 * h);
        M = R1 * (y(2) - 2.0 * y(1) + y0) / h2;
        V = R1 * (y(3) - 2.0 * y(2) + 2.0 * y0 - ym1) / (2.0 * h2 * h) + P * S;
        if (case_state_values.i_Type_BC == i_BC_Deflection_Slope) {
            // The slope given for the case being solved; a slot outside the case table
            // (the case loop may have run past its last case) falls back on the head
            // condition's own slope rather than reading outside the table.
            const int slot = case_state_values.b_Kmatrix_Active ? case_state_values.i_Kmatrix_Case
                                                                : run_call_values.i_Current_Load_Case;
            S = Load_Value2.in_range(slot) ? Load_Value2(slot) : case_state_values.St_BC;
            // The head shear of a given slope from the one-sided gradient of the moment.
            const double M2 = EI_Node(2) * (y(1) - 2.0 * y(2) + y(3)) / h2;
            const double M3 = EI_Node(3) * (y(2) - 2.0 * y(3) + y(4)) / h2;
            V = P * S + (4.0 * M2 - 3.0 * M - M3) / (2.0 * h);
        }
        if (case_state_values.i_Type_BC == i_BC_Deflection_Moment ||
            case_state_values.i_Type_BC == i_BC_Deflection_Slope)
            case_state_values.Pt_BC = V;
        if (case_state_values.i_Type_BC == i_BC_Shear_Slope ||
            case_state_values.i_Type_BC == i_BC_Shear_Rotational_Stiffness ||
            case_state_values.i_Type_BC == i_BC_Deflection_Slope) {
            case_state_values.Mt_BC = M;
        }
        M_Node(1) = M;
        V_Node(1) = V;
        S_Node(1) = S;
        nodal_results_values.S_Head = S;
    } else if (i == N) {
        M = 0.0;
        V = case_state_values.V_Tip;
        S = (y(N) - y(N - 1)) / h;
        M_Node(N) = 0.0;
        V_Node(N) = V;
        S_Node(N) = S;
    } else {
        S = (y(i + 1) - y(i - 1)) / (2.0 * h);
        M = EI_Node(i) * (y(i - 1) - 2.0 * y(i) + y(i + 1)) / h2;
        M_Node(i) = M;
        S_Node(i) = S;
        const double M_Below = EI_Node(i + 1) * (y(i) - 2.0 * y(i + 1) + y(i + 2)) / h2;
        V = P * S + (M_Below - M_Node(i - 1)) / (2.0 * h);
        V_Node(i) = V;
    }
    nodal_results_values.M_Cur_Node = M;
    nodal_results_values.V_Cur_Node = V;
    nodal_results_values.S_Cur_Node = S;
}

}  // namespace

void Compute_Node_Moment_Shear_Without_Stress(int& i) { Node_Moment_Shear(i); }

void Compute_Node_Moment_Shear(int& i) {
    Node_Moment_Shear(i);
    const double P = case_state_values.Axial_Load;
    const double M = nodal_results_values.M_Cur_Node;
    double x = X_Node(i);
    Pile_Props_at_Depth_X(x);
    nodal_results_values.Stress_Cur_Node = 0.0;
    if (nodes_values.I_at_Depth != 0.0 && nodes_values.A_at_Depth != 0.0) {
        const double c = Stress_Fibre_Distance(i);
        nodal_results_values.Stress_Cur_Node =
            std::fabs(P) / nodes_values.A_at_Depth + std::fabs(M) * c / nodes_values.I_at_Depth;
    }
    if (std::fabs(case_state_values.Stress_Max) < std::fabs(nodal_results_values.Stress_Cur_Node))
        case_state_values.Stress_Max = nodal_results_values.Stress_Cur_Node;
}

// The starting values of model/nodal_results.hpp, put back at the start of every call.
Nodal_Results_Values nodal_results_values;
static const Run_State_Entry nodal_results_entry{[] { nodal_results_values = Nodal_Results_Values{}; }};

}  // namespace varek
