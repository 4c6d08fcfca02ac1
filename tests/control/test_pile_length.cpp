// Pile-head deflection against pile length: whole runs of the reference pile against
// the closed form of a finite free-ended beam on an elastic foundation, in both unit
// systems, with two sections, with soil movement, and with no successful trial; every
// trial of piles of varying stiffness against the pile cut to its length run alone, and of
// piles in layered soil, under a distributed load and with section boundaries on trial
// nodes against the pile cut at the length as written; trials left out of the table and
// named under it (beyond the deflection limit, without convergence, with a failed
// solution) in whole runs, and a failed first trial on a pile set up here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "control/optional_analysis_runs.hpp"
#include "control/pile_length.hpp"
#include "input/loading.hpp"
#include "soil/soil_fixture.hpp"

namespace varek {
namespace {

using namespace test;

// Head deflection of a free-ended beam of length L on a Winkler foundation under a head
// shear H: y0 = (2 H lambda / k) (sinh cosh - sin cos) / (sinh^2 - sin^2) of lambda L.
double Finite_Beam_Ytop(double L, double H, double k, double EI) {
    const double lambda = std::pow(k / (4.0 * EI), 0.25), b = lambda * L;
    const double num = std::sinh(b) * std::cosh(b) - std::sin(b) * std::cos(b);
    const double den = std::sinh(b) * std::sinh(b) - std::sin(b) * std::sin(b);
    return 2.0 * H * lambda / k * num / den;
}

// The lines naming the trials left out, after their heading up to the blank line; empty
// when there is no heading.
std::vector<std::string> Left_Out_Lines(const std::vector<std::string>& report) {
    auto at = std::find(report.begin(), report.end(), "Trial lengths left out, each with its reason:");
    std::vector<std::string> lines;
    if (at == report.end()) return lines;
    for (++at; at != report.end() && !at->empty(); ++at) lines.push_back(*at);
    return lines;
}

// The head deflection told in a line of a trial beyond the deflection limit.
double Told_Deflection(const std::string& line) {
    const std::string key = "head deflection ";
    const std::size_t at = line.find(key);
    return at == std::string::npos ? std::nan("") : std::stod(line.substr(at + key.size()));
}

// The reference input with the study asked for in case 1 (flag 0).
std::string Study_Input(const std::string& options = "", const std::string& blocks = "") {
    return Reference_Run(options, blocks, "LOADING\n1\n1 1 10000 0 0 0\n");
}

TEST(PileLength_Run, ReferencePileAgainstTheFiniteBeam) {
    const Lgo_Result r = Run_Lgo(Study_Input());
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const auto plot = Split_Lines(r.plot);
    EXPECT_TRUE(Has_Line(plot, Plot_Record("   19", "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")));
    const auto rows = Plot_Records(r.plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    // 100 % to 10 %: the twentieth length, (1 - 19 x 0.05) L0 = 59.99999999999992 in,
    // falls short of 0.05 L0 and is skipped.
    ASSERT_EQ(rows.size(), 19u) << r.plot;
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const double L = (1.0 - static_cast<double>(j) * 0.05) * 1200.0;
        EXPECT_NEAR(rows[j][0], L, 1e-6);
        EXPECT_LT(Relative(rows[j][1], Finite_Beam_Ytop(L, 10000.0, 2400.0, 2.9e11)), 3e-3) << "L = " << L;
        EXPECT_EQ(rows[j][3], 10000.0);  // the head shear is the largest
    }
    // The largest moment of the long pile: the nodal maximum of (H / lambda) e^(-lambda x) sin(lambda x).
    double M_nodal = 0.0;
    for (int i = 0; i <= 100; ++i) {
        const double x = 12.0 * i, lx = Ref_Lambda_Run * x;
        M_nodal = std::max(M_nodal, 10000.0 / Ref_Lambda_Run * std::exp(-lx) * std::sin(lx));
    }
    EXPECT_NEAR(M_nodal, 4.7776e5, 1e2);
    EXPECT_LT(Relative(std::fabs(rows[0][2]), M_nodal), 5e-3);

    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "            Pile-head Deflection vs. Pile Length for Load Case 1"));
    EXPECT_TRUE(Has_Line(report, "    feet         inches        in-lbs          lbs "));
    EXPECT_TRUE(Has_Line(report, "Shear      =          10000. lbs"));
    EXPECT_EQ(Count_Containing(report, "   10.00000 "), 1);  // the last length, in feet
    const auto messages = Split_Lines(r.messages);
    EXPECT_TRUE(Has_Line(messages, "Computing top deflection vs. pile embedment length for load case 1."));
    EXPECT_TRUE(Has_Line(messages, "Computing lateral response of pile for load case number 1, trial length 19"));
    EXPECT_EQ(Count_Containing(messages, "trial length 20"), 0);
}

