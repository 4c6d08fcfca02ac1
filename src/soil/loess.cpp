// Loess: a hyperbolic curve whose ultimate resistance comes from the cone tip
// resistance, reduced near the pile head and for the number of load cycles.
#include <cmath>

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

namespace varek {
namespace {

constexpr double Printed_Ratio[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

struct Loess_Curve {
    double qc_adj, p_u0, p_u, Ei, y_ref;
};

// p = p_u r / (1 + r (1 + 0.1 e^-r)), r = y / y_ref.
double Loess_p(const Loess_Curve& c, double y) {
    const double r = y / c.y_ref;
    return c.p_u * r / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

// The secant p / y in a form that holds at y = 0, where it is the initial slope Ei.
double Loess_Secant(const Loess_Curve& c, double y) {
    const double r = y / c.y_ref;
    return c.Ei / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

void Report_Too_Many_Cycles(int a, double cycles) {
    Rep.Blank_Lines(2);
    Rep.Line("**** Input Data Error No. 70 ****");
    Rep.Line();
    Rep << "Problem: Soil layer " << fmt::I0(a)
        << " is a loess and the input value for the number of cycles of loading = " << fmt::F(12, 1, cycles);
    Rep.End_Line();
    Rep.Line("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    Rep.Line("Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
    Rep.Line();
    Error_Stop("INP00170", 170);
}

void Print_Loess_Curve(int a, int index, double x, double z, double b, bool near_head, const Loess_Curve& c,
                       double cycles, double pm, double ym) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve for Loess");
    Rep.Line();
    Write_PY_Depth_Labels(a, x, z, 10, writers_values.Unit_Depth,
                          si ? writers_values.Unit_Deflection : writers_values.Unit_Depth);
    if (si)
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, b * 1000.0), writers_values.Unit_Dimension);
    else
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, b), writers_values.Unit_Deflection);
    Write_PY_Label(near_head ? "Depth Adj. Cone tip resistance  " : "Cone tip resistance             ",
                   fmt::F(12, 3, c.qc_adj), writers_values.Unit_Stress);
    Write_PY_Label("Initial Modulus, Ei             ", fmt::F(12, 3, c.Ei), writers_values.Unit_Stress);
    Write_PY_Label("p_u0                            ", fmt::F(12, 3, c.p_u0), writers_values.Unit_Stress);
    Write_PY_Label("p_u                             ", fmt::F(12, 3, c.p_u), writers_values.Unit_Line_Load);
    Write_PY_Label("Number of Cycles of Loading     ", fmt::F(12, 0, std::trunc(cycles)), "cycles");
    Write_PY_Label("p-multiplier                    ", fmt::F(12, 5, pm));
    Write_PY_Label("y-multiplier                    ", fmt::F(12, 5, ym));

    Write_PY_Table_Start(index, 0,
                         si ? "Loess p-y curve depth (m), no. p-y points on curve no. "
                            : "Loess p-y curve depth (in), no. p-y points on curve no. ");
    Write_PY_Points("for Loess", [&](int k) {
        const double yk = Printed_Ratio[k - 1] * c.y_ref;
        return PY_Table_Point{yk * ym, pm * Loess_p(c, yk)};
    });
}

struct Loess_Criterion : PY_Criterion_Defaults {
    static constexpr bool soil_movement = false;  // the loess curve is not shifted by soil movement
    struct Depth {
        double b, pm, ym;
        bool near_head;
        Loess_Curve c;
    };

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        double x = pt.x_head;
        double xp = pt.xp;
        int a = pt.layer;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;

        int units = options_values.IUNITS;
        const double qc = fn_Layer_Value_at_Depth_X(a, units, x);
        // The cone resistance builds up over two widths; a node at 2b (within the boundary
        // tolerance, so alike in both unit systems) lies below the build-up.
        d.near_head = xp < 2.0 * b - fn_Boundary_Tolerance();
        // Fewer than one cycle would raise the resistance (or divide by a vanishing factor).
        const double n_cycles = std::fmax(1.0, std::fabs(options_values.rd_Number_of_Cycles));
        Loess_Curve& c = d.c;
        c.y_ref = PY_Units_SI() ? 0.0029718 : 0.117;
        c.qc_adj = d.near_head ? qc * (xp / (2.0 * b) + 0.5) : qc;
        c.p_u0 = 0.409 * c.qc_adj;
        c.p_u = c.p_u0 * b / (1.0 + 0.24 * std::log(n_cycles));
        c.Ei = c.p_u / c.y_ref;
        return true;
    }

    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        const double y = pt.y / d.ym;
        return {d.pm / d.ym * Loess_Secant(d.c, y)};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_Loess_Curve(pt.layer, pt.i, pt.x_head, pt.x, d.b, d.near_head, d.c, options_values.rd_Number_of_Cycles,
                          d.pm, d.ym);
    }
};

}  // namespace

void Compute_py_KSLoess(int& a) {
    const double cycles = options_values.rd_Number_of_Cycles;
    if (std::fabs(cycles) > 10.1) {
        Report_Too_Many_Cycles(a, cycles);
        return;
    }
    Run_PY_Criterion<Loess_Criterion>(a);
}

}  // namespace varek
