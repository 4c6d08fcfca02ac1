// Distributed loads as nodal intensities: integrals over the tributary lengths, checked
// by hand, and the uniform load on a uniform soil that the pile carries without bending.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/writers.hpp"
#include "model/distributed_loads.hpp"
#include "control/test_pile_reference.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Pile of 40 increments of 10 (L = 400).
class Distributed_Loads_Fixture : public ::testing::Test {
protected:
    // The loads are shared state, so the geometry is set anew for each test. Length and increment
    // count come before Place_Pile_Nodes, which needs them to give nodes 1 to 41 at depths 0, 10,
    // ..., 400.
    void SetUp() override {
        sections_values.Pile_Length = 400.0;
        options_values.i_NumberPileIncrements = 40;
        other_blocks_values.Pile_Batter_Angle = 0.0;
        Place_Pile_Nodes();
    }
    // Writes the points of profile k from index 1 in the order given, with depths not decreasing;
    // two points at one depth make a step in the load.
    void Set_Profile(int k, std::initializer_list<std::pair<double, double>> points) {
        int p = 0;
        for (const auto& [x, w] : points) {
            ++p;
            X_Dist_Load(p, k) = x;
            Q_Dist_Load(p, k) = w;
        }
        // The count is what ends a profile. Points left by an earlier, longer profile stay in the
        // arrays beyond it and must not be read.
        i_Dist_Load_Points(k) = p;
    }
    double Load_At_Node(int i, int k) {
        double x = X_Node(i);
        return fn_Distributed_Load_At_Node(x, k);
    }
};

using Distributed_Loads_Profile = Distributed_Loads_Fixture;

TEST_F(Distributed_Loads_Profile, UniformLoadReachesEveryNodeIncludingHeadAndTip) {
    // An inner node stands for 10 of length, the head and the tip for 5 each. Dividing by the
    // node's own length gives 7.5 everywhere; dividing by a full increment would give 3.75 at both
    // ends.
    Set_Profile(0, {{0.0, 7.5}, {400.0, 7.5}});
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i)
        EXPECT_NEAR(Load_At_Node(i, 0), 7.5, 1e-12) << "node " << i;
    // A tip a rounding step short of the pile length has half an increment too.
    double x = std::nextafter(400.0, 0.0);
    int profile = 0;
    EXPECT_NEAR(fn_Distributed_Load_At_Node(x, profile), 7.5, 1e-12);
}

TEST_F(Distributed_Loads_Profile, LinearLoadIsExactInsideAndAveragedAtTheEnds) {
    // w = 0.5 x: interior nodes get 0.5 x; the head averages 0..5, the tip 395..400.
    Set_Profile(3, {{0.0, 0.0}, {400.0, 200.0}});
    // Over the head's half increment the load rises from 0 to 2.5, so the mean is 1.25, not the
    // point value 0.
    EXPECT_NEAR(Load_At_Node(1, 3), 1.25, 1e-12);
    // Node 16 lies at depth 150. Its length 145..155 is symmetric about it, so the mean of a
    // linear load equals the value at the node, 0.5 * 150 = 75.
    EXPECT_NEAR(Load_At_Node(16, 3), 75.0, 1e-12);
    // The load goes from 197.5 to 200 over the last half increment, which gives the mean 198.75.
    EXPECT_NEAR(Load_At_Node(41, 3), 198.75, 1e-12);
}

TEST_F(Distributed_Loads_Profile, PartialProfilesCountOnlyTheCoveredPart) {
    struct Case {
        const char* what;
        // The list only refers to its points. They live as long as the cases array because it is
        // initialised in place; copying the cases into a container that outlives it would leave
        // the lists dangling.
        std::initializer_list<std::pair<double, double>> points;
        int node;
        double expected;
    };
    // The expected value is the integral over the node's length divided by that length. For node 6
    // the load covers 45 to 52.5, so 4 * 7.5 / 10 = 3; for node 11 it covers 102.5 to 105, so 4 *
    // 2.5 / 10 = 1.
    const Case cases[] = {
        // Ends at 52.5: node 6 (45..55) is three quarters covered, node 7 (55..65) not at all.
        {"end inside node 6", {{0.0, 4.0}, {52.5, 4.0}}, 6, 3.0},
        {"end inside node 6, node 7", {{0.0, 4.0}, {52.5, 4.0}}, 7, 0.0},
        {"end inside node 6, node 5", {{0.0, 4.0}, {52.5, 4.0}}, 5, 4.0},
        // Starts at 102.5 inside node 11 (95..105): a quarter of it.
        {"start inside node 11", {{102.5, 4.0}, {400.0, 4.0}}, 11, 1.0},
        // A step from 2 to 6 at 100, the centre of node 11: the average.
        {"step at a node", {{0.0, 2.0}, {100.0, 2.0}, {100.0, 6.0}, {400.0, 6.0}}, 11, 4.0},
        // A step at 105, the boundary between nodes 11 and 12: each takes its own side.
        {"step on a boundary, above", {{0.0, 2.0}, {105.0, 2.0}, {105.0, 6.0}, {400.0, 6.0}}, 11, 2.0},
        {"step on a boundary, below", {{0.0, 2.0}, {105.0, 2.0}, {105.0, 6.0}, {400.0, 6.0}}, 12, 6.0},
        {"below the tip", {{410.0, 4.0}, {500.0, 4.0}}, 41, 0.0},
    };
    for (const Case& c : cases) {
        // Every case reuses profile 7, so a two-point case after a four-point one also shows that
        // the leftover points are not counted.
        Set_Profile(7, c.points);
        EXPECT_NEAR(Load_At_Node(c.node, 7), c.expected, 1e-12) << c.what;
    }
}

