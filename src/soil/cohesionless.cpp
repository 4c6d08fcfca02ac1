/*
 * Gives the sand properties used at a depth along a pile. The friction angle is read from the soil
 * profile point arrays, with special rules where two layers meet, and a depth under the last point
 * is reported on two channels before the run is stopped. The other functions are pure calculations
 * on their arguments: a reader for ten-point curves, polynomial fits of two coefficients, and a
 * subgrade modulus from friction angle and unit weight. They share no state with the friction
 * angle lookup and can be called in any order.
 */
#include "soil/cohesionless.hpp"

#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// The report block carries trailing blanks on its first line and a period after the
// unit; the run-message copy has neither.
void Report_Below_Friction_Angle_Data(double x) {
    // Internal lengths are inches in US units, so 600 is shown as 50.000 feet; otherwise the depth
    // is printed as it stands.
    const bool us = options_values.IUNITS == i_Units_USCS;
    const double shown = us ? x / 12.0 : x;
    for (Channel* c : {&Rep, &Msg}) {
        const bool report = c == &Rep;
        c->Line();
        c->Line("**** Input Data Error No. 4 ****");
        c->Line();
        c->Line(report ? "An error was detected that is related to an incompatibility                 "
                       : "An error was detected that is related to an incompatibility");
        c->Line("between the input data defining the embedment of the pile and");
        c->Line("the maximum depth of the soil shear strength data.");
        c->Line();
        *c << "Problem:  The value for a pile station depth is " << fmt::F0(3, shown)
           << (us ? " feet" : " meters") << (report ? "." : "");
        c->End_Line();
        c->Line("This depth is below the deepest extent of the input data for");
        c->Line("soil friction angle versus depth.");
        c->Line();
        c->Line("Solution:  Please revise the input data by either extending ");
        c->Line("the maximum depth for soil friction angle or shorten the ");
        c->Line("pile to correct this problem.");
        c->Line();
    }
    // Called after the loop, so both channels hold the whole message before the stop is raised.
    Error_Stop("INP00004", 104);
}

}  // namespace

double fn_Phi_at_Depth_X(double& depth) {
    const double x = fn_Property_Depth(depth);
    const int n = soil_layers_values.i_Number_of_Depth_Points < Max_Soil_Points
                      ? soil_layers_values.i_Number_of_Depth_Points
                      : Max_Soil_Points;
    int i = 0;
    // Starting at point 2 guarantees that point i - 1 exists for the interpolation. With fewer
    // than two points the loop never runs and the depth is reported as too deep.
    for (int p = 2; p <= n; ++p) {
        if (X_Soil_Point(p) >= x) {
            i = p;
            break;
        }
    }
    if (i == 0) {
        Report_Below_Friction_Angle_Data(x);
        return 0.0;
    }
    // This test must come before the interface rule: past it, a depth equal to point i means i is
    // below n, so reading point i + 1 stays inside the profile.
    if (x == X_Soil_Point(n)) return Phi_Soil(i);
    if (x != X_Soil_Point(i)) {
        // Linear between the neighbouring points; above point 1 the first two extrapolate.
        const double x1 = X_Soil_Point(i - 1), x2 = X_Soil_Point(i);
        return Phi_Soil(i - 1) + (Phi_Soil(i) - Phi_Soil(i - 1)) * (x - x1) / (x2 - x1);
    }
    if (!fn_Points_Meet(i)) return Phi_Soil(i);

    // On an interface: the bottom of the layer above and the top of the layer below.
    const double above = Phi_Soil(i), below = Phi_Soil(i + 1);
    if (fn_At_Pile_Tip(x)) return above;
    // With 0 above and 35 below, the mean of 17.5 is replaced by 35, so a layer without a friction
    // angle does not dilute its neighbour.
    double phi = (above + below) * 0.5;
    if (above < 1e-20) phi = below;
    if (below < 1e-20) phi = above;
    return phi;
}

double fn_Interp_Normalized_Curve(double x, double b, const double (&Y)[10], const double (&R)[10]) {
    // Read the arrays 1-based, as the curve's points are numbered.
    const auto y = [&Y](int i) { return Y[i - 1]; };
    const auto rr = [&R](int i) { return R[i - 1]; };
    const double r = x / b;
    if (r > rr(10)) return y(10);
    int i = 10;
    // The strict comparison puts a ratio lying on a point into the segment that starts there. For
    // Sand_A_Static at r = 0.75, i is 3 and the result is 2.48 + 0.25 * (2.11 - 2.48) / 0.5 =
    // 2.295.
    for (int k = 2; k <= 10; ++k) {
        if (rr(k) > r) {
            i = k;
            break;
        }
    }
    return y(i - 1) + (r - rr(i - 1)) * (y(i) - y(i - 1)) / (rr(i) - rr(i - 1));
}

void Compute_Sand_A_and_B(double x, double b, bool cyclic, double& A, double& B) {
    const double r = x / b;
    if (!cyclic) {
        // The static fits give about 0.883 and 0.499 at r = 4.5, so the step to the constants is
        // small; changing the limit alone would widen it.
        if (r > 4.5) {
            A = 0.88;
            B = 0.50;
            return;
        }
        A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
        B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
        return;
    }
    if (r > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = (((0.085777777176 - 0.006414918343 * r) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * r) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
}

double fn_k_API_Sand(double phi_radians, double gamma, int units) {
    if (units != i_Units_USCS && units != i_Units_SI) return 0.0;
    const double phi = phi_radians * 180.0 / 3.14159265358979323846;
    // Loose (submerged) and dense (dry) fits of the recommended curve, in pci; below
    // 27.6423 degrees a straight line to the origin, above 45 degrees the value at 45.
    const double threshold = units == i_Units_SI ? 12.225 : 0.045;
    // The fits work in pci for both unit systems and are converted at the end. A loose sand at 30
    // degrees gives about 34.5 pci, or about 9377 kN/m3. A unit weight exactly on the threshold
    // takes the loose fit.
    double k = 0.0;
    if (gamma <= threshold) {
        if (phi < 27.6423)
            k = 10.206825192482938 * phi / 27.6423;
        else if (phi <= 45.0)
            k = ((0.0166 * phi - 1.55262) * phi + 58.42955) * phi - 769.18353;
        else
            k = 228.76571999999987;
    } else {
        if (phi < 27.6423)
            k = 10.206780684071944 * phi / 27.6423;
        else if (phi <= 45.0)
            k = (0.4168 * phi - 8.1254) * phi - 83.664;
        else
            k = 394.71299999999997;
    }
    if (units == i_Units_SI) k *= 271.4471378;
    return k;
}

}  // namespace varek
