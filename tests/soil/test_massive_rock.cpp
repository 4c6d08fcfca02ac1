#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/criteria.hpp"
#include "soil/massive_rock.hpp"
#include "common/result_guard.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// The reference rock, hand values from the published Hoek-Brown forms: qu 5000 psi,
// rock type 15 (mi 10), GSI 50, nu 0.25, Ei 1.0E+06 psi, 0.08 pci, b 24 in,
// EI 1.0E+12 lb-in^2, curve 5 ft below the rock top at the ground surface.
constexpr double pu_ref = 13195.923851711901;  // deep conditions control
constexpr double pus_ref = 133062.2205679201;
constexpr double Ki_ref = 319483.6308359024;
constexpr double yref_ref = 0.04130391224484917;

void Massive_Layer(int a, double qu, double Ei, double Erm) {
    i_SoilLayer_py_Type(a) = Soil_Model_MassRock;
    Qu_Rock_Soil(2 * a - 1) = Qu_Rock_Soil(2 * a) = qu;
    i_Rock_Type(2 * a - 1) = i_Rock_Type(2 * a) = 15;
    Mi_Rock_Soil(2 * a - 1) = Mi_Rock_Soil(2 * a) = 10.0;
    Poisson_Soil(2 * a - 1) = Poisson_Soil(2 * a) = 0.25;
    GSI_Soil(2 * a - 1) = GSI_Soil(2 * a) = 50.0;
    Ei_Rock_Soil(2 * a - 1) = Ei_Rock_Soil(2 * a) = Ei;
    Erm_Soil(2 * a - 1) = Erm_Soil(2 * a) = Erm;
}

double Label_Value(const std::string& report, const std::string& label) {
    const std::string line = Line_Starting(report, label);
    return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
}

class MassRock_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_MassRock, 0.0, 600.0, 0.08, 0.08}});
        Massive_Layer(1, 5000.0, 1.0e6, 0.0);
        Set_Pile(480.0, 24.0, 40);  // nodes every 12 in: node 6 at 5 ft
        i_First_Node_of_Section(1) = 1;
        EI_Node_Table.fill(1.0e12);
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(MassRock_Test, PrintedCurveOfOptionOneMatchesTheHandValues) {
    Set_Printed_Depths({60.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    EXPECT_NE(report.find("\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"),
              std::string::npos);
    struct Expected { const char* label; double value, tolerance; };
    const Expected values[] = {
        {"m_b ", 1.677, 0.0},
        {"Hoek-Brown Material Index, mi", 10.0, 0.0},
        {"H_socket", 60.0, 0.0},
        {"Sigma at H_socket/3 for p_us", 1.6, 0.0},
        {"Effective friction in degrees for p_us", 59.694, 0.0},
        {"Effective cohesion for p_us", 42.184, 0.0},
        {"Sigma_3 used for p_ud", 4.8, 0.0},
        {"Sigma_1 for p_ud", 374.787, 0.0},
        {"Maximum interface shear stress, Tau_max", 383.209, 0.0},
        {"p_us ", 133062.221, 0.0},
        {"p_ud ", 13195.924, 0.0},
        {"p_u (deep conditions control)", 13195.924, 0.0},
        {"K_i ", 319483.631, 0.0},
        {"Poisson's Ratio", 0.25, 0.0},
        {"Average Effective Unit Weight", 138.24, 0.0},
        {"Rock Mass Modulus (computed)", 100156.0, 1.0},  // written by magnitude, no decimals
        {"a  ", 0.5, 1e-9},
        {"s  ", 3.86592e-3, 1e-8},
        {"Zo for p_us", 3894.241, 0.0},
        {"C5 ", 0.0, 0.0},
    };
    for (const Expected& e : values)
        EXPECT_NEAR(Label_Value(report, e.label), e.value, e.tolerance + 5e-4) << e.label;
    EXPECT_NEAR(pus_ref, 133062.2, 0.05);
    EXPECT_NE(report.find("\nComputation Option 1: Rock mass modulus value computed internally.\n"), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Bending Stiffness of pile"),
              "Bending Stiffness of pile                              =   1.0000E+12  lb-in^2");

    // Points 2 to 16 at 0.1 ... 0.96 p_u; point 17 at 1.2 times the deflection of 16.
    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points[0], std::make_pair(0.0, 0.0));
    const double shares[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    for (int k = 2; k <= 16; ++k) {
        const double r = shares[k - 2];
        const double y = yref_ref * r / (1.0 - r);  // p = y / (1/K + y/pu) solved for y
        EXPECT_NEAR(points[k - 1].first, y, 1e-6 * y) << k;
        EXPECT_NEAR(points[k - 1].second, r * pu_ref, 1e-6 * pu_ref) << k;
    }
    EXPECT_NEAR(points[5].first, 0.0413039, 1e-7);
    EXPECT_NEAR(points[5].second, 6597.96, 0.01);
    EXPECT_NEAR(points[16].first, 1.18955, 1e-5);
    EXPECT_NEAR(points[16].second, 12753.11, 0.01);

    EXPECT_NE(plot.find("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y (in), p (lb/in), for Massive Rock"), std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 13), " 12753.10762\n");  // no empty line after the rows
}

TEST_F(MassRock_Test, SiRunOfTheSameRockGivesTheSameCurveInMetricUnits) {
    // 1 in = 0.0254 m, 1 psi = 6.894757 kPa, 1 lb/in = 0.17512685 kN/m, 1 pci = 271.447 kN/m3.
    const double psi = 6.894757293168361, lb_per_in = 0.1751268;
    options_values.IUNITS = i_Units_SI;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_MassRock, 0.0, 15.24, 0.08 * 271.4471375, 0.08 * 271.4471375}});
    Massive_Layer(1, 5000.0 * psi, 1.0e6 * psi, 0.0);
    Set_Pile(12.192, 0.6096, 40);
    EI_Node_Table.fill(1.0e12 * 4.4482216152605e-3 * 0.0254 * 0.0254);  // lb-in^2 to kN-m^2
    Set_Printed_Depths({1.524});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    // The two Tau_max constants agree to about 3e-6 (5.4194 sqrt(6.894757) = 14.23021).
    EXPECT_NEAR(Label_Value(report, "p_u (deep conditions control)"), pu_ref * lb_per_in, 1e-5 * pu_ref * lb_per_in);
    EXPECT_NEAR(Label_Value(report, "K_i "), Ki_ref * psi, 1e-5 * Ki_ref * psi);
    EXPECT_NEAR(Label_Value(report, "Maximum interface shear stress, Tau_max"), 383.209 * psi, 1e-5 * 383.209 * psi);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[5].first, yref_ref * 0.0254, 1e-5 * yref_ref * 0.0254);
    EXPECT_NE(capture->Plot().find("Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(capture->Plot().find("Line 8(1): y (m),  p (kN/m),  for Massive Rock"), std::string::npos);
}

TEST_F(MassRock_Test, SecantModulusIsKiAtRestAndHalfOfItAtTheReferenceDeflection) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.8;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    options_values.b_UseSoilMovement_ONE = true;
    Q_Node_Load.fill(-3.0);

    // Node 6 at 5 ft; deflection relative to the soil movement, in the criterion's scale.
    Y_Soil_Node(6) = 0.1;
    Y_Node(6) = 0.1;
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(6), Ki_ref / 2.0, 1e-6 * Ki_ref);  // the p-multiplier does not apply

    Y_Node(6) = 0.1 - 2.0 * yref_ref;
    Compute();
    EXPECT_NEAR(Es_Node(6), 0.8 / 2.0 * Ki_ref / 2.0, 1e-6 * Ki_ref);
    EXPECT_EQ(Q_Node_Load(6), -3.0);

    // A stiffness that is not a number is replaced by that of the node above.
    const double Es_7 = Es_Node(7);
    EI_Node_Table(7) = std::nan("");
    Compute();
    EXPECT_DOUBLE_EQ(Es_Node(7), Es_7);
}

