// Report header, date line and program options.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "report/header.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Column_Of;
using test::Line_With;

// Runs the header, date-line and program-option writers under a Channel_Capture and compares the
// captured text with expected lines, widths and columns. The writers of the header and options
// take their input from the shared run_call_values and options_values, so a test resets the
// options, sets the fields it needs and only then calls the writer. The long-name tests check the
// splitting into 80 bytes that the narrow file listing expects again for its path and names.
// Printing the options can also change them, which the tolerance test checks.
class Report_Header : public test::Report_Test {};
class Report_Options : public test::Report_Test {};

TEST_F(Report_Header, LongNameTakesLinesOfEightyAndSkipsBlankPieces) {
    struct Case {
        int length;
        std::vector<int> widths;  // width of every line written
    } cases[] = {
        {0, {80}},              // an empty name still gives one blank line of 80
        {80, {80}},
        {200, {80, 80, 80}},
        {250, {80, 80, 80, 10}},  // the last piece loses its trailing blanks
    };
    // A name of 200 gives 80 + 80 + 40 with the third piece padded to 80; a name of 250 gives
    // three full lines and a rest of 10 that is not padded.
    for (const Case& c : cases) {
        Channel_Capture cap;
        std::string name;
        // Letters only, never a blank, so trimming the joined lines can remove padding but no part
        // of the name.
        for (int i = 0; i < c.length; ++i) name += static_cast<char>('a' + i % 26);
        Write_Long_Name(name);
        const auto lines = Channel_Capture::Lines(cap.Report());
        ASSERT_EQ(lines.size(), c.widths.size()) << "length " << c.length;
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), static_cast<std::size_t>(c.widths[i])) << "length " << c.length;
            joined += lines[i];
        }
        EXPECT_EQ(std::string(fmt::Trim_Right(joined)), name);
    }
}

// A character across the 80th byte goes to the next line whole; the name's bytes are all there.
TEST_F(Report_Header, LongNameSplitsNoCharacterOverTwoLines) {
    const std::string euro = "\xe2\x82\xac";
    // The three bytes of the character would fall on bytes 80 to 82, so a plain cut at 80 would
    // leave one byte on the first line and two on the second.
    const std::string name = std::string(79, 'a') + euro + std::string(100, 'b');
    Channel_Capture cap;
    Write_Long_Name(name);
    const auto lines = Channel_Capture::Lines(cap.Report());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(79, 'a'));
    // Width is counted in bytes: 3 + 77 = 80, which leaves 100 - 77 = 23 letters for the last
    // line.
    EXPECT_EQ(lines[1], euro + std::string(77, 'b'));
    EXPECT_EQ(std::string(fmt::Trim_Right(lines[2])), std::string(23, 'b'));
}

TEST_F(Report_Header, SplitsPathIntoDirectoryBaseAndExtension) {
    // Only the last dot starts the extension, so the dot in pile.v2 stays in the base. The
    // directory keeps its closing slash and the extension its dot, so the three parts joined give
    // the path back.
    const File_Path_Parts full = Split_File_Path("/home/user/runs/pile.v2.inp");
    EXPECT_EQ(full.directory, "/home/user/runs/");
    EXPECT_EQ(full.base, "pile.v2");
    EXPECT_EQ(full.extension, ".inp");
    const File_Path_Parts bare = Split_File_Path("pile");
    EXPECT_EQ(bare.directory, "");
    EXPECT_EQ(bare.base, "pile");
    EXPECT_EQ(bare.extension, "");
}

TEST_F(Report_Header, TitleCentredOnVersionAndFilesListedWide) {
    Channel_Capture cap;
    test::Reset_Report_Options();
    run_call_values.Version_String = "2016-09.009";
    run_call_values.Input_File_Name = "/data/job/pile.inp";
    run_call_values.Report_File_Name = "/data/job/pile.report.txt";
    run_call_values.Plot_File_Name = "/data/job/pile.plot.txt";
    run_call_values.Message_File_Name = "/data/job/pile.messages.txt";
    Print_Report_Header();
    const auto rep = Channel_Capture::Lines(cap.Report());
    const auto msg = Channel_Capture::Lines(cap.Messages());
    // 41 - (11 + 27) / 2 = 22
    EXPECT_EQ(Column_Of(Line_With(rep, "Version"), "Varek for Windows, Version 2016-09.009"), 22);
    EXPECT_EQ(Column_Of(Line_With(rep, "Individual Piles"), "Analysis"), 18);
    ASSERT_GE(rep.size(), 2u);
    EXPECT_EQ(rep[0], std::string(80, '='));
    // Wide layout: the directory once, each name on the line after its label.
    for (std::size_t i = 0; i + 1 < rep.size(); ++i) {
        if (rep[i] == "Path to file locations:") {
            EXPECT_EQ(rep[i + 1], "/data/job/");
        }
        if (rep[i] == "Name of output report file:   ") {
            EXPECT_EQ(rep[i + 1], "pile.report.txt");
        }
    }
    EXPECT_NE(Line_With(msg, "File Path and Names Used for Analysis:"), "");
    EXPECT_NE(Line_With(msg, "pile.messages.txt"), "");
}

