/*
 * Reads clay and rock strength, and the strain and curve parameters that go with it, from the soil
 * profile at a given depth, and supplies default values where they depend on strength alone. The
 * point readers find the first profile point at or below the depth, interpolate up to it, and
 * apply their own rules where two layers meet or the pile tip rests. Strength at an interface also
 * depends on the soil classes of both layers, while the average strength integrates the profile
 * downwards from its first point. Bad depths are reported and raise a stop, after which a value is
 * still returned. The strength and layer value readers leave flags and point indices in
 * cohesive_values, which is reset between runs.
 */
#include "soil/cohesive.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// Caps the entered count at the table size, so that loops up to this number stay inside the
// profile arrays.
int Depth_Points() {
    return soil_layers_values.i_Number_of_Depth_Points < Max_Soil_Points ? soil_layers_values.i_Number_of_Depth_Points
                                                                         : Max_Soil_Points;
}

std::string Unit_Word() { return std::string(fmt::Trim_Right(writers_values.Unit_Deflection)); }

const char* Logical(bool b) { return b ? "T" : "F"; }

// Both depths are printed in internal lengths with the deflection unit beside them, without
// conversion to feet. The stop is raised after both channels have the full text.
void Report_Below_Strength_Profile(double x, double deepest) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 5 ****");
        c->Line();
        c->Line("An error was detected that is related to an incompatibility between ");
        c->Line("the input data defining pile embedment depth and values of shear ");
        c->Line("strength of soil versus depth.");
        c->Line();
        *c << "Problem:  The value for a pile station depth is " << fmt::F0(4, x) << " " << Unit_Word();
        c->End_Line();
        c->Line("          This depth is below the deepest extent of the input curve for ");
        *c << "          shear strength of soil versus depth at " << fmt::F0(4, deepest) << " " << Unit_Word();
        c->End_Line();
        c->Line();
        c->Line("Solution: Please revise the input data by either extending the ");
        c->Line("          maximum depth for shear strength of soil or shorten the ");
        c->Line("          pile to be entirely within the defined soil layers.");
        c->Line();
    }
    Error_Stop("INP00005", 105);
}

void Report_Zero_Depth_Increment(double x) {
    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 60 ****");
        c->Line();
        c->Line("An error was found in the strength of soil input data when interpolating ");
        c->Line("to obtain values of cohesion or uniaxial compressive strength.");
        c->Line();
        c->Line("Problem:  The depth increment between the upper and lower soil depths in a ");
        *c << "          layer is zero. The depth of computation is " << fmt::F0(3, x) << " " << Unit_Word();
        c->End_Line();
        c->Line();
        c->Line("Solution: Examine the program output file to find the depth in question");
        c->Line("          and correct the soil layer depth values. ");
        c->Line();
    }
    Error_Stop("INP00060", 160);
}

