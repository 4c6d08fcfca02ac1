// Node placement, pile properties by depth and the node-to-section map.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

struct Point {
    double x, b, D, I, E, A;
};

// Sections given as their top and bottom points, as the section reader leaves them.
void Set_Points(std::initializer_list<Point> points) {
    int p = 0;
    for (const Point& q : points) {
        ++p;
        X_Pile_Point(p) = q.x;
        Pile_Point_Props(p, i_Prop_b) = q.b;
        Pile_Point_Props(p, i_Prop_D) = q.D;
        Pile_Point_Props(p, i_Prop_I) = q.I;
        Pile_Point_Props(p, i_Prop_E) = q.E;
        Pile_Point_Props(p, i_Prop_A) = q.A;
    }
    sections_values.i_Number_of_Pile_Points = p;
    sections_values.i_Number_of_Sections = p / 2;
    for (int k = 1; k <= sections_values.i_Number_of_Sections; ++k) Pile_Sections(k).i_Section_Type = 0;
    sections_values.Pile_Length = X_Pile_Point(p);
}

class Nodes_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        errors_values.i_Error_Number = 0;
        other_blocks_values.Pile_Batter_Angle = 0.0;
    }
    void TearDown() override { errors_values.i_Error_Number = 0; }
};

using Nodes_Placement = Nodes_Fixture;

TEST_F(Nodes_Placement, IncrementsGiveNodesWithTheTipExactlyAtTheLength) {
    // Lengths whose n-th part does not add back to the length exactly.
    for (const double L : {1200.0, 1000.1, 7.3, 0.3}) {
        for (const int n : {40, 77, 500}) {
            sections_values.Pile_Length = L;
            options_values.i_NumberPileIncrements = n;
            Place_Pile_Nodes();
            ASSERT_EQ(nodes_values.i_Number_of_Nodes, n + 1);
            EXPECT_EQ(nodes_values.Increment_Length, L / n);
            EXPECT_EQ(X_Node(1), 0.0);
            EXPECT_EQ(X_Node(n + 1), L) << "L " << L << " n " << n;
            EXPECT_EQ(X_Node(n / 2 + 1), (n / 2) * (L / n));
        }
    }
}

TEST_F(Nodes_Placement, VerticalDepthsFollowTheBatter) {
    sections_values.Pile_Length = 400.0;
    options_values.i_NumberPileIncrements = 40;
    other_blocks_values.Pile_Batter_Angle = 0.2;
    X_Node_Vertical.fill(-1.0);
    Place_Pile_Nodes_Along_Axis();
    EXPECT_EQ(X_Node_Vertical(21), -1.0);  // the placement before the cases leaves them
    Place_Pile_Nodes();
    EXPECT_DOUBLE_EQ(X_Node_Vertical(21), 200.0 * std::cos(0.2));
    EXPECT_DOUBLE_EQ(X_Node_Vertical(41), 400.0 * std::cos(0.2));
}

TEST_F(Nodes_Placement, IncrementsOrLengthOutsideTheirBoundsStopTheRun) {
    struct Bad {
        int n;
        double L;
    };
    for (const Bad bad : {Bad{39, 100.0}, Bad{501, 100.0}, Bad{0, 100.0}, Bad{40, 0.0}, Bad{40, -5.0}}) {
        Channel_Capture cap;
        errors_values.i_Error_Number = 0;
        nodes_values.i_Number_of_Nodes = 41;
        sections_values.Pile_Length = bad.L;
        options_values.i_NumberPileIncrements = bad.n;
        Place_Pile_Nodes();
        EXPECT_EQ(errors_values.i_Error_Number, 212) << bad.n << " " << bad.L;
        EXPECT_EQ(nodes_values.i_Number_of_Nodes, 41);
        EXPECT_NE(cap.Report().find("**** Runtime Error No. 12 ****"), std::string::npos);
    }
}

// Whole runs of the reference linear pile: a pile that cannot be divided ends the run
// with an error, before any node is placed.
TEST(Nodes_Whole_Run, PileOfNoLengthOrTooFewIncrementsEndsWithItsError) {
    const std::string reference =
        test::Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/integration/reference_linear_us.inp");
    ASSERT_FALSE(reference.empty());
    struct Case {
        const char* from;
        const char* to;
        int status;
        const char* heading;
    };
    const Case cases[] = {
        {"SECTIONS\n1\n1\n11\n100\n", "SECTIONS\n1\n1\n11\n0\n", 212, "**** Runtime Error No. 12 ****"},
        {"NumberPileIncrements\n100\n", "NumberPileIncrements\n39\n", 155, "**** Input Data Error No. 55 ****"},
    };
    for (const Case& c : cases) {
        std::string input = reference;
        const std::size_t at = input.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        input.replace(at, std::string(c.from).size(), c.to);
        const test::Lgo_Result r = test::Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << c.to;
        EXPECT_NE(r.report.find(c.heading), std::string::npos) << c.to;
        EXPECT_EQ(r.plot.find("Line 10("), std::string::npos) << c.to;
    }
}

