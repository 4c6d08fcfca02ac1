// Concrete and reinforcement records: the option lines, the input concrete curve,
// bars on a ring and bar by bar, SI divisions, and the refusals.
#include <string>

#include "model/run.hpp"
#include "input/options.hpp"
#include "input/section_records.hpp"
#include "input/sections.hpp"
#include "input/test_reader_support.hpp"
#include "section/bar_ring.hpp"

using namespace varek;
using varek_test::Input_Test;

namespace {

// Runs the concrete and bar record readers on short input texts and checks what they store, where
// they stop and what they report. A test opens a text, calls a reader (directly, through Concrete
// or Rebar, or through Read_Sections), then looks at section 1 through S(), the error number, the
// input line number and the Report and Messages texts. The readers take no arguments: section,
// units and current section number sit in shared state, so they must be set before the reader is
// called. SetUp gives a 36 in. section of type 1 in US units, and tests with several cases call it
// again to start afresh.
class Concrete_Rebar : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        // The section is put back to its defaults first, so a count or bar left by an earlier case
        // cannot pass for something the reader stored.
        Pile_Sections(1) = Pile_Section_Type{};
        run_call_values.i_Current_Section = 1;
        options_values.IUNITS = i_Units_USCS;
        S().i_Section_Type = 1;
        S().Section_Diameter = 36.0;
    }
    void TearDown() override {
        Input_Test::TearDown();
        // Section 2 is cleared as well, because the test that goes through Read_Sections fills two
        // sections and also sets the pile length. This state is shared by the whole program and
        // would otherwise reach the next test.
        Pile_Sections(1) = Pile_Sections(2) = Pile_Section_Type{};
        sections_values.i_Number_of_Sections = sections_values.i_Number_of_Pile_Points = 0;
        sections_values.Pile_Length = 0.0;
        run_call_values.i_Current_Section = 0;
        options_values.IUNITS = 0;
    }
    // Returns a reference, so tests use it both to plant values before a read and to inspect them
    // after.
    static Pile_Section_Type& S() { return Pile_Sections(1); }
    void Concrete(const std::string& text) {
        Open_Text(text);
        Read_Concrete_Properties();
    }
    void Rebar(const std::string& text) {
        Open_Text(text);
        Read_Rebar_Data();
    }
};

// Ring records after the two option lines: Fy, E, bundles, bars per bundle, db, area, cover, offset.
std::string Ring(int bundles, int per_bundle, const std::string& rest = "1.0\n0.79\n3\n0\n") {
    return "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n" +
           std::to_string(bundles) + "\n" + std::to_string(per_bundle) + "\n" + rest;
}

