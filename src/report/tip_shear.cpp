/*
 * Prints the tip-shear curve as a table on the report and then walks the same points to check
 * their displacements. The table comes first, so a rejected curve already stands in the report
 * above its error text. The first offending point ends the check, and its number goes into the
 * message.
 */
#include "report/tip_shear.hpp"

#include <algorithm>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/other_blocks.hpp"

namespace varek {
namespace {

// INP00050 for point p, on the run-message file and then the report.
void Stop_Tip_Shear_Point(int p) {
    // One body serves both channels, so the two files carry the same text.
    auto block = [&](Channel& c) {
        c.Line("**** Input Data Error No. 50 ****");
        c.Line();
        c.Line("Problem:   The input data for shear resistance at the pile tip appears to be in ");
        if (p == 1)
            c.Line("           error at point 1.");
        else {
            c << "           error at point " << fmt::I0(p) << ".";
            c.End_Line();
        }
        c.Line();
        c.Line("Solution:  Check that the first point is (0,0) and that the x-values sucessively ");
        c.Line("           increase in deflection and magnitude.");
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00050", 150);
}

}  // namespace

void Print_Tip_Shear_Curve() {
    Write_Centered("Shear Resistance Curve at Pile Tip");
    Rep.Line("Point     Displacement     Tip Shear Force");
    Rep << " No." << fmt::T(16) << fmt::Trim_Right(writers_values.Unit_Deflection) << fmt::T(36)
        << fmt::Trim_Right(writers_values.Unit_Force);
    Rep.End_Line();
    Rep.Line("-----     ------------     ---------------");
    // Both loops run on this clamped count, so the point index stays within 1 to
    // Max_Tip_Shear_Points.
    const int n = std::clamp(other_blocks_values.i_Tip_Shear_Points, 0, Max_Tip_Shear_Points);
    for (int p = 1; p <= n; ++p) {
        Rep << fmt::I(4, p) << fmt::X(5) << fmt::F(10, 3, Y_Tip_Shear(p)) << fmt::X(10)
            << fmt::F(10, 3, V_Tip_Shear(p));
        Rep.End_Line();
    }

    // Only the displacements are checked: the curve starts at no displacement
    // (a not-a-number one fails too) and then grows strictly.
    if (n >= 1 && !(Y_Tip_Shear(1) == 0.0)) {
        Stop_Tip_Shear_Point(1);
        return;
    }
    // Equal neighbours fail as well: displacements 0, 0.1, 0.1 stop at point 3, the later of the
    // pair.
    for (int p = 2; p <= n; ++p) {
        if (Y_Tip_Shear(p - 1) >= Y_Tip_Shear(p)) {
            Stop_Tip_Shear_Point(p);
            return;
        }
    }
    Rep.Blank_Lines(3);
}

}  // namespace varek
