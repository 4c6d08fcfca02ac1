/*
 * Checks the elastic subgrade criterion, a straight p-y line, through what Run_Layer leaves
 * behind: moduli and loads at the nodes, and the printed curve. The fixture gives the tests one
 * layer and one pair of modifiers, which scale the k-times-width stiffness. Tests that read nodal
 * values call Assign_Nodes_To_Layers before Run_Layer; the printing test sets its depths instead.
 */
#include <gtest/gtest.h>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

class ElastSG_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        // k from 100 pci at the top to 300 pci at 400 in; a 24 in pile, nodes every 10 in.
        Set_Layers({{Soil_Model_Elast_SG, 0.0, 400.0, 0.03, 0.03, 0, 0, 0, 0, 100.0, 300.0}});
        Set_Pile(400.0, 24.0, 40);
        i_Dist_Load_Points(0) = 0;
        // Equal multipliers at both ends hold over the whole pile: p shrinks to 0.7 and y
        // stretches by 2, so a modulus falls to 0.35 of k x width.
        options_values.b_UsePYModifiers = true;
        options_values.i_Num_PY_Modifiers = 2;
        X_PY_Modifier(1) = 0.0;
        X_PY_Modifier(2) = 400.0;
        P_Multiplier(1) = P_Multiplier(2) = 0.7;
        Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    }
};

TEST_F(ElastSG_Test, ModulusIsKTimesWidthAtEveryDeflection) {
    // At zero deflection p / y is undefined, yet the modulus must still come out finite.
    Y_Node(1) = 0.0;
    Y_Node(21) = 3.0;
    Y_Node(41) = -0.01;
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    struct Case { int node; double k; };
    for (const Case c : {Case{1, 100.0}, Case{21, 200.0}, Case{41, 300.0}})
        EXPECT_DOUBLE_EQ(Es_Node(c.node), 0.7 * c.k * 24.0 / 2.0) << c.node;
}

TEST_F(ElastSG_Test, SoilMovementAddsItsNodalLoad) {
    options_values.b_UseSoilMovement_ONE = true;
    Y_Soil_Node(21) = 0.5;
    // A stale load that must be replaced, not added to: 0.5 x 1680 = 840.
    Q_Node_Load(21) = 99.0;
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Run_Layer(1);
    EXPECT_DOUBLE_EQ(Q_Node_Load(21), 0.5 * Es_Node(21));

    options_values.b_UseSoilMovement_ONE = false;  // without movement the load term stays as the case set it
    // Seeded again because the first run overwrote it.
    Q_Node_Load(21) = 99.0;
    Run_Layer(1);
    EXPECT_EQ(Q_Node_Load(21), 99.0);
}

TEST_F(ElastSG_Test, PrintedCurveRunsTo0Point2Widths) {
    Set_Printed_Depths({200.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    for (int j = 1; j <= 17; ++j) {
        // Steps of 0.3 in up to 4.8 in, printed as 9.6 in after the y-multiplier.
        const double y = (j - 1) * 0.0125 * 24.0;
        EXPECT_NEAR(points[j - 1].first, 2.0 * y, 1e-6) << j;
        EXPECT_NEAR(points[j - 1].second, 0.7 * 200.0 * 24.0 * y, 1e-3) << j;
    }
    EXPECT_NEAR(points[16].first, 2.0 * 0.2 * 24.0, 1e-9);
    const std::string plot = capture->Plot();
    EXPECT_NE(plot.find("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("): y(in), p(lb/in), for elastic subgrade"), std::string::npos);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("p-y Curve for Elastic Subgrade"), std::string::npos);
    // The report shows k before the modifiers: 200 pci, midway between 100 and 300.
    EXPECT_NE(Line_Starting(report, "Elastic subgrade modulus").find("=      200.000 pci"), std::string::npos);
    EXPECT_NE(Line_Starting(report, "Depth of p-y curve below pile head").find("=       16.667 ft"),
              std::string::npos);
}

}  // namespace
}  // namespace varek::test
