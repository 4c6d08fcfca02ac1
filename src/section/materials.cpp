/*
 * Turns the strains of the slices into stresses and tangent stiffnesses for the concrete, the core
 * concrete, the bars or strands, the core pipe and the casing. The concrete parameters come first,
 * since the concrete laws read the peak and cracking strains they produce. For each trial of
 * curvature and neutral axis the slice strains must then be refreshed before stresses are
 * computed, and the stiffness sums follow, because the concrete ones also read the stored
 * stresses. Cracking and yielding are passed on through flags in materials_values. Compressive
 * strain and stress are positive, tensile negative.
 */
#include "section/materials.hpp"

#include <algorithm>
#include <cmath>

#include "common/run_state.hpp"
#include "model/run.hpp"
#include "input/section_records.hpp"
#include "input/sections.hpp"
#include "section/mc_working_tables.hpp"
#include "section/neutral_axis.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr double Kpa_Per_Ksi = 6894.757291;

constexpr int i_No_Concrete = 1;
constexpr int i_Unconfined_Concrete = 2;
// This has the same value as i_Unconfined_Concrete but belongs to the steel model codes, so the
// two constants are not interchangeable.
constexpr int i_Rebar_Steel = 2;

// The parabola f'c (2x - x^2), x = eps / eps0, with the sign of the strain.
double fn_Parabola(double eps) {
    // The absolute value gives tension and compression the same magnitude, and the tension branch
    // of the core law applies the minus itself. At half the peak strain x is 0.5 and the stress is
    // 0.75 f'c; it is back to zero at x = 2 and negative beyond.
    const double x = std::fabs(eps / working_set_values.Eps_Peak_Concrete);
    return working_set_values.Cur_fc * (2.0 * x - x * x);
}

// Strand and high-strength bar laws in ksi, symmetric in tension and compression.
double fn_Strand_Stress_Ksi(int code, double eps) {
    const double e = std::fabs(eps);
    const double sign = eps < 0.0 ? -1.0 : 1.0;
    switch (code) {
        case 4:
            // The curve takes over where the straight line ends, almost without a step: at 0.0076
            // the line gives 216.6 ksi and the curve 250 - 0.04 / 0.0012 = 216.7. The limit lies
            // above the offset 0.0064, so the divisor stays positive. Cases 5 and 6 are built the
            // same way.
            if (eps > 0.0076 || eps <= -0.0076) return sign * (250.0 - 0.04 / (e - 0.0064));
            return 28500.0 * eps;
        case 5:
            if (eps > 0.0086 || eps < -0.0086) return sign * (270.0 - 0.04 / (e - 0.007));
            return 28500.0 * eps;
        case 6:
            if (eps > 0.0088846 || eps <= -0.0088846) return sign * (300.0 - 0.0835 / (e - 0.0071));
            return 28500.0 * eps;
        case 7:
            // The line reaches 29000 x 0.005 = 145 ksi exactly at the limit, so the plateau joins
            // without a jump.
            return e > 0.005 ? sign * 145.0 : 29000.0 * eps;
        case 8: {
            const double eps_y = 160.0 / 29000.0;
            return e > eps_y ? sign * 160.0 : 29000.0 * eps;
        }
        case 9: {
            // Yield stress of deformed high-strength bars by the size code of the first
            // strand, as the size table gives their strength.
            const int size = Pile_Sections(run_call_values.i_Current_Section).i_Strand_Size_List(1);
            // Only the first strand entry is read, so one yield stress serves the whole section.
            // The division by 1000 brings the strength to ksi.
            const double fpy = fn_Deformed_Bar_fpu(size) / 1000.0;
            const double eps_y = fpy / 29000.0;
            return e > eps_y ? sign * fpy : 29000.0 * eps;
        }
        default:
            return 0.0;
    }
}

// Tangent of the strand and high-strength bar laws above (ksi).
double fn_Strand_Tangent_Ksi(int code, double eps) {
    const double e = std::fabs(eps);
    // This is the derivative of the curved branch: -k / (e - offset) differentiates to k / (e -
    // offset)^2. For code 4 at a strain of 0.01 that is 0.04 / 0.0036^2, about 3086 ksi against
    // 28500 on the line. The limits, offsets and constants repeat those of the stress law, and a
    // change must be made in both.
    const auto rising = [e](double limit, double offset, double k, double E) {
        return e > limit ? k / ((e - offset) * (e - offset)) : E;
    };
    switch (code) {
        case 4: return rising(0.0076, 0.0064, 0.04, 28500.0);
        case 5: return rising(0.0086, 0.007, 0.04, 28500.0);
        case 6: return rising(0.0088846, 0.0071, 0.0835, 28500.0);
        case 7: return e > 0.005 ? 0.0 : 29000.0;
        case 8: return e > 160.0 / 29000.0 ? 0.0 : 29000.0;
        case 9: {
            const int size = Pile_Sections(run_call_values.i_Current_Section).i_Strand_Size_List(1);
            return e > fn_Deformed_Bar_fpu(size) / 1000.0 / 29000.0 ? 0.0 : 29000.0;
        }
        default:
            return 0.0;
    }
}

