// The finite-difference equations of the pile and the small Gauss solver of the head.
//
// EI y'''' + P y'' + Es y = Q in central differences, with EI, Es and Q held fixed for
// one solution. The pentadiagonal system is reduced from the tip upward to one
// three-term relation per node; the two conditions at the head are then met by a
// dense system of order 4 or 5, solved without row exchanges.
#pragma once

#include "common/tables.hpp"
#include "model/nodes.hpp"

namespace varek {

// Work arrays of the reduction: y(m) = F(m) + B(m) y(m-1) - A(m) y(m-2) with
// F = Elim_Load_Term + Elim_Tip_Term.
inline Node_Array Elim_Coef_Ym2{Static_Storage};   // A
inline Node_Array Elim_Load_Term{Static_Storage};  // part of F carried by the nodal loads
inline Node_Array Elim_Tip_Term{Static_Storage};   // part of F carried by the tip shear
inline Node_Array Elim_Coef_Ym1{Static_Storage};   // B

// Head system: the leading 4 x 4 or 5 x 5 part is used.
inline Table2<double, 5, 5> Head_Matrix{Static_Storage};
inline Table<double, 5> Head_Vector_b{Static_Storage};
inline Table<double, 5> Head_Vector_x{Static_Storage};

// Solves the deflections Y_Node (1..N + 1) of the current case for the current Es_Node,
// EI_Node and Q_Node_Load, and measures the change from the previous iteration
// (dYmax, i_Node_dYmax, Delta_dYmax). On a failed head system it writes runtime
// error 11 and returns with i_Error_Number set, leaving the deflections as they were;
// fewer than 5 or more than 501 nodes end the run with runtime error 12. A deflection
// that is not a number makes dYmax not a number, for the iteration's own test.
void Solve_Pile_Equations(int& iteration);

// Solves the leading n x n system of a (n = 4 or 5) by elimination without row
// exchanges; a and b are overwritten. A pivot below 1e-50 in magnitude ends the run
// with runtime error 11.
void Gauss_Solver(Table2<double, 5, 5>& a, Table<double, 5>& b, Table<double, 5>& x, int& n);

// Tip shear for the tip deflection y from the tip-shear curve, with the sign of y;
// 0 for a curve of fewer than two points.
double fn_Tip_Shear(double y);

}  // namespace varek