TEST_F(MassRock_Test, OptionIsDecidedAtEveryNodeWithItsRatioWarning) {
    // Rock-mass modulus 0 at the top of the layer, given below it: option 1 at the top, 2 below.
    Erm_Soil(1) = 0.0;
    Erm_Soil(2) = 2.0e5;
    Set_Printed_Depths({0.0, 480.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    const std::size_t first = report.find("Computation Option 1");
    const std::size_t second = report.find("Computation Option 2: Input value for rock mass modulus used in computations.");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(report.find("Rock Mass Modulus (from input)"), std::string::npos);

    struct Case { double qu, Ei, Erm; int warning; };
    const Case cases[] = {
        {100.0, 1.0e6, 2000.0, 0},   // ratio 20
        {100.0, 1.0e6, 500.0, -330}, // ratio 5
        {100.0, 1.0e6, 40000.0, -330},
        {100.0, 5000.0, 0.0, -331},  // Ei / qu = 50
        {100.0, 10000.0, 0.0, 0},
        {100.0, 0.0, 2000.0, 0},     // no intact modulus: option 2 is enough
    };
    for (const Case& c : cases) {
        Clear_Warning_Counts();
        errors_values.i_Error_Number = 0;
        Massive_Layer(1, c.qu, c.Ei, c.Erm);
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_EQ(i_Warning_Count(330) > 0, c.warning == -330) << c.Erm;
        EXPECT_EQ(i_Warning_Count(331) > 0, c.warning == -331) << c.Ei;
    }
}

TEST_F(MassRock_Test, BadRockPropertiesEndTheRoutineWithTheirErrors) {
    struct Case { const char* what; double qu, Ei, Erm, nu; int rock_type; int error; };
    const Case cases[] = {
        {"both moduli 0", 5000.0, 0.0, 0.0, 0.25, 15, 182},
        {"Poisson's ratio 0.5", 5000.0, 1.0e6, 0.0, 0.5, 15, 186},
        {"no strength", 0.0, 1.0e6, 0.0, 0.25, 15, 162},
        {"rock type 0", 5000.0, 1.0e6, 0.0, 0.25, 0, 191},
        {"rock type 72", 5000.0, 1.0e6, 0.0, 0.25, 72, 191},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors_values.i_Error_Number = 0;
        Massive_Layer(1, c.qu, c.Ei, c.Erm);
        Poisson_Soil(1) = Poisson_Soil(2) = c.nu;
        i_Rock_Type(1) = c.rock_type;
        Es_Node.fill(-1.0);
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, c.error);
        EXPECT_EQ(Es_Node(1), -1.0);
    }
    const std::string report = capture->Report(), messages = capture->Messages();
    EXPECT_NE(report.find("**** Input Data Error No. 82 ****\n\n"
                          "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus \n"
                          "          for massive rock properties are both equal to zero.\n\n"
                          "Solution: Correct the input data so that the input data for either Option \n"
                          "          1 or 2 input is valid.\n"),
              std::string::npos);
    EXPECT_NE(messages.find("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "),
              std::string::npos);
    EXPECT_NE(report.find("The rock type of soil layer 1 is 72, outside the valid range of 1 to 71."), std::string::npos);
    // Errors 82 to 89 are stored without an error stop; the others stop the run.
    EXPECT_EQ(report.find("INP00082"), std::string::npos);
    EXPECT_NE(report.find("INP00091"), std::string::npos);
}

TEST_F(MassRock_Test, DegenerateStrengthsGiveNumbersNotNaN) {
    // With m_b qu / D tiny, 2 tau / D rounds just above 1: arcsin is taken at 1.
    const Hoek_Brown_Equivalent e = Hoek_Brown_At(0.0, 5000.0, 1e-12, 1.0, 0.5);
    EXPECT_TRUE(std::isfinite(e.phi));
    EXPECT_NEAR(e.phi, 0.0, 1e-6);
    EXPECT_TRUE(std::isfinite(e.c));

    // Without unit weight the wedge has no tension-crack depth and no weight term.
    const Hoek_Brown_Equivalent s = Hoek_Brown_At(0.0, 5000.0, 1.677, 3.86592e-3, 0.5);
    const Massive_Rock_Wedge w = Massive_Rock_Shallow(s.phi, s.c, 0.0, 0.0, 60.0, 24.0);
    EXPECT_EQ(w.C5, 0.0);
    EXPECT_TRUE(std::isfinite(w.p_us));
    EXPECT_GT(w.p_us, 0.0);
}

TEST_F(MassRock_Test, TopOfTheLayerHasNoWedgeDepth) {
    // H = 0: C1 = C4 = 0 and p_us = C3 sin(beta) + C2 cos(beta) - C5.
    const Hoek_Brown_Equivalent s = Hoek_Brown_At(0.0, 5000.0, 1.677, 3.86592e-3, 0.5);
    const Massive_Rock_Wedge w = Massive_Rock_Shallow(s.phi, s.c, 0.0, 0.08, 0.0, 24.0);
    EXPECT_EQ(w.C1, 0.0);
    EXPECT_EQ(w.C4, 0.0);
    EXPECT_NEAR(w.p_us, w.C3 * std::sin(w.beta) + w.C2 * std::cos(w.beta) - w.C5, 1e-9 * w.p_us);
}

TEST_F(MassRock_Test, PrintedCurveBelowEverySectionTakesTheLastSectionsStiffness) {
    // Two sections, 0-240 and 240-480 in; the first node of section 2 is node 21.
    sections_values.i_Number_of_Sections = 2;
    sections_values.i_Number_of_Pile_Points = 4;
    X_Pile_Point(2) = X_Pile_Point(3) = 240.0;
    X_Pile_Point(4) = 480.0;
    i_First_Node_of_Section(2) = 21;
    EI_Node_Table.fill(1.0e12);
    EI_Node_Table(21) = 2.0e12;
    Set_Printed_Depths({120.0, 500.0});
    Run_Layer(1);
    // Below the tip the pile has no width, so the curve's K_i there is not a number: the
    // result guard takes it, and the stiffness lines are written all the same.
    ASSERT_EQ(errors_values.i_Error_Number, k_Non_Finite_Result_Error) << Non_Finite_Result_Description();
    EXPECT_EQ(Non_Finite_Result_Description().rfind("K_i is not a number", 0), 0u);
    std::vector<std::string> lines;
    for (const std::string& l : Channel_Capture::Lines(capture->Report()))
        if (l.rfind("Bending Stiffness of pile", 0) == 0) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("1.0000E+12"), std::string::npos);
    EXPECT_NE(lines[1].find("2.0000E+12"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
