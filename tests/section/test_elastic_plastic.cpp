// Elastic-plastic sections: the bilinear curve, the nodal plastic moments and
// shear capacities, and the plot records, against hand calculations.
#include <cmath>
#include <string>

#include "section/driver.hpp"
#include "section/elastic_plastic.hpp"
#include "section_test_support.hpp"

namespace varek {
namespace {

// Checks elastic-plastic sections by hand calculation: the two-branch moment-curvature table, the
// plastic moment and shear capacity at each node, and the plot, report and message texts.
// Pipe_Section fills a record and Place_Nodes lays out node depths; a test then sets the node
// range of the section and calls the driver, which builds the curves and fills the nodal arrays.
// The nodal part needs placed nodes and a range, and without them only the curves are built.
// Tables are in kip units in US runs, while nodal values and the nominal capacity stay in pounds.
constexpr double kPi = 3.141592653589793;

class Section_ElasticPlastic : public test::Section_Test {
protected:
    // A 24 in pipe with a 0.5 in wall: I = pi/64 (24^4 - 23^4) = 2549.35 in^4 and
    // Mp = 36 ksi x Z = 36000 x (24^3 - 23^3) / 6 = 9.942e6 in-lb.
    Pile_Section_Type& Pipe_Section(int k, double x_top, double x_bottom) {
        Pile_Section_Type& s = Pile_Sections(k);
        s.i_Section_Type = 12;
        s.i_Elastic_Shape = 3;
        s.Section_Length = x_bottom - x_top;
        s.X_Section_Top = x_top;
        s.X_Section_Bottom = x_bottom;
        s.Elastic_Modulus = 29.0e6;
        s.EP_Width_Top = s.EP_Width_Bottom = 24.0;
        s.EP_Depth_Top = s.EP_Depth_Bottom = 0.5;
        s.EP_Inertia_Top = s.EP_Inertia_Bottom = 2549.35;
        s.Plastic_Moment_Top = s.Plastic_Moment_Bottom = 9.942e6;
        s.Shear_Capacity_Top = 3.0e5;
        s.Shear_Capacity_Bottom = 4.0e5;
        return s;
    }

