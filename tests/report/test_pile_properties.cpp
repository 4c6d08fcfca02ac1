// The echo of the pile properties: general lines, the diameter table, one block per
// section (elastic, elastic-plastic and user-curve sections included) and the check
// of the diameters. Expected lines are written from the layout rules (label to
// column 55, "= " at 56, numbers in their fields), not copied from output.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/result_guard.hpp"
#include "model/run.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/pile_properties.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// A label line: the label padded to column 55, then the rest from column 56.
std::string L(const std::string& label, const std::string& rest) {
    // A label must fit in 55 characters, because the subtraction is unsigned and a longer one
    // would wrap to a huge blank count. "   Top Area" has 11 characters, so 44 blanks follow and
    // its "= " starts at column 56.
    return label + std::string(55 - label.size(), ' ') + rest;
}

// The comparison takes the whole line, blanks at the end included, so an expected line has to
// carry the trailing blank of a unit such as "m ". It says nothing about where the line stands;
// use Index_Of when the order matters.
bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

// Index of the first line equal to line, or -1.
int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
    // Callers must check the result before they use it as an index: -1 cast to std::size_t would
    // become a huge position. That is why an ASSERT, which ends the test, follows each use that
    // goes on to index the lines.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) return static_cast<int>(i);
    return -1;
}

// The section records are globals that outlive a test, so a fixture clears a record before filling
// it. The assignment works in place, and a reference already held to the same record stays usable.
void Blank_Section(int k) {
    static const Pile_Section_Type blank{};
    Pile_Sections(k) = blank;
}

// Two points per section, the given widths (input units) at both.
void Set_Points(const std::vector<double>& lengths, double width) {
    // Both counts are derived from the list of lengths, so the tables and the counts cannot
    // disagree: two lengths give 2 sections and 4 points.
    sections_values.i_Number_of_Sections = static_cast<int>(lengths.size());
    sections_values.i_Number_of_Pile_Points = 2 * sections_values.i_Number_of_Sections;
    double top = 0.0;
    for (int k = 1; k <= sections_values.i_Number_of_Sections; ++k) {
        const double bottom = top + lengths[static_cast<std::size_t>(k - 1)];
        // Section k owns points 2k - 1 and 2k, so the depth where two sections meet is entered
        // twice, once for each section. Lengths 40 and 60 give the points 0, 40, 40 and 100.
        X_Pile_Point(2 * k - 1) = top;
        X_Pile_Point(2 * k) = bottom;
        Pile_Point_Props(2 * k - 1, i_Prop_b) = width;
        Pile_Point_Props(2 * k, i_Prop_b) = width;
        top = bottom;
    }
    // After the loop top holds the sum of the lengths, here the depth of the tip: 40 + 60 = 100.
    // The ground is put at the pile top, which is why the echo shows a ground depth of 0.
    sections_values.Pile_Length = top;
    soil_layers_values.X_Ground_Surface = 0.0;
}

// The US pile of the acceptance checks: an elastic circular section over a section
// of one user moment-EI curve.
void US_Pile() {
    // Choosing the units is the first step here, so a test that wants SI must call
    // Reset_Report_Options(2) after US_Pile, not before it.
    test::Reset_Report_Options(1);
    Set_Points({40.0, 60.0}, 24.0);
    Blank_Section(1);
    Pile_Section_Type& a = Pile_Sections(1);
    a.i_Section_Type = 11;
    a.i_Elastic_Shape = 2;
    a.Section_Length = 40.0;
    a.EP_Width_Top = a.EP_Width_Bottom = 24.0;
    // The area of a 24 in circle, pi times 12 squared, which the echo shows as 452.389342 sq. in.
    // The echo takes the area from the record, so changing the width alone does not change the
    // expected area lines.
    a.EP_Area_Top = a.EP_Area_Bottom = 3.141592653589793 * 144.0;
    a.EP_Inertia_Top = a.EP_Inertia_Bottom = 10000.0;
    a.Elastic_Modulus = 2.9e7;
    Blank_Section(2);
    Pile_Section_Type& u = Pile_Sections(2);
    u.i_Section_Type = 13;
    // This flag says that the curve is given as moment and EI, which leaves the curvature to be
    // worked out by the echo. UserCurveBlocksCompleteTheRecord clears it and sets the other flag
    // to test the opposite direction.
    u.b_Input_Moment_EI = true;
    u.Section_Length = 60.0;
    u.Section_Diameter = 24.0;
    u.Shear_Capacity_Top = 50000.0;
    u.i_Number_of_MEI_Thrusts = 1;
    u.Input_MEI_Thrust(1) = 0.0;
    // The number of points is kept per curve and there is one curve per thrust value. The loop
    // below must fill as many rows as are declared here.
    u.i_MEI_Points(1) = 3;
    // The last point has a lower EI, so the curvature is not proportional to the moment: 5.0e6 /
    // 2.9e11 is about 1.724e-5 and 1.0e7 / 2.0e11 is 5.0e-5.
    const double M[] = {0.0, 5.0e6, 1.0e7}, EI[] = {2.9e11, 2.9e11, 2.0e11};
    for (int j = 1; j <= 3; ++j) {
        u.Input_MEI_Moment(j, 1) = M[j - 1];
        u.Input_MEI_EI(j, 1) = EI[j - 1];
        u.Input_MEI_Curvature(j, 1) = -1.0;  // whatever the record held is replaced
    }
}

