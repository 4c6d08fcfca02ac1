/*
 * Averages the effective unit weight between the ground surface and a given depth. The profile
 * points are walked downwards, and each segment adds its trapezoid area already divided by the
 * depth below the surface, so the running sum is itself the average once x is reached. A depth
 * that runs past the profile goes to an error report on both output channels. The profile arrays
 * and the point count are shared data that must be filled beforehand, with depths increasing.
 */
#include "soil/unit_weight.hpp"

#include <cmath>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

void Report_Unit_Weight_Too_Shallow(double x) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    // US depths are held in inches and reported in feet: 480 becomes 40.
    const double depth = us ? x / 12.0 : x;

    Msg.Line();
    Msg.Line("**** Input Data Error No. 15 ****");
    Msg.Line();
    Msg.Line("An error was encountered due to an incompatibility between the data ");
    Msg.Line("defining pile penetration depth and effective unit weights versus depth. ");
    Msg.Line();
    Msg << "Problem:  The value for a pile nodal depth is " << fmt::F0(4, depth) << (us ? " feet." : " meters. ");
    Msg.End_Line();
    Msg.Line("          This depth is below the deepest extent of the input data for");
    Msg.Line("          effective unit weight versus depth.");
    Msg.Line();
    Msg.Line("Solution: Please revise the input data by either extending the maximum");
    Msg.Line("          depth for effective unit weight or shorten the length of pile");
    Msg.Line("          to be within the range of defined soil layers.");
    Msg.Line();

    Rep.Line();
    Rep.Line("**** Input Data Error No. 15 ****");
    Rep.Line();
    Rep.Line("An error was encountered due to an incompatibility between the data ");
    Rep.Line("defining pile penetration depth and effective unit weights versus depth. ");
    Rep.Line();
    Rep << "Problem:  The value for a pile nodal depth is " << fmt::F0(4, depth) << (us ? " ft" : " m ");
    Rep.End_Line();
    Rep.Line("          The pile penetration depth is below the deepest extent of the input ");
    Rep.Line("          data for effective unit weight versus depth.");
    Rep.Line();
    Rep.Line("Solution: Please revise the input data by either extending the maximum");
    Rep.Line("          depth for effective unit weight or shorten the length of pile");
    Rep.Line("          to be within the range of defined soil layers.");
    Rep.Line();

    Error_Stop("INP00015", 115);
}

}  // namespace

double fn_Avg_Unit_Weight_to_Depth_X(double& x) {
    // Read at every node of every iteration: through const views, which a read does not touch.
    const auto& X_Gamma_Point = std::as_const(varek::X_Gamma_Point);
    const auto& Gamma_Soil = std::as_const(varek::Gamma_Soil);
    const auto& X_Soil_Point = std::as_const(varek::X_Soil_Point);
    // Returning here also keeps z from being negative below.
    if (x < soil_layers_values.X_Ground_Surface) return 0.0;

    // The cap keeps the loops inside the arrays if the stored count is larger.
    const int points = soil_layers_values.i_Number_of_Gamma_Points < Max_Soil_Points
                           ? soil_layers_values.i_Number_of_Gamma_Points
                           : Max_Soil_Points;
    const double z = x - soil_layers_values.X_Ground_Surface;
    double sum = 0.0;

    if (points >= 2) {
        // At the surface the division by z would blow up, so a point value stands in for the
        // average. If no point is positive, the last one is returned.
        if (z < 1e-6) {
            for (int k = 1; k <= points; ++k)
                if (Gamma_Soil(k) > 0.0) return Gamma_Soil(k);
            return Gamma_Soil(points);
        }
        for (int k = 2; k <= points; ++k) {
            const double x1 = X_Gamma_Point(k - 1), x2 = X_Gamma_Point(k);
            const double g2 = Gamma_Soil(k);
            // Across a gap the lower point's weight is used for the whole segment, so the weight
            // above the gap does not leak into it.
            const double g1 = fn_Gap_Above_Point(k) ? g2 : Gamma_Soil(k - 1);
            // Take the surface at 0, x = 10 and weights of 100 at 0, 100 at 4 and 120 at 12. The
            // first segment adds 100 * 4 / 10 = 40. The second is cut at x, where the weight is
            // 115, and adds 107.5 * 6 / 10 = 64.5, for an average of 104.5.
            if (x2 <= x) {
                sum += (g2 + g1) / 2.0 * (x2 - x1) / z;
                continue;
            }
            // A thinner segment is skipped, as its slope would divide by almost nothing.
            if (x2 - x1 >= 1e-6) {
                const double g_at_x = g1 + (g2 - g1) / (x2 - x1) * (x - x1);
                sum += (g_at_x + g1) / 2.0 * (x - x1) / z;
            }
            return sum;
        }
    }

    // x lies at or below the last point of the profile (or there is no profile).
    const double bottom = points >= 1 ? X_Soil_Point(points) : soil_layers_values.X_Ground_Surface;
    const double diff = std::fabs(x - bottom);
    // The tolerance absorbs rounding in the node depths: 6e-6 for an increment of 6. An exact
    // match passes even if the increment length is 0.
    if (points < 1 || (diff > 0.0 && diff >= 1e-6 * nodes_values.Increment_Length)) Report_Unit_Weight_Too_Shallow(x);
    return sum;
}

}  // namespace varek
