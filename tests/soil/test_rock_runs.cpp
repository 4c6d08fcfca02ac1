// Piles in rock from an input file to the status code: the printed curves of each rock,
// and the converged soil reactions, which must lie on the criterion at each node.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// A 24 in elastic pile, 40 ft, EI 1.0E+12 lb-in^2, 100 increments, 20 kips at the head.
std::string Rock_Input(const std::string& layers, const std::string& depths, double shear = 20000.0) {
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n200\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.000001\nPrintPYCurves YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40\n2\n100000000\n24\n24\n452.389\n452.389\n10000\n10000\n"
           "SOIL LAYERS\n" +
           layers + "LOADING\n1\n1 1 " + std::to_string(shear) + " 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n" + depths +
           "END\n";
}

// One rock layer from the head to 50 ft. Unit weight 138.24 pcf = 0.08 pci.
const std::string Weak_Rock_Layer = "1\n10 0 50\n138.24 500 50000 50 0.0005\n138.24 500 50000 50 0.0005\n";
const std::string Massive_Rock_Layer =
    "1\n13 0 50\n138.24 5000 15 0.25 50 1000000 0\n138.24 5000 15 0.25 50 1000000 0\n";

double Report_Value(const std::string& report, const std::string& label) {
    for (const std::string& l : Split_Lines(report))
        if (l.rfind(label, 0) == 0 && l.size() > 57) return std::stod(l.substr(57));
    return std::nan("");
}

// Line 10: depth, y, M, V, p, EI.
struct Node_Result { double x, y, p; };
std::vector<Node_Result> Nodes(const std::string& plot) {
    std::vector<Node_Result> out;
    for (const auto& r : Plot_Records(plot, "Line 10(")) out.push_back({r.at(0), r.at(1), r.at(4)});
    return out;
}

// The rock mark of layer 1 belongs to its own call: sand in layer 1 of a later call
// prints its curve as in a fresh process, at its equivalent depth, not as a layer below
// rock.
TEST(Rock_Runs, RockMarkOfLayerOneDoesNotCarryIntoTheNextCall) {
    const std::string sand = Rock_Input("1\n6 0 50\n60 35 0\n60 35 0\n", "1\n1 5\n");
    const Lgo_Result fresh = Run_Lgo(sand);
    ASSERT_TRUE(fresh.completed);
    ASSERT_EQ(fresh.status, 0) << fresh.report;
    EXPECT_NE(fresh.report.find("This p-y curve is computed using the equivalent depth."), std::string::npos);

    Lgo_Call rock, then_sand;
    rock.input_text = Rock_Input(Weak_Rock_Layer, "1\n1 2\n", 200000.0);
    then_sand.input_text = sand;
    const std::vector<Lgo_Result> runs = Run_Lgo_Sequence({rock, then_sand});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].status, 0);
    EXPECT_EQ(runs[1].status, 0);
    EXPECT_EQ(runs[1].report.find("below one or more layers of rock"), std::string::npos);
    EXPECT_EQ(runs[1].plot, fresh.plot);
}

TEST(Rock_Runs, WeakRockPileConvergesWithItsReactionsOnTheCurve) {
    const Lgo_Result r = Run_Lgo(Rock_Input(Weak_Rock_Layer, "1\n1 2\n", 200000.0));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    EXPECT_NEAR(Report_Value(r.report, "Pu "), 19200.0, 1e-3);
    EXPECT_NEAR(Report_Value(r.report, "Y_A "), 3.37474e-4, 1e-9);
    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[1][1], 3931.30, 0.01);

    // At every node below the head: |p| = p(|y|) of the curve at the node's depth.
    const auto nodes = Nodes(r.plot);
    ASSERT_EQ(nodes.size(), 101u);
    const double alpha = 1.0 - 0.006666666667 * 50.0, b = 24.0, yrm = 0.012;
    int linear = 0, curved = 0;
    for (const Node_Result& n : nodes) {
        const double xr = n.x + 1e-8;
        const double pu = xr <= 3 * b ? alpha * 500.0 * b * (1 + 1.4 * xr / b) : 5.2 * alpha * 500.0 * b;
        const double Kir = xr <= 3 * b ? 50000.0 * (100 + 400 * xr / (3 * b)) : 500 * 50000.0;
        const double yA = std::pow(pu / (2 * std::pow(yrm, 0.25) * Kir), 1.333);
        const double y = std::fabs(n.y);
        if (y < 1e-9) continue;
        const double p = y < yA ? Kir * y : std::min(pu, 0.5 * pu * std::pow(y / yrm, 0.25));
        EXPECT_NEAR(std::fabs(n.p), p, 1e-3 * p + 1e-6) << "depth " << n.x;
        ++(y < yA ? linear : curved);
    }
    // Both parts of the curve are met.
    EXPECT_GT(linear, 10);
    EXPECT_GT(curved, 3);
}

