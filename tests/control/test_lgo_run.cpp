// Whole runs through the run sequence: plot records of the run, the section loop,
// the end lines, the decimal mode and what carries over from one call to the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Lgo_Call;
using test::Lgo_Result;
using test::Run_Lgo;

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// An elastic steel pipe in soft clay with one load case. `analysis` is the
// "ComputeEIOnly" answer; `options` and `blocks` are added option lines and blocks.
std::string Pile_Input(const char* analysis = "NO", const std::string& options = "",
                       const std::string& blocks = "") {
    return std::string("VAREKP9\n"
                       "TITLE\n"
                       "Elastic pipe pile in soft clay\n"
                       "one load case\n"
                       "\n"
                       "\n"
                       "\n"  // the title has five lines
                       "OPTIONS\n"
                       "Units USCS\n"
                       "ComputeEIOnly ") + analysis + "\n"
           "UseLRFD NO\n"
           "Loading STATIC\n"
           "NumberPileIncrements\n"
           "100\n"
           "IterationsLimit\n"
           "100\n"
           "MaxDeflectionLimit\n"
           "100\n"
           "ConvergenceTolerance\n"
           "0.00001\n"
           "PrintSummaryOnly NO\n"
           "1\n" + options +
           "END OPTIONS\n"
           "SECTIONS\n"
           "1\n"
           "1\n"
           "11\n"
           "60\n"
           "3\n"
           "29000000\n"
           "24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n"
           "SOIL LAYERS\n"
           "1\n"
           "1 0 70\n"
           "50 300 0.02\n"
           "50 900 0.01\n"
           "LOADING\n"
           "1\n"
           "1 1 10000 0 0 1\n" + blocks +
           "END\n";
}

// A plot record: the numeric part padded to column 104, then the comment.
std::string Record(const std::string& numbers, const std::string& comment) {
    return numbers + std::string(104 - numbers.size(), ' ') + comment;
}

TEST(Lgo_Pile_Run, PlotRecordsSectionLoopAndEndLines) {
    const Lgo_Result r = Run_Lgo(Pile_Input());
    EXPECT_EQ(r.status, 0) << r.messages;

    const auto plot = Channel_Capture::Lines(r.plot);
    ASSERT_GE(plot.size(), 4u);
    EXPECT_EQ(plot[0], "    3    1    0");  // "Line 1": analysis type, units, stiffness-matrix switch
    EXPECT_EQ(plot[1], Record("    1", "Line 2 : Total number of sections"));
    // The switched-off analyses close the file with their zero records.
    EXPECT_EQ(plot[plot.size() - 2],
              Record("    0    0    0", "Line 16: Number pushover steps computed, pushover BC type"));
    EXPECT_EQ(plot[plot.size() - 1],
              Record("    0  0.0000000E+00  0.0000000E+00", "Line 18: Number of buckling points computed, Vtop, Mtop"));

    const auto report = Channel_Capture::Lines(r.report);
    const std::vector<std::string> heading = {
        "     Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness",
        std::string(80, '-'),
        "",
        "Axial thrust force values were determined from pile-head loading conditions",
        "",
        "Number of Pile Sections Analyzed = 1",
        "",
        "Pile Section No. 1:",
        "-------------------"};
    auto at = std::find(report.begin(), report.end(), heading[0]);
    ASSERT_NE(at, report.end()) << r.report;
    EXPECT_EQ(std::vector<std::string>(at, at + static_cast<long>(heading.size())), heading);
    EXPECT_TRUE(Has(r.report, "\n\nThe analysis ended normally. \n\n"));
    EXPECT_FALSE(Has(r.report, "Summary of Warning Messages"));

    EXPECT_TRUE(Has(r.messages, "Reading of input data completed\n\n"));
    EXPECT_TRUE(Has(r.messages, "Starting computation of nonlinear bending stiffness for section 1\n\n"));
    EXPECT_TRUE(Has(r.messages, "Completed computation of nonlinear bending stiffness for section 1\n\n"));
    EXPECT_TRUE(Has(r.messages, "Completed Analysis of All Pile Loading Cases\n"));
    EXPECT_TRUE(Has(r.messages, "\nThe analysis ended normally. \n\nRuntime in moment-curvature computations = "));
}