// Sum of tangent times area of an elastic-perfectly-plastic steel over slices first..last.
double fn_EP_Stiffness_Sum(const Table<double, i_Max_Slices>& area, int first, int last, double E, double Fy) {
    double sum = 0.0;
    // The range is clamped to the table, and an empty range gives zero. A slice exactly at Fy
    // still counts as elastic, in step with EP_Stress, which caps only beyond Fy.
    for (int k = std::max(first, 1); k <= std::min(last, i_Max_Slices); ++k)
        if (std::fabs(E * Slice_Strain(k)) <= Fy) sum += E * area(k);
    return sum;
}

// Elastic-perfectly-plastic stress of slice k into the given row.
void EP_Stress(Table<double, i_Max_Slices>& stress, int k, double E, double Fy) {
    // With E = 29000 and Fy = 36, a strain of 0.002 gives 58 and is capped at 36. The yield flag
    // is only raised here, never lowered, so it gathers yielding over all slices and over both the
    // core and the casing.
    double s = E * Slice_Strain(k);
    if (s > Fy) {
        s = Fy;
        materials_values.b_Steel_Yielded = true;
    } else if (s < -Fy) {
        s = -Fy;
        materials_values.b_Steel_Yielded = true;
    }
    stress(k) = s;
}

}  // namespace

double fn_Tension_Face_Strain() {
    // The curvature is taken from the stored table at the current row and step, so it must be
    // there before a concrete stress routine runs. An rd_Depth beyond the neutral axis depth makes
    // the first term negative, which is tension.
    return (neutral_axis_values.NA_Depth - station_setup_values.rd_Depth) *
               MC_Curvature(mc_working_values.i_MC_Row, mc_working_values.i_MC_Step) +
           materials_values.Eps_Prestress;
}

void Compute_Concrete_Parameters(int& model_code) {
    // The stresses and moduli are divided here and multiplied back at the end, so both blocks must
    // cover the same inputs. The strains have no unit and need neither step.
    const bool b_SI = working_set_values.i_Section_Units == i_Section_Units_SI;
    if (b_SI) {  // the formulas work in ksi
        working_set_values.Cur_fc /= Kpa_Per_Ksi;
        working_set_values.Cur_Rebar_Fy /= Kpa_Per_Ksi;
        working_set_values.Cur_Rebar_E /= Kpa_Per_Ksi;
    }
    if (model_code == i_No_Concrete) {
        working_set_values.Ec_Concrete = 0.0;
    } else if (model_code == i_Unconfined_Concrete) {
        const double fc = working_set_values.Cur_fc;
        // The factor 1000 puts f'c in psi under the root, and 57 in place of 57000 returns ksi: 4
        // ksi gives about 3605 ksi.
        working_set_values.Ec_Concrete = 57.0 * std::sqrt(1000.0 * fc);  // 57000 sqrt(f'c) in psi
        // Modulus of rupture 7.5 sqrt(f'c) with bars, 4 sqrt(f'c) with strands (psi).
        working_set_values.fr_Concrete =
            (working_set_values.i_Steel_Model == i_Rebar_Steel ? -0.0075 : -0.004) * std::sqrt(1000.0 * fc);
        // For f'c = 4 ksi with bars, Ec is 3605 ksi and fr is -0.474 ksi, so the peak strain is
        // 0.00189 and the cracking strain below comes to about -0.000115. f'c must be positive, as
        // it is a divisor there.
        working_set_values.Eps_Peak_Concrete = 1.7 * fc / working_set_values.Ec_Concrete;
        // Tensile strain at which the parabola of the concrete law reaches fr.
        working_set_values.Eps_Crack_Concrete =
            -(1.0 - std::sqrt(1.0 + working_set_values.fr_Concrete / fc)) * working_set_values.Eps_Peak_Concrete;
    }
    if (b_SI) {
        working_set_values.Ec_Concrete *= Kpa_Per_Ksi;
        working_set_values.Cur_fc *= Kpa_Per_Ksi;
        working_set_values.fr_Concrete *= Kpa_Per_Ksi;
        working_set_values.Cur_Rebar_Fy *= Kpa_Per_Ksi;
        working_set_values.Cur_Rebar_E *= Kpa_Per_Ksi;
    }
}

