// The two sand criteria: "Sand" (Reese) and "API Sand".
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf
constexpr double Pi = 3.141592653589793;

double Report_Value(const std::string& report, const std::string& label) {
    const std::string line = Line_Starting(report, label);
    return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
}

// One layer of sand from the pile head, 35 degrees, 60 pcf, default k, b = 24 in; the
// values at 10 ft come from a script written from the formulas.
class Sand_Test : public Soil_Test {
protected:
    void Profile(int code, double phi_top = 35.0, double phi_bottom = 35.0) {
        Set_Layers({{code, 0.0, 600.0, 60 * pcf, 60 * pcf}});
        Phi_Soil(1) = phi_top;
        Phi_Soil(2) = phi_bottom;
        K_Soil_Top(1) = K_Soil_Bottom(1) = 0.0;
        Set_Pile(480.0, 24.0, 40);  // node 11 at 10 ft
        i_Dist_Load_Points(0) = 0;
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
    // p at a relative deflection y of node 11 (at rest: the modulus), in compute mode.
    static double p_at_10_ft(double y) {
        options_values.ib_PrintPYCurves = 0;
        Set_Pile(480.0, 24.0, 40);
        Y_Node.fill(0.0);
        Y_Node(11) = y;
        Compute();
        return y != 0.0 ? Es_Node(11) * y : Es_Node(11);
    }
    void Print_At_10_ft() {
        Set_Printed_Depths({120.0});
        Run_Layer(1);
    }
};

TEST_F(Sand_Test, ApiSandMatchesTheScript) {
    Profile(Soil_Model_API_Sand);
    EXPECT_NEAR(p_at_10_ft(0.1), 911.741, 5e-4);
    EXPECT_NEAR(p_at_10_ft(0.5), 1638.077, 5e-4);
    EXPECT_NEAR(p_at_10_ft(0.0), 85.616 * 120.0, 0.05);  // at rest: k z

    Print_At_10_ft();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const std::string report = capture->Report(), plot = capture->Plot();
    const struct {
        const char* label;
        double value;
    } lines[] = {{"C1 ", 2.97045},   {"C2 ", 3.41918},    {"C3 ", 53.79345}, {"Pus ", 1827.142}, {"Pud ", 5379.345},
                 {"Pu ", 1827.142},  {"A  ", 0.9},        {"k_py", 85.616},  {"Angle of friction", 35.0},
                 {"Average effective unit weight", 60.0}, {"Equiv. depth of p-y curve below ground surface", 10.0}};
    for (const auto& l : lines) EXPECT_NEAR(Report_Value(report, l.label), l.value, 5e-6 + 1e-9 * l.value) << l.label;
    EXPECT_NE(report.find("This p-y curve is computed using the equivalent depth.\n"), std::string::npos);
    EXPECT_NE(report.find("\nThe above p-y curve was computed using the internal default value of k.\n"),
              std::string::npos);

    // 17 points spaced pu (pi / 16) A / (k z), ending where tanh is 0.996.
    const auto points = Line8_Points(plot);
    ASSERT_EQ(points.size(), 17u);
    const double dy = points[1].first;
    EXPECT_NEAR(dy, 0.0314273, 1e-7);
    for (int k = 1; k <= 17; ++k) EXPECT_NEAR(points[k - 1].first, (k - 1) * dy, 1e-6) << k;
    EXPECT_NEAR(points[16].second, 0.9 * 1827.142 * std::tanh(Pi), 2e-3);
    EXPECT_NE(plot.find("Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for API sand"), std::string::npos);
    // The table change the criterion makes: a layer on the default k keeps 0 in both.
    EXPECT_EQ(K_Soil_Top(1), 0.0);
    EXPECT_EQ(K_Soil_Bottom(1), 0.0);
}

TEST_F(Sand_Test, ReeseSandMatchesTheScript) {
    struct Case {
        bool cyclic;
        double A, B, n, yk;
    };
    const Case cases[] = {{false, 0.88, 0.50, 1.64474, 0.008632}, {true, 0.88, 0.55, 2.08333, 0.026655}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyclic ? "cyclic" : "static");
        capture.reset();
        SetUp();
        Profile(Soil_Model_Sand);
        options_values.b_Loading_CYCLIC = c.cyclic;
        Print_At_10_ft();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report();
        EXPECT_NEAR(Report_Value(report, c.cyclic ? "A (cyclic)" : "A (static)"), c.A, 0.0);
        EXPECT_NEAR(Report_Value(report, c.cyclic ? "B (cyclic)" : "B (static)"), c.B, 0.0);
        EXPECT_NEAR(Report_Value(report, "n = "), c.n, 5e-5);
        EXPECT_NEAR(Report_Value(report, "Pst"), 1827.142, 5e-4);
        EXPECT_NEAR(Report_Value(report, "Psd"), 5379.345, 5e-4);
        EXPECT_NE(Line_Starting(report, "Ps = Pst (shallow controls)"), "");
        EXPECT_NE(report.find("This curve has the normal shape where Yk < Ym < Yu.\n"), std::string::npos);
        EXPECT_NE(report.find("\nThe above p-y curve was computed using internal default values of k.\n"),
                  std::string::npos);
        if (!c.cyclic) {
            const struct {
                const char* label;
                double value;
            } lines[] = {{"Pu = A Ps", 1607.885}, {"Pm = B ps", 913.571}, {"m = ", 1388.628},
                         {"C = ", 1594.740},      {"Pk ", 88.683},        {"Ym = b/60", 0.4},
                         {"Yu = 3b/80", 0.9},     {"Maximum Es value", 85.616 * 120.0}};
            for (const auto& l : lines) EXPECT_NEAR(Report_Value(report, l.label), l.value, 5e-4 + 5e-6 * l.value) << l.label;
            EXPECT_EQ(Line_Starting(report, "Maximum Es value").substr(69), " lb/in/in");
        }
        // The initial line k z y holds up to yk and no further.
        const double kz = p_at_10_ft(0.0);
        EXPECT_NEAR(kz, Report_Value(report, "Maximum Es value"), 5e-4);
        EXPECT_NEAR(p_at_10_ft(0.995 * c.yk) / (0.995 * c.yk), kz, 1e-9 * kz);
        EXPECT_LT(p_at_10_ft(1.005 * c.yk) / (1.005 * c.yk), kz);
    }
    // Between ym and yu the straight line Pm + m (y - ym).
    options_values.b_Loading_CYCLIC = false;
    EXPECT_NEAR(p_at_10_ft(0.65), 1260.728, 5e-4);
}

