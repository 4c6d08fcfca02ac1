// The input echo and its checks of the whole input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/loading.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/echo.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Count_Of;

// A sound input in feet: a 50 ft pile in one layer down to 60 ft, ground at the head.
void Sound_Input() {
    // The reset comes before the assignments, and tests call this function before changing single
    // fields, so a case starts from sound values and differs from them only in what it sets
    // itself.
    test::Reset_Report_Options();
    for (int i = 1; i <= 5; ++i) Title_Line(i) = "";
    Title_Line(1) = "Echo test";
    // Two points is the smallest count the echo accepts, so the properties of points 1 and 2 are
    // enough.
    sections_values.i_Number_of_Pile_Points = 2;
    for (int i = 1; i <= 2; ++i) Pile_Point_Props(i, i_Prop_b) = 24.0;  // diameters pass their check
    sections_values.Pile_Length = 50.0;
    soil_layers_values.i_Number_of_Layers = 1;
    XLayerTop(1) = 0.0;
    XLayerBottom(1) = 60.0;
    // The first unit-weight point has to equal the ground surface exactly: a deeper one ends in
    // error 119, a higher one in error 120.
    X_Gamma_Point(1) = 0.0;
    soil_layers_values.X_Ground_Surface = 0.0;
    loading_values.i_Number_of_Input_Load_Cases = 1;
    other_blocks_values.Ground_Slope_Angle = 0.0;
    other_blocks_values.Pile_Batter_Angle = 0.0;
}

// What one run leaves behind: the text of both channels and the error number.
struct Echo_Output {
    std::string report, messages;
    int error;
};

Echo_Output Run_Echo() {
    // The capture has to exist before the echo starts and stay alive until both texts are read,
    // since it is what collects them.
    Channel_Capture cap;
    Print_Input_Data();
    Echo_Output out;
    out.report = cap.Report();
    out.messages = cap.Messages();
    // The error number is global state, so it is copied here; a later run in the same test cannot
    // then change the result already returned.
    out.error = errors_values.i_Error_Number;
    return out;
}

class Report_Echo : public test::Report_Test {};

TEST_F(Report_Echo, SoundInputEchoesToTheEndWithoutError) {
    Sound_Input();
    const Echo_Output out = Run_Echo();
    EXPECT_EQ(out.error, 0);
    EXPECT_NE(out.messages.find("Output of input data begun"), std::string::npos);
    EXPECT_NE(out.messages.find("Output of input data completed"), std::string::npos);
    const auto lines = Channel_Capture::Lines(out.report);
    // The title lines keep their full 256 characters.
    const std::string title = test::Line_With(lines, "Echo test");
    // "Echo test" has 9 characters, so a length of 256 means that 247 blanks of padding were
    // written with it.
    EXPECT_EQ(title.size(), 256u);
    EXPECT_NE(out.report.find("Static loading criteria were used when computing p-y curves for all analyses."),
              std::string::npos);
}

TEST_F(Report_Echo, PilePointCountOutsideTwoToForty) {
    struct Case {
        int count;
        // Only a count of 1 gets the extra advice to add the tip; 0 and 41 get the range message
        // alone.
        bool second_text;
    } cases[] = {{1, true}, {41, false}, {0, false}};
    for (const Case& c : cases) {
        Sound_Input();
        sections_values.i_Number_of_Pile_Points = c.count;
        const Echo_Output out = Run_Echo();
        // The stored number is 100 more than the one in the printed heading: 117 goes with "Error
        // No. 17", as 122 and 128 go with No. 22 and No. 28 in the cycles test.
        EXPECT_EQ(out.error, 117) << c.count;
        const std::string first = "The number of points to define the pile properties is 2 to 40, not the input value of " +
                                  std::to_string(c.count);
        // The error text goes to both channels, once in each, so a user who sees just the messages
        // still learns the cause.
        for (const std::string* file : {&out.report, &out.messages}) {
            EXPECT_EQ(Count_Of(*file, "**** Input Data Error No. 17 ****"), 1) << c.count;
            EXPECT_NE(file->find(first), std::string::npos) << c.count;
            EXPECT_EQ(file->find("Please add the properties for the tip of the pile.") != std::string::npos,
                      c.second_text)
                << c.count;
        }
        // This error stops the echo, so the closing message must be absent.
        EXPECT_EQ(out.messages.find("Output of input data completed"), std::string::npos);
    }
}

