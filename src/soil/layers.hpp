// Nodes and layers: which nodes (or printed curves) lie in which soil layer, the
// free-field soil movement at the nodes, and the p- and y-multipliers by depth.
//
// The first and last node of each layer live with the soil-layer table
// (i_TopNodeInLayer, i_BottomNodeInLayer; 0 for a layer that holds none).
#pragma once

#include "model/nodes.hpp"

namespace varek {

// Free-field lateral soil movement at node i; written only while a soil-movement
// profile is in use, otherwise it keeps what it holds.
inline Node_Array Y_Soil_Node{Static_Storage};

// Maps the n nodes (X_Node_Vertical) to the layers. A node at a layer boundary (within
// fn_Boundary_Tolerance) belongs to the lower layer; nodes below the last layer belong
// to the last layer that holds a node; a layer between two nodes holds none.
void Assign_Nodes_To_Layers(int& n);

// The depth at which layer a's properties are read for a point at depth x that the layer
// holds: x itself, or the layer's top (bottom) when x lies within fn_Boundary_Tolerance
// of it, on either side. A point that the tolerance puts on a boundary thus reads the
// layer as if the boundary had been entered at the point's own depth, with the look-ups'
// rules for an interface, and no look-up sees it outside the layer (a depth above the
// top, or a small negative depth below the ground surface).
double fn_Depth_In_Layer(int a, double x);

// A layer entered with its top below the bottom of the layer above starts at that bottom
// once the tops are chained, while its property points stay at the depths entered. The
// gap between is read as the layer's own soil at its entered top.
//
// The depth at which the property profiles are read for a point at depth x: x itself;
// the chained top of a layer below a gap for a point within fn_Boundary_Tolerance of it,
// where the look-ups apply their interface rules to the bottom of the layer above and
// the entered top of the layer below (fn_Points_Meet), as if the two touched; the
// entered top for a point between the two. Every depth look-up of a property (strength,
// friction angle, strain, RQD, k_rm, unit weight, moduli, k, the user curves) reads the
// profile at this depth.
double fn_Property_Depth(double x);

// True when property points k and k + 1 are the two sides of an interface: at the same
// depth, or the bottom of a layer and the entered top of the layer below a gap.
bool fn_Points_Meet(int k);

// The depth of the top of layer a as entered, where its property points begin.
double fn_Entered_Top(int a);

// The same for a look-up of layer a's own top and bottom values at a depth x that the
// layer holds: x, or the layer's entered top when x lies above it.
double fn_Property_Depth_In_Layer(int a, double x);

// True when property point k is the entered top of a layer with a gap above it: the
// profile between points k - 1 and k is the layer's value at point k.
bool fn_Gap_Above_Point(int k);

// Value at depth x of a property given at the top and bottom of layer a, linear between
// its entered top and its bottom and read at fn_Property_Depth_In_Layer (a, x); the top
// value in a layer of no thickness.
double fn_Layer_Linear(int a, double x, double top_value, double bottom_value);

// The same for the m printed depths, which the printing pass has put in X_Node (1..m).
void Assign_PY_Output_Depths_To_Layers(int& m);

// Soil movement of profile k at the n nodes, by depth along the pile.
void Interp_Soil_Movement_At_Nodes(int& n, int& k);

// Multipliers of the p-y modifier table at soil depth x (1.0 outside the table or
// without "UsePYModifiers"). At a repeated depth the second row applies.
double fn_pMult_at_Depth_X(double& x);
double fn_yMult_at_Depth_X(double& x);

}  // namespace varek
