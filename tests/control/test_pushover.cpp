// The push-over analysis: step deflections, the block and advice of runtime error 248,
// the narrow report table, whole runs on the reference pile against the closed forms of
// a long beam on an elastic foundation, and push-overs that stop at a step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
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

// The runtime error 248 block of a free-head push-over of three steps (1, 2, 3 in) that
// stopped at step 3: where it stopped, which steps are reported, and the advice of its
// cause, which never asks for a limit that is already where the advice would put it.
TEST(Pushover_Steps, StopBlockAdviceFitsItsCause) {
    const std::string more_iterations =
        "Please increase the maximum number of iterations to 1000 in the Program Options ";
    const std::string deflection = "The computed pile-head deflection of 3.0000E+00 in reached the specified excess";
    const std::string capacity = "The convergence tolerance is not below its recommended upper limit of 0.0001";
    struct Case {
        bool excess;
        int iterations;  // of the stop: the limit itself when every iteration was used
        double tolerance;
        std::string advice;
    };
    const Case cases[] = {
        {true, 11, 1e-5, deflection},  // an iterations limit of 1000 is not asked for
        {false, 100, 1e-5, more_iterations},
        {false, 998, 1e-5, more_iterations},
        {false, 999, 1e-5, "The limit of 999 iterations has been reached. Please increase the convergence"},
        {false, 1000, 1e-5, "The limit of 1000 iterations has been reached. Please increase the convergence"},
        {false, 1000, 1e-4, capacity},  // the tolerance is already at its recommended upper limit
    };
    Set_Unit_Labels(1);
    const int kept_units = options_values.IUNITS;
    options_values.IUNITS = i_Units_USCS;
    options_values.rd_MaxDeflectionLimit = 2.5;
    other_blocks_values.i_Pushover_Fixity = 0;
    other_blocks_values.i_Pushover_Points = 3;
    for (int k = 1; k <= 3; ++k) {
        i_Load_Type(k) = 4;
        Load_Value1(k) = k;
    }
    pushover_report_values.i_Pushover_Free_Steps = 2;
    for (const Case& t : cases) {
        Channel_Capture capture;
        errors_values.i_Error_Number = 0;
        options_values.rd_ConvergenceTolerance = t.tolerance;
        pushover_report_values.Free_Stop = Pushover_Stop{3, t.iterations, t.excess, 3.0};
        Report_Pushover_Stops();
        EXPECT_EQ(errors_values.i_Error_Number, 248);
        const auto lines = Channel_Capture::Lines(capture.Report());
        ASSERT_GE(lines.size(), 9u) << capture.Report();
        EXPECT_EQ(lines[3], "**** Runtime Error No. 248 ****");
        EXPECT_EQ(lines[5], "The free-head push-over stopped at step 3, at a pile-head deflection of 3.0000E+00 in.");
        EXPECT_EQ(lines[6], "Steps 1 to 2 before it converged and are reported in the push-over results above.");
        EXPECT_TRUE(Has_Line(lines, t.advice)) << "iterations " << t.iterations << "\n" << capture.Report();
        if (t.excess) {
            EXPECT_EQ(lines[8], deflection);
            EXPECT_EQ(lines[9], "deflection limit (MaxDeflectionLimit) of 2.5000E+00 in before the step converged");
            EXPECT_EQ(lines[11], "To push the pile head farther, raise MaxDeflectionLimit above 3.0000E+00 in.");
        }
        const bool asks_iterations = Count_Containing(lines, "maximum number of iterations") > 0;
        const bool asks_tolerance = Count_Containing(lines, "increase the convergence") > 0;
        EXPECT_EQ(asks_iterations, !t.excess && t.iterations < 999) << "iterations " << t.iterations;
        EXPECT_EQ(asks_tolerance, !t.excess && t.iterations >= 999 && t.tolerance < 1e-4);
    }
    pushover_report_values = Pushover_Report_Values{};
    options_values.IUNITS = kept_units;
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

// A push-over that stops at its first step still reports its (empty) results, then the block.
TEST(Pushover_Run, StopAtTheFirstStepReportsNoStep) {
    // Soft clay, excess limit 1 in, a single step pushed to 2 in whose moduli still change
    // after iteration 10.
    const Lgo_Result r = Run_Lgo(
        Soft_Clay_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n1\n1\n2.0\n2.0\n0\n", "1.0"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 248) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "Computation Methods Used for Push-over Analyses:"));
    EXPECT_TRUE(Has_Line(report, "No free-head step before it converged."));
    EXPECT_TRUE(Has_Line(report, "To push the pile head farther, raise MaxDeflectionLimit above 2.0000E+00 in."));
    EXPECT_EQ(Count_Containing(report, "maximum number of iterations"), 0);
    const std::string line16 = "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                               "pushover BC type";
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), Plot_Record("    0    0    0", line16)));
    EXPECT_EQ(Count_Containing(Split_Lines(r.plot), "Line 17"), 0);
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages),
                         "Pushover case 1 did not converge; the free-head pushover cases after it are not computed."));
}

