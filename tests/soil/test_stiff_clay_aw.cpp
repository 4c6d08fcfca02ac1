// The two stiff clays without free water: "StfClyAW" and "StfClyAK" (with initial k).
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

// The number starts two columns after the "=" at column 55, so the text from column 57 on goes to
// std::stod. A missing or short line gives NaN, and since no comparison with NaN holds, the
// EXPECT_NEAR that receives it fails.
double Report_Value(const std::string& report, const std::string& label) {
    const std::string line = Line_Starting(report, label);
    return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
}

// c = 2000 psf, gamma = 60 pcf, e50 = 0.005, b = 24 in. At 10 ft by hand:
// Pct = (0.5 x + 3 b) c + gamma x b = 1933.333 < Pcd = 9 c b = 3000, y50 = 0.3 in.
constexpr double pu = (0.5 * 120.0 + 72.0) * 2000 * psf + 60 * pcf * 120.0 * 24.0;

class StiffClayNoWater_Test : public Soil_Test {
protected:
    void Profile(int code) {
        Set_Layers({{code, 0.0, 600.0, 60 * pcf, 60 * pcf, 2000 * psf, 2000 * psf, 0.005, 0.005}});
        // Equal values at top and bottom keep k at 1000 pci over the depth, so the initial line at
        // node 11 has the slope k x = 1000 x 120 = 120000.
        K_Soil_Top(1) = K_Soil_Bottom(1) = 1000.0;
        Set_Pile(480.0, 24.0, 40);  // node 11 at 10 ft
        i_Dist_Load_Points(0) = 0;
    }
    // The nodes have to be assigned to the layer first, because Run_Layer(1) then turns the Y_Node
    // of that layer's nodes into Es_Node.
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
    // p at the deflection of node 11 (at rest: the modulus itself).
    static double p_at_10_ft(double y) {
        // Deflections left by an earlier call are cleared, so only node 11 is displaced.
        Y_Node.fill(0.0);
        Y_Node(11) = y;
        Compute();
        // Es_Node holds the secant modulus p / y. At y = 0 the product would be 0 whatever the
        // modulus, hence the separate return.
        return y > 0.0 ? Es_Node(11) * y : Es_Node(11);
    }
};

// With y / y50 = 16 r^4 and r = (k - 1) / 15, the static curve 0.5 pu (y / y50)^0.25 gives 0.5 pu
// x 2 r = pu r. For N = 100 both the reach and the stretched y50 grow by 2.2, which cancels.
TEST_F(StiffClayNoWater_Test, PrintedCurveRisesInEqualStepsOfPu) {
    // The points (16 + 9.6 log10 N) ((k - 1) / 15)^4 y50 sit where the quarter-power curve,
    // stretched by 1 + 0.6 log10 N, gives pu (k - 1) / 15: the same p for any N.
    for (const bool cyclic : {false, true}) {
        SCOPED_TRACE(cyclic ? "cyclic" : "static");
        // Both loadings run inside one test, so the capture and the fixture are set up anew;
        // otherwise the searches below could hit the text of the static pass.
        capture.reset();
        SetUp();
        Profile(Soil_Model_StfClyAW);
        options_values.b_Loading_CYCLIC = cyclic;
        options_values.rd_Number_of_Cycles = cyclic ? 100.0 : 0.0;
        Set_Printed_Depths({120.0});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        // The run writes the count back: a static 0 becomes 1, for which log10 N = 0 and the curve
        // is not stretched.
        EXPECT_EQ(options_values.rd_Number_of_Cycles, cyclic ? 100.0 : 1.0);
        const std::string report = capture->Report(), plot = capture->Plot();

        EXPECT_NEAR(Report_Value(report, "Pct"), 1933.333, 5e-4);
        EXPECT_NEAR(Report_Value(report, "Pcd"), 3000.0, 5e-4);
        EXPECT_NEAR(Report_Value(report, "Pu "), 1933.333, 5e-4);
        EXPECT_NEAR(Report_Value(report, "y50"), 0.3, 1e-12);
        EXPECT_NEAR(Report_Value(report, "Equiv. depth of p-y curve below ground surface"), 10.0, 0.0);
        const std::string cycles = Line_Starting(report, "Number of cycles of loading");
        // The static report has no such line. The check for empty comes first because substr(55)
        // on an empty string throws.
        EXPECT_EQ(cycles.empty() ? "" : cycles.substr(55), cyclic ? "=         100. cycles" : "");

        const auto points = Line8_Points(plot);
        ASSERT_EQ(points.size(), 17u);
        // For N = 100 the stretch is 9.6 log10(100) = 19.2, so the reach is 35.2 times y50 instead
        // of 16.
        const double reach = cyclic ? 16.0 + 19.2 : 16.0;
        for (int k = 1; k <= 16; ++k) {
            const double r = (k - 1) / 15.0;
            EXPECT_NEAR(points[k - 1].first, reach * r * r * r * r * 0.3, 1e-6) << k;
            EXPECT_NEAR(points[k - 1].second, pu * (k - 1) / 15.0, 1e-4) << k;
        }
        // Point 17 lies a quarter beyond point 16, at 6.0 in static and 13.2 in cyclic, and shows
        // that p stays at pu past the end of the curve.
        EXPECT_NEAR(points[16].first, 1.25 * reach * 0.3, 1e-6);
        EXPECT_NEAR(points[16].second, pu, 1e-4);
        EXPECT_NE(plot.find("Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1"),
                  std::string::npos);
        EXPECT_NE(plot.find("Line 8(2): y(in), p(lb/in), for stiff clay w/o water"), std::string::npos);
    }
}

