// The smaller blocks: title, tip shear, batter and slope, p-y modifiers, soil
// movements, printed p-y depths, and the stiffness, push-over and buckling controls.
#include <string>

#include "input/blocks.hpp"
#include "input/loading.hpp"
#include "input/other_blocks.hpp"
#include "input/test_blocks_support.hpp"

using namespace varek;
using varek_test::Block_Test;

namespace {

using OtherBlocks_Simple = Block_Test;

// The block is five raw lines: the blank second line counts as a title line, leading blanks are
// kept and trailing blanks are dropped ("five  " becomes "five"). If a blank line were skipped,
// NEXT would be swallowed as title text, which the Next_Line check would show.
TEST_F(OtherBlocks_Simple, TitleTakesFiveWholeLines) {
    Open_Text("Pile P-1, 36 in shaft\n\n  indented line\nfour\nfive  \nNEXT\n");
    Read_Title();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(Title_Line(1), "Pile P-1, 36 in shaft");
    EXPECT_EQ(Title_Line(2), "");
    EXPECT_EQ(Title_Line(3), "  indented line");
    EXPECT_EQ(Title_Line(5), "five");
    EXPECT_EQ(Messages(), "Reading title data\n");
}

// The two records are degrees, slope first and batter second, and are stored in radians: 10
// becomes 0.1745 and 4 becomes 0.0698. The stored difference is slope minus batter, here the
// equivalent of 6 degrees.
TEST_F(OtherBlocks_Simple, BatterAndSlopeInRadians) {
    Open_Text("10\n4\nNEXT\n");
    Read_Batter_And_Slope();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_DOUBLE_EQ(other_blocks_values.Ground_Slope_Angle, 0.17453292519943295);
    EXPECT_DOUBLE_EQ(other_blocks_values.Pile_Batter_Angle, 0.06981317007977318);
    EXPECT_DOUBLE_EQ(other_blocks_values.Slope_Minus_Batter, 0.17453292519943295 - 0.06981317007977318);
}

// Both limits are exclusive: 90 itself is refused with error 199, while 89.9 and -89.9 pass.
TEST_F(OtherBlocks_Simple, AnglesOfNinetyDegreesOrMoreAreRefused) {
    struct Case {
        const char* input;
        const char* problem;
    };
    const Case cases[] = {
        {"90\n0\n", "Problem:  The ground slope angle is 9.0000E+01 degrees, not between -90 and 90 degrees."},
        {"10\n-400\n", "Problem:  The pile batter angle is -4.0000E+02 degrees, not between -90 and 90 degrees."},
    };
    for (const Case& c : cases) {
        // SetUp is called by hand so that the error number and report of one case do not carry
        // into the next within the same test body.
        SetUp();
        // The angles are zeroed so that the check after the read can tell an untouched value from
        // a stored one.
        other_blocks_values.Ground_Slope_Angle = other_blocks_values.Pile_Batter_Angle =
            other_blocks_values.Slope_Minus_Batter = 0.0;
        Open_Text(c.input);
        Read_Batter_And_Slope();
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.input;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << Report();
        // The second case matters most here: its slope of 10 is valid and only the batter of -400
        // is refused, yet the slope must still be 0. Both angles therefore have to pass before
        // either one is stored.
        EXPECT_EQ(other_blocks_values.Ground_Slope_Angle, 0.0) << "a refused block stores no angle";
    }
    SetUp();
    Open_Text("89.9\n-89.9\nNEXT\n");
    Read_Batter_And_Slope();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
}

// A count comes first, then one row per point holding the row number, the deflection and the
// shear. Row "2 0.5 1500" thus fills entry 2 of both tables.
TEST_F(OtherBlocks_Simple, TipShearCurve) {
    Open_Text("2\n1 0 0\n2 0.5 1500\nNEXT\n");
    Read_Tip_Shear();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(other_blocks_values.i_Tip_Shear_Points, 2);
    EXPECT_DOUBLE_EQ(Y_Tip_Shear(2), 0.5);
    EXPECT_DOUBLE_EQ(V_Tip_Shear(2), 1500);
    EXPECT_EQ(Messages(), "Reading tip shear data\n");

    Open_Text("0\nNEXT\n");  // no rows, no message
    Read_Tip_Shear();
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(other_blocks_values.i_Tip_Shear_Points, 0);
    // The messages still hold the line from the first read above, so a single line here proves
    // that the zero count added none.
    EXPECT_EQ(Messages(), "Reading tip shear data\n");
}

// The count record is consumed whether or not the option is on, but the rows are consumed only
// when it is on. A row holds its number, the depth, the p multiplier and the y multiplier.
TEST_F(OtherBlocks_Simple, GroupEffectRowsOnlyWhenModifiersAreOn) {
    Open_Text("3\n1 0 0.8 1\n");
    Read_Group_Effect_Factors();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(options_values.i_Num_PY_Modifiers, 3);          // the count is stored whatever the option
    EXPECT_EQ(Next_Line(), "1 0 0.8 1");       // left for the keyword loop

    options_values.b_UsePYModifiers = true;
    Open_Text("2\n1 0 0.8 1\n2 10 0.6 1.2\nNEXT\n");
    Read_Group_Effect_Factors();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(options_values.i_Num_PY_Modifiers, 2);
    EXPECT_DOUBLE_EQ(X_PY_Modifier(2), 10);
    EXPECT_DOUBLE_EQ(P_Multiplier(2), 0.6);
    EXPECT_DOUBLE_EQ(Y_Multiplier(2), 1.2);
}

// A count is checked before it is stored, so a refused count leaves the earlier one in place and
// later loops over the tables stay within their size.
TEST_F(OtherBlocks_Simple, CountsBeyondTheirTablesAreRefused) {
    struct Case { void (*read)(); const char* input; const char* problem; };
    // The inputs hold a count and no rows, because the refusal has to come before any row is read.
    // The negative count covers the lower limit; its expected text is just the start of the
    // message.
    const Case cases[] = {
        {Read_Tip_Shear, "101\n", "The number of points of the tip shear curve is 101, outside the valid range of 0 to 100."},
        {Read_Tip_Shear, "-2\n", "The number of points of the tip shear curve is -2"},
        {Read_Group_Effect_Factors, "81\n", "The number of p-y modifier rows is 81, outside the valid range of 0 to 80."},
        {Read_Printed_PY_Depths, "101\n",
         "The number of depths of printed p-y curves is 101, outside the valid range of 0 to 100."},
    };
    for (const Case& c : cases) {
        Restart();
        // The counts start at 1, a value that none of the inputs contain, so the checks below can
        // show that a refused count was not stored.
        options_values.i_Num_PY_Modifiers = 1;
        other_blocks_values.i_Tip_Shear_Points = 1;
        other_blocks_values.i_Num_PY_Output_Depths = 1;
        // The printed-depth block reads nothing unless this option is on, so without it the count
        // of 101 would never be seen.
        options_values.ib_PrintPYCurves = 1;
        Open_Text(c.input);
        c.read();
        EXPECT_EQ(errors_values.i_Error_Number, 190) << c.input;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.input;
        EXPECT_EQ(options_values.i_Num_PY_Modifiers, 1);
        EXPECT_EQ(other_blocks_values.i_Tip_Shear_Points, 1);
        EXPECT_EQ(other_blocks_values.i_Num_PY_Output_Depths, 1);
    }
    Restart();
}

using OtherBlocks_SoilMovement = Block_Test;

// Only the movement is converted: 25 mm becomes 0.025 m, while the depth of 5 is already in
// metres. The single profile is kept in slot 0.
TEST_F(OtherBlocks_SoilMovement, OneProfileSiMovementsInMillimetres) {
    options_values.IUNITS = i_Units_SI;
    options_values.b_UseSoilMovement_ONE = true;
    Open_Text("2\n1 0 25\n2 5 0\nNEXT\n");
    Read_Soil_Movements();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(i_Soil_Move_Points(0), 2);
    EXPECT_DOUBLE_EQ(Y_Soil_Move(1, 0), 0.025);
    EXPECT_DOUBLE_EQ(X_Soil_Move(2, 0), 5.0);
    EXPECT_EQ(Messages(), "Reading soil movement data\n");
}

// The profiles follow one another, each with its own count, and go to slots 1 and up in load case
// order. The number of load cases must be set before the read, since it tells how many profiles to
// take: here 2 rows for case 1 and then 3 rows for case 2.
TEST_F(OtherBlocks_SoilMovement, OneProfilePerLoadCaseUnderAll) {
    options_values.b_UseSoilMovement_ALL = true;
    loading_values.i_Number_of_Input_Load_Cases = 2;
    Open_Text("2\n1 0 1.5\n2 10 0\n3\n1 0 2\n2 5 1\n3 10 0\nNEXT\n");
    Read_Soil_Movements();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(i_Soil_Move_Points(1), 2);
    EXPECT_EQ(i_Soil_Move_Points(2), 3);
    EXPECT_DOUBLE_EQ(Y_Soil_Move(1, 1), 1.5);  // US movements are in inches already
    EXPECT_DOUBLE_EQ(X_Soil_Move(3, 2), 10.0);
    EXPECT_EQ(Messages(), "Reading multiple soil movement profile data\n");
}

// Both limits are inclusive: 2 and 100 rows are accepted, 1 and 101 are refused. The stored error
// number is 100 above the printed one, so 153 appears as No. 53.
TEST_F(OtherBlocks_SoilMovement, RowCountsOutsideTwoToHundredAreError53) {
    options_values.b_UseSoilMovement_ONE = true;
    std::string hundred_rows = "100\n";
    for (int p = 1; p <= 100; ++p) hundred_rows += std::to_string(p) + " " + std::to_string(p) + " 0\n";
    struct Case { std::string input; int error; };
    const Case cases[] = {{"1\n1 0 0\n", 153}, {"101\n", 153}, {"2\n1 0 0\n2 1 0\n", 0}, {hundred_rows, 0}};
    for (const Case& c : cases) {
        Restart();
        // The option is set again in each pass because Restart puts the options back to their
        // starting state.
        options_values.b_UseSoilMovement_ONE = true;
        Open_Text(c.input);
        Read_Soil_Movements();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.input.substr(0, 4);
        if (c.error != 0) {
            // The count is the text before the first line break, for example "101", and must
            // reappear in the error block.
            const std::string count = c.input.substr(0, c.input.find('\n'));
            const std::string block = "**** Input Data Error No. 53 ****\n\n"
                                      "Number of lines specified for soil movement data = " + count + "\n"
                                      "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n\n";
            EXPECT_EQ(Messages(), "Reading soil movement data\n" + block);
            // Calling rfind with position 0 tests whether the report starts with the block;
            // further text may follow it.
            EXPECT_EQ(Report().rfind(block, 0), 0u);
        }
    }
    Restart();
}

// With one profile per load case, the number of cases has to fit the 100 profiles. 202 is refused
// with the general range error 190, not with the row-count error 153.
TEST_F(OtherBlocks_SoilMovement, MoreLoadCasesThanProfilesAreRefused) {
    options_values.b_UseSoilMovement_ALL = true;
    loading_values.i_Number_of_Input_Load_Cases = 202;  // as the stiffness matrix may leave it
    Open_Text("2\n1 0 1\n2 10 0\n");
    Read_Soil_Movements();
    EXPECT_EQ(errors_values.i_Error_Number, 190);
    EXPECT_NE(Report().find("The number of load cases with a soil-movement profile is 202, "
                            "outside the valid range of 0 to 100."),
              std::string::npos);
    // The count is put back to zero so that the oversized value does not reach later tests.
    loading_values.i_Number_of_Input_Load_Cases = 0;
}

using OtherBlocks_PrintedDepths = Block_Test;

// The depths 5, 2, 5, 3 and 5.0000001 end as 2, 3 and 5. Depths that differ by as little as 1e-7
// count as the same, and the value kept is 5, not 5.0000001.
TEST_F(OtherBlocks_PrintedDepths, SortedAndEachDepthOnce) {
    options_values.ib_PrintPYCurves = 1;
    // Leftover curve data is planted in record 2 to show that reading the block clears old
    // results.
    PY_Output_Rec(2).i_Num_Y_Values = 4;
    PY_Output_Rec(2).Y_Value(4) = 0.3;
    Open_Text("5\n1 5\n2 2\n3 5\n4 3\n5 5.0000001\nNEXT\n");
    Read_Printed_PY_Depths();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    ASSERT_EQ(other_blocks_values.i_Num_PY_Output_Depths, 3);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(1).Depth, 2);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(2).Depth, 3);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(3).Depth, 5);
    // The loop covers the full table of 100 records, not just the three in use, so stale curve
    // values may not remain behind the new list either.
    for (int d = 1; d <= 100; ++d) {
        EXPECT_EQ(PY_Output_Rec(d).i_Num_Y_Values, 0);
        EXPECT_DOUBLE_EQ(PY_Output_Rec(d).Y_Value(4), 0.0);
    }
}

