// Whole runs through LGO that exercise the case loop: the reference linear pile
// against the closed form of a long beam on an elastic foundation, a nonlinear
// soft-clay pile against its own printed p-y curve, the stops on excess deflection
// and on non-convergence, and what carries from one load case to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <cmath>
#include <string>
#include <vector>

#include "control/optional_analysis_runs.hpp"
#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// Head deflection of a long free-head pile on a Winkler foundation under a head
// shear H: y0 = 2 H beta / (k b), beta = (k b / (4 EI))^(1/4).
double Closed_Form_Head_Deflection(double H, double k, double b, double EI) {
    const double beta = std::pow(k * b / (4.0 * EI), 0.25);
    return 2.0 * H * beta / (k * b);
}

TEST(LoadCases_Reference, LinearPileInUsUnitsMatchesTheClosedForm) {
    const Lgo_Result r = Run_Lgo(Fixture("reference_linear_us.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_FALSE(iterations.empty()) << r.messages;
    const double y_top = iterations.back().y_top;
    EXPECT_NEAR(y_top, 5.611e-2, 5.611e-2 * 1e-3);
    // 100 increments of 12 in: the difference equations stay within 0.5 % of the
    // continuous solution (5.62027e-2 in).
    const double closed = Closed_Form_Head_Deflection(10000.0, 100.0, 24.0, 2.9e7 * 1e4);
    EXPECT_NEAR(closed, 5.62027e-2, 1e-6);
    EXPECT_NEAR(y_top, closed, closed * 5e-3);

    // A linear pile repeats its solution from iteration 2 on, but convergence is
    // tested only after iteration 5: the case ends at iteration 6.
    ASSERT_EQ(iterations.size(), 6u);
    for (int it = 1; it <= 6; ++it) EXPECT_EQ(iterations[static_cast<std::size_t>(it) - 1].it, it);
    const auto lines = Split_Lines(r.messages);
    // A linear pile repeats its solution exactly: no change from iteration 2 on.
    EXPECT_TRUE(Has_Line(lines, "Iteration 6,    Y(top) =  5.6111E-02, dYmax =  0.0000E+00 at node 2, "
                                "Delta dYmax =  0.0000E+00"))
        << r.messages;
    EXPECT_EQ(Count_Containing(lines, "Iteration 7,"), 0);
    EXPECT_TRUE(Has_Line(lines, "Computing lateral response of pile for load number 1"));
    EXPECT_TRUE(Has_Line(lines, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has_Line(lines, "Completed Analysis for Load Case 1"));

    // No p-y printing and no pile-length study were asked for.
    const auto plot = Split_Lines(r.plot);
    EXPECT_TRUE(Has_Line(plot, "    0" + std::string(99, ' ') + "Line 6 : number of output p-y curves"));
    EXPECT_TRUE(Has_Line(plot, "    0" + std::string(99, ' ') +
                                   "Line 11: Num. points on Ytop vs. Length curve for load case 1"));
}

TEST(LoadCases_Reference, LinearPileInSiUnitsMatchesTheClosedForm) {
    const Lgo_Result r = Run_Lgo(Fixture("reference_linear_si.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_EQ(iterations.size(), 6u) << r.messages;
    const double y_top = iterations.back().y_top;
    EXPECT_NEAR(y_top, 1.7417e-3, 1.7417e-3 * 1e-3);
    const double closed = Closed_Form_Head_Deflection(50.0, 25000.0, 0.6, 2.0e8 * 4.0e-3);
    EXPECT_NEAR(y_top, closed, closed * 5e-3);
}

// The reference linear pile with its loading block replaced.
std::string Reference_Us_With_Loading(const std::string& loading) {
    std::string input = Fixture("reference_linear_us.inp");
    const std::size_t at = input.find("LOADING\n");
    return input.substr(0, at) + loading + "END\n";
}

TEST(LoadCases_Reference, EachHeadConditionTypeMatchesTheClosedForm) {
    // One case per head-condition type on the reference pile, each value taken from
    // its place in the load-case record, against a long beam on an elastic foundation
    // (k' = k b): with head shear H and a head moment M that opposes the deflection,
    // y0 = 2 beta (H - beta M) / k' and the head rotation is 2 beta^2 (H - 2 beta M) / k';
    // a rotational restraint R gives M = 2 R beta^2 H / (k' + 4 R beta^3).
    const double kb = 100.0 * 24.0, EI = 2.9e7 * 1e4;
    const double beta = std::pow(kb / (4.0 * EI), 0.25);
    const double H = 10000.0, R = 2.0e9, y = 0.05;
    const double M_restrained = 2.0 * R * beta * beta * H / (kb + 4.0 * R * std::pow(beta, 3));
    struct Case {
        const char* what;
        const char* record;
        double shear, deflection, rotation;
    };
    const Case cases[] = {
        {"1: shear and moment", "1 1 10000 0 0 1", H, 2.0 * beta * H / kb, 2.0 * beta * beta * H / kb},
        {"2: shear and zero slope", "2 2 10000 0 0 1", H, beta * H / kb, 0.0},
        {"3: shear and rotational restraint", "3 3 10000 2000000000 0 1", H,
         2.0 * beta * (H - beta * M_restrained) / kb, 2.0 * beta * beta * (H - 2.0 * beta * M_restrained) / kb},
        {"4: deflection and moment", "4 4 0.05 0 0 1", y * kb / (2.0 * beta), y, beta * y},
        {"5: deflection and zero slope", "5 5 0.05 0 0 1", y * kb / beta, y, 0.0},
    };
    std::string loading = "LOADING\n5\n";
    for (const Case& c : cases) loading += std::string(c.record) + "\n";
    const Lgo_Result r = Run_Lgo(Reference_Us_With_Loading(loading));
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;

    // One summary record per case: head shear, head deflection, largest moment,
    // largest shear, head rotation.
    const auto heads = Plot_Records(r.plot, "Line 13:");
    ASSERT_EQ(heads.size(), 5u) << r.plot;
    for (std::size_t c = 0; c < 5; ++c) {
        SCOPED_TRACE(cases[c].what);
        ASSERT_GE(heads[c].size(), 5u);
        EXPECT_NEAR(heads[c][0], cases[c].shear, 1e-2 * cases[c].shear);
        EXPECT_NEAR(heads[c][1], cases[c].deflection, 1e-2 * cases[c].deflection);
        EXPECT_NEAR(std::fabs(heads[c][4]), cases[c].rotation, 1e-2 * 2.0 * beta * beta * H / kb);
    }
}

TEST(LoadCases_Reference, EachCaseTakesItsOwnDistributedLoad) {
    // "UseDistributedLoading ALL" with a uniform load over the whole pile and no head
    // load: a uniform beam on a uniform foundation translates without bending,
    // y = w / k' at every node. Case 1 carries 12 lb/in, case 2 36 lb/in.
    std::string input = Reference_Us_With_Loading(
        "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n2\n1 0 12\n2 100 12\n2\n1 0 36\n2 100 36\n");
    input.replace(input.find("END OPTIONS"), 11, "UseDistributedLoading ALL\nEND OPTIONS");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;

    const double kb = 100.0 * 24.0;
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u) << r.plot;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double w = i < 101 ? 12.0 : 36.0;
        EXPECT_NEAR(nodes[i][1], w / kb, 1e-3 * w / kb) << "record " << i;
    }
}

TEST(LoadCases_Reference, EachCaseTakesItsOwnSoilMovement) {
    // "UseSoilMovement ALL" with a uniform movement over the whole pile and no head
    // load: the pile follows the soil (no relative deflection, no bending), y = the
    // movement at every node. Case 1 moves 0.1 in, case 2 0.3 in.
    std::string input = Reference_Us_With_Loading(
        "LOADING\n2\n1 1 0 0 0 1\n2 1 0 0 0 1\n"
        "SOIL MOVEMENTS\n2\n1 0 0.1\n2 110 0.1\n2\n1 0 0.3\n2 110 0.3\n");
    input.replace(input.find("END OPTIONS"), 11, "UseSoilMovement ALL\nEND OPTIONS");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;

    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u) << r.plot;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const double movement = i < 101 ? 0.1 : 0.3;
        EXPECT_NEAR(nodes[i][1], movement, 1e-4 * movement) << "record " << i;
    }
}

TEST(LoadCases_Reference, PileStandingAboveTheGroundMatchesTheClosedForm) {
    // The reference pile with its head 10.5 ft above the ground, midway between two
    // nodes: the 11 nodes above the ground take no soil resistance. The free length e
    // is a cantilever on the long embedded pile, which carries H and M = H e at the
    // ground surface: y_top = y_g + theta_g e + H e^3 / (3 EI).
    std::string input = Fixture("reference_linear_us.inp");
    input.replace(input.find("16 0 110"), 8, "16 10.5 110");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;

    const double kb = 100.0 * 24.0, EI = 2.9e7 * 1e4, H = 10000.0, e = 126.0;
    const double beta = std::pow(kb / (4.0 * EI), 0.25);
    const double M = H * e;
    const double y_g = 2.0 * beta * (H + beta * M) / kb;
    const double theta_g = 2.0 * beta * beta * (H + 2.0 * beta * M) / kb;
    const double y_top = y_g + theta_g * e + H * e * e * e / (3.0 * EI);

    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    EXPECT_NEAR(nodes[0][1], y_top, 5e-3 * y_top);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(nodes[static_cast<std::size_t>(i)][4], 0.0) << "node " << i + 1;
    EXPECT_NE(nodes[11][4], 0.0);
}

TEST(LoadCases_Reference, OverflowingStiffnessIsAResultThatIsNotFinite) {
    // The reference pile with E = 1E308: its bending stiffness E I overflows to infinity,
    // which the first point of its elastic moment-curvature record would report. The run
    // ends there with runtime error 50, before the equations meet infinity minus infinity.
    std::string input = Fixture("reference_linear_us.inp");
    const std::string modulus = "\n29000000\n";
    input.replace(input.find(modulus), modulus.size(), "\n1E308\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 250);

    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 50 ****"));
    EXPECT_TRUE(Has_Line(report, "          number 1 of the record \"Line 5e : Elastic Moment (in-kips), EI (kip-in^2), "
                                 "Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1\" is infinite,"))
        << r.report;
    EXPECT_TRUE(Has_Line(report, "Varek ended prematurely due to runtime error number RUN00050"));
    EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Y(top) ="), 0);  // no case was solved
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended due to runtime error No. 50."));
}

// A 24 in steel pipe, 50 ft long, in a uniform soft clay (50 pcf, c = 400 psf,
// e50 = 0.01), free head, 100 increments of 6 in.
struct Soft_Clay_Run {
    std::string tolerance = "0.00001";
    std::string deflection_limit = "100";
    std::string iterations = "100";
    std::vector<std::string> cases = {"1 1 20000 0 0 1"};
    std::vector<std::string> depths = {"1 10"};  // printed p-y curves (ft)

    std::string Input() const {
        std::string s = "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n";
        s += "IterationsLimit\n" + iterations + "\nMaxDeflectionLimit\n" + deflection_limit + "\n";
        s += "ConvergenceTolerance\n" + tolerance + "\n";
        s += depths.empty() ? "PrintPYCurves NO\n" : "PrintPYCurves YES\n";
        s += "END OPTIONS\n";
        s += "SECTIONS\n1\n1\n11\n50\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n";
        s += "SOIL LAYERS\n1\n1 0 60\n50 400 0.01\n50 400 0.01\n";
        s += "LOADING\n" + std::to_string(cases.size()) + "\n";
        for (const std::string& c : cases) s += c + "\n";
        if (!depths.empty()) {
            s += "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(depths.size()) + "\n";
            for (const std::string& d : depths) s += d + "\n";
        }
        return s + "END\n";
    }
};

// The lines of `lines` from the first one equal to `first` on, `count` of them
// (fewer when the file ends first; none when `first` is missing).
std::vector<std::string> Block_From(const std::vector<std::string>& lines, const std::string& first,
                                    std::size_t count) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != first) continue;
        const std::size_t end = std::min(lines.size(), i + count);
        return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(i),
                                        lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return {};
}

