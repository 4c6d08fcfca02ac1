// Weak rock: the curve at one depth, shared by the criterion and its tests.
#pragma once

namespace varek {

struct Weak_Rock_Curve {
    double pu = 0.0;   // ultimate resistance
    double Kir = 0.0;  // initial modulus
    double yrm = 0.0;  // b k_rm
    double yA = 0.0;   // end of the linear part
};

// Depth below the top of the rock of soil depth x in layer a: from the layer's top,
// plus every rock layer ("WeakRock", "Vuggy LS", "MassRock") directly above it.
double fn_Weak_Rock_Depth_Below_Rock_Top(int a, double x);

// pu, K_ir, yrm and yA from alpha_r, qu, Eir, k_rm, the width b and the depth xr below
// the top of the rock. A non-positive (or undefined) base of the yA power gives yA = 0;
// base_not_positive tells the caller to write its diagnostic.
Weak_Rock_Curve Weak_Rock_Curve_At(double alpha_r, double qu, double Eir, double krm, double b, double xr,
                                   bool& base_not_positive);

// p at deflection y >= 0: K_ir y below yA, then the quarter-power curve capped at pu.
double fn_Weak_Rock_p(const Weak_Rock_Curve& curve, double y);

}  // namespace varek
