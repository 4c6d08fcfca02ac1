// The same pile written in SI and in US customary units gives the same answer, also
// where a node lies exactly on a depth at which the soil changes (on a layer boundary,
// or at twice the width in loess), and in soils that have no stiffness at rest. The two
// systems compute boundary depths with different rounding, so the US transcriptions put
// the boundary a hair (1e-11 of the pile length) above and below the node as well; all
// of them must land the node on the same side.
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
constexpr double Kn_M3_Per_Pcf = Kn_Per_Lb / (Meter_Per_Foot * Meter_Per_Foot * Meter_Per_Foot);
constexpr double Kn_M3_Per_Pci = Kn_Per_Lb / (Meter_Per_Inch * Meter_Per_Inch * Meter_Per_Inch);

std::string Num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// An elastic steel pipe of 600 mm (A = 36442.47 mm2, I = 1.534e9 mm4, E = 2.1e8 kPa),
// 12 m long in 40 increments of 0.3 m, free head, one lateral load.
constexpr double Pile_m = 12.0;
constexpr double Area_mm2 = 36442.474782;
constexpr double Inertia_mm4 = 1534228188.3;

std::string Si_Pile(const std::string& layers, double load_kn, double width_mm = 600.0) {
    return "VAREKP9\nOPTIONS\nUnits SI\nComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n500\n"
           "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54e-7\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
           Num(Pile_m) + "\n2\n2.1e8\n" + Num(width_mm) + "\n" + Num(width_mm) + "\n" + Num(Area_mm2) + "\n" +
           Num(Area_mm2) + "\n" + Num(Inertia_mm4) + "\n" + Num(Inertia_mm4) + "\nSOIL LAYERS\n" + layers +
           "LOADING\n1\n1 1 " + Num(load_kn) + " 0 0 1\nEND\n";
}

std::string Us_Pile(const std::string& layers, double load_kn, double width_in = 600.0 / 25.4) {
    const double in2 = 645.16;  // mm2 per in2
    const double area = Area_mm2 / in2, inertia = Inertia_mm4 / (in2 * in2);
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n40\nIterationsLimit\n500\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n1e-5\nEND OPTIONS\nSECTIONS\n1\n1\n11\n" +
           Num(Pile_m / Meter_Per_Foot) + "\n2\n" + Num(2.1e8 / Kpa_Per_Psi) + "\n" + Num(width_in) + "\n" +
           Num(width_in) + "\n" + Num(area) + "\n" + Num(area) + "\n" + Num(inertia) + "\n" + Num(inertia) +
           "\nSOIL LAYERS\n" + layers + "LOADING\n1\n1 1 " + Num(load_kn / Kn_Per_Lb) + " 0 0 1\nEND\n";
}

// Head deflection in metres.
double Head_Deflection_m(const std::string& input, bool us) {
    const Lgo_Result r = Run_Lgo(input);
    EXPECT_TRUE(r.completed);
    // Normally, or with a warning of the whole call (liquefied sand below 6 m gives -354).
    EXPECT_LE(r.status, 0) << r.report;
    const auto heads = Plot_Records(r.plot, "Line 13:");
    if (heads.empty() || heads[0].size() < 2) return std::nan("");
    return us ? heads[0][1] * Meter_Per_Inch : heads[0][1];
}

// The US shifts of a depth that the SI input puts on a node: none, a hair deeper, a hair shallower.
constexpr double Hair = 1e-11;
const double Shifts[] = {0.0, Hair, -Hair};

