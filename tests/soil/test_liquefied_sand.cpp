/*
 * Checks the p-y curves of liquefied sand against values worked out from closed-form terms in the
 * tests. Printed-curve tests set a depth, run the layer and read the captured report and plot text
 * back as numbers; the secant test sets pile and soil displacements at nodes and reads stiffness
 * and load there. Layers, pile, units and capture are shared state, so inputs must be in place
 * before a run. The curve is p = Pd A (B y)^C with y in millimetres, held at a limit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// A 0.6 m pile in SI units: Pd = 3.81 ln 0.6 + 5.6 = 3.65375.
class LiqSand_Test : public Soil_Test {
protected:
    // Forty increments over 10 m put nodes every 0.25 m, so node 9 is at 2 m and node 13 at 3 m. A
    // test that changes the pile's length or increments moves those depths.
    void SetUp() override {
        Soil_Test::SetUp();
        options_values.IUNITS = i_Units_SI;
        Set_Unit_Labels(options_values.IUNITS);
        Set_Layers({{Soil_Model_Liq_Sand, 0.0, 10.0, 9.0, 9.0}});
        Set_Pile(10.0, 0.6, 40);
        i_Dist_Load_Points(0) = 0;
    }
    // Used for nodal results: the nodes must be mapped to the layer before it runs. Printed-curve
    // tests call Run_Layer directly after setting their depths.
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(LiqSand_Test, LimitBindsAtTwoMetres) {
    // zn = 2: A = 2.310494E-04, B = 3.15967, C = 1.81646, p150 = 16.7517 >= 15, so
    // Pmax = 15 Pd = 54.806 kN/m and yu = 141.151 mm; the points are fifteenths of yu.
    Set_Printed_Depths({2.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NEAR(Label_Value(report, "Upper limit on P"), 54.806, 5e-4);
    EXPECT_NEAR(Label_Value(report, "Yu "), 0.14115, 5e-6);
    EXPECT_NEAR(Label_Value(report, "Pd"), 3.65375, 5e-6);
    EXPECT_NEAR(Label_Value(report, "B "), 3.15967, 5e-6);
    EXPECT_NEAR(Label_Value(report, "C "), 1.81646, 5e-6);
    EXPECT_EQ(Line_Starting(report, "Pile diameter "),
              "Pile diameter                                          =      600.000 mm");
    EXPECT_EQ(Line_Starting(report, "Normalized depth"), "");  // layer 1 keeps its true depth
    const auto pts = Line8_Points(plot);
    // A fatal check, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(pts.size(), 17u);
    const double yu = 0.1411511087931071, A = 2.3104940037978387e-4, B = 3.159667400126038, C = 1.8164571006756838;
    for (int k = 1; k <= 16; ++k) {
        const double y = (k - 1) * yu / 15.0;
        // The factor 1000 turns metres into the millimetres B expects. At k = 2, y = 9.41 mm gives
        // 0.40042 kN/m; at k = 16, y = yu and the curve just meets the limit.
        const double p = std::fmin(3.6537543734515747 * A * std::pow(B * y * 1000.0, C), 54.80631560177362);
        EXPECT_NEAR(pts[k - 1].first, y, 1e-6 * y + 1e-12) << k;
        EXPECT_NEAR(pts[k - 1].second, p, 1e-6 * p + 1e-12) << k;
    }
    EXPECT_NEAR(pts[1].first, 0.0094101, 1e-7);
    EXPECT_NEAR(pts[1].second, 0.40042, 5e-6);
    // The seventeenth point lies 5 % past yu and repeats the limit, which shows the curve going
    // flat.
    EXPECT_NEAR(pts[16].first, 1.05 * yu, 1e-7 * yu);
    EXPECT_NEAR(pts[16].second, 54.806, 5e-4);
    EXPECT_NE(plot.find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(16): y(m),  p(kN/m),  for liquefied sand"), std::string::npos);
}

TEST_F(LiqSand_Test, FixedPointsWhereTheLimitDoesNotBind) {
    // zn = 0.5: p150 = 8.326 < 15, Pmax = Pd p150 = 30.421 reached at 150 mm.
    Set_Printed_Depths({0.5});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto pts = Line8_Points(capture->Plot());
    ASSERT_EQ(pts.size(), 17u);
    // When p150 stays below 15 the points no longer scale with yu but sit at these uneven
    // deflections in metres, ending at 1.05 x 0.15 = 0.1575.
    const double fixed[17] = {0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                              0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
    for (int k = 1; k <= 17; ++k) EXPECT_NEAR(pts[k - 1].first, fixed[k - 1], 1e-12) << k;
    EXPECT_NEAR(pts[15].second, 30.421, 5e-4);
    EXPECT_NEAR(pts[16].second, 30.421, 5e-4);
    EXPECT_NEAR(Label_Value(capture->Report(), "Yu "), 0.15, 1e-12);
}

TEST_F(LiqSand_Test, LowerLayerTakesTheDepthOfEqualStressUnderTenKNPerCubicMetre) {
    // 10 kN/m3 to 1 m over 8 kN/m3: at 3 m the average is 26 / 3, so zn = 2.6 m.
    Set_Layers({{Soil_Model_Liq_Sand, 0.0, 1.0, 10.0, 10.0}, {Soil_Model_Liq_Sand, 1.0, 10.0, 8.0, 8.0}});
    Set_Printed_Depths({3.0});
    Run_Layer(2);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    EXPECT_EQ(Line_Starting(report, "Normalized depth below ground surface in meters*"),
              "Normalized depth below ground surface in meters*       =        2.600 m");
    EXPECT_NE(report.find("The depth of the p-y curve was equated to the initial vertical stress divided \n"
                          "by 10 kN/m3, as recommended by Rollins, et al. (2005)\n"),
              std::string::npos);
    const double zn = 2.6, A = 3e-7 * std::pow(zn + 1, 6.05), B = 2.8 * std::pow(zn + 1, 0.11),
                 C = 2.85 * std::pow(zn + 1, -0.41);
    // Solves 15 = A (B y)^C for y in logarithms, then turns millimetres into metres: about 115 mm
    // at zn = 2.6. This form holds only where the limit binds; p150 is about 23 here.
    EXPECT_NEAR(Label_Value(report, "Yu "), std::exp(std::log(15 / A) / C - std::log(B)) / 1000.0, 5e-6);
}

TEST_F(LiqSand_Test, SecantModulusAndSoilMovement) {
    options_values.b_UseSoilMovement_ONE = true;
    Y_Soil_Node(9) = 0.01;  // node 9 at 2 m
    Y_Node(9) = 0.05;       // y = 0.04 m on the rising curve
    Y_Node(13) = 0.0;       // at rest
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const double p =
        3.6537543734515747 * 2.3104940037978387e-4 * std::pow(3.159667400126038 * 40.0, 1.8164571006756838);
    EXPECT_NEAR(Es_Node(9), p / 0.04, 1e-6 * p / 0.04);
    // The soil reaction Es (0.05 - 0.01) splits into a stiffness on the pile's own displacement
    // and a load Es x 0.01 from the soil's, about 1.39 kN/m.
    EXPECT_NEAR(Q_Node_Load(9), 0.01 * Es_Node(9), 1e-9);
    // At rest the secant at 3 mm (zn = 3 m: A = 3e-7 x 4^6.05, B = 2.8 x 4^0.11, C = 2.85 x
    // 4^-0.41), not 0: the curve has no stiffness at y = 0.
    const double rest = 3.6537543734515747 * 3e-7 * std::pow(4.0, 6.05) *
                        std::pow(2.8 * std::pow(4.0, 0.11) * 3.0, 2.85 * std::pow(4.0, -0.41)) / 0.003;
    // Pins the test's own formula to a number before the computed stiffness is compared with it.
    EXPECT_NEAR(rest, 63.714, 5e-4);
    EXPECT_NEAR(Es_Node(13), rest, 1e-9 * rest);
}

TEST_F(LiqSand_Test, UsCustomaryRunIsTheSameSoilConverted) {
    // The SI curve of a 0.6096 m pile at 3.048 m against the US curve of 24 in at 10 ft.
    Set_Layers({{Soil_Model_Liq_Sand, 0.0, 10.0, 9.0, 9.0}});
    Set_Pile(10.0, 0.6096, 40);
    Set_Printed_Depths({3.048});
    Run_Layer(1);
    const auto si = Line8_Points(capture->Plot());
    const double si_pmax = Label_Value(capture->Report(), "Upper limit on P");

    // The old capture is destroyed first; a plain assignment would build the new one while the old
    // one still existed. The SI results are already copied out by now.
    capture.reset();
    capture = std::make_unique<Channel_Capture>();
    options_values.IUNITS = i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_Liq_Sand, 0.0, 480.0, 0.03, 0.03}});
    Set_Pile(480.0, 24.0, 40);
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto us = Line8_Points(capture->Plot());
    const std::string report = capture->Report();
    // 5.710147152 converts kN/m to lb/in.
    EXPECT_NEAR(Label_Value(report, "Upper limit on P"), si_pmax * 5.710147152,
                5e-4 * 5.72);  // the SI value printed to 0.001
    EXPECT_NEAR(Label_Value(report, "Upper limit on P"), 318.132, 5e-4);
    EXPECT_NEAR(Label_Value(report, "Average effective unit weight "), 0.03 * 1728.0, 5e-4);
    ASSERT_EQ(us.size(), 17u);
    ASSERT_EQ(si.size(), 17u);
    for (int k = 1; k <= 17; ++k) {  // the limit binds in both: fifteenths of the same yu
        EXPECT_NEAR(us[k - 1].first, si[k - 1].first / 0.0254, 1e-6 * us[k - 1].first + 1e-12) << k;
        EXPECT_NEAR(us[k - 1].second, si[k - 1].second * 5.710147152, 1e-6 * us[k - 1].second + 1e-12) << k;
    }
    EXPECT_NE(capture->Plot().find("Line 8(2): y(in), p(lb/in), for liquefied sand"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
