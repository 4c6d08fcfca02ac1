// The keyword loop: "END", error 99 for lines that are not keywords, gates, read
// failures before "END", CRLF files and the options every pile analysis needs.
#include <algorithm>

#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/read_input.hpp"
#include "input/sections.hpp"
#include "input/test_reader_support.hpp"

using namespace varek;
using varek_test::Input_Test;

namespace {

// Options and a load case a pile analysis needs, as an earlier file would have left them.
void Set_Pile_Options() {
    loading_values.i_Number_of_Input_Load_Cases = 1;
    i_Load_Type(1) = 1;
    options_values.IUNITS = i_Units_USCS;
    options_values.i_Analysis_Type = i_Analysis_Type_Pile;
    options_values.i_NumberPileIncrements = 100;
    options_values.i_IterationsLimit = 100;
    options_values.rd_MaxDeflectionLimit = 100.0;
    options_values.b_Set_Units = options_values.b_Set_NumberPileIncrements = options_values.b_Set_IterationsLimit =
        options_values.b_Set_MaxDeflectionLimit = true;
    options_values.b_UsePYModifiers = false;
    options_values.b_ComputeInteraction = false;
}

class Reader_Loop : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Set_Pile_Options();
        sections_values.i_Number_of_Sections = 0;
    }
    void Read_Text(const std::string& text) {
        Open_Text(text);
        Read_Input_Data();
    }
};

TEST_F(Reader_Loop, EndWithTrailingBlanksEndsTheInput) {
    Read_Text("OPTIONS\nEND OPTIONS\nEND   \nSECTIONS\nnot a keyword\n");
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Input_Line_Number(), 3);  // nothing after "END" is read
    EXPECT_EQ(read_input_values.Input_Line, "END");
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Messages().rfind("Input of data begun\n\nReading analysis options\n", 0), 0u);
}

struct Bad_Line_Case {
    std::string_view text;  // the input after OPTIONS
    const char* shown;      // the line shown by the error 99 block, control characters by name
    int line_number;        // the line read last, the one shown
    const char* meant;      // the keyword the block names, "" for none
    const char* naming;     // how the line's named characters are shown, "" for none
};

// The block shows the line whole (a tab as "<TAB>", a NUL or an escape by its name, a
// character beyond ASCII by its code point, never raw) and names its number, and the
// keyword it resembles but for case, blanks, tabs or one letter.
TEST_F(Reader_Loop, LinesThatAreNoKeywordStopWithError99) {
    using namespace std::string_view_literals;
    const std::string long_garbage = "SECTIONZ" + std::string(300, 'x');
    const char* const tab = "; a tab is shown as <TAB>.";
    const Bad_Line_Case cases[] = {
        {" END\nEND\n", " END", 3, "END", ""},
        {"end\nEND\n", "end", 3, "END", ""},
        {"\nEND\n", "", 3, "", ""},
        {"END OPTIONS\nEND\n", "END OPTIONS", 3, "", ""},
        {"\tTITLE\nEND\n", "<TAB>TITLE", 3, "TITLE", tab},
        {"OPTIONS\r\nEND OPTIONS\nSoil Layers\nEND\n", "Soil Layers", 5, "SOIL LAYERS", ""},
        {"SOIL LAYER\n1\nEND\n", "SOIL LAYER", 3, "SOIL LAYERS", ""},
        {"SOIL\tLAYERS\n1\nEND\n", "SOIL<TAB>LAYERS", 3, "SOIL LAYERS", tab},
        {"SOIL\0LAYERS\n1\nEND\n"sv, "SOIL<NUL>LAYERS", 3, "SOIL LAYERS",
         "; a control character is shown by its name, as <NUL>."},
        {"\tSOIL\x1b]0;x\x07LAYERS\x7f\r\r\nEND\n", "<TAB>SOIL<ESC>]0;x<BEL>LAYERS<DEL><CR>", 3, "",
         "; a control character is shown by its name, as <ESC>."},
        // Characters beyond ASCII by code point, a stray byte by value, each kind named by
        // its first, in the order they come; a no-break space resembles a blank.
        {"SOIL\xc2\xa0LAYERS\n1\nEND\n", "SOIL<U+00A0>LAYERS", 3, "SOIL LAYERS",
         "; a character that is not ASCII is shown by its code point, as <U+00A0>."},
        {"LOADING \xf0\x9f\x98\x80 \xc3\xa9\nEND\n", "LOADING <U+1F600> <U+00E9>", 3, "",
         "; a character that is not ASCII is shown by its code point, as <U+1F600>."},
        {"SOIL\xa0LAYERS\t\x1b[m\xe2\x80\x94\nEND\n", "SOIL<0xA0>LAYERS<TAB><ESC>[m<U+2014>", 3, "",
         "; a byte that is no part of a UTF-8 character is shown by its value, as <0xA0>; a control character is "
         "shown by its name, as <ESC>; a character that is not ASCII is shown by its code point, as <U+2014>."},
        {"\tEND\xa0\nEND\n", "<TAB>END<0xA0>", 3, "END",
         "; a tab is shown as <TAB>; a byte that is no part of a UTF-8 character is shown by its value, as <0xA0>."},
        {"PILE  BATTER AND SLOPE\nEND\n", "PILE  BATTER AND SLOPE", 3, "PILE BATTER AND SLOPE", ""},
        {"LODING\nEND\n", "LODING", 3, "LOADING", ""},
        {"Units SI\nEND\n", "Units SI", 3, "", ""},
        {"", "", 3, "", ""},  // placeholder for the long line below
    };
    for (const auto& c : cases) {
        SetUp();
        const bool long_case = c.text.empty();
        const std::string text = long_case ? long_garbage + "\nEND\n" : std::string(c.text);
        Read_Text("OPTIONS\nEND OPTIONS\n" + text);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << text;
        const std::string shown = long_case ? long_garbage.substr(0, 256) : std::string(c.shown);
        // The line read is 256 characters, padded with blanks; a name is wider than its character.
        std::size_t at = 0;
        for (int k = 3; k < c.line_number; ++k) at = text.find('\n', at) + 1;
        std::string read = text.substr(at, text.find('\n', at) - at);
        if (!read.empty() && read.back() == '\r') read.pop_back();
        const std::size_t padding = 256 - std::min<std::size_t>(read.size(), 256);
        std::string block = "\n\n***** Input Error No. 99 *****\n\n"
                            "The following line is unrecognized or is out-of-order\n\n" +
                            shown + std::string(padding, ' ') + "\n\n" + "It is line " +
                            std::to_string(c.line_number) + " of the input file" +
                            (*c.naming != '\0' ? c.naming : ".") + "\n";
        if (*c.meant != '\0')
            block += "\"" + std::string(c.meant) +
                     "\" is probably meant: write it exactly so, in this case, one blank between words.\n";
        block += "\n\n";
        const std::string rep = Report(), msg = Messages();
        EXPECT_EQ(rep.rfind(block, 0), 0u) << rep;
        EXPECT_NE(rep.find("Varek ended prematurely due to input error number INP00099"), std::string::npos);
        EXPECT_NE(msg.find(block), std::string::npos) << msg;
        EXPECT_EQ(Input_Line_Number(), c.line_number);
    }
}

