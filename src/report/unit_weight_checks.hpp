// Plausibility checks of the input effective unit weights, one range for soil and one
// for rock, in the unit system of the input.
#pragma once

namespace varek {

// Soil layers first, then rock layers ("MassRock", "Vuggy LS", "WeakRock"): a group whose
// smallest or largest value reaches its limits gets a warning block on the report and the
// run-message file, the report naming the layer of each extreme. Nothing is counted.
void Check_Soil_Unit_Weights();

}  // namespace varek