// Line 16's counts, the "Line 17" records and the report's rows of a run.
struct Reported_Steps {
    int free = 0, fixed = 0;
    std::vector<Step_Record> records;
    int rows = 0;
};

Reported_Steps Steps_Of(const Lgo_Result& r) {
    Reported_Steps s;
    for (const std::string& l : Split_Lines(r.plot))
        if (l.size() > 112 && l.compare(104, 8, "Line 16:") == 0) {
            s.free = std::stoi(l.substr(0, 5));
            s.fixed = std::stoi(l.substr(5, 5));
        }
    s.records = Line17_Records(r.plot);
    const auto report = Split_Lines(r.report);
    s.rows = Count_Containing(report, "     Free-head ") + Count_Containing(report, "    Fixed-head ");
    return s;
}

std::string Sequence_Fixture(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/" + name);
}

// The push-over block of an input, replaced by `block`.
std::string With_Pushover_Block(std::string input, const std::string& block) {
    const std::size_t at = input.find("PILE PUSHOVER ANALYSIS DATA\n");
    const std::size_t end = input.find("END\n", at);
    return input.substr(0, at) + block + input.substr(end);
}

std::string Listed_Block(int fixity, const std::vector<double>& y) {
    std::string b = "PILE PUSHOVER ANALYSIS DATA\n" + std::to_string(fixity) + "\n2\n";
    b += std::to_string(y.size()) + "\n";
    char value[40];
    for (double v : y) {
        std::snprintf(value, sizeof value, "%.17g\n", v);
        b += value;
    }
    return b + "0\n";
}

void Expect_Same_Step(const Step_Record& a, const Step_Record& b, double relative, const std::string& what) {
    EXPECT_EQ(a.type, b.type) << what;
    for (std::size_t f = 0; f < 6; ++f)
        EXPECT_NEAR(a.v[f], b.v[f], relative * std::fabs(b.v[f]) + 1e-12) << what << ", number " << f + 3;
}

// A push-over that stops at a step reports every step that converged before it, as a
// push-over asked only up to the last of them reports them; then the runtime error 248
// block. Free and fixed head, the iterations limit and the deflection limit, each
// distribution.
TEST(Pushover_Run, StoppedPushoverReportsTheConvergedSteps) {
    const std::string si = Sequence_Fixture("pushover_stop_iterations_si.inp");
    const std::string us = Sequence_Fixture("pushover_stop_deflection_us.inp");
    struct Case {
        std::string name, input;
        int fixity, distribution, u;
        double y_min, y_max;
        std::vector<double> listed;
        int converged;  // as found by hand
        std::string cause;
    };
    const std::string iterations = "The limit on iterations has been reached in computing pile pushover analysis. ";
    const std::string deflection = "deflection limit (MaxDeflectionLimit) of 6.0000E+00 in before the step converged";
    const Case cases[] = {
        {"SI, free head, even", si, 0, 1, 10, 0.01, 0.3, {}, 6, iterations},
        {"SI, free head, logarithmic", With_Pushover_Block(si, "PILE PUSHOVER ANALYSIS DATA\n0\n0\n10\n0.3\n0.01\n0\n"),
         0, 0, 10, 0.01, 0.3, {}, 4, iterations},
        {"US, fixed head, listed", us, 1, 2, 6, 0, 0, {0.25, 0.5, 1, 2, 4, 8}, 5, deflection},
    };
    for (const Case& t : cases) {
        const Lgo_Result r = Run_Lgo(t.input);
        ASSERT_TRUE(r.completed) << t.name;
        EXPECT_EQ(r.status, 248) << t.name << r.report;
        const Reported_Steps s = Steps_Of(r);
        const int c = t.fixity == 1 ? s.fixed : s.free;
        EXPECT_EQ(c, t.converged) << t.name;
        EXPECT_EQ(s.free + s.fixed, c) << t.name;
        ASSERT_EQ(static_cast<int>(s.records.size()), c) << t.name;  // Line 16 tells the records written
        EXPECT_EQ(s.rows, c) << t.name;

        // The block follows the results, names the step and deflection, and gives the cause.
        const auto report = Split_Lines(r.report);
        const auto block = std::find(report.begin(), report.end(), "**** Runtime Error No. 248 ****");
        ASSERT_NE(block, report.end()) << t.name;
        const auto results = std::find(report.begin(), report.end(), "Computation Methods Used for Push-over Analyses:");
        EXPECT_GT(block - results, 0);
        const std::string head = t.fixity == 1 ? "fixed-head" : "free-head";
        char stop_line[160];
        std::snprintf(stop_line, sizeof stop_line, "The %s push-over stopped at step %d, at a pile-head deflection of ",
                      head.c_str(), c + 1);
        EXPECT_EQ(block[2].rfind(stop_line, 0), 0u) << t.name << ": " << block[2];
        EXPECT_EQ(block[3], "Steps 1 to " + std::to_string(c) +
                                " before it converged and are reported in the push-over results above.");
        EXPECT_TRUE(Has_Line(report, t.cause)) << t.name;

        // The same steps of a push-over asked only up to the last converged deflection.
        std::vector<double> y;
        for (int k = 1; k <= c; ++k)
            y.push_back(t.listed.empty() ? fn_Pushover_Deflection(k, t.u, t.y_min, t.y_max, t.distribution)
                                         : t.listed[static_cast<std::size_t>(k - 1)]);
        const Lgo_Result alone = Run_Lgo(With_Pushover_Block(t.input, Listed_Block(t.fixity, y)));
        ASSERT_TRUE(alone.completed);
        EXPECT_EQ(alone.status, 0) << t.name << alone.report;
        const Reported_Steps a = Steps_Of(alone);
        ASSERT_EQ(a.records.size(), s.records.size()) << t.name;
        for (std::size_t j = 0; j < a.records.size(); ++j) {
            EXPECT_EQ(s.records[j].k, static_cast<int>(j) + 1);
            Expect_Same_Step(s.records[j], a.records[j], 1e-6, t.name + ", step " + std::to_string(j + 1));
        }
    }
}

