// The depths of printed p-y curves in the input echo: the depths kept, their count and
// the print switch rewritten, input errors 29 and 30; and in whole runs, p-y curves
// printed only at the depths kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/py_output_depths.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

struct Depth_Output {
    std::vector<std::string> report, messages;
};

// A 100 ft pile with the ground at the given depth and the given depths to print.
Depth_Output Echo_Depths(const std::vector<double>& depths, double ground = 0.0, bool comma = false) {
    // The inputs are written straight into the globals that the echo reads. The checks depend on
    // the length of 100: a depth of 100 is still valid, and 120 lies below the tip.
    sections_values.Pile_Length = 100.0;
    soil_layers_values.X_Ground_Surface = ground;
    // The echo rewrites this switch and the count, so both must be set again before each call. A
    // value left by an earlier case could otherwise be taken for a result.
    options_values.ib_PrintPYCurves = 1;
    other_blocks_values.i_Num_PY_Output_Depths = static_cast<int>(depths.size());
    // The whole table is cleared, not just the depths in use, so no list of y-values from another
    // test is printed. A test that wants such a list cannot use this helper.
    for (int i = 1; i <= Max_PY_Output_Depths; ++i) PY_Output_Rec(i).i_Num_Y_Values = 0;
    for (int i = 1; i <= other_blocks_values.i_Num_PY_Output_Depths; ++i)
        PY_Output_Rec(i).Depth = depths[static_cast<std::size_t>(i - 1)];
    Channel_Capture cap(comma);
    Print_PY_Output_Depths();
    return {Channel_Capture::Lines(cap.Report()), Channel_Capture::Lines(cap.Messages())};
}

int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

// This is the last heading line of the depth table. Rows start on the next line, and its absence
// shows that the table was not written at all.
const char* const k_Dashes = "-----      ---------------------      --------------------------";

class Report_PY_Output_Depths : public test::Report_Test {};

TEST_F(Report_PY_Output_Depths, DepthsKeptBetweenGroundAndTip) {
    struct Case {
        std::vector<double> depths;
        double ground;
        std::vector<std::string> rows;
        std::string ground_line;
    };
    // The second column is the depth less the ground depth: with the ground at 10, depths 10 and
    // 100 give 0 and 90. Both ends of the range are included.
    const std::vector<Case> cases = {
        {{5.0, 20.0}, 0.0,
         {"  1                 5.000                      5.000", "  2                20.000                     20.000"},
         "Depth of ground surface below top of pile = 0.0000 ft"},
        // The ground-surface depth and the pile length themselves are valid.
        {{10.0, 100.0}, 10.0,
         {"  1                10.000                      0.000", "  2               100.000                     90.000"},
         "Depth of ground surface below top of pile = 10.0000 ft"},
        {{}, 0.0, {}, "Depth of ground surface below top of pile = 0.0000 ft"},
    };
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        const Depth_Output out = Echo_Depths(c.depths, c.ground);
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        const int n = static_cast<int>(c.rows.size());
        // The count is compared after the call, because the echo stores the number of depths kept
        // in the place of the number asked for.
        EXPECT_EQ(other_blocks_values.i_Num_PY_Output_Depths, n);
        EXPECT_EQ(options_values.ib_PrintPYCurves, n > 0 ? 1 : 0);  // no depth kept: no p-y curve printed
        EXPECT_GE(Index_Of(out.report, "Lateral load-transfer (p-y) curves are computed and output at " +
                                           std::to_string(n) + " depths."),
                  0);
        EXPECT_GE(Index_Of(out.report, " No.                 ft                         ft"), 0);
        const int at = Index_Of(out.report, k_Dashes);
        ASSERT_GE(at, 0);
        // From here i moves past each line as it is checked, so the final size comparison can rule
        // out anything beyond the three closing lines.
        std::size_t i = static_cast<std::size_t>(at) + 1;
        for (const std::string& row : c.rows) EXPECT_EQ(out.report[i++], row);
        EXPECT_EQ(out.report[i++], "");
        EXPECT_EQ(out.report[i++], c.ground_line);
        EXPECT_EQ(out.report.size(), i + 3);  // three closing empty lines
        EXPECT_TRUE(out.messages.empty());
    }
}

