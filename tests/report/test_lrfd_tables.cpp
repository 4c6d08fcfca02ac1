// The LRFD performance table and the governing block, written from result tables
// filled by hand: verdicts, the governing search, tapered and untapered elastic-plastic
// sections, elastic sections, the narrow layout and the name column.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "model/lrfd.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "report/lrfd_tables.hpp"
#include "report/report_state.hpp"
#include "report/summaries.hpp"
#include "section/mc_tables.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Line_With;

// Fills the LRFD result tables by hand, runs the table and summary writers under a
// Channel_Capture, and checks both the printed cells and the values the writers store. Set_Up
// gives a passing default for n combinations and K sections; a test then changes the entries it is
// about and calls Table, which leaves the fractions, the fail count and the governing combination
// and section in shared tables. Governing prints the block for that result and so needs Table
// before it. The tables are numbered from 1 and outlive a test, hence the resets in Set_Up and
// TearDown.
const int k_Moment_Columns[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
// With a cell width of 12 and a gap of 1, the column at position p starts at offset 13 (p - 1).
// The tests cut rows by this: offset 117 is position 10 and 130 position 11, and they hold other
// columns here than in the moment order.
const int k_Shear_Columns[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};

// n combinations of phi 1 over K sections of ten nodes each (nodes 12 in apart);
// every section an untapered H-pile whose nominal capacity is 1000 at thrust row 1.
class LRFD_Tables : public test::Report_Test {
protected:
    // Call this before setting a test's own values, since it clears the moments and shears and
    // replaces the section data. K may be at most 3, the number of sections TearDown resets.
    void Set_Up(int n, int K) {
        options_values.b_UseLRFD = true;
        Clear_Warning_Counts();
        loading_values.i_Number_of_Input_Load_Cases = n;
        sections_values.i_Number_of_Sections = K;
        nodes_values.i_Number_of_Nodes = 10 * K;
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) X_Node(i) = 12.0 * (i - 1);
        M_Max_Section.fill(0.0);
        V_Max_Section.fill(0.0);
        M_Node_Case.fill(0.0);
        V_Node_Case.fill(0.0);
        for (int k = 1; k <= K; ++k) {
            Pile_Sections(k) = Pile_Section_Type{};
            Pile_Sections(k).i_Section_Type = 12;
            Pile_Sections(k).i_Elastic_Shape = 4;
            Pile_Sections(k).Shear_Capacity_Top = 100.0;
            Pile_Sections(k).b_Shear_Capacity_Given = true;
            i_First_Node_of_Section(k) = 10 * (k - 1) + 1;
            i_Last_Node_of_Section(k) = 10 * k;
            Nominal_Moment_Capacity(k, 1) = 1000.0;
        }
        for (int j = 1; j <= n; ++j) {
            Phi_Moment(j) = Phi_Shear(j) = 1.0;
            i_LRFD_Thrust_Index(j) = 1;
            LRFD_Combination_Name(j) = "Combination " + std::to_string(j);
            Y_Top_Case(j) = 0.01 * j;
            S_Top_Case(j) = -0.001 * j;
        }
    }
    void TearDown() override {
        for (int k = 1; k <= 3; ++k) Pile_Sections(k) = Pile_Section_Type{};
        nodes_values.i_Number_of_Nodes = 0;
        Clear_Warning_Counts();
        test::Report_Test::TearDown();
    }
    static std::vector<std::string> Table(const int (&columns)[15], int gap = 1) {
        for (int i = 1; i <= 15; ++i) i_LRFD_Column(i) = columns[i - 1];
        lrfd_tables_values.i_LRFD_Column_Gap = gap;
        lrfd_tables_values.i_LRFD_Cell_Width = 12;
        Channel_Capture cap;
        Write_LRFD_Performance_Table();
        return Channel_Capture::Lines(cap.Report());
    }
    static std::vector<std::string> Governing() {
        Channel_Capture cap;
        Write_Max_LRFD_Moment_And_Shear();
        return Channel_Capture::Lines(cap.Report());
    }
    // The rows of a table: the lines after the underline up to the empty line.
    static std::vector<std::string> Rows(const std::vector<std::string>& lines) {
        std::vector<std::string> rows;
        bool in = false;
        for (const std::string& l : lines) {
            // Blank lines above the underline are skipped because in is still false; the first one
            // after it ends the rows, so the closing verdict line is not taken for a row.
            if (l.rfind("----", 0) == 0) {
                in = true;
                continue;
            }
            if (in && l.empty()) break;
            if (in) rows.push_back(l);
        }
        return rows;
    }
};

