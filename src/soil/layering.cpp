/*
 * Finds, for each soil layer below the first, the depth at which that layer's own soil, if it
 * reached up to the ground, would have built up the same total resistance as the layers above it.
 * Correct_Layers walks downward: each layer's F1 is added to the running sum F0, and the next
 * layer's search integrates its own resistance from the ground until it matches that F0. Results
 * pass through shared arrays (X_Equivalent, F0_Layer, F1_Layer and two flag arrays), so the layers
 * must be handled in ascending order. The sand wedge, flow and coefficient functions here also
 * serve the F1 integration.
 */
#include "soil/layering.hpp"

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
#include "soil/layer_integral.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

// Friction angles and the angles derived from them are in degrees; the three helpers below convert
// at the call.
constexpr double Deg = 3.14159265358979323846 / 180.0;
double Tan(double degrees) { return std::tan(degrees * Deg); }
double Sin(double degrees) { return std::sin(degrees * Deg); }
double Cos(double degrees) { return std::cos(degrees * Deg); }

// Shared by the wedge, flow and API coefficient formulas, so a change shifts both the searches and
// the F1 integrals.
constexpr double K0_Sand = 0.4;

// A count above Max_Soil_Layers is cut to it, which bounds the layer loops.
int Layers() {
    return soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                   : Max_Soil_Layers;
}

bool Model_Is(int a, const char* name) { return fmt::Same_Text(Layer_Model_Name(a), name); }

// True depth of the top of layer a below the ground surface.
double True_Top_Depth(int a) { return XLayerTop(a) - soil_layers_values.X_Ground_Surface; }

// Properties of layer a taken once at its top for its search.
struct Top_Properties {
    // x0 is measured from the ground surface. The values hold for the layer top only and stay
    // constant during the search, even where the layer's strength varies with depth.
    double x0, c, phi, gamma, b;
};

Top_Properties Properties_At_Top(int a) {
    Top_Properties t{};
    t.x0 = True_Top_Depth(a);
    // Each layer owns two entries, top at 2a - 1 and bottom at 2a; layer 3 uses 5 and 6.
    t.c = Cohesion_Soil(2 * a - 1);
    t.phi = Phi_Soil(2 * a - 1);
    double top = XLayerTop(a);
    t.gamma = fn_Avg_Unit_Weight_to_Depth_X(top);
    // Must run before the next line, which reads the pile width this call leaves in nodes_values.
    Pile_Props_at_Depth_X(top);
    t.b = nodes_values.B_at_Depth;
    return t;
}

// A single NaN added to the running integral would keep it NaN, and the test for reaching F0 could
// then never succeed.
double Finite_Or_Zero(double v) { return std::isfinite(v) ? v : 0.0; }

// The march of every search: from the ground surface in steps of one centimetre, the
// trapezoid integral of pu until it reaches F0 of the layer, then the linear zero
// between the last two steps. A resistance that never reaches F0 (zero unit weight or
// friction angle) would march for ever: past the pile length plus the layer's own
// depth the layer keeps its true depth.
template <class Resistance>
void March_To_F0(int a, double x0, const Resistance& pu) {
    // Depths are in metres for SI and otherwise in inches, so both values are the same centimetre.
    const double h = options_values.IUNITS == i_Units_SI ? 0.01 : 0.39370078740157477;
    const double F0 = F0_Layer(a);
    const double limit = sections_values.Pile_Length + x0;
    double x_prev = 0.0;
    // Starting at -F0 turns the search for equal areas into a search for the sign change of G.
    double G_prev = -F0;
    double p_prev = Finite_Or_Zero(pu(0.0));
    for (long long k = 1;; ++k) {
        const double x = static_cast<double>(k) * h;
        const double p = Finite_Or_Zero(pu(x));
        const double G = G_prev + h * (p_prev + p) * 0.5;
        if (G >= 0.0) {
            // With G_prev = -2, G = 3 and h = 0.01 the root lies 0.004 past x_prev.
            X_Equivalent(a) = x_prev - h * G_prev / (G - G_prev);
            return;
        }
        // Written as a negation so that a NaN limit also ends the loop.
        if (!(x <= limit)) {
            X_Equivalent(a) = x0;
            return;
        }
        x_prev = x;
        G_prev = G;
        p_prev = p;
    }
}