TEST(PileLength_Run, SiRunInMetres) {
    std::string input = Fixture("reference_linear_si.inp");
    const std::size_t at = input.find("LOADING\n");
    input = input.substr(0, at) + "LOADING\n1\n1 1 50 0 0 0\nEND\n";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto rows = Plot_Records(r.plot, "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
    ASSERT_EQ(rows.size(), 19u) << r.plot;
    for (std::size_t j = 0; j < rows.size(); j += 6) {
        const double L = rows[j][0];
        EXPECT_NEAR(L, (1.0 - static_cast<double>(j) * 0.05) * 30.0, 1e-9);
        EXPECT_LT(Relative(rows[j][1], Finite_Beam_Ytop(L, 50.0, 25000.0 * 0.6, 2.0e8 * 4.0e-3)), 3e-3) << L;
    }
    EXPECT_TRUE(Has_Line(Split_Lines(r.report), "   meters        meters         kN-m           kN  "));
}

TEST(PileLength_Run, TwoSectionsGiveTheSameStudyAsOne) {
    // The same pile in two sections of 50 ft: trials of 50 ft and less leave section 2
    // without nodes.
    const std::string section = "11\n50\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n";
    std::string input = Study_Input();
    const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    input.replace(from, to - from, "SECTIONS\n2\n1\n" + section + "2\n" + section);
    const Lgo_Result one = Run_Lgo(Study_Input()), two = Run_Lgo(input);
    ASSERT_TRUE(two.completed);
    EXPECT_EQ(two.status, 0) << two.report;
    const std::string kind = "Line 12:";
    const auto a = Plot_Records(one.plot, kind), b = Plot_Records(two.plot, kind);
    ASSERT_EQ(b.size(), 19u) << two.plot;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t j = 0; j < a.size(); ++j)
        for (std::size_t f = 0; f < 4; ++f) EXPECT_NEAR(b[j][f], a[j][f], 1e-9 * std::fabs(a[j][f]) + 1e-12);
}

