// Whole runs of layered profiles: the layering correction before the first load case.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

std::string Example() {
    std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The example pile (24 in, elastic) shortened to 40 ft in soft clay 0-6 ft (1000 psf),
// elastic subgrade 6-8 ft and soft clay 8-50 ft (400 psf), 50 pcf, curves at 5 and 10 ft.
std::string Layered_Soft_Clay_Input() {
    std::string input = Example();
    input = Replace(input, "11\n60\n", "11\n40\n");
    input = Replace(input, "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n",
                    "SOIL LAYERS\n3\n1 0 6\n50 1000 0.005\n50 1000 0.005\n16 6 8\n50 500\n50 500\n"
                    "1 8 50\n50 400 0.01\n50 400 0.01\n");
    return input;
}

TEST(Layering_Runs, LayeredSoftClayRunsWithItsCorrectionTable) {
    const Lgo_Result r = Run_Lgo(Layered_Soft_Clay_Input());
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0) << r.report;
    const auto lines = Split_Lines(r.report);

    // Root of 200 X + 1.041667 X^2 = 46800 (the clay above the subgrade): 136.6886 in.
    const double k = (50.0 / 1728.0 * 24.0 + 0.5 * 400.0 / 144.0) / 2.0;
    const double X = (-200.0 + std::sqrt(200.0 * 200.0 + 4.0 * k * 46800.0)) / (2.0 * k);
    const std::size_t table = r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers");
    ASSERT_NE(table, std::string::npos);
    EXPECT_NEAR(X / 12.0, 11.3907, 1e-4);
    EXPECT_LT(table, r.report.find("for Lateral Loading for Load Case Number 1")) << "once, before the first case";
    EXPECT_EQ(r.report.find("Layering Correction Equivalent Depths", table + 1), std::string::npos);
    EXPECT_TRUE(Has_Line(lines, "  3    " "    8.0000" "  " "   11.3907" "  " "    No    " "  " "    No      "
                                "    46800." "  " "    N.A.  "));

    // The elastic subgrade counts as a rock-type layer in the dispatch, so the clay below
    // it is analysed on its true depth although its equivalent depth is reported:
    // pu = (3 + 120 gamma / c + 120 / (2 b)) c b = 6.75 x 66.667 = 450 lb/in at 10 ft.
    const std::size_t layer_3 = r.report.find("Soil Layer Number                                      =            3");
    ASSERT_NE(layer_3, std::string::npos);
    const std::string curve_at_10 = r.report.substr(layer_3);
    EXPECT_NE(curve_at_10.find("Equiv. depth of p-y curve below ground surface         =       10.000 ft"),
              std::string::npos);
    EXPECT_NE(curve_at_10.find("Static pu_s for flat ground                            =      450.000 lb/in"),
              std::string::npos);
}

// The table is written before the first load case, whatever the criteria of the layers.
std::string Two_Layer_Input(const std::string& layers) {
    std::string input = Example();
    input = Replace(input, "11\n60\n", "11\n40\n");
    return Replace(input, "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n", "SOIL LAYERS\n2\n" + layers);
}

TEST(Layering_Runs, SandAboveClayIsCorrectedBeforeTheFirstCase) {
    // Reese sand 0-10 ft (60 pcf, 35 degrees) over soft clay (500 psf, 50 pcf): F1 of the
    // sand by Simpson's rule with the A fit is 82,518.67 lb, which the clay's integral from
    // the ground surface reaches at 174.175 in (14.5146 ft); both from an independent script.
    const Lgo_Result r = Run_Lgo(Two_Layer_Input("6 0 10\n60 35 0\n60 35 0\n1 10 50\n50 500 0.01\n50 500 0.01\n"));
    ASSERT_TRUE(r.completed);
    const auto lines = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(lines, "  1    " "      0.00" "  " "      0.00" "  " "    N.A.  " "  " "    No      "
                                "      0.00" "  " "    82519."))
        << r.report;
    EXPECT_TRUE(Has_Line(lines, "  2    " "   10.0000" "  " "   14.5146" "  " "    No    " "  " "    No      "
                                "    82519." "  " "    N.A.  "));
}