TEST_F(Report_Echo, SoilProfileMustReachThePileTip) {
    Sound_Input();
    XLayerBottom(1) = 40.0;  // above the 50 ft tip
    Echo_Output out = Run_Echo();
    EXPECT_EQ(out.error, 118);
    EXPECT_NE(out.report.find("Problem: The depth at the bottom of the lowermost soil layer is   4.0000E+01"),
              std::string::npos);
    EXPECT_NE(out.report.find("This depth is higher than the tip of the pile at   5.0000E+01."), std::string::npos);

    // A run without any layer: the same error, and no read of layer 0.
    Sound_Input();
    // The bottom of layer 1 still holds 60 ft from Sound_Input, which would pass; error 118 here
    // can come only from the layer count being respected.
    soil_layers_values.i_Number_of_Layers = 0;
    out = Run_Echo();
    EXPECT_EQ(out.error, 118);

    // A profile ending exactly at the tip is enough.
    Sound_Input();
    // 50 ft equals the pile length, so this pins the boundary: the check fails a profile that ends
    // above the tip, not one that ends at it.
    XLayerBottom(1) = 50.0;
    EXPECT_EQ(Run_Echo().error, 0);

    // Bending properties only: the soil profile is not checked.
    Sound_Input();
    options_values.i_Analysis_Type = i_Analysis_Type_EIOnly;
    soil_layers_values.i_Number_of_Layers = 0;
    out = Run_Echo();
    EXPECT_EQ(out.error, 0);
    EXPECT_NE(out.messages.find("Output of input data completed"), std::string::npos);
}

TEST_F(Report_Echo, FirstUnitWeightPointAtTheGroundSurface) {
    struct Case {
        double first_point, ground;
        int error;
    } cases[] = {{0.0, 0.0, 0}, {5.0, 5.0, 0}, {6.0, 5.0, 119}, {4.0, 5.0, 120}, {std::nan(""), 5.0, 120}};
    // The pair 5.0 and 5.0 shows that the point is compared with the ground surface and not with
    // zero. Not-a-number compares false with everything, so a plain "less than" test would let it
    // through; it has to end in error 120 like a point that is too high.
    for (const Case& c : cases) {
        Sound_Input();
        X_Gamma_Point(1) = c.first_point;
        soil_layers_values.X_Ground_Surface = c.ground;
        EXPECT_EQ(Run_Echo().error, c.error) << c.first_point << " against " << c.ground;
    }
}

TEST_F(Report_Echo, FirstPMultiplierDepthNotAboveTheGround) {
    Sound_Input();
    // Ground and unit-weight point move down together, so errors 119 and 120 stay out of the way.
    // The modifier at 1.0 then lies above the ground at 2.0 and is the sole cause of error 121.
    X_Gamma_Point(1) = soil_layers_values.X_Ground_Surface = 2.0;
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 1;
    X_PY_Modifier(1) = 1.0;
    P_Multiplier(1) = Y_Multiplier(1) = 1.0;
    const Echo_Output out = Run_Echo();
    EXPECT_EQ(out.error, 121);
    // The heading of the modifier table is still on the report although the run ends in an error.
    EXPECT_NE(out.report.find("Distribution of p-y modifiers with depth defined using 1 points"), std::string::npos);
}