// Narrow layout: the report takes every name through the 80-column long-name writer,
// the run-message file gets the same names with its own labels.
TEST_F(Report_Header, FilesListedNarrow) {
    const std::string long_dir = "/" + std::string(100, 'd') + "/";
    struct Case {
        std::string input;
        std::vector<std::string> path_lines;  // report lines after "Path to file locations on this computer:"
        std::string message_path;
    } cases[] = {
        // No directory part: one blank line of 80 on the report, an empty one in the messages.
        {"pile.inp", {std::string(80, ' ')}, ""},
        {long_dir + "pile.inp", {long_dir.substr(0, 80), long_dir.substr(80) + std::string(58, ' ')}, long_dir},
    };
    for (const Case& c : cases) {
        Channel_Capture cap;
        test::Reset_Report_Options();
        options_values.b_PrintNarrowReport = true;
        run_call_values.Input_File_Name = c.input;
        run_call_values.Report_File_Name = "pile.lp9o";
        run_call_values.Plot_File_Name = "pile.lp9p";
        run_call_values.Message_File_Name = "pile.lp9r";
        Print_Report_Header();
        const auto rep = Channel_Capture::Lines(cap.Report());
        const auto msg = Channel_Capture::Lines(cap.Messages());

        std::vector<std::string> expected = {"Path to file locations on this computer:"};
        expected.insert(expected.end(), c.path_lines.begin(), c.path_lines.end());
        // Pads a name to the 80 columns of the long-name writer. n may have at most 80 characters:
        // the subtraction is unsigned and would wrap to a huge count.
        const auto name_line = [](const std::string& n) { return n + std::string(80 - n.size(), ' '); };
        for (const std::string& l : {std::string(""), std::string("Name of the input data file:      "),
                                     name_line("pile.inp"), std::string(""),
                                     std::string("Name of the output report file:   "), name_line("pile.lp9o"),
                                     std::string(""), std::string("Name of the plot output file:     "),
                                     name_line("pile.lp9p"), std::string(""),
                                     std::string("Name of the runtime message file: "), name_line("pile.lp9r")})
            expected.push_back(l);
        // If the heading is missing, at ends as rep.size(); the size check then fails and stops
        // the test before a range past the end is formed.
        std::size_t at = 0;
        while (at < rep.size() && rep[at] != expected[0]) ++at;
        ASSERT_LE(at + expected.size(), rep.size()) << c.input;
        // The slice runs to the end of the report, so the file list must also be the last thing
        // the header writes; an extra line after it fails here.
        EXPECT_EQ(std::vector<std::string>(rep.begin() + static_cast<long>(at), rep.end()), expected) << c.input;

        // The messages are compared from their first line to their last. The path stands uncut on
        // one line there, even at 102 characters, and the file names are not padded; two empty
        // lines close the list.
        const std::vector<std::string> expected_msg = {
            "File Path and Names Used for Analysis:", "", "Path to file locations on this computer:       ",
            c.message_path, "", "Name of the input data file:      ", "pile.inp", "",
            "Name of the output report file:  ", "pile.lp9o", "", "Name of the plot output file:     ",
            "pile.lp9p", "", "Name of the runtime message file: ", "pile.lp9r", "", ""};
        EXPECT_EQ(msg, expected_msg) << c.input;
    }
}