TEST(PileLength_Run, SoilMovementIsTakenAtTheTrialsNodes) {
    // One movement profile, 0.2 in at the head falling to 0 at 20 ft and 0 below (a bent
    // profile: a straight one the pile would follow at any node spacing): the 50 ft
    // trial must match a run of a 50 ft pile with the same profile.
    const std::string options = "UseSoilMovement ONE\n";
    const std::string movement = "SOIL MOVEMENTS\n3\n1 0 0.2\n2 20 0\n3 110 0\n";
    const Lgo_Result study = Run_Lgo(Study_Input(options, movement));
    ASSERT_TRUE(study.completed);
    EXPECT_EQ(study.status, 0) << study.report;
    std::string short_pile = Reference_Run(options, movement);
    short_pile.replace(short_pile.find("11\n100\n2\n"), 9, "11\n50\n2\n");
    const Lgo_Result reference = Run_Lgo(short_pile);
    ASSERT_EQ(reference.status, 0) << reference.report;

    const auto rows = Plot_Records(study.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 19u);
    ASSERT_NEAR(rows[10][0], 600.0, 1e-9);
    const auto nodes = Plot_Records(reference.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    EXPECT_NEAR(rows[10][1], nodes[0][1], 1e-9 * std::fabs(nodes[0][1]));
}

TEST(PileLength_Run, TrialsBeyondTheDeflectionLimitAreDropped) {
    // The first trial is the load case itself, which must lie within the limit; the
    // shorter piles deflect more. With the limit midway between the closed-form head
    // deflections of the 15th and 16th trial lengths (70 % and 75 % shorter), every
    // trial converges at iteration 6, before the excess test, and the last four are
    // dropped one by one.
    const double H = 10000.0, k = 2400.0, EI = 2.9e11;
    const double limit = 0.5 * (Finite_Beam_Ytop(0.30 * 1200.0, H, k, EI) + Finite_Beam_Ytop(0.25 * 1200.0, H, k, EI));
    std::string input = Study_Input();
    input.replace(input.find("MaxDeflectionLimit\n100\n"), 23, "MaxDeflectionLimit\n" + std::to_string(limit) + "\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot),
                         Plot_Record("   15", "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")));
    const auto rows = Plot_Records(r.plot, "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    ASSERT_EQ(rows.size(), 15u) << r.plot;
    for (const auto& row : rows) EXPECT_LE(row[1], limit) << "L = " << row[0];

    // Each is named with its converged head deflection, the closed form's again.
    const auto named = Left_Out_Lines(Split_Lines(r.report));
    ASSERT_EQ(named.size(), 4u) << r.report;
    const std::string limit_text = " inches, beyond the deflection limit of " + fmt::Trimmed_Fixed(12, 4, limit) + " inches";
    for (std::size_t j = 0; j < named.size(); ++j) {
        const double L = (0.25 - 0.05 * static_cast<double>(j)) * 1200.0;
        EXPECT_EQ(named[j].rfind(fmt::Fixed(11, 5, L / 12.0) + " feet: head deflection ", 0), 0u) << named[j];
        EXPECT_NE(named[j].find(limit_text), std::string::npos) << named[j];
        EXPECT_LT(Relative(Told_Deflection(named[j]), Finite_Beam_Ytop(L, H, k, EI)), 3e-3) << named[j];
    }
}

// A section of a pile of the table below: its type, its length and its records after the
// length, given the fraction of its length kept (a tapered section's bottom values are
// those at the cut).
struct Cut_Section {
    int type;
    double length;
    std::function<std::string(double kept)> records;
};

struct Study_Pile {
    const char* name;
    std::vector<Cut_Section> sections;
    double shear;  // kN at the free head
    // false: no "ComputeEIOnly" line, the analysis with the elastic stiffness of the records
    bool nonlinear = true;
};

// A value with every digit it has, as the input of the pile cut at a trial's length needs.
std::string Exact(double v) {
    std::ostringstream s;
    s << std::setprecision(17) << v;
    return s.str();
}

// The values one to a line.
std::string Lines(std::initializer_list<double> values) {
    std::string s;
    for (double v : values) s += Exact(v) + "\n";
    return s;
}

// Elastic pipe (shape 3) of E = 2e8 kPa: diameter and wall (mm), area (mm2), inertia (mm4).
std::string Elastic_Pipe(double D, double t, double A, double I) { return Lines({3, 2e8, D, D, t, t, A, A, I, I}); }

// SI, 60 increments; 3 m of stiff clay over massive rock, whose curves take each node's
// bending stiffness. The sections are cut at L (0: the whole pile); `study` asks for the
// study of case 1, a shear at the free head, before case 2 of 70 % of that shear.
std::string Study_Pile_Input(const Study_Pile& pile, double L, bool study) {
    std::string s = "VAREKP9\nTITLE\nPile-length study against the cut pile\n\n\n\n\nOPTIONS\nUnits SI\n";
    if (pile.nonlinear) s += "ComputeEIOnly NO\n";
    s += "NumberPileIncrements\n60\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n";
    s += "ConvergenceTolerance\n0.00000254\nPrintPYCurves NO\nPrintSummaryOnly NO\n5\nEND OPTIONS\n";
    std::string sections;
    int count = 0;
    double top = 0.0;
    for (const Cut_Section& c : pile.sections) {
        if (L > 0.0 && top >= L) break;
        const double length = L > 0.0 ? std::min(c.length, L - top) : c.length;
        sections += std::to_string(++count) + "\n" + std::to_string(c.type) + "\n" + Exact(length) + "\n" +
                    c.records(length / c.length);
        top += c.length;
    }
    s += "SECTIONS\n" + std::to_string(count) + "\n" + sections;
    s += "SOIL LAYERS\n2\n4 0 3\n18 100 0.005\n18 100 0.005\n";
    s += "13 3 30\n22 5000 10 0.25 60 1000000 0\n22 5000 10 0.25 60 1000000 0\n";
    return s + "LOADING\n2\n1 1 " + Exact(pile.shear) + " 0 0 " + (study ? "0" : "1") + "\n2 1 " +
           Exact(0.7 * pile.shear) + " 0 0 1\nEND\n";
}

// Each row of the study, and each "Line 12", is the first "Line 13" of the same pile cut
// at the trial's tip and run alone. The two stiffnesses of the elastic piles, and the
// plastic moments, lie at other depths at a trial's nodes than at the full pile's; the
// nonlinear sections start from the head of a pile that has not deflected yet, and an
// analysis with the elastic stiffness keeps it in its trials. The case after the study
// is as without it.
TEST(PileLength_Run, EveryTrialIsTheCutPileRunAlone) {
    const double Pi = 3.141592653589793;
    // 1200 mm at the head to 600 mm at 20 m; the diameters of its area and inertia vary
    // linearly, as the section's own properties by depth do.
    const auto taper = [Pi](double kept) {
        const double d = 1200.0 - 600.0 * kept;
        return Lines({2, 3e7, 1200, d, Pi / 4 * 1200 * 1200, Pi / 4 * d * d, Pi / 64 * std::pow(1200.0, 4),
                      Pi / 64 * std::pow(d, 4)});
    };
    const auto plastic_pipe = [](double Mp) {  // 914 mm by 19 mm, no shear capacities
        return [Mp](double) { return Lines({0, 0, 3, 2e8, Mp, Mp, 914, 914, 19, 19, 53423, 53423, 5.36e9, 5.36e9}); };
    };
    const std::string shaft = "0\n1200\n30000\n19\nUse default concrete tensile strength\n"
                              "Use internal stress-strain curve for concrete\n"
                              "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
                              "420000\n200000000\n20\n1\n32\n804\n75\n0\n";
    const std::vector<Study_Pile> piles = {
        {"two elastic stiffnesses",
         {{11, 6, [](double) { return Elastic_Pipe(914, 19, 53423, 5.36e9); }},
          {11, 14, [](double) { return Elastic_Pipe(610, 9.5, 17922, 8.0e8); }}},
         800},
        {"tapered elastic", {{11, 20, taper}}, 1500},
        {"steel pipe", {{4, 20, [](double) { return Lines({0, 914, 19, 345000, 2e8}); }}}, 800},
        {"elastic-plastic", {{12, 4, plastic_pipe(3000)}, {12, 16, plastic_pipe(1200)}}, 700},
        {"elastic-plastic, elastic analysis", {{12, 4, plastic_pipe(3000)}, {12, 16, plastic_pipe(1200)}}, 700, false},
        {"concrete shaft", {{1, 20, [shaft](double) { return shaft; }}}, 800},
    };
    for (const Study_Pile& pile : piles) {
        SCOPED_TRACE(pile.name);
        const Lgo_Result study = Run_Lgo(Study_Pile_Input(pile, 0.0, true));
        ASSERT_TRUE(study.completed);
        const auto rows = Plot_Records(study.plot, "Line 12:");
        ASSERT_GE(rows.size(), 14u) << study.standard_error;

        // The trial lengths as the study computes them; the records carry eight digits.
        std::vector<Lgo_Call> alone;
        for (const auto& row : rows) {
            double L = 0.0;
            for (int k = 1; k <= 20; ++k)
                if (std::fabs((1.0 - (k - 1) * 0.05) * 20.0 - row[0]) < 1e-6) L = (1.0 - (k - 1) * 0.05) * 20.0;
            ASSERT_GT(L, 0.0) << row[0];
            Lgo_Call call;
            call.input_text = Study_Pile_Input(pile, L, false);
            alone.push_back(call);
        }
        Lgo_Call without;
        without.input_text = Study_Pile_Input(pile, 0.0, false);
        alone.push_back(without);
        const std::vector<Lgo_Result> cut = Run_Lgo_Sequence(alone);
        EXPECT_EQ(Plot_Records(study.plot, "Line 13:"), Plot_Records(cut.back().plot, "Line 13:"));
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const auto first = Plot_Records(cut[j].plot, "Line 13:");
            ASSERT_FALSE(first.empty()) << "L = " << rows[j][0] << ": " << cut[j].standard_error;
            for (std::size_t f = 1; f <= 3; ++f)
                EXPECT_LE(Relative(rows[j][f], first[0][f]), 1e-6) << "L = " << rows[j][0] << ", field " << f;
        }
    }
}

