// Materials of the slice model: the concrete parameters, the slice strains of a
// trial state (curvature and neutral-axis depth), and the stress-strain laws of the
// concrete, the bars and strands, the casing or pipe and the steel core.
//
// Signs: compression positive, tension negative. Stresses in ksi (US customary) or
// kPa (SI) as the section's stress unit.
#pragma once

#include <cmath>

#include "common/tables.hpp"
#include "section/slices.hpp"
#include "section/working_set.hpp"

namespace varek {

struct Materials_Values {
    // Prestrain of the concrete and initial strain of strand steel; 0 until the
    // prestressing step sets them (and for axial tension beyond cracking, the analysis).
    double Eps_Prestress = 0.0;
    double Eps_Steel_Initial = 0.0;

    bool b_Concrete_Cracked = false;        // "C": the concrete cracked in tension
    bool b_Axial_Tension_Cracked = false;   // the thrust is beyond the cracking load
    bool b_Steel_Yielded = false;           // "Y": some steel held at its yield stress
};
extern Materials_Values materials_values;

inline Table<double, i_Max_Slices> Slice_Strain{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Stress_Concrete{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Stress_Core_Concrete{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Stress_Rebar{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Stress_Casing{Static_Storage};
inline Table<double, i_Max_Slices> Slice_Stress_Core{Static_Storage};

// Beyond this strain the concrete keeps a token stress.
inline constexpr double Eps_Crushing = 0.0038;
inline constexpr double Crushed_Stress = 0.001;

// Unconfined outer concrete, its parameters read once for a pass over the slices.
// Stress at the strain eps of one slice, slice by slice from the compression face:
// `cracked` carries the tension state down the section (once a slice has cracked, no
// deeper one carries tension); `tangent` receives d stress / d strain, which steers the
// neutral-axis search.
struct Unconfined_Concrete_Law {
    double fc = working_set_values.Cur_fc, eps0 = working_set_values.Eps_Peak_Concrete,
           fr = working_set_values.fr_Concrete;
    bool axial_cracked = materials_values.b_Axial_Tension_Cracked;
    double E0 =
        2.0 * working_set_values.Cur_fc / working_set_values.Eps_Peak_Concrete;  // tangent of the parabola at no strain
    double E_fall = -0.15 * working_set_values.Cur_fc /
                    (Eps_Crushing - working_set_values.Eps_Peak_Concrete);  // of the falling line

    double Stress(double eps, bool& cracked, double& tangent) const {
        tangent = 0.0;
        if (eps <= 0.0) {
            if (cracked) return 0.0;
            // The parabola f'c (2x - x^2), x = |eps| / eps0, as a tension.
            const double x = std::fabs(eps / eps0);
            const double t = -(fc * (2.0 * x - x * x));
            if (t < fr || axial_cracked) {
                cracked = true;  // this slice and every deeper one carry no tension
                return 0.0;
            }
            tangent = E0 * (1.0 - x);
            return t;
        }
        return Compression_Stress(eps, tangent);
    }

    // The law of a strain in compression (eps > 0).
    double Compression_Stress(double eps, double& tangent) const {
        tangent = 0.0;
        if (eps <= Eps_Crushing) {
            const double x = eps / eps0;
            // Parabola to f'c at eps0, then a straight line down to 0.85 f'c at 0.0038.
            if (x < 1.0) {
                tangent = E0 * (1.0 - x);
                return fc * (2.0 * x - x * x);
            }
            tangent = E_fall;
            return fc - 0.15 * fc * (eps - eps0) / (Eps_Crushing - eps0);
        }
        return Crushed_Stress;
    }

    // The tangent at a slice whose stress the law has given (a cracked slice has none).
    double Tangent(double eps, double stress) const {
        if (eps <= 0.0) return stress == 0.0 ? 0.0 : E0 * (1.0 - std::fabs(eps / eps0));
        if (eps <= Eps_Crushing) return eps / eps0 < 1.0 ? E0 * (1.0 - eps / eps0) : E_fall;
        return 0.0;
    }
};

inline double fn_Unconfined_Concrete_Stress(double eps, bool& cracked) {
    double tangent = 0.0;
    return Unconfined_Concrete_Law{}.Stress(eps, cracked, tangent);
}

// Bar stress from its elastic value Es eps: held at fy, then at -fy; `yielded` is
// set when either holds it.
inline double fn_Bar_Stress(double elastic, double fy, bool& yielded) {
    double s = elastic;
    if (s > fy) {
        s = fy;
        yielded = true;
    }
    if (s < -fy) {
        s = -fy;
        yielded = true;
    }
    return s;
}

// Bars: elastic until held at the yield stress (the tangent, for the search).
inline double fn_Bar_Tangent(double elastic, double fy, double Es) { return std::fabs(elastic) <= fy ? Es : 0.0; }

// Strain of the tension face at the searched neutral-axis depth (NA_Depth), for the
// curvature of the current row and step.
double fn_Tension_Face_Strain();

// Ec_Concrete, fr_Concrete, Eps_Peak_Concrete and Eps_Crack_Concrete from f'c (working set) for the concrete model code (1 none, 2 unconfined).
void Compute_Concrete_Parameters(int& model_code);

// Slice_Strain(k) = (na_depth - Slice_Center_Y(k)) x curvature.
void Compute_Slice_Strains(double& curvature, double& na_depth);

// Outer concrete by i_Concrete_Model; writes the tension-face strain of the current
// row and step into MC_Strain_Bottom and sets or clears b_Concrete_Cracked.
void Compute_Concrete_Stresses();
// Concrete inside a steel core by i_Core_Concrete_Model; may set b_Concrete_Cracked.
void Compute_Concrete_Stresses_2();
// Bars or strands by i_Steel_Model.
void Compute_Steel_Stresses();
// Elastic-perfectly-plastic steel core over its slice range.
void Compute_EP_Stresses_Range1();
// Elastic-perfectly-plastic casing or pipe wall over all slices.
void Compute_EP_Stresses_All();

// Sums over the slices of tangent modulus times area, per material, at the strains and
// stresses the routines above left (section stress units times area).
double fn_Concrete_Stiffness_Sum(const Table<double, i_Max_Slices>& area);
double fn_Steel_Stiffness_Sum(const Table<double, i_Max_Slices>& area);
double fn_Core_Stiffness_Sum(const Table<double, i_Max_Slices>& area);
double fn_Casing_Stiffness_Sum(const Table<double, i_Max_Slices>& area);
double fn_Core_Concrete_Stiffness_Sum(const Table<double, i_Max_Slices>& area);

}  // namespace varek
