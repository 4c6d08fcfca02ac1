#include <gtest/gtest.h>

#include "soil/cohesionless.hpp"
#include "soil/layers.hpp"
#include "soil/unit_weight.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

class Layers_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Pile(400.0, 24.0, 40);  // nodes every 10 in, 41 nodes
    }
};

TEST_F(Layers_Test, NodesGoToLayersWithBoundaryNodesInTheLowerLayer) {
    // 0-101, 101-105 (between nodes 11 and 12), 105-300, 300-350 (its top exactly on
    // node 31): the profile ends above the tip at 400.
    Set_Layers({{Soil_Model_SoftClay, 0, 101, 0.03, 0.03}, {Soil_Model_Sand, 101, 105, 0.03, 0.03},
                {Soil_Model_SoftClay, 105, 300, 0.03, 0.03}, {Soil_Model_Elast_SG, 300, 350, 0.03, 0.03}});
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    struct Expect { int top, bottom; };
    const Expect expected[] = {{1, 11}, {0, 0}, {12, 30}, {31, 41}};
    for (int a = 1; a <= 4; ++a) {
        EXPECT_EQ(i_TopNodeInLayer(a), expected[a - 1].top) << "layer " << a;
        EXPECT_EQ(i_BottomNodeInLayer(a), expected[a - 1].bottom) << "layer " << a;
    }
}

// The boundary tolerance of this 400 in pile is 4e-7 in. A node that it puts in a layer
// reads the layer at the boundary it lies on; a depth beyond the tolerance is its own.
TEST_F(Layers_Test, ANodeTheToleranceHoldsInALayerReadsTheLayerAtItsBoundary) {
    Set_Layers({{Soil_Model_SoftClay, 0, 101, 0.03, 0.03}, {Soil_Model_Sand, 101, 400, 0.03, 0.03}});
    struct Case { int layer; double x, read; };
    const Case cases[] = {
        {2, 101.0 - 3e-7, 101.0},  // above the top within the tolerance: the top
        {2, 101.0 + 3e-7, 101.0},  // and below it, inside the layer, too
        {2, 101.0, 101.0},
        {2, 250.0, 250.0},
        {1, 101.0 + 3e-7, 101.0},  // below the bottom within it: the bottom
        {1, 101.0 - 3e-7, 101.0},
        {2, 400.0 + 3e-7, 400.0},
        {2, 101.0 - 5e-7, 101.0 - 5e-7},  // beyond the tolerance: as it is
        {2, 400.0 + 5e-7, 400.0 + 5e-7},
    };
    for (const Case& c : cases) EXPECT_EQ(fn_Depth_In_Layer(c.layer, c.x), c.read) << c.layer << " " << c.x;

    // Every node the assignment puts in a layer is read within it: node 11 lies 3e-7 in
    // above the top of layer 2, and the tip 3e-7 in below the bottom of the profile.
    X_Node_Vertical(11) = 101.0 - 3e-7;
    X_Node_Vertical(41) = 400.0 + 3e-7;
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    ASSERT_EQ(i_TopNodeInLayer(2), 11);
    for (int a = 1; a <= 2; ++a)
        for (int i = i_TopNodeInLayer(a); i <= i_BottomNodeInLayer(a); ++i) {
            const double read = fn_Depth_In_Layer(a, X_Node_Vertical(i));
            EXPECT_TRUE(XLayerTop(a) <= read && read <= XLayerBottom(a)) << "node " << i << " of layer " << a;
        }

    // The tip within the tolerance is at the tip, as the look-ups' interface rule has it.
    EXPECT_TRUE(fn_At_Pile_Tip(400.0));
    EXPECT_TRUE(fn_At_Pile_Tip(400.0 - 3e-7));
    EXPECT_FALSE(fn_At_Pile_Tip(400.0 - 5e-7));
}

// Clay to 101 in, sand entered from 120 in, which the run starts at 101 in. Between the
// two the profiles are read at the sand's entered top; on the chained top, within the
// 4e-7 in tolerance, the clay's bottom and the sand's entered top meet as at an interface.
TEST_F(Layers_Test, ALayerBelowAGapIsReadAtItsEnteredTopUpToThere) {
    Set_Layers({{Soil_Model_SoftClay, 0, 101, 0.03, 0.03}, {Soil_Model_Sand, 120, 400, 0.04, 0.05}});
    XLayerTop(2) = XLayerBottom(1);
    Phi_Soil(1) = Phi_Soil(2) = 0.0;
    Phi_Soil(3) = 34.0;
    Phi_Soil(4) = 40.0;
    const struct {
        double x, read, phi;
    } cases[] = {
        {50.0, 50.0, 0.0},
        {101.0 - 5e-7, 101.0 - 5e-7, 0.0},  // the clay's own, beyond the tolerance
        {101.0 - 3e-7, 101.0, 34.0},        // the interface: the clay has no friction angle
        {101.0, 101.0, 34.0},
        {101.0 + 3e-7, 101.0, 34.0},
        {101.0 + 5e-7, 120.0, 34.0},
        {110.0, 120.0, 34.0},
        {120.0, 120.0, 34.0},
        {260.0, 260.0, 37.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fn_Property_Depth(c.x), c.read) << c.x;
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), c.phi) << c.x;
    }
    EXPECT_FALSE(fn_Points_Meet(1));
    EXPECT_TRUE(fn_Points_Meet(2));
    EXPECT_FALSE(fn_Points_Meet(3));
    // A look-up of the sand's own top and bottom values; the clay keeps its bottom.
    EXPECT_EQ(fn_Property_Depth_In_Layer(2, 101.0), 120.0);
    EXPECT_EQ(fn_Property_Depth_In_Layer(2, 260.0), 260.0);
    EXPECT_EQ(fn_Property_Depth_In_Layer(1, 101.0), 101.0);
    EXPECT_DOUBLE_EQ(fn_Layer_Linear(2, 110.0, 100.0, 300.0), 100.0);
    EXPECT_DOUBLE_EQ(fn_Layer_Linear(2, 260.0, 100.0, 300.0), 200.0);
    // The unit weight averages 0.03 over the clay and the sand's 0.04 over the gap.
    double x = 120.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(x), (0.03 * 101.0 + 0.04 * 19.0) / 120.0);
    EXPECT_EQ(errors_values.i_Error_Number, 0);

    // A gap narrower than the tolerance: a point on the entered top is on the interface.
    X_Soil_Point(3) = 101.0 + 2e-7;
    EXPECT_EQ(fn_Property_Depth(101.0 + 1e-7), 101.0);
    EXPECT_EQ(fn_Property_Depth(101.0 + 3e-7), 101.0);
    EXPECT_EQ(fn_Property_Depth(101.0 + 5e-7), 101.0 + 5e-7);
}