// A 0.2 ft sand layer between the nodes at 10.0 and 10.4 ft of the 40 ft pile would get
// no p-y curve: the run stops instead. The same layer below the tip is no error.
TEST(Layering_Runs, ThinLayerWithoutANodeStopsTheRunAboveTheTipOnly) {
    auto input = [](double top) {
        std::ostringstream layers;
        layers << "SOIL LAYERS\n3\n1 0 " << top << "\n50 500 0.01\n50 500 0.01\n6 " << top << ' ' << top + 0.2
               << "\n60 35 0\n60 35 0\n1 " << top + 0.2 << " 50\n50 500 0.01\n50 500 0.01\n";
        return Replace(Two_Layer_Input(""), "SOIL LAYERS\n2\n", layers.str());
    };
    const Lgo_Result r = Run_Lgo(input(10.1));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 229) << r.report;
    EXPECT_NE(r.report.find("Problem:  The thickness of layer 2 was too thin to contain a nodal point."),
              std::string::npos);
    EXPECT_NE(r.report.find("          The thickness of layer 2 is 2.400 in and the pile increment length is 4.800 in"),
              std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 29."), std::string::npos);
    EXPECT_NE(r.messages.find("**** Runtime Error No. 29 ****"), std::string::npos);

    const Lgo_Result below = Run_Lgo(input(40.1));
    ASSERT_TRUE(below.completed);
    EXPECT_LE(below.status, 0) << below.report;
    EXPECT_EQ(below.report.find("Runtime Error No. 29"), std::string::npos);
}

// A cemented silt without friction is no cemented silt: its record is refused as read,
// before the layering correction (the criterion's own error 10 is left for a table that
// no input can give).
TEST(Layering_Runs, CementedSiltWithoutFrictionIsRefusedAtItsRecord) {
    const Lgo_Result r =
        Run_Lgo(Two_Layer_Input("1 0 10\n50 1000 0.01\n50 1000 0.01\n15 10 50\n50 500 0 0.01 0\n50 500 0 0.01 0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 199) << r.report;
    EXPECT_NE(r.report.find("Problem:  The friction angle at the top of soil layer 2, 0 on line"), std::string::npos)
        << r.report;
    EXPECT_EQ(r.report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
}

TEST(Layering_Runs, SoftClayWithJUsesItsEquivalentDepthEndToEnd) {
    // Soft clay 0-10 ft (1000 psf) over soft clay with J 10-30 ft (500 psf, J 0.5), pile
    // 30 ft: F1 (1) = 89,908.33 lb (the last Simpson point on the interface takes the mean
    // strength), reached by the lower clay's integral at 187.937 in; the curve printed at
    // 12 ft is computed at that equivalent depth plus 2 ft (17.661 ft).
    std::string input = Example();
    input = Replace(input, "11\n60\n", "11\n30\n");
    input = Replace(input, "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n",
                    "SOIL LAYERS\n2\n1 0 10\n50 1000 0.005\n50 1000 0.005\n"
                    "2 10 30\n50 500 0.01 0.5\n50 500 0.01 0.5\n");
    input = Replace(input, "2 10\nEND", "2 12\nEND");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.report), "  2    " "   10.0000" "  " "   15.6614" "  " "    No    " "  "
                                                "    No      " "    89908." "  " "    N.A.  "))
        << r.report;
    const std::size_t layer_2 = r.report.find("Soil Layer Number                                      =            2");
    ASSERT_NE(layer_2, std::string::npos);
    EXPECT_NE(r.report.find("Equiv. depth of p-y curve below ground surface         =       17.661 ft", layer_2),
              std::string::npos);
}

}  // namespace
}  // namespace varek::test
