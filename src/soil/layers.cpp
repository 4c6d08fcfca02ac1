#include "soil/layers.hpp"

#include <cmath>

#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"

namespace varek {

namespace {

int Layers_In_Use() {
    return soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                   : Max_Soil_Layers;
}

// Shared by the node and the printed-depth assignment: depth(j) is the depth of index j.
template <class Depth>
void Assign_Indices_To_Layers(int n, Depth depth) {
    i_TopNodeInLayer.fill(0);
    i_BottomNodeInLayer.fill(0);
    if (n < 1) return;
    if (n > Node_Array::capacity) n = Node_Array::capacity;

    const int layers = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                               : Max_Soil_Layers;
    const double tol = fn_Boundary_Tolerance();
    int last_with_node = 0;
    for (int a = 1; a <= layers; ++a) {
        int j = n;
        for (int i = 1; i <= n; ++i) {
            if (depth(i) >= XLayerTop(a) - tol) {
                j = i;
                break;
            }
        }
        if (XLayerBottom(a) < depth(j) - tol) continue;  // between two nodes: holds none
        i_TopNodeInLayer(a) = j;
        last_with_node = a;
        if (XLayerBottom(a) >= depth(n) - tol) break;  // reaches the tip
    }
    // No layer holds an index: every layer stays at 0 and the dispatch skips them all.
    if (last_with_node == 0) return;

    i_BottomNodeInLayer(last_with_node) = n;
    int next_top = i_TopNodeInLayer(last_with_node);
    for (int a = last_with_node - 1; a >= 1; --a) {
        if (i_TopNodeInLayer(a) == 0) continue;
        i_BottomNodeInLayer(a) = next_top - 1;
        next_top = i_TopNodeInLayer(a);
    }
}

// Rows in use of the modifier table, within its room.
int Modifier_Rows() {
    return options_values.i_Num_PY_Modifiers < Max_PY_Modifiers ? options_values.i_Num_PY_Modifiers : Max_PY_Modifiers;
}

double Multiplier_at_Depth(double x, const Table<double, Max_PY_Modifiers>& value) {
    const int rows = Modifier_Rows();
    if (!options_values.b_UsePYModifiers || rows < 2) return 1.0;
    // A depth within the tolerance of a row is at the row.
    const double tol = fn_Boundary_Tolerance();
    if (x < X_PY_Modifier(1) - tol || x > X_PY_Modifier(rows) + tol) return 1.0;

    int i = rows;
    for (int r = 2; r <= rows; ++r) {
        if (X_PY_Modifier(r) >= x - tol) {
            i = r;
            break;
        }
    }
    if (x >= X_PY_Modifier(rows) - tol) return value(i);
    if (x >= X_PY_Modifier(i) - tol) {
        // A step: the lower row's value applies at the step depth.
        if (X_PY_Modifier(i + 1) == X_PY_Modifier(i)) return value(i + 1);
        return value(i);
    }
    const double x1 = X_PY_Modifier(i - 1), x2 = X_PY_Modifier(i);
    return value(i - 1) + (value(i) - value(i - 1)) * (x - x1) / (x2 - x1);
}

}  // namespace

void Assign_Nodes_To_Layers(int& n) {
    Assign_Indices_To_Layers(n, [](int j) { return X_Node_Vertical(j); });
}

double fn_Depth_In_Layer(int a, double x) {
    if (a < 1 || a > Max_Soil_Layers) return x;
    const double tol = fn_Boundary_Tolerance();
    const double top = XLayerTop(a), bottom = XLayerBottom(a);
    if (x - top > tol && bottom - x > tol) return x;  // inside, clear of both boundaries
    if (std::fabs(x - top) <= tol) return top;
    if (std::fabs(x - bottom) <= tol) return bottom;
    return x;
}

double fn_Entered_Top(int a) {
    if (a < 1 || 2 * a - 1 > Max_Soil_Points) return 0.0;
    return X_Soil_Point(2 * a - 1);
}

bool fn_Gap_Above_Point(int k) {
    if (k < 3 || k % 2 == 0) return false;
    const int a = (k + 1) / 2;
    if (a > Layers_In_Use()) return false;
    return X_Soil_Point(k) > XLayerTop(a);
}

double fn_Property_Depth(double x) {
    const int layers = Layers_In_Use();
    const double tol = fn_Boundary_Tolerance();
    for (int a = 2; a <= layers; ++a) {
        const double top = XLayerTop(a), entered = X_Soil_Point(2 * a - 1);
        if (!(entered > top) || x < top - tol) continue;
        if (x <= top + tol) return top;  // on the interface with the layer above
        if (x < entered) return entered;
    }
    return x;
}

bool fn_Points_Meet(int k) { return X_Soil_Point(k + 1) == X_Soil_Point(k) || fn_Gap_Above_Point(k + 1); }

double fn_Property_Depth_In_Layer(int a, double x) {
    const double top = fn_Entered_Top(a);
    if (a < 2 || a > Layers_In_Use() || !(top > XLayerTop(a))) return x;  // no gap above
    return x < top ? top : x;
}

double fn_Layer_Linear(int a, double x, double top_value, double bottom_value) {
    const double top = fn_Entered_Top(a), bottom = XLayerBottom(a);
    if (bottom == top) return top_value;
    return top_value + (fn_Property_Depth_In_Layer(a, x) - top) * (bottom_value - top_value) / (bottom - top);
}

void Assign_PY_Output_Depths_To_Layers(int& m) {
    Assign_Indices_To_Layers(m, [](int j) { return X_Node(j); });
}

void Interp_Soil_Movement_At_Nodes(int& n, int& k) {
    // Profiles exist for the common profile 0 and load cases 1..100 only.
    if (!i_Soil_Move_Points.in_range(k)) return;
    int rows = i_Soil_Move_Points(k);
    if (rows > Max_Soil_Move_Rows) rows = Max_Soil_Move_Rows;
    if (rows < 2) return;  // the run calls this only for a profile of two rows or more

    // A node within the tolerance of a row's depth is at the row.
    const double tol = fn_Boundary_Tolerance();
    int p = 2;
    const int nodes = n < Node_Array::capacity ? n : Node_Array::capacity;
    for (int i = 1; i <= nodes; ++i) {
        const double x = X_Node(i);
        if (x < X_Soil_Move(1, k) - tol || x > X_Soil_Move(rows, k) + tol) {
            Y_Soil_Node(i) = 0.0;
            continue;
        }
        while (p < rows && X_Soil_Move(p, k) < x - tol) ++p;
        const double x1 = X_Soil_Move(p - 1, k), x2 = X_Soil_Move(p, k);
        const double y1 = Y_Soil_Move(p - 1, k), y2 = Y_Soil_Move(p, k);
        if (x2 - x1 < 1e-5)
            Y_Soil_Node(i) = (y1 + y2) * 0.5;  // a step in the profile
        else
            Y_Soil_Node(i) = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    }
}

double fn_pMult_at_Depth_X(double& x) { return Multiplier_at_Depth(x, P_Multiplier); }

double fn_yMult_at_Depth_X(double& x) { return Multiplier_at_Depth(x, Y_Multiplier); }

}  // namespace varek
