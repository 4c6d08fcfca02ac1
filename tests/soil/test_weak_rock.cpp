/*
 * Checks the weak rock p-y criterion: the printed curve, the secant moduli at the nodes, the depth
 * measured from the top of the rock, and the errors and warnings for poor input. Expected values
 * are worked out again in the tests from the formulas below, not copied from engine output, apart
 * from a few rounded hand values. Printed curves need Set_Printed_Depths before Run_Layer and are
 * read from the captured text; moduli need the nodes assigned to layers first and are read from
 * Es_Node. Layers, pile, options and error number are shared engine state, so a test that runs
 * several cases resets what the previous case left behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/weak_rock.hpp"

namespace varek::test {
namespace {

// The reference rock: qu 500 psi, Eir 50,000 psi, RQD 50, k_rm 0.0005, 0.08 pci, b 24 in.
// alpha_r = 1 - 0.006666666667 x 50; at xr = 24 in: pu = alpha_r qu b (1 + 1.4 xr / b),
// K_ir = Eir (100 + 400 xr / 3b), yrm = 0.012, yA = (pu / (2 yrm^0.25 K_ir))^1.333.
constexpr double alpha_ref = 1.0 - 0.006666666667 * 50.0;

// Fills the rock properties of layer a. Strength, RQD and k_rm are stored by layer face, the top
// at 2a - 1 and the bottom at 2a, so layer 2 uses entries 3 and 4; the initial modulus has
// separate top and bottom tables indexed by a. Both faces get the same value, which makes the
// property constant over the layer. Where a test also calls Set_Layers, this call comes after it.
void Weak_Layer(int a, double qu, double Eir, double rqd, double krm) {
    i_SoilLayer_py_Type(a) = Soil_Model_WeakRock;
    Cohesion_Soil(2 * a - 1) = Cohesion_Soil(2 * a) = qu;
    K_Soil_Top(a) = K_Soil_Bottom(a) = Eir;
    RQD_Soil(2 * a - 1) = RQD_Soil(2 * a) = rqd;
    Krm_Soil(2 * a - 1) = Krm_Soil(2 * a) = krm;
}

// Every value printed after "= " on the lines that begin with label.
std::vector<double> Label_Values(const std::string& report, const std::string& label) {
    std::vector<double> out;
    // The label fills 55 columns and "= " two more, so the value starts at index 57. The length
    // test keeps substr and stod away from shorter lines, and stod skips the leading blanks and
    // stops at the unit. Labels such as "Pu " carry a blank so that longer words with the same
    // beginning do not match.
    for (const std::string& line : Channel_Capture::Lines(report))
        if (line.rfind(label, 0) == 0 && line.size() > 57) out.push_back(std::stod(line.substr(57)));
    return out;
}

class WeakRock_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_WeakRock, 0.0, 600.0, 0.08, 0.08}});
        Weak_Layer(1, 500.0, 50000.0, 50.0, 0.0005);
        // Nodes are 12 in apart, so node 3 is at 24 in, the depth of the reference curve, and node
        // 11 at 120 in.
        Set_Pile(480.0, 24.0, 40);
        i_Dist_Load_Points(0) = 0;
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(WeakRock_Test, PrintedCurveAtTwoFeetMatchesTheHandValues) {
    Set_Printed_Depths({24.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    // The added 1e-8 in changes pu by only about 5E-06 lb/in, far inside the tolerances. With xr =
    // 24, pu = 8000 x 2.4 = 19200 and K_ir = 50000 x 233.33 = 1.16667E+07.
    const double xr = 24.0 + 1e-8;
    const double pu = alpha_ref * 500.0 * 24.0 * (1.0 + 1.4 * xr / 24.0);
    const double Kir = 50000.0 * (100.0 + 400.0 * xr / 72.0);
    // yrm is k_rm times the width: 0.0005 x 24 = 0.012 in.
    const double yrm = 0.012;
    const double yA = std::pow(pu / (2.0 * std::pow(yrm, 0.25) * Kir), 1.333);
    EXPECT_NEAR(pu, 19200.0, 1e-3);
    EXPECT_NEAR(yA, 3.37474e-4, 1e-9);

    EXPECT_NE(report.find("\n\np-y Curve Computed Using Weak Rock Criteria\n\n"), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Alpha_r"), "Alpha_r                                                =        0.667");
    EXPECT_EQ(Line_Starting(report, "Pu "), "Pu                                                     =    19200.000 lb/in");
    EXPECT_EQ(Line_Starting(report, "K_ir"), "K_ir                                                   =  1.16667E+07 lb/in^2");
    EXPECT_EQ(Line_Starting(report, "Yrm"), "Yrm                                                    =      0.01200 in");
    EXPECT_EQ(Line_Starting(report, "Y_A"), "Y_A                                                    =  3.37474E-04 in");
    EXPECT_EQ(Line_Starting(report, "Xr "), "Xr                                                     =       24.000 in");
    EXPECT_EQ(Line_Starting(report, "Yu "), "Yu                                                     =      0.90000 in");
    EXPECT_EQ(Line_Starting(report, "Eir"), "Eir                                                    =       50000. psi");
    EXPECT_EQ(Line_Starting(report, "RQD"), "RQD                                                    =       50.000 %");
    EXPECT_EQ(Line_Starting(report, "Average effective unit weight"),
              "Average effective unit weight                          =      138.240 pcf");
    EXPECT_EQ(Line_Starting(report, "Depth of p-y curve below pile head"),
              "Depth of p-y curve below pile head                     =        2.000 ft");

    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points[0], std::make_pair(0.0, 0.0));
    EXPECT_NEAR(points[1].first, yA, 1e-7 * yA);
    EXPECT_NEAR(points[1].second, 3931.30, 0.01);
    // At yA itself the quarter-power branch applies; it lies a little below K_ir yA,
    // since the exponent 1.333 is not 4/3.
    EXPECT_NEAR(points[1].second, 0.5 * pu * std::pow(yA / yrm, 0.25), 1e-6 * pu);
    // Points 3 to 15 are spaced by these fractions of the way from yA to 16 yrm, closer together
    // at the start where the quarter-power curve bends most. The first lies at y = 0.000337 + 0.02
    // x 0.191663 = 0.00417 in.
    const double fractions[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    for (int k = 3; k <= 15; ++k) {
        const double y = yA + fractions[k - 3] * (16.0 * yrm - yA);
        EXPECT_NEAR(points[k - 1].first, y, 1e-6 * y) << k;
        EXPECT_NEAR(points[k - 1].second, 0.5 * pu * std::pow(y / yrm, 0.25), 1e-6 * pu) << k;
    }
    // The curve meets pu exactly at 16 yrm, because 0.5 pu x 16^0.25 = pu. The last point, at 20
    // yrm = 0.24 in, shows the flat part beyond it.
    EXPECT_NEAR(points[15].first, 0.192, 1e-9);
    EXPECT_NEAR(points[15].second, 19200.0, 1e-3);
    EXPECT_NEAR(points[16].first, 0.24, 1e-9);
    EXPECT_NEAR(points[16].second, 19200.0, 1e-3);

    EXPECT_NE(plot.find("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for weak rock"), std::string::npos);
    // An empty line follows the 17 rows.
    EXPECT_NE(report.find("      0.24000       19200.00000\n\n"), std::string::npos);
}

TEST_F(WeakRock_Test, ResistanceAndModulusGrowToThreeWidthsBelowTheRockTop) {
    // 0 ft: pu = alpha_r qu b, K_ir = 100 Eir; 6 ft (xr = 3b) and 10 ft: 5.2 alpha_r qu b, 500 Eir.
    Set_Printed_Depths({0.0, 72.0, 120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    const auto pu = Label_Values(report, "Pu ");
    const auto Kir = Label_Values(report, "K_ir");
    // The sizes are asserted, not merely expected, since the lines below index three values, one
    // for each printed depth in the order given.
    ASSERT_EQ(pu.size(), 3u);
    ASSERT_EQ(Kir.size(), 3u);
    EXPECT_NEAR(pu[0], 8000.0, 1e-3);
    EXPECT_NEAR(Kir[0], 5.0e6, 1.0);
    // At 72 in, xr / b = 3 gives 8000 x (1 + 4.2) = 41600 and 50000 x 500 = 2.5E+07. The equal
    // values at 120 in show that both formulas stop growing there; without the limit, pu would
    // reach 8000 x 8 = 64000.
    for (int d : {1, 2}) {
        EXPECT_NEAR(pu[d], 41600.0, 1e-3) << d;
        EXPECT_NEAR(Kir[d], 2.5e7, 1.0) << d;
    }
}

TEST_F(WeakRock_Test, DepthBelowTheRockTopCountsOnlyRockLayersDirectlyAbove) {
    struct Case { int upper; double expected_xr; };
    const Case cases[] = {
        {Soil_Model_Vuggy_LS, 36.0},  // 2 ft of vuggy limestone counts
        {Soil_Model_MassRock, 36.0},
        {Soil_Model_SoftClay, 12.0},  // soil does not: measured from the rock's own top
    };
    for (const Case& c : cases) {
        Set_Layers({{c.upper, 0.0, 24.0, 0.08, 0.08, 1.0, 1.0}, {Soil_Model_WeakRock, 24.0, 600.0, 0.08, 0.08}});
        Weak_Layer(2, 500.0, 50000.0, 50.0, 0.0005);
        // The depth of 36 in is measured from the pile head and the weak rock starts at 24 in. A
        // rock layer above adds its 24 in to the 12 in inside the weak rock; clay leaves 12.
        EXPECT_NEAR(fn_Weak_Rock_Depth_Below_Rock_Top(2, 36.0), c.expected_xr, 1e-7) << c.upper;
    }
    // Three rock layers stacked: all count, up to layer 1.
    Set_Layers({{Soil_Model_WeakRock, 0.0, 10.0, 0.08, 0.08},
                {Soil_Model_Vuggy_LS, 10.0, 24.0, 0.08, 0.08},
                {Soil_Model_WeakRock, 24.0, 600.0, 0.08, 0.08}});
    EXPECT_NEAR(fn_Weak_Rock_Depth_Below_Rock_Top(3, 36.0), 36.0, 1e-7);

    // The printed curve in the weak rock below vuggy limestone reports it.
    Set_Layers({{Soil_Model_Vuggy_LS, 0.0, 24.0, 0.08, 0.08, 2000.0, 2000.0},
                {Soil_Model_WeakRock, 24.0, 600.0, 0.08, 0.08}});
    Weak_Layer(2, 500.0, 50000.0, 50.0, 0.0005);
    Set_Printed_Depths({36.0});
    // Layer 2 is run because the printed depth of 36 in falls inside it. Xr must come out as 36,
    // not 12, so the print path has to count the limestone above as well.
    Run_Layer(2);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Label_Values(capture->Report(), "Xr ").at(0), 36.0, 1e-9);
}

TEST_F(WeakRock_Test, SecantModulusIsKirBelowYaWithoutMultipliersAndTheCurveAbove) {
    // Multipliers pm = 2, ym = 0.5 everywhere.
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 2.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.5;

    // Node 3 at 24 in: the reference curve. yA = 3.37474e-4 in the criterion's scale.
    const double xr = 24.0 + 1e-8;
    const double pu = alpha_ref * 500.0 * 24.0 * (1.0 + 1.4 * xr / 24.0);
    const double Kir = 50000.0 * (100.0 + 400.0 * xr / 72.0);
    const double yA = std::pow(pu / (2.0 * std::pow(0.012, 0.25) * Kir), 1.333);
    struct Case { double y_node; double expected; };
    // These are deflections on the curve, while Y_Node holds the pile's own. With a y multiplier
    // of 0.5 the node value is half the curve value, hence the factor 0.5 in the cases.
    const double above = 1.01 * yA, far = 0.1;
    // Up to yA the modulus is plain K_ir, but above it the secant is scaled by 2 / 0.5 = 4, so it
    // jumps at yA from about 1.17E+07 to 4.6E+07. At 0.1 in the quarter-power value, about 16311,
    // is still below pu, and Es is about 6.5E+05. The negative sign in the last case must not
    // change the result.
    const Case cases[] = {
        {0.0, Kir},
        {0.5 * 0.99 * yA, Kir},  // y = 0.99 yA
        {0.5 * above, 2.0 * (0.5 * pu * std::pow(above / 0.012, 0.25)) / above / 0.5},
        {-0.5 * far, 2.0 * std::min(pu, 0.5 * pu * std::pow(far / 0.012, 0.25)) / far / 0.5},
    };
    for (const Case& c : cases) {
        Y_Node(3) = c.y_node;
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_NEAR(Es_Node(3), c.expected, 1e-9 * c.expected) << c.y_node;
    }
}

TEST_F(WeakRock_Test, BadRockPropertiesStopTheRunWithTheirErrors) {
    struct Case { const char* what; double qu, qu_bottom, rqd, krm; int error; };
    // The expected codes are the input error numbers plus 100: 163 is error 63, which covers k_rm
    // on both sides of its range. RQD above 100 gives 149. A strength of exactly zero and one that
    // is merely tiny end in different errors, 162 and 116.
    const Case cases[] = {
        {"k_rm above 0.01", 500.0, 500.0, 50.0, 0.0100001, 163},
        {"k_rm of 0", 500.0, 500.0, 50.0, 0.0, 163},
        {"RQD 100.5", 500.0, 500.0, 100.5, 0.0005, 149},
        {"strength 0", 0.0, 0.0, 50.0, 0.0005, 162},
        // A strength too small to use, but positive: error 16 at the second node.
        {"strength 1e-11", 1e-11, 1e-11, 50.0, 0.0005, 116},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The number is cleared so that the code compared below belongs to this case and not to
        // the one before.
        errors_values.i_Error_Number = 0;
        Weak_Layer(1, c.qu, 50000.0, c.rqd, c.krm);
        // Entry 2 is the bottom face of layer 1, so a case can give it a strength other than the
        // top's; it has to follow Weak_Layer, which writes both faces.
        Cohesion_Soil(2) = c.qu_bottom;
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, c.error);
    }
    // A pile without width leaves no yrm: runtime error 22.
    errors_values.i_Error_Number = 0;
    Weak_Layer(1, 500.0, 50000.0, 50.0, 0.0005);
    Set_Pile(480.0, 0.0, 40);
    Compute();
    // Runtime errors are stored with 200 added, so error 22 reads 222.
    EXPECT_EQ(errors_values.i_Error_Number, 222);
    // The text is taken once, after the last run, and still holds the messages of the earlier
    // cases. The table that shows k_rm as 0.01000 belongs to the first case: 0.0100001 is over the
    // limit but prints as 0.01000 with five decimals.
    const std::string report = capture->Report(), messages = capture->Messages();
    EXPECT_NE(report.find("Problem:  The input value for k_rm is less than or equal to zero. \n"
                          "Solution: Check the input values for weak rock properties in soil layer 1\n"),
              std::string::npos);
    EXPECT_NE(report.find("**** Input Data Error No. 63 ****\n\n"
                          "Problem:  The input value for k_rm for weak rock is less than or equal to zero \n"
                          "          or greater than 0.01 at depth = .000 in\n"
                          "Solution: Check the input values for layer 1\n\n"
                          "The input data are:\n\n"
                          "   Depth        k_rm   \n"
                          "   in\n"
                          "----------   ----------\n"
                          "      0.00      0.01000\n"
                          "  600.0000      0.01000\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("INP00163"), std::string::npos);
    EXPECT_NE(messages.find("Solution:  Check the input values for layer 1"), std::string::npos);
    EXPECT_NE(messages.find("**** Input Data Error No. 16 ****"), std::string::npos);
}

TEST_F(WeakRock_Test, StrengthAndStrainFactorWarningsInBothUnitSystems) {
    struct Case { int units; double qu, krm; std::vector<int> warnings; };
    // Low and high strength have their own warning in each unit system, 3071 and 3072 in psi, 3073
    // and 3074 in kPa. For k_rm, 0.00005 is accepted silently while 0.00004 warns with 316. The
    // upper value 0.01 warns with 317 but still runs; just above it the input is refused with
    // error 63.
    const Case cases[] = {
        {i_Units_USCS, 500.0, 0.0005, {}},
        {i_Units_USCS, 50.0, 0.0005, {-3071}},
        {i_Units_USCS, 2000.0, 0.0005, {-3072}},
        {i_Units_USCS, 500.0, 0.00004, {-316}},
        {i_Units_USCS, 500.0, 0.00005, {}},
        {i_Units_USCS, 500.0, 0.01, {-317}},
        {i_Units_SI, 3000.0, 0.0005, {}},
        {i_Units_SI, 500.0, 0.0005, {-3073}},
        {i_Units_SI, 7000.0, 0.0005, {-3074}},
    };
    const int all[] = {-3071, -3072, -3073, -3074, -316, -317};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " qu " + std::to_string(c.qu) + " krm " + std::to_string(c.krm));
        Clear_Warning_Counts();
        options_values.IUNITS = c.units;
        Weak_Layer(1, c.qu, 50000.0, 50.0, c.krm);
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        // Going through the whole list, not just the expected numbers, also catches a warning
        // raised in the wrong unit system or for the wrong property. The list keeps the numbers
        // negative, while the counts are indexed by the positive value.
        for (int w : all) {
            const bool expected = std::find(c.warnings.begin(), c.warnings.end(), w) != c.warnings.end();
            EXPECT_EQ(i_Warning_Count(-w) > 0, expected) << w;
        }
    }
}

TEST_F(WeakRock_Test, NoStrengthCheckOnTheInterfaceWithTheLayerAbove) {
    // Clay over weak rock at 120 in; at the interface node the strength is the mean rule
    // of fn_c, far below 100 psi, yet neither a warning nor error 62 is raised there.
    Set_Layers({{Soil_Model_SoftClay, 0.0, 120.0, 0.08, 0.08, 1.0, 1.0, 0.01, 0.01},
                {Soil_Model_WeakRock, 120.0, 600.0, 0.08, 0.08}});
    Weak_Layer(2, 500.0, 50000.0, 50.0, 0.0005);
    // This has to come after Weak_Layer, which would otherwise put 500 back at the top face.
    Cohesion_Soil(3) = 0.0;  // the rock's own top strength 0, its bottom 500
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    // The top node of layer 2 is known only once the nodes are assigned. First and last node are
    // then set to that one interface node, and the criterion is called directly with the current
    // model name filled in by hand, so that no deeper node can raise a warning or an error.
    dispatch_values.i_First_Node_Cur_Layer = dispatch_values.i_Last_Node_Cur_Layer = i_TopNodeInLayer(2);
    dispatch_values.Cur_Model_Name = Layer_Model_Name(2);
    int a = 2;
    Compute_py_WeakRock(a);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(i_Warning_Count(3071), 0);
}

TEST_F(WeakRock_Test, NonPositiveBaseOfTheLinearLimitGivesNoLinearPartAndFiniteModuli) {
    // A negative initial modulus makes the base of the yA power negative: the diagnostic
    // goes to the run-message file, and the moduli stay numbers at zero and finite y.
    Weak_Layer(1, 500.0, -50000.0, 50.0, 0.0005);
    bool base_not_positive = false;
    // With K_ir negative the base pu / (2 yrm^0.25 K_ir) is negative, and std::pow with the
    // exponent 1.333 would return NaN. The curve instead reports the condition through its last
    // argument and sets yA to 0.
    const Weak_Rock_Curve curve = Weak_Rock_Curve_At(alpha_ref, 500.0, -50000.0, 0.0005, 24.0, 24.0, base_not_positive);
    EXPECT_TRUE(base_not_positive);
    EXPECT_EQ(curve.yA, 0.0);
    // Zero deflection is the delicate case: with yA = 0 there is no linear part to fall back on,
    // and p / y would be 0 / 0. The value 0.05 covers the curved part.
    for (double y : {0.0, 0.05}) {
        Y_Node.fill(y);
        Compute();
        // The condition gives a message but does not stop the run: the error number stays 0.
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i)
            ASSERT_TRUE(std::isfinite(Es_Node(i))) << i << " y " << y;
    }
    EXPECT_NE(capture->Messages().find(" ERROR 2 BEFORE EQN 11\n"), std::string::npos);
}

TEST_F(WeakRock_Test, SiPrintedCurveUsesMetricWordsAndTheSameFormulas) {
    // qu 3000 kPa, Eir 300,000 kPa, RQD 50, k_rm 0.0005, b 0.6 m, 8 kN/m3, curve at 1 m:
    // xr = 1 m <= 3b, pu = alpha_r qu b (1 + 1.4 xr / b), K_ir = Eir (100 + 400 xr / 1.8).
    options_values.IUNITS = i_Units_SI;
    // The unit labels follow the new system before the run that prints them; layer and pile are
    // then entered again in metres and kPa, since the values from SetUp are in inches and psi.
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_WeakRock, 0.0, 15.0, 8.0, 8.0}});
    Weak_Layer(1, 3000.0, 300000.0, 50.0, 0.0005);
    Set_Pile(12.0, 0.6, 40);
    Set_Printed_Depths({1.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    const double xr = 1.0 + 1e-8;
    // Here pu = 1200 x (1 + 2.3333) = 4000 kN/m. The tolerance of 5e-4 matches a value printed
    // with three decimals.
    EXPECT_NEAR(Label_Values(report, "Pu ").at(0), alpha_ref * 3000.0 * 0.6 * (1.0 + 1.4 * xr / 0.6), 5e-4);
    EXPECT_NEAR(Label_Values(report, "K_ir").at(0), 300000.0 * (100.0 + 400.0 * xr / 1.8), 500.0);  // ES12.5
    // The value takes 12 columns from index 57, so the unit begins at index 69.
    EXPECT_EQ(Line_Starting(report, "K_ir").substr(69), " kN/m^2");
    EXPECT_EQ(Line_Starting(report, "Pile diameter"), "Pile diameter                                          =      600.000 mm");
    EXPECT_EQ(Line_Starting(report, "Average effective unit weight"),
              "Average effective unit weight                          =      8.00000 kN/m3");
    EXPECT_EQ(Line_Starting(report, "Xr "), "Xr                                                     =        1.000 m");
    EXPECT_NE(plot.find("Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(2): y(m),  p(kN/m),  for weak rock"), std::string::npos);
    // The last point is again at 20 yrm, now 20 x 0.0003 = 0.006 m.
    EXPECT_NEAR(Line8_Points(plot).at(16).first, 20.0 * 0.6 * 0.0005, 1e-12);
}

}  // namespace
}  // namespace varek::test
