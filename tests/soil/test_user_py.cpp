#include <gtest/gtest.h>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"
#include "soil/user_py.hpp"

namespace varek::test {
namespace {

// Top curve (0,0) (0.1,100) (1,500) at 0 ft; bottom (0,0) (0.1,300) (1,1500) at 20 ft;
// a 24 in pile with nodes every 12 in: node 11 at 10 ft, halfway between the curves.
class UserPY_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_User_py, 0.0, 240.0, 0.03, 0.03}});
        Set_Curve(1, 0.0, {{0.0, 0.0}, {0.1, 100.0}, {1.0, 500.0}});
        Set_Curve(2, 240.0, {{0.0, 0.0}, {0.1, 300.0}, {1.0, 1500.0}});
        Set_Pile(240.0, 24.0, 20);
        i_Dist_Load_Points(0) = 0;
    }
    static void Set_Curve(int j, double depth, const std::vector<std::pair<double, double>>& points) {
        i_User_Curve_Points(j) = static_cast<int>(points.size());
        P_User(0, j) = depth;
        for (int k = 1; k <= i_User_Curve_Points(j); ++k) {
            Y_User(k, j) = points[static_cast<std::size_t>(k - 1)].first;
            P_User(k, j) = points[static_cast<std::size_t>(k - 1)].second;
        }
    }
    static double Es_At(int node, double y) {
        Y_Node(node) = y;
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
        return Es_Node(node);
    }
};

TEST_F(UserPY_Test, ReadingOnOneCurve) {
    struct Case {
        double y, p;
    };
    // At a point, on a segment, beyond the last point (no extrapolation), below a first
    // point that is not at zero (on the line from the origin).
    for (const Case c : {Case{0.0, 0.0}, Case{0.1, 100.0}, Case{0.55, 300.0}, Case{1.0, 500.0}, Case{5.0, 500.0}})
        EXPECT_NEAR(fn_User_PY_p_at_y(c.y, 1), c.p, 1e-9) << c.y;
    Set_Curve(3, 0.0, {{0.2, 40.0}, {0.4, 60.0}});
    EXPECT_NEAR(fn_User_PY_p_at_y(0.1, 3), 20.0, 1e-12);
    EXPECT_NEAR(fn_User_PY_p_at_y(0.3, 3), 50.0, 1e-12);
}

TEST_F(UserPY_Test, InterpolationInRangeAndOutside) {
    double q = -1.0;
    bool in = false;
    Interpolate_In_Range(5.0, 0.0, 20.0, 100.0, 300.0, q, in);
    EXPECT_TRUE(in);
    EXPECT_DOUBLE_EQ(q, 150.0);
    Interpolate_In_Range(21.0, 0.0, 20.0, 100.0, 300.0, q, in);
    EXPECT_FALSE(in);
    EXPECT_EQ(q, 0.0);
    Interpolate_In_Range(10.0, 10.0, 10.0, 100.0, 300.0, q, in);  // a layer of no thickness: its top curve
    EXPECT_TRUE(in);
    EXPECT_DOUBLE_EQ(q, 100.0);
}

TEST_F(UserPY_Test, SecantModulusBetweenTheCurves) {
    // p(0.5) = (277.778 + 833.333) / 2 = 555.556; p(2.0) = (500 + 1500) / 2 = 1000.
    EXPECT_NEAR(Es_At(11, 0.5), 555.5555555555555 / 0.5, 1e-9);
    EXPECT_NEAR(Es_At(11, -2.0), 1000.0 / 2.0, 1e-9);
    // At rest: the initial slope (100 / 0.1 + 300 / 0.1) / 2, without the multipliers.
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 240.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    EXPECT_NEAR(Es_At(11, 0.0), 2000.0, 1e-9);
    // Just above the threshold: 0.25 times the secant, here the initial slope.
    EXPECT_NEAR(Es_At(11, 2e-13), 0.25 * 2000.0, 1e-6);
}

TEST_F(UserPY_Test, DepthOutsideTheCurvesGivesNothing) {
    // The bottom curve sits at 15 ft: the nodes below it have no resistance and no slope.
    P_User(0, 2) = 180.0;
    EXPECT_EQ(Es_At(18, 0.5), 0.0);
    EXPECT_EQ(Es_At(18, 0.0), 0.0);
    EXPECT_GT(Es_At(11, 0.5), 0.0);
}

TEST_F(UserPY_Test, SoilMovementAddsItsNodalLoad) {
    options_values.b_UseSoilMovement_ONE = true;
    Y_Soil_Node(11) = 0.2;
    EXPECT_NEAR(Es_At(11, 0.7), 555.5555555555555 / 0.5, 1e-9);
    EXPECT_NEAR(Q_Node_Load(11), 0.2 * Es_Node(11), 1e-9);
}

TEST_F(UserPY_Test, PrintedCurveAtTenFeet) {
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto points = Line8_Points(capture->Plot());
    ASSERT_EQ(points.size(), 17u);
    const double ratio[17] = {0,    0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                              0.01, 0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};
    for (int k = 1; k <= 17; ++k) {
        const double y = ratio[k - 1] * 24.0;
        // Both curves are straight to 0.1 in (slopes 1000 and 3000), then 4000/9 and 12000/9
        // to 1 in, and flat beyond.
        const double p = y <= 0.1 ? 2000.0 * y : y <= 1.0 ? 200.0 + (y - 0.1) * 8000.0 / 9.0 : 1000.0;
        EXPECT_NEAR(points[k - 1].first, y, 1e-9) << k;
        EXPECT_NEAR(points[k - 1].second, p, 1e-6 * p + 1e-9) << k;
    }
    EXPECT_NEAR(points[9].second, 324.444444, 1e-5);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NE(report.find("p-y Curve Computed by Interpolation Between User-input Curves"), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Depth of p-y curve below pile head"),
              "Depth of p-y curve below pile head                     =       10.000 ft");
    EXPECT_EQ(Line_Starting(report, "Pile diameter"),
              "Pile diameter                                          =       24.000 in");
    EXPECT_NE(plot.find("Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(10): y(in), p(lb/in), for user-input p-y curve"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