TEST(LoadCases_SoftClay, ConvergedCaseLiesOnThePrintedCurve) {
    const Lgo_Result r = Run_Lgo(Soft_Clay_Run{}.Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    // The curve at 10 ft (120 in) below the ground by hand: c = 400 / 144 psi,
    // gamma = 50 / 1728 pci, J = 0.5, b = 24 in:
    // Np = 3 + gamma x / c + J x / b = 3 + 1.25 + 2.5 = 6.75 < 9, pu = Np c b = 450 lb/in,
    // y50 = 2.5 e50 b = 0.6 in, p = pu / 2 (y / y50)^(1/3) up to 8 y50, pu beyond.
    const double pu = 450.0, y50 = 0.6;
    auto curve = [&](double y) { return y >= 8.0 * y50 ? pu : 0.5 * pu * std::cbrt(y / y50); };

    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 17u) << r.plot;
    EXPECT_EQ(points[0][0], 0.0);
    for (const auto& pt : points) {
        ASSERT_EQ(pt.size(), 2u);
        if (pt[0] > 0.0) {
            EXPECT_NEAR(pt[1], curve(pt[0]), 1e-4 * pu) << "y = " << pt[0];
        }
    }
    EXPECT_NEAR(points[15][0], 8.0 * y50, 1e-6);  // the curve reaches pu at 8 y50
    EXPECT_NEAR(points[15][1], pu, 1e-3);

    // Node 21 lies at 10 ft: its converged deflection and soil reaction are a point of
    // that curve (the last moduli come from the iteration before, within tolerance).
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    const auto& node = nodes[20];
    ASSERT_EQ(node.size(), 6u);
    EXPECT_DOUBLE_EQ(node[0], 120.0);
    const double y = std::fabs(node[1]), p = std::fabs(node[4]);
    ASSERT_GT(y, 1e-5 * y50);
    EXPECT_NEAR(p, curve(y), 1e-3 * curve(y));

    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_FALSE(iterations.empty());
    EXPECT_GE(iterations.back().it, 6);
    EXPECT_LE(std::fabs(iterations.back().dymax), 1e-5);
}

