// Prestressing strand records: both options, the strand tables in both unit
// systems, the placement by pattern, and the refusals.
#include <string>

#include "model/run.hpp"
#include "input/options.hpp"
#include "input/section_records.hpp"
#include "input/sections.hpp"
#include "input/test_reader_support.hpp"

using namespace varek;
using varek_test::Input_Test;

namespace {

// Feeds short strand records to Read_Strand_Data and checks what it leaves in section 1, in the
// error number and in the report or message text. Records come from Auto or are written out in the
// test, and Read opens the text before it calls the reader. Input, unit system, current section
// and results are all shared state outside the fixture, so a test that reads more than once calls
// SetUp again before the next read. SetUp restores US units, section type 5 and a diameter of 24,
// so a test must set its own values after that call.
class Strands : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Pile_Sections(1) = Pile_Section_Type{};
        run_call_values.i_Current_Section = 1;
        options_values.IUNITS = i_Units_USCS;
        S().i_Section_Type = 5;
        S().Section_Diameter = 24.0;
    }
    void TearDown() override {
        Input_Test::TearDown();
        Pile_Sections(1) = Pile_Section_Type{};
        run_call_values.i_Current_Section = 0;
        options_values.IUNITS = 0;
    }
    static Pile_Section_Type& S() { return Pile_Sections(1); }
    void Read(const std::string& text) {
        Open_Text(text);
        Read_Strand_Data();
    }
};

// Type, size, count, force, loss, cover, pattern.
std::string Auto(int type, int size, int n, int pattern, const std::string& cover = "3") {
    return "Autoposition strands\n" + std::to_string(type) + "\n" + std::to_string(size) + "\n" + std::to_string(n) +
           "\n250000\n0.2\n" + cover + "\n" + std::to_string(pattern) + "\n";
}

TEST_F(Strands, RingPatternInBothUnitSystems) {
    Read(Auto(1, 3, 8, 0));
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_TRUE(S().b_Autoposition_Strands);
    EXPECT_EQ(S().i_Number_of_Strands, 8);
    EXPECT_EQ(S().Strand_fpu, 270000.0);
    EXPECT_EQ(S().Rebar_E, 28000.0);
    EXPECT_EQ(S().Strand_Diameter, 0.5);
    EXPECT_EQ(S().Strand_Area, 0.153);
    // The last of the eight strands is checked to show that the single table area reaches each
    // bar's own entry.
    EXPECT_EQ(S().Bar_Areas(8), 0.153);
    EXPECT_EQ(S().Prestress_Force, 250000.0);
    EXPECT_EQ(S().Prestress_Loss_Fraction, 0.2);
    // Radius (24 - 0.5)/2 - 3 = 8.75, the first strand on +x, the third on +y.
    EXPECT_NEAR(S().Bar_X(1), 8.75, 1e-12);
    // Eight strands stand 45 degrees apart, so the third is at 90 degrees. The tolerance absorbs
    // rounding in the sine and cosine, which need not give an exact 0.
    EXPECT_NEAR(S().Bar_Y(1), 0.0, 1e-12);
    EXPECT_NEAR(S().Bar_X(3), 0.0, 1e-12);
    EXPECT_NEAR(S().Bar_Y(3), 8.75, 1e-12);
    EXPECT_NE(Messages().find("Reading prestressing strand data for Section 1\n"), std::string::npos);

    // This clears the results of the first read, but also puts back US units and the 24 in
    // diameter, so both are replaced below it.
    SetUp();
    options_values.IUNITS = i_Units_SI;
    S().Section_Diameter = 0.6096;
    // The same pile in SI: 24 in is 0.6096 m, and the 3 in cover is typed as 76.2 mm but stored as
    // 0.0762 m.
    Read(Auto(1, 3, 8, 0, "76.2"));
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_DOUBLE_EQ(S().Strand_Diameter, 0.0127);
    // 0.153 square inches times 0.0254 squared is 9.870948e-05 square metres.
    EXPECT_NEAR(S().Strand_Area, 9.870948e-05, 1e-11);
    // 28000 ksi is about 193053204.2 kPa; the exact comparison expects the whole number, not the
    // unrounded product.
    EXPECT_EQ(S().Rebar_E, 193053204.0);
    EXPECT_DOUBLE_EQ(S().Strand_Cover, 0.0762);
    EXPECT_NEAR(S().Bar_X(1), 8.75 * 0.0254, 1e-12);
}

