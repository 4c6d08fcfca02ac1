// Stiff clay without free water after Welch and Reese (1972): a quarter-power curve of
// y / y50 up to 16 y50, stretched along y by the number of cycles under cyclic loading.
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

// Sends the full explanation to the report and the message channel before stopping. Depth_At calls
// it and then returns false, so no curve is built from a vanishing strength.
void Report_Zero_Cohesion() {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 13 ****");
        c->Line();
        c->Line("An error was detected in the input data.");
        c->Line("Problem:  Zero was input for cohesion of stiff clay without free water.");
        c->Line();
        c->Line("Solution: Please check the values of soil shear strength and revise the input data.");
        c->Line();
    }
    Error_Stop("INP00013", 113);
}

// Values for one printed curve, filled by position in Print. The order of the fields is therefore
// part of the contract: two exchanged doubles would still compile but appear under each other's
// labels.
struct Stiff_Clay_AW_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, gamma, e50, Pct, Pcd, pm, ym, theta, F;
    Stiff_Clay_No_Water_Curve curve;
};

// Writes the heading, the inputs, the derived resistances and then the points. Strength and unit
// weight are printed in the working units first; US runs repeat them in psf (x 144) and pcf (x
// 1728). A strength of 10 psi thus appears as 10.000 and again as 1440.000.
void Print_Stiff_Clay_AW_Curve(const Stiff_Clay_AW_Print& s) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Rep.Line();
    Write_PY_Label("Soil Layer Number         ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(s.x_head)),
                   writers_values.Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(s.x)),
                   writers_values.Unit_Depth);
    Write_PY_Label("Depth of top of layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), writers_values.Unit_Depth);
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.x_eq)),
                   writers_values.Unit_Depth);
    if (us)
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
    else
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b * 1000.0), writers_values.Unit_Dimension);
    Write_PY_Slope_Labels(s.theta, s.direction);
    Write_PY_Label("Undrained cohesion        ", fmt::F(12, 3, s.c), writers_values.Unit_Stress);
    if (us) Write_PY_Label("Undrained cohesion        ", fmt::F(12, 3, s.c * 144.0), writers_values.Unit_Soil_Stress);
    Write_PY_Label("Average effective unit weight  ", fmt::F(12, 5, s.gamma), writers_values.Unit_Subgrade_Modulus);
    if (us)
        Write_PY_Label("Average effective unit weight  ", fmt::F(12, 3, s.gamma * 1728.0),
                       writers_values.Unit_Unit_Weight);
    Write_PY_Label("Epsilon-50                ", fmt::F(12, 5, s.e50));
    Write_PY_Label("Pct                       ", fmt::F(12, 3, s.Pct), writers_values.Unit_Line_Load);
    Write_PY_Label("Pcd                       ", fmt::F(12, 3, s.Pcd), writers_values.Unit_Line_Load);
    Write_PY_Label("Pu                        ", fmt::F(12, 3, s.curve.pu), writers_values.Unit_Line_Load);
    Write_PY_Label("y50                       ", fmt::F(12, 5, s.curve.y50), writers_values.Unit_Deflection);
    Write_PY_Label("p-multiplier              ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier              ", fmt::F(12, 5, s.ym));
    Write_PY_Label("Sloping Ground Factor     ", fmt::F(12, 3, s.F));
    // The count is cut to a whole number for display only; the curve uses its fraction too.
    if (cyclic)
        Write_PY_Label("Number of cycles of loading ", fmt::F(12, 0, std::trunc(options_values.rd_Number_of_Cycles)),
                       "cycles");

    // Receives the bare curve with pm and ym beside it: each deflection is multiplied by ym and
    // each resistance by pm as the points are written.
    Write_Stiff_Clay_No_Water_Points(s.index, s.direction,
                                     PY_Units_SI() ? "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "
                                                   : "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                                     "for stiff clay w/o water", s.curve, s.pm, s.ym);
}

// Depth_At prepares the values fixed for a node, Curve_At turns them into a curve for one side of
// deflection, and Secant and Print only read. Unlike the other two structures, Pass carries a
// value from one Curve_At call to the next.
struct Stiff_Clay_AW_Criterion : PY_Criterion_Defaults {
    static constexpr bool both_directions = true;
    struct Depth {
        // ys is the small-deflection limit, compared with the deflection after division by ym.
        // stretch_ys holds the power needed for the modulus at that limit, computed once here
        // because it depends only on y50 and ys.
        double x_eq, b, ys, c, gamma, e50, pm, ym, F1, F2, x_shallow, y50, stretch_ys;
        bool at_interface;
    };
    struct Curve {
        // Es0 already includes pm and ym, whereas curve does not; Secant must apply the
        // multipliers to the curve alone.
        double x_eq, Pct, Pcd, F, Es0;
        Stiff_Clay_No_Water_Curve curve;
    };
    struct Pass {
        double F = 1.0;  // sloping-ground factor, kept when the sign test ties
    };

    // Strength outside the range of the criterion (500 to 8000 psf).
    static void Warn(const Depth& d) {
        // Nodes flagged by b_AtNode are exempt from the range check. The US bounds are psf values
        // divided by 144: 500 gives 3.472 psi and 8000 gives 55.56 psi. Falling outside them only
        // adds a warning, and the computation goes on with the strength as entered.
        if (d.at_interface) return;
        if (options_values.IUNITS == i_Units_USCS) {
            if (d.c < 3.4722222222222223) Add_Warning(-3061);
            if (d.c > 55.55555555555556) Add_Warning(-3062);
        } else if (options_values.IUNITS == i_Units_SI) {
            if (d.c < 23.94) Add_Warning(-3063);
            if (d.c > 383.04) Add_Warning(-3064);
        }
    }

