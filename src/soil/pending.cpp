// Criteria still to come: each does nothing, so its layer's nodes keep their moduli.
#include "soil/criteria.hpp"

namespace varek {

void Compute_py_SoftClyJ(int&) {}
void Compute_py_StfClyBW(int&) {}
void Compute_py_StfClyAW(int&) {}
void Compute_py_StfClyAK(int&) {}
void Compute_py_Sand(int&) {}
void Compute_py_APISand(int&) {}
void Compute_py_LiqSand(int&) {}
void Compute_py_HyLiqSnd(int&) {}
void Compute_py_WeakRock(int&) {}
void Compute_py_VuggyLS(int&) {}
void Compute_py_Piedmont(int&) {}
void Compute_py_MassRock(int&) {}
void Compute_py_KSLoess(int&) {}
void Compute_py_CemSilt(int&) {}
void Compute_py_UserPY(int&) {}

}  // namespace varek
