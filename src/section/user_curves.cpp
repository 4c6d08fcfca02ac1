/*
 * Turns the bending curves a user enters for a type 13 section into the same kind of moment,
 * stiffness and curvature tables that load cases read. Curves are checked twice: once on the raw
 * input, and again in full just before storing, when derived stiffnesses and the thrusts of
 * earlier sections are known. Storing then fills the thrust list, resamples each curve, takes its
 * peak moment as the capacity, and writes the plot records from the finished tables. A refused
 * section returns before it changes the thrust list or the tables.
 */
#include "section/user_curves.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/tables.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"
#include "section/mc_tables.hpp"

namespace varek {

namespace {

constexpr int i_Type_Last_Prestressed = 10;
constexpr int i_Type_User_Curves = 13;
// The working curve of one input curve, from entry 0 (a point at zero moment, when
// the curve does not start there, and the input points).
Table_Range<double, 0, i_Max_MEI_Points + 1> MEI_Work_Moment{Static_Storage};
Table_Range<double, 0, i_Max_MEI_Points + 1> MEI_Work_EI{Static_Storage};

std::string Curve_Of(int v, int s) {
    return "Bending curve " + fmt::Int(0, v) + " of section " + fmt::Int(0, s);
}

void Refuse(const std::string& problem) {
    Write_Input_Problem(99, problem, "Correct the user-defined bending properties of the section.");
}

// The tolerance is relative, because scaling by 1/1000 can leave rounding differences: at 1000
// kips it is 0.000001 kips. Two zeros match, but a zero matches no other value, however small, and
// a not-a-number matches nothing.
bool fn_Same_Thrust(double a, double b) { return std::fabs(a - b) <= 1.0e-9 * std::max(std::fabs(a), std::fabs(b)); }

// Curves that would divide by zero, stiffnesses that are no positive finite number
// and thrusts out of order would store tables that the load cases cannot use. The
// stiffnesses are checked when they are known: as input, or once the echo has derived
// them from the curvatures of a moment-curvature curve.
bool Curve_Points_Are_Usable(const Pile_Section_Type& sec, int s, bool b_Stiffness_Known) {
    const int n = sec.i_Number_of_MEI_Thrusts;
    for (int v = 1; v <= n; ++v) {
        const int I = sec.i_MEI_Points(v);
        // One point at zero moment gives Store_Curve no interval, and it would divide by that
        // count.
        if (I == 1 && sec.Input_MEI_Moment(1, v) == 0.0) {
            Refuse(Curve_Of(v, s) + " has a single point at zero moment; it needs a point of nonzero moment.");
            return false;
        }
        for (int p = 1; b_Stiffness_Known && p <= I; ++p) {
            const double EI = sec.Input_MEI_EI(p, v);
            // Written as a negated comparison so that a not-a-number is refused too; a plain EI <=
            // 0.0 would let it pass.
            if (!(EI > 0.0) || !std::isfinite(EI)) {
                Refuse(Curve_Of(v, s) + " has at point " + fmt::Int(0, p) + " the bending stiffness " +
                       fmt::Sci(0, 4, EI) + ", not a positive finite number.");
                return false;
            }
        }
        // Equal neighbouring thrusts are refused as well as falling ones, and so is a
        // not-a-number, since the negated test fails for each of them.
        if (v > 1 && !(sec.Input_MEI_Thrust(v) > sec.Input_MEI_Thrust(v - 1))) {
            Refuse("The axial thrusts of the bending curves of section " + fmt::Int(0, s) +
                   " must increase from curve to curve; curve " + fmt::Int(0, v) + " does not.");
            return false;
        }
    }
    return true;
}

// A run without LRFD also keeps one thrust list for all sections, so a section of user
// curves must keep the thrusts of the computed curves before it.
bool Curves_Are_Usable(const Pile_Section_Type& sec, int s, double f) {
    const int n = sec.i_Number_of_MEI_Thrusts;
    if (!Curve_Points_Are_Usable(sec, s, true)) return false;
    if (options_values.b_UseLRFD) return true;
    bool b_Tabulated_Before = false;
    for (int k = 1; k < s; ++k) {
        const int type = Pile_Sections(k).i_Section_Type;
        // Sections of types 0 to 10 and earlier user curves count as tabulated; the remaining
        // codes leave the thrust list free for this section to set.
        if ((type >= 0 && type <= i_Type_Last_Prestressed) || type == i_Type_User_Curves) b_Tabulated_Before = true;
    }
    if (!b_Tabulated_Before) return true;
    bool b_Same = n == loading_values.i_Number_of_Thrusts;
    // The input thrusts are scaled by f first, because Thrust_List holds kips in US customary
    // runs. The comparison is skipped when the counts differ and stops at the first mismatch.
    for (int v = 1; b_Same && v <= n; ++v) b_Same = fn_Same_Thrust(f * sec.Input_MEI_Thrust(v), Thrust_List(v));
    if (!b_Same) {
        Refuse("The axial thrusts of the bending curves of section " + fmt::Int(0, s) +
               " differ from the thrusts at which the sections above were tabulated.");
        return false;
    }
    return true;
}

// Stores curve v of section s as a moment-curvature table, resampled when room.
void Store_Curve(const Pile_Section_Type& sec, int s, int v, double f) {
    const int I = sec.i_MEI_Points(v);
    // h is the shift of the input points in the working curve: 1 when a zero-moment point has to
    // be put in front, which takes the stiffness of the first input point.
    const int h = sec.Input_MEI_Moment(1, v) != 0.0 ? 1 : 0;  // a not-a-number counts as not 0
    if (h == 1) {
        MEI_Work_Moment(0) = 0.0;
        MEI_Work_EI(0) = f * sec.Input_MEI_EI(1, v);
    }
    for (int p = 1; p <= I; ++p) {
        MEI_Work_Moment(h + p - 1) = f * sec.Input_MEI_Moment(p, v);
        MEI_Work_EI(h + p - 1) = f * sec.Input_MEI_EI(p, v);
    }
    const int intervals = h + I - 1;  // at least 1: single zero-moment points are refused
    // Steps per interval, rounded down so that the m * intervals + 1 rows stay within the table.
    // With room for 100 rows, 5 points starting at zero moment give 4 intervals, m = 95 / 4 = 23
    // and 93 rows. A result of 0 means there is no room to subdivide.
    const int m = (i_Max_MC_Table_Points - I) / intervals;

    auto put = [&](int k, double M, double EI) {
        MC_Table_Moment(s, v, k) = M;
        MC_Table_EI(s, v, k) = EI;
        // The curvature is derived from the interpolated pair, not interpolated itself. The
        // division relies on the stiffness check made before storing.
        MC_Table_Curvature(s, v, k) = M / EI;
    };
    if (m > 0) {
        int k = 0;
        // Each interval writes its start and m - 1 inner points; its end is the start of the next,
        // so no point is doubled. From moment 0 to 100 and stiffness 1000 to 800 with m = 4, the
        // rows are 0/1000, 25/950, 50/900 and 75/850.
        for (int j = 0; j <= intervals - 1; ++j) {
            // Reloading the start from the working curve keeps the rounding of the running sums
            // from carrying into the next interval.
            double M = MEI_Work_Moment(j), EI = MEI_Work_EI(j);
            const double dM = (MEI_Work_Moment(j + 1) - MEI_Work_Moment(j)) / m;
            const double dEI = (MEI_Work_EI(j + 1) - MEI_Work_EI(j)) / m;
            put(++k, M, EI);
            for (int r = 1; r <= m - 1; ++r) {
                M += dM;
                EI += dEI;
                put(++k, M, EI);
            }
        }
        // The loop never writes the end of the last interval, so it is added here as row m *
        // intervals + 1.
        put(k + 1, MEI_Work_Moment(intervals), MEI_Work_EI(intervals));
        i_MC_Table_Points(s, v) = m * intervals + 1;
    } else {
        // Without room to subdivide, the input points are stored as they are, without the added
        // zero-moment point.
        for (int p = 1; p <= I; ++p) put(p, f * sec.Input_MEI_Moment(p, v), f * sec.Input_MEI_EI(p, v));
        i_MC_Table_Points(s, v) = I;
    }
}

}  // namespace

void Check_User_Defined_Curves() {
    for (int s = 1; s <= sections_values.i_Number_of_Sections; ++s) {
        const Pile_Section_Type& sec = Pile_Sections(s);
        // The flag tells whether stiffnesses were entered directly; for moment-curvature input
        // they are not yet known and their test is left to the storing step. The first unusable
        // curve ends the check.
        if (sec.i_Section_Type == i_Type_User_Curves && !Curve_Points_Are_Usable(sec, s, sec.b_Input_Moment_EI))
            return;
    }
}

namespace {

void Write_Report_Note(int s) {
    Rep << "Moment-Curvature properties for Section " << fmt::I0(s) << " were determined from input nonlinear ";
    Rep.End_Line();
    Rep.Line("M-EI properties. Bending stiffness values for computations will be determined by ");
    Rep.Line("interpolation along and in between curves using curvature and axial thrust values. ");
    Rep.Line();
}

void Write_Plot_Records(int s, int n) {
    const bool b_US = options_values.IUNITS == i_Units_USCS;
    for (int v = 1; v <= n; ++v) {
        // Capacities are stored in in-lb in US customary runs, so they are divided back to in-kips
        // for the plot line.
        const double f_pile = b_US ? 1000.0 : 1.0;
        Plt << fmt::I(5, i_MC_Table_Points(s, v)) << fmt::X(10) << fmt::ES(15, 7, Thrust_List(v))
            << fmt::ES(15, 7, Nominal_Moment_Capacity(s, v) / f_pile) << fmt::T(105)
            << (b_US ? "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                       "(in-kips), Section "
                     : "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                       "Section ")
            << fmt::I0(s);
        Plt.End_Line();
        for (int p = 1; p <= i_MC_Table_Points(s, v); ++p) {
            Plt << fmt::ES(15, 7, MC_Table_Moment(s, v, p)) << fmt::ES(15, 7, MC_Table_EI(s, v, p))
                << fmt::ES(15, 7, MC_Table_Curvature(s, v, p)) << fmt::T(105)
                << (b_US ? "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#="
                         : "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=")
                << fmt::I0(s) << ", AxLd#=" << fmt::I0(v) << ", CurvPnt#=" << fmt::I0(p);
            Plt.End_Line();
        }
    }
}

}  // namespace

void Store_User_Defined_Section_EI() {
    const int s = run_call_values.i_Current_Section;
    const Pile_Section_Type& sec = Pile_Sections(s);
    // Limits the stored curves to the thrusts the tables can hold.
    const int n = std::min(sec.i_Number_of_MEI_Thrusts, i_Max_MC_Thrusts);
    const double f = options_values.IUNITS == i_Units_USCS ? 1.0 / 1000.0 : 1.0;  // pounds to kips
    if (!Curves_Are_Usable(sec, s, f)) return;

    // The thrust count goes to the plot file once, with section 1; later sections add only their
    // curves.
    if (s == 1) {
        Plt << fmt::I(5, n) << fmt::T(105) << "Line 3b : Number of axial thrusts for input M-EI section";
        Plt.End_Line();
    }
    loading_values.i_Number_of_Thrusts = n;
    if (n < 1) return;
    for (int v = 1; v <= n; ++v) {
        Thrust_List(v) = f * sec.Input_MEI_Thrust(v);
        Store_Curve(sec, s, v, f);
        if (v == 1) Write_Report_Note(s);
        // Starts from the first row rather than from zero, so the result is always a moment of the
        // curve. It must follow Store_Curve, which fills the rows and their count.
        double peak = MC_Table_Moment(s, v, 1);
        for (int p = 2; p <= i_MC_Table_Points(s, v); ++p) peak = std::max(peak, MC_Table_Moment(s, v, p));
        // Stored in pile units like the capacities of computed sections.
        Nominal_Moment_Capacity(s, v) = (options_values.IUNITS == i_Units_USCS ? 1000.0 : 1.0) * peak;
    }
    Write_Plot_Records(s, n);
}

}  // namespace varek
