// The load blocks: "LOADING", "LRFD LOADS", "LRFD FACTORS AND CASES", "AXIAL THRUST
// LOADS" and the thrust list.
#include <string>

#include "input/blocks.hpp"
#include "input/loading.hpp"
#include "input/test_blocks_support.hpp"

using namespace varek;
using varek_test::Block_Test;

namespace {

using Loading_PileHead = Block_Test;

TEST_F(Loading_PileHead, FlagOneMeansNoLengthStudyAndASecondBlockReplacesItsOwnRows) {
    // A load case record holds its number, load type, two load values, axial load and the
    // length-study flag. The text holds two blocks in a row, each led by its count, so two calls
    // of the reader are needed to reach NEXT.
    Open_Text("2\n"
              "1 1 1000 0 5000 1\n"
              "2 5 0.5 0.01 6000 0\n"
              "1\n"
              "1 2 2000 0.02 7000 3\n"
              "NEXT\n");
    // The first call takes the count and its two records and leaves the second block unread for
    // the call further down.
    Read_Pile_Head_Loading();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 2);
    EXPECT_EQ(ib_Ytop_vs_Length(1), 0);   // 1: no study
    EXPECT_EQ(ib_Ytop_vs_Length(2), -1);  // 0: study
    EXPECT_EQ(i_Load_Type(2), 5);
    EXPECT_DOUBLE_EQ(Load_Value1(2), 0.5);
    EXPECT_DOUBLE_EQ(Load_Value2(2), 0.01);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(2), 6000);

    Read_Pile_Head_Loading();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    // NEXT is a marker: reading it here proves that the block consumed its own lines and not one
    // more or less. The other tests of this group use it the same way.
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 1);
    EXPECT_EQ(i_Load_Type(1), 2);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(1), 7000);
    EXPECT_EQ(ib_Ytop_vs_Length(1), -1);  // any value but 1 asks for the study
    EXPECT_EQ(i_Load_Type(2), 5);         // beyond the new count: kept
    EXPECT_DOUBLE_EQ(Axial_Load_Case(2), 6000);
}

TEST_F(Loading_PileHead, OneProfileInFeetIsStoredInInchesAndCountZeroClearsEveryProfile) {
    // A single shared profile goes to column 0 of the tables. Its count and its points follow
    // after the last load case.
    options_values.b_UseDistributedLoading_ONE = true;
    Open_Text("1\n1 1 1000 0 0 1\n"
              "2\n1 0 5\n2 10 7\n");
    Read_Pile_Head_Loading();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(i_Dist_Load_Points(0), 2);
    // The depth of point 2 is 10 ft, times 12 gives 120 in.
    EXPECT_DOUBLE_EQ(X_Dist_Load(2, 0), 120.0);
    EXPECT_DOUBLE_EQ(Q_Dist_Load(2, 0), 7.0);  // loads are not converted

    // These two entries lie far from column 0, the one that was read. They show that a count of 0
    // clears the whole table and not just the shared profile.
    X_Dist_Load(50, 100) = 3.0;
    Q_Dist_Load(1, 7) = 4.0;
    // Opening a new text replaces the input; the values planted above stay in the tables until the
    // reader clears them.
    Open_Text("1\n1 1 1000 0 0 1\n0\nNEXT\n");
    Read_Pile_Head_Loading();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(i_Dist_Load_Points(0), 0);
    EXPECT_DOUBLE_EQ(X_Dist_Load(2, 0), 0.0);
    EXPECT_DOUBLE_EQ(X_Dist_Load(50, 100), 0.0);
    EXPECT_DOUBLE_EQ(Q_Dist_Load(1, 7), 0.0);
}

TEST_F(Loading_PileHead, DepthInFeetBeyondTheRangeOfInchesIsRefused) {
    options_values.IUNITS = i_Units_USCS;
    options_values.b_UseDistributedLoading_ONE = true;
    // Point 2 has a depth that is a finite double in feet but overflows when multiplied by 12.
    // Point 1 at 0 passes, so the message has to name point 2.
    Open_Text("1\n1 1 1000 0 0 1\n"
              "2\n1 0 5\n2 -1E308 7\n");
    Read_Pile_Head_Loading();
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("Problem:  The depth of point 2 of a distributed-load profile is too large."),
              std::string::npos)
        << Report();
}