TEST(LoadCases_SoftClay, ExcessDeflectionStopsTheRunAtIteration11) {
    Soft_Clay_Run run;
    run.tolerance = "1E-20";  // no convergence before the test begins at iteration 11
    run.deflection_limit = "0.005";
    const Lgo_Result r = Run_Lgo(run.Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 209);

    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_EQ(iterations.size(), 11u) << r.messages;
    EXPECT_GT(std::fabs(iterations.front().y_top), 0.005);  // beyond the limit from iteration 1

    // The block on the report, and its copy on the run-message file with the empty
    // lines after the limit and after "Solution:" instead of after "Problem:".
    std::string last;
    for (const std::string& l : Split_Lines(r.messages))
        if (l.rfind("Iteration 11,", 0) == 0) last = l;
    ASSERT_FALSE(last.empty());
    const std::string y_field = last.substr(last.find("Y(top) =") + 8, 12);
    const std::string heading = "**** Runtime Error No. 9 ****";
    const std::string problem =
        "Problem:  The computed deflection is larger than the specified excess deflection limit.";
    const std::string computed = "          The computed deflection of the pile head is " + y_field + " in ";
    const std::string limit = "          The specified excess deflection limit is      5.0000E-03 in ";
    const std::string where = "          This happened in load case 1.";
    const std::string cause = "          This error may be due to overloading the pile or bad input data.";
    const std::string solution =
        "Solution: Please check input values for pile loading and soil properties for accuracy ";
    const std::string solution_2 = "          and/or increase the diameter and/or length of the pile if necessary.";
    const std::string detected = "An error in the analysis was detected by the program. ";
    const std::vector<std::string> on_report = {heading, "",       detected, "",   problem,  "",         computed,
                                                limit,   where,    cause,    "",   solution, solution_2, ""};
    const std::vector<std::string> on_messages = {heading, "",    detected, "",       problem, computed, limit, where,
                                                  "",      cause, "",       solution, "",      solution_2, ""};
    const auto report = Split_Lines(r.report);
    EXPECT_EQ(Block_From(report, heading, on_report.size()), on_report);
    EXPECT_TRUE(Has_Line(report, "Varek ended prematurely due to runtime error number RUN00009"));
    const auto messages = Split_Lines(r.messages);
    EXPECT_EQ(Block_From(messages, heading, on_messages.size()), on_messages);
    EXPECT_TRUE(Has_Line(messages, "The analysis ended due to runtime error No. 9."));
    EXPECT_FALSE(Has_Line(messages, "The convergence criteria have been met for load case 1"));
}

