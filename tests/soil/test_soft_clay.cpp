#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soft_clay.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

// Hand values of the reference clay at 10 ft: c = 500 psf, gamma = 50 pcf, b = 24 in,
// J = 0.5: Np = 3 + gamma x / c + J x / b = 3 + 1 + 2.5 = 6.5.
constexpr double c_ref = 500 * psf;
constexpr double pu_ref = 6.5 * c_ref * 24.0;  // 541.667 lb/in
constexpr double y50_ref = 2.5 * 0.01 * 24.0;  // 0.6 in
constexpr double xr_ref = 6 * c_ref * 24.0 / (0.5 * c_ref + 24.0 * 50 * pcf);  // 205.714 in = 17.143 ft

class SoftClay_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_SoftClay, 0.0, 600.0, 50 * pcf, 50 * pcf, c_ref, c_ref, 0.01, 0.01}});
        Set_Pile(480.0, 24.0, 40);  // nodes every 12 in: node 11 at 10 ft
        i_Dist_Load_Points(0) = 0;
    }
    // Compute mode over the whole layer.
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
    static double Report_Value(const std::string& report, const std::string& label) {
        const std::string line = Line_Starting(report, label);
        return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
    }
};

TEST_F(SoftClay_Test, StaticPrintedCurveMatchesTheHandValues) {
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    EXPECT_NE(report.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading"), std::string::npos);
    EXPECT_NEAR(Report_Value(report, "Transition depth Xr"), 17.143, 1e-9);
    EXPECT_NEAR(xr_ref / 12.0, 17.143, 5e-4);
    EXPECT_NEAR(Report_Value(report, "Positive-y, static pu"), 541.667, 1e-9);
    EXPECT_NEAR(Report_Value(report, "y_50"), 0.6, 1e-12);
    EXPECT_NEAR(Report_Value(report, "Epsilon_50"), 0.01, 1e-12);
    EXPECT_NEAR(Report_Value(report, "Sloping Ground Factor"), 1.0, 1e-12);
    EXPECT_EQ(Line_Starting(report, "Number of cycles"), "");

    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NE(plot.find("  1.4222222E-03  3.6111111E+01"), std::string::npos);
    for (int k = 2; k <= 16; ++k) {  // y50 (2 (k - 1) / 15)^3 on the cube-root curve
        const double r = 2.0 * (k - 1) / 15.0, y = y50_ref * r * r * r;
        EXPECT_NEAR(points[k - 1].first, y, 1e-7 * y) << k;
        EXPECT_NEAR(points[k - 1].second, 0.5 * pu_ref * r, 1e-6 * pu_ref) << k;
    }
    EXPECT_NEAR(points[15].second, pu_ref, 1e-4);
    EXPECT_NEAR(points[16].first, 8.5 * y50_ref, 1e-6);
    EXPECT_NEAR(points[16].second, pu_ref, 1e-4);
    EXPECT_NE(plot.find("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(2): y(in), p(lb/in), for soft clay"), std::string::npos);
    // The table row of point 2: F11.5 fields after their blank.
    EXPECT_NE(report.find("\n       0.00142          36.11111\n"), std::string::npos);
}

TEST_F(SoftClay_Test, SiPrintedCurveMatchesTheHandValues) {
    // c = 20 kPa, 8 kN/m3, e50 = 0.02, b = 0.6 m, at 3 m: Np = 3 + 8 x 3 / 20 + 0.5 x 3 / 0.6 = 6.7,
    // pu = 6.7 x 20 x 0.6 = 80.4 kN/m, y50 = 0.03 m, xr = 72 / 14.8 m.
    options_values.IUNITS = i_Units_SI;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Layers({{Soil_Model_SoftClay, 0.0, 15.0, 8.0, 8.0, 20.0, 20.0, 0.02, 0.02}});
    Set_Pile(10.0, 0.6, 40);
    Set_Printed_Depths({3.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    EXPECT_NEAR(Report_Value(report, "Transition depth Xr"), 72.0 / 14.8, 5e-4);
    EXPECT_NEAR(Report_Value(report, "Positive-y, static pu"), 80.4, 5e-4);
    EXPECT_NEAR(Report_Value(report, "y_50"), 0.03, 5e-6);
    EXPECT_NE(Line_Starting(report, "Pile diameter").find("=      600.000 mm"), std::string::npos);
    EXPECT_NE(Line_Starting(report, "Depth of p-y curve below pile head").find("=        3.000 m"), std::string::npos);
    // The psf and pcf restatements are for US customary runs only.
    int cohesion_lines = 0, weight_lines = 0;
    for (const std::string& line : Channel_Capture::Lines(report)) {
        cohesion_lines += line.rfind("Undrained cohesion", 0) == 0;
        weight_lines += line.rfind("Average effective unit weight", 0) == 0;
    }
    EXPECT_EQ(cohesion_lines, 1);
    EXPECT_EQ(weight_lines, 1);

    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    EXPECT_NEAR(points[15].first, 0.24, 1e-9);
    EXPECT_NEAR(points[15].second, 80.4, 1e-5);
    EXPECT_NE(plot.find("Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(16): y(m),  p(kN/m),  for soft clay"), std::string::npos);
}

TEST_F(SoftClay_Test, CyclicPrintedCurveFallsToTheResidualAboveTheTransitionDepth) {
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 10.0;
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);

    const double pcy = 0.5 * std::cbrt(3.0) * pu_ref;  // the static curve at 3 y50
    const double pr = pcy * 120.0 / xr_ref;              // 7/12 of the plateau at 10 ft
    EXPECT_NE(report.find("for Cyclic Loading"), std::string::npos);
    EXPECT_NEAR(Report_Value(report, "Positive-y, cyclic pu"), pcy, 1e-3);
    EXPECT_NEAR(Report_Value(report, "Number of cycles of loading"), 10.0, 0.0);

    EXPECT_NEAR(points[1].first, 3.0 * y50_ref / 2744.0, 1e-7 * points[1].first);  // 8 printed digits
    EXPECT_NEAR(points[1].second, 0.5 * pu_ref * std::cbrt(3.0) / 14.0, 1e-5);
    EXPECT_NEAR(points[14].first, 3.0 * y50_ref, 1e-9);
    EXPECT_NEAR(points[14].second, pcy, 1e-4);
    EXPECT_NEAR(points[15].first, 15.0 * y50_ref, 1e-9);
    EXPECT_NEAR(points[15].second, pr, 1e-4);
    EXPECT_NEAR(points[16].second, pr, 1e-4);
}

TEST_F(SoftClay_Test, CyclicCurveBelowTheTransitionDepthKeepsThePlateau) {
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 10.0;
    Set_Printed_Depths({300.0});  // 25 ft, below xr = 17.1 ft
    Run_Layer(1);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    // pu = 9 c b below the transition depth (Np = 3 + 2.5 + 6.25 > 9).
    const double pcy = 0.5 * std::cbrt(3.0) * 9.0 * c_ref * 24.0;
    EXPECT_NEAR(points[15].second, pcy, 1e-4);
    EXPECT_NEAR(points[16].second, pcy, 1e-4);
}

TEST_F(SoftClay_Test, CyclicCurveAtTheGroundSurfaceFallsToNothing) {
    options_values.b_Loading_CYCLIC = true;
    options_values.rd_Number_of_Cycles = 10.0;
    Set_Printed_Depths({0.0});  // x_eq = 0: the residual pr = pcy x 0 / xr is 0
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    const double pcy = 0.5 * std::cbrt(3.0) * 3.0 * c_ref * 24.0;  // Np = 3 at the surface
    EXPECT_NEAR(points[14].second, pcy, 1e-4);
    EXPECT_NEAR(points[15].second, 0.0, 1e-12);
    EXPECT_NEAR(points[16].second, 0.0, 1e-12);
}

TEST_F(SoftClay_Test, SecantModulusFromTheCubeRootCurve) {
    Y_Node(11) = y50_ref;          // at y50: p = pu / 2
    Y_Node(12) = 10.0 * y50_ref;   // beyond 8 y50: p = pu (at 11 ft, with its own pu)
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), 0.5 * pu_ref / y50_ref, 1e-9);
    const double pu_11ft = (3.0 + 50 * pcf * 132.0 / c_ref + 0.5 * 132.0 / 24.0) * c_ref * 24.0;
    EXPECT_NEAR(Es_Node(12), pu_11ft / (10.0 * y50_ref), 1e-9);
}

