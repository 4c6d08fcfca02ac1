// Elastic sections: straight-line curves at the stiffness of the section top.
#include <string>

#include "section/driver.hpp"
#include "section_test_support.hpp"

namespace varek {
namespace {

// Drives elastic sections through the section driver and checks the straight-line moment-curvature
// tables, the plot records and the report heading. Elastic_Section fills a record, a test sets
// units and thrusts, and one driver call then fills the tables and writes to the captured channels
// that Records and Lines split up. Each thrust gets its own curve of 150 points, and the stiffness
// in it is modulus times top inertia, divided by 1000 in US runs. Units, thrust lists and counts
// must be set before the call.
class Section_Elastic : public test::Section_Test {
protected:
    Pile_Section_Type& Elastic_Section(int k) {
        Pile_Section_Type& s = Pile_Sections(k);
        s.i_Section_Type = 11;
        s.i_Elastic_Shape = 2;
        s.Elastic_Modulus = 1.0e6;
        s.EP_Inertia_Top = 1.0e4;  // E I = 1.0e10 lb-in^2
        s.EP_Inertia_Bottom = 1.0e4;
        return s;
    }
};

// Curvature at point n is 10 n and moment is EI times curvature. From 1.0e10 lb-in^2 the table
// gets 1.0e7 kip-in^2, so point 1 carries 1.0e8 in-kips and point 150, at curvature 1500, carries
// 1.5e10. Had the bottom inertia counted, EI would come out above 1.0e7.
TEST_F(Section_Elastic, UsCurveInKipUnits) {
    Pile_Section_Type& s = Elastic_Section(1);
    s.EP_Inertia_Bottom = 3.0e4;  // tapered: the curves still take the top
    s.b_Tapered = true;
    Compute_Section_Moment_Capacity_and_EI();

    EXPECT_EQ(i_MC_Table_Points(1, 1), 150);
    EXPECT_DOUBLE_EQ(MC_Table_Curvature(1, 1, 1), 10.0);
    EXPECT_DOUBLE_EQ(MC_Table_EI(1, 1, 1), 1.0e7);       // kip-in^2
    EXPECT_DOUBLE_EQ(MC_Table_Moment(1, 1, 1), 1.0e8);   // in-kips
    EXPECT_DOUBLE_EQ(MC_Table_Curvature(1, 1, 150), 1500.0);
    EXPECT_DOUBLE_EQ(MC_Table_EI(1, 1, 150), 1.0e7);
    EXPECT_DOUBLE_EQ(MC_Table_Moment(1, 1, 150), 1.5e10);
}

TEST_F(Section_Elastic, SiCurveUnscaled) {
    options_values.IUNITS = i_Units_SI;
    Pile_Section_Type& s = Elastic_Section(1);
    s.Elastic_Modulus = 2.0e8;
    s.EP_Inertia_Top = 4.0e-3;
    Compute_Section_Moment_Capacity_and_EI();
    // 2.0e8 x 4.0e-3 = 8.0e5 with no division by 1000. Point 7 has curvature 70 in SI as well.
    EXPECT_DOUBLE_EQ(MC_Table_EI(1, 1, 7), 8.0e5);
    EXPECT_DOUBLE_EQ(MC_Table_Moment(1, 1, 7), 70.0 * 8.0e5);
}

TEST_F(Section_Elastic, PlotRecordsAndReport) {
    Elastic_Section(1);
    Thrust_List(1) = 50.0;
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();

    const auto count = Records(plot, "Line 3e");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(count[0].substr(0, 5), "    1");
    const auto heads = Records(plot, "Line 4e");
    ASSERT_EQ(heads.size(), 1u);
    // The data part is fixed width: 5 for the count, 10 blanks, two numbers of 15 and 59 blanks,
    // which puts the description at offset 104. The second number is 0 because an elastic section
    // has no moment capacity to report.
    EXPECT_EQ(heads[0], "  150" + std::string(10, ' ') + "  5.0000000E+01  0.0000000E+00" + std::string(59, ' ') +
                            "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                            "(in-kips) for linear EI pile at top of section");
    const auto points = Records(plot, "Line 5e");
    ASSERT_EQ(points.size(), 150u);
    // Index 1 is curve point 2: curvature 20 times 1.0e7 gives 2.0e8. The order in the record is
    // moment, EI, curvature.
    EXPECT_EQ(points[1], "  2.0000000E+08  1.0000000E+07  2.0000000E+01" + std::string(59, ' ') +
                             "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for "
                             "Sect#=1, AxLd#=1, CurvPnt#=2");

    const auto report = test::Channel_Capture::Lines(cap.Report());
    ASSERT_EQ(report.size(), 3u);
    EXPECT_EQ(report[0], "Moment-curvature properties were derived from elastic section properties");
}

TEST_F(Section_Elastic, SiPlotTexts) {
    options_values.IUNITS = i_Units_SI;
    Elastic_Section(1);
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();
    const auto heads = Records(plot, "Line 4e");
    ASSERT_EQ(heads.size(), 1u);
    // Offset 104 skips the numbers, so only the unit texts are compared. The blank before the
    // comma after (kN) is part of the record.
    EXPECT_EQ(heads[0].substr(104), "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
                                    "(kN-m) for linear EI pile at top of section");
    const auto points = Records(plot, "Line 5e");
    ASSERT_EQ(points.size(), 150u);
    EXPECT_EQ(points[149].substr(104), "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for "
                                       "Sect#=1, AxLd#=1, CurvPnt#=150");
}

TEST_F(Section_Elastic, LrfdRunWritesOneBlockPerFactoredThrust) {
    Elastic_Section(1);
    options_values.b_UseLRFD = true;
    lrfd_values.i_Number_of_LRFD_Thrusts = 4;
    loading_values.i_Number_of_Thrusts = 4;
    // Both lists hold the same four thrusts, so this checks how many blocks are written: 4 heads
    // and 4 x 150 = 600 points, one set and not one for each list.
    for (int t = 1; t <= 4; ++t) LRFD_Thrust_List(t) = Thrust_List(t) = 100.0 * t;
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();
    EXPECT_EQ(Records(plot, "Line 4e").size(), 4u);
    EXPECT_EQ(Records(plot, "Line 5e").size(), 600u);
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(i_MC_Table_Points(1, t), 150);
}

// With no thrusts the count record is still written, but no curve follows and the point count in
// the table stays 0.
TEST_F(Section_Elastic, EmptyThrustListWritesCountOnly) {
    Elastic_Section(1);
    loading_values.i_Number_of_Thrusts = 0;
    Compute_Section_Moment_Capacity_and_EI();
    const std::string plot = cap.Plot();
    EXPECT_EQ(Records(plot, "Line 3e").size(), 1u);
    EXPECT_TRUE(Records(plot, "Line 4e").empty());
    EXPECT_EQ(i_MC_Table_Points(1, 1), 0);
}

}  // namespace
}  // namespace varek
