// Inputs of the whole-run tests of the optional analyses: the reference linear pile
// (EI = 2.9e11 lb-in^2, b = 24 in, L = 100 ft, Es = 2400 lb/in^2, one case H = 10,000 lb)
// with the option lines and control blocks of an analysis added, and a soft-clay pile
// whose secant moduli change from iteration to iteration.
#pragma once

#include <cmath>
#include <string>

#include "integration/run_output.hpp"

namespace varek::test {

inline const double Ref_Lambda_Run = std::pow(2400.0 / (4.0 * 2.9e11), 0.25);

// `options` go before "END OPTIONS", `blocks` before "LOADING"; `loading` replaces the
// loading block when given.
inline std::string Reference_Run(const std::string& options, const std::string& blocks,
                                 const std::string& loading = "", int increments = 100) {
    std::string s = Fixture("reference_linear_us.inp");
    const std::string inc = "NumberPileIncrements\n100\n";
    s.replace(s.find(inc), inc.size(), "NumberPileIncrements\n" + std::to_string(increments) + "\n");
    s.insert(s.find("END OPTIONS\n"), options);
    const std::size_t at = s.find("LOADING\n");
    if (!loading.empty()) s = s.substr(0, at) + loading + "END\n";
    s.insert(s.find("LOADING\n"), blocks);
    return s;
}

// A 24 in steel pipe, 50 ft long, in a uniform soft clay (c = 400 psf, e50 = 0.01),
// 100 increments, one case H = 20,000 lb.
inline std::string Soft_Clay_Run(const std::string& options, const std::string& blocks,
                                 const std::string& limit = "100", const std::string& tolerance = "0.00001") {
    std::string s = "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\n";
    s += "IterationsLimit\n100\nMaxDeflectionLimit\n" + limit + "\nConvergenceTolerance\n" + tolerance + "\n";
    s += "PrintPYCurves NO\n" + options + "END OPTIONS\n";
    s += "SECTIONS\n1\n1\n11\n50\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n";
    s += "SOIL LAYERS\n1\n1 0 60\n50 400 0.01\n50 400 0.01\n";
    s += blocks;
    return s + "LOADING\n1\n1 1 20000 0 0 1\nEND\n";
}

// The record whose comment (from column 105) is `comment`, with `numbers` before it.
inline std::string Plot_Record(const std::string& numbers, const std::string& comment) {
    return numbers + std::string(104 - numbers.size(), ' ') + comment;
}

inline double Relative(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

}  // namespace varek::test
