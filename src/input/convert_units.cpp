// Conversion of the input tables to internal units, once per run after the echo.
//
// The small soil and pile-point tables are converted whole, so entries that this
// run's input did not write (rows beyond the new counts, tables of blocks the file
// leaves out) are converted again in every US run. The two large ones, the sections
// and the soil-movement profiles, are converted only where a reader can reach: the
// sections of this run and the rows each profile counts.
#include "input/convert_units.hpp"

#include <cmath>

#include "common/run_state.hpp"
#include "input/blocks.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"

namespace varek {

namespace {

constexpr double Feet_To_Inches = 12.0;
constexpr double Psf_Per_Psi = 144.0;
constexpr double Pcf_Per_Pci = 1728.0;

template <class Tab>
void Scale_All(Tab& table, double factor) {
    for (double& v : table) v *= factor;
}

template <class Tab>
void Divide_All(Tab& table, double divisor) {
    for (double& v : table) v /= divisor;
}

// A depth entered in feet near the largest real has no value in inches: it would
// print as infinite and place curves and nodes nowhere. Only the entries this run
// read are looked at.
bool Converted_Depths_Are_Finite() {
    auto finite = [](double inches) { return std::isfinite(inches); };
    bool ok = finite(sections_values.Pile_Length) && finite(soil_layers_values.X_Ground_Surface);
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers && a <= Max_Soil_Layers; ++a)
        ok = ok && finite(XLayerTop(a)) && finite(XLayerBottom(a));
    for (int d = 1; d <= other_blocks_values.i_Num_PY_Output_Depths && d <= Max_PY_Output_Depths; ++d)
        ok = ok && finite(PY_Output_Rec(d).Depth);
    if (options_values.b_UsePYModifiers)
        for (int r = 1; r <= options_values.i_Num_PY_Modifiers && r <= Max_PY_Modifiers; ++r)
            ok = ok && finite(X_PY_Modifier(r));
    const int first_profile = options_values.b_UseSoilMovement_ONE ? 0 : 1;
    const int last_profile = options_values.b_UseSoilMovement_ALL ? loading_values.i_Number_of_Input_Load_Cases : 0;
    for (int k = first_profile; k <= last_profile && k <= Max_Soil_Move_Profiles; ++k)
        for (int p = 1; p <= i_Soil_Move_Points(k) && p <= Max_Soil_Move_Rows; ++p)
            ok = ok && finite(X_Soil_Move(p, k));
    if (ok) return true;
    Write_Input_Problem(99, "A depth or length of the input is too large to be expressed in inches.",
                        "Correct the depths and lengths of the input, which are entered in feet.");
    return false;
}

}  // namespace

void Convert_Input_Units_USCS() {
    if (convert_units_values.b_Units_Converted) return;
    if (options_values.IUNITS != i_Units_USCS) {
        convert_units_values.b_Units_Converted = true;
        return;
    }

    // Feet to inches.
    sections_values.Pile_Length *= Feet_To_Inches;
    soil_layers_values.X_Ground_Surface *= Feet_To_Inches;
    Scale_All(XLayerTop, Feet_To_Inches);
    Scale_All(XLayerBottom, Feet_To_Inches);
    Scale_All(X_Soil_Point, Feet_To_Inches);
    Scale_All(X_Gamma_Point, Feet_To_Inches);
    for (int k = 0; k <= Max_Soil_Move_Profiles; ++k)
        for (int p = 1; p <= i_Soil_Move_Points(k) && p <= Max_Soil_Move_Rows; ++p) X_Soil_Move(p, k) *= Feet_To_Inches;
    Scale_All(X_Pile_Point, Feet_To_Inches);
    for (int d = 1; d <= other_blocks_values.i_Num_PY_Output_Depths && d <= Max_PY_Output_Depths; ++d)
        PY_Output_Rec(d).Depth *= Feet_To_Inches;
    Scale_All(X_PY_Modifier, Feet_To_Inches);
    for (int c = 1; c <= Max_Soil_Points; ++c) P_User(0, c) *= Feet_To_Inches;
    for (int k = 1; k <= sections_values.i_Number_of_Sections && k <= i_Max_Sections; ++k) {
        Pile_Section_Type& section = Pile_Sections(k);
        section.Section_Length *= Feet_To_Inches;
        section.X_Section_Top *= Feet_To_Inches;
        section.X_Section_Bottom *= Feet_To_Inches;
    }

    // psf to psi, pcf to lb/in3. Weak rock and vuggy limestone hold their rock
    // strength, entered in psi, in the cohesion column: it keeps its value.
    Table<double, 2 * Max_Soil_Layers> rock_strength;
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers && a <= Max_Soil_Layers; ++a) {
        rock_strength(2 * a - 1) = Cohesion_Soil(2 * a - 1);
        rock_strength(2 * a) = Cohesion_Soil(2 * a);
    }
    Divide_All(Cohesion_Soil, Psf_Per_Psi);
    Divide_All(Sur_Soil, Psf_Per_Psi);
    Divide_All(Gamma_Soil, Pcf_Per_Pci);
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers && a <= Max_Soil_Layers; ++a) {
        const int code = i_SoilLayer_py_Type(a);
        if (code == Soil_Model_WeakRock || code == Soil_Model_Vuggy_LS) {
            Cohesion_Soil(2 * a - 1) = rock_strength(2 * a - 1);
            Cohesion_Soil(2 * a) = rock_strength(2 * a);
        }
    }

    sections_values.i_Number_of_Pile_Points = 2 * sections_values.i_Number_of_Sections;
    convert_units_values.b_Units_Converted = true;
    Converted_Depths_Are_Finite();
}

void Convert_Input_Units_SI() {
    // SI input is entered in internal units (soil movements were turned from mm into m
    // while read), and any other unit code names no system to convert from.
}

// The starting values of input/convert_units.hpp, put back at the start of every call.
Convert_Units_Values convert_units_values;
static const Run_State_Entry convert_units_entry{[] { convert_units_values = Convert_Units_Values{}; }};

}  // namespace varek