TEST_F(SoftClay_Test, SoilMovementIsSubtractedAndGivesTheNodalLoad) {
    options_values.b_UseSoilMovement_ALL = true;
    Y_Node(11) = 1.5 * y50_ref;
    Y_Soil_Node(11) = 0.5 * y50_ref;  // the pile moves y50 relative to the soil
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), 0.5 * pu_ref / y50_ref, 1e-9);
    EXPECT_NEAR(Q_Node_Load(11), 0.5 * y50_ref * 0.5 * pu_ref / y50_ref, 1e-9);
}

TEST_F(SoftClay_Test, TinyDeflectionTakesTheLimitingModulusWithoutMultipliers) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    Y_Node(11) = 0.0;
    Y_Node(12) = y50_ref;
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    // The tangent of 0.5 pu (y / y50)^(1/3) at y = 1e-5 y50.
    const double Elim = pu_ref / (6.0 * y50_ref) * std::pow(1e-5, -2.0 / 3.0);
    EXPECT_NEAR(Es_Node(11), Elim, 1e-6 * Elim);
    // Elsewhere both multipliers apply: p at y / ym = y50 / 2.
    const double pu_11ft = (3.0 + 50 * pcf * 132.0 / c_ref + 0.5 * 132.0 / 24.0) * c_ref * 24.0;
    const double p = 0.5 * pu_11ft * std::cbrt(0.5);
    EXPECT_NEAR(Es_Node(12), 0.5 * p / (2.0 * 0.5 * y50_ref), 1e-9);

    // The tangent is force per length over length: the same number in SI runs.
    options_values.IUNITS = i_Units_SI;
    Compute();
    EXPECT_NEAR(Es_Node(11), Elim, 1e-6 * Elim);
}

