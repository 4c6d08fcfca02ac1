// The soil-layer table: per layer its p-y model code and depth range, per layer top
// and bottom the model properties, the user p-y curves, and the nodes of each layer.
//
// Filled by Read_Soil_Layers ("SOIL LAYERS", declared in input/blocks.hpp); read by the
// p-y criteria, the properties by depth, the layering correction and the echo. Every
// property column has two entries per layer: 2a-1 at the top of layer a, 2a at its
// bottom. A column that a layer's model does not read keeps what it held before.
// Depths are below the pile head: ft or m as read, inches after the US conversion.
#pragma once

#include "common/tables.hpp"
#include "input/table_ranges.hpp"

namespace varek {

inline constexpr int Max_Soil_Layers = 40;
inline constexpr int Max_Soil_Points = 2 * Max_Soil_Layers;  // two property points per layer
inline constexpr int Max_User_Curve_Points = 50;

// Soil-model codes of i_SoilLayer_py_Type (names in Soil_Model_Name). The reader takes
// the codes from the first to Last_Soil_Model_Code; docs/adding-a-criterion.md lists what
// else a new code needs.
inline constexpr int Soil_Model_SoftClay = 1;
inline constexpr int Soil_Model_SoftClyJ = 2;
inline constexpr int Soil_Model_StfClyBW = 3;
inline constexpr int Soil_Model_StfClyAW = 4;
inline constexpr int Soil_Model_StfClyAK = 5;
inline constexpr int Soil_Model_Sand = 6;
inline constexpr int Soil_Model_API_Sand = 7;
inline constexpr int Soil_Model_Liq_Sand = 8;
inline constexpr int Soil_Model_HyLiqSnd = 9;
inline constexpr int Soil_Model_WeakRock = 10;
inline constexpr int Soil_Model_Vuggy_LS = 11;
inline constexpr int Soil_Model_Piedmont = 12;
inline constexpr int Soil_Model_MassRock = 13;
inline constexpr int Soil_Model_KS_Loess = 14;
inline constexpr int Soil_Model_Cem_Silt = 15;
inline constexpr int Soil_Model_Elast_SG = 16;
inline constexpr int Soil_Model_User_py = 17;
inline constexpr int Soil_Model_Frz_Soil = 18;  // read without properties and without a criterion
inline constexpr int Last_Soil_Model_Code = Soil_Model_Frz_Soil;

// A Piedmont layer whose top record names another test than its bottom record: read and
// analysed with the bottom record's test, and warned of on the run-message file and in
// the warning summary, with a line that names the layer, both records and the test analysed.
inline constexpr int k_Piedmont_Test_Warning = -363;

// The name of Piedmont test `code` ("Standard Penetration Test (SPT)"), or nullptr for a
// code that names none.
const char* Piedmont_Test_Name(int code);

struct Soil_Layers_Values {
    // --- Per layer -------------------------------------------------------------------
    int i_Number_of_Layers = 0;
    double X_Ground_Surface = 0.0;                    // top of layer 1

