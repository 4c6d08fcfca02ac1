// Nodes on layer boundaries, from the input file to the status code. A node that the
// boundary tolerance puts in a layer (a trial length of a pile-length study may put one
// a few 1e-15 in above a layer top) reads the layer at that boundary: its study equals
// that of the same input with the top entered at the node's own depth, where no
// tolerance is needed. A frozen-soil layer, which has no criterion, beside layers that
// have one: the run goes on and its nodes keep the moduli the case gave them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

std::string Boundary_Fixture(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/boundaries/" + name);
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Every "{top}" of the layer records replaced.
std::string With_Top(std::string layers, const std::string& top) {
    for (std::size_t at = layers.find("{top}"); at != std::string::npos; at = layers.find("{top}"))
        layers.replace(at, 5, top);
    return layers;
}

// A 24 in steel pipe, elastic, free head, 2000 lb at the head, the pile-length study asked for.
std::string Study_Input(const std::string& length, int increments, const std::string& layers) {
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n" + std::to_string(increments) +
           "\nIterationsLimit\n500\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n" + length + "\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n"
           "SOIL LAYERS\n" + layers + "LOADING\n1\n1 1 2000 0 0 0\nEND\n";
}

// The study's rows: length, head deflection, largest moment and shear.
std::vector<std::vector<double>> Study_Rows(const Lgo_Result& r) { return Plot_Records(r.plot, "Line 12:"); }

// The inputs of the report: massive rock from 1.8 ft, whose 27 ft pile of 60 increments
// has node 6 of trial length 5 at 21.599999999999998 in (the top, 21.6 in); cemented silt
// from 0.6662 ft, whose node 6 of trial 17 lies at 7.994399999999999 in. Each stopped
// (input error 83, runtime error 46 at "-0.000 ft" below the ground surface).
TEST(Layer_Boundary_Runs, StudiesOfTheReportEqualThoseWithTheTopAtTheNodesDepth) {
    const struct {
        const char* fixture;
        const char* entered;
        const char* at_node;  // the same top, at the depth of the nodes it falls on
    } cases[] = {
        {"massive_rock_top_on_trial_node.inp", "13 1.8 32.9", "13 1.7999999999999994 32.9"},
        {"cemented_silt_top_on_trial_node.inp", "15 0.6662 70", "15 0.6661999999999991 70"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string input = Boundary_Fixture(c.fixture);
        ASSERT_NE(input.find(c.entered), std::string::npos);
        const Lgo_Result r = Run_Lgo(input), at_node = Run_Lgo(Replaced(input, c.entered, c.at_node));
        ASSERT_TRUE(r.completed && at_node.completed);
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(at_node.status, 0) << at_node.report;
        const auto rows = Study_Rows(r);
        EXPECT_GE(rows.size(), 15u) << r.plot;
        EXPECT_EQ(rows, Study_Rows(at_node));
    }
}

// Per criterion whose look-ups depend on depth, a layer top on a trial node. 25 ft pile
// of 72 increments, top at 5 ft: node 37 of trial 13 (10 ft) lies at
// 59.99999999999999 in, and the top entered at that depth is 4.999999999999999 ft.
// The layer above, where there is one, has zeros where the layer below has values (a
// friction angle, e50, RQD) that the node read across the boundary: the sands and
// silts stopped for want of a friction angle, the clays took a default e50, the weak
// rock an RQD of 0, the user curves no resistance at all.
TEST(Layer_Boundary_Runs, ALayerTopOnATrialNodeReadsTheLayerAtItsTop) {
    const struct {
        const char* what;
        const char* layers;
        const char* length = "25";
        int increments = 72;
        const char* top = "5";
        const char* at_node = "4.999999999999999";
    } cases[] = {
        {"massive rock", "1\n13 {top} 35\n145 6000 10 0.25 65 1800000 0\n145 6000 10 0.25 65 1800000 0\n"},
        {"cemented silt", "1\n15 {top} 35\n110 500 30 0.007 150\n110 500 30 0.007 150\n"},
        {"cemented silt below weak rock",
         "2\n10 0 {top}\n130 600 60000 40 0.0005\n130 600 60000 40 0.0005\n"
         "15 {top} 35\n110 500 30 0.007 150\n110 500 30 0.007 150\n"},
        {"cemented silt below soft clay",
         "2\n1 0 {top}\n60 800 0.02\n60 800 0.02\n15 {top} 35\n110 500 30 0.007 150\n110 500 30 0.007 150\n"},
        {"soft clay below sand", "2\n6 0 {top}\n60 32 0\n60 32 0\n1 {top} 35\n60 800 0.02\n60 800 0.02\n"},
        {"soft clay with J below sand",
         "2\n6 0 {top}\n60 32 0\n60 32 0\n2 {top} 35\n60 800 0.02 0.6\n60 800 0.02 0.6\n"},
        {"stiff clay with free water below sand",
         "2\n6 0 {top}\n60 32 0\n60 32 0\n3 {top} 35\n60 1500 0.004 500\n60 1500 0.004 500\n"},
        {"stiff clay without free water below sand",
         "2\n6 0 {top}\n60 32 0\n60 32 0\n4 {top} 35\n60 1500 0.004\n60 1500 0.004\n"},
        {"stiff clay with k below sand",
         "2\n6 0 {top}\n60 32 0\n60 32 0\n5 {top} 35\n60 1500 0.004 500\n60 1500 0.004 500\n"},
        {"sand below soft clay", "2\n1 0 {top}\n60 800 0.02\n60 800 0.02\n6 {top} 35\n60 32 0\n60 32 0\n"},
        {"API sand below soft clay", "2\n1 0 {top}\n60 800 0.02\n60 800 0.02\n7 {top} 35\n60 32 0\n60 32 0\n"},
        {"sand below massive rock",
         "2\n13 0 {top}\n145 6000 10 0.25 65 1800000 0\n145 6000 10 0.25 65 1800000 0\n6 {top} 35\n60 32 0\n60 32 0\n"},
        {"user curves", "1\n17 {top} 35\n60 3\n0 0\n0.5 500\n2 1000\n60 3\n0 0\n0.5 500\n2 1000\n"},
        // 40 ft of 100 increments, top at 5.4 ft: node 19 of trial 6 lies at 64.79999999999998 in.
        {"weak rock below sand",
         "2\n6 0 {top}\n60 32 0\n60 32 0\n10 {top} 50\n130 600 60000 40 0.0005\n130 600 60000 40 0.0005\n", "40",
         100, "5.4", "5.399999999999996"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(Study_Input(c.length, c.increments, With_Top(c.layers, c.top)));
        const Lgo_Result at_node = Run_Lgo(Study_Input(c.length, c.increments, With_Top(c.layers, c.at_node)));
        ASSERT_TRUE(r.completed && at_node.completed);
        EXPECT_LE(r.status, 0) << r.report;
        EXPECT_LE(at_node.status, 0) << at_node.report;
        const auto rows = Study_Rows(r);
        EXPECT_GE(rows.size(), 14u) << r.plot;
        EXPECT_EQ(rows, Study_Rows(at_node));
    }
}

// --- Frozen soil -------------------------------------------------------------------

// The 24 in pipe of 60 ft in 100 increments of 7.2 in, 10000 lb at the head, curves
// printed at the given depths (ft).
std::string Frozen_Input(const std::string& layers, const std::string& depths) {
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves YES\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n"
           "SOIL LAYERS\n" + layers + "LOADING\n1\n1 1 10000 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n" + depths + "END\n";
}

// A layer record of each family, top and bottom alike.
std::string Family_Layer(int code, const std::string& top, const std::string& bottom) {
    static const char* const properties[18] = {
        "60 800 0.01",      "60 800 0.01 0.5",         "60 1500 0.007 500",  "60 1500 0.007",
        "60 1500 0.007 500", "60 32 0",                "60 32 0",            "60",
        "60 12 200 0.01",   "130 600 60000 40 0.0005", "138 2000",           "100 1 20 0 0 0",
        "145 6000 10 0.25 65 1800000 0", "95 200",     "110 500 30 0.007 150", "60 100",
        "60 3\n0 0\n0.5 500\n2 1000", ""};
    const std::string p = properties[code - 1];
    return std::to_string(code) + " " + top + " " + bottom + "\n" + (p.empty() ? "" : p + "\n" + p + "\n");
}

// The frozen layer's nodes, from depth top (in) down to bottom (in, excluded): none has a
// criterion, and each keeps the starting modulus of the case, 50000 lb/in^2.
void Expect_Frozen_Nodes_Keep_Their_Moduli(const Lgo_Result& r, double top, double bottom) {
    int frozen = 0;
    for (const auto& node : Plot_Records(r.plot, "Line 10(")) {
        const double x = node.at(0), y = node.at(1), p = node.at(4);
        if (x < top - 1e-6 || x >= bottom - 1e-6) continue;
        ++frozen;
        EXPECT_NEAR(p, -50000.0 * y, 1e-6 * std::fabs(p) + 1e-9) << "node at " << x << " in";
    }
    EXPECT_GT(frozen, 0);
}

void Expect_Run_Goes_On(const Lgo_Result& r) {
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0) << r.report;
    EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
}

// The input of the report: frozen soil from the head to 6 ft over soft clay stopped at
// the clay's top node with runtime error 30 ("Error in fn_c").
TEST(Layer_Boundary_Runs, FrozenSoilAboveClayRuns) {
    const Lgo_Result r = Run_Lgo(Boundary_Fixture("frozen_soil_above_clay.inp"));
    Expect_Run_Goes_On(r);
    Expect_Frozen_Nodes_Keep_Their_Moduli(r, 0.0, 72.0);
    EXPECT_EQ(Count_Containing(Split_Lines(r.report), "Computed Values of Pile Loading and Deflection"), 2);
}

// Frozen soil above every family (from the head to 12 ft), below it (from 30 ft to the
// tip) and between two families (12 to 18 ft), with curves printed on the interfaces.
TEST(Layer_Boundary_Runs, FrozenSoilBesideEveryFamilyKeepsItsModuliAndTheRunGoesOn) {
    for (int code = 1; code <= 17; ++code) {
        SCOPED_TRACE("family " + std::to_string(code));
        const Lgo_Result above = Run_Lgo(
            Frozen_Input("2\n" + Family_Layer(18, "0", "12") + Family_Layer(code, "12", "70"), "2\n1 12\n2 20\n"));
        Expect_Run_Goes_On(above);
        Expect_Frozen_Nodes_Keep_Their_Moduli(above, 0.0, 144.0);

        const Lgo_Result below = Run_Lgo(
            Frozen_Input("2\n" + Family_Layer(code, "0", "30") + Family_Layer(18, "30", "70"), "2\n1 10\n2 30\n"));
        Expect_Run_Goes_On(below);
        Expect_Frozen_Nodes_Keep_Their_Moduli(below, 360.0, 1e9);
    }
    const int between[][2] = {{1, 6}, {6, 1}, {4, 10}, {10, 3}, {7, 13}, {13, 15}, {15, 6}, {6, 6}};
    for (const auto& pair : between) {
        SCOPED_TRACE("frozen between " + std::to_string(pair[0]) + " and " + std::to_string(pair[1]));
        const Lgo_Result r = Run_Lgo(Frozen_Input(
            "3\n" + Family_Layer(pair[0], "0", "12") + Family_Layer(18, "12", "18") + Family_Layer(pair[1], "18", "70"),
            "3\n1 12\n2 18\n3 20\n"));
        Expect_Run_Goes_On(r);
        Expect_Frozen_Nodes_Keep_Their_Moduli(r, 144.0, 216.0);
    }
}

// At its interface with frozen soil a clay reads its own top strength, as it does below
// a layer of user curves or elastic subgrade: its curve on the interface is that of the
// same clay below an elastic subgrade of no weight (frozen soil has no unit weight).
TEST(Layer_Boundary_Runs, ClayBelowFrozenSoilReadsItsOwnTopLikeBelowAnElasticSubgrade) {
    const std::string clay = Family_Layer(1, "12", "70");
    const Lgo_Result frozen = Run_Lgo(Frozen_Input("2\n18 0 12\n" + clay, "2\n1 12\n2 20\n"));
    const Lgo_Result subgrade = Run_Lgo(Frozen_Input("2\n16 0 12\n0 100\n0 100\n" + clay, "2\n1 12\n2 20\n"));
    ASSERT_TRUE(frozen.completed && subgrade.completed);
    ASSERT_LE(frozen.status, 0) << frozen.report;
    ASSERT_LE(subgrade.status, 0) << subgrade.report;
    const auto curve = [](const Lgo_Result& r) {
        std::vector<std::vector<double>> points = Plot_Records(r.plot, "Line 8(");
        points.resize(17);  // the first curve, at 12 ft
        return points;
    };
    EXPECT_EQ(curve(frozen), curve(subgrade));
    // Both curves, on the interface and inside the clay, with the clay's 800 psf.
    EXPECT_EQ(Count_Containing(Split_Lines(frozen.report),
                               "Undrained cohesion" + std::string(37, ' ') + "=      800.000 psf"),
              2)
        << frozen.report;
}

// --- Layers entered with a gap --------------------------------------------------------

// Elastic subgrade of 40 pcf from the head to 12 ft, then each family entered from 14 ft
// with other values at its bottom (70 ft): the run starts the family at 12 ft, and from
// there to 14 ft it is the family's soil at its entered top. The run thus equals that of
// the family entered as a layer of its top values from 12 to 14 ft above the family from
// 14 ft, node for node and curve for curve, on the chained top (12 ft, a node) and in
// the gap (13 ft; nodes at 12.6, 13.2 and 13.8 ft). The subgrade has zeros where the
// families have values: read across the gap, the sands and silts stopped for want of a
// friction angle, the weak rock for want of k_rm, the massive rock for a depth outside
// its Poisson's ratio; strengths, moduli and the unit weight ramped from the subgrade's,
// the values of a layer's top and bottom records were extrapolated above its top, and the
// user curves gave no resistance.
TEST(Layer_Boundary_Runs, ALayerBelowAGapIsItsSoilAtItsEnteredTopUpToThere) {
    static const char* const bottom[17] = {
        "70 1600 0.005",   "70 1600 0.005 0.7",   "70 3000 0.005 1000",
        "70 3000 0.005",   "70 3000 0.005 1000",  "70 38 0",
        "70 38 0",         "70",                  "70 20 300 0.005",
        "140 900 90000 60 0.0002", "148 3000",    "110 1 40 0 0 0",
        "155 9000 10 0.3 65 2700000 0", "105 400", "120 800 36 0.005 300",
        "70 300",          "70 3\n0 0\n0.5 1000\n2 2000"};
    const std::string above = "16 0 12\n40 100\n40 100\n";
    for (int code = 1; code <= 17; ++code) {
        SCOPED_TRACE("family " + std::to_string(code));
        // The family's top record as the frozen-soil cases have it (twice there), and its own bottom record.
        const std::string layer = Family_Layer(code, "14", "70");
        const std::string records = layer.substr(layer.find('\n') + 1);
        const std::string top = records.substr(0, records.size() / 2);
        const std::string code_text = std::to_string(code);
        const std::string family = code_text + " 14 70\n" + top + bottom[code - 1] + "\n";
        const Lgo_Result gap = Run_Lgo(Frozen_Input("2\n" + above + family, "2\n1 12\n2 13\n"));
        const Lgo_Result held =
            Run_Lgo(Frozen_Input("3\n" + above + code_text + " 12 14\n" + top + top + family, "2\n1 12\n2 13\n"));
        Expect_Run_Goes_On(gap);
        Expect_Run_Goes_On(held);
        const auto curves = Plot_Records(gap.plot, "Line 8(");
        EXPECT_EQ(curves.size(), 34u) << gap.plot;
        EXPECT_EQ(curves, Plot_Records(held.plot, "Line 8("));
        const auto nodes = Plot_Records(gap.plot, "Line 10(");
        EXPECT_EQ(nodes.size(), 101u);
        EXPECT_EQ(nodes, Plot_Records(held.plot, "Line 10("));
    }
}

// The SI input of the report: vuggy limestone to 2 m, weak rock entered from 2.5 m, a
// 10 m elastic pile of 40 increments, so that node 9 lies on the chained top. It stopped
// with input error 63 (k_rm not above zero). A node within the boundary tolerance of the
// chained top (the limestone entered to 5e-9 m below or above it, the tolerance being
// 1e-8 m) gives the results of the node on it.
TEST(Layer_Boundary_Runs, WeakRockBelowAGapRunsWithANodeOnItsChainedTop) {
    const auto input = [](const std::string& bottom) {
        return "VAREKP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n500\n"
               "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n0.000000254\nPrintPYCurves YES\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n10\n2\n200000000\n600\n600\n282743\n282743\n4000000000\n4000000000\n"
               "SOIL LAYERS\n2\n11 0 " + bottom + "\n21 30000\n21 30000\n10 2.5 20\n"
               "22 15000 400000 50 0.0001\n22 15000 400000 50 0.0001\n"
               "LOADING\n1\n1 1 100 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 2\n2 2.25\nEND\n";
    };
    const Lgo_Result on = Run_Lgo(input("2"));
    Expect_Run_Goes_On(on);
    EXPECT_EQ(on.report.find("Input Data Error"), std::string::npos);
    const auto nodes = Plot_Records(on.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 41u) << on.plot;
    for (const char* bottom : {"1.999999995", "2.000000005"}) {
        SCOPED_TRACE(bottom);
        const Lgo_Result near = Run_Lgo(input(bottom));
        Expect_Run_Goes_On(near);
        const auto near_nodes = Plot_Records(near.plot, "Line 10(");
        ASSERT_EQ(near_nodes.size(), nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            ASSERT_EQ(near_nodes[i].size(), nodes[i].size());
            for (std::size_t j = 0; j < nodes[i].size(); ++j)
                EXPECT_NEAR(near_nodes[i][j], nodes[i][j], 1e-6 * std::fabs(nodes[i][j]) + 1e-12)
                    << "node " << i + 1 << ", field " << j + 1;
        }
    }
}

}  // namespace
}  // namespace varek::test
