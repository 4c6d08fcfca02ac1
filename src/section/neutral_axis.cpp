#include "section/neutral_axis.hpp"

#include <algorithm>
#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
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

// Residual at a depth, the concrete laws judging the tension face at that depth.
double fn_Residual_At(Axial_Force_At_Depth force, double c, double P) {
    NA_Depth = c;
    return force(c) - P;
}

// A depth whose residual is within tol, found by widening a bracket around c0
// and halving it; false when no bracket or no such depth is found.
bool Bisect_For_Depth(Axial_Force_At_Depth force, double c0, double P, double tol, double& c_found) {
    const double f0 = fn_Residual_At(force, c0, P);
    if (std::fabs(f0) <= tol) {
        c_found = c0;
        return true;
    }
    double step = std::max(std::fabs(rd_Depth), 1e-6) / 2.0;
    double a = c0, fa = f0, b = c0, fb = f0;
    bool bracketed = false;
    for (int n = 0; n < i_Max_Bracket_Steps && !bracketed; ++n, step *= 2.0) {
        for (double dir : {-1.0, 1.0}) {
            const double c = c0 + dir * step;
            const double fc = fn_Residual_At(force, c, P);
            if (!std::isfinite(fc)) continue;
            if ((fc < 0.0) != (f0 < 0.0)) {
                a = c0;
                fa = f0;
                b = c;
                fb = fc;
                bracketed = true;
                break;
            }
        }
    }
    if (!bracketed) return false;
    for (int n = 0; n < i_Max_Bisections; ++n) {
        const double m = 0.5 * (a + b);
        const double fm = fn_Residual_At(force, m, P);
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
            fb = fm;
        }
    }
    (void)fb;
    return false;
}

}  // namespace

double fn_Section_Axial_Force(double na_depth) {
    Compute_Axial_Thrust_Force(na_depth);
    return Total_Axial_Force;
}

void Find_Neutral_Axis(int& row, Axial_Force_At_Depth force) {
    b_Debug_Trace = false;
    b_MC_Stop = false;
    const bool b_US = i_Section_Units == i_Section_Units_US;
    const double h = b_US ? 1e-7 : 2.54e-9;   // difference step: inches or metres
    const double tol = b_US ? 1e-6 : 2.54e-8;  // accepted step
    const double P = MC_Row_Thrust(row);
    const double force_tol = 1e-6 * std::max(1.0, std::fabs(P));

    if (std::fabs(NA_Depth_Start) > rd_Depth) NA_Depth_Start = 0.5 * rd_Depth;

    double y = NA_Depth_Start, best_y = y, best_f = 0.0, s = 0.0;
    for (int pass = 1;; ++pass) {
        NA_Depth = y;
        const double f = force(y) - P;
        const double f_minus = force(y - h) - P;
        const double f_plus = force(y + h) - P;
        if (pass == 1 || std::fabs(f) < std::fabs(best_f)) {
            best_y = y;
            best_f = f;
        }
        const double slope = (f_plus - f_minus) / (2.0 * h);
        s = slope == 0.0 ? 1e-8 : -f / slope;
        NA_Depth = y + s;
        NA_Depth_Start = y + s;
        if (pass == i_Max_Passes) {
            Stop_Not_Found();
            return;
        }
        if (std::fabs(s) > tol) {
            y = y + s;
            continue;
        }
        if (std::fabs(f) > std::fabs(best_f)) {  // stalled above the best residual: back to the best depth
            NA_Depth_Start = best_y;
            y = best_y;
            continue;
        }
        break;
    }

    // The passes accept on the step size alone; a force curve with a jump or a flat
    // stretch can end there with the thrust not carried. The depth is checked, and
    // found by bisection when it does not balance.
    double c = y + s;
    if (std::fabs(fn_Residual_At(force, c, P)) > force_tol) {
        double c_found = c;
        if (!Bisect_For_Depth(force, c, P, force_tol, c_found)) {
            Stop_Not_Found();
            return;
        }
        c = c_found;
        NA_Depth_Start = c;
    }
    NA_Depth = c;
    MC_NA_Depth(row, i_MC_Step) = c;
}

}  // namespace varek
