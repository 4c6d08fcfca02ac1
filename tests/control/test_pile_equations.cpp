// Pile equations and head solver, checked against beam-on-elastic-foundation closed
// forms of the reference pile and against the statics of the discrete solution.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include "control/test_pile_reference.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Ref_EI;
using test::Ref_Es;
using test::Ref_Lambda;
using test::Set_Head;
using test::Set_Up_Reference_Pile;
using test::Solve;
using test::Walk_Down_Pile;

constexpr double H = 10000.0;

double Free_Head_Deflection(int increments) {
    Set_Up_Reference_Pile(increments);
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    Solve();
    return Y_Node(1);
}

TEST(Pile_Equations, FreeHeadDeflectionConvergesAtSecondOrder) {
    const double exact = 2.0 * Ref_Lambda * H / Ref_Es;
    ASSERT_NEAR(exact, 5.62027e-2, 1e-7);
    const double y100 = Free_Head_Deflection(100);
    const double y200 = Free_Head_Deflection(200);
    EXPECT_NEAR(y100, 5.611e-2, 5e-6);
    // Relative error about (lambda h)^2 / 4, falling fourfold as the increments double.
    const double lh = Ref_Lambda * 12.0;
    EXPECT_NEAR((exact - y100) / exact, lh * lh / 4.0, 0.1 * lh * lh / 4.0);
    const double ratio = (exact - y100) / (exact - y200);
    EXPECT_GT(ratio, 3.8);
    EXPECT_LT(ratio, 4.2);
}

TEST(Pile_Equations, FreeHeadMaximumMomentAndItsDepth) {
    Set_Up_Reference_Pile(400);
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    Solve();
    Walk_Down_Pile(0);
    double m_max = 0.0, x_max = 0.0;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        if (std::fabs(M_Node(i)) > std::fabs(m_max)) {
            m_max = M_Node(i);
            x_max = X_Node(i);
        }
    }
    EXPECT_NEAR(std::fabs(m_max), 0.3224 * H / Ref_Lambda, 1e-3 * 0.3224 * H / Ref_Lambda);
    EXPECT_NEAR(x_max, M_PI / (4.0 * Ref_Lambda), nodes_values.Increment_Length);
}

// Head conditions against their closed forms for a long pile, 400 increments
// ((lambda h)^2 about 4e-4, so 1e-3 relative is ample and still catches a wrong term).
struct Head_Case {
    const char* name;
    int type;
    double value1, value2, axial;
    double y_head;   // expected head deflection
    double v_head;   // expected head shear (0: not checked)
    double m_head;   // expected head moment (0: not checked)
};

void PrintTo(const Head_Case& c, std::ostream* os) { *os << c.name; }

class Pile_Equations_Head : public ::testing::TestWithParam<Head_Case> {};

TEST_P(Pile_Equations_Head, MatchesClosedForm) {
    const Head_Case& c = GetParam();
    Set_Up_Reference_Pile(400);
    Set_Head(c.type, c.value1, c.value2);
    case_state_values.Axial_Load = c.axial;
    Solve();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    int one = 1;
    Compute_Node_Moment_Shear(one);
    EXPECT_NEAR(Y_Node(1), c.y_head, 1e-3 * std::fabs(c.y_head)) << c.name;
    if (c.v_head != 0.0) {
        EXPECT_NEAR(V_Node(1), c.v_head, 1e-3 * std::fabs(c.v_head)) << c.name;
    }
    if (c.m_head != 0.0) {
        EXPECT_NEAR(M_Node(1), c.m_head, 1e-3 * std::fabs(c.m_head)) << c.name;
    }
}

const double L = Ref_Lambda;
const double Root_Es_EI = std::sqrt(Ref_Es * Ref_EI);
const double P_Half = 0.5 * Root_Es_EI;
const double A_Axial = std::sqrt(L * L - P_Half / (4.0 * Ref_EI));

// Long pile with head shear H and head moment M0: y0 = 2 lambda (H + lambda M0) / Es and
// slope S0 = -2 lambda^2 (H + 2 lambda M0) / Es. A rotational restraint K (M0 = K S0) gives
// M0 = -2 lambda^2 K H / (Es + 4 lambda^3 K).
const double K_Restraint = 1.0e9;
const double M_Restrained = -2.0 * L * L * K_Restraint * H / (Ref_Es + 4.0 * L * L * L * K_Restraint);
const double Y_Restrained = 2.0 * L * (H + L * M_Restrained) / Ref_Es;