TEST(Lgo_Pile_Run, StiffnessMatrixRunsAfterTheCasesAndIsFlaggedInLine1) {
    const Lgo_Result r = Run_Lgo(Pile_Input("NO", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n0\n5\n0\n"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has(r.plot, Record("    5", "Line 14: Number of stiffness matrix K-values computed")));
    EXPECT_TRUE(Has(r.report, "Computed Pile-head Stiffness Matrix Values"));
    EXPECT_EQ(Channel_Capture::Lines(r.plot).front(), "    3    1    1");
    EXPECT_TRUE(Has(r.messages, "Completed Analysis of All Pile Loading Cases\n\n"
                                "Computing pile-head stiffness matrix components\n\n"))
        << r.messages;
}

TEST(Lgo_EI_Only_Run, SectionsOnlyAndNoLoadCase) {
    const Lgo_Result r = Run_Lgo(Pile_Input("YES"));
    EXPECT_EQ(r.status, 0) << r.messages;
    const auto plot = Channel_Capture::Lines(r.plot);
    ASSERT_GE(plot.size(), 3u);
    EXPECT_EQ(plot[0], "    2    1    0");
    EXPECT_EQ(plot[1], Record("    1", "Line 2 : Total number of sections"));
    for (const std::string& line : plot) {
        EXPECT_FALSE(Has(line, "Line 13")) << line;  // no load-case summary
        EXPECT_FALSE(Has(line, "Line 16")) << line;  // nor the optional analyses
        EXPECT_FALSE(Has(line, "Line 18")) << line;
    }
    EXPECT_TRUE(Has(r.messages, "Start computing nonlinear bending stiffness of EI only section 1\n"));
    EXPECT_TRUE(Has(r.messages, "Completed computing nonlinear bending stiffness of EI only section 1\n\n"));
    EXPECT_FALSE(Has(r.messages, "Completed Analysis of All Pile Loading Cases"));
    EXPECT_TRUE(Has(r.report, "Pile Section No. 1:\n-------------------\n"));
    EXPECT_TRUE(Has(r.report, "The analysis ended normally. "));
}

TEST(Lgo_Decimal_Mode, CommaInReportAndMessagesPointInPlotAndRunTimes) {
    const Lgo_Result point = Run_Lgo(Pile_Input(), 0);
    const Lgo_Result comma = Run_Lgo(Pile_Input(), 2);
    EXPECT_EQ(comma.status, point.status);

    // The same report with each decimal point of a number turned into a comma.
    const auto point_lines = Channel_Capture::Lines(point.report);
    const auto comma_lines = Channel_Capture::Lines(comma.report);
    int numbers_with_comma = 0;
    for (std::size_t i = 0; i < std::min(point_lines.size(), comma_lines.size()); ++i) {
        const std::string& p = point_lines[i];
        const std::string& c = comma_lines[i];
        if (p.size() < 69 || p.compare(55, 2, "= ") != 0) continue;  // label lines: value in columns 58..69
        if (p.substr(57, 12).find('.') == std::string::npos) continue;
        std::string expected = p.substr(57, 12);
        for (char& ch : expected)
            if (ch == '.') ch = ',';
        EXPECT_EQ(c.substr(57, 12), expected) << c;
        ++numbers_with_comma;
    }
    EXPECT_GT(numbers_with_comma, 0);

    for (const std::string& line : Channel_Capture::Lines(comma.plot))
        EXPECT_EQ(line.substr(0, 104).find(','), std::string::npos) << line;
    for (const std::string& line : Channel_Capture::Lines(comma.messages)) {
        if (Has(line, " seconds")) {
            EXPECT_EQ(line.find(','), std::string::npos) << line;
        }
    }
}

TEST(Lgo_Two_Calls, InputWithoutMagicTokenRunsOnNothingLeftFromBefore) {
    // The reader is not called; the call runs on the starting state, exactly as the same
    // input does as the first call of a process.
    Lgo_Call first;
    first.input_text = Pile_Input();
    Lgo_Call second;
    second.input_text = "NOT-AN-INPUT\n";
    const auto r = test::Run_Lgo_Sequence({first, second});
    const Lgo_Result alone = Run_Lgo(second.input_text);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].status, 0);
    EXPECT_GT(r[1].status, 100);
    EXPECT_EQ(r[1].status, alone.status);
    EXPECT_FALSE(Has(r[1].messages, "Input of data begun"));
    EXPECT_EQ(r[1].plot, alone.plot);
    EXPECT_EQ(Channel_Capture::Lines(r[1].plot).front(), "    0    0    0");  // no options of the first call
}