// With the option off even the count record stays unread, so "2" is still the next line. The list
// held from before, 8 and 4, is nevertheless put in ascending order.
TEST_F(OtherBlocks_PrintedDepths, OptionOffReadsNothingButStillSortsTheKeptList) {
    other_blocks_values.i_Num_PY_Output_Depths = 2;
    PY_Output_Rec(1).Depth = 8;
    PY_Output_Rec(2).Depth = 4;
    Open_Text("2\n1 5\n");
    Read_Printed_PY_Depths();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "2");
    EXPECT_DOUBLE_EQ(PY_Output_Rec(1).Depth, 4);
    EXPECT_DOUBLE_EQ(PY_Output_Rec(2).Depth, 8);
    EXPECT_EQ(Messages(), "");
}

using OtherBlocks_Analyses = Block_Test;

// Each control block consumes exactly the records its codes call for.
TEST_F(OtherBlocks_Analyses, RecordsReadFollowTheCodes) {
    // The gate points to the option that switches the analysis on; a null gate leaves the options
    // as Restart sets them.
    struct Case { void (*read)(); bool* gate; const char* input; };
    // Stiffness reads method, point count and distribution, and method 2 takes two more values.
    // Push-over reads fixity, distribution and step count; distribution 2 then takes one
    // deflection per step (0.1, 0.2, 0.4 for 3 steps), distribution 0 takes just two, and the
    // axial load closes the block. Buckling reads its condition, its count and five values.
    const Case cases[] = {
        {Read_Foundation_Stiffness, nullptr, "0\n5\n1\nNEXT\n"},
        {Read_Foundation_Stiffness, nullptr, "2\n5\n0\n0.5\n0.01\nNEXT\n"},
        {Read_Pushover_Data, &options_values.b_ComputePushover, "0\n2\n3\n0.1\n0.2\n0.4\n1000\nNEXT\n"},
        {Read_Pushover_Data, &options_values.b_ComputePushover, "2\n0\n3\n2.0\n0.01\n500\nNEXT\n"},
        {Read_Buckling_Data, &options_values.b_ComputePileBuckling, "1\n20\n100\n0\n0\n0\n5E6\nNEXT\n"},
        {Read_Pushover_Data, nullptr, "NEXT\n"},  // option off: nothing is read
        {Read_Buckling_Data, nullptr, "NEXT\n"},
    };
    for (const Case& c : cases) {
        // Restart has to come before the gate is set. It also switches off the options of earlier
        // cases, on which the two option-off cases at the end of the table depend.
        Restart();
        if (c.gate != nullptr) *c.gate = true;
        Open_Text(c.input);
        c.read();
        EXPECT_EQ(errors_values.i_Error_Number, 0) << c.input;
        // Reading one record too few or too many would leave the keyword loop out of step with the
        // input, so NEXT has to be the very next line.
        EXPECT_EQ(Next_Line(), "NEXT") << c.input;
    }
    Restart();
}

