/*
 * Adds up slice force times distance from mid-depth for the materials a shape contains, and turns
 * the sum into one point of the moment-curvature tables. Compute_Section_Moment picks the summing
 * routines by shape code; each leaves its part in section_moment_values, from which the total is
 * taken. The slice stresses and forces must already belong to the accepted neutral axis, and
 * MC_Curvature and MC_NA_Depth must be filled for the same row and step. Steps of a row must come
 * in rising order, because a concrete moment is compared with the one before it.
 */
#include "section/section_moment.hpp"

#include "common/run_state.hpp"
#include "section/axial_force.hpp"
#include "section/materials.hpp"
#include "section/mc_working_tables.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Shape_Pipe = 9;

// Positive for slices nearer the compression face than mid-depth, so compression there and tension
// on the far side both add to the moment. At depth 24 a slice at y = 3 has arm 9 and one at y = 21
// has arm -9; a tension of -10 in the latter gives +90.
double fn_Lever_Arm(int k) { return station_setup_values.rd_Depth / 2.0 - Slice_Center_Y(k); }

// Both ends of the range are included. Slices outside 1 to i_Max_Slices are passed over, so a
// range that runs past the table reads nothing beyond it, and a range with first above last gives
// 0.
double Sum_Moments(const Table<double, i_Max_Slices>& force, int first, int last) {
    double sum = 0.0;
    for (int k = first; k <= last; ++k) {
        if (k < 1 || k > i_Max_Slices) continue;
        sum += force(k) * fn_Lever_Arm(k);
    }
    return sum;
}

}  // namespace

// Concrete is held as stress and area, so the force is formed here; reinforcement, core and casing
// come as ready slice forces and go through Sum_Moments.
void Compute_Concrete_Moment() {
    double sum = 0.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
        sum += Slice_Stress_Concrete(k) * Slice_Area_Concrete(k) * fn_Lever_Arm(k);
    section_moment_values.Moment_Concrete = sum;
}

void Compute_Concrete_Core_Moment() {
    double sum = 0.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
        sum += Slice_Stress_Core_Concrete(k) * Slice_Area_Core_Concrete(k) * fn_Lever_Arm(k);
    section_moment_values.Moment_Core_Concrete = sum;
}

void Compute_Rebar_Moment() {
    section_moment_values.Moment_Rebar = Sum_Moments(Slice_Force_Rebar, 1, working_set_values.i_Number_of_Slices);
}

// The two above in one pass, with the same sums in the same slice order (their chains
// of additions overlap instead of running one after the other).
void Compute_Concrete_And_Rebar_Moments() {
    const int n = working_set_values.i_Number_of_Slices;
    // The spans count from 0, so element 0 is slice 1. The stress span sets the loop length and
    // the other three are read at the same index, so all four must cover the same slices.
    const auto stress = Slice_Stress_Concrete.head(n);
    const auto area = Slice_Area_Concrete.head(n);
    const auto force = Slice_Force_Rebar.head(n);
    const auto y = Slice_Center_Y.head(n);
    const double half_depth = station_setup_values.rd_Depth / 2.0;
    double sum_c = 0.0, sum_r = 0.0;
    for (std::size_t k = 0; k < stress.size(); ++k) {
        // Same arm as fn_Lever_Arm with the half depth taken once. The factors below keep the
        // order of Compute_Concrete_Moment, since regrouping them could change the rounding of the
        // sum.
        const double arm = half_depth - y[k];
        sum_c += stress[k] * area[k] * arm;
        sum_r += force[k] * arm;
    }
    section_moment_values.Moment_Concrete = sum_c;
    section_moment_values.Moment_Rebar = sum_r;
}

// Only the slices between the top and bottom of the core are summed, not the whole section.
void Compute_Core_Moment() {
    section_moment_values.Moment_Core =
        Sum_Moments(Slice_Force_Core, slices_values.i_Core_Top_Slice, slices_values.i_Core_Bottom_Slice);
}

