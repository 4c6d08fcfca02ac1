/*
 * Measures polygons and circles for the slice model. The area below a level is found by clipping
 * the outline edge by edge into a work polygon, merging vertices that nearly coincide and taking
 * the shoelace sum of what remains; a band is the difference of two such areas. The work polygon
 * and its flags are static and shared by these calls, so two of them must not run at the same
 * time. The slice count and Pi are read from the working set.
 */
#include "section/geometry.hpp"

#include <cmath>

#include "common/run_state.hpp"
#include "section/slices.hpp"

namespace varek {

namespace {

// Clipping work storage, rebuilt by every call of the area-below routine.
Polygon_Table Clip_Work{Static_Storage};
// Holds -1 for a vertex at or below the level and 0 for one above it.
Table<int, i_Max_Polygon_Vertices> Clip_Inside{Static_Storage};

void Append(Polygon_Table& work, int& k, double x, double y) {
    if (k >= i_Max_Polygon_Vertices) return;  // a clipped outline never has more vertices than its source
    ++k;
    work(k, 1) = x;
    work(k, 2) = y;
}

// Drops vertex j of the work polygon, moving the later ones down.
void Remove_Vertex(Polygon_Table& work, int j, int& k) {
    // Row k keeps its old values; only the lowered count takes it out of the polygon.
    for (int m = j; m < k; ++m) {
        work(m, 1) = work(m + 1, 1);
        work(m, 2) = work(m + 1, 2);
    }
    --k;
}

}  // namespace

void Transform_Section_Polygon(const Polygon_Table& source, Polygon_Table& target, int n) {
    // The target is cleared before the source is read, so the two must be different tables.
    target.fill(0.0);
    // The matrix is stored by columns: element 1 is T21 and element 2 is T12.
    const double T11 = geometry_values.Transform_Matrix[0], T21 = geometry_values.Transform_Matrix[1];
    const double T12 = geometry_values.Transform_Matrix[2], T22 = geometry_values.Transform_Matrix[3];
    for (int i = 1; i <= n && i <= i_Max_Polygon_Vertices; ++i) {
        const double x = source(i, 1), y = source(i, 2);
        target(i, 1) = T11 * x + T12 * y;
        target(i, 2) = T21 * x + T22 * y;
    }
}

void Polygon_Y_Range(const Polygon_Table& poly, int n, double& y_min, double& y_max) {
    y_min = y_max = poly(1, 2);
    for (int i = 2; i <= n && i <= i_Max_Polygon_Vertices; ++i) {
        if (poly(i, 2) < y_min) y_min = poly(i, 2);
        if (poly(i, 2) > y_max) y_max = poly(i, 2);
    }
}

double fn_Polygon_Area(const Polygon_Table& poly, int n) {
    if (n < 3 || n > working_set_values.i_Number_of_Slices) return 0.0;
    double sum = 0.0;
    for (int s = 1; s <= n; ++s) {
        // The last vertex pairs with the first to close the outline. A square with corners (0,0),
        // (2,0), (2,2), (0,2) sums to 8, which gives the area 4.
        const int e = s < n ? s + 1 : 1;
        sum += poly(s, 1) * poly(e, 2) - poly(e, 1) * poly(s, 2);
    }
    return 0.5 * sum;
}

// Edges must come in outline order, with k at 0 before the first. A start vertex is added only to
// an empty work polygon, because otherwise the edge before it has already added it as its end.
void Clip_Polygon_Edge(const Polygon_Table& poly, Polygon_Table& work, int s, int e, int& k,
                       const Table<int, i_Max_Polygon_Vertices>& inside, double level) {
    const double xs = poly(s, 1), ys = poly(s, 2), xe = poly(e, 1), ye = poly(e, 2);
    // A horizontal edge has both ends on the same side and never needs a crossing. From (0,0) to
    // (4,2) at level 1 the slope is 0.5 and x is 2.
    auto crossing_x = [&]() { return xe == xs ? xs : xs + (level - ys) / ((ye - ys) / (xe - xs)); };
    const bool s_in = inside(s) != 0, e_in = inside(e) != 0;
    if (s_in && e_in) {
        if (k == 0) Append(work, k, xs, ys);
        Append(work, k, xe, ye);
    } else if (s_in) {
        if (k == 0) Append(work, k, xs, ys);
        Append(work, k, crossing_x(), level);
    } else if (e_in) {
        Append(work, k, crossing_x(), level);
        Append(work, k, xe, ye);
    }
}

double fn_Polygon_Area_Below(const Polygon_Table& poly, int n, double level) {
    if (n > i_Max_Polygon_Vertices) n = i_Max_Polygon_Vertices;
    for (int i = 1; i <= n; ++i) Clip_Inside(i) = poly(i, 2) <= level ? -1 : 0;
    int k = 0;
    for (int s = 1; s <= n; ++s) Clip_Polygon_Edge(poly, Clip_Work, s, s < n ? s + 1 : 1, k, Clip_Inside, level);
    // An outline that starts inside gets vertex 1 twice, from the first edge and from the closing
    // edge.
    if (k >= 1 && Clip_Work(k, 1) == Clip_Work(1, 1) && Clip_Work(k, 2) == Clip_Work(1, 2)) --k;

    // Near-coincident vertices (a level through a vertex) would leave zero-length edges.
    int i = 1;
    while (i < k) {
        for (int j = i + 1; j <= k; ++j) {
            const double dx = Clip_Work(i, 1) - Clip_Work(j, 1), dy = Clip_Work(i, 2) - Clip_Work(j, 2);
            // The squared distance is tested, so vertices less than 0.0001 length units apart
            // merge into the earlier one.
            if (dx * dx + dy * dy < 1e-8) {
                Remove_Vertex(Clip_Work, j, k);
                if (i > 1) --i;
            }
        }
        ++i;
    }
    return fn_Polygon_Area(Clip_Work, k);
}

double fn_Polygon_Area_Between(const Polygon_Table& poly, int n, double lower, double upper) {
    const double below_upper = fn_Polygon_Area_Below(poly, n, upper);
    return below_upper - fn_Polygon_Area_Below(poly, n, lower);
}

double fn_ArcCos(double& a) {
    if (std::fabs(a) > 1.0) a = a > 0.0 ? 1.0 : -1.0;
    if (std::fabs(a) < 1e-12) return working_set_values.Pi / 2.0;
    const double t = std::atan(std::sqrt(std::fabs(1.0 - a * a)) / a);
    // The arctangent of a negative ratio is negative, so pi moves it into the upper half: a = -0.5
    // gives -pi/3 and then 2 pi/3.
    return a > 0.0 ? t : t + working_set_values.Pi;
}

double fn_Circle_Segment_Area(double D, double d) {
    // u is the cosine of half the angle the segment spans. For d = D/2 it is 0, h is pi/2 and the
    // result is half the circle.
    double u = 1.0 - d / (D / 2.0);
    if (std::fabs(u) > 1.0) u = u > 0.0 ? 1.0 : -1.0;
    const double h = fn_ArcCos(u);
    return D * D / 8.0 * (2.0 * h - std::sin(2.0 * h));
}

int fn_FindSliceY(double y) {
    const int N = working_set_values.i_Number_of_Slices;
    for (int i = 1; i <= N; ++i) {
        // Boundaries fall as i rises. With 10, 8 and 6, the height 8 fails the test of slice 1 and
        // passes that of slice 2.
        if (SliceY(i) < y && y <= SliceY(i - 1)) return i;
    }
    return N;
}

// The starting values of section/geometry.hpp, put back at the start of every call.
Geometry_Values geometry_values;
static const Run_State_Entry geometry_entry{[] { geometry_values = Geometry_Values{}; }};

}  // namespace varek
