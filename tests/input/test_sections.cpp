// The SECTIONS block: frame, type codes, dimensions, pile length and point table,
// elastic and elastic-plastic shapes, user-defined bending curves.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "model/run.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/test_reader_support.hpp"

using namespace varek;
using varek_test::Input_Test;

namespace {

// Fixture for the section reader, which writes its results into global tables. Those globals are
// emptied on both sides of a test, so no test sees sections or points left by an earlier one, and
// no later suite sees these.
class Sections_Test : public Input_Test {
protected:
    // The base SetUp goes first: on a second call inside a test it runs the virtual TearDown,
    // which ends here and sets IUNITS to 0. The units therefore have to be set last. A test that
    // wants SI has to choose it after SetUp, since every SetUp returns to USCS.
    void SetUp() override {
        Input_Test::SetUp();
        Clear();
        options_values.IUNITS = i_Units_USCS;
    }
    // Runs more than once in tests that loop over cases: at the end of a pass, and again when the
    // framework finishes the test. The base version empties dir_, so a repeat skips the directory
    // removal and the next SetUp does not tear down a second time.
    void TearDown() override {
        Input_Test::TearDown();
        Clear();
        options_values.IUNITS = 0;
    }
    // The zeros are also expected values: tests read a column or count that is still 0 as proof
    // that the reader did not write it. Anything new that the reader stores globally and a test
    // compares with 0 has to be reset here as well.
    static void Clear() {
        Pile_Sections.fill(Pile_Section_Type{});
        sections_values.i_Number_of_Sections = sections_values.i_Number_of_Pile_Points = 0;
        sections_values.Pile_Length = 0.0;
        X_Pile_Point.fill(0.0);
        Pile_Point_Props.fill(0.0);
    }
    void Read_Block(const std::string& body) {
        Open_Text(body);
        Read_Sections();
    }
    // Points are numbered from 1 and each section owns two of them, top then bottom: section k has
    // points 2k-1 and 2k, so the second section is read at points 3 and 4.
    static double Prop(int point, int column) { return Pile_Point_Props(point, column); }
    // True when the block read to its end. The concrete, bar and strand readers that
    // follow the records of the concrete types may still end the run as not available;
    // such a stop must come from them at their place, after every record of the type
    // (lines_of_type lines) was read and none misread. The pile points come after them.
    static bool Read_Through(int lines_of_type) {
        // Three outcomes are told apart. No error means the points may be checked. Error 199 is a
        // misread record and fails the test. Another error is accepted only if the last line read
        // is the last one of the type's own records, and the caller must then leave the point
        // values alone.
        if (errors_values.i_Error_Number == 0) return true;
        EXPECT_NE(errors_values.i_Error_Number, 199) << "a record was misread";
        // The count starts at the top of the input, so it includes the line with the number of
        // sections and the one with the section number. A rectangular section of type 0 gives 7:
        // these two, then type, length, shear, depth and width.
        EXPECT_EQ(Input_Line_Number(), lines_of_type);
        return false;
    }
};

// Section k as a steel pipe: number, type, length, shear, diameter, wall, Fy, E.
std::string Pipe(int k, double length, double shear = 0.0) {
    // Writes eight records per pipe. std::to_string gives a double six decimals, so a length of 10
    // goes in as 10.000000. With the default shear of 0 the section counts as having no shear
    // capacity given.
    return std::to_string(k) + "\n4\n" + std::to_string(length) + "\n" + std::to_string(shear) +
           "\n24\n0.5\n36000\n29000000\n";
}

// The concrete records and "No rebar", or a strand list of no strands, that end a
// concrete section; the section records of the later readers take them in.
std::string Concrete_Tail(int type) {
    const std::string concrete =
        "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    // The argument is the stored type, so -3 arrives here as 3. Types up to 3 end with a bar
    // record and the higher concrete types with a strand list. Types 4 and 13 have no concrete and
    // must not get a tail.
    if (type <= 3) return concrete + "No rebar\n";
    return concrete + "Manually-positioned strands\n1\n0\n0\n0\n";
}

using Sections_Frame = Sections_Test;

// Three pipes that differ only in length and shear, so that all six points must share one set of
// properties while the depths and the shear flags differ.
TEST_F(Sections_Frame, PipesStackIntoPileLengthAndPoints) {
    Read_Block("3\n" + Pipe(1, 10, 5000) + Pipe(2, 20) + Pipe(3, 5, -1));
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(sections_values.i_Number_of_Sections, 3);
    EXPECT_EQ(sections_values.i_Number_of_Pile_Points, 6);
    // The counter ends one past the last section after a full read. After a refusal it stays on
    // the section being read, as the next test shows with 3.
    EXPECT_EQ(run_call_values.i_Current_Section, 4);
    EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 35.0);
    // Each section adds its own top and bottom, so an inner boundary appears twice: 0 to 10, 10 to
    // 30 and 30 to 35. The doubled depth lets the properties jump where two sections meet.
    const double depths[] = {0, 10, 10, 30, 30, 35};
    // Steel pipe 24 x 0.5: I = pi/64 (24^4 - 23^4), A = pi/4 (24^2 - 23^2).
    const double I = std::numbers::pi / 64.0 * (331776.0 - 279841.0);
    const double A = std::numbers::pi / 4.0 * (576.0 - 529.0);
    EXPECT_NEAR(I, 2549.3533510, 1e-7);
    EXPECT_NEAR(A, 36.9137137, 1e-7);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_DOUBLE_EQ(X_Pile_Point(p), depths[p - 1]) << p;
        EXPECT_DOUBLE_EQ(Prop(p, i_Prop_b), 24.0);
        EXPECT_DOUBLE_EQ(Prop(p, i_Prop_I), I);
        EXPECT_DOUBLE_EQ(Prop(p, i_Prop_A), A);
        EXPECT_DOUBLE_EQ(Prop(p, i_Prop_E), 29.0e6);
        EXPECT_EQ(Prop(p, i_Prop_D), 0.0);  // not set by a pipe
    }
    const Pile_Section_Type& s = Pile_Sections(1);
    EXPECT_EQ(s.i_Section_Type, 4);
    EXPECT_EQ(s.Casing_Wall_Thickness, 0.5);
    EXPECT_EQ(s.Casing_Fy, 36000.0);
    EXPECT_TRUE(s.b_Shear_Capacity_Given);
    // 0 and a negative capacity leave the flag false.
    EXPECT_FALSE(Pile_Sections(2).b_Shear_Capacity_Given);
    EXPECT_FALSE(Pile_Sections(3).b_Shear_Capacity_Given);
    // The capacity is kept as read even when it is negative. Only the flag says whether it counts,
    // so code that uses the capacity has to look at the flag first.
    EXPECT_EQ(Pile_Sections(3).Shear_Capacity_Top, -1.0);
    // Searching for the three lines as one string also proves that nothing else is written to the
    // message channel between the sections.
    const std::string msg = Messages();
    EXPECT_NE(msg.find("Reading section properties for Section 1\nReading section properties for Section 2\n"
                       "Reading section properties for Section 3\n"),
              std::string::npos);
}

