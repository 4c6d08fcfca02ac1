#include "section/elastic_plastic.hpp"

#include <algorithm>
#include <cmath>

#include "common/channel.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/sections.hpp"
#include "section/mc_tables.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

// Elastic shapes of types 11 and 12.
constexpr int i_Shape_Rectangular = 1;
constexpr int i_Shape_Circular = 2;
constexpr int i_Shape_Pipe = 3;
constexpr int i_Shape_H_Strong = 4;
constexpr int i_Shape_H_Weak = 5;
constexpr int i_Shape_Pole = 6;

constexpr int i_Type_Elastic_Plastic = 12;

constexpr double Pi_Over_64 = 0.04908738521234052;

// A property that varies linearly from its top value at the section top to its
// bottom value at the section bottom. A section of no length has no slope: it
// keeps its top value rather than dividing by zero.
struct Depth_Line {
    double top;
    double bottom;
    double x_top;
    double length;
    bool varies() const { return top != bottom; }
    double at(double x) const {
        if (!varies() || !(length > 0.0)) return top;
        return top + (bottom - top) / length * (x - x_top);
    }
    double at_bottom() const { return !varies() || !(length > 0.0) ? top : bottom; }
};

// What the plastic moment along a section follows: the reference stress of the top, and
// the width (or diameter) and the depth (or wall) along the section.
struct Plastic_Moment_Rule {
    double sigma;
    Depth_Line width;
    Depth_Line depth;
};

// The reference stress Mp_t c_t / I_t, c_t the half depth at the top: the depth of a
// rectangle, else the width or diameter. An H-pile keeps the moment of its top.
Plastic_Moment_Rule Plastic_Moment_Rule_Of(const Pile_Section_Type& sec) {
    const int shape = sec.i_Elastic_Shape;
    double c_top = 0.0;
    if (shape == i_Shape_Rectangular) c_top = sec.EP_Depth_Top / 2.0;
    if (shape == i_Shape_Circular || shape == i_Shape_Pipe || shape == i_Shape_Pole) c_top = sec.EP_Width_Top / 2.0;
    const double sigma = (shape == i_Shape_H_Strong || shape == i_Shape_H_Weak)
                             ? 0.0
                             : sec.Plastic_Moment_Top * c_top / sec.EP_Inertia_Top;
    const double x_top = sec.X_Section_Top, L = sec.Section_Length;
    return {sigma, Depth_Line{sec.EP_Width_Top, sec.EP_Width_Bottom, x_top, L},
            Depth_Line{sec.EP_Depth_Top, sec.EP_Depth_Bottom, x_top, L}};  // depth, or wall of a pipe
}

void Write_Node_Capacity_Line(int node, double Mp, double EI) {
    Msg << "Node " << fmt::I(3, node) << "   Mom. Cap. = " << fmt::F(15, 1, Mp) << "   EI = " << fmt::ES(15, 6, EI);
    Msg.End_Line();
}

// Plastic moment where the section has width (or diameter) W and depth (or wall) D: the
// plastic moment of the top scaled by the elastic section modulus there, so that the
// section top carries Mp_t. A section whose dimensions do not vary keeps Mp_t.
double fn_Plastic_Moment_Of(const Pile_Section_Type& sec, const Plastic_Moment_Rule& rule, double W, double D) {
    const double Mp_top = sec.Plastic_Moment_Top;
    const double sigma = rule.sigma;
    switch (sec.i_Elastic_Shape) {
        case i_Shape_Rectangular: {
            if (!rule.width.varies() && !rule.depth.varies()) return Mp_top;
            const double c = D / 2.0;
            return sigma * W * D * D * D / 12.0 / c;
        }
        case i_Shape_Circular:
        case i_Shape_Pole: {
            if (!rule.width.varies()) return Mp_top;
            const double c = W / 2.0;
            return sigma * Pi_Over_64 * std::pow(W, 4) / c;
        }
        case i_Shape_Pipe: {
            if (!rule.width.varies() && !rule.depth.varies()) return Mp_top;
            const double wall = D;
            const double c = W / 2.0;
            return sigma * Pi_Over_64 * (std::pow(W, 4) - std::pow(W - 2.0 * wall, 4)) / c;
        }
        default:  // H-piles: the capacity of the top
            return Mp_top;
    }
}

// Plastic moment of a node at depth x.
double fn_Node_Plastic_Moment(const Pile_Section_Type& sec, const Plastic_Moment_Rule& rule, double x) {
    return fn_Plastic_Moment_Of(sec, rule, rule.width.at(x), rule.depth.at(x));
}

// `write_lines`: each node's capacity and stiffness also on the run-message file.
void Set_Node_Capacities(int k, const Pile_Section_Type& sec, bool write_lines) {
    const double x_top = sec.X_Section_Top, x_bottom = sec.X_Section_Bottom, L = sec.Section_Length;
    const double E = sec.Elastic_Modulus;
    const double Mp_top = sec.Plastic_Moment_Top;

    const Plastic_Moment_Rule rule = Plastic_Moment_Rule_Of(sec);
    const Depth_Line EI_line{E * sec.EP_Inertia_Top, E * sec.EP_Inertia_Bottom, x_top, L};
    const Depth_Line shear{sec.Shear_Capacity_Top, sec.b_Tapered ? sec.Shear_Capacity_Bottom : sec.Shear_Capacity_Top,
                           x_top, L};

    // Only nodes that exist: a run of bending properties only has placed none.
    const int first = std::max(i_First_Node_of_Section(k), 1);
    const int last = std::min(i_Last_Node_of_Section(k), std::min(nodes_values.i_Number_of_Nodes, i_Max_Nodes));
    for (int i = first; i <= last; ++i) {
        if (i == 1) {
            Mp_Node(1) = Mp_top;
            EP_Value_Node(1) = shear.at(0.0);
            if (write_lines) Write_Node_Capacity_Line(1, Mp_top, E * sec.EP_Inertia_Top);
            continue;
        }
        const double x = X_Node(i);
        // A node at the section top, within the tolerance, belongs to the section above.
        const double tol = fn_Boundary_Tolerance();
        if (!(x_top < x - tol && x - tol <= x_bottom)) continue;
        EP_Value_Node(i) = shear.at(x);
        Mp_Node(i) = fn_Node_Plastic_Moment(sec, rule, x);
        if (write_lines) Write_Node_Capacity_Line(i, Mp_Node(i), EI_line.at(x));
    }
}