TEST_F(StiffClayNoWater_Test, WithoutInitialKTheCurveAndItsSmallDeflectionModulus) {
    Profile(Soil_Model_StfClyAW);
    // Below 2e-5 b the static secant there: 0.5 pu (y50 / ys)^0.75 / y50 = 402777.8.
    EXPECT_NEAR(p_at_10_ft(0.0), 0.5 * pu * 125.0 / 0.3, 1e-6);
    // The factor 125 comes from ys = 2e-5 x 24 = 0.00048 in: y50 / ys = 625 and 625^0.75 = 125.
    EXPECT_NEAR(p_at_10_ft(0.0), 402777.8, 0.05);
    // Cyclic, N = 100: y50 stretched by 2.2, pu from 16 x 0.66 = 10.56 in.
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 100.0;
    // Up to 10.56 in each fourfold deflection raises p by 4^0.25 = 1.414, as from 793.727 to
    // 1122.499. The last pair lies beyond that limit and has to stay at pu.
    const double expected[][2] = {{0.3, 793.727}, {1.2, 1122.499}, {4.8, 1587.454}, {10.56, 1933.333}, {20.0, 1933.333}};
    for (const auto& e : expected) EXPECT_NEAR(p_at_10_ft(e[0]), e[1], 5e-4) << e[0];
}

// A deflection of 0 falls on the side of the non-positive ones, so at 10 degrees the modulus at
// rest is multiplied by 1 / (1 - 0.1763) = 1.214, while a positive deflection gets 1 / (1 +
// 0.1763) = 0.850.
TEST_F(StiffClayNoWater_Test, ZeroDeflectionOnSlopingGroundTakesTheNegativeFactor) {
    Profile(Soil_Model_StfClyAW);
    // Taken before the slope is set, as the reference for the ratio below.
    const double flat = p_at_10_ft(0.0);
    const double theta = 10.0 * 3.141592653589793 / 180.0;
    other_blocks_values.Slope_Minus_Batter = theta;
    EXPECT_NEAR(p_at_10_ft(0.0) / flat, 1.0 / (1.0 - std::tan(theta)), 1e-9);
    // At y = y50 the static curve on flat ground gives exactly 0.5 pu, so this ratio is the slope
    // factor alone.
    EXPECT_NEAR(p_at_10_ft(0.3) / (0.5 * pu), 1.0 / (1.0 + std::tan(theta)), 1e-9);
}

TEST_F(StiffClayNoWater_Test, InitialLineCapsTheCurve) {
    Profile(Soil_Model_StfClyAK);
    // k x = 1000 x 120: the line governs at 0.001 in, the curve at 0.01 in.
    EXPECT_DOUBLE_EQ(p_at_10_ft(0.0), 120000.0);
    // The curve alone would give about 232 lb/in here, so the smaller value of the line, 120000 x
    // 0.001 = 120, is taken. At 0.01 in the line has risen to 1200 and the curve is the smaller
    // one.
    EXPECT_NEAR(p_at_10_ft(0.001), 120.0, 1e-9);
    EXPECT_NEAR(p_at_10_ft(0.01), 0.5 * pu * std::pow(0.01 / 0.3, 0.25), 1e-9);
    EXPECT_NEAR(p_at_10_ft(0.01), 413.044, 5e-4);
    // At the ground surface k x = 0: no resistance, even beyond 16 y50 where the
    // curve alone would be pu.
    Y_Node(1) = 100.0;
    // Called directly, since p_at_10_ft would clear the deflection just given to node 1.
    Compute();
    EXPECT_EQ(Es_Node(1), 0.0);
}

