#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// SI: a 0.6 m pile, the pile head at the ground, gamma' 9 kN/m3, (N1)60-cs 10, neither
// residual strength nor e50 given. Expected values from the model's formulas.
class HyLiqSnd_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        options_values.IUNITS = i_Units_SI;
        Set_Unit_Labels(options_values.IUNITS);
        Set_Layers({{Soil_Model_HyLiqSnd, 0.0, 10.0, 9.0, 9.0}});
        Set_Soil(10.0, 10.0, 0.0, 0.0);
        Set_Pile(10.0, 0.6, 40);
        i_Dist_Load_Points(0) = 0;
    }
    static void Set_Soil(double n_top, double n_bottom, double sr, double e50) {
        SPT_Soil(1) = n_top;
        SPT_Soil(2) = n_bottom;
        Sur_Soil(1) = Sur_Soil(2) = sr;
        E50_Soil(1) = E50_Soil(2) = e50;
    }
    void Restart_Capture() {
        capture.reset();
        capture = std::make_unique<Channel_Capture>();
    }
};

TEST_F(HyLiqSnd_Test, DilativeBelowTheCrossingResidualAbove) {
    Set_Printed_Depths({2.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    struct Value {
        const char* label;
        double v, tol;
    };
    const Value values[] = {
        {"Computed value for residual shear strength", 11.8651, 5e-5},
        {"Value of Epsilon_50 computed from STP blowcount", 0.0156, 5e-5},
        {"Pu on Residual Curve", 44.022, 5e-4},
        {"Y50 on Residual Curve", 0.02335, 5e-6},
        {"Yu on Residual Curve", 0.18678, 5e-6},
        {"Yu on Dilative Curve ", 0.14115, 5e-6},
        {"Pu on Dilative Curve", 54.806, 5e-4},
        {"Intersection point y_i ", 0.11434, 5e-6},
        {"Intersection point p_i ", 37.379, 5e-4},
        {"Diameter Factor Pd", 3.653754, 5e-7},
    };
    for (const Value& v : values) EXPECT_NEAR(Label_Value(report, v.label), v.v, v.tol) << v.label;
    EXPECT_EQ(Line_Starting(report, "Number of intersection points"),
              "Number of intersection points between curves           =            1");
    EXPECT_EQ(Line_Starting(report, "A Coefficient"),
              "A Coefficient                                          =     0.000231");
    EXPECT_NE(report.find("NOTE: The lower section of the p-y curve is defined by dilative curve for \n"
                          "liquefied sand and the upper section is defined by residual stress curve.\n"),
              std::string::npos);

    // n = trunc(17 p_1i / pu_r) - 1 = 13: points 1..13 to the crossing, then to yu_r.
    const auto pts = Line8_Points(plot);
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_NEAR(pts[1].first, 0.00952804557916736, 1e-7 * 0.0095);
    EXPECT_NEAR(pts[1].second, 0.40958095895878893, 1e-6 * 0.41);
    EXPECT_NEAR(pts[12].first, 0.114337, 5e-7);
    EXPECT_NEAR(pts[12].second, 37.37887238358729, 1e-6 * 37.4);
    EXPECT_NEAR(pts[13].first, 0.1384829853811064, 1e-7 * 0.14);
    EXPECT_NEAR(pts[13].second, 39.84403481395657, 1e-6 * 39.8);
    EXPECT_NEAR(pts[15].first, 0.186776, 5e-7);
    EXPECT_NEAR(pts[15].second, 44.022, 5e-4);
    EXPECT_NEAR(pts[16].first, 0.280164, 5e-7);
    EXPECT_NEAR(pts[16].second, 44.022, 5e-4);
    EXPECT_NE(plot.find("Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(13): y(m), p(kN/m), hybrid model for liquefied sand"), std::string::npos);
}

TEST_F(HyLiqSnd_Test, ResidualStrengthFromTheBlowCount) {
    // 742.485 psf from N = 16 on; nothing below N = 5, where the curve is 0 (also at the
    // pile head, where the overburden term is 0 / 0) and its points run evenly to
    // max(yu_r, yu_d) = 8 x 2.5 x 0.6 x 0.05 = 0.6 m.
    options_values.IUNITS = i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_HyLiqSnd, 0.0, 480.0, 0.03, 0.03}});
    Set_Pile(480.0, 24.0, 40);
    struct Case {
        double N, sr_psf;
    };
    for (const Case c : {Case{16.0, 742.485}, Case{17.0, 742.485}, Case{10.0, 247.807}, Case{4.0, 0.0}}) {
        SCOPED_TRACE(c.N);
        Restart_Capture();
        Set_Soil(c.N, c.N, 0.0, 0.0);
        Set_Printed_Depths({0.0, 120.0});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report();
        EXPECT_NEAR(Label_Value(report, "Computed value for residual shear strength"), c.sr_psf, 5e-4);
        EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
        EXPECT_EQ(report.find("NaN"), std::string::npos);
        if (c.N < 5.0) {
            const auto pts = Line8_Points(capture->Plot());
            ASSERT_EQ(pts.size(), 34u);
            for (const auto& pt : pts) EXPECT_EQ(pt.second, 0.0);
            EXPECT_NEAR(pts[15].first, 0.6096 * 0.05 * 20.0 / 0.0254, 1e-6);
            EXPECT_NEAR(pts[16].first, 1.5 * 0.6096 * 0.05 * 20.0 / 0.0254, 1e-6);
        }
    }
}

