/*
 * Sends the soil layers, from the top down, to the p-y routine their model name selects, and gives
 * those routines shared writers for report tables and plot records. One table ties name, code and
 * routine together, and the name array, the code lookup and the call by name all read it.
 * Generate_PY_Curves_For_Layers loads dispatch_values with the node range, model name and
 * direction state before a call, then uses the returned code to keep the rock count. Routines
 * report failure through errors_values, so the error number is tested after a call.
 * Fill_Soil_Model_Names has to run before a pass, since the pass finds its routines through the
 * names stored there.
 */
#include "soil/dispatch.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/distributed_loads.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "soil/criteria.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// Every criterion, by the model name that selects it and its code, in the order in which
// the dispatch compares the names.
struct Criterion_Entry {
    const char* name;
    int code;
    void (*routine)(int&);
};
// The codes are not in sequence here, so an entry is found by its name or its code field, not by
// its position. "Frz Soil" has no entry, which makes its lookup return no criterion.
constexpr Criterion_Entry Criteria_In_Dispatch_Order[] = {
    {"SoftClay", 1, Compute_py_SoftClay},  {"SoftClyJ", 2, Compute_py_SoftClyJ},
    {"StfClyBW", 3, Compute_py_StfClyBW},  {"StfClyAW", 4, Compute_py_StfClyAW},
    {"StfClyAK", 5, Compute_py_StfClyAK},  {"Sand", 6, Compute_py_Sand},
    {"API Sand", 7, Compute_py_APISand},   {"Liq Sand", 8, Compute_py_LiqSand},
    {"HyLiqSnd", 9, Compute_py_HyLiqSnd},  {"Cem Silt", 15, Compute_py_CemSilt},
    {"User p-y", 17, Compute_py_UserPY},   {"WeakRock", 10, Compute_py_WeakRock},
    {"Vuggy LS", 11, Compute_py_VuggyLS},  {"MassRock", 13, Compute_py_MassRock},
    {"KS Loess", 14, Compute_py_KSLoess},  {"Piedmont", 12, Compute_py_Piedmont},
    {"Elast SG", 16, Compute_py_ElastSG},
};

std::string Padded_Name(const char* name) { return fmt::Pad_Right(name, Soil_Model_Name_Length); }

// Runtime error 29: a layer above the tip too thin to hold a node.
void Report_Layer_Without_Node(int a) {
    // Increments are one fewer than nodes: 101 nodes give 100 increments, and a pile length of 600
    // then gives h = 6. A single node or none gives h = 0 instead of a division by zero.
    const int increments = nodes_values.i_Number_of_Nodes - 1;
    const double thickness = XLayerBottom(a) - XLayerTop(a);
    const double h = increments > 0 ? sections_values.Pile_Length / increments : 0.0;
    // The estimate is unbounded for a layer of no thickness; keep it printable.
    const double estimate = thickness > 0.0 ? sections_values.Pile_Length / thickness : 0.0;
    // Converting a double outside the range of long long is undefined, so the estimate is bounded
    // before the cast. The cast drops the fraction: length 600 over thickness 4 gives 150, and
    // over thickness 7 gives 85.
    const long long needed =
        std::isfinite(estimate) && estimate < 1e15 && estimate > -1e15 ? static_cast<long long>(estimate) : 0;
    const std::string unit(fmt::Trim_Right(writers_values.Unit_Deflection));

    for (Channel* c : {&Rep, &Msg}) {
        c->Blank_Lines(2);
        c->Line("**** Runtime Error No. 29 ****");
        c->Line();
        *c << "Problem:  The thickness of layer " << fmt::I0(a) << " was too thin to contain a nodal point.";
        c->End_Line();
        if (c == &Rep)
            c->Line("          This layer lacks a nodal point and this prevents the correct computation of p-y curves for the layer . ");
        else
            c->Line("          This layer lacks a nodal point and this prevents the correct computation of the layer's p-y curves. ");
        *c << "          The thickness of layer " << fmt::I0(a) << " is " << fmt::F0(3, thickness) << " " << unit
           << " and the pile increment length is " << fmt::F0(3, h) << " " << unit;
        c->End_Line();
        *c << "          The current number of pile increments is " << fmt::I0(increments) << ".";
        c->End_Line();
        *c << "          The estimated minimum number of increments needed to get at least one nodal point in the layer is "
           << fmt::I0(needed) << ".";
        c->End_Line();
        c->Line();
        c->Line("Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Varek.");
        c->Line("          If this error occurs with the maximum number of pile increments, you will need to combine the thinnest");
        c->Line("          soil layer with an adjacent layer.");
        c->Blank_Lines(2);
    }
    // The stored number is 229 although the text prints 29. Being positive, it makes callers stop
    // the run.
    errors_values.i_Error_Number = 229;
}

