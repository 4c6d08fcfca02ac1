// Rock properties by depth: the interface rules, tolerances and errors of each look-up.
#include <gtest/gtest.h>

#include <string>

#include "soil/cohesive.hpp"
#include "soil/rock.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// Checks the depth look-ups for rock properties: each test writes the shared property arrays,
// calls a look-up at a chosen depth, then reads back the value, the error number and often the
// captured report. Two_Layers gives four property points, 1 and 2 bounding the upper layer and 3
// and 4 the lower, so points 2 and 3 share the depth of 120 in and the interface rules decide
// between them. The error number is shared state, so tests that provoke several errors clear it
// between calls.
class Rock_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        // The tip lies at 600 in, the bottom of the profile, which keeps the 120 in interface
        // clear of the tip rules. Tests that need the tip on the interface change Pile_Length
        // alone.
        Set_Pile(600.0, 24.0, 50);
    }
    // Two layers meeting at 120 in, the second down to 600 in.
    static void Two_Layers(int upper, int lower) {
        // The last two numbers of each layer are cohesions at its top and bottom; the expected
        // values for clay in the Hoek-Brown interface test depend on them.
        Set_Layers({{upper, 0.0, 120.0, 0.03, 0.03, 4.0, 6.0}, {lower, 120.0, 600.0, 0.03, 0.03, 10.0, 12.0}});
    }
};

// A side of 0 counts as not given and stays out of the mean: 0 over 50 gives 50, not 25, while 40
// over 60 gives the mean, 50.
TEST_F(Rock_Test, RqdAtAnInterfaceTakesTheNonZeroSideOrTheMean) {
    struct Case { double above, below, expected; };
    const Case cases[] = {{0.0, 50.0, 50.0}, {40.0, 60.0, 50.0}, {30.0, 0.0, 30.0}};
    Two_Layers(Soil_Model_WeakRock, Soil_Model_WeakRock);
    for (const Case& c : cases) {
        RQD_Soil(1) = RQD_Soil(2) = c.above;
        RQD_Soil(3) = RQD_Soil(4) = c.below;
        double x = 120.0;
        EXPECT_DOUBLE_EQ(fn_RQD_at_Depth(x), c.expected) << c.above << " / " << c.below;
        EXPECT_EQ(errors_values.i_Error_Number, 0);
    }
    // Inside a layer: linear, across the whole point list.
    RQD_Soil(3) = 20.0;
    RQD_Soil(4) = 80.0;
    // Halfway between point 3 at 120 in and point 4 at 600 in: 20 + (80 - 20) * 240 / 480 = 50.
    double x = 360.0;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth(x), 50.0);
}

TEST_F(Rock_Test, RqdOutsideZeroToHundredOrBelowTheProfileStopsTheRun) {
    Two_Layers(Soil_Model_WeakRock, Soil_Model_WeakRock);
    struct Case { double top, bottom, x; int error; };
    const Case cases[] = {
        {100.0, 100.0, 300.0, 0},    // 100 is accepted
        {100.0, 101.0, 360.0, 149},  // interpolated 100.5
        {-1.0, -1.0, 300.0, 149},
        {50.0, 50.0, 600.5, 131},    // below the last point
    };
    for (const Case& c : cases) {
        // Cleared so that each case has to raise its own code, and the accepted one has to leave
        // 0.
        errors_values.i_Error_Number = 0;
        RQD_Soil(3) = c.top;
        RQD_Soil(4) = c.bottom;
        double x = c.x;
        const double rqd = fn_RQD_at_Depth(x);
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.top << " " << c.x;
        if (c.error != 0) {
            EXPECT_EQ(rqd, 0.0);
        }
    }
    // Read once after the loop, so it holds the messages of all the failing cases: 100.5 % comes
    // from the second, 600.5 in from the last.
    const std::string report = capture->Report();
    EXPECT_NE(report.find("The interpolated value of RQD =   1.0050E+02 %"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The value for a pile station depth is   6.0050E+02"), std::string::npos);
    EXPECT_NE(report.find("INP00049"), std::string::npos);
}

TEST_F(Rock_Test, KrmAtAnInterfaceTakesThePositiveLowerTopValueExceptAtTheTip) {
    Two_Layers(Soil_Model_WeakRock, Soil_Model_WeakRock);
    Krm_Soil(1) = 0.0001;
    Krm_Soil(2) = 0.0002;
    Krm_Soil(3) = 0.0005;
    Krm_Soil(4) = 0.0007;
    int a = 1;
    double x = 120.0;
    // Layer 1 is passed, yet the result is the top value of layer 2, neither layer 1's own 0.0002
    // nor the mean 0.00035.
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(x, a), 0.0005);
    sections_values.Pile_Length = 120.0;  // at the tip the upper layer's bottom value holds
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(x, a), 0.0002);
    sections_values.Pile_Length = 600.0;
    Krm_Soil(3) = 0.0;  // a lower value of 0 is not taken
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(x, a), 0.0002);
    x = 60.0;
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(x, a), 0.00015);
    x = 600.0;
    EXPECT_DOUBLE_EQ(fn_krm_at_Depth_X(x, a), 0.0007);
}