// The error number held in memory is the printed one plus 100: 199 here for No. 99, and 117 for
// No. 17 in the count checks further down.
TEST_F(Sections_Frame, OutOfOrderSectionNumberStopsWithError99) {
    Read_Block("3\n" + Pipe(1, 10) + Pipe(2, 20) + Pipe(4, 5) + "END\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_EQ(run_call_values.i_Current_Section, 3);
    // Each section is added as soon as it has been read, so a later refusal does not undo it: 10 +
    // 20 = 30, and the 5 of the misnumbered section is never added.
    EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 30.0);  // sections 1 and 2 stay stored
    EXPECT_EQ(Pile_Sections(2).i_Section_Type, 4);
    const std::string block99 = "\n\n***** Input Error No. 99 *****\n\n"
                                "The input line was unrecognized or is out-of-order\n\n\n";
    const std::string rep = Report();
    // rfind with position 0 can only match at the very start, so this demands that the report
    // begins with the text and has nothing before it.
    EXPECT_EQ(rep.rfind("SECTION DATA OUT-OF-ORDER\n\n"
                        "Expecting section number 3, but section number 4 was found\n" + block99,
                        0),
              0u)
        << rep;
    const std::string msg = Messages();
    EXPECT_NE(msg.find("Reading section properties for Section 3\n" + block99), std::string::npos) << msg;
    // The two channels differ: the report explains which number was expected and which was found,
    // while the message channel gets the error block alone.
    EXPECT_EQ(msg.find("OUT-OF-ORDER"), std::string::npos);
}

// The block is the whole input, and the problem is a piece of text that must turn up in both the
// report and the messages.
struct Refusal_Case {
    const char* block;
    int error;
    const char* problem;
};