INSTANTIATE_TEST_SUITE_P(
    Reference, Pile_Equations_Head,
    ::testing::Values(
        Head_Case{"free head", 1, H, 0.0, 0.0, 2.0 * L * H / Ref_Es, H, 0.0},
        Head_Case{"fixed head", 2, H, 0.0, 0.0, L * H / Ref_Es, H, -H / (2.0 * L)},
        Head_Case{"rotational restraint", 3, H, K_Restraint, 0.0, Y_Restrained, H, M_Restrained},
        Head_Case{"deflection, no moment", 4, 0.05, 0.0, 0.0, 0.05, Ref_Es * 0.05 / (2.0 * L), 0.0},
        Head_Case{"deflection, no slope", 5, 0.05, 0.0, 0.0, 0.05, Ref_Es * 0.05 / L,
                  -Ref_Es * 0.05 / (2.0 * L * L)},
        Head_Case{"free head, axial load", 1, H, 0.0, P_Half, (A_Axial * H / (L * L)) / (Root_Es_EI - P_Half), H,
                  0.0}),
    [](const ::testing::TestParamInfo<Head_Case>& info) {
        std::string s = info.param.name;
        for (char& ch : s) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return s;
    });

TEST(Pile_Equations, ZeroRotationalStiffnessIsAFreeHead) {
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    Solve();
    const Node_Array free_head = Y_Node;
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Shear_Rotational_Stiffness, H, 0.0);
    Solve();
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) EXPECT_EQ(Y_Node(i), free_head(i)) << "node " << i;
}

TEST(Pile_Equations, GivenHeadDeflectionAndSlopeAreMetExactly) {
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Deflection_Slope, 0.04, 0.002);
    Solve();
    EXPECT_EQ(Y_Node(1), 0.04);
    EXPECT_NEAR((Y_Node(2) - nodes_values.Y_Head_Imag_1) / (2.0 * nodes_values.Increment_Length), 0.002, 1e-15);

    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Deflection_Moment, 0.0, 2.0e5);
    Solve();
    EXPECT_EQ(Y_Node(1), 0.0);
    // The imaginary node below the tip continues the tip straight (no tip moment).
    const int N = nodes_values.i_Number_of_Nodes;
    EXPECT_NEAR(Y_Node(N + 1) - 2.0 * Y_Node(N) + Y_Node(N - 1), 0.0, 1e-18);
}

// Discrete statics, whatever the soil: the soil reactions (trapezoid weights) carry the
// head shear, and their moment about the head balances the head moment and the moment
// of the axial load over the offset of the tip from the head. The stiffness varies over
// the upper pile; it is uniform over the last nodes, where the tip rows take the tip's
// stiffness for its neighbours.
class Pile_Equations_Statics : public ::testing::TestWithParam<std::tuple<int, double>> {};

TEST_P(Pile_Equations_Statics, SoilReactionsBalanceTheHead) {
    const auto [type, axial] = GetParam();
    Set_Up_Reference_Pile(100);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        const double x = X_Node(i);
        Es_Node(i) = x < 60.0 ? 0.0 : (x < 300.0 ? 800.0 + 2.0 * x : 6000.0);
        if (x < 600.0) EI_Node(i) = Ref_EI * (2.0 - x / 600.0);
    }
    const double v1[] = {0.0, H, H, H, 0.03};
    const double v2[] = {0.0, 3.0e5, 0.001, 5.0e8, -2.0e5};
    Set_Head(type, v1[type], v2[type]);
    case_state_values.Axial_Load = axial;
    Solve();
    Walk_Down_Pile(0);

    const int N = nodes_values.i_Number_of_Nodes;
    const double h = nodes_values.Increment_Length;
    double force = 0.0, moment = 0.0;
    for (int i = 1; i <= N; ++i) {
        const double w = (i == 1 || i == N) ? 0.5 : 1.0;
        const double p = Es_Node(i) * Y_Node(i) * w * h;
        force += p;
        moment += p * X_Node(i);
    }
    const double axial_moment = axial * (Y_Node(N) - Y_Node(1));
    EXPECT_NEAR(force, V_Node(1), 1e-9 * std::fabs(V_Node(1)));
    EXPECT_NEAR(moment, -M_Node(1) + axial_moment, 1e-9 * std::fabs(M_Node(1)));
    // The computed head values are those the head condition gives or writes back.
    EXPECT_NEAR(V_Node(1), case_state_values.Pt_BC, 1e-9 * std::fabs(case_state_values.Pt_BC));
    EXPECT_NEAR(M_Node(1), case_state_values.Mt_BC, 1e-9 * std::fabs(case_state_values.Mt_BC));
}

