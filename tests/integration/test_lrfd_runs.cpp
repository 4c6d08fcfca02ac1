// Whole LRFD runs: the reference elastic-plastic pile under four load combinations,
// checked against the closed form of a beam-column on an elastic foundation, and a
// factored distributed load against the uniform settlement of a free pile.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// A long beam-column on a Winkler foundation, EI y'''' + P y'' + k y = 0, with head
// moment M0 = EI y''(0) and head shear H0 = EI y'''(0) + P y'(0). The decaying root
// r = -a + i b has a^2 + b^2 = sqrt(k / EI) and b^2 - a^2 = P / (2 EI).
struct Beam_Column {
    double EI, P;
    std::complex<double> r, A;  // y(x) = Re[A exp(r x)]

    Beam_Column(double EI_, double k, double P_, double H0, double M0) : EI(EI_), P(P_) {
        const double s = std::sqrt(k / EI), p = P / EI;
        r = {-std::sqrt((s - p / 2.0) / 2.0), std::sqrt((s + p / 2.0) / 2.0)};
        // Re[A r^n] = C1 Re(r^n) + C2 Im(r^n) with A = C1 - i C2.
        const std::complex<double> r2 = r * r, r3 = r2 * r;
        const double a11 = EI * r2.real(), a12 = EI * r2.imag();
        const double a21 = EI * r3.real() + P * r.real(), a22 = EI * r3.imag() + P * r.imag();
        const double det = a11 * a22 - a12 * a21;
        const double C1 = (M0 * a22 - a12 * H0) / det, C2 = (a11 * H0 - a21 * M0) / det;
        A = {C1, -C2};
    }
    double y(double x) const { return (A * std::exp(r * x)).real(); }
    double M(double x) const { return EI * (A * r * r * std::exp(r * x)).real(); }
};

struct Combination {
    double H, M, P;
};

std::string Text_After(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& l : lines)
        if (l.rfind(label, 0) == 0) return l.substr(label.size());
    return "<missing>";
}

