// Conversion of US customary input to the internal units of the pile analysis:
// depths and lengths from ft to inches, soil stresses from psf to psi, unit weights
// from pcf to lb/in3. SI input is entered in internal units. Both routines are
// declared in input/blocks.hpp, with the block readers.
#pragma once

namespace varek {

struct Convert_Units_Values {
    // True once the input of the current run is in internal units. The run sequence sets
    // it to false before the conversion of US input and to true for SI input.
    bool b_Units_Converted = false;
};
extern Convert_Units_Values convert_units_values;

}  // namespace varek
