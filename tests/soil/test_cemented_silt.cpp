/*
 * Checks the cemented silt p-y criterion against hand-worked numbers, through the text it prints
 * and the node moduli it stores. Each test fills the global soil tables and then runs the layer in
 * one of two ways. Set_Printed_Depths followed by Run_Layer prints whole curves, which are read
 * back from the report and plot channels; Compute maps the pile nodes to layers and leaves secant
 * moduli in Es_Node. Soil and pile have to be in place before the printed depths, because those
 * overwrite the first entries of X_Node and switch print mode on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

// c 500 psf, phi 30 degrees, gamma' 60 pcf, k left 0 (250 + 20 = 270 pci), b 24 in;
// nodes every 12 in. Expected values from the criterion's formulas worked by hand.
class CemSilt_Test : public Soil_Test {
protected:
    // The base SetUp goes first because it opens the capture and clears the global state. 480 in
    // over 40 increments gives 41 nodes, node i at 12(i - 1) in, so node 11 lies at 120 in and
    // node 21 at 240 in.
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Soil(500 * psf, 500 * psf, 0.0, 0.0);
        Set_Pile(480.0, 24.0, 40);
        i_Dist_Load_Points(0) = 0;
    }
    // Set_Layers writes neither the friction angle nor K_Soil_Top and K_Soil_Bottom, so they are
    // set here; otherwise values from an earlier case would stay in the global tables. Phi goes
    // back to 30 on each call, so a test that wants another angle sets it afterwards.
    static void Set_Soil(double c_top, double c_bottom, double k_top, double k_bottom) {
        Set_Layers({{Soil_Model_Cem_Silt, 0.0, 480.0, 60 * pcf, 60 * pcf, c_top, c_bottom}});
        Phi_Soil(1) = Phi_Soil(2) = 30.0;
        K_Soil_Top(1) = k_top;
        K_Soil_Bottom(1) = k_bottom;
    }
    // Run_Layer takes its node range from the layer table, so the nodes have to be assigned again
    // after any change to the layers.
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
    void Restart_Capture() {
        // The old capture is destroyed before the new one is built. A plain assignment would
        // construct the second while the first was still alive, with both on the same channels.
        capture.reset();
        capture = std::make_unique<Channel_Capture>();
    }
};

// Follows one full curve at x = 120 in, first through the intermediate values in the report and
// then through the plotted points. On level ground there is a single direction, so no direction
// line is expected.
TEST_F(CemSilt_Test, StaticTypeOneCurveAtTenFeet) {
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NE(report.find("p-y Curve Computed Using the Static Criteria for Cemented Silt"), std::string::npos);
    struct Value {
        const char* label;
        double v, tol;
    };
    // The values build on each other. Pu = 0.88 x 1222.519 + 558.333 = 1634.150 and Pm = 1.5 x
    // 1222.519 + 558.333 = 2392.112. The slope is (1634.150 - 2392.112) / (0.9 - 0.4) = -1515.92,
    // the exponent is 2392.112 / (1515.92 x 0.4) = 3.945, and yk = 1347.731 / (270 x 120) = 0.0416
    // in. The trailing blank in labels such as "yk " keeps the prefix match from taking a longer
    // name.
    const Value values[] = {
        {"k (interp. from input)", 270.0, 5e-4},
        {"A parameter", 0.88, 5e-6},
        {"B parameter", 0.5, 5e-6},
        {"x/B ratio", 5.0, 5e-4},
        {"Pu,phi ", 1222.519, 5e-4},
        {"Pu,c ", 558.333, 5e-4},
        {"Pm = 1.5 Pu,phi + 1.0 Pu,c", 2392.112, 5e-4},
        {"Pu = A Pu,phi + Pu,c", 1634.150, 5e-4},
        {"Slope m from point m to point u", -1515.92349, 5e-5},
        {"Parabola exponent n", 3.94497, 5e-6},
        {"yk ", 0.04160, 5e-6},
        {"ym = b/60", 0.4, 5e-6},
        {"yu = 3b/80", 0.9, 5e-6},
    };
    for (const Value& v : values) EXPECT_NEAR(Label_Value(report, v.label), v.v, v.tol) << v.label;
    EXPECT_NE(report.find("\nThis is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.\n"),
              std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Direction of movement"), "");
    // The same cohesion is printed in both units, 500 / 144 = 3.472 psi. The label is padded to 55
    // characters so that the "=" falls in its fixed column.
    EXPECT_NE(report.find("\nUndrained cohesion             " + std::string(24, ' ') +
                          "=        3.472 psi\n"
                          "Undrained cohesion           " +
                          std::string(26, ' ') + "=      500.000 psf\n"),
              std::string::npos);

    // The 17 points are the origin, yk at index 1, 13 equal steps along the parabola to ym at
    // index 14, yu at index 15 and a last point at 1.05 yu on the flat tail. Index 6 is five steps
    // past yk: 0.0416 + 5 x 0.02757 = 0.1794 in.
    const auto pts = Line8_Points(plot);
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    EXPECT_NEAR(pts[1].first, 0.04159663640134229, 1e-7 * 0.0416);
    EXPECT_NEAR(pts[1].second, 1347.7310194034899, 1e-6 * 1347.7);
    EXPECT_NEAR(pts[6].first, 0.17944408393928754, 1e-7 * 0.18);  // on the parabola
    EXPECT_NEAR(pts[6].second, 1952.2471414988029, 1e-6 * 1952.2);
    EXPECT_NEAR(pts[14].first, 0.4, 1e-12);
    EXPECT_NEAR(pts[14].second, 2392.111745637702, 1e-6 * 2392.1);
    EXPECT_NEAR(pts[15].first, 0.9, 1e-12);
    EXPECT_NEAR(pts[15].second, 1634.1500018852294, 1e-6 * 1634.2);
    EXPECT_NEAR(pts[16].first, 0.945, 1e-12);
    EXPECT_NEAR(pts[16].second, 1634.150, 5e-4);
    EXPECT_NE(plot.find("Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for cemented c-phi"), std::string::npos);
}

// Lower k values make the initial line miss the parabola. With k = 30 it has slope 30 x 120 = 3600
// and meets the falling line at (2392.112 + 1515.92 x 0.4) / (3600 + 1515.92) = 0.5861 in, between
// ym and yu. With k = 10 it carries only 1200 x 0.9 = 1080 lb/in at yu, less than Pu, so it runs
// on to 1634.15 / 1200 = 1.3618 in.
TEST_F(CemSilt_Test, TriLinearAndBiLinearShapes) {
    struct Case {
        double k;
        const char* line;
        // Counted from 1. In type 2, point 15 is the intersection and point 8 lies halfway to it;
        // in type 3, point 16 is the corner and point 8 is 7/15 of the way there.
        int k_point;  // a printed point and its resistance
        double y, p;
    };
    const Case cases[] = {
        {30.0, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.", 15, 0.5861075029685502, 2109.9870106867806},
        {30.0, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.", 8, 0.2930537514842751, 1054.9935053433903},
        {10.0, "This is a type 3 (bi-linear) curve with Yu < Yur.", 8, 0.6355027785109225, 762.603334213107},
        {10.0, "This is a type 3 (bi-linear) curve with Yu < Yur.", 16, 1.3617916682376912, 1634.1500018852294},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Restart_Capture();
        Set_Soil(500 * psf, 500 * psf, c.k, c.k);
        Set_Printed_Depths({120.0});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_NE(capture->Report().find(std::string("\n") + c.line + "\n"), std::string::npos);
        const auto pts = Line8_Points(capture->Plot());
        ASSERT_EQ(pts.size(), 17u);
        EXPECT_NEAR(pts[c.k_point - 1].first, c.y, 1e-7 * c.y);
        EXPECT_NEAR(pts[c.k_point - 1].second, c.p, 1e-6 * c.p);
    }
}

// An input k of 0 asks for the default, a cohesion part plus a friction part. Cyclic loading
// lowers the cohesion part, 500 to 200 in the first two rows, and leaves the 90 from friction
// alone. The SI rows are 250 + 25 and 400 + 125 pci times about 271.447.
TEST_F(CemSilt_Test, SubgradeModulusDefaultAndInput) {
    struct Case {
        int units;
        double c, gamma, phi;
        bool cyclic;
        double k;
    };
    const Case cases[] = {
        {i_Units_USCS, 10.0, 0.06, 33.0, false, 590.0},   // 500 + 90
        {i_Units_USCS, 10.0, 0.06, 33.0, true, 290.0},    // 200 + 90
        {i_Units_USCS, 30.0, 0.03, 40.0, false, 2125.0},  // 2000 + 125
        {i_Units_SI, 40.0, 13.0, 25.0, false, 67861.8 + 6786.18},
        {i_Units_SI, 100.0, 10.0, 38.0, true, 108578.9 + 33930.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        // Label_Value reads the first matching line, so without a fresh capture each case would
        // see the k of the first one.
        Restart_Capture();
        options_values.IUNITS = c.units;
        Set_Unit_Labels(options_values.IUNITS);
        options_values.b_Loading_CYCLIC = c.cyclic;
        Set_Layers({{Soil_Model_Cem_Silt, 0.0, 480.0, c.gamma, c.gamma, c.c, c.c}});
        Phi_Soil(1) = Phi_Soil(2) = c.phi;
        K_Soil_Top(1) = K_Soil_Bottom(1) = 0.0;
        Set_Printed_Depths({120.0});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_NEAR(Label_Value(capture->Report(), "k (interp. from input)"), c.k, 5e-4);
    }
    // A bottom k of 0 takes the top, in the layer table too.
    Restart_Capture();
    options_values.IUNITS = i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    options_values.b_Loading_CYCLIC = false;
    Set_Soil(500 * psf, 500 * psf, 100.0, 0.0);
    // Two depths show that k is constant over the layer: interpolating from 100 down to 0 would
    // print 75 at 120 in and 25 at 360 in.
    Set_Printed_Depths({120.0, 360.0});
    Run_Layer(1);
    EXPECT_EQ(K_Soil_Bottom(1), 100.0);
    int lines = 0;
    for (const std::string& l : Channel_Capture::Lines(capture->Report()))
        lines += l == "k (interp. from input)" + std::string(33, ' ') + "=      100.000 pci";
    EXPECT_EQ(lines, 2);
}

// Checks the stored modulus with p and y multipliers and a soil movement, at a displaced node and
// at one at rest. The modifier table holds equal values at 0 and 480 in, so the multipliers are
// the same over the whole pile.
TEST_F(CemSilt_Test, SecantModulusAndTheValueAtRest) {
    Set_Soil(500 * psf, 500 * psf, 0.0, 0.0);
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 480.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    Y_Node(11) = -1.2;  // y = |-1.2 - 0.1| / 2 = 0.65 in on the falling line: p = 2013.131
    Y_Node(21) = 0.0;   // at rest: kx = 270 x 240 without the multipliers
    options_values.b_UseSoilMovement_ONE = true;
    Y_Soil_Node(11) = 0.1;
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    // The curve is entered at 0.65 in, but the modulus belongs to the real relative deflection of
    // 1.3 in, hence the further division by 2: 0.5 x 2013.131 / 1.3 = 774.28 psi.
    EXPECT_NEAR(Es_Node(11), 0.5 * 2013.1308737614656 / 0.65 / 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(Es_Node(21), 270.0 * 240.0);
    // The soil movement comes back as a node load, 0.1 in x 774.28 = 77.43 lb/in.
    EXPECT_NEAR(Q_Node_Load(11), 0.1 * Es_Node(11), 1e-9);
    EXPECT_EQ(capture->Messages().find("An error ocurred"), std::string::npos);
}

// A p multiplier of -0.5 turns the modulus at node 11 into -0.5 x 2013.131 / 0.65 = -1548.6 psi.
// The value is stored and a message written, but the error number stays 0.
TEST_F(CemSilt_Test, NegativeModulusIsOnlyReported) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 480.0;
    P_Multiplier(1) = P_Multiplier(2) = -0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 1.0;
    Y_Node(11) = 0.65;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), -0.5 * 2013.1308737614656 / 0.65, 1e-6);
    EXPECT_NE(capture->Messages().find("An error ocurred\n"), std::string::npos);
}

TEST_F(CemSilt_Test, NoCohesionAtTheLayerTopGivesAZeroCurveThere) {
    // c from 0 at the top to 500 psf at the bottom: the top node (the ground surface)
    // has neither strength nor stiffness, and every node gets a finite modulus.
    Set_Soil(0.0, 500 * psf, 0.0, 0.0);
    // Deflections run from 0.49 down to 0.09 in, so no node is at rest and each modulus comes from
    // the curve.
    for (int i = 1; i <= 41; ++i) Y_Node(i) = 0.5 - 0.01 * i;
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Es_Node(1), 0.0);
    for (int i = 1; i <= 41; ++i) EXPECT_TRUE(std::isfinite(Es_Node(i))) << i;
    EXPECT_GT(Es_Node(11), 0.0);

    // The printed pass comes after Compute because it overwrites X_Node(1) and turns print mode
    // on. At depth 0 both Pu and kx are zero, so a corner deflection taken as Pu / kx would be 0 /
    // 0; the report has to stay free of not-a-number.
    Set_Printed_Depths({0.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    EXPECT_EQ(report.find("Not-a-Number"), std::string::npos) << report;
    EXPECT_NE(report.find("This is a type 3 (bi-linear) curve with Yu < Yur."), std::string::npos);
    for (const auto& pt : Line8_Points(capture->Plot())) EXPECT_EQ(pt.second, 0.0);
}

// The numbers under 200 are input errors and those above are runtime errors, with the last two
// digits printed: 148 appears as Input Data Error No. 48 and 223 as Runtime Error No. 23. Zero
// cohesion gives 148 on level ground but 111 on a slope equal to phi, while the same slope with
// cohesion is accepted.
TEST_F(CemSilt_Test, InputErrors) {
    struct Case {
        const char* what;
        double c_top, c_bottom, phi, slope_degrees;
        int error;
        const char* text;
    };
    const Case cases[] = {
        {"no cohesion below the top", 0.0, 0.0, 30.0, 0.0, 148,  // accepted at the top node, not at the next
         "Problem:  A negative or zero value of cohesion was input for Layer 1,\n"
         "          a soil defined as cemented silt.\n\n"
         "          Layer = 1, Depth = 12.000 in, c = .0000 psi\n"},
        {"no friction", 500 * psf, 500 * psf, 0.0, 0.0, 110,
         "Problem:  A negative or zero value was input for the friction angle for a silt.\n"},
        {"slope steeper than phi", 500 * psf, 500 * psf, 30.0, 31.0, 223,
         "than the angle of friction for cemented silt for layer 1.\n"},
        {"slope of phi without cohesion", 0.0, 0.0, 30.0, 30.0, 111,
         "curve using the criteria for silt for layer 1.\n"},
        {"slope of phi with cohesion", 500 * psf, 500 * psf, 30.0, 30.0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart_Capture();
        // The error number is global and would otherwise carry over into the next case. The slope
        // needs no reset, since each row writes it.
        errors_values.i_Error_Number = 0;
        Set_Soil(c.c_top, c.c_bottom, 0.0, 0.0);
        Phi_Soil(1) = Phi_Soil(2) = c.phi;
        // With no pile batter the two angles are equal; both are in radians.
        other_blocks_values.Slope_Minus_Batter = other_blocks_values.Ground_Slope_Angle =
            c.slope_degrees * 3.141592653589793 / 180.0;
        // A nonzero deflection at every node keeps the run off the at-rest value.
        Y_Node.fill(0.1);
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, c.error);
        if (c.error == 0) continue;
        const std::string report = capture->Report(), messages = capture->Messages();
        const std::string heading =
            std::string(c.error < 200 ? "**** Input Data Error No. " : "**** Runtime Error No. ") +
            std::to_string(c.error % 100) + " ****";
        EXPECT_NE(report.find(heading), std::string::npos);
        EXPECT_NE(report.find(c.text), std::string::npos) << report;
        EXPECT_NE(messages.find(c.text), std::string::npos);
    }
}

// Error 246 is printed as runtime error 46, together with the data of the layer. There is only one
// layer, so no equivalent depth of its top is reported.
TEST_F(CemSilt_Test, NoCurveShapeIsRuntimeError46) {
    // A negative k at the bottom gives a negative initial stiffness deep in the layer.
    Set_Soil(500 * psf, 500 * psf, 100.0, -10000.0);
    Y_Node.fill(0.1);
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 246);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("**** Runtime Error No. 46 ****\n\n"
                          "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.\n"
                          "Solution: Check the input data for the cemented c-phi soil layers.\n\n"
                          "Soil Layer Number  "),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("\nUndrained cohesion                                     =        3.472 psi\n"
                          "Undrained cohesion                                     =      500.000 psf\n"),
              std::string::npos);
    EXPECT_EQ(report.find("Equiv. depth of top"), std::string::npos);
    EXPECT_NE(report.find("Varek ended prematurely due to runtime error number RUN00010"), std::string::npos);
    EXPECT_NE(capture->Messages().find("**** Runtime Error No. 46 ****"), std::string::npos);
}

TEST_F(CemSilt_Test, SlopingGroundPrintsBothDirections) {
    // 10 degrees of slope: the (+) curve meets less resistance than the (-) one.
    other_blocks_values.Ground_Slope_Angle = other_blocks_values.Slope_Minus_Batter = 10.0 * 3.141592653589793 / 180.0;
    dispatch_values.i_Num_PY_Directions = 2;
    Set_Printed_Depths({120.0});
    dispatch_values.i_Num_PY_Directions = 2;
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    // Line_Starting would return only the first match, so the loop gathers one Pu per direction,
    // positive first. The level-ground value of 1634.15 lies between the two.
    std::vector<double> pu;
    for (const std::string& l : Channel_Capture::Lines(report))
        if (l.rfind("Pu = A Pu,phi + Pu,c", 0) == 0) pu.push_back(std::stod(l.substr(57)));
    ASSERT_EQ(pu.size(), 2u);
    EXPECT_NEAR(pu[0], 1208.331147117247, 5e-4);
    EXPECT_NEAR(pu[1], 2470.6484340573397, 5e-4);
    EXPECT_NE(report.find("Direction of movement      " + std::string(28, ' ') + "=     Positive"), std::string::npos);
    EXPECT_NE(report.find("Direction of movement      " + std::string(28, ' ') + "=     Negative"), std::string::npos);
    EXPECT_NE(plot.find("Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2"),
              std::string::npos);
    // Two curves of 17 points each.
    EXPECT_EQ(Line8_Points(plot).size(), 34u);
}

// 480 in, 24 in and 120 in become 12.192, 0.6096 and 3.048 m. The expected points are the US ones
// scaled by 0.0254 for y and 0.175127 for p, so a US constant left unconverted in the SI path
// would show up here.
TEST_F(CemSilt_Test, SiRunIsTheSameSoilConverted) {
    // The US curve at 10 ft with k = 270 pci against the same soil in SI units.
    options_values.IUNITS = i_Units_SI;
    Set_Unit_Labels(options_values.IUNITS);
    const double kPa = 6.894757293168, kNm3 = 271.4471311;
    Set_Layers(
        {{Soil_Model_Cem_Silt, 0.0, 12.192, 60 * pcf * kNm3, 60 * pcf * kNm3, 500 * psf * kPa, 500 * psf * kPa}});
    Phi_Soil(1) = Phi_Soil(2) = 30.0;
    // Giving k directly keeps the choice of the default out of the comparison.
    K_Soil_Top(1) = K_Soil_Bottom(1) = 270.0 * kNm3;
    // Set_Pile refills X_Node, so it has to come before the printed depths.
    Set_Pile(12.192, 0.6096, 40);
    Set_Printed_Depths({3.048});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NE(Line_Starting(capture->Report(), "Pile diameter").find("=      609.600 mm"), std::string::npos);
    const auto pts = Line8_Points(capture->Plot());
    ASSERT_EQ(pts.size(), 17u);
    const double kN_per_m_per_lb_per_in = 0.17512683524647645;
    EXPECT_NEAR(pts[1].first, 0.04159663640134229 * 0.0254, 1e-7 * 0.0011);
    EXPECT_NEAR(pts[1].second, 1347.7310194034899 * kN_per_m_per_lb_per_in, 1e-6 * 236.0);
    EXPECT_NEAR(pts[16].second, 1634.1500018852294 * kN_per_m_per_lb_per_in, 1e-6 * 286.0);
    EXPECT_NE(capture->Plot().find("): y(m),  p(kN/m),  for cemented c-phi"), std::string::npos);
}

// Layer 2 starts at a true depth of 120 in and an equivalent depth of 60 in. A point at 240 in is
// therefore treated as lying at 60 + (240 - 120) = 180 in, which is 15 ft and an x/B of 180 / 24 =
// 7.5.
TEST_F(CemSilt_Test, LowerLayerUsesTheEquivalentDepth) {
    Set_Layers({{Soil_Model_Cem_Silt, 0.0, 120.0, 60 * pcf, 60 * pcf, 500 * psf, 500 * psf},
                {Soil_Model_Cem_Silt, 120.0, 480.0, 60 * pcf, 60 * pcf, 500 * psf, 500 * psf}});
    // Two layers have four soil points, and all of them need an angle; k is set only for layer 2,
    // the one that is run.
    Phi_Soil.fill(30.0);
    K_Soil_Top(2) = K_Soil_Bottom(2) = 0.0;
    X_Equivalent(2) = 60.0;
    Set_Printed_Depths({240.0});
    Run_Layer(2);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report();
    EXPECT_NEAR(Label_Value(report, "Equiv. depth of p-y curve below ground surface"), 15.0, 5e-4);  // 60 + 120 in
    EXPECT_NEAR(Label_Value(report, "Equiv. depth of top of Layer 2 below ground surface"), 5.0, 5e-4);
    EXPECT_NEAR(Label_Value(report, "x/B ratio"), 7.5, 5e-4);

    // Below rock the true depth applies.
    Restart_Capture();
    // X_Equivalent(2) still holds 60, yet with a rock layer counted the report gives 240 in = 20
    // ft.
    dispatch_values.i_Rock_Layer_Count = 1;
    Set_Printed_Depths({240.0});
    Run_Layer(2);
    EXPECT_NEAR(Label_Value(capture->Report(), "Equiv. depth of p-y curve below ground surface"), 20.0, 5e-4);
}

}  // namespace
}  // namespace varek::test