TEST(LRFD_Runs, ReferencePileAgainstTheClosedForm) {
    const Lgo_Result r = Run_Lgo(Fixture("lrfd_reference_us.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, -400) << r.messages;
    const auto lines = Split_Lines(r.report);

    // Echo: totals by type, factor lines, factored loads and the thrust list.
    EXPECT_TRUE(Has_Line(lines, "Live Loads   (LL)       8000.00      50000.00      40000.00         2"));
    EXPECT_TRUE(Has_Line(lines, "Factored Load =  1.25*DL + 1.75*LL "));
    EXPECT_TRUE(Has_Line(lines, "Factored Load =  1.25*DL + 0.50*LL + 1.00*EQ "));
    EXPECT_EQ(Count_Containing(lines, "Structural Resistance Factor for Flexure = 0.750"), 2);  // 2 and 3 (read as 0)
    const Combination expected[4] = {
        {19000.0, 87500.0, 195000.0}, {21000.0, 25000.0, 145000.0}, {12000.0, 50000.0, 140000.0},
        {22000.0, 87500.0, 195000.0}};
    for (const Combination& c : expected) {
        SCOPED_TRACE(c.H);
        EXPECT_EQ(Count_Containing(lines, "Factored Horizontal Force = " + fmt::Fixed(24, 2, c.H) + " lbs"), 1);
        EXPECT_GE(Count_Containing(lines, "Factored Moment           = " + fmt::Fixed(24, 2, c.M) + " in-lbs"), 1);
        EXPECT_GE(Count_Containing(lines, "Factored Vertical Force   = " + fmt::Fixed(24, 2, c.P) + " lbs"), 1);
    }
    EXPECT_TRUE(Has_Line(lines, "Number of Unique Axial Thrust Values = 3"));
    EXPECT_TRUE(Has_Line(lines, "   1      140000.000"));
    EXPECT_TRUE(Has_Line(lines, "   3      195000.000"));

    // Head deflection and largest moment of each combination ("Line 13") against the
    // closed form sampled at the nodes (12 in apart).
    const double EI = 2.9e7 * 1.0e4, k = 100.0 * 24.0;
    const auto heads = Plot_Records(r.plot, "Line 13:");
    ASSERT_EQ(heads.size(), 4u) << r.plot;
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j + 1);
        const Beam_Column b(EI, k, expected[j].P, expected[j].H, expected[j].M);
        double M_max = 0.0;
        for (int i = 0; i <= 100; ++i) M_max = std::max(M_max, std::fabs(b.M(12.0 * i)));
        EXPECT_NEAR(heads[j][1], b.y(0.0), b.y(0.0) * 3e-3);
        EXPECT_NEAR(std::fabs(heads[j][2]), M_max, M_max * 6e-3);
        EXPECT_LT(M_max, 1.2e6);  // the pile stays linear
    }
    EXPECT_NEAR(Beam_Column(EI, k, 195000.0, 19000.0, 87500.0).y(0.0), 1.10723e-1, 1e-6);

    // Performance table: one 214-character row per combination (one section).
    std::vector<std::string> rows;
    for (const std::string& l : lines)
        if (l.size() == 214 && l.find("----") != 0 && l.find(" No.") != 0) rows.push_back(l);
    ASSERT_EQ(rows.size(), 4u) << r.report;
    const char* const moment_verdict[4] = {"Pass", "FAIL", "Pass", "Pass"};
    const char* const shear_verdict[4] = {"Pass", "FAIL", "Pass", "Pass"};
    const double phi_m[4] = {0.90, 0.75, 0.75, 1.00}, phi_v[4] = {0.90, 0.75, 1.00, 1.00};
    for (int j = 0; j < 4; ++j) {
        SCOPED_TRACE(j + 1);
        const std::string& row = rows[static_cast<std::size_t>(j)];
        EXPECT_EQ(row.substr(0, 4), fmt::Int(3, j + 1) + " ");
        EXPECT_EQ(row.substr(65, 12), "    " + std::string(moment_verdict[j]) + "    ");
        EXPECT_EQ(row.substr(130, 12), "    " + std::string(shear_verdict[j]) + "    ");
        // Factored capacities: phi Mp and phi times the shear capacity.
        EXPECT_NEAR(std::stod(row.substr(26, 12)), phi_m[j] * 1.2e6, 1.0);
        EXPECT_NEAR(std::stod(row.substr(91, 12)), phi_v[j] * 25000.0, 1.0);
        // Fraction of the developed moment.
        EXPECT_NEAR(std::stod(row.substr(52, 12)), std::fabs(heads[j][2]) / (phi_m[j] * 1.2e6), 1e-5);
    }
    EXPECT_NE(rows[1].find("Extreme Event I"), std::string::npos);
    EXPECT_TRUE(Has_Line(lines, "2 LRFD load combinations have failed."));

    // Governing blocks: combination 2 in both; the untapered section has no moment details.
    EXPECT_EQ(Count_Containing(lines, "LRFD Load Case No.                    = 2"), 2);
    EXPECT_EQ(Count_Containing(lines, "Pile Section No.                      = 1"), 2);
    EXPECT_EQ(Count_Containing(lines, "Node Number of Max. Developed Moment"), 0);
    EXPECT_EQ(Text_After(lines, "Node Number of Maximum Shear Force    = "), "1");
    EXPECT_EQ(Text_After(lines, "Depth of Maximum Developed Shear      = "), "0.00 ft");
    EXPECT_EQ(Text_After(lines, "Maximum Developed Shear Force         = "), "21000.00 lbs");
    EXPECT_EQ(Text_After(lines, "Factored Shear Capacity at Node       = "), "18750.00 lbs");
    EXPECT_EQ(Text_After(lines, "Fraction of Allowable Shear Capacity  = "), "1.1200");
}