using Nodes_Properties = Nodes_Fixture;

TEST_F(Nodes_Properties, PointsBoundariesAndInterpolation) {
    // Two sections: 0..100 (E 3e7, I 1000 -> 2000) and 100..300 (E 4e6, I 8000).
    Set_Points({{0.0, 24.0, 20.0, 1000.0, 3.0e7, 400.0},
                {100.0, 30.0, 22.0, 2000.0, 3.0e7, 500.0},
                {100.0, 36.0, 36.0, 8000.0, 4.0e6, 900.0},
                {300.0, 36.0, 36.0, 8000.0, 4.0e6, 900.0}});
    struct Case {
        double x, b, D, I, A, EI;
    };
    const Case cases[] = {
        {0.0, 24.0, 20.0, 1000.0, 400.0, 3.0e10},
        {25.0, 25.5, 20.5, 1250.0, 425.0, 3.75e10},
        {100.0, 30.0, 22.0, 2000.0, 500.0, 6.0e10},   // boundary: the upper section's bottom
        // A rounding step to either side of the boundary is on it.
        {std::nextafter(100.0, 0.0), 30.0, 22.0, 2000.0, 500.0, 6.0e10},
        {std::nextafter(100.0, 300.0), 30.0, 22.0, 2000.0, 500.0, 6.0e10},
        {std::nextafter(300.0, 400.0), 36.0, 36.0, 8000.0, 900.0, 3.2e10},
        {150.0, 36.0, 36.0, 8000.0, 900.0, 3.2e10},
        {300.0, 36.0, 36.0, 8000.0, 900.0, 3.2e10},
        {350.0, 36.0, 36.0, 8000.0, 900.0, 3.2e10},  // below the tip: the last point
    };
    for (const Case& c : cases) {
        double x = c.x;
        Pile_Props_at_Depth_X(x);
        EXPECT_DOUBLE_EQ(nodes_values.B_at_Depth, c.b) << "x " << c.x;
        EXPECT_DOUBLE_EQ(nodes_values.D_at_Depth, c.D) << "x " << c.x;
        EXPECT_DOUBLE_EQ(nodes_values.I_at_Depth, c.I) << "x " << c.x;
        EXPECT_DOUBLE_EQ(nodes_values.A_at_Depth, c.A) << "x " << c.x;
        EXPECT_DOUBLE_EQ(nodes_values.EI_at_Depth, c.EI) << "x " << c.x;
    }
}

TEST_F(Nodes_Properties, StiffnessVariesAsTheProductOfModulusAndInertia) {
    Set_Points({{0.0, 24.0, 24.0, 1000.0, 1.0e7, 400.0}, {100.0, 24.0, 24.0, 3000.0, 3.0e7, 400.0}});
    double x = 50.0;
    Pile_Props_at_Depth_X(x);
    EXPECT_DOUBLE_EQ(nodes_values.EI_at_Depth, (1.0e10 + 9.0e10) / 2.0);  // not E(x) I(x) = 2e7 x 2000
    EXPECT_NE(nodes_values.EI_at_Depth, 2.0e7 * 2000.0);
}

// Elastic sections whose dimensions change over their length: width, area and inertia
// follow the shape, not a straight line between the points.
class Nodes_Elastic_Shape : public Nodes_Fixture {
protected:
    Pile_Section_Type& Elastic_Section(int shape, double x_bottom) {
        Set_Points({{0.0, 1.0, 1.0, 1.0, 1.0, 1.0}, {x_bottom, 1.0, 1.0, 1.0, 1.0, 1.0}});
        Pile_Section_Type& s = Pile_Sections(1);
        s.i_Section_Type = 11;
        s.i_Elastic_Shape = shape;
        s.Elastic_Modulus = 29.0e6;
        return s;
    }
    static constexpr double Pi = 3.141592653589793;
};