TEST_F(Sand_Test, ReeseSandPrintedPointsFollowTheShape) {
    // Normal shape: yk, then eleven steps to ym, 13 b / 480, yu, 1.2 yu, 1.4 yu.
    Profile(Soil_Model_Sand);
    Print_At_10_ft();
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    const double yk = points[1].first;
    EXPECT_NEAR(yk, 0.008632, 5e-7);
    EXPECT_NEAR(points[12].first, 0.4, 1e-9);
    EXPECT_NEAR(points[6].first, yk + 5 * (0.4 - yk) / 11.0, 1e-8);
    const double tail[][2] = {{0.65, 1260.728}, {0.9, 1607.885}, {1.08, 1607.885}, {1.26, 1607.885}};
    for (int k = 14; k <= 17; ++k) {
        EXPECT_NEAR(points[k - 1].first, tail[k - 14][0], 1e-7) << k;
        EXPECT_NEAR(points[k - 1].second, tail[k - 14][1], 5e-4) << k;
    }
}

TEST_F(Sand_Test, ReeseSandOnTheInitialLineEndsAtThePointWhereItReachesPu) {
    // A soft initial modulus: k = 1 pci, k z = 120 lb/in per in, reaches Pu = 1607.885
    // at yA = 13.4 in, beyond yu and yk: the bi-linear shape, points (k - 1) yA / 14
    // on the line, then yA and 1.2, 1.4 yA ... where the line still limits: (yA, Pu)
    // and (1.025 yu + yA, Pu).
    Profile(Soil_Model_Sand);
    K_Soil_Top(1) = K_Soil_Bottom(1) = 1.0;
    Print_At_10_ft();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NE(capture->Report().find("This curve has a bi-linear shape because Ym < Yu < Yk.\n"), std::string::npos);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    const double yA = 1607.885 / 120.0;
    EXPECT_NEAR(points[7].first, 7 * yA / 14.0, 1e-5);
    EXPECT_NEAR(points[7].second, 120.0 * 7 * yA / 14.0, 1e-3);
    EXPECT_NEAR(points[14].first, yA, 1e-5);
    EXPECT_NEAR(points[15].first, 1.2 * yA, 1e-5);  // beyond yA the curve is Pu itself
    EXPECT_NEAR(points[16].second, 1607.885, 5e-4);
}

