// Nodal bending stiffness: the secant stiffness of a node from a stored curve at
// its own curvature, the interpolation between thrust curves, elastic and
// elastic-plastic nodes.
#include <cmath>
#include <vector>

#include "model/case_state.hpp"
#include "section/nodal_ei.hpp"
#include "section_test_support.hpp"

namespace varek {
namespace {

class Section_NodalEI : public test::Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        options_values.IUNITS = i_Units_SI;
        MC_Table_Moment.fill(0.0);
        MC_Table_EI.fill(0.0);
        MC_Table_Curvature.fill(0.0);
        Y_Node.fill(0.0);
        M_Node.fill(0.0);
        EI_Node.fill(0.0);
        EI_Node_Table.fill(0.0);
        case_state_values.Axial_Load = 0.0;
        case_state_values.V_Tip = 0.0;
        case_state_values.i_Type_BC = i_BC_Shear_Moment;
    }
    void TearDown() override {
        case_state_values.i_Type_BC = 0;
        Section_Test::TearDown();
    }

    // Curve (k, t) from its points (curvature, moment); EI is the secant.
    static void Set_Curve(int k, int t, const std::vector<std::pair<double, double>>& points) {
        int p = 0;
        for (const auto& [phi, M] : points) {
            ++p;
            MC_Table_Curvature(k, t, p) = phi;
            MC_Table_Moment(k, t, p) = M;
            MC_Table_EI(k, t, p) = M / phi;
        }
        i_MC_Table_Points(k, t) = p;
    }

    // N nodes 1 m apart deflected as y = a x^2 (x from the head), so every node
    // but the tip has the curvature 2a; the imaginary node above the head follows.
    void Bend_Pile(int N, double a) {
        nodes_values.i_Number_of_Nodes = N;
        nodes_values.Increment_Length = 1.0;
        for (int i = 1; i <= N + 1; ++i) {
            X_Node(i) = i - 1.0;
            Y_Node(i) = a * (i - 1.0) * (i - 1.0);
        }
        nodes_values.Y_Head_Imag_1 = a;
        nodes_values.Y_Head_Imag_2 = 4.0 * a;
    }

    // One pile section over the whole pile, of the given type and stiffness E I = EI.
    void One_Section(int type, double EI) {
        Pile_Sections(1).i_Section_Type = type;
        Pile_Sections(1).i_Elastic_Shape = 2;
        Pile_Sections(1).Elastic_Modulus = EI;
        Pile_Sections(1).EP_Inertia_Top = Pile_Sections(1).EP_Inertia_Bottom = 1.0;
        sections_values.i_Number_of_Pile_Points = 2;
        X_Pile_Point(1) = 0.0;
        X_Pile_Point(2) = X_Node(nodes_values.i_Number_of_Nodes);
        for (int p = 1; p <= 2; ++p) {
            Pile_Point_Props(p, i_Prop_b) = 1.0;
            Pile_Point_Props(p, i_Prop_I) = 1.0;
            Pile_Point_Props(p, i_Prop_E) = EI;
            Pile_Point_Props(p, i_Prop_A) = 1.0;
        }
        i_Section_of_Node.fill(1);
        i_First_Node_of_Section(1) = 1;
        i_Last_Node_of_Section(1) = nodes_values.i_Number_of_Nodes;
        EI_Node.fill(EI);  // the caller starts every case from the elastic stiffness
    }
};

// The curve: (0.001, 10), (0.003, 20), (0.006, 25) in rad/m and kN-m.
struct Secant_Case {
    const char* name;
    int node;
    double moment;     // M_Node of the node
    double curvature;  // given by the deflections
    double expected;
};

class Section_NodalEI_Secant : public Section_NodalEI, public ::testing::WithParamInterface<Secant_Case> {};

TEST_P(Section_NodalEI_Secant, SecantAtTheNodeCurvature) {
    const Secant_Case& c = GetParam();
    Set_Curve(1, 1, {{0.001, 10.0}, {0.003, 20.0}, {0.006, 25.0}});
    Bend_Pile(5, c.curvature / 2.0);
    M_Node(c.node) = c.moment;
    int b = c.node, k = 1, t = 1;
    EXPECT_NEAR(fn_EI_from_Moment_Curvature(b, k, t), c.expected, 1e-9 * c.expected) << c.name;
    EXPECT_DOUBLE_EQ(EI_Node_Table(c.node), 10000.0);  // the curve's initial stiffness
}

