// Nodes of the pile and the pile's cross-section properties by depth.
//
// The pile is divided into n equal increments and described by N = n + 1 nodes;
// node 1 is the head, node N the tip, depths run down the pile axis from the head.
// Every quantity of the pile solution lives in the node arrays below, indexed by
// node number. The arrays have 505 slots: N never exceeds 501, and the solver
// keeps the imaginary node below the tip in slot N + 1.
#pragma once

#include "common/tables.hpp"
#include "input/sections.hpp"

namespace varek {

inline constexpr int i_Max_Node_Slots = 505;
inline constexpr int i_Max_Nodes = 501;
inline constexpr int i_Max_Node_Sections = 20;

using Node_Array = Table<double, i_Max_Node_Slots>;

struct Nodes_Values {
    // Node geometry (pile length, increments and batter live with the input tables).
    int i_Number_of_Nodes = 0;     // N = n + 1
    double Increment_Length = 0.0; // h = L / n

    // Deflections of the imaginary nodes one and two increments above the head.
    double Y_Head_Imag_1 = 0.0;
    double Y_Head_Imag_2 = 0.0;

    // Results of Pile_Props_at_Depth_X, overwritten by every call: read them right after it.
    double B_at_Depth = 0.0;   // width facing the soil
    double D_at_Depth = 0.0;   // second dimension (in the bending direction)
    double I_at_Depth = 0.0;   // moment of inertia
    double A_at_Depth = 0.0;   // area
    double EI_at_Depth = 0.0;  // bending stiffness
};
extern Nodes_Values nodes_values;

inline Node_Array X_Node{Static_Storage};             // depth along the pile
inline Node_Array X_Node_Vertical{Static_Storage};    // vertical depth: X_Node times the cosine of the batter
inline Node_Array Y_Node{Static_Storage};             // lateral deflection (slot N + 1: imaginary node below the tip)
inline Node_Array Es_Node{Static_Storage};            // secant soil modulus (force per length per deflection)
inline Node_Array EI_Node{Static_Storage};            // bending stiffness used by the solver
inline Node_Array Q_Node_Load{Static_Storage};        // nodal load term (distributed load, soil movement)
inline Node_Array M_Node{Static_Storage};             // bending moment
inline Node_Array V_Node{Static_Storage};             // shear force
inline Node_Array P_Node{Static_Storage};             // soil reaction
inline Node_Array S_Node{Static_Storage};             // slope
inline Node_Array Mp_Node{Static_Storage};            // plastic moment of an elastic-plastic section at the node
inline Node_Array EI_Node_Table{Static_Storage};      // bending stiffness from the moment-curvature table
inline Node_Array EP_Value_Node{Static_Storage};      // third depth-interpolated property of elastic-plastic sections

// Node-to-section map of the current placement.
inline Table<int, i_Max_Node_Slots> i_Section_of_Node{Static_Storage};
inline Table<int, i_Max_Node_Sections> i_First_Node_of_Section{Static_Storage};
inline Table<int, i_Max_Node_Sections> i_Last_Node_of_Section{Static_Storage};

// Places the N nodes along the pile from Pile_Length, i_NumberPileIncrements and
// Pile_Batter_Angle; the tip lies exactly at the pile length. Increments outside
// 40..500 or a length not above 0 end the run with runtime error 12 (status 212)
// and leave the nodes as they were.
void Place_Pile_Nodes();
// The same without the vertical depths (the placement of the run before the load cases).
void Place_Pile_Nodes_Along_Axis();

// Depths closer than this are one depth where a depth along the pile meets a boundary: a
// section's end, a soil layer's, the pile tip, a row of a load, movement or modifier
// profile. A node on a boundary must land on the same side whether its depth was computed
// in feet and inches or in metres, or as a fraction of a longer pile's length (a trial of
// the pile-length study). Relative to the pile length, so the same in both unit systems.
// Inline: the look-ups at every node of every iteration ask for it.
inline double fn_Boundary_Tolerance() {
    const double L = sections_values.Pile_Length;
    return 1e-9 * (L < 0.0 ? -L : L);
}

// True when depth x lies at the pile tip, Pile_Length, within fn_Boundary_Tolerance (the
// soil look-ups take the upper layer's value at an interface there).
inline bool fn_At_Pile_Tip(double x) {
    const double d = x - sections_values.Pile_Length;
    return (d < 0.0 ? -d : d) <= fn_Boundary_Tolerance();
}

// Pile width, second dimension, inertia, area and bending stiffness at depth x,
// left in B_at_Depth .. EI_at_Depth. A depth at a section boundary (within
// fn_Boundary_Tolerance) takes the bottom values of the upper section.
void Pile_Props_at_Depth_X(double& x);

// The straight line through (x1, y1) and (x2, y2).
void Line_Coefficients(double x1, double x2, double y1, double y2, double& slope, double& intercept);

// Maps the n nodes to the pile sections; a node at a section boundary (within
// fn_Boundary_Tolerance) belongs to the upper section.
void Assign_Nodes_To_Sections(int& n);

}  // namespace varek
