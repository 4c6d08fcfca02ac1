// The pile-head stiffness matrix.
//
// After the load cases the run pushes the head sideways without rotation (c cases) and
// rotates it without deflection (c cases), from small to large movement, and takes
// K[2,2], K[3,2] per unit deflection and K[2,3], K[3,3] per unit rotation at each of
// the c points.
#pragma once

#include "common/tables.hpp"
#include "report/case_results.hpp"

namespace varek {

struct Kmatrix_Values {
    // Pile-head shear, moment and axial load of load case 1, the base of the stiffness cases.
    double Kmatrix_Shear = 0.0;
    double Kmatrix_Moment = 0.0;
    double Kmatrix_Axial_Load = 0.0;

    // Stiffness cases 1..i_Kmatrix_Solved_Cases were solved and recorded in the last
    // computation; the matrix is written for those only.
    int i_Kmatrix_Solved_Cases = 0;
};
extern Kmatrix_Values kmatrix_values;

// Stiffness terms by case: K22 and K32 in slots 1..c (deflection cases), K23 and K33
// in slots c + 1..2c (rotation cases).
inline Table<double, Max_Head_Cases> K22_Case{Static_Storage};
inline Table<double, Max_Head_Cases> K32_Case{Static_Storage};
inline Table<double, Max_Head_Cases> K23_Case{Static_Storage};
inline Table<double, Max_Head_Cases> K33_Case{Static_Storage};

// Builds and solves the 2c stiffness cases (nothing unless "ComputeKmatrix YES").
// Ends through i_Error_Number (228, 245 or an error of a called service); an excess
// head deflection ends the cases without an error number.
void Compute_PileHead_Stiffness();

// The report section and the plot records "Line 14" and "Line 15" of the solved points.
void Write_Pile_Head_Stiffness_Matrix();

// Step j (1..c) of a matrix column whose largest value is X: s(1) = X / c, then
// logarithmic (distribution 0) or arithmetic (1) spacing up to X. 0 for another
// distribution.
double fn_Kmatrix_Step(int j, int c, double X, int distribution);

// Methods 0 and 1 with a fixed head in load case 1 (a shear-and-slope or deflection-and-
// slope case whose slope is below 1e-7 in magnitude): the rotation cases are built at a
// substituted head moment (method 0) or at no rotation (method 1), far from the working
// load. The matrix is computed as before and the run ends with this warning.
inline constexpr int k_Fixed_Head_Kmatrix_Warning = -362;

// Method 0 takes the shear and moment of load case 1 as the largest values; one of
// magnitude below 1e-7 becomes 10 lb or 1 in-lb (0.0444822 kN or 0.0001129848 kN-m).
void Replace_Zero_Kmatrix_Loads();

}  // namespace varek