TEST_F(Layers_Test, PrintedDepthsMapLikeNodes) {
    Set_Layers({{Soil_Model_SoftClay, 0, 100, 0.03, 0.03}, {Soil_Model_Sand, 100, 400, 0.03, 0.03}});
    for (int d = 1; d <= 3; ++d) X_Node(d) = d * 50.0;  // 50, 100, 150
    int m = 3;
    Assign_PY_Output_Depths_To_Layers(m);
    EXPECT_EQ(i_TopNodeInLayer(1), 1);
    EXPECT_EQ(i_BottomNodeInLayer(1), 1);
    EXPECT_EQ(i_TopNodeInLayer(2), 2);
    EXPECT_EQ(i_BottomNodeInLayer(2), 3);
}

TEST_F(Layers_Test, NoLayerHoldingANodeLeavesEveryLayerEmpty) {
    Set_Layers({{Soil_Model_SoftClay, 101, 105, 0.03, 0.03}});
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    EXPECT_EQ(i_TopNodeInLayer(1), 0);
    EXPECT_EQ(i_BottomNodeInLayer(1), 0);
}

TEST_F(Layers_Test, SoilMovementInterpolatesZeroOutsideAndMeanAtAStep) {
    // Rows at 0, 95, 95.000005 (a step), 200; nodes every 10 in.
    i_Soil_Move_Points(0) = 4;
    const double depth[] = {20.0, 95.0, 95.000005, 200.0}, move[] = {0.0, 1.0, 3.0, 3.0};
    for (int p = 1; p <= 4; ++p) {
        X_Soil_Move(p, 0) = depth[p - 1];
        Y_Soil_Move(p, 0) = move[p - 1];
    }
    X_Node(11) = 95.000002;  // a node inside the step
    X_Node(21) = 200.0 + 3e-7;  // on the last row, within the tolerance (4e-7 in)
    int n = nodes_values.i_Number_of_Nodes, k = 0;
    Interp_Soil_Movement_At_Nodes(n, k);
    EXPECT_EQ(Y_Soil_Node(2), 0.0);                 // 10 in: above the profile
    EXPECT_DOUBLE_EQ(Y_Soil_Node(3), 0.0);          // 20 in: the first row
    EXPECT_DOUBLE_EQ(Y_Soil_Node(7), 40.0 / 75.0);  // 60 in: (60 - 20) / 75 of the way to 1
    EXPECT_DOUBLE_EQ(Y_Soil_Node(11), 2.0);         // inside the step: the mean
    EXPECT_DOUBLE_EQ(Y_Soil_Node(16), 3.0);
    EXPECT_DOUBLE_EQ(Y_Soil_Node(21), 3.0);
    EXPECT_EQ(Y_Soil_Node(22), 0.0);                // 210 in: below the profile

    int beyond_the_profiles = 150;  // a stiffness-matrix case number: no profile of its own
    Interp_Soil_Movement_At_Nodes(n, beyond_the_profiles);
    EXPECT_DOUBLE_EQ(Y_Soil_Node(11), 2.0);
}

TEST_F(Layers_Test, MultipliersTakeTheSecondRowAtARepeatedDepth) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 4;
    const double depth[] = {0.0, 100.0, 100.0, 200.0}, pm[] = {1.0, 0.5, 0.8, 0.8}, ym[] = {1.0, 2.0, 3.0, 3.0};
    for (int r = 1; r <= 4; ++r) {
        X_PY_Modifier(r) = depth[r - 1];
        P_Multiplier(r) = pm[r - 1];
        Y_Multiplier(r) = ym[r - 1];
    }
    struct Case { double x, p, y; };
    const Case cases[] = {{100.0, 0.8, 3.0},   // the step takes its lower value
                          {100.0 - 3e-7, 0.8, 3.0},  // also within the tolerance (4e-7 in) of it
                          {50.0, 0.75, 1.5},   // above it, towards the first row's value
                          {150.0, 0.8, 3.0},
                          {200.0, 0.8, 3.0},   // the last row
                          {200.0 + 3e-7, 0.8, 3.0},
                          {250.0, 1.0, 1.0}};  // below the table
    for (const Case& c : cases) {
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_pMult_at_Depth_X(x), c.p) << c.x;
        EXPECT_DOUBLE_EQ(fn_yMult_at_Depth_X(x), c.y) << c.x;
    }
    options_values.b_UsePYModifiers = false;
    double x = 100.0;
    EXPECT_EQ(fn_pMult_at_Depth_X(x), 1.0);
}

}  // namespace
}  // namespace varek::test