// A record that ran short shifts the lines after it: the keyword loop then meets a data
// line, and names the record too.
TEST_F(Reader_Loop, DataLineAfterARecordThatRanShortNamesTheRecord) {
    Read_Text("OPTIONS\nEND OPTIONS\nTIP SHEAR\n1\n1 0.0\n2 1.0 500\n0.5 200\nEND\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("It is line 7 of the input file.\n"
                            "The record that begins on line 5 needs 3 items; line 5 holds 2:\n"
                            "its missing items were taken from the lines after it.\n\n\n"),
              std::string::npos)
        << Report();
}

struct Keyword_Case {
    const char* keyword;
    const char* message;  // run-message line of its reader, "" when it writes none first
};

// Every keyword line reaches its own block reader: the reader writes its line and
// then meets the end of the file, so the run ends as a read failure (the OPTIONS block:
// as a block without its closing line), never as an unrecognised line.
TEST_F(Reader_Loop, EveryKeywordIsDispatchedToItsReader) {
    const Keyword_Case cases[] = {
        {"TITLE", "Reading title data"},
        {"OPTIONS", "Reading analysis options"},
        {"SECTIONS", ""},
        {"AXIAL THRUST LOADS", ""},
        {"SOIL LAYERS", "Reading soil layering data"},
        {"TIP SHEAR", ""},
        {"PILE BATTER AND SLOPE", "Reading pile batter and ground slope angles"},
        {"GROUPEFF", ""},
        {"LRFD LOADS", "Reading LRFD unfactored load data"},
        {"LRFD FACTORS AND CASES", "Reading LRFD load and resistance factor data \n"},
        {"LOADING", "Reading pile head loading data"},
        {"SOIL MOVEMENTS", ""},
        {"GROUP EFFECT FACTORS", ""},
        {"DEPTHS OF PRINTED P-Y CURVES", ""},
        {"FOUNDATION STIFFNESS", ""},
        {"PILE PUSHOVER ANALYSIS DATA", ""},
        {"PILE BUCKLING ANALYSIS DATA", ""},
    };
    for (const auto& c : cases) {
        SetUp();
        Read_Text(std::string(c.keyword) + "   \n");
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.keyword;
        const std::string rep = Report(), msg = Messages();
        EXPECT_EQ(rep.find("unrecognized"), std::string::npos) << c.keyword;
        // The OPTIONS block names its missing closing line instead.
        const std::string ended = c.keyword == std::string("OPTIONS")
                                      ? "has no line \"END OPTIONS\": the input file ends after line 1."
                                      : "The input data file ended before the line END was read.";
        EXPECT_NE(rep.find(ended), std::string::npos) << c.keyword;
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.keyword << '\n' << msg;
    }
}

