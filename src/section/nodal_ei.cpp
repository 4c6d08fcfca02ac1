#include "section/nodal_ei.hpp"

#include <algorithm>
#include <cmath>

#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "section/mc_tables.hpp"

namespace varek {

namespace {

constexpr int i_Type_Elastic = 11;
constexpr int i_Type_Elastic_Plastic = 12;

// Table moments and stiffnesses are in kips in US customary runs, the node arrays in pounds.
double fn_Pile_Unit_Factor() { return IUNITS == i_Units_USCS ? 1000.0 : 1.0; }

// Curvature of node b from the deflections of the last solution (second central
// difference; the head uses the imaginary node above it, the tip has none).
double fn_Node_Curvature(int b) {
    const int N = i_Number_of_Nodes;
    const double h2 = Increment_Length * Increment_Length;
    if (b >= N) return 0.0;
    if (b == 1) return std::fabs(Y_Node(2) - 2.0 * Y_Node(1) + Y_Head_Imag_1) / h2;
    return std::fabs(Y_Node(b + 1) - 2.0 * Y_Node(b) + Y_Node(b - 1)) / h2;
}

bool fn_Is_Thrust_Index(int t) { return t >= 1 && t <= i_Max_MC_Thrusts; }

// Curve section of a node: the first section whose bottom is not above the node;
// a node below every section bottom keeps the section of the node before it.
int fn_Curve_Section(int b, int k_previous) {
    const int sections = std::min(i_Number_of_Pile_Points / 2, i_Max_MC_Sections);
    for (int k = 1; k <= sections; ++k) {
        if (X_Node(b) <= X_Pile_Point(2 * k)) return k;
    }
    return k_previous;
}

bool fn_Is_Section_Type(int k, int type) {
    return k >= 1 && k <= i_Max_MC_Sections && Pile_Sections(k).i_Section_Type == type;
}

// Elastic-plastic node: elastic until its moment reaches the plastic moment, then
// the plastic moment over the node's curvature.
void Set_Elastic_Plastic_Node_EI(int b, int k, int t, double M) {
    const double f = fn_Pile_Unit_Factor();
    const double Mp = Mp_Node(b) / f;
    double m = std::fabs(M);
    if (fn_Is_Thrust_Index(t) && i_MC_Table_Points(k, t) >= 1) m = std::max(MC_Table_Moment(k, t, 1), m);
    if (Mp > std::fabs(m)) {
        EI_Node(b) = EI_at_Depth;
        EI_Node_Table(b) = EI_at_Depth;
        return;
    }
    const double c = fn_Node_Curvature(b);
    if (c == 0.0) {
        EI_Node(b) = EI_at_Depth;
        EI_Node_Table(b) = EI_at_Depth;
        return;
    }
    EI_Node(b) = std::fabs(Mp / c) * f;
}

}  // namespace

double fn_EI_from_Moment_Curvature(int& b, int& k, int& t) {
    const double f = fn_Pile_Unit_Factor();
    // A curve that was never computed gives nothing: the node keeps its stiffness.
    if (!fn_Is_Thrust_Index(t) || i_MC_Table_Points(k, t) < 1) return EI_Node(b);
    const int n = std::min(i_MC_Table_Points(k, t), i_Max_MC_Table_Points);
    auto M = [&](int p) { return MC_Table_Moment(k, t, p); };
    auto phi = [&](int p) { return MC_Table_Curvature(k, t, p); };
    const double EI_1 = MC_Table_EI(k, t, 1);

    EI_Node_Table(b) = EI_1 * f;
    if (std::fabs(M_Node(b)) <= M(1)) return EI_1 * f;

    const double c = fn_Node_Curvature(b);
    if (c <= phi(1)) return EI_1 * f;
    if (c >= phi(n)) return M(n) / c * f;  // beyond the curve: its last moment

    int s = n - 1;
    for (int j = 1; j <= n - 1; ++j) {
        if (phi(j) < c && c <= phi(j + 1)) {
            s = j;
            break;
        }
    }
    if (M(s) == M(s + 1)) return M(s) / c * f;
    const double Ms = M(s) + (M(s + 1) - M(s)) * (c - phi(s)) / (phi(s + 1) - phi(s));
    return Ms / c * f;
}

void Compute_Nodal_EI(int& t, double& P) {
    const double f = fn_Pile_Unit_Factor();
    const int N = std::min(i_Number_of_Nodes, i_Max_Nodes);
    int k = std::max(1, std::min(i_Number_of_Pile_Points / 2, i_Max_MC_Sections));

    for (int b = 1; b <= N; ++b) {
        if (fn_Is_Section_Type(i_Section_of_Node(b), i_Type_Elastic)) continue;
        k = fn_Curve_Section(b, k);

        Compute_Node_Moment_Shear(b);
        double M = M_Node(b);
        if (f != 1.0) {
            M /= f;
            M_Node(b) = M;  // the node's moment stays in kip-in for the table look-ups
        }

        if (fn_Is_Section_Type(k, i_Type_Elastic_Plastic)) {
            Set_Elastic_Plastic_Node_EI(b, k, t, M);
            continue;
        }

        const double o = fn_EI_from_Moment_Curvature(b, k, t);
        EI_Node(b) = o;
        if (fn_Is_Thrust_Index(t) && t < std::min(i_Number_of_Thrusts, i_Max_MC_Thrusts) && P > Thrust_List(1)) {
            int t_next = t + 1;
            const double w = fn_EI_from_Moment_Curvature(b, k, t_next);
            EI_Node(b) = w - (w - o) * (Thrust_List(t + 1) - P) / (Thrust_List(t + 1) - Thrust_List(t));
        }
    }
}

}  // namespace varek