TEST(LoadCases_SoftClay, NonConvergenceIsRuntimeError10WithItsDiagnosis) {
    Soft_Clay_Run run;
    run.tolerance = "1E-20";
    run.iterations = "30";
    const Lgo_Result r = Run_Lgo(run.Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 210);
    ASSERT_EQ(Iteration_Lines(r.messages).size(), 30u);

    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "Analysis Case 1 has failed to converge within 30 iterations."));
    // The last five iterations echoed on the report, with one more leading blank.
    for (int it = 26; it <= 30; ++it) {
        std::string line = "Iteration " + std::to_string(it) + ",";
        line.resize(16, ' ');  // the value label starts at column 17
        EXPECT_EQ(Count_Containing(report, line + " Y(top) ="), 1) << it;
    }
    EXPECT_EQ(Count_Containing(report, "Iteration 25,"), 0);
    // The frame of the diagnosis, line by line (the three changes are checked below).
    const std::string heading = "  ****  Runtime Error No. 10  ****  ";
    const auto frame = Block_From(report, heading, 29);
    const std::vector<std::string> expected_frame = {
        heading, std::string(36, '-'), "",
        "The analysis failed to converge within the limit of 30 iterations.", "",
        "Maximum change in nodal deflections                      = ", "",
        "Maximum change in nodal deflections from prior iteration = ", "",
        "Minimum change in nodal deflections in all interations   = ", "",
        "Specified convergence tolerance on nodal deflections     =   1.0000E-20 in", "", "",
        std::string(77, '-'),
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        std::string(77, '-'), "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ", "",
        "The estimated number of iterations needed to obtain a solution for the current convergence "};
    ASSERT_GE(frame.size(), expected_frame.size());
    for (std::size_t i = 0; i < expected_frame.size(); ++i) {
        const std::string& want = expected_frame[i];
        const bool value_line = want.size() > 2 && want.compare(want.size() - 2, 2, "= ") == 0;
        if (value_line) {  // label, a 12-column value, the unit
            EXPECT_EQ(frame[i].substr(0, want.size()), want) << "line " << i;
            EXPECT_EQ(frame[i].size(), want.size() + 15) << "line " << i;
            EXPECT_EQ(frame[i].substr(want.size() + 12), " in") << "line " << i;
        } else {
            EXPECT_EQ(frame[i], want) << "line " << i;
        }
    }
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (report[i] != heading) continue;
        ASSERT_GE(i, 3u);
        EXPECT_EQ(report[i - 1], std::string(36, '-'));
        EXPECT_EQ(report[i - 2], "");
        EXPECT_EQ(report[i - 3], "");
    }

    // The estimate from the printed change and its change (rounded to five digits).
    const std::string change = "Maximum change in nodal deflections                      = ";
    const std::string change_of_change = "Maximum change in nodal deflections from prior iteration = ";
    double d = 0.0, delta = 0.0;
    for (const std::string& l : report) {
        if (l.rfind(change, 0) == 0) d = std::stod(l.substr(change.size(), 12));
        if (l.rfind(change_of_change, 0) == 0) delta = std::stod(l.substr(change_of_change.size(), 12));
    }
    ASSERT_GT(d, 0.0);
    const std::string estimate_prefix = "tolerance value is ";
    long long K = -1;
    for (const std::string& l : report)
        if (l.rfind(estimate_prefix, 0) == 0) K = std::stoll(l.substr(estimate_prefix.size()));
    if (delta > 0.0) {
        ASSERT_GE(K, 0) << r.report;
        const double E = std::fabs(30.0 + (d - 1e-20) / delta);
        EXPECT_NEAR(static_cast<double>(K), E, 1e-3 * E + 1.0);
        // Tolerance below 0.0001 in and a limit below 1000: the advice follows K and d.
        const bool more = Has_Line(report, "A solution may be possible by increasing the maximum number of "
                                           "iterations to above this value.");
        const bool raise_tolerance = Has_Line(report, "The current value for convergence tolerance is less "
                                                      "than the recommended upper limit of ");
        if (K < 999) {
            EXPECT_TRUE(more);
        }
        if (K > 1001) {
            EXPECT_FALSE(more);
        }
        EXPECT_EQ(raise_tolerance, d < 0.0001);
    }
    EXPECT_TRUE(Has_Line(report, "Varek ended prematurely due to runtime error number RUN00010"));
    EXPECT_FALSE(Has_Line(Split_Lines(r.messages), "Completed Analysis for Load Case 1"));
}

