// The input reader inside whole runs of LGO (each in a process of its own), and a
// robustness sweep: the reader ends every malformed input through the error path.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "input/options.hpp"
#include "input/read_input.hpp"
#include "input/sections.hpp"
#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/tables.hpp"
#include "input/reader.hpp"
#include "output_check.hpp"
#include "support/run_lgo.hpp"

using varek::test::Lgo_Result;
using varek::test::Run_Lgo;

namespace {

const std::string kPileOptions =
    "OPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
    "MaxDeflectionLimit\n100\nConvergenceTolerance\n1.0D-5\nEND OPTIONS\n";

struct Stop_Case {
    std::string input;
    int status;
    std::string report_text;
};

TEST(Reader_Runs, InputErrorsEndTheRunWithTheirStatus) {
    const Stop_Case cases[] = {
        {"VAREKP9 rest of the first line\n" + kPileOptions + " END\nEND\n", 199,
         "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n END" +
             std::string(252, ' ') + "\n"},
        {"VAREKP9\n" + kPileOptions + "end\n", 199, "\n\nend" + std::string(253, ' ') + "\n"},
        {"VAREKP9\n" + kPileOptions, 199, "The input data file ended before the line END was read."},
        {"VAREKP9\n" + kPileOptions + "SECTIONS\n1\n1\n4\n10\n0\n24\n0.5\n36000\n2.9E7x\nEND\n", 199,
         "Item 1 of the data record on line 23 is not a valid number: \"2.9E7x\""},
        // A fresh process has never been given a number of increments.
        {"VAREKP9\nOPTIONS\nUnits USCS\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n", 155,
         "Problem:  The number of pile increments is less than 40."},
    };
    // Each run is a fresh process image, whose tables start at zero.
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << c.input;
        EXPECT_NE(r.report.find(c.report_text), std::string::npos) << r.report;
        const std::string code = "INP000" + std::to_string(c.status - 100);
        EXPECT_NE(r.report.find("Varek ended prematurely due to input error number " + code), std::string::npos)
            << r.report;
    }
}