// With both fixities a free-head push-over that stops does not stop the fixed-head one,
// which follows as steps u + 1.. and reports the same steps as a fixed-head push-over.
TEST(Pushover_Run, BothFixitiesRunTheFixedHeadStepsAfterAFreeHeadStop) {
    const std::string si = Sequence_Fixture("pushover_stop_iterations_si.inp");
    const std::string block = "PILE PUSHOVER ANALYSIS DATA\n";
    std::string both = si, fixed = si;
    both.replace(both.find(block), block.size() + 2, block + "2\n");
    fixed.replace(fixed.find(block), block.size() + 2, block + "1\n");
    const Lgo_Result r = Run_Lgo(both);
    const Lgo_Result f = Run_Lgo(fixed);
    ASSERT_TRUE(r.completed && f.completed);
    EXPECT_EQ(r.status, 248) << r.report;
    EXPECT_EQ(f.status, 248) << f.report;
    const Reported_Steps s = Steps_Of(r), fs = Steps_Of(f);
    EXPECT_EQ(s.free, 6);
    EXPECT_EQ(s.fixed, fs.fixed);
    ASSERT_GT(fs.fixed, 0);
    ASSERT_EQ(static_cast<int>(s.records.size()), s.free + s.fixed);
    EXPECT_EQ(s.rows, s.free + s.fixed);
    for (int j = 0; j < s.fixed; ++j) {
        const Step_Record& rec = s.records[static_cast<std::size_t>(s.free + j)];
        EXPECT_EQ(rec.k, 11 + j);
        // The steps start from the soil moduli of the step before: only the first differs,
        // within the convergence tolerance.
        Expect_Same_Step(rec, fs.records[static_cast<std::size_t>(j)], 1e-5, "fixed step " + std::to_string(j + 1));
    }
    const auto report = Split_Lines(r.report);
    EXPECT_EQ(Count_Containing(report, "**** Runtime Error No. 248 ****"), 1);
    EXPECT_TRUE(Has_Line(report, "The fixed-head push-over, steps 11 to 20, was run all the same."));
    EXPECT_TRUE(Has_Line(report, "Steps 11 to " + std::to_string(10 + s.fixed) +
                                     " before it converged and are reported in the push-over results above."));
}

TEST(Pushover_Run, UsedUpIterationsLimitIsRuntimeError248) {
    // A limit of 30 iterations that a head pushed 30 in into soft clay uses up: below 999,
    // so the advice on iterations.
    std::string input = Soft_Clay_Run("ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n0\n0\n1\n30\n30\n0\n");
    input.replace(input.find("IterationsLimit\n100\n"), 19, "IterationsLimit\n30\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 248) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.report), "The limit on iterations has been reached in computing pile pushover analysis. "));
    EXPECT_EQ(Count_Containing(Split_Lines(r.plot), "Line 16"), 1);
}

}  // namespace
}  // namespace varek
