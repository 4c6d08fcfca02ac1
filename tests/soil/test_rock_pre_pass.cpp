// The rock pre-pass at the start of a load case: with the pile at rest, the vuggy
// limestone and massive rock criteria give their initial moduli from that state alone.
#include <gtest/gtest.h>

#include <cmath>

#include "control/load_cases.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

TEST_F(Soil_Test, RockPrePassGivesEveryRockNodeItsInitialModulusAndOthers50000) {
    // Ground at 24 in; elastic subgrade to 120 in, vuggy limestone (qu 2000 psi, su 1000)
    // to 240 in, massive rock (the Hoek-Brown reference rock, K_i = 319,483.63) below.
    Set_Layers({{Soil_Model_Elast_SG, 24.0, 120.0, 0.08, 0.08, 0, 0, 0, 0, 100.0, 100.0},
                {Soil_Model_Vuggy_LS, 120.0, 240.0, 0.08, 0.08, 2000.0, 2000.0},
                {Soil_Model_MassRock, 240.0, 600.0, 0.08, 0.08}});
    for (int k : {5, 6}) {
        Qu_Rock_Soil(k) = 5000.0;
        i_Rock_Type(k) = 15;
        Mi_Rock_Soil(k) = 10.0;
        Poisson_Soil(k) = 0.25;
        GSI_Soil(k) = 50.0;
        Ei_Rock_Soil(k) = 1.0e6;
        Erm_Soil(k) = 0.0;
    }
    Set_Pile(480.0, 24.0, 40);
    i_First_Node_of_Section(1) = 1;
    EI_Node_Table.fill(1.0e12);
    // y-multiplier 0.5 everywhere, p-multiplier 3 (which the rest rule does not apply).
    b_UsePYModifiers = true;
    i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 3.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.5;
    // Dispatch settings the pre-pass does not make: left as a stale print-mode state.
    Cur_Model_Name = "SoftClay  ";
    i_PY_Direction = 2;
    int n = i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Es_Node.fill(-1.0);

    Rock_Pre_Pass(true);
    ASSERT_EQ(i_Error_Number, 0);

    const double Ki = 2.0 * 1.0e4 * std::exp(50.0 / 21.7) * std::exp(-0.5) *
                      std::pow(1.0e12 / (1.0e4 * std::exp(50.0 / 21.7) * std::pow(24.0, 4)), 0.284);
    EXPECT_NEAR(Ki, 319483.63, 0.01);
    for (int i = 1; i <= 41; ++i) {
        const double x = X_Node(i);
        double expected = 50000.0;
        if (x < 24.0) expected = 0.0;
        else if (x >= 240.0) expected = Ki / 0.5;
        else if (x >= 120.0) expected = 2000.0 * 1000.0 / 0.5;
        EXPECT_NEAR(Es_Node(i), expected, 1e-9 * expected) << "node " << i;
    }
    EXPECT_EQ(Q_Node_Load(30), 0.0);

    // Without the massive-rock layers (the head-loading set-up) they keep 50000.
    Es_Node.fill(-1.0);
    Rock_Pre_Pass(false);
    EXPECT_EQ(Es_Node(41), 50000.0);
    EXPECT_DOUBLE_EQ(Es_Node(15), 4.0e6);
}

}  // namespace
}  // namespace varek::test
