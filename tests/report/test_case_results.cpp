// The report of one load case: its nodal table, output summary, plot records and the
// per-case result tables, checked on the reference pile against its closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "model/case_state.hpp"
#include "model/equilibrium.hpp"
#include "model/nodal_results.hpp"
#include "model/lrfd.hpp"
#include "model/nodes.hpp"
#include "control/pile_equations.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "report/report_state.hpp"
#include "soil/layers.hpp"
#include "support/channel_capture.hpp"
#include "control/test_pile_reference.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Column_Of;
using test::Line_With;

// A long elastic pile on a uniform elastic subgrade under a head shear H (US units):
// EI = 2.9e11 lb-in^2, Es = k b = 100 pci x 24 in, L = 1200 in. With
// lambda = (Es / 4 EI)^0.25 the closed form of a free head is y0 = 2 H lambda / Es,
// slope -2 H lambda^2 / Es, and the largest moment 0.3224 H / lambda at pi / (4 lambda).
constexpr double EI = 2.9e11, Es = 2400.0, Length = 1200.0, H = 10000.0;
const double Lambda = std::pow(Es / (4.0 * EI), 0.25);

void Solve_Reference_Pile(int increments) {
    test::Reset_Report_Options(1);
    // The pile of the solver tests, as one elastic circular section.
    test::Set_Up_Reference_Pile(increments);
    Pile_Sections(1).i_Section_Type = 11;
    Pile_Sections(1).i_Elastic_Shape = 2;
    Pile_Sections(1).Elastic_Modulus = 2.9e7;
    Pile_Sections(1).EP_Width_Top = Pile_Sections(1).EP_Width_Bottom = 24.0;
    Pile_Sections(1).EP_Inertia_Top = Pile_Sections(1).EP_Inertia_Bottom = 1.0e4;
    Pile_Sections(1).EP_Area_Top = Pile_Sections(1).EP_Area_Bottom = 452.0;
    Y_Soil_Node.fill(0.0);
    case_state_values.Pt_BC = H;
    run_call_values.i_Current_Load_Case = 1;
    loading_values.i_Number_of_Input_Load_Cases = 1;
    i_Load_Type(1) = 1;
    Load_Value1(1) = H;
    Load_Value2(1) = 0.0;
    Axial_Load_Case(1) = 0.0;
    int iteration = 1;
    Solve_Pile_Equations(iteration);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
}

struct Case_Output {
    std::vector<std::string> report, plot;
};

Case_Output Report_Case(int k, int iterations = 6) {
    Channel_Capture cap;
    Print_Load_Case_Results(k, iterations);
    Case_Output out;
    out.report = Channel_Capture::Lines(cap.Report());
    out.plot = Channel_Capture::Lines(cap.Plot());
    return out;
}

// The value of an output-summary line: "= " at column 34, the number in columns 36 to 49.
double Summary_Value(const std::vector<std::string>& lines, const std::string& label) {
    const std::string line = Line_With(lines, label);
    EXPECT_EQ(Column_Of(line, "= "), 34) << label;
    if (line.size() < 49) return NAN;
    EXPECT_EQ(line[34], ' ') << label;
    return std::stod(line.substr(35, 14));
}

class Report_Case_Results : public test::Report_Test {};