INSTANTIATE_TEST_SUITE_P(
    Points, Section_NodalEI_Secant,
    ::testing::Values(
        Secant_Case{"moment below the first point, curvature beyond it", 3, -9.0, 0.01, 10000.0},
        Secant_Case{"curvature below the first point", 3, 15.0, 0.0005, 10000.0},
        Secant_Case{"inside the first segment", 3, 15.0, 0.002, 15.0 / 0.002},
        Secant_Case{"exactly at the second point", 3, 15.0, 0.003, 20.0 / 0.003},
        Secant_Case{"inside the last segment", 3, -30.0, 0.005, (20.0 + 5.0 * 2.0 / 3.0) / 0.005},
        Secant_Case{"twice the last curvature: half the last secant", 3, 30.0, 0.012, 0.5 * 25.0 / 0.006},
        Secant_Case{"the head node uses the imaginary node above it", 1, 30.0, 0.002, 15.0 / 0.002},
        Secant_Case{"the tip has no curvature", 5, 30.0, 0.002, 10000.0}),
    [](const ::testing::TestParamInfo<Secant_Case>& info) { return "Case" + std::to_string(info.index); });

TEST_F(Section_NodalEI, FlatSegmentUsesItsMoment) {
    Set_Curve(1, 1, {{0.001, 10.0}, {0.003, 20.0}, {0.006, 20.0}});
    Bend_Pile(5, 0.0045 / 2.0);
    M_Node(3) = 20.0;
    int b = 3, k = 1, t = 1;
    EXPECT_NEAR(fn_EI_from_Moment_Curvature(b, k, t), 20.0 / 0.0045, 1e-9);
}

TEST_F(Section_NodalEI, UsResultsInPoundUnits) {
    options_values.IUNITS = i_Units_USCS;
    Set_Curve(1, 1, {{0.001, 10.0}, {0.003, 20.0}});  // kip-in and rad/in
    Bend_Pile(5, 0.002 / 2.0);
    M_Node(3) = 15.0;  // kip-in, as Compute_Nodal_EI leaves it
    int b = 3, k = 1, t = 1;
    EXPECT_NEAR(fn_EI_from_Moment_Curvature(b, k, t), 1000.0 * 15.0 / 0.002, 1e-6);
    EXPECT_DOUBLE_EQ(EI_Node_Table(3), 1.0e7);
}

TEST_F(Section_NodalEI, CurveNeverComputedLeavesTheNodeStiffness) {
    Bend_Pile(5, 0.001);
    EI_Node(3) = 4321.0;
    EI_Node_Table(3) = -1.0;
    M_Node(3) = 15.0;
    int b = 3, k = 2, t = 1;  // section 2 has no curve
    EXPECT_DOUBLE_EQ(fn_EI_from_Moment_Curvature(b, k, t), 4321.0);
    EXPECT_DOUBLE_EQ(EI_Node_Table(3), -1.0);
}

// Two thrust curves, each a straight segment from (0.001, 1) to (0.02, 12) or (0.02, 18).
class Section_NodalEI_Thrusts : public Section_NodalEI {
protected:
    void SetUp() override {
        Section_NodalEI::SetUp();
        Bend_Pile(11, 0.005);  // curvature 0.01 rad/m, moment 1000 x 0.01 = 10 kN-m
        One_Section(0, 1000.0);
        Set_Curve(1, 1, {{0.001, 1.0}, {0.02, 12.0}});
        Set_Curve(1, 2, {{0.001, 1.0}, {0.02, 18.0}});
        loading_values.i_Number_of_Thrusts = 2;
        Thrust_List(1) = 100.0;
        Thrust_List(2) = 200.0;
    }
    static double Curve_Secant(double M_end) { return (1.0 + (M_end - 1.0) * 0.009 / 0.019) / 0.01; }
};