// A pile of the table below, written as a user writes it: each length cut at a trial's
// tip to the ten digits it has, not as the study computes it.
struct Written_Pile {
    const char* name;
    bool us;  // feet, inches and pounds; else metres, millimetres and kilonewtons
    int increments;
    std::vector<Cut_Section> sections;
    std::string layers;       // the records after "SOIL LAYERS"
    double shear;             // at the free head
    std::string distributed;  // the profile of "UseDistributedLoading ONE", or none
};

// A length as written: "39.9", not 39.900000000000006.
std::string Written(double v) {
    std::ostringstream s;
    s << std::setprecision(10) << v;
    return s.str();
}

// The pile cut at L (0: the whole pile), in the input's unit; `study` asks for the study
// of case 1, before case 2 of 70 % of its shear. The convergence tolerance is a tenth of
// the usual one, so that the iterations of two runs meet closer than the comparison.
std::string Written_Pile_Input(const Written_Pile& pile, double L, bool study) {
    std::string s = "VAREKP9\nTITLE\nPile-length study against the pile cut as written\n\n\n\n\nOPTIONS\n";
    s += pile.us ? "Units USCS\n" : "Units SI\n";
    s += "ComputeEIOnly NO\n";
    if (!pile.distributed.empty()) s += "UseDistributedLoading ONE\n";
    s += "NumberPileIncrements\n" + std::to_string(pile.increments) + "\nIterationsLimit\n500\n";
    s += pile.us ? "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.000001\n"
                 : "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n0.000000254\n";
    s += "PrintPYCurves NO\nPrintSummaryOnly NO\n5\nEND OPTIONS\n";
    std::string sections;
    int count = 0;
    double top = 0.0;
    for (const Cut_Section& c : pile.sections) {
        if (L > 0.0 && top >= L * (1.0 - 1e-9)) break;
        const double length = L > 0.0 ? std::min(c.length, L - top) : c.length;
        sections += std::to_string(++count) + "\n" + std::to_string(c.type) + "\n" + Written(length) + "\n" +
                    c.records(1.0);
        top += c.length;
    }
    s += "SECTIONS\n" + std::to_string(count) + "\n" + sections + "SOIL LAYERS\n" + pile.layers;
    return s + "LOADING\n2\n1 1 " + Exact(pile.shear) + " 0 0 " + (study ? "0" : "1") + "\n2 1 " +
           Exact(0.7 * pile.shear) + " 0 0 1\n" + pile.distributed + "END\n";
}

