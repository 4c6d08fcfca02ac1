// Liquefied sand after Rollins et al. (2005): p = Pd A (B y)^C in SI units (depth in m,
// y in mm, p in kN/m) with depth-dependent coefficients, a pile-diameter factor and
// an upper limit of 15 kN/m per unit Pd. US customary values are converted on the way.
#include "soil/liquefied_sand.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/unit_weight.hpp"

namespace varek {

// The example runs through this file: at zn = 0 these give A = 3e-7, B = 2.8 and C = 2.85; at zn =
// 3 m, A = 0.00132, B = 3.26 and C = 1.61, so the curve gets much stiffer with depth.
void Liquefied_Sand_Coefficients(double zn, double& A, double& B, double& C) {
    A = 3e-7 * std::pow(zn + 1.0, 6.05);
    B = 2.8 * std::pow(zn + 1.0, 0.11);
    C = 2.85 * std::pow(zn + 1.0, -0.41);
}

double fn_Liquefied_Sand_Rest_Deflection(bool us) { return us ? 0.003 / 0.0254 : 0.003; }

// The error number is tested last, so false also covers an error set while the unit weight is
// averaged; the caller must then leave the curve unbuilt.
bool Liquefied_Sand_Basics(const PY_Point& pt, double& pm, double& ym, double& b, double& gamma) {
    if (!PY_Multipliers_And_Width(pt, pm, ym, b)) return false;
    double x = pt.x_head;
    gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
    return errors_values.i_Error_Number <= 0;
}

namespace {

// 1 kN/m is 224.809 lb over 39.3701 in.
constexpr double Lb_per_In_per_kN_per_m = 5.710147152;

// Deflections in m, used where the limit is not reached and yu is 150 mm. Point 16 is yu and point
// 17 is 1.05 yu, as in the limited case; the table in inches ends at the same two deflections.
constexpr double Fixed_Points_SI[17] = {0,     0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                        0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
constexpr double Fixed_Points_US[17] = {
    0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622, 6.200787401574804};

// Pmax and yu hold no multipliers: pm and ym are applied where a secant or a printed point is
// formed.
struct Liquefied_Sand_Curve {
    double zn, bm, Pd, A, B, C, p150, Pmax, yu;  // Pmax in the run's line-load unit, yu in its length unit
    bool limited;                                // p150 reaches 15 kN/m: the limit shapes the curve
    bool us;
};

// p at y (run units), the product limited to Pmax.
double Liquefied_Sand_p(const Liquefied_Sand_Curve& c, double y) {
    // The coefficients expect mm whatever the run's units. y must not be negative: the fractional
    // power would be NaN, which fails the comparison below and comes back as Pmax.
    const double y_mm = c.us ? y * 25.4 : y * 1000.0;
    double p = c.Pd * c.A * std::pow(c.B * y_mm, c.C);
    if (c.us) p *= Lb_per_In_per_kN_per_m;
    return p < c.Pmax ? p : c.Pmax;
}

void Print_Liquefied_Sand_Curve(int a, int index, double x, double z, double b, double gamma,
                                const Liquefied_Sand_Curve& c, double pm, double ym) {
    const bool si = !c.us;
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed Using Liquefied Sand Criteria");
    Rep.Blank_Lines(2);
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, a) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(a))), writers_values.Unit_Depth);
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(x)),
                   si ? writers_values.Unit_Deflection : writers_values.Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(z)),
                   si ? writers_values.Unit_Deflection : writers_values.Unit_Depth);
    // In the first layer zn is just the depth below ground in metres, so it is not printed.
    if (a > 1) Write_PY_Label("Normalized depth below ground surface in meters*", fmt::F(12, 3, c.zn), "m");
    if (si)
        Write_PY_Label("Pile diameter", fmt::F(12, 3, b * 1000.0), writers_values.Unit_Dimension);
    else
        Write_PY_Label("Pile diameter", fmt::F(12, 3, b), writers_values.Unit_Deflection);
    Write_PY_Label("Pile diameter in meters ", fmt::F(12, 3, c.bm), "m");
    if (si)
        Write_PY_Label("Average effective unit weight", fmt::F(12, 5, gamma), writers_values.Unit_Subgrade_Modulus);
    else
        Write_PY_Label("Average effective unit weight ", fmt::F(12, 3, gamma * 1728.0),
                       writers_values.Unit_Unit_Weight);
    Write_PY_Label("A ", fmt::F(12, 5, c.A));
    Write_PY_Label("B ", fmt::F(12, 5, c.B));
    Write_PY_Label("C ", fmt::F(12, 5, c.C));
    Write_PY_Label("Pd", fmt::F(12, 5, c.Pd));
    Write_PY_Label("Upper limit on P", fmt::F(12, 3, c.Pmax), writers_values.Unit_Line_Load);
    Write_PY_Label("Yu ", fmt::F(12, 5, c.yu), writers_values.Unit_Deflection);
    Write_PY_Label("p-multiplier", fmt::F(12, 5, pm));
    Write_PY_Label("y-multiplier", fmt::F(12, 5, ym));
    Rep.Line();
    if (a > 1) {
        Rep.Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
        Rep.Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
    }
    // Only a note: the curve is still computed with the deeper zn.
    if (c.zn > 6.0) {
        Rep.Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
        Rep.Line("6.0 meters recommended by Rollins, et al. (2005)");
    }

    Write_PY_Table_Start(index, 0, "p-y curve depth in liquefied sand, no. p-y points on curve no. ");
    Write_PY_Points("for liquefied sand", [&](int k) {
        double yk = 0.0;
        if (c.limited)  // fifteenths of yu, so that yu itself is a point
            yk = k <= 16 ? (k - 1) * c.yu / 15.0 : 1.05 * c.yu;
        else
            yk = si ? Fixed_Points_SI[k - 1] : Fixed_Points_US[k - 1];
        // The printed curve includes the multipliers, so it matches the secants the solution uses.
        return PY_Table_Point{yk * ym, pm * Liquefied_Sand_p(c, yk)};
    });
    Rep.Line();
}

