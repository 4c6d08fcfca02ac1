// User-defined p-y curves: the resistance at a depth is read on the layer's top and
// bottom curves at the same deflection and interpolated linearly in depth.
#include "soil/user_py.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"

namespace varek {

double fn_User_PY_p_at_y(double y, int j) {
    const int n = i_User_Curve_Points(j);
    if (n < 1) return 0.0;
    if (n == 1 || y == Y_User(1, j)) return P_User(1, j);
    if (y > Y_User(n, j)) return P_User(n, j);
    // Below a first point that is not at zero deflection the curve starts at the origin.
    if (y < Y_User(1, j)) return P_User(1, j) * y / Y_User(1, j);
    int k = n;
    for (int s = 2; s <= n - 1; ++s) {
        if (Y_User(s - 1, j) < y && y <= Y_User(s, j)) {
            k = s;
            break;
        }
    }
    const double y1 = Y_User(k - 1, j), y2 = Y_User(k, j);
    return P_User(k - 1, j) + (y - y1) * (P_User(k, j) - P_User(k - 1, j)) / (y2 - y1);
}

void Interpolate_In_Range(double x, double xa, double xb, double qa, double qb, double& q, bool& in_range) {
    in_range = xa <= x && x <= xb;
    if (!in_range) {
        q = 0.0;
        return;
    }
    q = xb == xa ? qa : qa + (x - xa) * (qb - qa) / (xb - xa);
}

namespace {

// Initial slope of curve j: the second point's secant (0 when it is not to the right
// of the origin).
double Initial_Slope(int j) {
    if (i_User_Curve_Points(j) < 2 || Y_User(2, j) <= 0.0) return 0.0;
    return P_User(2, j) / Y_User(2, j);
}

// The p-y relation at one depth: the two curves' p at y, interpolated in depth.
double User_p(int a, double depth, double y) {
    const int top = 2 * a - 1, bottom = 2 * a;
    double p = 0.0;
    bool in_range = false;
    Interpolate_In_Range(depth, P_User(0, top), P_User(0, bottom), fn_User_PY_p_at_y(y, top),
                         fn_User_PY_p_at_y(y, bottom), p, in_range);
    return p;
}

constexpr double Printed_Width_Ratio[17] = {0.0,  0.0002,  0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                            0.01, 0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};

void Print_User_Curve(int a, int index, double x, double z, double depth, double b, double pm, double ym) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed by Interpolation Between User-input Curves");
    Rep.Line();
    Write_PY_Depth_Labels(a, x, z, 12);
    Write_PY_Label("Pile diameter               ", fmt::F(12, 3, si ? b * 1000.0 : b), writers_values.Unit_Dimension);
    Write_PY_Label("p-multiplier                ", fmt::F(12, 3, pm));
    Write_PY_Label("y-multiplier                ", fmt::F(12, 3, ym));

    Write_PY_Table_Start(index, 0,
                         si ? "User-input p-y curve depth (m), no. p-y points on curve no. "
                            : "User-input p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Points("for user-input p-y curve", [&](int k) {
        const double yk = Printed_Width_Ratio[k - 1] * b;
        return PY_Table_Point{yk * ym, pm * User_p(a, depth, yk)};
    });
}

// The depth at which a point reads the layer's two curves: a node on the layer's boundary
// reads the boundary curve, one above its entered top (below a gap) the top curve.
double Curve_Depth(const PY_Point& pt) {
    return fn_Property_Depth_In_Layer(pt.layer, fn_Depth_In_Layer(pt.layer, pt.xp));
}

struct User_PY_Criterion : PY_Criterion_Defaults {
    struct Depth {
        double b, pm, ym;
    };

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        return PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b);
    }

    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        const double y = pt.y / d.ym;
        const double depth = Curve_Depth(pt);
        if (std::fabs(y) >= 1e-14) return {d.pm * User_p(pt.layer, depth, y) / (d.ym * y)};
        // At rest: the initial slope of the curves, without the multipliers.
        const int top = 2 * pt.layer - 1, bottom = 2 * pt.layer;
        double k0 = 0.0;
        bool in_range = false;
        Interpolate_In_Range(depth, P_User(0, top), P_User(0, bottom), Initial_Slope(top), Initial_Slope(bottom), k0,
                             in_range);
        return {k0};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_User_Curve(pt.layer, pt.i, pt.x_head, pt.x, Curve_Depth(pt), d.b, d.pm, d.ym);
    }
};

}  // namespace

void Compute_py_UserPY(int& a) { Run_PY_Criterion<User_PY_Criterion>(a); }

}  // namespace varek
