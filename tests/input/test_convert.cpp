// Conversion of US customary input to inches and pounds; SI input stays as entered.
#include <gtest/gtest.h>

#include <string>

#include "common/errors.hpp"
#include "input/blocks.hpp"
#include "input/convert_units.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "support/channel_capture.hpp"

using namespace varek;

namespace {

// A two-layer profile (soft clay over weak rock), one section, one movement row, one
// printed depth and one p-y modifier, in the units of a US file.
void Fill_US_Input() {
    // Soil properties carry two entries per layer: 1 and 2 belong to the clay, 3 and 4 to the
    // rock. K_Soil_Top goes by layer instead, so its entry 2 is the rock.
    soil_layers_values.i_Number_of_Layers = 2;
    i_SoilLayer_py_Type(1) = Soil_Model_SoftClay;
    i_SoilLayer_py_Type(2) = Soil_Model_WeakRock;
    XLayerTop(1) = 0.0;
    XLayerBottom(1) = 10.0;
    XLayerTop(2) = 10.0;
    XLayerBottom(2) = 30.0;
    X_Soil_Point(2) = 10.0;
    X_Gamma_Point(4) = 30.0;
    soil_layers_values.X_Ground_Surface = 0.5;
    Gamma_Soil(1) = 110.0;
    Cohesion_Soil(1) = 720.0;
    Cohesion_Soil(2) = 1000.0;
    Cohesion_Soil(3) = 1000.0;  // weak rock: qu in psi
    Cohesion_Soil(4) = 1200.0;
    Sur_Soil(1) = 288.0;
    K_Soil_Top(2) = 5.0e4;  // rock modulus in psi: not converted
    P_User(0, 3) = 10.0;
    // Row 100 is the last counted row of profile 100, so X_Soil_Move(100, 100) checks that the
    // conversion runs up to and including the count.
    i_Soil_Move_Points(100) = 100;
    X_Soil_Move(100, 100) = 2.0;
    // With a count of 1 the row 2 written next lies outside profile 0 and has to keep its value.
    i_Soil_Move_Points(0) = 1;
    X_Soil_Move(2, 0) = 2.0;  // beyond the rows of its profile
    Y_Soil_Move(1, 0) = 1.5;  // inches already
    other_blocks_values.i_Num_PY_Output_Depths = 1;
    PY_Output_Rec(1).Depth = 4.0;
    PY_Output_Rec(2).Depth = 4.0;  // beyond the count
    X_PY_Modifier(80) = 3.0;
    sections_values.i_Number_of_Sections = 1;
    sections_values.Pile_Length = 40.0;
    X_Pile_Point(2) = 40.0;
    Pile_Sections(1).Section_Length = 40.0;
    Pile_Sections(20).X_Section_Bottom = 1.0;  // beyond the count
    // Starts at 0 so that the 2 expected after the conversion must come from the conversion
    // itself.
    sections_values.i_Number_of_Pile_Points = 0;
}

TEST(Convert_USCS, FeetPsfAndPcfBecomeInchesPsiAndPci) {
    options_values.IUNITS = i_Units_USCS;
    // The flag is global and makes the conversion return without effect once it is true, so each
    // test lowers it before filling in new values.
    convert_units_values.b_Units_Converted = false;
    Fill_US_Input();
    Convert_Input_Units_USCS();
    EXPECT_TRUE(convert_units_values.b_Units_Converted);

    // Depths and lengths are multiplied by 12: a layer bottom of 10 ft becomes 120 in, and the
    // pile of 40 ft becomes 480 in.
    EXPECT_DOUBLE_EQ(XLayerTop(1), 0.0);
    EXPECT_DOUBLE_EQ(XLayerBottom(1), 120.0);
    EXPECT_DOUBLE_EQ(XLayerBottom(2), 360.0);
    EXPECT_DOUBLE_EQ(X_Soil_Point(2), 120.0);
    EXPECT_DOUBLE_EQ(X_Gamma_Point(4), 360.0);
    EXPECT_DOUBLE_EQ(soil_layers_values.X_Ground_Surface, 6.0);
    EXPECT_DOUBLE_EQ(P_User(0, 3), 120.0);
    EXPECT_DOUBLE_EQ(X_Soil_Move(100, 100), 24.0);
    EXPECT_DOUBLE_EQ(X_Soil_Move(2, 0), 2.0) << "no reader reaches past the rows of a profile";
    EXPECT_DOUBLE_EQ(Y_Soil_Move(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(1).Depth, 48.0);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(2).Depth, 4.0);
    EXPECT_DOUBLE_EQ(X_PY_Modifier(80), 36.0);
    EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 480.0);
    EXPECT_DOUBLE_EQ(X_Pile_Point(2), 480.0);
    EXPECT_DOUBLE_EQ(Pile_Sections(1).Section_Length, 480.0);
    EXPECT_DOUBLE_EQ(Pile_Sections(20).X_Section_Bottom, 1.0) << "no reader reaches past the sections of the run";
    EXPECT_EQ(sections_values.i_Number_of_Pile_Points, 2);

