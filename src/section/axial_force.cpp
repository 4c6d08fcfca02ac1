#include "section/axial_force.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "common/run_state.hpp"
#include "section/materials.hpp"
#include "section/mc_working_tables.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Unconfined_Concrete_Model = 2;
constexpr int i_Bar_Steel_Model = 2;

double Sum_Products(Table<double, i_Max_Slices>& force, const Table<double, i_Max_Slices>& stress,
                    const Table<double, i_Max_Slices>& area, int first, int last) {
    // Slices outside the table are passed over.
    first = std::max(first, 1);
    const auto f = force.head(last);
    const auto s = stress.head(last);
    const auto a = area.head(last);
    double sum = 0.0;
    for (std::size_t k = static_cast<std::size_t>(first - 1); k < f.size(); ++k) {
        f[k] = s[k] * a[k];
        sum += f[k];
    }
    return sum;
}

// Tangent modulus times area over the slices of the materials that the shape's force
// sums, as Compute_Axial_Thrust_Force adds them.
double fn_Stiffness_Sum() {
    const int s = working_set_values.i_Shape_Code;
    const bool b_Concrete = s == 1 || s == 2 || s == 3 || s == 5 || s == 6 || s == 7 || s == 10 || s == 11;
    const bool b_Core = (s == 2 || s == 5 || s == 7) && working_set_values.Cur_Inner_Diameter > 0.0;
    const bool b_Casing = (s == 6 || s == 7 || s == 9) && working_set_values.Cur_Casing_Wall > 0.0;
    const bool b_Core_Concrete = (s == 5 || s == 7) && working_set_values.i_Core_Concrete_Model != 1 &&
                                 working_set_values.Cur_b_FillCoreWithConcrete;
    double sum = 0.0;
    if (b_Concrete) sum += fn_Concrete_Stiffness_Sum(Slice_Area_Concrete) + fn_Steel_Stiffness_Sum(Slice_Area_Rebar);
    if (b_Core) sum += fn_Core_Stiffness_Sum(Slice_Area_Core);
    if (b_Casing) sum += fn_Casing_Stiffness_Sum(Slice_Area_Casing);
    if (b_Core_Concrete) sum += fn_Core_Concrete_Stiffness_Sum(Slice_Area_Core_Concrete);
    return sum;
}

// The mark of yielded bars is judged on every slice, bars or not. Where the strain falls
// with the depth the top and deepest slices hold the largest strains of either sign, and
// with them the mark.
void Judge_Yield_Mark_At_Ends(std::span<const double> y, double na_depth, double curvature, bool& yielded) {
    const double Es = working_set_values.Cur_Rebar_E, fy = working_set_values.Cur_Rebar_Fy;
    for (const double at : {y.front(), y.back()}) {
        const double elastic = Es * ((na_depth - at) * curvature);
        fn_Bar_Stress(elastic, fy, yielded);
    }
}

}  // namespace

void Compute_Concrete_Force() {
    axial_force_values.Force_Concrete = Sum_Products(Slice_Force_Concrete, Slice_Stress_Concrete, Slice_Area_Concrete,
                                                     1, working_set_values.i_Number_of_Slices);
}

void Compute_Rebar_Force() {
    axial_force_values.Force_Rebar =
        Sum_Products(Slice_Force_Rebar, Slice_Stress_Rebar, Slice_Area_Rebar, 1, working_set_values.i_Number_of_Slices);
}