// Both blocks share one text, so the buckling values are right only if the push-over read stops
// exactly after its axial load of 1000.
TEST_F(OtherBlocks_Analyses, ValuesLandInTheirControls) {
    options_values.b_ComputePushover = options_values.b_ComputePileBuckling = true;
    Open_Text("2\n1\n3\n0.1\n0.2\n1000\n"
              "2\n7\n100\n200\n0.001\n3E9\n5E6\n");
    Read_Pushover_Data();
    Read_Buckling_Data();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(other_blocks_values.i_Pushover_Fixity, 2);
    EXPECT_EQ(other_blocks_values.i_Pushover_Distribution, 1);
    EXPECT_EQ(other_blocks_values.i_Pushover_Points, 3);
    // The two deflections are stored in the order read and are not swapped: the first record, 0.1,
    // goes to the maximum although the second is larger.
    EXPECT_DOUBLE_EQ(other_blocks_values.Pushover_Max_Deflection, 0.1);  // largest first
    EXPECT_DOUBLE_EQ(other_blocks_values.Pushover_Min_Deflection, 0.2);
    EXPECT_DOUBLE_EQ(other_blocks_values.Pushover_Axial_Load, 1000);
    EXPECT_EQ(other_blocks_values.i_Buckling_Head_Condition, 2);
    EXPECT_EQ(other_blocks_values.i_Buckling_Points, 7);
    EXPECT_DOUBLE_EQ(other_blocks_values.Buckling_Shear, 100);
    EXPECT_DOUBLE_EQ(other_blocks_values.Buckling_Moment, 200);
    EXPECT_DOUBLE_EQ(other_blocks_values.Buckling_Slope, 0.001);
    EXPECT_DOUBLE_EQ(other_blocks_values.Buckling_Rot_Stiffness, 3e9);
    EXPECT_DOUBLE_EQ(other_blocks_values.Buckling_Max_Axial, 5e6);
}

