// Stiff clay with free water after Reese, Cox and Koop (1975): a square-root parabola, a
// parabola reduced by a 1.25-power term, a falling line and a residual under static
// loading; a 2.5-power cap and two falling lines under cyclic loading; both cut by the
// initial line k x y.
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

// Default k by strength class when the layer gives none.
double Default_k(double c, bool cyclic) {
    // The units choose just the table: US customary units take Clay_k_Classes_US and any other
    // setting takes this one, so c must already be in the stress unit of the chosen table.
    static constexpr Clay_k_Classes si{{47.88025898033334, 95.76051796066668, 191.52103592133335},
                                       {67861.775, 135723.55, 271447.1, 542894.2},
                                       {27144.71, 54289.42, 108578.84, 217157.68}};
    return fn_Default_k_By_Class(c, cyclic, options_values.IUNITS == i_Units_USCS ? Clay_k_Classes_US : si);
}

// Puts the same text on both Rep and Msg before calling Error_Stop. Depth_At still returns false
// after this call, so a curve is not built from the zero strength.
void Report_Zero_Cohesion() {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 14 ****");
        c->Line();
        c->Line("An error was detected in the input data used to compute p-y curves in ");
        c->Line("stiff clay with free water.");
        c->Line();
        c->Line("Problem:  A zero was input for the cohesion of a stiff clay. ");
        c->Line();
        c->Line("Solution:  Check and compare the values of shear strength and revise the ");
        c->Line("input so that the strength values are correct for the soil type specified.");
        c->Line();
    }
    Error_Stop("INP00014", 114);
}

// The curve at one depth.
struct Stiff_Clay_BW_Curve {
    // Scales every branch of fn_p, static and cyclic.
    double pc = 0.0;   // min (pct, pcd)
    double y50 = 0.0;  // e50 b
    // Both are read at the ratio x_eq / b. As stretches the deflection limits of the branches
    // under either loading, while Ac scales the cyclic peak and plays no part in the static curve.
    double As = 0.0, Ac = 0.0;
    double kx = 0.0;   // initial slope k x
    // Equals the value at the end of the last falling line, so the curve has no step there.
    double pr = 0.0;   // residual resistance
    bool cyclic = false;
};

// Expects y without the y-multiplier and not negative, since the square root has no real value
// below 0. Secant returns early for y under 1e-14, and the printed deflections start at 0.
double fn_p(const Stiff_Clay_BW_Curve& s, double y) {
    const double pc = s.pc, y50 = s.y50, As = s.As, Ac = s.Ac;
    double p;
    if (!s.cyclic) {
        // The branches meet at their limits. The 1.25-power term is 0 at y = As y50, and at 6 As
        // y50 it is 0.055 * 5^1.25 = 0.411, the constant the falling line starts from. Changing
        // one coefficient therefore means changing its neighbour.
        if (y <= As * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * As * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (As * y50) - 1.0, 1.25);
        else if (y <= 18.0 * As * y50)
            p = pc * (0.5 * std::sqrt(6.0 * As) - 0.411) - 0.0625 * pc * (y - 6.0 * As * y50) / y50;
        else
            p = s.pr;
    } else {
        // The cap peaks at 0.45 yp with Ac pc. At 0.6 yp the ratio is 0.15 / 0.45 = 1/3, and 1 -
        // (1/3)^2.5 = 0.936, where the first falling line begins. That line loses 0.085 * 1.2 =
        // 0.102 pc yp / y50 by 1.8 yp, which gives the constant last branch. The fabs is needed
        // because a negative base to the power 2.5 is not a number.
        const double yp = 4.1 * As * y50;
        if (y <= 0.6 * yp)
            p = Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp)
            p = 0.936 * Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else
            p = 0.936 * Ac * pc - 0.102 * pc * yp / y50;
    }
    // Near y = 0 the square root rises more steeply than any straight line, so the initial line
    // governs there whatever the branch gives.
    return std::min(p, s.kx * y);
}

