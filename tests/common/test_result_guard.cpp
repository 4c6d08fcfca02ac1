// The result guard: the first number that is not finite on any channel stops a sound
// run, and is named by its label, its column heading and key column, or its record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/result_guard.hpp"
#include "common/writers.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

constexpr double inf = std::numeric_limits<double>::infinity();
// std::nan is not constexpr before C++23, so this one is a plain const.
const double nan = std::nan("");

// Each write runs against a fresh capture, so the line numbers in the descriptions count from 1
// within the case.
struct Guard_Case {
    const char* what;
    std::function<void()> write;
    const char* description;
};

// A labelled value, a table row under its heading, a plot record named by its comment,
// and a value of a line that names nothing else.
const Guard_Case Cases[] = {
    {"label line",
     [] {
         Rep.Line("Dimensions");
         Write_Label("Tensile Load for Cracking of Concrete");
         Write_Real_Value(nan, 13);
         Rep << " kips";
         Rep.End_Line();
     },
     "Tensile Load for Cracking of Concrete is not a number, on line 2 of the output report file."},
    {"iteration line",
     [] {
         // Two numbers share the line, and the one at fault is named by the text directly before
         // it, without the comma and the equals sign. The sign of the value is not told: minus
         // infinity is just infinite.
         Msg << "Iteration 3," << fmt::T(17) << "Y(top) =" << fmt::ES(12, 4, 0.5) << ", dYmax =" << fmt::ES(12, 4, -inf);
         Msg.End_Line();
     },
     "dYmax is infinite, on line 1 of the run message file."},
    {"table row",
     [] {
         Rep.Line();
         Rep.Line("   Depth    Deflect.      Total  ");
         Rep.Line("     X          y        Stress  ");
         Rep.Line("   feet      inches       psi*   ");
         Rep.Line("---------- ---------- ----------");
         Rep << fmt::F(10, 2, 0.0) << fmt::F(11, 4, 0.1) << fmt::F(11, 2, 5.0);
         Rep.End_Line();
         // The name is read down the third column, Total, Stress, psi*, and the row is identified
         // by its first column under Depth, X, feet. The key appears as it was written, so 0.6 in
         // F10.4 gives 0.6000.
         Rep << fmt::F(10, 4, 0.6) << fmt::F(11, 4, 0.09) << fmt::ES(11, 2, inf);
         Rep.End_Line();
     },
     "Total Stress psi* is infinite at Depth X feet = 0.6000, on line 7 of the output report file."},
    {"plot record",
     [] {
         // The text at column 105 names the record; within it the number is given by position,
         // here the second.
         Plt << fmt::ES(15, 7, 1.0) << fmt::ES(15, 7, nan) << fmt::T(105) << "Line 10( 1) : depth, y";
         Plt.End_Line();
     },
     "number 2 of the record \"Line 10( 1) : depth, y\" is not a number, on line 1 of the plot output file."},
    {"bare numbers",
     [] {
         Rep << fmt::F(10, 2, 1.0) << fmt::F(10, 2, inf);
         Rep.End_Line();
     },
     "number 2 of its line is infinite, on line 1 of the output report file."},
};

TEST(Result_Guard, FirstNumberThatIsNotFiniteStopsTheRunAndIsNamed) {
    for (const Guard_Case& c : Cases) {
        Channel_Capture cap;
        // The guard leaves an error already set alone, so the number must be 0 before each case,
        // or the case would not be recorded.
        errors_values.i_Error_Number = 0;
        c.write();
        EXPECT_EQ(errors_values.i_Error_Number, k_Non_Finite_Result_Error) << c.what;
        EXPECT_EQ(Non_Finite_Result_Description(), c.description) << c.what;
        errors_values.i_Error_Number = 0;
    }
}

TEST(Result_Guard, TextAndFiniteNumbersPassAndTheFirstNumberWins) {
    Channel_Capture cap;
    errors_values.i_Error_Number = 0;
    Rep.Line("NaN Infinity -Infinity");  // echoed text, such as a title, is no result
    Rep << fmt::ES(12, 4, std::numeric_limits<double>::max()) << fmt::F(10, 2, -0.0);
    Rep.End_Line();
    EXPECT_EQ(errors_values.i_Error_Number, 0);

    Write_Label("First");
    Rep << fmt::F(10, 2, inf);
    Rep.End_Line();
    Write_Label("Second");
    Rep << fmt::F(10, 2, nan);
    Rep.End_Line();
    EXPECT_EQ(Non_Finite_Result_Description(), "First is infinite, on line 3 of the output report file.");

    // The block and the stop line that the end sequence writes.
    Report_Non_Finite_Result();
    EXPECT_EQ(errors_values.i_Error_Number, k_Non_Finite_Result_Error);
    const auto lines = Channel_Capture::Lines(cap.Report());
    // The description is broken after its comma, so it takes two lines of the block.
    const std::string block[] = {"**** Runtime Error No. 50 ****", "",
                                 "Problem:  A computed result is not a finite number:",
                                 "          First is infinite,", "          on line 3 of the output report file."};
    auto at = std::find(lines.begin(), lines.end(), block[0]);
    ASSERT_NE(at, lines.end());
    for (const std::string& l : block) EXPECT_EQ(*at++, l);
    EXPECT_EQ(lines.back(), "Varek ended prematurely due to runtime error number RUN00050");
    errors_values.i_Error_Number = 0;
}

TEST(Result_Guard, ARunThatHasAlreadyFailedKeepsItsError) {
    Channel_Capture cap;
    // A nonzero number from an earlier error must survive; the infinite value would otherwise hide
    // the first cause.
    errors_values.i_Error_Number = 209;
    Rep << fmt::ES(12, 4, inf);
    Rep.End_Line();
    EXPECT_EQ(errors_values.i_Error_Number, 209);
    errors_values.i_Error_Number = 0;
}

TEST(Result_Guard, MomentCurvatureFileIsNamedByItsPath) {
    Channel_Capture cap;
    errors_values.i_Error_Number = 0;
    const std::string path = ::testing::TempDir() + "varek_guard_mc.txt";
    {
        Channel mc{false};
        ASSERT_TRUE(mc.Open(path));
        mc << fmt::ES(15, 8, 1.0) << fmt::ES(15, 8, 2.0);
        mc.End_Line();
        mc << fmt::ES(15, 8, nan) << fmt::ES(15, 8, 2.0);
        mc.Close();  // closed with its record pending
    }
    EXPECT_EQ(errors_values.i_Error_Number, k_Non_Finite_Result_Error);
    EXPECT_EQ(Non_Finite_Result_Description(),
              "number 1 of its line is not a number, on line 2 of the moment-curvature file \"" + path + "\".");
    errors_values.i_Error_Number = 0;
    std::remove(path.c_str());
}

}  // namespace
}  // namespace varek