TEST(LoadCases_SoftClay, NonConvergedCaseEndsTheRunWhateverItsHeadCondition) {
    // A displacement-controlled case (type 4) that does not converge ends the run like
    // any other: the second case is never set up and no summary follows.
    Soft_Clay_Run run;
    run.tolerance = "1E-20";
    run.iterations = "30";
    run.cases = {"1 4 0.5 0 0 1", "2 1 10000 0 0 1"};
    run.depths = {};
    const Lgo_Result r = Run_Lgo(run.Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 210);
    const auto messages = Split_Lines(r.messages);
    EXPECT_FALSE(Has_Line(messages, "Computing lateral response of pile for load number 2"));
    EXPECT_FALSE(Has_Line(messages, "Completed Analysis of All Pile Loading Cases"));
    EXPECT_TRUE(Has_Line(messages, "The analysis ended due to runtime error No. 10."));
}

TEST(LoadCases_SoftClay, CaseConvergingInItsLastFiveIterationsEchoesThemAndIsReported) {
    Soft_Clay_Run run;
    run.cases = {"1 1 40000 0 0 1"};
    run.depths = {};
    // First learn the iteration c at which the case converges, then run it again with
    // the smallest limit (at least 30) that still lets it converge: its last
    // iterations are echoed before the convergence test.
    const Lgo_Result free = Run_Lgo(run.Input());
    ASSERT_TRUE(free.completed);
    ASSERT_EQ(free.status, 0);
    const int c = Iteration_Lines(free.messages).back().it;
    ASSERT_GE(c, 26) << "the case converges too fast to end within the last five of 30 iterations";
    const int L = c > 30 ? c : 30;
    run.iterations = std::to_string(L);

    const Lgo_Result r = Run_Lgo(run.Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(
        Has_Line(report, "Analysis Case 1 has failed to converge within " + std::to_string(L) + " iterations."));
    for (int it = L - 5; it <= c + 1; ++it) {
        std::string line = "Iteration " + std::to_string(it) + ",";
        line.resize(16, ' ');
        EXPECT_EQ(Count_Containing(report, line + " Y(top) ="), (it >= L - 4 && it <= c) ? 1 : 0) << it;
    }
    EXPECT_EQ(Count_Containing(report, "Runtime Error No. 10"), 0);
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The convergence criteria have been met for load case 1"));
    EXPECT_EQ(Plot_Records(r.plot, "Line 10(").size(), 101u);  // the case's results follow
}

TEST(LoadCases_Cases, PyCurvesPrintOnceAndWarningsOfTheFirstCaseStayCounted) {
    // c rises from 1000 psf at the head to 1300 psf at 10 ft. With 40 increments of
    // 2.5 ft no node of that layer lies where c > 1250 psf: only the curve printed at
    // 9 ft (c = 1270 psf) counts the strength warning, and only case 1 prints.
    auto input = [](int cases) {
        std::string s = "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n40\n"
                        "IterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n"
                        "PrintPYCurves YES\nEND OPTIONS\n"
                        "SECTIONS\n1\n1\n11\n100\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n"
                        "SOIL LAYERS\n2\n1 0 10\n50 1000 0.01\n50 1300 0.01\n16 10 110\n60 100\n60 100\n";
        s += "LOADING\n" + std::to_string(cases) + "\n";
        for (int c = 1; c <= cases; ++c) s += std::to_string(c) + " 1 " + std::to_string(5000 * c) + " 0 0 1\n";
        return s + "DEPTHS OF PRINTED P-Y CURVES\n1\n1 9\nEND\n";
    };
    const auto runs = Run_Lgo_Sequence({Lgo_Call{input(1), 9009, 0, {}}, Lgo_Call{input(2), 9009, 0, {}}});
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_TRUE(runs[0].completed && runs[1].completed);

    // One case: the warning stands in the summary and gives the status.
    EXPECT_EQ(runs[0].status, -3041) << runs[0].report;

    // Two cases: counted while case 1 printed, and still in the summary and the status
    // after case 2.
    const Lgo_Result& r = runs[1];
    EXPECT_EQ(r.status, -3041) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_FALSE(Has_Line(report, "No error or warning messages were generated by this analysis."));
    EXPECT_TRUE(Has_Line(report, "The following warning was reported 1 time"));
    EXPECT_TRUE(Has_Line(report, "defined using the soft clay criteria. The input value is greater than 1250 psf. "));
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended with one or more warning messages. See "
                                                  "the output report file for more details."));
    EXPECT_EQ(Count_Containing(report, "p-y Curves Reported for Specified Depths"), 1);
    const auto plot = Split_Lines(r.plot);
    EXPECT_EQ(Count_Containing(plot, "Line 6 : number of output p-y curves"), 1);
    EXPECT_TRUE(Has_Line(plot, "    1" + std::string(99, ' ') + "Line 6 : number of output p-y curves"));
    EXPECT_EQ(Count_Containing(plot, "Line 7:"), 1);
    EXPECT_EQ(Count_Containing(plot, "Line 11: Num. points on Ytop vs. Length curve for load case "), 2);
    const auto messages = Split_Lines(r.messages);
    EXPECT_TRUE(Has_Line(messages, "Computing lateral response of pile for load number 2"));
    EXPECT_TRUE(Has_Line(messages, "The convergence criteria have been met for load case 2"));
}