// A count of 150 produces two texts: the block's own error lines at the top of the report and the
// general range message after them. The previous count of 10 is kept.
TEST_F(OtherBlocks_Analyses, TooManyStepsWriteTheBlockLinesAndAreRefused) {
    options_values.b_ComputePushover = true;
    other_blocks_values.i_Pushover_Points = 10;
    Open_Text("0\n0\n150\n");
    Read_Pushover_Data();
    EXPECT_EQ(errors_values.i_Error_Number, 190);
    EXPECT_EQ(other_blocks_values.i_Pushover_Points, 10);  // never beyond the room of the analysis
    const std::string rep = Report();
    EXPECT_EQ(rep.rfind("**** INPUT ERROR ****\n\n"
                        "Problem:  The number of pushover steps = 150 and exceeds the maximum of 101\n", 0),
              0u) << rep;
    EXPECT_NE(rep.find("The number of push-over steps is 150, outside the valid range of 0 to 101."),
              std::string::npos);
}

// With the matrix off, 150 points is reported but raises no error: the old count of 10 stays and
// the distribution record is still consumed, so reading goes on at NEXT. With the matrix on, the
// same input ends with error 190.
TEST_F(OtherBlocks_Analyses, StiffnessPointsAboveTheMaximumStopOnlyWhenTheMatrixIsComputed) {
    other_blocks_values.i_Kmatrix_Points = 10;
    Open_Text("0\n150\n0\nNEXT\n");
    Read_Foundation_Stiffness();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(other_blocks_values.i_Kmatrix_Points, 10);
    EXPECT_EQ(Report(), "**** INPUT ERROR ****\n\n"
                        "Problem:  The number of point for K matrix  = 150 and exceeds the maximum of 101\n");

    Restart();
    options_values.b_ComputeKmatrix = true;
    Open_Text("0\n150\n0\n");
    Read_Foundation_Stiffness();
    EXPECT_EQ(errors_values.i_Error_Number, 190);
}

