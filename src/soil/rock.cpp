/*
 * Looks up rock properties at a depth by straight-line interpolation between tabulated points.
 * Layer a owns points 2a - 1 (its top) and 2a (its bottom): some functions go straight to that
 * pair, while the RQD and compressive strength look-ups search the whole list and have to settle
 * what holds where two layers meet. A failed look-up returns 0, which can also be a real value, so
 * the result alone doesn't tell failure from success. The intact modulus, Poisson's ratio and rock
 * mass modulus functions also reset i_Error_Number to 0 when they succeed, so an earlier error has
 * to be acted on before the next of them is called.
 */
#include "soil/rock.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/writers.hpp"
#include "input/soil_layers.hpp"
#include "soil/cohesive.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// Caps the count at the table size, so the searches below stay within Max_Soil_Points even when
// the stored count is larger. A count of zero passes through unchanged, and the callers have to
// cope with it.
int Depth_Points() {
    return soil_layers_values.i_Number_of_Depth_Points < Max_Soil_Points ? soil_layers_values.i_Number_of_Depth_Points
                                                                         : Max_Soil_Points;
}

// Same cap for the layer tables; the interface search in fn_HB_qu_at_Depth_X reads layer above + 1
// up to this limit.
int Layers() {
    return soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                   : Max_Soil_Layers;
}

std::string Unit_Word() { return std::string(fmt::Trim_Right(writers_values.Unit_Deflection)); }

const char* Logical(bool b) { return b ? "T" : "F"; }

void Report_Below_RQD_Profile(double x) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 31 ****");
        c->Line();
        c->Line("An error was detected that is related to an incompatibility");
        c->Line("between the input data defining the embedment of the pile and");
        c->Line("the maximum depth of the soil shear strength data.");
        c->Line();
        *c << "Problem:  The value for a pile station depth is " << fmt::ES(12, 4, x);
        c->End_Line();
        c->Line("This depth is below the deepest extent of the input data for");
        c->Line("RQD versus depth.");
        c->Line();
        c->Line("Solution:  Revise the input data by either extending the ");
        c->Line("maximum depth for RQD or shorten the pile to correct this ");
        c->Line("problem.");
        c->Line();
    }
    Error_Stop("INP00031", 131);
}

void Report_RQD_Out_Of_Range(double rqd) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 49 ****");
        c->Line();
        c->Line("Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
        c->Line("was found to be invalid because it was either less than zero or more than ");
        c->Line("100 percent.");
        c->Line();
        c->Line("Solution:  Check your input data and revise in the data for RQD.");
        c->Line();
        *c << "The interpolated value of RQD = " << fmt::ES(12, 4, rqd) << " %";
        c->End_Line();
        c->Line();
    }
    Error_Stop("INP00049", 149);
}

void Report_Weak_Rock_Layer_Without_Thickness() {
    Error_Stop("RUN00020", 220);
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Runtime Error No. 20 ****");
        c->Line();
        c->Line("Problem:  The top and bottom elevations for weak rock layer are equal.");
        c->Line("Solution: Correct the input data for elevations defining weak rock layer.");
        c->Line();
    }
}

void Report_Below_Rock_Strength_Profile(double x, double deepest) {
    for (Channel* c : {&Rep, &Msg}) {
        // The two channels break the lines at different places and differ slightly in wording, so
        // a change to the message has to be made in both branches.
        const bool report = c == &Rep;
        c->Line("**** Input Data Error No. 5 ****");
        c->Line();
        if (report) {
            c->Line("An error was detected that is related to an incompatibility between ");
            c->Line("the input data defining pile embedment depth and values of uniaxial ");
            c->Line("compressive strength of rock versus depth.");
        } else {
            c->Line("An error was detected that is related to an incompatibility ");
            c->Line("between the input data defining pile embedment depth and rock ");
            c->Line("uniaxial compressive strength values versus depth.");
        }
        c->Line();
        *c << "Problem:  The value for a pile station depth is " << fmt::F0(4, x) << " " << Unit_Word();
        c->End_Line();
        c->Line("This depth is below the deepest extent of the input curve for ");
        *c << "uniaxial compressive strength versus depth at " << fmt::F0(4, deepest) << " " << Unit_Word();
        c->End_Line();
        c->Line();
        if (report) {
            c->Line("Solution:  Please revise the input data by either extending the ");
            c->Line("maximum depth for uniaxial compressive strength or shorten the ");
        } else {
            c->Line("Solution:  Please revise the input data by either extending ");
            c->Line("the maximum depth for uniaxial compressive strength or shorten the ");
        }
        c->Line("pile to be entirely within the defined soil layers.");
        c->Line();
    }
    Error_Stop("INP00005", 105);
}