TEST_F(Concrete_Rebar, OverriddenStrengthAndInputCurveReadExactlyTheirRecords) {
    Concrete("4000\n0.75\nOverride concrete tensile strength\n500\nInput stress-strain curve for concrete\n"
             "2\n1 0.001 2000\n2 0.002, 3000\n2\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(Input_Line_Number(), 8);  // the next section's number is not read
    EXPECT_EQ(S().fc_Concrete, 4000.0);
    EXPECT_EQ(S().Max_Aggregate_Size, 0.75);
    EXPECT_NE(Messages().find("Reading concrete property data for Section 1\n"), std::string::npos);
}

TEST_F(Concrete_Rebar, DefaultStrengthAndInternalCurveReadNothingMore) {
    options_values.IUNITS = i_Units_SI;
    Concrete("27579\n19\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n9\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Input_Line_Number(), 4);
    // 19 mm is stored as 0.019 m. The comparison is exact: 19 divided by 1000 rounds to the same
    // double as the literal, which multiplying by 0.001 need not do.
    EXPECT_EQ(S().Max_Aggregate_Size, 0.019);
}

TEST_F(Concrete_Rebar, CurvePointOutOfSequenceStops) {
    Concrete("4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n"
             "3\n1 0.001 2000\n2 0.002 3000\n4 0.003 3500\n");
    // The stored number is the printed one plus 100 for input errors: No. 99 gives 199, and No. 95
    // gives 195.
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    // One unbroken string fixes the order as well as the words: the sequence message first, then
    // the error block. The line shown as unrecognized is the option line that opened the curve,
    // not the point record numbered 4.
    const std::string block =
        "\nINPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n\n"
        "Expecting line no. 3 but line no. 4 was read\n\n\n\n\n***** Input Error No. 99 *****\n\n"
        "The following line is unrecognized or is out-of-order\n\nInput stress-strain curve for concrete ";
    EXPECT_NE(Report().find(block), std::string::npos);
    EXPECT_NE(Messages().find(block), std::string::npos);
}

TEST_F(Concrete_Rebar, UnrecognizedConcreteOptionLines) {
    struct Case {
        std::string text;
        std::string heading;
        // Whether the heading also goes to the messages. The error block itself is expected in
        // both texts, while the tensile-strength heading appears in the report only.
        bool in_messages;
    };
    const Case cases[] = {
        {"4000\n0.75\nUse default tensile strength\n",
         "INPUT ERROR - Unrecognized command for concrete tensile strength option", false},
        {"4000\n0.75\nUse default concrete tensile strength\nInternal curve\n",
         "INPUT ERROR - Unrecognized input for concrete stress-strain option", true},
    };
    for (const Case& c : cases) {
        SetUp();
        Concrete(c.text);
        EXPECT_EQ(errors_values.i_Error_Number, 199);
        const std::string rep = Report(), msg = Messages();
        EXPECT_NE(rep.find("\n" + c.heading + "\n\n\n***** Input Error No. 99 *****"), std::string::npos) << rep;
        EXPECT_EQ(msg.find(c.heading) != std::string::npos, c.in_messages) << msg;
        EXPECT_NE(msg.find("***** Input Error No. 99 *****"), std::string::npos);
    }
}

TEST_F(Concrete_Rebar, RefusedConcreteValuesAreNotStored) {
    const std::string cases[] = {
        "0\n0.75\n",
        "-4000\n0.75\n",
        "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
        "4000\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n-1\n",
    };
    for (const std::string& text : cases) {
        SetUp();
        // A marker that none of the inputs contains, so a refused strength that was stored after
        // all would show.
        S().fc_Concrete = 1.0;
        Concrete(text);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << text;
        // Only the texts with a bad strength must leave the marker alone. Those that start with 4
        // have a valid strength of 4000 and fail later, at a point count of 101 or -1, so nothing
        // is claimed about their strength.
        if (text[0] != '4') {
            EXPECT_EQ(S().fc_Concrete, 1.0) << text;
        }
        EXPECT_NE(Report().find("***** Input Error No. 99 *****\n\nProblem:  The "), std::string::npos) << text;
    }
}

// Steel, bars and concrete that no section can have are refused at their record, with
// their line and their text as written.
TEST_F(Concrete_Rebar, ImpossibleValuesAreNamedAtTheirRecord) {
    struct Case {
        bool concrete;  // the concrete records, else the bar records
        std::string text;
        const char* problem;
    };
    const Case cases[] = {
        {true, "-4000\n0.75\n",
         "Problem:  The concrete strength f'c of section 1, -4000 on line 1 of the input file, is not above 0.\n"
         "Solution: Correct the concrete strength f'c on line 1.\n"},
        {true, "4000\n-0.75\n", "The largest aggregate size of section 1, -0.75 on line 2 of the input file, is below 0."},
        {false, Ring(12, 1, "1.0\n0.79\n-3\n0\n"), "The cover of the bars of section 1, -3 on line 9"},
        {false, Ring(12, 1, "-1.0\n0.79\n3\n0\n"), "The diameter of the bars of section 1, -1.0 on line 7"},
        {false, "Rebar Arrangement Not Same As Section Above\nRebar in circle\n-60000\n29000000\n",
         "The yield stress of the bars of section 1, -60000 on line 3"},
        {false, "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n0\n",
         "The elastic modulus of the bars of section 1, 0 on line 4 of the input file, is not above 0."},
        {false,
         "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n2\n"
         "1 1 1.0 0.79 10 0\n2 1 -1.0 0.79 -10 0\n",
         "The diameter of bar 2 of section 1, -1.0 on line 7"},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.concrete) {
            Concrete(c.text);
        } else {
            Rebar(c.text);
        }
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.text;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.text << Report();
        // The framework calls TearDown once more after the loop, so it must stand being run twice
        // in a row.
        TearDown();
    }
}

TEST_F(Concrete_Rebar, NoRebarReadsNoPatternLine) {
    // A count left over from before must be set to 0 by the "No rebar" line, not merely left
    // untouched.
    S().i_Number_of_Bars = 5;
    Rebar("No rebar\n2\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Input_Line_Number(), 1);
    EXPECT_EQ(S().i_Number_of_Bars, 0);
    EXPECT_NE(Messages().find("Reading rebar property data for Section 1\n"), std::string::npos);
}

TEST_F(Concrete_Rebar, RingOfBundlesIsPlacedAtReadTime) {
    Rebar(Ring(6, 2) + "9\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(Input_Line_Number(), 10);
    EXPECT_TRUE(S().b_Rebar_In_Circle);
    // 6 bundles of 2 bars make 12 bars. Slots 1 to 12 get the common diameter and area, and slot
    // 13 below must still hold its default.
    EXPECT_EQ(S().i_Number_of_Bars, 12);
    EXPECT_EQ(S().Bar_Diameters(12), 1.0);
    EXPECT_EQ(S().Bar_Areas(12), 0.79);
    EXPECT_EQ(S().Bar_Diameters(13), 0.0);
    // What the ring routine gives for 6 bundles of 2 on the section.
    Table<double, i_Max_Ring_Bars> X, Y;
    double D = 36.0, c = 3.0, db = 1.0;
    int nb = 6, k = 2;
    bool done = false;
    // The expected positions come from the same routine the reader is checked against, with the
    // values of Ring's default records. This test therefore covers the hand-over to the section,
    // not the geometry itself.
    Compute_Bar_Ring_Positions(X, Y, D, c, db, nb, k, done);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(S().Bar_X(i), X(i)) << i;
        EXPECT_EQ(S().Bar_Y(i), Y(i)) << i;
    }
}

TEST_F(Concrete_Rebar, CageOffsetMovesEveryBarOnce) {
    Rebar(Ring(8, 1, "1.0\n0.79\n3\n2\n"));
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    Table<double, i_Max_Ring_Bars> X, Y;
    double D = 36.0, c = 3.0, db = 1.0;
    int nb = 8, k = 1;
    bool done = false;
    Compute_Bar_Ring_Positions(X, Y, D, c, db, nb, k, done);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(S().Bar_X(i), X(i));
        // The offset of 2 moves the bars along Y only. A second application would give Y + 4, and
        // the unused slot 9 below must not be moved at all.
        EXPECT_EQ(S().Bar_Y(i), Y(i) + 2.0);
    }
    EXPECT_EQ(S().Bar_Y(9), 0.0);
}

TEST_F(Concrete_Rebar, SiDimensionsAreStoredInMetres) {
    options_values.IUNITS = i_Units_SI;
    S().Section_Diameter = 0.9;
    Rebar(Ring(10, 1, "25\n491\n75\n50\n"));
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(S().Bar_Diameter, 0.025);
    // Areas are divided by 1000 twice: 491 mm2 becomes 0.000491 m2, whereas lengths are divided by
    // 1000 once.
    EXPECT_EQ(S().Bar_Area, 0.000491);
    EXPECT_EQ(S().Cover_Thickness, 0.075);
    EXPECT_EQ(S().Cage_Offset, 0.05);
    // The first bar lies on the X axis at the ring's radius, 0.4375 - 0.075 = 0.3625 m. The cage
    // offset does not enter, as it acts on Y. The small tolerance allows for rounding in a
    // different order of operations.
    EXPECT_NEAR(S().Bar_X(1), (0.9 - 0.025) / 2 - 0.075, 1e-15);

    SetUp();
    // SetUp has just put US units back, so SI must be chosen again before the second read.
    options_values.IUNITS = i_Units_SI;
    // A bar record holds the sequence number, bar index, diameter, area, X and Y. For bar 1 the
    // last two, 100 and -200 mm, become 0.1 and -0.2 m.
    Rebar("Rebar Arrangement Same As Section Above\nRebar in noncircular pattern\n413000\n200000000\n2\n"
          "1 7 25 491 100 -200\n2 8 32 804 -100 200\n");
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_FALSE(S().b_Rebar_In_Circle);
    EXPECT_EQ(S().Rebar_Fy, 413000.0);  // stresses as read
    EXPECT_EQ(S().i_Number_of_Bars, 2);
    EXPECT_EQ(S().i_Bar_Index(2), 8);
    EXPECT_EQ(S().Bar_Diameters(2), 0.032);
    EXPECT_EQ(S().Bar_Areas(1), 0.000491);
    EXPECT_EQ(S().Bar_X(1), 0.1);
    EXPECT_EQ(S().Bar_Y(1), -0.2);
}

TEST_F(Concrete_Rebar, UnrecognizedRebarOptionLines) {
    Rebar("Rebar same as above\n");
    EXPECT_EQ(errors_values.i_Error_Number, 195);
    EXPECT_NE(Report().find("\nINPUT ERROR - Unrecognized command for rebar continuation from section above option\n"),
              std::string::npos);
    // This heading goes to the report alone, unlike the refused pattern line below, which is shown
    // in both texts.
    EXPECT_EQ(Messages().find("INPUT ERROR"), std::string::npos);

    // A pattern line that differs only in case would leave its records to be misread.
    SetUp();
    Rebar("Rebar Arrangement Not Same As Section Above\nRebar in Circle\n60000\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    // Reading stops at the pattern line itself, so the 60000 after it is not taken for a yield
    // stress.
    EXPECT_EQ(Input_Line_Number(), 2);
    const std::string shown = "The following line is unrecognized or is out-of-order\n\nRebar in Circle ";
    EXPECT_NE(Report().find(shown), std::string::npos);
    EXPECT_NE(Messages().find(shown), std::string::npos);
}

// A word line of a section left out: the line after it is read in its place. The block names
// the line read and the word line due there with its forms, as for the line that begins the
// bars (input error 95); a value or a later word line read there says the word line was
// probably left out. A line that resembles one of the forms is named as meant instead.
TEST_F(Concrete_Rebar, WordLineLeftOutIsNamedWhereItIsDue) {
    // A complete set of concrete and ring records, one per line. Index k - 1 holds input line k,
    // and the cases below refer to the lines by k.
    const std::string lines[] = {"4000", "0.75", "Use default concrete tensile strength",
                                 "Use internal stress-strain curve for concrete",
                                 "Rebar Arrangement Not Same As Section Above", "Rebar in circle", "60000",
                                 "29000000", "6", "1", "1.0", "0.79", "3", "0"};
    const auto without = [&lines](int left_out, const std::string& in_its_place = "") {
        std::string text;
        for (int k = 1; k <= 14; ++k) text += k == left_out ? in_its_place : lines[k - 1] + "\n";
        return text;
    };
    const std::string left_out = "; it was probably left out, since the line ";
    struct Case {
        std::string text;
        int error;
        std::string said;
    };
    const Case cases[] = {
        {without(3), 199,
         "It is line 3 of the input file.\nThe tensile-strength line of section 1, \"Use default concrete tensile "
         "strength\" or \"Override concrete tensile strength\", is due on this line" + left_out +
             "is one due after it.\n"},
        {without(4), 199,
         "It is line 4 of the input file.\nThe stress-strain line of section 1, \"Input stress-strain curve for "
         "concrete\" or \"Use internal stress-strain curve for concrete\", is due on this line" + left_out +
             "is one due after it.\n"},
        {without(4, "Autoposition strands\n"), 199, "is due on this line" + left_out + "is one due after it.\n"},
        {without(5), 195,
         "Problem:  Line 5 of the input file, \"Rebar in circle\", is not the line that begins the bars of section 1."},
        {without(6), 199,
         "It is line 6 of the input file.\nThe bar pattern line of section 1, \"Rebar in circle\" or \"Rebar in "
         "noncircular pattern\", is due on this line" + left_out + "holds a value.\n"},
        {without(6, "Rebar in  Circle\n"), 199,
         "It is line 6 of the input file.\n\"Rebar in circle\" is probably meant: write it exactly so, in this case, "
         "one blank between words.\n\n"},
        {without(3, "Default tensile strength\n"), 199,
         "The tensile-strength line of section 1, \"Use default concrete tensile strength\" or \"Override concrete "
         "tensile strength\", is due on this line.\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        Open_Text(c.text);
        Read_Concrete_Properties();
        // The bar records follow the concrete in the same text, so the second reader starts only
        // where the first finished without error. Otherwise it would read on from the middle of a
        // refused block.
        if (errors_values.i_Error_Number == 0) Read_Rebar_Data();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.text;
        const std::string rep = Report();
        EXPECT_NE(rep.find(c.said), std::string::npos) << c.text << rep;
        EXPECT_NE(Messages().find(c.said), std::string::npos) << c.text;
        // The hint about the probable meaning replaces the sentence about the line that is due;
        // the two must not appear together.
        if (c.said.find("probably meant") != std::string::npos) {
            EXPECT_EQ(rep.find("is due on this line"), std::string::npos) << rep;
        }
    }
}

TEST_F(Concrete_Rebar, BarCountsThatDoNotFitAreRefusedBeforeStoring) {
    const std::string noncircular =
        "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n";
    // The counts are refused singly when negative and also by their product: 101 bundles of 3 make
    // 303 bars. 100000 times 100000 is 10000000000, beyond the 2147483647 that a 32-bit int can
    // hold, so the check has to cope with a product of that size.
    const std::string cases[] = {Ring(-1, 1),          Ring(1, -1),   Ring(101, 3),
                                 Ring(100000, 100000), noncircular + "301\n", noncircular + "-1\n"};
    for (const std::string& text : cases) {
        SetUp();
        // Both fields hold 7, which none of the inputs asks for, so a count stored before its
        // check would be noticed.
        S().i_Number_of_Bars = 7;
        S().i_Bars_per_Bundle = 7;
        Rebar(text);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << text;
        EXPECT_EQ(S().i_Number_of_Bars, 7) << text;
        EXPECT_EQ(S().i_Bars_per_Bundle, 7) << text;
        EXPECT_NE(Report().find("Problem:  The number of "), std::string::npos) << text;
    }
}

TEST_F(Concrete_Rebar, RingErrorsEndTheReading) {
    // Bars per bundle 0: no division, the ring routine refuses the bundle size.
    Rebar(Ring(6, 0) + "9\n");
    // A runtime error is stored as its printed number plus 200, so No. 43 gives 243. A bundle size
    // of 0 gets as far as the ring routine, while a negative one is refused earlier as input error
    // 199.
    EXPECT_EQ(errors_values.i_Error_Number, 243);
    EXPECT_EQ(Input_Line_Number(), 10);

    // Bars of 4 per bundle: the positions of a bundle of 3 are not extended.
    SetUp();
    Rebar(Ring(3, 4) + "9\n");
    EXPECT_EQ(errors_values.i_Error_Number, 243);
    // The section keeps its default positions when the ring routine refuses, so no partly placed
    // ring is left behind.
    EXPECT_EQ(S().Bar_X(1), 0.0);
    EXPECT_NE(Report().find("**** Runtime Error No. 43 ****"), std::string::npos);
}

// The ring of bars needs a bar no wider than the diameter it lies in and a cover above 0
// that leaves the bars a circle, radius (D - db) / 2 - c above 0: each is refused at its
// line, before the ring routine would refuse it without one (runtime errors 39, 41, 44).
// A cased shaft's ring lies inside the casing, where the analysis places it again.
TEST_F(Concrete_Rebar, RingThatLeavesTheBarsNoCircleIsRefusedAtItsRecord) {
    struct Case {
        int type;
        double diameter, casing_wall;
        const char* db_cover;  // bar diameter, area, cover, offset
        const char* problem;   // nullptr: read through
    };
    // The limit itself is refused. For 36 in. and a 1 in. bar it is (36 - 1) / 2 = 17.5, so 17.49
    // passes with a radius of 0.01. Inside a casing with a 0.5 in. wall the diameter is 36 - 2 x
    // 0.5 = 35, so the limit falls to 17 and a 35.5 in. bar is too wide although the section
    // measures 36.
    const Case cases[] = {
        {1, 36, 0, "1.0\n0.79\n0\n0\n",
         "Problem:  The cover of the bars of section 1, 0 on line 9 of the input file, is not above 0 and below "
         "1.7500E+01, where the bars would have no circle left to lie on: half of the diameter of the section "
         "(3.6000E+01) less the bar diameter (1.0000E+00).\nSolution: Correct the cover of the bars on line 9.\n"},
        {1, 36, 0, "1.0\n0.79\n17.5\n0\n", "The cover of the bars of section 1, 17.5 on line 9"},
        {1, 36, 0, "1.0\n0.79\n17.49\n0\n", nullptr},
        {2, 36, 0.5, "1.0\n0.79\n17\n0\n",
         "The cover of the bars of section 1, 17 on line 9 of the input file, is not above 0 and below 1.7000E+01, "
         "where the bars would have no circle left to lie on: half of the diameter inside the casing (3.5000E+01) "
         "less the bar diameter (1.0000E+00)."},
        {3, 36, 0.5, "1.0\n0.79\n16.99\n0\n", nullptr},
        {0, 24, 0, "1.0\n0.79\n11.5\n0\n", "half of the depth of the section (2.4000E+01) less the bar"},
        {1, 36, 0, "36.5\n0.79\n1\n0\n",
         "The diameter of the bars of section 1, 36.5 on line 7 of the input file, is above the diameter of the "
         "section (3.6000E+01)."},
        {2, 36, 0.5, "35.5\n0.79\n1\n0\n", "The diameter of the bars of section 1, 35.5 on line 7"},
    };
    for (const Case& c : cases) {
        SetUp();
        S().i_Section_Type = c.type;
        S().Section_Diameter = c.diameter;
        // The bar records do not carry the section's shape, so type, diameter and casing wall must
        // be in place before the read for the limits to be worked out.
        S().Casing_Wall_Thickness = c.casing_wall;
        // A marker position: if it is still 5.0 after a refusal, the ring was not placed.
        S().Bar_X(1) = 5.0;
        Rebar(Ring(12, 1, c.db_cover));
        if (c.problem == nullptr) {
            EXPECT_EQ(errors_values.i_Error_Number, 0) << c.db_cover << Report();
            continue;
        }
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.db_cover;
        EXPECT_EQ(S().Bar_X(1), 5.0) << "not placed";
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.db_cover << Report();
    }
    // SI lengths are named in millimetres, as written.
    SetUp();
    options_values.IUNITS = i_Units_SI;
    S().Section_Diameter = 0.9;
    // The limit here is (900 - 25) / 2 = 437.5 mm, equal to the cover given. The section holds 0.9
    // m, but the message must give 900 and 25 so that it matches the units of the input.
    Rebar(Ring(10, 1, "25\n491\n437.5\n0\n"));
    EXPECT_NE(Report().find("The cover of the bars of section 1, 437.5 on line 9 of the input file, is not above 0 "
                            "and below 4.3750E+02, where the bars would have no circle left to lie on: half of the "
                            "diameter of the section (9.0000E+02) less the bar diameter (2.5000E+01)."),
              std::string::npos)
        << Report();
}

}  // namespace

namespace {

// A cased shaft with an empty core (input type -3) reads its concrete and bar records
// completely: the next section follows without a misread record.
TEST_F(Concrete_Rebar, CasedShaftWithEmptyCoreReadsThrough) {
    // The first 2 is the number of sections. Section 1 has type -3 and length 20, and its casing
    // and core records come before the concrete and bars. Section 2 has type 4 and length 10.
    Open_Text("2\n1\n-3\n20\n0\n36\n0.5\n36000\n29000000\n10\n0.375\n36000\n29000000\n"
              "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n" +
              Ring(8, 1) + "2\n4\n10\n0\n24\n0.5\n36000\n29000000\n");
    // This goes through the reader of all sections, so the concrete and bar readers are tested in
    // their place between the records of two sections.
    Read_Sections();
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(S().i_Section_Type, 3);
    // The minus sign of the input type is not kept in the stored type: -3 becomes type 3 with the
    // core left unfilled.
    EXPECT_FALSE(S().b_FillCoreWithConcrete);
    EXPECT_EQ(S().i_Number_of_Bars, 8);
    EXPECT_EQ(S().fc_Concrete, 4000.0);
    // If section 1 took one record too many or too few, the number and type of section 2 would be
    // read from the wrong lines.
    EXPECT_EQ(Pile_Sections(2).i_Section_Type, 4);
    // The lengths of both sections add up, 20 + 10 = 30, which also shows that the second length
    // was read from its own record.
    EXPECT_EQ(sections_values.Pile_Length, 30.0);
}

}  // namespace
