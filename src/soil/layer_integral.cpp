#include "soil/layer_integral.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesionless.hpp"
#include "soil/cohesive.hpp"
#include "soil/dispatch.hpp"
#include "soil/layering.hpp"
#include "soil/layers.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

constexpr int Num_Int = 100;  // Simpson panels

// Working arrays of the integration, points 0..100.
Table_Range<double, 0, Num_Int> Xpnt_bph{Static_Storage};  // depth below the pile head
Table_Range<double, 0, Num_Int> Xpnt_bgs{Static_Storage};  // true depth below the ground surface
Table_Range<double, 0, Num_Int> X_Eq_bgs{Static_Storage};  // equivalent depth below the ground surface
Table_Range<double, 0, Num_Int> X_Eq_bph{Static_Storage};  // equivalent depth below the pile head
Table_Range<double, 0, Num_Int> pult{Static_Storage};      // ultimate resistance

constexpr double kN_per_m_to_lb_per_in = 5.710146660845636;

bool Model_Is(int a, const char* name) { return fmt::Same_Text(Layer_Model_Name(a), name); }

double Min(double p, double q) { return p < q ? p : q; }

// Soft clay: the wedge with the overburden at the true depth and the wedge geometry at
// the equivalent depth, capped by flow around the pile.
double Pult_Soft_Clay(int a, double x, double b, double gamma, double xa, double xe) {
    const int before = errors_values.i_Error_Number;
    const double c = fn_c(x);
    if (errors_values.i_Error_Number != 0 && before == 0)
        Msg.Line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
    if (c <= 0.0) return 0.0;  // no strength, no resistance (and no division by zero)
    const double J = Model_Is(a, "SoftClyJ") ? fn_J_at_Depth_X(x) : 0.5;
    double p = Min(c * b * (3.0 + gamma * xa / c + J * xe / b), 9.0 * c * b);
    if (options_values.b_Loading_CYCLIC) {
        const double xr = 6.0 * c * b / (b * gamma + c * J);
        if (xr != 0.0) p *= 0.7211247851537042 * Min(1.0, xe / xr);
    }
    return p;
}

double Pult_Stiff_Clay_Below_Water(double x, double b, double gamma, double xa, double xe) {
    const double c = fn_c(x);
    if (c <= 0.0) return 0.0;
    const double pc = Min(c * (2.0 * b + 2.83 * xe) + gamma * b * xa, 11.0 * c * b);
    double r = xe / b;
    const double As = fn_As_Stiff_Clay(r);
    if (!options_values.b_Loading_CYCLIC) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    const double Ac = fn_Ac_Stiff_Clay(r);
    return pc * (0.936 * Ac - 0.102 * 4.1 * As);
}

double Pult_Stiff_Clay_No_Water(double x, double b, double gamma, double xa, double xe) {
    const double c = fn_c(x);
    if (c <= 0.0) return 0.0;
    return Min(c * b * (3.0 + gamma * xa / c + 0.5 * xe / b), 9.0 * c * b);
}

double Pult_Sand(int i, double x, double b, double gamma, double xa, double xe) {
    if (x > sections_values.Pile_Length + fn_Boundary_Tolerance()) {
        Msg << "Xpnt falls below the pile tip for point " << fmt::I0(i) << " at " << fmt::F0(4, x) << " "
            << fmt::Trim_Right(writers_values.Unit_Deflection);
        Msg.End_Line();
    }
    const double phi = fn_Phi_at_Depth_X(x);
    double A = 0.0, B = 0.0;
    Compute_Sand_A_and_B(xe, b, options_values.b_Loading_CYCLIC, A, B);
    const double pst = fn_Reese_Sand_Wedge(phi, gamma, b, xa, xe);
    const double psd = fn_Reese_Sand_Flow(phi, gamma, b, xa);
    return A * Min(pst, psd);
}

double Pult_API_Sand(double x, double b, double gamma, double xa, double xe) {
    const double phi = fn_Phi_at_Depth_X(x);
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    Compute_API_Sand_C(phi, C1, C2, C3);
    const double A = options_values.b_Loading_CYCLIC ? 0.9 : (3.0 - 0.8 * xa / b > 0.9 ? 3.0 - 0.8 * xa / b : 0.9);
    return A * Min(gamma * xa * (C1 * xe + C2 * b), C3 * b * gamma * xa);
}

