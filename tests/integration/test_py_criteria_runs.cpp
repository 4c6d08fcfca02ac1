// Whole runs in the soils of the clay and sand criteria: the converged soil reaction of
// a node lies on the criterion's curve at the node's own deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// A 24 in steel pipe, 50 ft long, free head, 100 increments of 6 in, one soil layer,
// the p-y curve printed at 10 ft.
std::string Pipe_In(const std::string& soil_layers, const std::string& load = "1 1 20000 0 0 1") {
    std::string s = "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n";
    s += "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n";
    s += "PrintPYCurves YES\nEND OPTIONS\n";
    s += "SECTIONS\n1\n1\n11\n50\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n";
    s += "SOIL LAYERS\n" + soil_layers;
    s += "LOADING\n1\n" + load + "\n";
    return s + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10\nEND\n";
}

struct Curve_Case {
    const char* name;
    std::string soil, load;
    std::function<double(double)> p;  // the curve at 10 ft by hand, lb/in at y in
};

TEST(Criteria_Runs, ConvergedReactionLiesOnTheCurve) {
    const Curve_Case cases[] = {
        // Soft clay with J = 0.25: pu = 437.5 lb/in, y50 = 0.6 in.
        {"SoftClyJ", "1\n2 0 60\n50 500 0.01 0.25\n50 500 0.01 0.25\n", "1 1 20000 0 0 1",
         [](double y) { return y >= 4.8 ? 437.5 : 0.5 * 437.5 * std::cbrt(y / 0.6); }},
        // Stiff clay with k = 1000 pci: pu = 1933.333 lb/in, y50 = 0.3 in, k x = 120000.
        {"StfClyAK", "1\n5 0 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n", "1 1 80000 0 0 1",
         [](double y) {
             const double pu = 5800.0 / 3.0;
             return std::min(y >= 4.8 ? pu : 0.5 * pu * std::pow(y / 0.3, 0.25), 120000.0 * y);
         }},
        // API sand, 35 degrees, default k = 85.616 pci: A = 0.9, pu = 1827.142 lb/in.
        {"API Sand", "1\n7 0 60\n60 35 0\n60 35 0\n", "1 1 20000 0 0 1",
         [](double y) { return 0.9 * 1827.142 * std::tanh(y * 85.616 * 120.0 / (0.9 * 1827.142)); }},
    };
    for (const Curve_Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lgo_Result r = Run_Lgo(Pipe_In(c.soil, c.load));
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 17u);

        const auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), 101u);
        const auto& node = nodes[20];
        ASSERT_EQ(node[0], 120.0);
        const double y = std::fabs(node[1]), p = std::fabs(node[4]);
        ASSERT_GT(y, 2e-3);  // beyond any initial line
        EXPECT_NEAR(p, c.p(y), 2e-3 * c.p(y)) << "y = " << y;
    }
}

TEST(Criteria_Runs, EachSoilRunsStaticAndCyclicOnFlatAndSlopingGround) {
    // On sloping ground every printed depth gets a (+) and a (-) curve.
    const char* soils[] = {
        "1\n2 0 60\n50 500 0.01 0.25\n50 500 0.01 0.25\n", "1\n3 0 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n",
        "1\n4 0 60\n60 2000 0.005\n60 2000 0.005\n",       "1\n5 0 60\n60 2000 0.005 1000\n60 2000 0.005 1000\n",
        "1\n6 0 60\n60 35 0\n60 35 0\n",                   "1\n7 0 60\n60 35 0\n60 35 0\n"};
    for (const char* soil : soils)
        for (const bool cyclic : {false, true})
            for (const double slope : {0.0, 10.0}) {
                SCOPED_TRACE(std::string(soil, 3) + (cyclic ? " cyclic" : " static") + " slope " + std::to_string(slope));
                std::string input = Pipe_In(soil);
                if (cyclic) input.replace(input.find("END OPTIONS"), 11, "Loading CYCLIC\n100\nEND OPTIONS");
                input.replace(input.find("LOADING"), 7, "PILE BATTER AND SLOPE\n" + std::to_string(slope) + "\n0\nLOADING");
                const Lgo_Result r = Run_Lgo(input);
                ASSERT_TRUE(r.completed);
                ASSERT_EQ(r.status, 0) << r.report;
                const auto plot = Split_Lines(r.plot);
                const int curves = slope > 0.0 ? 2 : 1;
                EXPECT_EQ(Count_Containing(plot, "Line 7:  "), curves);
                EXPECT_EQ(Count_Containing(plot, "Line 7:  (-) "), curves - 1);
                EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 17u * curves);
                EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
            }
}