TEST_F(Report_Echo, CyclesUnderCyclicLoading) {
    struct Case {
        double cycles;
        const char* shown;  // the whole cycles of the "Number of cycles" line
        // Error 28 is the range check and error 22 the check for too few cycles. A count can fail
        // both, as 1.0 does, or the range alone, as 6000 does.
        bool error_28, error_22;
        int error;
    } cases[] = {
        {1.0, "1", true, true, 122},
        {1.5, "1", true, true, 122},
        {2.5, "2", false, false, 0},
        {5000.0, "5000", false, false, 0},
        {6000.0, "6000", true, false, 128},
        {std::nan(""), "0", true, true, 122},          // not a number: outside the range
        {1e12, "2147483647", true, false, 128},         // beyond the integer range
    };
    // The shown count is cut, not rounded: 1.5 prints 1 and 2.5 prints 2. Values no integer can
    // hold need their own treatment, so 1e12 prints the largest 32-bit integer and not-a-number
    // prints 0.
    for (const Case& c : cases) {
        Sound_Input();
        options_values.b_Loading_CYCLIC = true;
        options_values.rd_Number_of_Cycles = c.cycles;
        const Echo_Output out = Run_Echo();
        EXPECT_EQ(out.error, c.error) << c.cycles;
        // The line end belongs to the search text; without it "2" would also match a line that
        // goes on as "2.5" or "25".
        EXPECT_NE(out.report.find(std::string("Number of cycles of loading = ") + c.shown + "\n"), std::string::npos)
            << c.cycles;
        const std::size_t at_28 = out.report.find("**** Input Data Error No. 28 ****");
        const std::size_t at_22 = out.report.find("**** Input Data Error No. 22 ****");
        EXPECT_EQ(at_28 != std::string::npos, c.error_28) << c.cycles;
        EXPECT_EQ(at_22 != std::string::npos, c.error_22) << c.cycles;
        // With both errors, No. 28 is printed first and No. 22 after it, and the later one leaves
        // its number: 122, not 128. The order is compared only when both are expected, because a
        // missing text gives npos, which is no position.
        if (c.error_28 && c.error_22) {
            EXPECT_LT(at_28, at_22) << c.cycles;
        }
        // The range error lets the echo run to its end; the count error stops it.
        EXPECT_EQ(out.messages.find("Output of input data completed") != std::string::npos, !c.error_22) << c.cycles;
    }
}

TEST_F(Report_Echo, DistributedLoadProfilesOfTwoPointsShowOnlyTheirCount) {
    Sound_Input();
    options_values.b_UseDistributedLoading_ALL = true;
    loading_values.i_Number_of_Input_Load_Cases = 2;
    i_Dist_Load_Points(1) = 2;
    i_Dist_Load_Points(2) = 3;
    for (int p = 1; p <= 3; ++p) {
        // The point is the first index and the load case the second. Depths are 12, 24 and 36, so
        // the row of point 3 is recognized by 36.000. Case 1 has a third point stored too, but its
        // count of 2 leaves it out.
        X_Dist_Load(p, 1) = X_Dist_Load(p, 2) = 12.0 * p;
        Q_Dist_Load(p, 1) = Q_Dist_Load(p, 2) = 7.0;
    }
    const Echo_Output out = Run_Echo();
    EXPECT_EQ(out.error, 0);
    EXPECT_NE(out.report.find("Distributed lateral load intensity for Load Case 1 defined using 2 points"),
              std::string::npos);
    // Only the three-point profile has a table.
    EXPECT_EQ(Count_Of(out.report, "Point           Depth X            Dist. Load"), 1);
    EXPECT_NE(out.report.find("  3              36.000               7.000"), std::string::npos);
}