TEST_F(Report_PY_Output_Depths, DepthBelowTheTipIsInputError30) {
    // Two depths lie below the tip, but the echo stops at the first. The message names point 2 at
    // 120.00 ft, and 130 is never reached.
    const Depth_Output out = Echo_Depths({5.0, 120.0, 130.0});
    EXPECT_EQ(errors_values.i_Error_Number, 130);
    EXPECT_EQ(other_blocks_values.i_Num_PY_Output_Depths, 1);  // the depths kept before the failure
    const std::vector<std::string> block = {
        "**** Input Data Error No. 30 ****",
        "",
        "",
        "Problem:  Printing of a p-y curve was specified below the pile tip.",
        "",
        "",
        "Solution:  Specify printing depths only for depths above the pile tip.",
        "",
        "",
        "Input Point 2 at 120.00 ft was not printed because it is below the pile tip.",
    };
    EXPECT_EQ(out.messages, block);
    const int at = Index_Of(out.report, block[0]);
    ASSERT_GE(at, 0);
    for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(out.report[static_cast<std::size_t>(at) + i], block[i]);
    EXPECT_EQ(out.report.back(), "Varek ended prematurely due to input error number INP00030");
    EXPECT_LT(Index_Of(out.report, k_Dashes), 0);  // the table is not written
}

// Above the ground surface, or negative: input error 29, worded differently in the
// two files.
TEST_F(Report_PY_Output_Depths, DepthAboveTheGroundIsInputError29) {
    // The two wordings differ in blanks and indentation: the report has a blank after "printing",
    // an indented second line and one blank after "Solution:" where the messages have two. Keep
    // the lists apart.
    const std::vector<std::string> msg = {
        "**** Input Data Error No. 29 ****",
        "",
        "Problem:  A depth above the ground surface was specified for the printing",
        "of a p-y curve.",
        "",
        "Solution:  Specify a depth between the ground surface and pile tip.",
        "",
    };
    const std::vector<std::string> rep = {
        "**** Input Data Error No. 29 ****",
        "",
        "Problem:  A depth above the ground surface was specified for the printing ",
        "          of a p-y curve.",
        "",
        "Solution: Specify a depth between the ground surface and pile tip.",
        "",
    };
    // The first depth, 5, lies inside the pile but above ground that starts at 10. The second, -1,
    // lies above the pile top even with the ground at 0.
    struct Case {
        std::vector<double> depths;
        double ground;
    } cases[] = {{{5.0, 20.0}, 10.0}, {{-1.0}, 0.0}};
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        const Depth_Output out = Echo_Depths(c.depths, c.ground);
        EXPECT_EQ(errors_values.i_Error_Number, 129);
        EXPECT_EQ(out.messages, msg);
        const int at = Index_Of(out.report, rep[0]);
        ASSERT_GE(at, 0);
        for (std::size_t i = 0; i < rep.size(); ++i) EXPECT_EQ(out.report[static_cast<std::size_t>(at) + i], rep[i]);
    }
}

TEST_F(Report_PY_Output_Depths, GroundLineKeepsADecimalPointAndUserYValuesAreListed) {
    // The record is filled by hand because Echo_Depths would set the number of y-values back to 0
    // before printing.
    PY_Output_Rec(1).Depth = 5.0;
    sections_values.Pile_Length = 100.0;
    soil_layers_values.X_Ground_Surface = 2.5;
    options_values.ib_PrintPYCurves = 1;
    other_blocks_values.i_Num_PY_Output_Depths = 1;
    PY_Output_Rec(1).i_Num_Y_Values = 2;
    PY_Output_Rec(1).Y_Value(1) = 0.1;
    PY_Output_Rec(1).Y_Value(2) = 0.5;
    // The capture runs with a decimal comma here. The table and the y-values follow it, as in
    // 5,000 and 0,100000, while the ground line must still read 2.5000.
    Channel_Capture cap(true);
    Print_PY_Output_Depths();
    const std::vector<std::string> lines = Channel_Capture::Lines(cap.Report());
    // The list is removed before the first ASSERT, which could leave the test early and pass the
    // y-values on to later tests.
    PY_Output_Rec(1).i_Num_Y_Values = 0;
    const int at = Index_Of(lines, k_Dashes);
    ASSERT_GE(at, 0);
    // The relative depth is 5 - 2.5 = 2,500. Of the four empty lines at the end, three are the
    // usual close of the echo and one ends the list of y-values.
    const std::vector<std::string> expected = {
        "  1                 5,000                      2,500",
        "",
        "Depth of ground surface below top of pile = 2.5000 ft",
        "User-specified y-values for p-y curve 1 at 5,000 ft",
        "",
        "Point          y-value    ",
        " No.              in",
        "-----     ----------------",
        "  1           0,100000",
        "  2           0,500000",
        "",
        "",
        "",
        "",
    };
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(at) + 1 + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1 + i], expected[i]);
}