// Counts outside the tables and codes that name no analysable section are refused
// before anything is written for them.
TEST_F(Sections_Frame, RefusedCountsAndCodes) {
    // Running out of input also gives 199, and several blocks stop at the refused record or just
    // after it. The error number alone therefore does not show that the right check fired; the
    // problem text does. The limits are tried just outside the range: 0 and 21 sections, 101
    // curves, 0 and 151 points, and a wall of 12 in a pipe of 24, which is exactly half the
    // diameter.
    const Refusal_Case cases[] = {
        {"21\n", 117, "**** Input Data Error No. 17 ****\n\n"
                      "Problem:  The number of pile sections is 1 to 20, not the input value of 21.\n"},
        {"0\n", 117, "The number of pile sections is 1 to 20, not the input value of 0."},
        {"-5\n", 117, "not the input value of -5."},
        {"1\n1\n14\n10\n0\n", 199, "***** Input Error No. 99 *****\n\n"
                                   "Problem:  Section 1 is a micropile (section type 14), for which no analysis "
                                   "is available.\n"},
        {"1\n1\n15\n10\n", 199, "Problem:  Section 1 has the section type code 15, which is not one of -13, -3 "
                                "and 0 to 13.\n"},
        {"1\n1\n-4\n", 199, "section type code -4"},
        {"1\n1\n11\n10\n7\n", 199, "Problem:  Section 1 has the elastic shape code 7, which is not one of 1 to 6."},
        {"1\n1\n12\n10\n0\n0\n0\n", 199, "elastic shape code 0"},
        {"1\n1\n13\n10\n0\n24\n101\n", 199,
         "Problem:  The number of user-defined bending curves of section 1 is 0 to 100, not the input value of "
         "101.\n"},
        {"1\n1\n13\n10\n0\n24\n1\n0\n151\n", 199,
         "The number of points on bending curve 1 of section 1 is 1 to 150, not the input value of 151."},
        {"1\n1\n-13\n10\n0\n24\n1\n0\n0\n", 199, "is 1 to 150, not the input value of 0."},
        // A pipe wall of no area and a steel of no stiffness would divide the axial strain by 0.
        {"1\n1\n4\n10\n0\n24\n0\n36000\n29000000\n", 199,
         "Problem:  The pipe wall thickness of section 1, 0 on line 7 of the input file, is not above 0 and below "
         "half the diameter.\n"
         "Solution: Correct the pipe wall thickness on line 7.\n"},
        {"1\n1\n4\n10\n0\n24\n12\n36000\n29000000\n", 199, "The pipe wall thickness of section 1, 12 on line 7"},
        {"1\n1\n4\n10\n0\n24\n0.5\n36000\n0\n", 199,
         "Problem:  The elastic modulus of the pipe of section 1, 0 on line 9 of the input file, is not above 0.\n"},
        {"1\n1\n2\n10\n0\n36\n0.5\n36000\n-1\n", 199, "The elastic modulus of the casing of section 1, -1 on"},
        {"1\n1\n-3\n10\n0\n36\n0.5\n36000\n0\n12\n0.5\n36000\n29000000\n", 199,
         "The elastic modulus of the casing of section 1, 0 on line 9"},
    };
    for (const auto& c : cases) {
        SetUp();
        // A marker that no block contains as its section count. It has to follow SetUp, which
        // clears the count, and a 4 that survives shows that the refused count was not stored.
        sections_values.i_Number_of_Sections = 4;
        Read_Block(c.block);
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.block;
        if (c.error == 117) {
            EXPECT_EQ(sections_values.i_Number_of_Sections, 4) << c.block;  // not stored
        }
        // Only the case of 101 curves has the plural in its text. In the cases with a bad number
        // of points the curve count of 1 was valid and had been accepted earlier, so nothing is
        // asked of it there.
        if (std::strstr(c.problem, "bending curves") != nullptr) {
            EXPECT_EQ(Pile_Sections(1).i_Number_of_MEI_Thrusts, 0) << c.block;
        }
        // Holds for every case: a refused number of points or shape code must not reach the table,
        // where later code would take it as a loop limit or a selector.
        EXPECT_EQ(Pile_Sections(1).i_MEI_Points(1), 0) << c.block;
        EXPECT_EQ(Pile_Sections(1).i_Elastic_Shape, 0) << c.block;
        const std::string rep = Report();
        EXPECT_NE(rep.find(c.problem), std::string::npos) << c.block << rep;
        // The closing line of the report uses the printed number padded to five digits, so 117
        // becomes INP00017 and 199 becomes INP00099.
        const std::string code = c.error == 117 ? "INP00017" : "INP00099";
        EXPECT_NE(rep.find("Varek ended prematurely due to input error number " + code), std::string::npos) << rep;
        EXPECT_NE(Messages().find(c.problem), std::string::npos);
        TearDown();
    }
}

