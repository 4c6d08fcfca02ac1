/*
 * Tests the helper functions for sand one at a time: friction angle by depth, the A and B
 * coefficients from tables and from fits, and the default subgrade modulus. They are called
 * directly, without running a layer. Most cases sit on or just beside a limit, where a changed
 * comparison would pick the other branch. The friction tests depend on the global soil tables and
 * pile length, while the others pass their inputs as arguments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "soil/cohesionless.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

class Cohesionless_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Pile(600.0, 24.0, 50);
    }
    // Two sand layers meeting at 120 in, friction angles 28 -> upper and lower -> 40.
    static void Two_Layers(double upper_bottom, double lower_top) {
        // Points 1 and 2 belong to the upper layer and 3 and 4 to the lower, so depth 120 in
        // appears twice and can carry two different angles.
        Set_Layers({{Soil_Model_Sand, 0.0, 120.0, 0.03, 0.03}, {Soil_Model_Sand, 120.0, 600.0, 0.03, 0.03}});
        Phi_Soil(1) = 28.0;
        Phi_Soil(2) = upper_bottom;
        Phi_Soil(3) = lower_top;
        Phi_Soil(4) = 40.0;
    }
};

// Inside a layer the angle is linear: at 60 in 28 + 2 x 60 / 120 = 29, and at 360 in 36 + 4 x 240
// / 480 = 38. At the interface the two sides are averaged, unless one is zero or the pile ends
// there.
TEST_F(Cohesionless_Test, FrictionAngleByDepth) {
    struct Case { double upper_bottom, lower_top, tip, x, expected; };
    const Case cases[] = {
        {30.0, 36.0, 600.0, 120.0, 33.0},   // interface: the mean
        {30.0, 0.0, 600.0, 120.0, 30.0},    // the side that is not zero
        {0.0, 36.0, 600.0, 120.0, 36.0},
        {0.0, 0.0, 600.0, 120.0, 0.0},
        {30.0, 36.0, 120.0, 120.0, 30.0},   // interface at the pile tip: the upper side
        {30.0, 36.0, 600.0, 60.0, 29.0},    // inside a layer: linear
        {30.0, 36.0, 600.0, 360.0, 38.0},
        {30.0, 36.0, 600.0, 600.0, 40.0},   // the deepest point itself
        {30.0, 36.0, 600.0, -60.0, 27.0},   // above the first point: extrapolated
    };
    for (const Case& c : cases) {
        Two_Layers(c.upper_bottom, c.lower_top);
        // The tip depth decides between the mean and the upper side, so it is set for each row;
        // Two_Layers leaves it alone.
        sections_values.Pile_Length = c.tip;
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), c.expected) << "x " << c.x << " tip " << c.tip;
        EXPECT_EQ(errors_values.i_Error_Number, 0);
    }
}

TEST_F(Cohesionless_Test, DepthBelowTheDataIsInputError4InBothFiles) {
    Two_Layers(30.0, 36.0);
    // There is no tolerance below the last soil point: 600 in itself gives 40 degrees, and the
    // smallest step past it returns 0 with error 104. The message shows the depth in feet, 600 /
    // 12 = 50.000.
    double x = 600.0 + 1e-9;
    EXPECT_EQ(fn_Phi_at_Depth_X(x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 104);
    const std::string rep = capture->Report(), msg = capture->Messages();
    EXPECT_NE(rep.find("**** Input Data Error No. 4 ****"), std::string::npos);
    // The two channels word the error slightly differently: the report pads this line with blanks
    // and ends the depth line with a full stop, the messages do neither.
    EXPECT_NE(rep.find("An error was detected that is related to an incompatibility                 \n"),
              std::string::npos);
    EXPECT_NE(rep.find("Problem:  The value for a pile station depth is 50.000 feet.\n"), std::string::npos);
    EXPECT_NE(msg.find("An error was detected that is related to an incompatibility\n"), std::string::npos);
    EXPECT_NE(msg.find("Problem:  The value for a pile station depth is 50.000 feet\n"), std::string::npos);
    EXPECT_NE(rep.find("INP00004"), std::string::npos);
}

TEST_F(Cohesionless_Test, NormalizedCurveReadsTheTablesAtDepthOverWidth) {
    // A pointer to the whole array keeps the length in the type, so only tables of ten entries can
    // be listed.
    struct Case { const double (*Y)[10]; double r, expected; };
    const Case cases[] = {
        {&Sand_A_Static, 0.25, 2.655},
        {&Sand_A_Static, 0.0, 2.83},
        {&Sand_A_Static, 3.5, 0.98},
        {&Sand_B_Static, 6.0, 0.50},   // the last ratio itself
        {&Sand_B_Cyclic, 9.0, 0.55},   // beyond it: the last value
        {&Sand_A_Cyclic, -0.5, 0.57},  // below the first ratio: the first segment extended
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_Interp_Normalized_Curve(c.r * 24.0, 24.0, *c.Y, Sand_Curve_R), c.expected, 1e-12) << c.r;
}

// The limit of 4.5 widths still belongs to the fits, which give 0.88338 and 0.49878 there. Just
// beyond it A is 0.88 and B is 0.50 static or 0.55 cyclic; these are constants, so they are
// compared exactly.
TEST_F(Cohesionless_Test, SandFitsFollowTheTablesAndTurnConstantAbove4Point5) {
    double A = 0.0, B = 0.0;
    Compute_Sand_A_and_B(4.5 * 24.0, 24.0, false, A, B);
    EXPECT_NEAR(A, 0.88338, 5e-6);
    EXPECT_NEAR(B, 0.49878, 5e-6);
    Compute_Sand_A_and_B(4.5 * 24.0 + 1e-9, 24.0, false, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.50);
    Compute_Sand_A_and_B(5.0 * 24.0, 24.0, true, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.55);
    // Within the fitted range the fits stay close to the tables at every tabulated ratio.
    for (int k = 1; k <= 7; ++k) {
        const double r = Sand_Curve_R[k - 1];
        for (bool cyclic : {false, true}) {
            Compute_Sand_A_and_B(r, 1.0, cyclic, A, B);
            EXPECT_NEAR(A, (cyclic ? Sand_A_Cyclic : Sand_A_Static)[k - 1], 0.1) << r << cyclic;
            EXPECT_NEAR(B, (cyclic ? Sand_B_Cyclic : Sand_B_Static)[k - 1], 0.1) << r << cyclic;
        }
    }
}

// Unit weight selects one of two fits, and the angle is passed in radians. Below 27.6423 degrees k
// falls in proportion to the angle: 10.2068 x 20 / 27.6423 = 7.385 at 20 degrees. A unit system of
// 0 gives 0.
TEST_F(Cohesionless_Test, DefaultSubgradeModulusOfSand) {
    struct Case { double phi, gamma; int units; double expected; };
    const double si = 271.4471378;
    // Converting the US threshold would give 0.045 x 271.447 = 12.215, so the row at 12.22 tells
    // the two limits apart: it still takes the low fit.
    const Case cases[] = {
        {30.0, 0.040, i_Units_USCS, 34.54497},
        {30.0, 0.045, i_Units_USCS, 34.54497},  // the threshold belongs to the low fit
        {30.0, 0.05, i_Units_USCS, 47.694},
        {20.0, 0.040, i_Units_USCS, 10.206825192482938 * 20.0 / 27.6423},
        {50.0, 0.040, i_Units_USCS, 228.76572},
        {50.0, 0.05, i_Units_USCS, 394.713},
        {30.0, 12.225, i_Units_SI, 34.54497 * si},  // SI threshold 12.225, not 0.045 x 271.45
        {30.0, 12.22, i_Units_SI, 34.54497 * si},
        {30.0, 12.23, i_Units_SI, 47.694 * si},
        {50.0, 20.0, i_Units_SI, 107143.7141024514},
        {30.0, 0.040, 0, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(fn_k_API_Sand(c.phi * kDeg, c.gamma, c.units), c.expected, 1e-9 * (1.0 + c.expected))
            << c.phi << " " << c.gamma << " " << c.units;
    // The pieces of each fit meet at 27.6423 and 45 degrees.
    for (double gamma : {0.04, 0.05}) {
        for (double phi : {27.6423, 45.0}) {
            const double below = fn_k_API_Sand((phi - 1e-9) * kDeg, gamma, i_Units_USCS);
            const double above = fn_k_API_Sand((phi + 1e-9) * kDeg, gamma, i_Units_USCS);
            EXPECT_NEAR(below, above, 1e-6) << phi << " " << gamma;
        }
    }
}

}  // namespace
}  // namespace varek::test
