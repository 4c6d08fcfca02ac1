// LRFD factoring called directly: the batter transformation, the narrow echo and the
// factored distributed load at a node.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/distributed_loads.hpp"
#include "model/lrfd.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Line_With;

class LRFD_Factoring : public test::Report_Test {
protected:
    void SetUp() override {
        // The base set-up runs first so that it cannot undo the values below; TearDown goes the
        // opposite way and calls the base last.
        test::Report_Test::SetUp();
        // Only three factors are set below. A factor left by another test would otherwise enter
        // the sums.
        LRFD_Load_Factor.fill(0.0);
        other_blocks_values.Pile_Batter_Angle = 0.0;
        // Two loads: DL (H 1000, M 300, V 5000) and LL (H 2000, M 0, V 1000).
        loading_values.i_Num_LRFD_Loads = 2;
        const double values[2][3] = {{1000.0, 300.0, 5000.0}, {2000.0, 0.0, 1000.0}};
        for (int j = 1; j <= 2; ++j) {
            i_LRFD_Load_Type(j) = j;
            i_LRFD_Dist_Points(j) = 0;
            // The first index picks the component: 1 is the horizontal load, 2 the moment and 3
            // the vertical load.
            for (int m = 1; m <= 3; ++m) LRFD_Load_Value(m, j) = values[j - 1][m - 1];
        }
        // 1: DL only; 2: 1.2 DL + 1.6 LL.
        loading_values.i_Num_LRFD_Combinations = 2;
        // The indices are load type, then combination, so (2, 2) is the factor of LL in the second
        // combination. LL keeps 0 in the first.
        LRFD_Load_Factor(1, 1) = 1.0;
        LRFD_Load_Factor(1, 2) = 1.2;
        LRFD_Load_Factor(2, 2) = 1.6;
        for (int k = 1; k <= 2; ++k) {
            Phi_Moment(k) = Phi_Shear(k) = 0.9;
            LRFD_Combination_Name(k) = "Combination " + std::to_string(k);
        }
    }
    void TearDown() override {
        other_blocks_values.Pile_Batter_Angle = 0.0;
        loading_values.i_Num_LRFD_Loads = loading_values.i_Num_LRFD_Combinations = 0;
        // Factoring also fills the general thrust list, so its count is cleared along with those
        // of the loads and combinations.
        loading_values.i_Number_of_Thrusts = 0;
        test::Report_Test::TearDown();
    }
    // The capture must be open before the factoring starts, because the echo is written during the
    // calculation.
    std::vector<std::string> Factor() {
        Channel_Capture cap;
        Compute_LRFD_Factored_Loads();
        return Channel_Capture::Lines(cap.Report());
    }
};

TEST_F(LRFD_Factoring, BatterTurnsHeadLoadsIntoPileAxes) {
    const double batter = 10.0 * 3.14159265358979323846 / 180.0;
    other_blocks_values.Pile_Batter_Angle = batter;
    const auto lines = Factor();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const double c = std::cos(batter), s = std::sin(batter);
    // Combination 2 totals H = 1200 + 3200 = 4400 and V = 6000 + 1600 = 7600. Turned by 10
    // degrees, they give a shear of about 5653 and an axial force of about 6720.
    const double H[2] = {1000.0, 1.2 * 1000.0 + 1.6 * 2000.0}, V[2] = {5000.0, 1.2 * 5000.0 + 1.6 * 1000.0};
    // Turning the axes in the plane of the loads leaves the moment alone: 1.2 * 300 + 1.6 * 0 =
    // 360.
    const double M[2] = {300.0, 360.0};
    for (int k = 1; k <= 2; ++k) {
        EXPECT_NEAR(Factored_Shear(k), c * H[k - 1] + s * V[k - 1], 1e-9);
        EXPECT_NEAR(Factored_Axial(k), -s * H[k - 1] + c * V[k - 1], 1e-9);
        EXPECT_NEAR(Factored_Moment(k), M[k - 1], 1e-9);
    }
    EXPECT_NE(Line_With(lines, "Pile PileBatter =  10.000 degrees"), "");
    EXPECT_NE(Line_With(lines, "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848"), "");
    // The thrusts come from the transformed axial forces, in kips, ascending.
    ASSERT_EQ(lrfd_values.i_Number_of_LRFD_Thrusts, 2);
    EXPECT_NEAR(LRFD_Thrust_List(1), Factored_Axial(1) / 1000.0, 1e-12);
    EXPECT_NEAR(LRFD_Thrust_List(2), Factored_Axial(2) / 1000.0, 1e-12);
    EXPECT_EQ(Thrust_List(2), LRFD_Thrust_List(2));
    // The axial forces, about 4750 and 6720, already ascend with the combination number, so
    // sorting leaves each index equal to its own number.
    EXPECT_EQ(i_LRFD_Thrust_Index(1), 1);
    EXPECT_EQ(i_LRFD_Thrust_Index(2), 2);
}

TEST_F(LRFD_Factoring, VerticalPileAndNarrowEcho) {
    options_values.b_PrintNarrowReport = true;
    other_blocks_values.Pile_Batter_Angle = 1e-7;  // within 1e-6 rad of vertical: no transformation
    const auto lines = Factor();
    // The comparison allows only a few rounding steps. Even this tiny angle, if applied, would add
    // about 1e-7 * 7600 = 7.6e-4 to the shear and fail here.
    EXPECT_DOUBLE_EQ(Factored_Shear(2), 4400.0);
    EXPECT_DOUBLE_EQ(Factored_Axial(2), 7600.0);
    // Line_With gives an empty string when no line matches, so equality with "" means that the
    // heading is absent.
    EXPECT_EQ(Line_With(lines, "Factored Loads Transformed for Pile Batter"), "");
    EXPECT_EQ(Line_With(lines, "Summary of Load and Resistance Factors:"), "");
    EXPECT_NE(Line_With(lines, "Number of Factored Load Combinations = 2"), "");
    // Totals without the name column.
    EXPECT_NE(Line_With(lines, "----------------   ----------------   ----------------   ----------------"), "");
    const std::string row = Line_With(lines, "        2                   4400.00");
    // The row is found by its start and then compared whole, which also fixes the column widths
    // and shows that no name follows the numbers.
    EXPECT_EQ(row, "        2                   4400.00             360.00            7600.00");
}

TEST_F(LRFD_Factoring, FactoredLoadAtANodeSumsTheTypes) {
    // Indexed by load type and node. Clearing it removes loads that earlier tests may have left at
    // node 7.
    LRFD_Dist_Load_Node.fill(0.0);
    LRFD_Dist_Load_Node(1, 7) = 10.0;
    LRFD_Dist_Load_Node(2, 7) = -2.0;
    LRFD_Dist_Load_Node(13, 7) = 100.0;  // special loads, not in the combination
    int node = 7, combination = 2;
    // The factors come from SetUp, where type 13 keeps 0, so its 100 adds nothing: 12 - 3.2 = 8.8.
    // The negative load keeps its sign.
    EXPECT_DOUBLE_EQ(fn_Factored_Load(node, combination), 1.2 * 10.0 - 1.6 * 2.0);
}

}  // namespace
}  // namespace varek
