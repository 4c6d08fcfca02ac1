#include "common/fmt.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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

// Appends the body right-aligned in w columns (asterisks when it does not fit; w <= 0:
// the body as it is), so that a field is written once, where it ends up.
void Append_Right(std::string& out, std::string_view body, int w) {
    if (w <= 0) {
        out.append(body);
    } else if (static_cast<int>(body.size()) > w) {
        out.append(static_cast<std::size_t>(w), '*');
    } else {
        out.append(static_cast<std::size_t>(w) - body.size(), ' ');
        out.append(body);
    }
}

// The blanks a field buffer keeps before its body, so that a right-aligned field is
// appended to the record in one piece (fields up to this much wider than their text).
constexpr std::size_t Pad_Room = 64;

// Appends the body at [first, end) right-aligned in w columns, as Append_Right does;
// the Pad_Room characters before first belong to the caller's buffer and are blanks.
void Append_Padded(std::string& out, const char* first, const char* end, int w) {
    const auto size = static_cast<std::size_t>(end - first);
    if (w > 0 && size <= static_cast<std::size_t>(w) && static_cast<std::size_t>(w) - size <= Pad_Room) {
        out.append(end - w, static_cast<std::size_t>(w));
        return;
    }
    Append_Right(out, std::string_view(first, size), w);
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

}  // namespace