// Under ALL a profile is read for each load case, after all the cases, and stored in the column of
// its case number: case 1 has a count of 0, case 2 has three points.
TEST_F(Loading_PileHead, OneProfilePerCaseUnderAll) {
    options_values.IUNITS = i_Units_SI;
    options_values.b_UseDistributedLoading_ALL = true;
    // Planted in row 3 of the first profile, which the text gives a count of 0, to show how far
    // the clearing reaches in this mode. Compare the single profile, where a count of 0 clears
    // everything.
    X_Dist_Load(3, 1) = 9.0;
    Open_Text("2\n1 1 10 0 0 1\n2 1 20 0 0 1\n"
              "0\n"
              "3\n1 0 1\n2 2 1\n3 4 0\n"
              "NEXT\n");
    Read_Pile_Head_Loading();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(i_Dist_Load_Points(1), 0);
    EXPECT_DOUBLE_EQ(X_Dist_Load(2, 1), 0.0);
    EXPECT_DOUBLE_EQ(X_Dist_Load(3, 1), 9.0);  // only the first two points are set to 0
    EXPECT_EQ(i_Dist_Load_Points(2), 3);
    EXPECT_DOUBLE_EQ(X_Dist_Load(3, 2), 4.0);  // SI depths stay in m
}

// The values sit just outside each range: 101 and -1 for the load cases, 0 and 6 for the type, 51
// for the points of a profile. Each has to be refused with the value and the range in its message.
TEST_F(Loading_PileHead, CountsAndTypesOutsideTheirRangesAreRefused) {
    struct Case { const char* input; bool dist_one; int error; const char* problem; };
    const Case cases[] = {
        {"101\n", false, 190, "The number of load cases is 101, outside the valid range of 0 to 100."},
        {"-1\n", false, 190, "The number of load cases is -1, outside the valid range of 0 to 100."},
        {"1\n1 6 0 0 0 1\n", false, 191,
         "The pile-head load type of a load case is 6, outside the valid range of 1 to 5."},
        {"1\n1 0 0 0 0 1\n", false, 191,
         "The pile-head load type of a load case is 0, outside the valid range of 1 to 5."},
        {"1\n1 1 0 0 0 1\n51\n", true, 190,
         "The number of points of a distributed-load profile is 51, outside the valid range of 0 to 50."},
    };
    for (const Case& c : cases) {
        // Restart clears the error number and the captured text, so a refusal of one case cannot
        // be mistaken for that of the next.
        Restart();
        options_values.b_UseDistributedLoading_ONE = c.dist_one;
        loading_values.i_Number_of_Input_Load_Cases = 4;
        // A known count planted before the read; it must come through unchanged, also when the
        // refused count is that of the profile itself.
        i_Dist_Load_Points(0) = 5;
        Open_Text(c.input);
        Read_Pile_Head_Loading();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.input;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.input;
        EXPECT_EQ(i_Dist_Load_Points(0), 5);  // a refused count is not stored
    }
    // The last case ended in an error; starting over keeps that from outliving the loop.
    Restart();
}

using Loading_LRFDLoads = Block_Test;

TEST_F(Loading_LRFDLoads, LoadsWithNoneOrTwoDistributedPointsAreRead) {
    // A load record holds its number, type, three load values and the count of distributed points.
    // Points follow right after their own load and not after all loads, so load 1 with a count of
    // 0 is followed at once by load 2.
    Open_Text("2\n"
              "1 1 100 200 1000 0\n"
              "2 3 150 250 2000 2\n"
              "1 0 1.5\n2 10 2.5\n"
              "NEXT\n");
    Read_LRFD_Loads();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(loading_values.i_Num_LRFD_Loads, 2);
    EXPECT_EQ(i_LRFD_Load_Type(2), 3);
    // The first index is the place of the value in the record, the second is the load number.
    EXPECT_DOUBLE_EQ(LRFD_Load_Value(1, 2), 150);
    EXPECT_DOUBLE_EQ(LRFD_Load_Value(2, 2), 250);
    EXPECT_DOUBLE_EQ(LRFD_Load_Value(3, 2), 2000);
    EXPECT_EQ(i_LRFD_Dist_Points(1), 0);
    EXPECT_EQ(i_LRFD_Dist_Points(2), 2);
    EXPECT_DOUBLE_EQ(X_LRFD_Dist_Load(2, 2), 10.0);  // already in inches: not converted
    EXPECT_DOUBLE_EQ(Q_LRFD_Dist_Load(2, 2), 2.5);
    EXPECT_EQ(Messages(), "Reading LRFD unfactored load data\n");
}