void Report_Zero_Strength_Increment(double x) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 60 ****");
        c->Line();
        c->Line("An error was found in the strength of soil input data when interpolating ");
        c->Line("to obtain values of cohesion or uniaxial compressive strength.");
        c->Line();
        c->Line("Problem:  The depth increment between the upper and lower soil depths in a ");
        *c << "layer is zero. The depth of computation is " << fmt::F0(3, x);
        c->End_Line();
        c->Line();
        c->Line("Solution:  Examine the program output file to find the depth in question");
        c->Line("and correct the soil layer depth values. ");
        c->Line();
    }
    Error_Stop("INP00060", 160);
}

// Free-format lines: a leading blank, reals in scientific form.
std::string Free(double v) { return " " + fmt::Format(fmt::ES(15, 7, v)); }

void Report_Rock_Class_Pair_Without_Rule(double x, int class_above, int class_below, int i, bool at_tip) {
    // Returns 0 for a layer number outside the table, because the numbers passed in are worked out
    // from a point index and may have no layer behind them.
    const auto code_of = [](int layer) {
        return layer >= 1 && layer <= Max_Soil_Layers ? i_SoilLayer_py_Type(layer) : 0;
    };
    Rep.Blank_Lines(2);
    Rep.Line(" ***** Runtime Error No. 30 *****");
    Rep.Line();
    Rep.Line(" Error in fn_HB_qu_at_Depth_X, please report this error and your data file by email to"
             " technical support");
    Rep.Line();
    Rep << " X value for f(qu) = " << Free(x);
    Rep.End_Line();
    Rep.Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
    Rep << " Soil type above        = " << fmt::I0(class_above);
    Rep.End_Line();
    Rep << " Soil type below        = " << fmt::I0(class_below);
    Rep.End_Line();
    Rep << " cohesionless           = " << fmt::I0(Soil_Class_Cohesionless);
    Rep.End_Line();
    Rep << " cohesive               = " << fmt::I0(Soil_Class_Cohesive);
    Rep.End_Line();
    Rep << " JBOT index             = " << fmt::I0(i) << " = index number of strength value below depth in question";
    Rep.End_Line();
    Rep << " At tip condition       = " << Logical(at_tip) << ", T = true, F = false";
    Rep.End_Line();
    // Two points per layer turn the point index into layer numbers: i = 6 is the bottom of layer
    // 3, so the codes of layers 3 and 4 are printed.
    Rep << " i_SoilLayer_py_Type(JBOT/2)          = " << fmt::I0(code_of(i / 2));
    Rep.End_Line();
    Rep << " i_SoilLayer_py_Type(JBOT/2+1)        = " << fmt::I0(code_of(i / 2 + 1));
    Rep.End_Line();
    Error_Stop("RUN00024", 230);
}

// Soil class of layer a for the massive-rock strength at an interface: as the cohesive
// look-up, except that only the listed cohesionless models count as such ("HyLiqSnd"
// and "Piedmont" have no class here). c decides "Cem Silt".
int Rock_Interface_Class(int a, double c) {
    // The range test comes before the table is read; a layer number outside it is treated as code
    // 0.
    const int code = a >= 1 && a <= Max_Soil_Layers ? i_SoilLayer_py_Type(a) : 0;
    if (code == Soil_Model_HyLiqSnd || code == Soil_Model_Piedmont) return Soil_Class_None;
    return fn_Soil_Class_of_Layer(a, c);
}