INSTANTIATE_TEST_SUITE_P(HeadTypes1To4, Pile_Equations_Statics,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4), ::testing::Values(0.0, 3.0e5)));

TEST(Pile_Equations, ChangeOfDeflectionBetweenIterations) {
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    int it = 1;
    Solve_Pile_Equations(it);
    // Against the zero start the largest change is the head deflection, reported at node 2.
    EXPECT_EQ(case_state_values.dYmax, std::fabs(Y_Node(1)));
    EXPECT_EQ(case_state_values.i_Node_dYmax, 2);
    EXPECT_EQ(case_state_values.Delta_dYmax, case_state_values.dYmax);
    const double first = case_state_values.dYmax;

    it = 2;
    Solve_Pile_Equations(it);
    EXPECT_EQ(case_state_values.dYmax, 0.0);
    EXPECT_EQ(case_state_values.Delta_dYmax, first);

    // A downward push deep in the pile moves that node most.
    Q_Node_Load(60) = 1.0e5;
    it = 3;
    Solve_Pile_Equations(it);
    EXPECT_EQ(case_state_values.i_Node_dYmax, 60);
}

TEST(Pile_Equations, NotANumberReachesTheChangeMeasureWithoutACrash) {
    Set_Up_Reference_Pile(100);
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    Es_Node(90) = std::nan("");
    Solve();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_TRUE(std::isnan(case_state_values.dYmax));
}

TEST(Pile_Equations, TipShearCurve) {
    other_blocks_values.i_Tip_Shear_Points = 3;
    const double y[] = {0.0, 0.1, 0.2};
    const double v[] = {0.0, 100.0, 150.0};
    for (int p = 1; p <= 3; ++p) {
        Y_Tip_Shear(p) = y[p - 1];
        V_Tip_Shear(p) = v[p - 1];
    }
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(0.05), 50.0);
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(-0.15), -125.0);
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(0.5), 150.0);   // beyond the curve: its last shear
    EXPECT_DOUBLE_EQ(fn_Tip_Shear(-0.5), -150.0);  // with the sign of the deflection
    other_blocks_values.i_Tip_Shear_Points = 1;                         // one point cannot be interpolated
    EXPECT_EQ(fn_Tip_Shear(0.5), 0.0);
    other_blocks_values.i_Tip_Shear_Points = 0;
    EXPECT_EQ(fn_Tip_Shear(0.5), 0.0);
}

TEST(Pile_Equations, TipShearTakesPartOfTheHeadShear) {
    // A short, stiff pile so the tip moves; the previous iteration's tip deflection
    // selects the tip shear.
    Set_Up_Reference_Pile(40);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) Es_Node(i) = 50.0;
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    options_values.b_UseTipShear = true;
    other_blocks_values.i_Tip_Shear_Points = 2;
    Y_Tip_Shear(1) = 0.0;
    V_Tip_Shear(1) = 0.0;
    Y_Tip_Shear(2) = 1.0;
    V_Tip_Shear(2) = 2000.0;
    const int N = nodes_values.i_Number_of_Nodes;
    Y_Node(N) = -0.25;
    Solve(2);
    EXPECT_DOUBLE_EQ(case_state_values.V_Tip, -500.0);
    Walk_Down_Pile(0);
    EXPECT_EQ(V_Node(N), -500.0);
    double reactions = 0.0;
    for (int i = 1; i <= N; ++i) reactions += Es_Node(i) * Y_Node(i) * ((i == 1 || i == N) ? 0.5 : 1.0);
    reactions *= nodes_values.Increment_Length;
    EXPECT_NEAR(reactions + case_state_values.V_Tip, H, 1e-9 * H);
}

