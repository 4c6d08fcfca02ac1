// The pile-head stiffness matrix.
#pragma once

namespace varek {

// Pile-head shear, moment and axial load of load case 1, the base of the stiffness cases.
inline double Kmatrix_Shear = 0.0;
inline double Kmatrix_Moment = 0.0;
inline double Kmatrix_Axial_Load = 0.0;

void Compute_PileHead_Stiffness();
void Write_Pile_Head_Stiffness_Matrix();

}  // namespace varek
