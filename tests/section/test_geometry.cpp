// Plane geometry of the slice model: circular segments, the guarded arc cosine,
// polygon areas by clipping, the transform and the slice lookup.
#include <cmath>
#include <limits>
#include <numbers>

#include "section/geometry.hpp"
#include "section_model_support.hpp"

namespace varek {
namespace {

using std::numbers::pi;

// Checks the plane-geometry routines against closed forms for circles, rectangles and a regular
// octagon. Two helpers build the outlines: one fills a table the test passes in, the other sets
// the program's shared section state, so the octagon test reads its vertices from the global
// polygon table afterwards. The transform and slice tests also work through shared state, the
// matrix and the slice boundaries, which must be set before the call under test.
class Section_Geometry : public test::Section_Model_Test {
protected:
    static void Rectangle(Polygon_Table& p, double w, double h, bool clockwise = false) {
        const double xs[4] = {-w / 2, w / 2, w / 2, -w / 2}, ys[4] = {-h / 2, -h / 2, h / 2, h / 2};
        for (int i = 0; i < 4; ++i) {
            // Both directions visit the same corners from the bottom left; clockwise stores them
            // in rows 4, 3, 2, 1, which reverses the outline and so the sign of its area.
            const int v = clockwise ? 4 - i : i + 1;
            p(v, 1) = xs[i];
            p(v, 2) = ys[i];
        }
    }
    // The regular octagon of width D across flats, as the working set builds it.
    static void Octagon(double D) {
        Pile_Section_Type s;
        s.i_Section_Type = 9;
        s.Section_Diameter = D;
        IUNITS = i_Units_USCS;
        Set_Section_Codes(s);
        Set_Section_Type_Values(s);
    }
};

TEST_F(Section_Geometry, CircleSegmentRunsFromNothingToTheWholeCircle) {
    const double D = 36.0;
    const struct {
        // Depths outside 0 to D are held to the ends: -1 gives no area, 2D the full circle.
        double d, area;
    } cases[] = {{0.0, 0.0}, {-1.0, 0.0}, {D / 2, pi * D * D / 8}, {D, pi * D * D / 4}, {2 * D, pi * D * D / 4}};
    for (const auto& c : cases) EXPECT_NEAR(fn_Circle_Segment_Area(D, c.d), c.area, 1e-10) << c.d;
    // A segment of height d: r^2 acos((r - d)/r) - (r - d) sqrt(2 r d - d^2).
    const double r = 18.0, d = 5.0;
    // Here r - d = 13, so the area is 324 acos(13/18) - 13 sqrt(155), about 85.6.
    EXPECT_NEAR(fn_Circle_Segment_Area(D, d), r * r * std::acos((r - d) / r) - (r - d) * std::sqrt(2 * r * d - d * d),
                1e-10);
}

TEST_F(Section_Geometry, ArcCosClampsItsArgumentInPlace) {
    // The argument must be a variable, since the clamped value is written back to it.
    double a = 1.0000000001;
    EXPECT_EQ(fn_ArcCos(a), 0.0);
    EXPECT_EQ(a, 1.0);
    a = -1.5;
    EXPECT_NEAR(fn_ArcCos(a), pi, 1e-15);
    EXPECT_EQ(a, -1.0);
    a = 0.0;
    EXPECT_NEAR(fn_ArcCos(a), pi / 2, 1e-15);
    a = -0.3;
    EXPECT_NEAR(fn_ArcCos(a), std::acos(-0.3), 1e-15);
}

TEST_F(Section_Geometry, PolygonAreasBelowAndBetweenLevels) {
    Polygon_Table p;
    Rectangle(p, 18.0, 24.0);
    EXPECT_NEAR(fn_Polygon_Area(p, 4), 432.0, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(p, 4, 12.0), 432.0, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Below(p, 4, 50.0), 432.0, 1e-12);
    EXPECT_EQ(fn_Polygon_Area_Below(p, 4, -12.5), 0.0);
    // Each strip lies wholly inside the height of 24, so its area is 18 x 0.24 = 4.32 at whatever
    // level it starts.
    for (double lower : {-12.0, -3.3, 0.0, 7.7})
        EXPECT_NEAR(fn_Polygon_Area_Between(p, 4, lower, lower + 0.24), 18.0 * 0.24, 1e-10) << lower;
    Polygon_Table cw;
    Rectangle(cw, 18.0, 24.0, true);
    EXPECT_NEAR(fn_Polygon_Area(cw, 4), -432.0, 1e-12);
    EXPECT_EQ(fn_Polygon_Area(p, 2), 0.0);
}

TEST_F(Section_Geometry, OctagonCutAcrossItsVerticalSides) {
    const double D = 10.0, a = 0.2071 * D;
    Octagon(D);
    EXPECT_NEAR(Section_Polygon(1, 1), 2.071, 1e-12);
    EXPECT_EQ(Section_Polygon(1, 2), -5.0);
    const double whole = D * D - 2.0 * (0.5 * D - a) * (0.5 * D - a);  // square less four corner triangles
    EXPECT_NEAR(fn_Polygon_Area(Section_Polygon, 8), whole, 1e-10);
    EXPECT_NEAR(whole, 82.842, 1e-3);
    // Between the vertical sides the outline is D wide: the crossings lie at x = +-D/2.
    const double below_flat = fn_Polygon_Area_Below(Section_Polygon, 8, -a);
    // The levels stay within +-2.071, where the sides are vertical; L = 2.0 adds 10 x 4.071 =
    // 40.71.
    for (double L : {-1.5, 0.0, 1.0, 2.0})
        EXPECT_NEAR(fn_Polygon_Area_Below(Section_Polygon, 8, L), below_flat + D * (L + a), 1e-10) << L;
}

TEST_F(Section_Geometry, TransformTurnsAndClears) {
    Polygon_Table src, dst;
    // Nonzero filler, so the zeros read below can only come from the transform clearing rows
    // beyond the vertex count, here 0.
    dst.fill(9.0);
    geometry_values.Transform_Matrix[0] = 1.0;
    geometry_values.Transform_Matrix[1] = 0.0;
    geometry_values.Transform_Matrix[2] = 0.0;
    geometry_values.Transform_Matrix[3] = 1.0;
    Transform_Section_Polygon(src, dst, 0);
    EXPECT_EQ(dst(1, 1), 0.0);
    EXPECT_EQ(dst(300, 2), 0.0);
    // A quarter turn: x' = -y, y' = x.
    src(1, 1) = 2.0;
    src(1, 2) = 1.0;
    // The matrix is held column by column: x' = T[0] x + T[2] y and y' = T[1] x + T[3] y, so (2,
    // 1) becomes (-1, 2).
    geometry_values.Transform_Matrix[0] = 0.0;
    geometry_values.Transform_Matrix[1] = 1.0;
    geometry_values.Transform_Matrix[2] = -1.0;
    geometry_values.Transform_Matrix[3] = 0.0;
    Transform_Section_Polygon(src, dst, 1);
    EXPECT_EQ(dst(1, 1), -1.0);
    EXPECT_EQ(dst(1, 2), 2.0);
    double lo = 0.0, hi = 0.0;
    src(2, 2) = -4.0;
    src(3, 2) = 3.0;
    Polygon_Y_Range(src, 3, lo, hi);
    EXPECT_EQ(lo, -4.0);
    EXPECT_EQ(hi, 3.0);
}

TEST_F(Section_Geometry, SliceLookupGivesTheSliceBelowABoundary) {
    Shaft_36(0);
    Set_Up_Station();
    EXPECT_NEAR(slices_values.Slice_Thickness, 0.36, 1e-15);
    EXPECT_EQ(SliceY(0), 18.0);
    EXPECT_NEAR(SliceY(50), 0.0, 1e-12);
    for (int i : {0, 1, 49, 99}) EXPECT_EQ(fn_FindSliceY(SliceY(i)), i + 1) << i;
    // Boundary 10 is at 18 - 10 x 0.36 = 14.4, so 14.5 lies in slice 10, between 14.76 and 14.4.
    EXPECT_EQ(fn_FindSliceY(SliceY(10) + 0.1), 10);
    // A level above the top gives the last slice, not the first, the same result as one below the
    // bottom or a NaN.
    EXPECT_EQ(fn_FindSliceY(18.5), 100);
    EXPECT_EQ(fn_FindSliceY(SliceY(100)), 100);
    EXPECT_EQ(fn_FindSliceY(-40.0), 100);
    EXPECT_EQ(fn_FindSliceY(std::numeric_limits<double>::quiet_NaN()), 100);
}

}  // namespace
}  // namespace varek
