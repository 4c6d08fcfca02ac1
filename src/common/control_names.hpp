// Control characters of the input, shown by name wherever a message quotes the input's text.
//
// A line of the input may hold bytes that a terminal acts on (an escape sequence retitles
// the window or clears the screen) or that end a C string (a NUL cuts the line shown). A
// message that quotes such a line shows each of them by its ASCII name in angle brackets:
// "<NUL>", "<ESC>", "<CR>", "<DEL>", a tab as "<TAB>". Every other byte is kept, so that
// the text of a line in UTF-8 reads as written. The engine, the host that prints the
// engine's blocks on the console and the fuzz target's output check share this one table.
#pragma once

#include <string>
#include <string_view>

namespace varek {

// The name of `c` in angle brackets when it is a control character (0 to 31 and 127);
// empty otherwise.
inline std::string_view Control_Name(char c) {
    static constexpr std::string_view k_Names[32] = {
        "<NUL>", "<SOH>", "<STX>", "<ETX>", "<EOT>", "<ENQ>", "<ACK>", "<BEL>", "<BS>",  "<TAB>", "<LF>",
        "<VT>",  "<FF>",  "<CR>",  "<SO>",  "<SI>",  "<DLE>", "<DC1>", "<DC2>", "<DC3>", "<DC4>", "<NAK>",
        "<SYN>", "<ETB>", "<CAN>", "<EM>",  "<SUB>", "<ESC>", "<FS>",  "<GS>",  "<RS>",  "<US>"};
    const auto u = static_cast<unsigned char>(c);
    if (u < 32) return k_Names[u];
    if (u == 127) return "<DEL>";
    return {};
}

inline bool Holds_Control(std::string_view text) {
    for (const char c : text)
        if (!Control_Name(c).empty()) return true;
    return false;
}

// `text` with each control character written as its name.
inline std::string With_Controls_Named(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const std::string_view name = Control_Name(c);
        if (name.empty())
            shown += c;
        else
            shown += name;
    }
    return shown;
}

}  // namespace varek