    // Nodes every 12 in down a pile of `increments` increments.
    void Place_Nodes(int increments) {
        nodes_values.i_Number_of_Nodes = increments + 1;
        nodes_values.Increment_Length = 12.0;
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) X_Node(i) = 12.0 * (i - 1);
    }
};

// Points 1 to 100 climb to yield in equal steps, so point 1 has 9942 / 100 = 99.42 kip-in. Points
// 101 to 150 then step by 0.2 of the yield curvature: 1.2 times it at 101 and 1 + 50 x 0.2 = 11
// times at 150.
TEST_F(Section_ElasticPlastic, PipeCurveReachesPlasticMomentAtPoint100) {
    Pipe_Section(1, 0.0, 1200.0);
    Thrust_List(1) = 100.0;  // kips
    Compute_Section_Moment_Capacity_and_EI();

    const double EI = 29.0e6 * 2549.35;       // lb-in^2
    const double phi_y = 9.942e6 / EI;        // 1.34476e-4 rad/in
    EXPECT_NEAR(phi_y, 1.34476e-4, 1e-9);
    EXPECT_EQ(i_MC_Table_Points(1, 1), 150);
    EXPECT_NEAR(MC_Table_Curvature(1, 1, 100), phi_y, 1e-15);
    EXPECT_NEAR(MC_Table_Moment(1, 1, 100), 9942.000, 1e-9);  // kip-in
    EXPECT_NEAR(MC_Table_EI(1, 1, 1), EI / 1000.0, 1e-6);     // kip-in^2
    EXPECT_NEAR(MC_Table_Moment(1, 1, 1), 99.42, 1e-9);       // elastic: one hundredth
    // Plastic branch: point 150 at eleven times the yield curvature, moment (1 + 1e-6) Mp.
    EXPECT_NEAR(MC_Table_Curvature(1, 1, 150), 11.0 * phi_y, 1e-14);
    // The plastic branch is not quite flat: it gains one millionth of Mp by its end, so moment
    // still rises with curvature.
    EXPECT_NEAR(MC_Table_Moment(1, 1, 150), 9942.0 * (1.0 + 1e-6), 1e-9);
    // Past yield the table holds the secant stiffness, moment over curvature, which by point 150
    // has fallen to about one eleventh of the elastic value.
    EXPECT_NEAR(MC_Table_EI(1, 1, 150), MC_Table_Moment(1, 1, 150) / MC_Table_Curvature(1, 1, 150), 1e-6);
    EXPECT_NEAR(MC_Table_Curvature(1, 1, 101), 1.2 * phi_y, 1e-15);
    // The plastic moment of the top is the section's nominal capacity, in in-lb.
    EXPECT_DOUBLE_EQ(Nominal_Moment_Capacity(1, 1), 9.942e6);
}

TEST_F(Section_ElasticPlastic, SiCurveIsNotScaled) {
    options_values.IUNITS = i_Units_SI;
    Pile_Section_Type& s = Pipe_Section(1, 0.0, 30.0);
    s.Elastic_Modulus = 2.0e8;  // kPa
    s.EP_Inertia_Top = s.EP_Inertia_Bottom = 1.0e-3;
    s.Plastic_Moment_Top = 1000.0;  // kN-m
    Compute_Section_Moment_Capacity_and_EI();

    // EI is 2.0e8 x 1.0e-3 = 2.0e5 kN-m^2, so yield comes at 1000 / 2.0e5 = 0.005 rad/m. Point 50
    // lies on the elastic branch and still shows the full EI.
    EXPECT_NEAR(MC_Table_Curvature(1, 1, 100), 1000.0 / 2.0e5, 1e-15);
    EXPECT_NEAR(MC_Table_Moment(1, 1, 100), 1000.0, 1e-9);
    EXPECT_NEAR(MC_Table_EI(1, 1, 50), 2.0e5, 1e-9);
    EXPECT_DOUBLE_EQ(Nominal_Moment_Capacity(1, 1), 1000.0);
}

TEST_F(Section_ElasticPlastic, PlotRecordsOfEveryThrust) {
    Pipe_Section(1, 0.0, 1200.0);
    loading_values.i_Number_of_Thrusts = 2;
    Thrust_List(1) = 100.0;
    Thrust_List(2) = 250.0;
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();

    const auto count = Records(plot, "Line 3f");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0], "    2" + std::string(99, ' ') + "Line 3f : Number of axial thrusts for elastic-plastic section");

    const auto heads = Records(plot, "Line 4f");
    ASSERT_EQ(heads.size(), 2u);
    // The capacity column is the top plastic moment in in-kips, 9942, and it is the same for both
    // thrusts: the axial load does not reduce it.
    EXPECT_EQ(heads[0], "  150" + std::string(10, ' ') + "  1.0000000E+02  9.9420000E+03" + std::string(59, ' ') +
                            "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
                            "at top of section");
    EXPECT_EQ(heads[1].substr(0, 45), "  150" + std::string(10, ' ') + "  2.5000000E+02  9.9420000E+03");

    const auto points = Records(plot, "Line 5f");
    ASSERT_EQ(points.size(), 300u);
    // Index 99 is point 100, the yield point, where moment is 9942 and EI is still the elastic
    // 7.393e7 kip-in^2.
    EXPECT_EQ(points[99], "  9.9420000E+03  7.3931150E+07  1.3447647E-04" + std::string(59, ' ') +
                              "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                              "Sect#=1, AxLd#=1, Pnt#=100");
    // All points of one thrust are written before those of the next, so the last of the 300
    // records is point 150 of thrust 2.
    EXPECT_NE(points[299].find("Sect#=1, AxLd#=2, Pnt#=150"), std::string::npos);
}