TEST_F(Report_Header, DateLineLayoutAndInvalidMonth) {
    {
        Channel_Capture cap;
        Write_Date_Time_Line(2026, 3, 5, 9, 7, 3);
        const auto lines = Channel_Capture::Lines(cap.Report());
        ASSERT_EQ(lines.size(), 1u);
        // Day and hour have no leading zero, minutes and seconds have two digits. The date text
        // ends in column 35, and 15 blanks put the time label at column 51, counted from 1.
        EXPECT_EQ(lines[0], "               Date:  March 5, 2026" + std::string(15, ' ') + "Time:   9:07:03");
        EXPECT_EQ(Column_Of(lines[0], "Time:"), 51);
    }
    {
        Channel_Capture cap;
        // Month 13 has no name, so the whole line is dropped, time included.
        Write_Date_Time_Line(2026, 13, 5, 9, 7, 3);
        EXPECT_EQ(cap.Report(), "");
    }
}

TEST_F(Report_Options, SwitchLinesFollowTheOptionSet) {
    Channel_Capture cap;
    test::Reset_Report_Options();
    options_values.b_UseDistributedLoading_ONE = options_values.b_UseDistributedLoading_ALL = true;
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 100.7;
    Print_Program_Options();
    const std::string all = cap.Report();
    const auto lines = Channel_Capture::Lines(all);
    EXPECT_NE(all.find(" - Analysis includes loading by one distributed lateral load acting on pile"), std::string::npos);
    EXPECT_NE(all.find(" - Analysis includes loading by multiple distributed lateral loads acting on pile"),
              std::string::npos);
    EXPECT_EQ(all.find("No distributed lateral loads"), std::string::npos);
    const std::string cycles = Line_With(lines, " - Number of cycles of loading");
    // Column_Of counts from 1 and substr from 0: the equals sign in column 56 is offset 55, and
    // the field of the number starts at offset 57.
    EXPECT_EQ(Column_Of(cycles, "= "), 56);
    EXPECT_EQ(cycles.substr(57), "         100 cycles ");
    EXPECT_EQ(Line_With(lines, " - Deflection tolerance for convergence").substr(55), "=   1.0000E-05 in");
    EXPECT_NE(all.find(" - Use unfactored loads in computations (conventional analysis)"), std::string::npos);
}

TEST_F(Report_Options, BendingPropertiesOnlyListsTheFewLinesThatApply) {
    Channel_Capture cap;
    test::Reset_Report_Options();
    options_values.i_Analysis_Type = i_Analysis_Type_EIOnly;
    Print_Program_Options();
    std::vector<std::string> text;
    // Drops blank lines, rules of dashes and the title. Option lines have a blank before their
    // dash, so testing the first character keeps them.
    for (const std::string& l : Channel_Capture::Lines(cap.Report()))
        if (!l.empty() && l[0] != '-' && l.find("Program Options and Settings") == std::string::npos) text.push_back(l);
    const std::vector<std::string> expected = {
        "Computational Options:",
        " - Compute nonlinear bending properties of pile only",
        "Engineering Units Used for Data Input and Computations:",
        " - US Customary System Units (pounds, feet, inches)",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Print using wide report formats",
    };
    EXPECT_EQ(text, expected);
}

TEST_F(Report_Options, ToleranceThatIsNotPositiveIsRepaired) {
    struct Case {
        int units;
        double tolerance;
        double repaired;
        const char* line;
    } cases[] = {
        {1, 0.0, 1e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {1, -1.0, 1e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {2, 0.0, 2.54e-8, "(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)"},
    };
    // A negative tolerance is reported as 0 too. In metric units the repaired value is the same
    // length: 0.000001 in x 0.0254 = 0.0000000254 m.
    for (const Case& c : cases) {
        Channel_Capture cap;
        test::Reset_Report_Options(c.units);
        options_values.rd_ConvergenceTolerance = c.tolerance;
        Print_Program_Options();
        // Printing changes the option itself, so code that reads the tolerance afterwards gets the
        // repaired value.
        EXPECT_DOUBLE_EQ(options_values.rd_ConvergenceTolerance, c.repaired);
        EXPECT_NE(cap.Report().find(c.line), std::string::npos);
    }
}

// Converting a double to int is undefined in C++ for not-a-number and for values out of range, so
// these inputs need results of their own: zero, and the nearest int limit. Ordinary values are cut
// toward zero, 2.9 to 2.
TEST_F(Report_Options, WholeCyclesIsDefinedForEveryValue) {
    EXPECT_EQ(Whole_Cycles(2.9), 2);
    EXPECT_EQ(Whole_Cycles(std::nan("")), 0);
    EXPECT_EQ(Whole_Cycles(1e12), 2147483647);
    EXPECT_EQ(Whole_Cycles(-1e12), -2147483647 - 1);
}

}  // namespace
}  // namespace varek