// Concrete with bars (unconfined concrete, bar steel): the slice strains, both
// stresses and both forces in one pass over the slices. The steps, laws and sums are
// those of Compute_Slice_Strains, Compute_Concrete_Stresses, Compute_Steel_Stresses and
// the two force sums, in the same order for every slice; each slice is met once, as
// this runs at every trial depth of every curvature step.
void Compute_Concrete_And_Bar_Forces(double curvature, double na_depth) {
    const int n = working_set_values.i_Number_of_Slices;
    const auto y = Slice_Center_Y.head(n);
    const auto strain = Slice_Strain.head(n);
    const auto concrete = Slice_Stress_Concrete.head(n);
    const auto bars = Slice_Stress_Rebar.head(n);
    const auto area_c = Slice_Area_Concrete.head(n);
    const auto area_r = Slice_Area_Rebar.head(n);
    const auto force_c = Slice_Force_Concrete.head(n);
    const auto force_r = Slice_Force_Rebar.head(n);

    const double eps_b = fn_Tension_Face_Strain();
    MC_Strain_Bottom(mc_working_values.i_MC_Row, mc_working_values.i_MC_Step) = eps_b;
    bool cracked = eps_b < working_set_values.Eps_Crack_Concrete;
    const Unconfined_Concrete_Law law;
    const double Es = working_set_values.Cur_Rebar_E, fy = working_set_values.Cur_Rebar_Fy;
    bool yielded = false;  // judged on every slice, also those without bars
    // As in Compute_Trial_Axial_Force: with the strain falling with the depth the top
    // and deepest slices decide the yield mark, and below the first cracked slice in tension
    // the concrete has no stress and no tangent.
    const bool b_Strain_Falls = curvature > 0.0 && station_setup_values.rd_Depth > 0.0 && !y.empty();
    if (b_Strain_Falls) Judge_Yield_Mark_At_Ends(y, na_depth, curvature, yielded);
    bool judged = false;
    bool& yielded_here = b_Strain_Falls ? judged : yielded;
    double sum_c = 0.0, sum_r = 0.0, stiffness = 0.0;
    // The extremes (the first slice wins a tie of magnitudes).
    double max_c = -HUGE_VAL, max_r = 0.0, max_r_abs = -1.0;
    // Slice k from its strain and concrete stress: the bars, the stores, the sums.
    const auto Take = [&](std::size_t k, double eps, double c, double E_c) {
        strain[k] = eps;
        concrete[k] = c;
        const double elastic = Es * eps;
        const double r = fn_Bar_Stress(elastic, fy, yielded_here);
        bars[k] = r;
        const double E_r = r == elastic ? Es : 0.0;
        force_c[k] = c * area_c[k];
        force_r[k] = r * area_r[k];
        sum_c += force_c[k];
        sum_r += force_r[k];
        stiffness += E_c * area_c[k] + E_r * area_r[k];
        max_c = std::max(max_c, c);
        if (std::fabs(r) > max_r_abs) {
            max_r_abs = std::fabs(r);
            max_r = r;
        }
    };
    std::size_t k = 0;
    // The slices in compression come first: their law has no tension branch to judge.
    for (; b_Strain_Falls && k < y.size(); ++k) {
        const double eps = (na_depth - y[k]) * curvature;
        if (!(eps > 0.0)) break;
        double E_c = 0.0;
        const double c = law.Compression_Stress(eps, E_c);
        Take(k, eps, c, E_c);
    }
    for (; k < y.size(); ++k) {
        const double eps = (na_depth - y[k]) * curvature;
        double E_c = 0.0;
        const double c = law.Stress(eps, cracked, E_c);
        Take(k, eps, c, E_c);
        if (cracked && eps <= 0.0 && b_Strain_Falls) {
            ++k;
            break;
        }
    }
    for (; k < y.size(); ++k) Take(k, (na_depth - y[k]) * curvature, 0.0, 0.0);
    materials_values.b_Concrete_Cracked = cracked;
    Slice_Stress_Rebar.fill_from(n + 1, 0.0);
    if (yielded && working_set_values.NumBars > 0) materials_values.b_Steel_Yielded = true;
    axial_force_values.Force_Concrete = sum_c;
    axial_force_values.Force_Rebar = sum_r;
    axial_force_values.Axial_Force_Slope = stiffness * curvature;
    axial_force_values.Slice_Max_Concrete_Stress = max_c;
    axial_force_values.Slice_Max_Rebar_Stress = max_r;
    axial_force_values.b_Slice_Extremes_Known = n >= 1;
}