// The piles of the study where a value taken for the full pile, or a depth a rounding
// step beside a boundary, made a trial another pile than the one cut to its length: the
// layering correction (the 8.4 ft trial of the two clays took the full pile's equivalent
// top of the soft clay, 17.7 ft, where the 8.4 ft pile keeps its true 5.25 ft: 0.756 in
// against 0.911 in), the distributed load at a tip a rounding step beside (N - 1) h, the
// stiffness of a tip read a rounding step inside the section below it, and of a node a
// rounding step below the boundary of an H-pile.
std::vector<Written_Pile> Written_Piles() {
    const std::string steel_pipe = "0\n48\n0.5\n50000\n29000000\n";  // 48 in by 0.5 in, fy 50 ksi
    const auto pipe_610 = [](double) { return Elastic_Pipe(610, 12, 22543, 1.0e9); };
    const std::string sand = "18 36 20000\n18 36 20000\n";
    return {
        {"two clays of different kinds over sand and a stiff clay below the water",
         true, 80,
         {{4, 42, [steel_pipe](double) { return steel_pipe; }}},
         "4\n4 0 5.25\n120 6000 0.004\n120 6000 0.004\n2 5.25 20\n110 1200 0.007 0.5\n110 1500 0.007 0.5\n"
         "6 20 30\n120 35 90\n120 35 90\n3 30 60\n125 1500 0.005 500\n125 2000 0.005 500\n",
         107690, ""},
        {"sand over a stiff clay that starts within the pile", false, 40, {{11, 8.9, pipe_610}},
         "2\n6 0 4.895\n" + sand + "4 4.895 20\n17 50 0.007\n17 60 0.007\n", 150, ""},
        {"sand under a distributed load down to the tip", false, 40, {{11, 8.9, pipe_610}},
         "1\n6 0 12\n18 35 0\n18 35 0\n", 60, "2\n1 0 5\n2 12 5\n"},
        {"600 mm over 150 mm, a trial's tip at the boundary", false, 40,
         {{11, 6.405, [](double) { return Elastic_Pipe(600, 20, 36442, 1.5e9); }},
          {11, 11.895, [](double) { return Elastic_Pipe(150, 10, 4398, 1.1e7); }}},
         "1\n4 0 30\n18 40 0.01\n18 40 0.01\n", 100, ""},
        {"elastic, elastic-plastic and H-pile, trial nodes at the last boundary", false, 60,
         {{11, 2.4, [](double) { return Elastic_Pipe(914, 19, 53423, 5.36e9); }},
          {12, 2.4,
           [](double) { return Lines({0, 0, 3, 2e8, 2500, 2500, 914, 914, 19, 19, 53423, 53423, 5.36e9, 5.36e9}); }},
          {11, 7.2, [](double) { return Lines({4, 2e8, 300, 300, 15, 10, 10000, 3.76e7}); }}},
         "1\n4 0 30\n18 100 0.005\n18 100 0.005\n", 300, ""},
    };
}

