// Elastic subgrade: a linear p-y relation p = k b y, the modulus of subgrade reaction k
// varying linearly within the layer.
#include <string>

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

namespace varek {
namespace {

// k at depth x, linear between the layer's top and bottom points.
double Subgrade_Modulus_at_Depth(int a, double x) {
    return fn_Layer_Linear(a, x, K_Elastic_Soil(2 * a - 1), K_Elastic_Soil(2 * a));
}

void Print_Elastic_Subgrade_Curve(int a, int index, double x, double z, double b, double k, double pm, double ym) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve for Elastic Subgrade");
    Rep.Line();
    Write_PY_Depth_Labels(a, x, z, 10, writers_values.Unit_Depth,
                          si ? writers_values.Unit_Deflection : writers_values.Unit_Depth);
    Write_PY_Label("Pile diameter              ", fmt::F(12, 3, b), writers_values.Unit_Deflection);
    Write_PY_Label("Elastic subgrade modulus   ", fmt::F(12, 3, k), writers_values.Unit_Subgrade_Modulus);
    Write_PY_Label("p-multiplier               ", fmt::F(12, 5, pm));
    Write_PY_Label("y-multiplier               ", fmt::F(12, 5, ym));

    Write_PY_Table_Start(index, 0,
                         si ? "elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                            : "elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ");
    Write_PY_Points("for elastic subgrade", [&](int j) {
        const double yj = (j - 1) * 0.0125 * b;  // 0 to 0.2 b
        return PY_Table_Point{yj * ym, pm * k * b * yj};
    });
}

struct Elastic_Subgrade_Criterion : PY_Criterion_Defaults {
    struct Depth {
        double b, k, pm, ym;
    };

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        double x = pt.x_head;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        d.k = Subgrade_Modulus_at_Depth(pt.layer, x);
        return true;
    }

    // Linear soil: the secant modulus does not depend on the deflection.
    static PY_Secant Secant(const PY_Point&, const Depth& d, const Curve&) { return {d.pm * d.k * d.b / d.ym}; }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_Elastic_Subgrade_Curve(pt.layer, pt.i, pt.x_head, pt.x, d.b, d.k, d.pm, d.ym);
    }
};

}  // namespace

void Compute_py_ElastSG(int& a) { Run_PY_Criterion<Elastic_Subgrade_Criterion>(a); }

}  // namespace varek
