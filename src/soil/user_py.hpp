// User-defined p-y curves: a curve at the top and one at the bottom of the layer,
// read at the same deflection and interpolated in depth.
#pragma once

namespace varek {

// p on user curve column j at deflection y: the first point's p at its deflection,
// the last point's p beyond the last deflection, else linear on the segment that
// holds y (below the first point, on the line from the origin to it).
double fn_User_PY_p_at_y(double y, int j);

// q = qa + (x - xa)(qb - qa) / (xb - xa) with in_range true when xa <= x <= xb;
// q = 0 and in_range false otherwise. A span of no length gives qa.
void Interpolate_In_Range(double x, double xa, double xb, double qa, double qb, double& q, bool& in_range);

}  // namespace varek