TEST_F(HyLiqSnd_Test, DepthOfNoDescribedCaseDoesNotInheritTheCaseAbove) {
    // e50 from 0.02 at the top to 0.001 at 4 m: case 2 at 1 m; at 2 m yu_r < yu_d and
    // Pmax > pu_r with the crossing below yu_d, a combination no case describes.
    Set_Layers({{Soil_Model_HyLiqSnd, 0.0, 4.0, 9.0, 9.0}, {Soil_Model_HyLiqSnd, 4.0, 10.0, 9.0, 9.0}});
    Set_Soil(10.0, 10.0, 0.0, 0.0);
    E50_Soil(1) = 0.02;
    E50_Soil(2) = 0.001;
    Set_Printed_Depths({1.0, 2.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    const auto lines = Channel_Capture::Lines(report);
    std::vector<std::string> counts;
    for (const std::string& l : lines)
        if (l.rfind("Number of intersection points", 0) == 0) counts.push_back(l.substr(55));
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0], "=            1");
    EXPECT_EQ(counts[1], "=            0");
    EXPECT_EQ(report.find("NOTE:"), std::string::npos);  // the last depth's case has no note
    const auto pts = Line8_Points(capture->Plot());
    ASSERT_EQ(pts.size(), 34u);
    // Evenly to max(yu_r, yu_d) = yu_d = 0.141151 m, the 17th at 1.5 times it.
    EXPECT_NEAR(pts[17 + 1].first, 0.0094101, 5e-8);
    EXPECT_NEAR(pts[17 + 1].second, 0.40042, 5e-6);
    EXPECT_NEAR(pts[17 + 15].first, 0.141151, 5e-7);
    EXPECT_NEAR(pts[17 + 15].second, 44.022, 5e-4);
    EXPECT_NEAR(pts[17 + 16].first, 0.211727, 5e-7);
}

TEST_F(HyLiqSnd_Test, InputResidualStrengthStillTakesE50FromTheBlowCount) {
    Set_Soil(10.0, 10.0, 20.0, 0.0);  // 20 kPa: Np = 3 + 0.9 + 1.667, pu_r = 5.567 x 20 x 0.6 = 66.8
    Set_Printed_Depths({2.0});
    Run_Layer(1);
    const std::string report = capture->Report();
    EXPECT_EQ(Line_Starting(report, "Computed value for residual shear strength"), "");
    EXPECT_NEAR(Label_Value(report, "Value of Epsilon_50 computed from STP blowcount"), 0.0156, 5e-5);
    EXPECT_NEAR(Label_Value(report, "Pu on Residual Curve"), 66.8, 5e-4);
    EXPECT_NE(report.find("NOTE: The dilative curve defines the whole p-y curve for liquefied sand "),
              std::string::npos);
}

TEST_F(HyLiqSnd_Test, SecantModulusInBothUnitSystems) {
    Y_Node(9) = 0.05;  // node 9 at 2 m, on the dilative branch
    Y_Node(13) = 0.0;
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const double p =
        3.6537543734515747 * 2.3104940037978387e-4 * std::pow(3.159667400126038 * 50.0, 1.8164571006756838);
    EXPECT_NEAR(Es_Node(9), p / 0.05, 1e-6 * p / 0.05);
    // At rest (3 m) the secant at 3 mm, where the dilative curve (p = 0.19 kN/m) lies far
    // below the residual one (about 14 kN/m): as for liquefied sand alone.
    const double rest = 3.6537543734515747 * 3e-7 * std::pow(4.0, 6.05) *
                        std::pow(2.8 * std::pow(4.0, 0.11) * 3.0, 2.85 * std::pow(4.0, -0.41)) / 0.003;
    EXPECT_NEAR(Es_Node(13), rest, 1e-9 * rest);

    // US: 24 in at 10 ft in 0.033 pci soil, 1 in of deflection: the SI model converted
    // (p = 36.30313 lb/in from the formulas in SI units).
    options_values.IUNITS = i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_HyLiqSnd, 0.0, 480.0, 0.033, 0.033}});
    Set_Pile(480.0, 24.0, 40);
    Y_Node(11) = -1.0;
    n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), 36.30312823171182, 1e-6 * 36.3);
}

}  // namespace
}  // namespace varek::test
