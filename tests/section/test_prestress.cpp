// Strand details, strand placement on a square and the prestressing strains and
// capacity estimates of the two prestressed piles of the acceptance checks, with
// the values worked by hand from the areas, moduli and strengths.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/writers.hpp"
#include "section/materials.hpp"
#include "section/prestress.hpp"
#include "section/section_model_support.hpp"
#include "section/strand_square.hpp"
#include "section/strands.hpp"

namespace varek::test {

namespace {

// Builds two prestressed piles, an 18 in square with 12 strands and a 24 in round with 8, runs
// them through the program's own set-up steps, and compares strains, capacities and report text
// with values worked out here from areas, moduli and strengths. Square_18 and Round_24 fill
// Pile_Sections(1) through Strands, and Set_Up then carries that section into the shared working
// values that the tests read. The section must be complete, test-specific changes included, before
// Set_Up is called. Results and error numbers are globals, so a test that sets up twice sees what
// the first pass left. Compression is positive and tension negative throughout.
class Prestress_Test : public Section_Model_Test {
protected:
    // Strands of type 1, size 3 (0.5 in, 0.153 sq. in.), autopositioned.
    static void Strands(Pile_Section_Type& sec, int n, double force, double cover) {
        sec.fc_Concrete = 6000.0;
        sec.b_Autoposition_Strands = true;
        sec.i_Strand_Type = 1;
        sec.i_Strand_Size = 3;
        sec.i_Number_of_Strands = n;
        // Units are mixed within the record: concrete strength and fpu are in psi and the force in
        // pounds, while the strand modulus is already in ksi. The checks below therefore use 6.0
        // and 270.0 ksi and 372.0 kips, but 28000.0 unchanged.
        sec.Strand_fpu = 270000.0;
        sec.Rebar_E = 28000.0;
        sec.Strand_Diameter = 0.5;
        sec.Strand_Area = 0.153;
        sec.Strand_Cover = cover;
        sec.Prestress_Force = force;
        sec.Prestress_Loss_Fraction = 0.2;
        // The lists are indexed from 1, and entries above n are left as they were, so
        // i_Number_of_Strands has to bound every later read.
        for (int i = 1; i <= n; ++i) {
            sec.Bar_Diameters(i) = 0.5;
            sec.Bar_Areas(i) = 0.153;
            sec.i_Strand_Size_List(i) = 3;
        }
    }
    static Pile_Section_Type& Square_18() {
        Pile_Section_Type& sec = Pile_Sections(1);
        sec.i_Section_Type = 7;
        sec.Section_Diameter = 18.0;
        Strands(sec, 12, 372000.0, 2.0);
        bool done = false;
        // Strands has to run first, since the routine takes cover, strand diameter and count from
        // the record. Strand centres lie at 18/2 - 2 - 0.5/2 = 6.75 in from the middle, the
        // outermost coordinate in the strand table checked below.
        Autoposition_Strands_Square_A(sec.Bar_X, sec.Bar_Y, sec.Section_Diameter, sec.Strand_Cover,
                                      sec.Strand_Diameter, sec.i_Number_of_Strands, done);
        return sec;
    }
    static Pile_Section_Type& Round_24() {
        Pile_Section_Type& sec = Pile_Sections(1);
        sec.i_Section_Type = 5;
        sec.Section_Diameter = 24.0;
        Strands(sec, 8, 250000.0, 3.0);
        // The radius to the strand centres, 24/2 - 3 - 0.5/2 = 8.75 in. It is a literal, so it
        // must be changed together with the diameter, the cover or the strand size.
        const double r = 8.75;
        for (int i = 1; i <= 8; ++i) {
            // Eight strands at 45 degrees each, the first on the positive x axis. The divisor 4
            // holds for eight strands only.
            sec.Bar_X(i) = r * std::cos((i - 1) * working_set_values.Pi / 4.0);
            sec.Bar_Y(i) = r * std::sin((i - 1) * working_set_values.Pi / 4.0);
        }
        return sec;
    }
    // The driver's steps up to the set-up at a station.
    static void Set_Up(Pile_Section_Type& sec) {
        Unit_Deflection = "in ";
        Set_Section_Codes(sec);
        Set_Section_Units_And_Labels();
        working_set_values.i_Concrete_Model = 2;
        Set_Section_Type_Values(sec);
        Report_Prestressing_Strands();
        // Station set-up comes last because it is the step that computes the prestress strains and
        // capacities, from the working values that the calls above have filled.
        Set_Up_Station();
    }
    static double Sum_Area(const Table<double, i_Max_Slices>& a) { return Sum(a); }
};

TEST_F(Prestress_Test, SquarePileStrainsCapacitiesAndReportBlock) {
    Set_Up(Square_18());
    ASSERT_EQ(i_Error_Number, 0);
    // The concrete area is net of the strands: 324 - 1.836 = 322.164 sq. in. The capacity
    // estimates further down use the gross 324 instead, so the two must not be swapped.
    const double As = 12 * 0.153, Ac = 324.0 - As;
    // The modulus takes the square root of the strength in psi and gives ksi, about 4415 here. A
    // loss of 0.2 leaves 0.8 x 372 = 297.6 kips.
    const double Ec = 57.0 * std::sqrt(6000.0), P = 0.8 * 372.0;
    // The same effective force shortens the concrete and stretches the steel, so the two forces
    // cancel: 297.6 / (322.164 x 4415) = 0.0002092 and -297.6 / (1.836 x 28000) = -0.0057890.
    const double eps_c = P / (Ac * Ec), eps_s = -P / (As * 28000.0);
    EXPECT_NEAR(prestressing_values.Prestress_Steel_Area, As, 1e-9);
    EXPECT_NEAR(materials_values.Eps_Prestress, eps_c, 1e-12);
    EXPECT_NEAR(materials_values.Eps_Prestress, 0.0002092, 5e-8);
    EXPECT_NEAR(materials_values.Eps_Steel_Initial, -0.0057890, 5e-8);
    // The product eps_c x Ec is the concrete stress after losses, 0.924 ksi, which gives (5.1 -
    // 0.554) x 324 = 1472.8 kips.
    EXPECT_NEAR(working_set_values.Pn_Compression, (0.85 * 6.0 - 0.6 * eps_c * Ec) * 324.0, 1e-9);
    EXPECT_NEAR(working_set_values.Pn_Tension, -As * 270.0, 1e-9);
    const double eps0 = 1.7 * 6.0 / Ec, fr = -0.004 * std::sqrt(6000.0);
    // Inverts the parabolic concrete law for the strain at which the stress reaches fr. With fr =
    // -0.310 ksi and eps0 = 0.00231 it comes to about -0.0000604.
    const double eps_cr = -(1.0 - std::sqrt(1.0 + fr / 6.0)) * eps0;
    // Concrete starts from zero strain here, while the steel adds the cracking strain to its
    // initial one: about -86.0 - 300.7 = -386.7 kips.
    EXPECT_NEAR(working_set_values.Tension_Cracking_Load, Ec * Ac * eps_cr + 28000.0 * As * (eps_cr + eps_s), 1e-9);
    EXPECT_EQ(working_set_values.i_Steel_Model, 5);
    EXPECT_EQ(working_set_values.NumBars, 12);

    // A second set-up recomputes but writes no second block.
    Set_Up_Station();
    const std::string rep = cap.Report();
    const std::string block =
        "Computation of Loss of Prestress:\n"
        "---------------------------------\n\n"
        "Initial Prestressing Force                             =      372.000 kips    \n"
        "Fraction of Loss of Prestress                          =        0.200\n"
        "Effective Prestressing Force After Losses              =      297.600 kips    \n"
        "Area of Concrete, Ac                                   =      322.164 sq.in      \n"
        "Area of Steel, As                                      =        1.836 sq.in      \n"
        "Stress in Concrete After Losses, f_pc                  =        0.924 ksi\n"
        "Stress in Steel After Losses                           =     -162.092 ksi\n"
        "Compressive Strain in Concrete After Losses            =    0.0002092\n"
        "Tensile Strain in Steel After Losses                   =   -0.0057890\n"
        "Axial Tension Load for Cracking of Concrete            =     -386.678 kips\n\n"
        "Estimated Structural Capacities Computed Using PCI Equations:\n"
        "-------------------------------------------------------------\n\n"
        "Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =     1472.822 kips    \n"
        "Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag  =      560.710 kips    \n"
        "Axial Capacity in Tension, Nt = As fpu                 =     -495.720 kips    \n"
        "Nom. Moment Capacity, Mn = 0.37 D As fpu               =     3301.495 in-kip\n\n"
        "Note:  The estimate of nominal moment capacity is based on equations that    \n"
        "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   \n"
        "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   \n"
        "zero. When input values for these factors are different, the estimated value \n"
        "of nominal moment capacity will differ from the capacity computed by Varek   \n"
        "and should be considered only as an approximate check.\n\n";
    EXPECT_NE(rep.find(block), std::string::npos) << rep;
    // First and last occurrence coincide only if the heading appears once. Both searches would
    // also agree if it were absent, so the block check above is needed as well.
    EXPECT_EQ(rep.find("Computation of Loss"), rep.rfind("Computation of Loss"));

    // Strand details: fpu in ksi, the PCI 270 law, and the geometry rows.
    EXPECT_NE(rep.find("Strand Type                                            =    PCI 270\n"
                       "Yield Stress, fpu                                      =       270. ksi\n"
                       "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation\n"
                       "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)\n"
                       "Number of Reinforcing Strands                          =         12\n"
                       "Cross-sectional Area of Single Strand                  =      0.153 sq. in.\n"
                       "Concrete Cover Thickness Over Strands                  =      2.000 in\n"),
              std::string::npos)
        << rep;
    EXPECT_NE(rep.find("Strand     Diameter       Area            X             Y\n"
                       "  No.      in               sq. in        in            in\n"),
              std::string::npos);
    EXPECT_NE(rep.find("   1         0.500         0.153        -6.750        -6.750\n"
                       "   2         0.500         0.153        -2.250        -6.750\n"),
              std::string::npos);
    // Four strands per side are 13.5 / 3 = 4.5 in apart. Strand 12 is the last one down the left
    // side, one spacing above strand 1.
    EXPECT_NE(rep.find("  12         0.500         0.153        -6.750        -2.250\n"), std::string::npos);
}

TEST_F(Prestress_Test, RoundPileStrainAndEstimates) {
    Set_Up(Round_24());
    ASSERT_EQ(i_Error_Number, 0);
    const double As = 8 * 0.153, Ac = working_set_values.Pi * 144.0 - As;
    const double Ec = 57.0 * std::sqrt(6000.0), P = 200.0;
    EXPECT_NEAR(materials_values.Eps_Prestress, P / (Ac * Ec), 1e-12);
    EXPECT_NEAR(materials_values.Eps_Prestress, 0.0001004, 5e-8);
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag        =     2186.860 kips"),
              std::string::npos) << rep;
    EXPECT_NE(rep.find("Axial Capacity in Tension, Nt = As fpu                 =     -330.480 kips"),
              std::string::npos);
    // The round pile uses the factor 0.32 where the square one uses 0.37: 0.32 x 24 x 330.48 =
    // 2538.086 in-kip.
    EXPECT_NE(rep.find("Nom. Moment Capacity, Mn = 0.32 D As fpu               =     2538.086 in-kip"),
              std::string::npos);
}

// The strand area sits where the strands are: its centroid is the section's
// centre, so the initial tension gives no moment at zero curvature.
TEST_F(Prestress_Test, StrandAreaIsCentredOnTheStrands) {
    Set_Up(Square_18());
    double first = 0.0, area = 0.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k) {
        area += Slice_Area_Rebar(k);
        // Slice centres are measured from an edge of the 18 in section, so 9.0 moves the moment
        // arm to mid-depth.
        first += Slice_Area_Rebar(k) * (Slice_Center_Y(k) - 9.0);
    }
    EXPECT_NEAR(area, 1.836, 1e-9);
    EXPECT_NEAR(first / area, 0.0, 1e-9);
}