TEST(Rock_Runs, MassiveRockPileConvergesWithItsReactionsOnTheCurve) {
    const Lgo_Result r = Run_Lgo(Rock_Input(Massive_Rock_Layer, "1\n1 5\n", 100000.0));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);

    // The printed curve at 5 ft: the Hoek-Brown hand values, mi 10 from rock type 15.
    EXPECT_NEAR(Report_Value(r.report, "Hoek-Brown Material Index, mi"), 10.0, 0.0);
    EXPECT_NEAR(Report_Value(r.report, "p_u (deep conditions control)"), 13195.924, 5e-4);
    EXPECT_NEAR(Report_Value(r.report, "K_i "), 319483.631, 5e-4);
    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[5][0], 0.0413039, 1e-7);
    EXPECT_NEAR(points[5][1], 6597.96, 0.01);
    EXPECT_NEAR(points[16][0], 1.18955, 1e-5);
    EXPECT_NEAR(points[16][1], 12753.11, 0.01);

    // The nodal reactions against the curve rebuilt at each node from the formulas.
    const double qu = 5000.0, mb = 10.0 * std::exp(-50.0 / 28.0), s = std::exp(-50.0 / 9.0), g = 0.08, b = 24.0;
    const double pi = 3.141592653589793;
    const double Em = 1.0e4 * std::exp(50.0 / 21.7);
    const double Ki = 2.0 * Em * std::exp(-0.5) * std::pow(1.0e12 / (Em * std::pow(b, 4)), 0.284);
    auto hb = [&](double s3, double& s1, double& phi, double& c) {
        s1 = s3 + qu * std::sqrt(mb * s3 / qu + s);
        const double D = s1 - s3, sn = s3 + D * D / (2 * D + 0.5 * mb * qu);
        const double tau = (sn - s3) * std::sqrt(1 + mb * qu / (2 * D));
        phi = pi / 2 - std::asin(std::min(1.0, 2 * tau / D));
        c = tau - sn * std::tan(phi);
    };
    const auto nodes = Nodes(r.plot);
    ASSERT_EQ(nodes.size(), 101u);
    int checked = 0;
    for (const Node_Result& n : nodes) {
        const double H = n.x, y = std::fabs(n.y);
        if (y < 1e-9) continue;
        double s1, phi, c;
        hb(g * H / 3, s1, phi, c);
        const double th = phi / 2, be = pi / 4 + phi / 2, Ka = std::pow(std::tan(pi / 4 - phi / 2), 2);
        const double Ko = 1 - std::sin(phi), sm = 0.5 * g * H, tb = std::tan(be), tt = std::tan(th);
        const double C1 = H * tb / std::cos(th) * (Ko * sm * std::tan(phi) + c);
        const double C2 = ((g * H * b + g * H * H * tb * tt) * tb + 2 * C1 * std::cos(th) * std::cos(be) +
                           (2 * H * tb * tt + b) * c) /
                          (std::sin(be) - std::tan(phi) * std::cos(be));
        const double C3 = (2 * H * tb * tt + b) * c / std::cos(be) + std::tan(phi) * C2;
        const double C4 = H * tb * Ko * sm / std::cos(th);
        const double C5 = std::max(0.0, (H - 2 * c / (std::sqrt(Ka) * g)) * Ko * b * g);
        const double pus = (2 * C1 * std::cos(th) + C3) * std::sin(be) + C2 * std::cos(be) - 2 * C4 * std::sin(th) - C5;
        double d1, dphi, dc;
        hb(g * H, d1, dphi, dc);
        const double Kad = std::pow(std::tan(pi / 4 - dphi / 2), 2);
        const double Pa = std::max(0.0, g * H * Kad - 2 * dc * std::sqrt(Kad));
        const double pud = b * (pi / 4 * d1 - Pa + 2 * 5.4194 * std::sqrt(qu) / 3);
        const double pu = std::min(pus, pud);
        const double p = y / (1 / Ki + y / pu);
        EXPECT_NEAR(std::fabs(n.p), p, 1e-3 * p + 1e-6) << "depth " << n.x;
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

TEST(Rock_Runs, RockBelowSoilAndUnderOtherRockPrintsEachCurve) {
    // Soft clay 0-2 ft, vuggy limestone 2-4 ft, weak rock 4-50 ft: the weak-rock curve 1 ft
    // into its layer counts the vuggy layer but not the clay (xr = 36 in).
    const std::string layers =
        "3\n1 0 2\n50 400 0.01\n50 400 0.01\n11 2 4\n138.24 2000\n138.24 2000\n"
        "10 4 50\n138.24 500 50000 50 0.0005\n138.24 500 50000 50 0.0005\n";
    const Lgo_Result r = Run_Lgo(Rock_Input(layers, "2\n1 3\n2 5\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    EXPECT_NE(r.report.find("p-y Curve for Vuggy Limestone (Strong Rock) Criteria"), std::string::npos);
    EXPECT_NEAR(Report_Value(r.report, "Xr "), 36.0, 1e-9);
    const auto plot = Split_Lines(r.plot);
    EXPECT_EQ(Count_Containing(plot, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1"), 1);
    EXPECT_EQ(Count_Containing(plot, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 2"), 1);
    EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 34u);
}

// Vuggy limestone of qu 6000 psi (su above the criterion's 2500 psi) from the head down:
// the strength warning is counted once for each of the 100 nodes below the layer top in
// every pass over the layer: the pre-pass, the first moduli, and the update after every
// iteration but the converging one.
TEST(Rock_Runs, VuggyLimestoneWarningIsCountedOncePerNodeAndPass) {
    const Lgo_Result r = Run_Lgo(Rock_Input("1\n11 0 50\n138.24 6000\n138.24 6000\n", "1\n1 5\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, -308) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_FALSE(iterations.empty());
    const int converged_at = iterations.back().it;
    ASSERT_GT(converged_at, 5);
    // The printed curve at 1 ft lies below the top too and counts once more.
    const int passes = 1 + 1 + (converged_at - 1);
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "The following warning was reported " + std::to_string(100 * passes + 1) + " times"))
        << r.report.substr(r.report.size() > 2000 ? r.report.size() - 2000 : 0);
}

// "Piedmont" has no class for the rock strength: at the interface the rock's own top
// value, 5000 psi, holds, and the run goes on.
TEST(Rock_Runs, MassiveRockOnAnInterfaceBelowPiedmontReadsItsOwnStrength) {
    // The node at 10 ft lies on the interface (100 increments of 0.4 ft); so does the
    // first printed curve, which the rock prints.
    const std::string layers =
        "2\n12 0 10\n138.24 1 10 0 0 0\n138.24 1 10 0 0 0\n"
        "13 10 50\n138.24 5000 15 0.25 50 1000000 0\n138.24 5000 15 0.25 50 1000000 0\n";
    const Lgo_Result r = Run_Lgo(Rock_Input(layers, "2\n1 10\n2 20\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const std::size_t rock = r.report.find("p-y Curve Computed Using the Criteria for Massive Rock");
    ASSERT_NE(rock, std::string::npos) << r.report;
    const std::string curve = r.report.substr(rock);
    EXPECT_EQ(Report_Value(curve, "Depth of p-y curve below pile head"), 10.0);
    EXPECT_EQ(Report_Value(curve, "Uniaxial compressive strength"), 5000.0);
}

}  // namespace
}  // namespace varek::test