TEST_F(Reader_Loop, KeywordLineIsComparedOnItsFirst256Characters) {
    Read_Text("OPTIONS" + std::string(249, ' ') + "beyond column 256\nEND OPTIONS\nEND\n");
    EXPECT_EQ(errors_values.i_Error_Number, 0) << Report();
}

TEST_F(Reader_Loop, FileEndingBeforeEndIsAReadFailure) {
    Read_Text("OPTIONS\nEND OPTIONS\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    const std::string rep = Report();
    EXPECT_NE(rep.find("Problem:  The input data file ended before the line END was read.\n"
                       "Solution: Correct the input data file.\n\n\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(rep.find("\nEND OPTIONS"), std::string::npos) << rep;  // the last line read tells nothing
}

TEST_F(Reader_Loop, GatedOffRowsAreMetByTheKeywordLoop) {
    Read_Text("OPTIONS\nUsePYModifiers NO\nEND OPTIONS\nGROUPEFF\n2\n0.0 1 1\n10.0 0.8 1\nEND\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("out-of-order\n\n0.0 1 1" + std::string(249, ' ') + "\n"), std::string::npos);
    // The block before the OPTIONS block that opens the gate fails the same way.
    SetUp();
    Read_Text("GROUP EFFECT FACTORS\n1\n0.0 1 1\nOPTIONS\nUsePYModifiers YES\nEND OPTIONS\nEND\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("out-of-order\n\n0.0 1 1  "), std::string::npos);
}

TEST_F(Reader_Loop, PileAnalysisNeedsOptionsSomeFileHasSet) {
    options_values.b_Set_NumberPileIncrements = false;
    options_values.i_NumberPileIncrements = 0;
    Read_Text("OPTIONS\nUnits USCS\nEND OPTIONS\nEND\n");
    EXPECT_EQ(errors_values.i_Error_Number, 155);
    EXPECT_NE(Report().find("Problem:  The number of pile increments is less than 40."), std::string::npos);
    SetUp();
    options_values.b_Set_Units = false;
    options_values.IUNITS = 0;
    Read_Text("END\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("The unit system of the input was never given."), std::string::npos);
}

// What the fixture fills: the option set and the section table as read.
struct Snapshot {
    int units, analysis, increments, iterations, print_increment;
    double deflection, tolerance;
    int sections, points;
    double length;
    std::vector<double> values;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take_Snapshot() {
    Snapshot s{options_values.IUNITS,
               options_values.i_Analysis_Type,
               options_values.i_NumberPileIncrements,
               options_values.i_IterationsLimit,
               options_values.i_PrintIncrement,
               options_values.rd_MaxDeflectionLimit,
               options_values.rd_ConvergenceTolerance,
               sections_values.i_Number_of_Sections,
               sections_values.i_Number_of_Pile_Points,
               sections_values.Pile_Length,
               {}};
    for (int p = 1; p <= 4; ++p) {
        s.values.push_back(X_Pile_Point(p));
        for (int c = 1; c <= 5; ++c) s.values.push_back(Pile_Point_Props(p, c));
    }
    const Pile_Section_Type& b = Pile_Sections(2);
    s.values.insert(s.values.end(), {Pile_Sections(1).Casing_E, b.Section_Diameter, b.Input_MEI_Thrust(1),
                                     b.Input_MEI_Moment(2, 1), b.Input_MEI_Curvature(2, 1), b.Input_MEI_EI(2, 1),
                                     static_cast<double>(b.i_MEI_Points(1))});
    return s;
}

TEST_F(Reader_Loop, SplitRecordsCommentsAndCrlfReadAlike) {
    const std::string lf = varek_test::Slurp(std::string(VAREK_SOURCE_DIR) +
                                             "/tests/fixtures/input/options_and_sections.inp");
    options_values.i_NumberPileIncrements = options_values.i_IterationsLimit = 0;
    Pile_Point_Props.fill(0.0);
    Pile_Sections.fill(Pile_Section_Type{});
    Read_Text(lf);
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    const Snapshot first = Take_Snapshot();
    EXPECT_EQ(first.increments, 100);
    EXPECT_EQ(first.iterations, 100);
    EXPECT_EQ(first.print_increment, 2);
    EXPECT_DOUBLE_EQ(first.tolerance, 1.0e-5);
    EXPECT_DOUBLE_EQ(first.length, 35.0);
    EXPECT_DOUBLE_EQ(Pile_Sections(2).Input_MEI_EI(2, 1), 1.0e10);  // 1E6 / 0.0001
    EXPECT_EQ(Input_Line_Number(), 37);

    SetUp();
    Pile_Point_Props.fill(0.0);
    Pile_Sections.fill(Pile_Section_Type{});
    std::string crlf;
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    Read_Text(crlf);
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_TRUE(Take_Snapshot() == first);
}

}  // namespace
