// Average effective unit weight of the soil from the ground surface down to a depth.
#pragma once

namespace varek {

// x: depth below the pile head. Trapezoid rule over the unit-weight profile divided by
// the depth below the ground surface; 0 above the ground surface; at the ground surface
// the first positive unit weight of the profile. A depth below the profile (by more
// than 1e-6 increment lengths) stops the run with input error 15.
double fn_Avg_Unit_Weight_to_Depth_X(double& x);

}  // namespace varek