TEST_F(Report_Case_Results, ReferencePileMeetsItsClosedForm) {
    Solve_Reference_Pile(100);
    const Case_Output out = Report_Case(1);

    const double y0 = 2.0 * H * Lambda / Es;
    EXPECT_NEAR(Summary_Value(out.report, "Pile-head deflection "), y0, 0.003 * y0);
    const double s0 = -2.0 * H * Lambda * Lambda / Es;
    EXPECT_NEAR(Summary_Value(out.report, "Computed slope at pile head "), s0, 0.01 * std::fabs(s0));
    const double m_max = 0.3224 * H / Lambda;
    EXPECT_NEAR(std::fabs(Summary_Value(out.report, "Maximum bending moment ")), m_max, 0.005 * m_max);
    EXPECT_NEAR(std::fabs(Summary_Value(out.report, "Maximum shear force ")), H, 0.005 * H);
    // The largest moment lies within one increment (1 ft) of pi / (4 lambda).
    EXPECT_NEAR(Summary_Value(out.report, "Depth of maximum bending moment "), M_PI / (4.0 * Lambda) / 12.0, 1.0);
    EXPECT_DOUBLE_EQ(Summary_Value(out.report, "Depth of maximum shear force "), 0.0);
    EXPECT_EQ(Summary_Value(out.report, "Number of iterations "), 6.0);

    // The tables read after the last case agree with the report.
    EXPECT_DOUBLE_EQ(Y_Top_Case(1), Y_Node(1));
    EXPECT_DOUBLE_EQ(Yt_Case(1), Y_Node(1));
    EXPECT_DOUBLE_EQ(S_Top_Case(1), St_Case(1));
    EXPECT_DOUBLE_EQ(M_Max_Case(1), M_Max_Section(1, 1));
    EXPECT_DOUBLE_EQ(V_Top_Case(1), Vt_Case(1));
    EXPECT_NEAR(std::fabs(M_Max_Case(1)), m_max, 0.005 * m_max);
    EXPECT_DOUBLE_EQ(P_Node_Case(11, 1), -Es * Y_Node(11));
    // The head shear balances the soil reactions (trapezoid rule over the nodes).
    double reaction = 0.0;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i)
        reaction +=
            P_Node(i) * nodes_values.Increment_Length * (i == 1 || i == nodes_values.i_Number_of_Nodes ? 0.5 : 1.0);
    EXPECT_NEAR(reaction, -H, 1e-6 * H);

    // A sound solution passes the equilibrium check, called for every node and past the tip.
    int verified = 0;
    for (const std::string& l : out.report)
        if (l == "Output Verification: Computed forces and moments are within specified convergence limits.")
            ++verified;
    EXPECT_EQ(verified, 1);
}

TEST_F(Report_Case_Results, NodalTableWidthsAndPrintingIncrement) {
    struct Case {
        bool narrow;
        int increment;
        std::size_t width;
        std::vector<int> rows;  // depths (ft) of the first and last printed rows
    } cases[] = {
        {false, 5, 109, {0, 5, 100}},  // nodes 1, 6, ..., 101: the tip falls on the sequence
        {true, 5, 78, {0, 5, 100}},
        {false, 3, 109, {0, 3, 99}},   // nodes 1, 4, ..., 100: the tip is not printed
        {false, 0, 109, {0, 1, 100}},  // an increment never set prints every node
        {false, 2147483647, 109, {0, 0, 0}},  // the head only, with no overflow of the node count
    };
    for (const Case& c : cases) {
        Solve_Reference_Pile(100);
        options_values.b_PrintNarrowReport = c.narrow;
        options_values.i_PrintIncrement = c.increment;
        const Case_Output out = Report_Case(1);
        // The rows sit between the underline (three lines below the name row) and the
        // first empty line after it.
        std::size_t at = 0;
        while (at < out.report.size() && out.report[at].find("   Depth  ") > 1) ++at;
        at += 3;
        ASSERT_LT(at, out.report.size());
        EXPECT_EQ(out.report[at].size(), c.width);
        EXPECT_EQ(out.report[at - 3].size(), c.width);  // name row
        std::vector<std::string> rows;
        for (std::size_t i = at + 1; i < out.report.size() && !out.report[i].empty(); ++i) rows.push_back(out.report[i]);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(100 / std::max(c.increment, 1) + 1)) << c.increment;
        for (const std::string& r : rows) EXPECT_EQ(r.size(), c.width);
        EXPECT_DOUBLE_EQ(std::stod(rows[0].substr(0, c.narrow ? 11 : 10)), c.rows[0]);
        if (rows.size() > 1) {
            EXPECT_DOUBLE_EQ(std::stod(rows[1].substr(0, c.narrow ? 11 : 10)), c.rows[1]);
        }
        EXPECT_DOUBLE_EQ(std::stod(rows.back().substr(0, c.narrow ? 11 : 10)), c.rows[2]);
        // The note of the elastic pile follows the wide table only.
        EXPECT_EQ(Line_With(out.report, "* The above values of total stress") != "", !c.narrow);
    }
}

