#include "common/fmt.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

#include "common/control_names.hpp"

namespace varek::fmt {
namespace {

std::string Stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// Padded in place: the body is the caller's own, moved in. A body wider than its field
// is the field itself (a text of its own has nothing before it to keep apart from).
std::string Right(std::string body, int w) {
    if (w <= 0 || static_cast<int>(body.size()) >= w) return body;
    body.insert(0, static_cast<std::size_t>(w) - body.size(), ' ');
    return body;
}

// Makes room at the end of out for a body of `size` characters in a field of w columns
// (w <= 0: as wide as the body) and returns the end of the room; the body is written
// backwards from there, the blanks before it are in place. A body wider than its field
// takes the least wider field, the body itself, after one blank when out ends in
// another character, so that the value stays apart from what precedes it. Inlined into
// every number writer: a call of its own costs a number field more than its room.
[[gnu::always_inline]] inline char* Field_End(std::string& out, std::size_t size, int w) {
    std::size_t columns = size;
    if (w > 0 && size <= static_cast<std::size_t>(w))
        columns = static_cast<std::size_t>(w);
    else if (w > 0 && !out.empty() && out.back() != ' ')
        ++columns;
    out.append(columns, ' ');
    return out.data() + out.size();
}

// Appends the body right-aligned in w columns, by the rule of Field_End.
void Append_Right(std::string& out, std::string_view body, int w) {
    char* end = Field_End(out, body.size(), w);
    if (!body.empty()) std::memcpy(end - body.size(), body.data(), body.size());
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

constexpr std::uint64_t Powers_Of_Ten[20] = {1ULL,
                                             10ULL,
                                             100ULL,
                                             1000ULL,
                                             10000ULL,
                                             100000ULL,
                                             1000000ULL,
                                             10000000ULL,
                                             100000000ULL,
                                             1000000000ULL,
                                             10000000000ULL,
                                             100000000000ULL,
                                             1000000000000ULL,
                                             10000000000000ULL,
                                             100000000000000ULL,
                                             1000000000000000ULL,
                                             10000000000000000ULL,
                                             100000000000000000ULL,
                                             1000000000000000000ULL,
                                             10000000000000000000ULL};

// "00" "01" ... "99": the digits are written two at a time.
constexpr auto Digit_Pairs = [] {
    std::array<char, 200> pairs{};
    for (int k = 0; k < 100; ++k) {
        pairs[static_cast<std::size_t>(2 * k)] = static_cast<char>('0' + k / 10);
        pairs[static_cast<std::size_t>(2 * k + 1)] = static_cast<char>('0' + k % 10);
    }
    return pairs;
}();

// The number of decimal digits of q (1 for 0): log10 from the bit width (1233 / 4096
// is log10 2 from below), corrected by one comparison.
int Digit_Count(std::uint64_t q) {
    const int t = (static_cast<int>(std::bit_width(q)) * 1233) >> 12;
    const int count = t + 1 - (q < Powers_Of_Ten[t] ? 1 : 0);
    return count > 0 ? count : 1;
}

void Put_Pair(char* at, std::uint32_t v) { std::memcpy(at, Digit_Pairs.data() + 2 * v, 2); }

// The four digits of v < 10^4 ending at end: two pairs from one division.
void Put_4(char* end, std::uint32_t v) {
    const std::uint32_t high = v / 100;
    Put_Pair(end - 4, high);
    Put_Pair(end - 2, v - 100 * high);
}

// Writes the `count` lowest digits of q backwards, ending at p (zeros once q runs out),
// moves p to the first of them and returns q without them. Eight digits at a time,
// taken apart in 32-bit halves, so that their divisions do not wait on each other.
[[gnu::always_inline]] inline std::uint64_t Put_Digits(char*& p, std::uint64_t q, int count) {
    for (; count >= 8; count -= 8) {
        const std::uint64_t rest = q / 100000000;
        const auto v = static_cast<std::uint32_t>(q - rest * 100000000);
        const std::uint32_t high = v / 10000;
        Put_4(p, v - 10000 * high);
        Put_4(p - 4, high);
        p -= 8;
        q = rest;
    }
    if (count >= 4) {
        const std::uint64_t rest = q / 10000;
        Put_4(p, static_cast<std::uint32_t>(q - rest * 10000));
        p -= 4;
        q = rest;
        count -= 4;
    }
    if (count >= 2) {
        const std::uint64_t rest = q / 100;
        p -= 2;
        Put_Pair(p, static_cast<std::uint32_t>(q - rest * 100));
        q = rest;
    }
    if ((count & 1) != 0) {
        *--p = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    return q;
}

// Iw.m: the digits, at least m of them (none for Iw.0 of 0), written where they end up.
void Append_Int(std::string& out, int w, long long n, int m) {
    const unsigned long long magnitude = n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n);
    int count = m == 0 && n == 0 ? 0 : Digit_Count(magnitude);
    if (m > count) count = m;
    char* p = Field_End(out, static_cast<std::size_t>(count + (n < 0 ? 1 : 0)), w);
    Put_Digits(p, magnitude, count);
    if (n < 0) *--p = '-';
}

}  // namespace

std::string Int(int w, long long n, int m) {
    std::string out;
    Append_Int(out, w, n, m);
    return out;
}

// Shortest buffer that holds any %.*f text of a double: 309 integer digits, sign, point.
constexpr int Fixed_Headroom = 320;

namespace {

// |x| 10^d rounded to the nearest integer, ties to even, for the values of a report
// (below 1e18, at most 19 decimals): from the exact binary value x = m 2^e by integer
// arithmetic, the digits of the %.*f text of x with the point d digits from the right.
// False when the value is outside that range (the general conversion takes it).
bool Fixed_By_Integers(double x, int d, std::uint64_t& q_out) {
    if (d > 19) return false;
    const double a = std::fabs(x);
    if (!(a < 1.0e18)) return false;
    using u128 = unsigned __int128;
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int e = biased == 0 ? -1074 : biased - 1075;
    u128 q = 0;
    if (e >= 0) {
        q = (static_cast<u128>(m) << e) * Powers_Of_Ten[d];  // below 2^60 x 10^19
    } else {
        const u128 n = static_cast<u128>(m) * Powers_Of_Ten[d];  // below 2^117
        const int s = -e;
        if (s < 118) {  // else n is below half of 2^s: it rounds to 0
            q = n >> s;
            const u128 rest = n - (q << s), half = u128{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        }
    }
    if (q > std::numeric_limits<std::uint64_t>::max()) return false;
    q_out = static_cast<std::uint64_t>(q);
    return true;
}

// 1e-16 ... 1e19 as doubles (the negative powers rounded: the digits decide in the end).
constexpr double Decimal_Powers[36] = {1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
                                       1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
                                       1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                                       1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19};

// The %.*E digits of x for the values of a report (1e-15 up to 1e18, at most 17
// decimals), from the exact binary value x = m 2^e by integer arithmetic: the d + 1
// significant digits rounded to nearest, ties to even, into q, and the decimal
// exponent. False when the value is outside that range.
bool Sci_By_Integers(double x, int d, std::uint64_t& q_out, int& E) {
    if (d > 17) return false;
    const double a = std::fabs(x);
    if (!(a >= 1.0e-15 && a < 1.0e18)) return false;
    using u128 = unsigned __int128;
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int e = biased - 1075;
    // x 10^(d - E) rounded, for a trial decimal exponent E.
    auto scaled = [&](int E_trial) -> u128 {
        const int j = d - E_trial;
        if (j >= 0) {
            if (j > 19) return 0;
            const u128 n = static_cast<u128>(m) * Powers_Of_Ten[j];
            if (e >= 0) return n << e;
            const int s = -e;
            u128 q = n >> s;
            const u128 rest = n - (q << s), half = u128{1} << (s - 1);
            if (rest > half || (rest == half && (q & 1) != 0)) ++q;
            return q;
        }
        if (-j > 19) return 0;
        // Below 2^60 both: n is x itself or its mantissa, the divisor at most n.
        const std::uint64_t n = e >= 0 ? m << e : m;
        const std::uint64_t divisor = e >= 0 ? Powers_Of_Ten[-j] : Powers_Of_Ten[-j] << -e;
        std::uint64_t q = n / divisor;
        const std::uint64_t rest = n - q * divisor;
        if (rest > divisor - rest || (rest == divisor - rest && (q & 1) != 0)) ++q;
        return q;
    };
    // floor(log10 a) or one less, from the binary exponent: e2 log10(2), with
    // log10(2) as 78913 / 2^18; then one comparison with the next power of ten, so that
    // the digits are mostly found at the first try.
    E = ((biased - 1023) * 78913) >> 18;
    if (E + 1 >= -16 && E + 1 <= 19 && a >= Decimal_Powers[E + 1 + 16]) ++E;
    u128 q = scaled(E);
    // The estimate of E may be one off, and rounding may carry into one more digit.
    for (int tries = 0; tries < 3; ++tries) {
        if (q >= Powers_Of_Ten[d + 1]) q = scaled(++E);
        else if (q < Powers_Of_Ten[d]) q = scaled(--E);
        else break;
    }
    if (q < Powers_Of_Ten[d] || q >= Powers_Of_Ten[d + 1]) return false;
    q_out = static_cast<std::uint64_t>(q);
    return true;
}
}  // namespace

void Append_Fixed(std::string& out, int w, int d, double x, bool decimal_comma) {
    if (d < 0) d = 0;
    if (!std::isfinite(x)) {
        out += Non_Finite(x, w);
        return;
    }
    const char point = decimal_comma ? ',' : '.';
    std::uint64_t q = 0;
    if (Fixed_By_Integers(x, d, q)) {
        // Written backwards from the digits of q, in one pass, where the field ends up.
        const int count = Digit_Count(q);
        const bool neg = std::signbit(x);
        int whole = count > d ? count - d : 1;  // digits before the point ("0" for a fraction)
        std::size_t size = (neg ? 1 : 0) + static_cast<std::size_t>(whole + 1 + d);  // Fw.0 keeps its point
        // The optional leading zero: dropped in F0.d, and when the field is short of it (a
        // value wider than its field takes the least wider field, which has no room for it).
        if (count <= d && (w == 0 || size > static_cast<std::size_t>(w))) {
            whole = 0;
            --size;
        }
        char* p = Field_End(out, size, w);
        q = Put_Digits(p, q, d);
        *--p = point;
        Put_Digits(p, q, whole);
        if (neg) *--p = '-';
        return;
    }
    // The general conversion: to_chars with a precision rounds the exact binary value to
    // nearest, ties to even, digit for digit as %.*f does.
    char stack[Fixed_Headroom + 64];
    std::string heap;
    char* first = stack;
    std::size_t room = sizeof stack;
    if (d > 60) {
        heap.resize(static_cast<std::size_t>(Fixed_Headroom + d));
        first = heap.data();
        room = heap.size();
    }
    const auto [general_end, ec] = std::to_chars(first, first + room, x, std::chars_format::fixed, d);
    char* end = ec == std::errc() ? general_end : first;
    if (d == 0) *end++ = '.';  // the buffers keep room for it
    const std::size_t size = static_cast<std::size_t>(end - first);
    const std::size_t zero_at = size > 0 && first[0] == '-' ? 1 : 0;
    const bool has_leading_zero = size > zero_at + 1 && first[zero_at] == '0' && first[zero_at + 1] == '.';
    if (has_leading_zero && d > 0 && (w == 0 || static_cast<int>(size) > w)) {
        std::memmove(first + zero_at, first + zero_at + 1, size - zero_at - 1);
        --end;
    }
    if (decimal_comma) std::replace(first, end, '.', point);
    Append_Right(out, std::string_view(first, static_cast<std::size_t>(end - first)), w);
}

std::string Fixed(int w, int d, double x, bool decimal_comma) {
    std::string out;
    Append_Fixed(out, w, d, x, decimal_comma);
    return out;
}

// The exponent of ESw.d after the digits, four characters: "E" and two digits at least;
// beyond 99 the "E" gives way to the third digit. Written backwards, ending at p.
void Put_Exponent(char*& p, char esign, int expo) {
    Put_Digits(p, static_cast<std::uint64_t>(expo), expo <= 99 ? 2 : 3);
    *--p = esign;
    if (expo <= 99) *--p = 'E';
}

void Append_Sci(std::string& out, int w, int d, double x, bool decimal_comma) {
    if (d < 0) d = 0;
    if (!std::isfinite(x)) {
        out += Non_Finite(x, w);
        return;
    }
    const char point = decimal_comma ? ',' : '.';
    const bool neg = std::signbit(x);
    std::uint64_t q = 0;
    int E = 0;
    if (Sci_By_Integers(x, d, q, E)) {
        // Sign, d + 1 digits with the point, exponent: written backwards in one pass.
        const int expo = E < 0 ? -E : E;
        const std::size_t size = (neg ? 1 : 0) + static_cast<std::size_t>(d) + 6;
        char* p = Field_End(out, size, w);
        Put_Exponent(p, E < 0 ? '-' : '+', expo);
        q = Put_Digits(p, q, d);
        *--p = point;
        *--p = static_cast<char>('0' + q);
        if (neg) *--p = '-';
        return;
    }
    // The general conversion: "d.ddde+XX", the mantissa as %.*E writes it, the exponent
    // taken apart and written again.
    char stack[128];
    std::string heap;
    char* first = stack;
    std::size_t room = sizeof stack;
    if (d > 100) {
        heap.resize(static_cast<std::size_t>(d + 32));
        first = heap.data();
        room = heap.size();
    }
    const auto [end, ec] = std::to_chars(first, first + room, x, std::chars_format::scientific, d);
    const std::string_view s(first, ec == std::errc() ? static_cast<std::size_t>(end - first) : 0);
    const std::size_t e = s.find('e');
    if (e == std::string_view::npos) {
        out += Stars(w);
        return;
    }
    const char esign = s[e + 1];
    int expo = 0;
    for (std::size_t k = e + 2; k < s.size(); ++k) expo = 10 * expo + (s[k] - '0');
    char* body = first + e;  // the mantissa stays where it was written
    if (d == 0) *body++ = '.';
    char* const body_end = body + 4;
    char* p = body_end;
    Put_Exponent(p, esign, expo);
    if (decimal_comma) std::replace(first, body, '.', point);
    Append_Right(out, std::string_view(first, static_cast<std::size_t>(body_end - first)), w);
}

std::string Sci(int w, int d, double x, bool decimal_comma) {
    std::string out;
    Append_Sci(out, w, d, x, decimal_comma);
    return out;
}

std::string Trimmed_Fixed(int w, int d, double x, bool decimal_comma) {
    return std::string(Trim_Right(Trim_Left(Fixed(w, d, x, decimal_comma))));
}

namespace {

// Out of line: a text longer than its field is rare, and the cut's decoding would weigh on
// every field written.
[[gnu::noinline]] std::size_t Cut_Between_Characters(std::string_view s, std::size_t w) {
    return Whole_Characters(s, w);
}

std::size_t Kept_In_Field(std::string_view s, std::size_t w) {
    return s.size() <= w ? s.size() : Cut_Between_Characters(s, w);
}

}  // namespace

std::string Text(std::string_view s, int w) {
    if (w < 0) return std::string(s);
    // A text cut to its field ends between two characters; blanks fill the field.
    std::string out(s.substr(0, Kept_In_Field(s, static_cast<std::size_t>(w))));
    out.resize(static_cast<std::size_t>(w), ' ');
    return out;
}

namespace {

// Aw and nX, out of line: their appends need a frame of their own, which the dispatch below
// would otherwise set up for every number field too, most of every report.
[[gnu::noinline]] void Append_Text(std::string& out, std::string_view s, int w) {
    if (w < 0) {
        out.append(s);
        return;
    }
    const std::size_t width = static_cast<std::size_t>(w);
    const std::size_t kept = Kept_In_Field(s, width);
    out.append(s.substr(0, kept)).append(width - kept, ' ');
}

[[gnu::noinline]] void Append_Blanks(std::string& out, int n) {
    out.append(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

}  // namespace

void Append(std::string& out, const Field& f, bool decimal_comma) {
    switch (f.kind) {
        case Kind::Int: Append_Int(out, f.w, f.n, f.d); return;
        case Kind::Fixed: Append_Fixed(out, f.w, f.d, f.x, decimal_comma); return;
        case Kind::Sci: Append_Sci(out, f.w, f.d, f.x, decimal_comma); return;
        case Kind::Text: Append_Text(out, f.s, f.w); return;
        case Kind::Blanks: Append_Blanks(out, f.w); return;
        case Kind::Tab: return;
    }
}

std::string Format(const Field& f, bool decimal_comma) {
    std::string out;
    Append(out, f, decimal_comma);
    return out;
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
