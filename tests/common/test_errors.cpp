// Error stop, warning counts and the warning summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/errors.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Error number, warning counts, printed marks and detail lines are state shared by the whole
// process, so each test built on this fixture starts from a reset and leaves one behind. Without
// it, counts or marks from one test would change the summary of the next.
class Errors_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        errors_values.i_Error_Number = 0;
        errors_values.i_Last_Warning_Count = 0;
        // Counts and marks are cleared by separate calls, and both are needed: a mark left at -1
        // would keep a warning's text out of a later test's report.
        Clear_Warning_Counts();
        Clear_Warning_Marks();
        errors_values.Warning_Detail_Lines.clear();
    }
    void TearDown() override { SetUp(); }
};

using Errors_Error_Stop = Errors_Fixture;

TEST_F(Errors_Error_Stop, InputErrorLineAndEmptyFileBlock) {
    Channel_Capture cap;
    // The code string appears in the stop line as given, while the number 125 is stored and the
    // block is headed No. 25.
    Error_Stop("INP00025", 125);
    EXPECT_EQ(errors_values.i_Error_Number, 125);
    const auto lines = Channel_Capture::Lines(cap.Report());
    const std::vector<std::string> expected = {
        "", "", "Varek ended prematurely due to input error number INP00025", "",
        "**** Input Data Error No. 25 ****", "",
        "Length of input file is 0 bytes. No analysis can be performed."};
    EXPECT_EQ(lines, expected);
}

TEST_F(Errors_Error_Stop, RuntimeAndInternalErrorsUseTheRuntimeLine) {
    // The two numbers relate to their codes differently, 211 to RUN00011 but 999 to RUN00999, yet
    // both give the runtime wording.
    for (auto [code, number] : {std::pair{"RUN00011", 211}, std::pair{"RUN00999", 999}}) {
        Channel_Capture cap;
        errors_values.i_Error_Number = 150;  // a later stop replaces an earlier number
        Error_Stop(code, number);
        EXPECT_EQ(errors_values.i_Error_Number, number);
        const auto lines = Channel_Capture::Lines(cap.Report());
        // Exactly three lines means that no error block follows the stop line; the assertion also
        // keeps lines[2] in bounds.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], std::string("Varek ended prematurely due to runtime error number ") + code);
    }
}

TEST_F(Errors_Error_Stop, WritesNothingWhenTheReportIsNotOpen) {
    Error_Stop("RUN00002", 202);  // the report is closed before the file list is read
    EXPECT_EQ(errors_values.i_Error_Number, 202);
}

using Errors_Warnings = Errors_Fixture;

TEST_F(Errors_Warnings, CountStopsAtTenThousandAndTextPrintsOnce) {
    Channel_Capture cap;
    // Warnings are recorded under a negative code and their counts read back under the positive
    // one. The last 5 of these 10005 calls leave the count at 10000.
    for (int i = 0; i < 10005; ++i) Add_Warning(-302);
    EXPECT_EQ(i_Warning_Count(302), 10000);
    EXPECT_EQ(errors_values.i_Last_Warning_Count, 10000);
    Print_Warning_Summary();
    // The field changes meaning: after Add_Warning it holds the count of that code, here 10000,
    // and after the summary the number of different codes reported, here 1.
    EXPECT_EQ(errors_values.i_Last_Warning_Count, 1);
    const std::string report = cap.Report();
    EXPECT_NE(report.find("Summary of Warning Messages"), std::string::npos);
    EXPECT_NE(report.find("The following warning was reported 10000 times or more\n"), std::string::npos);
    const std::string text_line = "for a soil layer defined uisng the sand criteria. The input value is";
    const auto first = report.find(text_line);
    // This must stop the test: with first at npos, first + 1 wraps to 0, the second search finds
    // nothing either, and the check for a single printing would pass on a missing text.
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(report.find(text_line, first + 1), std::string::npos);
}

TEST_F(Errors_Warnings, CodesListedInAscendingOrderWithTheirTexts) {
    Channel_Capture cap;
    // Recorded out of order, so that the sorted summary 302, 3041, 5000 cannot come from the order
    // of the calls.
    Add_Warning(-3041);
    Add_Warning(-302);
    Add_Warning(-302);
    Add_Warning(-5000);  // a code without a text gets only its count line
    EXPECT_EQ(errors_values.i_Last_Warning_Count, 1);  // the count of the code just recorded
    Print_Warning_Summary();
    EXPECT_EQ(errors_values.i_Last_Warning_Count, 3);
    const auto lines = Channel_Capture::Lines(cap.Report());
    std::vector<std::size_t> counts;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("The following warning was reported ", 0) == 0) counts.push_back(i);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(lines[counts[0]], "The following warning was reported 2 times");
    EXPECT_EQ(lines[counts[0] + 3], "**** Warning ****");  // empty line, then the 302 text
    EXPECT_EQ(lines[counts[1]], "The following warning was reported 1 time");
    EXPECT_EQ(lines[counts[1] + 6], "defined using the soft clay criteria. The input value is greater than 1250 psf. ");
    EXPECT_EQ(lines[counts[2]], "The following warning was reported 1 time");
    EXPECT_EQ(counts[2] + 2, lines.size());  // count line and empty line only
}