TEST_F(Prestress_Test, ZeroForceAndMissingSteel) {
    Pile_Section_Type& sec = Square_18();
    sec.Prestress_Force = 0.0;
    Set_Up(sec);
    ASSERT_EQ(i_Error_Number, 0);
    const double Ec = 57.0 * std::sqrt(6000.0);
    EXPECT_EQ(materials_values.Eps_Prestress, 0.0);
    EXPECT_EQ(materials_values.Eps_Steel_Initial, 0.0);
    EXPECT_NEAR(working_set_values.Pn_Compression, 0.85 * 6.0 * 324.0, 1e-9);
    // With no initial steel strain, concrete and steel share the cracking strain, which therefore
    // factors out of the sum.
    EXPECT_NEAR(working_set_values.Tension_Cracking_Load,
                working_set_values.Eps_Crack_Concrete * (Ec * (324.0 - 1.836) + 28000.0 * 1.836), 1e-9);

    // Strands without area: no steel, and nothing set.
    SetUp();
    Pile_Section_Type& out = Square_18();
    // Only the single-strand area is cleared; the per-bar areas set by Strands stay at 0.153, yet
    // the steel area reported is zero. An area of exactly zero already takes the error path.
    out.Strand_Area = 0.0;
    // A marker no computation here would produce, so finding it afterwards shows that the failed
    // set-up returned before storing a strain.
    materials_values.Eps_Prestress = 0.5;
    Set_Up(out);
    EXPECT_EQ(i_Error_Number, 215);
    EXPECT_EQ(materials_values.Eps_Prestress, 0.5);
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("**** Runtime Error No. 15 ****\n\nAn error occurred in the computation of stresses due to "
                       "prestressing.\nThe computed area of steel in the section is less than 0.0.\n"
                       "The computed value is .00000\n"),
              std::string::npos)
        << rep;
}