struct Liquefied_Sand_Criterion : PY_Criterion_Defaults {
    struct Depth {
        double pm, ym, b, gamma;
        Liquefied_Sand_Curve c;
    };

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        if (!Liquefied_Sand_Basics(pt, d.pm, d.ym, d.b, d.gamma)) return false;
        const double z = pt.x, b = d.b, gamma = d.gamma;

        Liquefied_Sand_Curve& c = d.c;
        c.us = !PY_Units_SI();
        // The depth, pressure and width formulas need metres. Below the first layer 0.0368396
        // lb/in3 stands for 10 kN/m3; in SI, z = 6 m with gamma = 8 kN/m3 gives zn = 4.8 m.
        c.bm = c.us ? b * 0.0254 : b;
        // Below the first layer the depth that gives the same vertical stress under 10 kN/m3.
        if (pt.layer == 1)
            c.zn = c.us ? z * 0.0254 : z;
        else
            c.zn = c.us ? 0.0254 * z * gamma / 0.0368396 : z * gamma / 10.0;
        // Pd is 0.5 at 0.15 m and 5.6 at 1 m. The two branches nearly meet at 0.3 m, with 1 and
        // 1.013.
        c.Pd = c.bm <= 0.3 ? c.bm / 0.3 : 3.81 * std::log(c.bm) + 5.6;
        Liquefied_Sand_Coefficients(c.zn, c.A, c.B, c.C);
        // Resistance per unit Pd at 150 mm, in kN/m: about 9 at zn = 0, so that curve tops out
        // there, and about 29 at zn = 3 m, so 15 governs.
        c.p150 = c.A * std::pow(150.0 * c.B, c.C);
        c.limited = c.p150 >= 15.0;  // decided at every depth
        const double plim = c.limited ? 15.0 : c.p150;
        c.Pmax = c.Pd * plim * (c.us ? Lb_per_In_per_kN_per_m : 1.0);
        // Solves A (B y)^C = 15 for y through logarithms; at zn = 3 m this is about 100 mm.
        // Otherwise the curve ends at 150 mm, where p150 was taken.
        const double yu_mm = c.limited ? std::exp(std::log(15.0 / c.A) / c.C - std::log(c.B)) : 150.0;
        c.yu = c.us ? yu_mm / 25.4 : yu_mm / 1000.0;
        return true;
    }

    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        // The y-multiplier stretches the curve, so it is entered at y / ym. The secant of the
        // stretched curve is pm p(y / ym) over the node's own y, hence the factor pm / ym.
        const double y_node = pt.y / d.ym;
        // Only an exact zero is replaced, which also avoids 0 / 0.
        const double y = y_node == 0.0 ? fn_Liquefied_Sand_Rest_Deflection(d.c.us) : y_node;
        return {d.pm / d.ym * (Liquefied_Sand_p(d.c, y) / y)};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_Liquefied_Sand_Curve(pt.layer, pt.i, pt.x_head, pt.x, d.b, d.gamma, d.c, d.pm, d.ym);
    }
};

}  // namespace

// The curve itself does not use the number of cycles; a value of zero or less is replaced in the
// shared options and stays 1 after this call.
void Compute_py_LiqSand(int& a) {
    if (options_values.rd_Number_of_Cycles <= 0.0) options_values.rd_Number_of_Cycles = 1.0;
    Run_PY_Criterion<Liquefied_Sand_Criterion>(a);
}

}  // namespace varek