void Report_Class_Pair_Without_Rule(double x, int class_above, int class_below, int a, int k, bool at_tip) {
    Rep.Blank_Lines(2);
    Rep.Line(" ***** Runtime Error No. 30 *****");
    Rep.Line();
    Rep.Line("Error in fn_c, please report by email to technical support ");
    Rep.Line();
    Rep << "X depth value for f(c) = " << fmt::F(6, 2, x) << " inches = " << fmt::F(6, 2, x / 12.0) << " ft";
    Rep.End_Line();
    Rep.Line("Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
    Rep << "Soil type above        = " << fmt::I0(class_above) << " = " << Layer_Model_Name(a);
    Rep.End_Line();
    Rep << "Soil type below        = " << fmt::I0(class_below) << " = " << Layer_Model_Name(a + 1);
    Rep.End_Line();
    Rep << "cohesionless           = " << fmt::I0(Soil_Class_Cohesionless);
    Rep.End_Line();
    Rep << "cohesive               = " << fmt::I0(Soil_Class_Cohesive);
    Rep.End_Line();
    Rep << "JBOT index             = " << fmt::I0(k) << " = index number of strength value below depth in question";
    Rep.End_Line();
    Rep << "At tip condition       = " << Logical(at_tip) << ", T = true, F = false";
    Rep.End_Line();
    // Layer a owns points 2a - 1 and 2a, so an even k is the bottom of layer k / 2. For k = 4 the
    // two layers are 2 and 3.
    const int la = k / 2, lb = k / 2 + 1;
    // The lower layer can be one past the table, so the index is checked before the read and 0 is
    // printed instead.
    const auto code_of = [](int layer) {
        return layer >= 1 && layer <= Max_Soil_Layers ? i_SoilLayer_py_Type(layer) : 0;
    };
    Rep << "i_SoilLayer_py_Type(JBOT/2)   = " << fmt::I0(code_of(la));
    Rep.End_Line();
    Rep << "i_SoilLayer_py_Type(JBOT/2+1) = " << fmt::I0(code_of(lb));
    Rep.End_Line();
    Error_Stop("RUN00024", 230);
}

// Strength at an interface from the pair (upper class, lower class); no_rule marks a
// pair that has no rule.
double Interface_Strength(int upper, int lower, double ca, double cb, bool& no_rule) {
    // Cleared first, so the caller gets a defined flag on every return path.
    no_rule = false;
    const int C = Soil_Class_Cohesive, S = Soil_Class_Cohesionless, R = Soil_Class_Rock;
    if (upper == C) {
        if (lower == C) return (ca + cb) * 0.5;
        if (lower == S) return ca;
        // Between clay and rock the clay value counts double before the mean is taken: 10 over 100
        // gives (20 + 100) / 2 = 60. The rock over clay case below mirrors this, so the two must
        // be changed together.
        if (lower == R) return (2.0 * ca + cb) * 0.5;
    } else if (upper == S) {
        // Sand contributes no strength, so the other side stands alone, and two sand layers give
        // 0.
        if (lower == C || lower == R) return cb;
        if (lower == S) return 0.0;
    } else if (upper == R) {
        if (lower == C) return (2.0 * cb + ca) * 0.5;
        if (lower == S) return ca;
        if (lower == R) return (ca + cb) * 0.5;
    }
    // A layer whose criterion reads no strength (user curves, elastic subgrade, or no
    // criterion at all, as frozen soil) leaves the interface to the other side.
    const auto reads_strength = [=](int c) { return c == C || c == S || c == R; };
    // A lower class outside the three falls through the chain above without returning and is
    // settled here.
    if (reads_strength(upper) && !reads_strength(lower)) return ca;
    if (!reads_strength(upper) && reads_strength(lower)) return cb;
    no_rule = true;  // neither side reads a strength: no criterion asks for it there
    return 0.0;
}

}  // namespace

// Maps a layer's model name to the class that the interface rules work with. c matters for "Cem
// Silt" alone: a positive strength makes it cohesive, zero makes it cohesionless. Since fn_c
// passes the strength at the interface, the same layer may be classed differently at its top and
// at its bottom. A model name absent from these lists gets Soil_Class_None, which the interface
// rule treats as reading no strength, so a new strength-based model must be added here.
int fn_Soil_Class_of_Layer(int a, double c) {
    const std::string name = Layer_Model_Name(a);
    const auto is = [&name](const char* n) { return fmt::Same_Text(name, n); };
    if (is("SoftClay") || is("StfClyBW") || is("StfClyAW") || is("StfClyAK") || is("SoftClyJ"))
        return Soil_Class_Cohesive;
    if (is("Sand") || is("API Sand") || is("Liq Sand") || is("KS Loess") || is("HyLiqSnd") || is("Piedmont"))
        return Soil_Class_Cohesionless;
    if (is("WeakRock") || is("Vuggy LS") || is("MassRock")) return Soil_Class_Rock;
    if (is("User p-y")) return Soil_Class_User_py;
    if (is("Elast SG")) return Soil_Class_Elastic_Subgrade;
    if (is("Cem Silt")) return c > 0.0 ? Soil_Class_Cohesive : Soil_Class_Cohesionless;
    return Soil_Class_None;
}