// The warning summary and the status cover the whole run: the soil echo, the section
// analysis before the first case, and every case. A shaft of 36 in with four #4 bars
// runs out of its 150 moment-curvature points (-305) at thrust 0, and under a small
// thrust (10 kips) its capacity is reached below the strain 0.003 (-355); liquefied
// sand deeper than 6 m is warned in the echo (-354). Each run has two load cases, so
// every such warning precedes the last.
TEST(LoadCases_Cases, WarningsBeforeTheLastCaseReachTheSummaryAndTheStatus) {
    const std::string shaft =
        "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n60000\n29000000\n4\n1\n0.5\n0.2\n3\n0\n";
    const std::string pipe = "SECTIONS\n1\n1\n11\n60\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n";
    const std::string clay = "SOIL LAYERS\n1\n1 0 70\n50 400 0.01\n50 1200 0.01\n";
    const std::string liquefied = "SOIL LAYERS\n2\n8 0 30\n57\n57\n16 30 70\n60 100\n60 100\n";
    auto input = [](const std::string& section, const std::string& soil, const std::string& cases) {
        return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
               "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.0001\nEND OPTIONS\n" +
               section + soil + "LOADING\n2\n" + cases + "END\n";
    };
    struct Case {
        const char* what;
        std::string input;
        int status;
        std::vector<const char*> texts;  // a line of each counted code's text
    };
    const char* text_305 = "Too many values were calculated for moment-curvature.";
    const char* text_355 = "Maximum moment capacity was reached at maximum compressive strains that are";
    const char* text_354 = "The depth of this liquefied sand layer is deeper than the recommended depth ";
    const Case cases[] = {
        {"-305 of the section", input(shaft, clay, "1 1 10000 0 0 1\n2 1 20000 0 0 1\n"), -305, {text_305}},
        {"-305 and -355 under a thrust", input(shaft, clay, "1 1 10000 0 0 1\n2 1 10000 0 10000 1\n"), -300,
         {text_305, text_355}},
        {"-354 of the soil echo", input(pipe, liquefied, "1 1 1000 0 0 1\n2 1 2000 0 0 1\n"), -354, {text_354}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << r.report;
        const auto report = Split_Lines(r.report);
        EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "Computing lateral response of pile for load number 2"));
        EXPECT_EQ(Count_Containing(report, "Summary of Warning Messages"), 1);
        EXPECT_EQ(Count_Containing(report, "The following warning was reported "), static_cast<int>(c.texts.size()));
        for (const char* text : c.texts) EXPECT_EQ(Count_Containing(report, text), 1) << text;
        EXPECT_FALSE(Has_Line(report, "No error or warning messages were generated by this analysis."));
        EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended with one or more warning messages. See "
                                                      "the output report file for more details."));
    }
}