// One bilinear curve per thrust: 100 elastic points up to the plastic moment, then
// 50 points of a nearly flat plastic branch out to eleven times the yield curvature.
void Set_Bilinear_Curves(int k, const Pile_Section_Type& sec, int n) {
    const double EI_top = sec.Elastic_Modulus * sec.EP_Inertia_Top;
    const double Mp_top = sec.Plastic_Moment_Top;
    const double phi0 = Mp_top / EI_top / 100.0;
    const double scale =
        working_set_values.i_Section_Units == i_Section_Units_US ? 1.0 / 1000.0 : 1.0;  // in-lb to in-kip

    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= 100; ++p) {
            const double curvature = p * phi0;
            double moment = curvature * EI_top;
            if (std::fabs(moment) < 9.9999e-99) moment = 0.0;
            MC_Table_Curvature(k, t, p) = curvature;
            MC_Table_Moment(k, t, p) = moment * scale;
            MC_Table_EI(k, t, p) = EI_top * scale;
        }
        for (int p = 101; p <= i_Max_MC_Table_Points; ++p) {
            const int m = p - 100;
            const double curvature = (100.0 + 20.0 * m) * phi0;
            const double moment = (1.0 + 2.0e-8 * m) * Mp_top;
            MC_Table_Curvature(k, t, p) = curvature;
            MC_Table_Moment(k, t, p) = moment * scale;
            MC_Table_EI(k, t, p) = moment / curvature * scale;
        }
        i_MC_Table_Points(k, t) = i_Max_MC_Table_Points;
        // The plastic moment of the section top is its nominal moment capacity
        // (pile units), which the LRFD tables read for H-piles.
        Nominal_Moment_Capacity(k, t) = Mp_top;
    }
}

void Write_Elastic_Plastic_Plot_Records(int k, int n) {
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    if (k == 1) {
        Plt << fmt::I(5, loading_values.i_Number_of_Thrusts) << fmt::T(105)
            << "Line 3f : Number of axial thrusts for elastic-plastic section";
        Plt.End_Line();
    }
    for (int t = 1; t <= n; ++t) {
        const double capacity = b_US ? Nominal_Moment_Capacity(k, t) / 1000.0 : Nominal_Moment_Capacity(k, t);
        Plt << fmt::I(5, i_MC_Table_Points(k, t)) << fmt::X(10) << fmt::ES(15, 7, Thrust_List(t))
            << fmt::ES(15, 7, capacity) << fmt::T(105)
            << (b_US ? "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) "
                       "at top of section"
                     : "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) "
                       "at top of section");
        Plt.End_Line();
        for (int p = 1; p <= i_Max_MC_Table_Points; ++p) {
            Plt << fmt::ES(15, 7, MC_Table_Moment(k, t, p)) << fmt::ES(15, 7, MC_Table_EI(k, t, p))
                << fmt::ES(15, 7, MC_Table_Curvature(k, t, p)) << fmt::T(105)
                << (b_US ? "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#="
                         : "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
                << fmt::I0(k) << ", AxLd#=" << fmt::I0(t) << ", Pnt#=" << fmt::I0(p);
            Plt.End_Line();
        }
    }
}

}  // namespace

void Compute_ElasPlas_Section(int& section) {
    const int k = section;
    const Pile_Section_Type& sec = Pile_Sections(k);

    Msg << "Start of computing elastic-plastic stiffness and moment capacity of Section " << fmt::I0(k);
    Msg.End_Line();

    Set_Node_Capacities(k, sec, true);

    const int n = fn_Curve_Thrust_Count();
    Set_Bilinear_Curves(k, sec, n);
    Write_Elastic_Plastic_Plot_Records(k, n);

    Rep.Line("Moment-curvature properties were derived from elastic-plastic section properties");
    Rep.Blank_Lines(2);

    Msg << "Completed computing elastic-plastic stiffness of Section " << fmt::I0(k);
    Msg.End_Line();
}

double fn_Bottom_Plastic_Moment_Used(const Pile_Section_Type& sec) {
    const Plastic_Moment_Rule rule = Plastic_Moment_Rule_Of(sec);
    return fn_Plastic_Moment_Of(sec, rule, rule.width.at_bottom(), rule.depth.at_bottom());
}

bool Bottom_Plastic_Moment_Differs(const Pile_Section_Type& sec) {
    const double used = fn_Bottom_Plastic_Moment_Used(sec);
    return std::fabs(sec.Plastic_Moment_Bottom - used) > k_Plastic_Moment_Tolerance * std::fabs(used);
}

void Set_Elastic_Plastic_Node_Capacities() {
    const int K = std::min(sections_values.i_Number_of_Sections, i_Max_Sections);
    for (int k = 1; k <= K; ++k) {
        const Pile_Section_Type& sec = Pile_Sections(k);
        if (sec.i_Section_Type == i_Type_Elastic_Plastic) Set_Node_Capacities(k, sec, false);
    }
}

}  // namespace varek