bool Compute_Trial_Axial_Force(double na_depth, double& force, double& slope) {
    const bool b_Bar_Shape = working_set_values.i_Shape_Code == 1 || working_set_values.i_Shape_Code == 3 ||
                             working_set_values.i_Shape_Code == 10;
    if (!b_Bar_Shape || working_set_values.i_Concrete_Model != i_Unconfined_Concrete_Model ||
        working_set_values.i_Steel_Model != i_Bar_Steel_Model)
        return false;
    const double curvature = MC_Curvature(mc_working_values.i_MC_Row, mc_working_values.i_MC_Step);
    // Far beyond any section a strain could overflow: the full pass handles what follows.
    if (!(std::fabs(na_depth) < 1e300) || !std::isfinite(curvature)) return false;
    const int n = working_set_values.i_Number_of_Slices;
    const auto y = Slice_Center_Y.head(n);
    const auto area_c = std::as_const(Slice_Area_Concrete).head(n);
    const auto area_r = std::as_const(Slice_Area_Rebar).head(n);

    // The arithmetic of Compute_Concrete_And_Bar_Forces, slice for slice in the same
    // order, so the sums agree to the last bit: a slice without bars adds a zero bar
    // force and a zero bar stiffness there, which leave a sum as it was.
    bool cracked = fn_Tension_Face_Strain() < working_set_values.Eps_Crack_Concrete;
    const Unconfined_Concrete_Law law;
    const double Es = working_set_values.Cur_Rebar_E, fy = working_set_values.Cur_Rebar_Fy;
    bool yielded = false;
    // The slices lie in order of depth and the strain falls with the depth, so once a
    // slice is cracked concrete in tension so is every deeper one (no stress, no
    // tangent), and the top and deepest slices hold the strains of largest magnitude of
    // either sign, which decide the yield mark judged on every slice.
    const bool b_Strain_Falls = curvature > 0.0 && station_setup_values.rd_Depth > 0.0 && !y.empty();
    if (b_Strain_Falls) Judge_Yield_Mark_At_Ends(y, na_depth, curvature, yielded);
    bool judged = false;  // the mark the loops below would set once more
    bool& yielded_here = b_Strain_Falls ? judged : yielded;
    double sum_c = 0.0, sum_r = 0.0, stiffness = 0.0;
    // The bars of slice k and its stiffness, from its strain and concrete tangent.
    const auto Add_Bars = [&](std::size_t k, double eps, double E_c) {
        if (area_r[k] != 0.0) {
            const double elastic = Es * eps;
            const double r = fn_Bar_Stress(elastic, fy, yielded_here);
            const double E_r = r == elastic ? Es : 0.0;
            sum_r += r * area_r[k];
            stiffness += E_c * area_c[k] + E_r * area_r[k];
        } else {
            stiffness += E_c * area_c[k];
        }
    };
    std::size_t k = 0;
    // The slices in compression come first: their law has no tension branch to judge.
    for (; b_Strain_Falls && k < y.size(); ++k) {
        const double eps = (na_depth - y[k]) * curvature;
        if (!(eps > 0.0)) break;
        double E_c = 0.0;
        sum_c += law.Compression_Stress(eps, E_c) * area_c[k];
        Add_Bars(k, eps, E_c);
    }
    for (; k < y.size(); ++k) {
        const double eps = (na_depth - y[k]) * curvature;
        double E_c = 0.0;
        sum_c += law.Stress(eps, cracked, E_c) * area_c[k];
        if (!b_Strain_Falls) fn_Bar_Stress(Es * eps, fy, yielded);
        Add_Bars(k, eps, E_c);
        if (cracked && eps <= 0.0 && b_Strain_Falls) {
            ++k;
            break;
        }
    }
    // Below it only the bars add (the concrete's zero terms leave the sums as they are).
    for (; k < y.size(); ++k) {
        if (area_r[k] != 0.0) Add_Bars(k, (na_depth - y[k]) * curvature, 0.0);
    }
    if (yielded && working_set_values.NumBars > 0) materials_values.b_Steel_Yielded = true;
    force = sum_c + sum_r;
    slope = stiffness * curvature;
    return true;
}

void Compute_Casing_Force() {
    if (working_set_values.Cur_Casing_Wall <= 0.0) {
        axial_force_values.Force_Casing = 0.0;
        Slice_Force_Casing.fill(0.0);
        return;
    }
    axial_force_values.Force_Casing = Sum_Products(Slice_Force_Casing, Slice_Stress_Casing, Slice_Area_Casing, 1,
                                                   working_set_values.i_Number_of_Slices);
}

void Compute_Core_Force() {
    if (working_set_values.Cur_Inner_Diameter <= 0.0) {
        axial_force_values.Force_Core = 0.0;
        Slice_Force_Core.fill(0.0);
        return;
    }
    axial_force_values.Force_Core = Sum_Products(Slice_Force_Core, Slice_Stress_Core, Slice_Area_Core,
                                                 slices_values.i_Core_Top_Slice, slices_values.i_Core_Bottom_Slice);
}

void Compute_Concrete_Force_Inside_Core() {
    if (working_set_values.i_Core_Concrete_Model == 1 || !working_set_values.Cur_b_FillCoreWithConcrete) {
        axial_force_values.Force_Core_Concrete = 0.0;
        return;
    }
    axial_force_values.Force_Core_Concrete = Sum_Products(Slice_Force_Core_Concrete, Slice_Stress_Core_Concrete,
                                       Slice_Area_Core_Concrete, 1, working_set_values.i_Number_of_Slices);
}