// Returns the strength at one depth in stages: locate the profile point, settle the deepest point,
// look for a true layer interface, then either interpolate or combine the two sides by class.
// b_AtNode ends as -1 when the depth is on an interface between touching layers and as 0 when it
// is interpolated. At the deepest point and on the error path for a depth below the profile, it
// keeps what the point test gave it.
double fn_c(double& depth) {
    const double x = fn_Property_Depth(depth);
    // Read at every node of every iteration: through const views, which a read does not touch.
    const auto& X_Soil_Point = std::as_const(varek::X_Soil_Point);
    const auto& Cohesion_Soil = std::as_const(varek::Cohesion_Soil);
    const int n = Depth_Points();

    bool at_interface = false;
    // The first and last points are left out because no layer meets another there.
    for (int k = 2; k <= n - 1; ++k)
        if (std::fabs(x - X_Soil_Point(k)) <= 1e-6) at_interface = true;
    cohesive_values.b_AtNode = at_interface ? -1 : 0;
    const bool at_tip = fn_At_Pile_Tip(x);

    int k = 0;
    for (int j = 2; j <= n; ++j) {
        // The tolerance matches the interface test above. Without it, a depth a rounding error
        // below point k would select k + 1, and the interface code would take the wrong pair of
        // points.
        if (x <= X_Soil_Point(j) + 1e-6) {
            k = j;
            break;
        }
    }
    if (k == 0) {
        // Also reached with fewer than two points, when there is no segment to search; the deepest
        // depth is then read only if a point exists.
        Report_Below_Strength_Profile(x, n >= 1 ? X_Soil_Point(n) : 0.0);
        return 0.0;
    }
    // Leaving here for the last point also keeps the later read of point k + 1 within the profile.
    if (std::fabs(x - X_Soil_Point(n)) <= 1e-6) return Cohesion_Soil(n);

    // On an interior point: find the interface between layers a and a + 1 that it is.
    const int layers = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                               : Max_Soil_Layers;
    int a = 1;
    bool found = false;
    if (at_interface) {
        for (; a + 1 <= layers; ++a) {
            // Both the bottom of a and the top of a + 1 must be at this depth. A profile point
            // alone does not prove that two layers touch.
            if (std::fabs(x - XLayerBottom(a)) < 1e-6 && std::fabs(x - XLayerTop(a + 1)) < 1e-6) {
                found = true;
                break;
            }
        }
        // The entered top of a layer below a gap is no interface: read the strength along the
        // profile there like at any other depth.
        if (!found) cohesive_values.b_AtNode = 0;
    }

    if (!found) {
        const double dx = X_Soil_Point(k) - X_Soil_Point(k - 1);
        // For k above 2 the search has already placed point k - 1 above the depth and point k at
        // or below it, so a zero or negative increment can come only from points 1 and 2.
        if (dx <= 0.0) {
            Report_Zero_Depth_Increment(x);
            return 0.0;
        }
        // With 5 at depth 0 and 10 at depth 100, a depth of 40 gives 5 + 40 * 5 / 100 = 7.
        return Cohesion_Soil(k - 1) + (x - X_Soil_Point(k - 1)) * (Cohesion_Soil(k) - Cohesion_Soil(k - 1)) / dx;
    }

    // At an interface: k is the bottom point of the upper layer.
    const double ca = Cohesion_Soil(k);
    const double cb = Cohesion_Soil(k + 1);
    const int class_above = fn_Soil_Class_of_Layer(a, ca);
    const int class_below = fn_Soil_Class_of_Layer(a + 1, cb);
    // A tip resting on the interface takes the upper layer's strength, whatever the class pair, so
    // the rules below are not consulted.
    if (at_tip) return ca;

    bool no_rule = false;
    const double c = Interface_Strength(class_above, class_below, ca, cb, no_rule);
    if (no_rule) {
        Report_Class_Pair_Without_Rule(x, class_above, class_below, a, k, at_tip);
        return 0.0;
    }
    return c;
}