struct Echo_Output {
    std::vector<std::string> report, messages;
};

// The capture has to exist before the print call and is read while it is still in scope. Besides
// writing, the call changes globals (the current section, the error number, the curve columns),
// which the tests read afterwards.
Echo_Output Echo() {
    Channel_Capture cap;
    Print_Pile_Properties();
    return {Channel_Capture::Lines(cap.Report()), Channel_Capture::Lines(cap.Messages())};
}

class Report_Pile_Properties : public test::Report_Test {};

// The scattered lines are checked for presence only, the elastic block line by line, and the
// values that the echo writes back into the record and the globals last.
TEST_F(Report_Pile_Properties, ElasticAndUserCurveSectionsOfTheUSPile) {
    US_Pile();
    const Echo_Output out = Echo();
    const std::vector<std::string> expected = {
        L("Number of pile sections defined", "=            2"),
        L("Total length of pile", "=      100.000 ft"),
        L("Depth of ground surface below top of pile", "=       0.0000 ft"),
        "Pile diameters used for p-y curve computations are defined using 4 points.",
        "  1             0.000           24.0000",
        "  2            40.000           24.0000",
        "  3            40.000           24.0000",
        "  4           100.000           24.0000",
        L("   Shear capacity of section", "=       50000. lbs"),
        L("   Number of axial thrust force values", "=            1"),
        L("   Axial Thrust Force No. (1)", "=       0.0000 lbs"),
        L("   Number of Moment-vs.-EI Points on Curve 1", "=               3"),
        "      2                   5000000.            290000000000.         0.00001724137931",
        "      3                  10000000.            200000000000.         0.00005000000000",
    };
    // Presence is enough here, since these lines come from different parts of the echo. The line
    // itself is added to the failure text so that the missing one can be identified.
    for (const std::string& line : expected) EXPECT_TRUE(Has_Line(out.report, line)) << line;

    // The whole type-11 block, in its order.
    const std::vector<std::string> elastic = {
        "Pile Section No. 1:",
        "",
        "   Section 1 is an elastic pile",
        L("   Cross-sectional Shape", "=   Circular Pile"),
        L("   Length of section", "=    40.000000 ft"),
        L("   Width of top of section", "=    24.000000 in"),
        L("   Width of bottom of section", "=    24.000000 in"),
        L("   Top Area", "=   452.389342 sq. in"),
        L("   Bottom Area", "=   452.389342 sq. in"),
        L("   Moment of Inertia at Top", "=       10000. in^4"),
        L("   Moment of Inertia at Bottom", "=       10000. in^4"),
        L("   Elastic Modulus", "=    29000000. psi"),
        "",
        "Pile Section No. 2:",
    };
    // The heading is the anchor for the lines that follow. The list runs on to the heading of
    // section 2, so an extra or missing line inside the block shifts the rest and fails the test.
    const int at = Index_Of(out.report, elastic[0]);
    ASSERT_GE(at, 0);
    for (std::size_t i = 0; i < elastic.size(); ++i)
        EXPECT_EQ(out.report[static_cast<std::size_t>(at) + i], elastic[i]) << i;

    // The curvature column is completed in the record: M / EI of each point.
    const Pile_Section_Type& u = Pile_Sections(2);
    // The fixture stored -1 in each curvature, so these values prove that the echo overwrote the
    // column. The first point has no moment, and 0 / 2.9e11 gives 0.
    EXPECT_DOUBLE_EQ(u.Input_MEI_Curvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(u.Input_MEI_Curvature(2, 1), 5.0e6 / 2.9e11);
    EXPECT_DOUBLE_EQ(u.Input_MEI_Curvature(3, 1), 5.0e-5);

    // The section counter is left one past the last section printed: 3 after two sections, 1 when
    // there are none and 21 when the table of 20 is full.
    EXPECT_EQ(run_call_values.i_Current_Section, 3);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_TRUE(out.messages.empty());
    // The block closes with three empty lines and nothing after them.
    ASSERT_GE(out.report.size(), 3u);
    for (std::size_t i = out.report.size() - 3; i < out.report.size(); ++i) EXPECT_EQ(out.report[i], "");
}

TEST_F(Report_Pile_Properties, SIDiametersInMillimetresAndSectionUnitsInMetres) {
    US_Pile();
    // US_Pile has just selected US units, so the switch to SI must come after it. The fixture's
    // areas, inertias and modulus stay as they are, and the echo prints the same numbers with SI
    // units.
    test::Reset_Report_Options(2);
    // A width of 0.5 m appears in two ways: the diameter table shows it times 1000 as 500.00 in
    // millimetres, while the section blocks keep 0.500000 m. The lengths 12 and 18 add up to the
    // 30.000 m of the pile.
    Set_Points({12.0, 18.0}, 0.5);
    Pile_Sections(1).Section_Length = 12.0;
    Pile_Sections(1).EP_Width_Top = Pile_Sections(1).EP_Width_Bottom = 0.5;
    Pile_Sections(2).Section_Length = 18.0;
    Pile_Sections(2).Section_Diameter = 0.5;
    const Echo_Output out = Echo();
    for (const std::string& line : std::vector<std::string>{
             L("Total length of pile", "=       30.000 m "),  // the unit keeps its blank
             "  1             0.000            500.00",
             "  4            30.000            500.00",
             "               meters         millimeters ",
             L("   Width of top of section", "=     0.500000 m"),
             L("   Top Area", "=   452.389342 sq. m"),
             L("   Moment of Inertia at Top", "=       10000. m^4"),
             L("   Elastic Modulus", "=    29000000. kPa"),
             L("   Section diameter", "=     0.500000 m"),
             "    No.            kN-meters                 kN-m2                  radians/meter   ",
         })
        EXPECT_TRUE(Has_Line(out.report, line)) << line;
}

// Elastic and elastic-plastic blocks of the other shapes.
TEST_F(Report_Pile_Properties, ElasticShapesAndElasticPlasticLines) {
    // The lists hold full lines that must appear and pieces of text that must not. The same input
    // values serve all cases, so the differences in output come from the units, the section type
    // and the shape.
    struct Case {
        const char* name;
        int units, type, shape;
        std::vector<std::string> present, absent;
    };
    const std::vector<Case> cases = {
        {"type 12 strong H-pile: bottom stiffness from the inertia its block does not show; no shear at the top "
         "shows none at the bottom either",
         1, 12, 4,
         {L("   Cross-sectional Shape", "=   Strong H-Pile"), L("   Moment of Inertia", "=  1000.000000 in^4"),
          L("   Plastic Moment Capacity", "=     3000000. in-lb"),
          L("   Top Elastic Bending Stiffness", "=   2.9000E+10 lbs-in^2"),
          L("   Bot Elastic Bending Stiffness", "=   5.8000E+10 lbs-in^2"),
          L("   Shear Capacity at top of section", "=       0.0000 lbs"),
          L("   Shear Capacity at bottom of section", "=       0.0000 lbs")},
         {"   Moment of Inertia at Bottom"}},
        {"type 11 embedded pole in SI: its own modulus unit, stiffness lines, no shear lines", 2, 11, 6,
         {L("   Cross-sectional Shape", "= Embedded Pole"), L("   Elastic modulus of pole", "=    29000000. kN/m^2"),
          L("   Computed EI at top of section", "=   2.9000E+10 kN-m^2"),
          L("   Computed EI at bottom of section", "=   5.8000E+10 kN-m^2")},
         {"   Shear Capacity at top of section", "   Plastic moment capacity at top of section"}},
        {"type 12 embedded pole: modulus in stress units, plastic moments after the stiffness", 1, 12, 6,
         {L("   Cross-sectional Shape", "=   Embedded Pole"), L("   Elastic modulus of pole", "=    29000000. psi"),
          L("   Plastic moment capacity at bottom of section", "=     4000000. in-lb")},
         {}},
        {"type 11 rectangular: the label in lower case, depths shown", 1, 11, 1,
         {L("   Cross-sectional shape", "=     rectangular"), L("   Top Section Depth", "=    30.000000 in")},
         {"   Wall Thickness at Top", "   Top Elastic Bending Stiffness"}},
        {"type 12 pipe: wall thickness from the depth fields, stiffness last", 1, 12, 3,
         {L("   Cross-sectional Shape", "=   Circular Pipe"), L("   Wall Thickness at Bottom", "=    31.000000 in"),
          L("   Top Elastic Bending Stiffness", "=   2.9000E+10 lbs-in^2")},
         {"   Top Section Depth"}},
        {"type 12 with an unknown shape: heading and the shear lines only", 1, 12, 9,
         {"   Section 1 is an elastic pile with a specified moment capacity"},
         {"   Length of section", "Cross-sectional"}},
    };
    // The options and the section record are set afresh for each case, so that nothing from the
    // case before can supply an expected line or hide a missing one.
    for (const Case& c : cases) {
        test::Reset_Report_Options(c.units);
        Set_Points({40.0}, 24.0);
        Blank_Section(1);
        Pile_Section_Type& s = Pile_Sections(1);
        s.i_Section_Type = c.type;
        s.i_Elastic_Shape = c.shape;
        s.Section_Length = 40.0;
        // The pipe shape shows these two fields as its wall thickness, the rectangle as its
        // section depth. Top and bottom differ so that a swap of the two would be noticed.
        s.EP_Depth_Top = 30.0;
        s.EP_Depth_Bottom = 31.0;
        s.Elastic_Modulus = 2.9e7;
        // The stiffness lines are modulus times inertia: 2.9e7 * 1000 = 2.9E+10 at the top and
        // 2.9e7 * 2000 = 5.8E+10 at the bottom.
        s.EP_Inertia_Top = 1000.0;
        s.EP_Inertia_Bottom = 2000.0;
        s.Plastic_Moment_Top = 3.0e6;
        s.Plastic_Moment_Bottom = 4.0e6;
        // The bottom capacity of 500 is there to be ignored: with no capacity at the top, the echo
        // shows 0 for both ends.
        s.Shear_Capacity_Top = 0.0;
        s.Shear_Capacity_Bottom = 500.0;
        const Echo_Output out = Echo();
        for (const std::string& line : c.present) EXPECT_TRUE(Has_Line(out.report, line)) << c.name << ": " << line;
        // Absence is tested with the label alone, so the line is refused whatever number would
        // follow it.
        for (const std::string& text : c.absent)
            EXPECT_EQ(test::Line_With(out.report, text), "") << c.name << ": " << text;
        // The lists cannot show that nothing stands between two lines. For the unknown shape that
        // is the point of the case, so the line after the heading is compared directly.
        if (c.type == 12 && c.shape == 9) {
            // The heading, then directly the two shear lines.
            const int at = Index_Of(out.report, c.present[0]);
            ASSERT_GE(at, 0);
            EXPECT_EQ(out.report[static_cast<std::size_t>(at) + 1],
                      L("   Shear Capacity at top of section", "=       0.0000 lbs"));
        }
        EXPECT_EQ(errors_values.i_Error_Number, 0) << c.name;
    }
}

// Sections of types 0 to 10 and 14 by their heading and dimension lines; a shear
// capacity that is not above zero shows as 0.
TEST_F(Report_Pile_Properties, ConcreteSteelAndMicropileBlocks) {
    // A comparison of NaN with zero is false, so a capacity that is not a number must take the
    // same path as zero or a negative one and show as 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        int type;
        bool fill;
        double shear;
        std::vector<std::string> lines;  // consecutive, from the heading on
    };
    // Type 3 appears twice because the fill flag selects its heading. Type 14 ends after the width
    // without a shear line, although a capacity of 120 is set, and type 15 prints its number
    // heading with no block under it.
    const std::vector<Case> cases = {
        {0, false, 120.0,
         {"   Section 1 is a rectangular concrete pile", L("   Length of section", "=    40.000000 ft"),
          L("   Shear capacity of section", "=   120.000000 lbs")}},
        {3, true, -5.0,
         {"   Section 1 is a drilled shaft with casing and concrete-filled core",
          L("   Length of section", "=    40.000000 ft"), L("   Section Diameter", "=    24.000000 in"),
          L("   Shear capacity of section", "=       0.0000 lbs")}},
        {3, false, nan,
         {"   Section 1 is a drilled shaft with casing and void core", L("   Length of section", "=    40.000000 ft"),
          L("   Section Diameter", "=    24.000000 in"), L("   Shear capacity of section", "=       0.0000 lbs")}},
        {8, false, 0.0,
         {"   Section 1 is a square prestressed concrete pile with void", L("   Length of section", "=    40.000000 ft"),
          L("   Pile Width", "=    24.000000 in"), L("   Void Diameter", "=    10.000000 in"),
          L("   Corner Chamfer", "=     0.750000 in"), L("   Shear capacity of section", "=       0.0000 lbs")}},
        {14, false, 120.0,
         {L("   Section type", "= Micropile"), L("   Length of section", "=    40.000000 ft"),
          L("   Section Width", "=    24.000000 in"), ""}},
        {15, false, 120.0, {"Pile Section No. 1:", "", ""}},
    };
    for (const Case& c : cases) {
        test::Reset_Report_Options(1);
        Set_Points({40.0}, 24.0);
        Blank_Section(1);
        Pile_Section_Type& s = Pile_Sections(1);
        s.i_Section_Type = c.type;
        s.b_FillCoreWithConcrete = c.fill;
        s.Section_Length = 40.0;
        s.Section_Diameter = 24.0;
        // The void and the chamfer are set for every case but belong to the lines of type 8 only.
        // As the lines are compared consecutively, either of them turning up between the expected
        // lines of another type would fail.
        s.Void_Diameter = 10.0;
        s.Corner_Chamfer = 0.75;
        s.Shear_Capacity_Top = c.shear;
        const Echo_Output out = Echo();
        // The first expected line serves as the anchor, so it must not occur earlier in the report
        // than the block under test.
        const int at = Index_Of(out.report, c.lines[0]);
        ASSERT_GE(at, 0) << c.type;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(out.report[static_cast<std::size_t>(at) + i], c.lines[i]) << c.type << " line " << i;
    }
}