TEST_F(Sand_Test, SandAtTheGroundSurfaceAndAboveIt) {
    // z = 0: nothing resists; z < 0 (a depth above the ground): p = 0, Es = 0.
    for (const int code : {Soil_Model_Sand, Soil_Model_API_Sand}) {
        Profile(code);
        Set_Layers({{code, 24.0, 600.0, 60 * pcf, 60 * pcf}});
        Phi_Soil(1) = Phi_Soil(2) = 35.0;
        Y_Node.fill(0.1);
        dispatch_values.i_First_Node_Cur_Layer = 1;  // node 1 at the pile head, 24 in above the ground
        dispatch_values.i_Last_Node_Cur_Layer = 3;   // node 3 at the ground surface
        dispatch_values.Cur_Model_Name = Layer_Model_Name(1);
        int a = 1;
        Call_PY_Criterion_By_Name(a);
        ASSERT_EQ(errors_values.i_Error_Number, 0) << code;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(Es_Node(i), 0.0) << code << " node " << i;
    }
}

TEST_F(Sand_Test, MovementWithinTheToleranceOfZeroCountsAsPositive) {
    // On sloping ground the wedge depends on the direction of movement, taken from the
    // node's deflection; a deflection of 1e-16 (the pile at rest, the soil moving) acts
    // as a positive one.
    const double theta = 10.0 * Pi / 180.0;
    for (const int code : {Soil_Model_Sand, Soil_Model_API_Sand}) {
        Profile(code);
        other_blocks_values.Ground_Slope_Angle = other_blocks_values.Slope_Minus_Batter = theta;
        const double Es_positive = (p_at_10_ft(0.1), Es_Node(11));
        const double Es_negative = (p_at_10_ft(-0.1), Es_Node(11));
        EXPECT_NE(Es_positive, Es_negative) << code;
        Y_Node.fill(0.0);
        Y_Node(11) = 1e-16;
        Y_Soil_Node(11) = -0.1;
        Compute();
        EXPECT_NEAR(Es_Node(11), Es_positive, 1e-12 * Es_positive) << code;
        Y_Soil_Node.fill(0.0);
    }
}

