#include "section/nodal_ei.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "common/run_state.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "common/tables.hpp"
#include "section/mc_tables.hpp"

namespace varek {

namespace {

constexpr int i_Type_Elastic = 11;
constexpr int i_Type_Elastic_Plastic = 12;

// Table moments and stiffnesses are in kips in US customary runs, the node arrays in pounds.
double fn_Pile_Unit_Factor() { return options_values.IUNITS == i_Units_USCS ? 1000.0 : 1.0; }

// Curvature of node b from the deflections of the last solution (second central
// difference; the head uses the imaginary node above it, the tip has none).
double fn_Node_Curvature(int b) {
    const int N = nodes_values.i_Number_of_Nodes;
    const double h2 = nodes_values.Increment_Length * nodes_values.Increment_Length;
    if (b >= N) return 0.0;
    if (b == 1) return std::fabs(Y_Node(2) - 2.0 * Y_Node(1) + nodes_values.Y_Head_Imag_1) / h2;
    return std::fabs(Y_Node(b + 1) - 2.0 * Y_Node(b) + Y_Node(b - 1)) / h2;
}

bool fn_Is_Thrust_Index(int t) { return t >= 1 && t <= i_Max_MC_Thrusts; }

// Curve section of a node: the first section whose bottom is not above the node (a node
// on a boundary, within the tolerance, takes the upper section's curves, as its
// properties do); a node below every section bottom keeps the section of the node before it.
int fn_Curve_Section(int b, int k_previous) {
    const int sections = std::min(sections_values.i_Number_of_Pile_Points / 2, i_Max_MC_Sections);
    const double x = X_Node(b) - fn_Boundary_Tolerance();
    for (int k = 1; k <= sections; ++k) {
        if (x <= X_Pile_Point(2 * k)) return k;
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
        EI_Node(b) = nodes_values.EI_at_Depth;
        EI_Node_Table(b) = nodes_values.EI_at_Depth;
        return;
    }
    const double c = fn_Node_Curvature(b);
    if (c == 0.0) {
        EI_Node(b) = nodes_values.EI_at_Depth;
        EI_Node_Table(b) = nodes_values.EI_at_Depth;
        return;
    }
    EI_Node(b) = std::fabs(Mp / c) * f;
}

// Whether the curvatures of curve (k, t) never fall, found once per pass of
// Compute_Nodal_EI, within which the curves do not change: 0 not yet known, 1 they
// never fall, -1 they do. Outside a pass every search scans from the start.
Table2<signed char, i_Max_MC_Sections, i_Max_MC_Thrusts> Curve_Rising{Static_Storage};

struct Nodal_EI_Values {
    bool b_In_Nodal_Pass = false;
};
Nodal_EI_Values nodal_ei_values;
const Run_State_Entry nodal_ei_entry{[] { nodal_ei_values = Nodal_EI_Values{}; }};

bool fn_Never_Falls(std::span<const double> row) {
    for (std::size_t j = 0; j + 1 < row.size(); ++j)
        if (!(row[j] <= row[j + 1])) return false;
    return true;
}

// The segment each node's curvature fell in at its last look-up on a curve that never
// falls, one entry for each curve of the pair the node interpolates between (t odd, t
// even): the curvature of a node moves little from one iteration to the next, so the
// next look-up starts there. Only a starting point: any value gives the same segment.
Table2<int, i_Max_Nodes, 2> Node_Curve_Segment{Static_Storage};

// The first segment s of the curve with phi(s) < c <= phi(s + 1), n - 1 when none
// holds it. On a curve that never falls that is the segment ending at the first point
// not below c, found by walking from the node's last segment (b outside the nodes:
// by halving); on any other curve by a scan from the start.
int fn_Curve_Segment(int b, int k, int t, int n, double c) {
    const auto full = MC_Table_Curvature.row(k, t);
    const auto row = full.first(std::min(full.size(), static_cast<std::size_t>(std::max(n, 0))));
    bool rising = false;
    if (nodal_ei_values.b_In_Nodal_Pass) {
        signed char& known = Curve_Rising(k, t);
        if (known == 0) known = fn_Never_Falls(row) ? 1 : -1;
        rising = known > 0;
    }
    const int last = static_cast<int>(row.size()) - 1;  // the last segment
    if (rising && last >= 1 && row.front() < c && c <= row.back()) {
        const bool b_Node = b >= 1 && b <= i_Max_Nodes;
        int s = b_Node ? Node_Curve_Segment(b, 1 + (t & 1)) : 0;
        if (s < 1 || s > last) {
            s = static_cast<int>(std::lower_bound(row.begin(), row.end(), c) - row.begin());
        } else {
            while (c <= row[s - 1]) --s;  // phi(s) not below c (phi(1) is below c)
            while (c > row[s]) ++s;       // phi(s + 1) below c (phi(n) is not)
        }
        if (b_Node) Node_Curve_Segment(b, 1 + (t & 1)) = s;
        return s;
    }
    for (std::size_t j = 0; j + 1 < row.size(); ++j)
        if (row[j] < c && c <= row[j + 1]) return static_cast<int>(j) + 1;
    return n - 1;
}

}  // namespace

double fn_EI_from_Moment_Curvature(int& b, int& k, int& t) {
    const double f = fn_Pile_Unit_Factor();
    // A curve that was never computed gives nothing: the node keeps its stiffness.
    if (!fn_Is_Thrust_Index(t) || i_MC_Table_Points(k, t) < 1) return EI_Node(b);
    const int n = std::min(i_MC_Table_Points(k, t), i_Max_MC_Table_Points);
    // Points 1..n read from the curve's rows directly: this runs at every node of every
    // iteration, and every point used below lies in 1..n.
    const auto M_row = MC_Table_Moment.row(k, t), phi_row = MC_Table_Curvature.row(k, t);
    if (M_row.size() < static_cast<std::size_t>(n) || phi_row.size() < static_cast<std::size_t>(n)) return EI_Node(b);
    const auto M = [&M_row](int p) { return M_row[static_cast<std::size_t>(p - 1)]; };
    const auto phi = [&phi_row](int p) { return phi_row[static_cast<std::size_t>(p - 1)]; };
    const double EI_1 = MC_Table_EI(k, t, 1);

    EI_Node_Table(b) = EI_1 * f;
    if (std::fabs(M_Node(b)) <= M(1)) return EI_1 * f;

    const double c = fn_Node_Curvature(b);
    if (c <= phi(1)) return EI_1 * f;
    if (c >= phi(n)) return M(n) / c * f;  // beyond the curve: its last moment

    const int s = fn_Curve_Segment(b, k, t, n, c);
    if (M(s) == M(s + 1)) return M(s) / c * f;
    const double Ms = M(s) + (M(s + 1) - M(s)) * (c - phi(s)) / (phi(s + 1) - phi(s));
    return Ms / c * f;
}

void Compute_Nodal_EI(int& t, double& P) {
    const double f = fn_Pile_Unit_Factor();
    const int N = std::min(nodes_values.i_Number_of_Nodes, i_Max_Nodes);
    int k = std::max(1, std::min(sections_values.i_Number_of_Pile_Points / 2, i_Max_MC_Sections));
    Curve_Rising.fill(0);
    nodal_ei_values.b_In_Nodal_Pass = true;
    const bool b_Next_Curve = fn_Is_Thrust_Index(t) &&
                              t < std::min(loading_values.i_Number_of_Thrusts, i_Max_MC_Thrusts) && P > Thrust_List(1);

    // The node's moment (left in kip-in in US runs, for the table look-ups). Only an
    // elastic-plastic node reads the pile properties at its depth, which the stress
    // takes: the other nodes pass both over.
    const auto Moment = [f](int b, bool with_properties) {
        if (with_properties)
            Compute_Node_Moment_Shear(b);
        else
            Compute_Node_Moment_Shear_Without_Stress(b);
        if (f != 1.0) M_Node(b) = M_Node(b) / f;
    };
    // The node's stiffness from the curves of section k, interpolated between thrusts.
    const auto Stiffness = [&t, &P, b_Next_Curve](int b, int k_node) {
        const double o = fn_EI_from_Moment_Curvature(b, k_node, t);
        EI_Node(b) = o;
        if (b_Next_Curve) {
            int t_next = t + 1;
            const double w = fn_EI_from_Moment_Curvature(b, k_node, t_next);
            EI_Node(b) = w - (w - o) * (Thrust_List(t + 1) - P) / (Thrust_List(t + 1) - Thrust_List(t));
        }
    };

    // The moment of a node reads the stiffness of the node itself and of the one below it
    // before this pass changes them, so from the third node on (the second takes the new
    // stiffness of the first) the moments can all come first and the look-ups after them,
    // which then run independent of one another. An elastic-plastic node reads the pile
    // properties its moment set: where the pile has one, node after node as they stand.
    bool b_Elastic_Plastic = false;
    for (int j = 1; j <= std::min(sections_values.i_Number_of_Pile_Points / 2, i_Max_MC_Sections); ++j)
        b_Elastic_Plastic |= fn_Is_Section_Type(j, i_Type_Elastic_Plastic);
    std::array<int, i_Max_Nodes + 1> section_of{};  // 0: an elastic node, passed over
    const int split = b_Elastic_Plastic ? N + 1 : 3;
    for (int b = 1; b <= N; ++b) {
        if (fn_Is_Section_Type(i_Section_of_Node(b), i_Type_Elastic)) continue;
        k = fn_Curve_Section(b, k);
        const bool elastic_plastic = fn_Is_Section_Type(k, i_Type_Elastic_Plastic);
        Moment(b, elastic_plastic);
        if (elastic_plastic) {
            Set_Elastic_Plastic_Node_EI(b, k, t, M_Node(b));
            continue;
        }
        if (b < split) {
            Stiffness(b, k);
        } else {
            section_of[static_cast<std::size_t>(b)] = k;
        }
    }
    for (int b = split; b <= N; ++b) {
        const int k_node = section_of[static_cast<std::size_t>(b)];
        if (k_node != 0) Stiffness(b, k_node);
    }
    nodal_ei_values.b_In_Nodal_Pass = false;
}

}  // namespace varek
