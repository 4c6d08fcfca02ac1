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

Circle_Areas fn_Circle_Areas() {
    const double D = Cur_Diameter, t = Cur_Casing_Wall, Dk = Cur_Inner_Diameter, tk = Cur_Core_Wall;
    Circle_Areas a{};
    a.Ag = Pi * D * D / 4.0;
    a.Ain = Pi * (D - 2.0 * t) * (D - 2.0 * t) / 4.0;
    a.Acas = a.Ag - a.Ain;
    a.Acore = Pi * (Dk * Dk - (Dk - 2.0 * tk) * (Dk - 2.0 * tk)) / 4.0;
    a.Acore_Circle = Pi * Dk * Dk / 4.0;
    return a;
}

void Write_Force_Line(const char* label, double value) {
    Write_Label(label);
    Rep << fmt::F(12, 3, value) << " " << fmt::A(Sect_Unit_Force, 8);
    Rep.End_Line();
}

}  // namespace

void Compute_Axial_Structural_Capacity() {
    Cur_Total_Bar_Area = 0.0;
    Rep.Line();
    Rep.Line("Axial Structural Capacities:");
    Rep.Line("----------------------------");
    Rep.Line();

    const double fc = Cur_fc, Fy = Cur_Rebar_Fy;
    const Circle_Areas a = fn_Circle_Areas();
    double Pn = 0.0;
    if (i_Shape_Code == i_Shape_Rectangle) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area;
        Pn = 0.85 * fc * (Cur_Outer_Diameter * Cur_Diameter - As) + Fy * As;
    }
    if (i_Shape_Code == i_Shape_Circle && i_Steel_Model == i_Rebar_Steel) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area;
        Pn = 0.85 * fc * (a.Ag - As) + Fy * As;
    }
    if (i_Shape_Code == i_Shape_Cased) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area;
        Pn = Cur_Casing_Fy * a.Acas + 0.85 * fc * (a.Ain - As) + Fy * As;
    }
    if (i_Shape_Code == i_Shape_Cased_Core) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area;
        const double Ac = Cur_b_FillCoreWithConcrete ? a.Ain - a.Acore - As : a.Ain - a.Acore_Circle - As;
        Pn = Cur_Casing_Fy * a.Acas + Cur_Core_Fy * a.Acore + Fy * As + 0.85 * fc * Ac;
    }
    if (i_Shape_Code == i_Shape_Pipe) Pn = Cur_Casing_Fy * a.Acas;

    Pn_Compression = Pn;
    Write_Force_Line(i_Shape_Code == i_Shape_Pipe ? "Nom. Axial Structural Capacity = Fy As"
                                                  : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                     Pn);
}

void Compute_Axial_Tensile_Capacity() {
    const double fc = Cur_fc;
    if (IUNITS == i_Units_USCS) {
        const double r = std::sqrt(1000.0 * fc);
        fr_Concrete = -0.0075 * r;
        Ec_Concrete = 57.0 * r;
    } else {
        const double r = std::sqrt(0.145037738 * fc);
        fr_Concrete = -51.71067969876 * r;
        Ec_Concrete = 393001.165710576 * r;
    }
    Eps_Peak_Concrete = 1.7 * fc / Ec_Concrete;
    Eps_Crack_Concrete = -(1.0 - std::sqrt(fr_Concrete / fc + 1.0)) * Eps_Peak_Concrete;
    Tension_Cracking_Load = 0.0;

    const double eps_cr = Eps_Crack_Concrete, Ec = Ec_Concrete, Es = Cur_Rebar_E, Fy = Cur_Rebar_Fy;
    const Circle_Areas a = fn_Circle_Areas();
    bool b_Cracking_Line = true;
    double Tcr = 0.0;
    if (i_Shape_Code == i_Shape_Rectangle) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area, Ac = Cur_Outer_Diameter * Cur_Diameter - As;
        Pn_Tension = -Fy * As;
        Tcr = (Es * As + Ec * Ac) * eps_cr;
    } else if (i_Shape_Code == i_Shape_Circle && i_Steel_Model == i_Rebar_Steel) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area, Ac = a.Ag - As;
        Pn_Tension = -Fy * As;
        Tcr = (Es * As + Ec * Ac) * eps_cr;
    } else if (i_Shape_Code == i_Shape_Cased) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area, Ac = a.Ag - a.Acas - As;
        Pn_Tension = -(Cur_Casing_Fy * a.Acas + Fy * As);
        Tcr = (Cur_Casing_E * a.Acas + Es * As + Ec * Ac) * eps_cr;
    } else if (i_Shape_Code == i_Shape_Cased_Core) {
        Cur_Total_Bar_Area = fn_Current_Bar_Area();
        const double As = Cur_Total_Bar_Area;
        const double Ac = Cur_b_FillCoreWithConcrete ? a.Ag - a.Acas - a.Acore - As
                                                     : a.Ag - a.Acas - a.Acore_Circle - As;
        Pn_Tension = -(Cur_Casing_Fy * a.Acas + Cur_Core_Fy * a.Acore + Fy * As);
        Tcr = (Cur_Casing_E * a.Acas + Cur_Core_E * a.Acore + Es * As + Ec * Ac) * eps_cr;
    } else {
        b_Cracking_Line = false;
        if (i_Shape_Code == i_Shape_Pipe) Pn_Tension = -Cur_Casing_Fy * a.Acas;
    }

    if (b_Cracking_Line) {
        Tension_Cracking_Load = Tcr;
        Write_Force_Line("Tensile Load for Cracking of Concrete", Tcr);
    }
    Write_Force_Line("Nominal Axial Tensile Capacity", Pn_Tension);
    Rep.Blank_Lines(2);
}

}  // namespace varek