    // Unit weight is divided by 12 cubed, 1728, and strengths and surcharge by 12 squared, 144, so
    // 288 psf gives 2 psi.
    EXPECT_DOUBLE_EQ(Gamma_Soil(1), 110.0 / 1728.0);  // 0.0636574 pci
    EXPECT_DOUBLE_EQ(Cohesion_Soil(1), 5.0);           // 720 psf
    EXPECT_DOUBLE_EQ(Cohesion_Soil(2), 1000.0 / 144.0);
    EXPECT_DOUBLE_EQ(Cohesion_Soil(3), 1000.0);        // rock strength stays in psi
    EXPECT_DOUBLE_EQ(Cohesion_Soil(4), 1200.0);
    EXPECT_DOUBLE_EQ(Sur_Soil(1), 2.0);
    EXPECT_DOUBLE_EQ(K_Soil_Top(2), 5.0e4);

    // Once per run: a second call changes nothing.
    Convert_Input_Units_USCS();
    // A second conversion would show 1440 here and 5/144 for the cohesion.
    EXPECT_DOUBLE_EQ(XLayerBottom(1), 120.0);
    EXPECT_DOUBLE_EQ(Cohesion_Soil(1), 5.0);
    // The tables outlive the test, so the two counts are put back to 0 and no movement rows stay
    // counted for whatever runs next.
    i_Soil_Move_Points(100) = 0;
    i_Soil_Move_Points(0) = 0;
}

TEST(Convert_USCS, DepthsBeyondTheRangeOfInchesAreRefused) {
    // 1E308 ft has no value in inches; the same value beyond the count is not read.
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, which works because
        // the input tables are reachable as globals.
        void (*set)();
    };
    const Case cases[] = {
        {"printed p-y depth", [] { PY_Output_Rec(1).Depth = 1.0e308; }},
        {"layer bottom", [] { XLayerBottom(2) = 1.0e308; }},
        {"soil movement depth", [] {
             options_values.b_UseSoilMovement_ONE = true;
             i_Soil_Move_Points(0) = 1;
             // The negative value checks the other end of the range: -1E308 times 12 is below the
             // lowest finite double.
             X_Soil_Move(1, 0) = -1.0e308;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        varek::test::Channel_Capture capture;
        errors_values.i_Error_Number = 0;
        options_values.IUNITS = i_Units_USCS;
        convert_units_values.b_Units_Converted = false;
        // The fill comes before the setter: it first restores the depth that the case before
        // spoiled, then the setter spoils one value of its own.
        Fill_US_Input();
        c.set();
        Convert_Input_Units_USCS();
        EXPECT_EQ(errors_values.i_Error_Number, 199);
        EXPECT_NE(capture.Report().find(
                      "Problem:  A depth or length of the input is too large to be expressed in inches."),
                  std::string::npos);
        // Fill_US_Input does not write the movement option or X_Soil_Move(1, 0), so they are
        // restored by hand; otherwise the refusal would carry over into the check below.
        options_values.b_UseSoilMovement_ONE = false;
        i_Soil_Move_Points(0) = 0;
        X_Soil_Move(1, 0) = 0.0;
    }

    // The unit system is still US from the last pass of the loop, so the conversion does run here
    // and has to stop at the count.
    varek::test::Channel_Capture capture;
    errors_values.i_Error_Number = 0;
    convert_units_values.b_Units_Converted = false;
    Fill_US_Input();
    PY_Output_Rec(2).Depth = 1.0e308;  // beyond the count of one printed depth
    Convert_Input_Units_USCS();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    PY_Output_Rec(2).Depth = 0.0;
}

TEST(Convert_USCS, NoUnitSystemOrSIConvertsNothing) {
    // 0 is the state before any Units line has been read.
    for (int units : {0, i_Units_SI}) {
        options_values.IUNITS = units;
        convert_units_values.b_Units_Converted = false;
        Fill_US_Input();
        // Both conversions are called for either unit value, so neither may alter the input when
        // its own system is not in force or is SI.
        Convert_Input_Units_USCS();
        Convert_Input_Units_SI();
        // The flag is raised even though no value changed; it says that the conversion step is
        // done, not that numbers were scaled.
        EXPECT_TRUE(convert_units_values.b_Units_Converted);
        EXPECT_DOUBLE_EQ(XLayerBottom(1), 10.0);
        EXPECT_DOUBLE_EQ(Gamma_Soil(1), 110.0);
        EXPECT_DOUBLE_EQ(Cohesion_Soil(1), 720.0);
        EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 40.0);
        EXPECT_EQ(sections_values.i_Number_of_Pile_Points, 0);
    }
}

}  // namespace
