// The summary of pile-head responses over the load cases and its "Line 13" records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/case_state.hpp"
#include "model/lrfd.hpp"
#include "input/loading.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "report/lrfd_tables.hpp"
#include "report/report_state.hpp"
#include "report/summaries.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Line_With;

// n load cases of type 1 with the given head deflections and slopes.
void Fill_Cases(const std::vector<double>& y, const std::vector<double>& s) {
    // Both vectors need the same length, since s is read at each index of y. Case k takes element
    // k-1, and its loads and maxima scale with k: case 2 has a shear of 2000 and a largest moment
    // of -5e5. Each call puts the load types back to 1, so a test that wants another type assigns
    // it afterwards.
    loading_values.i_Number_of_Input_Load_Cases = static_cast<int>(y.size());
    for (int k = 1; k <= loading_values.i_Number_of_Input_Load_Cases; ++k) {
        i_Load_Type(k) = 1;
        Load_Value1(k) = 1000.0 * k;
        Load_Value2(k) = 0.0;
        Axial_Load_Case(k) = 0.0;
        Y_Top_Case(k) = y[k - 1];
        S_Top_Case(k) = s[k - 1];
        V_Top_Case(k) = 1000.0 * k;
        M_Max_Case(k) = -2.5e5 * k;
        V_Max_Case(k) = 1000.0 * k;
    }
}

// Both channels split into lines, plus the two maximum lines picked from the report; a line that
// is not found is left empty.
struct Summary_Output {
    std::vector<std::string> report, plot;
    std::string deflection_line, rotation_line;
};

// Prints the summary for the state already set, so options and load cases must be in place before
// the call. The flag turns on the decimal comma of the report.
Summary_Output Summarize(bool comma = false) {
    Channel_Capture cap(comma);
    Write_Pile_Head_Summary();
    Summary_Output out;
    out.report = Channel_Capture::Lines(cap.Report());
    out.plot = Channel_Capture::Lines(cap.Plot());
    out.deflection_line = Line_With(out.report, "Maximum pile-head deflection = ");
    out.rotation_line = Line_With(out.report, "Maximum pile-head rotation   = ");
    return out;
}

class Report_Summary : public test::Report_Test {};

TEST_F(Report_Summary, LargestHeadDeflectionAndRotation) {
    // A comparison with NaN is false. It stands first among the deflections and last among the
    // rotations below, so it is tried both as the starting value and as a later candidate.
    const double nan = std::nan("");
    struct Case {
        std::vector<double> y, s;
        const char* deflection;
        const char* rotation;
    } cases[] = {
        // Equal magnitudes: the earlier case stays.
        {{0.5, -0.5}, {0.01, -0.01}, "0.5000000000 inches", "0.0100000000 radians = 0.572958 deg. "},
        // The sign of the largest magnitude is kept.
        {{-0.7, 0.5}, {-0.02, 0.01}, "-0.7000000000 inches", "-0.0200000000 radians = -1.145916 deg. "},
        // A value that is not a number never wins.
        {{nan, 0.3}, {0.001, nan}, "0.3000000000 inches", "0.0010000000 radians = 0.057296 deg. "},
        // Too wide for F15.10: shown whole.
        {{12345.0}, {0.0}, "12345.0000000000 inches", "0.0000000000 radians = 0.000000 deg. "},
    };
    // Degrees come from radians times 180/pi: 0.01 gives 0.572958. The last deflection needs 16
    // characters, 5 + 1 + 10, one more than F15.10 offers, and is printed in full.
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        Fill_Cases(c.y, c.s);
        const Summary_Output out = Summarize();
        EXPECT_EQ(out.deflection_line, std::string("Maximum pile-head deflection = ") + c.deflection);
        EXPECT_EQ(out.rotation_line, std::string("Maximum pile-head rotation   = ") + c.rotation);
    }
}