// Integrates strength by trapezoids down to x and divides by the depth below ground surface. The
// sum begins at point 1, so the result is the mean over that depth when point 1 lies at the ground
// surface. Above the ground the answer is 0. Here x is compared with the points as given, without
// the fn_Property_Depth step of the point readers.
double fn_Avg_Cohesion_to_Depth_X(double& x) {
    if (x < soil_layers_values.X_Ground_Surface) return 0.0;
    const double d = x - soil_layers_values.X_Ground_Surface;
    const int n = Depth_Points();
    // At the surface the averaging depth is practically zero and would be a divisor below, so the
    // local strength is used.
    if (n >= 2 && d < 1e-6) return fn_c(x);

    double sum = 0.0;
    for (int k = 2; k <= n; ++k) {
        const double x1 = X_Soil_Point(k - 1), x2 = X_Soil_Point(k);
        const double c2 = Cohesion_Soil(k);
        // Across a gap between layers there is no profile to interpolate, so the value at its
        // lower end is used over its whole height.
        const double c1 = fn_Gap_Above_Point(k) ? c2 : Cohesion_Soil(k - 1);
        if (x2 <= x) {
            // Dividing each slice by d keeps sum a running average. With 10 at 0, 20 at 100 and 20
            // at 200, x = 150 gets 10 from the first slice and 6.667 from the part slice, 16.667
            // in all.
            sum += (c2 + c1) * 0.5 * (x2 - x1) / d;
            continue;
        }
        if (x2 - x1 >= 1e-6) {
            const double s = x - x1;
            // 2 * c1 plus the slope times s is c1 plus the strength at x, so half of it is the
            // mean over the part slice.
            sum += (2.0 * c1 + (c2 - c1) / (x2 - x1) * s) * 0.5 * s / d;
        }
        return sum;
    }

    // Every point lies at or above x.
    const double deepest = n >= 1 ? X_Soil_Point(n) : soil_layers_values.X_Ground_Surface;
    // The tolerance scales with the node spacing, so a last node that rounding has pushed just
    // under the profile is not taken for an input error.
    if (n >= 1 && (deepest >= x || std::fabs(x - deepest) < 1e-6 * nodes_values.Increment_Length)) return sum;

    for (Channel* c : {&Rep, &Msg}) {
        c->Line("**** Input Data Error No. 3 ****");
        c->Line();
        c->Line("An error was detected that is related to an incompatibility");
        c->Line("between the input data defining the embedment of the pile and");
        c->Line("the maximum depth of the soil shear strength data.");
        c->Line();
        *c << "Problem:  The value for a pile station depth is " << fmt::ES(12, 4, x);
        c->End_Line();
        *c << "          This depth is " << fmt::ES(12, 4, x - deepest) << " below the deepest extent of the ";
        c->End_Line();
        c->Line("          input data for soil shear strength versus depth.");
        c->Line();
        c->Line("Solution: Please revise the input data by either extending the maximum");
        c->Line("          depth for soil shear strength or shorten the pile to correct");
        c->Line("          this problem.");
        c->Line();
    }
    Error_Stop("INP00003", 103);
    // The sum is still divided by the full d, as if the soil under the profile had no strength;
    // callers have to look at the error state before using it.
    return sum;
}

namespace {

// Shared by e50 and J: the first point k in 2..n with X(k) >= x, 0 when there is none.
int First_Point_At_Or_Below(double x, int n) {
    // Compares depths exactly, unlike the tolerance in fn_c. It starts at 2 so that callers can
    // read point k - 1.
    for (int k = 2; k <= n; ++k)
        if (X_Soil_Point(k) >= x) return k;
    return 0;
}

// k must be 2 or more. A depth above point 1 extends the first segment upwards.
double Interpolate_Column(const Table<double, Max_Soil_Points>& v, int k, double x) {
    const double x1 = X_Soil_Point(k - 1), x2 = X_Soil_Point(k);
    if (x2 == x1) return v(k);  // a zero-thickness segment has no slope
    return v(k - 1) + (v(k) - v(k - 1)) / (x2 - x1) * (x - x1);
}

}  // namespace

// Follows the same search as the strength but raises no error: no points give 0, and a depth under
// the profile keeps the deepest value.
double fn_e50_at_Depth(double& depth) {
    const double x = fn_Property_Depth(depth);
    // Read at every node of every iteration: through const views, which a read does not touch.
    const auto& X_Soil_Point = std::as_const(varek::X_Soil_Point);
    const auto& E50_Soil = std::as_const(varek::E50_Soil);
    const int n = Depth_Points();
    if (n < 1) return 0.0;
    // Tested ahead of the interface rule so that point k + 1 below is always within the profile.
    if (x == X_Soil_Point(n)) return E50_Soil(n);
    const int k = First_Point_At_Or_Below(x, n);
    if (k == 0) return E50_Soil(n);  // just below the profile: the deepest value
    if (x != X_Soil_Point(k)) return Interpolate_Column(E50_Soil, k, x);
    if (!fn_Points_Meet(k)) return E50_Soil(k);

    const double ea = E50_Soil(k), eb = E50_Soil(k + 1);
    if (fn_At_Pile_Tip(x)) return ea;
    if (ea >= 1e-20) return (ea + eb) * 0.5;
    return eb >= 1e-20 ? eb : ea;
}

// Differs from e50 under the profile, where it gives 0 instead of the deepest value.
double fn_J_at_Depth_X(double& depth) {
    const double x = fn_Property_Depth(depth);
    const int n = Depth_Points();
    if (n < 2) return 0.0;
    const int k = First_Point_At_Or_Below(x, n);
    if (k == 0) return 0.0;
    if (x == X_Soil_Point(n)) return J_Soil(k);
    if (x != X_Soil_Point(k)) return Interpolate_Column(J_Soil, k, x);
    if (!fn_Points_Meet(k)) return J_Soil(k);

    const double ja = J_Soil(k), jb = J_Soil(k + 1);
    if (fn_At_Pile_Tip(x)) return ja;
    // The order of these two lines settles the zero cases. With 0.5 above and 0 below, the mean of
    // 0.25 is overwritten by 0.5; with both zero the upper value is returned.
    double v = ja < 1e-20 ? jb : (ja + jb) * 0.5;
    if (jb < 1e-20) v = ja;
    return v;
}

