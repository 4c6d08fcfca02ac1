// The printing pass of p-y curves at requested depths: the count of curves, the
// refusal of a depth above the ground, and the pile's nodes put back afterwards.
// The layers here have no criterion (codes 18 to 20), so the pass runs its frame only;
// the curves of real criteria are checked through whole runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/printed_py_curves.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// A 20 m pile of two sections (0-10 m, 10-20 m) in 40 increments, in three layers
// without a criterion: 1-5 m, 5-12 m, 12-30 m (ground surface 1 m below the head).
class PrintedPY_Frame : public ::testing::Test {
protected:
    void SetUp() override {
        errors_values.i_Error_Number = 0;
        options_values.IUNITS = i_Units_SI;
        Set_Unit_Labels(options_values.IUNITS);
        Fill_Soil_Model_Names();
        other_blocks_values.Slope_Minus_Batter = 0.0;

        options_values.i_NumberPileIncrements = 40;
        sections_values.Pile_Length = 20.0;
        sections_values.i_Number_of_Sections = 2;
        sections_values.i_Number_of_Pile_Points = 4;
        const double points[] = {0.0, 10.0, 10.0, 20.0};
        for (int p = 1; p <= 4; ++p) X_Pile_Point(p) = points[p - 1];

        soil_layers_values.i_Number_of_Layers = 3;
        const double tops[] = {1.0, 5.0, 12.0}, bottoms[] = {5.0, 12.0, 30.0};
        const int codes[] = {18, 19, 20};
        for (int a = 1; a <= 3; ++a) {
            XLayerTop(a) = tops[a - 1];
            XLayerBottom(a) = bottoms[a - 1];
            i_SoilLayer_py_Type(a) = codes[a - 1];
            ib_Rock_Or_Below(a) = 0;
        }
        soil_layers_values.X_Ground_Surface = 1.0;

        N = options_values.i_NumberPileIncrements + 1;
        nodes_values.i_Number_of_Nodes = N;
        for (int i = 1; i <= N; ++i) {
            X_Node(i) = (i - 1) * 0.5;
            X_Node_Vertical(i) = X_Node(i);
        }
        Assign_Nodes_To_Layers(N);
        Assign_Nodes_To_Sections(N);
        for (int i = 1; i <= N; ++i) {
            x_before.push_back(X_Node(i));
            section_before.push_back(i_Section_of_Node(i));
        }
        for (int a = 1; a <= 3; ++a) {
            top_before.push_back(i_TopNodeInLayer(a));
            bottom_before.push_back(i_BottomNodeInLayer(a));
        }
    }
    void TearDown() override { errors_values.i_Error_Number = 0; }

    void Request_Depths(const std::vector<double>& depths) {
        other_blocks_values.i_Num_PY_Output_Depths = static_cast<int>(depths.size());
        for (std::size_t d = 0; d < depths.size(); ++d) PY_Output_Rec(static_cast<int>(d) + 1).Depth = depths[d];
    }

    void Expect_Pile_Restored() {
        for (int i = 1; i <= N; ++i) {
            EXPECT_EQ(X_Node(i), x_before[i - 1]) << "node " << i;
            EXPECT_EQ(i_Section_of_Node(i), section_before[i - 1]) << "node " << i;
        }
        for (int a = 1; a <= 3; ++a) {
            EXPECT_EQ(i_TopNodeInLayer(a), top_before[a - 1]) << "layer " << a;
            EXPECT_EQ(i_BottomNodeInLayer(a), bottom_before[a - 1]) << "layer " << a;
        }
    }

    static std::vector<std::string> Lines(const std::string& text) { return Channel_Capture::Lines(text); }
    static bool Contains(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }

    int N = 0;
    std::vector<double> x_before;
    std::vector<int> section_before, top_before, bottom_before;
};

TEST_F(PrintedPY_Frame, OneCurvePerDepthOnLevelGroundAndThePileRestored) {
    Request_Depths({1.0, 7.7, 13.3});  // the first exactly at the ground surface
    Channel_Capture capture;
    Report_PY_Curves_At_Depths();
    EXPECT_EQ(errors_values.i_Error_Number, 0);

    const auto plot = Lines(capture.Plot());
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0], "    3" + std::string(99, ' ') + "Line 6 : number of output p-y curves");

    const auto report = Lines(capture.Report());
    EXPECT_TRUE(Contains(report, std::string(80, '-')));
    EXPECT_TRUE(Contains(report, std::string(20, ' ') + "p-y Curves Reported for Specified Depths"));
    const auto messages = Lines(capture.Messages());
    EXPECT_TRUE(Contains(messages, "Computing p-y curves for output at user-specified depths."));

    // The printed depths were seen by the criteria as curves 1..3, one per layer.
    EXPECT_EQ(X_PY_Output(1), 1.0);
    EXPECT_EQ(X_PY_Output(3), 13.3);
    Expect_Pile_Restored();
}

TEST_F(PrintedPY_Frame, DepthAboveTheGroundIsInputError23) {
    Request_Depths({0.5, 3.0});
    Channel_Capture capture;
    Report_PY_Curves_At_Depths();
    EXPECT_EQ(errors_values.i_Error_Number, 123);

    const std::vector<std::string> block = {
        "**** Input Data Error No. 23 (This error is non-fatal) ****",
        "",
        "p-y curves cannot be generated at depth number 1",
        "The specified depth for the generated p-y curve is .500 m",
        "This depth is above the ground surface for this soil profile.",
        "",
        "The elevation of the ground surface is 1.000 m below the top of the pile.",
        "",
    };
    for (const std::string& which : {capture.Report(), capture.Messages()}) {
        const auto lines = Lines(which);
        for (const std::string& l : block) EXPECT_TRUE(Contains(lines, l)) << l;
    }
    // No count of curves, one empty curve record for the refused depth.
    const auto plot = Lines(capture.Plot());
    ASSERT_EQ(plot.size(), 1u);
    EXPECT_EQ(plot[0], "  5.0000000E-01    0" + std::string(84, ' ') + "Line 7:  p-y curve depth, no. p-y points");
    Expect_Pile_Restored();
}

TEST_F(PrintedPY_Frame, SlopingGroundCountsTwoCurvesInClaySandAndSiltLayers) {
    // Printed depths 1..6 mapped by hand: two in a soft-clay layer, one in an elastic
    // subgrade, two in a cemented silt, one in a layer without a criterion.
    soil_layers_values.i_Number_of_Layers = 4;
    const int codes[] = {1, 16, 15, 18};
    const int first[] = {1, 3, 4, 6}, last[] = {2, 3, 5, 6};
    for (int a = 1; a <= 4; ++a) {
        i_SoilLayer_py_Type(a) = codes[a - 1];
        i_TopNodeInLayer(a) = first[a - 1];
        i_BottomNodeInLayer(a) = last[a - 1];
    }
    other_blocks_values.i_Num_PY_Output_Depths = 6;
    dispatch_values.i_Num_PY_Directions = 2;
    EXPECT_EQ(fn_Number_of_Printed_Curves(), 2 * 2 + 1 + 2 * 2 + 0);
    dispatch_values.i_Num_PY_Directions = 1;
    EXPECT_EQ(fn_Number_of_Printed_Curves(), 6);
}

}  // namespace
}  // namespace varek