TEST_F(Strands, ManualStrandsKeepTheirOwnSizesAndTheLastSizeSetsFpu) {
    // Manual records have no common size, cover or pattern line: type, count, force and loss are
    // followed by one line per strand with its number, size, x and y.
    Read("Manually-positioned strands\n5\n2\n100000\n0.15\n1 1 -3.0 2.5\n2 2 4 -1\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_FALSE(S().b_Autoposition_Strands);
    EXPECT_EQ(S().Strand_fpu, 160000.0);
    EXPECT_EQ(S().Rebar_E, 29000.0);
    EXPECT_EQ(S().Bar_Diameters(1), 1.0);
    EXPECT_EQ(S().Bar_Areas(1), 0.85);
    EXPECT_EQ(S().Bar_X(1), -3.0);
    EXPECT_EQ(S().Bar_Y(2), -1.0);
    EXPECT_EQ(S().i_Strand_Size_List(2), 2);
}

TEST_F(Strands, SquarePatternsPlaceByCodeAndSmoothBarsTakeTheirModulus) {
    S().i_Section_Type = 7;
    S().Section_Diameter = 18.0;
    Read(Auto(4, 2, 4, 2, "2"));
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(S().Strand_fpu, 160000.0);
    EXPECT_EQ(S().Rebar_E, 29000.0);
    // The strand diameter here is 1.0, so a = 8.5 - 2 = 6.5 and strand 2 belongs at (6.5, -6.5).
    // These values are exact in binary, which allows EXPECT_EQ.
    const double a = (18.0 - 1.0) / 2.0 - 2.0;
    EXPECT_EQ(S().Bar_X(2), a);
    EXPECT_EQ(S().Bar_Y(2), -a);
}

TEST_F(Strands, OutOfOrderAndUnrecognizedLinesStopWith195) {
    // The second strand line carries number 3 where 2 is due. The report names the expected
    // number, and the line's y of -5 lands in entry 2.
    Read("Manually-positioned strands\n1\n3\n100000\n0.15\n1 3 0 5\n3 3 0 -5\n2 3 5 0\n");
    EXPECT_EQ(errors_values.i_Error_Number, 195);
    EXPECT_EQ(S().Bar_Y(2), -5.0);  // the failed record is stored
    std::string rep = Report();
    EXPECT_NE(rep.find("INPUT ERROR - Input lines out-of-order for strand no. 2\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("INP00095"), std::string::npos);

    SetUp();
    Read("Automatic strands\n1\n");
    EXPECT_EQ(errors_values.i_Error_Number, 195);
    rep = Report();
    EXPECT_NE(rep.find("INPUT ERROR - Unrecognized input for strand no. 0\n\n"), std::string::npos) << rep;
    EXPECT_EQ(Messages().find("INPUT ERROR"), std::string::npos);
}

TEST_F(Strands, ValuesWithoutATableEntryAreRefusedBeforeAnythingIsStored) {
    const std::string cases[] = {
        Auto(6, 0, 8, 0),                      // type
        Auto(-1, 0, 8, 0),
        Auto(2, 5, 8, 0),                      // size beyond type 2's table
        Auto(1, 8, 8, 0),
        Auto(1, 3, 8, 3),                      // pattern
        Auto(1, 3, 151, 0),                    // count
        Auto(1, 3, -1, 0),
        Auto(1, 3, 3, 1),                      // square with fewer than 4 strands
        Auto(1, 3, 2, 2),
        "Manually-positioned strands\n7\n1\n1000\n0.1\n1 0 0 0\n",
        "Manually-positioned strands\n1\n2\n1000\n0.1\n1 3 0 0\n2 9 1 1\n",
    };
    for (const std::string& text : cases) {
        SetUp();
        // The count 99 and the ordinate 42 are markers: if either changes, the reader stored
        // something before it refused the record.
        S().i_Number_of_Strands = 99;
        S().Bar_Y(2) = 42.0;
        Read(text);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << text;
        // Only the last case matches this condition. Its count of 2 is accepted before the strand
        // lines are read, and the refusal comes at size 9 on the second of them.
        EXPECT_EQ(S().i_Number_of_Strands, text[0] == 'M' && text.find("\n1\n2\n") != std::string::npos ? 2 : 99)
            << text;
        // This holds for the last case too: its second strand has y = 1, which is not stored when
        // its size is refused, unlike the out-of-order line that stops with 195.
        EXPECT_EQ(S().Bar_Y(2), 42.0) << text;
        EXPECT_NE(Report().find("Problem:  The "), std::string::npos) << text;
    }
}

// A negative prestressing force, a loss fraction outside 0 to 1 (20 written for 20 %)
// and a negative cover would turn the prestress around or put the strands outside the
// concrete: refused at their record.
TEST_F(Strands, ImpossiblePrestressAndCoverAreNamedAtTheirRecord) {
    const struct {
        std::string text;
        const char* problem;
    } cases[] = {
        {"Autoposition strands\n1\n3\n8\n-250000\n0.2\n3\n0\n",
         "Problem:  The prestressing force of section 1, -250000 on line 5 of the input file, is below 0.\n"},
        {"Autoposition strands\n1\n3\n8\n250000\n20\n3\n0\n",
         "Problem:  The loss fraction of the prestress of section 1, 20 on line 6 of the input file, is outside the "
         "range 0 to 1 (0.2 for 20 %).\n"},
        {"Manually-positioned strands\n1\n1\n1000\n-0.1\n1 3 0 0\n", "The loss fraction of the prestress of section 1, -0.1 on line 5"},
        {Auto(1, 3, 8, 0, "-1"), "The cover of the strands of section 1, -1 on line 7"},
        // A ring needs a cover above 0 (runtime error 41) and a circle inside it (44); a square
        // needs a square inside it, else its strands would cross the centre.
        {Auto(1, 3, 8, 0, "0"),
         "Problem:  The cover of the strands of section 1, 0 on line 7 of the input file, is not above 0 and below "
         "1.1750E+01, where the strands would have no circle left to lie on: half of the diameter of the section "
         "(2.4000E+01) less the strand diameter (5.0000E-01).\n"
         "Solution: Correct the cover of the strands on line 7.\n"},
        {Auto(1, 3, 8, 0, "11.75"), "The cover of the strands of section 1, 11.75 on line 7"},
        {Auto(1, 3, 8, 2, "12"),
         "The cover of the strands of section 1, 12 on line 7 of the input file, is not below 1.1750E+01, where the "
         "strands would have no square left to lie on"},
    };
    for (const auto& c : cases) {
        SetUp();
        Read(c.text);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.text;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.text << Report();
        TearDown();
    }
    // The loop's last pass ended with TearDown, so the section and units must be set up again
    // before another read.
    SetUp();
    Read("Autoposition strands\n1\n3\n8\n0\n1\n1\n0\n");  // no prestress at all, or all of it lost: read
    EXPECT_EQ(errors_values.i_Error_Number, 0) << Report();
    SetUp();
    // A cover of 0 is accepted for a square pattern and refused for a ring; with it the strand
    // centres lie 11.75 from the axes.
    Read(Auto(1, 3, 8, 1, "0"));  // strands at the faces of a square
    EXPECT_EQ(errors_values.i_Error_Number, 0) << Report();
}

TEST_F(Strands, NoStrandsOnARingKeepTheRingError) {
    // A count of 0 is not refused with 199 as -1 and 151 are; on a ring it ends with its own
    // error, 242.
    Read(Auto(1, 3, 0, 0));
    EXPECT_EQ(errors_values.i_Error_Number, 242);
}

}  // namespace
