// Soft clay gives the same pile the same answer in SI and in US customary units: the
// modulus below 1e-5 y50 is the curve's own tangent in either system.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// Exact unit definitions.
constexpr double Meter_Per_Inch = 0.0254;
constexpr double Meter_Per_Foot = 0.3048;
constexpr double Kn_Per_Lb = 4.4482216152605e-3;
constexpr double Kpa_Per_Psi = Kn_Per_Lb / (Meter_Per_Inch * Meter_Per_Inch);
constexpr double Kpa_Per_Psf = Kpa_Per_Psi / 144.0;
constexpr double Kn_M3_Per_Pcf = Kn_Per_Lb / (Meter_Per_Foot * Meter_Per_Foot * Meter_Per_Foot);

std::string Num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.12g", v);
    return text;
}

// An elastic steel pipe, 600 mm, 30 m, in one soft-clay layer (8 kN/m3, c 25 to 55 kPa,
// e50 0.02), free head, lateral load only.
std::string Si_Pile(double load_kn, int increments) {
    return "VAREKP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n" + std::to_string(increments) +
           "\nIterationsLimit\n500\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54e-7\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n30\n2\n2.1e8\n600\n600\n36442.474782\n36442.474782\n1534228188.3\n1534228188.3\n"
           "SOIL LAYERS\n1\n1 0 30\n8 25 0.02\n8 55 0.02\nLOADING\n1\n1 1 " +
           Num(load_kn) + " 0 0 1\nEND\n";
}

// The same pile written in US customary units.
std::string Us_Pile(double load_kn, int increments) {
    const double in2 = Meter_Per_Inch * Meter_Per_Inch * 1.0e6;  // mm2 per in2
    const double area = 36442.474782 / in2;
    const double inertia = 1534228188.3 / (in2 * in2);
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n" + std::to_string(increments) +
           "\nIterationsLimit\n500\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n" + Num(30.0 / Meter_Per_Foot) + "\n2\n" + Num(2.1e8 / Kpa_Per_Psi) + "\n" +
           Num(0.6 / Meter_Per_Inch) + "\n" + Num(0.6 / Meter_Per_Inch) + "\n" + Num(area) + "\n" + Num(area) +
           "\n" + Num(inertia) + "\n" + Num(inertia) + "\nSOIL LAYERS\n1\n1 0 " + Num(30.0 / Meter_Per_Foot) +
           "\n" + Num(8.0 / Kn_M3_Per_Pcf) + " " + Num(25.0 / Kpa_Per_Psf) + " 0.02\n" + Num(8.0 / Kn_M3_Per_Pcf) +
           " " + Num(55.0 / Kpa_Per_Psf) + " 0.02\nLOADING\n1\n1 1 " + Num(load_kn / Kn_Per_Lb) + " 0 0 1\nEND\n";
}

double Head_Deflection(const Lgo_Result& r) {
    const auto heads = Plot_Records(r.plot, "Line 13:");
    return heads.empty() || heads[0].size() < 2 ? std::nan("") : heads[0][1];
}

TEST(SoftClay_Units, SiPileConvergesLikeItsUsTranscription) {
    struct Case {
        double load_kn;
        int increments;
    };
    // Loads and meshes at which the SI pile once cycled without converging.
    const Case cases[] = {{100.0, 100}, {150.0, 100}, {400.0, 100}, {200.0, 200}, {120.0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Num(c.load_kn) + " kN, " + std::to_string(c.increments) + " increments");
        const Lgo_Result si = Run_Lgo(Si_Pile(c.load_kn, c.increments));
        ASSERT_TRUE(si.completed);
        EXPECT_EQ(si.status, 0) << si.messages;
        if (c.load_kn != 100.0) continue;
        const Lgo_Result us = Run_Lgo(Us_Pile(c.load_kn, c.increments));
        ASSERT_TRUE(us.completed);
        ASSERT_EQ(us.status, 0) << us.messages;
        const double y_si = Head_Deflection(si);
        const double y_us = Head_Deflection(us) * Meter_Per_Inch;
        EXPECT_NEAR(y_si, y_us, 1e-4 * std::fabs(y_us));
    }
}

}  // namespace
}  // namespace varek::test