TEST_F(OtherBlocks_Analyses, CodesOutsideTheirSetsAreRefusedWhenTheAnalysisIsOn) {
    // Codes outside their set give error 191, whereas a count outside its range gives 190, as in
    // the last case.
    struct Case { void (*read)(); bool* gate; const char* input; int error; const char* problem; };
    const Case cases[] = {
        {Read_Foundation_Stiffness, &options_values.b_ComputeKmatrix, "3\n5\n0\n", 191,
         "The method of the pile-head stiffness matrix is 3, outside the valid range of 0 to 2."},
        {Read_Foundation_Stiffness, &options_values.b_ComputeKmatrix, "0\n5\n2\n", 191,
         "The distribution of the pile-head stiffness points is 2, outside the valid range of 0 to 1."},
        {Read_Pushover_Data, &options_values.b_ComputePushover, "3\n0\n5\n", 191,
         "The pile-head fixity of the push-over analysis is 3, outside the valid range of 0 to 2."},
        {Read_Pushover_Data, &options_values.b_ComputePushover, "0\n-1\n5\n", 191,
         "The distribution of the push-over deflections is -1, outside the valid range of 0 to 2."},
        {Read_Buckling_Data, &options_values.b_ComputePileBuckling, "3\n5\n", 191,
         "The pile-head condition of the buckling analysis is 3, outside the valid range of 0 to 2."},
        {Read_Buckling_Data, &options_values.b_ComputePileBuckling, "0\n102\n", 190,
         "The number of pile buckling loads is 102, outside the valid range of 0 to 101."},
    };
    for (const Case& c : cases) {
        Restart();
        *c.gate = true;
        Open_Text(c.input);
        c.read();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.input;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.input;
    }
    Restart();
    // Method 3 and distribution 2 are both outside their sets, yet they pass while the matrix is
    // off. Only three records are consumed, since the two extra values belong to method 2.
    Open_Text("3\n5\n2\nNEXT\n");  // matrix not computed: the codes are kept as read
    Read_Foundation_Stiffness();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
}

}  // namespace