// A size no section can have is refused as soon as it is read, with its line and its text
// as written, before the records after it: a pipe of diameter -24 is named by its
// diameter, not by the wall read after it, and so is every kind of section with a
// diameter or a width.
TEST_F(Sections_Frame, SizesNoSectionCanHaveAreNamedAtTheirRecord) {
    struct Case {
        const char* block;
        const char* problem;
        int last_line;  // the line of the refused value: nothing after it is read
    };
    const Case cases[] = {
        {"1\n1\n4\n10\n0\n-24\n0.5\n36000\n29000000\n",
         "Problem:  The pipe diameter of section 1, -24 on line 6 of the input file, is not above 0.\n"
         "Solution: Correct the pipe diameter on line 6.\n", 6},
        {"1\n1\n4\n10\n0\n0\n0.5\n36000\n29000000\n", "The pipe diameter of section 1, 0 on line 6", 6},
        {"1\n1\n2\n10\n0\n-36\n0.5\n36000\n29000000\n", "The casing diameter of section 1, -36 on line 6", 6},
        {"1\n1\n3\n10\n0\n36\n0.5\n36000\n29000000\n-12\n0.5\n36000\n29000000\n",
         "The core diameter of section 1, -12 on line 10", 10},
        {"1\n1\n-3\n10\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n0\n",
         "The elastic modulus of the core of section 1, 0 on line 13 of the input file, is not above 0.", 13},
        {"1\n1\n3\n10\n0\n36\n0.5\n-1\n29000000\n", "The yield stress of the casing of section 1, -1 on line 8", 8},
        // A casing wall of half the diameter leaves no concrete inside it, a core wider than the
        // inside of the casing overlaps its steel.
        {"1\n1\n2\n10\n0\n36\n18\n36000\n29000000\n",
         "The casing wall thickness of section 1, 18 on line 7 of the input file, is not from 0 to below half the "
         "diameter (the concrete of the shaft lies inside it).", 7},
        {"1\n1\n-3\n10\n0\n36\n0.5\n36000\n29000000\n35.5\n0.5\n36000\n29000000\n",
         "The core diameter of section 1, 35.5 on line 10 of the input file, is above the inside diameter of the "
         "casing, 3.5000E+01.", 10},
        {"1\n1\n0\n10\n0\n0\n24\n", "The depth of section 1, 0 on line 6", 6},
        {"1\n1\n0\n10\n0\n24\n-24\n", "The width of section 1, -24 on line 7", 7},
        {"1\n1\n1\n10\n0\n-24\n", "The diameter of section 1, -24 on line 6", 6},
        {"1\n1\n5\n10\n0\n0\n", "The diameter of section 1, 0 on line 6", 6},
        {"1\n1\n6\n10\n0\n24\n24\n",
         "The void diameter of section 1, 24 on line 7 of the input file, is not from 0 to below the diameter of "
         "the section.", 7},
        {"1\n1\n7\n10\n0\n-18\n1\n", "The width of section 1, -18 on line 6", 6},
        {"1\n1\n7\n10\n0\n18\n-1\n", "The corner chamfer of section 1, -1 on line 7 of the input file, is below 0.", 7},
        {"1\n1\n8\n10\n0\n18\n-6\n1\n", "The void diameter of section 1, -6 on line 7", 7},
        {"1\n1\n9\n10\n0\n0\n", "The width of section 1, 0 on line 6", 6},
        {"1\n1\n10\n10\n0\n24\n30\n", "The void diameter of section 1, 30 on line 7", 7},
        {"1\n1\n13\n10\n0\n-24\n", "The diameter of section 1, -24 on line 6", 6},
        {"1\n1\n-13\n10\n0\n0\n", "The diameter of section 1, 0 on line 6", 6},
        {"1\n1\n4\n-10\n", "The length of section 1, -10 on line 4 of the input file, is below 0.", 4},
    };
    for (const Case& c : cases) {
        SetUp();
        Read_Block(c.block);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.block;
        // This separates an immediate refusal from one made after the whole section was read,
        // which would leave the line number further down the file.
        EXPECT_EQ(Input_Line_Number(), c.last_line) << c.block;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.block << Report();
        EXPECT_NE(Messages().find(c.problem), std::string::npos) << c.block;
        TearDown();
    }
    // SI dimensions are quoted as written, in millimetres.
    SetUp();
    // Set after SetUp, which had gone back to USCS. In SI the diameter is stored in metres, so a
    // message built from the converted value would show -0.6096 and not the text the user wrote.
    options_values.IUNITS = i_Units_SI;
    Read_Block("1\n1\n4\n3\n0\n-609.6\n12.7\n344737.85\n199947953\n");
    EXPECT_NE(Report().find("The pipe diameter of section 1, -609.6 on line 6"), std::string::npos) << Report();
    TearDown();
}

// Steel that yields at 0 carries no stress: a yield stress that is not above 0 is refused
// at its record for every steel a section has (strands take theirs from their type), with
// the value as written, before the modulus after it is read.
TEST_F(Sections_Frame, YieldStressNotAboveZeroIsRefusedAtItsRecord) {
    const std::string concrete =
        "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
        "Rebar Arrangement Not Same As Section Above\n";
    struct Case {
        std::string before;  // the records before the yield stress
        const char* steel;
        int line;  // the yield stress's line
    };
    const Case cases[] = {
        {"1\n1\n4\n10\n0\n24\n0.5\n", "pipe", 8},
        {"1\n1\n2\n10\n0\n36\n0.5\n", "casing", 8},
        {"1\n1\n3\n10\n0\n36\n0.5\n", "casing", 8},
        {"1\n1\n3\n10\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n", "core", 12},
        {"1\n1\n-3\n10\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n", "core", 12},
        {"1\n1\n1\n10\n0\n36\n" + concrete + "Rebar in circle\n", "bars", 13},
        {"1\n1\n0\n10\n0\n24\n24\n" + concrete + "Rebar in noncircular pattern\n", "bars", 14},
    };
    for (const Case& c : cases) {
        // The third spelling is also zero, but it would be printed differently from its number. It
        // passes only if the message quotes the characters of the record.
        for (const char* fy : {"0", "-36000", "0.0E0"}) {
            SetUp();
            Read_Block(c.before + fy + "\n29000000\n");
            const std::string line = std::to_string(c.line);
            const std::string problem = std::string("Problem:  The yield stress of the ") + c.steel +
                                        " of section 1, " + fy + " on line " + line +
                                        " of the input file, is not above 0.\nSolution: Correct the yield stress of "
                                        "the " + c.steel + " on line " + line + ".\n";
            EXPECT_EQ(errors_values.i_Error_Number, 199) << c.before << fy;
            EXPECT_EQ(Input_Line_Number(), c.line) << c.before << fy;
            EXPECT_NE(Report().find(problem), std::string::npos) << c.before << fy << Report();
            TearDown();
        }
    }
}