// Massive-rock errors 83 to 89: stored directly, no error stop.
void Write_Massive_Rock_Input_Error(int n, const char* problem, int a) {
    // First of three steps that build one message: this heading, then the depth or value lines,
    // then Finish_Massive_Rock_Input_Error, which stores the error code. The n given here and the
    // n given there have to be the same.
    for (Channel* c : {&Rep, &Msg}) {
        c->Blank_Lines(2);
        *c << "***** Input Error No. " << fmt::I0(n) << " *****";
        c->End_Line();
        c->Line();
        *c << problem << fmt::I0(a) << ".";
        c->End_Line();
        c->Line();
    }
}

void Write_Layer_Depth_Lines(double top, double bottom, const double* node) {
    for (Channel* c : {&Rep, &Msg}) {
        *c << "Top depth of layer         = ," << fmt::F0(3, top) << " " << writers_values.Unit_Deflection;
        c->End_Line();
        *c << "Bottom depth of layer      = ," << fmt::F0(3, bottom) << " " << writers_values.Unit_Deflection;
        c->End_Line();
        // The node depth is passed only when it is part of the problem (errors 83 and 87). For a
        // layer without thickness the pointer is null and a blank line takes its place.
        if (node != nullptr) {
            *c << "Nodal point depth of layer = ," << fmt::F0(3, *node) << " " << writers_values.Unit_Deflection;
            c->End_Line();
        } else {
            c->Line();
        }
    }
}

void Write_Interpolated_Value_Line(const char* label, double v) {
    for (Channel* c : {&Rep, &Msg}) {
        *c << label << fmt::ES(10, 3, v);
        c->End_Line();
    }
}

void Finish_Massive_Rock_Input_Error(int n) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("Please revise the input data for this layer.");
        c->Line();
    }
    // Error 83 is stored as 183. The text alone doesn't mark the failure: without this code the 0
    // returned afterwards would pass for a computed value.
    errors_values.i_Error_Number = 100 + n;
}

}  // namespace

// fn_HB_qu_at_Depth_X returns what the table gives without testing its sign, so a strength of zero
// or less has to be tested for by the code that uses it; this is the report for that case.
void Report_Rock_Strength_Not_Positive(int a) {
    for (Channel* c : {&Msg, &Rep}) {
        c->Line("**** Input Data Error No. 62 ****");
        c->Line();
        c->Line("Problem:   The input value for compressive strength is less than or equal to zero.");
        c->Line();
        *c << "Solution:  Check the input values for layer " << fmt::I0(a);
        c->End_Line();
    }
    Error_Stop("INP00062", 162);
}

// The search takes the first point, from the second on, that is at or below x, and interpolates
// from the point before it. With RQD 40 at depth 0 and 80 at depth 100, x = 25 gives 40 + 40 / 100
// * 25 = 50. A depth above the first point is extrapolated along the first segment.
double fn_RQD_at_Depth(double& depth) {
    const double x = fn_Property_Depth(depth);
    const int n = Depth_Points();
    int i = 0;
    for (int j = 2; j <= n; ++j) {
        if (x <= X_Soil_Point(j)) {
            i = j;
            break;
        }
    }
    // Zero means the search found nothing: x is deeper than the last point, or the list has fewer
    // than two points.
    if (i == 0) {
        Report_Below_RQD_Profile(x);
        return 0.0;
    }

    double rqd = 0.0;
    // Nothing lies below the deepest point to average with, so this case comes before the
    // interface test.
    if (x == X_Soil_Point(n)) {
        rqd = RQD_Soil(i);
    } else if (x == X_Soil_Point(i)) {
        // Where two points share a depth the search stops at the first, the upper layer's bottom,
        // so i + 1 is the lower layer's top. The test i < n keeps that index inside the list.
        if (i < n && fn_Points_Meet(i)) {
            const double above = RQD_Soil(i), below = RQD_Soil(i + 1);
            // A zero counts as no value for that side instead of pulling the mean down: 60 above
            // and 0 below give 60, not 30, while 60 and 80 give 70. Zeros on both sides give 0.
            if (below < 1e-20)
                rqd = above;
            else if (above < 1e-20)
                rqd = below;
            else
                rqd = (above + below) * 0.5;
        } else {
            rqd = RQD_Soil(i);
        }
    } else {
        const double dx = X_Soil_Point(i) - X_Soil_Point(i - 1);
        // Above a first layer of no thickness there is no slope to extrapolate with.
        rqd = dx > 0.0 ? RQD_Soil(i - 1) + (RQD_Soil(i) - RQD_Soil(i - 1)) / dx * (x - X_Soil_Point(i - 1))
                       : RQD_Soil(i);
    }

    // Extrapolation above the first point can leave the range even when the entered values are
    // inside it: 10 at depth 10 and 60 at depth 20 give -40 at depth 0.
    if (rqd < 0.0 || rqd > 100.0) {
        Report_RQD_Out_Of_Range(rqd);
        return 0.0;
    }
    return rqd;
}

