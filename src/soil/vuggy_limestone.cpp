// Vuggy limestone (strong rock) after Reese and Nyman (1978): a tri-linear curve on the
// shear strength su = qu / 2, rising with slope 2000 su to 0.8 b su at 0.0004 b, then
// with slope 100 su to b su at 0.0024 b, beyond which the resistance falls to half the
// overburden times the width. Soil movement is ignored.
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesive.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/rock.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

struct Vuggy_Curve {
    double ya, pa, k, yu, su, b, p_beyond;
};

double Vuggy_p(const Vuggy_Curve& c, double y) {
    if (y < c.ya) return c.k * y;
    if (y <= c.yu) return c.pa + 100.0 * c.su * (y - c.ya);
    return c.p_beyond;
}

void Print_Vuggy_Header(int a, int index, double x, double xg, double b, double su, double pm, double ym) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Rep.Line();
    Write_PY_Depth_Labels(a, x, xg, 12);
    if (si)
        Write_PY_Label("Pile diameter                ", fmt::F(12, 3, b * 1000.0), writers_values.Unit_Dimension);
    else
        Write_PY_Label("Pile diameter                ", fmt::F(12, 3, b), writers_values.Unit_Deflection);
    Write_PY_Label("Uniaxial compressive strength", fmt::F(12, 3, 2.0 * su), writers_values.Unit_Stress);
    Write_PY_Label("p-multiplier                 ", fmt::F(12, 5, pm));
    Write_PY_Label("y-multiplier                 ", fmt::F(12, 5, ym));

    Write_PY_Table_Start(index, 0,
                         si ? "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "
                            : "Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ");
}

struct Vuggy_Criterion : PY_Criterion_Defaults {
    static constexpr bool soil_movement = false;  // the rock's curve follows the pile's own deflection
    struct Depth {
        double pm, ym;
        bool below_top;
        Vuggy_Curve c;
    };

    // 3. Strength outside the range of the criterion, below the layer top only.
    static void Warn(const Depth& d) {
        if (!d.below_top) return;
        const bool si = PY_Units_SI();
        if (!si && (d.c.su < 500.0 || d.c.su > 2500.0)) Add_Warning(-308);
        if (si && (d.c.su < 3447.38 || d.c.su > 17236.89)) Add_Warning(-308);
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        // 1. Depths, multipliers and pile width.
        double x = pt.x_head;
        double xp = pt.xp;
        d.pm = fn_pMult_at_Depth_X(x);
        d.ym = fn_yMult_at_Depth_X(x);
        Pile_Props_at_Depth_X(xp);
        if (errors_values.i_Error_Number > 0) return false;
        const double b = nodes_values.B_at_Depth;

        // 2. Shear strength, half the compressive strength, and the unit weight. A rock
        // without strength has no curve (its rising parts would be 0/0 beyond ya).
        const double qu = fn_c(x);
        if (errors_values.i_Error_Number > 0) return false;
        if (qu <= 0.0) {
            Report_Rock_Strength_Not_Positive(pt.layer);
            return false;
        }
        const double su = 0.5 * qu;
        const double gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
        if (errors_values.i_Error_Number > 0) return false;

        // 4-5. The curve.
        Vuggy_Curve& c = d.c;
        c.su = su;
        c.b = b;
        c.ya = 0.0004 * b;
        c.pa = 0.8 * b * su;
        c.k = 2000.0 * su;
        c.yu = (b * su - c.pa) / (100.0 * su) + c.ya;
        c.p_beyond = 0.5 * gamma * b * pt.x;
        d.below_top = x > XLayerTop(pt.layer);
        Warn(d);
        return true;
    }

    // 6. Secant modulus at the pile's own deflection; the initial slope without the
    // p-multiplier at no deflection.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        const double y = std::fabs(pt.y_sign) / d.ym;
        if (y < 1e-14) return {d.c.k / d.ym};
        return {d.pm * Vuggy_p(d.c, y) / y / d.ym};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        const Vuggy_Curve& c = d.c;
        Print_Vuggy_Header(pt.layer, pt.i, pt.x_head, pt.x, c.b, c.su, d.pm, d.ym);
        // 7. Up to yu only: the falling branch is never printed.
        for (int k = 1; k <= 17 && PY_Table_Goes_On(); ++k) {
            double yk = 0.0;
            if (k == 2) yk = c.ya;
            else if (k >= 3 && k <= 16) yk = c.ya + (k - 2) * (c.yu - c.ya) / 15.0;
            else if (k == 17) yk = c.yu;
            double y = yk * d.ym;
            double p = Vuggy_p(c, yk) * d.pm;
            Write_PY_Row(y, p);
            Write_PY_Line8(y, p, k, "for vuggy limestone rock");
        }
    }
};

}  // namespace

void Compute_py_VuggyLS(int& a) { Run_PY_Criterion<Vuggy_Criterion>(a); }

}  // namespace varek
