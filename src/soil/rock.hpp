// Rock properties by depth: RQD, initial modulus and k_rm of weak rock; strength,
// intact modulus, Poisson's ratio and rock-mass modulus of massive rock.
//
// Depths are vertical depths below the pile head in internal lengths. Callers test
// i_Error_Number after every call and return at once when it is positive; a failing
// function returns 0.
#pragma once

namespace varek {

// RQD in percent, linear along the whole point list (across layers). At an interface
// a zero on one side gives the other side's value, else the mean. Input error 31 below
// the profile, 49 for a value outside 0..100.
double fn_RQD_at_Depth(double& x);

// Initial rock modulus Eir of weak-rock layer a, linear between K_Soil_Top and
// K_Soil_Bottom (extrapolated outside the layer). Runtime error 20 for a layer of no
// thickness.
double fn_Eir_at_Depth_X(int& a, double& x);

// k_rm of weak rock: at an interface the lower layer's top value when positive (not at
// the tip), else linear within layer a.
double fn_krm_at_Depth_X(double& x, int& a);

// Uniaxial compressive strength of massive rock; sets b_AtNode. At an interface the pair
// of soil classes decides, and beside a layer that is neither cohesive nor rock the side
// that is; a property point that is no interface of the layers is read along the profile.
// Errors: input 5 (below the profile), input 60 (zero depth increment), runtime 30
// (neither side cohesive nor rock).
double fn_HB_qu_at_Depth_X(double& x);

// Intact-rock modulus of massive-rock layer a. Leaves a status in i_Error_Number:
// 0 on success, 99 (no message) for a depth below the layer or a layer of no thickness.
double fn_Ei_MassRock_at_Depth_X(int& a, double& x);

// Poisson's ratio of massive-rock layer a at x: input errors 83 to 86 stored directly.
double fn_Poisson_Ratio_at_Depth(double& x, int& a);

// Rock-mass modulus of massive-rock layer a at x (0: not given): input errors 87 to 89
// stored directly.
double fn_Rock_Mass_Modulus_at_Depth(int& a, double& x);

// Input error 62, strength of rock 0 or less in layer a: the block on both files, then
// the error stop.
void Report_Rock_Strength_Not_Positive(int a);

}  // namespace varek