// The table's names carry no padding while the stored model names are padded to ten characters, so
// the match depends on fmt::Same_Text taking trailing blanks as no difference.
bool Named(const std::string& name, const char* model) { return fmt::Same_Text(name, model); }

// Returns a pointer into the static table, so it stays valid for the whole run and must not be
// freed; nullptr means that no criterion has this name.
const Criterion_Entry* Criterion_Named(const std::string& name) {
    for (const Criterion_Entry& entry : Criteria_In_Dispatch_Order)
        if (Named(name, entry.name)) return &entry;
    return nullptr;
}

}  // namespace

void Fill_Soil_Model_Names() {
    // Every code is marked first and the known ones are overwritten afterwards. In the other order
    // the real names would be lost.
    for (int code = 1; code <= Max_Soil_Model_Codes; ++code) Soil_Model_Name(code) = Padded_Name("Undefined");
    for (const Criterion_Entry& entry : Criteria_In_Dispatch_Order)
        Soil_Model_Name(entry.code) = Padded_Name(entry.name);
    Soil_Model_Name(Soil_Model_Frz_Soil) = Padded_Name("Frz Soil");  // read, but no criterion
}

void Begin_PY_Generation() { ++dispatch_values.PY_Generation; }

std::string Layer_Model_Name(int a) {
    // Both the layer number and its code are checked before they index a table. The blank result
    // selects no criterion, so the dispatch passes over such a layer.
    if (a < 1 || a > Max_Soil_Layers) return std::string(Soil_Model_Name_Length, ' ');
    const int code = i_SoilLayer_py_Type(a);
    if (code < 1 || code > Max_Soil_Model_Codes) return std::string(Soil_Model_Name_Length, ' ');
    return Soil_Model_Name(code);
}

int PY_Criterion_Code(const std::string& name) {
    const Criterion_Entry* entry = Criterion_Named(name);
    return entry != nullptr ? entry->code : 0;
}

// Cur_Model_Name and the first and last index of the layer must be set beforehand. The code is
// returned even when the routine failed, so a non-zero result is no sign of success.
int Call_PY_Criterion_By_Name(int& a) {
    const Criterion_Entry* entry = Criterion_Named(dispatch_values.Cur_Model_Name);
    if (entry == nullptr) return 0;
    entry->routine(a);
    return entry->code;
}