TEST_F(StiffClayNoWater_Test, InitialKFromTheLayerOrTheDefault) {
    // c = 3000 psf: default 1000 pci static, 400 cyclic.
    struct Case {
        double kt, kb;
        bool cyclic;
        // k is the value expected at 10 ft, and kb_after the bottom entry of the layer table after
        // the run.
        double k, kb_after;
    };
    // A top k of 0 selects the default for the whole layer: the bottom 700 is neither used nor
    // changed, as interpolation would give 940 at 10 ft. A bottom k of 0 takes the top one, also
    // in the table. With both given, k is linear in depth, here 300 + 40 = 340.
    const Case cases[] = {{0.0, 700.0, false, 1000.0, 700.0},
                          {0.0, 0.0, true, 400.0, 0.0},
                          {300.0, 0.0, false, 300.0, 300.0},
                          {300.0, 500.0, false, 300.0 + 200.0 * 120.0 / 600.0, 500.0}};
    Profile(Soil_Model_StfClyAK);
    for (const Case& c : cases) {
        Cohesion_Soil(1) = Cohesion_Soil(2) = 3000 * psf;
        // Both entries are set again for each case because the run may overwrite the bottom one.
        K_Soil_Top(1) = c.kt;
        K_Soil_Bottom(1) = c.kb;
        options_values.b_Loading_CYCLIC = c.cyclic;
        options_values.rd_Number_of_Cycles = c.cyclic ? 10.0 : 0.0;
        EXPECT_NEAR(p_at_10_ft(0.0), c.k * 120.0, 1e-9) << c.kt << " " << c.kb;
        EXPECT_EQ(K_Soil_Bottom(1), c.kb_after);
    }
}

TEST_F(StiffClayNoWater_Test, NumberOfCyclesWithInitialK) {
    // Only 0 becomes 1; a negative count stays in the table but the curve treats it as 1.
    Profile(Soil_Model_StfClyAK);
    options_values.b_Loading_CYCLIC = true;
    // At 2 in the initial line would give 240000 lb/in, so the curve governs, and 2 in is still
    // short of 16 y50 = 4.8 in, where it becomes flat.
    const double static_p = 0.5 * pu * std::pow(2.0 / 0.3, 0.25);
    for (const double n : {0.0, -5.0}) {
        options_values.rd_Number_of_Cycles = n;
        EXPECT_NEAR(p_at_10_ft(2.0), static_p, 1e-9) << n;
        EXPECT_EQ(options_values.rd_Number_of_Cycles, n == 0.0 ? 1.0 : n);
    }
}

TEST_F(StiffClayNoWater_Test, CyclicPrintedBlockWithInitialK) {
    Profile(Soil_Model_StfClyAK);
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 100.0;
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NE(report.find("p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water\n"
                          "with Option of Defining Initial k\n"),
              std::string::npos);
    EXPECT_EQ(Line_Starting(report, "kpy").substr(55), "=        1000. pci");
    EXPECT_EQ(Line_Starting(report, "y50").substr(55), "=        0.300 in ");
    EXPECT_EQ(Line_Starting(report, "Number of Cycles of Loading").substr(55), "=         100. cycles");
    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    // Point 2 lies at 10.56 / 15^4 = 0.000209 in, where the line gives about 25 lb/in against 129
    // from the curve.
    EXPECT_NEAR(points[1].second, std::min(120000.0 * points[1].first, pu / 15.0), 1e-4);  // the line at point 2
    EXPECT_NEAR(points[16].second, pu, 1e-4);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for stiff clay w/o water with k"), std::string::npos);
}

TEST_F(StiffClayNoWater_Test, ZeroStrengthBelowTheFirstNodeIsInputError13) {
    struct Case {
        int code;
        const char* solution;
    };
    // The two criteria word the solution with different spacing and line breaks, and the search
    // below needs an exact match.
    const Case cases[] = {
        {Soil_Model_StfClyAW, "Solution: Please check the values of soil shear strength and revise the input data.\n"},
        {Soil_Model_StfClyAK, "Solution:  Please check the values of soil shear strength and revise \nthe input data.\n"},
    };
    for (const Case& c : cases) {
        capture.reset();
        SetUp();
        Profile(c.code);
        Cohesion_Soil(1) = Cohesion_Soil(2) = 0.0;
        Compute();
        // The stored number is 100 above the one printed in the message.
        EXPECT_EQ(errors_values.i_Error_Number, 113);
        const std::string block = std::string("**** Input Data Error No. 13 ****\n\n"
                                              "An error was detected in the input data.\n"
                                              "Problem:  Zero was input for cohesion of stiff clay without free water.\n\n") +
                                  c.solution;
        const std::string report = capture->Report(), messages = capture->Messages();
        EXPECT_NE(report.find(block), std::string::npos) << c.code;
        EXPECT_NE(messages.find(block), std::string::npos) << c.code;
    }
}

}  // namespace
}  // namespace varek::test
