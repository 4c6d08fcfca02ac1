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

// Depths closer than this are one depth when a node is placed against a boundary: a
// node on a layer boundary must land on the same side whether its depth was computed
// in feet and inches or in metres. Relative to the pile length, so the same in both.
double fn_Boundary_Tolerance();

// Maps the n nodes (X_Node_Vertical) to the layers. A node at a layer boundary (within
// fn_Boundary_Tolerance) belongs to the lower layer; nodes below the last layer belong
// to the last layer that holds a node; a layer between two nodes holds none.
void Assign_Nodes_To_Layers(int& n);

// The depth at which layer a's properties are read for a point at depth x that the layer
// holds: x itself, or the layer's top (bottom) when x lies above (below) it by no more
// than fn_Boundary_Tolerance. A point that the tolerance puts in a layer thus reads the
// layer as if the boundary had been entered at the point's own depth, and no look-up
// sees it outside the layer (a depth above the top, or a small negative depth below the
// ground surface).
double fn_Depth_In_Layer(int a, double x);

// True when depth x lies at the pile tip, Pile_Length, within fn_Boundary_Tolerance: the
// property look-ups take the upper layer's value at an interface there, also for a tip
// that fn_Depth_In_Layer has put on the boundary.
bool fn_At_Pile_Tip(double x);

// The same for the m printed depths, which the printing pass has put in X_Node (1..m).
void Assign_PY_Output_Depths_To_Layers(int& m);

// Soil movement of profile k at the n nodes, by depth along the pile.
void Interp_Soil_Movement_At_Nodes(int& n, int& k);

// Multipliers of the p-y modifier table at soil depth x (1.0 outside the table or
// without "UsePYModifiers"). At a repeated depth the second row applies.
double fn_pMult_at_Depth_X(double& x);
double fn_yMult_at_Depth_X(double& x);

}  // namespace varek
