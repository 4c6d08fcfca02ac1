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
#include "soil/stiff_clay.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr double Degrees_Per_Radian = 180.0 / 3.141592653589793;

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

struct Stiff_Clay_AW_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, gamma, e50, Pct, Pcd, pm, ym, theta, F;
    Stiff_Clay_No_Water_Curve curve;
};

void Print_Stiff_Clay_AW_Curve(const Stiff_Clay_AW_Print& s) {
    const bool us = IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Rep.Line();
    Write_PY_Label("Soil Layer Number         ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(s.x_head)), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(s.x)), Unit_Depth);
    Write_PY_Label("Depth of top of layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), Unit_Depth);
    Write_PY_Label("Equiv. depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(s.x_eq)),
                   Unit_Depth);
    if (us)
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b), Unit_Deflection);
    else
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b * 1000.0), Unit_Dimension);
    Write_PY_Label("Ground slope angle        ", fmt::F(12, 3, Ground_Slope_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Pile batter angle         ", fmt::F(12, 3, Pile_Batter_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Effective slope angle     ", fmt::F(12, 3, s.theta * Degrees_Per_Radian), "degrees");
    if (s.direction == 1 || s.direction == 2) {
        Rep << "Direction of movement      " << fmt::T(56) << (s.direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
    Write_PY_Label("Undrained cohesion        ", fmt::F(12, 3, s.c), Unit_Stress);
    if (us) Write_PY_Label("Undrained cohesion        ", fmt::F(12, 3, s.c * 144.0), Unit_Soil_Stress);
    Write_PY_Label("Average effective unit weight  ", fmt::F(12, 5, s.gamma), Unit_Subgrade_Modulus);
    if (us) Write_PY_Label("Average effective unit weight  ", fmt::F(12, 3, s.gamma * 1728.0), Unit_Unit_Weight);
    Write_PY_Label("Epsilon-50                ", fmt::F(12, 5, s.e50));
    Write_PY_Label("Pct                       ", fmt::F(12, 3, s.Pct), Unit_Line_Load);
    Write_PY_Label("Pcd                       ", fmt::F(12, 3, s.Pcd), Unit_Line_Load);
    Write_PY_Label("Pu                        ", fmt::F(12, 3, s.curve.pu), Unit_Line_Load);
    Write_PY_Label("y50                       ", fmt::F(12, 5, s.curve.y50), Unit_Deflection);
    Write_PY_Label("p-multiplier              ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier              ", fmt::F(12, 5, s.ym));
    Write_PY_Label("Sloping Ground Factor     ", fmt::F(12, 3, s.F));
    if (cyclic)
        Write_PY_Label("Number of cycles of loading ", fmt::F(12, 0, std::trunc(rd_Number_of_Cycles)), "cycles");

    int units = IUNITS;
    Write_PY_Table_Header(units);
    const int points = 17;
    const bool si = PY_Units_SI();
    const char* text = si ? "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. "
                          : "Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ";
    const int curve_no = s.direction == 0 ? s.index : 2 * (s.index - 1) + s.direction;
    Write_PY_Line7(X_PY_Output(s.index), points, s.direction, text, curve_no);
    for (int k = 1; k <= points; ++k) {
        const double yk = fn_Stiff_Clay_No_Water_Point(k, s.curve.y50, s.curve.cycles);
        double y = s.ym * yk;
        double p = s.pm * fn_Stiff_Clay_No_Water_p(s.curve, yk);
        Write_PY_Row(y, p);
        Write_PY_Line8(y, p, k, "for stiff clay w/o water");
    }
}

}  // namespace

void Compute_py_StfClyAW(int& layer) {
    rd_Number_of_Cycles = std::max(1.0, rd_Number_of_Cycles);
    const bool print = PY_Print_Mode();
    const int directions = print && i_Num_PY_Directions == 2 ? 2 : 1;
    double F = 1.0;  // sloping-ground factor, kept when the sign test ties

    for (int i = i_First_Node_Cur_Layer; i <= i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) i_PY_Direction = d;

            // 1. Depths, multipliers, width, the small-deflection limit and the strength.
            double x_head = PY_Soil_Depth(i);
            const double x = x_head - X_Ground_Surface;
            double xp = X_Node(i);
            const double pm = fn_pMult_at_Depth_X(x_head);
            const double ym = fn_yMult_at_Depth_X(x_head);
            Pile_Props_at_Depth_X(xp);
            if (i_Error_Number > 0) return;
            const double b = B_Py = B_at_Depth;
            const double ys = 2e-5 * b;
            const double c = C_Py = fn_c(x_head);
            if (i_Error_Number > 0) return;
            const bool at_interface = b_AtNode != 0;

            // 2. No strength below the first node of the layer.
            if (i != i_First_Node_Cur_Layer && c < 1e-10) {
                Report_Zero_Cohesion();
                return;
            }

            // 3. Strength outside the range of the criterion (500 to 8000 psf).
            if (!at_interface) {
                if (IUNITS == i_Units_USCS) {
                    if (c < 3.4722222222222223) Add_Warning(-3061);
                    if (c > 55.55555555555556) Add_Warning(-3062);
                } else if (IUNITS == i_Units_SI) {
                    if (c < 23.94) Add_Warning(-3063);
                    if (c > 383.04) Add_Warning(-3064);
                }
            }

            // 4. The strength profile must reach the node in layer 1; gamma; e50.
            if (layer == 1) {
                fn_Avg_Cohesion_to_Depth_X(x_head);
                if (i_Error_Number > 0) return;
            }
            const double gamma = Gamma_Avg_Py = fn_Avg_Unit_Weight_to_Depth_X(x_head);
            if (i_Error_Number > 0) return;
            double e50 = fn_e50_at_Depth(x_head);
            if (i_Error_Number > 0) return;
            if (e50 <= 0.0) e50 = fn_Default_e50_Stiff_Clay(c, false);

            // 5-6. Equivalent depth; shallow resistance with the sloping-ground factor.
            double x_eq = fn_Stiff_Clay_Equivalent_Depth(layer, x_head, x);
            double Pct = (0.5 * x_eq + 3.0 * b) * c + gamma * x * b;
            const double theta = Slope_Minus_Batter;
            const double y_sign = print ? (i_PY_Direction == 2 ? -1.0 : 1.0) : Y_Node(i);
            double F1 = 1.0, F2 = 1.0;
            Stiff_Clay_Slope_Factor(theta, y_sign, F1, F2, F);
            if (std::fabs(theta) > 1e-20) Pct *= F;

            // 7-8. Deep resistance, y50, and the modulus below the small-deflection limit.
            const double Pcd = 9.0 * c * b;
            Stiff_Clay_No_Water_Curve curve;
            curve.pu = std::min(Pct, Pcd);
            if (curve.pu == Pcd) x_eq = x;
            curve.y50 = 2.5 * e50 * b;
            curve.cycles = rd_Number_of_Cycles;
            curve.cyclic = b_Loading_CYCLIC;
            const double Es0 = pm / ym * 0.5 * curve.pu * std::pow(curve.y50 / ys, 0.75) / curve.y50;

            if (print) {
                const Stiff_Clay_AW_Print s{layer, i,   directions == 2 ? d : 0, x_head, x,  x_eq,  b, c,
                                            gamma, e50, Pct,                     Pcd,    pm, ym, theta, F, curve};
                Print_Stiff_Clay_AW_Curve(s);
                continue;
            }

            // 10. Secant modulus; below the small-deflection limit the static secant there.
            const double y = std::fabs(Y_Node(i) - Y_Soil_Node(i)) / ym;
            Es_Node(i) = y < ys ? Es0 : pm * fn_Stiff_Clay_No_Water_p(curve, y) / (ym * y);
            Set_Soil_Movement_Load(i, xp);
        }
    }
}

}  // namespace varek
