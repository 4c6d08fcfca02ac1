// Massive rock: the Hoek-Brown pieces of the curve, shared by the criterion and its tests.
#pragma once

namespace varek {

// Equivalent Mohr-Coulomb parameters of the Hoek-Brown envelope (m_b, s, a, qu) at the
// minor principal stress sigma3.
struct Hoek_Brown_Equivalent {
    double sigma1 = 0.0;
    double sigma_n = 0.0;
    double tau = 0.0;
    double phi = 0.0;  // radians
    double c = 0.0;
};
Hoek_Brown_Equivalent Hoek_Brown_At(double sigma3, double qu, double m_b, double s, double a);

// Shallow (wedge) resistance and its terms, for a socket of depth H below the rock top.
struct Massive_Rock_Wedge {
    double theta = 0.0, beta = 0.0, Ka = 0.0, Ko = 0.0, Zo = 0.0;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0, C4 = 0.0, C5 = 0.0;
    double p_us = 0.0;
};
// phi and c from the stress at H / 3; sigma_top the overburden at the rock top; gamma the
// average unit weight at the depth. Without unit weight there is no Zo and C5 is 0.
Massive_Rock_Wedge Massive_Rock_Shallow(double phi, double c, double sigma_top, double gamma, double H, double b);

// p = y / (1 / K_i + y / p_u) for y > 0, else 0.
double fn_Massive_Rock_p(double K_i, double p_u, double y);

}  // namespace varek