// Each numbered error: its exact lines on the report, its number, and nothing on the
// run-message file beyond the block's own line.
TEST_F(Loading_LRFDLoads, NumberedErrorsWriteTheirLines) {
    struct Case { const char* input; int error; const char* lines; };
    // One distributed point is refused while 0 and 2 to 100 are taken, since a single point spans
    // no length. Numbers out of sequence are refused for loads (3 where 2 is due) and for points
    // (again 3 where 2 is due).
    const Case cases[] = {
        {"1\n1 1 0 0 0 1\n", 195,
         "\n\n***** Input Data Error No. 95 *****\n\n"
         "Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.\n\n"
         "The input number of distributed load points is 1\n\n\n"},
        {"2\n1 1 0 0 0 0\n3 1 0 0 0 0\n", 197,
         "\n\n***** Input Data Error No. 97 *****\n\n"
         "Input appears to be out-of-order for LRFD loading\n\n"
         "Input load number is 3 and the expected load number is 2\n\n\n"},
        {"0\n", 198,
         "\n\n***** Input Data Error No. 98 *****\n\n"
         "Number of LRFD loads specified is 0\n"
         "This is outside of the valid range to 1 to 100\n\n\n"},
        {"1\n1 1 0 0 0 2\n1 0 1\n3 5 1\n", 196,
         "\n\n***** Input Data Error No. 96 *****\n\n"
         "Input appears to be out-of-order for LRFD distributed load 1\n\n"
         "Input distributed load point is 3 and the expected point number is 2\n\n\n"},
        {"1\n1 1 0 0 0 101\n", 195, "The input number of distributed load points is 101\n"},
    };
    for (const Case& c : cases) {
        Restart();
        Open_Text(c.input);
        Read_LRFD_Loads();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.input;
        const std::string rep = Report();
        EXPECT_NE(rep.find(c.lines), std::string::npos) << rep;
        // The number printed for the user is the stored error number less 100, so 195 appears as
        // INP00095.
        EXPECT_NE(rep.find("input error number INP000" + std::to_string(c.error - 100)), std::string::npos);
        EXPECT_EQ(Messages(), "Reading LRFD unfactored load data\n");
    }
    Restart();
}

TEST_F(Loading_LRFDLoads, CountAboveTheTableAndUnknownLoadTypeAreNotStored) {
    // Planted values: a refusal has to leave both the count of 4 and the type of 2 as they are.
    loading_values.i_Num_LRFD_Loads = 4;
    i_LRFD_Load_Type(1) = 2;
    Open_Text("101\n");
    Read_LRFD_Loads();
    EXPECT_EQ(errors_values.i_Error_Number, 198);
    EXPECT_EQ(loading_values.i_Num_LRFD_Loads, 4);

    // The error number alone is cleared, without a Restart, so that the planted load type is still
    // there for the second half.
    errors_values.i_Error_Number = 0;
    // Type 14 is one past the last of the 13 load types, which match the 13 load factors that each
    // combination record carries.
    Open_Text("1\n1 14 0 0 0 0\n");
    Read_LRFD_Loads();
    EXPECT_EQ(errors_values.i_Error_Number, 191);
    EXPECT_EQ(i_LRFD_Load_Type(1), 2);
    EXPECT_NE(Report().find("The type of an LRFD load is 14, outside the valid range of 1 to 13."),
              std::string::npos);
}

using Loading_LRFDFactors = Block_Test;

