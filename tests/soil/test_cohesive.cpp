#include <gtest/gtest.h>

#include "soil/cohesive.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

class Cohesive_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Pile(600.0, 24.0, 50);
    }
    // Two layers meeting at 120 in: strengths 4 -> 6 psi above, 10 -> 12 psi below.
    static void Two_Layers(int upper, int lower) {
        Set_Layers({{upper, 0.0, 120.0, 0.03, 0.03, 4.0, 6.0}, {lower, 120.0, 600.0, 0.03, 0.03, 10.0, 12.0}});
    }
};

TEST_F(Cohesive_Test, InterfaceStrengthFollowsTheSoilClassesOfBothLayers) {
    struct Case { int upper, lower; double expected; };
    const double ca = 6.0, cb = 10.0;
    const Case cases[] = {
        {Soil_Model_SoftClay, Soil_Model_SoftClay, (ca + cb) / 2},      // cohesive over cohesive: mean
        {Soil_Model_Sand, Soil_Model_SoftClay, cb},                     // sand over clay: the clay's top
        {Soil_Model_SoftClay, Soil_Model_Sand, ca},                     // clay over sand: the clay's bottom
        {Soil_Model_StfClyAW, Soil_Model_WeakRock, ca + cb / 2},        // cohesive over rock
        {Soil_Model_WeakRock, Soil_Model_SoftClay, cb + ca / 2},        // rock over cohesive
        {Soil_Model_WeakRock, Soil_Model_Vuggy_LS, (ca + cb) / 2},      // rock over rock
        {Soil_Model_Sand, Soil_Model_API_Sand, 0.0},                    // no strength on either side
        {Soil_Model_User_py, Soil_Model_SoftClay, cb},
        {Soil_Model_SoftClay, Soil_Model_Elast_SG, ca},
        // Beside a layer that reads no strength the side that does: frozen soil has no
        // class; a cemented silt without cohesion reads as sand.
        {Soil_Model_Frz_Soil, Soil_Model_SoftClay, cb},
        {Soil_Model_StfClyBW, Soil_Model_Frz_Soil, ca},
        {Soil_Model_Frz_Soil, Soil_Model_WeakRock, cb},
        {Soil_Model_Vuggy_LS, Soil_Model_Frz_Soil, ca},
        {Soil_Model_Frz_Soil, Soil_Model_Sand, cb},
        {Soil_Model_Sand, Soil_Model_User_py, ca},
        {Soil_Model_Elast_SG, Soil_Model_Sand, cb},
    };
    for (const Case& c : cases) {
        Two_Layers(c.upper, c.lower);
        double x = 120.0;
        EXPECT_DOUBLE_EQ(fn_c(x), c.expected) << c.upper << " over " << c.lower;
        EXPECT_EQ(cohesive_values.b_AtNode, -1);
        EXPECT_EQ(errors_values.i_Error_Number, 0);
    }
}

TEST_F(Cohesive_Test, InterfaceAtThePileTipTakesTheUpperValue) {
    Two_Layers(Soil_Model_SoftClay, Soil_Model_SoftClay);
    sections_values.Pile_Length = 120.0;
    double x = 120.0;
    EXPECT_DOUBLE_EQ(fn_c(x), 6.0);
}

TEST_F(Cohesive_Test, InsideALayerInterpolatesAndClearsTheInterfaceFlag) {
    Two_Layers(Soil_Model_SoftClay, Soil_Model_SoftClay);
    double x = 60.0;
    EXPECT_DOUBLE_EQ(fn_c(x), 5.0);
    EXPECT_EQ(cohesive_values.b_AtNode, 0);
    double deepest = 600.0 + 0.9e-6;
    EXPECT_DOUBLE_EQ(fn_c(deepest), 12.0);
}

