// The pile-head stiffness matrix: the step values of a column, the zero-load
// replacements, and whole runs on the reference pile against the closed forms of a
// long beam on an elastic foundation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "control/kmatrix.hpp"
#include "control/optional_analysis_runs.hpp"
#include "input/options.hpp"

namespace varek {
namespace {

using namespace test;

TEST(Kmatrix_Steps, LogarithmicAndArithmeticSpacing) {
    struct Case {
        int c;
        double X;
        int distribution;
        std::vector<double> steps;
    };
    const Case cases[] = {
        {4, 1.0, 0, {0.25, 0.625, 0.8443609377704335, 1.0}},
        {4, 1.0, 1, {0.25, 0.5, 0.75, 1.0}},
        {3, 10000.0, 0, {3333.3333333333335, 7539.531690476382, 10000.0}},
        {1, 2.5, 0, {2.5}},  // one point takes the largest value itself, no logarithm
        {1, 2.5, 1, {2.5}},
        {3, -0.3, 0, {-0.1, -0.3 / 3 - 0.2 * std::log10(2.0) / std::log10(3.0), -0.3}},  // a negative X
    };
    for (const Case& t : cases)
        for (int j = 1; j <= t.c; ++j)
            EXPECT_NEAR(fn_Kmatrix_Step(j, t.c, t.X, t.distribution), t.steps[static_cast<std::size_t>(j - 1)],
                        1e-12 * std::fabs(t.X))
                << "c = " << t.c << ", distribution " << t.distribution << ", j = " << j;
}

TEST(Kmatrix_Steps, ZeroLoadsOfCaseOneBecomeSmallLoadsInEitherUnitSystem) {
    struct Case {
        int units;
        double shear, moment, want_shear, want_moment;
    };
    const Case cases[] = {
        {i_Units_USCS, 0.0, 0.0, 10.0, 1.0},
        {i_Units_USCS, 5e-8, -5e-8, 10.0, 1.0},       // below 1e-7 in magnitude
        {i_Units_USCS, 2e-7, 3000.0, 2e-7, 3000.0},   // kept
        {i_Units_SI, 0.0, 0.0, 0.0444822, 0.0001129848},
        {i_Units_SI, -12.0, 0.0, -12.0, 0.0001129848},
    };
    const int kept = options_values.IUNITS;
    for (const Case& t : cases) {
        options_values.IUNITS = t.units;
        kmatrix_values.Kmatrix_Shear = t.shear;
        kmatrix_values.Kmatrix_Moment = t.moment;
        Replace_Zero_Kmatrix_Loads();
        EXPECT_EQ(kmatrix_values.Kmatrix_Shear, t.want_shear);
        EXPECT_EQ(kmatrix_values.Kmatrix_Moment, t.want_moment);
    }
    options_values.IUNITS = kept;
}

const std::string Line15_Comment = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";

std::vector<std::vector<double>> Line15_Records(const std::string& plot) {
    std::vector<std::vector<double>> out;
    for (const std::string& l : Split_Lines(plot)) {
        if (l.size() < 120 || l.substr(120) != Line15_Comment) continue;
        std::vector<double> v;
        for (int f = 0; f < 8; ++f) v.push_back(std::stod(l.substr(static_cast<std::size_t>(15 * f), 15)));
        out.push_back(v);
    }
    return out;
}

// Long pile, no axial load: K22 = 4 EI lambda^3 = Es / lambda, K23 = K32 = Es / (2 lambda^2),
// K33 = Es / (2 lambda^3).
TEST(Kmatrix_Run, ReferencePileMatchesTheClosedFormsAtEveryPoint) {
    const Lgo_Result r = Run_Lgo(Reference_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n3\n0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const double lambda = Ref_Lambda_Run, Es = 2400.0;
    const double K22 = Es / lambda, K23 = Es / (2.0 * lambda * lambda), K33 = Es / (2.0 * std::pow(lambda, 3));
    EXPECT_NEAR(K22, 3.55855e5, 1.0);

    const auto lines = Split_Lines(r.plot);
    EXPECT_TRUE(Has_Line(lines, Plot_Record("    3", "Line 14: Number of stiffness matrix K-values computed")));
    const auto records = Line15_Records(r.plot);
    ASSERT_EQ(records.size(), 3u) << r.plot;
    // Shear of the deflection cases and moment of the rotation cases: the steps of
    // 10,000 lb and of the 1 in-lb that replaces the zero moment of case 1.
    const double V[] = {10000.0 / 3.0, 7539.531690476382, 10000.0};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& v = records[i];
        EXPECT_NEAR(v[0], V[i], 1e-4 * V[i]);
        EXPECT_NEAR(v[1], V[i] / 10000.0, 1e-4 * V[i] / 10000.0);
        EXPECT_LT(Relative(v[2], K22), 5e-3) << v[2];
        EXPECT_LT(Relative(v[3], K23), 5e-3) << v[3];
        EXPECT_LT(Relative(v[4], K23), 5e-3) << v[4];
        EXPECT_LT(Relative(v[5], K33), 5e-3) << v[5];
        EXPECT_LT(Relative(v[3], v[4]), 1e-7) << "K23 and K32 are one term";
        // Linear soil: every point has the same stiffness.
        for (int t = 2; t < 6; ++t) EXPECT_LT(Relative(v[static_cast<std::size_t>(t)], records[0][static_cast<std::size_t>(t)]), 1e-7);
        EXPECT_NEAR(v[6], V[i] / K22, 5e-3 * V[i] / K22);        // ytop of the deflection case
        EXPECT_NEAR(v[7], V[i] / 10000.0 / K33, 5e-3 * V[i] / 10000.0 / K33);  // theta of the rotation case
    }

    // The report's tables: three rows each, the signed deflection first.
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "Computations are based on the pile-head loads defined in Load Case 1"));
    EXPECT_EQ(Count_Containing(report, "  -----------  -----------  -----------  -----------  -----------  -----------"), 2);
    // The progress lines of the six cases and their head values.
    const auto messages = Split_Lines(r.messages);
    EXPECT_TRUE(Has_Line(messages, "Computing pile response for pile-head stiffness matrix case 6"));
    EXPECT_EQ(Count_Containing(messages, "   i_Type_BC             = "), 6);
    // Load case 1 is put back after the matrix: the summary and load case stand as read.
    EXPECT_TRUE(Has_Line(messages, "Computing pile-head stiffness matrix components"));
}

