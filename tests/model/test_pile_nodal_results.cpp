// Nodal slope, moment, shear and combined stress from given deflections.
#include <gtest/gtest.h>

#include <cmath>

#include "control/test_pile_reference.hpp"

namespace varek {
namespace {

using test::Set_Head;
using test::Set_Up_Reference_Pile;

void Compute_All_Nodes() {
    case_state_values.Stress_Max = 0.0;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) Compute_Node_Moment_Shear(i);
}

TEST(Pile_Nodal_Results, StraightShapeHasNoMomentAndShearOfTheAxialLoad) {
    Set_Up_Reference_Pile(40);
    Set_Head(i_BC_Shear_Moment, 0.0, 0.0);
    // y = 0.3 - 0.002 x on every node, the imaginary ones included.
    const double h = nodes_values.Increment_Length;
    auto line = [](double x) { return 0.3 - 0.002 * x; };
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = line((i - 1) * h);
    nodes_values.Y_Head_Imag_1 = line(-h);
    nodes_values.Y_Head_Imag_2 = line(-2.0 * h);
    case_state_values.Axial_Load = 5000.0;
    case_state_values.V_Tip = 123.0;
    Compute_All_Nodes();
    const int N = nodes_values.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        EXPECT_NEAR(M_Node(i), 0.0, 1e-3) << "node " << i;
        EXPECT_NEAR(S_Node(i), -0.002, 1e-12) << "node " << i;
        if (i < N) {
            EXPECT_NEAR(V_Node(i), 5000.0 * -0.002, 1e-6) << "node " << i;
        }
    }
    // The tip carries exactly no moment and the tip shear of the solution.
    EXPECT_EQ(M_Node(N), 0.0);
    EXPECT_EQ(V_Node(N), 123.0);
}

TEST(Pile_Nodal_Results, ParabolaGivesItsCurvatureMoment) {
    Set_Up_Reference_Pile(40);
    Set_Head(i_BC_Shear_Moment, 0.0, 0.0);
    // y = c x^2: moment EI 2c everywhere above the tip, slope 2 c x, shear 0.
    const double c = 1.0e-6, h = nodes_values.Increment_Length;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = c * std::pow((i - 1) * h, 2);
    nodes_values.Y_Head_Imag_1 = c * h * h;
    nodes_values.Y_Head_Imag_2 = c * 4.0 * h * h;
    Compute_All_Nodes();
    for (int i = 1; i < nodes_values.i_Number_of_Nodes; ++i) {
        EXPECT_NEAR(M_Node(i), 2.0 * c * test::Ref_EI, 1e-6 * 2.0 * c * test::Ref_EI) << "node " << i;
        EXPECT_NEAR(S_Node(i), 2.0 * c * X_Node(i), 1e-12) << "node " << i;
        EXPECT_NEAR(V_Node(i), 0.0, 1e-3) << "node " << i;
    }
}

// The computed head shear and moment go back into the head values the condition left free.
TEST(Pile_Nodal_Results, HeadValuesWrittenBackByType) {
    struct Case {
        int type;
        bool shear_back, moment_back;
    };
    for (const Case c : {Case{1, false, false}, Case{2, false, true}, Case{3, false, true}, Case{4, true, false},
                         Case{5, true, true}}) {
        Set_Up_Reference_Pile(100);
        Set_Head(c.type, c.type <= 3 ? 1.0e4 : 0.05, c.type == 3 ? 1.0e9 : 0.0);
        test::Solve();
        case_state_values.Pt_BC = -1.0;
        case_state_values.Mt_BC = -2.0;
        int one = 1;
        Compute_Node_Moment_Shear(one);
        EXPECT_EQ(case_state_values.Pt_BC, c.shear_back ? V_Node(1) : -1.0) << "type " << c.type;
        EXPECT_EQ(case_state_values.Mt_BC, c.moment_back ? M_Node(1) : -2.0) << "type " << c.type;
    }
}

TEST(Pile_Nodal_Results, GivenHeadSlopeComesFromTheCaseOrTheStiffnessCase) {
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Deflection_Slope, 0.05, 0.0);
    test::Solve();
    Load_Value2(1) = 0.004;
    Load_Value2(3) = -0.007;
    int one = 1;
    Compute_Node_Moment_Shear(one);
    EXPECT_EQ(S_Node(1), 0.004);
    EXPECT_EQ(nodal_results_values.S_Head, 0.004);
    case_state_values.b_Kmatrix_Active = true;
    case_state_values.i_Kmatrix_Case = 3;
    Compute_Node_Moment_Shear(one);
    EXPECT_EQ(S_Node(1), -0.007);
    // A slot outside the case table falls back on the condition's own slope.
    case_state_values.St_BC = 0.001;
    case_state_values.i_Kmatrix_Case = 0;
    Compute_Node_Moment_Shear(one);
    EXPECT_EQ(S_Node(1), 0.001);
    case_state_values.b_Kmatrix_Active = false;
    run_call_values.i_Current_Load_Case = 205;
    Compute_Node_Moment_Shear(one);
    EXPECT_EQ(S_Node(1), 0.001);
    run_call_values.i_Current_Load_Case = 1;
}

TEST(Pile_Nodal_Results, CombinedStress) {
    Set_Up_Reference_Pile(40);
    Set_Head(i_BC_Shear_Moment, 0.0, 0.0);
    const double c = 1.0e-6, h = nodes_values.Increment_Length;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = c * std::pow((i - 1) * h, 2);
    case_state_values.Axial_Load = -9040.0;
    int i = 10;
    case_state_values.Stress_Max = 0.0;
    Compute_Node_Moment_Shear(i);
    // |P| / A + |M| (b / 2) / I with A 452, b 24, I 10000.
    const double expected = 9040.0 / 452.0 + std::fabs(M_Node(10)) * 12.0 / 10000.0;
    EXPECT_NEAR(nodal_results_values.Stress_Cur_Node, expected, 1e-9 * expected);
    EXPECT_EQ(case_state_values.Stress_Max, nodal_results_values.Stress_Cur_Node);

    // An embedded pole bends about its own dimension, not the hole that meets the soil.
    Pile_Sections(1).i_Section_Type = 11;
    Pile_Sections(1).i_Elastic_Shape = 6;
    Pile_Sections(1).Elastic_Modulus = 2.9e7;
    Pile_Sections(1).EP_Width_Top = Pile_Sections(1).EP_Width_Bottom = 16.0;
    Pile_Sections(1).EP_Inertia_Top = Pile_Sections(1).EP_Inertia_Bottom = 10000.0;
    Pile_Sections(1).Section_Diameter = 30.0;
    Compute_Node_Moment_Shear(i);
    EXPECT_NEAR(nodal_results_values.Stress_Cur_Node, 9040.0 / 452.0 + std::fabs(M_Node(10)) * 8.0 / 10000.0,
                1e-9 * expected);

    // No area or no inertia: no stress.
    Pile_Sections(1).i_Section_Type = 0;
    Pile_Point_Props(1, i_Prop_A) = Pile_Point_Props(2, i_Prop_A) = 0.0;
    Compute_Node_Moment_Shear(i);
    EXPECT_EQ(nodal_results_values.Stress_Cur_Node, 0.0);
    EXPECT_EQ(case_state_values.Stress_Max, expected);
}

}  // namespace
}  // namespace varek