    // --- Property points ---------------------------------------------------------------
    int i_Number_of_Depth_Points = 0;  // twice the number of layers read
    int i_Number_of_Gamma_Points = 0;
};
extern Soil_Layers_Values soil_layers_values;
inline Table<int, Max_Soil_Layers> i_SoilLayer_py_Type{Static_Storage};  // a Soil_Model_... code
// Depth of the top and of the bottom of layer a. Room for 80: the run chains the
// tops with XLayerTop(a+1) := XLayerBottom(a) also for the last layer.
inline Table<double, Max_Soil_Points> XLayerTop{Static_Storage};
inline Table<double, Max_Soil_Points> XLayerBottom{Static_Storage};

// Subgrade modulus k at the top and bottom of the layer (pci, kN/m3; for "WeakRock"
// the initial modulus of the rock, psi or kPa). Never converted.
inline Table<double, Max_Soil_Layers> K_Soil_Top{Static_Storage};
inline Table<double, Max_Soil_Layers> K_Soil_Bottom{Static_Storage};

// First and last node of each layer (0: the layer holds none); written by the
// node-to-layer assignment, which also uses them to index printed p-y curves.
inline Table<int, Max_Soil_Points> i_TopNodeInLayer{Static_Storage};
inline Table<int, Max_Soil_Points> i_BottomNodeInLayer{Static_Storage};

inline Table<double, Max_Soil_Points> X_Soil_Point{Static_Storage};   // 2k-1 top, 2k bottom of layer k
inline Table<double, Max_Soil_Points> X_Gamma_Point{Static_Storage};  // the same depths, for the unit weights

// --- Property columns (entry 2a-1 top, 2a bottom of layer a) ----------------------
inline Table<double, Max_Soil_Points> Gamma_Soil{Static_Storage};     // effective unit weight: pcf -> lb/in3; kN/m3
inline Table<double, Max_Soil_Points> Cohesion_Soil{Static_Storage};  // c: psf -> psi; kPa. "WeakRock", "Vuggy LS": rock qu in psi
inline Table<double, Max_Soil_Points> Phi_Soil{Static_Storage};       // friction angle, degrees
inline Table<double, Max_Soil_Points> E50_Soil{Static_Storage};       // epsilon-50
inline Table<double, Max_Soil_Points> J_Soil{Static_Storage};         // J of soft clay
inline Table<double, Max_Soil_Points> RQD_Soil{Static_Storage};       // rock quality designation, percent
inline Table<double, Max_Soil_Points> Krm_Soil{Static_Storage};       // strain factor k_rm of weak rock
inline Table<double, Max_Soil_Points> SPT_Soil{Static_Storage};       // (N1)60-cs of "HyLiqSnd", N60 of "Piedmont"
inline Table<double, Max_Soil_Points> Sur_Soil{Static_Storage};       // residual strength of liquefied sand: psf -> psi; kPa
// 1 SPT, 2 CPT, 3 DMT, 4 PMT. Each record names one; the layer is analysed with the test of
// its bottom record (entry 2a) at both ends.
inline Table<int, Max_Soil_Points> i_Piedmont_Test{Static_Storage};
inline Table<double, Max_Soil_Points> Qc_Soil{Static_Storage};        // cone tip resistance, psi; kPa
inline Table<double, Max_Soil_Points> DMT_Soil{Static_Storage};       // dilatometer modulus, psi; kPa
inline Table<double, Max_Soil_Points> PMT_Soil{Static_Storage};       // pressuremeter modulus, psi; kPa
inline Table<double, Max_Soil_Points> K_Elastic_Soil{Static_Storage}; // elastic subgrade modulus, pci; kN/m3
inline Table<double, Max_Soil_Points> Qu_Rock_Soil{Static_Storage};   // qu of intact rock ("MassRock"), psi; kPa
inline Table<int, Max_Soil_Points> i_Rock_Type{Static_Storage};       // Hoek-Brown rock type 1..71 ("MassRock")
inline Table<double, Max_Soil_Points> Poisson_Soil{Static_Storage};   // Poisson's ratio of rock
inline Table<double, Max_Soil_Points> GSI_Soil{Static_Storage};       // geological strength index
inline Table<double, Max_Soil_Points> Ei_Rock_Soil{Static_Storage};   // modulus of intact rock, psi; kPa
inline Table<double, Max_Soil_Points> Erm_Soil{Static_Storage};       // rock-mass modulus; 0: computed from GSI and Ei
// Hoek-Brown constant mi of a "MassRock" layer: not read from the input; the echo
// sets it from i_Rock_Type, and the massive-rock criterion reads it.
inline Table<double, Max_Soil_Points> Mi_Rock_Soil{Static_Storage};

// --- User p-y curves ("User p-y"): column c = 2a-1 at the top, 2a at the bottom ----
inline Table<int, Max_Soil_Points> i_User_Curve_Points{Static_Storage};  // points of curve c, 2..50
// Y_User(k, c), P_User(k, c), k = 1..points: deflection and soil resistance (inches and
// lb/in, or m and kN/m; never converted). P_User(0, c) is the depth of the curve.
inline Table2_Range<double, 1, Max_User_Curve_Points, 1, Max_Soil_Points> Y_User{Static_Storage};
inline Table2_Range<double, 0, Max_User_Curve_Points, 1, Max_Soil_Points> P_User{Static_Storage};

}  // namespace varek