double Pult_Cem_Silt(double x, double b, double gamma, double xa, double xe) {
    const double phi = fn_Phi_at_Depth_X(x);
    fn_c(x);  // looked up as by the criterion; the cohesion adds no term here
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    Compute_API_Sand_C(phi, C1, C2, C3);
    const double A = fn_Interp_Normalized_Curve(xe, b, options_values.b_Loading_CYCLIC ? Sand_A_Cyclic : Sand_A_Static,
                                                Sand_Curve_R);
    return A * Min(gamma * xe * (C1 * xe + C2 * b), C3 * b * gamma * xa);
}

// Liquefied sand (after Rollins et al., 2005), in kN/m: the curve's resistance at 150 mm
// of deflection, capped at 15 kN/m, scaled by the pile-diameter factor Pd.
double Liquefied_Sand_kN_per_m(int a, double b, double gamma, double xa) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const double bm = us ? 0.0254 * b : b;
    const double Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
    double z = us ? 0.0254 * xa : xa;
    if (a > 1) {
        // The depth at which 10 kN/m3 gives the same vertical stress.
        const double gamma_kN = us ? 271.4471312 * gamma : gamma;
        z = z * gamma_kN / 10.0;
    }
    const double z1 = z + 1.0;
    const double p150 = 3e-7 * std::pow(z1, 6.05) * std::pow(420.0 * std::pow(z1, 0.11), 2.85 * std::pow(z1, -0.41));
    return Pd * Min(p150, 15.0);
}

double Pult_Liq_Sand(int a, double b, double gamma, double xa) {
    const double p = Liquefied_Sand_kN_per_m(a, b, gamma, xa);
    return options_values.IUNITS == i_Units_USCS ? p * kN_per_m_to_lb_per_in : p;
}

// Residual strength of hybrid liquefied sand at depth x: the input values, or from the
// blow count when none was given; psi or kPa.
double Residual_Strength(int a, double x) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const double top = fn_Entered_Top(a), bottom = XLayerBottom(a);
    const double t = bottom != top ? (fn_Property_Depth_In_Layer(a, x) - top) / (bottom - top) : 0.0;
    if (Sur_Soil(2 * a - 1) <= 0.0 && Sur_Soil(2 * a) <= 0.0) {
        const double N = SPT_Soil(2 * a - 1) + t * (SPT_Soil(2 * a) - SPT_Soil(2 * a - 1));
        if (N > 16.0) return us ? 5.15614817361111 : 35.55038871304321;
        double psf = 0.0;
        if (N >= 5.0)
            psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
        else
            psf = 87.928907 * N / 5.0;
        return us ? psf / 144.0 : psf / 20.8854351212083;
    }
    return Sur_Soil(2 * a - 1) + t * (Sur_Soil(2 * a) - Sur_Soil(2 * a - 1));
}

double Pult_HyLiqSnd(int a, double x, double b, double gamma, double xa) {
    const double Sr = Residual_Strength(a, x);
    double pr = 0.0;  // no residual strength, no resistance
    if (Sr > 0.0) pr = Min(9.0 * b * Sr, b * Sr * (3.0 + gamma * xa / Sr + 0.5 * xa / b));
    if (options_values.IUNITS == i_Units_USCS) pr /= kN_per_m_to_lb_per_in;
    const double p = Min(pr, Liquefied_Sand_kN_per_m(a, b, gamma, xa));
    return options_values.IUNITS == i_Units_USCS ? p * kN_per_m_to_lb_per_in : p;
}

// The p of the last point of a user curve; row 0 holds the curve's depth, not a point.
double Last_User_p(int column) {
    const int points = i_User_Curve_Points(column);
    return points >= 1 && points <= Max_User_Curve_Points ? P_User(points, column) : 0.0;
}

double Pult_User_py(int a, double x) {
    const double P_top = Last_User_p(2 * a - 1);
    const double P_bot = Last_User_p(2 * a);
    return fn_Layer_Linear(a, x, P_top, P_bot);
}

double Pult_KS_Loess(int a, double x, double b) {
    int layer = a, units = options_values.IUNITS;
    double qc = fn_Layer_Value_at_Depth_X(layer, units, x);
    if (x < 2.0 * b) qc *= x / (2.0 * b) + 0.5;
    double N = std::fabs(options_values.rd_Number_of_Cycles);
    if (N == 0.0) N = 1.0;
    return 0.409 * qc * b / (1.0 + 0.24 * std::log(N));
}

