// The number fields against printf-based rules, over millions of random values of every
// magnitude, sign, width and precision: the fast conversion must write the same text,
// character for character, also where a value too wide for its field is appended to a
// record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "common/fmt.hpp"

namespace varek::fmt {
namespace {

// A body too wide for its field is the least wider field: the body itself.
std::string Right(const std::string& body, int w) {
    if (w <= 0 || static_cast<int>(body.size()) >= w) return body;
    return std::string(static_cast<std::size_t>(w) - body.size(), ' ') + body;
}

// Fw.d and ESw.d through printf (finite values only).
std::string Reference_Fixed(int w, int d, double x) {
    const int len = std::snprintf(nullptr, 0, "%.*f", d, x);
    std::string s(static_cast<std::size_t>(len), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.*f", d, x);
    if (d == 0) s += '.';
    const bool neg = !s.empty() && s[0] == '-';
    const std::size_t zero_at = neg ? 1 : 0;
    const bool has_leading_zero = s.size() > zero_at + 1 && s[zero_at] == '0' && s[zero_at + 1] == '.';
    if (has_leading_zero && d > 0 && (w == 0 || static_cast<int>(s.size()) > w)) s.erase(zero_at, 1);
    return Right(s, w);
}

std::string Reference_Sci(int w, int d, double x) {
    const int len = std::snprintf(nullptr, 0, "%.*E", d, x);
    std::string s(static_cast<std::size_t>(len), '\0');
    std::snprintf(s.data(), s.size() + 1, "%.*E", d, x);
    if (d == 0) s.insert(s.find('E'), 1, '.');
    const std::size_t e = s.find('E');
    const char esign = s[e + 1];
    const int expo = std::atoi(s.c_str() + e + 2);
    char buf[16];
    if (expo <= 99) std::snprintf(buf, sizeof buf, "E%c%02d", esign, expo);
    else std::snprintf(buf, sizeof buf, "%c%03d", esign, expo);
    return Right(s.substr(0, e) + buf, w);
}

// Values of all magnitudes, exact halves at the rounding digit, and values just below a
// power of ten that round up a digit.
double Draw(std::mt19937_64& rng) {
    std::uniform_int_distribution<int> kind(0, 5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> expo(-40, 40);
    const double sign = (rng() & 1) ? -1.0 : 1.0;
    switch (kind(rng)) {
        case 0: return sign * unit(rng) * std::pow(10.0, expo(rng));
        case 1: {  // bit patterns of any finite double
            std::uint64_t bits = rng();
            double x = 0.0;
            std::memcpy(&x, &bits, sizeof x);
            return std::isfinite(x) ? x : sign;
        }
        case 2: {  // k + 1/2 at a decimal place: ties and near-ties
            const int places = std::uniform_int_distribution<int>(0, 8)(rng);
            const double k = std::floor(unit(rng) * 1.0e5);
            return sign * (k + 0.5) / std::pow(10.0, places);
        }
        case 3: {  // 9.99...95 and neighbours: a carry through every digit
            const int nines = std::uniform_int_distribution<int>(1, 12)(rng);
            double x = std::pow(10.0, expo(rng) / 4) * (1.0 - 0.5 * std::pow(10.0, -nines));
            return sign * std::nextafter(x, (rng() & 1) ? 0.0 : 1e300);
        }
        case 4: return sign * std::floor(unit(rng) * 1.0e6);  // whole numbers
        default: return sign * unit(rng) * 1.0e-3;             // near zero: leading-zero rules
    }
}

// The field appended to a record that ends in a digit, as Append writes it: a value too
// wide for its field keeps one blank from it.
std::string Appended(const Field& f, const std::string& alone) {
    std::string record = "7";
    Append(record, f);
    const bool wider = f.w > 0 && static_cast<int>(alone.size()) > f.w;
    return record == (wider ? "7 " : "7") + alone ? alone : "appended as '" + record + "'";
}

TEST(Fmt_Differential, RealFieldsWriteWhatPrintfWrote) {
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<int> width(0, 26), digits(0, 20);
    int mismatches = 0;
    for (int n = 0; n < 2'000'000 && mismatches < 10; ++n) {
        const double x = Draw(rng);
        const int w = width(rng), d = digits(rng);
        if (n % 2 == 0) {
            if (std::fabs(x) > 1e60 && d > 10) continue;  // keep the long fixed texts rare
            const std::string want = Reference_Fixed(w, d, x);
            const std::string got = n % 4 == 0 ? Fixed(w, d, x) : Appended(F(w, d, x), Fixed(w, d, x));
            if (got != want) {
                ++mismatches;
                ADD_FAILURE() << "F" << w << "." << d << " of " << std::hexfloat << x << ": '" << got
                              << "' instead of '" << want << "'";
            }
        } else {
            const std::string want = Reference_Sci(w, d, x);
            const std::string got = n % 4 == 1 ? Sci(w, d, x) : Appended(ES(w, d, x), Sci(w, d, x));
            if (got != want) {
                ++mismatches;
                ADD_FAILURE() << "ES" << w << "." << d << " of " << std::hexfloat << x << ": '" << got
                              << "' instead of '" << want << "'";
            }
        }
    }
    // The largest doubles in full fixed notation, with many decimals.
    for (double x : {1.7976931348623157e308, -1.0e300, 4.9e-324, 123456789012345678.0})
        for (int d : {0, 3, 17, 80}) EXPECT_EQ(Fixed(0, d, x), Reference_Fixed(0, d, x)) << x << " " << d;
    for (int d : {0, 9, 120}) EXPECT_EQ(Sci(0, d, 2.5e-308), Reference_Sci(0, d, 2.5e-308)) << d;
}

// Iw and Iw.m against the decimal text of the value, over every magnitude.
TEST(Fmt_Differential, IntegerFieldsWriteTheDecimalText) {
    std::mt19937_64 rng(20261213);
    std::uniform_int_distribution<int> width(0, 22), zeros(-1, 22), shift(0, 63);
    for (int n = 0; n < 200'000; ++n) {
        const long long v = static_cast<long long>(rng()) >> shift(rng);
        const int w = width(rng), m = zeros(rng);
        std::string digits = m == 0 && v == 0 ? "" : std::to_string(v < 0 ? -(v + 1) + 1ULL : static_cast<unsigned long long>(v));
        if (static_cast<int>(digits.size()) < m) digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
        if (v < 0) digits.insert(0, 1, '-');
        const std::string want = Right(digits, w);
        ASSERT_EQ(Int(w, v, m), want) << "I" << w << "." << m << " of " << v;
        ASSERT_EQ(Appended(I(w, m, v), Int(w, v, m)), want) << "I" << w << "." << m << " of " << v;
    }
}

}  // namespace
}  // namespace varek::fmt