TEST(Lgo_Two_Calls, OptionsLeftOutTakeTheirStartingValuesNotTheEarlierCalls) {
    // The second input leaves out the loading, report and tolerance lines.
    auto without = [](std::string text, const std::string& piece) {
        const auto at = text.find(piece);
        if (at != std::string::npos) text.erase(at, piece.size());
        return text;
    };
    std::string second_input = Pile_Input();
    for (const char* line : {"Loading STATIC\n", "PrintSummaryOnly NO\n1\n", "ConvergenceTolerance\n0.00001\n"})
        second_input = without(second_input, line);
    ASSERT_EQ(second_input.find("ConvergenceTolerance"), std::string::npos);

    Lgo_Call first;
    first.input_text = Pile_Input("NO", "Loading CYCLIC\n100\nPrintSummaryOnly YES\nConvergenceTolerance\n0.0002\n");
    Lgo_Call second;
    second.input_text = second_input;
    const auto r = test::Run_Lgo_Sequence({first, second});
    const Lgo_Result alone = Run_Lgo(second_input);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_TRUE(Has(r[0].report, " - Cyclic loading specified\n")) << r[0].report;
    EXPECT_TRUE(Has(r[0].report, " - Report only summary tables of pile-head deflection"));

    EXPECT_EQ(r[1].status, alone.status) << r[1].report;
    EXPECT_TRUE(Has(r[1].report, " - Static loading specified\n")) << r[1].report;
    EXPECT_TRUE(Has(r[1].report, " - Values of pile-head deflection, bending moment, shear force, and \n"));
    EXPECT_FALSE(Has(r[1].report, "2.0000E-04 in")) << r[1].report;  // not the first call's tolerance
    EXPECT_EQ(r[1].plot, alone.plot);
}

// Runtime error 28, a deflection that is not a number, in a load case, the stiffness
// matrix and the pushover analysis: each block says what usually causes it. Here a
// concrete section analysed with the elastic stiffness it lacks ("ComputeEIOnly NO" left out).
TEST(Lgo_Not_A_Number, EachBlockOfRuntimeError28NamesTheUsualCauses) {
    struct Case {
        const char* example;
        const char* from;  // a change besides the option line left out, or ""
        const char* to;
        const char* first_line;
    };
    const Case cases[] = {
        {"us_drilled_shaft.inp", "", "", "An error has occured when computing pile-top deflection."},
        {"fixed_head_stiffness_pushover.inp", "", "", "An error has occured in computing pile-head stiffness matrix."},
        {"fixed_head_stiffness_pushover.inp", "ComputeKmatrix YES\n", "ComputeKmatrix NO\n",
         "An error has occured during pushover analysis."},
    };
    const std::string causes =
        "Cause:    Most often the loads or the section sizes are far out of scale for the unit\n"
        "          system (for example \"Units SI\" over a file of US customary numbers), the pile\n"
        "          is loaded far beyond its capacity, or a concrete section is analysed with an\n"
        "          elastic stiffness it does not have (the line \"ComputeEIOnly NO\" left out).\n"
        "Solution: Check the numbers of the input against its unit system, then the loads, the\n"
        "          section and the options.\n";
    for (const Case& c : cases) {
        std::string input = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + c.example);
        const auto option = input.find("ComputeEIOnly NO\n");
        ASSERT_NE(option, std::string::npos) << c.example;
        input.erase(option, std::string("ComputeEIOnly NO\n").size());
        if (*c.from != '\0') {
            ASSERT_NE(input.find(c.from), std::string::npos) << c.from;
            input.replace(input.find(c.from), std::string(c.from).size(), c.to);
        }
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 228) << c.first_line;
        const auto heading = r.report.find("**** Runtime Error No. 28 ****\n\n" + std::string(c.first_line) + "\n");
        ASSERT_NE(heading, std::string::npos) << r.report;
        const auto cause = r.report.find("\n\n" + causes, heading);
        EXPECT_NE(cause, std::string::npos) << r.report.substr(heading);
        // Right after the block's own lines: at most its two or four lines in between.
        EXPECT_LT(std::count(r.report.begin() + static_cast<long>(heading), r.report.begin() + static_cast<long>(cause),
                             '\n'),
                  8)
            << r.report.substr(heading);
    }
}

}  // namespace
}  // namespace varek
