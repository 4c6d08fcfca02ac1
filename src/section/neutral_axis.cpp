#include "section/neutral_axis.hpp"

#include <algorithm>
#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "section/axial_force.hpp"
#include "section/mc_working_tables.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Max_Passes = 1000;
constexpr int i_Max_Bracket_Steps = 60;
constexpr int i_Max_Bisections = 200;

void Stop_Not_Found() {
    Rep.Line("**** Runtime Error No. 16 ****");
    Rep.Blank_Lines(1);
    Rep.Line("Location of neutral axis was not found within 1,000 iterations.");
    Rep.Line("Convergence for location of neutral axis is not possible.");
    Error_Stop("RUN00016", 216);
}

// Residual and slope at a depth, the concrete laws judging the tension face at that depth.
Axial_Force_Value fn_Residual_At(Axial_Force_At_Depth force, double c, double P) {
    ++neutral_axis_values.i_NA_Force_Evaluations;
    neutral_axis_values.NA_Depth = c;
    Axial_Force_Value v = force(c);
    v.force -= P;
    return v;
}

// A depth whose residual is within tol, found by widening a bracket around c0 (whose
// residual f0 is known) and halving it; false when no bracket or no such depth is found.
// The slice state left behind is that of the depth found.
bool Bisect_For_Depth(Axial_Force_At_Depth force, double c0, double f0, double P, double tol, double& c_found) {
    double step = std::max(std::fabs(station_setup_values.rd_Depth), 1e-6) / 2.0;
    double a = c0, fa = f0, b = c0;
    bool bracketed = false;
    for (int n = 0; n < i_Max_Bracket_Steps && !bracketed; ++n, step *= 2.0) {
        for (double dir : {-1.0, 1.0}) {
            const double c = c0 + dir * step;
            const double fc = fn_Residual_At(force, c, P).force;
            if (!std::isfinite(fc)) continue;
            if ((fc < 0.0) != (f0 < 0.0)) {
                b = c;
                bracketed = true;
                break;
            }
        }
    }
    if (!bracketed) return false;
    for (int n = 0; n < i_Max_Bisections; ++n) {
        const double m = 0.5 * (a + b);
        const double fm = fn_Residual_At(force, m, P).force;
        if (std::fabs(fm) <= tol) {
            c_found = m;
            return true;
        }
        if (m == a || m == b) return false;  // the interval cannot shrink further: a jump, not a root
        if ((fm < 0.0) == (fa < 0.0)) {
            a = m;
            fa = fm;
        } else {
            b = m;
        }
    }
    return false;
}

}  // namespace

Axial_Force_Value fn_Section_Axial_Force(double na_depth) {
    Compute_Axial_Thrust_Force(na_depth);
    return {axial_force_values.Total_Axial_Force, axial_force_values.Axial_Force_Slope};
}

Axial_Force_Value fn_Section_Trial_Force(double na_depth) {
    Axial_Force_Value v;
    if (Compute_Trial_Axial_Force(na_depth, v.force, v.slope)) return v;
    return fn_Section_Axial_Force(na_depth);
}

void Find_Neutral_Axis(int& row) { Find_Neutral_Axis(row, fn_Section_Axial_Force, fn_Section_Trial_Force); }

void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force) { Find_Neutral_Axis(row, force, force); }

void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force, Axial_Force_At_Depth trial) {
    ++neutral_axis_values.i_NA_Searches;
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    const double tol = b_US ? 1e-6 : 2.54e-8;  // accepted step: inches or metres
    const double P = MC_Row_Thrust(row);
    const double force_tol = 1e-6 * std::max(1.0, std::fabs(P));

    if (std::fabs(neutral_axis_values.NA_Depth_Start) > station_setup_values.rd_Depth)
        neutral_axis_values.NA_Depth_Start = 0.5 * station_setup_values.rd_Depth;

    // The last depths found on either side of the thrust: a step that would leave the
    // interval between them halves it instead.
    double below = 0.0, above = 0.0;
    bool b_Below = false, b_Above = false;
    double y = neutral_axis_values.NA_Depth_Start, best_y = y, best_f = 0.0;
    bool b_Last_Step = false;  // y is where a step within the tolerance led
    for (int pass = 1;; ++pass) {
        // Only the depth a step within the tolerance reaches can be the result; the
        // depths before it are trials, whose slice state nobody reads.
        const Axial_Force_Value v = fn_Residual_At(b_Last_Step ? force : trial, y, P);
        const double f = v.force;
        if (b_Last_Step) {
            if (std::fabs(f) <= force_tol) break;
            // The passes ended off the root: a jump or a flat stretch of the force
            // curve. The bisection looks for a depth that balances.
            double c_found = y;
            if (!Bisect_For_Depth(force, y, f, P, force_tol, c_found)) {
                Stop_Not_Found();
                return;
            }
            y = c_found;
            break;
        }
        if (pass == 1 || std::fabs(f) < std::fabs(best_f)) {
            best_y = y;
            best_f = f;
        }
        if (f < 0.0) {
            below = y;
            b_Below = true;
        } else if (f > 0.0) {
            above = y;
            b_Above = true;
        }
        double s = v.slope == 0.0 ? 1e-8 : -f / v.slope;
        bool b_Halved = false;
        if (std::fabs(s) > tol && b_Below && b_Above) {
            const double lo = std::min(below, above), hi = std::max(below, above), mid = 0.5 * (lo + hi);
            // (Depths on either side with no number between them: the force jumps over the
            // thrust there, which the step and the residual test below find out.)
            if (!(y + s > lo && y + s < hi) && mid > lo && mid < hi) {
                s = mid - y;
                b_Halved = true;
            }
        }
        neutral_axis_values.NA_Depth_Start = y + s;
        if (pass == i_Max_Passes) {
            Stop_Not_Found();
            return;
        }
        if (std::fabs(s) > tol || b_Halved) {  // a halving step ends nothing: a Newton step follows
            y = y + s;
            continue;
        }
        if (std::fabs(f) > std::fabs(best_f)) {  // stalled above the best residual: back to the best depth
            neutral_axis_values.NA_Depth_Start = best_y;
            y = best_y;
            continue;
        }
        // A step that does not move the depth: y is the result.
        if (y + s == y && std::fabs(f) <= force_tol) {
            if (trial != force) fn_Residual_At(force, y, P);  // a trial's numbers again, now with the slice state
            break;
        }
        y = y + s;
        b_Last_Step = true;
    }
    neutral_axis_values.NA_Depth_Start = y;
    neutral_axis_values.NA_Depth = y;
    MC_NA_Depth(row, mc_working_values.i_MC_Step) = y;
}

// The starting values of section/neutral_axis.hpp, put back at the start of every call.
Neutral_Axis_Values neutral_axis_values;
static const Run_State_Entry neutral_axis_entry{[] { neutral_axis_values = Neutral_Axis_Values{}; }};

}  // namespace varek