TEST_F(Rock_Test, EirIsLinearInTheLayerAndALayerWithoutThicknessIsRuntimeError20) {
    Two_Layers(Soil_Model_WeakRock, Soil_Model_WeakRock);
    K_Soil_Top(2) = 1000.0;
    K_Soil_Bottom(2) = 2000.0;
    int a = 2;
    double x = 360.0;
    EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(a, x), 1500.0);
    // The bottom now equals the top at 120 in, so the interpolation would divide by a thickness of
    // zero. The look-up has to return 0 and raise the error instead.
    XLayerBottom(2) = 120.0;
    EXPECT_EQ(fn_Eir_at_Depth_X(a, x), 0.0);
    // The stored number is the printed one plus 200 for a runtime error, so No. 20 is 220. Input
    // errors add 100: 186 is printed as No. 86.
    EXPECT_EQ(errors_values.i_Error_Number, 220);
    EXPECT_NE(capture->Report().find("Problem:  The top and bottom elevations for weak rock layer are equal."),
              std::string::npos);
}

TEST_F(Rock_Test, HoekBrownStrengthToleratesOneTenthOfAMillionthBelowTheProfile) {
    Two_Layers(Soil_Model_MassRock, Soil_Model_MassRock);
    Qu_Rock_Soil(3) = 1000.0;
    Qu_Rock_Soil(4) = 2000.0;
    double x = 360.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 1500.0);
    EXPECT_EQ(cohesive_values.b_AtNode, 0);
    // An excess of 1e-7 in still reads the last point, 2000 psi, whereas 1e-5 in gives 0 and error
    // 105.
    x = 600.0 + 1e-7;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 2000.0);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    x = 600.0 + 1e-5;
    EXPECT_EQ(fn_HB_qu_at_Depth_X(x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 105);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("compressive strength of rock versus depth."), std::string::npos);
    EXPECT_NE(report.find("uniaxial compressive strength versus depth at 600.0000 in"), std::string::npos);
}

