#include "common/fmt.hpp"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <utility>

namespace varek::fmt {
namespace {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// Padded in place: the body is the caller's own, moved in.
std::string Right(std::string body, int w) {
    if (w <= 0) return body;
    if (static_cast<int>(body.size()) > w) return Stars(w);
    body.insert(0, static_cast<std::size_t>(w) - body.size(), ' ');
    return body;
}

// Non-finite values: "NaN", "Infinity" or "Inf" with the sign of a negative value.
std::string Non_Finite(double x, int w) {
    if (std::isnan(x)) {
        if (w == 0) return "NaN";
        return w < 3 ? Stars(w) : Right("NaN", w);
    }
    const bool neg = std::signbit(x);
    const std::string sign = neg ? "-" : "";
    if (w == 0) return sign + "Infinity";
    if (w >= 8 + static_cast<int>(sign.size())) return Right(sign + "Infinity", w);
    if (w >= 3 + static_cast<int>(sign.size())) return Right(sign + "Inf", w);
    return Stars(w);
}

void Use_Comma(std::string& s, bool decimal_comma) {
    if (!decimal_comma) return;
    for (char& c : s)
        if (c == '.') c = ',';
}

}  // namespace

std::string Int(int w, long long n, int m) {
    std::string digits;
    if (!(m == 0 && n == 0)) digits = std::to_string(n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n));
    if (m > 0 && static_cast<int>(digits.size()) < m)
        digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    if (n < 0) digits.insert(0, 1, '-');
    return Right(std::move(digits), w);
}

// Shortest buffer that holds any %.*f text of a double: 309 integer digits, sign, point.
constexpr int Fixed_Headroom = 320;

std::string Fixed(int w, int d, double x, bool decimal_comma) {
    if (d < 0) d = 0;
    if (!std::isfinite(x)) return Non_Finite(x, w);
    // to_chars with a precision rounds the exact binary value to nearest, ties to even,
    // digit for digit as %.*f does, without the cost of printf.
    char stack[Fixed_Headroom + 64];
    std::string heap;
    char* first = stack;
    std::size_t room = sizeof stack;
    if (d > 60) {
        heap.resize(static_cast<std::size_t>(Fixed_Headroom + d));
        first = heap.data();
        room = heap.size();
    }
    const auto [end, ec] = std::to_chars(first, first + room, x, std::chars_format::fixed, d);
    std::string s(first, ec == std::errc() ? end : first);
    if (d == 0) s += '.';  // Fw.0 keeps its point
    // The optional leading zero: dropped in F0.d, and when the field is one short.
    const bool neg = !s.empty() && s[0] == '-';
    const std::size_t zero_at = neg ? 1 : 0;
    const bool has_leading_zero = s.size() > zero_at + 1 && s[zero_at] == '0' && s[zero_at + 1] == '.';
    if (has_leading_zero && d > 0 && (w == 0 || static_cast<int>(s.size()) == w + 1))
        s.erase(zero_at, 1);
    Use_Comma(s, decimal_comma);
    return Right(std::move(s), w);
}

std::string Sci(int w, int d, double x, bool decimal_comma) {
    if (d < 0) d = 0;
    if (!std::isfinite(x)) return Non_Finite(x, w);
    char stack[128];
    std::string heap;
    char* first = stack;
    std::size_t room = sizeof stack;
    if (d > 100) {
        heap.resize(static_cast<std::size_t>(d + 32));
        first = heap.data();
        room = heap.size();
    }
    // "d.ddde+XX": the mantissa as %.*E writes it, the exponent taken apart below.
    const auto [end, ec] = std::to_chars(first, first + room, x, std::chars_format::scientific, d);
    const std::string_view s(first, ec == std::errc() ? static_cast<std::size_t>(end - first) : 0);
    const std::size_t e = s.find('e');
    if (e == std::string_view::npos) return Stars(w);
    std::string out(s.substr(0, e));
    if (d == 0) out += '.';
    const char esign = s[e + 1];
    int expo = 0;
    for (std::size_t k = e + 2; k < s.size(); ++k) expo = 10 * expo + (s[k] - '0');
    // At least two exponent digits after "E"; beyond 99 the "E" gives way to the third digit.
    if (expo <= 99) {
        out += 'E';
        out += esign;
        out += static_cast<char>('0' + expo / 10);
        out += static_cast<char>('0' + expo % 10);
    } else {
        out += esign;
        out += static_cast<char>('0' + expo / 100);
        out += static_cast<char>('0' + expo / 10 % 10);
        out += static_cast<char>('0' + expo % 10);
    }
    Use_Comma(out, decimal_comma);
    return Right(std::move(out), w);
}

std::string Text(std::string_view s, int w) {
    if (w < 0) return std::string(s);
    std::string out(s.substr(0, static_cast<std::size_t>(w)));
    out.resize(static_cast<std::size_t>(w), ' ');
    return out;
}

std::string Format(const Field& f, bool decimal_comma) {
    switch (f.kind) {
        case Kind::Int: return Int(f.w, f.n, f.d);
        case Kind::Fixed: return Fixed(f.w, f.d, f.x, decimal_comma);
        case Kind::Sci: return Sci(f.w, f.d, f.x, decimal_comma);
        case Kind::Text: return Text(f.s, f.w);
        case Kind::Blanks: return std::string(static_cast<std::size_t>(f.w > 0 ? f.w : 0), ' ');
        case Kind::Tab: return {};
    }
    return {};
}

std::string_view Trim_Right(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
    return s.substr(0, n);
}

std::string_view Trim_Left(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    return s.substr(i);
}

std::string Pad_Right(std::string_view s, int w) { return Text(s, w); }

bool Same_Text(std::string_view a, std::string_view b) { return Trim_Right(a) == Trim_Right(b); }

}  // namespace varek::fmt
