// Report field writers and unit words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/channel.hpp"
#include "common/writers.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// The one line a writer left on the report (the record closed by the capture).
std::string One_Line(Channel_Capture& cap) {
    // Anything but exactly one line comes back as a marker such as "<0 lines>", so a missing or
    // extra record fails the caller's comparison and shows the count instead of indexing an absent
    // element.
    const auto lines = Channel_Capture::Lines(cap.Report());
    return lines.size() == 1 ? lines[0] : "<" + std::to_string(lines.size()) + " lines>";
}

// `w` is the full field width, counting the leading blank: at w = 12 the number itself is edited
// as F11.x. `comma` is handed to the capture, not to the writer.
struct Real_Case {
    double value;
    int w;
    bool comma;
    const char* expected;
};

class Writers_Real_Value : public ::testing::TestWithParam<Real_Case> {};

TEST_P(Writers_Real_Value, FormatFollowsMagnitude) {
    const Real_Case& c = GetParam();
    Channel_Capture cap(c.comma);
    Write_Real_Value(c.value, c.w);
    const std::string line = One_Line(cap);
    EXPECT_EQ(line, c.expected) << "value " << c.value << " width " << c.w;
    // A lower bound, not equality: -1000.0 at width 12 needs 12 characters after the leading blank
    // and so fills 13.
    EXPECT_GE(line.size(), static_cast<std::size_t>(c.w));  // never narrower than its field
}

// The word for it depends on the width: ten characters of it behind two blanks at 12, all twelve
// behind four blanks at 16.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Rows sit on the format limits and on either side of them, so moving a limit or turning < into <=
// changes an expected string. Between B and 1000 the decimals are w - 6 (4, 6 and 9 at widths 10,
// 12 and 15); from C up to B they are w - 5 (5 and 7 at widths 10 and 12).
INSTANTIATE_TEST_SUITE_P(
    Cases, Writers_Real_Value,
    ::testing::Values(
        Real_Case{0.0, 12, false, "      0.0000"},            // F11.4 of zero
        Real_Case{1e-13, 12, false, "      0.0000"},          // below 1E-12 counts as zero
        Real_Case{-1e-13, 12, false, "      0.0000"},
        Real_Case{1234.6, 12, false, "       1235."},         // F11.0
        Real_Case{0.0005, 12, false, "   0.0005000"},         // F11.7
        Real_Case{0.001, 12, false, "   0.0010000"},          // B itself takes F11.7
        Real_Case{0.00001, 12, false, "   0.0000100"},        // C itself takes F11.7
        Real_Case{0.0000099, 12, false, "  9.9000E-06"},      // ES11.4 below C
        Real_Case{-2.5e10, 12, false, " -2.5000E+10"},        // ES11.4 above U
        Real_Case{999999999.0, 12, false, "  999999999."},    // U itself takes F11.0
        Real_Case{1000.0, 12, false, " 1000.000000"},         // 1000 itself takes F11.6
        Real_Case{12.345, 12, false, "   12.345000"},         // F11.6
        Real_Case{12.345, 12, true, "   12,345000"},          // decimal comma
        Real_Case{-1000.0, 12, false, " -1000.000000"},       // F11.6 by the rule: too wide, shown whole
        Real_Case{kNaN, 12, false, "  Not-a-Numb"},
        Real_Case{kNaN, 16, false, "    Not-a-Number"},
        Real_Case{0.5, 10, false, "    0.5000"},              // w = 10: B = 0.1, F9.4 ...
        Real_Case{0.05, 10, false, "   0.05000"},             // ... and F9.5 up to B
        Real_Case{12.345, 15, false, "   12.345000000"}));    // w = 15: F14.9

// Each write gets a capture of its own, because One_Line accepts a single record.
TEST(Writers_Int_Field, WidthAndOverflow) {
    {
        Channel_Capture cap;
        // Six digits in a field of four: the number is written whole, neither cut nor replaced by
        // asterisks.
        Write_Int_Field(123456, 4);
        EXPECT_EQ(One_Line(cap), "123456");
    }
    {
        Channel_Capture cap;
        Write_Int_Field(-42, 5);
        EXPECT_EQ(One_Line(cap), "  -42");
    }
    // These widths are not accepted and fall back to a field of ten: eight blanks and "42".
    for (int bad_width : {0, 17, -3}) {
        Channel_Capture cap;
        Write_Int_Field(42, bad_width);
        EXPECT_EQ(One_Line(cap), "        42") << "width " << bad_width;
    }
}