TEST_F(Section_NodalEI_Thrusts, InterpolatesBetweenCurvesByThrust) {
    struct Case {
        int t;
        double P;
        double expected;
    };
    const Case cases[] = {
        {1, 100.0, Curve_Secant(12.0)},                                   // at a listed thrust: that curve
        {1, 150.0, 0.5 * (Curve_Secant(12.0) + Curve_Secant(18.0))},      // halfway
        {1, 175.0, 0.25 * Curve_Secant(12.0) + 0.75 * Curve_Secant(18.0)},
        {1, 50.0, Curve_Secant(12.0)},                                    // below the list: curve t alone
        {2, 250.0, Curve_Secant(18.0)},                                   // last curve: no neighbour
    };
    for (const Case& c : cases) {
        EI_Node.fill(1000.0);
        int t = c.t;
        double P = c.P;
        Compute_Nodal_EI(t, P);
        for (int b = 1; b <= 10; ++b) EXPECT_NEAR(EI_Node(b), c.expected, 1e-9) << "P " << c.P << " node " << b;
        // The tip carries no moment: the initial stiffness of curve t.
        EXPECT_NEAR(EI_Node(11), 1000.0, 1e-9) << "P " << c.P;
        EXPECT_NEAR(EI_Node_Table(5), 1000.0, 1e-9);
    }
}

// A curve whose curvatures fall back (a resampled user curve can): the node takes the
// first segment that holds its curvature, as a scan from the start finds it.
TEST_F(Section_NodalEI_Thrusts, CurveThatFallsBackUsesItsFirstSegmentHoldingTheCurvature) {
    Set_Curve(1, 1, {{0.001, 1.0}, {0.012, 12.0}, {0.008, 14.0}, {0.02, 18.0}});
    int t = 1;
    double P = 100.0;
    Compute_Nodal_EI(t, P);
    const double first_segment = (1.0 + 11.0 * 0.009 / 0.011) / 0.01;
    for (int b = 1; b <= 10; ++b) EXPECT_NEAR(EI_Node(b), first_segment, 1e-9) << "node " << b;
}

// Each node's look-up starts from the segment its curvature held the time before: the
// curvatures of later passes move up and down the curve, across one segment, several,
// onto a point and back to the first segment, and every pass finds the segment a
// search from the start finds.
TEST_F(Section_NodalEI_Thrusts, LookUpsFollowTheCurvatureFromPassToPass) {
    std::vector<std::pair<double, double>> points;
    for (int i = 1; i <= 10; ++i) points.push_back({0.002 * i, 10.0 * std::sqrt(i)});
    Set_Curve(1, 1, points);
    loading_values.i_Number_of_Thrusts = 1;
    const auto expected = [&](double c) {
        int s = 1;
        while (!(points[s - 1].first < c && c <= points[s].first)) ++s;
        const auto [phi1, M1] = points[s - 1];
        const auto [phi2, M2] = points[s];
        return (M1 + (M2 - M1) * (c - phi1) / (phi2 - phi1)) / c;
    };
    for (double c : {0.0101, 0.0109, 0.0121, 0.0195, 0.0035, 0.012, 0.0021, 0.0179, 0.004}) {
        Bend_Pile(11, c / 2.0);
        EI_Node.fill(1.0e5);  // node moments beyond the first point of the curve
        int t = 1;
        double P = 100.0;
        Compute_Nodal_EI(t, P);
        for (int b = 1; b <= 10; ++b) EXPECT_NEAR(EI_Node(b), expected(c), 1e-9 * expected(c)) << "c " << c << " node " << b;
    }
}

TEST_F(Section_NodalEI_Thrusts, ElasticSectionNodesKeepTheirStiffness) {
    // Section 1 (type 11) down to 5 m, section 2 (nonlinear) below.
    Pile_Sections(2) = Pile_Sections(1);
    Pile_Sections(1).i_Section_Type = 11;
    sections_values.i_Number_of_Sections = 2;
    sections_values.i_Number_of_Pile_Points = 4;
    X_Pile_Point(2) = X_Pile_Point(3) = 5.0;
    X_Pile_Point(4) = 10.0;
    for (int c = 1; c <= 5; ++c) Pile_Point_Props(3, c) = Pile_Point_Props(4, c) = Pile_Point_Props(1, c);
    for (int b = 1; b <= 11; ++b) i_Section_of_Node(b) = X_Node(b) <= 5.0 ? 1 : 2;
    Set_Curve(2, 1, {{0.001, 1.0}, {0.02, 12.0}});
    Set_Curve(2, 2, {{0.001, 1.0}, {0.02, 12.0}});
    for (int b = 1; b <= 6; ++b) EI_Node(b) = 1234.0;
    int t = 1;
    double P = 100.0;
    Compute_Nodal_EI(t, P);
    for (int b = 1; b <= 6; ++b) EXPECT_DOUBLE_EQ(EI_Node(b), 1234.0) << "node " << b;
    for (int b = 7; b <= 10; ++b) EXPECT_NEAR(EI_Node(b), Curve_Secant(12.0), 1e-9) << "node " << b;
}