TEST_F(LRFD_Tables, VerdictsAndElasticSections) {
    // Section 1 carries moments of these fractions; section 2 is elastic and never fails.
    const double nan = std::nan("");
    // A section passes only below a fraction of 1, so 1000 / 1000 fails. The sign of the moment is
    // dropped, so -1200 gives 1.2, and not-a-number fails since it is not below 1 either.
    struct Case {
        double M;
        const char* verdict;
    } cases[] = {{999.9, "Pass"}, {1000.0, "FAIL"}, {-1200.0, "FAIL"}, {nan, "FAIL"}};
    Set_Up(4, 2);
    Pile_Sections(2).i_Section_Type = 11;
    LRFD_Combination_Name(3) = std::string(50, 'x') + "TAIL";  // cut to 45 characters
    for (int j = 1; j <= 4; ++j) {
        M_Max_Section(1, j) = cases[j - 1].M;
        M_Max_Section(2, j) = 5.0e6;
    }
    const auto lines = Table(k_Moment_Columns);
    const auto rows = Rows(lines);
    // Four combinations by two sections, ordered by combination and then by section: combination j
    // has section 1 at index 2 (j - 1) and section 2 at 2 j - 1.
    ASSERT_EQ(rows.size(), 8u);
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const std::string& ep = rows[2 * (j - 1)];
        const std::string& elastic = rows[2 * j - 1];
        ASSERT_EQ(ep.size(), 162u);
        EXPECT_EQ(ep.substr(65, 12), "    " + std::string(cases[j - 1].verdict) + "    ");
        EXPECT_EQ(elastic.substr(0, 12), "        2   ");  // the combination number stands on section 1 only
        EXPECT_EQ(elastic.substr(26, 12), "  Infinite  ");
        EXPECT_EQ(elastic.substr(52, 12), "     N/A    ");
        EXPECT_EQ(elastic.substr(65, 12), "     N/A    ");
        EXPECT_EQ(LRFD_Moment_Fraction(2, j), 0.0);
    }
    EXPECT_NEAR(LRFD_Moment_Fraction(1, 3), 1.2, 1e-12);
    EXPECT_EQ(rows[4].substr(117), std::string(45, 'x'));
    // Combinations 2, 3 and 4 fail in section 1; the elastic section adds nothing in spite of its
    // 5.0e6. Each failure also counts warning 400 once.
    EXPECT_EQ(lrfd_tables_values.i_LRFD_Fail_Count, 3);
    EXPECT_EQ(i_Warning_Count(400), 3);
    EXPECT_EQ(lines.back(), "3 LRFD load combinations have failed.");
}

TEST_F(LRFD_Tables, FirstGreatestFractionGoverns) {
    const double nan = std::nan("");
    // Moments of combinations 1..3 (rows) in sections 1 and 2 (columns), capacity 1000.
    struct Case {
        double M[3][2];
        int combination, section;
    } cases[] = {
        {{{100, 200}, {300, 900}, {900, 500}}, 2, 2},   // equal across combinations: the lower one
        {{{100, 200}, {-700, 700}, {300, 500}}, 2, 1},  // equal within one: the lower section
        {{{nan, 200}, {300, nan}, {100, 500}}, 3, 2},   // not-a-number never wins
        {{{0, 0}, {0, 0}, {0, 0}}, 1, 1},
    };
    // The result is that of a search by combination, then by section, that moves on only for a
    // strictly greater fraction. In the second case -700 and 700 both give 0.7, so section 1
    // stays; with all zeros the first pair stays.
    for (const Case& c : cases) {
        Set_Up(3, 2);
        for (int j = 1; j <= 3; ++j)
            for (int k = 1; k <= 2; ++k) {
                M_Max_Section(k, j) = c.M[j - 1][k - 1];
                // Against a capacity of 100 the shear fraction is a tenth of the moment fraction,
                // 0.09 for 0.9, so the order and the ties are the same.
                V_Max_Section(k, j) = c.M[j - 1][k - 1] / 100.0;  // shear fractions alike
            }
        Table(k_Shear_Columns);
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Max_Moment_Case, c.combination);
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Max_Moment_Section, c.section);
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Max_Shear_Case, c.combination);
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Max_Shear_Section, c.section);
    }
}