TEST_F(Prestress_Test, ABarSectionAfterAStrandSectionHasNoPrestrain) {
    Set_Up(Square_18());
    // The strains outlive a section because they are global. Without a nonzero value here, the
    // zeros expected after the shaft's set-up would prove nothing.
    ASSERT_GT(materials_values.Eps_Prestress, 0.0);
    Shaft_36();
    Set_Up_Station();
    EXPECT_EQ(materials_values.Eps_Prestress, 0.0);
    EXPECT_EQ(materials_values.Eps_Steel_Initial, 0.0);
}

TEST_F(Prestress_Test, SiStrandFpuInKpa) {
    IUNITS = i_Units_SI;
    Pile_Section_Type& sec = Pile_Sections(1);
    sec.i_Strand_Type = 1;
    // Strand strength stays in psi even in SI input: 270000 x 6.894757 = 1861584.47 kPa.
    sec.Strand_fpu = 270000.0;
    // With no strands the table heading is still written, as the last check confirms, and the bar
    // count becomes zero.
    sec.i_Number_of_Strands = 0;
    Set_Section_Units_And_Labels();
    Report_Prestressing_Strands();
    EXPECT_NEAR(working_set_values.Cur_Rebar_Fy, 1861584.4683, 1e-4);
    EXPECT_EQ(working_set_values.NumBars, 0);
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("=   1861584. kPa\n"), std::string::npos) << rep;
    EXPECT_NE(rep.find("------    ---------    ----------    ----------    ----------\n"), std::string::npos);
}