TEST_F(SoftClay_Test, SlopingGroundScalesTheBearingFactorByDirection) {
    const double theta = 10.0 * 3.141592653589793 / 180.0;
    other_blocks_values.Slope_Minus_Batter = theta;
    Y_Node(11) = y50_ref;
    Y_Node(12) = -y50_ref;
    Compute();
    const double Es_plus = Es_Node(11), Es_minus = Es_Node(12);
    other_blocks_values.Slope_Minus_Batter = 0.0;
    Y_Node(12) = y50_ref;
    Compute();
    // Np (< 9 either way at these depths) and so Es scale by 1 / (1 +- tan theta).
    EXPECT_NEAR(Es_plus / Es_Node(11), 1.0 / (1.0 + std::tan(theta)), 1e-9);
    EXPECT_NEAR(Es_minus / Es_Node(12), 1.0 / (1.0 - std::tan(theta)), 1e-9);
}

// Within a case a node keeps what depth decided; its moduli at a later pass must still
// follow its deflection, and on sloping ground the side it now moves to.
TEST_F(SoftClay_Test, LaterPassOfACaseFollowsTheNewDeflectionAndSide) {
    for (const double theta : {0.0, 10.0 * 3.141592653589793 / 180.0}) {
        other_blocks_values.Slope_Minus_Batter = theta;
        Y_Node(11) = y50_ref;
        Compute();  // the case's first pass
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        Y_Node(11) = -3.0 * y50_ref;
        int layer = 1;
        Call_PY_Criterion_By_Name(layer);  // a later pass of the same case
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const double Es_later = Es_Node(11);
        Compute();  // the same deflection in a case of its own
        EXPECT_EQ(Es_later, Es_Node(11)) << "theta " << theta;
        const double Np = 6.5 * (theta > 0.0 ? 1.0 / (1.0 - std::tan(theta)) : 1.0);
        const double Es_hand = 0.5 * Np * c_ref * 24.0 * std::cbrt(3.0) / (3.0 * y50_ref);
        EXPECT_NEAR(Es_later, Es_hand, 1e-9 * Es_hand) << "theta " << theta;
    }
}