// Works from the layer's own top and bottom, not from the point list, and takes x as given,
// without the depth conversion the other look-ups start with.
double fn_Eir_at_Depth_X(int& a, double& x) {
    if (XLayerTop(a) == XLayerBottom(a)) {
        Report_Weak_Rock_Layer_Without_Thickness();
        return 0.0;
    }
    return fn_Layer_Linear(a, x, K_Soil_Top(a), K_Soil_Bottom(a));
}

double fn_krm_at_Depth_X(double& depth, int& a) {
    const double x = fn_Property_Depth_In_Layer(a, depth);
    const int n = Depth_Points();
    // Stays at n when no segment holds x, that is, at or above the first point or below the last.
    int i = n;
    if (n < 2) {
        i = 1;
    } else {
        for (int j = 2; j <= n; ++j) {
            // The upper end is excluded, so two points at the same depth can't form a matching
            // segment, and a depth on an interface finds the upper layer's bottom point.
            if (X_Soil_Point(j - 1) < x && x <= X_Soil_Point(j)) {
                i = j;
                break;
            }
        }
    }
    if (n >= 1 && x == X_Soil_Point(n)) return Krm_Soil(n);
    if (x == X_Soil_Point(i)) {
        // i < n is tested first because i + 1 is read next. A value of zero below counts as not
        // given, and the upper layer's value stands.
        if (i < n && !fn_At_Pile_Tip(x) && fn_Points_Meet(i) &&
            Krm_Soil(i + 1) > 0.0)
            return Krm_Soil(i + 1);
        return Krm_Soil(i);
    }
    // The search result has served its purpose by now: the line runs between the two points of
    // layer a, for layer 3 points 5 and 6, and is extended when x lies outside them.
    const double top = X_Soil_Point(2 * a - 1), bottom = X_Soil_Point(2 * a);
    if (bottom == top) return Krm_Soil(2 * a - 1);  // no thickness, no slope
    return Krm_Soil(2 * a - 1) + (Krm_Soil(2 * a) - Krm_Soil(2 * a - 1)) / (bottom - top) * (x - top);
}

