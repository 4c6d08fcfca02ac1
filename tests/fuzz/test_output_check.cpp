// The check that the fuzz target and the sweep of the examples apply to every run's outputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output_check.hpp"

namespace varek::check {
namespace {

struct Line_Case {
    const char* line;
    bool bad;
};

TEST(Output_Check, FindsNumbersThatAreNotFiniteAndFieldsOfAsterisks) {
    const Line_Case cases[] = {
        {"    0.6000   Infinity", true},
        {"    0.6000  -Infinity", true},
        {"  1.2345E+00       NaN  2.0", true},
        {"  1.2345E+00NaN", true},  // a field that touches its neighbour
        {"   -nan    1.0", true},    // printf's spelling
        {"   inf", true},
        {"  Inf", true},
        {"  Not-a-Numb", true},  // the field writer's word cut to its field
        {"Not-a-Number error in stiff clay with water at line 502", true},
        {"Maximum pile-head rotation = *************** radians", true},
        {"   12.50*******   3.0", true},
        {"**** Warning ****  ******", true},  // a heading does not hide a field
        {"**** Warning ****", false},
        {"  ****  Runtime Error No. 10  ****  ", false},
        {"* The above values are computed", false},
        {"          Total Stress psi* is infinite", false},
        {"Information about the Infinite pile", false},
        {"   1.0000E+00   2.5000E-03", false},
    };
    for (const Line_Case& c : cases) {
        EXPECT_EQ(Bad_Output_Line(std::string("first line\n") + c.line + "\nlast line\n"), c.bad ? c.line : "")
            << c.line;
    }
}

TEST(Output_Check, PassesLinesThatRepeatTheInput) {
    const std::string input = "VAREKP9\nTITLE\nNaN test pile ****\n\n\n\n\nOPTIONS\n";
    EXPECT_EQ(Bad_Output_Line("  NaN test pile ****\n", input), "");
    EXPECT_EQ(Bad_Output_Line("  NaN test pile ****\n  Deflection =    NaN\n", input), "  Deflection =    NaN");
    // An error message quoting the item it refuses.
    const std::string bad_item = "VAREKP9\n  10NaN0  2\n";
    EXPECT_EQ(Bad_Output_Line("Item 1 of the data record on line 2 is not a valid number: \"10NaN0\"\n", bad_item), "");
    EXPECT_EQ(Bad_Output_Line("Item 1 is \"10NaN0\", the depth NaN\n", bad_item), "Item 1 is \"10NaN0\", the depth NaN");
    EXPECT_EQ(Bad_Output_Line("The item \"NaN\" is refused\n", "1.0\n"), "The item \"NaN\" is refused");
    // A long item is quoted cut, with "..." (found by fuzzing: an item of binary bytes
    // holding "Not-a-Nu").
    const std::string long_item = std::string("\x01\0\xff", 3) + "Not-a-Nu" + std::string(80, '\xff');
    const std::string shown = long_item.substr(0, 64) + "...";
    EXPECT_EQ(Bad_Output_Line("not a valid number: \"" + shown + "\"\n", "16 0 110\n" + long_item + " 60\n"), "");
    // A warning quotes a whole line of the input, which may hold an odd number of quotes.
    const std::string odd = "OPTIONS\nNote \"NaN load\nEND OPTIONS\n";
    EXPECT_EQ(Bad_Output_Line("ignored: \"Note \"NaN load\" (line 2 of the input file)\n", odd), "");
    EXPECT_EQ(Bad_Output_Line("ignored: \"Note \"NaN load\" at NaN\n", odd), "ignored: \"Note \"NaN load\" at NaN");
    // A quoted line shows its tabs as "<TAB>" (found by fuzzing), a stray byte by its value.
    const std::string tabbed = "OPTIONS\n\xff\t\xff infinity\nEND OPTIONS\n";
    EXPECT_EQ(Bad_Output_Line("ignored: \"<0xFF><TAB><0xFF> infinity\" (line 2 of the input file)\n", tabbed), "");
    EXPECT_EQ(Bad_Output_Line("ignored: \"<0xFF><TAB><0xFF>\" infinity\n", tabbed),
              "ignored: \"<0xFF><TAB><0xFF>\" infinity");
    // Characters beyond ASCII by their code points: a no-break space, a 4-byte character.
    const std::string beyond = "OPTIONS\n1\xc2\xa0NaN \xf0\x9f\x98\x80\nEND OPTIONS\n";
    EXPECT_EQ(Bad_Output_Line("ignored: \"1<U+00A0>NaN <U+1F600>\" (line 2 of the input file)\n", beyond), "");
    EXPECT_EQ(Bad_Output_Line("1<U+00A0>NaN <U+1F600>\n", beyond), "");
    EXPECT_EQ(Bad_Output_Line("1<U+00A0>NaN  NaN\n", beyond), "1<U+00A0>NaN  NaN");
    EXPECT_EQ(Bad_Output_Line("TITL<TAB><TAB>Not-a-Nu<TAB>x\n", "VAREKP9\nTITL\t\tNot-a-Nu\tx\n"), "");
    EXPECT_EQ(Bad_Output_Line("a<TAB>b<TAB>NaN\n", "a<TAB>b\tNaN\n"), "");  // "<TAB>" typed beside a tab
    EXPECT_EQ(Bad_Output_Line("a<TAB>b  NaN\n", "a\tb\n"), "a<TAB>b  NaN");
    // Other control characters by their names, a NUL and an escape among them; a quoted
    // item is cut before its characters are named.
    const std::string controls = std::string("VAREKP9\nSOIL\0Not-a-Nu\x1b[2J\x7f\n", 27);
    EXPECT_EQ(Bad_Output_Line("SOIL<NUL>Not-a-Nu<ESC>[2J<DEL>      \n", controls), "");
    EXPECT_EQ(Bad_Output_Line("SOIL<NUL>Not-a-Nu  NaN\n", controls), "SOIL<NUL>Not-a-Nu  NaN");
    std::string long_shown = "<SOH><NUL><0xFF>Not-a-Nu";
    for (int k = 0; k < 53; ++k) long_shown += "<0xFF>";
    EXPECT_EQ(Bad_Output_Line("not a valid number: \"" + long_shown + "...\"\n", "16 0 110\n" + long_item + " 60\n"),
              "");
    // A table row that ends with a name of the input (found by fuzzing: an LRFD combination).
    const std::string named = "3 1.00 1.00 0 0 1.00\nSerNot-a-Nuvice I\nNaN\n";
    EXPECT_EQ(Bad_Output_Line("  3    1,00   1,00    --     1,00   SerNot-a-Nuvice I\n", named), "");
    EXPECT_EQ(Bad_Output_Line("  3    NaN    1,00   SerNot-a-Nuvice I\n", named), "  3    NaN    1,00   SerNot-a-Nuvice I");
    EXPECT_EQ(Bad_Output_Line("  4    1,00   NaN\n", named), "");  // a name of one word, a line of its own
    EXPECT_EQ(Bad_Output_Line("  4    1,00   NaN\n", "SerNaN vice\n"), "  4    1,00   NaN");
    // A name cut to its column is one word (found by fuzzing); a number field never holds
    // letters besides the flagged word and its exponent.
    EXPECT_EQ(Bad_Output_Line("  3    0,75   -0,0004814 SerNot-a-Nuvi\n", named), "");
    for (const char* field : {"1.0E+00NaN", "-Infinity", "Not-a-Nu"})
        EXPECT_EQ(Bad_Output_Line(std::string("  4    1,00   ") + field + "\n", std::string("x ") + field + " y\n"),
                  std::string("  4    1,00   ") + field)
            << field;
    // Without the input the title itself is a finding.
    EXPECT_EQ(Bad_Output_Line("  NaN test pile ****\n"), "  NaN test pile ****");
}

TEST(Output_Check, NamesTheFileAndTheStatus) {
    const std::vector<Output_File> sound = {{"report.txt", Output_Kind::Report, "  1.0\n"},
                                            {"mc-001.txt", Output_Kind::Moment_Curvature, "  2.0\n"}};
    EXPECT_EQ(Run_Finding(0, sound, ""), "");
    EXPECT_EQ(Run_Finding(-302, sound, ""), "");
    EXPECT_EQ(Run_Finding(250, sound, ""), "");
    EXPECT_EQ(Run_Finding(999, sound, ""), "status 999: an internal fault");
    // Under any status, in any file.
    const std::vector<Output_File> bad = {{"report.txt", Output_Kind::Report, "  1.0\n"},
                                          {"mc-002.txt", Output_Kind::Moment_Curvature, "  2.0\n   NaN\n"}};
    for (int status : {0, -302, 125, 250}) {
        EXPECT_EQ(Run_Finding(status, bad, ""), "status " + std::to_string(status) +
                                                   ", mc-002.txt holds a number that is not finite or a field "
                                                   "of asterisks:    NaN");
    }
}

// Runtime error 50 reports the first number that is not finite on the line its block
// names: that line and what the run wrote after it in that file are its subject; a line
// before it, or another file, is a finding.
TEST(Output_Check, RuntimeError50ExcusesOnlyTheLineItNamesAndWhatFollows) {
    const std::string messages = "          on line 2 of the output report file.\n";
    const std::string report = "  1.0\n  Infinity\n  NaN\n";
    const auto run = [&](const std::string& report_text, const std::string& plot_text) {
        return std::vector<Output_File>{{"report.txt", Output_Kind::Report, report_text},
                                        {"plot.txt", Output_Kind::Plot, plot_text},
                                        {"messages.txt", Output_Kind::Messages, messages}};
    };
    EXPECT_EQ(Run_Finding(250, run(report, "  3.0\n"), ""), "");
    EXPECT_NE(Run_Finding(209, run(report, "  3.0\n"), ""), "");  // another error does not excuse it
    EXPECT_NE(Run_Finding(250, run("  NaN\n" + report, "  3.0\n"), ""), "");
    EXPECT_NE(Run_Finding(250, run(report, "  NaN\n"), ""), "");
    const std::vector<Output_File> in_mc = {
        {"mc-003.txt", Output_Kind::Moment_Curvature, "  1.0\n  NaN\n"},
        {"messages.txt", Output_Kind::Messages, "  on line 2 of the moment-curvature file \"mc-003.txt\".\n"}};
    EXPECT_EQ(Run_Finding(250, in_mc, ""), "");
    // An ignored option line, echoed before the block, may hold the block's words.
    const auto echoed = [](const std::string& option_line) {
        return std::vector<Output_File>{
            {"report.txt", Output_Kind::Report, "  NaN\n  1.0\n  Infinity\n"},
            {"messages.txt", Output_Kind::Messages,
             "ignored: \"" + option_line + "\"\n**** Runtime Error No. 50 ****\n          on line 3 of the output "
             "report file.\n"}};
    };
    for (const char* option_line : {"see page 2 of the output report file.", "on line 1 of the output report file."})
        EXPECT_EQ(Run_Finding(250, echoed(option_line), ""),
                  "status 250, report.txt holds a number that is not finite or a field of asterisks:   NaN")
            << option_line;
    std::vector<Output_File> sound_before = echoed("see page 2 of the output report file.");
    sound_before[0].text = "  1.0\n  2.0\n  Infinity\n";
    EXPECT_EQ(Run_Finding(250, sound_before, ""), "");
}

}  // namespace
}  // namespace varek::check