// Deflection of point k of a printed curve (k = 1..17).
double Printed_Deflection(int k, const Stiff_Clay_BW_Curve& s) {
    // Static points 1 to 13 step by half of As y50, so point 3 falls on As y50 and point 13 on 6
    // As y50, both branch limits. Points 14 to 16 follow the falling line to its end at 18 As y50,
    // and point 17 shows the residual.
    if (!s.cyclic) {
        const double step = 0.5 * s.As * s.y50;
        if (k <= 13) return (k - 1) * step;
        static constexpr double last[4] = {10.0, 14.0, 18.0, 19.0};
        return last[k - 14] * s.As * s.y50;
    }
    // Cyclic points 1 to 13 step by 0.05 yp: point 10 is the peak at 0.45 yp and point 13 the end
    // of the cap at 0.6 yp. The last four run down to 1.8 yp and one step beyond.
    const double yp = 4.1 * s.As * s.y50;
    if (k <= 13) return (k - 1) * 0.05 * yp;
    static constexpr double last[4] = {1.0, 1.4, 1.8, 1.9};
    return last[k - 14] * yp;
}

// Print fills this by position. Most fields are neighbouring doubles, so a swapped pair would
// compile and print wrong values; keep the order the same in both places.
struct Stiff_Clay_BW_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, ca, gamma, k, e50, pct, pcd, pm, ym, theta, F;
    Stiff_Clay_BW_Curve curve;
};

