// Bending moment of the current curvature step from the slice state that the
// neutral-axis search left: the moments of the materials about mid-depth, summed by
// section shape, with the step's stiffness and face strains.
#pragma once

namespace varek {

struct Section_Moment_Values {
    double Moment_Concrete = 0.0;
    double Moment_Rebar = 0.0;
    double Moment_Core = 0.0;
    double Moment_Core_Concrete = 0.0;
    double Moment_Casing = 0.0;  // also the moment of a steel pipe
};
extern Section_Moment_Values section_moment_values;

// Stores MC_Moment, MC_EI, MC_Strain_Top and MC_Strain_Bottom at (row, i_MC_Step).
// The moment never falls along a curve except for a steel pipe.
void Compute_Section_Moment(int& row);

// The material moments: slice force (or stress x area) times the lever arm
// rd_Depth/2 - Slice_Center_Y(k).
void Compute_Concrete_Moment();
void Compute_Concrete_Core_Moment();
void Compute_Rebar_Moment();
// The two above in one pass, with the same sums.
void Compute_Concrete_And_Rebar_Moments();
void Compute_Core_Moment();
void Compute_Casing_Moment();
void Compute_Steel_Pipe_Moment();

}  // namespace varek
