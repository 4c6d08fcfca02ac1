// The table of pile-head load cases in the input echo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/loading.hpp"
#include "report/pile_head_loading.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Fills the load-case tables, prints the echo of the pile-head loading and compares its rows
// character by character. Load_Case is one case as a test lists it; Echo_Cases copies a list into
// the shared tables, sets the case count and returns the printed lines. Rows are then found by
// position, counted from the heading dashes that Index_Of locates. Units and layout come from the
// shared options, which must be set before Echo_Cases is called.
struct Load_Case {
    int type;
    double v1, v2, axial;
    int flag;  // ib_Ytop_vs_Length as the reader stores it: -1 study, 0 none
};

// Case k of the tables, numbered from 1, is element k - 1 of the list. Entries beyond the list
// keep what an earlier call left there; only the count keeps them out of the echo.
std::vector<std::string> Echo_Cases(const std::vector<Load_Case>& cases) {
    loading_values.i_Number_of_Input_Load_Cases = static_cast<int>(cases.size());
    for (int k = 1; k <= loading_values.i_Number_of_Input_Load_Cases; ++k) {
        const Load_Case& c = cases[static_cast<std::size_t>(k - 1)];
        i_Load_Type(k) = c.type;
        Load_Value1(k) = c.v1;
        Load_Value2(k) = c.v2;
        Axial_Load_Case(k) = c.axial;
        ib_Ytop_vs_Length(k) = c.flag;
    }
    Channel_Capture cap;
    Print_Pile_Head_Loading();
    return Channel_Capture::Lines(cap.Report());
}

// Index of the first line equal to line, or -1.
int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

class Report_Pile_Head_Loading : public test::Report_Test {};

// Rows follow the dashes of the heading; "M = " stands at column 39 and the axial
// force in columns 65 to 79, under its dashes.
TEST_F(Report_Pile_Head_Loading, OneRowPerCaseUnderTheHeadingDashes) {
    struct Table_Case {
        int units;
        bool narrow;
        std::vector<Load_Case> cases;
        std::vector<std::string> rows;  // "" for a case that gets no row
    };
    // In the first table the case of type 6 gets no row. Types 4 and 5 show N.A. whatever the
    // flag, which is -1 for one and 0 for the other. The narrow layout has no such column, though
    // its case has the flag -1.
    const std::vector<Table_Case> tables = {
        {1, false,
         {{1, 10000.0, 0.0, 0.0, 0}, {2, 10000.0, 0.0, 25000.0, -1}, {3, 10000.0, 1.0e9, 0.0, -1},
          {4, 0.5, 0.0, 0.0, -1}, {5, 0.5, 0.001, 0.0, 0}, {6, 1.0, 1.0, 1.0, 0}},
         {"   1     1     V =       10000. lbs   M =       0.0000 in-lbs         0.0000000          No",
          "   2     2     V =       10000. lbs   S =       0.0000 in/in             25000.          Yes",
          "   3     3     V =       10000. lbs   R =   1.0000E+09 in-lbs         0.0000000          Yes",
          "   4     4     y =     0.500000 in    M =       0.0000 in-lbs         0.0000000          N.A.",
          "   5     5     y =     0.500000 in    S =    0.0010000 in/in          0.0000000          N.A."}},
        {2, false,
         {{1, 50.0, 10.0, 0.0, 0}, {2, 50.0, 0.0, 0.0, 0}, {4, 0.01, 0.0, 0.0, 0}},
         {"   1     1     V =    50.000000 kN    M =    10.000000 m-kN           0.0000000          No",
          "   2     2     V =    50.000000 kN    S =       0.0000 m/m            0.0000000          No",
          "   3     4     y =     0.010000 m     M =       0.0000 m-kN           0.0000000          N.A."}},
        {1, true, {{1, 10000.0, 0.0, 0.0, -1}},
         {"   1     1     V =       10000. lbs   M =       0.0000 in-lbs         0.0000000"}},
    };
    for (const Table_Case& t : tables) {
        test::Reset_Report_Options(t.units);
        options_values.b_PrintNarrowReport = t.narrow;
        const std::vector<std::string> lines = Echo_Cases(t.cases);
        const std::string count = "Number of loads specified = " + std::to_string(t.cases.size());
        EXPECT_GE(Index_Of(lines, count), 0) << count;  // a case without a row still counts
        const std::string dashes = t.narrow
            ? "-----   ----   --------------------   -----------------------   ----------------"
            : "-----   ----   --------------------   -----------------------   ----------------   ---------------";
        const int at = Index_Of(lines, dashes);
        ASSERT_GE(at, 0);
        for (std::size_t i = 0; i < t.rows.size(); ++i)
            EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1 + i], t.rows[i]) << t.units << " row " << i + 1;
        // An empty line right after the last expected row shows that there is no extra one: the
        // first table has six cases and five rows, so it stands at at + 6.
        EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1 + t.rows.size()], "");  // the notes follow
        EXPECT_EQ(test::Column_Of(t.rows[0], "M = "), 39);
        // The axial force stands in columns 65 to 79, under the fourth group of dashes.
        EXPECT_EQ(dashes.substr(64, 16), std::string(16, '-'));
        // Index 78 is column 79, where the force ends, one column short of the last dash. Columns
        // 64 and 65 are blank and keep the force apart from the units before it.
        EXPECT_NE(t.rows[0][78], ' ');
        EXPECT_EQ(t.rows[0].substr(63, 2), "  ");
        const std::string units_line = t.units == 1
            ? " No.    Type             1                       2                 Force, lbs      vs. Pile Length"
            : " No.    Type             1                       2                 Force, kN       vs. Pile Length";
        // The narrow layout has no pile-length column, so units_line applies to the wide heading
        // only.
        if (!t.narrow) {
            EXPECT_GE(Index_Of(lines, units_line), 0);
        }
    }
    // The notes close with two empty lines.
    EXPECT_EQ(Echo_Cases({}).back(), "");
}

TEST_F(Report_Pile_Head_Loading, CountBeyondTheTableStopsAtOneHundredRows) {
    std::vector<Load_Case> many(100, Load_Case{1, 1.0, 0.0, 0.0, 0});
    const std::vector<std::string> lines = Echo_Cases(many);
    // Raised only after Echo_Cases has filled 100 cases and set the count to 100. The printed
    // count follows this number but the rows stop at 100; without that limit the loop would go on
    // to cases 101 to 150, beyond the table.
    loading_values.i_Number_of_Input_Load_Cases = 150;
    Channel_Capture cap;
    Print_Pile_Head_Loading();
    const std::vector<std::string> over = Channel_Capture::Lines(cap.Report());
    EXPECT_GE(Index_Of(over, "Number of loads specified = 150"), 0);
    EXPECT_EQ(over.size(), lines.size());  // the same hundred rows
}

}  // namespace
}  // namespace varek