// The soft clays' printed block describes the curve of its points, which the last
// "Loading" line chooses: "Loading STATIC" after "Loading CYCLIC" with 10 cycles prints a
// static block (its last point is pu, not the cyclic plateau).
TEST(Criteria_Runs, SoftClayBlockFollowsTheLoadingSwitch) {
    struct Case {
        const char* name;
        std::string soil, static_pu, cyclic_pu;
    };
    const Case cases[] = {
        {"SoftClay", "1\n1 0 60\n50 500 0.01\n50 500 0.01\n", "Positive-y, static pu", "Positive-y, cyclic pu"},
        {"SoftClyJ", "1\n2 0 60\n50 500 0.01 0.25\n50 500 0.01 0.25\n", "pu_static", "pu_cyclic"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string input = Pipe_In(c.soil);
        input.replace(input.find("END OPTIONS"), 11, "Loading CYCLIC\n10\nLoading STATIC\nEND OPTIONS");
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.status, 0) << r.report;
        const auto report = Split_Lines(r.report);
        EXPECT_EQ(Count_Containing(report, "for Cyclic Loading"), 0);
        EXPECT_EQ(Count_Containing(report, "for Static Loading"), 1);
        EXPECT_EQ(Count_Containing(report, "Number of cycles"), 0);
        EXPECT_EQ(Count_Containing(report, c.cyclic_pu), 0);
        double pu_static = 0.0;
        for (const std::string& l : report)
            if (l.rfind(c.static_pu, 0) == 0) pu_static = std::stod(l.substr(57));
        const auto points = Plot_Records(r.plot, "Line 8(");
        ASSERT_EQ(points.size(), 17u);
        ASSERT_GT(pu_static, 0.0);
        EXPECT_NEAR(points[16][1], pu_static, 1e-3);
    }
}

TEST(Criteria_Runs, SandUnderClayPrintsItsCurveAtTheEquivalentDepth) {
    // Soft clay to 10 ft over API sand; the curve at 15 ft lies 5 ft into the sand, so
    // its equivalent depth is that of the sand's top in the layering table plus 5 ft.
    std::string input = Pipe_In("2\n1 0 10\n50 500 0.01\n50 500 0.01\n7 10 60\n60 35 0\n60 35 0\n");
    input.replace(input.find("1\n1 10\nEND"), 11, "1\n1 15\nEND");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;

    const auto report = Split_Lines(r.report);
    double top_equivalent = -1.0;
    for (std::size_t i = 0; i + 2 < report.size(); ++i)
        if (report[i].rfind("-----  ----------  ----------", 0) == 0) {
            std::istringstream row(report[i + 2]);  // layer 2
            int layer = 0;
            double top = 0.0;
            row >> layer >> top >> top_equivalent;
            ASSERT_EQ(layer, 2);
            EXPECT_EQ(top, 10.0);
        }
    ASSERT_GT(top_equivalent, 0.0);
    EXPECT_NE(top_equivalent, 10.0);  // the clay above shifts it
    double printed = -1.0;
    for (const std::string& l : report)
        if (l.rfind("Equiv. depth of p-y curve below ground surface", 0) == 0) printed = std::stod(l.substr(57));
    EXPECT_NEAR(printed, top_equivalent + 5.0, 1.5e-3);
}

}  // namespace
}  // namespace varek::test