TEST_F(Section_ElasticPlastic, SiPlotTexts) {
    options_values.IUNITS = i_Units_SI;
    Pile_Section_Type& s = Pipe_Section(1, 0.0, 30.0);
    s.Elastic_Modulus = 2.0e8;  // kPa
    s.EP_Inertia_Top = s.EP_Inertia_Bottom = 1.0e-3;
    s.Plastic_Moment_Top = 1000.0;  // kN-m
    Thrust_List(1) = 500.0;         // kN
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();

    const auto heads = Records(plot, "Line 4f");
    ASSERT_EQ(heads.size(), 1u);
    // The capacity is the plastic moment in kN-m, not scaled.
    EXPECT_EQ(heads[0], "  150" + std::string(10, ' ') + "  5.0000000E+02  1.0000000E+03" + std::string(59, ' ') +
                            "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) "
                            "at top of section");
    const auto points = Records(plot, "Line 5f");
    ASSERT_EQ(points.size(), 150u);
    // The yield point again, now unscaled: 1000 kN-m at 0.005 rad/m, with EI 2.0e5. Only the top
    // plastic moment was changed to SI, which is enough because an untapered section takes no
    // other.
    EXPECT_EQ(points[99], "  1.0000000E+03  2.0000000E+05  5.0000000E-03" + std::string(59, ' ') +
                              "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                              "Sect#=1, AxLd#=1, Pnt#=100");
}

// The thrust count belongs to the whole plot file section list, so it is written with section 1
// only; repeating it for section 2 would break the record order for a reader.
TEST_F(Section_ElasticPlastic, LaterSectionWritesNoThrustCount) {
    Pipe_Section(2, 0.0, 1200.0);
    run_call_values.i_Current_Section = 2;
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();
    EXPECT_TRUE(Records(plot, "Line 3f").empty());
    EXPECT_EQ(Records(plot, "Line 4f").size(), 1u);
}

TEST_F(Section_ElasticPlastic, ReportAndMessages) {
    Pipe_Section(1, 0.0, 120.0);
    // The third node lies outside the range set below, so exactly two node lines are expected
    // between the start and end messages.
    Place_Nodes(2);  // nodes at 0, 12 and 24 in; section 1 holds nodes 1 and 2 only
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(1) = 2;
    Compute_Section_Moment_Capacity_and_EI();

    const auto report = test::Channel_Capture::Lines(cap.Report());
    ASSERT_GE(report.size(), 3u);
    // Counted from the end, because the report may hold other lines before this heading and its
    // two blank lines.
    EXPECT_EQ(report[report.size() - 3],
              "Moment-curvature properties were derived from elastic-plastic section properties");
    EXPECT_EQ(report[report.size() - 2], "");
    EXPECT_EQ(report[report.size() - 1], "");

    const auto msg = test::Channel_Capture::Lines(cap.Messages());
    ASSERT_EQ(msg.size(), 4u);
    EXPECT_EQ(msg[0], "Start of computing elastic-plastic stiffness and moment capacity of Section 1");
    // Node messages give the moment in in-lb and EI in lb-in^2, not in the kip units of the tables
    // and plot records.
    EXPECT_EQ(msg[1], "Node   1   Mom. Cap. =       9942000.0   EI =    7.393115E+10");
    EXPECT_EQ(msg[2], "Node   2   Mom. Cap. =       9942000.0   EI =    7.393115E+10");
    EXPECT_EQ(msg[3], "Completed computing elastic-plastic stiffness of Section 1");
}

TEST_F(Section_ElasticPlastic, UntaperedSectionGivesEveryNodeTheTopValues) {
    Pipe_Section(1, 0.0, 120.0);
    Place_Nodes(10);
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(1) = 11;
    Compute_Section_Moment_Capacity_and_EI();
    for (int i = 1; i <= 11; ++i) {
        EXPECT_DOUBLE_EQ(Mp_Node(i), 9.942e6) << "node " << i;
        // Not tapered: the bottom shear capacity takes no part.
        EXPECT_DOUBLE_EQ(EP_Value_Node(i), 3.0e5) << "node " << i;
    }
}

// The node range of section 2 starts at node 6, but a node exactly at the section top is skipped,
// so the -1 markers must survive there. Node 7 is the first to take this section's values. Node 1
// at the pile head has no section above it and does get the top values, as the other tests show.
TEST_F(Section_ElasticPlastic, NodeAtSectionTopBelongsToTheSectionAbove) {
    Pile_Sections(1).i_Section_Type = 11;
    Pipe_Section(2, 60.0, 120.0);
    sections_values.i_Number_of_Sections = 2;
    run_call_values.i_Current_Section = 2;
    Place_Nodes(10);
    Mp_Node.fill(-1.0);
    EP_Value_Node.fill(-1.0);
    i_First_Node_of_Section(2) = 6;  // node 6 lies exactly at the section top (60 in)
    i_Last_Node_of_Section(2) = 11;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(Mp_Node(6), -1.0);
    EXPECT_DOUBLE_EQ(EP_Value_Node(6), -1.0);
    EXPECT_DOUBLE_EQ(Mp_Node(7), 9.942e6);
    EXPECT_DOUBLE_EQ(Mp_Node(11), 9.942e6);
}

// Tapered sections: the plastic moment follows the elastic section modulus of the
// node, scaled so that the section top carries Mp_t; the shear capacity varies linearly.
struct Taper_Case {
    const char* name;
    int shape;
    double W_top, W_bottom, D_top, D_bottom;
    double (*modulus)(double W, double D);  // elastic section modulus I / c
};

double Rect_Modulus(double W, double D) { return W * D * D / 6.0; }
double Circle_Modulus(double W, double) { return kPi * W * W * W / 32.0; }
double Pipe_Modulus(double W, double t) { return kPi / 64.0 * (std::pow(W, 4) - std::pow(W - 2.0 * t, 4)) / (W / 2.0); }
// Turns the modulus back into an inertia, I = S x c, so that the record's inertias agree with its
// dimensions. The distance c is half the depth for shape 1 and half the width for the round
// shapes.
double Inertia_Of(const Taper_Case& c, double W, double D) {
    return c.modulus(W, D) * (c.shape == 1 ? D / 2.0 : W / 2.0);
}

class Section_ElasticPlastic_Taper : public Section_ElasticPlastic,
                                     public ::testing::WithParamInterface<Taper_Case> {};

// The dimensions are interpolated first and the modulus taken from them, not the moments. For the
// rectangle growing from 24 to 36 in deep, mid-depth is 30, so node 6 has 5.0e6 x (30 / 24)^2 =
// 7.8125e6. A straight line between the end moments of 5.0e6 and 1.125e7 would give 8.125e6 and
// fail.
TEST_P(Section_ElasticPlastic_Taper, PlasticMomentFollowsSectionModulus) {
    const Taper_Case& c = GetParam();
    Pile_Section_Type& s = Pipe_Section(1, 0.0, 120.0);
    s.i_Elastic_Shape = c.shape;
    s.b_Tapered = true;
    s.EP_Width_Top = c.W_top;
    s.EP_Width_Bottom = c.W_bottom;
    s.EP_Depth_Top = c.D_top;
    s.EP_Depth_Bottom = c.D_bottom;
    s.EP_Inertia_Top = Inertia_Of(c, c.W_top, c.D_top);
    s.EP_Inertia_Bottom = Inertia_Of(c, c.W_bottom, c.D_bottom);
    const double Mp_top = 5.0e6;
    s.Plastic_Moment_Top = Mp_top;
    // An absurd value on purpose of the check: if it entered the nodal moments the comparisons
    // below would miss by orders of magnitude. It also makes the first
    // Bottom_Plastic_Moment_Differs call return true.
    s.Plastic_Moment_Bottom = 123.0;  // takes no part
    Place_Nodes(10);
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(1) = 11;
    Compute_Section_Moment_Capacity_and_EI();

    EXPECT_DOUBLE_EQ(Mp_Node(1), Mp_top);
    EXPECT_DOUBLE_EQ(EP_Value_Node(1), 3.0e5);
    // Node 6 lies at mid-length (60 in): dimensions halfway between top and bottom.
    const double W = (c.W_top + c.W_bottom) / 2.0, D = (c.D_top + c.D_bottom) / 2.0;
    const double expected = Mp_top * c.modulus(W, D) / c.modulus(c.W_top, c.D_top);
    EXPECT_NEAR(Mp_Node(6), expected, expected * 1e-12) << c.name;
    // Shear capacity is a straight line in depth: halfway between 3.0e5 and 4.0e5 is 3.5e5,
    // whatever the shape.
    EXPECT_NEAR(EP_Value_Node(6), 3.5e5, 1e-6);
    EXPECT_NEAR(EP_Value_Node(11), 4.0e5, 1e-6);
    // The value at the bottom that the reader and the echo compare the entered one with is
    // the bottom node's; an entered value within 0.1 % of it agrees.
    const double bottom = Mp_top * c.modulus(c.W_bottom, c.D_bottom) / c.modulus(c.W_top, c.D_top);
    // Worked out from the record alone and expected to match node 11, so a change to the nodal
    // formula must be made in this function too.
    EXPECT_NEAR(fn_Bottom_Plastic_Moment_Used(s), bottom, bottom * 1e-12) << c.name;
    EXPECT_NEAR(Mp_Node(11), bottom, bottom * 1e-12) << c.name;
    EXPECT_TRUE(Bottom_Plastic_Moment_Differs(s));
    // Tries both sides of the tolerance: 0.09 % off still agrees, and twice that, 0.18 %, differs.
    // The driver is not run again, since the comparison reads the record directly.
    for (const double off : {-0.0009, 0.0009}) {
        s.Plastic_Moment_Bottom = bottom * (1.0 + off);
        EXPECT_FALSE(Bottom_Plastic_Moment_Differs(s)) << off;
        s.Plastic_Moment_Bottom = bottom * (1.0 + 2.0 * off);
        EXPECT_TRUE(Bottom_Plastic_Moment_Differs(s)) << off;
    }
}

// Test names may hold only letters, digits and underscores, so the cases are named by index, Case0
// onwards, and the readable text in name appears in failure messages instead. The solid diameter
// growing from 24 to 36 gives a bottom moment of 1.5 cubed, 3.375 times the top one.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Section_ElasticPlastic_Taper,
    ::testing::Values(Taper_Case{"rectangle, depth grows", 1, 12.0, 12.0, 24.0, 36.0, Rect_Modulus},
                      Taper_Case{"rectangle, width grows", 1, 12.0, 18.0, 24.0, 24.0, Rect_Modulus},
                      Taper_Case{"circle: cube of the diameter", 2, 24.0, 36.0, 0.0, 0.0, Circle_Modulus},
                      Taper_Case{"embedded pole", 6, 24.0, 36.0, 0.0, 0.0, Circle_Modulus},
                      Taper_Case{"pipe, diameter and wall grow", 3, 24.0, 36.0, 0.5, 1.0, Pipe_Modulus}),
    [](const ::testing::TestParamInfo<Taper_Case>& info) { return "Case" + std::to_string(info.index); });

