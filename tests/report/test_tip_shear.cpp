// The tip-shear curve in the input echo and its check (input error 50).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "input/other_blocks.hpp"
#include "report/report_state.hpp"
#include "report/tip_shear.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Drives the echo of the tip-shear curve from start to end: curve points go into the shared input
// tables, the print routine runs, and the captured report and message text is compared line by
// line. The rows come first; a good curve then ends in three empty lines, while a bad one puts the
// error block in both channels and a closing line in the report. Report options are reset before
// each echo, since they select the units of the heading.
class Report_Tip_Shear : public test::Report_Test {};

struct Tip_Output {
    std::vector<std::string> report, messages;
};

// The count is taken from y alone, so v needs at least as many entries. The input tables count
// from 1 and the vectors from 0, hence the shift by one.
Tip_Output Echo_Curve(const std::vector<double>& y, const std::vector<double>& v) {
    other_blocks_values.i_Tip_Shear_Points = static_cast<int>(y.size());
    for (int p = 1; p <= other_blocks_values.i_Tip_Shear_Points; ++p) {
        Y_Tip_Shear(p) = y[static_cast<std::size_t>(p - 1)];
        V_Tip_Shear(p) = v[static_cast<std::size_t>(p - 1)];
    }
    Channel_Capture cap;
    Print_Tip_Shear_Curve();
    return {Channel_Capture::Lines(cap.Report()), Channel_Capture::Lines(cap.Messages())};
}

// Compared character for character, so the blanks at the line ends count too.
std::vector<std::string> Error_50(const std::string& at_point) {
    return {"**** Input Data Error No. 50 ****",
            "",
            "Problem:   The input data for shear resistance at the pile tip appears to be in ",
            "           error at point " + at_point + ".",
            "",
            "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
            "           increase in deflection and magnitude."};
}

TEST_F(Report_Tip_Shear, RowsAndTheCheckOfTheDisplacements) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<double> y, v;
        int bad_point;  // 0: the curve passes
    };
    // Displacements must start at zero and rise strictly: a repeated 0.1 fails at point 3. Where
    // points 3 and 4 both fall back, the first one is named. A NaN start must fail as well, though
    // comparisons with NaN are false.
    const std::vector<Case> cases = {
        {{0.0, 0.1, 0.2}, {0.0, 500.0, 600.0}, 0},
        {{0.0, 0.1}, {50.0, 500.0}, 0},  // only displacements are checked
        {{0.0, 0.1, 0.1}, {0.0, 500.0, 600.0}, 3},
        {{0.0, 0.2, 0.1, 0.05}, {0.0, 500.0, 600.0, 700.0}, 3},
        {{0.01, 0.1}, {0.0, 500.0}, 1},
        {{nan, 0.1}, {0.0, 500.0}, 1},
    };
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        const Tip_Output out = Echo_Curve(c.y, c.v);
        const std::vector<std::string> heading = {"Point     Displacement     Tip Shear Force",
                                                  " No.           in                  lbs",
                                                  "-----     ------------     ---------------"};
        int at = -1;
        for (std::size_t i = 0; i < out.report.size(); ++i)
            if (out.report[i] == heading[0]) at = static_cast<int>(i);
        // Stops the test here if the heading is absent, because the row indices below are computed
        // from this position.
        ASSERT_GE(at, 0);
        for (std::size_t i = 0; i < heading.size(); ++i) EXPECT_EQ(out.report[static_cast<std::size_t>(at) + i], heading[i]);
        // Every point is listed before the check.
        const std::size_t first_row = static_cast<std::size_t>(at) + 3;
        if (c.y[1] == 0.1 && c.v[1] == 500.0) {
            EXPECT_EQ(out.report[first_row + 1], "   2          0.100             500.000");
        }
        const std::size_t after = first_row + c.y.size();
        if (c.bad_point == 0) {
            EXPECT_EQ(errors_values.i_Error_Number, 0);
            EXPECT_EQ(out.report.size(), after + 3);  // three closing empty lines
            EXPECT_TRUE(out.messages.empty());
        } else {
            // The stored number is the printed one plus 100, so error 50 is held as 150.
            EXPECT_EQ(errors_values.i_Error_Number, 150);
            const std::vector<std::string> block = Error_50(std::to_string(c.bad_point));
            EXPECT_EQ(out.messages, block);
            for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(out.report[after + i], block[i]) << i;
            EXPECT_EQ(out.report.back(), "Varek ended prematurely due to input error number INP00050");
        }
    }
}

TEST_F(Report_Tip_Shear, SIUnitsAndCountBeyondTheTable) {
    test::Reset_Report_Options(2);
    const Tip_Output out = Echo_Curve({0.0, 0.002}, {0.0, 5.0});
    // Counted from the end: three empty lines, two rows and the dashes put the units line seventh
    // from last.
    EXPECT_EQ(out.report[out.report.size() - 7], " No.           m                   kN");
    EXPECT_EQ(out.report[out.report.size() - 5], "   1          0.000               0.000");

    // A count beyond the table lists and checks its hundred points only.
    test::Reset_Report_Options(1);
    for (int p = 1; p <= Max_Tip_Shear_Points; ++p) Y_Tip_Shear(p) = 0.01 * (p - 1);
    // Set directly, because the helper would write 130 points into the tables.
    other_blocks_values.i_Tip_Shear_Points = 130;
    Channel_Capture cap;
    Print_Tip_Shear_Curve();
    const std::vector<std::string> lines = Channel_Capture::Lines(cap.Report());
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(lines[lines.size() - 4].substr(0, 4), " 100");
}

}  // namespace
}  // namespace varek
