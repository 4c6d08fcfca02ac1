// The pile buckling analysis: trial thrusts, the hyperbolic fit, a single trial on the
// solver tests' reference pile, and whole runs against the closed form of a long
// free-head beam-column on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/writers.hpp"
#include "control/buckling.hpp"
#include "control/optional_analysis_runs.hpp"
#include "control/test_pile_reference.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "section/mc_tables.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using namespace test;

TEST(Buckling_Trials, ThrustsRiseEvenlyFromZeroToTheLargestLoad) {
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(fn_Buckling_Trial_Thrust(k, 5, 1000.0), 250.0 * (k - 1));
    // A single trial is the lateral head condition alone, not 0 / 0.
    EXPECT_EQ(fn_Buckling_Trial_Thrust(1, 1, 1000.0), 0.0);
}

// Head deflection of a long free-head pile under a thrust P below sqrt(Es EI):
// y0 = (a H / lambda^2 + M) / (sqrt(Es EI) - P), a = sqrt(lambda^2 - P / (4 EI)).
double Closed_Form_Ytop(double P, double H = 10000.0, double M = 0.0) {
    const double EI = 2.9e11, Es = 2400.0, lambda = Ref_Lambda_Run;
    const double a = std::sqrt(lambda * lambda - P / (4.0 * EI));
    return (a * H / (lambda * lambda) + M) / (std::sqrt(Es * EI) - P);
}

void Set_Trials(const std::vector<double>& thrust, const std::vector<double>& ytop) {
    for (std::size_t i = 0; i < thrust.size(); ++i) {
        Buckling_Thrust(static_cast<int>(i) + 1) = thrust[i];
        Buckling_Ytop(static_cast<int>(i) + 1) = ytop[i];
    }
}

TEST(Buckling_Fit, HyperbolaThroughTheClosedFormGivesItsAsymptote) {
    const double P_max = 0.8 * std::sqrt(2400.0 * 2.9e11);
    std::vector<double> P, y;
    for (int k = 1; k <= 9; ++k) {
        P.push_back(fn_Buckling_Trial_Thrust(k, 9, P_max));
        y.push_back(Closed_Form_Ytop(P.back()));
    }
    Set_Trials(P, y);
    Fit_Buckling_Curve(9);
    EXPECT_EQ(buckling_values.i_Buckling_Fitted, 9);
    // The least-squares line r = b + a x of the pairs (x, x / P), worked by hand.
    EXPECT_NEAR(buckling_values.Buckling_Fit_Capacity, 2.6644907e7, 1e2);
    EXPECT_NEAR(buckling_values.Buckling_Fit_A * buckling_values.Buckling_Fit_Capacity, 1.0, 1e-15);
    EXPECT_NEAR(buckling_values.Buckling_Fit_B, 1.582066757e-9, 1e-17);
    EXPECT_NEAR(buckling_values.Buckling_R_Squared, 0.99998592, 1e-8);
}

