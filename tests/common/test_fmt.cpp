// Expected strings are those a Fortran run-time library writes for the same edit descriptors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/channel.hpp"
#include "common/fmt.hpp"

namespace varek::fmt {
namespace {

struct Real_Case {
    char kind;  // 'F' or 'E'
    int w, d;
    double x;
    const char* expected;
};

TEST(Fmt, RealFieldsMatchFortranEditDescriptors) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Real_Case cases[] = {
        {'F', 5, 2, 0.125, " 0.12"},   // ties to even on the binary value
        {'F', 5, 2, 0.375, " 0.38"},
        {'F', 3, 0, 2.5, " 2."},
        {'F', 5, 0, 1234.6, "1235."},  // Fw.0 keeps its point
        {'F', 5, 2, -0.001, "-0.00"},
        {'F', 4, 3, 0.5, ".500"},      // leading zero dropped when one short
        {'F', 5, 3, -0.5, "-.500"},
        {'F', 6, 3, -0.5, "-0.500"},
        {'F', 0, 4, 0.5, ".5000"},     // F0.d drops it too
        {'F', 0, 4, -0.5, "-.5000"},
        {'F', 0, 0, 0.4, "0."},
        {'F', 0, 3, 0.0, ".000"},
        {'F', 0, 3, 12.5, "12.500"},
        {'F', 15, 3, 0.0123, "          0.012"},
        {'F', 11, 4, -1000.0, " -1000.0000"},
        {'F', 4, 2, -0.5, "-.50"},
        {'F', 8, 3, -0.0, "  -0.000"},
        {'F', 3, 1, 123.0, "123.0"},  // too wide: the least wider field, not asterisks
        {'E', 15, 7, 1.0e-5, "  1.0000000E-05"},
        {'E', 15, 7, -2.5e10, " -2.5000000E+10"},
        {'E', 15, 7, 0.0, "  0.0000000E+00"},
        {'E', 12, 4, 1.5e100, "  1.5000+100"},  // a three-digit exponent drops its E
        {'E', 12, 4, 1.5e-100, "  1.5000-100"},
        {'E', 9, 4, 1.5, "1.5000E+00"},
        {'E', 10, 3, 9.9996, " 1.000E+01"},
        {'E', 12, 4, -0.0, " -0.0000E+00"},
        {'F', 10, 3, inf, "  Infinity"},
        {'F', 10, 3, -inf, " -Infinity"},
        {'F', 5, 3, -inf, " -Inf"},
        {'F', 3, 3, -inf, "***"},  // not finite: the result guard's, as it was
        {'F', 10, 3, nan, "       NaN"},
        {'F', 2, 0, nan, "**"},
        {'E', 15, 7, inf, "       Infinity"},
    };
    for (const auto& c : cases) {
        const std::string got = c.kind == 'F' ? Fixed(c.w, c.d, c.x) : Sci(c.w, c.d, c.x);
        EXPECT_EQ(got, c.expected) << c.kind << c.w << '.' << c.d << " of " << c.x;
    }
}

TEST(Fmt, IntegerFields) {
    EXPECT_EQ(Int(5, 7, 3), "  007");
    EXPECT_EQ(Int(5, -7, 3), " -007");
    EXPECT_EQ(Int(0, -712), "-712");
    EXPECT_EQ(Int(4, 123456), "123456");
    EXPECT_EQ(Int(4, 0, 0), "    ");
    EXPECT_EQ(Int(5, 42), "   42");
    EXPECT_EQ(Int(0, std::numeric_limits<long long>::min()), "-9223372036854775808");
}

// A value too wide for its field takes the least wider field: what the descriptor of
// that width writes. A value that fits keeps its field, to the column.
TEST(Fmt, ValueTooWideForItsFieldIsWrittenWhole) {
    const struct {
        Field f;
        bool comma;
        const char* expected;
    } cases[] = {
        {F(6, 3, 12.5), false, "12.500"},         // fits exactly
        {F(6, 3, 0.25), false, " 0.250"},
        {F(6, 3, 176.75), false, "176.750"},      // one digit over
        {F(6, 3, -12.5), false, "-12.500"},       // the sign is the one over
        {F(12, 5, -153982.0), false, "-153982.00000"},
        {F(5, 3, -0.5), false, "-.500"},          // one short of the leading zero: fits without it
        {F(3, 3, 0.5), false, ".500"},            // the least wider field has no room for it either
        {F(3, 3, -0.5), false, "-.500"},
        {F(4, 1, 99.96), false, "100.0"},          // rounding carries into one more digit
        {F(12, 3, 1.0e17), false, "100000000000000000.000"},
        {F(5, 0, 123456.0), false, "123456."},
        {F(6, 2, 4489.45), true, "4489,45"},      // decimal comma
        {F(4, 1, -123.25), true, "-123,2"},
        {ES(9, 4, 1.5), false, "1.5000E+00"},     // E-format
        {ES(10, 4, -1.5), false, "-1.5000E+00"},
        {ES(11, 4, -1.5), false, "-1.5000E+00"},  // fits exactly
        {ES(9, 4, 1.5e100), false, "1.5000+100"},
        {ES(9, 4, -2.5e10), true, "-2,5000E+10"},
        {I(4, 12345), false, "12345"},
        {I(4, -1234), false, "-1234"},
        {I(4, 1234), false, "1234"},
        {I(2, 3, 7), false, "007"},               // Iw.m: the m digits make it wider
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.f, c.comma), c.expected) << c.expected;
}

