/*
 * Works out the nominal axial capacities of the current section in compression and in tension,
 * from the areas and strengths in the working set, stores them there and writes them to the
 * report. Both routines select the formula by shape code and take their areas from the same helper
 * and from the bar areas, so the bars must be set up beforehand. Compression is positive and
 * tension negative. The tension routine also derives the concrete modulus, tensile strength and
 * strains that its cracking load rests on.
 */
#include "section/capacities.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "section/bars.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Shape_Rectangle = 1;
constexpr int i_Shape_Circle = 3;
constexpr int i_Shape_Cased = 6;
constexpr int i_Shape_Cased_Core = 7;
constexpr int i_Shape_Pipe = 9;
constexpr int i_Rebar_Steel = 2;

// Areas of the circular shapes: gross, inside the casing, casing steel, core steel
// and the whole core circle.
struct Circle_Areas {
    double Ag, Ain, Acas, Acore, Acore_Circle;
};

// Each ring of steel is the difference of two circles. With D = 36 and t = 0.5, the gross area is
// 1017.88 and the inside 962.11, which leaves 55.76 for the casing. A rectangle does not use these
// areas.
Circle_Areas fn_Circle_Areas() {
    const double D = working_set_values.Cur_Diameter, t = working_set_values.Cur_Casing_Wall,
                 Dk = working_set_values.Cur_Inner_Diameter, tk = working_set_values.Cur_Core_Wall;
    Circle_Areas a{};
    a.Ag = working_set_values.Pi * D * D / 4.0;
    a.Ain = working_set_values.Pi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
    a.Acas = a.Ag - a.Ain;
    a.Acore = working_set_values.Pi * (Dk * Dk - (Dk - 2.0 * tk) * (Dk - 2.0 * tk)) / 4.0;
    a.Acore_Circle = working_set_values.Pi * Dk * Dk / 4.0;
    return a;
}

void Write_Force_Line(const char* label, double value) {
    Write_Label(label);
    Rep << fmt::F(12, 3, value) << " " << fmt::A(working_set_values.Sect_Unit_Force, 8);
    Rep.End_Line();
}

}  // namespace

void Compute_Axial_Structural_Capacity() {
    // Shapes that use no bars, such as the pipe, leave this total at zero instead of the previous
    // section's value.
    working_set_values.Cur_Total_Bar_Area = 0.0;
    Rep.Line();
    Rep.Line("Axial Structural Capacities:");
    Rep.Line("----------------------------");
    Rep.Line();

    const double fc = working_set_values.Cur_fc, Fy = working_set_values.Cur_Rebar_Fy;
    const Circle_Areas a = fn_Circle_Areas();
    double Pn = 0.0;
    if (working_set_values.i_Shape_Code == i_Shape_Rectangle) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area;
        // The bar area is taken out of the concrete so that it is not counted twice. For sides of
        // 20 by 20, As = 8, fc = 4 and Fy = 60, this gives 0.85 * 4 * 392 + 480 = 1812.8.
        Pn = 0.85 * fc * (working_set_values.Cur_Outer_Diameter * working_set_values.Cur_Diameter - As) + Fy * As;
    }
    if (working_set_values.i_Shape_Code == i_Shape_Circle && working_set_values.i_Steel_Model == i_Rebar_Steel) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area;
        Pn = 0.85 * fc * (a.Ag - As) + Fy * As;
    }
    if (working_set_values.i_Shape_Code == i_Shape_Cased) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area;
        Pn = working_set_values.Cur_Casing_Fy * a.Acas + 0.85 * fc * (a.Ain - As) + Fy * As;
    }
    if (working_set_values.i_Shape_Code == i_Shape_Cased_Core) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area;
        // A filled core loses only its steel ring from the concrete area; an unfilled one loses
        // the whole core circle. The tension routine makes the same choice.
        const double Ac =
            working_set_values.Cur_b_FillCoreWithConcrete ? a.Ain - a.Acore - As : a.Ain - a.Acore_Circle - As;
        Pn = working_set_values.Cur_Casing_Fy * a.Acas + working_set_values.Cur_Core_Fy * a.Acore + Fy * As +
             0.85 * fc * Ac;
    }
    if (working_set_values.i_Shape_Code == i_Shape_Pipe) Pn = working_set_values.Cur_Casing_Fy * a.Acas;

    working_set_values.Pn_Compression = Pn;
    Write_Force_Line(working_set_values.i_Shape_Code == i_Shape_Pipe ? "Nom. Axial Structural Capacity = Fy As"
                                                  : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                     Pn);
}

