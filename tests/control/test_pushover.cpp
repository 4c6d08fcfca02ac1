// The push-over analysis: step deflections, the advice of runtime error 248, the
// narrow report table, and whole runs on the reference pile against the closed forms
// of a long beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/writers.hpp"
#include "control/optional_analysis_runs.hpp"
#include "control/pushover.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using namespace test;

TEST(Pushover_Steps, DeflectionsOfEachDistribution) {
    Pushover_User_Deflection(1) = 0.3;
    Pushover_User_Deflection(2) = 0.05;
    struct Case {
        int u;
        double y_min, y_max;
        int distribution;
        std::vector<double> y;
    };
    const Case cases[] = {
        {3, 0.1, 1.0, 0, {0.1, 0.6678367782143116, 1.0}},
        {4, 0.0, 0.3, 1, {0.0, 0.1, 0.2, 0.3}},
        {1, 0.2, 5.0, 0, {0.2}},  // one step stands at y_min whatever the spacing
        {1, 0.2, 5.0, 1, {0.2}},
        {2, 9.0, 9.0, 2, {0.3, 0.05}},  // the user's list as given
    };
    for (const Case& t : cases)
        for (int k = 1; k <= t.u; ++k)
            EXPECT_NEAR(fn_Pushover_Deflection(k, t.u, t.y_min, t.y_max, t.distribution),
                        t.y[static_cast<std::size_t>(k - 1)], 1e-15)
                << "distribution " << t.distribution << ", u = " << t.u << ", k = " << k;
}

TEST(Pushover_Steps, AdviceOfRuntimeError248FollowsTheIterationCount) {
    const std::string first = "The limit on iterations has been reached in computing pile pushover analysis. ";
    const std::string second = "The limit of 1000 iterations has been reached. Please increase the convergence";
    struct Case {
        int m;
        const std::string* text;
    };
    // An excess deflection at iteration 12; a used-up limit of 998 (count 999) and of
    // 999 (count 1000).
    const Case cases[] = {{12, &first}, {999, &first}, {1000, &second}};
    for (const Case& t : cases) {
        Channel_Capture capture;
        errors_values.i_Error_Number = 0;
        Report_Pushover_Iteration_Error(t.m);
        EXPECT_EQ(errors_values.i_Error_Number, 248);
        const auto lines = Channel_Capture::Lines(capture.Report());
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[3], "**** Runtime Error No. 248 ****");
        EXPECT_EQ(lines[5], *t.text) << "m = " << t.m;
    }
    errors_values.i_Error_Number = 0;
}

TEST(Pushover_Report, NarrowTableHasSixColumnsFourBlanksApart) {
    Channel_Capture capture;
    Set_Unit_Labels(1);
    const int kept_units = options_values.IUNITS;
    options_values.IUNITS = i_Units_USCS;
    options_values.b_ComputePushover = true;
    options_values.b_PrintNarrowReport = true;
    other_blocks_values.i_Pushover_Fixity = 0;
    other_blocks_values.i_Pushover_Distribution = 1;
    other_blocks_values.i_Pushover_Points = 1;
    pushover_report_values.i_Pushover_Free_Steps = 1;
    pushover_report_values.i_Pushover_Fixed_Steps = 0;
    i_Load_Type(1) = 4;
    Pushover_Ytop(1) = 0.5;
    Pushover_Vtop(1) = 1000.0;
    Pushover_Mmax(1) = 20000.0;
    Pushover_Vmax(1) = 1000.0;
    Pushover_X_Mmax(1) = 120.0;
    Pushover_X_Vmax(1) = 0.0;
    Report_Pushover_Results();
    options_values.b_PrintNarrowReport = false;
    options_values.b_ComputePushover = false;
    options_values.IUNITS = kept_units;

    const auto lines = Channel_Capture::Lines(capture.Report());
    const std::string gap(4, ' ');
    const std::string dashes = std::string(8, '-') + gap + std::string(10, '-') + gap + std::string(10, '-') + gap +
                               std::string(10, '-') + gap + std::string(10, '-') + gap + std::string(10, '-');
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != dashes) ++at;
    ASSERT_LT(at + 1, lines.size()) << capture.Report();
    EXPECT_EQ(lines[at - 3], "Pushover" + gap + " Pile-head" + gap + " Pile-head" + gap + " Pile-head" + gap +
                                 "Max Moment" + gap + " Max Shear");
    EXPECT_EQ(lines[at - 1], " Number " + gap + " Condition" + gap + "  inches  " + gap + "    lbs   " + gap +
                                 "in-lb(abs)" + gap + " lbs (abs)");
    EXPECT_EQ(lines[at + 1], "    1   " + gap + " Free-head" + gap + "    0.5000" + gap + " 1000.0000" + gap +
                                 "    20000." + gap + " 1000.0000");
    // The plot record keeps all eight numbers, the depths in inches.
    const auto plot = Channel_Capture::Lines(capture.Plot());
    ASSERT_EQ(plot.size(), 2u);
    EXPECT_EQ(plot[0].substr(0, 15), "    1    0    0");
    EXPECT_EQ(plot[1].substr(0, 100), "    1    4  5.0000000E-01  1.0000000E+03  2.0000000E+04  1.0000000E+03"
                                      "  1.2000000E+02  0.0000000E+00");
}

// "Line 17" records: the step, its type and the six numbers after 2I5.
struct Step_Record {
    int k = 0, type = 0;
    std::vector<double> v;
};