// With F0 at zero the march would stop at its first step and move the layer up to the ground
// surface, or divide zero by zero if the resistance were zero too. The searches return instead and
// leave the depth as it was.
bool Nothing_Above(int a) { return std::fabs(F0_Layer(a)) <= 1e-14; }

void Report_Cem_Silt_Without_Friction(int a) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 10 ****");
        c->Line();
        c->Line("Problem:  A negative or zero value was input for the friction angle for a silt.");
        *c << "          Layer = " << fmt::I(10, a);
        c->End_Line();
        c->Line();
        c->Line("Solution:  Please revise and correct the input data. ");
        c->Line("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
    }
    Error_Stop("INP00010", 110);
}

}  // namespace

// x_over sets the overburden stress and x_wedge the wedge geometry. The search passes one depth
// for both, while the F1 integration passes the true depth and the equivalent depth.
double fn_Reese_Sand_Wedge(double phi, double gamma, double b, double x_over, double x_wedge) {
    const double alpha = phi / 2.0, beta = 45.0 + phi / 2.0;
    const double Ka = Tan(45.0 - phi / 2.0) * Tan(45.0 - phi / 2.0);
    const double xe = x_wedge;
    return gamma * x_over *
           (K0_Sand * xe * Tan(phi) * Sin(beta) / (Tan(beta - phi) * Cos(alpha)) +
            Tan(beta) * (b + xe * Tan(beta) * Tan(alpha)) / Tan(beta - phi) +
            K0_Sand * xe * Tan(beta) * (Tan(phi) * Sin(beta) - Tan(alpha)) - Ka * b);
}

// Has no wedge depth argument: flow around the pile depends on the overburden alone. For phi = 30,
// beta is 60, Ka is 1/3 and t4 is 9, so the factor on b * gamma * x_over is 80/3 + 2.08, about
// 28.75.
double fn_Reese_Sand_Flow(double phi, double gamma, double b, double x_over) {
    const double beta = 45.0 + phi / 2.0;
    const double Ka = Tan(45.0 - phi / 2.0) * Tan(45.0 - phi / 2.0);
    const double t4 = std::pow(Tan(beta), 4);
    return b * gamma * x_over * (Ka * (t4 * t4 - 1.0) + K0_Sand * Tan(phi) * t4);
}

// The same wedge and flow expressions as the two functions above, reduced with Ka = 1 /
// tan(beta)^2 to coefficients that depend on phi alone. For phi = 30 they are about C1 = 1.91, C2
// = 2.67 and C3 = 28.75, the last matching the flow factor.
void Compute_API_Sand_C(double phi, double& C1, double& C2, double& C3) {
    const double alpha = phi / 2.0, beta = 45.0 + phi / 2.0;
    const double Ka = Tan(45.0 - phi / 2.0) * Tan(45.0 - phi / 2.0);
    const double tb = Tan(beta);
    C1 = tb * (tb * tb * Tan(alpha) + K0_Sand * (Tan(phi) * Sin(beta) * (1.0 / Cos(alpha) + 1.0) - Tan(alpha)));
    C2 = tb * tb - Ka;
    C3 = tb * tb * tb * tb * (tb * tb + K0_Sand * Tan(phi)) - Ka;
}

// Like the other searches, it writes X_Equivalent only through March_To_F0. The caller must have
// stored the true depth first, because an early return keeps whatever is there.
void Equiv_Depth_Soft_Clay_J(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    if (Nothing_Above(a)) return;
    double J = dispatch_values.J_Soft_Clay;
    if (Model_Is(a, "SoftClyJ")) {
        double top = XLayerTop(a);
        J = fn_J_at_Depth_X(top);
    }
    if (J <= 0.0) J = 0.5;
    const double c = t.c, b = t.b, gamma = t.gamma;
    // Found by setting the wedge equal to 9 * c * b. With c = 20, b = 0.5, gamma = 8 and J = 0.5
    // it is 60 / 14 = 4.29, where the bracket 3 + 1.71 + 4.29 is 9.
    const double xr = 6.0 * c * b / (gamma * b + J * c);  // transition to flow around the pile
    // Below the transition the wedge no longer governs, so the layer keeps its true depth.
    if (t.x0 > xr) return;
    const bool cyclic = options_values.b_Loading_CYCLIC;
    March_To_F0(a, t.x0, [&](double x) {
        if (c <= 0.0) return 0.0;
        const double wedge = c * b * (3.0 + gamma * x / c + J * x / b);
        double pu = wedge < 9.0 * c * b ? wedge : 9.0 * c * b;
        // The cyclic factor grows linearly with depth up to xr: at half of xr it is 0.36, from xr
        // down 0.72.
        if (cyclic) pu *= 0.7211247851537042 * (x / xr < 1.0 ? x / xr : 1.0);
        return pu;
    });
}