TEST(LoadCases_BadInput, CasesBeyondTheTablesOrOfUnknownHeadTypeNeverRun) {
    auto input = [](const std::string& loading) {
        return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
               "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\nEND OPTIONS\n"
               "SECTIONS\n1\n1\n11\n100\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n"
               "SOIL LAYERS\n1\n16 0 110\n60 100\n60 100\nLOADING\n" +
               loading + "END\n";
    };
    std::string many = "101\n";
    for (int c = 1; c <= 101; ++c) many += std::to_string(c) + " 1 1000 0 0 1\n";
    struct Case {
        const char* what;
        std::string loading;
        int status;
    };
    const Case cases[] = {
        {"101 load cases", many, 190},
        {"head condition type 6", "1\n1 6 1000 0 0 1\n", 191},
        {"head condition type 0", "1\n1 0 1000 0 0 1\n", 191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(input(c.loading));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response of pile"), 0);
    }
}

// Runtime error 9 ends the run at the case it met: the block names that case, since the
// later ones are not analysed.
TEST(LoadCases_Cases, ExcessDeflectionNamesItsLoadCase) {
    const struct {
        const char* example;
        const char* limit;  // replaces the example's MaxDeflectionLimit value
        const char* where;
    } cases[] = {
        // Head deflections 0.265 in and 0.93 in: the second case is beyond 0.5 in.
        {"example.inp", "0.5", "          This happened in load case 2."},
        {"steel_pipe_lrfd.inp", "0.0001", "          This happened in LRFD load case 1."},
    };
    for (const auto& c : cases) {
        std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/" + c.example, std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string option = "MaxDeflectionLimit\n100\n";
        ASSERT_NE(input.find(option), std::string::npos) << c.example;
        input.replace(input.find(option), option.size(), "MaxDeflectionLimit\n" + std::string(c.limit) + "\n");
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 209) << r.report;
        for (const std::string& file : {r.report, r.messages}) {
            const auto lines = Split_Lines(file);
            const auto at = std::find(lines.begin(), lines.end(), c.where);
            ASSERT_NE(at, lines.end()) << file;
            EXPECT_EQ((at - 1)->rfind("          The specified excess deflection limit is", 0), 0u);
        }
    }
}

