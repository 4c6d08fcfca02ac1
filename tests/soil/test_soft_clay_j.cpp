#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

double Report_Value(const std::string& report, const std::string& label) {
    const std::string line = Line_Starting(report, label);
    return line.size() > 57 ? std::stod(line.substr(57)) : std::nan("");
}

// c = 500 psf, gamma = 50 pcf, e50 = 0.01, J = 0.25, b = 24 in; at 10 ft by hand:
// xr = 6 c b / (0.25 c + b gamma) = 320 in, Np = 3 + 1 + 0.25 x 5 = 5.25, pu = 437.5 lb/in,
// y50 = 0.6 in.
class SoftClyJ_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_SoftClyJ, 0.0, 600.0, 50 * pcf, 50 * pcf, 500 * psf, 500 * psf, 0.01, 0.01}});
        J_Soil(1) = J_Soil(2) = 0.25;
        Set_Pile(480.0, 24.0, 40);  // nodes every 12 in: node 11 at 10 ft
        i_Dist_Load_Points(0) = 0;
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
    static void Print_At_10_ft() {
        Set_Printed_Depths({120.0});
        Run_Layer(1);
    }
};

TEST_F(SoftClyJ_Test, PrintedCurvesMatchTheHandValues) {
    struct Point {
        int k;
        double y, p;
    };
    struct Case {
        bool cyclic;
        double pu_line;  // "pu_static", or "pu_cyclic" (pcy) for cyclic loading
        std::vector<Point> points;
    };
    // Cyclic: pcy = 0.5 3^(1/3) pu = 315.492, pr = pcy x 120 / 320 = 118.310; the line
    // falls from pcy at 3 y50 to pr at 15 y50.
    const Case cases[] = {
        {false, 437.5, {{1, 0.0, 0.0}, {2, 0.6 * 8.0 / 3375.0, 29.1667}, {16, 4.8, 437.5}, {17, 5.1, 437.5}}},
        {true,
         315.492,
         {{2, 0.03, 80.588}, {14, 1.8, 315.492}, {15, 5.4, 216.901}, {16, 9.0, 118.310}, {17, 9.6, 118.310}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyclic ? "cyclic" : "static");
        capture.reset();
        SetUp();
        options_values.b_Loading_CYCLIC = c.cyclic;
        options_values.rd_Number_of_Cycles = c.cyclic ? 100.0 : 0.0;
        Print_At_10_ft();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report(), plot = capture->Plot();

        EXPECT_NE(report.find(c.cyclic ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                       : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading"),
                  std::string::npos);
        EXPECT_NEAR(Report_Value(report, "pu_s "), 437.5, 1e-9);   // c b Np, Np = 5.25
        EXPECT_NEAR(Report_Value(report, "pu_d "), 750.0, 1e-9);   // 9 c b
        EXPECT_NEAR(Report_Value(report, "pu_static"), 437.5, 1e-9);
        EXPECT_NEAR(Report_Value(report, "y_50"), 0.6, 1e-12);
        EXPECT_NEAR(Report_Value(report, "J parameter"), 0.25, 1e-12);
        EXPECT_NEAR(Report_Value(report, "Average effective unit weight"), 50.0, 1e-9);
        EXPECT_NEAR(Report_Value(report, "Undrained cohesion"), 500.0, 1e-9);
        if (c.cyclic) {
            EXPECT_NEAR(Report_Value(report, "pu_cyclic"), c.pu_line, 5e-4);
            EXPECT_EQ(Line_Starting(report, "Number of cycles of loading").substr(55), "=          100");
        } else {
            EXPECT_EQ(Line_Starting(report, "pu_cyclic"), "");
            EXPECT_EQ(Line_Starting(report, "Number of cycles"), "");
        }

        const auto points = Line8_Points(plot);
        ASSERT_EQ(points.size(), 17u);
        for (const Point& p : c.points) {
            EXPECT_NEAR(points[p.k - 1].first, p.y, 1e-7) << p.k;
            EXPECT_NEAR(points[p.k - 1].second, p.p, 5e-4) << p.k;
        }
        EXPECT_NE(plot.find("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1"),
                  std::string::npos);
        EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for API soft clay"), std::string::npos);
    }
}

TEST_F(SoftClyJ_Test, WithJOneHalfItIsSoftClayWithinTheTransitionDepth) {
    // Two layers so that the equivalent depth of layer 2 (set shallower than its true
    // depth) enters the J term; both clays give the same moduli at every node above xr.
    const auto profile = [](int code) {
        Set_Layers({{code, 0.0, 120.0, 50 * pcf, 50 * pcf, 500 * psf, 500 * psf, 0.01, 0.01},
                    {code, 120.0, 600.0, 50 * pcf, 50 * pcf, 500 * psf, 500 * psf, 0.01, 0.01}});
        for (int p = 1; p <= 4; ++p) J_Soil(p) = 0.5;
        X_Equivalent(2) = 60.0;
    };
    for (int i = 1; i <= 41; ++i) Y_Node(i) = i == 5 ? 0.0 : 0.01 * i;  // node 5 at rest: Elim
    // xr = 6 c b / (0.5 c + b gamma) = 205.7 in: nodes 1..18 lie within it.
    double Es_clay[42] = {};
    profile(Soil_Model_SoftClay);
    for (int a : {1, 2}) {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(a);
    }
    for (int i = 1; i <= 41; ++i) Es_clay[i] = Es_Node(i);
    profile(Soil_Model_SoftClyJ);
    for (int a : {1, 2}) {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(a);
    }
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    for (int i = 1; i <= 18; ++i) EXPECT_DOUBLE_EQ(Es_Node(i), Es_clay[i]) << i;
    // Below xr soft clay returns to the true depth; this criterion keeps the equivalent one.
    const double y = 0.01 * 21;  // node 21 at 240 in, 120 in into layer 2
    const double c = 500 * psf, Np_eq = 3.0 + 50 * pcf * 240.0 / c + 0.5 * (60.0 + 120.0) / 24.0;
    EXPECT_NEAR(Es_Node(21), 0.5 * Np_eq * c * 24.0 * std::cbrt(y / 0.6) / y, 1e-9);
    EXPECT_GT(Es_clay[21], Es_Node(21));
}

TEST_F(SoftClyJ_Test, LimitingModulusIsTheTangentInBothUnitSystems) {
    // y < 1e-5 y50 takes Elim, the tangent of the cube-root curve at 1e-5 y50:
    // pu / (6 y50) x (1e-5)^(-2/3), with no scaling in SI units.
    struct Case {
        bool si;
        double c, gamma, e50, b, x, pu, y50;
    };
    // SI: c = 20 kPa, 8 kN/m3, e50 0.02, b = 0.6 m at 3 m: Np = 3 + 1.2 + 0.25 x 5 = 5.45.
    const Case cases[] = {{false, 500 * psf, 50 * pcf, 0.01, 24.0, 120.0, 437.5, 0.6},
                          {true, 20.0, 8.0, 0.02, 0.6, 3.0, 5.45 * 20.0 * 0.6, 2.5 * 0.02 * 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "US");
        options_values.IUNITS = c.si ? i_Units_SI : i_Units_USCS;
        Set_Unit_Labels(options_values.IUNITS);
        Set_Layers({{Soil_Model_SoftClyJ, 0.0, 50 * c.x, c.gamma, c.gamma, c.c, c.c, c.e50, c.e50}});
        J_Soil(1) = J_Soil(2) = 0.25;
        Set_Pile(4.0 * c.x, c.b, 40);  // node 11 at x
        Y_Node.fill(0.0);
        Compute();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const double Elim = c.pu / (6.0 * c.y50) * std::pow(1e-5, -2.0 / 3.0);
        EXPECT_NEAR(Es_Node(11), Elim, 1e-6 * Elim);
    }
}

TEST_F(SoftClyJ_Test, ZeroStrength) {
    // At the layer's first node: no resistance and no not-a-number, also with no weight
    // (the transition depth falls back to 2.5 b).
    Cohesion_Soil(1) = 0.0;
    Gamma_Soil(1) = Gamma_Soil(2) = 0.0;
    Y_Node(1) = 0.1;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Es_Node(1), 0.0);
    Set_Printed_Depths({0.0});
    Run_Layer(1);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(capture->Report().find("Not-a-Number"), std::string::npos);
    EXPECT_EQ(capture->Report().find("NaN"), std::string::npos);

    // Below it: input error 71, on the run-message file before the report.
    capture.reset();
    SetUp();
    Cohesion_Soil(1) = Cohesion_Soil(2) = 0.0;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 171);
    const std::string block =
        "**** Input Data Error No. 71 ****\n\n"
        "An error was detected that is related to an incompatibility between the input \n"
        "data defining soil layering and soil shear strength values when computing a \n"
        "p-y curve using the API soft clay criteria.\n"
        "Problem:  A negative or zero value of cohesion was input for a soft clay with J.\n"
        "Solution: Please compare the depth values for soil layering and soil shear \n"
        "          strength values and revise the input data.\n";
    EXPECT_NE(capture->Messages().find(block), std::string::npos);
    EXPECT_NE(capture->Report().find(block), std::string::npos);
}

TEST_F(SoftClyJ_Test, ZeroYMultiplierIsRuntimeError36) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 600.0;
    P_Multiplier(1) = P_Multiplier(2) = 1.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.0;
    Y_Node(1) = 0.1;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 236);
    EXPECT_NE(capture->Report().find("**** Runtime Error No 36. ****\n\nThe computed value of soil modulus computed "
                                     "in API soft clay is not-a-number for node number 1\n"),
              std::string::npos);
}

}  // namespace
}  // namespace varek::test