// The section is not marked as tapered, so the odd bottom width has no effect and mid-length still
// carries the top moment.
TEST_F(Section_ElasticPlastic, HPileKeepsTopMomentWhateverTheWidths) {
    Pile_Section_Type& s = Pipe_Section(1, 0.0, 120.0);
    s.i_Elastic_Shape = 4;
    s.EP_Width_Bottom = 99.0;  // never set for H-piles: must not matter
    Place_Nodes(10);
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(1) = 11;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(Mp_Node(6), 9.942e6);
}

TEST_F(Section_ElasticPlastic, ZeroLengthTaperedSectionGivesTheHeadTheTopShear) {
    // A section of no length has no slope to follow: the head takes the top values.
    Pile_Section_Type& s = Pipe_Section(1, 0.0, 0.0);
    // The taper flag and the wider bottom ask for interpolation, but distance over length would be
    // 0 / 0 here. Finite top values at node 1 show that this case is handled apart, so keep that
    // when changing the interpolation.
    s.b_Tapered = true;
    s.EP_Width_Bottom = 30.0;
    Place_Nodes(10);
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(1) = 1;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(EP_Value_Node(1), 3.0e5);
    EXPECT_DOUBLE_EQ(Mp_Node(1), 9.942e6);
}

TEST_F(Section_ElasticPlastic, RunWithoutPlacedNodesOnlyBuildsTheCurves) {
    // Bending properties only: no node was placed and the section has no node range.
    Pipe_Section(1, 0.0, 1200.0);
    // The marker shows that the nodal arrays are not touched when there are no nodes, while the
    // curve still gets its 150 points.
    Mp_Node.fill(-1.0);
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(Mp_Node(1), -1.0);
    EXPECT_EQ(i_MC_Table_Points(1, 1), 150);
}

TEST_F(Section_ElasticPlastic, LrfdRunBuildsOneCurvePerFactoredThrust) {
    Pipe_Section(1, 0.0, 1200.0);
    options_values.b_UseLRFD = true;
    lrfd_values.i_Number_of_LRFD_Thrusts = 3;
    loading_values.i_Number_of_Thrusts = 3;
    // Both lists carry the same thrusts, so three heads mean one curve for each factored thrust
    // and none added for the unfactored ones. The row count in the working set must agree with
    // that number.
    for (int t = 1; t <= 3; ++t) LRFD_Thrust_List(t) = Thrust_List(t) = 10.0 * t;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(Records(cap.Plot(), "Line 4f").size(), 3u);
    EXPECT_EQ(i_MC_Table_Points(1, 3), 150);
    EXPECT_EQ(working_set_values.i_MC_Row_Count, 3);
}

}  // namespace
}  // namespace varek
