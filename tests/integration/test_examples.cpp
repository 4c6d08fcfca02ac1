// The bundled examples run cleanly from their first token to their status code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

std::string Example(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + name);
}

TEST(Examples_Run, UsSoftClayExample) {
    const Lgo_Result r = Run_Lgo(Example("example.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto messages = Split_Lines(r.messages);
    EXPECT_TRUE(Has_Line(messages, "Completed Analysis for Load Case 2"));
    EXPECT_TRUE(Has_Line(messages, "The analysis ended normally. "));
    // Two printed curves (5 ft and 10 ft), 17 points each.
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves"));
    EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 34u);
}

TEST(Examples_Run, SiElasticSubgradeExample) {
    const Lgo_Result r = Run_Lgo(Example("si_elastic_subgrade.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. "));

    // The elastic subgrade's printed curve is the straight line p = k b y, up to 0.2 b.
    const double k = 25000.0, b = 0.6;
    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 17u) << r.plot;
    for (const auto& pt : points) EXPECT_NEAR(pt[1], k * b * pt[0], 1e-6 * k * b * 0.2 * b);
    EXPECT_NEAR(points.back()[0], 0.2 * b, 1e-9);

    // Same pile and soil as the SI reference pile, 30 m long: about 1.74 mm at the head.
    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_FALSE(iterations.empty());
    EXPECT_NEAR(iterations.back().y_top, 1.7417e-3, 1.7417e-3 * 1e-3);
}

TEST(Examples_Run, UsDrilledShaftExample) {
    const Lgo_Result r = Run_Lgo(Example("us_drilled_shaft.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. "));
    // One curve per case thrust, each with its moment-curvature file.
    EXPECT_EQ(Plot_Records(r.plot, "Line 4acd").size(), 2u);
    EXPECT_EQ(r.mc_files.size(), 2u);
}

// A file's lines without those that tell the date, time and run times.
std::string Without_Times(const std::string& text) {
    std::string kept;
    for (const std::string& line : Split_Lines(text))
        if (line.find("Date:") == std::string::npos && line.rfind("Runtime in", 0) != 0 &&
            line.rfind("Total runtime", 0) != 0)
            kept += line + "\n";
    return kept;
}

// An input that gives every value it uses writes, after an earlier call in the same
// process, what it writes in a fresh one. The concrete sections of the prestressed
// pile give no moment of inertia, modulus or area at their points: an elastic pile run
// before must not lend them its own (they entered the total stresses and the iterations).
TEST(Examples_Run, ConcretePileAfterAnElasticPileWritesWhatItWritesAlone) {
    const Lgo_Result alone = Run_Lgo(Example("prestressed_pile.inp"));
    ASSERT_TRUE(alone.completed);
    ASSERT_EQ(alone.status, 0) << alone.report;
    Lgo_Call elastic, concrete;
    elastic.input_text = Example("example.inp");
    concrete.input_text = Example("prestressed_pile.inp");
    const std::vector<Lgo_Result> runs = Run_Lgo_Sequence({elastic, concrete});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].status, alone.status);
    EXPECT_EQ(Without_Times(runs[1].report), Without_Times(alone.report));
    EXPECT_EQ(runs[1].plot, alone.plot);
    EXPECT_EQ(Without_Times(runs[1].messages), Without_Times(alone.messages));
}

// The nodal soil movements of a run with "UseSoilMovement ALL" must not shift the p-y
// curves of the next call, which has none: the prestressed pile keeps its own head
// deflection.
TEST(Examples_Run, PileAfterASoilMovementRunKeepsItsOwnDeflection) {
    Lgo_Call moving, pile;
    moving.input_text = Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/soil_movement_all.inp");
    pile.input_text = Example("prestressed_pile.inp");
    const std::vector<Lgo_Result> runs = Run_Lgo_Sequence({moving, pile});
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].status, 0) << runs[0].report;
    ASSERT_EQ(runs[1].status, 0) << runs[1].report;
    const auto at = runs[1].report.find("Pile-head deflection             =");
    ASSERT_NE(at, std::string::npos) << runs[1].report;
    const std::string expected = "Pile-head deflection             =     0.42048164 inches";
    EXPECT_EQ(runs[1].report.substr(at, expected.size()), expected);
}

}  // namespace
}  // namespace varek::test
