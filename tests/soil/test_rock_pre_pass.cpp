// The rock pre-pass at the start of a load case: with the pile at rest, the vuggy
// limestone and massive rock criteria give their initial moduli from that state alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "control/load_cases.hpp"
#include "soil/criteria.hpp"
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
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 3.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.5;
    // Dispatch settings the pre-pass does not make: left as a stale print-mode state.
    dispatch_values.Cur_Model_Name = "SoftClay  ";
    dispatch_values.i_PY_Direction = 2;
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Es_Node.fill(-1.0);

    Rock_Pre_Pass(true);
    ASSERT_EQ(errors_values.i_Error_Number, 0);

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

// Massive-rock properties of layer a: rock type 15 (mi 10), nu 0.25, GSI 50, intact
// modulus Ei and no rock-mass modulus.
void Massive_Rock_Properties(int a, double qu, double Ei) {
    for (int k : {2 * a - 1, 2 * a}) {
        Qu_Rock_Soil(k) = qu;
        i_Rock_Type(k) = 15;
        Mi_Rock_Soil(k) = 10.0;
        Poisson_Soil(k) = 0.25;
        GSI_Soil(k) = 50.0;
        Ei_Rock_Soil(k) = Ei;
        Erm_Soil(k) = 0.0;
    }
}

// Ground at 2 ft; elastic subgrade to 10 ft, vuggy limestone to 20 ft (qu 6000 to
// 7000 psi: su above the criterion's range at every node), massive rock to 50 ft
// (Ei / qu = 400: above its range at every node); a 40 ft pile of 24 in, 40 increments.
// SI runs take the same profile in metres, kPa and kN/m3. The stiffness varies from
// node to node and one node has none, so that the criterion carries the one above it;
// every node has its own deflection.
class Rock_Pre_Pass_Test : public Soil_Test {
protected:
    static void Set_Rock_Profile(bool si);
};

void Rock_Pre_Pass_Test::Set_Rock_Profile(bool si) {
    const double m = si ? 0.0254 : 1.0, kPa = si ? 6.894757293168361 : 1.0, kN = si ? 271.4471375 : 1.0;
    const double EI = si ? 1.0e12 * 4.4482216152605e-3 * 0.0254 * 0.0254 : 1.0e12;
    options_values.IUNITS = si ? i_Units_SI : i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    const double g = 0.08 * kN;
    Set_Layers({{Soil_Model_Elast_SG, 24.0 * m, 120.0 * m, g, g, 0, 0, 0, 0, 100.0 * kN, 100.0 * kN},
                {Soil_Model_Vuggy_LS, 120.0 * m, 240.0 * m, g, g, 6000.0 * kPa, 7000.0 * kPa},
                {Soil_Model_MassRock, 240.0 * m, 600.0 * m, g, g}});
    Massive_Rock_Properties(3, 5000.0 * kPa, 2.0e6 * kPa);
    Set_Pile(480.0 * m, 24.0 * m, 40);
    i_First_Node_of_Section(1) = 1;
    for (int i = 1; i <= 41; ++i) {
        EI_Node_Table(i) = EI * (1.0 + 0.01 * i);
        Y_Node(i) = 0.002 * m * std::sin(0.3 * i);
    }
    EI_Node_Table(30) = std::numeric_limits<double>::quiet_NaN();
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
}

// The pre-pass as first built: every node passes every rock layer, and each call
// computes the whole layer again.
void Pre_Pass_Per_Node(bool massive_rock) {
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        Es_Node(i) = (soil_layers_values.X_Ground_Surface > X_Node_Vertical(i)) ? 0.0 : 50000.0;
        for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
            if (i_TopNodeInLayer(a) == 0) continue;
            const int code = i_SoilLayer_py_Type(a);
            if (code != Soil_Model_Vuggy_LS && !(massive_rock && code == Soil_Model_MassRock)) continue;
            dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
            dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
            if (code == Soil_Model_Vuggy_LS) Compute_py_VuggyLS(a);
            else Compute_py_MassRock(a);
        }
    }
}