TEST_F(SoftClay_Test, SlopingGroundPrintsAPositiveAndANegativeCurve) {
    const double theta = 10.0 * 3.141592653589793 / 180.0;
    other_blocks_values.Ground_Slope_Angle = other_blocks_values.Slope_Minus_Batter = theta;
    Set_Printed_Depths({60.0, 120.0});
    dispatch_values.i_Num_PY_Directions = 2;
    dispatch_values.i_First_Node_Cur_Layer = 2;  // the curves of printed depth 2 only
    dispatch_values.i_Last_Node_Cur_Layer = 2;
    dispatch_values.Cur_Model_Name = Layer_Model_Name(1);
    int a = 1;
    Call_PY_Criterion_By_Name(a);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();

    const auto lines = Channel_Capture::Lines(report);
    std::vector<double> pu;
    std::vector<std::string> directions;
    for (const std::string& line : lines) {
        if (line.rfind("Positive-y, static pu", 0) == 0) pu.push_back(std::stod(line.substr(57)));
        if (line.rfind("Direction of movement", 0) == 0) directions.push_back(line.substr(55));
    }
    ASSERT_EQ(pu.size(), 2u);
    EXPECT_NEAR(pu[0], pu_ref / (1.0 + std::tan(theta)), 1e-3);
    EXPECT_NEAR(pu[1], pu_ref / (1.0 - std::tan(theta)), 1e-3);
    EXPECT_EQ(directions, (std::vector<std::string>{"=     Positive", "=     Negative"}));
    EXPECT_NE(plot.find("Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 3"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 4"),
              std::string::npos);
    EXPECT_EQ(Line8_Points(plot).size(), 34u);
    EXPECT_NEAR(Report_Value(report, "Effective slope angle"), 10.0, 1e-9);
}

TEST_F(SoftClay_Test, EquivalentDepthOfALowerLayerEntersTheJTerm) {
    Set_Layers({{Soil_Model_SoftClay, 0.0, 120.0, 50 * pcf, 50 * pcf, c_ref, c_ref, 0.01, 0.01},
                {Soil_Model_SoftClay, 120.0, 600.0, 50 * pcf, 50 * pcf, c_ref, c_ref, 0.01, 0.01}});
    Y_Node(13) = y50_ref;  // 144 in, 24 in into layer 2, above xr = 205.7 in
    struct Case { int rock_count; double x_equivalent_top, x_eq; };
    // Below rock, or without an equivalent depth (the run's mark), the true depth applies.
    for (const Case c : {Case{0, 60.0, 60.0 + 24.0}, Case{1, 60.0, 144.0}, Case{0, X_Equivalent_Not_Computed, 144.0}}) {
        dispatch_values.i_Rock_Layer_Count = c.rock_count;
        X_Equivalent(2) = c.x_equivalent_top;
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(2);
        const double Np = 3.0 + 50 * pcf * 144.0 / c_ref + 0.5 * c.x_eq / 24.0;
        EXPECT_NEAR(Es_Node(13), 0.5 * Np * c_ref * 24.0 / y50_ref, 1e-9) << c.rock_count;
    }
}

TEST_F(SoftClay_Test, ZeroStrengthAtTheFirstNodeGivesNoResistance) {
    Cohesion_Soil(1) = 0.0;
    Y_Node(1) = 0.1;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Es_Node(1), 0.0);
    EXPECT_GT(Es_Node(2), 0.0);

    // No strength and no weight: the wedge ratio 0 / 0 falls back to 2.5 b.
    EXPECT_EQ(fn_Soft_Clay_Transition_Depth(0.0, 24.0, 0.5, 0.0), 60.0);
    Gamma_Soil(1) = Gamma_Soil(2) = 0.0;
    Set_Printed_Depths({0.0});
    Run_Layer(1);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    EXPECT_EQ(report.find("NaN"), std::string::npos);
    EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
    EXPECT_NEAR(Report_Value(report, "Transition depth Xr"), 5.0, 1e-12);
    EXPECT_EQ(Report_Value(report, "Positive-y, static pu"), 0.0);
}

TEST_F(SoftClay_Test, ZeroStrengthBelowTheFirstNodeIsInputError12) {
    Cohesion_Soil(1) = Cohesion_Soil(2) = 0.0;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 112);
    const std::string messages = capture->Messages();
    EXPECT_NE(messages.find("p-y curve using the Matlock soft clay criteria."), std::string::npos);
    EXPECT_NE(capture->Report().find("Problem:  A negative or zero value of cohesion was input for a soft clay soil."),
              std::string::npos);
}

