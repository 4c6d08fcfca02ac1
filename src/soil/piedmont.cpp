// Piedmont residual soil: a straight start, a logarithmic middle branch and a plateau
// at 0.0375 b, the initial modulus taken from one in-situ test per layer.
#include "soil/piedmont.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/block_checks.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"

namespace varek {
namespace {

constexpr double Psi_Per_kPa = 1.0 / 6.894757293168;

// The selected test's value at x, linear between the layer's two points.
double Test_Value_at_Depth(int a, int test, double x) {
    const int t = 2 * a - 1, b = 2 * a;
    double v1 = 0.0, v2 = 0.0;
    switch (test) {
        case 1:
            v1 = SPT_Soil(t), v2 = SPT_Soil(b);
            break;
        case 2:
            v1 = Qc_Soil(t), v2 = Qc_Soil(b);
            break;
        case 3:
            v1 = DMT_Soil(t), v2 = DMT_Soil(b);
            break;
        case 4:
            v1 = PMT_Soil(t), v2 = PMT_Soil(b);
            break;
        default:
            return 0.0;
    }
    return fn_Layer_Linear(a, x, v1, v2);
}

// Esi from the test value v (pci in US customary units, kN/m3 in SI: the US formula on
// the value in psi, turned from pci to kN/m3).
double Esi_From_Test(int test, int units, double v) {
    if (units == i_Units_USCS) {
        switch (test) {
            case 1:
                return 22.0 * v;
            case 2:
                return 0.813581360593824 * v;
            case 3:
                return 0.076 * v;
            case 4:
                return 0.235 * v;
            default:
                return 0.0;
        }
    }
    if (units == i_Units_SI) {
        switch (test) {
            case 1:
                return 151.684660449696 * v / 0.0254;
            case 2:
                return 0.813581360593824 * v / 0.0254;
            case 3:
                return v * Psi_Per_kPa * 0.52400155404 / 0.0254;
            case 4:
                return v * Psi_Per_kPa * 1.6202679631499999 / 0.0254;
            default:
                return 0.0;
        }
    }
    return 0.0;
}

struct Piedmont_Curve {
    double Esi, b, yA, yB, ki, pmax;
};

double Piedmont_p(const Piedmont_Curve& c, double y) {
    if (y < c.yA) return c.ki * y;
    if (y < c.yB) return c.Esi * c.b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / c.b));
    return c.pmax;
}

void Print_Piedmont_Curve(int a, int index, int test, double x, double z, double v, const Piedmont_Curve& c, double pm,
                          double ym) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
    Rep.Line();
    Write_PY_Depth_Labels(a, x, z, 10);
    Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, si ? c.b * 1000.0 : c.b),
                   writers_values.Unit_Dimension);

    const char* stress = si ? " kPa" : " psi";
    const char* name = "";
    const char* label = "";
    const char* unit = stress;
    std::string test_label = "Type of Field Test";
    switch (test) {
        case 1:
            name = "Standard Penetration Test", label = "SPT  N60-value", unit = si ? " blows/0.3 m" : " blows/ft";
            break;
        case 2:
            name = "Cone Penetration Test", label = "CPT qc";
            break;
        case 3:
            name = "Dilatometer Test", label = "DMT Edmt";
            break;
        default:
            name = "Pressuremeter Test", label = "DMT Epmt    ", test_label = "Type of Field Test              ";
            break;
    }
    Write_Label(test_label);
    Rep << name;
    Rep.End_Line();
    Write_Label(label);
    Rep << fmt::F(12, 3, v) << unit;
    Rep.End_Line();
    // A modulus per unit of pile width: force per length cubed, as a subgrade modulus.
    Write_PY_Label("Initial p-y Modulus from Field Tests", fmt::F(12, 3, c.Esi), writers_values.Unit_Subgrade_Modulus);
    Write_PY_Label("p-multiplier                        ", fmt::F(12, 5, pm));
    Write_PY_Label("y-multiplier                        ", fmt::F(12, 5, ym));

    Write_PY_Table_Start(index, 0,
                         si ? "Piedmont residual p-y curve depth (m), no. p-y points on curve no. "
                            : "Piedmont residual p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Points("for Piedmont residual soil", [&](int k) {
        double yk = 0.0;
        if (k == 2)
            yk = c.yA;
        else if (k >= 3 && k <= 15)
            yk = c.yA + (k - 2) * (c.yB - c.yA) / 14.0;
        else if (k == 16)
            yk = c.yB;
        else if (k == 17)
            yk = 1.05 * c.yB;
        return PY_Table_Point{yk * ym, pm * Piedmont_p(c, yk)};
    });
}

struct Piedmont_Criterion : PY_Criterion_Defaults {
    static constexpr bool soil_movement = false;  // the residual-soil curve is not shifted by soil movement
    struct Depth {
        double pm, ym, v;
        Piedmont_Curve c;
    };

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        double x = pt.x_head;
        const int test = i_Piedmont_Test(2 * pt.layer);
        Piedmont_Curve& c = d.c;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, c.b)) return false;
        d.v = Test_Value_at_Depth(pt.layer, test, x);
        c.Esi = Esi_From_Test(test, options_values.IUNITS, d.v);
        c.yA = 0.001 * c.b;
        c.yB = 0.0375 * c.b;
        c.ki = c.b * c.Esi;
        c.pmax = 0.00811202840151955 * c.Esi * c.b * c.b;  // the middle branch at yB
        return true;
    }

    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        const double y = pt.y / d.ym;
        if (y >= 1e-14) return {Piedmont_p(d.c, y) / y * d.pm / d.ym};
        return {d.c.ki / d.ym};  // the initial slope, without the p-multiplier
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_Piedmont_Curve(pt.layer, pt.i, i_Piedmont_Test(2 * pt.layer), pt.x_head, pt.x, d.v, d.c, d.pm, d.ym);
    }
};

}  // namespace

double fn_Esi_Piedmont(int a, int units, double x) {
    const int test = i_Piedmont_Test(2 * a);
    return Esi_From_Test(test, units, Test_Value_at_Depth(a, test, x));
}

void Compute_py_Piedmont(int& a) {
    // Another selector would leave the layer without a modulus of its own. The reader
    // refuses one at its record, naming the line; a table filled otherwise stops here.
    const int test = i_Piedmont_Test(2 * a);
    if (!Check_Code("field-test selector of Piedmont residual soil layer " + fmt::Int(0, a), test, 1, 4)) return;
    Run_PY_Criterion<Piedmont_Criterion>(a);
}

}  // namespace varek