TEST_F(Nodes_Elastic_Shape, TaperedCircleFollowsItsDiameter) {
    Pile_Section_Type& s = Elastic_Section(2, 100.0);
    auto area = [](double d) { return Pi / 4.0 * d * d; };
    auto inertia = [](double d) { return Pi / 64.0 * d * d * d * d; };
    s.EP_Width_Top = 24.0;
    s.EP_Width_Bottom = 36.0;
    s.EP_Area_Top = area(24.0);
    s.EP_Area_Bottom = area(36.0);
    s.EP_Inertia_Top = inertia(24.0);
    s.EP_Inertia_Bottom = inertia(36.0);
    // The ends of the interval give the input values; the diameter is linear in between
    // (up to a depth just beyond the tolerance, 1e-7 here, of the point at the bottom).
    for (const double x0 : {0.0, 25.0, 50.0, 100.0 - 1e-6}) {
        double x = x0;
        const double d = 24.0 + 0.12 * x0;
        Pile_Props_at_Depth_X(x);
        EXPECT_NEAR(nodes_values.B_at_Depth, d, 1e-12 * d) << "x " << x0;
        EXPECT_NEAR(nodes_values.A_at_Depth, area(d), 1e-12 * area(d)) << "x " << x0;
        EXPECT_NEAR(nodes_values.I_at_Depth, inertia(d), 1e-12 * inertia(d)) << "x " << x0;
        EXPECT_NEAR(nodes_values.EI_at_Depth, 29.0e6 * inertia(d), 1e-12 * 29.0e6 * inertia(d)) << "x " << x0;
    }
}

TEST_F(Nodes_Elastic_Shape, TaperedPipeKeepsItsWallRatio) {
    Pile_Section_Type& s = Elastic_Section(3, 100.0);
    // Outside diameter 24 -> 36 with the wall 1/48 of it: 0.5 -> 0.75.
    auto area = [](double d, double t) { return Pi / 4.0 * (d * d - (d - 2 * t) * (d - 2 * t)); };
    auto inertia = [](double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2 * t, 4)); };
    s.EP_Width_Top = 24.0;
    s.EP_Width_Bottom = 36.0;
    s.EP_Depth_Top = 0.5;
    s.EP_Depth_Bottom = 0.75;
    s.EP_Area_Top = area(24.0, 0.5);
    s.EP_Area_Bottom = area(36.0, 0.75);
    s.EP_Inertia_Top = inertia(24.0, 0.5);
    s.EP_Inertia_Bottom = inertia(36.0, 0.75);
    for (const double x0 : {0.0, 50.0}) {
        double x = x0;
        const double d = 24.0 + 0.12 * x0, t = d / 48.0;
        Pile_Props_at_Depth_X(x);
        EXPECT_NEAR(nodes_values.A_at_Depth, area(d, t), 1e-9 * area(d, t)) << "x " << x0;
        EXPECT_NEAR(nodes_values.I_at_Depth, inertia(d, t), 1e-9 * inertia(d, t)) << "x " << x0;
    }
}

TEST_F(Nodes_Elastic_Shape, TaperedRectangleOfConstantDepth) {
    Pile_Section_Type& s = Elastic_Section(1, 100.0);
    // Width 12 -> 24 at a constant depth of 10: A = 10 b, I = b 10^3 / 12.
    s.EP_Width_Top = 12.0;
    s.EP_Width_Bottom = 24.0;
    s.EP_Depth_Top = s.EP_Depth_Bottom = 10.0;
    s.EP_Area_Top = 120.0;
    s.EP_Area_Bottom = 240.0;
    s.EP_Inertia_Top = 1000.0;
    s.EP_Inertia_Bottom = 2000.0;
    double x = 50.0;
    Pile_Props_at_Depth_X(x);
    EXPECT_DOUBLE_EQ(nodes_values.B_at_Depth, 18.0);
    // Heights are formed at the width of x: A_top / 18 .. A_bottom / 18, interpolated, times 18.
    EXPECT_NEAR(nodes_values.A_at_Depth, 180.0, 1e-9);
    const double h = (std::cbrt(12.0 * 1000.0 / 18.0) + std::cbrt(12.0 * 2000.0 / 18.0)) / 2.0;
    EXPECT_NEAR(nodes_values.I_at_Depth, 18.0 * h * h * h / 12.0, 1e-9);
}