TEST_F(SoftClay_Test, ZeroYMultiplierIsRuntimeError34) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 1.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.0;
    Y_Node(1) = 0.1;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 234);
    EXPECT_NE(capture->Report().find(
                  "The computed value of soil modulus computed in soft clay is not-a-number for node number 1"),
              std::string::npos);
}

TEST_F(SoftClay_Test, StrengthThatIsNotANumberGivesRuntimeError33AtRest) {
    // No deflection takes the limiting modulus, which a strength that is not a number spoils.
    Cohesion_Soil(1) = std::nan("");
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 233);
    EXPECT_NE(capture->Report().find(
                  "The default value of soil modulus computed in soft clay is not-a-number for node number 1"),
              std::string::npos);
}

TEST_F(SoftClay_Test, StrainFactorTooSmallForAFiniteModulusIsRuntimeError33) {
    // e50 = 1e-308 leaves y50 = 6e-307 in: the tangent at rest, 0.0108 pu / (3e-5 y50),
    // overflows. An infinite spring would pin the node and pass every later test.
    E50_Soil(1) = E50_Soil(2) = 1e-308;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 233);
    EXPECT_NE(capture->Report().find(
                  "The default value of soil modulus computed in soft clay is not-a-number for node number 1"),
              std::string::npos);
}

TEST_F(SoftClay_Test, CurveThatOverflowsIsRuntimeError33InBothModes) {
    // y50 = 2.5 x 1e308 x 24 in overflows, and so does pu = 9 c b of a 1e308 in pile:
    // the printed curve would be infinite deflections or resistances against
    // not-a-number ones, the modulus a silent zero or an infinite spring.
    struct Case {
        const char* what;
        double e50, b;
    };
    const Case cases[] = {{"epsilon-50", 1e308, 24.0}, {"width", 0.01, 1e308}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool print : {false, true}) {
            capture.reset();  // its channels close before the next capture opens them
            SetUp();
            E50_Soil(1) = E50_Soil(2) = c.e50;
            for (int p = 1; p <= 2; ++p) Pile_Point_Props(p, i_Prop_b) = c.b;
            if (print) {
                Set_Printed_Depths({120.0});
                Run_Layer(1);
            } else {
                Y_Node(11) = 0.1;
                Compute();
            }
            EXPECT_EQ(errors_values.i_Error_Number, 233);
            const std::string report = capture->Report();
            EXPECT_NE(report.find("The value of y50 or pu computed in soft clay is not a finite number for node number 1"),
                      std::string::npos);
            EXPECT_EQ(report.find("Not-a-Number"), std::string::npos);
        }
    }
}

TEST_F(SoftClay_Test, StrengthAboveTheRangeWarnsInsideALayerOnly) {
    Set_Layers({{Soil_Model_SoftClay, 0.0, 120.0, 50 * pcf, 50 * pcf, 1300 * psf, 1300 * psf, 0.01, 0.01},
                {Soil_Model_SoftClay, 120.0, 600.0, 50 * pcf, 50 * pcf, 1300 * psf, 1300 * psf, 0.01, 0.01}});
    Compute();  // nodes 1..10 in layer 1, the interface node 11 heads layer 2
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(i_Warning_Count(3041), 10) << "once per node";
    dispatch_values.i_First_Node_Cur_Layer = dispatch_values.i_Last_Node_Cur_Layer = 11;
    dispatch_values.Cur_Model_Name = Layer_Model_Name(2);
    int a = 2;
    Call_PY_Criterion_By_Name(a);
    EXPECT_EQ(i_Warning_Count(3041), 10) << "no warning at the interface";
}

TEST_F(SoftClay_Test, DefaultE50OfA400PsfClayIsPrinted) {
    Cohesion_Soil(1) = Cohesion_Soil(2) = 400 * psf;
    E50_Soil(1) = E50_Soil(2) = 0.0;
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    const std::string report = capture->Report();
    EXPECT_NE(Line_Starting(report, "Epsilon_50").find("      0.0200"), std::string::npos);
    EXPECT_NEAR(Report_Value(report, "y_50"), 2.5 * 0.02 * 24.0, 1e-12);
}

}  // namespace
}  // namespace varek::test