TEST_F(Loading_LRFDFactors, FactorsNamesAndDefaultResistanceFactors) {
    // A combination takes two lines. The first has its number, 13 load factors and the resistance
    // factors for moment and shear; the second is its name, kept whole with blanks and commas.
    Open_Text("2\n"
              "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0.5 0.9 0\n"
              "Strength I, dead and live\n"
              "2 0.9 0 0 0 1.0 0 0 0 0 0 0 0 0 -1 0.85\n"
              "Wind\n"
              "NEXT\n");
    Read_LRFD_Factors_And_Cases();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(loading_values.i_Num_LRFD_Combinations, 2);
    // Load factors are indexed by load type first and combination second, so this is the second
    // factor of the first record.
    EXPECT_DOUBLE_EQ(LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_DOUBLE_EQ(LRFD_Load_Factor(13, 1), 0.5);
    EXPECT_DOUBLE_EQ(LRFD_Load_Factor(5, 2), 1.0);
    EXPECT_DOUBLE_EQ(Phi_Moment(1), 0.9);
    // A resistance factor that is 0 or negative takes the default of 0.75, while a positive one
    // such as 0.85 is kept.
    EXPECT_DOUBLE_EQ(Phi_Shear(1), 0.75);   // 0 becomes 0.75
    EXPECT_DOUBLE_EQ(Phi_Moment(2), 0.75);  // so does -1
    EXPECT_DOUBLE_EQ(Phi_Shear(2), 0.85);
    EXPECT_EQ(LRFD_Combination_Name(1), "Strength I, dead and live");
    EXPECT_EQ(LRFD_Combination_Name(2), "Wind");
    EXPECT_EQ(Messages(), "Reading LRFD load and resistance factor data \n");
}

TEST_F(Loading_LRFDFactors, EveryAllZeroCombinationIsReportedBeforeTheRunStops) {
    // A record tail with load factors that are all zero but resistance factors of 0.9, which shows
    // that only the load factors count for this error.
    const std::string zero = " 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n";
    // Combinations 1 and 3 are in error around a valid 2. A reader that stopped at the first error
    // would miss 3 and would not reach NEXT.
    Open_Text("3\n1" + zero + "first\n2 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nsecond\n3" + zero + "third\nNEXT\n");
    Read_LRFD_Factors_And_Cases();
    EXPECT_EQ(errors_values.i_Error_Number, 172);
    EXPECT_EQ(Next_Line(), "NEXT");  // all combinations were read
    EXPECT_EQ(LRFD_Combination_Name(3), "third");
    const std::string rep = Report();
    // Builds the exact text expected for one combination, so the same wording can be looked for
    // with different numbers.
    const auto block = [](int i) {
        return "\n\n***** Input Data Error No. 72 *****\n\n"
               "All input load factors for LRFD analysis are zero.\n\n"
               "The number of the LRFD load combination in error is " + std::to_string(i) + "\n\n\n";
    };
    // Position 0 means that the report opens with the block for combination 1, with nothing
    // written before it.
    EXPECT_EQ(rep.find(block(1)), 0u) << rep;
    EXPECT_NE(rep.find(block(3)), std::string::npos) << rep;
    // Combination 2 has one factor of 1, which is enough to pass.
    EXPECT_EQ(rep.find("error is 2"), std::string::npos);
    EXPECT_NE(rep.find("input error number INP00072"), std::string::npos);
}

// A name line left out: the line after it is read as the name. A keyword line (END after
// the last combination) or the factor record of the next combination is refused there,
// named as the line read in place of the missing name line; a name that only begins with
// numbers is a name.
TEST_F(Loading_LRFDFactors, NameLineLeftOutIsNamedWithTheLineReadInItsPlace) {
    const std::string factors_1 = "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n";  // line 2
    const std::string factors_2 = "2 1.25 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\n";
    struct Case {
        std::string after_count;
        // Either a piece of the expected message or, for input that has to be accepted, a null
        // pointer.
        const char* said;  // nullptr: read to its end
    };
    // The accepted rows mark the edge of the check. A line is taken for a factor record only if it
    // is complete and bears the number of the next combination, so a short record, a record
    // numbered 3 after combination 1, and numbers after the last combination all pass as names.
    const Case cases[] = {
        {factors_1 + "Strength I\n" + factors_2 + "END\n",
         "Problem:  The name line of LRFD load combination 2 is missing: line 5, \"END\", was read as its name, but "
         "is a keyword line.\nSolution: Write the name of LRFD load combination 2 on a line of its own after its "
         "factor record, before line 5.\n"},
        {factors_1 + "Strength I\n" + factors_2 + "LOADING\n", "line 5, \"LOADING\", was read as its name"},
        {factors_1 + factors_2 + "Strength III\nEND\n",
         "Problem:  The name line of LRFD load combination 1 is missing: line 3, \"2 1.25 0 0 0 1.0 0 0 0 0 0 0 0 0 "
         "0.9 0.9\", was read as its name, but reads like the factor record of combination 2.\nSolution: Write the "
         "name of LRFD load combination 1 on a line of its own after its factor record, before line 3.\n"},
        {factors_1 + "2 lanes, 1.25 dead\n" + factors_2 + "Strength III\nNEXT\n", nullptr},
        {factors_1 + "2 1.25 0 0 0 1.0\n" + factors_2 + "Strength III\nNEXT\n", nullptr},  // no factor record
        {factors_1 + "3 1.25 0 0 0 1.0 0 0 0 0 0 0 0 0 0.9 0.9\n" + factors_2 + "2 1 0 0 0 0 0 0 0 0 0 0 0 0\nNEXT\n",
         nullptr},  // nor another combination's, nor after the last one
    };
    for (const Case& c : cases) {
        Restart();
        // The count is 2 in every case, so where a name is left out the text runs one line short
        // and the reader meets what follows in its place.
        Open_Text("2\n" + c.after_count);
        Read_LRFD_Factors_And_Cases();
        // Accepted input has to be read without error and up to its marker, which shows that the
        // odd-looking line was used as a name and the lines after it kept their places.
        if (c.said == nullptr) {
            EXPECT_EQ(errors_values.i_Error_Number, 0) << c.after_count << Report();
            EXPECT_EQ(Next_Line(), "NEXT") << c.after_count;
            continue;
        }
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.after_count;
        const std::string rep = Report();
        EXPECT_NE(rep.find(c.said), std::string::npos) << c.after_count << rep;
        // This refusal goes to the run-message file as well as to the report, unlike the numbered
        // errors of the LRFD loads.
        EXPECT_NE(Messages().find(c.said), std::string::npos) << c.after_count;
    }
    Restart();
}

TEST_F(Loading_LRFDFactors, CountOutsideOneToHundredIsError94) {
    for (const char* count : {"0", "101"}) {
        Restart();
        // A planted count of 3 tells apart a value that was stored from one that was not.
        loading_values.i_Num_LRFD_Combinations = 3;
        Open_Text(std::string(count) + "\n");
        Read_LRFD_Factors_And_Cases();
        EXPECT_EQ(errors_values.i_Error_Number, 194);
        EXPECT_NE(Report().find("\n\n***** Input Data Error No. 94 *****\n\n"
                                "Number of LRFD load combinations outside of the valid range of 1 to 100.\n\n"
                                "Number of LRFD load combinations input is " + std::string(count) + "\n\n\n"),
                  std::string::npos);
        // The expected count differs by input: "0" is stored before it is refused and leaves 0,
        // whereas "101" does not fit and leaves the planted 3.
        EXPECT_EQ(loading_values.i_Num_LRFD_Combinations, count[0] == '0' ? 0 : 3);  // kept as read while it fits
    }
    Restart();
}

using Loading_Thrusts = Block_Test;

TEST_F(Loading_Thrusts, AxialThrustLoadsAreSortedAndCountZeroMeansOne) {
    // A stale thrust that the reader has to clear, because the list is built later from the load
    // cases.
    Thrust_List(1) = 42.0;
    // The records are numbered 1 to 3 but hold 300, 100 and 200; the numbers do not fix the order,
    // the sorted forces do.
    Open_Text("3\n1 300\n2 100\n3 200\nNEXT\n");
    Read_Axial_Thrust_Loads();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 3);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(1), 100);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(2), 200);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(3), 300);
    EXPECT_DOUBLE_EQ(Thrust_List(1), 0.0);  // cleared
    EXPECT_EQ(Messages(), "Reading axial thrust force data for EI-only computations\n");

    // No force follows the count of 0, so the reader goes straight on to the marker and case 1
    // keeps the 100 that the sort above put there.
    Open_Text("0\nNEXT\n");
    Read_Axial_Thrust_Loads();
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 1);
    EXPECT_DOUBLE_EQ(Axial_Load_Case(1), 100);  // the one thrust is what case 1 holds
}