TEST(Buckling_Fit, TruncationAndMissingFits) {
    struct Case {
        const char* what;
        std::vector<double> thrust, ytop;
        int fitted;
        bool fit;  // a fitted line with a positive slope
    };
    const Case cases[] = {
        {"sign change at trial 4: three trials fitted", {0, 1, 2, 3, 4}, {1.0, 2.0, 4.0, -1.0, 9.0}, 3, true},
        {"the second trial already changes sign", {0, 1, 2, 3}, {1.0, -1.0, 4.0, 5.0}, 1, false},
        {"no deflection at zero thrust", {0, 1, 2}, {0.0, 1.0, 2.0}, 1, false},
        {"one pair before the sign change", {0, 1, 2}, {1.0, 2.0, -1.0}, 2, false},
        {"pairs of the same x", {0, 1, 2, 3}, {1.0, 2.0, 2.0, 2.0}, 4, false},
        {"deflections falling with thrust: no asymptote", {0, 1, 2, 3}, {4.0, 3.0, 2.5, 2.25}, 4, false},
        {"two trials: no fit", {0, 1}, {1.0, 2.0}, 2, false},
        {"one trial: no fit", {0}, {1.0}, 1, false},
    };
    for (const Case& t : cases) {
        // Earlier values must not show through.
        buckling_values.Buckling_Fit_A = 7.0;
        buckling_values.Buckling_Fit_B = 7.0;
        buckling_values.Buckling_Fit_Capacity = 7.0;
        buckling_values.Buckling_R_Squared = 7.0;
        Set_Trials(t.thrust, t.ytop);
        const int m0 = static_cast<int>(t.thrust.size());
        Fit_Buckling_Curve(m0);
        EXPECT_EQ(buckling_values.i_Buckling_Fitted, t.fitted) << t.what;
        if (t.fit) {
            EXPECT_GT(buckling_values.Buckling_Fit_Capacity, 0.0) << t.what;
            EXPECT_DOUBLE_EQ(buckling_values.Buckling_Fit_Capacity, 1.0 / buckling_values.Buckling_Fit_A) << t.what;
        } else {
            EXPECT_EQ(buckling_values.Buckling_Fit_Capacity, 0.0) << t.what;
            EXPECT_TRUE(buckling_values.Buckling_Fit_A <= 0.0) << t.what;
            if (m0 < 3 || t.fitted < 3) {
                EXPECT_EQ(buckling_values.Buckling_Fit_A, 0.0) << t.what;
                EXPECT_EQ(buckling_values.Buckling_Fit_B, 1.0) << t.what;
            }
            if (t.fitted < 3 || buckling_values.Buckling_Fit_A == 0.0) {
                EXPECT_EQ(buckling_values.Buckling_R_Squared, 0.0) << t.what;
            }
        }
    }
}