TEST_F(Sections_Frame, UnreadableRecordIsAReadFailure) {
    Read_Block("1\n1\n4\n10\n0\n24 in\n");  // a unit after the value is skipped
    EXPECT_EQ(errors_values.i_Error_Number, 199);        // ... but then the file ends
    EXPECT_NE(Report().find("The input data file ended before the line END was read."), std::string::npos);
    SetUp();
    // A section number has to be written as an integer: 1.0 is refused although its value is
    // whole.
    Read_Block("1\n1.0\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("Item 1 of the data record on line 2 is not a valid integer: \"1.0\""),
              std::string::npos);
}

using Sections_Types = Sections_Test;

// The expected diameter and width are in the units of storage, which are metres for SI although
// the records are in millimetres. The type is given as stored, without the sign of the input code.
struct Dimension_Case {
    const char* records;  // from the type code on
    int units;
    int type;             // stored type
    double diameter, b;   // Section_Diameter and width of both points
};

TEST_F(Sections_Types, TypeCodesAndDimensionsInBothUnitSystems) {
    // In SI the dimensions are divided by 1000 while the length stays as read: 600 becomes 0.6 and
    // 10 remains 10. A rectangle stores its depth as Section_Diameter and its width as b, hence 36
    // and 18. The solid core has a wall of 17.5, exactly half of 35, a limit that is allowed for a
    // core but not for a casing.
    const Dimension_Case cases[] = {
        {"13\n10\n0\n24\n0\n", i_Units_USCS, 13, 24.0, 24.0},
        {"13\n10\n0\n600\n0\n", i_Units_SI, 13, 0.6, 0.6},
        {"-13\n10\n0\n600\n0\n", i_Units_SI, 13, 0.6, 0.6},
        {"4\n10\n0\n610\n12.7\n248000\n200000000\n", i_Units_SI, 4, 0.61, 0.61},
        // The concrete types end here; their concrete, bar and strand records follow.
        {"0\n10\n0\n36\n18\n", i_Units_USCS, 0, 36.0, 18.0},
        {"0\n10\n0\n900\n450\n", i_Units_SI, 0, 0.9, 0.45},
        {"1\n10\n0\n600\n", i_Units_SI, 1, 0.6, 0.6},
        {"2\n10\n0\n36\n0.5\n36000\n29000000\n", i_Units_USCS, 2, 36.0, 36.0},
        {"3\n10\n0\n36\n0.5\n36000\n29000000\n12\n0.25\n50000\n29000000\n", i_Units_USCS, 3, 36.0, 36.0},
        {"-3\n10\n0\n900\n12\n250000\n200000000\n300\n6\n345000\n200000000\n", i_Units_SI, 3, 0.9, 0.9},
        // At the edges: a casing of no wall; a solid core that fills the inside of its casing.
        {"2\n10\n0\n36\n0\n36000\n29000000\n", i_Units_USCS, 2, 36.0, 36.0},
        {"3\n10\n0\n36\n0.5\n36000\n29000000\n35\n17.5\n50000\n29000000\n", i_Units_USCS, 3, 36.0, 36.0},
        {"5\n10\n0\n24\n", i_Units_USCS, 5, 24.0, 24.0},
        {"6\n10\n0\n600\n300\n", i_Units_SI, 6, 0.6, 0.6},
        {"7\n10\n0\n24\n2\n", i_Units_USCS, 7, 24.0, 24.0},
        {"8\n10\n0\n24\n12\n2\n", i_Units_USCS, 8, 24.0, 24.0},
        {"9\n10\n0\n24\n", i_Units_USCS, 9, 24.0, 24.0},
        {"10\n10\n0\n600\n250\n", i_Units_SI, 10, 0.6, 0.6},
    };
    for (const auto& c : cases) {
        SetUp();
        options_values.IUNITS = c.units;
        const std::string tail = c.type == 4 || c.type == 13 ? "" : Concrete_Tail(c.type);
        Read_Block(std::string("1\n1\n") + c.records + tail);
        const Pile_Section_Type& s = Pile_Sections(1);
        EXPECT_EQ(s.i_Section_Type, c.type) << c.records;
        EXPECT_DOUBLE_EQ(s.Section_Diameter, c.diameter) << c.records;
        // Two lines for the section count and number, plus one per newline in the type's records.
        // The tail is left out because a stop is allowed only before it: the first type 2 case has
        // 7 records and gives 9.
        const auto lines = 2 + std::count(c.records, c.records + std::strlen(c.records), '\n');
        if (tail.empty()) {
            ASSERT_EQ(errors_values.i_Error_Number, 0) << c.records;
        } else if (!Read_Through(static_cast<int>(lines))) {
            TearDown();
            continue;
        }
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_b), c.b) << c.records;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_b), c.b) << c.records;
        EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 10.0);
        EXPECT_DOUBLE_EQ(X_Pile_Point(2), 10.0);
        TearDown();
    }
}