TEST_F(Report_Echo, ControlBlocksOfTheOptionalAnalyses) {
    Sound_Input();
    options_values.b_ComputeKmatrix = true;
    other_blocks_values.i_Kmatrix_Method = 2;
    other_blocks_values.Kmatrix_Max_Deflection = 0.5;
    other_blocks_values.Kmatrix_Max_Rotation = 0.002;
    other_blocks_values.i_Kmatrix_Points = 11;
    other_blocks_values.i_Kmatrix_Distribution = 1;
    options_values.b_ComputePushover = true;
    other_blocks_values.i_Pushover_Fixity = 2;
    other_blocks_values.i_Pushover_Distribution = 2;
    // With distribution 2 the deflections are the user's own, so this count must match the number
    // of values filled in below.
    other_blocks_values.i_Pushover_Points = 2;
    Pushover_User_Deflection(1) = 0.25;
    Pushover_User_Deflection(2) = 1.5;
    Echo_Output out = Run_Echo();
    EXPECT_EQ(out.error, 0);
    const auto lines = Channel_Capture::Lines(out.report);
    EXPECT_EQ(test::Line_With(lines, "  - Maximum pile-head displacement"),
              "  - Maximum pile-head displacement                     =     0.500000 in");
    EXPECT_EQ(test::Line_With(lines, "  - Maximum pile-head rotation"),
              "  - Maximum pile-head rotation                         =     0.002000 radians");
    // Labels are padded to 55 columns, so the text from index 55 on starts at the equals sign.
    // Line_With gives an empty string for a missing line, and substr then throws, which fails the
    // test as well.
    EXPECT_EQ(test::Line_With(lines, "  Number of K-matrix points to generate").substr(55), "=           11");
    EXPECT_EQ(test::Line_With(lines, "  Point distribution method").substr(55), "= arithmetic distribution");
    EXPECT_EQ(test::Line_With(lines, "Pile-head fixity condition").substr(55), "= free and fixed head");
    EXPECT_NE(test::Line_With(lines, "  Number of user-defined pushover displacement values = 2"), "");
    EXPECT_EQ(test::Line_With(lines, "      No."), "      No.                in");
    EXPECT_NE(test::Line_With(lines, "        2               1.500000"), "");

    // A method code outside 0 to 2 prints no method line; the other lines stay.
    Sound_Input();
    options_values.b_ComputeKmatrix = true;
    // The code lies just past the last valid one, 2.
    other_blocks_values.i_Kmatrix_Method = 3;
    out = Run_Echo();
    EXPECT_EQ(out.report.find("Computation Method"), std::string::npos);
    EXPECT_NE(out.report.find("  Number of K-matrix points to generate"), std::string::npos);

    // Generated push-over points: their count, distribution and deflection range.
    Sound_Input();
    options_values.b_ComputePushover = true;
    other_blocks_values.i_Pushover_Fixity = 0;
    // Distribution 1 makes the echo print the count, the method and the deflection range instead
    // of the table of user values that distribution 2 gives above.
    other_blocks_values.i_Pushover_Distribution = 1;
    other_blocks_values.i_Pushover_Points = 10;
    other_blocks_values.Pushover_Min_Deflection = 0.1;
    other_blocks_values.Pushover_Max_Deflection = 2.0;
    out = Run_Echo();
    const auto generated = Channel_Capture::Lines(out.report);
    EXPECT_EQ(test::Line_With(generated, "Pile-head fixity condition").substr(55), "= free head");
    EXPECT_EQ(test::Line_With(generated, "Number of pushover points to generate").substr(55), "=           10");
    EXPECT_EQ(test::Line_With(generated, "Pushover point distribution method").substr(55), "=   arithmetic");
    // These two lines write the unit word whole, with its trailing blank.
    EXPECT_EQ(test::Line_With(generated, "Minimum pushover pile-head deflection").substr(55), "=     0.100000 in ");
    EXPECT_EQ(test::Line_With(generated, "Maximum pushover pile-head deflection").substr(55), "=     2.000000 in ");
    EXPECT_EQ(out.report.find("user-defined pushover"), std::string::npos);
}

TEST_F(Report_Echo, CommonSoilMovementComesBeforeThePerCaseProfiles) {
    Sound_Input();
    options_values.b_UseSoilMovement_ONE = options_values.b_UseSoilMovement_ALL = true;
    loading_values.i_Number_of_Input_Load_Cases = 1;
    // Profile 0 is the movement common to all load cases; profile 1 belongs to load case 1.
    for (int profile = 0; profile <= 1; ++profile) {
        i_Soil_Move_Points(profile) = 2;
        for (int p = 1; p <= 2; ++p) {
            X_Soil_Move(p, profile) = 10.0 * p;
            // The movement tells the profiles apart: 0.1 in the common one, 0.2 in that of load
            // case 1. The row with 20.00000 and 0.20000 searched for below is therefore point 2 of
            // the per-case table.
            Y_Soil_Move(p, profile) = 0.1 * (profile + 1);
        }
    }
    const Echo_Output out = Run_Echo();
    const std::size_t common = out.report.find("Lateral Soil Movements Applied to All Load Cases");
    const std::size_t per_case = out.report.find("Lateral Soil Movements Applied to Individual Load Cases");
    // Both headings must be found before their order is compared: npos is the largest position, so
    // a missing per-case heading would otherwise pass as coming later.
    ASSERT_NE(common, std::string::npos);
    ASSERT_NE(per_case, std::string::npos);
    EXPECT_LT(common, per_case);
    EXPECT_NE(out.report.find("Profile of soil movement with depth for load case 1 defined using 2 points"),
              std::string::npos);
    // Row: number in I3, two blanks, depth and movement in F15.5.
    EXPECT_NE(out.report.find("\n  2         20.00000        0.20000\n"), std::string::npos);
    EXPECT_NE(out.report.find("\n No.           ft             in \n"), std::string::npos);
}

}  // namespace
}  // namespace varek
