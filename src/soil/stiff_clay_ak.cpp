// Stiff clay without free water with an initial modulus: the quarter-power curve of the
// stiff clay without free water, never above the initial line k x y.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesive.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/stiff_clay.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

// Default k by strength class when the layer's top k is 0.
double Default_k(double c, bool cyclic) {
    // The local table serves every unit system other than USCS. Its second row of moduli is 0.4
    // times the first.
    static constexpr Clay_k_Classes si{{47.88025694, 95.76051388, 191.5210278},
                                       {67861.8, 135723.6, 271447.2, 542894.4},
                                       {27144.71, 54289.4, 108578.9, 217157.7}};
    return fn_Default_k_By_Class(c, cyclic, options_values.IUNITS == i_Units_USCS ? Clay_k_Classes_US : si);
}

// Writes the same text to both channels before the stop, so the message and the report each carry
// the full explanation. Depth_At still returns false after the call and does not rely on the stop
// to end the node.
void Report_Zero_Cohesion() {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 13 ****");
        c->Line();
        c->Line("An error was detected in the input data.");
        c->Line("Problem:  Zero was input for cohesion of stiff clay without free water.");
        c->Line();
        c->Line("Solution:  Please check the values of soil shear strength and revise ");
        c->Line("the input data.");
        c->Line();
    }
    Error_Stop("INP00013", 113);
}

// Flat copy of what the report needs for one curve. Print fills it by position, and nearly all
// fields are doubles, so a changed field order would compile and put values under the wrong
// labels; change both together.
struct Stiff_Clay_AK_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, gamma, k, e50, Pct, Pcd, pm, ym, theta, F;
    Stiff_Clay_No_Water_Curve curve;
};

// Reports one curve in the units readers expect. The curve itself works in inches and pounds or in
// metres, so US strength is multiplied by 144 (psi to psf), US unit weight by 1728 (per cubic inch
// to per cubic foot), and the SI width by 1000 (m to mm). Static and cyclic labels differ slightly
// in wording and case, which matters to anything that compares report text.
void Print_Stiff_Clay_AK_Curve(const Stiff_Clay_AK_Print& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Rep.Line("with Option of Defining Initial k");
    Rep.Line();
    Write_PY_Depth_Labels(s.layer, s.x_head, s.x, 12);
    Write_PY_Label(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fmt::F(12, 3, PY_Report_Depth(s.x_eq)), writers_values.Unit_Depth);
    if (us) {
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
        Write_PY_Label("Undrained cohesion     ", fmt::F(12, 3, s.c * 144.0), writers_values.Unit_Soil_Stress);
        Write_PY_Label(cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ",
                       fmt::F(12, 3, s.gamma * 1728.0), writers_values.Unit_Unit_Weight);
    } else {
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b * 1000.0), writers_values.Unit_Dimension);
        Write_PY_Label("Undrained cohesion     ", fmt::F(12, 3, s.c), writers_values.Unit_Stress);
        Write_PY_Label(cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ", fmt::F(12, 5, s.gamma),
                       writers_values.Unit_Subgrade_Modulus);
    }
    Write_PY_Slope_Labels(s.theta, s.direction);
    Write_PY_Label(cyclic ? "kpy                         " : "k_py                       ", fmt::F(12, 0, s.k),
                   writers_values.Unit_Subgrade_Modulus);
    Write_PY_Label(cyclic ? "Epsilon-50                " : "Epsilon_50                ", fmt::F(12, 5, s.e50));
    Write_PY_Label("Pct                       ", fmt::F(12, 3, s.Pct), writers_values.Unit_Line_Load);
    Write_PY_Label("Pcd                       ", fmt::F(12, 3, s.Pcd), writers_values.Unit_Line_Load);
    Write_PY_Label("Pu                        ", fmt::F(12, 3, s.curve.pu), writers_values.Unit_Line_Load);
    if (cyclic) {  // the deflection unit in its full three characters
        Write_Label("y50                       ");
        Rep << fmt::F(12, 3, s.curve.y50) << " "
            << writers_values.Unit_Deflection;
        Rep.End_Line();
    } else {
        Write_PY_Label("y50                       ", fmt::F(12, 3, s.curve.y50), writers_values.Unit_Deflection);
    }
    Write_PY_Label("p-multiplier              ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier              ", fmt::F(12, 5, s.ym));
    Write_PY_Label("Sloping Ground Factor     ", fmt::F(12, 3, s.F));
    if (cyclic)
        Write_PY_Label("Number of Cycles of Loading", fmt::F(12, 0, std::trunc(options_values.rd_Number_of_Cycles)),
                       "cycles");

    // The table applies pm and ym itself, so the curve is handed over without multipliers.
    Write_Stiff_Clay_No_Water_Points(s.index, s.direction,
                                     PY_Units_SI() ? "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "
                                                   : "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
                                     "for stiff clay w/o water with k", s.curve, s.pm, s.ym);
}