std::vector<Step_Record> Line17_Records(const std::string& plot) {
    std::vector<Step_Record> out;
    for (const std::string& l : Split_Lines(plot)) {
        if (l.size() < 105 || l.compare(104, 8, "Line 17:") != 0) continue;
        Step_Record r;
        r.k = std::stoi(l.substr(0, 5));
        r.type = std::stoi(l.substr(5, 5));
        for (std::size_t f = 0; f < 6; ++f) r.v.push_back(std::stod(l.substr(10 + 15 * f, 15)));
        out.push_back(r);
    }
    return out;
}

// Long pile, no axial load, head deflection y: a free head carries V = Es y / (2 lambda)
// and its largest moment 0.3224 Es y / (2 lambda^2) at pi / (4 lambda) = 116.5 in; a
// fixed head V = Es y / lambda and M = Es y / (2 lambda^2) at the head.
TEST(Pushover_Run, ReferencePileWithBothFixitiesMatchesTheClosedForms) {
    const Lgo_Result r =
        Run_Lgo(Reference_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n1.0\n0.1\n0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const double lambda = Ref_Lambda_Run, Es = 2400.0;

    const auto plot = Split_Lines(r.plot);
    EXPECT_TRUE(Has_Line(plot, Plot_Record("    3    3    2", "Line 16: # free-head pushover steps computed, "
                                                               "# fixed-head pushover steps computed, pushover BC type")));
    const auto steps = Line17_Records(r.plot);
    ASSERT_EQ(steps.size(), 6u) << r.plot;
    const double y[] = {0.1, 0.6678367782143116, 1.0};
    for (std::size_t s = 0; s < 6; ++s) {
        const std::vector<double>& v = steps[s].v;
        const bool free_head = s < 3;
        EXPECT_EQ(steps[s].k, static_cast<int>(s) + 1);
        EXPECT_EQ(steps[s].type, free_head ? 4 : 5);
        const double ytop = v[0], vtop = v[1], mmax = v[2], vmax = v[3], x_m = v[4], x_v = v[5];
        EXPECT_NEAR(ytop, y[s % 3], 1e-7);
        const double V = free_head ? Es * ytop / (2.0 * lambda) : Es * ytop / lambda;
        const double M = free_head ? 0.3224 * Es * ytop / (2.0 * lambda * lambda) : Es * ytop / (2.0 * lambda * lambda);
        EXPECT_LT(Relative(vtop, V), 5e-3) << "step " << s + 1;
        EXPECT_LT(Relative(mmax, M), 5e-3) << "step " << s + 1;
        EXPECT_EQ(vmax, vtop);  // the head shear is the largest
        EXPECT_EQ(x_v, 0.0);
        EXPECT_EQ(x_m, free_head ? 120.0 : 0.0);  // the node nearest pi / (4 lambda), in inches
    }

    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, " - Computations use both free-head and fixed-head conditions"));
    // Free-head rows, then the fixed-head rows, which end with the blank of every cell.
    EXPECT_EQ(Count_Containing(report, "     Free-head "), 3);
    EXPECT_EQ(Count_Containing(report, "    Fixed-head "), 3);
    EXPECT_TRUE(Has_Line(report, "    1     Free-head    0.10000     17822.    849328.     17822.    10.0000       0.00"))
        << r.report;
}

TEST(Pushover_Run, FixedHeadWithAxialLoadTakesTheStepsOwnRotation) {
    // Case 1 fixes the head at 0.1 in with a thrust of 100,000 lb; case 2 holds a head
    // moment in its second value, the slot where the case loop stopped. A push-over
    // step under the same conditions must carry case 1's head shear.
    const std::string loading = "LOADING\n2\n1 5 0.1 0 100000 1\n2 1 10000 100000 0 1\n";
    const Lgo_Result r = Run_Lgo(
        Reference_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n1\n1\n1\n0.1\n0.1\n100000\n", loading));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u);
    const double case_shear = nodes[0][3];
    const auto steps = Line17_Records(r.plot);
    ASSERT_EQ(steps.size(), 1u) << r.plot;
    EXPECT_NEAR(steps[0].v[1], case_shear, 1e-6 * std::fabs(case_shear));
    EXPECT_LT(Relative(case_shear, 2400.0 * 0.1 / Ref_Lambda_Run), 2e-2);  // near the unloaded value
}

TEST(Pushover_Run, ExcessDeflectionIsRuntimeError248WithoutReport) {
    // Soft clay, excess limit 1 in, a single step pushed to 2 in whose moduli still change
    // after iteration 10.
    const Lgo_Result r = Run_Lgo(
        Soft_Clay_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n1\n2.0\n2.0\n0\n", "1.0"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 248) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 248 ****"));
    EXPECT_TRUE(Has_Line(report, "The limit on iterations has been reached in computing pile pushover analysis. "));
    EXPECT_FALSE(Has_Line(report, "Computation Methods Used for Push-over Analyses:"));
    EXPECT_EQ(Count_Containing(Split_Lines(r.plot), "Line 16"), 0);
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "Computing pile response for pushover case 1"));
}

TEST(Pushover_Run, UsedUpIterationsLimitIsRuntimeError248) {
    // A limit of 30 iterations that a head pushed 30 in into soft clay uses up: the count
    // is 31, below 1000, so the first advice.
    std::string input = Soft_Clay_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n1\n30\n30\n0\n");
    input.replace(input.find("IterationsLimit\n100\n"), 19, "IterationsLimit\n30\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 248) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.report), "The limit on iterations has been reached in computing pile pushover analysis. "));
    EXPECT_EQ(Count_Containing(Split_Lines(r.plot), "Line 16"), 0);
}

}  // namespace
}  // namespace varek
