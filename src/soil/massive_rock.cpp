// Massive rock after Liang, Yang and Nusairat (2009): a hyperbolic curve whose ultimate
// resistance is the smaller of a wedge and a flow resistance built from the Hoek-Brown
// strength of the rock mass, and whose initial modulus depends on the rock-mass
// modulus, Poisson's ratio and the pile's bending stiffness.
#include "soil/massive_rock.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/block_checks.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/rock.hpp"
#include "soil/unit_weight.hpp"

namespace varek {

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double Degrees_Per_Radian = 180.0 / Pi;
}  // namespace

Hoek_Brown_Equivalent Hoek_Brown_At(double sigma3, double qu, double m_b, double s, double a) {
    Hoek_Brown_Equivalent e;
    e.sigma1 = sigma3 + qu * std::pow(m_b * sigma3 / qu + s, a);
    const double D = e.sigma1 - sigma3;
    e.sigma_n = sigma3 + D * D / (2.0 * D + 0.5 * m_b * qu);
    e.tau = (e.sigma_n - sigma3) * std::sqrt(1.0 + m_b * qu / (2.0 * D));
    // For a tiny m_b qu / D the ratio rounds just above 1, where arcsin has no value.
    const double ratio = std::clamp(2.0 * e.tau / D, -1.0, 1.0);
    e.phi = Pi / 2.0 - std::asin(ratio);
    e.c = e.tau - e.sigma_n * std::tan(e.phi);
    return e;
}

Massive_Rock_Wedge Massive_Rock_Shallow(double phi, double c, double sigma_top, double gamma, double H, double b) {
    Massive_Rock_Wedge w;
    w.theta = phi / 2.0;
    w.beta = Pi / 4.0 + phi / 2.0;
    const double t = std::tan(Pi / 4.0 - phi / 2.0);
    w.Ka = t * t;
    w.Ko = 1.0 - std::sin(phi);
    const double sigma_m = sigma_top + 0.5 * gamma * H;
    const double tan_b = std::tan(w.beta), tan_t = std::tan(w.theta), tan_p = std::tan(phi);
    const double cos_t = std::cos(w.theta), cos_b = std::cos(w.beta);
    const double sin_b = std::sin(w.beta), sin_t = std::sin(w.theta);

    w.C1 = (H * tan_b / cos_t) * (w.Ko * sigma_m * tan_p + c);
    w.C2 = (((sigma_top + gamma * H) * b + (2.0 * sigma_top + gamma * H) * H * tan_b * tan_t) * tan_b +
            2.0 * w.C1 * cos_t * cos_b + (2.0 * H * tan_b * tan_t + b) * c) /
           (sin_b - tan_p * cos_b);
    w.C3 = (2.0 * H * tan_b * tan_t + b) * c / cos_b + tan_p * w.C2;
    w.C4 = H * tan_b * w.Ko * sigma_m / cos_t;
    // Without unit weight there is no depth of tension crack and no weight to deduct.
    if (gamma > 0.0) {
        w.Zo = 2.0 * c / (std::sqrt(w.Ka) * gamma) - sigma_top / gamma;
        w.C5 = std::max(0.0, (H - w.Zo) * w.Ko * b * gamma);
    }
    w.p_us = (2.0 * w.C1 * cos_t + w.C3) * sin_b + w.C2 * cos_b - 2.0 * w.C4 * sin_t - w.C5;
    return w;
}

double fn_Massive_Rock_p(double K_i, double p_u, double y) {
    if (y <= 0.0) return 0.0;
    return y / (1.0 / K_i + y / p_u);
}

