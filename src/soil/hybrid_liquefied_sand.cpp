// Hybrid model for liquefied sand after Franke and Rollins (2013): the lower envelope
// of a residual-strength curve (soft-clay type, on the residual undrained strength)
// and the dilative curve of liquefied sand. Worked in SI units; US customary values
// are converted on entry and on exit.
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/tables.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesive.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "soil/py_frame.hpp"
#include "soil/liquefied_sand.hpp"
#include "soil/unit_weight.hpp"

namespace varek {
namespace {

// A factor multiplies a value in the unit named last and gives the unit named first: 10 kN/m times
// the first factor is 57.1 lb/in, and 0.03 pci times the second is 8.14 kN/m3.
constexpr double Lb_per_In_per_kN_per_m = 5.710146660845636;
constexpr double kN_per_m3_per_Pci = 271.4471312;
constexpr double Psf_per_kPa = 20.8854351212083;
constexpr double Metres_per_Inch = 0.0254;

// All values are in metres, kN/m and kPa whatever the run's units, and none includes the p- or
// y-multiplier. Depth_At fills them in dependency order. The crossings are computed without
// checking that they lie on the branches they assume, so they have meaning only under the case
// that Classify picks.
struct Hybrid_Curve {
    // Residual-strength curve
    double Sr, e50, pu_r, y50, yu_r;
    // Dilative curve
    double zn, Pd, A, B, C, Pmax, yu_d;
    // Crossings and the case of the depth
    double y_1i, p_1i, y_2i, y_3;
    int icase;
    // For other cases n may be unset and must not be read.
    int n;  // case 2: the point that falls on the first crossing
};

double Residual_p(const Hybrid_Curve& c, double y) {
    if (c.pu_r <= 0.0) return 0.0;
    // At y = 8 y50 the cube root is 2, so the rising part gives 0.5 * 2 * pu_r = pu_r and meets
    // the plateau without a jump. This is why yu_r is set to 8 y50.
    if (y <= c.yu_r) return 0.5 * c.pu_r * std::cbrt(y / c.y50);
    return c.pu_r;
}

double Dilative_p(const Hybrid_Curve& c, double y) {
    // The power law takes the deflection in millimetres, hence the factor 1000 on a y in metres.
    const double p = c.Pd * c.A * std::pow(1000.0 * c.B * y, c.C);
    return p < c.Pmax ? p : c.Pmax;
}

// The hybrid curve in SI units: the lower of the two.
double Hybrid_p(const Hybrid_Curve& c, double y) {
    const double pr = Residual_p(c, y), pd = Dilative_p(c, y);
    // The curves may cross up to two times, and taking the lower one at each deflection handles
    // every case without consulting icase, which serves the printout only.
    return pr < pd ? pr : pd;
}

// Residual strength in kPa from the blow count (N1)60-cs.
double Residual_Strength_From_Blow_Count(double N) {
    // The strength steps at N = 5, from 0 just below to about 4.2 kPa. Between the limits the
    // cubic gives psf: N = 10 yields 247.8 psf, or 11.87 kPa.
    if (N < 5.0) return 0.0;
    if (N > 16.0) return 35.55038871304321;  // the value at N = 16
    const double psf = ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
    return psf / Psf_per_kPa;
}

// Which curve governs where. A combination of the tests that no case describes, or a
// case 2 crossing too low for its own spacing, is case 5: no crossing reported.
void Classify(Hybrid_Curve& c) {
    // F1: the residual curve reaches its plateau at a larger deflection than the dilative one. F2:
    // the dilative plateau is the higher. F3: the rising branches meet beyond the end of the
    // dilative rise. A comparison with a value that is not a number is false, so such input still
    // ends in one of the five cases.
    const bool F1 = c.yu_r > c.yu_d, F2 = c.Pmax > c.pu_r, F3 = c.y_1i > c.yu_d;
    c.icase = 5;
    if (F1 && !F2 && F3)
        c.icase = 1;
    else if (F1 && F2 && !F3)
        c.icase = 2;
    else if (!F1 && F2 && F3)
        c.icase = 3;
    else if (F1 && !F2 && !F3)
        c.icase = 4;
    if (c.icase == 2) {
        // Places the first crossing among the 17 points in proportion to its height: p_1i at half
        // of pu_r gives 8.5, cut to 8, and n = 7. Without residual strength the quotient is not
        // finite, and converting it to int would be undefined, so n becomes 0.
        const double ratio = 17.0 * c.p_1i / c.pu_r;
        c.n = std::isfinite(ratio) && ratio >= 3.0 ? static_cast<int>(std::fmin(ratio, 17.0)) - 1 : 0;
        // The printed spacing divides by n - 1, so case 2 needs at least two points up to the
        // crossing.
        if (c.n < 2) c.icase = 5;
    }
}

// Deflections (m) of points 1 to 17 of the printed curve of the depth's case (entry 0 unused).
using Hybrid_Deflections = Table_Range<double, 0, 17>;

// Points 1 to 16 run from zero to the deflection where the governing curve becomes flat, and point
// 17 lies half as far again to show the plateau. Entry 0 is only zeroed.
void Printed_Deflections(const Hybrid_Curve& c, Hybrid_Deflections& y) {
    for (int k = 0; k <= 17; ++k) y(k) = 0.0;
    switch (c.icase) {
        case 1:
            // With yu_d = 0.15 m the step is 0.01 m and point 17 lies at 0.225 m.
            for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * c.yu_d / 15.0;
            y(17) = 1.5 * c.yu_d;
            break;
        case 2: {
            const int n = c.n;
            // Point n falls exactly on the crossing. For n = 7, points 1 to 7 reach y_1i in six
            // steps and points 8 to 16 reach yu_r in nine.
            for (int k = 1; k <= n; ++k) y(k) = (k - 1) * c.y_1i / (n - 1);
            // For n of 15 or 16 there is no room for intermediate points, and n = 16 would divide
            // by zero. Point 16 is set below in either case.
            if (n <= 14)
                for (int k = n + 1; k <= 16; ++k) y(k) = c.y_1i + (k - n) * (c.yu_r - c.y_1i) / (16 - n);
            y(16) = std::fmax(c.yu_r, c.yu_d);
            y(17) = 1.5 * y(16);
            break;
        }
        case 3:
            // Beyond y_3 the residual plateau governs, so the curve is flat from there.
            for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * c.y_3 / 15.0;
            y(17) = 1.5 * c.y_3;
            break;
        case 4:
            // Nine points cover the dilative rise up to the first crossing and seven more the
            // residual parabola up to the second, so both crossings are printed points.
            for (int k = 1; k <= 9; ++k) y(k) = (k - 1) * c.y_1i / 8.0;
            for (int k = 10; k <= 16; ++k) y(k) = c.y_1i + (k - 9) * (c.y_2i - c.y_1i) / 7.0;
            y(17) = 1.5 * c.y_2i;
            break;
        default: {
            // Without a reported crossing the rows run to the larger of the two end deflections,
            // so that both curves have reached their plateau.
            const double y_end = std::fmax(c.yu_r, c.yu_d);
            for (int k = 1; k <= 16; ++k) y(k) = (k - 1) * y_end / 15.0;
            y(17) = 1.5 * y_end;
            break;
        }
    }
}

// Depths, diameter and unit weight here are in the run's units, unlike the SI values of
// Hybrid_Curve. x is measured from the pile head and z from the ground surface.
struct Hybrid_Print {
    int layer, index;
    double x, z, b, gamma, N;
    bool sr_from_blow_count, e50_from_input;
    double pm, ym;
};

// Case 5 prints no note, since it reports no crossing to explain.
void Write_Case_Note(int icase, bool si) {
    switch (icase) {
        case 1:
            Rep.Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
            Rep.Line("because it underlies the residual stress curve.");
            break;
        case 2:
            Rep.Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
            Rep.Line("liquefied sand and the upper section is defined by residual stress curve.");
            Rep.Line("The intersection point of the two curves is detailed above.");
            break;
        case 3:
            Rep.Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
            Rep.Line(si ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                        : "curve at a pile displacement less than 5.906 inches (150 mm).");
            Rep.Line("The intersection point of the two curves is detailed above.");
            break;
        case 4:
            Rep.Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
            Rep.Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
            Rep.Line("two curves. The first section of the p-y curve is defined by the dilative ");
            Rep.Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
            Rep.Line("the parabolic section of the residual strength curve, and the upper section ");
            Rep.Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
            Rep.Line("liquefied sand. The intersection points of the two curves are detailed above.");
            break;
        default:
            break;
    }
}

void Print_Hybrid_Curve(const Hybrid_Print& s, const Hybrid_Curve& c) {
    const bool si = PY_Units_SI();
    // Lengths (m) and line loads (kN/m) in the run's units.
    const double to_len = si ? 1.0 : 1.0 / Metres_per_Inch;
    // Lengths are divided by 0.0254 and loads multiplied by 5.71 in US customary runs. A value of
    // Hybrid_Curve printed in the run's units needs one of these two factors.
    const double to_load = si ? 1.0 : Lb_per_In_per_kN_per_m;
    const std::string len_unit = si ? "m" : "in";
    const std::string load_unit = si ? "kN/m" : "lb/in";

    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
    Rep.Line(std::string(60, '-'));
    Rep.Line();
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, s.layer) + " below pile head  ",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(s.layer))), writers_values.Unit_Depth);
    Write_PY_Label("Depth of p-y curve below pile head      ", fmt::F(12, 3, PY_Report_Depth(s.x)),
                   writers_values.Unit_Depth);
    Write_PY_Label("Depth of p-y curve below ground surface ", fmt::F(12, 3, PY_Report_Depth(s.z)),
                   writers_values.Unit_Depth);
    Write_PY_Label("Normalized depth below ground surface in meters", fmt::F(12, 3, c.zn), "m");
    Write_PY_Label("Pile Diameter", fmt::F(12, 3, s.b), len_unit);
    Write_PY_Label("Pile Diameter in meters ", fmt::F(12, 3, si ? s.b : s.b * Metres_per_Inch), "m");
    if (si) {
        Write_PY_Label("Average Effective Unit Weight", fmt::F(12, 5, s.gamma), "kN/m3");
    } else {
        Write_PY_Label("Average Effective Unit Weight", fmt::F(12, 5, s.gamma), "pci");
        // A cubic foot holds 1728 cubic inches, so 0.03 pci prints as 51.84 pcf.
        Write_PY_Label("Average Effective Unit Weight", fmt::F(12, 3, s.gamma * 1728.0), "pcf");
    }
    if (s.sr_from_blow_count) {
        Write_PY_Label("Input value for SPT blowcount (N1)60-cs", fmt::F(12, 1, s.N), si ? "bl/0.3 m" : "bl/ft");
        Write_PY_Label("Computed value for residual shear strength", fmt::F(12, 4, si ? c.Sr : c.Sr * Psf_per_kPa),
                       si ? "kPa" : "psf");
    }
    Write_PY_Label(s.e50_from_input ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                   fmt::F(12, 4, c.e50));
    // A small coefficient would lose most of its digits in six decimals, so 0.0001 and below take
    // the exponent form.
    Write_PY_Label("A Coefficient ", c.A > 0.0001 ? fmt::F(12, 6, c.A) : fmt::ES(12, 5, c.A));
    Write_PY_Label("B Coefficient ", fmt::F(12, 6, c.B));
    Write_PY_Label("C Coefficient ", fmt::F(12, 6, c.C));
    Write_PY_Label("Diameter Factor Pd", fmt::F(12, 6, c.Pd));
    Write_PY_Label("Y50 on Residual Curve", fmt::F(12, 5, c.y50 * to_len), len_unit);
    Write_PY_Label("Yu on Residual Curve", fmt::F(12, 5, c.yu_r * to_len), len_unit);
    Write_PY_Label("Pu on Residual Curve", fmt::F(12, 3, c.pu_r * to_load), load_unit);
    Write_PY_Label("Yu on Dilative Curve ", fmt::F(12, 5, c.yu_d * to_len), len_unit);
    Write_PY_Label("Pu on Dilative Curve", fmt::F(12, 3, c.Pmax * to_load), load_unit);
    const int crossings = c.icase == 2 || c.icase == 3 ? 1 : c.icase == 4 ? 2 : 0;
    Rep << "Number of intersection points between curves" << fmt::T(56) << "=            " << fmt::I0(crossings);
    Rep.End_Line();
    if (c.icase == 2 || c.icase == 3) {
        const double yi = c.icase == 2 ? c.y_1i : c.y_3;
        // In case 3 the crossing lies on the residual plateau, so its load is pu_r itself and p_1i
        // does not apply.
        const double pi = c.icase == 2 ? c.p_1i : c.pu_r;
        Write_PY_Label("Intersection point y_i ", fmt::F(12, 5, yi * to_len), len_unit);
        Write_PY_Label("Intersection point p_i ", fmt::F(12, 3, pi * to_load), load_unit);
    } else if (c.icase == 4) {
        Write_PY_Label("First intersection point y_1i ", fmt::F(12, 5, c.y_1i * to_len), len_unit);
        Write_PY_Label("First intersection point p_1i ", fmt::F(12, 3, c.p_1i * to_load), load_unit);
        Write_PY_Label("Second intersection point y_2i ", fmt::F(12, 5, c.y_2i * to_len), len_unit);
        Write_PY_Label("Second intersection point p_2i ", fmt::F(12, 3, c.Pmax * to_load), load_unit);
    }
    Write_PY_Label("Upper limit for Pu", fmt::F(12, 3, c.Pmax * to_load), load_unit);
    Write_PY_Label("p-multiplier", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier", fmt::F(12, 5, s.ym));
    Rep.Line();
    // Matches the choice in Depth_At, where only layers below the first have their depth scaled by
    // unit weight.
    if (s.layer > 1) {
        Rep.Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
        Rep.Line(si ? "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)"
                    : "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
        Rep.Line();
    }
    if (c.zn > 6.0) {
        Rep.Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        Rep.Line(si ? "of 6.0 meters recommended by Rollins, et al. (2005)"
                    : "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
        Rep.Line();
    }

    const int points = 17;
    Write_PY_Table_Start(s.index, 0,
                         "p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ");
    Hybrid_Deflections yk;
    Printed_Deflections(c, yk);
    for (int k = 1; k <= points && PY_Table_Goes_On(); ++k) {
        // The curve is evaluated at the unscaled deflection, and the multipliers are applied to
        // the results: y by ym, p by pm. Secant inverts this by dividing the node's deflection by
        // ym first.
        double y = yk(k) * to_len * s.ym;
        double p = Hybrid_p(c, yk(k)) * to_load * s.pm;
        Write_PY_Row(y, p);
        Plt << fmt::ES(15, 7, y) << fmt::ES(15, 7, p) << fmt::T(105) << "Line 8(" << fmt::I0(k)
            << (si ? "): y(m), p(kN/m), " : "): y(in), p(lb/in), ") << "hybrid model for liquefied sand";
        Plt.End_Line();
    }
    Rep.Line();
}

struct Hybrid_Criterion : PY_Criterion_Defaults {
    // Holds only what depth decides, because the criteria keep such values for a whole generation.
    // Anything that depends on the node's deflection belongs in Secant.
    struct Depth {
        double pm, ym, b, gamma, N;
        bool sr_from_blow_count, e50_from_input;
        Hybrid_Curve c;
    };
    struct Pass {
        int last_case = 0;  // the case of the last depth, for the note after printed curves
    };

    // Builds the complete curve for one depth, and returns false when an input lookup fails. The
    // order matters: strength and e50 feed the residual curve, the coefficients feed the dilative
    // one, and both must be finished before the crossings and Classify.
    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        const bool si = PY_Units_SI();
        // A layer owns two consecutive property points, so layer 3 reads points 5 and 6.
        const int top = 2 * pt.layer - 1, bottom = 2 * pt.layer;
        if (!Liquefied_Sand_Basics(pt, d.pm, d.ym, d.b, d.gamma)) return false;
        // A copy, because fn_e50_at_Depth takes its depth by non-const reference.
        double x = pt.x_head;
        const double z = pt.x, b = d.b, gamma = d.gamma;
        const double e50_input = fn_e50_at_Depth(x);
        if (errors_values.i_Error_Number > 0) return false;

        // Everything below in metres, kN/m and kPa.
        const double Xm = si ? x : x * Metres_per_Inch;
        const double zm = si ? z : z * Metres_per_Inch;
        const double bm = si ? b : b * Metres_per_Inch;
        const double gamma_si = si ? gamma : gamma * kN_per_m3_per_Pci;

        const double x1 = X_Soil_Point(top), x2 = X_Soil_Point(bottom);
        const double xp = fn_Property_Depth_In_Layer(pt.layer, x);
        const double t = x2 == x1 ? 0.0 : (xp - x1) / (x2 - x1);  // a layer of no thickness takes its top
        const double N = d.N = SPT_Soil(top) + t * (SPT_Soil(bottom) - SPT_Soil(top));

        Hybrid_Curve& c = d.c;
        // 1. Residual strength.
        d.sr_from_blow_count = Sur_Soil(top) <= 0.0 && Sur_Soil(bottom) <= 0.0;
        // The blow count supplies the strength only when both ends of the layer have none. One
        // positive end is enough to interpolate the input strengths instead, with the other end's
        // value used as entered.
        if (d.sr_from_blow_count) {
            c.Sr = Residual_Strength_From_Blow_Count(N);
        } else {
            const double sr = Sur_Soil(top) + t * (Sur_Soil(bottom) - Sur_Soil(top));
            // The input strength is in psi: times 144 gives psf, and 1 psi ends as 6.89 kPa.
            c.Sr = si ? sr : sr * 144.0 / Psf_per_kPa;
        }
        // 2. Strain at half the strength.
        d.e50_from_input = e50_input > 0.0;
        // The estimate falls with the blow count and is held between 0.0005 and 0.05. N = 10 gives
        // about 0.0156, while N = 0 would give 0.1537 and is cut to 0.05.
        c.e50 = d.e50_from_input ? e50_input : std::fmin(std::fmax(0.1537 * std::exp(-0.229 * N), 0.0005), 0.05);

        // 3. Residual curve: no strength, no resistance (also at the pile head, where the
        // overburden term would be 0 / 0).
        if (c.Sr > 0.0) {
            // The bearing factor starts at 3 and is capped at 9. With 8 kN/m3, 5 m depth, Sr = 10
            // kPa and a 0.5 m pile it is 3 + 4 + 5 = 12, so 9 applies and pu_r = 45 kN/m.
            const double Np = 3.0 + gamma_si * Xm / c.Sr + 0.5 * Xm / bm;
            c.pu_r = (Np < 9.0 ? Np : 9.0) * c.Sr * bm;
        } else {
            c.pu_r = 0.0;
        }
        c.y50 = 2.5 * bm * c.e50;
        c.yu_r = 8.0 * c.y50;

        // 4. Dilative curve.
        c.zn = pt.layer == 1 ? zm : zm * gamma_si / 10.0;
        // The constant in the linear part is the logarithmic expression at 0.3 m, so the two parts
        // join there, and the factor shrinks to zero with the diameter.
        c.Pd = bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : bm / 0.3 * 1.0128636155181834;
        Liquefied_Sand_Coefficients(c.zn, c.A, c.B, c.C);
        // p150 is the resistance at 150 mm before the diameter factor, and the plateau is the
        // smaller of it and 15.
        const double p150 = c.A * std::pow(150.0 * c.B, c.C);
        c.Pmax = c.Pd * (p150 < 15.0 ? p150 : 15.0);
        // If 15 is not reached by 150 mm, the rise ends there, at 0.15 m. Otherwise the power law
        // is solved for the deflection in millimetres that gives Pmax, and divided by 1000.
        c.yu_d = p150 < 15.0 ? 0.15 : std::exp(std::log(c.Pmax / (c.Pd * c.A)) / c.C - std::log(c.B)) / 1000.0;

        // 6. Crossings of the rising branches, of the dilative curve with the residual
        // plateau, and of the residual parabola with the dilative plateau.
        const double rise = c.Pd * c.A * std::pow(1000.0 * c.B, c.C);
        // Follows from rise * y^C = 0.5 pu_r (y / y50)^(1/3), with the powers of y gathered on one
        // side as y^(C - 1/3).
        c.y_1i = std::pow(c.pu_r / (2.0 * rise) * std::pow(c.y50, -1.0 / 3.0), 1.0 / (c.C - 1.0 / 3.0));
        c.p_1i = rise * std::pow(c.y_1i, c.C);
        c.y_3 = std::pow(c.pu_r / (c.Pd * c.A), 1.0 / c.C) / (1000.0 * c.B);
        const double r2 = 2.0 * c.Pmax / c.pu_r;
        // Solves 0.5 pu_r (y / y50)^(1/3) = Pmax. With Pmax = 30 and pu_r = 40, r2 is 1.5 and y_2i
        // is 3.375 y50, short of the 8 y50 where the parabola ends.
        c.y_2i = c.y50 * r2 * r2 * r2;
        // 7. The case of this depth.
        Classify(c);
        return true;
    }

    static bool Curve_At(const PY_Point&, const Depth& d, Curve&, Pass& pass) {
        pass.last_case = d.c.icase;
        return true;
    }

    // 8. Secant modulus in the run's units; a node at rest takes the secant at the
    // reference deflection, where the lower (dilative) curve has a stiffness.
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        const bool si = PY_Units_SI();
        const double y_node = pt.y / d.ym;
        // At zero deflection p / y would be 0 / 0. The reference deflection is requested in the
        // run's units, like pt.y.
        const double y_run = y_node == 0.0 ? fn_Liquefied_Sand_Rest_Deflection(!si) : y_node;
        const double y = si ? y_run : y_run * Metres_per_Inch;
        const double p = si ? Hybrid_p(d.c, y) : Hybrid_p(d.c, y) * Lb_per_In_per_kN_per_m;
        // Equals pm * p / pt.y, because y_run is already divided by ym: pm = 0.5, ym = 2, pt.y =
        // 0.02 and p = 10 at 0.01 give 250 either way.
        return {d.pm / d.ym * (p / y_run)};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        const Hybrid_Print s{pt.layer, pt.i, pt.x_head, pt.x, d.b, d.gamma, d.N, d.sr_from_blow_count,
                             d.e50_from_input, d.pm, d.ym};
        Print_Hybrid_Curve(s, d.c);
    }
};

}  // namespace

void Compute_py_HyLiqSnd(int& a) {
    Hybrid_Criterion::Pass pass;
    // A failed run returns before the note. Otherwise the note follows the layer's printed curves
    // once and describes the case of the last depth only; last_case stays 0 when no curve was
    // handled.
    if (!Run_PY_Criterion<Hybrid_Criterion>(a, pass)) return;
    if (PY_Print_Mode() && pass.last_case != 0) Write_Case_Note(pass.last_case, PY_Units_SI());
}

}  // namespace varek