void Compute_Axial_Thrust_Force(double& na_depth) {
    double curvature = MC_Curvature(mc_working_values.i_MC_Row, mc_working_values.i_MC_Step);
    const bool b_Bar_Shape = working_set_values.i_Shape_Code == 1 || working_set_values.i_Shape_Code == 3 ||
                             working_set_values.i_Shape_Code == 10;
    if (b_Bar_Shape && working_set_values.i_Concrete_Model == i_Unconfined_Concrete_Model &&
        working_set_values.i_Steel_Model == i_Bar_Steel_Model) {
        Compute_Concrete_And_Bar_Forces(curvature, na_depth);
        axial_force_values.Total_Axial_Force = axial_force_values.Force_Concrete + axial_force_values.Force_Rebar;
        return;
    }
    axial_force_values.b_Slice_Extremes_Known = false;
    Compute_Slice_Strains(curvature, na_depth);
    switch (working_set_values.i_Shape_Code) {
        case 1:
        case 3:
        case 10:
            Compute_Concrete_Stresses();
            Compute_Steel_Stresses();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            axial_force_values.Total_Axial_Force = axial_force_values.Force_Concrete + axial_force_values.Force_Rebar;
            break;
        case 2:
            Compute_Concrete_Stresses();
            Compute_Steel_Stresses();
            Compute_EP_Stresses_Range1();
            Compute_Concrete_Force();
            Compute_Rebar_Force();
            Compute_Core_Force();
            axial_force_values.Total_Axial_Force =
                axial_force_values.Force_Concrete + axial_force_values.Force_Rebar + axial_force_values.Force_Core;
            break;
        case 5:
            Compute_Concrete_Stresses();
            Compute_Concrete_Force();
            Compute_Steel_Stresses();
            Compute_Rebar_Force();
            Compute_EP_Stresses_Range1();
            Compute_Core_Force();
            Compute_Concrete_Stresses_2();
            Compute_Concrete_Force_Inside_Core();
            axial_force_values.Total_Axial_Force = axial_force_values.Force_Concrete + axial_force_values.Force_Rebar +
                                                   axial_force_values.Force_Core +
                                                   axial_force_values.Force_Core_Concrete;
            break;
        case 6:
            Compute_Concrete_Stresses();
            Compute_Concrete_Force();
            Compute_EP_Stresses_All();
            Compute_Casing_Force();
            Compute_Steel_Stresses();
            Compute_Rebar_Force();
            axial_force_values.Total_Axial_Force =
                axial_force_values.Force_Concrete + axial_force_values.Force_Casing + axial_force_values.Force_Rebar;
            break;
        case 7:
            Compute_Concrete_Stresses();
            Compute_Concrete_Force();
            Compute_EP_Stresses_All();
            Compute_Casing_Force();
            Compute_Steel_Stresses();
            Compute_Rebar_Force();
            Compute_EP_Stresses_Range1();
            Compute_Core_Force();
            Compute_Concrete_Stresses_2();
            Compute_Concrete_Force_Inside_Core();
            axial_force_values.Total_Axial_Force = axial_force_values.Force_Rebar + axial_force_values.Force_Core +
                                                   axial_force_values.Force_Core_Concrete +
                                                   axial_force_values.Force_Concrete + axial_force_values.Force_Casing;
            break;
        case 9:
            Compute_EP_Stresses_All();
            Compute_Casing_Force();
            axial_force_values.Total_Axial_Force = axial_force_values.Force_Casing;
            break;
        case 11:
            Compute_Concrete_Stresses();
            Compute_Concrete_Force();
            Compute_Steel_Stresses();
            Compute_Rebar_Force();
            axial_force_values.Total_Axial_Force = axial_force_values.Force_Concrete + axial_force_values.Force_Rebar;
            break;
        default:
            break;  // no materials: every total keeps its value
    }
    axial_force_values.Axial_Force_Slope = fn_Stiffness_Sum() * curvature;
}

// The starting values of section/axial_force.hpp, put back at the start of every call.
Axial_Force_Values axial_force_values;
static const Run_State_Entry axial_force_entry{[] { axial_force_values = Axial_Force_Values{}; }};

}  // namespace varek
