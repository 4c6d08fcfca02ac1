// The soil echo "Soil and Rock Layering Information": one block per layer in the units
// of the input file, the depth of the profile below the pile tip, the unit-weight
// checks and the summary table of the input soil properties.
#pragma once

namespace varek {

// Called once by the input echo. Besides the report it makes the layer tops contiguous
// (XLayerTop (a+1) := XLayerBottom (a)), sets Mi_Rock_Soil of every "MassRock" layer and
// counts warning -354 for each liquefied-sand layer deeper than 6 m.
void Print_Soil_Layers();

}  // namespace varek
