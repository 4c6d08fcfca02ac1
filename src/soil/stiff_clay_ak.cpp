// Stiff clay without free water with an initial modulus: the quarter-power curve of the
// stiff clay without free water, never above the initial line k x y.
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

// Default k by strength class when the layer's top k is 0.
double Default_k(double c, bool cyclic) {
    const bool us = IUNITS == i_Units_USCS;
    const double b1 = us ? 6.944444444444445 : 47.88025694;
    const double b2 = us ? 13.88888888888889 : 95.76051388;
    const double b3 = us ? 27.77777777777778 : 191.5210278;
    static constexpr double us_static[4] = {250.0, 500.0, 1000.0, 2000.0};
    static constexpr double us_cyclic[4] = {100.0, 200.0, 400.0, 800.0};
    static constexpr double si_static[4] = {67861.8, 135723.6, 271447.2, 542894.4};
    static constexpr double si_cyclic[4] = {27144.71, 54289.4, 108578.9, 217157.7};
    const int k = c < b1 ? 0 : c < b2 ? 1 : c < b3 ? 2 : 3;
    if (us) return cyclic ? us_cyclic[k] : us_static[k];
    return cyclic ? si_cyclic[k] : si_static[k];
}

void Report_Zero_Cohesion() {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 13 ****");
        c->Line();
        c->Line("An error was detected in the input data.");
        c->Line("Problem:  Zero was input for cohesion of stiff clay without free water.");
        c->Line();
        c->Line("Solution:  Please check the values of soil shear strength and revise ");
        c->Line("the input data.");
        c->Line();
    }
    Error_Stop("INP00013", 113);
}

struct Stiff_Clay_AK_Print {
    int layer, index, direction;
    double x_head, x, x_eq, b, c, gamma, k, e50, Pct, Pcd, pm, ym, theta, F;
    Stiff_Clay_No_Water_Curve curve;
};

