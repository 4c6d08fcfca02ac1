// Weak rock after Reese (1997): ultimate resistance growing with the depth below the
// top of the rock to 5.2 alpha_r qu b, a linear start of slope K_ir up to yA, then a
// quarter-power curve of yrm = k_rm b capped at pu.
#include "soil/weak_rock.hpp"

#include <cmath>
#include <string>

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
#include "soil/rock.hpp"
#include "soil/unit_weight.hpp"

namespace varek {

// Adds the thicknesses of the rock layers met on the way up to the depth within layer a. With rock
// layers from 5 to 8 and from 8 to 12 under a clay, a point at 10 in the lower one gets 2 + 3 = 5.
double fn_Weak_Rock_Depth_Below_Rock_Top(int a, double x) {
    // The small offset gives a point lying exactly on the layer's top a depth of about 1e-8
    // instead of zero.
    double xr = (x + 1e-8) - XLayerTop(a);
    for (int k = a - 1; k >= 1; --k) {
        const int code = i_SoilLayer_py_Type(k);
        // The first layer of another type ends the walk, so rock above a soil seam adds nothing.
        // For a = 1 the loop does not run at all.
        if (code != Soil_Model_WeakRock && code != Soil_Model_Vuggy_LS && code != Soil_Model_MassRock) break;
        xr += XLayerBottom(k) - XLayerTop(k);
    }
    return xr;
}

// With alpha_r = 0.5, qu = 100, b = 10 and xr = 15, pu is 500 * (1 + 1.4 * 1.5) = 1550 and Kir is
// (100 + 400 * 15 / 30) Eir = 300 Eir. The product b * krm must be positive, because yA is found
// by dividing by a root of it.
Weak_Rock_Curve Weak_Rock_Curve_At(double alpha_r, double qu, double Eir, double krm, double b, double xr,
                                   bool& base_not_positive) {
    Weak_Rock_Curve curve;
    // The two branches meet at xr = 3b, where 1 + 1.4 * 3 = 5.2 and 100 + 400 = 500, so neither pu
    // nor Kir jumps there. A change to one branch needs the matching change in the other.
    if (xr <= 3.0 * b) {
        curve.pu = alpha_r * qu * b * (1.0 + 1.4 * xr / b);
        curve.Kir = Eir * (100.0 + 400.0 * xr / (3.0 * b));
    } else {
        curve.pu = 5.2 * alpha_r * qu * b;
        curve.Kir = 500.0 * Eir;
    }
    curve.yrm = b * krm;
    // Setting Kir * y equal to pu / 2 * (y / yrm)^0.25 leaves y^0.75 = base, hence the power of
    // about 4/3 that gives yA, where the line meets the curve.
    const double base = curve.pu / (2.0 * std::pow(curve.yrm, 0.25)) / curve.Kir;
    base_not_positive = base <= 0.0;
    // A base that is not positive has no power: the curve then starts on its quarter-power part.
    curve.yA = base > 0.0 ? std::pow(base, 1.333) : 0.0;
    return curve;
}

// At y = yrm the quarter-power part gives pu / 2, and at y = 16 yrm it gives pu, since the fourth
// root of 16 is 2. Beyond that the cap holds p constant.
double fn_Weak_Rock_p(const Weak_Rock_Curve& curve, double y) {
    // With yA = 0 no deflection from zero up takes this branch.
    if (y < curve.yA) return curve.Kir * y;
    const double ratio = y / curve.yrm;
    // For y >= 0 this is met at y = 0 on a curve without a linear part. It only writes a line: the
    // power of zero then gives p = 0.
    if (ratio <= 0.0) Msg.Line(" ERROR 3");
    const double p = curve.pu / 2.0 * std::pow(ratio, 0.25);
    return p < curve.pu ? p : curve.pu;
}

namespace {

// Input error 16: no strength below the layer's first node.
void Report_Weak_Rock_Without_Strength() {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 16 ****");
        c->Line();
        c->Line("An error was detected when computing the p-y curve for weak rock.");
        c->Line("Problem:   The input value for the compressive strength of a weak rock was ");
        c->Line("           input as negative or zero (0).");
        c->Line();
        c->Line("Solution:  Check the depth values for soil layering and soil shear strength ");
        c->Line("           values and correct the input data.");
        c->Line();
    }
    Error_Stop("INP00016", 116);
}

// Input error 63: k_rm outside (0, 0.01]. The report adds the k_rm column of the input.
void Report_Krm_Out_Of_Range(int a, double x) {
    const std::string unit(fmt::Trim_Right(writers_values.Unit_Deflection));
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 63 ****");
        c->Line();
        c->Line("Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
        *c << "          or greater than 0.01 at depth = " << fmt::F0(3, x) << " " << unit;
        c->End_Line();
    }
    // From here on the text goes to the report alone; the run messages get only the problem.
    Rep << "Solution: Check the input values for layer " << fmt::I0(a);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("The input data are:");
    Rep.Line();
    Rep.Line("   Depth        k_rm   ");
    Rep << fmt::T(4) << unit;
    Rep.End_Line();
    Rep.Line("----------   ----------");
    // The count is held to Max_Soil_Points so that the listing stays within the soil point tables.
    const int n = soil_layers_values.i_Number_of_Depth_Points < Max_Soil_Points
                      ? soil_layers_values.i_Number_of_Depth_Points
                      : Max_Soil_Points;
    for (int k = 1; k <= n; ++k) {
        Write_Real_Value(X_Soil_Point(k), 10);
        Write_Spaces(3);
        Write_Real_Value(Krm_Soil(k), 10);
        Rep.End_Line();
    }
    Rep.Line();
    Error_Stop("INP00163", 163);
}

// Runtime error 22: no yrm to scale the curve with.
void Report_Yrm_Not_Positive(int a) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Runtime Error No. 22 ****");
        c->Line();
        c->Line("An error was detected when computing the p-y curve for weak rock. ");
        c->Line("Problem:  The input value for k_rm is less than or equal to zero. ");
        *c << "Solution: Check the input values for weak rock properties in soil layer " << fmt::I0(a);
        c->End_Line();
        c->Line();
    }
    Error_Stop("RUN00022", 222);
}

