// Node placement, pile properties by depth and the node-to-section map.
#include "model/nodes.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"

namespace varek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Pi_Over_4 = 0.7853981633974483;
constexpr double Pi_Over_64 = 0.04908738521234052;

// The input checks keep the increments within 40..500 and the pile longer than 0; a
// placement that would still break those bounds stops the run instead of writing
// outside the node arrays.
bool Placement_Is_Sound() {
    const int n = options_values.i_NumberPileIncrements;
    if (n >= 40 && n <= 500 && sections_values.Pile_Length > 0.0) return true;
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("**** Runtime Error No. 12 ****");
        ch->Line();
        *ch << "Problem:  The pile cannot be divided into " << fmt::I0(n) << " increments over a length of "
            << fmt::ES(12, 4, sections_values.Pile_Length) << ".";
        ch->End_Line();
        ch->Line("Solution: The pile must be longer than 0 and divided into 40 to 500 increments.");
        ch->Line();
    }
    Error_Stop("RUN00012", 212);
    return false;
}

void Place_Nodes(bool with_vertical_depths) {
    if (!Placement_Is_Sound()) return;
    const int n = options_values.i_NumberPileIncrements;
    const double L = sections_values.Pile_Length;
    const int N = n + 1;
    const double h = L / n;
    nodes_values.i_Number_of_Nodes = N;
    nodes_values.Increment_Length = h;
    const double cos_batter = std::cos(other_blocks_values.Pile_Batter_Angle);
    for (int i = 1; i <= N; ++i) {
        X_Node(i) = (i - 1) * h;
        if (with_vertical_depths) X_Node_Vertical(i) = cos_batter * X_Node(i);
    }
    // The tip lies exactly at the pile length (its vertical depth stays as placed).
    if (X_Node(N) != L) X_Node(N) = L;
}

double Point_Value(int p, int column) { return std::as_const(Pile_Point_Props)(p, column); }

// Whether a and b are one finite value other than zero, bit for bit (the only pairs that
// compare equal with other bits are the two zeros, which this excludes anyway). Such a
// value needs no interpolation. Asked five times at every node of every iteration, so
// it tests the bits: a magnitude from 1 to the largest finite value, less one, lies
// below that value.
bool Same_Finite_Nonzero(double a, double b) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const std::uint64_t magnitude = bits & 0x7fff'ffff'ffff'ffffULL;
    const std::uint64_t largest_finite = 0x7fef'ffff'ffff'ffffULL;
    return bits == std::bit_cast<std::uint64_t>(b) && magnitude - 1 < largest_finite;
}

// Value at x of a line through (x1, y1) and (x2, y2).
double Line_Value(double x1, double x2, double y1, double y2, double x) {
    double slope = 0.0, intercept = 0.0;
    Line_Coefficients(x1, x2, y1, y2, slope, intercept);
    return slope * x + intercept;
}

bool Line_Is_Flat(double x1, double x2, double y1, double y2) {
    double slope = 0.0, intercept = 0.0;
    Line_Coefficients(x1, x2, y1, y2, slope, intercept);
    return slope == 0.0;
}