// Methods 0 and 1 take the rotation cases from load case 1: from a head fixed against
// rotation they are computed at a substituted 1 in-lb or at no rotation at all, and the
// run ends with warning -362 saying so. The matrix itself is computed as before.
TEST(Kmatrix_Run, FixedHeadOfCaseOneWithMethodZeroOrOneIsWarned) {
    const struct {
        bool si;
        const char* stiffness;  // the FOUNDATION STIFFNESS block
        const char* loading;    // the load case record
        const char* detail;     // the warning's line; "" for no warning
    } cases[] = {
        {false, "0\n3\n0\n", "1 2 10000 0 0 1",
         "Method 0 with the fixed head of load case 1: K[2,3] and K[3,3] were computed at a substituted pile-head "
         "moment of 1.0000E+00 in-lbs."},
        {false, "0\n3\n0\n", "1 5 0.1 0 0 1",
         "Method 0 with the fixed head of load case 1: K[2,3] and K[3,3] were computed at a substituted pile-head "
         "moment of 1.0000E+00 in-lbs."},
        {true, "0\n2\n0\n", "1 2 50 0 0 1",
         "Method 0 with the fixed head of load case 1: K[2,3] and K[3,3] were computed at a substituted pile-head "
         "moment of 1.1298E-04 m-kN."},
        {false, "1\n3\n0\n", "1 2 10000 0 0 1",
         "Method 1 with the fixed head of load case 1: K[2,3] and K[3,3] were computed at zero pile-head rotation."},
        // A free head, a head that rotates, or method 2: no warning.
        {false, "0\n3\n0\n", "1 1 10000 0 0 1", ""},
        {false, "1\n3\n0\n", "1 2 10000 0.001 0 1", ""},
        {false, "2\n3\n0\n0.5\n0.005\n", "1 2 10000 0 0 1", ""},
    };
    for (const auto& c : cases) {
        std::string input = c.si ? Fixture("reference_linear_si.inp") : Fixture("reference_linear_us.inp");
        input.insert(input.find("END OPTIONS\n"), "ComputeKmatrix YES\n");
        input = input.substr(0, input.find("LOADING\n")) + "FOUNDATION STIFFNESS\n" + c.stiffness + "LOADING\n1\n" +
                c.loading + "\nEND\n";
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        const auto report = Split_Lines(r.report);
        if (*c.detail == '\0') {
            EXPECT_EQ(r.status, 0) << c.stiffness << c.loading << r.report;
            EXPECT_EQ(Count_Containing(report, "K[2,3] and K[3,3] were computed"), 0);
            continue;
        }
        EXPECT_EQ(r.status, k_Fixed_Head_Kmatrix_Warning) << c.stiffness << c.loading << r.report;
        EXPECT_TRUE(Has_Line(report, c.detail)) << r.report;
        EXPECT_TRUE(Has_Line(report, "FOUNDATION STIFFNESS block computes all four terms up to the largest pile-head"));
        EXPECT_EQ(Line15_Records(r.plot).size(), c.si ? 2u : 3u) << "the matrix is still written";
    }
}

