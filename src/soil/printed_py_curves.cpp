// p-y curves printed at the depths the input asks for.
//
// After the first load case has converged, the criteria are switched to print mode:
// the requested depths take the place of the first node depths, are mapped to the
// layers like nodes, and each layer's criterion writes the curves of its depths to
// the report and the plot-data file. The nodes of the pile are restored afterwards.
#include "soil/printed_py_curves.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// Criteria that print a (+) and a (-) curve per depth on sloping ground: those whose
// struct sets both_directions.
bool fn_Prints_Both_Directions(std::string_view name) {
    for (std::string_view both :
         {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand", "API Sand", "Cem Silt"}) {
        if (fmt::Same_Text(name, both)) return true;
    }
    return false;
}

// Input error 23: a requested depth above the ground surface.
void Report_Depth_Above_Ground(int d, double depth) {
    const std::string unit(fmt::Trim_Right(writers_values.Unit_Deflection));
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Line("**** Input Data Error No. 23 (This error is non-fatal) ****");
        ch->Line();
        *ch << "p-y curves cannot be generated at depth number " << fmt::I0(d);
        ch->End_Line();
        *ch << "The specified depth for the generated p-y curve is " << fmt::F0(3, depth) << fmt::X(1) << unit;
        ch->End_Line();
        ch->Line("This depth is above the ground surface for this soil profile.");
        ch->Line();
        *ch << "The elevation of the ground surface is " << fmt::F0(3, soil_layers_values.X_Ground_Surface) << fmt::X(1)
            << unit << " below the top of the pile.";
        ch->End_Line();
        ch->Line();
    }
    errors_values.i_Error_Number = 123;
    Plt << fmt::ES(15, 7, depth) << fmt::I(5, 0) << fmt::T(105) << "Line 7:  p-y curve depth, no. p-y points";
    Plt.End_Line();
}

// Puts the nodes of the pile back, with their layers and sections.
void Restore_Pile_Nodes() {
    const int n = options_values.i_NumberPileIncrements;
    const double L = sections_values.Pile_Length;
    const double h = L / n;
    int N = n + 1;
    for (int i = 1; i <= N; ++i) X_Node(i) = (i - 1) * h;
    X_Node(N) = L;
    Assign_Nodes_To_Layers(N);
    Assign_Nodes_To_Sections(N);
}

}  // namespace

int fn_Number_of_Printed_Curves() {
    const int M = other_blocks_values.i_Num_PY_Output_Depths;
    if (dispatch_values.i_Num_PY_Directions != 2) return M;
    int C = 0;
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
        if (i_TopNodeInLayer(a) == 0) continue;
        const std::string name = Layer_Model_Name(a);
        if (PY_Criterion_Code(name) == 0) continue;  // no criterion writes a curve there
        const int depths = i_BottomNodeInLayer(a) - i_TopNodeInLayer(a) + 1;
        C += depths * (fn_Prints_Both_Directions(name) ? 2 : 1);
    }
    return C;
}

void Report_PY_Curves_At_Depths() {
    dispatch_values.i_PY_Direction = 0;
    dispatch_values.i_Num_PY_Directions = (std::fabs(other_blocks_values.Slope_Minus_Batter) > 1e-14) ? 2 : 1;

    Msg.Line();
    Msg.Line("Computing p-y curves for output at user-specified depths.");
    Write_Centered("p-y Curves Reported for Specified Depths");

    int M = other_blocks_values.i_Num_PY_Output_Depths;
    for (int d = 1; d <= M; ++d) {
        const double depth = PY_Output_Rec(d).Depth;
        if (depth < soil_layers_values.X_Ground_Surface) {
            Report_Depth_Above_Ground(d, depth);
            Restore_Pile_Nodes();
            return;
        }
        X_Node(d) = depth;
        X_PY_Output(d) = depth;
    }

    Assign_PY_Output_Depths_To_Layers(M);

    Plt << fmt::I(5, fn_Number_of_Printed_Curves()) << fmt::T(105) << "Line 6 : number of output p-y curves";
    Plt.End_Line();

    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
        dispatch_values.i_Rock_Layer_Count = (ib_Rock_Or_Below(a) != 0) ? 1 : 0;
        if (i_TopNodeInLayer(a) == 0) continue;
        dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
        dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
        dispatch_values.Cur_Model_Name = Layer_Model_Name(a);
        int layer = a;
        Call_PY_Criterion_By_Name(layer);
        if (errors_values.i_Error_Number > 0) return;
        Rep.Blank_Lines(3);
    }

    Restore_Pile_Nodes();
}

}  // namespace varek