// A pile analysis without a load case analyses nothing: input error 90 at the count (or
// for the block left out, or for rows that only AXIAL THRUST LOADS gave), before any case,
// unless it asks only for analyses that build their own cases. Those give what they give
// beside the reference case, whose thrust is 0; a computed section has curves only at the
// thrusts of the load cases, and the stiffness matrix by method 0 or 1 takes load case 1.
TEST(LoadCases_BadInput, NoLoadCaseIsRefusedAtItsCountUnlessTheAnalysesBuildTheirOwn) {
    const std::string none = "LOADING\n0\n";
    const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n2\n0\n3\n1.0\n0.1\n0\n";
    const std::string buckling = "PILE BUCKLING ANALYSIS DATA\n0\n5\n10000\n0\n0\n0\n1000000\n";
    const std::string steel_pipe = [&] {
        std::string s = Reference_Run("ComputePushover YES\n", pushover, none);
        const std::string elastic = "1\n11\n100\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n";
        return s.replace(s.find(elastic), elastic.size(), "1\n4\n100\n0\n24\n0.5\n36000\n29000000\n");
    }();
    const std::string no_block = [] {
        const std::string s = Reference_Run("", "");
        return s.substr(0, s.find("LOADING\n")) + "END\n";
    }();
    const std::string records = "a record (case number, load type, condition 1, condition 2, axial load, pile-length "
                                "flag) for each case";
    struct Case {
        const char* what;
        std::string input;
        std::string problem;  // "@" for the line of the count; empty: the run ends normally
        std::string results;  // the title from which the report equals that of the run with the case
    };
    const Case cases[] = {
        {"nothing else asked", Reference_Run("", "", none),
         "Problem:  The LOADING block gives 0 load cases on line @, and a pile analysis without a load case analyses "
         "nothing.\nSolution: Give the number of load cases on line @ and " + records +
             " after it; or write \"ComputeEIOnly YES\" in the OPTIONS block for the bending properties of the "
             "sections alone.\n",
         ""},
        {"no LOADING block", no_block,
         "Problem:  The input has no LOADING block, and a pile analysis without a load case analyses nothing.\n"
         "Solution: Add a LOADING block before END with the number of load cases and " + records + "; or write",
         ""},
        // The count an AXIAL THRUST LOADS block sets reaches rows that no LOADING block gave.
        {"thrusts of bending properties only",
         no_block.substr(0, no_block.size() - 4) + "AXIAL THRUST LOADS\n2\n1 0\n2 1000\nEND\n",
         "Problem:  Load case 1 has no pile-head condition: the number of load cases, 2, was set last by the AXIAL "
         "THRUST LOADS block on line ",
         ""},
        {"stiffness matrix by method 0", Reference_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n3\n0\n", none),
         "Problem:  The LOADING block gives 0 load cases on line @, and the pile-head stiffness matrix (method 0) "
         "takes its largest shear and moment from load case 1.\nSolution: Give the number of load cases on line @ "
         "and " + records + " after it; or give the largest deflection and rotation of the stiffness matrix by "
         "method 2 of the FOUNDATION STIFFNESS block.\n",
         ""},
        {"stiffness matrix by method 1",
         Reference_Run("ComputeKmatrix YES\nComputePushover YES\n", "FOUNDATION STIFFNESS\n1\n3\n0\n" + pushover, none),
         "(method 1) takes its largest deflection and rotation from the results of load case 1.", ""},
        {"push-over of a steel pipe", steel_pipe,
         "Problem:  The LOADING block gives 0 load cases on line @, and the bending curves of section 1 are computed "
         "at the axial thrusts of the load cases: without one the section has no bending curve for the push-over "
         "analysis.\nSolution: Give the number of load cases on line @ and " + records +
             " after it: the bending curves of the sections are computed at their axial thrusts.\n",
         ""},
        {"push-over", Reference_Run("ComputePushover YES\n", pushover, none), "", "Results of Push-over Analysis"},
        {"buckling", Reference_Run("ComputePileBuckling YES\n", buckling, none), "",
         "Results of Pile Buckling Analysis"},
        {"stiffness matrix by method 2",
         Reference_Run("ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n3\n0\n0.5\n0.002\n", none), "",
         "Computed Pile-head Stiffness Matrix Values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        if (c.problem.empty()) {
            EXPECT_EQ(r.status, 0) << r.report;
            std::string with_case = c.input;
            with_case.replace(with_case.find(none), none.size(), "LOADING\n1\n1 1 10000 0 0 1\n");
            const Lgo_Result reference = Run_Lgo(with_case);
            ASSERT_EQ(reference.status, 0);
            const std::size_t at = r.report.find(c.results), at_reference = reference.report.find(c.results);
            ASSERT_NE(at, std::string::npos) << r.report;
            EXPECT_EQ(r.report.substr(at), reference.report.substr(at_reference));
            continue;
        }
        EXPECT_EQ(r.status, 190) << r.report;
        const auto loading = std::min(c.input.find("LOADING\n"), c.input.size());
        const std::string line = std::to_string(std::count(c.input.begin(), c.input.begin() + loading, '\n') + 2);
        std::string problem = c.problem;
        for (std::size_t at = problem.find('@'); at != std::string::npos; at = problem.find('@'))
            problem.replace(at, 1, line);
        EXPECT_NE(r.report.find("**** Input Data Error No. 90 ****\n\nProblem:  "), std::string::npos) << r.report;
        EXPECT_NE(r.report.find(problem), std::string::npos) << r.report;
        EXPECT_NE(r.messages.find(problem), std::string::npos) << r.messages;
        EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing "), 0);
    }
}

// A run of bending properties only computes its sections without any load case, as before.
TEST(LoadCases_BadInput, BendingPropertiesOnlyRunWithoutALoadCase) {
    std::string input = Reference_Run("", "", "LOADING\n0\n");
    input.replace(input.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "Completed computing nonlinear bending stiffness of EI only section 1"));
}

TEST(LoadCases_BadInput, EmptyThrustListNeverIndexesThrustZero) {
    // "ComputeInteraction YES" keeps the thrust list as it was before "END": empty in
    // a fresh process, so the elastic-plastic pipe has no curve at any thrust. Loaded
    // past its plastic moment in an elastic subgrade (an elastic pile would carry about
    // 1.2e7 in-lb), its nodes must still soften at Mp = 9.942e6 in-lb.
    const std::string input =
        "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nComputeInteraction YES\nAASHTO\n"
        "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
        "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n12\n100\n0\n0\n3\n29000000\n9942000\n9942000\n24\n24\n0.5\n0.5\n"
        "36.91\n36.91\n2549.35\n2549.35\n"
        "SOIL LAYERS\n1\n16 0 110\n50 100\n50 100\nLOADING\n1\n1 1 350000 0 0 1\nEND\n";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);  // a table fault in the child fails the test as well
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The convergence criteria have been met for load case 1"));

    const double Mp = 9.942e6;
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    double M_max = 0.0;
    for (const auto& node : nodes) M_max = std::max(M_max, std::fabs(node[2]));
    EXPECT_NEAR(M_max, Mp, Mp * 1e-4);
}

}  // namespace
}  // namespace varek::test