TEST_F(Rock_Pre_Pass_Test, CallsEachLayerOnceWithTheModuliOfPerNodeCalls) {
    for (const bool si : {false, true}) {
        for (const bool massive_rock : {true, false}) {
            SCOPED_TRACE(std::string(si ? "SI" : "US") + (massive_rock ? ", with massive rock" : ", vuggy only"));
            Set_Rock_Profile(si);
            const int N = nodes_values.i_Number_of_Nodes;
            ASSERT_EQ(N, 41);
            // The warned nodes: the vuggy layer's below its top (132 to 228 in), every node of
            // the massive rock (240 to 480 in).
            ASSERT_EQ(i_TopNodeInLayer(2), 11);
            ASSERT_EQ(i_BottomNodeInLayer(2), 20);
            ASSERT_EQ(i_TopNodeInLayer(3), 21);
            ASSERT_EQ(i_BottomNodeInLayer(3), 41);
            const int vuggy_nodes = 9, massive_nodes = 21;

            Clear_Warning_Counts();
            Es_Node.fill(-1.0);
            Pre_Pass_Per_Node(massive_rock);
            ASSERT_EQ(errors_values.i_Error_Number, 0);
            std::vector<double> per_node(static_cast<std::size_t>(N + 1));
            for (int i = 1; i <= N; ++i) per_node[static_cast<std::size_t>(i)] = Es_Node(i);
            // Each call counted the warnings of its whole layer: N times too many.
            EXPECT_EQ(i_Warning_Count(308), N * vuggy_nodes);
            EXPECT_EQ(i_Warning_Count(331), massive_rock ? N * massive_nodes : 0);

            Clear_Warning_Counts();
            Es_Node.fill(-1.0);
            dispatch_values.i_Rock_Layer_Count = 0;
            ib_Rock_Or_Below.fill(0);
            Rock_Pre_Pass(massive_rock);
            ASSERT_EQ(errors_values.i_Error_Number, 0);
            for (int i = 1; i <= N; ++i) EXPECT_EQ(Es_Node(i), per_node[static_cast<std::size_t>(i)]) << "node " << i;
            // The rock nodes took their criterion's modulus; without the massive-rock
            // layers (the head-loading set-up) these keep 50000.
            EXPECT_NE(Es_Node(15), 50000.0);
            EXPECT_EQ(Es_Node(35) == 50000.0, !massive_rock);
            EXPECT_EQ(i_Warning_Count(308), vuggy_nodes);
            EXPECT_EQ(i_Warning_Count(331), massive_rock ? massive_nodes : 0);

            // One count per rock layer passed; a layer is marked when one was passed above it.
            EXPECT_EQ(dispatch_values.i_Rock_Layer_Count, massive_rock ? 2 : 1);
            EXPECT_EQ(ib_Rock_Or_Below(1), 0);
            EXPECT_EQ(ib_Rock_Or_Below(2), 0);
            EXPECT_EQ(ib_Rock_Or_Below(3), massive_rock ? -1 : 0);

            // Every further pass counts each warned node once more.
            Rock_Pre_Pass(massive_rock);
            EXPECT_EQ(i_Warning_Count(308), 2 * vuggy_nodes);
            EXPECT_EQ(i_Warning_Count(331), massive_rock ? 2 * massive_nodes : 0);
        }
    }
}

// A node that the boundary tolerance (4.8e-7 in on this 480 in pile) puts on the ground
// surface starts with the soil's modulus, as the layer holds it: frozen soil, which has
// no criterion, keeps it. Node 2 lies at 12 in, the ground a little below it.
TEST_F(Soil_Test, RockPrePassStartsANodeTheToleranceOnTheGroundSurfaceWithSoil) {
    const struct { double ground, node_2; } cases[] = {{12.0 + 3e-7, 50000.0}, {12.0 + 1e-6, 0.0}};
    for (const auto& c : cases) {
        Set_Layers({{Soil_Model_Frz_Soil, c.ground, 600.0, 0.0, 0.0}});
        Set_Pile(480.0, 24.0, 40);
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Rock_Pre_Pass(false);
        EXPECT_EQ(i_TopNodeInLayer(1), c.node_2 == 0.0 ? 3 : 2);
        EXPECT_EQ(Es_Node(1), 0.0);
        EXPECT_EQ(Es_Node(2), c.node_2) << c.ground;
        EXPECT_EQ(Es_Node(3), 50000.0);
    }
}

}  // namespace
}  // namespace varek::test
