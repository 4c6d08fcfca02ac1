// Plane geometry of the slice model: the section transform, the vertical extent and
// area of a polygon, the area of a polygon below a level or between two levels,
// circular segments, a guarded arc cosine and the slice that holds a height.
//
// Section axes: x horizontal, y up towards the face from which the slices are
// numbered. A polygon is a Section_Polygon-shaped table, (v, 1) = x and (v, 2) = y of
// vertex v, with its vertex count held by the caller; the closing edge is implied;
// counter-clockwise outlines have a positive area.
#pragma once

#include <array>

#include "common/tables.hpp"
#include "section/working_set.hpp"

namespace varek {

using Polygon_Table = Table2<double, i_Max_Polygon_Vertices, 2>;

struct Geometry_Values {
    // The transform of the current section, T11, T21, T12, T22: the rotation by the
    // loading angle, set by the station set-up.
    std::array<double, 4> Transform_Matrix{1.0, 0.0, 0.0, 1.0};
};
extern Geometry_Values geometry_values;

// target := T source for vertices 1..n; the target is cleared over all rows first.
void Transform_Section_Polygon(const Polygon_Table& source, Polygon_Table& target, int n);

// Lowest and highest y of vertices 1..n (both y(1) when n < 2).
void Polygon_Y_Range(const Polygon_Table& poly, int n, double& y_min, double& y_max);

// Signed area (shoelace); 0 for fewer than 3 vertices or more than i_Number_of_Slices.
double fn_Polygon_Area(const Polygon_Table& poly, int n);

// Area of the part of the polygon at or below the level, by clipping.
double fn_Polygon_Area_Below(const Polygon_Table& poly, int n, double level);

// One edge step of the clipping against y <= level: appends 0, 1 or 2 vertices of
// the edge from vertex s to vertex e to the work polygon (count k).
void Clip_Polygon_Edge(const Polygon_Table& poly, Polygon_Table& work, int s, int e, int& k,
                       const Table<int, i_Max_Polygon_Vertices>& inside, double level);

// Area of the band between two levels (the upper level is evaluated first).
double fn_Polygon_Area_Between(const Polygon_Table& poly, int n, double lower, double upper);

// Arc cosine in [0, pi]; an argument beyond +-1 is replaced by its sign, in the
// caller's variable too.
double fn_ArcCos(double& a);

// Area of the part of a circle of diameter D within the distance d below its top
// (0 for d <= 0, the whole circle for d >= D).
double fn_Circle_Segment_Area(double D, double d);

// The slice 1..N that holds the height y (a height on a boundary belongs to the
// slice below it); N when none does (above the top, at or below the bottom, NaN).
int fn_FindSliceY(double y);

}  // namespace varek