// Depth_At gathers what depends on the node alone, Curve_At adds what depends on the side of the
// deflection, and Secant and Print read both results. Work that does not change with y belongs in
// the earlier steps, because Secant needs only one curve evaluation.
struct Stiff_Clay_AK_Criterion : PY_Criterion_Defaults {
    static constexpr bool both_directions = true;
    struct Depth {
        double x_eq, b, c, gamma, e50, k, pm, ym, F1, F2, x_shallow;
        bool at_interface;
    };
    struct Curve {
        double x_eq, Pct, Pcd, F;
        Stiff_Clay_No_Water_Curve curve;
    };

    // Strength outside the range of the criterion (500 to 8000 psf).
    static void Warn(const Depth& d) {
        // A node flagged by b_AtNode gives no range warning. The US limits are 500 / 144 = 3.472
        // and 8000 / 144 = 55.56 psi; the SI limits are the same strengths in kPa. The two bounds
        // have separate warning numbers.
        if (d.at_interface) return;
        if (options_values.IUNITS == i_Units_USCS) {
            if (d.c < 3.4722222222222223) Add_Warning(-3261);
            if (d.c > 55.55555555555556) Add_Warning(-3262);
        } else if (options_values.IUNITS == i_Units_SI) {
            if (d.c < 23.94) Add_Warning(-3263);
            if (d.c > 383.04) Add_Warning(-3264);
        }
    }