void Compute_Slice_Strains(double& curvature, double& na_depth) {
    const auto strain = Slice_Strain.head(working_set_values.i_Number_of_Slices);
    const auto y = Slice_Center_Y.head(working_set_values.i_Number_of_Slices);
    // Plane sections stay plane, so strain grows linearly from the neutral axis. With the axis at
    // 8 and a curvature of 0.0001, a slice centre at 3 gets 0.0005 (compression) and one at 20
    // gets -0.0012 (tension).
    for (std::size_t k = 0; k < strain.size(); ++k) strain[k] = (na_depth - y[k]) * curvature;
}

void Compute_Concrete_Stresses() {
    if (working_set_values.i_Concrete_Model == i_No_Concrete) {
        Slice_Stress_Concrete.fill(0.0);
        return;
    }
    if (working_set_values.i_Concrete_Model != i_Unconfined_Concrete) return;
    const double eps_b = fn_Tension_Face_Strain();
    MC_Strain_Bottom(mc_working_values.i_MC_Row, mc_working_values.i_MC_Step) = eps_b;
    // Cracking is judged afresh from the tension face at each call and does not carry over from an
    // earlier step.
    bool cracked = eps_b < working_set_values.Eps_Crack_Concrete;
    const auto strain = Slice_Strain.head(working_set_values.i_Number_of_Slices);
    const auto concrete = Slice_Stress_Concrete.head(working_set_values.i_Number_of_Slices);
    const Unconfined_Concrete_Law law;
    double tangent = 0.0;
    for (std::size_t k = 0; k < strain.size(); ++k) concrete[k] = law.Stress(strain[k], cracked, tangent);
    // The flag is assigned, not just raised, so it can return to false. The core routine starts
    // from it and must therefore run after this one.
    materials_values.b_Concrete_Cracked = cracked;
}

void Compute_Concrete_Stresses_2() {
    if (working_set_values.i_Core_Concrete_Model != i_Unconfined_Concrete) return;
    if (fn_Tension_Face_Strain() < working_set_values.Eps_Crack_Concrete) materials_values.b_Concrete_Cracked = true;
    bool cracked = materials_values.b_Concrete_Cracked;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k) {
        const double eps = Slice_Strain(k);
        double stress = 0.0;
        if (eps <= 0.0) {
            if (!cracked) {
                const double t = -fn_Parabola(eps);
                // Both values are negative, so being lower means past rupture. The flag then stays
                // set for the rest of the loop: later tension slices carry nothing, while those
                // already passed keep their stress.
                if (t < working_set_values.fr_Concrete) {
                    cracked = true;
                    materials_values.b_Concrete_Cracked = true;
                } else {
                    stress = t;
                }
            }
        } else if (eps <= Eps_Crushing) {
            // The core law keeps the parabola over the whole range, turning negative
            // beyond 2 eps0, as the law was given; it is not clipped at zero.
            stress = fn_Parabola(eps);
        } else {
            stress = Crushed_Stress;
        }
        Slice_Stress_Core_Concrete(k) = stress;
    }
}

void Compute_Steel_Stresses() {
    const int n = working_set_values.i_Number_of_Slices;
    if (working_set_values.i_Steel_Model == i_Rebar_Steel) {
        const double Es = working_set_values.Cur_Rebar_E, fy = working_set_values.Cur_Rebar_Fy;
        const auto strain = Slice_Strain.head(n);
        const auto stress = Slice_Stress_Rebar.head(n);
        // Yielding is judged on every slice, also those without bar area.
        bool yielded = false;
        for (std::size_t k = 0; k < stress.size(); ++k) {
            const double elastic = Es * strain[k];
            stress[k] = fn_Bar_Stress(elastic, fy, yielded);
        }
        // Without bars the stresses are still computed, but they must not report yielding.
        if (yielded && working_set_values.NumBars > 0) materials_values.b_Steel_Yielded = true;
        // Rows past the last slice are cleared so that no values from a larger slice count remain.
        Slice_Stress_Rebar.fill_from(n + 1, 0.0);
        return;
    }
    // Clearing comes before the model check, so a section without a bar or strand law leaves zeros
    // rather than old stresses.
    Slice_Stress_Rebar.fill(0.0);
    if (working_set_values.i_Steel_Model < 4 || working_set_values.i_Steel_Model > 9) return;  // a pipe has no bar law
    // The strand laws work in ksi, so SI sections need their result in kPa. Eps_Steel_Initial is
    // added to the slice strain first, which places the strand on its curve before bending is
    // counted.
    const double to_unit = working_set_values.i_Section_Units == i_Section_Units_SI ? Kpa_Per_Ksi : 1.0;
    for (int k = 1; k <= n; ++k)
        Slice_Stress_Rebar(k) = fn_Strand_Stress_Ksi(working_set_values.i_Steel_Model,
                                                     Slice_Strain(k) + materials_values.Eps_Steel_Initial) *
                                to_unit;
}