TEST_F(Distributed_Loads_Profile, NoPointsOrNoSuchProfileGiveNothing) {
    i_Dist_Load_Points(4) = 0;
    EXPECT_EQ(Load_At_Node(10, 4), 0.0);
    // Profile 0 gets a real load first. An index outside the range that fell back to profile 0
    // would then return 7.5 instead of 0.
    Set_Profile(0, {{0.0, 7.5}, {400.0, 7.5}});
    EXPECT_EQ(Load_At_Node(10, -1), 0.0);
    EXPECT_EQ(Load_At_Node(10, 101), 0.0);
}

// With no shear or moment at the head, a constant deflection y = w / Es balances the load at every
// depth, and all its derivatives are zero, so neither bending stiffness nor node spacing enters
// the answer.
TEST(Distributed_Loads_Pile, UniformLoadOnUniformSoilMovesThePileWithoutBending) {
    test::Set_Up_Reference_Pile(100);
    test::Set_Head(i_BC_Shear_Moment, 0.0, 0.0);
    i_Dist_Load_Points(0) = 2;
    X_Dist_Load(1, 0) = 0.0;
    Q_Dist_Load(1, 0) = 30.0;
    X_Dist_Load(2, 0) = test::Ref_Length;
    Q_Dist_Load(2, 0) = 30.0;
    int profile = 0;
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        double x = X_Node(i);
        // The solution takes its load from the nodal values, so they must be filled after the pile
        // is set up and before Solve.
        Q_Node_Load(i) = fn_Distributed_Load_At_Node(x, profile);
    }
    test::Solve();
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        EXPECT_NEAR(Y_Node(i), 30.0 / test::Ref_Es, 1e-9 * 30.0 / test::Ref_Es) << "node " << i;
    }
}

TEST_F(Distributed_Loads_Fixture, LrfdLoadsAddUpPerTypeAndEchoOnlyLoadedTypes) {
    options_values.IUNITS = i_Units_USCS;
    Set_Unit_Labels(options_values.IUNITS);
    loading_values.i_Num_LRFD_Loads = 3;
    // Loads 1 and 3 share type 1, so their intensities must add to 2.0 + 0.5 = 2.5, while load 2
    // stands alone in type 5.
    const int types[] = {1, 5, 1};
    const double w[] = {2.0, 3.0, 0.5};
    for (int j = 1; j <= 3; ++j) {
        i_LRFD_Load_Type(j) = types[j - 1];
        i_LRFD_Dist_Points(j) = 2;
        X_LRFD_Dist_Load(1, j) = 0.0;
        Q_LRFD_Dist_Load(1, j) = w[j - 1];
        // Only the type 5 load stops short of the tip, at 52.5, inside the length of node 6.
        X_LRFD_Dist_Load(2, j) = j == 2 ? 52.5 : 400.0;
        Q_LRFD_Dist_Load(2, j) = w[j - 1];
    }
    Channel_Capture cap;
    Compute_LRFD_Distributed_Loads();
    EXPECT_NEAR(LRFD_Dist_Load_Node(1, 1), 2.5, 1e-12);
    EXPECT_NEAR(LRFD_Dist_Load_Node(1, 41), 2.5, 1e-12);
    // Three quarters of node 6 is loaded: 3.0 * 7.5 / 10 = 2.25. Node 7 starts at 55 and gets
    // nothing.
    EXPECT_NEAR(LRFD_Dist_Load_Node(5, 6), 2.25, 1e-12);
    EXPECT_EQ(LRFD_Dist_Load_Node(5, 7), 0.0);
    EXPECT_EQ(LRFD_Dist_Load_Node(2, 10), 0.0);
    EXPECT_EQ(LRFD_Load_Type_Names(8), "Horizontal Soil Pressures");

    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads"), std::string::npos);
    EXPECT_NE(rep.find("Sums of Distributed Lateral Load Per Unit Length due to Wind Loads"), std::string::npos);
    EXPECT_EQ(rep.find("Live Loads"), std::string::npos);
    const auto lines = Channel_Capture::Lines(rep);
    // Wind loads reach nodes 1 to 6 only: six rows after the heading.
    int wind = 0;
    while (wind < static_cast<int>(lines.size()) && lines[wind].find("Wind Loads") == std::string::npos) ++wind;
    ASSERT_LT(wind + 10, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[wind + 2], "   Depth     Distributed Load");
    EXPECT_EQ(lines[wind + 3], "    in            lb/in");
    EXPECT_EQ(lines[wind + 4], "----------   ----------------");
    EXPECT_EQ(lines[wind + 5], "      0.00         3.00");
    // Node 6 at depth 50 is the last row. The blank line after it shows that the zero at node 7 is
    // not printed.
    EXPECT_EQ(lines[wind + 10], "     50.00         2.25");
    EXPECT_EQ(lines[wind + 11], "");
    // The count is shared state; left at 3, it would carry these loads into later tests.
    loading_values.i_Num_LRFD_Loads = 0;
}

}  // namespace
}  // namespace varek