void Equiv_Depth_Stiff_Clay_Below_Water(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    if (Nothing_Above(a)) return;
    const double c = t.c, b = t.b, gamma = t.gamma;
    if (c <= 0.0) return;
    double top = XLayerTop(a);
    const double ca = fn_Avg_Cohesion_to_Depth_X(top);  // held fixed over the march
    // The wedge uses the cohesion averaged down to the layer top, whereas the deep limit pcd uses
    // the cohesion at the top itself.
    const auto pct = [&](double x) { return 2.0 * ca * b + gamma * b * x + 2.83 * ca * x; };
    const double pcd = 11.0 * c * b;
    // With ca = c = 100, b = 0.5 and gamma = 10 the wedge 100 + 288x passes the limit 550 at x =
    // 1.56; a layer starting deeper is left alone.
    if (pct(t.x0) > pcd) return;
    const bool cyclic = options_values.b_Loading_CYCLIC;
    March_To_F0(a, t.x0, [&](double x) {
        const double pc = pct(x) < pcd ? pct(x) : pcd;
        double r = x / b;
        const double As = fn_As_Stiff_Clay(r);
        if (!cyclic) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
        const double Ac = fn_Ac_Stiff_Clay(r);
        return pc * (0.936 * Ac - 0.102 * 4.1 * As);
    });
}

void Equiv_Depth_Stiff_Clay_No_Water(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    if (Nothing_Above(a)) return;
    const double c = t.c, b = t.b, gamma = t.gamma;
    if (c <= 0.0) return;
    // Equals the soft clay wedge with J fixed at 0.5. The division by c is why non-positive
    // cohesion returns first.
    const auto wedge = [&](double x) { return c * b * (3.0 + gamma * x / c + 0.5 * x / b); };
    if (wedge(t.x0) > 9.0 * c * b) return;
    March_To_F0(a, t.x0, [&](double x) { return wedge(x) < 9.0 * c * b ? wedge(x) : 9.0 * c * b; });
}

void Equiv_Depth_Sand(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    if (Nothing_Above(a)) return;
    const double phi = t.phi, b = t.b, gamma = t.gamma;
    // Flow already governs at the true depth, so there is no shallow wedge resistance to correct.
    if (fn_Reese_Sand_Flow(phi, gamma, b, t.x0) < fn_Reese_Sand_Wedge(phi, gamma, b, t.x0, t.x0)) return;
    const bool cyclic = options_values.b_Loading_CYCLIC;
    March_To_F0(a, t.x0, [&](double x) {
        double A = 0.0, B = 0.0;
        Compute_Sand_A_and_B(x, b, cyclic, A, B);
        const double pst = fn_Reese_Sand_Wedge(phi, gamma, b, x, x);
        const double psd = fn_Reese_Sand_Flow(phi, gamma, b, x);
        return A * (pst < psd ? pst : psd);
    });
}

void Equiv_Depth_API_Sand(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    if (Nothing_Above(a)) return;
    const double b = t.b, gamma = t.gamma;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    Compute_API_Sand_C(t.phi, C1, C2, C3);
    const auto pst = [&](double x) { return (C1 * x + C2 * b) * gamma * x; };
    const auto psd = [&](double x) { return C3 * b * gamma * x; };
    // The two meet at x = (C3 - C2) * b / C1, about 13.6 b for phi = 30; a layer top deeper than
    // that keeps its true depth.
    if (pst(t.x0) > psd(t.x0)) return;
    March_To_F0(a, t.x0, [&](double x) {
        // Falls with depth and settles at 0.9 from x / b = 2.625 on.
        const double A = 3.0 - 0.8 * x / b > 0.9 ? 3.0 - 0.8 * x / b : 0.9;
        return A * (pst(x) < psd(x) ? pst(x) : psd(x));
    });
}

