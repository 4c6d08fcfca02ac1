// Slice grid and slice areas by shape: every material's slices add up to its area
// in the cross-section.
#include <cmath>
#include <numbers>

#include "section_model_support.hpp"

namespace varek {
namespace {

using std::numbers::pi;

// Each test fills the shared working set, by a fixture helper such as Shaft_36 or by direct
// assignment, then calls Set_Up_Station, which cuts the section into 100 horizontal slices and
// writes the slice area tables. The inputs must be in place before that call, since the tables are
// computed from them. The tests then compare sums or single slices with closed-form areas. Two
// vertical measures are in play: Slice_Center_Y is a depth down from the top, while SliceY and the
// bar positions are heights above mid-depth.
class Section_Slices : public test::Section_Model_Test {};

TEST_F(Section_Slices, ShaftBarsAndConcreteMakeTheCircle) {
    Shaft_36();
    Set_Up_Station();
    const double rebar = Sum(Slice_Area_Rebar), concrete = Sum(Slice_Area_Concrete);
    // Twelve bars of 1.0 sq. in.; the concrete is what they leave of the circle, 1017.876 - 12 =
    // 1005.876, so no area is counted twice.
    EXPECT_NEAR(rebar, 12.0, 1e-10);
    EXPECT_NEAR(concrete, 1005.8760, 1e-4);
    EXPECT_NEAR(rebar + concrete, pi * 18.0 * 18.0, pi * 18.0 * 18.0 * 1e-9);
    // Slices are 36 / 100 = 0.36 in thick, so the first centre lies 0.18 in below the top and the
    // last 0.18 in above the bottom.
    EXPECT_NEAR(Slice_Center_Y(1), 0.18, 1e-15);
    EXPECT_NEAR(Slice_Center_Y(100), 35.82, 1e-10);
}

TEST_F(Section_Slices, PlainCircleIsSymmetricAboutMidDepth) {
    Shaft_36(0);
    Set_Up_Station();
    // Slice i mirrors slice 101 - i, so 50 pairs with 51 across mid-depth.
    for (int i = 1; i <= 50; ++i) EXPECT_NEAR(Slice_Area_Concrete(i), Slice_Area_Concrete(101 - i), 1e-9) << i;
    EXPECT_GT(Slice_Area_Concrete(50), Slice_Area_Concrete(49));
    EXPECT_NEAR(Sum(Slice_Area_Concrete), pi * 18.0 * 18.0, 1e-9);
}

TEST_F(Section_Slices, PipeWallAgainstItsAreaAndInertia) {
    Pipe_24();
    // A marker value put in before the setup, to show at the end that the concrete table was left
    // untouched.
    Slice_Area_Concrete.fill(5.0);
    Set_Up_Station();
    const double area = pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    EXPECT_NEAR(Sum(Slice_Area_Casing), area, 1e-9);
    EXPECT_NEAR(area, 36.91371, 1e-5);
    double inertia = 0.0;
    // 12.0 less the centre depth gives the arm about mid-depth. Lumping each area at its slice
    // centre leaves a relative error of about 7e-5, hence the 1e-4 tolerance below.
    for (int i = 1; i <= 100; ++i) inertia += Slice_Area_Casing(i) * std::pow(12.0 - Slice_Center_Y(i), 2);
    const double exact = pi * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0;
    EXPECT_NEAR(exact, 2549.35, 5e-3);
    EXPECT_NEAR(inertia, exact, exact * 1e-4);
    EXPECT_EQ(Slice_Area_Concrete(1), 5.0);  // a pipe has no concrete to touch
}

TEST_F(Section_Slices, RectangleGridAndEqualSlices) {
    Concrete_Materials();
    working_set_values.i_Shape_Code = 1;
    working_set_values.Cur_Diameter = 24.0;       // depth
    working_set_values.Cur_Outer_Diameter = 18.0;  // width
    Set_Up_Station();
    EXPECT_EQ(station_setup_values.rd_Depth, 24.0);
    EXPECT_EQ(station_setup_values.rd_Width, 18.0);
    EXPECT_NEAR(slices_values.Slice_Thickness, 0.24, 1e-15);
    EXPECT_EQ(SliceY(0), 12.0);
    EXPECT_NEAR(SliceY(100), -12.0, 1e-12);
    // 0.24 in thick by 18 in wide gives 4.32 sq. in. at the top, middle and bottom alike.
    for (int i : {1, 50, 100}) EXPECT_NEAR(Slice_Area_Concrete(i), 4.32, 1e-12);
}

TEST_F(Section_Slices, OctagonSlicesAddUpToItsArea) {
    Concrete_Materials();
    Pile_Section_Type s;
    s.i_Section_Type = 9;
    s.Section_Diameter = 10.0;
    IUNITS = i_Units_USCS;
    Set_Section_Codes(s);
    Set_Section_Type_Values(s);
    working_set_values.Cur_fc = 4.0;
    Set_Up_Station();
    // Section type 9 is turned into shape code 10; the two numberings differ.
    EXPECT_EQ(working_set_values.i_Shape_Code, 10);
    EXPECT_EQ(SliceY(0), 5.0);
    EXPECT_NEAR(SliceY(100), -5.0, 1e-12);
    EXPECT_NEAR(Sum(Slice_Area_Concrete), 82.842, 1e-3);
    // Mid-depth slices lie between the vertical sides: full width.
    EXPECT_NEAR(Slice_Area_Concrete(50), 10.0 * 0.1, 1e-10);
}

// Cased sections, with and without a steel core: all slice areas together are the
// circle, less the inside of an empty core pipe.
struct Cased_Case {
    int shape;
    double wall;
    double core_diameter;
    // Zero together with filled false makes the core a plain void instead of a steel pipe.
    double core_wall;
    bool filled;
};

class Section_Slices_Cased : public Section_Slices, public ::testing::WithParamInterface<Cased_Case> {};

TEST_P(Section_Slices_Cased, AreasAddUpToTheCircle) {
    const Cased_Case& c = GetParam();
    // Supplies the 36 in diameter, bars and materials; the lines below override the shape, casing
    // and core, so they must follow it.
    Shaft_36();
    working_set_values.i_Shape_Code = c.shape;
    working_set_values.Cur_Casing_Wall = c.wall;
    working_set_values.Cur_Inner_Diameter = c.core_diameter;
    working_set_values.Cur_Core_Wall = c.core_wall;
    working_set_values.Cur_b_FillCoreWithConcrete = c.filled;
    working_set_values.i_Core_Concrete_Model = c.shape == 7 ? 2 : 1;
    working_set_values.i_Void_Count = c.shape == 7 ? 1 : 0;
    Set_Up_Station();
    // A cased shaft without a core (shape 6) has no core tables: what they hold is not its own.
    const double casing = Sum(Slice_Area_Casing);
    const double core = c.shape == 7 ? Sum(Slice_Area_Core) : 0.0;
    const double inside = c.shape == 7 ? Sum(Slice_Area_Core_Concrete) : 0.0;
    EXPECT_NEAR(casing, pi / 4.0 * (36.0 * 36.0 - std::pow(36.0 - 2.0 * c.wall, 2)), 1e-9);
    const double di = c.core_diameter - 2.0 * c.core_wall;
    if (c.shape == 7) {
        // For a plain void the core table holds the whole opening, 50.27 sq. in. for 8 in, and not
        // a steel ring.
        const bool void_only = c.core_wall <= 0.0 && !c.filled;
        const double ring = void_only ? pi / 4.0 * c.core_diameter * c.core_diameter
                                      : pi / 4.0 * (c.core_diameter * c.core_diameter - di * di);
        EXPECT_NEAR(core, ring, 1e-9);
        EXPECT_NEAR(inside, c.filled ? pi / 4.0 * di * di : 0.0, 1e-9);
    }
    const double total = Sum(Slice_Area_Concrete) + Sum(Slice_Area_Rebar) + casing + core + inside;
    // An empty core pipe's inside is in no table: 10 in with a 0.5 in wall leaves a 9 in bore,
    // 63.62 sq. in. A plain void needs no deduction because the core table already counts it.
    const double missing = c.shape == 7 && !c.filled && c.core_wall > 0.0 ? pi / 4.0 * di * di : 0.0;
    EXPECT_NEAR(total, pi * 18.0 * 18.0 - missing, 1e-8);
    if (c.wall <= 0.0) {
        EXPECT_EQ(casing, 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Section_Slices_Cased,
                         ::testing::Values(Cased_Case{6, 0.5, 0.0, 0.0, false}, Cased_Case{6, 0.0, 0.0, 0.0, false},
                                           Cased_Case{7, 0.5, 10.0, 0.5, true}, Cased_Case{7, 0.5, 10.0, 0.5, false},
                                           Cased_Case{7, 0.375, 8.0, 0.0, false}));

TEST_F(Section_Slices, VoidLeavesTheConcreteAndHoldsNoConcreteOfItsOwn) {
    Concrete_Materials();
    working_set_values.i_Steel_Model = 5;
    working_set_values.i_Shape_Code = 5;
    working_set_values.Cur_Diameter = 24.0;
    working_set_values.Cur_Inner_Diameter = 10.0;
    working_set_values.i_Void_Count = 1;
    working_set_values.Cur_Core_Wall = 0.0;
    Set_Up_Station();
    const double t = 0.24;
    for (int i = 1; i <= 100; ++i) {
        // The slice of the full circle is the difference of two segments cut at its lower and
        // upper depths. Checking slice by slice also catches void area placed at the wrong depth,
        // which a total would hide.
        const double gross = fn_Circle_Segment_Area(24.0, i * t) - fn_Circle_Segment_Area(24.0, (i - 1) * t);
        EXPECT_NEAR(Slice_Area_Concrete(i) + Slice_Area_Core(i), gross, 1e-9) << i;
        EXPECT_EQ(Slice_Area_Core_Concrete(i), 0.0);
    }
    EXPECT_NEAR(Sum(Slice_Area_Core), pi * 25.0, 1e-9);
}

TEST_F(Section_Slices, SmallBarLyingInOneSliceKeepsAllItsArea) {
    // A 0.5 in bar in a 60 in shaft (slices of 0.6 in), centred in slice 10.
    Concrete_Materials();
    working_set_values.i_Shape_Code = 3;
    working_set_values.Cur_Diameter = 60.0;
    working_set_values.NumBars = 1;
    Cur_Bar_X(1) = 0.0;
    // Slice 10 spans depths 5.4 to 6.0 in, so its centre is 9.5 slices down; the bar reaches from
    // 5.45 to 5.95 in and crosses no slice boundary.
    Cur_Bar_Y(1) = 30.0 - 9.5 * 0.6;
    Cur_Bar_Diameter(1) = 0.5;
    Cur_Bar_Area(1) = 0.2;
    Set_Up_Station();
    // The area entered is kept, not the 0.196 sq. in. of a 0.5 in circle.
    EXPECT_EQ(Slice_Area_Rebar(10), 0.2);
    EXPECT_NEAR(Sum(Slice_Area_Rebar), 0.2, 1e-15);
}

}  // namespace
}  // namespace varek