TEST_F(Rock_Test, HoekBrownStrengthAtAnInterfaceFollowsTheClassesOfBothLayers) {
    // Clay cohesion 4 -> 6 above (c(i) = 6) or 10 -> 12 below (c(i+1) = 10); rock strengths
    // q(i) = 300 at the bottom of the upper layer and q(i+1) = 500 at the top of the lower.
    struct Case { int upper, lower; double expected; };
    // Beside massive rock, clay enters as twice its cohesion, its uniaxial strength: clay above
    // gives (12 + 500) / 2 = 256, clay below (20 + 300) / 2 = 160. Two rocks give the plain mean,
    // 400. A neighbour that is neither cohesive nor rock adds nothing, and the other side's
    // strength holds alone.
    const Case cases[] = {
        {Soil_Model_SoftClay, Soil_Model_MassRock, (2 * 6.0 + 500.0) / 2},   // the edge case of the look-up
        {Soil_Model_SoftClay, Soil_Model_SoftClay, (6.0 + 500.0) / 2},
        {Soil_Model_SoftClay, Soil_Model_Sand, 300.0},
        {Soil_Model_MassRock, Soil_Model_SoftClay, (2 * 10.0 + 300.0) / 2},
        {Soil_Model_MassRock, Soil_Model_WeakRock, (300.0 + 500.0) / 2},
        {Soil_Model_MassRock, Soil_Model_Elast_SG, 300.0},
        {Soil_Model_Sand, Soil_Model_MassRock, 500.0},
        {Soil_Model_User_py, Soil_Model_MassRock, 500.0},
        // Beside a model without a class here, the cohesive or rock side.
        {Soil_Model_Piedmont, Soil_Model_MassRock, 500.0},
        {Soil_Model_HyLiqSnd, Soil_Model_MassRock, 500.0},
        {Soil_Model_Frz_Soil, Soil_Model_MassRock, 500.0},
        {Soil_Model_MassRock, Soil_Model_Frz_Soil, 300.0},
        {Soil_Model_MassRock, Soil_Model_Piedmont, 300.0},
        {Soil_Model_SoftClay, Soil_Model_Frz_Soil, 300.0},
    };
    for (const Case& c : cases) {
        Two_Layers(c.upper, c.lower);
        Qu_Rock_Soil(2) = 300.0;
        Qu_Rock_Soil(3) = 500.0;
        double x = 120.0;
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), c.expected) << c.upper << " over " << c.lower;
        EXPECT_EQ(cohesive_values.b_AtNode, -1);
        EXPECT_EQ(errors_values.i_Error_Number, 0);
    }
    // At the tip the upper layer's value, whatever the classes.
    Two_Layers(Soil_Model_Piedmont, Soil_Model_MassRock);
    Qu_Rock_Soil(2) = 300.0;
    // The same pair gave 500 in the table above, from the rock below; with the tip on the
    // interface the 300 of the upper layer is taken.
    sections_values.Pile_Length = 120.0;
    double x = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 300.0);
}

// Only where neither side is cohesive nor rock is there no strength to take: no
// massive-rock node lies there.
TEST_F(Rock_Test, HoekBrownStrengthWithNeitherSideCohesiveNorRockIsRuntimeError30) {
    // Piedmont has no class here and sand is neither cohesive nor rock, so both must fail over a
    // lower layer that has no class either.
    for (int upper : {Soil_Model_Piedmont, Soil_Model_Sand}) {
        errors_values.i_Error_Number = 0;
        Two_Layers(upper, Soil_Model_HyLiqSnd);
        double x = 120.0;
        EXPECT_EQ(fn_HB_qu_at_Depth_X(x), 0.0);
        EXPECT_EQ(errors_values.i_Error_Number, 230) << upper;
    }
    const std::string report = capture->Report();
    EXPECT_NE(report.find(" ***** Runtime Error No. 30 *****"), std::string::npos);
    EXPECT_NE(report.find(" Soil type above        = 0"), std::string::npos);
    EXPECT_NE(report.find(" Soil type below        = 0"), std::string::npos);
    EXPECT_NE(report.find("RUN00024"), std::string::npos);
}

TEST_F(Rock_Test, HoekBrownStrengthOnAPointThatIsNoInterfaceIsReadAlongTheProfile) {
    // A gap between the two layers: the run makes the top of the lower layer contiguous
    // (100 in), while its entered top, 120 in, stays a property point.
    Set_Layers({{Soil_Model_MassRock, 0.0, 100.0, 0.03, 0.03}, {Soil_Model_MassRock, 120.0, 600.0, 0.03, 0.03}});
    // Only the layer top moves; property point 3 stays at 120 in. That depth is then a property
    // point without being a layer boundary, so b_AtNode must stay 0.
    XLayerTop(2) = 100.0;
    Qu_Rock_Soil(1) = 100.0;
    Qu_Rock_Soil(2) = 200.0;
    Qu_Rock_Soil(3) = 1000.0;
    Qu_Rock_Soil(4) = 2000.0;
    double x = 120.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 1000.0);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(cohesive_values.b_AtNode, 0);
    // Inside the gap the lower layer is its rock at its entered top; on the chained top
    // the two rocks meet as at an interface.
    x = 110.0;
    // Interpolating across the gap would give 200 + 800 * 10 / 20 = 600 here; the lower rock's
    // 1000 is expected instead.
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 1000.0);
    x = 100.0;
    // The mean of the two rocks: (200 + 1000) / 2 = 600.
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 600.0);
    EXPECT_EQ(cohesive_values.b_AtNode, -1);
}