TEST_F(Sections_Types, FieldsOfEachTypeAndItsFlags) {
    // Refers to the table entry itself, so it shows the result of each new read below without
    // being fetched again.
    const Pile_Section_Type& s = Pile_Sections(1);
    options_values.IUNITS = i_Units_SI;
    Read_Block("1\n1\n-3\n10\n0\n900\n12\n250000\n200000000\n300\n6\n345000\n200000000\n" + Concrete_Tail(3));
    // The sign of the code carries this flag: -3 leaves the core empty and 3 fills it with
    // concrete. Both are stored as type 3, so later code can tell them apart only by the flag.
    EXPECT_FALSE(s.b_FillCoreWithConcrete);
    EXPECT_DOUBLE_EQ(s.Casing_Wall_Thickness, 0.012);
    EXPECT_DOUBLE_EQ(s.Casing_Fy, 250000.0);  // stresses as read
    EXPECT_DOUBLE_EQ(s.Casing_E, 2.0e8);
    EXPECT_DOUBLE_EQ(s.Core_Diameter, 0.3);
    EXPECT_DOUBLE_EQ(s.Core_Wall_Thickness, 0.006);
    EXPECT_DOUBLE_EQ(s.Core_Fy, 345000.0);
    EXPECT_DOUBLE_EQ(s.Core_E, 2.0e8);
    SetUp();
    Read_Block("1\n1\n3\n10\n0\n36\n0.5\n36000\n29000000\n12\n0.25\n50000\n29000000\n" + Concrete_Tail(3));
    EXPECT_TRUE(s.b_FillCoreWithConcrete);
    EXPECT_EQ(s.i_Section_Type, 3);
    SetUp();
    Read_Block("1\n1\n0\n10\n0\n36\n18\n" + Concrete_Tail(0));
    EXPECT_EQ(s.Section_Depth, 36.0);
    EXPECT_EQ(s.Section_Width, 18.0);
    if (Read_Through(7)) {
        EXPECT_EQ(s.X_Section_Top, 0.0);
        EXPECT_EQ(s.X_Section_Bottom, 10.0);
    }
    SetUp();
    options_values.IUNITS = i_Units_SI;
    // The void comes before the chamfer in the records of type 8, so 250 and 25 mm must land as
    // 0.25 and 0.025 m. Swapped records would show here.
    Read_Block("1\n1\n8\n10\n0\n600\n250\n25\n" + Concrete_Tail(8));
    EXPECT_DOUBLE_EQ(s.Void_Diameter, 0.25);
    EXPECT_DOUBLE_EQ(s.Corner_Chamfer, 0.025);
    SetUp();
    // The sign again selects a flag: 13 announces curves of moment and EI, -13 curves of moment
    // and curvature. A count of 0 curves is valid and is followed by no curve records.
    Read_Block("1\n1\n13\n10\n0\n24\n0\n");
    EXPECT_TRUE(s.b_Input_Moment_EI);
    EXPECT_FALSE(s.b_Input_Moment_Curvature);
    SetUp();
    Read_Block("1\n1\n-13\n10\n0\n24\n0\n");
    EXPECT_TRUE(s.b_Input_Moment_Curvature);
    EXPECT_FALSE(s.b_Input_Moment_EI);
    EXPECT_EQ(s.i_Section_Type, 13);
    EXPECT_EQ(s.i_Number_of_MEI_Thrusts, 0);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
}

using Sections_Elastic = Sections_Test;

// The expected values fall in two groups: the w, d, a and i pairs belong to the section entry, and
// the b and D pairs to the columns of the pile points. The first character of the records must be
// the shape code, because the test takes it from there.
struct Shape_Case {
    const char* records;  // from the shape code on
    bool plastic;         // type 12
    int units;
    double E, Mp_top, Mp_bottom;
    double w_top, w_bottom, d_top, d_bottom, a_top, a_bottom, i_top, i_bottom;
    double b_top, b_bottom, D_top, D_bottom;  // point columns (D: -1 unchanged)
    bool tapered;
};