// Print fills this by position, and most members are doubles, so a changed order here would still
// compile there and print values under the wrong labels.
struct Weak_Rock_Print {
    int layer, index;
    double x, xg, b, gamma, qu, Eir, rqd, krm, alpha_r, xr, pm, ym;
    Weak_Rock_Curve curve;
};

// The labels show the curve before the multipliers; only the table points at the end include pm
// and ym.
void Print_Weak_Rock_Curve(const Weak_Rock_Print& s) {
    const bool si = PY_Units_SI();
    Rep.Blank_Lines(2);
    Rep.Line("p-y Curve Computed Using Weak Rock Criteria");
    Rep.Line();
    Write_PY_Depth_Labels(s.layer, s.x, s.xg, 12);
    if (si)
        Write_PY_Label("Pile diameter                       ", fmt::F(12, 3, s.b * 1000.0),
                       writers_values.Unit_Dimension);
    else
        Write_PY_Label("Pile diameter                       ", fmt::F(12, 3, s.b), writers_values.Unit_Deflection);
    // Outside SI the factor 1728 = 12^3 turns a weight per cubic inch into one per cubic foot:
    // 0.07 prints as 120.960.
    if (si)
        Write_PY_Label("Average effective unit weight  ", fmt::F(12, 5, s.gamma), writers_values.Unit_Unit_Weight);
    else
        Write_PY_Label("Average effective unit weight", fmt::F(12, 3, s.gamma * 1728.0),
                       writers_values.Unit_Unit_Weight);
    Write_PY_Label("Unconfined compressive strength", fmt::F(12, 3, s.qu), writers_values.Unit_Stress);
    Write_PY_Label("Eir                            ", fmt::F(12, 0, s.Eir), writers_values.Unit_Stress);
    Write_PY_Label("RQD                            ", fmt::F(12, 3, s.rqd), "%");
    Write_PY_Label("k_rm                           ", fmt::F(12, 5, s.krm));
    Write_PY_Label("Alpha_r                        ", fmt::F(12, 3, s.alpha_r));
    Write_PY_Label("Xr                             ", fmt::F(12, 3, s.xr), writers_values.Unit_Deflection);
    // K_ir is p over y: force per length squared, not the line load of p.
    Write_PY_Label("K_ir                           ", fmt::ES(12, 5, s.curve.Kir),
                   std::string(fmt::Trim_Right(writers_values.Unit_Line_Load)) + "^2");
    // Yu is worked out for the printout only, and the curve does not depend on it: b = 40 prints
    // 1.5.
    Write_PY_Label("Yu                             ", fmt::F(12, 5, 3.0 * s.b / 80.0), writers_values.Unit_Deflection);
    Write_PY_Label("Yrm                            ", fmt::F(12, 5, s.curve.yrm), writers_values.Unit_Deflection);
    Write_PY_Label("Y_A                            ", fmt::ES(12, 5, s.curve.yA), writers_values.Unit_Deflection);
    Write_PY_Label("Pu                             ", fmt::F(12, 3, s.curve.pu), writers_values.Unit_Line_Load);
    Write_PY_Label("p-multiplier                   ", fmt::F(12, 5, s.pm));
    Write_PY_Label("y-multiplier                   ", fmt::F(12, 5, s.ym));

    Write_PY_Table_Start(s.index, 0,
                         si ? "Weak rock p-y curve depth (m), no. p-y points on curve no. "
                            : "Weak rock p-y curve depth (in), no. p-y points on curve no. ");
    static constexpr double fractions[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    // y_end is the deflection at which the quarter-power part reaches pu.
    const double yA = s.curve.yA, y_end = 16.0 * s.curve.yrm;
    // Point 1 stays at zero and point 17 lies on the flat part. With yA = 0.01 and yrm = 0.1,
    // y_end is 1.6 and point 7 takes fractions[4] = 0.1, so it lies at 0.01 + 0.1 * 1.59 = 0.169.
    Write_PY_Points("for weak rock", [&](int k) {
        double yk = 0.0;
        if (k == 2) yk = yA;
        else if (k >= 3 && k <= 15) yk = yA + fractions[k - 3] * (y_end - yA);
        else if (k == 16) yk = y_end;
        else if (k == 17) yk = 20.0 * s.curve.yrm;
        // The curve is evaluated at the unscaled deflection, and the multipliers are applied to
        // the result, which matches what Secant does in reverse.
        return PY_Table_Point{yk * s.ym, fn_Weak_Rock_p(s.curve, yk) * s.pm};
    });
    Rep.Line();
}

// Run_PY_Criterion is given this type as its policy: Depth_At fills a Depth, and Secant and Print
// work from that stored result without looking up the soil again.
struct Weak_Rock_Criterion : PY_Criterion_Defaults {
    // The members have no initial values, so after Depth_At returns false only those set before
    // the failure can be read.
    struct Depth {
        double b, gamma, qu, Eir, rqd, krm, alpha_r, xr, pm, ym;
        bool at_interface, base_not_positive;
        Weak_Rock_Curve curve;
    };

    // The warnings in the order the depth values meet them.
    static void Warn_Strength(const Depth& d, bool si) {
        // Only the call whose flag matches the units of the run goes further, so calling with both
        // flags gives one set of warnings.
        if (d.at_interface || PY_Units_SI() != si) return;
        if (!si) {
            if (d.qu < 100.0) Add_Warning(-3071);
            if (d.qu > 1000.0) Add_Warning(-3072);
        } else {
            // These are the limits of 100 and 1000 psi expressed in kPa, at 6.895 kPa per psi.
            if (d.qu < 689.5) Add_Warning(-3073);
            if (d.qu > 6895.0) Add_Warning(-3074);
        }
    }
    static void Warn_Strain_Factor(const Depth& d) {
        if (d.krm < 5e-05) Add_Warning(-316);
        if (d.krm > 0.0005) Add_Warning(-317);
    }
    static void Warn_Base(const Depth& d) {
        if (d.base_not_positive) Msg.Line(" ERROR 2 BEFORE EQN 11");
    }
    // Gives the warnings of Depth_At again from the stored values, in the same order. A warning
    // added or moved in one place needs the same change in the other.
    static void Warn(const Depth& d) {
        Warn_Strength(d, false);
        Warn_Strength(d, true);
        Warn_Strain_Factor(d);
        Warn_Base(d);
    }

    // Each failed lookup or check returns false at once, so the order of the steps decides which
    // error is reported when several inputs are bad.
    static bool Depth_At(const PY_Point& pt, Depth& d, Pass&) {
        int a = pt.layer;
        // 1. Depths, multipliers and pile width.
        double x = pt.x_head;
        if (!PY_Multipliers_And_Width(pt, d.pm, d.ym, d.b)) return false;

        // 2-3. Strength, and its range away from layer interfaces.
        const double qu = d.qu = fn_c(x);
        if (errors_values.i_Error_Number > 0) return false;
        // The flag is shared state, so it is copied here and the later checks use the copy.
        d.at_interface = cohesive_values.b_AtNode != 0;
        // The two calls stand on either side of the check for zero strength: outside SI a strength
        // of zero is warned of before its error, while in SI the error returns first.
        Warn_Strength(d, false);
        if (!d.at_interface && qu <= 0.0) {
            Report_Rock_Strength_Not_Positive(a);
            return false;
        }
        Warn_Strength(d, true);

        // 4. RQD, initial modulus and the strength reduction.
        d.rqd = fn_RQD_at_Depth(x);
        if (errors_values.i_Error_Number > 0) return false;
        d.Eir = fn_Eir_at_Depth_X(a, x);
        if (errors_values.i_Error_Number > 0) return false;
        // An RQD of 0 leaves the strength whole, 50 gives about 0.667 and 100 about 0.333.
        d.alpha_r = 1.0 - 0.006666666667 * d.rqd;

        // 5. Only the layer's first node may lack strength (it may sit on an interface).
        if (!pt.first && qu < 1e-10) {
            // Reached by a later node on an interface, which the check above lets through whatever
            // its strength.
            Report_Weak_Rock_Without_Strength();
            return false;
        }

        // 6. Unit weight, printed only.
        d.gamma = fn_Avg_Unit_Weight_to_Depth_X(x);
        // A failure here still ends the depth, although the curve does not use gamma.
        if (errors_values.i_Error_Number > 0) return false;

        // 7. Strain factor.
        d.krm = fn_krm_at_Depth_X(x, a);
        if (d.krm <= 0.0 || d.krm > 0.01) {
            Report_Krm_Out_Of_Range(a, x);
            return false;
        }
        Warn_Strain_Factor(d);

        // 8-10. The curve at the depth below the top of the rock.
        d.xr = fn_Weak_Rock_Depth_Below_Rock_Top(a, x);
        d.base_not_positive = false;
        d.curve = Weak_Rock_Curve_At(d.alpha_r, qu, d.Eir, d.krm, d.b, d.xr, d.base_not_positive);
        // krm has passed its range check by now, so a yrm of zero or less comes from the width b.
        if (d.curve.yrm <= 0.0) {
            Report_Yrm_Not_Positive(a);
            return false;
        }
        // A first node on an interface with qu = 0 and a positive Eir gets this far: pu and the
        // base are 0, so the message is written and the depth is still accepted.
        Warn_Base(d);
        return true;
    }

    // 12. Secant modulus; the linear part gives K_ir itself, without multipliers
    // (also at no deflection when the curve has no linear part).
    static PY_Secant Secant(const PY_Point& pt, const Depth& d, const Curve&) {
        // Dividing by ym brings the pile's deflection back to the unscaled curve. With ym = 2, pm
        // = 0.5, pt.y = 0.4 and p(0.2) = 100, the modulus is 0.5 * 100 / 0.2 / 2 = 125, which is
        // the reduced p of 50 over 0.4.
        const double y = pt.y / d.ym;
        // The second test keeps a zero deflection away from the division below when yA is 0.
        if (y < d.curve.yA || y <= 0.0) return {d.curve.Kir};
        return {d.pm * fn_Weak_Rock_p(d.curve, y) / y / d.ym};
    }

    static void Print(const PY_Point& pt, const Depth& d, const Curve&) {
        Print_Weak_Rock_Curve({pt.layer, pt.i, pt.x_head, pt.x, d.b, d.gamma, d.qu, d.Eir, d.rqd, d.krm, d.alpha_r, d.xr,
                               d.pm, d.ym, d.curve});
    }
};

}  // namespace

void Compute_py_WeakRock(int& a) {
    // The value is written back to the shared options before the run starts, so it stays at 1 for
    // whatever reads it after this call.
    if (options_values.rd_Number_of_Cycles <= 0.0) options_values.rd_Number_of_Cycles = 1.0;
    Run_PY_Criterion<Weak_Rock_Criterion>(a);
}

}  // namespace varek