TEST(LRFD_Runs, SiRunOfTheReferencePileAgreesWithTheUsRun) {
    // The same pile and loads entered in SI units: every response converts, and the
    // fractions and verdicts are the same.
    const Lgo_Result us = Run_Lgo(Fixture("lrfd_reference_us.inp"));
    const Lgo_Result si = Run_Lgo(Fixture("lrfd_reference_si.inp"));
    ASSERT_TRUE(us.completed && si.completed);
    EXPECT_EQ(si.status, -400) << si.report;
    const double lb = 4.4482216152605e-3, inch = 0.0254;
    const double factor[5] = {lb, inch, lb * inch, lb, 1.0};  // V, y, M, V, slope
    const auto us_heads = Plot_Records(us.plot, "Line 13:"), si_heads = Plot_Records(si.plot, "Line 13:");
    ASSERT_EQ(si_heads.size(), 4u);
    ASSERT_EQ(us_heads.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j)
        for (std::size_t v = 0; v < 5; ++v)
            EXPECT_NEAR(si_heads[j][v], us_heads[j][v] * factor[v], std::fabs(us_heads[j][v] * factor[v]) * 1e-6)
                << "combination " << j + 1 << ", value " << v + 1;

    auto rows = [](const std::string& report) {
        std::vector<std::string> found;
        for (const std::string& l : Split_Lines(report))
            if (l.size() == 214 && (l.find("Pass") != std::string::npos || l.find("FAIL") != std::string::npos))
                found.push_back(l);
        return found;
    };
    const auto us_rows = rows(us.report), si_rows = rows(si.report);
    ASSERT_EQ(si_rows.size(), 4u);
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(si_rows[j].substr(52, 25), us_rows[j].substr(52, 25));    // moment fraction and verdict
        EXPECT_EQ(si_rows[j].substr(117, 25), us_rows[j].substr(117, 25));  // shear fraction and verdict
    }
    const auto lines = Split_Lines(si.report);
    // Thrusts stay in kN: 140000 lb is 622.751 kN.
    EXPECT_TRUE(Has_Line(lines, "   1         622.751"));
    EXPECT_TRUE(Has_Line(lines, "Depth of Maximum Developed Shear      = 0.00 m "));
    EXPECT_TRUE(Has_Line(lines, "Factored Shear Capacity at Node       = 83.40 kN "));
    EXPECT_EQ(Count_Containing(lines, "   kN-m         kN-m   "), 1);
}

// The reference pile with its LRFD blocks replaced.
std::string Reference_With_LRFD(const std::string& blocks) {
    std::string input = Fixture("lrfd_reference_us.inp");
    return input.substr(0, input.find("LRFD LOADS\n")) + blocks + "END\n";
}