TEST_F(Sand_Test, FrictionAngleChecks) {
    // Reese sand: 0 at any depth is input error 8, on the run-message file only.
    Profile(Soil_Model_Sand, 0.0, 0.0);
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 108);
    const std::string block8 =
        "**** Input Data Error No. 8 ****\n\nAn error was detected in the input data for friction angle.\n"
        "Problem:  Zero was input for the friction angle for a sand when computing \n"
        "          a p-y curve using the Reese et al. criteria.\n\n"
        "Solution: Check values of soil strength values and revise the input data.\n";
    EXPECT_NE(capture->Messages().find(block8), std::string::npos);
    EXPECT_EQ(capture->Report().find("Input Data Error No. 8"), std::string::npos);

    // Outside 20..48 degrees: counted at every evaluation, the run goes on; the Reese
    // sand writes its block, the API sand none.
    struct Case {
        int code, warning;
        bool block;
    };
    for (const Case c : {Case{Soil_Model_Sand, 302, true}, Case{Soil_Model_API_Sand, 303, false}}) {
        capture.reset();
        SetUp();
        Profile(c.code, 50.0, 50.0);
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_EQ(i_Warning_Count(c.warning), 41) << c.code;
        const bool written =
            capture->Messages().find("An unreasonable value for friction angle was input for a Reese sand layer. \n"
                                     "The input value is either smaller than 20 degrees or higher than 48 degrees.\n") !=
            std::string::npos;
        EXPECT_EQ(written, c.block) << c.code;
    }

    // API sand: a zero angle passes at the layer's first node and stops the run at the
    // second (input error 1); where it passes, no resistance and no not-a-number.
    capture.reset();
    SetUp();
    Set_Layers({{Soil_Model_API_Sand, 0.0, 120.0, 60 * pcf, 60 * pcf}, {Soil_Model_API_Sand, 120.0, 600.0, 60 * pcf, 60 * pcf}});
    Phi_Soil(1) = Phi_Soil(4) = 35.0;
    Phi_Soil(2) = Phi_Soil(3) = 0.0;  // 0 on both sides of the interface at node 11
    Set_Pile(480.0, 24.0, 40);
    Y_Node.fill(0.1);
    int n = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Layers(n);
    dispatch_values.i_First_Node_Cur_Layer = dispatch_values.i_Last_Node_Cur_Layer = 11;
    dispatch_values.Cur_Model_Name = Layer_Model_Name(2);
    int a = 2;
    Call_PY_Criterion_By_Name(a);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Es_Node(11), 0.0);  // pu = 0 and k z = 0: not 0 / 0
    Phi_Soil(1) = 0.0;  // now 0 all through layer 1: node 1 passes, node 2 stops the run
    Run_Layer(1);
    EXPECT_EQ(errors_values.i_Error_Number, 101);
    const std::string block1 =
        "**** Input Data Error No. 1 ****\n\nAn error was detected in the input data when computing a p-y.\n"
        "curve using the API sand criteria for layer 1.\n\n"
        "Problem:  A zero was input for the friction angle for sand.\n\n"
        "Solution:  Check the friction angle values and revise the \ndata to correct this problem.\n";
    EXPECT_NE(capture->Messages().find(block1), std::string::npos);
    EXPECT_NE(capture->Report().find(block1), std::string::npos);
}

TEST_F(Sand_Test, SlopeNotFlatterThanTheFrictionAngle) {
    // Ground slope 36 degrees over a 35-degree sand: the block and the lines on the ground
    // slope; a slope of 20 degrees with a batter of -16 (effective 36) only the block.
    struct Case {
        int code, status;
        double slope, batter;
        bool extra;
    };
    const Case cases[] = {{Soil_Model_Sand, 109, 36.0, 0.0, true},
                          {Soil_Model_Sand, 109, 20.0, -16.0, false},
                          {Soil_Model_API_Sand, 102, 36.0, 0.0, true},
                          {Soil_Model_API_Sand, 102, 20.0, -16.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " slope " + std::to_string(c.slope));
        capture.reset();
        SetUp();
        Profile(c.code);
        other_blocks_values.Ground_Slope_Angle = c.slope * Pi / 180.0;
        other_blocks_values.Pile_Batter_Angle = c.batter * Pi / 180.0;
        other_blocks_values.Slope_Minus_Batter =
            other_blocks_values.Ground_Slope_Angle - other_blocks_values.Pile_Batter_Angle;
        Y_Node.fill(0.1);
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, c.status);
        const std::string report = capture->Report(), messages = capture->Messages();
        const std::string heading = c.status == 109 ? "**** Input Data Error No. 9 ****" : "**** Input Data Error No. 2 ****";
        EXPECT_NE(report.find(heading), std::string::npos);
        EXPECT_NE(messages.find(heading), std::string::npos);
        const std::string extra = c.status == 109
                                      ? "In this case, the ground slope angle for layer 1 is 36.00 degrees \n"
                                        "and is greater than the sand's friction angle of 35.00 degrees. \n\n"
                                        "The friction angle of this sand must be higher than the ground slope angle.\n"
                                      : "In this case, for layer 1 the ground slope angle is 36.00 degrees \n"
                                        "and is greater than the friction angle of 35.00 degrees. \n\n"
                                        "The friction angle of this soil must be higher than the ground slope angle "
                                        "in order to run.\n";
        EXPECT_EQ(report.find(extra) != std::string::npos, c.extra);
        EXPECT_EQ(messages.find(extra) != std::string::npos, c.extra);
    }
}