// Simpson's rule over the 101 points of layer a from depth s (below the pile head).
void Integrate_Layer(int a, double s, double xgs0, double xeq0) {
    const double e = Min(XLayerBottom(a), sections_values.Pile_Length);
    const double DeltaX = (e - s) / Num_Int;
    if (DeltaX < 0.0 && a == 1 && soil_layers_values.X_Ground_Surface < 0.0)
        Msg.Line("An error has occurred in the computation of F1 DeltaX in the layering computations");
    F1_Layer(a) = 0.0;
    // A layer that ends above where it starts within the pile has nothing to integrate.
    if (!(DeltaX >= 0.0)) return;

    for (int i = 0; i <= Num_Int; ++i) {
        Xpnt_bph(i) = s + i * DeltaX;
        Xpnt_bgs(i) = xgs0 + i * DeltaX;
        X_Eq_bgs(i) = xeq0 + i * DeltaX;
        X_Eq_bph(i) = soil_layers_values.X_Ground_Surface + X_Eq_bgs(i);
    }
    const bool hybrid = Model_Is(a, "HyLiqSnd");
    for (int i = 0; i <= Num_Int; ++i) {
        double x = Xpnt_bph(i);
        Pile_Props_at_Depth_X(x);
        const double b = nodes_values.B_at_Depth;
        const double gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
        const double xa = Xpnt_bgs(i), xe = X_Eq_bgs(i);
        double p = 0.0;
        if (Model_Is(a, "SoftClay") || Model_Is(a, "SoftClyJ")) {
            p = Pult_Soft_Clay(a, x, b, gamma, xa, xe);
        } else if (Model_Is(a, "StfClyBW")) {
            p = Pult_Stiff_Clay_Below_Water(x, b, gamma, xa, xe);
        } else if (Model_Is(a, "StfClyAW") || Model_Is(a, "StfClyAK")) {
            p = Pult_Stiff_Clay_No_Water(x, b, gamma, xa, xe);
        } else if (Model_Is(a, "Sand")) {
            p = Pult_Sand(i, x, b, gamma, xa, xe);
        } else if (Model_Is(a, "API Sand")) {
            p = Pult_API_Sand(x, b, gamma, xa, xe);
        } else if (Model_Is(a, "Cem Silt")) {
            p = Pult_Cem_Silt(x, b, gamma, xa, xe);
        } else if (Model_Is(a, "Liq Sand")) {
            p = Pult_Liq_Sand(a, b, gamma, xa);
        } else if (hybrid) {
            // The strain factor is looked up only for its check of the depth.
            const int before = errors_values.i_Error_Number;
            fn_e50_at_Depth(x);
            if (errors_values.i_Error_Number != 0 && before == 0) return;
            p = Pult_HyLiqSnd(a, x, b, gamma, xa);
        } else if (Model_Is(a, "User p-y")) {
            p = Pult_User_py(a, x);
        } else if (Model_Is(a, "KS Loess")) {
            p = Pult_KS_Loess(a, x, b);
        }
        pult(i) = p;
    }

    double odd = 0.0, even = 0.0;
    for (int i = 1; i <= Num_Int - 1; i += 2) odd += pult(i);
    for (int i = 2; i <= Num_Int - 2; i += 2) even += pult(i);
    F1_Layer(a) = DeltaX / 3.0 * (pult(0) + pult(Num_Int) + 4.0 * odd + 2.0 * even);
}

}  // namespace

void Compute_F1_Top_Layer() {
    if (soil_layers_values.X_Ground_Surface >= 0.0)
        Integrate_Layer(1, XLayerTop(1), 0.0, 0.0);
    else  // the ground lies above the pile head: from the head, at its depth below ground
        Integrate_Layer(1, 0.0, -soil_layers_values.X_Ground_Surface, -soil_layers_values.X_Ground_Surface);
}

void Compute_F1(int& a) {
    const double x0 = XLayerTop(a) - soil_layers_values.X_Ground_Surface;
    Integrate_Layer(a, XLayerTop(a), x0, X_Equivalent(a));
}

}  // namespace varek
