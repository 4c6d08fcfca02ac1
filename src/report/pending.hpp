// Routines that the report calls but that are built later: the echo blocks of the
// report itself. Their stubs live in pending.cpp; whoever builds one moves its
// declaration to the header of its own file and deletes the stub.
#pragma once

#include "common/tables.hpp"

namespace varek {

// Echo blocks called by Print_Input_Data at their place.
void Print_Pile_Properties();   // pile sections and properties against depth
void Print_Buckling_Control();  // buckling analysis control data
void Print_Soil_Layers();       // soil and rock layering, rock types, unit-weight checks
void Print_Pile_Head_Loading(); // pile-head load cases
void Print_Tip_Shear_Curve();
void Print_PY_Output_Depths();

}  // namespace varek
