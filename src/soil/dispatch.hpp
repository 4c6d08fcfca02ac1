// The p-y criterion frame: soil-model names, the dispatch of every layer to the
// criterion its model names, the state the criteria share, and the printed table
// and plot records of a p-y curve.
//
// A criterion works on the index range i_First_Node_Cur_Layer..i_Last_Node_Cur_Layer:
// nodes of the layer in compute mode (ib_PrintPYCurves 0), printed-curve indices in
// print mode. In compute mode it writes Es_Node (and Q_Node_Load with soil movement);
// in print mode it writes its report block, the table and the "Line 7"/"Line 8" records.
#pragma once

#include <string>
#include <string_view>

#include "common/fmt.hpp"
#include "common/tables.hpp"
#include "input/other_blocks.hpp"
#include "input/soil_layers.hpp"

namespace varek {

// --- Soil-model names ------------------------------------------------------------
inline constexpr int Soil_Model_Name_Length = 10;
inline constexpr int Max_Soil_Model_Codes = 20;

// The model name of each code (input/soil_layers.hpp), ten characters, blank-padded: the
// name of its criterion in the dispatch, "Frz Soil", or "Undefined" for a code that no
// model takes. Filled at every call of LGO.
inline Table<std::string, Max_Soil_Model_Codes> Soil_Model_Name{Static_Storage};

void Fill_Soil_Model_Names();

// The model name of layer a (blank-padded); ten blanks for a code outside 1..20.
std::string Layer_Model_Name(int a);

// -1 for a layer dispatched below rock (or a rock layer below rock); every call starts
// from 0 for all layers.
inline Table<int, Max_Soil_Layers> ib_Rock_Or_Below{Static_Storage};

// Equivalent depth below the ground surface of the top of each layer, from the layering
// correction. Every call starts from -10000 (none computed) for layers 2..40; the top
// layer starts at 0.
inline constexpr double X_Equivalent_Not_Computed = -10000.0;
inline Table<double, Max_Soil_Layers> X_Equivalent{
    Static_Storage, [](int a) { return a == 1 ? 0.0 : X_Equivalent_Not_Computed; }};

// Depth of printed curve d below the pile head, as the criteria see it in print mode.
inline Table<double, Max_PY_Output_Depths> X_PY_Output{Static_Storage};

// --- Dispatch ------------------------------------------------------------------------
// Every layer that holds a node through its criterion, with the rock bookkeeping.
// Mode 1 is the pass at the start of a load case: it also stops the run on a layer
// too thin to hold a node (runtime error 29) and sets moduli that are not numbers to 0.
void Generate_PY_Curves_For_Layers(int& mode);

// Calls the criterion named by Cur_Model_Name for layer a on the current index range.
// Returns the model code called (0 when the name selects no criterion).
int Call_PY_Criterion_By_Name(int& a);

// The code of the criterion that a model name selects, 0 when it selects none (a model
// read without a criterion, as frozen soil, or a blank name).
int PY_Criterion_Code(const std::string& name);

// --- Shared pieces of the criteria ---------------------------------------------------
bool PY_Print_Mode();  // ib_PrintPYCurves non-zero
bool PY_Units_SI();    // SI wording and constants (IUNITS 2)

// Soil depth below the pile head of index i: X_Node_Vertical in compute mode,
// X_PY_Output in print mode.
double PY_Soil_Depth(int i);

// Compute mode: Q_Node_Load (i) := Y_Soil_Node (i) x Es_Node (i) + the distributed load
// at xp, only while soil movement is in use.
void Set_Soil_Movement_Load(int i, double xp);

// Depth in report units: feet (internal inches / 12) in US customary runs, else as is.
double PY_Report_Depth(double x);

// Label line of a printed block: the label, "= " at column 56, the value field, and
// " unit" when unit is not empty (trailing blanks removed).
void Write_PY_Label(std::string_view label, const fmt::Field& value, std::string_view unit = {});

// Table header before the points: units 1 US customary, 2 SI, else only the dashes.
void Write_PY_Table_Header(int& units);

// One row of the printed p-y table: y and p, each in a 12-column field by magnitude.
void Write_PY_Row(double& y, double& p);

// The 12-column field of one value of a printed p-y row.
std::string PY_Row_Field(double v);

// "Line 7" of a printed curve. direction 0 writes the one-direction form; 1 and 2 the
// two-direction form with "(+) " or "(-) ". text follows "Line 7:  " (and the sign) and
// precedes the curve number.
void Write_PY_Line7(double depth, int points, int direction, std::string_view text, int curve);

// "Line 8" of point k: "Line 8(k): y(in), p(lb/in), " (SI "): y(m),  p(kN/m),  ") and
// the criterion's closing words.
void Write_PY_Line8(double y, double p, int k, std::string_view closing);

// The first lines of a printed curve's labels: the layer number (in a field of
// number_width), the depth of its top below the pile head, and the depths of the curve
// below the pile head (x_head) and below the ground surface (x), in report units.
void Write_PY_Depth_Labels(int layer, double x_head, double x, int number_width, std::string_view top_unit,
                           std::string_view curve_unit);
void Write_PY_Depth_Labels(int layer, double x_head, double x, int number_width = 12);

// The slope lines of a printed curve on possibly sloping ground: the ground slope, the
// pile batter and the effective slope theta (radians) in degrees, and in the
// two-direction form (direction 1 or 2) the direction of movement.
void Write_PY_Slope_Labels(double theta, int direction);

// The start of a printed curve's table: the header (by IUNITS) and "Line 7" at the
// printed depth index, of 17 points, numbered as the depth in the one-direction form
// (direction 0) and as its (+) or (-) curve in the two-direction form.
void Write_PY_Table_Start(int index, int direction, std::string_view text);

// The 17 points of a printed curve, each a row of the table and a "Line 8" with the
// closing words: point(k) gives y and p with the multipliers applied, for k = 1, 2, ...
struct PY_Table_Point {
    double y, p;
};
// False once the run holds an error: a printed curve gets no table when its values met a
// number that is not finite (runtime error 50 names it), and its table stops at the row
// that met one, since the rows after it, in the report and the plot data, would only
// carry it on while the run unwinds.
bool PY_Table_Goes_On();

template <class Point>
void Write_PY_Points(std::string_view closing, Point point) {
    for (int k = 1; k <= 17 && PY_Table_Goes_On(); ++k) {
        PY_Table_Point v = point(k);
        Write_PY_Row(v.y, v.p);
        Write_PY_Line8(v.y, v.p, k, closing);
    }
}

struct Dispatch_Values {
    // --- Dispatch state ----------------------------------------------------------------
    int i_First_Node_Cur_Layer = 0;  // first node (print mode: printed curve) of the layer
    int i_Last_Node_Cur_Layer = 0;   // last node (print mode: printed curve)
    std::string Cur_Model_Name = std::string(Soil_Model_Name_Length, ' ');

    // Rock-type layers met so far in the current pass; a positive count tells the clay,
    // sand and cemented-silt criteria that the layer lies below rock.
    int i_Rock_Layer_Count = 0;

    // Printed curves on sloping ground are written for both directions of movement.
    int i_Num_PY_Directions = 1;  // 1, or 2 on sloping ground in print mode
    int i_PY_Direction = 0;       // 1 (+) or 2 (-) while printing two directions, else 0

    // J of "SoftClay"; every call starts from 0.5.
    double J_Soft_Clay = 0.5;

    // The criteria keep what depth decides at a node (soil/py_frame.hpp) for one generation:
    // the pass at the start of a load case, the rock pre-pass of a case and each call of LGO
    // begin a new one, in which it is computed again.
    unsigned PY_Generation = 1;
};
extern Dispatch_Values dispatch_values;
void Begin_PY_Generation();

}  // namespace varek
