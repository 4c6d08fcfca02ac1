// Complete reports of the reference linear pile, kept as golden files so that any
// change of the report shows up as a difference. Their numbers were checked by hand
// against the closed form of a long elastic pile on an elastic subgrade before they
// were kept, and the main ones are checked again here.
//
// To renew a golden file after an intended change of the report, run the test with
// VAREK_UPDATE_GOLDEN=1 and review the difference before committing it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/report_state.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

std::string Fixture_Path(const std::string& name) {
    return std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/report/" + name;
}

// The report without the one line that changes from run to run: the date and time.
std::string Without_Date(const std::string& report) {
    std::string out;
    for (const std::string& line : Channel_Capture::Lines(report))
        out += (line.rfind("               Date:  ", 0) == 0 ? std::string("<date and time of the run>") : line) + "\n";
    return out;
}

double Summary_Number(const std::string& report, const std::string& label) {
    const std::string line = test::Line_With(Channel_Capture::Lines(report), label);
    return line.size() >= 49 ? std::stod(line.substr(35, 14)) : NAN;
}

struct Golden_Case {
    const char* stem;
    double H, EI, Es;  // head shear, bending stiffness, k b (internal units)
};

// A forked run inherits the tables of the test process: start it from the load-time state.
class Report_Golden : public ::testing::TestWithParam<Golden_Case> {
protected:
    void SetUp() override { test::Restore_Load_Time_State(); }
};

class Report_Runs : public ::testing::Test {
protected:
    void SetUp() override { test::Restore_Load_Time_State(); }
};

TEST_P(Report_Golden, ReferenceLinearPile) {
    const Golden_Case& c = GetParam();
    const std::string stem = c.stem;
    const test::Lgo_Result run = test::Run_Lgo(test::Read_File(Fixture_Path(stem + ".inp")));
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(run.status, 0) << run.report;

    // Closed form of a long free-head pile: y0 = 2 H lambda / Es, largest moment
    // 0.3224 H / lambda; 100 increments stay within a few tenths of a per cent.
    const double lambda = std::pow(c.Es / (4.0 * c.EI), 0.25);
    const double y0 = 2.0 * c.H * lambda / c.Es;
    const double m_max = 0.3224 * c.H / lambda;
    EXPECT_NEAR(Summary_Number(run.report, "Pile-head deflection "), y0, 0.003 * y0);
    EXPECT_NEAR(Summary_Number(run.report, "Maximum bending moment "), m_max, 0.005 * m_max);
    EXPECT_NEAR(Summary_Number(run.report, "Maximum shear force "), c.H, 1e-6 * c.H);

    const std::string actual = Without_Date(run.report);
    const std::string golden_path = Fixture_Path(stem + ".report.txt");
    const char* update = std::getenv("VAREK_UPDATE_GOLDEN");
    if (update != nullptr && std::string(update) == "1") test::Write_Text_File(golden_path, actual);
    const std::string expected = test::Read_File(golden_path);
    ASSERT_FALSE(expected.empty()) << "missing golden file " << golden_path;
    if (actual == expected) return;
    const auto a = Channel_Capture::Lines(actual), e = Channel_Capture::Lines(expected);
    for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
        const std::string al = i < a.size() ? a[i] : "<none>", el = i < e.size() ? e[i] : "<none>";
        if (al != el) {
            ADD_FAILURE() << stem << " report differs from its golden file at line " << i + 1 << "\n  golden: |" << el
                          << "|\n  actual: |" << al << "|";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Units, Report_Golden,
                         ::testing::Values(Golden_Case{"reference_linear_us", 10000.0, 2.9e11, 100.0 * 24.0},
                                           Golden_Case{"reference_linear_si", 50.0, 8.0e5, 25000.0 * 0.6}),
                         [](const ::testing::TestParamInfo<Golden_Case>& info) {
                             return std::string(info.param.stem).substr(17);
                         });

// "PrintSummaryOnly YES": the report has no case section, yet the plot-data file gets
// "Line 9" and every "Line 10", and the summary shows the case's row.
TEST_F(Report_Runs, SummaryOnlyKeepsPlotRecordsAndSummaryRows) {
    std::string input = test::Read_File(Fixture_Path("reference_linear_us.inp"));
    const std::string wide = "PrintSummaryOnly NO\n5\n";
    ASSERT_NE(input.find(wide), std::string::npos);
    input.replace(input.find(wide), wide.size(), "PrintSummaryOnly YES\n");
    const test::Lgo_Result run = test::Run_Lgo(input);
    ASSERT_TRUE(run.completed);
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_EQ(run.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
    EXPECT_EQ(run.report.find("Output Summary for Load Case No. 1:"), std::string::npos);
    EXPECT_NE(run.report.find("  1  V, lb     10000.  M, in-lb        0.00       0.00    0.05611"), std::string::npos);
    EXPECT_NE(run.report.find("Maximum pile-head deflection = 0.0561107641 inches"), std::string::npos);
    EXPECT_EQ(test::Count_Of(run.plot, "Line 9:  No. loads, No. nodes"), 1);
    EXPECT_EQ(test::Count_Of(run.plot, ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"), 101);
    EXPECT_EQ(test::Count_Of(run.plot, "Line 13: TopV(lbs)"), 1);
}

}  // namespace
}  // namespace varek