TEST_F(Report_Case_Results, TableAndNoteFollowAnalysisAndSectionTypes) {
    const std::string one_line = "* The above values of total stress are combined axial and bending stresses. ";
    const std::string six_lines = "* This analysis computed pile response using nonlinear moment-curvature rela-  ";
    struct Case {
        int analysis_type;
        std::vector<int> section_types;
        bool table;
        const std::string* note;  // nullptr: no note
    } cases[] = {
        {3, {11}, true, &one_line},
        {3, {11, 12}, true, &six_lines},
        {3, {11, 11}, true, &one_line},
        {1, {11}, false, nullptr},  // elastic-stiffness analysis: no table, no note
    };
    for (const Case& c : cases) {
        Solve_Reference_Pile(100);
        options_values.i_Analysis_Type = c.analysis_type;
        sections_values.i_Number_of_Sections = static_cast<int>(c.section_types.size());
        for (int s = 1; s <= sections_values.i_Number_of_Sections; ++s)
            Pile_Sections(s).i_Section_Type = c.section_types[s - 1];
        const Case_Output out = Report_Case(1);
        EXPECT_EQ(Line_With(out.report, "   Depth    Deflect.") != "", c.table);
        EXPECT_EQ(Line_With(out.report, one_line) != "", c.note == &one_line);
        EXPECT_EQ(Line_With(out.report, six_lines) != "", c.note == &six_lines);
        // Title, pile-head block and output summary appear in every case.
        EXPECT_NE(Line_With(out.report, "for Lateral Loading for Load Case Number 1"), "");
        EXPECT_NE(Line_With(out.report, "Shear force at pile head"), "");
        EXPECT_NE(Line_With(out.report, "Output Summary for Load Case No. 1:"), "");
    }
    Pile_Sections(2).i_Section_Type = 0;
}

TEST_F(Report_Case_Results, CaseWithoutMomentsReportsItsExtremesAtTheHead) {
    // A first case puts its largest moment 10 ft down; a second case with no deflection
    // has no moment and no shear anywhere, and reports the head, not the depth of case 1.
    Solve_Reference_Pile(100);
    Case_Output out = Report_Case(1);
    EXPECT_DOUBLE_EQ(Summary_Value(out.report, "Depth of maximum bending moment "), 10.0);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = 0.0;
    nodes_values.Y_Head_Imag_1 = nodes_values.Y_Head_Imag_2 = 0.0;
    out = Report_Case(2);
    EXPECT_EQ(Summary_Value(out.report, "Maximum bending moment "), 0.0);
    EXPECT_EQ(Summary_Value(out.report, "Depth of maximum bending moment "), 0.0);
    EXPECT_EQ(Summary_Value(out.report, "Depth of maximum shear force "), 0.0);
    EXPECT_EQ(M_Max_Case(2), 0.0);
    EXPECT_DOUBLE_EQ(M_Max_Case(1), M_Max_Section(1, 1));  // case 1 keeps its own
}

TEST_F(Report_Case_Results, SectionExtremesAreTakenOverTheSectionNodesOnly) {
    // Upper half of the pile in section 1, lower half in section 2.
    Solve_Reference_Pile(100);
    sections_values.i_Number_of_Sections = 2;
    Pile_Sections(2).i_Section_Type = 11;
    for (int b = 1; b <= nodes_values.i_Number_of_Nodes; ++b) i_Section_of_Node(b) = b <= 51 ? 1 : 2;
    for (int s = 1; s <= 2; ++s) M_Max_Section(s, 1) = V_Max_Section(s, 1) = 0.0;
    Report_Case(1);
    for (int s = 1; s <= 2; ++s) {
        const int first = s == 1 ? 1 : 52, last = s == 1 ? 51 : nodes_values.i_Number_of_Nodes;
        int at = first;
        double v = 0.0;
        for (int b = first; b <= last; ++b) {
            if (std::fabs(M_Node_Case(b, 1)) > std::fabs(M_Node_Case(at, 1))) at = b;
            if (std::fabs(V_Node_Case(b, 1)) > std::fabs(v)) v = V_Node_Case(b, 1);
        }
        EXPECT_EQ(i_Node_M_Max_Section(s, 1), at) << s;
        EXPECT_EQ(M_Max_Section(s, 1), M_Node_Case(at, 1)) << s;
        EXPECT_EQ(V_Max_Section(s, 1), v) << s;
    }
    // The largest moment lies near pi / (4 lambda) = 116 in (node 11) in the upper section;
    // the head shear H is the largest shear of the pile, and of section 1.
    EXPECT_EQ(i_Node_M_Max_Section(1, 1), 11);
    EXPECT_NEAR(V_Max_Section(1, 1), H, 1e-6 * H);
    EXPECT_LT(std::fabs(M_Max_Section(2, 1)), 0.1 * std::fabs(M_Max_Section(1, 1)));
    Pile_Sections(2).i_Section_Type = 0;
}