TEST_F(Report_Pile_Properties, UserCurveBlocksCompleteTheRecord) {
    const double inf = std::numeric_limits<double>::infinity();
    // Moment-curvature input starting at (0, 0), with a later zero curvature.
    US_Pile();
    // This reference is used to the end of the test. The later US_Pile calls refill the same
    // record in place, so u then shows the fresh fixture and changes made through it for the case
    // before are gone.
    Pile_Section_Type& u = Pile_Sections(2);
    u.b_Input_Moment_EI = false;
    u.b_Input_Moment_Curvature = true;
    // The third curvature of 0 has a moment of 6.0e6 beside it. A plain division would give
    // infinity there; the echo is expected to store an EI of 0 instead.
    const double M[] = {0.0, 4.0e6, 6.0e6}, phi[] = {0.0, 2.0e-5, 0.0};
    for (int j = 1; j <= 3; ++j) {
        u.Input_MEI_Moment(j, 1) = M[j - 1];
        u.Input_MEI_Curvature(j, 1) = phi[j - 1];
        u.Input_MEI_EI(j, 1) = -1.0;
    }
    Echo_Output out = Echo();
    EXPECT_DOUBLE_EQ(u.Input_MEI_EI(2, 1), 4.0e6 / 2.0e-5);  // 2e11
    // At (0, 0) the quotient 0 / 0 has no value, so the first point borrows the 2e11 of the
    // second. A zero curvature further down, as at point 3, gets no such replacement.
    EXPECT_DOUBLE_EQ(u.Input_MEI_EI(1, 1), u.Input_MEI_EI(2, 1));  // the first point takes the second's
    EXPECT_DOUBLE_EQ(u.Input_MEI_EI(3, 1), 0.0);
    for (const std::string& line : std::vector<std::string>{
             L("   Number of Moment-vs.-Curvature Points on Curve 1", "=               3"),
             std::string("   Point         Bending Moment            Computed EI            Bending Curvature "),
             std::string("      1             0.000000000000            200000000000.           0.000000000000"),
             std::string("      3                   6000000.           0.000000000000           0.000000000000"),
         })
        EXPECT_TRUE(Has_Line(out.report, line)) << line;

    // Moment-EI input with an EI of 0: an infinite curvature, stored and printed.
    US_Pile();
    u.b_Input_Moment_EI = true;
    u.b_Input_Moment_Curvature = false;
    // This is the mirror of the case above with the other outcome: 1.0e7 / 0 is left as infinity
    // when the curvature is the derived column.
    u.Input_MEI_EI(3, 1) = 0.0;
    out = Echo();
    EXPECT_EQ(u.Input_MEI_Curvature(3, 1), inf);
    EXPECT_TRUE(Has_Line(out.report,
                         "      3                  10000000.           0.000000000000                 Infinity"));

    // No curves: the count line, then the two closing empty lines.
    US_Pile();
    // Only the count is cleared; the curve data of the fixture stay in the record, so the missing
    // thrust line shows that the count governs the output.
    u.i_Number_of_MEI_Thrusts = 0;
    out = Echo();
    const int at = Index_Of(out.report, L("   Number of axial thrust force values", "=            0"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(out.report[static_cast<std::size_t>(at) + 1], "");
    EXPECT_EQ(out.report[static_cast<std::size_t>(at) + 2], "");
    EXPECT_EQ(test::Line_With(out.report, "Axial Thrust Force No."), "");

    // A curve of no points: the heading lines without rows; the first-point rule
    // still gives point 1 the stiffness of point 2.
    US_Pile();
    u.b_Input_Moment_EI = false;
    u.b_Input_Moment_Curvature = true;
    u.i_MEI_Points(1) = 0;
    // The two values differ so that the copy from point 2 to point 1 can be seen even though the
    // curve declares no points.
    u.Input_MEI_EI(1, 1) = 0.0;
    u.Input_MEI_EI(2, 1) = 7.0;
    out = Echo();
    EXPECT_DOUBLE_EQ(u.Input_MEI_EI(1, 1), 7.0);
    // The dashes are the last heading line, so a first row would stand directly below them. An
    // empty line there means that no row was written.
    const int dashes = Index_Of(out.report, "   -----      --------------------     --------------------     --------------------");
    ASSERT_GE(dashes, 0);
    EXPECT_EQ(out.report[static_cast<std::size_t>(dashes) + 1], "");
}

TEST_F(Report_Pile_Properties, DiameterNotAboveZeroIsInputError27) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One list serves both channels: the messages must equal it exactly, while the report must
    // contain it in sequence after the tables. The empty first line counts as part of the block.
    const std::vector<std::string> block = {
        "",
        "**** Input Data Error No. 27 ****",
        "",
        "Problem:  Zero values for one of the following values were entered for ",
        "          one or more values of pile diameter.",
        "",
        "Solution: NONE of these values may be zero. Correct the pile property ",
        "          data in your input data.",
        "",
    };
    for (const double bad : {0.0, -2.0}) {
        US_Pile();
        // Point 3 is the top of section 2, so two valid rows come before the bad one and the table
        // must still show it.
        Pile_Point_Props(3, i_Prop_b) = bad;
        const Echo_Output out = Echo();
        // The stored number is the printed one plus 100: error 27 is kept as 127.
        EXPECT_EQ(errors_values.i_Error_Number, 127) << bad;
        // The table with the offending diameter, the sections, then the message;
        // the stop line ends the report without the three closing empty lines.
        const int row = Index_Of(out.report, bad == 0.0 ? "  3            40.000            0.0000"
                                                         : "  3            40.000           -2.0000");
        const int at = Index_Of(out.report, "**** Input Data Error No. 27 ****");
        ASSERT_GE(row, 0) << bad;
        ASSERT_GT(at, Index_Of(out.report, "Pile Section No. 2:")) << bad;
        ASSERT_GT(at, row);
        // The anchor is the title, the second line of the block, hence the step back by one. The
        // checks above put the title after a table row, so at - 1 cannot go below 0.
        for (std::size_t i = 0; i < block.size(); ++i)
            EXPECT_EQ(out.report[static_cast<std::size_t>(at) - 1 + i], block[i]) << i;
        EXPECT_EQ(out.report.back(), "Varek ended prematurely due to input error number INP00027");
        EXPECT_EQ(out.messages, block);
    }
    // A diameter that is not a number is not refused here: it is no result either, and
    // the result guard ends the run when the table shows it.
    US_Pile();
    Pile_Point_Props(2, i_Prop_b) = nan;
    Echo();
    EXPECT_EQ(errors_values.i_Error_Number, k_Non_Finite_Result_Error);
}

TEST_F(Report_Pile_Properties, NoSectionsAndCountsBeyondTheTables) {
    test::Reset_Report_Options(1);
    sections_values.i_Number_of_Sections = 0;
    sections_values.i_Number_of_Pile_Points = 0;
    sections_values.Pile_Length = 0.0;
    Echo_Output out = Echo();
    EXPECT_EQ(run_call_values.i_Current_Section, 1);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    const int dashes = Index_Of(out.report, "-----      -------------     -------------");
    ASSERT_GE(dashes, 0);
    // This is everything that may follow the empty table. The underline has 46 dashes, the length
    // of the title above it, and the size check below rules out further lines.
    const std::vector<std::string> rest = {"", "", "Input Structural Properties for Pile Sections:",
                                           std::string(46, '-'), "", "", ""};
    ASSERT_EQ(out.report.size(), static_cast<std::size_t>(dashes) + 1 + rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) EXPECT_EQ(out.report[static_cast<std::size_t>(dashes) + 1 + i], rest[i]);

    // Counts beyond the tables: the loops stop at 40 points, 20 sections, 100 curves
    // of 150 points (the test fails on any index outside a table).
    US_Pile();
    sections_values.i_Number_of_Pile_Points = 45;
    // US_Pile fills points 1 to 4 only. The others need a diameter above zero, or the echo would
    // end with input error 27 and never show that the count was limited.
    for (int i = 5; i <= 40; ++i) Pile_Point_Props(i, i_Prop_b) = 24.0;
    sections_values.i_Number_of_Sections = 25;
    for (int k = 3; k <= 20; ++k) Blank_Section(k);
    // Sections, curves and points are all pushed over their limits in the same run: 25 sections
    // against 20, 120 curves against 100 and 200 points per curve against 150.
    Pile_Sections(2).i_Number_of_MEI_Thrusts = 120;
    for (int t = 1; t <= 100; ++t) Pile_Sections(2).i_MEI_Points(t) = 200;
    out = Echo();
    const int table = Index_Of(out.report, "-----      -------------     -------------");
    ASSERT_GE(table, 0);
    // With the dashes at index table, row n stands at table + n. Row 40 is therefore the last one,
    // and the next line must be empty although 45 points were asked for.
    EXPECT_EQ(out.report[static_cast<std::size_t>(table) + 40].substr(0, 3), " 40");
    EXPECT_EQ(out.report[static_cast<std::size_t>(table) + 41], "");
    EXPECT_NE(test::Line_With(out.report, "Pile Section No. 20:"), "");
    EXPECT_EQ(test::Line_With(out.report, "Pile Section No. 21:"), "");
    EXPECT_NE(test::Line_With(out.report, "   Axial Thrust Force No. (100)"), "");
    EXPECT_EQ(test::Line_With(out.report, "   Axial Thrust Force No. (101)"), "");
    EXPECT_EQ(run_call_values.i_Current_Section, 21);
    // The table is shared with other tests, so the additional sections are cleared again once the
    // checks are done.
    for (int k = 3; k <= 20; ++k) Blank_Section(k);
}

}  // namespace
}  // namespace varek