// Appended to a record, a widened value keeps one blank from a character before it, so
// that a reader splitting on blanks still finds it; a value that fits adds none.
TEST(Fmt, WidenedValueStaysApartFromWhatPrecedesIt) {
    const struct {
        const char* record;
        Field f;
        const char* expected;
    } cases[] = {
        {"", F(6, 3, 176.75), "176.750"},                // nothing precedes it
        {"x =", F(6, 3, 176.75), "x = 176.750"},
        {"x = ", F(6, 3, 176.75), "x = 176.750"},         // a blank already does it
        {"  1.25", F(7, 2, 37865938.0), "  1.25 37865938.00"},
        {"  1.25", ES(9, 4, -1.5), "  1.25 -1.5000E+00"},
        {"    12", I(3, 1234), "    12 1234"},
        {"  1.25", F(6, 3, 12.5), "  1.2512.500"},       // fits exactly: its field, as ever
    };
    for (const auto& c : cases) {
        std::string record = c.record;
        Append(record, c.f);
        EXPECT_EQ(record, c.expected);
    }
}

TEST(Fmt, DecimalCommaReplacesOnlyTheSeparator) {
    EXPECT_EQ(Fixed(8, 3, 12.345, true), "  12,345");
    EXPECT_EQ(Sci(12, 4, -2.5e10, true), " -2,5000E+10");
    EXPECT_EQ(Format(F(5, 0, 1234.6), true), "1235,");
    EXPECT_EQ(Format(F(4, 0, 12345.6), true), "12346,");
}

TEST(Fmt, TextFieldsAndComparisons) {
    EXPECT_EQ(Text("abc", 5), "abc  ");
    EXPECT_EQ(Text("abcdef", 3), "abc");
    EXPECT_EQ(Format(A("xy")), "xy");
    EXPECT_EQ(Format(X(3)), "   ");
    EXPECT_TRUE(Same_Text("SoftClay  ", "SoftClay"));
    EXPECT_FALSE(Same_Text(" SoftClay", "SoftClay"));
}

// A text cut to its field ends between two characters: a character that does not fit whole
// gives way to blanks, so the field keeps its width and the report no half character.
TEST(Fmt, TextCutToItsFieldEndsBetweenCharacters) {
    const std::string euro = "\xe2\x82\xac";
    struct Case {
        std::string text;
        int w;
        std::string field;
    };
    const Case cases[] = {
        {"ab" + euro, 4, "ab  "},
        {"ab" + euro, 5, "ab" + euro},
        {"a" + euro + "b", 4, "a" + euro},
        {"ab\x82\x82", 3, "ab\x82"},  // a stray byte is a character of its own
        {"a\xf0\x9f\x98\x80", 4, "a   "},
        {"a\xe2\x82X", 3, "a\xe2\x82"},  // a character left unfinished is stray bytes
        {"a\xc0\xaf", 2, "a\xc0"},  // so is an overlong form
        {"a\xed\xa0\x80", 3, "a\xed\xa0"},  // and a surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(c.text, c.w), c.field) << c.w;
        EXPECT_EQ(Format(A(c.text, c.w)), c.field) << c.w;
    }
}

}  // namespace
}  // namespace varek::fmt

namespace varek {
namespace {

TEST(Channel, BuildsRecordsWithTabsAndDecimalMode) {
    const std::string path = ::testing::TempDir() + "varek_channel_test.txt";
    Channel ch{true};
    ASSERT_TRUE(ch.Open(path));
    ch.Set_Decimal_Comma(true);
    ch << fmt::I(5, 3) << fmt::F(8, 2, 1.5) << fmt::T(20) << "tail";
    ch.End_Line();
    ch.Line("second");
    ch.Close();
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "    3    1,50      tail\nsecond\n");
}

// Within a record the columns after a widened number move right with it: a number that
// fills its field right after it keeps one blank from it, and a tab lands as far right of
// its column as the widening moved the record, never inside the number.
TEST(Channel, WidenedNumbersMoveTheRestOfTheRecord) {
    Channel ch{true};
    ch << fmt::I(3, 1) << fmt::F(7, 2, 1.25) << fmt::F(7, 2, 37865938.0) << fmt::F(7, 2, 1234.56) << fmt::T(30)
       << "Name";
    EXPECT_EQ(ch.Pending(), "  1   1.25 37865938.00 1234.56     Name");
    ch.End_Line();
    // A record without a widened number keeps its columns.
    ch << fmt::I(3, 1) << fmt::F(7, 2, 1.25) << fmt::F(7, 2, 1234.56) << fmt::T(30) << "Name";
    EXPECT_EQ(ch.Pending(), "  1   1.251234.56            Name");
    ch.End_Line();
    // A tab back to the widened number's own columns lands after it.
    ch << "x" << fmt::I(3, 123456) << fmt::T(3) << "y";
    EXPECT_EQ(ch.Pending(), "x 123456 y");
    ch.End_Line();
    // Written over the record after a tab back, a widened number still sees what precedes it.
    ch << "abcdefgh" << fmt::T(3) << fmt::I(2, 1234);
    EXPECT_EQ(ch.Pending(), "ab 1234h");
}

TEST(Channel, PlotChannelNeverUsesComma) {
    Channel plot{false};
    plot.Set_Decimal_Comma(true);
    plot << fmt::ES(15, 7, 1.0);
    EXPECT_EQ(plot.Pending(), "  1.0000000E+00");
}

TEST(Channel, RewindDropsEverythingWrittenBefore) {
    const std::string path = ::testing::TempDir() + "varek_channel_rewind.txt";
    Channel ch{true};
    ASSERT_TRUE(ch.Open(path));
    ch.Line("reader output");
    ch.Rewind();
    ch.Line("report");
    ch.Close();
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    char buf[256] = {};
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(buf, n), "report\n");
}

}  // namespace
}  // namespace varek