TEST_F(Report_Case_Results, PlotRecordsOfTheCase) {
    Solve_Reference_Pile(100);
    Case_Output out = Report_Case(1);
    ASSERT_EQ(out.plot.size(), 102u);  // "Line 9" and 101 "Line 10"
    EXPECT_EQ(out.plot[0], "    1  101    1" + std::string(89, ' ') +
                               "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    const std::string& node1 = out.plot[1];
    EXPECT_EQ(Column_Of(node1, "Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"),
              105);
    EXPECT_EQ(node1.substr(90, 14), std::string(14, ' '));
    double x, y, m, v, p, ei;
    ASSERT_EQ(std::sscanf(node1.substr(0, 90).c_str(), "%15lf%15lf%15lf%15lf%15lf%15lf", &x, &y, &m, &v, &p, &ei), 6);
    EXPECT_EQ(x, 0.0);
    EXPECT_NEAR(y, Y_Node(1), 1e-7 * std::fabs(Y_Node(1)));
    EXPECT_NEAR(p, -Es * Y_Node(1), 1e-6 * Es * std::fabs(Y_Node(1)));
    EXPECT_EQ(ei, EI);
    EXPECT_EQ(node1.substr(0, 15), "  0.0000000E+00");

    // "Line 9" belongs to the first case only.
    int k = 2;
    out = Report_Case(k);
    EXPECT_EQ(out.plot.size(), 101u);
    EXPECT_EQ(out.plot[0].find("Line 9"), std::string::npos);

    // SI runs name their own units; the node number keeps its three columns.
    test::Reset_Report_Options(2);
    out = Report_Case(1);
    ASSERT_EQ(out.plot.size(), 102u);
    EXPECT_EQ(out.plot[0].substr(0, 15), "    1  101    2");
    EXPECT_EQ(out.plot[101].substr(104), "Line 10(101) : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

TEST_F(Report_Case_Results, TinyValuesAreWrittenAsZero) {
    Solve_Reference_Pile(100);
    // A deflection below 1e-20 along a straight pile: every result nearly vanishes.
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = 1e-25;
    nodes_values.Y_Head_Imag_1 = nodes_values.Y_Head_Imag_2 = 1e-25;
    const Case_Output out = Report_Case(1);
    double x, y, m, v, p, ei;
    ASSERT_EQ(std::sscanf(out.plot[1].substr(0, 90).c_str(), "%15lf%15lf%15lf%15lf%15lf%15lf", &x, &y, &m, &v, &p, &ei),
              6);
    EXPECT_EQ(out.plot[1].substr(15, 15), "  0.0000000E+00");  // deflection
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(p, 0.0);  // -2400 x 1e-25 is below 1e-20 too
    EXPECT_EQ(ei, EI);  // stiffness as it is
    EXPECT_EQ(Y_Node_Case(1, 1), 1e-25);  // the tables keep the values as computed
}

TEST_F(Report_Case_Results, SummaryOnlyWritesNothingOnTheReportButRecordsEverything) {
    Solve_Reference_Pile(100);
    options_values.b_PrintSummaryOnly = true;
    Y_Top_Case(1) = 0.0;
    const Case_Output out = Report_Case(1);
    EXPECT_TRUE(out.report.empty()) << out.report.front();
    EXPECT_EQ(out.plot.size(), 102u);
    EXPECT_DOUBLE_EQ(Y_Top_Case(1), Y_Node(1));
}

TEST_F(Report_Case_Results, ZeroDeflectionPointsCountSignChanges) {
    struct Case {
        std::vector<double> y;
        int crossings;
    } cases[] = {
        {{1.0, 0.0, -1.0}, 0},  // passing through an exact zero is no crossing
        {{1.0, -1.0, 1.0}, 2},
        {{0.0, 0.0, 0.0}, 0},
    };
    for (const Case& c : cases) {
        Solve_Reference_Pile(100);
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = 0.0;
        for (std::size_t i = 0; i < c.y.size(); ++i) Y_Node(static_cast<int>(i) + 1) = c.y[i];
        const Case_Output out = Report_Case(1);
        EXPECT_EQ(Summary_Value(out.report, "Number of zero deflection points "), c.crossings);
    }
}

TEST_F(Report_Case_Results, SoilReactionNotANumberAtZeroDeflectionIsZero) {
    Solve_Reference_Pile(100);
    Es_Node(5) = INFINITY;
    Es_Node(6) = NAN;
    Y_Node(5) = 0.0;   // inf x 0: not a number, reported as 0
    Y_Node(6) = 1e-3;  // not a number at a deflected node stays so
    Report_Case(1);
    EXPECT_EQ(P_Node(5), 0.0);
    EXPECT_EQ(P_Node_Case(5, 1), 0.0);
    EXPECT_TRUE(std::isnan(P_Node(6)));
    EXPECT_TRUE(std::isnan(P_Node_Case(6, 1)));
}

TEST_F(Report_Case_Results, PileHeadBlockByLoadType) {
    struct Case {
        int type, units;
        double v1, v2;
        const char* heading;
        const char* line;
    } cases[] = {
        {1, 1, 10000.0, 0.0, "Pile-head conditions are Shear and Moment (Loading Type 1)",
         "Shear force at pile head                               =      10000.0 lbs"},
        {2, 1, 10000.0, 0.0, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
         "(Zero slope for this load indicates fixed-head conditions)"},
        {4, 2, 0.0125, 3.0, "Pile-head conditions are Displacement and Moment (Loading Type 4)",
         "Displacement of pile head                              =     0.012500 meters"},
        {5, 1, 0.5, 0.001, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
         "Rotation of pile head                                  =    1.000E-03 radians"},
        {2, 2, 50.0, 0.001, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
         "(Non-zero slope for this load does indicates rotated pile-head condition)"},
        {2, 2, 50.0, 0.001, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)",
         "Shear force at pile head                               =         50.0 kN"},  // F12.1 in SI too
        {3, 1, 10000.0, 5.0e9, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
         "Rotational stiffness                                   = 5000000000.0 in-lb/rad"},
    };
    for (const Case& c : cases) {
        Solve_Reference_Pile(100);
        test::Reset_Report_Options(c.units);
        i_Load_Type(1) = c.type;
        Load_Value1(1) = c.v1;
        Load_Value2(1) = c.v2;
        const Case_Output out = Report_Case(1);
        EXPECT_NE(Line_With(out.report, c.heading), "") << c.type;
        EXPECT_NE(Line_With(out.report, c.line), "") << c.type;
    }
    // A type outside 1 to 5 prints no block.
    Solve_Reference_Pile(100);
    i_Load_Type(1) = 7;
    EXPECT_EQ(Line_With(Report_Case(1).report, "Pile-head conditions"), "");
}

TEST_F(Report_Case_Results, LrfdTitleNamesTheCombination) {
    Solve_Reference_Pile(100);
    options_values.b_UseLRFD = true;
    LRFD_Combination_Name(1) = "1.2 D + 1.6 L";
    const Case_Output out = Report_Case(1);
    EXPECT_NE(Line_With(out.report, "                 for Lateral Loading for LRFD Load Case Number 1"), "");
    const std::string name = Line_With(out.report, "Load Case No. 1:  1.2 D + 1.6 L");
    EXPECT_EQ(name.size(), 18u + 256u);  // the whole 256-character name, trailing blanks included
}

// The block of an LRFD page: head type 1 with the combination's factored loads, in the
// page's units, whatever the load-case table holds in that slot (another type, or nothing).
TEST_F(Report_Case_Results, LrfdPileHeadBlockShowsTheFactoredLoads) {
    struct Case {
        int units, table_type;
        const char* shear;
        const char* axial;
    } cases[] = {
        {1, 2, "Shear force at pile head                               =      11500.0 lbs",
         "Axial thrust load on pile head                         =    -250000.0 lbs"},
        {1, 0, "Shear force at pile head                               =      11500.0 lbs",
         "Axial thrust load on pile head                         =    -250000.0 lbs"},
        {2, 2, "Shear force at pile head                               =    11500.000 kN",
         "Axial thrust load on pile head                         =  -250000.000 kN"},
    };
    for (const Case& c : cases) {
        Solve_Reference_Pile(100);
        test::Reset_Report_Options(c.units);
        options_values.b_UseLRFD = true;
        i_Load_Type(1) = c.table_type;
        Load_Value1(1) = 88888.0;
        Axial_Load_Case(1) = 55555.0;
        Factored_Shear(1) = 11500.0;
        Factored_Moment(1) = 0.0;
        Factored_Axial(1) = -250000.0;
        const auto report = Report_Case(1).report;
        EXPECT_NE(Line_With(report, "Pile-head conditions are Shear and Moment (Loading Type 1)"), "") << c.table_type;
        EXPECT_EQ(Line_With(report, "Loading Type 2"), "");
        EXPECT_NE(Line_With(report, c.shear), "") << c.units;
        EXPECT_NE(Line_With(report, c.axial), "") << c.units;
    }
    Factored_Shear(1) = Factored_Axial(1) = 0.0;
}

}  // namespace
}  // namespace varek
