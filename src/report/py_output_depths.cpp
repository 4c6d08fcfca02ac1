/*
 * Print_PY_Output_Depths checks the requested p-y output depths against the ground surface and the
 * pile tip, then writes the accepted ones as a table, followed by any y-values the user gave for
 * them. The checking pass rewrites shared input state, namely the depth count and the switch
 * ib_PrintPYCurves, so code that reads these has to run after it to see the checked values. The
 * first depth out of range ends the routine through one of the two Stop functions, before the
 * table is begun.
 */
#include "report/py_output_depths.hpp"

#include <algorithm>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"

namespace varek {
namespace {

void Stop_Depth_Below_Tip(int i, double depth) {
    // Writes the same text to both channels. It captures the arguments by reference, which holds
    // because it is used only within this call.
    auto block = [&](Channel& c) {
        c.Line("**** Input Data Error No. 30 ****");
        c.Blank_Lines(2);
        c.Line("Problem:  Printing of a p-y curve was specified below the pile tip.");
        c.Blank_Lines(2);
        c.Line("Solution:  Specify printing depths only for depths above the pile tip.");
        c.Blank_Lines(2);
        // The depth is input in the depth unit (feet or metres).
        c << "Input Point " << fmt::I0(i) << " at " << fmt::F0(2, depth) << " "
          << fmt::Trim_Right(writers_values.Unit_Depth) << " was not printed because it is below the pile tip.";
        c.End_Line();
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00030", 130);
}

// The two files word this message differently.
void Stop_Depth_Above_Ground() {
    Msg.Line("**** Input Data Error No. 29 ****");
    Msg.Line();
    Msg.Line("Problem:  A depth above the ground surface was specified for the printing");
    Msg.Line("of a p-y curve.");
    Msg.Line();
    Msg.Line("Solution:  Specify a depth between the ground surface and pile tip.");
    Msg.Line();
    Rep.Line("**** Input Data Error No. 29 ****");
    Rep.Line();
    Rep.Line("Problem:  A depth above the ground surface was specified for the printing ");
    Rep.Line("          of a p-y curve.");
    Rep.Line();
    Rep.Line("Solution: Specify a depth between the ground surface and pile tip.");
    Rep.Line();
    Error_Stop("INP00029", 129);
}

void Write_User_Y_Values(int depths) {
    bool any = false;
    // A first pass looks for any y-values at all, so that without them not even the unit text is
    // prepared and the report gains no lines.
    for (int i = 1; i <= depths; ++i) any = any || PY_Output_Rec(i).i_Num_Y_Values > 0;
    if (!any) return;
    const std::string depth_unit(fmt::Trim_Right(writers_values.Unit_Depth));
    for (int i = 1; i <= depths; ++i) {
        const PY_Output_Record& rec = PY_Output_Rec(i);
        // Limits the count to the size of the y-value list; a record whose count is zero or
        // negative is passed over without a heading, and the next keeps its own curve number.
        const int n = std::min(rec.i_Num_Y_Values, Max_PY_Output_Y_Values);
        if (n <= 0) continue;
        Rep << "User-specified y-values for p-y curve " << fmt::I0(i) << " at " << fmt::F0(3, rec.Depth) << " "
            << depth_unit;
        Rep.End_Line();
        Rep.Line();
        Rep.Line("Point          y-value    ");
        Rep << " No.              " << fmt::Trim_Right(writers_values.Unit_Deflection);
        Rep.End_Line();
        Rep.Line("-----     ----------------");
        for (int j = 1; j <= n; ++j) {
            Rep << fmt::I(3, j) << fmt::X(7);
            Write_Real_Value(rec.Y_Value(j), 12);
            Write_Blank_Line();
        }
        Rep.Line();
    }
}

}  // namespace

void Print_PY_Output_Depths() {
    Write_Centered("Specified Depths for Output of p-y Curves");
    // The count has to be read before it is set to zero below, since the same field is then used
    // to count the accepted depths.
    const int listed = std::clamp(other_blocks_values.i_Num_PY_Output_Depths, 0, Max_PY_Output_Depths);
    options_values.ib_PrintPYCurves = 0;
    other_blocks_values.i_Num_PY_Output_Depths = 0;
    for (int i = 1; i <= listed; ++i) {
        const double d = PY_Output_Rec(i).Depth;
        // Both ends are accepted: with the ground at 5 and a length of 50, depths 5 and 50 pass,
        // 50.1 gives error 30 and 4.9 gives error 29. The test against zero matters when the
        // ground surface is above the pile head: with it at -2, a depth of -1 is below ground but
        // not on the pile.
        if (soil_layers_values.X_Ground_Surface <= d && 0.0 <= d && d <= sections_values.Pile_Length) {
            other_blocks_values.i_Num_PY_Output_Depths = other_blocks_values.i_Num_PY_Output_Depths + 1;
            // Because a rejected depth returns at once, the new count equals i here and the depth
            // goes back into its own record. Its y-values therefore stay with it. If rejected
            // depths were ever skipped instead, the y-values would have to be moved along with the
            // depth.
            PY_Output_Rec(other_blocks_values.i_Num_PY_Output_Depths).Depth = d;
            options_values.ib_PrintPYCurves = 1;
        } else if (d > sections_values.Pile_Length) {
            // On leaving here the count covers only the depths accepted before this one.
            Stop_Depth_Below_Tip(i, d);
            return;
        } else {  // above the ground surface, negative, or not a number
            Stop_Depth_Above_Ground();
            return;
        }
    }
    const int n = other_blocks_values.i_Num_PY_Output_Depths;

    Rep << "Lateral load-transfer (p-y) curves are computed and output at " << fmt::I0(n) << " depths.";
    Rep.End_Line();
    Rep.Line("(Note that load-transfer values are computeded at the specified depths and ");
    Rep.Line("may differ from values computed at nodal points )");
    Rep.Blank_Lines(2);
    Rep.Line("Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Rep << " No." << fmt::T(22) << fmt::Trim_Right(writers_values.Unit_Depth) << fmt::T(49)
        << fmt::Trim_Right(writers_values.Unit_Depth);
    Rep.End_Line();
    Rep.Line("-----      ---------------------      --------------------------");
    for (int i = 1; i <= n; ++i) {
        const double d = PY_Output_Rec(i).Depth;
        // The second figure is measured from the ground surface: depth 12 with the surface at 3
        // prints 12.000 and 9.000. The check above keeps it from being negative.
        Rep << fmt::I(3, i) << fmt::F(22, 3, d) << fmt::F(27, 3, d - soil_layers_values.X_Ground_Surface);
        Rep.End_Line();
    }
    Rep.Line();
    // Formatted first into a text, so always with a decimal point.
    Rep << "Depth of ground surface below top of pile = "
        << fmt::Trimmed_Fixed(15, 4, soil_layers_values.X_Ground_Surface) << " "
        << fmt::Trim_Right(writers_values.Unit_Depth);
    Rep.End_Line();
    Write_User_Y_Values(n);
    Rep.Blank_Lines(3);
}

}  // namespace varek