void Generate_PY_Curves_For_Layers(int& mode) {
    // The pass at the start of a case computes again what depth decides.
    if (mode == 1) Begin_PY_Generation();
    // The count is rebuilt on each pass and depends on visiting layers from the top down. The
    // flags in ib_Rock_Or_Below are only set in this function, not cleared, so they outlast the
    // pass.
    dispatch_values.i_Rock_Layer_Count = 0;
    const int layers = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                               : Max_Soil_Layers;
    const int tip = nodes_values.i_Number_of_Nodes;

    for (int a = 1; a <= layers; ++a) {
        if (i_TopNodeInLayer(a) != 0) {
            dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
            dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
            dispatch_values.Cur_Model_Name = Layer_Model_Name(a);
            // The direction state goes back to the one-direction form for each layer, so nothing a
            // previous routine left there carries over.
            dispatch_values.i_PY_Direction = 0;
            dispatch_values.i_Num_PY_Directions = 1;

            const int code = Call_PY_Criterion_By_Name(a);
            // Every criterion's error ends the pass at once ("User p-y" included).
            if (errors_values.i_Error_Number > 0) return;

            // Weak rock is flagged even when it is the first rock met, unlike the other rock-type
            // models in the next branch.
            if (code == Soil_Model_WeakRock) {
                ++dispatch_values.i_Rock_Layer_Count;
                ib_Rock_Or_Below(a) = -1;
            } else if (code == Soil_Model_Vuggy_LS || code == Soil_Model_MassRock ||
                       code == Soil_Model_Piedmont || code == Soil_Model_Elast_SG) {
                // The test comes before the increment, so the first rock layer does not count as
                // lying below itself. With Sand, Vuggy LS, Sand the count is 0, 0, 1 on arrival,
                // and only the last layer is flagged.
                if (dispatch_values.i_Rock_Layer_Count > 0) ib_Rock_Or_Below(a) = -1;
                ++dispatch_values.i_Rock_Layer_Count;
            } else if (code != 0 && code != Soil_Model_User_py) {
                // A soil layer below rock is flagged but leaves the count alone. User curves and
                // layers without a criterion reach none of the branches, so they are neither
                // flagged nor counted.
                if (dispatch_values.i_Rock_Layer_Count > 0) ib_Rock_Or_Below(a) = -1;
            }
        }

        // A layer above the tip without a node of its own would get no p-y curve at all
        // (its only node may lie on its bottom, which belongs to the layer below). A top
        // that the boundary tolerance puts on the tip lies at the tip, as the layers have it.
        const bool holds_no_node = i_TopNodeInLayer(a) == 0 || i_BottomNodeInLayer(a) < i_TopNodeInLayer(a);
        // Only the pass of mode 1 checks this. The top layer and layers already flagged for rock
        // are exempt, and tip >= 1 keeps X_Node_Vertical from being read at index 0.
        if (mode == 1 && a > 1 && holds_no_node && tip >= 1 &&
            XLayerTop(a) < X_Node_Vertical(tip) - fn_Boundary_Tolerance() && ib_Rock_Or_Below(a) == 0) {
            Report_Layer_Without_Node(a);
            return;
        }
    }

    // In other modes a modulus that is not a number is left as it stands. The loop covers all
    // nodes down to the tip, including those in layers without a criterion.
    if (mode == 1) {
        for (int i = 1; i <= tip; ++i)
            if (std::isnan(Es_Node(i))) Es_Node(i) = 0.0;
    }
}

bool PY_Print_Mode() { return options_values.ib_PrintPYCurves != 0; }

bool PY_Units_SI() { return options_values.IUNITS == i_Units_SI; }

double PY_Soil_Depth(int i) { return PY_Print_Mode() ? X_PY_Output(i) : X_Node_Vertical(i); }

// Es_Node(i) must already hold the modulus of the current iteration, because the soil displacement
// enters as the load Es times y_soil. The assignment replaces the node's load, which is why the
// distributed load is added again each time.
void Set_Soil_Movement_Load(int i, double xp) {
    if (!options_values.b_UseSoilMovement_ONE && !options_values.b_UseSoilMovement_ALL) return;
    int profile = case_state_values.i_DistLoad_Case;
    Q_Node_Load(i) = Y_Soil_Node(i) * Es_Node(i) + fn_Distributed_Load_At_Node(xp, profile);
}

// In US customary runs 120 inches becomes 10 feet.
double PY_Report_Depth(double x) { return options_values.IUNITS == i_Units_USCS ? x / 12.0 : x; }

void Write_PY_Label(std::string_view label, const fmt::Field& value, std::string_view unit) {
    Write_Label(label);
    Rep << value;
    const std::string_view word = fmt::Trim_Right(unit);
    if (!word.empty()) Rep << " " << word;
    Rep.End_Line();
}

void Write_PY_Table_Header(int& units) {
    if (units == i_Units_USCS) {
        Rep.Line();
        Rep.Line("   y, inches         p, lbs/in   ");
    } else if (units == i_Units_SI) {
        Rep.Line();
        Rep.Line("   y, meters          p, kN/m    ");
    }
    Rep.Line("---------------   ---------------");
}

// Not-a-number is caught first because it fails all the comparisons below. The limits are then
// tested from large to small, trading decimals for digits: 1234.5 gets five decimals, 250000 none,
// 0.0005 eight, and 0.000002 goes to exponent form, as does an infinite value. Values below 1e-12
// print as zero, which also removes a tiny negative sign.
std::string PY_Row_Field(double v) {
    if (std::isnan(v)) return fmt::Text("Not-a-Number", 12);
    if (std::fabs(v) < 1e-12) v = 0.0;
    const bool comma = Rep.Decimal_Comma();
    const double m = std::fabs(v);
    if (m == 0.0) return " " + fmt::Fixed(11, 5, 0.0, comma);
    if (m > 99999999.99) return fmt::Sci(12, 5, v, comma);
    if (m > 99999.99999) return " " + fmt::Fixed(11, 0, v, comma);
    if (m > 0.001) return " " + fmt::Fixed(11, 5, v, comma);
    if (m >= 1e-5) return " " + fmt::Fixed(11, 8, v, comma);
    return fmt::Sci(12, 5, v, comma);
}