TEST_F(Sections_Elastic, EveryShapeFillsItsFieldsAndPoints) {
    // In SI each quantity is scaled by its own power of 1000: for the weak H-pile 350 mm becomes
    // 0.35 m, 1.6E4 mm2 becomes 0.016 m2 and 3.8E8 mm4 becomes 3.8e-4 m4, while the modulus stays
    // as read. An H-pile gives single values that are copied to the bottom, except the width,
    // whose bottom stays 0. One differing pair is enough for a taper, as the inertias 1000 and
    // 1200 of the third case show.
    const Shape_Case cases[] = {
        // Rectangular: widths, depths, areas, inertias.
        {"1\n3E6\n12\n14\n16\n18\n192\n252\n2304\n4116\n", false, i_Units_USCS, 3e6, 0, 0,
         12, 14, 16, 18, 192, 252, 2304, 4116, 12, 14, -1, -1, true},
        {"2\n3E6\n24\n24\n452\n452\n16286\n16286\n", false, i_Units_USCS, 3e6, 0, 0,
         24, 24, 0, 0, 452, 452, 16286, 16286, 24, 24, -1, -1, false},
        {"2\n3E6\n24\n24\n452\n452\n1000\n1200\n", false, i_Units_USCS, 3e6, 0, 0,
         24, 24, 0, 0, 452, 452, 1000, 1200, 24, 24, -1, -1, true},
        // Pipe: the depth pair holds the wall thickness.
        {"3\n2E8\n610\n610\n12\n12\n22543\n22543\n1.0213E9\n1.0213E9\n", false, i_Units_SI, 2e8, 0, 0,
         0.61, 0.61, 0.012, 0.012, 0.022543, 0.022543, 1.0213e-3, 1.0213e-3, 0.61, 0.61, -1, -1, false},
        // Strong H-pile of type 12: one plastic moment, bottom values copied; b the flange width.
        {"4\n29E6\n5E6\n14.6\n13.6\n1.0\n0.8\n26.1\n904\n", true, i_Units_USCS, 29e6, 5e6, 5e6,
         14.6, 0, 13.6, 13.6, 26.1, 26.1, 904, 904, 14.6, 14.6, -1, -1, false},
        // Weak H-pile in SI: b the section depth; flange and web thickness stay in mm.
        {"5\n2E8\n300\n350\n15\n10\n1.6E4\n3.8E8\n", false, i_Units_SI, 2e8, 0, 0,
         0.3, 0, 0.35, 0.35, 0.016, 0.016, 3.8e-4, 3.8e-4, 0.35, 0.35, -1, -1, false},
        // Embedded pole: D the pole diameters, b the hole diameter.
        {"6\n1.6E6\n9E5\n8E5\n12\n10\n113\n78.5\n1018\n491\n30\n", true, i_Units_USCS, 1.6e6, 9e5, 8e5,
         12, 10, 0, 0, 113, 78.5, 1018, 491, 30, 30, 12, 10, true},
    };
    for (const auto& c : cases) {
        SetUp();
        options_values.IUNITS = c.units;
        // A marker that tells a column left alone from one written as 0. Of these shapes only the
        // embedded pole may replace it. It has to be set after SetUp, which zeroes the points.
        Pile_Point_Props(1, i_Prop_D) = Pile_Point_Props(2, i_Prop_D) = -1.0;
        const std::string head = c.plastic ? "1\n1\n12\n10\n100\n200\n" : "1\n1\n11\n10\n";
        // The extra line is there to be left unread: a reader that takes one record too many would
        // run into it and move the line number.
        Read_Block(head + c.records + "next\n");
        ASSERT_EQ(errors_values.i_Error_Number, 0) << c.records;
        // Every record of the shape is read, and nothing after it.
        const auto records = std::count(c.records, c.records + std::strlen(c.records), '\n');
        EXPECT_EQ(Input_Line_Number(), (c.plastic ? 6 : 4) + records) << c.records;
        const Pile_Section_Type& s = Pile_Sections(1);
        const int shape = c.records[0] - '0';
        EXPECT_EQ(s.i_Section_Type, c.plastic ? 12 : 11);
        EXPECT_EQ(s.i_Elastic_Shape, shape);
        EXPECT_DOUBLE_EQ(s.Elastic_Modulus, c.E);
        EXPECT_DOUBLE_EQ(s.Plastic_Moment_Top, c.Mp_top) << shape;
        EXPECT_DOUBLE_EQ(s.Plastic_Moment_Bottom, c.Mp_bottom) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Width_Top, c.w_top) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Width_Bottom, c.w_bottom) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Depth_Top, c.d_top) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Depth_Bottom, c.d_bottom) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Area_Top, c.a_top) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Area_Bottom, c.a_bottom) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Inertia_Top, c.i_top) << shape;
        EXPECT_DOUBLE_EQ(s.EP_Inertia_Bottom, c.i_bottom) << shape;
        EXPECT_EQ(s.b_Tapered, c.tapered) << shape;
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_b), c.b_top) << shape;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_b), c.b_bottom) << shape;
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_D), c.D_top) << shape;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_D), c.D_bottom) << shape;
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_I), c.i_top) << shape;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_I), c.i_bottom) << shape;
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_A), c.a_top) << shape;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_A), c.a_bottom) << shape;
        EXPECT_DOUBLE_EQ(Prop(1, i_Prop_E), c.E) << shape;
        EXPECT_DOUBLE_EQ(Prop(2, i_Prop_E), c.E) << shape;
        EXPECT_DOUBLE_EQ(s.X_Section_Top, 0.0);
        EXPECT_DOUBLE_EQ(s.X_Section_Bottom, 10.0);
        if (c.plastic) {
            EXPECT_TRUE(s.b_Shear_Capacity_Given);
            EXPECT_EQ(s.Shear_Capacity_Top, 100.0);
            EXPECT_EQ(s.Shear_Capacity_Bottom, 200.0);
            EXPECT_NE(Messages().find("Reading elastic-plastic section properties for Section 1\n"), std::string::npos);
        } else {
            EXPECT_FALSE(s.b_Shear_Capacity_Given);  // type 11 reads no shear capacity
            EXPECT_NE(Messages().find("Reading elastic section properties for Section 1\n"), std::string::npos);
        }
        // For a pole set in a drilled hole the section diameter is that of the hole, the same
        // value as the b column, and not the 12 or 10 of the pole itself.
        if (shape == 6) {
            EXPECT_DOUBLE_EQ(s.Section_Diameter, 30.0);
        }
        if (shape == 5) {
            EXPECT_EQ(s.Flange_Thickness, 15.0);
            EXPECT_EQ(s.Web_Thickness, 10.0);
        }
        TearDown();
    }
}