TEST_F(Errors_Warnings, PrintedTextIsNotRepeatedUntilMarksAreCleared) {
    // One recorded warning serves all three summaries, since printing leaves its count in place;
    // what differs between them is the mark.
    Add_Warning(-400);
    {
        Channel_Capture cap;
        Print_Warning_Summary();
        EXPECT_NE(cap.Report().find("LRFD load cases has overloaded"), std::string::npos);
    }
    {
        Channel_Capture cap;
        Print_Warning_Summary();
        EXPECT_EQ(cap.Report().find("LRFD load cases has overloaded"), std::string::npos);
    }
    Clear_Warning_Marks();
    {
        Channel_Capture cap;
        Print_Warning_Summary();
        EXPECT_NE(cap.Report().find("LRFD load cases has overloaded"), std::string::npos);
    }
}

// Counts and marks are cleared apart, each up to the highest code it has seen.
TEST_F(Errors_Warnings, CountsAndMarksClearApartUpToTheHighestCode) {
    Add_Warning(-10000);
    // With the lower code recorded last, a clearing that went only up to the latest code, 400,
    // would leave the count of 10000 at 1 and fail below.
    Add_Warning(-400);
    {
        Channel_Capture cap;
        Print_Warning_Summary();
    }
    Clear_Warning_Counts();
    EXPECT_EQ(i_Warning_Count(10000), 0);
    EXPECT_EQ(i_Warning_Count(400), 0);
    EXPECT_EQ(ib_Warning_Printed(400), -1) << "the marks outlive a clearing of the counts";
    Add_Warning(-400);
    {
        Channel_Capture cap;
        Print_Warning_Summary();
        // The count is 1 again, but the mark is still -1, so the summary leaves the text out.
        EXPECT_EQ(cap.Report().find("LRFD load cases has overloaded"), std::string::npos);
    }
    Clear_Warning_Marks();
    EXPECT_EQ(ib_Warning_Printed(400), 0);
    EXPECT_EQ(i_Warning_Count(400), 1);
}

// The lines that say where a warning arose follow its text, once; every occurrence is
// counted, but only the first hundred lines of a run are kept.
TEST_F(Errors_Warnings, DetailLinesFollowTheTextOfTheirCode) {
    Channel_Capture cap;
    Add_Warning(-302);
    for (int i = 1; i <= 105; ++i) Add_Warning(-360, "line " + std::to_string(i));
    EXPECT_EQ(i_Warning_Count(360), 105);
    const std::vector<std::string> kept = Warning_Details(-360);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(k_Max_Warning_Details));
    EXPECT_EQ(kept.front(), "line 1");
    EXPECT_EQ(kept.back(), "line 100");
    EXPECT_TRUE(Warning_Details(-302).empty());
    Print_Warning_Summary();
    const auto lines = Channel_Capture::Lines(cap.Report());
    const auto count = std::find(lines.begin(), lines.end(), "The following warning was reported 105 times");
    ASSERT_NE(count, lines.end());
    const auto first = std::find(count, lines.end(), "line 1");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first - 2), "it was meant to set keeps its earlier value. Correct or remove each such line:");
    EXPECT_EQ(*(first + 99), "line 100");
    EXPECT_EQ(*(first + 100), "");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line 7"), 1);
}

TEST_F(Errors_Warnings, SummaryWithoutWarnings) {
    Channel_Capture cap;
    errors_values.i_Last_Warning_Count = 5;  // a stale record: the summary follows the counts
    Print_Warning_Summary();
    EXPECT_EQ(errors_values.i_Last_Warning_Count, 0);
    const auto lines = Channel_Capture::Lines(cap.Report());
    const std::vector<std::string> expected = {
        "", "", "No error or warning messages were generated by this analysis.", ""};
    EXPECT_EQ(lines, expected);
}

TEST(Errors_Warning_Table, EveryRaisedCodeHasItsText) {
    const int codes[] = {302,  303,  305,  308,  316,  317,  330,  331,  354,  355,
                         356,  360,  400,  3041, 3042, 3051, 3052, 3053, 3054, 3061,
                         3062, 3063, 3064, 3071, 3072, 3073, 3074, 3261, 3262, 3263,
                         3264};
    for (int code : codes) {
        // The table is asked with the negative code, as Add_Warning is. A code without a text
        // gives a null pointer, so the assertion must come before the dereference.
        const auto* text = Warning_Text(-code);
        ASSERT_NE(text, nullptr) << code;
        EXPECT_GE(text->size(), 3u) << code;
        EXPECT_TRUE(std::any_of(text->begin(), text->end(),
                                [](std::string_view l) { return l.find("WARNING") != l.npos ||
                                                                l.find("Warning") != l.npos; }))
            << code;
    }
    EXPECT_EQ(Warning_Text(-301), nullptr);
}

}  // namespace
}  // namespace varek