TEST(LRFD_Runs, FactoredDistributedLoadSettlesTheFreePileUniformly) {
    // A uniform load w = 100 lb/in over the whole pile, factor 1.4, no head load: the
    // pile moves as a rigid body by 1.4 w / Es with Es = 2400 lb/in^2.
    const Lgo_Result r = Run_Lgo(Reference_With_LRFD(
        "LRFD LOADS\n1\n1 1 0 0 0 2\n1 0 100\n2 1200 100\n"
        "LRFD FACTORS AND CASES\n1\n1 1.4 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nUniform\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    for (const auto& n : nodes) EXPECT_NEAR(n[1], 1.4 * 100.0 / 2400.0, 1e-6) << "depth " << n[0];
}

TEST(LRFD_Runs, ThrustsCloserThanTheToleranceShareOneRow) {
    // Factored axial forces 5e-16 and 0 lb are one thrust; both combinations point at
    // it, and the H-pile takes its capacity from that row.
    std::string input = Reference_With_LRFD(
        "LRFD LOADS\n2\n1 1 1000 0 5e-16 0\n2 2 1000 0 0 0\n"
        "LRFD FACTORS AND CASES\n2\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead\n"
        "2 0 1 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nLive\n");
    const std::size_t from = input.find("12\n100\n"), to = input.find("SOIL LAYERS");
    input.replace(from, to - from, "12\n100\n25000\n25000\n4\n29000000\n1200000\n14.7\n13.8\n0.615\n0.615\n26.1\n904\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto lines = Split_Lines(r.report);
    EXPECT_TRUE(Has_Line(lines, "Number of Unique Axial Thrust Values = 1"));
    EXPECT_TRUE(Has_Line(lines, "All LRFD load combinations have passed for all pile sections."));
    int rows = 0;
    for (const std::string& l : lines)
        if (l.size() == 214 && l.find("    Pass    ") != std::string::npos) {
            ++rows;
            EXPECT_NEAR(std::stod(l.substr(26, 12)), 0.9 * 1.2e6, 1.0) << l;
        }
    EXPECT_EQ(rows, 2);
    // A combination without DL opens its terms with " +".
    EXPECT_TRUE(Has_Line(lines, "Factored Load =  + 1.00*LL "));
}

// The load cases of an LRFD run are its combinations of its loads: a block of them left out
// is refused as its count of 0 is (input errors 94 and 98), not run as a pile analysed under
// nothing that then "passes"; a run of bending properties only needs neither.
TEST(LRFD_Runs, LeftOutCombinationsOrLoadsAreRefusedAsTheirCountsOfZero) {
    const std::string loads = "LRFD LOADS\n1\n1 1 4000 0 100000 0\n";
    const std::string combinations = "LRFD FACTORS AND CASES\n1\n1 1.25 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead\n";
    std::string bending_only = Reference_With_LRFD(loads);
    bending_only.replace(bending_only.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    const struct {
        std::string input;
        int status;
        const char* problem;
    } cases[] = {
        {Reference_With_LRFD(loads), 194,
         "**** Input Data Error No. 94 ****\n\nProblem:  The input has no LRFD FACTORS AND CASES block: with "
         "\"UseLRFD YES\" the load cases are the LRFD load combinations, and without one nothing is analysed.\n"
         "Solution: Add an LRFD FACTORS AND CASES block before END: "},
        {Reference_With_LRFD(combinations), 198,
         "**** Input Data Error No. 98 ****\n\nProblem:  The input has no LRFD LOADS block: with \"UseLRFD YES\" "
         "the load combinations factor its loads, and without them every combination analyses the pile under no "
         "load.\nSolution: Add an LRFD LOADS block before END: "},
        {bending_only, 0, ""},
    };
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
        EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response"), 0);
    }
}

// The page of each combination shows the head it was analysed with: head type 1 and the
// combination's factored shear, moment and axial force (in pile axes for a battered pile),
// whatever rows of another type a LOADING block holds; the rows change nothing analysed.
TEST(LRFD_Runs, EachPageShowsTheHeadLoadsOfItsCombination) {
    const std::string reference = Fixture("lrfd_reference_us.inp");
    const auto with = [&](const std::string& blocks) {
        std::string input = reference;
        return input.insert(input.find("LRFD LOADS\n"), blocks);
    };
    const std::string rows = "LOADING\n2\n1 1 99999 0 0 1\n2 2 88888 0 55555 1\n";
    const std::string batter = "PILE BATTER AND SLOPE\n0\n-10\n";
    const Combination factored[4] = {
        {19000.0, 87500.0, 195000.0}, {21000.0, 25000.0, 145000.0}, {12000.0, 50000.0, 140000.0},
        {22000.0, 87500.0, 195000.0}};
    const double c = std::cos(-10.0 * M_PI / 180.0), s = std::sin(-10.0 * M_PI / 180.0);
    struct Case {
        const char* what;
        std::string input;
        bool battered;
    };
    const Case cases[] = {
        {"no LOADING block", reference, false},
        {"LOADING rows of types 1 and 2", with(rows), false},
        {"battered -10 degrees, with LOADING rows", with(batter + rows), true},
    };
    const auto label = [](const std::string& text, double v, const char* unit) {
        return text + std::string(55 - text.size(), ' ') + "= " + fmt::Fixed(12, 1, v) + unit;
    };
    std::string plain_nodes;
    for (const Case& run : cases) {
        SCOPED_TRACE(run.what);
        const Lgo_Result r = Run_Lgo(run.input);
        ASSERT_TRUE(r.completed);
        const auto lines = Split_Lines(r.report);
        EXPECT_EQ(Count_Containing(lines, "Pile-head conditions are Shear and Moment (Loading Type 1)"), 4);
        EXPECT_EQ(Count_Containing(lines, "Pile-head conditions are"), 4);
        for (int k = 1; k <= 4; ++k) {
            const Combination& f = factored[k - 1];
            const double shear = run.battered ? c * f.H + s * f.P : f.H;
            const double axial = run.battered ? -s * f.H + c * f.P : f.P;
            // The block of page k: after its title, before its output summary.
            const auto title = std::find(lines.begin(), lines.end(),
                                         "                 for Lateral Loading for LRFD Load Case Number " +
                                             std::to_string(k));
            ASSERT_NE(title, lines.end()) << k;
            const auto summary = std::find_if(title, lines.end(), [](const std::string& l) {
                return l.rfind("Output Summary for Load Case No.", 0) == 0;
            });
            const std::vector<std::string> page(title, summary);
            EXPECT_TRUE(Has_Line(page, label("Shear force at pile head", shear, " lbs"))) << k;
            EXPECT_TRUE(Has_Line(page, label("Applied moment at pile head", f.M, " in-lbs"))) << k;
            EXPECT_TRUE(Has_Line(page, label("Axial thrust load on pile head", axial, " lbs"))) << k;
        }
        if (!run.battered) {
            // The LOADING rows are not analysed: the nodes come out the same.
            std::string nodes;
            for (const std::string& l : Split_Lines(r.plot))
                if (l.find("Line 10(") != std::string::npos) nodes += l + "\n";
            if (plain_nodes.empty())
                plain_nodes = nodes;
            else
                EXPECT_EQ(nodes, plain_nodes);
        }
    }
}

// The run stops before the cases, and before a table would show the loads as not finite
// (found by fuzzing: a factor of 1.001e308).
TEST(LRFD_Runs, OverflowingFactoredLoadsStopBeforeTheCases) {
    struct Case {
        const char* what;
        std::string input;
        int combination;
    };
    std::string battered = Reference_With_LRFD(
        "LRFD LOADS\n1\n1 1 1.5e308 0 1.5e308 0\n"
        "LRFD FACTORS AND CASES\n2\n1 0.5 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHalf\n"
        "2 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nWhole\n");
    battered.replace(battered.find("LRFD LOADS"), 10, "PILE BATTER AND SLOPE\n0\n45\nLRFD LOADS");
    const Case cases[] = {
        {"factor times load",
         Reference_With_LRFD("LRFD LOADS\n1\n1 1 1e308 0 0 0\n"
                             "LRFD FACTORS AND CASES\n1\n1 10 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nHuge\n"),
         1},
        {"a factor near the largest real",
         Reference_With_LRFD("LRFD LOADS\n2\n1 1 2000 0 150000 0\n2 2 8000 0 50000 0\n"
                             "LRFD FACTORS AND CASES\n2\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n"
                             "2 1.00 1.001e308 0 0 0 0 0 0 0 0 0 0 0 1.00 1.00\nService I\n"),
         2},
        // Finite factored loads (0.75e308 and 1.5e308) that the batter of 45 degrees sums
        // beyond the range of a real.
        {"the batter transform", battered, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 199) << r.report;
        EXPECT_NE(r.report.find("Problem:  The factored loads of LRFD load combination " +
                                std::to_string(c.combination) + " are too large to be computed."),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(r.report.find("Infinity"), std::string::npos) << r.report;
        EXPECT_EQ(r.messages.find("Computing lateral response of pile"), std::string::npos);
    }
}

}  // namespace
}  // namespace varek::test