// With the points as the section reader fills them, a tapered section gives its input
// values at its top and at its bottom, whatever its shape.
TEST_F(Nodes_Elastic_Shape, TaperedSectionsReturnTheirInputValuesAtBothEnds) {
    struct Ends {
        int shape;
        double b_top, b_bottom, depth_top, depth_bottom, A_top, A_bottom, I_top, I_bottom;
    };
    const double pipe_A24 = Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0), pipe_A36 = Pi / 4.0 * (36.0 * 36.0 - 34.5 * 34.5);
    const double pipe_I24 = Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const double pipe_I36 = Pi / 64.0 * (std::pow(36.0, 4) - std::pow(34.5, 4));
    const Ends cases[] = {
        {1, 12.0, 24.0, 10.0, 10.0, 120.0, 240.0, 1000.0, 2000.0},
        {2, 24.0, 36.0, 0.0, 0.0, Pi / 4.0 * 576.0, Pi / 4.0 * 1296.0, Pi / 64.0 * 331776.0, Pi / 64.0 * 1679616.0},
        {3, 24.0, 36.0, 0.5, 0.75, pipe_A24, pipe_A36, pipe_I24, pipe_I36},
    };
    for (const Ends& c : cases) {
        Pile_Section_Type& s = Elastic_Section(c.shape, 100.0);
        s.EP_Width_Top = c.b_top;
        s.EP_Width_Bottom = c.b_bottom;
        s.EP_Depth_Top = c.depth_top;
        s.EP_Depth_Bottom = c.depth_bottom;
        s.EP_Area_Top = c.A_top;
        s.EP_Area_Bottom = c.A_bottom;
        s.EP_Inertia_Top = c.I_top;
        s.EP_Inertia_Bottom = c.I_bottom;
        const double b[] = {c.b_top, c.b_bottom}, A[] = {c.A_top, c.A_bottom}, I[] = {c.I_top, c.I_bottom};
        for (int p = 1; p <= 2; ++p) {
            Pile_Point_Props(p, i_Prop_b) = b[p - 1];
            Pile_Point_Props(p, i_Prop_A) = A[p - 1];
            Pile_Point_Props(p, i_Prop_I) = I[p - 1];
            Pile_Point_Props(p, i_Prop_E) = s.Elastic_Modulus;
        }
        for (int end = 0; end <= 1; ++end) {
            double x = 100.0 * end;
            Pile_Props_at_Depth_X(x);
            const double tol = 1e-13;
            EXPECT_NEAR(nodes_values.B_at_Depth, b[end], tol * b[end]) << "shape " << c.shape << " end " << end;
            EXPECT_NEAR(nodes_values.A_at_Depth, A[end], tol * A[end]) << "shape " << c.shape << " end " << end;
            EXPECT_NEAR(nodes_values.I_at_Depth, I[end], tol * I[end]) << "shape " << c.shape << " end " << end;
            EXPECT_NEAR(nodes_values.EI_at_Depth, 29.0e6 * I[end], tol * 29.0e6 * I[end])
                << "shape " << c.shape << " end " << end;
        }
    }
}

TEST_F(Nodes_Elastic_Shape, HPilesAndEmbeddedPole) {
    Pile_Section_Type& s = Elastic_Section(4, 100.0);
    s.EP_Width_Top = 10.2;   // flange width
    s.EP_Depth_Top = 9.7;    // section depth
    s.EP_Area_Top = 15.5;
    s.EP_Inertia_Top = 271.0;
    s.EP_Inertia_Bottom = 999.0;  // an H-pile is prismatic whatever is given below
    double x = 40.0;
    Pile_Props_at_Depth_X(x);
    EXPECT_EQ(nodes_values.B_at_Depth, 10.2);
    EXPECT_EQ(nodes_values.I_at_Depth, 271.0);
    EXPECT_EQ(nodes_values.EI_at_Depth, 29.0e6 * 271.0);

    s.i_Elastic_Shape = 5;  // weak axis: the section depth faces the soil
    Pile_Props_at_Depth_X(x);
    EXPECT_EQ(nodes_values.B_at_Depth, 9.7);

    s.i_Elastic_Shape = 6;  // pole of 12 in in a 30 in hole
    s.EP_Width_Top = s.EP_Width_Bottom = 12.0;
    s.Section_Diameter = 30.0;
    s.EP_Inertia_Bottom = s.EP_Inertia_Top;
    Pile_Point_Props(1, i_Prop_I) = Pile_Point_Props(2, i_Prop_I) = 1017.9;
    Pile_Props_at_Depth_X(x);
    EXPECT_EQ(nodes_values.B_at_Depth, 30.0);
    EXPECT_EQ(nodes_values.D_at_Depth, 12.0);
    EXPECT_EQ(nodes_values.I_at_Depth, 1017.9);
    EXPECT_EQ(nodes_values.EI_at_Depth, 29.0e6 * 1017.9);

    // A tapered pole: the inertia runs straight between the points and the stiffness
    // follows it at the section's modulus; the top width and the hole stay.
    s.EP_Width_Bottom = 14.0;
    Pile_Point_Props(1, i_Prop_I) = 1000.0;
    Pile_Point_Props(2, i_Prop_I) = 2000.0;
    Pile_Point_Props(1, i_Prop_E) = Pile_Point_Props(2, i_Prop_E) = 1.0;
    Pile_Props_at_Depth_X(x);
    EXPECT_EQ(nodes_values.B_at_Depth, 30.0);
    EXPECT_EQ(nodes_values.D_at_Depth, 12.0);
    EXPECT_DOUBLE_EQ(nodes_values.I_at_Depth, 1400.0);
    EXPECT_DOUBLE_EQ(nodes_values.EI_at_Depth, 29.0e6 * 1400.0);
}

