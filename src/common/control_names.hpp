// Characters of the input and of names, shown so that each can be seen and none acts on a
// terminal.
//
// A line of the input may hold bytes that a terminal acts on (an escape sequence retitles
// the window or clears the screen), that end a C string (a NUL cuts the line shown), or
// that look like others (a no-break space pasted from a document reads as a blank between
// two numbers, yet separates no items). A message that quotes such a line, and the host
// wherever it prints a name or a line, shows:
//   - each control character (0 to 31 and 127) by its ASCII name in angle brackets:
//     "<NUL>", "<ESC>", "<CR>", "<DEL>", a tab as "<TAB>";
//   - each character beyond ASCII written in UTF-8 by its code point, four hexadecimal
//     digits at least, in upper case: "<U+00A0>", "<U+00E9>", "<U+1F600>";
//   - each byte that is no part of a valid UTF-8 character (a Latin-1 no-break space 0xA0
//     alone, a sequence cut short, an overlong form, a surrogate) by its value: "<0xA0>".
// Printable ASCII is kept. Decoding goes from left to right; a byte that begins no valid
// sequence is shown alone and decoding goes on with the next byte. The engine, the host and
// the fuzz target's output check share these routines.
#pragma once

#include <cstddef>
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

// How the character at the start of a text is shown.
enum class Character_Kind { Plain, Control, Code_Point, Stray_Byte };

struct Shown_Character {
    Character_Kind kind = Character_Kind::Plain;
    std::size_t length = 0;  // bytes of the text it takes (1 but for a UTF-8 sequence)
    std::string name;        // "<ESC>", "<U+00A0>", "<0xA0>"; empty for printable ASCII
};

namespace detail {

inline void Append_Hex(std::string& out, unsigned long value, int min_digits) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = "0123456789ABCDEF"[value % 16];
        value /= 16;
    } while (value != 0 && n < 8);
    for (int k = n; k < min_digits; ++k) out += '0';
    while (n > 0) out += digits[--n];
}

// The valid UTF-8 sequence at the start of `text` (its lead byte 0x80 or above): its length
// and code point; a length of 0 when the bytes begin none (a byte that leads no sequence, a
// sequence cut short, an overlong form, a surrogate, a code point beyond U+10FFFF).
struct Utf8_Sequence {
    std::size_t length = 0;
    unsigned long code = 0;
};

inline Utf8_Sequence Sequence_At(std::string_view text) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // The length a lead byte announces, and the least code point of that length (a smaller
    // one is an overlong form).
    std::size_t length = 0;
    unsigned long code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u, least = 0x10000;
    bool valid = length > 0 && text.size() >= length;
    for (std::size_t i = 1; valid && i < length; ++i) {
        valid = (byte(i) & 0xC0u) == 0x80u;
        code = code << 6 | (byte(i) & 0x3Fu);
    }
    valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid) return {};
    return {length, code};
}

}  // namespace detail

// The bytes the character at the start of `text` (not empty) takes: 1 but for a valid UTF-8
// sequence. What First_Character gives as its length, without making its name.
inline std::size_t Character_Length(std::string_view text) {
    if (static_cast<unsigned char>(text[0]) < 0x80) return 1;
    const std::size_t length = detail::Sequence_At(text).length;
    return length > 0 ? length : 1;
}

// The character at the start of `text` (not empty) and how it is shown.
inline Shown_Character First_Character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    Shown_Character c;
    c.length = 1;
    if (lead < 0x80) {
        c.name = std::string(Control_Name(text[0]));
        c.kind = c.name.empty() ? Character_Kind::Plain : Character_Kind::Control;
        return c;
    }
    const detail::Utf8_Sequence sequence = detail::Sequence_At(text);
    if (sequence.length > 0) {
        c.kind = Character_Kind::Code_Point;
        c.length = sequence.length;
        c.name = "<U+";
        detail::Append_Hex(c.name, sequence.code, 4);
    } else {
        c.kind = Character_Kind::Stray_Byte;
        c.name = "<0x";
        detail::Append_Hex(c.name, lead, 2);
    }
    c.name += '>';
    return c;
}

// The bytes of the longest start of `text` that fits in `width` bytes and ends between two
// characters: a UTF-8 character that would not fit whole is left out, not cut in two. Only
// a byte that continues a character can stand inside one, and only the character that
// begins at the nearest byte before it that does not can reach across the cut; so the cut
// looks at no more than the four bytes before it.
inline std::size_t Whole_Characters(std::string_view text, std::size_t width) {
    if (text.size() <= width) return text.size();
    const auto continues = [&text](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u; };
    if (!continues(width)) return width;
    std::size_t start = width;
    while (start > 0 && width - start < 3 && continues(start)) --start;
    if (continues(start)) return width;  // stray bytes, each a character of its own
    return start + Character_Length(text.substr(start)) > width ? start : width;
}

// Whether `text` holds a character that is shown by a name: a control character or a byte
// beyond ASCII.
inline bool Holds_Named_Character(std::string_view text) {
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u >= 127) return true;
    }
    return false;
}

// `text` with each control character, each character beyond ASCII and each stray byte
// written as its name.
inline std::string With_Characters_Named(std::string_view text) {
    if (!Holds_Named_Character(text)) return std::string(text);
    std::string shown;
    shown.reserve(text.size() + 16);
    for (std::size_t at = 0; at < text.size();) {
        const Shown_Character c = First_Character(text.substr(at));
        if (c.name.empty())
            shown += text[at];
        else
            shown += c.name;
        at += c.length;
    }
    return shown;
}

}  // namespace varek