// Checks that a section starts where the one above ends: the pipe covers 0 to 20 and the second
// section 20 to 30, at points 3 and 4. Its two shear capacities are read but are 0, so the flag
// stays false.
TEST_F(Sections_Elastic, ElasticSectionBelowAPipe) {
    Read_Block("2\n" + Pipe(1, 20) + "2\n12\n10\n0\n0\n2\n3E6\n1E6\n1E6\n24\n24\n452\n452\n1000\n1000\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const Pile_Section_Type& s = Pile_Sections(2);
    EXPECT_EQ(s.X_Section_Top, 20.0);
    EXPECT_EQ(s.X_Section_Bottom, 30.0);
    EXPECT_EQ(X_Pile_Point(3), 20.0);
    EXPECT_EQ(X_Pile_Point(4), 30.0);
    EXPECT_EQ(sections_values.Pile_Length, 30.0);
    EXPECT_FALSE(s.b_Shear_Capacity_Given);
}

using Sections_User_Curves = Sections_Test;

TEST_F(Sections_User_Curves, MissingQuantityFollowsFromMEqualsEIPhi) {
    // A curve is a thrust, a number of points and then that many pairs. The first section has a
    // curve at thrust 0 with two pairs and one at -50 with a single pair, all of moment and EI.
    // The second has one curve at thrust 100 with three pairs of moment and curvature.
    Read_Block("2\n1\n13\n10\n0\n24\n2\n0\n2\n1000\n2000000\n2000\n1000000\n"
               "-50\n1\n500\n4E6\n"
               "2\n-13\n5\n0\n24\n1\n100\n3\n0\n0\n1000\n0.0005\n3000\n0.003\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const Pile_Section_Type& a = Pile_Sections(1);
    EXPECT_EQ(a.i_Number_of_MEI_Thrusts, 2);
    EXPECT_EQ(a.Input_MEI_Thrust(1), 0.0);
    EXPECT_EQ(a.i_MEI_Points(1), 2);
    // The first index is the point and the second the curve, so this is the second point of the
    // first curve.
    EXPECT_EQ(a.Input_MEI_Moment(2, 1), 2000.0);
    EXPECT_EQ(a.Input_MEI_EI(2, 1), 1.0e6);
    // Curvature is moment over EI: 1000 / 2E6 = 0.0005 and 2000 / 1E6 = 0.002.
    EXPECT_DOUBLE_EQ(a.Input_MEI_Curvature(1, 1), 0.0005);
    EXPECT_DOUBLE_EQ(a.Input_MEI_Curvature(2, 1), 0.002);
    EXPECT_EQ(a.Input_MEI_Thrust(2), -50.0);
    EXPECT_EQ(a.i_MEI_Points(2), 1);
    EXPECT_DOUBLE_EQ(a.Input_MEI_Curvature(1, 2), 500.0 / 4e6);
    const Pile_Section_Type& b = Pile_Sections(2);
    EXPECT_EQ(b.i_MEI_Points(1), 3);
    EXPECT_EQ(b.Input_MEI_Thrust(1), 100.0);
    // A NaN is unequal even to itself, so only isnan can test for it. Code that uses the EI of a
    // curve starting at the origin has to expect this value in the first point.
    EXPECT_TRUE(std::isnan(b.Input_MEI_EI(1, 1)));  // 0 / 0 stored as it comes
    EXPECT_DOUBLE_EQ(b.Input_MEI_EI(2, 1), 2.0e6);
    // EI is moment over curvature: 3000 / 0.003 = 1E6, half the stiffness of the point before it.
    EXPECT_DOUBLE_EQ(b.Input_MEI_EI(3, 1), 1.0e6);
    EXPECT_EQ(b.Input_MEI_Curvature(3, 1), 0.003);
    EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 15.0);
    // User-defined sections stack like the others: the second starts at 10 and ends at 10 + 5 =
    // 15.
    EXPECT_DOUBLE_EQ(X_Pile_Point(3), 10.0);
    EXPECT_DOUBLE_EQ(Prop(4, i_Prop_b), 24.0);
}

}  // namespace