TEST_F(Report_PY_Output_Depths, CountBeyondTheTableStopsAtOneHundred) {
    std::vector<double> depths;
    // The depths run from 0.5 to 50 ft, all between the ground and the tip, so no input error can
    // end the echo before the limit is reached.
    for (int i = 1; i <= Max_PY_Output_Depths; ++i) depths.push_back(0.5 * i);
    // This first echo only serves to fill the table with valid depths. The count is then raised to
    // 140 and the echo is run again, and that second result is the one checked.
    Echo_Depths(depths);
    other_blocks_values.i_Num_PY_Output_Depths = 140;
    options_values.ib_PrintPYCurves = 1;
    Channel_Capture cap;
    Print_PY_Output_Depths();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(other_blocks_values.i_Num_PY_Output_Depths, 100);
}

// Whole runs of the reference pile asking for p-y curves: printed only at the depths
// the echo keeps, and not at all when it keeps none.
class Report_PY_Output_Runs : public ::testing::Test {
protected:
    void SetUp() override { test::Restore_Load_Time_State(); }
};

TEST_F(Report_PY_Output_Runs, CurvesOnlyAtTheDepthsKept) {
    const std::string base =
        test::Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/report/reference_linear_us.inp");
    // The first block asks for printing but lists no depth, the second lists one. Both runs have
    // the print switch on, so a missing curve is due to the depths alone.
    struct Case {
        const char* block;
        int curves;
    } cases[] = {{"DEPTHS OF PRINTED P-Y CURVES\n0\n", 0}, {"DEPTHS OF PRINTED P-Y CURVES\n1\n1 10\n", 1}};
    for (const Case& c : cases) {
        std::string input = base;
        const std::string no = "PrintPYCurves NO\n";
        // The search must succeed before the text is replaced, since std::string::replace throws
        // when given npos as its position. It also shows that the reference input still has
        // printing turned off.
        ASSERT_NE(input.find(no), std::string::npos);
        input.replace(input.find(no), no.size(), "PrintPYCurves YES\n");
        // The search runs from the back to find the last END line, and the block is written in
        // front of a new one. The 4 is the length of "END\n".
        input.replace(input.rfind("END\n"), 4, std::string(c.block) + "END\n");
        const test::Lgo_Result run = test::Run_Lgo(input);
        ASSERT_TRUE(run.completed);
        EXPECT_EQ(run.status, 0) << run.report;
        EXPECT_NE(run.report.find("Lateral load-transfer (p-y) curves are computed and output at " +
                                  std::to_string(c.curves) + " depths."),
                  std::string::npos);
        // Two truth values are compared, so the test fails both when curves are printed without a
        // depth and when they are missing with one.
        EXPECT_EQ(run.report.find("p-y Curves Reported for Specified Depths") != std::string::npos, c.curves > 0);
        EXPECT_EQ(test::Count_Of(run.plot, "Line 6 : number of output p-y curves"), 1);
        const std::string line6 =
            test::Line_With(Channel_Capture::Lines(run.plot), "Line 6 : number of output p-y curves");
        // The count is right-aligned in the first five columns, so four blanks precede it. This
        // comparison holds for counts of one digit only.
        EXPECT_EQ(line6.substr(0, 5), "    " + std::to_string(c.curves));
    }
}

}  // namespace
}  // namespace varek