TEST_F(Loading_Thrusts, AxialThrustCountsBeyondTheListOrNegativeAreRefused) {
    for (const char* count : {"101", "-1"}) {
        Restart();
        // Planted so that a refused count, too large or negative, can be seen not to have replaced
        // it.
        loading_values.i_Number_of_Input_Load_Cases = 4;
        Open_Text(std::string(count) + "\n");
        Read_Axial_Thrust_Loads();
        EXPECT_EQ(errors_values.i_Error_Number, 190) << count;
        EXPECT_NE(Report().find("The number of axial thrust loads is " + std::string(count) +
                                ", outside the valid range of 0 to 100."),
                  std::string::npos);
        EXPECT_EQ(loading_values.i_Number_of_Input_Load_Cases, 4);  // not stored
    }
    Restart();
}

TEST_F(Loading_Thrusts, ListIsAscendingDistinctAndInKipsForUSInput) {
    // The field n is the count of distinct forces expected from the four given, and expected holds
    // those in ascending order.
    struct Case { int units; bool lrfd; double forces[4]; int n; double expected[3]; };
    // US forces are divided by 1000, so 3000 gives 3, while SI forces stay as entered. Repeats are
    // merged: 1000 twice leaves three entries, and 2000 four times leaves one.
    const Case cases[] = {
        {i_Units_USCS, false, {3000, 1000, 2000, 1000}, 3, {1.0, 2.0, 3.0}},
        {i_Units_SI, false, {3000, 1000, 2000, 1000}, 3, {1000, 2000, 3000}},
        {i_Units_SI, true, {1, 1, 2, 3}, 3, {1, 2, 3}},
        {i_Units_USCS, true, {2000, 2000, 2000, 2000}, 1, {2.0}},
    };
    for (const Case& c : cases) {
        options_values.IUNITS = c.units;
        // No row yields four distinct forces, so entry 4 has to be cleared by the rebuild; 99
        // would show that it was not.
        Thrust_List(4) = 99.0;
        for (int k = 1; k <= 4; ++k) {
            // The forces go to one source and zeros to the other, so a list built from the wrong
            // table would come out as a single 0. For LRFD loads the thrust is the third load
            // value.
            Axial_Load_Case(k) = c.lrfd ? 0.0 : c.forces[k - 1];
            LRFD_Load_Value(3, k) = c.lrfd ? c.forces[k - 1] : 0.0;
        }
        loading_values.i_Number_of_Input_Load_Cases = 4;
        loading_values.i_Num_LRFD_Loads = 4;
        if (c.lrfd) Set_Thrust_List_LRFD();
        else Set_Thrust_List_From_Load_Cases();
        ASSERT_EQ(loading_values.i_Number_of_Thrusts, c.n);
        // Runs to n and not to 4, because expected has room for three values and the unused ones
        // are 0.
        for (int k = 1; k <= c.n; ++k) EXPECT_DOUBLE_EQ(Thrust_List(k), c.expected[k - 1]) << k;
        EXPECT_DOUBLE_EQ(Thrust_List(4), 0.0);
    }
}

TEST_F(Loading_Thrusts, MoreCasesThanTheListHoldsAreRefused) {
    loading_values.i_Number_of_Input_Load_Cases = 202;  // as the stiffness matrix may leave it
    loading_values.i_Number_of_Thrusts = 2;
    Set_Thrust_List_From_Load_Cases();
    EXPECT_EQ(errors_values.i_Error_Number, 190);
    // The refusal comes before the list count is replaced, so the 2 set above remains.
    EXPECT_EQ(loading_values.i_Number_of_Thrusts, 2);
}

}  // namespace