    // Each soil lookup is followed by a test of i_Error_Number, so a failed lookup ends the node
    // before its value is used. On false, d is incomplete and must not reach Curve_At.
    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        // 1. Depths, multipliers, width, the small-deflection limit and the strength.
        double x_head = pt.x_head;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;
        // Proportional to the width, so the ratio y50 / ys used below depends on e50 alone.
        d.ys = 2e-5 * b;
        const double c = d.c = fn_c(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.at_interface = cohesive_values.b_AtNode != 0;

        // 2. No strength below the first node of the layer.
        if (!pt.first && c < 1e-10) {
            // The first node is let through with no strength; 9 c b then makes its deep resistance
            // 0.
            Report_Zero_Cohesion();
            return false;
        }
        Warn(d);

        // 4. The strength profile must reach the node in layer 1; gamma; e50.
        if (pt.layer == 1) {
            // Called for its error alone; the returned average is dropped.
            fn_Avg_Cohesion_to_Depth_X(x_head);
            if (errors_values.i_Error_Number > 0) return false;
        }
        d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        d.e50 = fn_e50_at_Depth(x_head);
        if (errors_values.i_Error_Number > 0) return false;
        // Needed before y50 is formed: an e50 of 0 would make y50 zero, and the curve divides by
        // it.
        if (d.e50 <= 0.0) d.e50 = fn_Default_e50_Stiff_Clay(c, false);

        // 5. Equivalent depth and the shallow resistance on flat ground.
        d.x_eq = fn_Stiff_Clay_Equivalent_Depth(pt.layer, x_head, pt.x);
        // Only the strength term feels the layers above through x_eq; the weight term already
        // averages them in gamma and so takes the true depth.
        d.x_shallow = (0.5 * d.x_eq + 3.0 * b) * c + d.gamma * pt.x * b;
        Stiff_Clay_Slope_Factors(other_blocks_values.Slope_Minus_Batter, d.F1, d.F2);
        d.y50 = 2.5 * d.e50 * b;
        // The width cancels: y50 / ys = 125000 e50. For e50 = 0.005 the ratio is 625 and its 0.75
        // power is 125.
        d.stretch_ys = std::pow(d.y50 / d.ys, 0.75);
        return true;
    }

    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& k, Pass& pass) {
        // 6. Shallow resistance with the sloping-ground factor.
        k.Pct = d.x_shallow;
        const double theta = other_blocks_values.Slope_Minus_Batter;
        // The returned flag is ignored on purpose. On a tie pass.F is left untouched, so the
        // factor from the previous call stays in force, or 1 when there was none.
        Stiff_Clay_Slope_Choice(theta, pt.y_sign, d.F1, d.F2, pass.F);
        k.F = pass.F;
        // The factor is still stored for the report on flat ground, but Pct is left exactly as
        // computed.
        if (std::fabs(theta) > 1e-20) k.Pct *= k.F;

        // 7-8. Deep resistance, y50, and the modulus below the small-deflection limit.
        k.Pcd = 9.0 * d.c * d.b;
        k.x_eq = d.x_eq;
        k.curve.pu = std::min(k.Pct, k.Pcd);
        // When the deep resistance sets pu, the report shows the true depth in place of the
        // equivalent one. Comparing doubles for equality works here since pu is a copy of Pct or
        // Pcd.
        if (k.curve.pu == k.Pcd) k.x_eq = pt.x;
        k.curve.y50 = d.y50;
        // No lower bound is needed here, because Compute_py_StfClyAW raises the count to at least
        // 1 before the run.
        k.curve.cycles = options_values.rd_Number_of_Cycles;
        k.curve.cyclic = options_values.b_Loading_CYCLIC;
        // This is 0.5 pu (ys / y50)^0.25 / ys rewritten with y50 as the divisor. With the factor
        // 125 from above and unit multipliers it equals 62.5 pu / y50.
        k.Es0 = d.pm / d.ym * 0.5 * k.curve.pu * d.stretch_ys / k.curve.y50;
        return true;
    }

    // 10. Secant modulus; below the small-deflection limit the static secant there.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& k) {
        const double y = pt.y / d.ym;
        // The quarter-power curve has an unbounded secant as y tends to 0. Holding the modulus
        // constant below ys keeps it finite and also avoids dividing by zero at rest.
        return {y < d.ys ? k.Es0 : d.pm * fn_Stiff_Clay_No_Water_p(k.curve, y) / (d.ym * y)};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& k) {
        const Stiff_Clay_AW_Print s{pt.layer, pt.i,  pt.direction, pt.x_head, pt.x, k.x_eq, d.b,
                                    d.c,      d.gamma, d.e50,     k.Pct,     k.Pcd, d.pm,   d.ym,
                                    other_blocks_values.Slope_Minus_Batter, k.F, k.curve};
        Print_Stiff_Clay_AW_Curve(s);
    }
};

}  // namespace

void Compute_py_StfClyAW(int& layer) {
    // Must precede the run, since Curve_At copies the count. Zero, negative and fractional counts
    // below 1 all become 1, whose logarithm is 0, so the cyclic curve is never shortened along y.
    options_values.rd_Number_of_Cycles = std::max(1.0, options_values.rd_Number_of_Cycles);
    Run_PY_Criterion<Stiff_Clay_AW_Criterion>(layer);
}

}  // namespace varek
