#include "common/control_names.hpp"

#include <gtest/gtest.h>

#include <string>

namespace varek {
namespace {

// Every byte a terminal may act on gets a name; every other byte, UTF-8 text included, is kept.
TEST(Control_Names, EveryControlCharacterAndOnlyThoseIsNamed) {
    for (int c = 0; c < 256; ++c) {
        const std::string_view name = Control_Name(static_cast<char>(c));
        const bool control = c < 32 || c == 127;
        EXPECT_EQ(!name.empty(), control) << c;
        if (control) {
            EXPECT_TRUE(name.size() >= 4 && name.front() == '<' && name.back() == '>') << c;
        }
    }
    EXPECT_EQ(With_Controls_Named(std::string("a\0b\tc\x1b[2J\r\x7f", 11)), "a<NUL>b<TAB>c<ESC>[2J<CR><DEL>");
    EXPECT_EQ(With_Controls_Named("Sol \xc3\xa9tude \xe2\x80\x94 60 ft"), "Sol \xc3\xa9tude \xe2\x80\x94 60 ft");
    EXPECT_FALSE(Holds_Control("plain text"));
    EXPECT_TRUE(Holds_Control(std::string(1, '\0')));
}

}  // namespace
}  // namespace varek