using Nodes_Sections = Nodes_Fixture;

TEST_F(Nodes_Sections, NodeOnABoundaryBelongsToTheUpperSection) {
    // 40 increments of 30: node 11 lies exactly on the boundary at 300.
    Set_Points({{0.0, 1, 1, 1, 1, 1}, {300.0, 1, 1, 1, 1, 1}, {300.0, 1, 1, 1, 1, 1}, {600.0, 1, 1, 1, 1, 1},
                {600.0, 1, 1, 1, 1, 1}, {1200.0, 1, 1, 1, 1, 1}});
    options_values.i_NumberPileIncrements = 40;
    Place_Pile_Nodes();
    int N = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(N);
    EXPECT_EQ(i_Section_of_Node(11), 1);
    EXPECT_EQ(i_Section_of_Node(12), 2);
    EXPECT_EQ(i_Section_of_Node(21), 2);
    EXPECT_EQ(i_Section_of_Node(22), 3);
    const int first[] = {1, 12, 22}, last[] = {11, 21, 41};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(i_First_Node_of_Section(k), first[k - 1]) << "section " << k;
        EXPECT_EQ(i_Last_Node_of_Section(k), last[k - 1]) << "section " << k;
    }
    // A node a rounding step below a boundary (a depth computed as a fraction of another
    // length) still belongs to the section above it; one beyond the tolerance does not.
    X_Node(11) = std::nextafter(300.0, 400.0);
    X_Node(21) = 600.0 + 1e-5;  // the tolerance is 1.2e-6 here
    Assign_Nodes_To_Sections(N);
    EXPECT_EQ(i_Section_of_Node(11), 1);
    EXPECT_EQ(i_Section_of_Node(21), 3);
}

TEST_F(Nodes_Sections, SectionWithoutNodeGetsAnEmptyRange) {
    // Section 2 (300..310) lies between nodes 11 (300) and 12 (330).
    Set_Points({{0.0, 1, 1, 1, 1, 1}, {300.0, 1, 1, 1, 1, 1}, {300.0, 1, 1, 1, 1, 1}, {310.0, 1, 1, 1, 1, 1},
                {310.0, 1, 1, 1, 1, 1}, {1200.0, 1, 1, 1, 1, 1}});
    options_values.i_NumberPileIncrements = 40;
    Place_Pile_Nodes();
    int N = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(N);
    EXPECT_EQ(i_Section_of_Node(12), 3);
    EXPECT_EQ(i_First_Node_of_Section(2), 12);
    EXPECT_EQ(i_Last_Node_of_Section(2), 11);
    EXPECT_EQ(i_First_Node_of_Section(3), 12);
    EXPECT_EQ(i_Last_Node_of_Section(3), 41);
}

TEST_F(Nodes_Sections, OneSectionHoldsEveryNode) {
    Set_Points({{0.0, 1, 1, 1, 1, 1}, {500.0, 1, 1, 1, 1, 1}});
    i_Section_of_Node.fill(7);
    options_values.i_NumberPileIncrements = 100;
    Place_Pile_Nodes();
    int N = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(N);
    for (int j = 1; j <= i_Max_Node_Slots; ++j) ASSERT_EQ(i_Section_of_Node(j), 1) << j;
    EXPECT_EQ(i_First_Node_of_Section(1), 1);
    EXPECT_EQ(i_Last_Node_of_Section(1), 101);
}

}  // namespace
}  // namespace varek