void Compute_Casing_Moment() {
    section_moment_values.Moment_Casing = Sum_Moments(Slice_Force_Casing, 1, working_set_values.i_Number_of_Slices);
}

// A pipe has its wall forces in the casing array, so its moment lands in Moment_Casing and the
// pipe case reads it from there.
void Compute_Steel_Pipe_Moment() {
    section_moment_values.Moment_Casing = Sum_Moments(Slice_Force_Casing, 1, working_set_values.i_Number_of_Slices);
}

void Compute_Section_Moment(int& row) {
    const int step = mc_working_values.i_MC_Step;
    // Not every shape computes every part; clearing them all first keeps a part left by an earlier
    // section or step from being taken for this one's.
    section_moment_values.Moment_Concrete = section_moment_values.Moment_Rebar = section_moment_values.Moment_Core =
        section_moment_values.Moment_Core_Concrete = section_moment_values.Moment_Casing = 0.0;
    bool b_Known_Shape = true;
    double M = 0.0;
    switch (working_set_values.i_Shape_Code) {
        case 1:
        case 3:
        case 10:
        case 11:
            Compute_Concrete_And_Rebar_Moments();
            M = section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar;
            break;
        case 2:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            M = section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar +
                section_moment_values.Moment_Core;
            break;
        case 5:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            M = section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar +
                section_moment_values.Moment_Core + section_moment_values.Moment_Core_Concrete;
            break;
        case 6:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            M = section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar +
                section_moment_values.Moment_Casing;
            break;
        case 7:
            Compute_Concrete_Moment();
            Compute_Rebar_Moment();
            Compute_Casing_Moment();
            Compute_Core_Moment();
            Compute_Concrete_Core_Moment();
            M = section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar +
                section_moment_values.Moment_Casing + section_moment_values.Moment_Core +
                section_moment_values.Moment_Core_Concrete;
            break;
        case i_Shape_Pipe:
            Compute_Steel_Pipe_Moment();
            M = section_moment_values.Moment_Casing;
            break;
        default:
            // The stiffness and strains below are still worked out, from whatever moment the table
            // already holds.
            b_Known_Shape = false;  // the stored moment stays as it was
            break;
    }
    if (b_Known_Shape) {
        // The table may end up above this sum: if the previous step stored 5000 and this one gives
        // 4990, 5000 is kept, while the parts in section_moment_values still add to 4990. Step 1
        // has no predecessor and is stored as computed.
        MC_Moment(row, step) = M;
        // A concrete section's moment never falls along its curve; a pipe's may, after yielding.
        if (working_set_values.i_Shape_Code != i_Shape_Pipe && step > 1 && MC_Moment(row, step - 1) > M)
            MC_Moment(row, step) = MC_Moment(row, step - 1);
    }
    // The curvature must not be zero, as the stiffness divides by it.
    const double phi = MC_Curvature(row, step);
    const double c = MC_NA_Depth(row, step);
    // Secant stiffness from the stored moment, so a held moment counts here too: 5000 at a
    // curvature of 0.0005 gives 10000000.
    MC_EI(row, step) = MC_Moment(row, step) / phi;
    // Strain varies linearly from zero at the neutral axis and is negative in tension. With phi =
    // 0.0002, c = 9 and depth 24 the bottom gets -0.003, and phi * c at the top is 0.0018.
    MC_Strain_Bottom(row, step) = phi * (c - station_setup_values.rd_Depth);
    // Except for a pipe, the top strain also includes the concrete strain that prestressing set
    // before any bending.
    MC_Strain_Top(row, step) =
        working_set_values.i_Shape_Code == i_Shape_Pipe ? phi * c : materials_values.Eps_Prestress + phi * c;
}

// The starting values of section/section_moment.hpp, put back at the start of every call.
Section_Moment_Values section_moment_values;
static const Run_State_Entry section_moment_entry{[] { section_moment_values = Section_Moment_Values{}; }};

}  // namespace varek
