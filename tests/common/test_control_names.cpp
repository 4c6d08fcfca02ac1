#include "common/control_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace varek {
namespace {

// Every byte a terminal may act on gets a name; printable ASCII is kept.
TEST(Control_Names, EveryControlCharacterAndOnlyThoseIsNamed) {
    for (int c = 0; c < 256; ++c) {
        const std::string_view name = Control_Name(static_cast<char>(c));
        const bool control = c < 32 || c == 127;
        EXPECT_EQ(!name.empty(), control) << c;
        if (control) {
            EXPECT_TRUE(name.size() >= 4 && name.front() == '<' && name.back() == '>') << c;
        }
    }
    EXPECT_FALSE(Holds_Named_Character("plain text ~!@#$%^&*()_+{}|:\"<>?"));
    EXPECT_TRUE(Holds_Named_Character(std::string(1, '\0')));
    EXPECT_TRUE(Holds_Named_Character("\xc2\xa0"));
}

// Characters beyond ASCII by code point where UTF-8 holds them; every byte that is no part
// of a valid UTF-8 character by its value, decoding going on with the next byte.
TEST(Control_Names, TextIsShownByNamesCodePointsAndByteValues) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {std::string("a\0b\tc\x1b[2J\r\x7f", 11), "a<NUL>b<TAB>c<ESC>[2J<CR><DEL>"},
        {"30000\xc2\xa0" "1200000", "30000<U+00A0>1200000"},                     // no-break space
        {"Sol \xc3\xa9tude \xe2\x80\x94 60 ft", "Sol <U+00E9>tude <U+2014> 60 ft"},  // 2 and 3 bytes
        {"\xf0\x9f\x98\x80!", "<U+1F600>!"},                                      // 4 bytes
        {"\xf4\x8f\xbf\xbf", "<U+10FFFF>"},                                       // the last code point
        {"\xef\xbb\xbfVAREKP9", "<U+FEFF>VAREKP9"},                               // a byte-order mark
        {"\xc2\x9b" "2J", "<U+009B>2J"},                                          // a C1 control
        {"30000\xa0" "1200000", "30000<0xA0>1200000"},                            // Latin-1 alone
        {"\xe2\x80", "<0xE2><0x80>"},                                             // cut short at the end
        {"\xe2\x80x", "<0xE2><0x80>x"},                                           // cut short inside
        {"\xc0\xaf", "<0xC0><0xAF>"},                                             // overlong "/"
        {"\xe0\x80\xaf", "<0xE0><0x80><0xAF>"},                                   // overlong, 3 bytes
        {"\xed\xa0\x80", "<0xED><0xA0><0x80>"},                                   // a surrogate
        {"\xf4\x90\x80\x80", "<0xF4><0x90><0x80><0x80>"},                         // beyond U+10FFFF
        {"\xff\xfe", "<0xFF><0xFE>"},
        {"\xc3\xa9\xa9", "<U+00E9><0xA9>"},  // a continuation byte too many
    };
    for (const Case& c : cases) EXPECT_EQ(With_Characters_Named(c.text), c.shown) << c.shown;
    const Shown_Character nbsp = First_Character("\xc2\xa0x");
    EXPECT_EQ(nbsp.kind, Character_Kind::Code_Point);
    EXPECT_EQ(nbsp.length, 2u);
    EXPECT_EQ(First_Character("\xa0").kind, Character_Kind::Stray_Byte);
    EXPECT_EQ(First_Character("\x1b").kind, Character_Kind::Control);
    EXPECT_EQ(First_Character("x").name, "");
}

}  // namespace
}  // namespace varek