// Each row of the study is the pile cut at the trial's length as a user writes it and
// run alone, whatever its last bit; the case after the study is as without it.
TEST(PileLength_Run, EveryTrialIsThePileCutAsWritten) {
    for (const Written_Pile& pile : Written_Piles()) {
        SCOPED_TRACE(pile.name);
        const Lgo_Result study = Run_Lgo(Written_Pile_Input(pile, 0.0, true));
        ASSERT_TRUE(study.completed);
        const auto rows = Plot_Records(study.plot, "Line 12:");
        ASSERT_GE(rows.size(), 14u) << study.standard_error;

        double L0 = 0.0;
        for (const Cut_Section& c : pile.sections) L0 += c.length;
        const double unit = pile.us ? 12.0 : 1.0;
        std::vector<double> lengths;
        std::vector<Lgo_Call> alone;
        for (const auto& row : rows) {
            double L = 0.0;
            for (int k = 1; k <= 20; ++k)
                if (Relative((1.0 - (k - 1) * 0.05) * L0 * unit, row[0]) < 1e-6) L = (1.0 - (k - 1) * 0.05) * L0;
            ASSERT_GT(L, 0.0) << row[0];
            lengths.push_back(std::stod(Written(L)));
            Lgo_Call call;
            call.input_text = Written_Pile_Input(pile, lengths.back(), false);
            alone.push_back(call);
        }
        Lgo_Call without;
        without.input_text = Written_Pile_Input(pile, 0.0, false);
        alone.push_back(without);
        const std::vector<Lgo_Result> cut = Run_Lgo_Sequence(alone);
        EXPECT_EQ(Plot_Records(study.plot, "Line 13:"), Plot_Records(cut.back().plot, "Line 13:"));
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const auto first = Plot_Records(cut[j].plot, "Line 13:");
            ASSERT_FALSE(first.empty()) << "L = " << Written(lengths[j]) << ": " << cut[j].standard_error;
            for (std::size_t f = 1; f <= 3; ++f)
                EXPECT_LE(Relative(rows[j][f], first[0][f]), 1e-6) << "L = " << Written(lengths[j]) << ", field " << f;
        }
    }
}

// A pile one rounding step longer is the same pile: the tip of 3.5600000000000005 m lies
// at (N - 1) h, that of 3.56 m a rounding step beside it, where the tip took half of its
// distributed load (4.3757E-3 m against 4.3681E-3 m of head deflection).
TEST(PileLength_Run, APileARoundingStepLongerIsTheSamePile) {
    const Written_Pile pile = Written_Piles()[2];
    const std::string written = Written_Pile_Input(pile, 3.56, false);
    std::string longer = written;
    longer.replace(longer.find("\n3.56\n"), 6, "\n3.5600000000000005\n");
    const Lgo_Result a = Run_Lgo(written), b = Run_Lgo(longer);
    const auto ra = Plot_Records(a.plot, "Line 13:"), rb = Plot_Records(b.plot, "Line 13:");
    ASSERT_EQ(ra.size(), 2u) << a.standard_error;
    ASSERT_EQ(rb.size(), 2u) << b.standard_error;
    for (std::size_t c = 0; c < 2; ++c)
        for (std::size_t f = 1; f <= 3; ++f)
            EXPECT_LE(Relative(rb[c][f], ra[c][f]), 1e-9) << "case " << c + 1 << ", field " << f;
}