TEST_F(Sand_Test, SlopingGroundPrintsBothDirections) {
    // With D = 1 +- tan theta tan beta the wedge differs by direction; the curves of
    // printed depth 1 are numbered 1 (+) and 2 (-).
    for (const int code : {Soil_Model_Sand, Soil_Model_API_Sand}) {
        capture.reset();
        SetUp();
        Profile(code);
        other_blocks_values.Ground_Slope_Angle = other_blocks_values.Slope_Minus_Batter = 10.0 * Pi / 180.0;
        dispatch_values.i_Num_PY_Directions = 2;
        Print_At_10_ft();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report(), plot = capture->Plot();
        const std::string words = code == Soil_Model_Sand ? "Reese sand" : "API sand";
        EXPECT_NE(plot.find("Line 7:  (+) " + words + " p-y curve depth (in), no. p-y points on curve no. 1"),
                  std::string::npos);
        EXPECT_NE(plot.find("Line 7:  (-) " + words + " p-y curve depth (in), no. p-y points on curve no. 2"),
                  std::string::npos);
        EXPECT_EQ(Line8_Points(plot).size(), 34u);
        std::vector<double> wedge;
        for (const std::string& line : Channel_Capture::Lines(report))
            if (line.rfind(code == Soil_Model_Sand ? "Pst " : "Pus ", 0) == 0) wedge.push_back(std::stod(line.substr(57)));
        ASSERT_EQ(wedge.size(), 2u);
        EXPECT_GT(wedge[1], wedge[0]) << code;  // D = 1 - T against the slope: a larger wedge
    }
}

TEST_F(Sand_Test, SiRunGivesTheSameCurvesAsTheUsRun) {
    // The same sand in SI units: 60 pcf = 9.42525 kN/m3, 24 in = 0.6096 m, 10 ft = 3.048 m.
    // The default k converts with 271.4471378 (pci to kN/m3); every printed point of the
    // SI curve is the US point in metres and kN/m.
    const double kN_per_m3_per_pcf = 0.1570874638462, m_per_in = 0.0254, kN_per_m_per_lb_per_in = 0.17512683535;
    for (const int code : {Soil_Model_Sand, Soil_Model_API_Sand}) {
        SCOPED_TRACE(code);
        capture.reset();
        SetUp();
        Profile(code);
        Print_At_10_ft();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const auto us = Line8_Points(capture->Plot());

        capture.reset();
        SetUp();
        options_values.IUNITS = i_Units_SI;
        Set_Unit_Labels(options_values.IUNITS);
        const double gamma = 60.0 * kN_per_m3_per_pcf;
        Set_Layers({{code, 0.0, 15.24, gamma, gamma}});
        Phi_Soil(1) = Phi_Soil(2) = 35.0;
        K_Soil_Top(1) = K_Soil_Bottom(1) = 0.0;
        Set_Pile(12.192, 0.6096, 40);
        Set_Printed_Depths({3.048});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string plot = capture->Plot();
        const auto si = Line8_Points(plot);
        ASSERT_EQ(us.size(), 17u);
        ASSERT_EQ(si.size(), 17u);
        for (std::size_t k = 1; k < 17; ++k) {
            EXPECT_NEAR(si[k].first, us[k].first * m_per_in, 2e-6 * si[k].first) << k + 1;
            EXPECT_NEAR(si[k].second, us[k].second * kN_per_m_per_lb_per_in, 2e-6 * si[k].second) << k + 1;
        }
        EXPECT_NE(plot.find("p-y curve depth (m), no. p-y points on curve no. 1"), std::string::npos);
        EXPECT_NE(plot.find("): y(m),  p(kN/m),  for "), std::string::npos);
    }
}

}  // namespace
}  // namespace varek::test