namespace {

// Input error 82: neither modulus given.
void Report_No_Rock_Modulus() {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 82 ****");
        c->Line();
        c->Line(c == &Rep ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                          : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
        c->Line("          for massive rock properties are both equal to zero.");
        c->Line();
        c->Line("Solution: Correct the input data so that the input data for either Option ");
        c->Line("          1 or 2 input is valid.");
    }
    errors_values.i_Error_Number = 182;
}

// Bending stiffness of a printed curve: that of the first node of the section holding
// the depth (the upper one at a boundary, within the tolerance); a depth below every
// section takes the last section's.
double Printed_Curve_EI(double x) {
    const int K = std::clamp(sections_values.i_Number_of_Sections, 1, i_Max_Node_Sections);
    const double tol = fn_Boundary_Tolerance();
    int section = K;
    for (int k = 1; k <= K; ++k) {
        if (X_Pile_Point(2 * k) >= x - tol) {
            section = k;
            break;
        }
    }
    const int N = std::clamp(nodes_values.i_Number_of_Nodes, 1, i_Max_Nodes);
    const int node = std::clamp(i_First_Node_of_Section(section), 1, N);
    return EI_Node_Table(node);
}

void Label_F(std::string_view label, double v, std::string_view unit = {}, int d = 3) {
    Write_PY_Label(label, fmt::F(12, d, v), unit);
}

void Label_WRV(std::string_view label, double v, std::string_view unit = {}) {
    Write_Label(label);
    Write_Real_Value(v, 12);
    const std::string_view word = fmt::Trim_Right(unit);
    if (!word.empty()) Rep << " " << word;
    Rep.End_Line();
}

// What depth decides at a node: the rock's properties, the Hoek-Brown constants of the
// layer, the two resistances and the parts of the initial modulus that do not hold the
// pile's bending stiffness (which may change from pass to pass).
struct Massive_Rock_Depth {
    double pm, ym, b, gamma, qu, nu, mi, GSI, Ei, m_b, a, s, Em;
    bool option2;
    int warning;  // the modulus-ratio warning of the node, or 0
    double H, sigma_top, sigma_H3, sigma_3d;
    Hoek_Brown_Equivalent shallow, deep;
    Massive_Rock_Wedge wedge;
    double Ka_d, P_active, Tau_max, p_ud, p_u;
    double K_scale;  // (b / b_ref) Em e^(-2 nu), the factor of K_i before the stiffness term
    double Em_b4;    // Em b^4, what the bending stiffness is divided by
};

// What the pass decides: the bending stiffness and the initial modulus from it.
struct Massive_Rock_Stiffness {
    double EI, K_i;
};

void Print_Massive_Rock_Header(const PY_Point& pt, const Massive_Rock_Depth& s, const Massive_Rock_Stiffness& k) {
    const bool si = PY_Units_SI();
    const std::string stress(fmt::Trim_Right(writers_values.Unit_Stress)),
        line_load(fmt::Trim_Right(writers_values.Unit_Line_Load));
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
    Rep.Line();
    Write_PY_Depth_Labels(pt.layer, pt.x_head, pt.x, 10);
    if (si)
        Label_F("Pile diameter                 ", s.b * 1000.0, writers_values.Unit_Dimension);
    else
        Label_F("Pile diameter                 ", s.b, writers_values.Unit_Deflection);
    Label_WRV("Bending Stiffness of pile     ", k.EI, si ? " kN-m^2" : " lb-in^2");
    Label_F("Uniaxial compressive strength ", s.qu, stress);
    Label_F("Average Effective Unit Weight", si ? s.gamma : s.gamma * 1728.0, writers_values.Unit_Unit_Weight);
    Label_F("Poisson's Ratio              ", s.nu, {}, 4);
    Write_PY_Label("Hoek-Brown Material Index, mi ", fmt::I(10, static_cast<long long>(std::trunc(s.mi))));
    Label_F("Geological Strength Index, GSI", s.GSI);
    Label_WRV("Intact Rock Modulus           ", s.Ei, stress);
    Label_F("Blast damage factor           ", 0.0);
    Label_F("m_b                           ", s.m_b);
    Label_WRV("a                             ", s.a);
    Label_WRV("s                             ", s.s);
    Label_WRV(s.option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ", s.Em, stress);
    Label_F("H_socket                      ", s.H, writers_values.Unit_Deflection);
    Label_F("Effective overburden stress at rock surface ", s.sigma_top, stress);
    Label_F("Sigma at H_socket/3 for p_us  ", s.sigma_H3, stress);
    Label_F("Sigma_1 for p_us              ", s.shallow.sigma1, stress);
    Label_F("Sigma_n for p_us              ", s.shallow.sigma_n, stress);
    Label_F("Tau for p_us                  ", s.shallow.tau, stress);
    Label_F("Effective friction in radians for p_us ", s.shallow.phi, "rad");
    Label_F("Effective friction in degrees for p_us ", s.shallow.phi * Degrees_Per_Radian, "deg");
    Label_F("Effective cohesion for p_us   ", s.shallow.c, stress);
    Label_F("Theta in radians for p_us     ", s.wedge.theta, "rad");
    Label_F("Beta in radians for p_us      ", s.wedge.beta, "rad");
    Label_F("Ka for p_us                   ", s.wedge.Ka);
    Label_F("Ko for p_us                   ", s.wedge.Ko);
    Label_F("Zo for p_us                   ", s.wedge.Zo);
    Label_WRV("C1                            ", s.wedge.C1, line_load);
    Label_WRV("C2                            ", s.wedge.C2, line_load);
    Label_WRV("C3                            ", s.wedge.C3, line_load);
    Label_WRV("C4                            ", s.wedge.C4, line_load);
    Label_WRV("C5                            ", s.wedge.C5, line_load);
    Label_F("Sigma_3 used for p_ud         ", s.sigma_3d, stress);
    Label_F("Sigma_1 for p_ud              ", s.deep.sigma1, stress);
    Label_F("Effective friction angle in radians for p_ud", s.deep.phi, "rad");
    Label_F("Effective friction angle in degrees for p_ud", s.deep.phi * Degrees_Per_Radian, "deg");
    Label_F("Effective cohesion for p_ud   ", s.deep.c, stress);
    Label_F("Ka for p_ud                   ", s.Ka_d);
    Label_F("P_active                      ", s.P_active, stress);
    Label_F("Maximum interface shear stress, Tau_max", s.Tau_max, stress);
    Label_F("p_us                          ", s.wedge.p_us, line_load);
    Label_F("p_ud                          ", s.p_ud, line_load);
    Label_F(s.p_ud <= s.wedge.p_us ? "p_u (deep conditions control)   " : "p_u (shallow conditions control)", s.p_u,
            line_load);
    Label_F("K_i                           ", k.K_i, stress);
    Label_F("p-multiplier                  ", s.pm, {}, 5);
    Label_F("y-multiplier                  ", s.ym, {}, 5);
    Rep.Line();
    Rep.Line(s.option2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                       : "Computation Option 1: Rock mass modulus value computed internally.");

    Write_PY_Table_Start(pt.i, 0,
                         si ? "Massive rock p-y curve depth (m), no. p-y points on curve no. "
                            : "Massive rock p-y curve depth (in) , no. p-y points on curve no. ");
}

// The printed deflections as multiples of p_u / K_i: where p reaches 0.1 ... 0.96 p_u,
// then 1.2 times the last.
constexpr double Printed_Deflection_Factors[17] = {
    0.0,
    1.0 / 9.0,
    0.25,
    1.0 / 2.3333333333333335,
    1.0 / 1.5,
    1.0,
    1.0 / 0.6666666666666667,
    1.0 / 0.4285714285714286,
    4.0,
    1.0 / 0.17647058823529416,
    1.0 / 0.11111111111111116,
    1.0 / 0.09289617486338786,
    1.0 / 0.07526881720430101,
    1.0 / 0.06382978723404253,
    1.0 / 0.05263157894736836,
    1.0 / 0.04166666666666674,
    1.2 / 0.04166666666666674,
};

void Print_Massive_Rock_Points(double K_i, double p_u, double pm, double ym) {
    const double y_ref = p_u / K_i;
    const bool si = PY_Units_SI();
    for (int k = 1; k <= 17 && PY_Table_Goes_On(); ++k) {
        const double yk = y_ref * Printed_Deflection_Factors[k - 1];
        double y = yk * ym;
        double p = fn_Massive_Rock_p(K_i, p_u, yk) * pm;
        Write_PY_Row(y, p);
        Plt << fmt::ES(15, 7, y) << fmt::ES(15, 7, p) << fmt::T(105) << "Line 8(" << fmt::I0(k)
            << (si ? "): y (m),  p (kN/m),  for Massive Rock" : "): y (in), p (lb/in), for Massive Rock");
        Plt.End_Line();
    }
}

struct Massive_Rock_Criterion : PY_Criterion_Defaults {
    static constexpr bool soil_movement = false;  // the rock curve is not shifted by soil movement
    using Depth = Massive_Rock_Depth;
    using Curve = Massive_Rock_Stiffness;
    struct Pass {
        double EI = 0.0;  // carried from node to node where the table holds no number
        // The overburden at the rock top, found at the first node that needs it.
        bool top_known = false;
        double sigma_top = 0.0;
        // The Hoek-Brown constants of the layer, taken at the first node that needs them.
        bool constants_known = false;
        double m_b = 0.0, s = 0.0, a = 0.0, E_GSI = 0.0;
    };

    static void Warn(const Depth& d) {
        if (d.warning != 0) Add_Warning(d.warning);
    }

    static bool Depth_At(const PY_Point& pt, Depth& d, Pass& pass) {
        int a = pt.layer;
        double x = pt.x_head;
        const bool si = PY_Units_SI();
        // 1.-2. Multipliers, width, unit weight and strength.
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;
        const double b = d.b;
        const double gamma = d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
        if (errors_values.i_Error_Number > 0) return false;
        const double qu = d.qu = fn_HB_qu_at_Depth_X(x);
        if (errors_values.i_Error_Number > 0) return false;
        // The Hoek-Brown envelope divides by the strength.
        if (qu <= 0.0) {
            Report_Rock_Strength_Not_Positive(a);
            return false;
        }

        // 3. Poisson's ratio and the two moduli.
        const double nu = d.nu = fn_Poisson_Ratio_at_Depth(x, a);
        if (errors_values.i_Error_Number > 0) return false;
        const double Ei = d.Ei = fn_Ei_MassRock_at_Depth_X(a, x);
        const double Erm = fn_Rock_Mass_Modulus_at_Depth(a, x);
        if (errors_values.i_Error_Number > 0) return false;
        errors_values.i_Error_Number = 0;
        const bool option2 = d.option2 = Erm > 0.0;

        // 4. Modulus ratios outside the range of the criterion.
        d.warning = 0;
        if (option2 && (Erm / qu < 10.0 || Erm / qu > 350.0)) d.warning = -330;
        if (!option2 && (Ei / qu < 75.0 || Ei / qu > 350.0)) d.warning = -331;
        Warn(d);

        // 5. A modulus is needed.
        if (Ei <= 0.0 && Erm <= 0.0) {
            Report_No_Rock_Modulus();
            return false;
        }

        // 6. Rock-mass constants of the layer: mi from its rock type, which must be known,
        // GSI, and the Hoek-Brown m_b, s and a.
        const int rock_type = i_Rock_Type(2 * a - 1);
        if (rock_type < 1 || rock_type > 71) {
            Check_Code("rock type of soil layer " + fmt::Int(0, a), rock_type, 1, 71);
            return false;
        }
        const double mi = d.mi = Mi_Rock_Soil(2 * a - 1);
        const double GSI = d.GSI = GSI_Soil(2 * a - 1);
        if (!pass.constants_known) {
            pass.m_b = mi * std::exp((GSI - 100.0) / 28.0);
            pass.s = std::exp((GSI - 100.0) / 9.0);
            pass.a = std::max(0.5, 0.65 - GSI / 200.0);
            pass.E_GSI = std::exp(GSI / 21.7);  // the rock-mass modulus over Ei / 100
            pass.constants_known = true;
        }
        const double m_b = d.m_b = pass.m_b;
        const double s = d.s = pass.s;
        const double a_hb = d.a = pass.a;

        // Socket depth along the pile and the three confining stresses.
        double top = XLayerTop(a);
        const double H = d.H = fn_Depth_In_Layer(a, pt.xp) - top;
        if (!pass.top_known) {
            const double gamma_top = fn_Avg_Unit_Weight_to_Depth_X(top);
            if (errors_values.i_Error_Number > 0) return false;
            pass.sigma_top = std::max(0.0, gamma_top * (top - soil_layers_values.X_Ground_Surface));
            pass.top_known = true;
        }
        const double sigma_top = d.sigma_top = pass.sigma_top;
        double z3 = top + H / 3.0;
        const double gamma_z3 = fn_Avg_Unit_Weight_to_Depth_X(z3);
        if (errors_values.i_Error_Number > 0) return false;
        d.sigma_H3 = std::max(0.0, gamma_z3 * (z3 - soil_layers_values.X_Ground_Surface));
        const double sigma_3d = d.sigma_3d = std::max(0.0, gamma * pt.x);

        // Shallow wedge resistance.
        d.shallow = Hoek_Brown_At(d.sigma_H3, qu, m_b, s, a_hb);
        d.wedge = Massive_Rock_Shallow(d.shallow.phi, d.shallow.c, sigma_top, gamma, H, b);

        // Deep flow resistance.
        d.deep = Hoek_Brown_At(sigma_3d, qu, m_b, s, a_hb);
        const double t = std::tan(Pi / 4.0 - d.deep.phi / 2.0);
        d.Ka_d = t * t;
        d.P_active = std::max(0.0, sigma_3d * d.Ka_d - 2.0 * d.deep.c * std::sqrt(d.Ka_d));
        d.Tau_max = (si ? 14.23025 : 5.4194) * std::sqrt(qu);
        d.p_ud = b * (Pi / 4.0 * d.deep.sigma1 - d.P_active + 2.0 * d.Tau_max / 3.0);
        d.p_u = d.p_ud < d.wedge.p_us ? d.p_ud : d.wedge.p_us;

        // Rock-mass modulus and the initial modulus's parts that depth decides.
        const double Em = d.Em = option2 ? Erm : (Ei / 100.0) * pass.E_GSI;
        const double b_ref = si ? 0.3048 : 12.0;
        d.K_scale = (b / b_ref) * Em * std::exp(-2.0 * nu);
        d.Em_b4 = Em * b * b * b * b;
        return true;
    }

    // Bending stiffness: at a printed depth that of its section, at a node the table's
    // (the last number met where it holds none).
    static bool Curve_At(const PY_Point& pt, const Depth& d, Curve& k, Pass& pass) {
        if (pt.print)
            pass.EI = Printed_Curve_EI(pt.x_head);
        else if (!std::isnan(EI_Node_Table(pt.i)))
            pass.EI = EI_Node_Table(pt.i);
        k.EI = pass.EI;
        k.K_i = d.K_scale * std::pow(k.EI / d.Em_b4, 0.284);
        return true;
    }

    // 9. Secant modulus; the initial modulus, without the p-multiplier, at no deflection.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve& k) {
        const double y = pt.y / d.ym;
        if (y >= 1e-14) return {(d.pm / d.ym) * (fn_Massive_Rock_p(k.K_i, d.p_u, y) / y)};
        return {k.K_i / d.ym};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve& k) {
        Print_Massive_Rock_Header(pt, d, k);
        Print_Massive_Rock_Points(k.K_i, d.p_u, d.pm, d.ym);
    }
};

}  // namespace

void Compute_py_MassRock(int& a) { Run_PY_Criterion<Massive_Rock_Criterion>(a); }

}  // namespace varek