double fn_HB_qu_at_Depth_X(double& depth) {
    const double x = fn_Property_Depth(depth);
    const int n = Depth_Points();

    bool at_interface = false;
    // The first and last points are left out because neither has a layer on both sides. Depths are
    // compared within 1e-6, since a computed depth seldom equals an entered one exactly.
    for (int j = 2; j <= n - 1; ++j)
        if (std::fabs(x - X_Soil_Point(j)) <= 1e-6) at_interface = true;
    cohesive_values.b_AtNode = at_interface ? -1 : 0;
    const bool at_tip = fn_At_Pile_Tip(x);

    int i = n;
    if (n < 2) {
        i = 1;
    } else {
        for (int j = 2; j <= n; ++j) {
            // The same tolerance as in the interface test keeps the two in step: with an interface
            // at 120, x = 120.0000005 still finds the upper layer's bottom point and not one
            // further down, which the code for interfaces relies on.
            if (x <= X_Soil_Point(j) + 1e-6) {
                i = j;
                break;
            }
        }
    }
    const double deepest = n >= 1 ? X_Soil_Point(n) : 0.0;
    // An empty list ends here too, before point n is read.
    if (n < 1 || x > deepest + 1e-6) {
        Report_Below_Rock_Strength_Profile(x, deepest);
        return 0.0;
    }
    // Returned before the interface code, which would read point i + 1.
    if (std::fabs(x - deepest) <= 1e-6) return Qu_Rock_Soil(n);

    // On an interior point: find the interface between layers above and above + 1 that it is.
    const int layers = Layers();
    int above = 1;
    bool found = false;
    if (at_interface) {
        for (; above + 1 <= layers; ++above) {
            // Both boundaries have to lie at x. If layer 1 ends at 100 and layer 2 starts at 120,
            // neither depth is an interface.
            if (std::fabs(x - XLayerBottom(above)) < 1e-6 && std::fabs(x - XLayerTop(above + 1)) < 1e-6) {
                found = true;
                break;
            }
        }
        // The entered top of a layer below a gap is no interface: read the strength along
        // the profile there.
        if (!found) cohesive_values.b_AtNode = 0;
    }

    if (!found) {
        // i is 1 only when the list holds a single point. The increment is then set to zero, which
        // leads to error 60 instead of a read of point 0.
        const double dz = i >= 2 ? X_Soil_Point(i) - X_Soil_Point(i - 1) : 0.0;
        if (dz <= 0.0) {
            Report_Zero_Strength_Increment(x);
            return 0.0;
        }
        // With 1000 at depth 0 and 3000 at depth 20, x = 5 gives 1000 + 5 * 2000 / 20 = 1500.
        return Qu_Rock_Soil(i - 1) + (x - X_Soil_Point(i - 1)) * (Qu_Rock_Soil(i) - Qu_Rock_Soil(i - 1)) / dz;
    }

    // At an interface: i is the bottom of the upper layer, i + 1 the top of the lower.
    if (at_tip) return Qu_Rock_Soil(i);

    const double c_above = Cohesion_Soil(i), c_below = Cohesion_Soil(i + 1);
    const double q_above = Qu_Rock_Soil(i), q_below = Qu_Rock_Soil(i + 1);
    const int A = Rock_Interface_Class(above, c_above);
    const int B = Rock_Interface_Class(above + 1, c_below);
    const int C = Soil_Class_Cohesive, R = Soil_Class_Rock;
    if (A == C) {
        if (B == C) return (c_above + q_below) * 0.5;
        // Uniaxial compressive strength is twice the cohesion, so the cohesion is doubled before
        // it is averaged with the rock's strength: 50 above and 900 below give (100 + 900) / 2 =
        // 500.
        if (B == R) return (2.0 * c_above + q_below) * 0.5;
    } else if (A == R) {
        if (B == C) return (2.0 * c_below + q_above) * 0.5;
        if (B == R) return (q_above + q_below) * 0.5;
    }
    // Beside a layer that is neither cohesive nor rock (cohesionless, user curves, elastic
    // subgrade, or a model without a class here, as "Piedmont" or frozen soil) the
    // strength is that of the cohesive or rock side.
    const bool strength_above = A == C || A == R, strength_below = B == C || B == R;
    if (strength_above && !strength_below) return q_above;
    if (!strength_above && strength_below) return q_below;
    // Pairs with both sides cohesive or rock have returned above, and so have those with just one,
    // which leaves pairs with neither, such as two cohesionless layers.
    Report_Rock_Class_Pair_Without_Rule(x, A, B, i, at_tip);
    return 0.0;
}

double fn_Ei_MassRock_at_Depth_X(int& a, double& depth) {
    const double x = fn_Property_Depth_In_Layer(a, depth);
    const double top = X_Soil_Point(2 * a - 1), bottom = X_Soil_Point(2 * a);
    // Only the bottom is tested: a depth above the layer's top is extrapolated along the layer's
    // line. The thickness test protects the division below.
    if (x > bottom || bottom - top <= 0.0) {
        errors_values.i_Error_Number = 99;
        return 0.0;
    }
    errors_values.i_Error_Number = 0;
    return Ei_Rock_Soil(2 * a - 1) + (x - top) * (Ei_Rock_Soil(2 * a) - Ei_Rock_Soil(2 * a - 1)) / (bottom - top);
}

