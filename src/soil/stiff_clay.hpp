// Pieces shared by the three stiff-clay criteria ("StfClyBW", "StfClyAW", "StfClyAK").
#pragma once

#include <string_view>

namespace varek {

// Sloping-ground factors for the effective slope theta (radians): F1 = 1 / (1 + tan t),
// F2 = 1 / (1 - tan t), t = |theta|. The slope is the run's: taken once per node and
// load case, not at every iteration.
void Stiff_Clay_Slope_Factors(double theta, double& F1, double& F2);

// F becomes F1 when the deflection y and theta lie on the same side of 1e-20 and F2 when
// they do not (a zero deflection counts as negative). Returns false, leaving F as it
// was, when y or theta equals 1e-20 exactly; each criterion says what applies then.
bool Stiff_Clay_Slope_Choice(double theta, double y, double F1, double F2, double& F);

// Depth below the ground surface at which the shallow terms of a stiff clay, or of soft
// clay with J, below the first layer are evaluated: the layer's equivalent top depth plus
// the depth into the layer, the true depth below rock or without an equivalent depth, and
// the depth below the top of layer 1 when layer 1 or 2 lies above the pile head.
double fn_Stiff_Clay_Equivalent_Depth(int layer, double x_head, double x);

// The quarter-power curve of the stiff clays without free water at one depth.
struct Stiff_Clay_No_Water_Curve {
    double pu = 0.0;      // min (Pct, Pcd)
    double y50 = 0.0;     // 2.5 e50 b
    double cycles = 0.0;  // N of the cyclic stretch (1 or more), always set with pu and y50
    bool cyclic = false;
    bool initial_line = false;  // "StfClyAK": capped by the initial line k x y
    double kx = 0.0;
};

// p at deflection y >= 0: 0.5 pu (y / y50)^0.25 up to 16 y50 and pu beyond; cyclic
// loading stretches y50 by 1 + 0.6 log10 N; the initial line k x y caps it.
double fn_Stiff_Clay_No_Water_p(const Stiff_Clay_No_Water_Curve& curve, double y);

// Deflection of printed point k (1..17): (16 + 9.6 log10 N) ((k - 1) / 15)^4 y50,
// point 17 at 1.25 times the end of the rising curve.
double fn_Stiff_Clay_No_Water_Point(int k, double y50, double cycles);

// The printed table of such a curve: its start ("Line 7" text) and its 17 points with the
// multipliers, each "Line 8" with the closing words.
void Write_Stiff_Clay_No_Water_Points(int index, int direction, std::string_view text, std::string_view closing,
                                      const Stiff_Clay_No_Water_Curve& curve, double pm, double ym);

}  // namespace varek