void Print_Stiff_Clay_BW_Curve(const Stiff_Clay_BW_Print& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Rep.Line();
    Write_PY_Depth_Labels(s.layer, s.x_head, s.x, 12);
    Write_PY_Label(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fmt::F(12, 3, PY_Report_Depth(s.x_eq)), writers_values.Unit_Depth);
    const char* diameter = cyclic ? "Pile diameter            " : "Pile diameter           ";
    if (us)
        Write_PY_Label(diameter, fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
    else
        Write_PY_Label(diameter, fmt::F(12, 3, s.b * 1000.0), writers_values.Unit_Dimension);
    // US stresses are held per square inch and printed per square foot: 3.4722 * 144 prints as
    // 500.000. SI values go out unscaled.
    const double stress = us ? 144.0 : 1.0;
    const std::string& stress_unit = us ? writers_values.Unit_Soil_Stress : writers_values.Unit_Stress;
    Write_PY_Label(cyclic ? "c (at curve depth)       " : "Undrained cohesion at curve depth      ",
                   fmt::F(12, 3, s.c * stress), stress_unit);
    Write_PY_Label("Average cohesion between ground surface and depth",
                   fmt::F(12, cyclic && !us ? 3 : 5, s.ca * stress), stress_unit);
    // The factor 1728 is 12 cubed, from cubic inches to cubic feet: 0.035 prints as 60.480.
    if (us)
        Write_PY_Label("Average Eff. Unit Weight  ", fmt::F(12, 3, s.gamma * 1728.0), writers_values.Unit_Unit_Weight);
    else
        Write_PY_Label("Average Eff. Unit Weight  ", fmt::F(12, 5, s.gamma), writers_values.Unit_Subgrade_Modulus);
    Write_PY_Slope_Labels(s.theta, s.direction);
    // Static labels are 24 characters, cyclic ones 25.
    auto label = [cyclic](const char* name) { return fmt::Pad_Right(name, cyclic ? 25 : 24); };
    Write_PY_Label(label("k"), fmt::F(12, 3, s.k), writers_values.Unit_Subgrade_Modulus);
    Write_PY_Label(label("Epsilon50"), fmt::F(12, 5, s.e50));
    Write_PY_Label(label("y50"), fmt::F(12, 3, s.curve.y50), writers_values.Unit_Deflection);
    Write_PY_Label(label("As"), fmt::F(12, cyclic ? 3 : 5, s.curve.As));
    Write_PY_Label(label(cyclic ? "Ac" : "Ac (not used)"), fmt::F(12, 5, s.curve.Ac));
    Write_PY_Label(label("pct"), fmt::F(12, 3, s.pct), writers_values.Unit_Line_Load);
    Write_PY_Label(label("pcd"), fmt::F(12, 3, s.pcd), writers_values.Unit_Line_Load);
    Write_PY_Label(label("pc"), fmt::F(12, 3, s.curve.pc), writers_values.Unit_Line_Load);
    // The row labelled pu holds the residual pr, not the peak resistance pc of the row above.
    Write_PY_Label(label("pu"), fmt::F(12, 3, s.curve.pr), writers_values.Unit_Line_Load);
    Write_PY_Label(label("p-multiplier"), fmt::F(12, 5, s.pm));
    Write_PY_Label(label("y-multiplier"), fmt::F(12, 5, s.ym));
    Write_PY_Label(label("Sloping Ground Factor"), fmt::F(12, 3, s.F));
    // The count is cut, not rounded: 99.7 cycles print as 99.
    if (cyclic)
        Write_PY_Label("Number of Cycles of Loading", fmt::F(12, 0, std::trunc(options_values.rd_Number_of_Cycles)),
                       "cycles");

    Write_PY_Table_Start(s.index, s.direction,
                         PY_Units_SI() ? "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. "
                                       : "Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ");
    for (int k = 1; k <= 17 && PY_Table_Goes_On(); ++k) {
        // The curve is read at the plain deflection and the multipliers are applied afterwards,
        // matching the division by ym in Secant. With ym = 2, the resistance at 0.1 is listed
        // against 0.2.
        const double yk = Printed_Deflection(k, s.curve);
        double y = s.ym * yk;
        double p = s.pm * fn_p(s.curve, yk);
        if (cyclic) {
            Write_Spaces(3);
            Write_Real_Value(y, 12);
            Write_Spaces(5);
            Write_Real_Value(p, 12);
            Write_Blank_Line();
        } else {
            Write_PY_Row(y, p);
        }
        Write_PY_Line8(y, p, k, cyclic ? "for cyclic stiff clay w/free water" : "for static stiff clay w/free water");
    }
}

// Depth_At collects what belongs to the depth, Curve_At turns it into resistances, and Secant and
// Print read both results, so the first two must have succeeded before either is called.
struct Stiff_Clay_BW_Criterion : PY_Criterion_Defaults {
    static constexpr bool both_directions = true;
    struct Depth {
        // F1 and F2 are both kept because the choice between them needs the sign of the
        // deflection, which Curve_At looks at.
        double x_eq, b, c, ca, gamma, k, e50, pm, ym, F1, F2, As, Ac;
        bool at_interface;
    };
    struct Curve {
        double pct, pcd, F;
        Stiff_Clay_BW_Curve curve;
    };
    struct Pass {
        double F = 1.0;       // sloping-ground factor, kept when the sign test ties
        double c_prev = 0.0;  // strength of the previous index of this call
    };

    // 2. Strength outside the range of the criterion (500 to 8000 psf).
    static void Warn(const Depth& d) {
        if (d.at_interface) return;
        // Both unit systems hold the same range: 500 / 144 = 3.4722 and 8000 / 144 = 55.5556 per
        // square inch. A strength exactly on a bound gives no warning, and Depth_At carries on
        // after one.
        if (options_values.IUNITS == i_Units_USCS) {
            if (d.c < 3.4722222222222223) Add_Warning(-3051);
            if (d.c > 55.55555555555556) Add_Warning(-3052);
        } else if (options_values.IUNITS == i_Units_SI) {
            if (d.c < 23.940129) Add_Warning(-3053);
            if (d.c > 383.04206667) Add_Warning(-3054);
        }
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass& pass) {
        // 1. Depths, multipliers, width and strength.
        double x_head = pt.x_head;
        const int layer = pt.layer;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;
        const double c = d.c = fn_c(x_head);
        // The property functions report failure through the shared error number, not their result,
        // so it is tested before the value is used.
        if (errors_values.i_Error_Number > 0) return false;
        d.at_interface = cohesive_values.b_AtNode != 0;
        // The first point is exempt: a zero strength there makes pcd 0, which keeps pc from rising
        // above 0.
        if (!pt.first && c < 1e-10) {
            Report_Zero_Cohesion();
            return false;
        }
        Warn(d);
        d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;

        // 3. Average strength above the node: from the profile in layer 1, else the
        // mean of this depth and the one before (both directions of a printed depth
        // share it).
        d.ca = pt.first ? c : 0.5 * (pass.c_prev + c);
        if (layer == 1) {
            d.ca = fn_Avg_Cohesion_to_Depth_X(x_head);
            if (errors_values.i_Error_Number > 0) return false;
        }

        // 4. Modulus of subgrade reaction; a bottom value of 0 or less takes the top.
        const double kt = K_Soil_Top(layer);
        double kb = K_Soil_Bottom(layer);
        // This writes into the layer data itself, so later reads find the filled-in bottom value
        // too.
        if (kb <= 0.0) K_Soil_Bottom(layer) = kb = kt;
        d.k = kt;
        if (kb != kt) d.k = fn_Layer_Linear(layer, x_head, kt, kb);
        // The top value alone decides: when it is 0 or less the default replaces d.k, even if a
        // positive bottom value was interpolated.
        if (kt <= 0.0) d.k = Default_k(c, options_values.b_Loading_CYCLIC);

        // 5. e50, equivalent depth and the A factors.
        d.e50 = fn_e50_at_Depth(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        if (d.e50 <= 0.0) d.e50 = fn_Default_e50_Stiff_Clay(c, true);
        d.x_eq = fn_Stiff_Clay_Equivalent_Depth(layer, x_head, pt.x);
        double r = d.x_eq / b;
        d.As = fn_As_Stiff_Clay(r);
        d.Ac = fn_Ac_Stiff_Clay(r);
        Stiff_Clay_Slope_Factors(other_blocks_values.Slope_Minus_Batter, d.F1, d.F2);
        return true;
    }

    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& k, Pass& pass) {
        const bool cyclic = options_values.b_Loading_CYCLIC;
        // Direction 1 leaves c_prev at the depth before, for another call at the same depth.
        // Storing c here would make that call average 14 with itself and give 14 instead of 12.
        if (pt.direction != 1) pass.c_prev = d.c;
        Stiff_Clay_BW_Curve& curve = k.curve;
        curve.cyclic = cyclic;
        curve.As = d.As;
        curve.Ac = d.Ac;

        // 6. Shallow resistance with the sloping-ground factor.
        const double b = d.b, x = pt.x;
        // The overburden uses the real depth x, the last term the equivalent depth. With gamma
        // 0.035, x and x_eq 100, ca 10 and b 20, pct is 23.5 * 20 + 2830 = 3300; pcd for c = 10 is
        // 2200 and governs.
        k.pct = (d.gamma * x + 2.0 * d.ca) * b + 2.83 * d.ca * d.x_eq;
        const double theta = other_blocks_values.Slope_Minus_Batter;
        Stiff_Clay_Slope_Choice(theta, pt.y_sign, d.F1, d.F2, pass.F);
        k.F = pass.F;
        // On level ground the factor is not applied, though k.F is still passed on to the
        // printout.
        if (std::fabs(theta) > 1e-20) k.pct *= k.F;

        // 7-8. Deep resistance, the governing one, y50, the initial slope, the residual.
        k.pcd = 11.0 * d.c * b;
        curve.pc = std::min(k.pct, k.pcd);
        curve.y50 = d.e50 * b;
        curve.kx = d.k * x;
        const double As = curve.As, Ac = curve.Ac;
        // These are the ends of the falling lines in fn_p: 0.102 * 4.1 = 0.4182 for cyclic, 0.0625
        // * (18 - 6) = 0.75 for static. The cyclic branch of fn_p works out its own residual, so
        // change both together.
        curve.pr = cyclic ? curve.pc * (0.936 * Ac - 0.4182 * As)
                          : curve.pc * (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As);
        return true;
    }

    // 11. Secant modulus; at rest the initial slope k x.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& k) {
        const double y = pt.y / d.ym;
        // Avoids 0 / 0 and keeps negative deflections out of fn_p. Neither multiplier is applied
        // to this slope.
        if (y < 1e-14) return {k.curve.kx};
        // The divisor is pt.y again. For pt.y = 0.2 and ym = 2 the curve is read at 0.1; if p is
        // 50 there and pm is 0.5, Es = 25 / 0.2 = 125.
        const double Es = d.pm * fn_p(k.curve, y) / (d.ym * y);
        if (!k.curve.cyclic && std::isnan(Es)) Msg.Line("Not-a-Number error in stiff clay with water at line 502");
        return {Es};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& k) {
        const Stiff_Clay_BW_Print s{pt.layer, pt.i,  pt.direction, pt.x_head, pt.x,  d.x_eq, d.b, d.c, d.ca,
                                    d.gamma,  d.k,   d.e50,        k.pct,     k.pcd, d.pm,   d.ym,
                                    other_blocks_values.Slope_Minus_Batter, k.F, k.curve};
        Print_Stiff_Clay_BW_Curve(s);
    }
};

}  // namespace

void Compute_py_StfClyBW(int& layer) { Run_PY_Criterion<Stiff_Clay_BW_Criterion>(layer); }

}  // namespace varek