void Write_PY_Row(double& y, double& p) {
    Rep << "  " << PY_Row_Field(y) << "      " << PY_Row_Field(p);
    Rep.End_Line();
}

// The direction field is written only for 1 or 2, so the one-direction record is one number
// shorter. The tab to column 105 keeps the description in the same place in both forms.
void Write_PY_Line7(double depth, int points, int direction, std::string_view text, int curve) {
    Plt << fmt::ES(15, 7, depth) << fmt::I(5, points);
    if (direction == 1 || direction == 2) Plt << fmt::I(5, direction);
    Plt << fmt::T(105) << "Line 7:  ";
    if (direction == 1) Plt << "(+) ";
    if (direction == 2) Plt << "(-) ";
    Plt << text << fmt::I0(curve);
    Plt.End_Line();
}

void Write_PY_Depth_Labels(int layer, double x_head, double x, int number_width, std::string_view top_unit,
                           std::string_view curve_unit) {
    Write_PY_Label("Soil Layer Number", fmt::I(number_width, layer));
    Write_PY_Label("Depth of top of Layer " + fmt::Int(0, layer) + " below pile head",
                   fmt::F(12, 3, PY_Report_Depth(XLayerTop(layer))), top_unit);
    Write_PY_Label("Depth of p-y curve below pile head", fmt::F(12, 3, PY_Report_Depth(x_head)), curve_unit);
    Write_PY_Label("Depth of p-y curve below ground surface", fmt::F(12, 3, PY_Report_Depth(x)), curve_unit);
}

void Write_PY_Depth_Labels(int layer, double x_head, double x, int number_width) {
    Write_PY_Depth_Labels(layer, x_head, x, number_width, writers_values.Unit_Depth, writers_values.Unit_Depth);
}

void Write_PY_Slope_Labels(double theta, int direction) {
    // The angles are held in radians; pi/6 prints as 30 degrees.
    constexpr double Degrees_Per_Radian = 180.0 / 3.141592653589793;
    Write_PY_Label("Ground slope angle", fmt::F(12, 3, other_blocks_values.Ground_Slope_Angle * Degrees_Per_Radian),
                   "degrees");
    Write_PY_Label("Pile batter angle", fmt::F(12, 3, other_blocks_values.Pile_Batter_Angle * Degrees_Per_Radian),
                   "degrees");
    Write_PY_Label("Effective slope angle", fmt::F(12, 3, theta * Degrees_Per_Radian), "degrees");
    if (direction == 1 || direction == 2) {
        Rep << "Direction of movement" << fmt::T(56) << (direction == 1 ? "=     Positive" : "=     Negative");
        Rep.End_Line();
    }
}

void Write_PY_Table_Start(int index, int direction, std::string_view text) {
    if (!PY_Table_Goes_On()) return;  // a curve already not finite gets no table
    // Write_PY_Table_Header takes a non-const reference, so it is given a copy of the option.
    int units = options_values.IUNITS;
    Write_PY_Table_Header(units);
    // Two directions give two curves per depth: depth 3 gives curve 5 for (+) and 6 for (-). The
    // 17 points announced below must match the loop in Write_PY_Points and in any criterion that
    // writes its own rows.
    const int curve = direction == 0 ? index : 2 * (index - 1) + direction;
    Write_PY_Line7(X_PY_Output(index), 17, direction, text, curve);
}

bool PY_Table_Goes_On() { return errors_values.i_Error_Number == 0; }

void Write_PY_Line8(double y, double p, int k, std::string_view closing) {
    Plt << fmt::ES(15, 7, y) << fmt::ES(15, 7, p) << fmt::T(105) << "Line 8(" << fmt::I0(k)
        << (PY_Units_SI() ? "): y(m),  p(kN/m),  " : "): y(in), p(lb/in), ") << closing;
    Plt.End_Line();
}

// The starting values of soil/dispatch.hpp, put back at the start of every call.
Dispatch_Values dispatch_values;
static const Run_State_Entry dispatch_entry{[] { dispatch_values = Dispatch_Values{}; }};

}  // namespace varek