double fn_Poisson_Ratio_at_Depth(double& depth, int& a) {
    double x = fn_Property_Depth_In_Layer(a, depth);
    const double top = X_Soil_Point(2 * a - 1), bottom = X_Soil_Point(2 * a);
    // This test comes before the one for thickness, so a layer with top and bottom both at 100
    // gives error 83 at depth 90 and error 84 only at depth 100.
    if (x < top || x > bottom) {
        Write_Massive_Rock_Input_Error(83, "The nodal point depth is out-of-range for Poisson's ratio for layer ", a);
        Write_Layer_Depth_Lines(top, bottom, &x);
        Finish_Massive_Rock_Input_Error(83);
        return 0.0;
    }
    if (bottom - top <= 0.0) {
        Write_Massive_Rock_Input_Error(
            84, "The depth range for Poisson's ratio is less than or equal to zero for layer ", a);
        Write_Layer_Depth_Lines(top, bottom, nullptr);
        Finish_Massive_Rock_Input_Error(84);
        return 0.0;
    }
    const double v = Poisson_Soil(2 * a - 1) + (x - top) * (Poisson_Soil(2 * a) - Poisson_Soil(2 * a - 1)) / (bottom - top);
    // Both limits are refused. Values between two valid entries are valid, so this fires only
    // where an entry is out of range, and only near it: 0.2 at the top and 0.6 at the bottom fail
    // from about three quarters of the way down, where the line reaches 0.5.
    if (v <= 0.0 || v >= 0.5) {
        const int n = v <= 0.0 ? 85 : 86;
        Write_Massive_Rock_Input_Error(
            n,
            n == 85 ? "The interpolated value for Poisson's ratio is less than or equal to zero for layer "
                    : "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
            a);
        Write_Interpolated_Value_Line("Interpolated value of Poisson's ratio = ", v);
        Finish_Massive_Rock_Input_Error(n);
        return 0.0;
    }
    errors_values.i_Error_Number = 0;
    return v;
}

// Makes the same checks in the same order as fn_Poisson_Ratio_at_Depth, under its own error
// numbers; a change to one usually belongs in the other.
double fn_Rock_Mass_Modulus_at_Depth(int& a, double& depth) {
    double x = fn_Property_Depth_In_Layer(a, depth);
    const double top = X_Soil_Point(2 * a - 1), bottom = X_Soil_Point(2 * a);
    if (x < top || x > bottom) {
        Write_Massive_Rock_Input_Error(87, "The nodal point depth is out-of-range for rock mass modulus for layer ", a);
        Write_Layer_Depth_Lines(top, bottom, &x);
        Finish_Massive_Rock_Input_Error(87);
        return 0.0;
    }
    if (bottom - top <= 0.0) {
        Write_Massive_Rock_Input_Error(
            88, "The depth range for rock mass modulus is less than or equal to zero for layer ", a);
        Write_Layer_Depth_Lines(top, bottom, nullptr);
        Finish_Massive_Rock_Input_Error(88);
        return 0.0;
    }
    const double v = Erm_Soil(2 * a - 1) + (x - top) * (Erm_Soil(2 * a) - Erm_Soil(2 * a - 1)) / (bottom - top);
    // Zero is let through, unlike for Poisson's ratio. A returned 0 can therefore be a valid
    // result or a failure, and only i_Error_Number tells them apart: 0 on success, 187 to 189
    // otherwise.
    if (v < 0.0) {
        Write_Massive_Rock_Input_Error(89, "The interpolated value for rock mass modulus is less than zero for layer ",
                                       a);
        Write_Interpolated_Value_Line("Interpolated value of rock mass modulus = ", v);
        Finish_Massive_Rock_Input_Error(89);
        return 0.0;
    }
    errors_values.i_Error_Number = 0;
    return v;
}

}  // namespace varek
