// The summary of pile-head responses over the load cases and its "Line 13" records.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/loading.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "report/report_state.hpp"
#include "report/summaries.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Line_With;

// n load cases of type 1 with the given head deflections and slopes.
void Fill_Cases(const std::vector<double>& y, const std::vector<double>& s) {
    i_Number_of_Input_Load_Cases = static_cast<int>(y.size());
    for (int k = 1; k <= i_Number_of_Input_Load_Cases; ++k) {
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

struct Summary_Output {
    std::vector<std::string> report, plot;
    std::string deflection_line, rotation_line;
};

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
        // Too wide for F15.10.
        {{12345.0}, {0.0}, "*************** inches", "0.0000000000 radians = 0.000000 deg. "},
    };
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
    EXPECT_EQ(out.plot[0].substr(0, 30), "  1.0000000E+03  1.2500000E-02");
    EXPECT_EQ(out.plot[0].substr(104),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

TEST_F(Report_Summary, NoLoadCaseGivesHeadingsAndZeroMaxima) {
    test::Reset_Report_Options(1);
    i_Number_of_Input_Load_Cases = 0;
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
        b_UseLRFD = c.lrfd;
        b_PrintNarrowReport = c.narrow;
        i_Number_of_Sections = 1;
        Pile_Sections(1).b_Shear_Capacity_Given = false;
        Fill_Cases({0.25, 0.5}, {0.001, 0.002});
        const Summary_Output out = Summarize();
        // Heading rows, underline and the two case rows all have the layout's width.
        std::vector<std::string> rows;
        for (const std::string& l : out.report)
            if (l.size() == c.width) rows.push_back(l);
        ASSERT_GE(rows.size(), 6u) << c.lrfd << c.narrow;
        EXPECT_EQ(rows[rows.size() - 2].substr(0, std::string(c.row_start).size()), c.row_start) << c.lrfd << c.narrow;
        EXPECT_EQ(out.plot.size(), 2u);
    }
}

}  // namespace
}  // namespace varek