// Interpolates Qc_Soil inside one known layer, so no search is made and no neighbour is consulted.
// The caller must pass a valid layer number, because the index is not checked here. The two point
// indices and the result stay in cohesive_values until the next call overwrites them.
double fn_Layer_Value_at_Depth_X(int& a, int& /*units*/, double& depth) {
    const double x = fn_Property_Depth_In_Layer(a, depth);
    // Layer 3, for example, uses points 5 and 6.
    cohesive_values.i_Layer_Point_Top = 2 * a - 1;
    cohesive_values.i_Layer_Point_Bottom = 2 * a;
    const double x1 = X_Soil_Point(cohesive_values.i_Layer_Point_Top),
                 x2 = X_Soil_Point(cohesive_values.i_Layer_Point_Bottom);
    const double q1 = Qc_Soil(cohesive_values.i_Layer_Point_Top), q2 = Qc_Soil(cohesive_values.i_Layer_Point_Bottom);
    // A layer of no thickness has no slope: its top value stands.
    cohesive_values.Layer_Value_Last = x2 == x1 ? q1 : q1 + (x - x1) / (x2 - x1) * (q2 - q1);
    return cohesive_values.Layer_Value_Last;
}

// Rises from 0.2345 at r = 0 through about 0.459 at r = 1. The cubic slightly passes 0.6 near r =
// 3.3, so the result is capped as well as cut off there.
double fn_As_Stiff_Clay(double& r) {
    if (r > 3.3) return 0.6;
    const double a = 0.0068981 * r * r * r - 0.0786111 * r * r + 0.2958796 * r + 0.2345;
    return a < 0.6 ? a : 0.6;
}

// Same pattern with a limit of 0.3: 0.2 at r = 0, 0.29 at r = 1, and a cap because the cubic
// reaches about 0.3006 at r = 1.5.
double fn_Ac_Stiff_Clay(double& r) {
    if (r > 1.5) return 0.3;
    const double a = 0.011667 * r * r * r - 0.075 * r * r + 0.153333 * r + 0.2;
    return a < 0.3 ? a : 0.3;
}

double fn_Default_e50_Soft_Clay(double c) {
    if (options_values.IUNITS == i_Units_SI) {
        if (c < 23.94012949016667) return 0.02;
        if (c < 47.88025898033334) return 0.01;
        if (c < 95.76051796066668) return 0.005;
        if (c < 191.52103592133335) return 0.005;
        return 0.004;
    }
    if (c < 3.4722222222222223) return 0.02;
    if (c < 6.944444444444445) return 0.01;
    if (c < 13.88888888888889) return 0.005;
    if (c < 27.77777777777778) return 0.005;
    return 0.004;
}

// The flag selects between two SI lists whose bounds differ by less than 0.00001 kPa and whose
// strains are equal. In other units it has no effect.
double fn_Default_e50_Stiff_Clay(double c, bool with_free_water) {
    if (options_values.IUNITS == i_Units_SI) {
        if (with_free_water) {
            if (c < 47.88025898033334) return 0.011;
            if (c < 95.76051796066668) return 0.007;
            if (c < 191.52103592133335) return 0.005;
            return 0.004;
        }
        if (c < 47.88025694) return 0.011;
        if (c < 95.76051388) return 0.007;
        if (c < 191.5210278) return 0.005;
        return 0.004;
    }
    if (c < 6.944444444444445) return 0.011;
    if (c < 13.88888888888889) return 0.007;
    if (c < 27.77777777777778) return 0.005;
    return 0.004;
}

// The starting values of soil/cohesive.hpp, put back at the start of every call.
Cohesive_Values cohesive_values;
// Assigning a fresh object resets every field at once, so a field added with its own starting
// value is covered without a change here.
static const Run_State_Entry cohesive_entry{[] { cohesive_values = Cohesive_Values{}; }};

// The bounds must increase. With bounds 5, 10 and 20, a strength of 10 is not below the second
// bound and takes entry 2, the third of four.
double fn_Default_k_By_Class(double c, bool cyclic, const Clay_k_Classes& classes) {
    const int k = c < classes.bound[0] ? 0 : c < classes.bound[1] ? 1 : c < classes.bound[2] ? 2 : 3;
    return cyclic ? classes.k_cyclic[k] : classes.k_static[k];
}

}  // namespace varek