// Elastic and elastic-plastic sections: the shape of the section, not the straight
// line between the two points, decides how width, area and inertia vary with depth.
void Apply_Elastic_Shape(const Pile_Section_Type& s, int i, double x) {
    const double x1 = std::as_const(X_Pile_Point)(i - 1);
    const double x2 = std::as_const(X_Pile_Point)(i);
    const double E = s.Elastic_Modulus;
    const bool ei_flat = Line_Is_Flat(x1, x2, E * s.EP_Inertia_Top, E * s.EP_Inertia_Bottom);
    const bool width_flat = Line_Is_Flat(x1, x2, s.EP_Width_Top, s.EP_Width_Bottom);
    const bool depth_flat = Line_Is_Flat(x1, x2, s.EP_Depth_Top, s.EP_Depth_Bottom);
    const double width_at_x = Line_Value(x1, x2, s.EP_Width_Top, s.EP_Width_Bottom, x);

    switch (s.i_Elastic_Shape) {
        case 1: {  // rectangular
            if (ei_flat && depth_flat && width_flat) {
                nodes_values.B_at_Depth = Point_Value(i - 1, i_Prop_b);
                nodes_values.I_at_Depth = Point_Value(i - 1, i_Prop_I);
                nodes_values.A_at_Depth = Point_Value(i - 1, i_Prop_A);
                nodes_values.EI_at_Depth = E * Point_Value(i - 1, i_Prop_I);
                return;
            }
            const double b = width_at_x;
            const double hA_top = b > 0.0 ? s.EP_Area_Top / b : 0.0;
            const double hA_bottom = b > 0.0 ? s.EP_Area_Bottom / b : 0.0;
            const double hI_top = b > 0.0 ? std::cbrt(12.0 * s.EP_Inertia_Top / b) : 0.0;
            const double hI_bottom = b > 0.0 ? std::cbrt(12.0 * s.EP_Inertia_Bottom / b) : 0.0;
            const double hI = Line_Value(x1, x2, hI_top, hI_bottom, x);
            nodes_values.B_at_Depth = b;
            nodes_values.A_at_Depth = Line_Value(x1, x2, hA_top, hA_bottom, x) * b;
            nodes_values.I_at_Depth = b * hI * hI * hI / 12.0;
            nodes_values.EI_at_Depth = E * nodes_values.I_at_Depth;
            return;
        }
        case 2: {  // circular
            if (ei_flat && width_flat) {
                nodes_values.B_at_Depth = s.EP_Width_Top;
                nodes_values.I_at_Depth = Point_Value(i - 1, i_Prop_I);
                nodes_values.A_at_Depth = Point_Value(i - 1, i_Prop_A);
                nodes_values.EI_at_Depth = E * Point_Value(i - 1, i_Prop_I);
                return;
            }
            const double dA = Line_Value(x1, x2, std::sqrt(4.0 * s.EP_Area_Top / Pi),
                                         std::sqrt(4.0 * s.EP_Area_Bottom / Pi), x);
            const double dI = Line_Value(x1, x2, std::pow(64.0 * s.EP_Inertia_Top / Pi, 0.25),
                                         std::pow(64.0 * s.EP_Inertia_Bottom / Pi, 0.25), x);
            nodes_values.B_at_Depth = width_at_x;
            nodes_values.A_at_Depth = Pi_Over_4 * dA * dA;
            nodes_values.I_at_Depth = Pi_Over_64 * dI * dI * dI * dI;
            nodes_values.EI_at_Depth = E * nodes_values.I_at_Depth;
            return;
        }
        case 3: {  // circular pipe
            if (ei_flat && width_flat && depth_flat) {
                nodes_values.B_at_Depth = s.EP_Width_Top;
                nodes_values.I_at_Depth = Point_Value(i - 1, i_Prop_I);
                nodes_values.A_at_Depth = Point_Value(i - 1, i_Prop_A);
                nodes_values.EI_at_Depth = E * Point_Value(i - 1, i_Prop_I);
                return;
            }
            // Wall ratio r = wall / diameter at both ends; c = 1 - 2r is the bore ratio.
            const double r_top = s.EP_Width_Top > 0.0 ? s.EP_Depth_Top / s.EP_Width_Top : 0.0;
            const double r_bottom = s.EP_Width_Bottom > 0.0 ? s.EP_Depth_Bottom / s.EP_Width_Bottom : 0.0;
            const double c_top = 1.0 - 2.0 * r_top;
            const double c_bottom = 1.0 - 2.0 * r_bottom;
            const double r = Line_Value(x1, x2, r_top, r_bottom, x);
            // A solid ring fraction of 0 (no wall) gives no diameter rather than a division by zero.
            auto Area_Diameter = [](double A, double c) {
                const double f = 1.0 - c * c;
                return f > 0.0 ? std::sqrt(4.0 * A / (Pi * f)) : 0.0;
            };
            auto Inertia_Diameter = [](double I, double c) {
                const double f = 1.0 - c * c * c * c;
                return f > 0.0 ? std::pow(64.0 * I / (Pi * f), 0.25) : 0.0;
            };
            const double dA = Line_Value(x1, x2, Area_Diameter(s.EP_Area_Top, c_top),
                                         Area_Diameter(s.EP_Area_Bottom, c_bottom), x);
            const double tA = r * dA;
            const double dI = Line_Value(x1, x2, Inertia_Diameter(s.EP_Inertia_Top, c_top),
                                         Inertia_Diameter(s.EP_Inertia_Bottom, c_bottom), x);
            const double tI = r * dI;
            const double boreA = dA - 2.0 * tA;
            const double boreI = dI - 2.0 * tI;
            nodes_values.B_at_Depth = width_at_x;
            nodes_values.A_at_Depth = Pi_Over_4 * (dA * dA - boreA * boreA);
            nodes_values.I_at_Depth = Pi_Over_64 * (dI * dI * dI * dI - boreI * boreI * boreI * boreI);
            nodes_values.EI_at_Depth = E * nodes_values.I_at_Depth;
            return;
        }
        case 4:  // H-pile bent about its strong axis
            nodes_values.B_at_Depth = s.EP_Width_Top;
            nodes_values.I_at_Depth = s.EP_Inertia_Top;
            nodes_values.A_at_Depth = s.EP_Area_Top;
            nodes_values.EI_at_Depth = E * s.EP_Inertia_Top;
            return;
        case 5:  // H-pile bent about its weak axis: the section depth faces the soil
            nodes_values.B_at_Depth = s.EP_Depth_Top;
            nodes_values.I_at_Depth = s.EP_Inertia_Top;
            nodes_values.A_at_Depth = s.EP_Area_Top;
            nodes_values.EI_at_Depth = E * s.EP_Inertia_Top;
            return;
        case 6:  // embedded pole: the drilled hole meets the soil, the pole bends
            nodes_values.D_at_Depth = s.EP_Width_Top;
            nodes_values.B_at_Depth = s.Section_Diameter;
            if (ei_flat && width_flat) {
                nodes_values.I_at_Depth = Point_Value(i - 1, i_Prop_I);
                nodes_values.A_at_Depth = Point_Value(i - 1, i_Prop_A);
                nodes_values.EI_at_Depth = E * Point_Value(i - 1, i_Prop_I);
            } else {
                nodes_values.EI_at_Depth = E * nodes_values.I_at_Depth;
            }
            return;
        default:  // no shape: the straight line between the points stands
            return;
    }
}