TEST_F(Rock_Test, PoissonsRatioAndRockMassModulusRefuseTheirRangesWithoutAnErrorStop) {
    Two_Layers(Soil_Model_MassRock, Soil_Model_MassRock);
    int a = 2;
    struct Case { double nu, x; int error; };
    // Both limits are excluded: 0.5 gives 186 and 0 gives 185. The depths 100 and 600.5 in lie
    // outside layer 2, which runs from 120 to 600 in, and give 183 although the ratio 0.3 is
    // valid.
    const Case cases[] = {
        {0.4999, 360.0, 0}, {0.5, 360.0, 186}, {0.0, 360.0, 185}, {0.3, 100.0, 183}, {0.3, 600.5, 183},
    };
    for (const Case& c : cases) {
        errors_values.i_Error_Number = 0;
        Poisson_Soil(3) = Poisson_Soil(4) = c.nu;
        double x = c.x;
        const double v = fn_Poisson_Ratio_at_Depth(x, a);
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.nu << " at " << c.x;
        EXPECT_DOUBLE_EQ(v, c.error == 0 ? c.nu : 0.0);
    }

    Erm_Soil(3) = Erm_Soil(4) = 0.0;
    errors_values.i_Error_Number = 0;
    double x = 360.0;
    EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth(a, x), 0.0);  // not given: accepted
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    // Halfway between 0 and -10 the value is -5. Zero means not given and passes, but a negative
    // modulus is refused.
    Erm_Soil(4) = -10.0;
    EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth(a, x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 189);
    errors_values.i_Error_Number = 0;
    // The layer top and its property point move together onto the bottom at 600 in, leaving the
    // layer no thickness.
    XLayerTop(2) = X_Soil_Point(3) = 600.0;  // no depth range
    x = 600.0;
    EXPECT_EQ(fn_Rock_Mass_Modulus_at_Depth(a, x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 188);

    const std::string report = capture->Report();
    EXPECT_NE(report.find("\n\n***** Input Error No. 86 *****\n\n"
                          "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.\n\n"
                          "Interpolated value of Poisson's ratio =  5.000E-01\n"
                          "Please revise the input data for this layer.\n"),
              std::string::npos);
    // The comma before each number is part of the printed text and has to match.
    EXPECT_NE(report.find("Top depth of layer         = ,120.000 in \n"
                          "Bottom depth of layer      = ,600.000 in \n"
                          "Nodal point depth of layer = ,100.000 in \n"),
              std::string::npos);
    EXPECT_EQ(report.find("ended prematurely"), std::string::npos);
    EXPECT_NE(capture->Messages().find("***** Input Error No. 88 *****"), std::string::npos);
}

TEST_F(Rock_Test, IntactModulusLeavesOnlyAStatus) {
    Two_Layers(Soil_Model_MassRock, Soil_Model_MassRock);
    Ei_Rock_Soil(3) = 1.0e6;
    Ei_Rock_Soil(4) = 2.0e6;
    int a = 2;
    double x = 360.0;
    // A leftover error number goes in to show that this look-up clears it on success, so an
    // earlier error is lost unless it is read first.
    errors_values.i_Error_Number = 5;
    EXPECT_DOUBLE_EQ(fn_Ei_MassRock_at_Depth_X(a, x), 1.5e6);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    x = 100.0;  // above the top: extrapolated
    // The slope is 1.0e6 psi over 480 in, and 100 in lies 20 in above the layer top, so the result
    // is about 958,333 psi. No error is expected above the layer, only below it.
    EXPECT_DOUBLE_EQ(fn_Ei_MassRock_at_Depth_X(a, x), 1.0e6 - 20.0 / 480.0 * 1.0e6);
    x = 600.5;
    EXPECT_EQ(fn_Ei_MassRock_at_Depth_X(a, x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 99);
    errors_values.i_Error_Number = 0;
    // The refusal at 600.5 in writes nothing to the report, so a caller has to check the error
    // number.
    EXPECT_EQ(capture->Report(), "");
}

}  // namespace
}  // namespace varek::test
