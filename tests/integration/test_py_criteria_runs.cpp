// Whole runs in the soils of the clay and sand criteria: the converged soil reaction of
// a node lies on the criterion's curve at the node's own deflection.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

}  // namespace
}  // namespace varek::test