void Take_Point(int p) {
    nodes_values.B_at_Depth = Point_Value(p, i_Prop_b);
    nodes_values.D_at_Depth = Point_Value(p, i_Prop_D);
    nodes_values.I_at_Depth = Point_Value(p, i_Prop_I);
    nodes_values.A_at_Depth = Point_Value(p, i_Prop_A);
    nodes_values.EI_at_Depth = Point_Value(p, i_Prop_E) * Point_Value(p, i_Prop_I);
}

}  // namespace

void Place_Pile_Nodes() { Place_Nodes(true); }

void Place_Pile_Nodes_Along_Axis() { Place_Nodes(false); }

void Line_Coefficients(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 == y2) {
        slope = 0.0;
        intercept = y1;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

void Pile_Props_at_Depth_X(double& x) {
    // Read only, at every node of every iteration: the tables are read without touching them.
    const auto& X_Point = std::as_const(X_Pile_Point);
    const int P = std::clamp(sections_values.i_Number_of_Pile_Points, 2, i_Max_Pile_Points);
    // A depth within the tolerance of a point is at the point, on either side of it.
    const double tol = fn_Boundary_Tolerance();
    int i = 0;
    for (int p = 2; p <= P; ++p) {
        if (X_Point(p) >= x - tol) {
            i = p;
            break;
        }
    }
    if (i == 0 || x >= X_Point(P) - tol) {
        Take_Point(P);
        return;
    }
    // At a section boundary the first matching point is the bottom of the upper section.
    if (x >= X_Point(i) - tol) {
        Take_Point(i);
        return;
    }

    const double x1 = X_Point(i - 1);
    const double x2 = X_Point(i);
    // Equal values at both points (a section of one size) interpolate to that value,
    // to the last bit, without the division (x2 > x1 here).
    auto Interpolate = [&](double v1, double v2) {
        if (Same_Finite_Nonzero(v1, v2)) return v1;
        return v1 + (v2 - v1) / (x2 - x1) * (x - x1);
    };
    nodes_values.B_at_Depth = Interpolate(Point_Value(i - 1, i_Prop_b), Point_Value(i, i_Prop_b));
    nodes_values.D_at_Depth = Interpolate(Point_Value(i - 1, i_Prop_D), Point_Value(i, i_Prop_D));
    nodes_values.I_at_Depth = Interpolate(Point_Value(i - 1, i_Prop_I), Point_Value(i, i_Prop_I));
    nodes_values.A_at_Depth = Interpolate(Point_Value(i - 1, i_Prop_A), Point_Value(i, i_Prop_A));
    // The stiffness varies as the product E I between the points, not as E(x) I(x).
    nodes_values.EI_at_Depth = Interpolate(Point_Value(i - 1, i_Prop_E) * Point_Value(i - 1, i_Prop_I),
                              Point_Value(i, i_Prop_E) * Point_Value(i, i_Prop_I));

    const int k = i / 2;
    if (k < 1 || k > i_Max_Sections) return;
    const Pile_Section_Type& s = std::as_const(Pile_Sections)(k);
    if (s.i_Section_Type == 11 || s.i_Section_Type == 12) Apply_Elastic_Shape(s, i, x);
}

void Assign_Nodes_To_Sections(int& n) {
    const int N = std::clamp(n, 1, i_Max_Nodes);
    const int K = std::clamp(sections_values.i_Number_of_Sections, 1, i_Max_Sections);
    if (K == 1) {
        i_Section_of_Node.fill(1);
        i_First_Node_of_Section(1) = 1;
        i_Last_Node_of_Section(1) = N;
        return;
    }

    // Section k covers the depths (X(2k - 1), X(2k)]: a node on a boundary, within the
    // tolerance, belongs to the upper section. A node that no section holds stays with
    // the one above it.
    const double tol = fn_Boundary_Tolerance();
    i_Section_of_Node(1) = 1;
    for (int j = 2; j <= N; ++j) {
        const double x = X_Node(j) - tol;
        int section = i_Section_of_Node(j - 1);
        for (int k = 1; k <= K; ++k) {
            if (x > X_Pile_Point(2 * k - 1) && x <= X_Pile_Point(2 * k)) section = k;
        }
        i_Section_of_Node(j) = section;
    }

    // Node ranges. A section that holds no node gets the empty range that starts at the
    // first node below it.
    for (int k = 1; k <= K; ++k) {
        int first = 0, last = 0;
        for (int j = 1; j <= N; ++j) {
            if (i_Section_of_Node(j) != k) continue;
            if (first == 0) first = j;
            last = j;
        }
        if (first == 0) {
            first = N + 1;
            for (int j = 1; j <= N; ++j) {
                if (i_Section_of_Node(j) > k) {
                    first = j;
                    break;
                }
            }
            last = first - 1;
        }
        i_First_Node_of_Section(k) = first;
        i_Last_Node_of_Section(k) = last;
    }
    i_First_Node_of_Section(1) = 1;
    if (i_Section_of_Node(N) == K) i_Last_Node_of_Section(K) = N;
}

// The starting values of model/nodes.hpp, put back at the start of every call.
Nodes_Values nodes_values;
static const Run_State_Entry nodes_entry{[] { nodes_values = Nodes_Values{}; }};

}  // namespace varek
