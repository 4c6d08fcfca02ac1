// The reference pile of the pile-solution tests, set up by filling the tables directly:
// EI = 2.9e11 lb-in^2, b = 24 in, L = 1200 in, uniform soil modulus Es = 2400 lb/in^2,
// so lambda = (Es / 4 EI)^0.25 = 6.744322e-3 /in and the pile is long (lambda L > 8).
#pragma once

#include <cmath>

#include "common/errors.hpp"
#include "model/case_state.hpp"
#include "model/equilibrium.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "control/pile_equations.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"

namespace varek::test {

inline constexpr double Ref_EI = 2.9e11;
inline constexpr double Ref_Es = 2400.0;
inline constexpr double Ref_Length = 1200.0;
inline constexpr double Ref_Width = 24.0;
inline const double Ref_Lambda = std::pow(Ref_Es / (4.0 * Ref_EI), 0.25);

// One prismatic section of the reference pile, nodes placed, uniform soil, no load.
inline void Set_Up_Reference_Pile(int increments) {
    errors_values.i_Error_Number = 0;
    sections_values.i_Number_of_Sections = 1;
    Pile_Sections(1).i_Section_Type = 0;
    sections_values.i_Number_of_Pile_Points = 2;
    X_Pile_Point(1) = 0.0;
    X_Pile_Point(2) = Ref_Length;
    for (int p = 1; p <= 2; ++p) {
        Pile_Point_Props(p, i_Prop_b) = Ref_Width;
        Pile_Point_Props(p, i_Prop_D) = Ref_Width;
        Pile_Point_Props(p, i_Prop_I) = 10000.0;
        Pile_Point_Props(p, i_Prop_E) = 2.9e7;
        Pile_Point_Props(p, i_Prop_A) = 452.0;
    }
    sections_values.Pile_Length = Ref_Length;
    options_values.i_NumberPileIncrements = increments;
    other_blocks_values.Pile_Batter_Angle = 0.0;
    Place_Pile_Nodes();
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(n);

    Y_Node.fill(0.0);
    Es_Node.fill(0.0);
    EI_Node.fill(0.0);
    Q_Node_Load.fill(0.0);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        Es_Node(i) = Ref_Es;
        EI_Node(i) = Ref_EI;
    }
    nodes_values.Y_Head_Imag_1 = nodes_values.Y_Head_Imag_2 = 0.0;
    case_state_values.Axial_Load = 0.0;
    case_state_values.V_Tip = 0.0;
    options_values.b_UseTipShear = false;
    other_blocks_values.i_Tip_Shear_Points = 0;
    case_state_values.b_Kmatrix_Active = false;
    case_state_values.i_Type_BC = i_BC_Shear_Moment;
    case_state_values.Pt_BC = case_state_values.Mt_BC = case_state_values.Yt_BC = case_state_values.St_BC =
        case_state_values.Kt_BC = 0.0;
}

inline void Set_Head(int type, double value1, double value2) {
    case_state_values.i_Type_BC = type;
    case_state_values.Pt_BC = case_state_values.Mt_BC = case_state_values.Yt_BC = case_state_values.St_BC =
        case_state_values.Kt_BC = 0.0;
    switch (type) {
        case 1: case_state_values.Pt_BC = value1; case_state_values.Mt_BC = value2; break;
        case 2: case_state_values.Pt_BC = value1; case_state_values.St_BC = value2; break;
        case 3: case_state_values.Pt_BC = value1; case_state_values.Kt_BC = value2; break;
        case 4: case_state_values.Yt_BC = value1; case_state_values.Mt_BC = value2; break;
        case 5: case_state_values.Yt_BC = value1; case_state_values.St_BC = value2; break;
        default: break;
    }
    // The nodal results read a given head slope from the load-case table.
    run_call_values.i_Current_Load_Case = 1;
    Load_Value2(1) = value2;
}

inline void Solve(int iteration = 1) { Solve_Pile_Equations(iteration); }

// Moments, shears and slopes of every node with the equilibrium check, as the results
// report walks down the pile.
inline void Walk_Down_Pile(int report = 1) {
    equilibrium_values.Moment_Imbalance_Max = equilibrium_values.Force_Imbalance_Max = 0.0;
    case_state_values.Stress_Max = 0.0;
    const int N = nodes_values.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Moment_Shear(i);
        if (i <= 2) equilibrium_values.M_Head = nodal_results_values.M_Cur_Node;
        if (i >= 3) Verify_Pile_Equilibrium(i, report);
    }
    int tip = N + 1;
    Verify_Pile_Equilibrium(tip, report);
}

}  // namespace varek::test
