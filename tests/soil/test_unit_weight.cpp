/*
 * Checks the average soil unit weight from the ground surface down to a given depth, on a profile
 * of two layers with different weights. The fixture builds the profile and pile anew for each
 * test, so a test may alter the weights or the ground surface freely. Results come back as return
 * values, while a depth below the profile shows in the shared error number and in the captured
 * report and messages.
 */
#include <gtest/gtest.h>

#include "soil/soil_fixture.hpp"
#include "soil/unit_weight.hpp"

namespace varek::test {
namespace {

constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

class UnitWeight_Test : public Soil_Test {
protected:
    // The base fixture has to be set up first, since the layers and the pile are entered into the
    // state it prepares.
    void SetUp() override {
        Soil_Test::SetUp();
        // 0-10 ft at 50 pcf over 10-20 ft at 70 pcf; a 20 ft pile of 40 increments.
        Set_Layers({{Soil_Model_SoftClay, 0.0, 120.0, 50 * pcf, 50 * pcf},
                    {Soil_Model_SoftClay, 120.0, 240.0, 70 * pcf, 70 * pcf}});
        Set_Pile(240.0, 24.0, 40);
    }
};

TEST_F(UnitWeight_Test, AveragesTheProfileDownToTheDepth) {
    struct Case { double depth_ft, expected_pcf; };
    // Hand values: (50 x 10 + 70 x 5) / 15 and (50 x 10 + 70 x 10) / 20.
    for (const Case c : {Case{5.0, 50.0}, Case{10.0, 50.0}, Case{15.0, 850.0 / 15.0}, Case{20.0, 60.0}}) {
        double x = c.depth_ft * 12.0;
        EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(x) / pcf, c.expected_pcf, 1e-9) << c.depth_ft << " ft";
    }
    EXPECT_EQ(errors_values.i_Error_Number, 0);
}

TEST_F(UnitWeight_Test, GroundSurfaceGivesTheFirstPositiveWeightAndAboveItZero) {
    // Only the top point of the first layer loses its weight; its bottom point keeps 50 pcf, which
    // is the value expected at the surface.
    Gamma_Soil(1) = 0.0;  // a dry top point of no weight
    double at_surface = 0.0;
    EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(at_surface) / pcf, 50.0, 1e-9);

    // With the ground surface lowered to 24 in, a depth of 12 in lies above the soil.
    soil_layers_values.X_Ground_Surface = 24.0;
    double above = 12.0;
    EXPECT_EQ(fn_Avg_Unit_Weight_to_Depth_X(above), 0.0);
}

TEST_F(UnitWeight_Test, OneIncrementBelowTheProfileIsInputError15) {
    double tip = 240.0;
    fn_Avg_Unit_Weight_to_Depth_X(tip);
    EXPECT_EQ(errors_values.i_Error_Number, 0) << "the bottom of the profile itself is sound";

    // One increment is 240 / 40 = 6 in, so the depth is 246 in, the 20.5 ft quoted in the message.
    double below = 240.0 + nodes_values.Increment_Length;
    fn_Avg_Unit_Weight_to_Depth_X(below);
    EXPECT_EQ(errors_values.i_Error_Number, 115);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("**** Input Data Error No. 15 ****"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The value for a pile nodal depth is 20.5000 ft"), std::string::npos);
    EXPECT_NE(capture->Messages().find("Problem:  The value for a pile nodal depth is 20.5000 feet."),
              std::string::npos);
}

}  // namespace
}  // namespace varek::test