// Section 1 of the solver tests' reference pile is of a computed type (0): a largest
// load above its axial capacity is lowered with warning 356, and the largest moment is
// compared with its plastic moment whichever sign it has.
TEST(Buckling_Analysis, SingleTrialOnAComputedSectionInEitherDirection) {
    for (double H : {10000.0, -10000.0}) {
        Channel_Capture capture;
        Set_Up_Reference_Pile(100);
        Set_Unit_Labels(1);
        options_values.IUNITS = i_Units_USCS;
        options_values.b_UseLRFD = false;
        soil_layers_values.i_Number_of_Layers = 0;
        soil_layers_values.X_Ground_Surface = 0.0;
        loading_values.i_Number_of_Thrusts = 0;
        options_values.i_IterationsLimit = 100;
        options_values.rd_ConvergenceTolerance = 1e-5;
        options_values.rd_MaxDeflectionLimit = 100.0;
        case_state_values.i_DistLoad_Case = 0;
        Clear_Warning_Counts();
        Pile_Sections(1).Nominal_Axial_Compression = 5.0e6;
        Nominal_Moment_Capacity(1, 1) = 1.0e7;
        other_blocks_values.i_Buckling_Head_Condition = 0;
        other_blocks_values.i_Buckling_Points = 1;
        other_blocks_values.Buckling_Shear = H;
        other_blocks_values.Buckling_Moment = 0.0;
        other_blocks_values.Buckling_Max_Axial = 2.0e7;
        loading_values.i_Number_of_Input_Load_Cases = 1;

        Pile_Buckling_Analysis();
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_EQ(other_blocks_values.Buckling_Max_Axial, 5.0e6);
        EXPECT_EQ(i_Warning_Count(356), 1);
        ASSERT_EQ(buckling_values.i_Buckling_Recorded, 1);
        EXPECT_EQ(Buckling_Thrust(1), 0.0);
        EXPECT_EQ(H > 0.0, Buckling_Ytop(1) > 0.0);
        EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 1);  // put back after the analysis

        const auto report = Channel_Capture::Lines(capture.Report());
        EXPECT_TRUE(Has_Line(report, "WARNING:  The maximum compression loading specified for the pile buckling "));
        // One trial: no fit, the capacity is the thrust reached.
        EXPECT_TRUE(Has_Line(report, "Pile buckling capacity estimated from hyperbolic curve =       0.0000 lbs"));
        EXPECT_TRUE(Has_Line(report, "Fitting parameter b (intercept)                        =     1.000000 lbs"));
        EXPECT_TRUE(Has_Line(report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
        const double share = 100.0 * std::fabs(Buckling_Mmax(1)) / 1.0e7;
        ASSERT_GT(share, 1.0);
        char expected[80];
        std::snprintf(expected, sizeof expected, "Maximum moment is %6.2f%% of the plastic moment capacity of pile section 1", share);
        EXPECT_TRUE(Has_Line(report, expected)) << capture.Report();
        const auto plot = Channel_Capture::Lines(capture.Plot());
        ASSERT_EQ(plot.size(), 2u);
        EXPECT_EQ(plot[0].substr(0, 50), "    1  0.0000000E+00  0.0000000E+00  1.0000000E+00");
    }
    Clear_Warning_Counts();
}

TEST(Buckling_Run, ReferencePileMatchesTheClosedFormOfAFreeHead) {
    const double P_max = 0.8 * std::sqrt(2400.0 * 2.9e11);
    char block[200];
    std::snprintf(block, sizeof block, "PILE BUCKLING ANALYSIS DATA\n0\n9\n10000\n0\n0\n0\n%.10g\n", P_max);
    const Lgo_Result r = Run_Lgo(Reference_Run("ComputePileBuckling YES\n", block, "", 200));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const auto head = Plot_Records(r.plot, "Line 17a:");
    ASSERT_EQ(head.size(), 1u) << r.plot;
    const auto trials = Plot_Records(r.plot, "Line 18:");
    ASSERT_EQ(trials.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        const double P = trials[i][0];
        EXPECT_NEAR(P, P_max * static_cast<double>(i) / 8.0, 1e-7 * P_max);
        EXPECT_LT(Relative(trials[i][1], Closed_Form_Ytop(P)), 5e-3) << "trial " << i + 1;
    }
    EXPECT_LT(Relative(trials[0][1], 5.6203e-2), 5e-3);
    EXPECT_LT(Relative(trials[8][1], 2.1767e-1), 5e-3);

    const auto report = Split_Lines(r.report);
    double capacity = 0.0, r2 = 0.0;
    for (const std::string& l : report) {
        if (l.rfind("Pile buckling capacity estimated from hyperbolic curve = ", 0) == 0) capacity = std::stod(l.substr(57));
        if (l.rfind("R-squared for fitted curve", 0) == 0) r2 = std::stod(l.substr(57));
    }
    EXPECT_LT(Relative(capacity, 2.664e7), 5e-3) << r.report;
    EXPECT_GT(r2, 0.9999);
    // All nine trials stand and 1 / a lies above P_max: both limits are written and the
    // capacity of "Line 17a" is P_max.
    EXPECT_TRUE(Has_Line(report, "Axial Buckling capacity is limited by the axial structural capacity of the "));
    EXPECT_TRUE(Has_Line(report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
    std::string record;
    for (const std::string& l : Split_Lines(r.plot))
        if (l.find("Line 17a:") != std::string::npos) record = l;
    EXPECT_EQ(record.substr(0, 5), "    9");
    EXPECT_LT(Relative(std::stod(record.substr(5, 15)), P_max), 1e-7);
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "Computing lateral response of pile buckling trial 9"));
}

TEST(Buckling_Run, NoRecordedTrialIsRuntimeError47) {
    // The load case (100 lb, about 0.0006 in at the head) stays within the limit; every
    // trial (10,000 lb, about 0.06 in) converges at iteration 6, before the excess test
    // begins, above the limit, and none is recorded.
    const double P_max = 0.8 * std::sqrt(2400.0 * 2.9e11);
    char block[200];
    std::snprintf(block, sizeof block, "PILE BUCKLING ANALYSIS DATA\n0\n9\n10000\n0\n0\n0\n%.10g\n", P_max);
    std::string input = Reference_Run("ComputePileBuckling YES\n", block, "LOADING\n1\n1 1 100 0 0 1\n", 200);
    input.replace(input.find("MaxDeflectionLimit\n100\n"), 23, "MaxDeflectionLimit\n0.01\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 247) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 47 ****"));
    EXPECT_TRUE(Has_Line(report, "Problem: No computations for pile buckling were successful."));
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot),
                         Plot_Record("    0  0.0000000E+00  0.0000000E+00", "Line 18: Number of buckling points computed, Vtop, Mtop")));
    EXPECT_EQ(Count_Containing(Split_Lines(r.plot), "Line 17a"), 0);
    EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response of pile buckling trial"), 9);
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended due to runtime error No. 47."));
}

}  // namespace
}  // namespace varek