TEST(Kmatrix_Run, SiRunGivesTheSameTermsInItsOwnUnits) {
    // The reference pile in SI units: 0.6 m, EI = 2e8 x 4e-3 kN-m^2, k = 25,000 kN/m^3.
    std::string input = Fixture("reference_linear_si.inp");
    input.insert(input.find("END OPTIONS\n"), "ComputeKmatrix YES\n");
    input.insert(input.find("LOADING\n"), "FOUNDATION STIFFNESS\n1\n2\n1\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const double Es = 25000.0 * 0.6, EI = 2.0e8 * 4.0e-3;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    const auto records = Line15_Records(r.plot);
    ASSERT_EQ(records.size(), 2u) << r.plot;
    for (const auto& v : records) {
        EXPECT_LT(Relative(v[2], Es / lambda), 5e-3);
        EXPECT_LT(Relative(v[5], Es / (2.0 * std::pow(lambda, 3))), 5e-3);
    }
    // Method 1 takes the head deflection of case 1 as the largest step: arithmetic, 2 points.
    EXPECT_TRUE(Has_Line(Split_Lines(r.report), "     meters       radians       kN          kN-m          kN/m        kN-m/m  "));
}

TEST(Kmatrix_Run, DistributedLoadOfTheLoadCaseStaysOutOfTheMatrix) {
    // Case 1 also carries 12 lb/in over the whole pile, which alone translates the pile
    // by w / (k b) = 0.005 in: the stiffness cases load the head only.
    std::string input = Reference_Run("ComputeKmatrix YES\nUseDistributedLoading ALL\n",
                                      "FOUNDATION STIFFNESS\n0\n2\n1\n",
                                      "LOADING\n1\n1 1 10000 0 0 1\n2\n1 0 12\n2 100 12\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const double lambda = Ref_Lambda_Run, Es = 2400.0;
    const auto records = Line15_Records(r.plot);
    ASSERT_EQ(records.size(), 2u) << r.plot;
    for (const auto& v : records) {
        EXPECT_LT(Relative(v[2], Es / lambda), 5e-3) << v[2];
        EXPECT_LT(Relative(v[5], Es / (2.0 * std::pow(lambda, 3))), 5e-3) << v[5];
    }
}

// The line of `text` in `input`, counted from 1.
int Line_Of(const std::string& input, const std::string& text) {
    const std::size_t at = input.find(text);
    return at == std::string::npos ? 0 : static_cast<int>(std::count(input.begin(), input.begin() + at, '\n')) + 1;
}

// Method 2 with a largest deflection (or rotation) of 0 would solve cases that neither move
// nor load the head, whose terms are 0 / 0: input error 93, naming the value and its line,
// before any load case. Wherever the block stands, once the matrix is asked for; a matrix
// of no points, or one not asked for, runs as before.
TEST(Kmatrix_Run, ZeroLargestMovementOfMethodTwoIsAnInputError) {
    const std::string asked = "ComputeKmatrix YES\n";
    struct Case {
        const char* name;
        std::string input;
        int status;
        std::string problem;  // with the line of the value in place of "@"
        int line_after_block;  // the value's line, after the keyword line
    };
    const std::string before_options = [&] {
        std::string s = Reference_Run(asked, "");
        return s.insert(s.find("OPTIONS\n"), "FOUNDATION STIFFNESS\n2\n1\n0\n0\n0.001\n");
    }();
    const Case cases[] = {
        {"deflection", Reference_Run(asked, "FOUNDATION STIFFNESS\n2\n1\n0\n0\n0.001\n"), 193,
         "Problem:  The largest pile-head deflection of the stiffness matrix (method 2, line @ of the input file) is "
         "0: no stiffness follows from a pile head that is not pushed sideways.\n"
         "Solution: Enter the largest deflection on line @ as a value greater than 0, or use method 0 or 1 of the "
         "FOUNDATION STIFFNESS block.\n",
         4},
        {"rotation", Reference_Run(asked, "FOUNDATION STIFFNESS\n2\n1\n0\n0.5\n0.0\n"), 193,
         "Problem:  The largest pile-head rotation of the stiffness matrix (method 2, line @ of the input file) is "
         "0: no stiffness follows from a pile head that is not rotated.\n",
         5},
        {"block before the options", before_options, 193, "deflection of the stiffness matrix (method 2, line @ ", 4},
        {"no points", Reference_Run(asked, "FOUNDATION STIFFNESS\n2\n0\n0\n0\n0\n"), 0, "", 0},
        {"not asked for", Reference_Run("", "FOUNDATION STIFFNESS\n2\n1\n0\n0\n0\n"), 0, "", 0},
    };
    for (const Case& t : cases) {
        const Lgo_Result r = Run_Lgo(t.input);
        ASSERT_TRUE(r.completed) << t.name;
        EXPECT_EQ(r.status, t.status) << t.name << "\n" << r.report;
        if (t.status == 0) continue;
        std::string problem = t.problem;
        const std::string line = std::to_string(Line_Of(t.input, "FOUNDATION STIFFNESS\n") + t.line_after_block);
        for (std::size_t at = problem.find('@'); at != std::string::npos; at = problem.find('@'))
            problem.replace(at, 1, line);
        const std::string heading = "**** Input Data Error No. 93 ****\n\nProblem:  The largest pile-head ";
        EXPECT_NE(r.report.find(heading), std::string::npos) << t.name << "\n" << r.report;
        EXPECT_NE(r.report.find(problem), std::string::npos) << t.name << "\n" << r.report;
        EXPECT_NE(r.messages.find(problem), std::string::npos) << t.name << "\n" << r.messages;
        EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response of pile for load number"), 0);
    }
}

// A negative largest deflection and rotation push and turn the head the other way: the run
// goes on, and the reference pile, being symmetric, gives the same terms.
TEST(Kmatrix_Run, NegativeLargestMovementOfMethodTwoGivesTheSameTerms) {
    const std::string asked = "ComputeKmatrix YES\n";
    const Lgo_Result plus = Run_Lgo(Reference_Run(asked, "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.002\n"));
    const Lgo_Result minus = Run_Lgo(Reference_Run(asked, "FOUNDATION STIFFNESS\n2\n3\n1\n-0.5\n-0.002\n"));
    ASSERT_TRUE(plus.completed && minus.completed);
    EXPECT_EQ(plus.status, 0) << plus.report;
    EXPECT_EQ(minus.status, 0) << minus.report;
    const auto p = Line15_Records(plus.plot), m = Line15_Records(minus.plot);
    ASSERT_EQ(p.size(), 3u);
    ASSERT_EQ(m.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t f = 0; f < 8; ++f) EXPECT_LT(Relative(m[i][f], p[i][f]), 1e-6) << i << " " << f;
}

TEST(Kmatrix_Run, ExcessDeflectionEndsTheCasesAndOnlySolvedPointsAreWritten) {
    // Soft clay, excess limit 1 in, method 2 with deflection steps 0.75 and 1.5 in: the
    // second deflection case exceeds the limit while its moduli still change.
    const Lgo_Result r = Run_Lgo(
        Soft_Clay_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n2\n1\n1.5\n0.01\n", "1.0"));
    ASSERT_TRUE(r.completed);
    const auto report = Split_Lines(r.report);
    ASSERT_TRUE(Has_Line(report, "A computational error occurred when computing the pile-head stiffness matrix"))
        << r.report;
    EXPECT_TRUE(Has_Line(report, "Loading step = 2"));
    EXPECT_TRUE(Has_Line(report, "Iteration Count = 6"));
    EXPECT_TRUE(Has_Line(report, "Shear Force =            1.50"));
    // No error number: the run goes on to its end (status from the warnings only).
    EXPECT_LT(r.status, 100) << r.report;
    // Only deflection case 1 was solved: one row in the first table, none in the second,
    // and no complete point.
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), Plot_Record("    0", "Line 14: Number of stiffness matrix K-values computed")));
    EXPECT_TRUE(Line15_Records(r.plot).empty());
    std::size_t first = 0;
    for (std::size_t i = 0; i < report.size(); ++i)
        if (report[i].find("K[2,2] = abs(Shear Reaction/Top y)") != std::string::npos) first = i;
    ASSERT_GT(first, 0u);
    EXPECT_EQ(report[first + 6].substr(0, 13), "    0.7500000") << report[first + 6];
    EXPECT_EQ(report[first + 7], "");  // the table ends after one row
}

