// Set-up of the current section at a pile station: depth and width in the bending
// direction, the transformed outline, bars and core centres, the slice grid, the
// slice areas and centres and the concrete parameters.
#pragma once

#include "common/tables.hpp"
#include "section/geometry.hpp"
#include "section/working_set.hpp"

namespace varek {

struct Station_Setup_Values {
    double rd_Depth = 0.0;  // section depth in the bending direction
    double rd_Width = 0.0;
    double Station_Loading_Angle = 0.0;  // radians, of the last set-up
    double Section_Y_Min = 0.0;
    double Section_Y_Max = 0.0;
};
extern Station_Setup_Values station_setup_values;
inline Polygon_Table Transformed_Polygon{Static_Storage};
inline Table<double, i_Max_Section_Bars> Transformed_Bar_Y{Static_Storage};
inline Table<double, i_Max_Void_Circles> Transformed_Core_Y{Static_Storage};

// Prepares the working-set section for curves at the loading angle theta (radians).
// The station depth, the tapered flag and the core model code have no effect: the
// section is the one of the working set at every station.
void Initialize_EI_Vars(double& station_depth, double& theta, bool& b_Tapered, int& concrete_model,
                        int& core_concrete_model);

}  // namespace varek