// Strand positions on a square, a = 5.75 (D 16, cover 2, strand 0.5): n, routine,
// then the expected (x, y) in units of a, counter-clockwise from the bottom-left.
TEST(Strand_Square, PositionsByCountAndRoutine) {
    struct Case {
        int n;
        bool b_B;
        std::vector<std::pair<double, double>> xy;
    };
    // Four strands on a side stand at -1, -1/3, 1/3 and 1 times a.
    const double t = 1.0 / 3.0;
    // For 10 strands the routines differ in where the extra pair goes: A puts four on the bottom
    // and top rows, B four on the left and right sides. With 9, B places the odd strand at the
    // centre, last in order.
    const Case cases[] = {
        {4, false, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {8, false, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}},
        {9, true, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}}},
        {10, false, {{-1, -1}, {-t, -1}, {t, -1}, {1, -1}, {1, 0}, {1, 1}, {t, 1}, {-t, 1}, {-1, 1}, {-1, 0}}},
        {10, true, {{-1, -1}, {0, -1}, {1, -1}, {1, -t}, {1, t}, {1, 1}, {0, 1}, {-1, 1}, {-1, t}, {-1, -t}}},
        {12, false,
         {{-1, -1}, {-t, -1}, {t, -1}, {1, -1}, {1, -t}, {1, t}, {1, 1}, {t, 1}, {-t, 1}, {-1, 1}, {-1, t}, {-1, -t}}},
    };
    for (const Case& c : cases) {
        Table<double, i_Max_Square_Strands> X, Y;
        // 99 lies far outside the largest coordinate, 5.75, so an untouched entry can be told from
        // a placed one.
        X.fill(99.0);
        Y.fill(99.0);
        double D = 16.0, cover = 2.0, ds = 0.5;
        int n = c.n;
        bool done = false;
        if (c.b_B)
            Autoposition_Strands_Square_B(X, Y, D, cover, ds, n, done);
        else
            Autoposition_Strands_Square_A(X, Y, D, cover, ds, n, done);
        EXPECT_TRUE(done);
        for (int i = 1; i <= c.n; ++i) {
            // The tables count from 1 and the expected list from 0, hence the i - 1.
            EXPECT_NEAR(X(i), 5.75 * c.xy[i - 1].first, 1e-12) << c.n << (c.b_B ? "B" : "A") << " strand " << i;
            EXPECT_NEAR(Y(i), 5.75 * c.xy[i - 1].second, 1e-12) << c.n << (c.b_B ? "B" : "A") << " strand " << i;
        }
        EXPECT_EQ(X(c.n + 1), 99.0);  // nothing beyond n
    }
}

}  // namespace

}  // namespace varek::test
