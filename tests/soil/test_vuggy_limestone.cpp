/*
 * Checks the vuggy limestone p-y criterion through two results: the curve printed at a chosen
 * depth and the secant modulus stored per node. Setting printed depths before Run_Layer puts the
 * curve in the captured text, which is parsed back into points; assigning nodes to layers before
 * Run_Layer puts moduli in Es_Node. The tests work on the engine's shared tables, so SetUp builds
 * a known layer and pile first and a test then changes what its case needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// qu 2000 psi (su 1000), b 24 in, 0.08 pci: ya = 0.0096, pa = 19200, k = 2.0E+06,
// yu = 0.0576 where p = b su = 24000; beyond, 0.5 gamma b xg.
class VuggyLS_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        // The last two values are qu at the layer top and bottom, not su: 2000 here stands for su
        // = 1000 in the curve.
        Set_Layers({{Soil_Model_Vuggy_LS, 0.0, 600.0, 0.08, 0.08, 2000.0, 2000.0}});
        // 40 increments over 480 in put the nodes 12 in apart, so node i lies at 12 (i - 1) in and
        // node 11 at 120 in.
        Set_Pile(480.0, 24.0, 40);
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(VuggyLS_Test, PrintedCurveAtTenFeetRisesInTwoSlopesToBSu) {
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    EXPECT_NE(report.find("\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n"), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Uniaxial compressive strength"),
              "Uniaxial compressive strength                          =     2000.000 psi");
    EXPECT_EQ(Line_Starting(report, "Pile diameter"), "Pile diameter                                          =       24.000 in");

    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points[0], std::make_pair(0.0, 0.0));
    EXPECT_NEAR(points[1].first, 0.0096, 1e-12);
    EXPECT_NEAR(points[1].second, 19200.0, 1e-6);
    // k counts the points from 1, the vector from 0. The 0.048 in between ya and yu is cut into 15
    // steps of 0.0032: k = 3 gives y = 0.0128 and p = 19200 + 320 = 19520.
    for (int k = 3; k <= 16; ++k) {  // on the second slope, 100 su
        const double y = 0.0096 + (k - 2) * 0.048 / 15.0;
        EXPECT_NEAR(points[k - 1].first, y, 1e-9) << k;
        EXPECT_NEAR(points[k - 1].second, 19200.0 + 1.0e5 * (y - 0.0096), 1e-5) << k;
    }
    EXPECT_NEAR(points[16].first, 0.0576, 1e-12);
    EXPECT_NEAR(points[16].second, 24000.0, 1e-6);
    EXPECT_NE(plot.find("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for vuggy limestone rock"), std::string::npos);
    // No empty line after the rows.
    EXPECT_EQ(report.substr(report.size() - 14), "  24000.00000\n");
}

TEST_F(VuggyLS_Test, SecantModulusFollowsThePileDeflectionNotTheSoilMovement) {
    // Node 11 at 10 ft. The soil movement is not subtracted and no nodal load is written.
    options_values.b_UseSoilMovement_ONE = true;
    // If the movement were subtracted, the four deflections would become at least 0.42 in in size,
    // far beyond yu = 0.0576, and the first three moduli would fail. The load of -7 is a marker
    // that must still be there after the runs.
    Y_Soil_Node.fill(0.5);
    Q_Node_Load.fill(-7.0);
    struct Case { double y, Es; };
    const Case cases[] = {
        {0.0, 2.0e6},                                   // the initial slope
        {0.005, 2.0e6},                                 // below ya
        {-0.05, (19200.0 + 1.0e5 * (0.05 - 0.0096)) / 0.05},  // on the second slope
        {0.08, 0.5 * 0.08 * 24.0 * 120.0 / 0.08},       // beyond yu: 115.2 lb/in
    };
    for (const Case& c : cases) {
        Y_Node(11) = c.y;
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        // The tolerance is relative because the moduli run from 1440 to 2.0E+06. The negative
        // deflection must give a positive modulus: p = 19200 + 4040 = 23240 at 0.05 in, so Es =
        // 464800.
        EXPECT_NEAR(Es_Node(11), c.Es, 1e-9 * c.Es) << c.y;
    }
    EXPECT_NEAR(0.5 * 0.08 * 24.0 * 120.0, 115.2, 1e-9);
    EXPECT_EQ(Q_Node_Load(11), -7.0);
}

TEST_F(VuggyLS_Test, MultipliersScaleTheCurveButNotTheInitialSlopeAtRest) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    Y_Node(11) = 0.0;
    Y_Node(12) = 2.0 * 0.05;  // y = 0.05 in the criterion's scale
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    // At rest there is no p / y to form, so the initial slope is used. It is halved once, to
    // 1.0E+06; applying both multipliers would give 5.0E+05.
    EXPECT_DOUBLE_EQ(Es_Node(11), 2.0e6 / 2.0);
    // The node moves 0.1 in, which the y multiplier of 2 turns into 0.05 in on the curve. There p
    // = 23240, the p multiplier leaves 11620, and dividing by the real 0.1 in gives 116200.
    EXPECT_NEAR(Es_Node(12), 0.5 * (19200.0 + 1.0e5 * (0.05 - 0.0096)) / 0.05 / 2.0, 1e-6);
}

TEST_F(VuggyLS_Test, StrengthWarningBelowTheLayerTopOnly) {
    struct Case { int units; double qu; bool warned; };
    const Case cases[] = {
        {i_Units_USCS, 1200.0, false}, {i_Units_USCS, 900.0, true}, {i_Units_USCS, 5200.0, true},
        {i_Units_USCS, 4000.0, false}, {i_Units_SI, 8000.0, false}, {i_Units_SI, 6000.0, true},
        {i_Units_SI, 35000.0, true},
    };
    for (const Case& c : cases) {
        // A count left by an earlier case would make a case that expects no warning fail.
        Clear_Warning_Counts();
        options_values.IUNITS = c.units;
        Cohesion_Soil(1) = Cohesion_Soil(2) = c.qu;
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_EQ(i_Warning_Count(308) > 0, c.warned) << c.units << " " << c.qu;
    }
    // Only the node at the layer top: no warning, whatever the strength.
    Clear_Warning_Counts();
    options_values.IUNITS = i_Units_USCS;
    Cohesion_Soil(1) = Cohesion_Soil(2) = 100.0;
    // Narrowing the range to node 1 and calling the criterion directly leaves the node at depth 0
    // as the one computed. The strength of 100 psi is lower than the 900 psi that warned above.
    dispatch_values.i_First_Node_Cur_Layer = dispatch_values.i_Last_Node_Cur_Layer = 1;
    int a = 1;
    Compute_py_VuggyLS(a);
    EXPECT_EQ(i_Warning_Count(308), 0);
}

TEST_F(VuggyLS_Test, NoStrengthIsInputError62NotAStrengthlessCurve) {
    Cohesion_Soil(1) = Cohesion_Soil(2) = 0.0;
    Es_Node.fill(-1.0);
    Compute();
    // The stored number is the input error number plus 100, so error 62 appears as 162.
    EXPECT_EQ(errors_values.i_Error_Number, 162);
    // The marker is still there, so the run stopped before a modulus was written at the first
    // node.
    EXPECT_EQ(Es_Node(1), -1.0);
    EXPECT_NE(capture->Report().find("Problem:   The input value for compressive strength is less than or equal to zero."),
              std::string::npos);

    // The same in print mode.
    errors_values.i_Error_Number = 0;
    // With the error number back at 0, the 162 expected below can come from the print run alone.
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    EXPECT_EQ(errors_values.i_Error_Number, 162);
}

TEST_F(VuggyLS_Test, SiPrintedCurveUsesMetricWords) {
    // qu 20000 kPa (su 10000), b 0.6 m: ya 0.00024 m, pa 4800 kN/m, yu 0.00144 m, b su 6000.
    options_values.IUNITS = i_Units_SI;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_Vuggy_LS, 0.0, 15.0, 8.0, 8.0, 20000.0, 20000.0}});
    Set_Pile(12.0, 0.6, 40);
    Set_Printed_Depths({3.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_EQ(Line_Starting(report, "Pile diameter"), "Pile diameter                                          =      600.000 mm");
    EXPECT_EQ(Line_Starting(report, "Uniaxial compressive strength"),
              "Uniaxial compressive strength                          =    20000.000 kPa");
    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[1].first, 0.00024, 1e-12);
    EXPECT_NEAR(points[1].second, 4800.0, 1e-6);
    EXPECT_NEAR(points[16].first, 0.00144, 1e-12);
    EXPECT_NEAR(points[16].second, 6000.0, 1e-6);
    EXPECT_NE(plot.find("Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(m),  p(kN/m),  for vuggy limestone rock"), std::string::npos);
    EXPECT_EQ(i_Warning_Count(308), 0);
}

}  // namespace
}  // namespace varek::test