void Equiv_Depth_Cem_Silt(int& a) {
    const Top_Properties t = Properties_At_Top(a);
    double phi = t.phi;
    // Only a missing top value is replaced, so a layer whose friction angle starts at zero but
    // grows with depth is still searched.
    if (phi < 1e-10) phi = Phi_Soil(2 * a);  // the layer's bottom value
    if (phi < 1e-10) {
        Report_Cem_Silt_Without_Friction(a);
        return;
    }
    if (Nothing_Above(a)) return;
    const double b = t.b, gamma = t.gamma;
    double C1 = 0.0, C2 = 0.0, C3 = 0.0;
    Compute_API_Sand_C(phi, C1, C2, C3);
    const auto pst = [&](double x) { return (C1 * x + C2 * b) * gamma * x; };
    const auto psd = [&](double x) { return C3 * b * gamma * x; };
    if (pst(t.x0) > psd(t.x0)) return;
    const bool cyclic = options_values.b_Loading_CYCLIC;
    March_To_F0(a, t.x0, [&](double x) {
        const double A = fn_Interp_Normalized_Curve(x, b, cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_Curve_R);
        return A * (pst(x) < psd(x) ? pst(x) : psd(x));
    });
}

namespace {

// The names are grouped as in the F1 integration, so a model added to one chain needs checking
// against the other.
void Search_Equivalent_Depth(int a) {
    if (Model_Is(a, "SoftClay") || Model_Is(a, "SoftClyJ"))
        Equiv_Depth_Soft_Clay_J(a);
    else if (Model_Is(a, "StfClyBW"))
        Equiv_Depth_Stiff_Clay_Below_Water(a);
    else if (Model_Is(a, "StfClyAW") || Model_Is(a, "StfClyAK"))
        Equiv_Depth_Stiff_Clay_No_Water(a);
    else if (Model_Is(a, "Sand"))
        Equiv_Depth_Sand(a);
    else if (Model_Is(a, "API Sand"))
        Equiv_Depth_API_Sand(a);
    else if (Model_Is(a, "Cem Silt"))
        Equiv_Depth_Cem_Silt(a);
    // Every other model keeps its true depth.
}

// Inches become feet for the table, 120 giving 10; SI metres pass unchanged.
double Report_Depth(double x) { return options_values.IUNITS == i_Units_USCS ? x / 12.0 : x; }

// Expects the arrays as left by Correct_Layers with every integral computed; otherwise skipped
// integrals would print as zeros.
void Write_Layering_Table(int n) {
    Write_Centered("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Rep.Line("         Top of    Equivalent                                                ");
    Rep.Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Rep.Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Rep.Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    if (options_values.IUNITS == i_Units_SI)
        Rep.Line("         meters      meters       Above    Rock Layer      kN          kN    ");
    else
        Rep.Line("           ft          ft         Above    Rock Layer      lbs         lbs   ");
    Rep.Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int a = 1; a <= n; ++a) {
        Write_Int_Field(a, 3);
        Write_Spaces(4);
        Write_Real_Value(Report_Depth(XLayerTop(a)), 10);
        Write_Spaces(2);
        Write_Real_Value(Report_Depth(X_Equivalent(a)), 10);
        Write_Spaces(2);
        if (a == 1)
            Rep << "    N.A.  ";
        else
            Rep << (b_Same_Type_As_Above(a) != 0 ? "    Yes   " : "    No    ");
        Write_Spaces(2);
        if (b_Layering_Below_Rock(a) != 0) {
            Rep << "    Yes   " << "  " << "    N.A.    " << "  " << "    N.A.    ";
            Rep.End_Line();
            continue;
        }
        Rep << "    No      ";
        Write_Real_Value(F0_Layer(a), 10);
        Write_Spaces(2);
        // No layer lies below the last one, so its F1 is never integrated.
        if (a == n)
            Rep << "    N.A.  ";
        else
            Write_Real_Value(F1_Layer(a), 10);
        Write_Blank_Line();
    }
    Rep.Line();
    Rep.Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Rep.Line("       for Layer n. Layering correction equivalent depths are computed only ");
    Rep.Line("       for soil types with both shallow-depth and deep-depth expressions for ");
    Rep.Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Rep.Line("       non-liquefied sands, and cemented c-phi soil. ");
    Rep.Blank_Lines(2);
}

// The equivalent depths, integrals and flags of layers 1..n (n >= 2) for the pile as it
// stands: its length ends the integrals and the searches, and a layer that starts at the
// tip (within the tolerance) or below it is not corrected. With `every_integral` false only
// the integrals that a layer below reads are computed (the equivalent depths are the same):
// the table that shows them all is written for the run's own correction alone.
void Correct_Layers(int n, bool every_integral) {
    // This is the fallback for rock, layers at or below the tip, models without a search and
    // searches that return early.
    for (int a = 2; a <= n; ++a) X_Equivalent(a) = True_Top_Depth(a);
    // Clears results of an earlier call, since integrals skipped this time are not overwritten.
    F0_Layer.fill(0.0);
    F1_Layer.fill(0.0);
    b_Same_Type_As_Above.fill(0);
    b_Layering_Below_Rock.fill(0);

    // Rock and everything below it is never corrected.
    for (int a = 1; a <= n; ++a) {
        if (Model_Is(a, "WeakRock") || Model_Is(a, "Vuggy LS") || Model_Is(a, "Piedmont") ||
            Model_Is(a, "MassRock") || Model_Is(a, "Frz Soil")) {
            // Flags the layer and all beneath it whatever their model: rock at layer 3 of 5 marks
            // 3, 4 and 5.
            for (int k = a; k <= n; ++k) b_Layering_Below_Rock(k) = -1;
            break;
        }
    }

    const double tip = sections_values.Pile_Length - fn_Boundary_Tolerance();
    const auto corrected = [tip](int a) { return b_Layering_Below_Rock(a) == 0 && XLayerTop(a) < tip; };
    // The integral of layer a: F0 of the layers below it is its sum with those above.
    const auto integrate = [n, every_integral, &corrected](int a) {
        if (a >= n || !(every_integral || corrected(a + 1))) return;
        if (a == 1)
            Compute_F1_Top_Layer();
        else
            Compute_F1(a);
        // F1 of 40 and 60 in layers 1 and 2 gives F0 of 40 for layer 2 and 100 for layer 3.
        F0_Layer(a + 1) = a == 1 ? F1_Layer(1) : F0_Layer(a) + F1_Layer(a);
    };

    F0_Layer(1) = 0.0;
    integrate(1);
    for (int a = 2; a <= n; ++a) {
        if (!corrected(a)) continue;
        if (i_SoilLayer_py_Type(a) == i_SoilLayer_py_Type(a - 1)) {
            // One soil continued through the interface: its equivalent depth runs on.
            b_Same_Type_As_Above(a) = -1;
            // An upper layer with equivalent depth 1.2 and thickness 3 gives 4.2 here. This needs
            // the upper layer's value to be final, hence the ascending loop.
            X_Equivalent(a) = X_Equivalent(a - 1) + (XLayerBottom(a - 1) - XLayerTop(a - 1));
        } else {
            Search_Equivalent_Depth(a);
        }
        // Comes after the depth is settled because Compute_F1 reads X_Equivalent(a) for the wedge
        // terms.
        integrate(a);
    }
}

}  // namespace

// Needs the layer data, pile length and options in place. With one layer there is no interface to
// correct, so only a zero depth is stored and no table is written.
void Compute_Layering_Corrections() {
    Msg.Line("Starting computations of layering depth corrections");
    Msg.Line();
    const int n = Layers();
    if (n <= 1) {
        X_Equivalent(1) = 0.0;
        return;
    }
    Correct_Layers(n, true);
    Write_Layering_Table(n);
}

// Gives the same equivalent depths for the current pile length without the start message or the
// table. F1 stays zero for a layer with no corrected layer beneath it, so F1_Layer is not a full
// set afterwards.
void Compute_Layering_Depths() {
    const int n = Layers();
    if (n <= 1) {
        X_Equivalent(1) = 0.0;
        return;
    }
    Correct_Layers(n, false);
}

}  // namespace varek