// Elastic subgrade of 500 kN/m3 to 1.5 m (node 6), 100000 kN/m3 below: node 6 belongs to
// the stiff layer in both systems.
TEST(Unit_Transcriptions, NodeOnALayerBoundaryBelongsToTheLowerLayerInBothSystems) {
    auto si_layers = [] { return std::string("2\n16 0 1.5\n10 500\n10 500\n16 1.5 15\n10 100000\n10 100000\n"); };
    auto us_layers = [](double shift) {
        const double boundary_ft = 1.5 / Meter_Per_Foot + shift * Pile_m / Meter_Per_Foot;
        const std::string g = Num(10.0 / Kn_M3_Per_Pcf), soft = Num(500.0 / Kn_M3_Per_Pci),
                          stiff = Num(100000.0 / Kn_M3_Per_Pci);
        return "2\n16 0 " + Num(boundary_ft) + "\n" + g + " " + soft + "\n" + g + " " + soft + "\n16 " +
               Num(boundary_ft) + " " + Num(15.0 / Meter_Per_Foot) + "\n" + g + " " + stiff + "\n" + g + " " + stiff +
               "\n";
    };
    const double y_si = Head_Deflection_m(Si_Pile(si_layers(), 50.0), false);
    // Node 6 in the soft layer would carry 1/200 of its spring: a clearly larger deflection.
    const double y_soft_node =
        Head_Deflection_m(Si_Pile("2\n16 0 1.65\n10 500\n10 500\n16 1.65 15\n10 100000\n10 100000\n", 50.0), false);
    ASSERT_GT(y_soft_node, 1.01 * y_si);
    for (const double shift : Shifts) {
        SCOPED_TRACE(shift);
        const double y_us = Head_Deflection_m(Us_Pile(us_layers(shift), 50.0), true);
        EXPECT_NEAR(y_us, y_si, 1e-6 * y_si);
    }
}

// Loess (16 kN/m3, qc 3000 kPa) on a 600 mm pile: node 5 lies at 1.2 m = 2b, where the
// build-up of the cone resistance ends.
TEST(Unit_Transcriptions, LoessNodeAtTwiceTheWidthIsBelowTheBuildUpInBothSystems) {
    const std::string si_layers = "1\n14 0 15\n16 3000\n16 3000\n";
    const std::string us_layers = "1\n14 0 " + Num(15.0 / Meter_Per_Foot) + "\n" + Num(16.0 / Kn_M3_Per_Pcf) + " " +
                                  Num(3000.0 / Kpa_Per_Psi) + "\n" + Num(16.0 / Kn_M3_Per_Pcf) + " " +
                                  Num(3000.0 / Kpa_Per_Psi) + "\n";
    const double y_si = Head_Deflection_m(Si_Pile(si_layers, 100.0), false);
    // The build-up at node 5 (1.5 qc there) would stiffen the pile clearly.
    const double y_built_up = Head_Deflection_m(Si_Pile(si_layers, 100.0, 600.0 * (1.0 + 1e-6)), false);
    ASSERT_LT(y_built_up, 0.99 * y_si);
    for (const double shift : Shifts) {
        SCOPED_TRACE(shift);
        // 2b moves by twice the shift of the width, a hair of the pile length.
        const double width_in = 600.0 / 25.4 + 0.5 * shift * Pile_m / Meter_Per_Inch;
        const double y_us = Head_Deflection_m(Us_Pile(us_layers, 100.0, width_in), true);
        EXPECT_NEAR(y_us, y_si, 1e-4 * y_si);
    }
}

// Liquefied sand gives no resistance at rest (p grows as y^C with C > 1), so a pile in it
// alone had no stiffness at all before its first deflection. It starts from the secant of
// the curve at a small deflection and converges to the same pile in both systems.
TEST(Unit_Transcriptions, PileInLiquefiedSandAloneStartsAndConvergesInBothSystems) {
    struct Case {
        const char* name;
        std::string si_layers, us_layers;
    };
    const std::string g = Num(8.0 / Kn_M3_Per_Pcf), bottom = Num(15.0 / Meter_Per_Foot);
    const Case cases[] = {
        {"liquefied sand", "1\n8 0 15\n8\n8\n", "1\n8 0 " + bottom + "\n" + g + "\n" + g + "\n"},
        {"hybrid liquefied sand", "1\n9 0 15\n8 10 0 0\n8 10 0 0\n",
         "1\n9 0 " + bottom + "\n" + g + " 10 0 0\n" + g + " 10 0 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double y_si = Head_Deflection_m(Si_Pile(c.si_layers, 30.0), false);
        const double y_us = Head_Deflection_m(Us_Pile(c.us_layers, 30.0), true);
        ASSERT_GT(y_si, 1e-3);
        EXPECT_NEAR(y_us, y_si, 1e-4 * y_si);
    }
}

}  // namespace
}  // namespace varek::test