TEST_F(Section_NodalEI_Thrusts, NodeBelowEverySectionBottomKeepsTheSectionAbove) {
    X_Pile_Point(2) = 8.5;  // nodes 10 and 11 (9 m, 10 m) lie below the only section
    int t = 1;
    double P = 100.0;
    Compute_Nodal_EI(t, P);
    EXPECT_NEAR(EI_Node(10), Curve_Secant(12.0), 1e-9);
}

TEST_F(Section_NodalEI_Thrusts, EmptyThrustListNeverIndexesThrustZero) {
    loading_values.i_Number_of_Thrusts = 0;
    int t = 0;  // the index a caller finds in an empty list
    double P = 0.0;
    Compute_Nodal_EI(t, P);  // a table fault would fail the test
    for (int b = 1; b <= 11; ++b) EXPECT_DOUBLE_EQ(EI_Node(b), 1000.0) << "node " << b;
}

// Elastic-plastic nodes: the elastic stiffness until the moment reaches the node's
// plastic moment, then the plastic moment over the curvature.
TEST_F(Section_NodalEI, ElasticPlasticNodeFollowsItsPlasticMoment) {
    Bend_Pile(6, 0.005);  // curvature 0.01, moment 1000 x 0.01 = 10 kN-m
    One_Section(12, 1000.0);
    Set_Curve(1, 1, {{1.0e-4, 0.1}, {0.01, 10.0}});
    Mp_Node.fill(20.0);
    Mp_Node(4) = 5.0;    // reached: 5 / 0.01
    Mp_Node(6) = 0.05;   // tip: below the first tabulated moment, no curvature
    int t = 1;
    double P = 0.0;
    Compute_Nodal_EI(t, P);
    EXPECT_DOUBLE_EQ(EI_Node(3), 1000.0);
    EXPECT_DOUBLE_EQ(EI_Node_Table(3), 1000.0);
    EXPECT_NEAR(EI_Node(4), 500.0, 1e-9);
    EXPECT_DOUBLE_EQ(EI_Node(5), 1000.0);
    EXPECT_DOUBLE_EQ(EI_Node(6), 1000.0);

    // Without any curve the node's own moment decides.
    i_MC_Table_Points.fill(0);
    EI_Node.fill(1000.0);
    t = 0;
    Compute_Nodal_EI(t, P);
    EXPECT_NEAR(EI_Node(4), 500.0, 1e-9);
    EXPECT_DOUBLE_EQ(EI_Node(3), 1000.0);
}

TEST_F(Section_NodalEI, UsElasticPlasticNodeInPoundsAndMomentLeftInKipIn) {
    options_values.IUNITS = i_Units_USCS;
    Bend_Pile(6, 0.005);  // curvature 0.01 rad/in, moment 1e6 x 0.01 = 1e4 in-lb
    One_Section(12, 1.0e6);
    Set_Curve(1, 1, {{1.0e-4, 0.1}, {0.01, 10.0}});
    Mp_Node.fill(2.0e4);
    Mp_Node(4) = 5.0e3;
    int t = 1;
    double P = 0.0;
    Compute_Nodal_EI(t, P);
    EXPECT_NEAR(EI_Node(4), 5.0e5, 1e-6);
    EXPECT_DOUBLE_EQ(EI_Node(3), 1.0e6);
    EXPECT_NEAR(M_Node(3), 10.0, 1e-9);  // kip-in
}

}  // namespace
}  // namespace varek