// "PrintSummaryOnly YES" holds for the whole run: the case after the study prints no
// results table either, as the case before it.
TEST(PileLength_Run, SummaryOnlyReportHoldsAfterTheStudy) {
    const std::string input =
        Reference_Run("PrintSummaryOnly YES\n", "", "LOADING\n2\n1 1 10000 0 0 0\n2 1 20000 0 0 1\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto report = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(report, "            Pile-head Deflection vs. Pile Length for Load Case 1"));
    EXPECT_EQ(Count_Containing(report, "Computed Values of Pile Loading and Deflection"), 0);
    EXPECT_EQ(Count_Containing(report, "Output Summary for Load Case No."), 0);
    // The summary still has both cases; case 2 is twice case 1 on this linear pile.
    EXPECT_NE(r.report.find("  1  V, lb     10000.  M, in-lb        0.00       0.00    0.05611"), std::string::npos);
    EXPECT_NE(r.report.find("  2  V, lb     20000.  M, in-lb        0.00       0.00     0.1122"), std::string::npos)
        << r.report;
}

// A 40 ft pipe in soft clay at 30,500 lb, 500 increments: the 6 ft and 4 ft trials lose
// a pivot once the clay has yielded along them. They are dropped and named, and the run
// goes on as after a trial beyond the deflection limit: nothing is left of their error
// blocks, the second case runs, and the run ends normally.
TEST(PileLength_Run, TrialsWhoseEquationsLoseAPivotAreDroppedAndNamed) {
    const Lgo_Result r =
        Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/pile_length_short_trials_fail.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    EXPECT_TRUE(Has_Line(Split_Lines(r.plot),
                         Plot_Record("    6", "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")));
    const auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 6u) << r.plot;
    EXPECT_NEAR(rows.back()[0], 360.0, 1e-9);

    const auto report = Split_Lines(r.report);
    const auto note = std::find(report.begin(), report.end(), "Trial lengths left out, each with its reason:");
    ASSERT_NE(note, report.end()) << r.report;
    EXPECT_EQ(note[-2], "   30.00000   20.42858736      2669617.        30500.");  // the last row of the table
    EXPECT_EQ(note[-1], "");
    // 28 ft to 8 ft went beyond the deflection limit, longest first, then the two failures.
    const auto named = Left_Out_Lines(report);
    ASSERT_EQ(named.size(), 13u) << r.report;
    EXPECT_EQ(named[0], "   28.00000 feet: head deflection 100.2374 inches, beyond the deflection limit of 100.0000 inches");
    for (std::size_t j = 0; j < 11; ++j) {
        EXPECT_EQ(named[j].rfind(fmt::Fixed(11, 5, 28.0 - 2.0 * static_cast<double>(j)) + " feet: head deflection ", 0), 0u)
            << named[j];
        EXPECT_GT(std::fabs(Told_Deflection(named[j])), 100.0) << named[j];
    }
    EXPECT_EQ(named[11], "    6.00000 feet: small pivot value (usually a lateral bearing capacity failure)");
    EXPECT_EQ(named[12], "    4.00000 feet: small pivot value (usually a lateral bearing capacity failure)");

    const auto messages = Split_Lines(r.messages);
    for (const char* piece : {"Runtime Error", "Pivot value", "[A] matrix", "ended prematurely", "RUN000"}) {
        EXPECT_EQ(Count_Containing(report, piece), 0) << piece;
        EXPECT_EQ(Count_Containing(messages, piece), 0) << piece;
    }
    const auto last_trial =
        std::find(messages.begin(), messages.end(), "Computing lateral response of pile for load case number 1, trial length 19");
    ASSERT_GE(messages.end() - last_trial, 3);
    EXPECT_EQ(last_trial[1], "");
    EXPECT_EQ(last_trial[2], "Completed Analysis for Load Case 1");
    EXPECT_TRUE(Has_Line(report, "Output Summary for Load Case No. 2:"));
    EXPECT_TRUE(Has_Line(report, "The analysis ended normally. "));
}