TEST_F(LRFD_Tables, TaperedSectionGovernsAtItsNodeOfGreatestRatio) {
    Set_Up(1, 1);
    Pile_Sections(1).i_Elastic_Shape = 2;
    Pile_Sections(1).b_Tapered = true;
    Phi_Moment(1) = 0.8;
    Phi_Shear(1) = 0.5;
    // Node 1 has the greatest moment ratio (600 / 800), node 4 a greater moment but a
    // smaller ratio; node 3 the greatest shear ratio.
    for (int i = 1; i <= 10; ++i) {
        // The factored capacity is 0.8 Mp_Node: node 1 gives 600 / 800 = 0.75 and node 4 gives
        // 1500 / 3200 = 0.47. For shear, node 3 gives 40 / 50 = 0.8 against 5 / 50 = 0.1
        // elsewhere.
        Mp_Node(i) = 1000.0 + 1000.0 * (i - 1);
        EP_Value_Node(i) = 100.0;
        M_Node_Case(i, 1) = i == 1 ? 600.0 : i == 4 ? 1500.0 : 10.0;
        V_Node_Case(i, 1) = i == 3 ? -40.0 : 5.0;
    }
    M_Max_Section(1, 1) = 1500.0;
    i_Node_M_Max_Section(1, 1) = 4;
    V_Max_Section(1, 1) = -40.0;
    Table(k_Shear_Columns);
    EXPECT_EQ(i_LRFD_Node_Max_Moment(1, 1), 1);
    EXPECT_EQ(LRFD_Max_Moment(1, 1), 600.0);
    EXPECT_DOUBLE_EQ(LRFD_Factored_Moment_Cap(1, 1), 800.0);
    EXPECT_EQ(i_LRFD_Node_Max_Shear(1, 1), 3);

    const auto lines = Governing();
    EXPECT_EQ(Line_With(lines, "Pile Section No."), "Pile Section No.                      = 1  (Note this section is tapered)");
    EXPECT_EQ(Line_With(lines, "Node Number of Max"), "Node Number of Max. Developed Moment  = 1");
    EXPECT_EQ(Line_With(lines, "Depth of Maximum Developed Moment"), "Depth of Maximum Developed Moment     = 0.00 ft");
    EXPECT_EQ(Line_With(lines, "Maximum Developed Bending"), "Maximum Developed Bending Moment      = 600. in-lbs");
    EXPECT_EQ(Line_With(lines, "Factored Moment Capacity"), "Factored Moment Capacity at Node      = 800. in-lbs");
    EXPECT_EQ(Line_With(lines, "Fraction of Allowable Moment"), "Fraction of Allowable Moment Capacity = 0.7500");
    EXPECT_EQ(Line_With(lines, "Depth of Maximum Developed Shear"), "Depth of Maximum Developed Shear      = 2.00 ft");
    EXPECT_EQ(Line_With(lines, "Fraction of Allowable Shear"), "Fraction of Allowable Shear Capacity  = 0.8000");

    // No ratio is a number: the first node still governs, and its fraction fails.
    for (int i = 1; i <= 10; ++i) {
        // 0 / 0 is not a number at every node. No ordering comparison with it succeeds, so the
        // first node stays, and the verdict, which needs a fraction below 1, is FAIL.
        Mp_Node(i) = 0.0;
        M_Node_Case(i, 1) = 0.0;
    }
    const auto rows = Rows(Table(k_Moment_Columns));
    EXPECT_EQ(i_LRFD_Node_Max_Moment(1, 1), 1);
    EXPECT_TRUE(std::isnan(LRFD_Moment_Fraction(1, 1)));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].substr(65, 12), "    FAIL    ");
}