std::string Example_With(const std::string& from, const std::string& to) {
    std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// A mistyped value of an option stops the run before anything is computed with the option
// at its earlier value (here: a static analysis where a cyclic one was meant).
TEST(Reader_Runs, MistypedOptionValueEndsTheRunNamingTheLine) {
    const Lgo_Result r = Run_Lgo(Example_With("Loading STATIC\n", "Loading CYCLC\n100\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 199);
    const std::string problem =
        "Problem:  The option line \"Loading CYCLC\" (line 12 of the input file) is not a form the reader takes.\n"
        "Solution: Write it as \"Loading STATIC\" or \"Loading CYCLIC\" (one blank between the words, in this case).\n";
    EXPECT_NE(r.messages.find(problem), std::string::npos) << r.messages;
    EXPECT_NE(r.report.find(problem), std::string::npos) << r.report;
}

// The outputs of a run without what depends on the clock (the date and time lines) and
// without the warning blocks of ignored option lines (in the echo of the options, and the
// warning summary).
std::string Results_Of(const Lgo_Result& r) {
    std::vector<std::string> lines;
    std::istringstream in(r.report);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto ignored = [&lines](std::size_t i) {
        return i < lines.size() && lines[i].rfind("Option line not recognised and ignored: ", 0) == 0;
    };
    std::string out = r.plot;
    for (const std::string& mc : r.mc_files) out += mc;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::size_t skip_to = i;
        if (lines[i] == "**** Warning - Possible Input Data Error ****") skip_to = i + 2;
        if (i + 2 < lines.size() && lines[i + 2].find("Summary of Warning Messages") != std::string::npos) {
            skip_to = i;
            while (skip_to < lines.size() && !ignored(skip_to)) ++skip_to;
        }
        if (skip_to != i && ignored(skip_to)) {
            while (ignored(skip_to)) ++skip_to;
            i = skip_to;  // and the empty line after the block
            continue;
        }
        if (lines[i].find("Time") != std::string::npos || lines[i].find("Date") != std::string::npos) continue;
        out += lines[i] + "\n";
    }
    return out;
}

// Lines that stored input files carry beside a valid line of the same option (other case,
// other blanks, a comment, a stray value, a closing line in other case before the real
// one): each is ignored with warning -360 naming it, and the results are those of the
// file without it.
TEST(Reader_Runs, StrayOptionLinesBesideValidOnesRunAsTheFileWithoutThem) {
    const Lgo_Result plain = Run_Lgo(Example_With("", ""));
    ASSERT_TRUE(plain.completed);
    ASSERT_EQ(plain.status, 0);
    const std::pair<const char*, const char*> variants[] = {
        {"Units USCS\n", "Units USCS\n units SI\n"},
        {"Units USCS\n", "Units USCS\nUnits  SI\n"},
        {"Units USCS\n", " Units SI\nUnits USCS\n"},
        {"Units USCS\n", "Units USCS\nUNITS SI\n"},
        {"Units USCS\n", "Units USCS\nUnits SI\t\n"},
        {"Units USCS\n", "Units USCS\nUnits SI ! metric\n"},
        {"Units USCS\n", "Units USCS\nUnits\n"},
        {"END OPTIONS\n", "end options\nEND OPTIONS\n"},
        {"END OPTIONS\n", " END OPTIONS\nEND OPTIONS\n"},
        {"END OPTIONS\n", "End Options\nEND OPTIONS\n"},
        {"END OPTIONS\n", "END OPTIONS ! done\nEND OPTIONS\n"},
        {"NumberPileIncrements\n100\n", "NumberPileIncrements\n100\nNumberPileIncrements 300\n"},
        {"Loading STATIC\n", "Loading STATIC\nLoading CYCLC\n"},
        {"Loading STATIC\n", "Loading CYCLC\nLoading STATIC\n"},
        {"PrintPYCurves YES\n", "PrintPYCurves YES\nPrintPYCurves no\n"},
        {"PrintPYCurves YES\n", "PrintPYCurves yes\nPrintPYCurves YES\n"},
    };
    const std::string expected = Results_Of(plain);
    for (const auto& [from, to] : variants) {
        const Lgo_Result r = Run_Lgo(Example_With(from, to));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, varek::k_Ignored_Option_Line_Warning) << to << r.report;
        EXPECT_EQ(Results_Of(r), expected) << to;
        EXPECT_NE(r.report.find("Option line not recognised and ignored: \""), std::string::npos) << to;
    }
}

// A line that is no option line is ignored as before, and shown: on the run-message file
// when it is read, in the echo of the options, and in the warning summary with its count.
TEST(Reader_Runs, IgnoredOptionLinesAreWarnedAndSetTheStatus) {
    const Lgo_Result r = Run_Lgo(Example_With("UseLRFD NO\n", "UseLRDF NO\n5\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, varek::k_Ignored_Option_Line_Warning);
    const std::string lines = "Option line not recognised and ignored: \"UseLRDF NO\" (line 11 of the input file)\n"
                              "Option line not recognised and ignored: \"5\" (line 12 of the input file)\n";
    const std::string heading = "**** Warning - Possible Input Data Error ****\n";
    const auto echo = r.report.find("\n" + heading + "\n" + lines);
    const auto options = r.report.find("Program Options and Settings");
    const auto summary = r.report.find("Summary of Warning Messages");
    ASSERT_NE(echo, std::string::npos) << r.report;
    ASSERT_NE(summary, std::string::npos) << r.report;
    EXPECT_LT(options, echo);
    EXPECT_LT(echo, summary);
    EXPECT_NE(r.report.find("The following warning was reported 2 times\n\n\n" + heading, summary), std::string::npos)
        << r.report.substr(summary);
    EXPECT_NE(r.report.find("Correct or remove each such line:\n\n" + lines, summary), std::string::npos)
        << r.report.substr(summary);
    EXPECT_NE(r.messages.find(heading + lines.substr(0, lines.find('\n') + 1)), std::string::npos) << r.messages;
    EXPECT_NE(r.messages.find("The analysis ended with one or more warning messages."), std::string::npos);

    // A misspelt value-record option: its value line is ignored too, and a run that then
    // fails to converge with the default tolerance shows why in its warnings.
    const Lgo_Result t = Run_Lgo(Example_With("ConvergenceTolerance\n", "ConvergenceTolerence\n"));
    ASSERT_TRUE(t.completed);
    EXPECT_EQ(t.status, 210);
    EXPECT_NE(t.messages.find("ignored: \"ConvergenceTolerence\" (line 19 of the input file)"), std::string::npos);
    EXPECT_NE(t.report.find("ignored: \"0.00001\" (line 20 of the input file)", t.report.find("Summary of Warning")),
              std::string::npos);
}

// An option line longer than the reader keeps, whose last character is cut off: the
// warning quotes the line up to that character, and the outputs' check takes the quote
// for the input's own text (a line cut inside the character would show a stray byte).
TEST(Reader_Runs, IgnoredLongOptionLineIsQuotedUpToACharacter) {
    const std::string line = "NaN" + std::string(252, 'X') + "\xe2\x82\xac";
    const std::string input = Example_With("Loading STATIC\n", "Loading STATIC\n" + line + "\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, varek::k_Ignored_Option_Line_Warning);
    const std::string quoted = "ignored: \"NaN" + std::string(252, 'X') + "\" (line 13 of the input file)\n";
    EXPECT_NE(r.messages.find(quoted), std::string::npos) << r.messages;
    EXPECT_EQ(varek::check::Bad_Output_Line(r.messages, input), "");
    EXPECT_EQ(varek::check::Bad_Output_Line(r.report, input), "");
}

struct Mistake_Case {
    const char* from;   // a line of the example (line numbers as in examples/example.inp)
    const char* to;     // the mistake made in its place
    int status;
    std::vector<std::string> said;  // on the run-message file, each, in this order
};

// Everyday mistakes in an input of one's own: each named on its line, the file read as
// before. The report carries every error block as the run-message file does, and a
// warning in its warning summary.
TEST(Reader_Runs, MistakesAreNamedOnTheirLines) {
    const Mistake_Case cases[] = {
        {"50 300 0.02\n", "50 300 0,02\n", varek::k_Decimal_Comma_Warning,
         {"\"0,02\" was read as 0 and the rest of line 43 was not read; "
          "write a number with a decimal point and without thousands separators.\n"}},
        // A thousands separator: the load read as 10 and the rest of the line lost.
        {"1 1 10000 0 0 1\n", "1 1 10,000 0 0 1\n", varek::k_Decimal_Comma_Warning,
         {"\"10,000\" was read as the items 10 and 000, and the rest of line 47 was not read; write a number with a "
          "decimal point and without thousands separators.\n"}},
        {"0.00001\n", "0,00001\n", 165,
         {"\"0,00001\" was read as 0 and the rest of line 20 was not read; "
          "write a number with a decimal point and without thousands separators.\n",
          "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
          "The recommended value for convergence tolerance is 0.00001 inches.\n"
          "\"0,00001\" was read as 0 and the rest of line 20 was not read; "
          "write a number with a decimal point and without thousands separators.\n"}},
        {"50 300 0.02\n", "50 300\n", 199,
         {"Problem:  The record that begins on line 43 needs 3 items (unit weight, cohesion, epsilon-50); line 43 "
          "holds 2.\n"
          "          Its missing items were taken from the lines after it; then:\n"
          "          Item 1 of the data record on line 45 is not a valid number: \"LOADING\"\n"}},
        {"SOIL LAYERS\n", "SOIL\tLAYERS\n", 199,
         {"SOIL<TAB>LAYERS   ",
          "It is line 40 of the input file; a tab is shown as <TAB>.\n"
          "\"SOIL LAYERS\" is probably meant: write it exactly so, in this case, one blank between words.\n"}},
        {"SOIL LAYERS\n", "SOIL LAYER\n", 199,
         {"It is line 40 of the input file.\n\"SOIL LAYERS\" is probably meant"}},
        // A fresh process: the limit was never given.
        {"IterationsLimit\n100\n", "IterationLimit\n200\n", 181,
         {"ignored: \"IterationLimit\" (line 15 of the input file); \"IterationsLimit\" is probably meant\n",
          "ignored: \"200\" (line 16 of the input file); it is probably the value of line 15\n"}},
        {"UseLRFD NO\n", "UseLRFD NO\nUseLRFD\tNO\n", varek::k_Ignored_Option_Line_Warning,
         {"ignored: \"UseLRFD<TAB>NO\" (line 12 of the input file); line 11 sets the option UseLRFD"}},
    };
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(Example_With(c.from, c.to));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << c.to;
        std::size_t at = 0;
        for (const std::string& text : c.said) {
            at = r.messages.find(text, at);
            EXPECT_NE(at, std::string::npos) << c.to << text << "\n" << r.messages;
            if (c.status > 0) {
                EXPECT_NE(r.report.find(text), std::string::npos) << c.to << text << "\n" << r.report;
            }
        }
    }
}

// A decimal comma is read as the file always was: the run gives the results of the same
// file with the number cut at the comma, and says so in its warning summary.
struct Pointed_Case {
    const char* from;  // text of examples/example.inp (line numbers as there)
    const char* to;
    std::vector<std::string> said;  // on the report, each
    const char* not_said;           // nowhere on the report ("" for no check)
};

// A line out of order, or a record missing, where the cause lies elsewhere: the block says
// where (a title of other than five lines, a count that runs past its records).
TEST(Reader_Runs, OutOfOrderLinesPointAtTheTitleOrTheCount) {
    const Pointed_Case cases[] = {
        // Three title lines: "OPTIONS" and the first option line become title lines 4 and 5.
        {"p-y curves printed at 5 ft and 10 ft below the pile head\nEnds normally.\n", "",
         {"ComputeEIOnly NO   ",
          "It is line 8 of the input file.\nThe title takes five lines (here lines 3 to 7), so \"OPTIONS\" on line 6 "
          "was taken as title line 4.\n\n\n"},
         ""},
        // Six: the sixth stands where OPTIONS belongs.
        {"Ends normally.\n", "Ends normally.\nAnd a sixth.\n",
         {"It is line 8 of the input file.\nThe title takes five lines (here lines 3 to 7); the line after them is "
          "due to be a keyword line, such as \"OPTIONS\".\n"},
         ""},
        // A line out of order elsewhere says nothing of the title.
        {"SOIL LAYERS\n", "SOIL LAYERZ\n", {"It is line 40 of the input file.\n"}, "The title takes"},
        // Counts past their records: the next keyword line, END or the end of the file met.
        {"LOADING\n2\n", "LOADING\n3\n",
         {"Problem:  Item 1 of the data record on line 49 is not a valid integer: \"DEPTHS\"\n"
          "          The LOADING block gives 3 load cases on line 46; 2 were found before line 49.\n"
          "Solution: Make the count on line 46 the number of load cases given, or add the missing ones.\n"},
         ""},
        {"SOIL LAYERS\n1\n", "SOIL LAYERS\n2\n",
         {"          The SOIL LAYERS block gives 2 soil layers on line 41; 1 was found before line 45.\n"}, ""},
        {"SECTIONS\n1\n", "SECTIONS\n2\n",
         {"          The SECTIONS block gives 2 sections on line 26; 1 was found before line 40.\n"}, ""},
        {"CURVES\n2\n", "CURVES\n3\n",
         {"is not a valid integer: \"END\"\n          The DEPTHS OF PRINTED P-Y CURVES block gives 3 depths of printed "
          "p-y curves on line 50; 2 were found before line 53.\n"},
         ""},
        {"CURVES\n2\n1 5\n2 10\nEND\n", "CURVES\n3\n1 5\n2 10\n",
         {"Problem:  The input data file ended before the line END was read.\n"
          "          The DEPTHS OF PRINTED P-Y CURVES block gives 3 depths of printed p-y curves on line 50; 2 were "
          "found before the end of the file.\n"},
         ""},
        // A bad item among the records is no missing record.
        {"2 1 20000 0 50000 1\n", "2 1 20000 0 5OOOO 1\n", {"Solution: Correct the input data file.\n"},
         "block gives"},
    };
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(Example_With(c.from, c.to));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 199) << c.to;
        for (const std::string& text : c.said) EXPECT_NE(r.report.find(text), std::string::npos) << text << r.report;
        if (*c.not_said != '\0') {
            EXPECT_EQ(r.report.find(c.not_said), std::string::npos) << r.report;
        }
    }
}

// The user p-y curves of each layer have counts of their own: once a curve is read, the
// layers' count is the one a missing layer runs past.
TEST(Reader_Runs, CountOfLayersHoldsAfterTheCountsOfTheirCurves) {
    std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/user_py_curve.inp", std::ios::binary);
    std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string layers = "SOIL LAYERS\n2\n";
    ASSERT_NE(input.find(layers), std::string::npos);
    input.replace(input.find(layers), layers.size(), "SOIL LAYERS\n3\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 199);
    EXPECT_NE(r.report.find("          The SOIL LAYERS block gives 3 soil layers on line 50; 2 were found before "
                            "line 81.\n"),
              std::string::npos)
        << r.report;
}

// An item of several records (a soil layer, a section, an LRFD load with its points) whose
// records end early: the block names the item, the lines it has and the record due, and
// offers both mends. Records of one value each say that the missing one may lie earlier.
struct Begun_Item_Case {
    const char* example;  // under examples/
    const char* from;
    const char* to;
    const char* from_2;  // a second change, or ""
    const char* to_2;
    std::vector<std::string> said;  // on the report, in order
};

TEST(Reader_Runs, AnItemWhoseRecordsEndEarlyIsNamedWithTheRecordDue) {
    const Begun_Item_Case cases[] = {
        // Layer 2 without its bottom property record.
        {"example.inp", "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n",
         "SOIL LAYERS\n2\n1 0 30\n50 300 0.02\n50 600 0.015\n1 30 70\n50 600 0.015\n", "", "",
         {"Problem:  Item 1 of the data record on line 47 is not a valid number: \"LOADING\"\n"
          "          The SOIL LAYERS block gives 2 soil layers on line 41; the records of soil layer 2 (lines 45 to "
          "46) end before its bottom property record (unit weight, cohesion, epsilon-50), due before line 47.\n"
          "Solution: Add the missing record of soil layer 2 where it belongs, or remove soil layer 2 (lines 45 to "
          "46) and make the count on line 41 1.\n"}},
        // A pipe section without its E: one value per record, so the gap may lie anywhere before.
        {"steel_pipe_lrfd.inp", "50000\n29000000\nSOIL LAYERS\n", "50000\nSOIL LAYERS\n", "", "",
         {"Problem:  Item 1 of the data record on line 34 is not a valid number: \"SOIL\"\n"
          "          The SECTIONS block gives 1 section on line 26; the records of section 1 (lines 27 to 33) end "
          "before its record of E, due before line 34.\n"
          "          Its records hold one value each: after a missing one, every value was taken for the record "
          "before its own.\n"
          "Solution: Add the missing record of section 1 where it belongs.\n"}},
        // An LRFD load whose distributed-load points end early, at the end of the file.
        {"steel_pipe_lrfd.inp", "3 5 15000 0 0 0\nLRFD FACTORS AND CASES\n3\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.90 "
                                "0.90\nStrength I\n2 1.25 0 0 0 1.00 0 0 0 0 0 0 0 0 0.90 0.90\nStrength III\n3 1.00 "
                                "1.00 0 0 0.30 0 0 0 0 0 0 0 0 1.00 1.00\nService I\nEND\n",
         "3 5 15000 0 0 3\n1 0 100\n2 10 100\n", "", "",
         {"Problem:  The input data file ended before the line END was read.\n"
          "          The LRFD LOADS block gives 3 LRFD loads on line 44; the records of LRFD load 3 (lines 47 to 49) "
          "end before its record of distributed-load point 3 (point number, depth, load), due before the end of "
          "the file.\n"
          "Solution: Add the missing record of LRFD load 3 where it belongs, or remove LRFD load 3 (lines 47 to 49) "
          "and make the count on line 44 2.\n"}},
        // A second section cut short after its type code: the layers' keyword meets its length.
        {"example.inp", "SECTIONS\n1\n1\n11\n", "SECTIONS\n2\n1\n11\n", "2549.35\nSOIL LAYERS\n",
         "2549.35\n2\n11\nSOIL LAYERS\n",
         {"          The SECTIONS block gives 2 sections on line 26; the records of section 2 (lines 40 to 41) end "
          "before its record of length, due before line 42.\n",
          "Solution: Add the missing record of section 2 where it belongs, or remove section 2 (lines 40 to 41) and "
          "make the count on line 26 1.\n"}},
    };
    for (const auto& c : cases) {
        std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/" + c.example, std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = input.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        input.replace(at, std::string(c.from).size(), c.to);
        if (*c.from_2 != '\0') {
            const auto at_2 = input.find(c.from_2);
            ASSERT_NE(at_2, std::string::npos) << c.from_2;
            input.replace(at_2, std::string(c.from_2).size(), c.to_2);
        }
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 199) << c.to;
        std::size_t from = 0;
        for (const std::string& text : c.said) {
            from = r.report.find(text, from);
            EXPECT_NE(from, std::string::npos) << text << r.report;
            EXPECT_NE(r.messages.find(text), std::string::npos) << text;
        }
    }
}

TEST(Reader_Runs, DecimalCommaRunsAsTheNumberCutAtTheComma) {
    const Lgo_Result cut = Run_Lgo(Example_With("50 300 0.02\n", "50 300 0\n"));
    const Lgo_Result comma = Run_Lgo(Example_With("50 300 0.02\n", "50 300 0,02\n"));
    ASSERT_TRUE(cut.completed && comma.completed);
    EXPECT_EQ(cut.status, 0);
    EXPECT_EQ(comma.plot, cut.plot);
    const auto summary = comma.report.find("Summary of Warning Messages");
    ASSERT_NE(summary, std::string::npos) << comma.report;
    EXPECT_NE(comma.report.find("The following warning was reported 1 time\n\n\n"
                                "**** Warning - Possible Input Data Error ****\n\n"
                                "A number of a data record was written with a comma between digits, as a decimal\n"
                                "comma or a thousands separator.",
                                summary),
              std::string::npos)
        << comma.report.substr(summary);
    EXPECT_NE(comma.report.find("all. Write each such number with a decimal point and without thousands separators:\n\n"
                                "\"0,02\" was read as 0 and the rest of line 43 was not read; "
                                "write a number with a decimal point and without thousands separators.\n",
                                summary),
              std::string::npos)
        << comma.report.substr(summary);
}

// Random mixtures of keywords, option lines and malformed items: every one ends with
// success or an error number, never a crash or an out-of-range index. The sweep runs
// in a child process, so the tables it scribbles on are not the other tests' tables.
void Exit_On_Table_Fault(const char*, int, int, int) { _exit(3); }

TEST(Reader_Robustness, MalformedInputsEndThroughTheErrorPath) {
    const std::string pieces[] = {
        "OPTIONS", "END OPTIONS", "SECTIONS", "END", "NumberPileIncrements", "Units SI", "Units USCS",
        "ConvergenceTolerance", "ComputeInteraction YES", "PrintSummaryOnly NO", "Loading CYCLIC",
        "1", "2", "0", "-1", "4", "11", "12", "13", "-13", "6", "21", "151", "101", "1.0D-5", "1e400", "NaN",
        "99999999999", "-2147483649", ",,,", "\t", "1,2,3", "x", "", "   ", "\r", std::string(300, '9'),
        "1.0E", "-.", "3.0+2", "\xff\xfe", "24 0.5 36000 29000000", std::string("1\0" "2", 3),
    };
    const std::string dir = ::testing::TempDir() + "varek_inputcore_sweep_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        varek::Table_Fault_Handler = &Exit_On_Table_Fault;
        varek::Rep.Open(dir + "/report.txt");
        varek::Msg.Open(dir + "/messages.txt");
        std::mt19937 rng(20261212);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(pieces)) - 1);
        std::uniform_int_distribution<int> length(1, 60);
        for (int trial = 0; trial < 400; ++trial) {
            std::string text;
            const int lines = length(rng);
            for (int i = 0; i < lines; ++i) text += pieces[pick(rng)] + (i % 7 == 3 ? "\r\n" : "\n");
            std::ofstream(dir + "/input.txt", std::ios::binary | std::ios::trunc) << text;
            if (!varek::Open_Input_File(dir + "/input.txt")) _exit(4);
            varek::errors_values.i_Error_Number = 0;
            varek::Read_Options();
            if (varek::errors_values.i_Error_Number == 0) varek::Read_Sections();
            if (varek::errors_values.i_Error_Number < 0) _exit(5);
            varek::Rep.Rewind();
            varek::Msg.Rewind();
        }
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