// No criterion reads a strength at an interface where neither side does.
TEST_F(Cohesive_Test, NeitherSideReadingAStrengthIsRuntimeError30) {
    Two_Layers(Soil_Model_Frz_Soil, Soil_Model_User_py);
    double x = 120.0;
    EXPECT_EQ(fn_c(x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 230);
    EXPECT_NE(capture->Report().find(" ***** Runtime Error No. 30 *****"), std::string::npos);
}

TEST_F(Cohesive_Test, DepthBelowTheProfileIsInputError5) {
    Two_Layers(Soil_Model_SoftClay, Soil_Model_SoftClay);
    double x = 600.0 + 2e-6;
    EXPECT_EQ(fn_c(x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 105);
    EXPECT_NE(capture->Report().find("**** Input Data Error No. 5 ****"), std::string::npos);
}

TEST_F(Cohesive_Test, MalformedProfilesStopWithTheirErrors) {
    // A layer whose bottom lies above its top: no depth increment to interpolate over.
    Set_Layers({{Soil_Model_SoftClay, 100.0, 50.0, 0.03, 0.03, 4.0, 6.0}});
    double x = 20.0;
    EXPECT_EQ(fn_c(x), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 160);
    EXPECT_NE(capture->Report().find("**** Input Data Error No. 60 ****"), std::string::npos);
}

TEST_F(Cohesive_Test, APropertyPointThatIsNoInterfaceIsReadAlongTheProfile) {
    // Layers entered with a gap (0-60, 120-600 in) or an overlap (0-120, 60-600 in): the run
    // makes the tops contiguous, while the property points stay where they were entered.
    struct Case { double top2, bottom1, x, expected; };
    const Case cases[] = {
        {120.0, 60.0, 120.0, 10.0},  // gap: the entered top of the lower layer, its own strength
        {60.0, 120.0, 60.0, 5.0},    // overlap: halfway down the upper layer, 4 -> 6 psi
    };
    for (const Case& c : cases) {
        Set_Layers({{Soil_Model_SoftClay, 0.0, c.bottom1, 0.03, 0.03, 4.0, 6.0},
                    {Soil_Model_SoftClay, c.top2, 600.0, 0.03, 0.03, 10.0, 12.0}});
        XLayerTop(2) = XLayerBottom(1);
        errors_values.i_Error_Number = 0;
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_c(x), c.expected) << "top of layer 2 entered at " << c.top2;
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_EQ(cohesive_values.b_AtNode, 0);
    }
}

TEST_F(Cohesive_Test, E50AndJAtAnInterfaceTakeTheNonZeroSide) {
    Two_Layers(Soil_Model_SoftClyJ, Soil_Model_SoftClyJ);
    struct Case { double above, below, e50, J; };
    // e50 averages a zero below but not a zero above; J takes the other side's value.
    for (const Case c : {Case{0.01, 0.0, 0.005, 0.01}, Case{0.0, 0.01, 0.01, 0.01}, Case{0.5, 0.5, 0.5, 0.5}}) {
        E50_Soil(2) = J_Soil(2) = c.above;
        E50_Soil(3) = J_Soil(3) = c.below;
        double x = 120.0;
        EXPECT_DOUBLE_EQ(fn_e50_at_Depth(x), c.e50) << c.above << "/" << c.below;
        EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(x), c.J) << c.above << "/" << c.below;
    }
    sections_values.Pile_Length = 120.0;  // an interface at the tip: the upper layer's bottom value
    E50_Soil(2) = 0.01;
    E50_Soil(3) = 0.02;
    double x = 120.0;
    EXPECT_DOUBLE_EQ(fn_e50_at_Depth(x), 0.01);
}

TEST_F(Cohesive_Test, AverageCohesionOfALinearLayer) {
    Set_Layers({{Soil_Model_SoftClay, 0.0, 600.0, 0.03, 0.03, 4.0, 16.0}});
    double x = 300.0;  // c(x) = 10: the mean from the surface is 4 + (10 - 4) / 2
    EXPECT_NEAR(fn_Avg_Cohesion_to_Depth_X(x), 7.0, 1e-12);
    double surface = 0.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Cohesion_to_Depth_X(surface), 4.0);
    soil_layers_values.X_Ground_Surface = 12.0;
    double above = 6.0;
    EXPECT_EQ(fn_Avg_Cohesion_to_Depth_X(above), 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 0);

    soil_layers_values.X_Ground_Surface = 0.0;
    double below = 600.0 + nodes_values.Increment_Length;  // one increment below the profile
    EXPECT_NEAR(fn_Avg_Cohesion_to_Depth_X(below), 10.0 * 600.0 / below, 1e-12);  // the sum so far
    EXPECT_EQ(errors_values.i_Error_Number, 103);
    EXPECT_NE(capture->Report().find("**** Input Data Error No. 3 ****"), std::string::npos);
}

TEST_F(Cohesive_Test, LayerValueIsLinearWithinItsLayer) {
    Two_Layers(Soil_Model_KS_Loess, Soil_Model_KS_Loess);
    Qc_Soil(3) = 200.0;  // layer 2: 200 at 120 in, 680 at 600 in
    Qc_Soil(4) = 680.0;
    int a = 2, units = options_values.IUNITS;
    struct Case { double x, q; };
    for (const Case c : {Case{120.0, 200.0}, Case{360.0, 440.0}, Case{60.0, 140.0}}) {  // the last extrapolates
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_Layer_Value_at_Depth_X(a, units, x), c.q) << c.x;
        EXPECT_EQ(cohesive_values.i_Layer_Point_Top, 3);
        EXPECT_EQ(cohesive_values.i_Layer_Point_Bottom, 4);
        EXPECT_DOUBLE_EQ(cohesive_values.Layer_Value_Last, c.q);
    }
}

TEST_F(Cohesive_Test, StiffClayFactorsAndDefaultE50ByStrengthClass) {
    double r0 = 0.0, r34 = 3.4, r16 = 1.6;
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(r0), 0.2345);
    EXPECT_DOUBLE_EQ(fn_As_Stiff_Clay(r34), 0.6);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(r0), 0.2);
    EXPECT_DOUBLE_EQ(fn_Ac_Stiff_Clay(r16), 0.3);

    const double psf = 1.0 / 144.0;
    EXPECT_EQ(fn_Default_e50_Soft_Clay(400 * psf), 0.02);
    EXPECT_EQ(fn_Default_e50_Soft_Clay(750 * psf), 0.01);
    EXPECT_EQ(fn_Default_e50_Soft_Clay(5000 * psf), 0.004);
    EXPECT_EQ(fn_Default_e50_Stiff_Clay(750 * psf, false), 0.011);
    EXPECT_EQ(fn_Default_e50_Stiff_Clay(4000.0 / 144.0, true), 0.004);  // as the conversion divides
    options_values.IUNITS = i_Units_SI;
    EXPECT_EQ(fn_Default_e50_Soft_Clay(30.0), 0.01);
    EXPECT_EQ(fn_Default_e50_Stiff_Clay(191.5210279, false), 0.004);
    EXPECT_EQ(fn_Default_e50_Stiff_Clay(191.5210279, true), 0.005);
}

}  // namespace
}  // namespace varek::test
