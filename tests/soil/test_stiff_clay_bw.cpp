#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

double Report_Value(const std::string& report, const std::string& label) {
    const std::string line = Line_Starting(report, label);
    return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
}

// c = 2000 psf, gamma = 60 pcf, e50 = 0.005, k = 1000 pci, b = 24 in. At 10 ft by hand:
// pct = (gamma x + 2 c) b + 2.83 c x = 5483.333, pcd = 11 c b = 3666.667 = pc,
// x / b = 5 so As = 0.6 and Ac = 0.3, y50 = e50 b = 0.12 in.
class StfClyBW_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_StfClyBW, 0.0, 600.0, 60 * pcf, 60 * pcf, 2000 * psf, 2000 * psf, 0.005, 0.005}});
        K_Soil_Top(1) = K_Soil_Bottom(1) = 1000.0;
        Set_Pile(480.0, 24.0, 40);  // node 11 at 10 ft
        i_Dist_Load_Points(0) = 0;
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

constexpr double pc = 11.0 * 2000 * psf * 24.0;

TEST_F(StfClyBW_Test, PrintedCurvesMatchTheHandValues) {
    struct Point {
        int k;
        double y, p;
    };
    struct Case {
        bool cyclic;
        double k, pu;
        std::vector<Point> points;
    };
    const double pr_static = pc * (0.5 * std::sqrt(3.6) - 0.411 - 0.45);  // 321.505
    const Case cases[] = {
        // The residual is reached continuously at 18 As y50 (point 16).
        {false, 1000.0, 321.505, {{2, 0.036, 1004.158}, {10, 0.324, 2047.048}, {16, 1.296, pr_static}, {17, 1.368, pr_static}}},
        // yp = 4.1 As y50 = 0.2952; Ac pc = 1100 at 0.45 yp, 0.936 Ac pc at 0.6 yp.
        {true, 400.0, 109.560, {{1, 0.0, 0.0}, {10, 0.13284, 1100.0}, {13, 0.17712, 0.936 * 1100.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyclic ? "cyclic" : "static");
        capture.reset();
        SetUp();
        options_values.b_Loading_CYCLIC = c.cyclic;
        options_values.rd_Number_of_Cycles = c.cyclic ? 100.0 : 0.0;
        K_Soil_Top(1) = K_Soil_Bottom(1) = c.k;
        Set_Printed_Depths({120.0});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report(), plot = capture->Plot();

        EXPECT_NEAR(Report_Value(report, "pct "), 5483.333, 5e-4);
        EXPECT_NEAR(Report_Value(report, "pcd "), 3666.667, 5e-4);
        EXPECT_NEAR(Report_Value(report, "pc "), 3666.667, 5e-4);
        EXPECT_NEAR(Report_Value(report, "pu "), c.pu, 5e-4);
        EXPECT_NEAR(Report_Value(report, "Average cohesion between ground surface and depth"), 2000.0, 1e-9);
        EXPECT_NEAR(Report_Value(report, "k "), c.k, 0.0);

        const auto points = Line8_Points(plot);
        ASSERT_EQ(points.size(), 17u);
        for (const Point& p : c.points) {
            EXPECT_NEAR(points[p.k - 1].first, p.y, 1e-7) << p.k;
            EXPECT_NEAR(points[p.k - 1].second, p.p, 5e-4) << p.k;
        }
        if (c.cyclic) {
            // Written by the real-value writer: no p-y row layout, no empty line after.
            EXPECT_NE(report.find("\n       0.132840            1100.\n       0.147600            1095.\n"), std::string::npos);
            EXPECT_EQ(Line_Starting(report, "Number of Cycles of Loading").substr(55), "=         100. cycles");
            EXPECT_NE(plot.find("Line 8(10): y(in), p(lb/in), for cyclic stiff clay w/free water"), std::string::npos);
        } else {
            EXPECT_NE(report.find("\n       0.03600        1004.15802\n"), std::string::npos);
            EXPECT_NE(plot.find("Line 8(10): y(in), p(lb/in), for static stiff clay w/free water"), std::string::npos);
        }
        EXPECT_NE(plot.find("Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"),
                  std::string::npos);
    }
}

TEST_F(StfClyBW_Test, InitialLineCutsTheCurveAndGivesTheModulusAtRest) {
    // At 1 ft k x = 12000: at rest Es = k x; a small deflection follows the line.
    Y_Node(2) = 0.0;
    Y_Node(3) = 1e-4;  // 2 ft: 0.5 pc sqrt(y / y50) far above k x y = 2.4
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_DOUBLE_EQ(Es_Node(2), 12000.0);
    EXPECT_NEAR(Es_Node(3), 24000.0, 1e-6);
    EXPECT_EQ(Es_Node(1), 0.0);  // at the ground surface k x = 0
}

TEST_F(StfClyBW_Test, ModulusOfSubgradeReactionFromTheLayerOrTheDefault) {
    // c = 3000 psf takes 1000 pci static and 400 cyclic when the top k is 0 or less; a
    // bottom k of 0 takes the top one, also in the layer table.
    struct Case {
        double kt, kb;
        bool cyclic;
        double k, kb_after;
    };
    const Case cases[] = {{-1.0, 0.0, false, 1000.0, -1.0},
                          {0.0, 700.0, true, 400.0, 700.0},
                          {300.0, 0.0, false, 300.0, 300.0}};
    for (const Case& c : cases) {
        Cohesion_Soil(1) = Cohesion_Soil(2) = 3000 * psf;
        K_Soil_Top(1) = c.kt;
        K_Soil_Bottom(1) = c.kb;
        options_values.b_Loading_CYCLIC = c.cyclic;
        Y_Node.fill(0.0);
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_DOUBLE_EQ(Es_Node(11), c.k * 120.0) << c.kt;
        EXPECT_EQ(K_Soil_Bottom(1), c.kb_after) << c.kt;
    }
}

TEST_F(StfClyBW_Test, AverageStrengthBelowTheFirstLayerIsTheMeanOfTwoDepths) {
    // Layer 2 from 120 to 150 in; its strength rises 10 psi per ft: 30 psi at 11 ft, 40 at 12 ft.
    Set_Layers({{Soil_Model_StfClyBW, 0.0, 120.0, 60 * pcf, 60 * pcf, 10.0, 10.0, 0.005, 0.005},
                {Soil_Model_StfClyBW, 120.0, 150.0, 60 * pcf, 60 * pcf, 20.0, 45.0, 0.005, 0.005},
                {Soil_Model_StfClyBW, 150.0, 600.0, 60 * pcf, 60 * pcf, 50.0, 50.0, 0.005, 0.005}});
    K_Soil_Top(2) = K_Soil_Bottom(2) = 1000.0;
    Set_Printed_Depths({132.0, 144.0});
    Run_Layer(2);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    // The first depth takes its own strength, the next one the mean of the two (in psf).
    const std::string report = capture->Report();
    const std::string label = "Average cohesion between ground surface and depth";
    const std::size_t first = report.find(label);
    ASSERT_NE(first, std::string::npos) << report;
    EXPECT_NEAR(Report_Value(report, label), 30.0 * 144.0, 1e-9);
    EXPECT_NEAR(Report_Value(report.substr(first + 1), label), (30.0 + 40.0) / 2.0 * 144.0, 1e-9);
}

TEST_F(StfClyBW_Test, ZeroStrengthBelowTheFirstNodeIsInputError14) {
    Cohesion_Soil(1) = Cohesion_Soil(2) = 0.0;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 114);
    const std::string block =
        "**** Input Data Error No. 14 ****\n\n"
        "An error was detected in the input data used to compute p-y curves in \n"
        "stiff clay with free water.\n\n"
        "Problem:  A zero was input for the cohesion of a stiff clay. \n\n"
        "Solution:  Check and compare the values of shear strength and revise the \n"
        "input so that the strength values are correct for the soil type specified.\n";
    EXPECT_NE(capture->Report().find(block), std::string::npos);
    EXPECT_NE(capture->Messages().find(block), std::string::npos);
}

}  // namespace
}  // namespace varek::test
