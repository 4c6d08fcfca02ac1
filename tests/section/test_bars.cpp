// Bar set-up into the working set, the bar table and the smallest clear spacing.
#include <cmath>
#include <numbers>
#include <string>

#include "section/bars.hpp"
#include "section_test_support.hpp"

namespace varek {
namespace {

// Follows bars from a section record into the working set and on to the printed table. The set-up
// step places the ring or takes over given positions, fills the current-bar rows and reports
// through a flag whether it succeeded; the table step then prints those rows with the smallest
// clear spacing. Tests fill the record first, run both steps in that order, and compare the
// results with geometry worked out by hand.
class Section_Bars : public test::Section_Test {
protected:
    // The base set-up must run first: it clears the section units to 0, which would undo the
    // choice made here.
    void SetUp() override {
        Section_Test::SetUp();
        working_set_values.i_Section_Units = i_Section_Units_US;
        working_set_values.Cur_Max_Aggregate = 0.75;
    }
    // A 36 in shaft with n bundles of k bars of db on a ring under 3 in of cover.
    static Pile_Section_Type& Ring(int type, int bundles, int k, double db, double area) {
        // This is the shared record itself, not a copy, so a test can change further fields
        // through the returned reference before the set-up reads them.
        Pile_Section_Type& s = Pile_Sections(1);
        s.i_Section_Type = type;
        s.Section_Diameter = 36.0;
        s.b_Rebar_In_Circle = true;
        s.i_Number_of_Bundles = bundles;
        s.i_Bars_per_Bundle = k;
        s.i_Number_of_Bars = bundles * k;
        s.Bar_Diameter = db;
        s.Bar_Area = area;
        s.Cover_Thickness = 3.0;
        return s;
    }
    static void Table_And_Spacing() {
        bool placed = false;
        // The flag starts false, so a set-up that never reports success is caught.
        Set_Up_Section_Bars(placed);
        EXPECT_TRUE(placed);
        Write_Rebar_Table();
    }
};

TEST_F(Section_Bars, TwelveBarShaftTable) {
    Ring(1, 12, 1, 1.128, 1.0);
    Table_And_Spacing();
    const double R = (36.0 - 1.128) / 2.0 - 3.0;  // 14.436
    // Neighbouring centres are 30 degrees apart, so their chord is 2R sin 15 = 7.473 in; taking
    // off one bar diameter leaves 6.345 in clear.
    const double s = 2.0 * R * std::sin(std::numbers::pi / 12.0) - 1.128;
    EXPECT_NEAR(bars_values.Rebar_Ring_Spacing, s, 1e-12);
    const std::string rep = cap.Report();
    const std::string pad = "        ", gap = "   ";
    EXPECT_NE(rep.find("Reinforcing Bar Dimensions and Positions Used in Computations:\n\n"
                       "     Bar          Bar Diam.      Bar Area          X              Y     \n"
                       "    Number         inches         sq. in.        inches         inches  \n"
                       "  ----------     ----------     ----------     ----------     ----------\n"
                       "      1" + pad + "    1.128000" + gap + "    1.000000" + gap + "   14.436000" + gap +
                       "     0.00000\n"),
              std::string::npos)
        << rep;
    // Bar 4 stands three steps of 30 degrees round from bar 1, at 90 degrees, so x is zero and y
    // is the full radius.
    EXPECT_NE(rep.find("      4" + pad + "    1.128000" + gap + "    1.000000" + gap + "     0.00000" + gap +
                       "   14.436000\n"),
              std::string::npos);
    EXPECT_NE(rep.find("     12" + pad), std::string::npos);
    EXPECT_EQ(rep.find("     13" + pad), std::string::npos);
    EXPECT_NE(rep.find("\n\n\nNOTE: The positions of the above rebars were computed by Varek\n\n"
                       "Minimum spacing between any two bars not equal to zero =  6.345 inches\n"),
              std::string::npos)
        << rep;
    EXPECT_NEAR(s, 6.345, 5e-4);
    // 6.345 in over the 0.75 in aggregate set in the fixture gives 8.46.
    EXPECT_NE(rep.find("Ratio of bar spacing to maximum aggregate size = 8.46\n\n"), std::string::npos);

    double c = 0.0;
    int a = 0, b = 0;
    Find_Min_Bar_Spacing(c, a, b);
    EXPECT_NEAR(c, s, 1e-12);
    // All twelve gaps are equal but for rounding, so the pair found is not fixed. Bars 1 and 12
    // count as neighbours because they close the ring.
    EXPECT_TRUE(b - a == 1 || (a == 1 && b == 12)) << a << " " << b;  // some neighbouring pair
    EXPECT_NE(rep.find("between bars " + std::to_string(a) + " and " + std::to_string(b) + ".\n\n"),
              std::string::npos);
}

TEST_F(Section_Bars, BundlesReportTheGapBetweenBundles) {
    Ring(1, 6, 2, 1.0, 0.79);
    Table_And_Spacing();
    // Each bar of a pair sits half a bar diameter of arc, 0.5 / 14.5 = 0.0345 rad, to one side of
    // the bundle axis. Both facing bars narrow the 60 degrees between axes, which leaves about
    // 12.63 in clear.
    const double R = 14.5, alpha = 0.5 / R;
    // Last bar of bundle 1 at +alpha, first of bundle 2 at 60 deg - alpha.
    const double gap = 2.0 * R * std::sin((std::numbers::pi / 3.0 - 2.0 * alpha) / 2.0) - 1.0;
    EXPECT_NEAR(bars_values.Rebar_Ring_Spacing, gap, 1e-12);
    double c = 0.0;
    int a = 0, b = 0;
    Find_Min_Bar_Spacing(c, a, b);
    EXPECT_NEAR(c, gap, 1e-12);
    // Integer division turns bar numbers into bundle indices: bars 1 and 2 give 0, bars 3 and 4
    // give 1.
    EXPECT_NE((a - 1) / 2, (b - 1) / 2) << "bars of one bundle touch and are passed over";
}

TEST_F(Section_Bars, CasedRingLiesInsideTheCasingAndTakesTheCageOffset) {
    Pile_Section_Type& s = Ring(2, 4, 1, 1.0, 0.79);
    s.Casing_Wall_Thickness = 0.5;
    s.Cage_Offset = 1.0;
    Table_And_Spacing();
    // The casing wall is taken off both sides, 36 - 2 x 0.5 = 35 in, so the ring radius is 17 - 3
    // = 14 in. The offset moves y only: bar 2 goes from 14 to 15 in.
    EXPECT_NEAR(Cur_Bar_X(1), (35.0 - 1.0) / 2.0 - 3.0, 1e-12);
    EXPECT_NEAR(Cur_Bar_Y(1), 1.0, 1e-12);
    EXPECT_NEAR(Cur_Bar_Y(2), 15.0, 1e-12);
    EXPECT_NEAR(s.Bar_Y(2), 14.0, 1e-12);  // the record keeps the ring without the offset
}

TEST_F(Section_Bars, RectangleWithRingBarsKeepsThePositionsTheReaderPlaced) {
    Pile_Section_Type& s = Ring(0, 2, 1, 1.0, 0.79);
    s.Bar_X(1) = 10.0;
    s.Bar_Y(1) = 2.0;
    s.Bar_X(2) = -10.0;
    s.Bar_Y(2) = 2.0;
    // Filled with a value no bar has, so a row the set-up fails to write shows up.
    Cur_Bar_X.fill(99.0);
    Cur_Bar_Y.fill(99.0);
    bool placed = false;
    Set_Up_Section_Bars(placed);
    EXPECT_TRUE(placed);
    EXPECT_EQ(Cur_Bar_X(1), 10.0);
    EXPECT_EQ(Cur_Bar_Y(1), 2.0);
    EXPECT_EQ(Cur_Bar_X(2), -10.0);
    EXPECT_EQ(Cur_Bar_Diameter(2), 1.0);
}

TEST_F(Section_Bars, RingThatCannotBePlacedEndsTheSection) {
    // A 40 in bar is wider than the 36 in shaft, which raises runtime error 39, stored as 239. The
    // flag starts true to prove that the set-up clears it.
    Ring(1, 4, 1, 40.0, 0.79);
    bool placed = true;
    Set_Up_Section_Bars(placed);
    EXPECT_FALSE(placed);
    EXPECT_EQ(errors_values.i_Error_Number, 239);
}

TEST_F(Section_Bars, SiSpacingInMillimetresAndOneBarWithoutSpacing) {
    working_set_values.i_Section_Units = i_Section_Units_SI;
    working_set_values.Cur_Max_Aggregate = 0.02;
    Pile_Section_Type& s = Pile_Sections(1);
    s.i_Section_Type = 1;
    s.b_Rebar_In_Circle = false;
    s.i_Number_of_Bars = 2;
    for (int k = 1; k <= 2; ++k) {
        // Bars off a ring carry their own diameters and areas, one entry per bar, in metres. The
        // 0.1 m clear gap prints as 100.00 millimeters, and 0.1 / 0.02 gives the ratio 5.00.
        s.Bar_Diameters(k) = 0.025;
        s.Bar_Areas(k) = 0.000491;
        s.Bar_X(k) = k == 1 ? -0.0625 : 0.0625;  // centres 0.125 m apart: 0.1 m clear
    }
    Table_And_Spacing();
    std::string rep = cap.Report();
    EXPECT_NE(rep.find("    Number         meters         sq. m.         meters         meters  \n"), std::string::npos);
    EXPECT_NE(rep.find("NOTE: The positions of the above rebars were input by the user\n\n"
                       "Minimum spacing between any two bars not equal to zero = 100.00 millimeters\n"
                       "between bars 1 and 2.\n\nRatio of bar spacing to maximum aggregate size = 5.00\n"),
              std::string::npos)
        << rep;

    // A fresh capture keeps the two-bar table out of the text searched below, where the spacing
    // line must be absent because a single bar forms no pair.
    test::Channel_Capture again;
    s.i_Number_of_Bars = 1;
    working_set_values.Cur_Max_Aggregate = 0.0;
    Table_And_Spacing();
    rep = again.Report();
    EXPECT_NE(rep.find("NOTE: The positions of the above rebars were input by the user\n\n"), std::string::npos);
    EXPECT_EQ(rep.find("Minimum spacing"), std::string::npos);
}

}  // namespace
}  // namespace varek
