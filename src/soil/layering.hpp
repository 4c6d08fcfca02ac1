// The layering correction: equivalent depths of the layer tops (X_Equivalent, declared
// with the dispatch state), the resistance integrals of the layers above each top, and
// the report table of both.
//
// A layer below the first behaves at its shallow depths as if it started at the depth
// where its own ultimate resistance, integrated from the ground surface, equals the
// resistance of all layers above it over their real thicknesses.
#pragma once

#include "common/tables.hpp"
#include "input/soil_layers.hpp"

namespace varek {

// Per layer: F0, the integral of the ultimate resistance of all layers above the top of
// the layer (lb or kN); F1, that of the layer itself over its thickness within the pile.
inline Table<double, Max_Soil_Layers> F0_Layer{Static_Storage};
inline Table<double, Max_Soil_Layers> F1_Layer{Static_Storage};
// -1 when the layer has the model code of the layer above and runs its equivalent depth on.
inline Table<int, Max_Soil_Layers> b_Same_Type_As_Above{Static_Storage};
// -1 for the first rock layer and every layer below it: none of them is corrected.
inline Table<int, Max_Soil_Layers> b_Layering_Below_Rock{Static_Storage};

// Computed once per pile run, before the first load case: fills X_Equivalent (2..n),
// the integrals and flags, and writes the table "Layering Correction Equivalent Depths
// of Soil & Rock Layers". A cemented-silt layer without a friction angle stops the run
// with input error 10 after the table is written.
void Compute_Layering_Corrections();

// The same values for the pile at its current length, written nowhere: a trial of the
// pile-length study is corrected for its own length, as the pile cut to it and run alone
// is (the searches stop at the tip, and a layer at or below the tip is not corrected).
// Every layer it searches the run's own correction has searched before, so a cemented
// silt without a friction angle has stopped the run already.
void Compute_Layering_Depths();

// The equivalent-depth searches: each stores X_Equivalent (a) of layer a.
void Equiv_Depth_Soft_Clay_J(int& a);              // "SoftClay", "SoftClyJ"
void Equiv_Depth_Stiff_Clay_Below_Water(int& a);   // "StfClyBW"
void Equiv_Depth_Stiff_Clay_No_Water(int& a);      // "StfClyAW", "StfClyAK"
void Equiv_Depth_Sand(int& a);                     // "Sand"
void Equiv_Depth_API_Sand(int& a);                 // "API Sand"
void Equiv_Depth_Cem_Silt(int& a);                 // "Cem Silt"

// Ultimate-resistance terms of sand shared by the searches and the F1 integrands, friction
// angle phi in degrees. Reese sand: the wedge resistance with the overburden factor
// gamma x_over and the wedge geometry at x_wedge, and the flow-around resistance.
double fn_Reese_Sand_Wedge(double phi, double gamma, double b, double x_over, double x_wedge);
double fn_Reese_Sand_Flow(double phi, double gamma, double b, double x_over);
// API sand and cemented silt: pst = (C1 x + C2 b) gamma x and psd = C3 b gamma x.
void Compute_API_Sand_C(double phi, double& C1, double& C2, double& C3);

}  // namespace varek