// An elastic 508 mm pipe, 18.3 m, in soft clay over sand (SI), at the least iterations
// limit: the 6.405 m trial does not converge within it, the 5.49 m to 1.83 m trials
// deflect beyond the limit. Each is named with its length and reason, the deflection
// reached among them; the 5.49 m trial's is the one a 5.49 m pile alone stops at with
// runtime error 9. The second case runs after the study.
TEST(PileLength_Run, TrialsBeyondTheLimitsAreNamed) {
    const std::string input =
        Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/pile_length_trials_left_out.inp");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 13u) << r.plot;
    EXPECT_NEAR(rows.back()[0], 7.32, 1e-9);
    const auto report = Split_Lines(r.report);
    const auto named = Left_Out_Lines(report);
    ASSERT_EQ(named.size(), 6u) << r.report;
    EXPECT_EQ(named[0], "    6.40500 meters: no convergence within the iterations limit of 30");
    EXPECT_EQ(named[1], "    5.49000 meters: head deflection 2.8326 meters, beyond the deflection limit of 2.5400 meters");
    for (std::size_t j = 1; j < named.size(); ++j) {
        const double L = (0.35 - 0.05 * static_cast<double>(j)) * 18.3;
        EXPECT_EQ(named[j].rfind(fmt::Fixed(11, 5, L) + " meters: head deflection ", 0), 0u) << named[j];
        EXPECT_NE(named[j].find(", beyond the deflection limit of 2.5400 meters"), std::string::npos) << named[j];
        EXPECT_GT(std::fabs(Told_Deflection(named[j])), 2.54) << named[j];
    }
    EXPECT_TRUE(Has_Line(report, "Output Summary for Load Case No. 2:"));
    EXPECT_TRUE(Has_Line(report, "The analysis ended normally. "));

    // The 5.49 m pile alone, case 1 without the study.
    std::string alone = input;
    alone.replace(alone.find("\n18.3\n"), 6, "\n5.49\n");
    alone.replace(alone.find("LOADING\n"), std::string::npos, "LOADING\n1\n1 1 200 100 0 1\nEND\n");
    const Lgo_Result stop = Run_Lgo(alone);
    EXPECT_TRUE(Has_Line(Split_Lines(stop.report),
                         "          The computed deflection of the pile head is   2.8326E+00 m  "))
        << stop.report;
}

// The first trial is the load case's own length: when it fails the run ends as it
// always did, with the error block and the stop line and without a table. A pile on
// a subgrade of k = 0 loses a pivot at any length.
class PileLength_FirstTrial : public test::Soil_Test {};

TEST_F(PileLength_FirstTrial, FailureEndsTheRunWithItsErrorBlock) {
    Set_Layers({{Soil_Model_Elast_SG, 0.0, 1300.0, 0.0, 0.0}});
    Set_Pile(1200.0, 24.0, 100);
    options_values.i_IterationsLimit = 100;
    options_values.rd_ConvergenceTolerance = 1e-5;
    options_values.rd_MaxDeflectionLimit = 100.0;
    loading_values.i_Number_of_Thrusts = 0;
    i_Load_Type(1) = 1;
    Load_Value1(1) = 10000.0;
    Load_Value2(1) = 0.0;
    Axial_Load_Case(1) = 0.0;

    int lc = 1;
    Compute_Ytop_vs_Pile_Length(lc);
    EXPECT_EQ(errors_values.i_Error_Number, 211);
    EXPECT_EQ(pile_length_values.i_Length_Trials, 0);
    EXPECT_EQ(pile_length_values.i_Left_Out_Trials, 0);
    const auto report = Split_Lines(capture->Report());
    EXPECT_TRUE(Has_Line(report, "**** Runtime Error No. 11 ****"));
    EXPECT_TRUE(Has_Line(report, "Varek ended prematurely due to runtime error number RUN00011"));
    EXPECT_EQ(Count_Containing(report, "Pile-head Deflection vs. Pile Length"), 0);
    const auto messages = Split_Lines(capture->Messages());
    EXPECT_TRUE(Has_Line(messages, "Computing lateral response of pile for load case number 1, trial length 1"));
    EXPECT_EQ(Count_Containing(messages, "trial length 2"), 0);
    EXPECT_TRUE(Has_Line(messages, "**** Runtime Error No. 11 ****"));
}

}  // namespace
}  // namespace varek
