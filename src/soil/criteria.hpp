// The p-y criteria, one per soil-model code that has one (the codes are in
// input/soil_layers.hpp; the dispatch in soil/dispatch.cpp calls them by model name).
//
// Each takes the layer index a and works on the dispatch state of soil/dispatch.hpp:
// compute mode gives the layer's nodes their secant moduli, print mode writes the
// curves of the layer's printed depths. On an error it writes its message, sets the
// error number and returns.
#pragma once

namespace varek {

void Compute_py_SoftClay(int& a);  //  1 "SoftClay"
void Compute_py_SoftClyJ(int& a);  //  2 "SoftClyJ"
void Compute_py_StfClyBW(int& a);  //  3 "StfClyBW"
void Compute_py_StfClyAW(int& a);  //  4 "StfClyAW"
void Compute_py_StfClyAK(int& a);  //  5 "StfClyAK"
void Compute_py_Sand(int& a);      //  6 "Sand"
void Compute_py_APISand(int& a);   //  7 "API Sand"
void Compute_py_LiqSand(int& a);   //  8 "Liq Sand"
void Compute_py_HyLiqSnd(int& a);  //  9 "HyLiqSnd"
void Compute_py_WeakRock(int& a);  // 10 "WeakRock"
void Compute_py_VuggyLS(int& a);   // 11 "Vuggy LS"
void Compute_py_Piedmont(int& a);  // 12 "Piedmont"
void Compute_py_MassRock(int& a);  // 13 "MassRock"
void Compute_py_KSLoess(int& a);   // 14 "KS Loess"
void Compute_py_CemSilt(int& a);   // 15 "Cem Silt"
void Compute_py_ElastSG(int& a);   // 16 "Elast SG"
void Compute_py_UserPY(int& a);    // 17 "User p-y"

}  // namespace varek