void Compute_Axial_Tensile_Capacity() {
    const double fc = working_set_values.Cur_fc;
    if (IUNITS == i_Units_USCS) {
        // The factor 1000 turns ksi into psi under the root, and the coefficients give results in
        // ksi again. For fc = 4, r is 63.25, the tensile strength -0.474 and the modulus about
        // 3605.
        const double r = std::sqrt(1000.0 * fc);
        working_set_values.fr_Concrete = -0.0075 * r;
        working_set_values.Ec_Concrete = 57.0 * r;
    } else {
        // Here fc is in kPa and is turned into psi under the root; the coefficients carry the
        // results back to kPa, so both unit systems follow the same relation.
        const double r = std::sqrt(0.145037738 * fc);
        working_set_values.fr_Concrete = -51.71067969876 * r;
        working_set_values.Ec_Concrete = 393001.165710576 * r;
    }
    working_set_values.Eps_Peak_Concrete = 1.7 * fc / working_set_values.Ec_Concrete;
    // Inverts a parabola that reaches fc at the peak strain, mirrored into tension, which makes
    // the result negative. For fc = 4 the peak strain is 0.001886, the root is 0.9388, and the
    // cracking strain comes to about -0.000115. The root is real only while the tensile strength
    // does not exceed fc in magnitude.
    working_set_values.Eps_Crack_Concrete =
        -(1.0 - std::sqrt(working_set_values.fr_Concrete / fc + 1.0)) * working_set_values.Eps_Peak_Concrete;
    working_set_values.Tension_Cracking_Load = 0.0;

    const double eps_cr = working_set_values.Eps_Crack_Concrete, Ec = working_set_values.Ec_Concrete,
                 Es = working_set_values.Cur_Rebar_E, Fy = working_set_values.Cur_Rebar_Fy;
    const Circle_Areas a = fn_Circle_Areas();
    bool b_Cracking_Line = true;
    double Tcr = 0.0;
    if (working_set_values.i_Shape_Code == i_Shape_Rectangle) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area,
                     Ac = working_set_values.Cur_Outer_Diameter * working_set_values.Cur_Diameter - As;
        // Cracked concrete carries no tension, so only the steel counts at the nominal capacity.
        working_set_values.Pn_Tension = -Fy * As;
        // Until it cracks, the concrete strains together with the steel, so the load is the sum of
        // modulus times area, times the one cracking strain. With the 20 by 20 section above and
        // Es = 29000, that is about -190.
        Tcr = (Es * As + Ec * Ac) * eps_cr;
    } else if (working_set_values.i_Shape_Code == i_Shape_Circle && working_set_values.i_Steel_Model == i_Rebar_Steel) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area, Ac = a.Ag - As;
        working_set_values.Pn_Tension = -Fy * As;
        Tcr = (Es * As + Ec * Ac) * eps_cr;
    } else if (working_set_values.i_Shape_Code == i_Shape_Cased) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area, Ac = a.Ag - a.Acas - As;
        working_set_values.Pn_Tension = -(working_set_values.Cur_Casing_Fy * a.Acas + Fy * As);
        Tcr = (working_set_values.Cur_Casing_E * a.Acas + Es * As + Ec * Ac) * eps_cr;
    } else if (working_set_values.i_Shape_Code == i_Shape_Cased_Core) {
        working_set_values.Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = working_set_values.Cur_Total_Bar_Area;
        const double Ac = working_set_values.Cur_b_FillCoreWithConcrete ? a.Ag - a.Acas - a.Acore - As
                                                     : a.Ag - a.Acas - a.Acore_Circle - As;
        working_set_values.Pn_Tension =
            -(working_set_values.Cur_Casing_Fy * a.Acas + working_set_values.Cur_Core_Fy * a.Acore + Fy * As);
        Tcr = (working_set_values.Cur_Casing_E * a.Acas + working_set_values.Cur_Core_E * a.Acore + Es * As + Ec * Ac) *
              eps_cr;
    } else {
        // No concrete cracking is worked out for these shapes: the load stays at zero and its line
        // is left out of the report.
        b_Cracking_Line = false;
        if (working_set_values.i_Shape_Code == i_Shape_Pipe)
            working_set_values.Pn_Tension = -working_set_values.Cur_Casing_Fy * a.Acas;
    }

    if (b_Cracking_Line) {
        working_set_values.Tension_Cracking_Load = Tcr;
        Write_Force_Line("Tensile Load for Cracking of Concrete", Tcr);
    }
    Write_Force_Line("Nominal Axial Tensile Capacity", working_set_values.Pn_Tension);
    Rep.Blank_Lines(2);
}

}  // namespace varek