TEST_F(LRFD_Tables, UntaperedSectionWithoutMomentTakesItsFirstNode) {
    // Section 2 (nodes 11 to 20) carries no moment; its node of largest moment is left
    // over from another case.
    Set_Up(1, 2);
    // With this shape the capacity comes from Mp_Node, not from the 1000 that Set_Up stores; the
    // first node of section 2 is 11, hence 11000.
    Pile_Sections(2).i_Elastic_Shape = 3;
    for (int i = 1; i <= 20; ++i) Mp_Node(i) = 1000.0 * i;
    M_Max_Section(2, 1) = 0.0;
    i_Node_M_Max_Section(2, 1) = 0;
    M_Max_Section(1, 1) = 10.0;
    const auto rows = Rows(Table(k_Moment_Columns));
    EXPECT_DOUBLE_EQ(LRFD_Factored_Moment_Cap(2, 1), 11000.0);
    EXPECT_EQ(LRFD_Moment_Fraction(2, 1), 0.0);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].substr(65, 12), "    Pass    ");
}

TEST_F(LRFD_Tables, ElasticGoverningShearSectionShowsNoCapacity) {
    Set_Up(2, 1);
    Pile_Sections(1).i_Section_Type = 11;
    // An elastic section has fraction 0 whatever its shear, so both combinations tie and the first
    // governs: the block shows 50, not the larger 70.
    V_Max_Section(1, 1) = 50.0;
    V_Max_Section(1, 2) = 70.0;
    Table(k_Shear_Columns);
    const auto lines = Governing();
    EXPECT_EQ(Line_With(lines, "LRFD Load Case No."), "LRFD Load Case No.                    = 1");
    EXPECT_EQ(Line_With(lines, "Maximum Developed Shear Force"), "Maximum Developed Shear Force         = 50.00 lbs");
    EXPECT_EQ(Line_With(lines, "Factored Shear Capacity"), "Factored Shear Capacity at Node       = 0.00 lbs");
    EXPECT_EQ(Line_With(lines, "Fraction of Allowable Shear"), "Fraction of Allowable Shear Capacity  = N/A");
}

TEST_F(LRFD_Tables, SectionWithoutShearCapacityFailsWithAnInfiniteFraction) {
    Set_Up(1, 2);
    Pile_Sections(2).Shear_Capacity_Top = 0.0;
    // Section 1 keeps its capacity of 100 and passes at 0.1; section 2 divides 10 by 0, which is
    // infinite in floating point and fails like any fraction not below 1.
    Pile_Sections(2).b_Shear_Capacity_Given = false;
    V_Max_Section(1, 1) = 10.0;
    V_Max_Section(2, 1) = 10.0;
    const auto rows = Rows(Table(k_Shear_Columns));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(std::isinf(LRFD_Shear_Fraction(2, 1)));
    EXPECT_EQ(rows[1].substr(117, 12), "    Infinity");
    EXPECT_EQ(rows[1].substr(130, 12), "    FAIL    ");
    EXPECT_EQ(rows[0].substr(130, 12), "    Pass    ");
}

TEST_F(LRFD_Tables, NarrowLayoutWritesAMomentAndAShearTable) {
    // The moment fails and the shear passes: each table counts its own verdicts.
    Set_Up(1, 1);
    M_Max_Section(1, 1) = 2000.0;
    V_Max_Section(1, 1) = 50.0;
    options_values.b_PrintNarrowReport = true;
    Channel_Capture cap;
    Write_Pile_Head_Summary();
    const auto lines = Channel_Capture::Lines(cap.Report());
    std::vector<std::string> closing;
    int rows = 0;
    for (const std::string& l : lines) {
        if (l.find("LRFD load combinations") != std::string::npos) closing.push_back(l);
        // Both tables start their row for combination 1, section 1 with the same text, so two
        // matches mean one row in each.
        if (l.rfind("  1        1   ", 0) == 0) {
            ++rows;
            EXPECT_EQ(l.size(), 79u) << l;
        }
    }
    // Moment first, then shear: 2000 / 1000 fails and 50 / 100 passes. The fail count has to start
    // again for the second table, otherwise its closing line would report a failure.
    EXPECT_EQ(closing, (std::vector<std::string>{"1 LRFD load combinations have failed.",
                                                 "All LRFD load combinations have passed for all pile sections."}));
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(i_Warning_Count(400), 1);
    EXPECT_NE(Line_With(lines, " for Shear "), "");
}

}  // namespace
}  // namespace varek