    // Returns false at the first failure, leaving d partly filled, so d may be used only after
    // true. The soil lookups report trouble through i_Error_Number, which is why it is tested
    // after each one, before the value enters a formula.
    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        // Depths, multipliers, width and strength.
        double x_head = pt.x_head;
        const int layer = pt.layer;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;
        const double c = d.c = fn_c(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.at_interface = cohesive_values.b_AtNode != 0;

        // No strength below the first node of the layer.
        if (!pt.first && c < 1e-10) {
            // A first node with no strength passes this test; its Pcd is then 0, which holds pu to
            // no more than 0.
            Report_Zero_Cohesion();
            return false;
        }
        Warn(d);

        // The strength profile must reach the node in layer 1; gamma; e50.
        if (layer == 1) {
            // The average is not used; the call is made for the error it raises when the profile
            // falls short.
            fn_Avg_Cohesion_to_Depth_X(x_head);
            if (errors_values.i_Error_Number > 0) return false;
        }
        d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.e50 = fn_e50_at_Depth(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        // An e50 of 0 or less means none was given, and the default is chosen from the strength at
        // this node.
        if (d.e50 <= 0.0) d.e50 = fn_Default_e50_Stiff_Clay(c, false);

        // Equivalent depth, then the initial modulus; a bottom value of 0 or less
        // takes the top one, also in the layer table.
        d.x_eq = fn_Stiff_Clay_Equivalent_Depth(layer, x_head, pt.x);
        const double kt = K_Soil_Top(layer);
        double kb = K_Soil_Bottom(layer);
        // The table entry is overwritten too, so later nodes of the layer find equal ends and skip
        // the interpolation.
        if (kb <= 0.0) K_Soil_Bottom(layer) = kb = kt;
        d.k = kt;
        if (kb != kt) d.k = fn_Layer_Linear(layer, x_head, kt, kb);
        // Must come after the interpolation: a top value of 0 selects the default for the whole
        // layer, even when a bottom value was entered.
        if (kt == 0.0) d.k = Default_k(c, options_values.b_Loading_CYCLIC);

        // The strength term uses the equivalent depth, the weight term the true depth. With c =
        // 10, b = 20, both depths 100 and gamma = 0.05, this is (50 + 60) x 10 + 100 = 1200.
        d.x_shallow = (0.5 * d.x_eq + 3.0 * b) * c + d.gamma * pt.x * b;
        Stiff_Clay_Slope_Factors(other_blocks_values.Slope_Minus_Batter, d.F1, d.F2);
        return true;
    }

    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& k, Pass&) {
        // Shallow resistance with the sloping-ground factor (1 on an exact tie).
        k.Pct = d.x_shallow;
        const double theta = other_blocks_values.Slope_Minus_Batter;
        k.F = 1.0;
        if (!Stiff_Clay_Slope_Choice(theta, pt.y_sign, d.F1, d.F2, k.F)) k.F = 1.0;
        // On flat ground the factor is skipped, so the rounded constant inside F2 cannot alter
        // Pct.
        if (std::fabs(theta) > 1e-20) k.Pct *= k.F;

        // The deep resistance takes no slope factor. In the example above it is 9 x 10 x 20 =
        // 1800, so the shallow 1200 governs.
        k.Pcd = 9.0 * d.c * d.b;
        k.x_eq = d.x_eq;
        k.curve.pu = std::min(k.Pct, k.Pcd);
        // The exact comparison is sound because std::min returns one of its two arguments
        // unchanged. Where the deep value governs, or the two are equal, the equivalent depth had
        // no say and the true depth is reported.
        if (k.curve.pu == k.Pcd) k.x_eq = pt.x;
        k.curve.y50 = 2.5 * d.e50 * d.b;
        // Only 0 is replaced in the table; a negative count must not reach the logarithms.
        k.curve.cycles = std::max(1.0, options_values.rd_Number_of_Cycles);
        k.curve.cyclic = options_values.b_Loading_CYCLIC;
        k.curve.initial_line = true;
        // Takes the true depth, not the equivalent one, so the initial line is flat at the ground
        // surface and p is 0 there.
        k.curve.kx = d.k * pt.x;
        return true;
    }

    // Secant modulus; at rest the initial slope k x.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& k) {
        const double y = pt.y / d.ym;
        // ym x y is the pile's own deflection again, so the quotient is resistance per unit of
        // real movement. The test on y keeps 0 / 0 out of the result.
        return {y < 1e-14 ? k.curve.kx : d.pm * fn_Stiff_Clay_No_Water_p(k.curve, y) / (d.ym * y)};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& k) {
        const Stiff_Clay_AK_Print s{pt.layer, pt.i,  pt.direction, pt.x_head, pt.x, k.x_eq, d.b,   d.c,
                                    d.gamma,  d.k,   d.e50,        k.Pct,     k.Pcd, d.pm,  d.ym,
                                    other_blocks_values.Slope_Minus_Batter, k.F, k.curve};
        Print_Stiff_Clay_AK_Curve(s);
    }
};

}  // namespace

void Compute_py_StfClyAK(int& layer) {
    // The replacement is made in the shared options, so the cycle count printed in the report also
    // reads 1.
    if (options_values.rd_Number_of_Cycles == 0.0) options_values.rd_Number_of_Cycles = 1.0;
    Run_PY_Criterion<Stiff_Clay_AK_Criterion>(layer);
}

}  // namespace varek