TEST(Pile_Equations, SingularHeadSystemStopsWithRuntimeError11) {
    // Without soil nothing holds the pile: rigid-body motion makes the head system singular.
    Set_Up_Reference_Pile(100);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) Es_Node(i) = 0.0;
    Set_Head(i_BC_Shear_Moment, H, 0.0);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) Y_Node(i) = 0.125;
    case_state_values.dYmax = 7.0;
    Head_Vector_x.fill(0.5);  // the previous solution, which the block lists as {x}
    Channel_Capture cap;
    Solve(2);
    EXPECT_EQ(errors_values.i_Error_Number, 211);
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes + 1; ++i) ASSERT_EQ(Y_Node(i), 0.125) << "node " << i;
    EXPECT_EQ(case_state_values.dYmax, 7.0);

    const auto rep = Channel_Capture::Lines(cap.Report());
    ASSERT_GE(rep.size(), 10u);
    EXPECT_EQ(rep[2], "**** Runtime Error No. 11 ****");
    EXPECT_EQ(rep[4], "Problem:  Solution failed due to small pivot value in Gauss solver.");
    EXPECT_EQ(rep[5], "          Node number = 2");
    EXPECT_EQ(rep[6], "          Pivot value =  0.00000E+00");
    EXPECT_EQ(rep[8], "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    EXPECT_EQ(rep[10], "          You may also consider increasing pile diameter or pile length.");
    EXPECT_EQ(rep[13], "[A] matrix ");
    // Five entries of five rows, each value followed by five blanks.
    EXPECT_EQ(rep[15].substr(0, 22), "A[1,1] =   1.0000E+00 ");
    EXPECT_EQ(rep[15].size(), 5u * 26u);
    EXPECT_EQ(rep[19].substr(0, 9), "A[5,1] = ");
    EXPECT_EQ(rep[23], "{b} vector ");
    EXPECT_EQ(rep[25].substr(0, 7), "b{1} = ");
    EXPECT_EQ(rep[33], "{x} vector ");
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(rep[34 + r], "x{" + std::to_string(r) + "} =   5.0000E-01");
    }
    const std::string all = cap.Report();
    EXPECT_NE(all.find("RUN00011"), std::string::npos);
    const auto msg = Channel_Capture::Lines(cap.Messages());
    ASSERT_GE(msg.size(), 40u);
    EXPECT_EQ(msg[2], "**** Runtime Error No. 11 ****");
    EXPECT_EQ(msg[4], "Problem:  Solution failed due to small pivot value.");
    EXPECT_EQ(msg[33], "{x} vector ");
    errors_values.i_Error_Number = 0;
}

// The head solver on its own: the leading n x n part of a 5 x 5 array, no row exchanges.
TEST(Pile_Equations, GaussSolverUsesTheLeadingPartAndNeverExchangesRows) {
    const double m[5][5] = {{4, -2, 1, 0, 0}, {2, 5, -1, 3, 0}, {-1, 1, 6, 2, 1}, {3, 0, 2, 7, -2}, {1, 2, 0, 1, 8}};
    const double want[5] = {1.0, -2.0, 0.5, 3.0, -1.5};
    for (int n : {4, 5}) {
        errors_values.i_Error_Number = 0;
        Table2<double, 5, 5> a;
        Table<double, 5> b, x;
        a.fill(1.0e6);  // beyond the leading n x n part nothing may count
        b.fill(1.0e6);
        for (int r = 1; r <= n; ++r) {
            b(r) = 0.0;
            for (int c = 1; c <= n; ++c) {
                a(r, c) = m[r - 1][c - 1];
                b(r) += m[r - 1][c - 1] * want[c - 1];
            }
        }
        Gauss_Solver(a, b, x, n);
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        for (int r = 1; r <= n; ++r) EXPECT_NEAR(x(r), want[r - 1], 1e-14) << "n " << n << " row " << r;
    }

    // A regular system whose first pivot is 0 fails: rows are taken in the order given.
    Table2<double, 5, 5> a;
    Table<double, 5> b, x;
    a.fill(0.0);
    b.fill(1.0);
    a(1, 2) = a(2, 1) = a(3, 3) = a(4, 4) = 1.0;
    int n = 4;
    Channel_Capture cap;
    Gauss_Solver(a, b, x, n);
    EXPECT_EQ(errors_values.i_Error_Number, 211);
    const auto rep = Channel_Capture::Lines(cap.Report());
    ASSERT_GE(rep.size(), 6u);
    EXPECT_EQ(rep[5], "          Node number = 1");
    errors_values.i_Error_Number = 0;
}

TEST(Pile_Equations, TooFewNodesStopWithoutTouchingTheTables) {
    Set_Up_Reference_Pile(40);
    nodes_values.i_Number_of_Nodes = 3;
    Channel_Capture cap;
    Solve();
    EXPECT_EQ(errors_values.i_Error_Number, 212);
    EXPECT_NE(cap.Report().find("**** Runtime Error No. 12 ****"), std::string::npos);
    errors_values.i_Error_Number = 0;
}

}  // namespace
}  // namespace varek