TEST_F(Report_Summary, MaximumLinesKeepTheDecimalPointInCommaMode) {
    test::Reset_Report_Options(2);
    Fill_Cases({0.0125}, {0.002});
    const Summary_Output out = Summarize(true);
    EXPECT_EQ(out.deflection_line, "Maximum pile-head deflection = 0.0125000000 meters");
    EXPECT_EQ(out.rotation_line, "Maximum pile-head rotation   = 0.0020000000 radians = 0.114592 deg. ");
    // The table itself follows the report's decimal mode.
    const std::string row = Line_With(out.report, "  1  V, kN");
    EXPECT_NE(row.find("0,01250"), std::string::npos) << row;
    // The plot record always uses a point, with the SI comment.
    ASSERT_EQ(out.plot.size(), 1u);
    // Two fields of 15 characters: the head shear of 1000 and the deflection of 0.0125.
    EXPECT_EQ(out.plot[0].substr(0, 30), "  1.0000000E+03  1.2500000E-02");
    EXPECT_EQ(out.plot[0].substr(104),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

TEST_F(Report_Summary, NoLoadCaseGivesHeadingsAndZeroMaxima) {
    test::Reset_Report_Options(1);
    // The arrays may still hold earlier cases; the zero count alone has to keep them out of the
    // table and the maxima.
    loading_values.i_Number_of_Input_Load_Cases = 0;
    const Summary_Output out = Summarize();
    EXPECT_TRUE(out.plot.empty());
    EXPECT_EQ(out.deflection_line, "Maximum pile-head deflection = 0.0000000000 inches");
    EXPECT_EQ(out.rotation_line, "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ");
    EXPECT_NE(Line_With(out.report, "Summary of Pile-head Responses for Conventional Analyses"), "");
    EXPECT_EQ(Line_With(out.report, "  1  V, lb"), "");
}

TEST_F(Report_Summary, TableWidthsOfEachLayout) {
    struct Case {
        bool lrfd, narrow;
        std::size_t width;
        const char* row_start;
    } cases[] = {
        {false, false, 98, "  1  V, lb"},  // case number, gap, Load-1 label
        {false, true, 71, "  1      1 "},  // the load type as a number
        {true, false, 116, "  1 "},
        {true, true, 64, "  1 "},
    };
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        options_values.b_UseLRFD = c.lrfd;
        options_values.b_PrintNarrowReport = c.narrow;
        sections_values.i_Number_of_Sections = 1;
        // The flag is set because the LRFD layout chooses its columns by it.
        Pile_Sections(1).b_Shear_Capacity_Given = false;
        Fill_Cases({0.25, 0.5}, {0.001, 0.002});
        const Summary_Output out = Summarize();
        // Heading rows, underline and the two case rows all have the layout's width.
        std::vector<std::string> rows;
        // Table lines are picked by their width alone, so a layout with another width leaves too
        // few rows for the check below.
        for (const std::string& l : out.report)
            if (l.size() == c.width) rows.push_back(l);
        ASSERT_GE(rows.size(), 6u) << c.lrfd << c.narrow;
        // The two case rows are the last lines of this width, so the second from the end is case
        // 1.
        EXPECT_EQ(rows[rows.size() - 2].substr(0, std::string(c.row_start).size()), c.row_start) << c.lrfd << c.narrow;
        // Each load case writes one plot record, whichever layout the report uses.
        EXPECT_EQ(out.plot.size(), 2u);
    }
}

TEST_F(Report_Summary, RowLabelsFollowEachCaseLoadType) {
    // Normal row: case number (4), gap, Load-1 label at column 6 (5 characters), gap,
    // Load 1 (10), gap, Load-2 label at column 23 (10 characters). Narrow row: case
    // number, three blanks, the load type in I3 and a blank at column 8.
    struct Case {
        int units, type;
        const char* load1;
        const char* load2;
    } cases[] = {
        {1, 1, "V, lb", " M, in-lb "}, {1, 2, "V, lb", "  S, rad  "}, {1, 3, "V, lb", "R, in-lb/r"},
        {1, 4, "y, in", " M, in-lb "}, {1, 5, "y, in", "  S, rad  "}, {2, 1, "V, kN", "  M, kN-m "},
        {2, 3, "V, kN", " R, kN-m/r"}, {2, 4, "y, m ", "  M, kN-m "}, {2, 5, "y, m ", "  S, rad  "},
        {1, 7, "     ", "          "},  // a type without labels shows blanks
    };
    for (const Case& c : cases) {
        for (const bool narrow : {false, true}) {
            test::Reset_Report_Options(c.units);
            options_values.b_PrintNarrowReport = narrow;
            Fill_Cases({0.25, 0.5}, {0.001, 0.002});
            // Case 1 stays at type 1 while case 2 takes the type under test, so a label taken from
            // the first case would show up as wrong.
            i_Load_Type(1) = 1;
            i_Load_Type(2) = c.type;
            const Summary_Output out = Summarize();
            std::string row;
            // The loop keeps the last line that starts this way, so an earlier match in the report
            // gives way to a later one.
            for (const std::string& l : out.report)
                if (l.rfind("  2 ", 0) == 0) row = l;
            ASSERT_EQ(row.size(), narrow ? 71u : 98u) << c.units << " type " << c.type;
            if (narrow) {
                // Three blanks, the type in I3 and one blank make seven characters, so type 4
                // reads as five blanks, "4" and a blank. The expected text holds for one-digit
                // types.
                EXPECT_EQ(row.substr(4, 7), "     " + std::to_string(c.type).substr(0, 1) + " ") << c.type;
            } else {
                // Column 6 is offset 5 here, and column 23 is offset 22 below.
                EXPECT_EQ(row.substr(5, 5), c.load1) << c.units << " type " << c.type;
                EXPECT_EQ(row.substr(22, 10), c.load2) << c.units << " type " << c.type;
            }
            // The condition type of the last row is left for whoever reads it next.
            EXPECT_EQ(case_state_values.i_Type_BC, c.type);
        }
    }
}

TEST_F(Report_Summary, LrfdRowsCarryTheFactoredLoadsAndSetThePerformanceColumns) {
    // A given shear capacity brings other columns into the list and changes their order; the
    // narrow layout takes a shorter list and a gap of 4 in place of 1. The number 17 fills the
    // tail of the shorter lists up to 15 entries.
    struct Case {
        bool narrow, shear_given;
        std::vector<int> columns;  // the column list left for the performance tables
        int gap;
    } cases[] = {
        {false, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17}, 1},
        {false, true, {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 1},
        {true, false, {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 4},
        {true, true, {1, 2, 12, 13, 8, 15, 17, 17, 17, 17, 17, 17, 17, 17, 17}, 4},
    };
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        options_values.b_UseLRFD = true;
        options_values.b_PrintNarrowReport = c.narrow;
        sections_values.i_Number_of_Sections = 1;
        Pile_Sections(1).b_Shear_Capacity_Given = c.shear_given;
        Fill_Cases({0.25}, {0.001});
        i_Load_Type(1) = 4;  // LRFD rows take no label from the load-case table
        // The factored values differ from the case's own shear of 1000 and largest moment of
        // -2.5e5, so the row shows which set was used.
        Factored_Shear(1) = 12000.0;
        Factored_Moment(1) = -3.5e5;
        Factored_Axial(1) = 80000.0;
        const Summary_Output out = Summarize();
        EXPECT_NE(Line_With(out.report, "Summary of Pile Responses for LRFD Analyses"), "");
        EXPECT_NE(Line_With(out.report, "LRFD Performance by Load Case Combination"), "");
        EXPECT_EQ(Line_With(out.report, "Definitions of Pile-head Loading Conditions:"), "");
        const std::string row = Line_With(out.report, "  1   ");
        if (c.narrow) {
            ASSERT_EQ(row.size(), 64u);
            // The narrow row has no load columns: the deflection stands where the normal row has
            // the factored shear.
            EXPECT_DOUBLE_EQ(std::stod(row.substr(6, 13)), 0.25);  // deflection first
        } else {
            ASSERT_EQ(row.size(), 116u);
            EXPECT_DOUBLE_EQ(std::stod(row.substr(6, 14)), 12000.0);
            // The fields are 14 characters wide and start 16 apart, at offsets 6, 22, 38 and 54.
            EXPECT_DOUBLE_EQ(std::stod(row.substr(22, 14)), -3.5e5);
            EXPECT_DOUBLE_EQ(std::stod(row.substr(38, 14)), 80000.0);
            EXPECT_DOUBLE_EQ(std::stod(row.substr(54, 14)), 0.25);
        }
        // The load type was 4, yet an LRFD summary leaves 1 here, unlike the conventional one,
        // which leaves the type of its last row.
        EXPECT_EQ(case_state_values.i_Type_BC, 1);
        std::vector<int> columns;
        for (int i = 1; i <= 15; ++i) columns.push_back(i_LRFD_Column(i));
        EXPECT_EQ(columns, c.columns) << c.narrow << c.shear_given;
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Column_Gap, c.gap);
        // The cell width is the same in all four layouts; only the gap changes.
        EXPECT_EQ(lrfd_tables_values.i_LRFD_Cell_Width, 12);
    }
    // The section data is global, so the flag and the count are put back for the tests that
    // follow.
    Pile_Sections(1).b_Shear_Capacity_Given = false;
    sections_values.i_Number_of_Sections = 0;
}

}  // namespace
}  // namespace varek