namespace {

// Iw.m written into a buffer with the pad room before it, then appended in one piece.
void Append_Int(std::string& out, int w, long long n, int m) {
    char buffer[Pad_Room + 48];
    std::memset(buffer, ' ', Pad_Room);
    char* const first = buffer + Pad_Room;
    char* end = first;
    if (n < 0) *end++ = '-';
    if (!(m == 0 && n == 0)) {
        const unsigned long long magnitude = n < 0 ? -(n + 1) + 1ULL : static_cast<unsigned long long>(n);
        char digits[24];
        const auto [digits_end, ec] = std::to_chars(digits, digits + sizeof digits, magnitude);
        (void)ec;
        const int count = static_cast<int>(digits_end - digits);
        if (m > count) {
            if (m > 40) {  // more zeros than the buffer holds: the general text
                out += Int(w, n, m);
                return;
            }
            std::memset(end, '0', static_cast<std::size_t>(m - count));
            end += m - count;
        }
        std::memcpy(end, digits, static_cast<std::size_t>(count));
        end += count;
    }
    Append_Padded(out, first, end, w);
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

namespace {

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

// The %.*f text of x for the values of a report (below 1e18, at most 19 decimals),
// written from the exact binary value x = m 2^e by integer arithmetic: x 10^d rounded
// to the nearest integer, ties to even, then the point set d digits from the right.
// Null when the value is outside that range (the general conversion takes it).
char* Fixed_By_Integers(double x, int d, char* first) {
    if (d > 19) return nullptr;
    const double a = std::fabs(x);
    if (!(a < 1.0e18)) return nullptr;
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
    if (q > std::numeric_limits<std::uint64_t>::max()) return nullptr;
    char digits[48] = {};  // 20 digits at most; the rest is room for the block copies below
    const auto [digits_end, ec] = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(q));
    (void)ec;
    const int count = static_cast<int>(digits_end - digits);
    // The copies move whole blocks of the digits' buffer (at most 20 digits, 19 zeros):
    // the caller's buffer has room beyond the text, and fixed sizes need no call.
    char* out = first;
    if (std::signbit(x)) *out++ = '-';
    if (d == 0) {
        std::memcpy(out, digits, sizeof digits);
        return out + count;
    }
    if (count <= d) {  // 0.000ddd
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', 20);
        out += d - count;
        std::memcpy(out, digits, sizeof digits);
        return out + count;
    }
    std::memcpy(out, digits, sizeof digits);
    out += count - d;
    std::memcpy(out + 1, digits + count - d, 20);
    *out++ = '.';
    return out + d;
}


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
    // log10(2) as 78913 / 2^18.
    E = ((biased - 1023) * 78913) >> 18;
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
    // to_chars with a precision rounds the exact binary value to nearest, ties to even,
    // digit for digit as %.*f does, without the cost of printf.
    char stack[Pad_Room + Fixed_Headroom + 64];
    std::memset(stack, ' ', Pad_Room);
    std::string heap;
    char* first = stack + Pad_Room;
    std::size_t room = sizeof stack - Pad_Room;
    if (d > 60) {
        heap.resize(static_cast<std::size_t>(Fixed_Headroom + d));
        first = heap.data();
        room = heap.size();
    }
    char* end = Fixed_By_Integers(x, d, first);
    if (end == nullptr) {
        const auto [general_end, ec] = std::to_chars(first, first + room, x, std::chars_format::fixed, d);
        end = ec == std::errc() ? general_end : first;
    }
    if (d == 0) *end++ = '.';  // Fw.0 keeps its point (the buffers keep room for it)
    // The optional leading zero: dropped in F0.d, and when the field is one short.
    const std::size_t size = static_cast<std::size_t>(end - first);
    const std::size_t zero_at = size > 0 && first[0] == '-' ? 1 : 0;
    const bool has_leading_zero = size > zero_at + 1 && first[zero_at] == '0' && first[zero_at + 1] == '.';
    if (has_leading_zero && d > 0 && (w == 0 || static_cast<int>(size) == w + 1)) {
        std::memmove(first + zero_at, first + zero_at + 1, size - zero_at - 1);
        --end;
    }
    if (decimal_comma) std::replace(first, end, '.', ',');
    if (first == stack + Pad_Room) {
        Append_Padded(out, first, end, w);
    } else {
        Append_Right(out, std::string_view(first, static_cast<std::size_t>(end - first)), w);
    }
}

std::string Fixed(int w, int d, double x, bool decimal_comma) {
    std::string out;
    Append_Fixed(out, w, d, x, decimal_comma);
    return out;
}

void Append_Sci(std::string& out, int w, int d, double x, bool decimal_comma) {
    if (d < 0) d = 0;
    if (!std::isfinite(x)) {
        out += Non_Finite(x, w);
        return;
    }
    // The body: sign, d + 1 digits with the point, exponent (at most d + 8 characters).
    char stack[Pad_Room + 128];
    std::memset(stack, ' ', Pad_Room);
    std::string heap;
    char* first = stack + Pad_Room;
    std::size_t room = sizeof stack - Pad_Room;
    if (d > 100) {
        heap.resize(static_cast<std::size_t>(d + 32));
        first = heap.data();
        room = heap.size();
    }
    char* body = first;
    char esign = '+';
    int expo = 0;
    std::uint64_t q = 0;
    int E = 0;
    if (Sci_By_Integers(x, d, q, E)) {
        char digits[48] = {};  // at most 18 digits; a block of 24 is copied after the first
        const auto [digits_end, dec] = std::to_chars(digits, digits + sizeof digits, q);
        (void)dec;
        if (std::signbit(x)) *body++ = '-';
        *body++ = digits[0];
        *body++ = '.';
        const std::size_t rest = static_cast<std::size_t>(digits_end - digits - 1);
        std::memcpy(body, digits + 1, 24);
        body += rest;
        esign = E < 0 ? '-' : '+';
        expo = E < 0 ? -E : E;
    } else {
        // "d.ddde+XX": the mantissa as %.*E writes it, the exponent taken apart below.
        const auto [end, ec] = std::to_chars(first, first + room, x, std::chars_format::scientific, d);
        const std::string_view s(first, ec == std::errc() ? static_cast<std::size_t>(end - first) : 0);
        const std::size_t e = s.find('e');
        if (e == std::string_view::npos) {
            out += Stars(w);
            return;
        }
        esign = s[e + 1];
        for (std::size_t k = e + 2; k < s.size(); ++k) expo = 10 * expo + (s[k] - '0');
        body = first + e;  // the mantissa stays where it was written
        if (d == 0) *body++ = '.';
    }
    // At least two exponent digits after "E"; beyond 99 the "E" gives way to the third digit.
    if (expo <= 99) {
        *body++ = 'E';
        *body++ = esign;
        *body++ = static_cast<char>('0' + expo / 10);
        *body++ = static_cast<char>('0' + expo % 10);
    } else {
        *body++ = esign;
        *body++ = static_cast<char>('0' + expo / 100);
        *body++ = static_cast<char>('0' + expo / 10 % 10);
        *body++ = static_cast<char>('0' + expo % 10);
    }
    if (decimal_comma) std::replace(first, body, '.', ',');
    if (first == stack + Pad_Room) {
        Append_Padded(out, first, body, w);
    } else {
        Append_Right(out, std::string_view(first, static_cast<std::size_t>(body - first)), w);
    }
}

std::string Sci(int w, int d, double x, bool decimal_comma) {
    std::string out;
    Append_Sci(out, w, d, x, decimal_comma);
    return out;
}

std::string Trimmed_Fixed(int w, int d, double x, bool decimal_comma) {
    return std::string(Trim_Right(Trim_Left(Fixed(w, d, x, decimal_comma))));
}

Field F_Or_Wider(int w, int d, double x) {
    return Fixed(w, d, x).find('*') == std::string::npos ? F(w, d, x) : F0(d, x);
}

std::string Text(std::string_view s, int w) {
    if (w < 0) return std::string(s);
    std::string out(s.substr(0, static_cast<std::size_t>(w)));
    out.resize(static_cast<std::size_t>(w), ' ');
    return out;
}

void Append(std::string& out, const Field& f, bool decimal_comma) {
    switch (f.kind) {
        case Kind::Int: Append_Int(out, f.w, f.n, f.d); return;
        case Kind::Fixed: Append_Fixed(out, f.w, f.d, f.x, decimal_comma); return;
        case Kind::Sci: Append_Sci(out, f.w, f.d, f.x, decimal_comma); return;
        case Kind::Text: out += Text(f.s, f.w); return;
        case Kind::Blanks: out.append(static_cast<std::size_t>(f.w > 0 ? f.w : 0), ' '); return;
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
