// Printed p-y curves in whole runs: the "Line 6" count announces exactly the curves
// the criteria then write, on level and on sloping ground.
#include <gtest/gtest.h>

#include <string>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// A 24 in elastic pile, 100 ft, in soft clay to 20 ft over an elastic subgrade,
// p-y curves printed at 10 ft (clay) and 30 ft (subgrade).
std::string Two_Layer_Input(double slope_degrees) {
    std::string s =
        "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves YES\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n11\n100\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n"
        "SOIL LAYERS\n2\n1 0 20\n50 400 0.01\n50 600 0.01\n16 20 110\n60 100\n60 100\n";
    s += "PILE BATTER AND SLOPE\n" + std::to_string(slope_degrees) + "\n0\n";
    return s + "LOADING\n1\n1 1 10000 0 0 1\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n2 30\nEND\n";
}

int Announced_Curves(const std::string& plot) {
    for (const std::string& l : Split_Lines(plot))
        if (l.size() > 104 && l.compare(104, 8, "Line 6 :") == 0) return std::stoi(l.substr(0, 5));
    return -1;
}

TEST(PrintedPY_Runs, CountMatchesTheCurvesWritten) {
    struct Case {
        double slope;
        int curves;
        int plus, minus;  // two-direction "Line 7" records
    };
    const Case cases[] = {
        {0.0, 2, 0, 0},   // level ground: one curve per depth
        {10.0, 3, 1, 1},  // sloping ground: (+) and (-) in the clay, one in the subgrade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("slope " + std::to_string(c.slope));
        const Lgo_Result r = Run_Lgo(Two_Layer_Input(c.slope));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 0) << r.report;
        const auto plot = Split_Lines(r.plot);
        EXPECT_EQ(Announced_Curves(r.plot), c.curves);
        EXPECT_EQ(Count_Containing(plot, "Line 7:  "), c.curves);
        EXPECT_EQ(Count_Containing(plot, "Line 7:  (+) "), c.plus);
        EXPECT_EQ(Count_Containing(plot, "Line 7:  (-) "), c.minus);
        EXPECT_EQ(static_cast<int>(Plot_Records(r.plot, "Line 8(").size()), 17 * c.curves);
    }
}

}  // namespace
}  // namespace varek::test