void Print_Stiff_Clay_AK_Curve(const Stiff_Clay_AK_Print& s) {
    const bool us = IUNITS == i_Units_USCS;
    const bool cyclic = s.curve.cyclic;

    Rep.Blank_Lines(2);
    Rep.Line(cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                    : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Rep.Line("with Option of Defining Initial k");
    Rep.Line();
    Write_PY_Label("Soil Layer Number         ", fmt::I(12, s.layer));
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(s.x_head)), Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(s.x)), Unit_Depth);
    Write_PY_Label(cyclic ? "Equivalent Depth of p-y curve           " : "Equivalent depth of p-y curve           ",
                   fmt::F(12, 3, PY_Report_Depth(s.x_eq)), Unit_Depth);
    if (us) {
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b), Unit_Deflection);
        Write_PY_Label("Undrained cohesion     ", fmt::F(12, 3, s.c * 144.0), Unit_Soil_Stress);
        Write_PY_Label(cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ",
                       fmt::F(12, 3, s.gamma * 1728.0), Unit_Unit_Weight);
    } else {
        Write_PY_Label("Pile diameter                  ", fmt::F(12, 3, s.b * 1000.0), Unit_Dimension);
        Write_PY_Label("Undrained cohesion     ", fmt::F(12, 3, s.c), Unit_Stress);
        Write_PY_Label(cyclic ? "Average Eff. Unit Weight  " : "Average eff. unit weight  ", fmt::F(12, 5, s.gamma),
                       Unit_Subgrade_Modulus);
    }
    Write_PY_Label("Ground slope angle        ", fmt::F(12, 3, Ground_Slope_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Pile batter angle         ", fmt::F(12, 3, Pile_Batter_Angle * Degrees_Per_Radian), "degrees");
    Write_PY_Label("Effective slope angle     ", fmt::F(12, 3, s.theta * Degrees_Per_Radian), "degrees");
    if (s.direction == 1 || s.direction == 2) {
        Rep << "Direction of movement      " << fmt::T(56) << (s.direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
    Write_PY_Label(cyclic ? "kpy                         " : "k_py                       ", fmt::F(12, 0, s.k),
                   Unit_Subgrade_Modulus);
    Write_PY_Label(cyclic ? "Epsilon-50                " : "Epsilon_50                ", fmt::F(12, 5, s.e50));
    Write_PY_Label("Pct                       ", fmt::F(12, 3, s.Pct), Unit_Line_Load);
    Write_PY_Label("Pcd                       ", fmt::F(12, 3, s.Pcd), Unit_Line_Load);
    Write_PY_Label("Pu                        ", fmt::F(12, 3, s.curve.pu), Unit_Line_Load);
    if (cyclic) {  // the deflection unit in its full three characters
        Write_Label("y50                       ");
        Rep << fmt::F(12, 3, s.curve.y50) << " "
            << Unit_Deflection;
        Rep.End_Line();
    } else {
        Write_PY_Label("y50                       ", fmt::F(12, 3, s.curve.y50), Unit_Deflection);
    }
    Write_PY_Label("p-multiplier              ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier              ", fmt::F(12, 5, s.ym));
    Write_PY_Label("Sloping Ground Factor     ", fmt::F(12, 3, s.F));
    if (cyclic)
        Write_PY_Label("Number of Cycles of Loading", fmt::F(12, 0, std::trunc(rd_Number_of_Cycles)), "cycles");

    int units = IUNITS;
    Write_PY_Table_Header(units);
    const int points = 17;
    const bool si = PY_Units_SI();
    const char* text = si ? "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. "
                          : "Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ";
    const int curve_no = s.direction == 0 ? s.index : 2 * (s.index - 1) + s.direction;
    Write_PY_Line7(X_PY_Output(s.index), points, s.direction, text, curve_no);
    for (int k = 1; k <= points; ++k) {
        const double yk = fn_Stiff_Clay_No_Water_Point(k, s.curve.y50, s.curve.cycles);
        double y = s.ym * yk;
        double p = s.pm * fn_Stiff_Clay_No_Water_p(s.curve, yk);
        Write_PY_Row(y, p);
        Write_PY_Line8(y, p, k, "for stiff clay w/o water with k");
    }
}

}  // namespace

void Compute_py_StfClyAK(int& layer) {
    if (rd_Number_of_Cycles == 0.0) rd_Number_of_Cycles = 1.0;
    // Only 0 is replaced in the table; a negative count must not reach the logarithms.
    const double cycles = std::max(1.0, rd_Number_of_Cycles);
    const bool print = PY_Print_Mode();
    const int directions = print && i_Num_PY_Directions == 2 ? 2 : 1;

    for (int i = i_First_Node_Cur_Layer; i <= i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) i_PY_Direction = d;

            // Depths, multipliers, width and strength.
            double x_head = PY_Soil_Depth(i);
            const double x = x_head - X_Ground_Surface;
            double xp = X_Node(i);
            const double pm = fn_pMult_at_Depth_X(x_head);
            const double ym = fn_yMult_at_Depth_X(x_head);
            Pile_Props_at_Depth_X(xp);
            if (i_Error_Number > 0) return;
            const double b = B_Py = B_at_Depth;
            const double c = C_Py = fn_c(x_head);
            if (i_Error_Number > 0) return;
            const bool at_interface = b_AtNode != 0;

            // No strength below the first node of the layer.
            if (i != i_First_Node_Cur_Layer && c < 1e-10) {
                Report_Zero_Cohesion();
                return;
            }

            // Strength outside the range of the criterion (500 to 8000 psf).
            if (!at_interface) {
                if (IUNITS == i_Units_USCS) {
                    if (c < 3.4722222222222223) Add_Warning(-3261);
                    if (c > 55.55555555555556) Add_Warning(-3262);
                } else if (IUNITS == i_Units_SI) {
                    if (c < 23.94) Add_Warning(-3263);
                    if (c > 383.04) Add_Warning(-3264);
                }
            }

            // The strength profile must reach the node in layer 1; gamma; e50.
            if (layer == 1) {
                fn_Avg_Cohesion_to_Depth_X(x_head);
                if (i_Error_Number > 0) return;
            }
            const double gamma = Gamma_Avg_Py = fn_Avg_Unit_Weight_to_Depth_X(x_head);
            if (i_Error_Number > 0) return;
            double e50 = fn_e50_at_Depth(x_head);
            if (i_Error_Number > 0) return;
            if (e50 <= 0.0) e50 = fn_Default_e50_Stiff_Clay(c, false);

            // Equivalent depth, then the initial modulus; a bottom value of 0 or less
            // takes the top one, also in the layer table.
            double x_eq = fn_Stiff_Clay_Equivalent_Depth(layer, x_head, x);
            const double kt = K_Soil_Top(layer);
            double kb = K_Soil_Bottom(layer);
            if (kb <= 0.0) K_Soil_Bottom(layer) = kb = kt;
            double k = kt;
            if (kb != kt) k = kt + (x_head - XLayerTop(layer)) * (kb - kt) / (XLayerBottom(layer) - XLayerTop(layer));
            if (kt == 0.0) k = Default_k(c, b_Loading_CYCLIC);

            // Shallow resistance with the sloping-ground factor (1 on an exact tie).
            double Pct = (0.5 * x_eq + 3.0 * b) * c + gamma * x * b;
            const double theta = Slope_Minus_Batter;
            const double y_sign = print ? (i_PY_Direction == 2 ? -1.0 : 1.0) : Y_Node(i);
            double F1 = 1.0, F2 = 1.0, F = 1.0;
            if (!Stiff_Clay_Slope_Factor(theta, y_sign, F1, F2, F)) F = 1.0;
            if (std::fabs(theta) > 1e-20) Pct *= F;

            const double Pcd = 9.0 * c * b;
            Stiff_Clay_No_Water_Curve curve;
            curve.pu = std::min(Pct, Pcd);
            if (curve.pu == Pcd) x_eq = x;
            curve.y50 = 2.5 * e50 * b;
            curve.cycles = cycles;
            curve.cyclic = b_Loading_CYCLIC;
            curve.initial_line = true;
            curve.kx = k * x;

            if (print) {
                const Stiff_Clay_AK_Print s{layer, i, directions == 2 ? d : 0, x_head, x,  x_eq, b,     c, gamma,
                                            k,     e50, Pct,                    Pcd,    pm, ym,   theta, F, curve};
                Print_Stiff_Clay_AK_Curve(s);
                continue;
            }

            // Secant modulus; at rest the initial slope k x.
            const double y = std::fabs(Y_Node(i) - Y_Soil_Node(i)) / ym;
            Es_Node(i) = y < 1e-14 ? curve.kx : pm * fn_Stiff_Clay_No_Water_p(curve, y) / (ym * y);
            Set_Soil_Movement_Load(i, xp);
        }
    }
}

}  // namespace varek
