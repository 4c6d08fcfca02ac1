// Routines that the report calls but that are built later: the echo blocks of the
// report itself. Their stubs live in pending.cpp; whoever builds one moves its
// declaration to the header of its own file and deletes the stub.
#pragma once

#include "common/tables.hpp"

namespace varek {

// Echo blocks called by Print_Input_Data at their place.
void Print_Soil_Layers();       // soil and rock layering, rock types, unit-weight checks

}  // namespace varek