void Compute_EP_Stresses_Range1() {
    if (working_set_values.Cur_Core_Wall <= 0.0) {  // a void, or a core without a pipe wall
        Slice_Stress_Core.fill(0.0);
        return;
    }
    // Only the slices between the core's top and bottom are written; the bounds test keeps a range
    // that runs past the table from writing outside it.
    for (int k = slices_values.i_Core_Top_Slice; k <= slices_values.i_Core_Bottom_Slice; ++k) {
        if (k < 1 || k > i_Max_Slices) continue;
        EP_Stress(Slice_Stress_Core, k, working_set_values.Cur_Core_E, working_set_values.Cur_Core_Fy);
    }
}

void Compute_EP_Stresses_All() {
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
        EP_Stress(Slice_Stress_Casing, k, working_set_values.Cur_Casing_E, working_set_values.Cur_Casing_Fy);
}

// The tangent law takes the stored stress along with the strain, so Compute_Concrete_Stresses must
// have run on the same strains.
double fn_Concrete_Stiffness_Sum(const Table<double, i_Max_Slices>& area) {
    if (working_set_values.i_Concrete_Model != i_Unconfined_Concrete) return 0.0;
    const Unconfined_Concrete_Law law;
    double sum = 0.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
        sum += law.Tangent(Slice_Strain(k), Slice_Stress_Concrete(k)) * area(k);
    return sum;
}

double fn_Steel_Stiffness_Sum(const Table<double, i_Max_Slices>& area) {
    double sum = 0.0;
    // The branches mirror Compute_Steel_Stresses, including the added initial strain and the unit
    // factor; a law changed in one place only would give a stiffness that does not match the
    // stresses.
    if (working_set_values.i_Steel_Model == i_Rebar_Steel) {
        const double Es = working_set_values.Cur_Rebar_E, fy = working_set_values.Cur_Rebar_Fy;
        for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
            sum += fn_Bar_Tangent(Es * Slice_Strain(k), fy, Es) * area(k);
        return sum;
    }
    if (working_set_values.i_Steel_Model < 4 || working_set_values.i_Steel_Model > 9) return 0.0;
    const double to_unit = working_set_values.i_Section_Units == i_Section_Units_SI ? Kpa_Per_Ksi : 1.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k)
        sum += fn_Strand_Tangent_Ksi(working_set_values.i_Steel_Model,
                                     Slice_Strain(k) + materials_values.Eps_Steel_Initial) *
               to_unit * area(k);
    return sum;
}

double fn_Core_Stiffness_Sum(const Table<double, i_Max_Slices>& area) {
    // The same test as in the core stress routine, so a core without a wall adds neither force nor
    // stiffness.
    if (working_set_values.Cur_Core_Wall <= 0.0) return 0.0;
    return fn_EP_Stiffness_Sum(area, slices_values.i_Core_Top_Slice, slices_values.i_Core_Bottom_Slice,
                               working_set_values.Cur_Core_E, working_set_values.Cur_Core_Fy);
}

double fn_Casing_Stiffness_Sum(const Table<double, i_Max_Slices>& area) {
    return fn_EP_Stiffness_Sum(area, 1, working_set_values.i_Number_of_Slices, working_set_values.Cur_Casing_E,
                               working_set_values.Cur_Casing_Fy);
}

// The core law: the parabola in tension until cracked, over the whole range in compression
// (falling beyond 2 eps0), nothing once crushed.
double fn_Core_Concrete_Stiffness_Sum(const Table<double, i_Max_Slices>& area) {
    if (working_set_values.i_Core_Concrete_Model != i_Unconfined_Concrete) return 0.0;
    const double fc = working_set_values.Cur_fc, eps0 = working_set_values.Eps_Peak_Concrete;
    double sum = 0.0;
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k) {
        const double eps = Slice_Strain(k);
        double E = 0.0;
        // A stored stress of zero marks a tension slice as cracked, without stiffness. Otherwise E
        // is the slope of the parabola: with f'c = 4 and eps0 = 0.002 it starts at 4000, falls to
        // 2000 at a compressive strain of 0.001, reaches zero at eps0 and is negative beyond. Past
        // crushing it stays at zero, because the stress there is constant.
        if (eps <= 0.0)
            E = Slice_Stress_Core_Concrete(k) == 0.0 ? 0.0 : fc * (2.0 + 2.0 * eps / eps0) / eps0;
        else if (eps <= Eps_Crushing)
            E = fc * (2.0 - 2.0 * eps / eps0) / eps0;
        sum += E * area(k);
    }
    return sum;
}

// The starting values of section/materials.hpp, put back at the start of every call.
Materials_Values materials_values;
static const Run_State_Entry materials_entry{[] { materials_values = Materials_Values{}; }};

}  // namespace varek