TEST(Kmatrix_Run, IterationsLimitIsRuntimeError45AndTheWriterStillRuns) {
    // Soft clay with a limit of 30 iterations: the load case converges at iteration 24,
    // the head pushed 30 in does not converge in 30.
    std::string input = Soft_Clay_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n1\n0\n30\n0.01\n");
    input.replace(input.find("IterationsLimit\n100\n"), 19, "IterationsLimit\n30\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 245) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "Loading step = 1"));
    EXPECT_TRUE(Has_Line(report, "Iteration Count = 31"));
    EXPECT_TRUE(Has_Line(report, "The analysis has reached the iterations limit. Please increase the maximum "
                                 "iterations allowed and repeat the analysis."));
    EXPECT_EQ(Count_Containing(report, "Computed Pile-head Stiffness Matrix Values"), 1);
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), Plot_Record("    0", "Line 14: Number of stiffness matrix K-values computed")));
}

TEST(Kmatrix_Run, NoPointsStillWritesLine14AndTheEmptyTables) {
    const Lgo_Result r = Run_Lgo(Reference_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n0\n0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), Plot_Record("    0", "Line 14: Number of stiffness matrix K-values computed")));
    EXPECT_TRUE(Line15_Records(r.plot).empty());
    const auto report = Split_Lines(r.report);
    EXPECT_EQ(Count_Containing(report, "  -----------  -----------  -----------  -----------  -----------  -----------"), 2);
    EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "pile-head stiffness matrix case"), 0);
}

// Controls that do not fit the tables or name no method stop the run while the input
// is read, before any load case: input errors 90 and 91.
TEST(Kmatrix_Run, RefusedControlsOfTheOptionalAnalysesEndTheRun) {
    struct Case {
        std::string options, block;
        int status;
        std::string problem;
    };
    const Case cases[] = {
        {"ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n102\n0\n", 190,
         "Problem:  The number of points of the pile-head stiffness matrix is 102"},
        {"ComputePushover YES\n", "PILE PUSHOVER ANALYSIS DATA\n3\n0\n5\n1.0\n0.1\n0\n", 191,
         "Problem:  The pile-head fixity of the push-over analysis is 3"},
    };
    for (const Case& t : cases) {
        const Lgo_Result r = Run_Lgo(Reference_Run(t.options, t.block));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, t.status) << r.report;
        EXPECT_NE(r.report.find(t.problem), std::string::npos) << r.report;
        EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response of pile for load number"), 0);
    }
}

}  // namespace
}  // namespace varek