TEST(Writers_Centered, TextCentredBetweenDashLines) {
    Channel_Capture cap;
    const std::string text = "Summary of Pile-head Result";  // 27 characters
    // The columns checked below hold for this length only.
    ASSERT_EQ(text.size(), 27u);
    Write_Centered(text);
    const auto lines = Channel_Capture::Lines(cap.Report());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    // The 80 - 27 = 53 spare columns are odd; the extra blank goes to the left, 27 before the text
    // and 26 after it.
    EXPECT_EQ(lines[2].find(text), 27u);  // column 28
    // 27 blanks plus 27 characters: the right-hand side is not padded.
    EXPECT_EQ(lines[2].size(), 54u);      // ends at column 54
    EXPECT_EQ(lines[3], std::string(80, '-'));
    EXPECT_EQ(lines[4], "");
}

// With 90 characters on an 80-column line there is no room to indent; the text is neither cut nor
// wrapped.
TEST(Writers_Centered, OverlongTextStartsAtColumnOne) {
    Channel_Capture cap;
    const std::string text(90, 'x');
    Write_Centered(text);
    const auto lines = Channel_Capture::Lines(cap.Report());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[2], text);
}

TEST(Writers_Centered_Cell, WidthsInsideAndOutsideTheRange) {
    struct Case {
        int w;
        const char* expected;
    };
    // Widths 3, 9 and 21 write nothing at all. At 13 the three spare blanks split two left and one
    // right; at 20 they split evenly.
    for (const Case& c : {Case{3, ""}, Case{9, ""}, Case{21, ""}, Case{10, "ABCDEFGHIJ"},
                          Case{13, "  ABCDEFGHIJ "}, Case{20, "     ABCDEFGHIJ     "}}) {
        Channel_Capture cap;
        // The bars make trailing blanks visible and leave "||" when the cell writes nothing.
        Rep << "|";
        Write_Centered_Cell("ABCDEFGHIJ", c.w);
        Rep << "|";
        EXPECT_EQ(One_Line(cap), std::string("|") + c.expected + "|") << "width " << c.w;
    }
}

TEST(Writers_Lines, OpenRecordsContinueUntilALineEnds) {
    Channel_Capture cap;
    Write_Spaces(2);
    Write_Text10("abc");
    Write_Spaces(0);  // nothing
    // The open record is now 2 blanks, "abc" padded to 10 and a field of 3, which makes the 15
    // characters of lines[0].
    Write_Int_Field(7, 3);
    Write_Blank_Line();  // closes the open record
    Write_Blank_Line();  // an empty line of its own
    Write_Text_Line("kept  ");
    // Drops the trailing blanks but puts one blank in front, unlike Write_Text_Line, which leaves
    // the text as given.
    Write_Trimmed_Line("trimmed   ");
    Write_Text10("cut after ten characters");
    Write_Blank_Line();
    const auto lines = Channel_Capture::Lines(cap.Report());
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "  abc         7");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "kept  ");
    EXPECT_EQ(lines[3], " trimmed");
    EXPECT_EQ(lines[4], "cut after ");
}

// The words live in the shared writers_values and outlast the test, which ends with those of
// system 2 set; code that depends on them must choose its own system first.
TEST(Writers_Unit_Labels, SwitchBetweenSystemsAndKeepOnUnknown) {
    Set_Unit_Labels(1);
    EXPECT_EQ(writers_values.Unit_Depth, "ft");
    EXPECT_EQ(writers_values.Unit_Force, "lbs");
    EXPECT_EQ(writers_values.Unit_Line_Load, "lb/in");
    // Trailing blanks belong to the word: "in-lb   " and "kN-m    " are both eight characters, so
    // text after them keeps its column in either system.
    EXPECT_EQ(writers_values.Unit_Moment_Section, "in-lb   ");

    Set_Unit_Labels(2);
    const std::string si[][2] = {{writers_values.Unit_Depth, "m "},
                                 {writers_values.Unit_Dimension, "mm"},
                                 {writers_values.Unit_Deflection, "m  "},
                                 {writers_values.Unit_Force, "kN "},
                                 {writers_values.Unit_Stress, "kPa "},
                                 {writers_values.Unit_Soil_Stress, "kPa "},
                                 {writers_values.Unit_Line_Load, "kN/m "},
                                 {writers_values.Unit_Unit_Weight, "kN/m3"},
                                 {writers_values.Unit_Subgrade_Modulus, "kN/m3"},
                                 {writers_values.Unit_Moment, "kN-m "},
                                 {writers_values.Unit_Moment_Section, "kN-m    "}};
    for (const auto& pair : si) EXPECT_EQ(pair[0], pair[1]);

    // An unknown system keeps the words of the last one but still sets the pieces.
    writers_values.Unit_Slash = "?";
    // The "?" put in beforehand proves that this call writes the slash, as the earlier calls could
    // have left "/" there.
    Set_Unit_Labels(0);
    EXPECT_EQ(writers_values.Unit_Depth, "m ");
    EXPECT_EQ(writers_values.Unit_Slash, "/");
}

}  // namespace
}  // namespace varek
