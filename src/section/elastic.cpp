/*
 * Fills the stored curve tables of one section with a straight line, moment equal to EI times
 * curvature, and then prints those tables as plot records and adds a note to the report. The
 * stiffness is worked out once and the same points are repeated for each axial thrust, because
 * thrust does not enter it. The tables have to be filled before the plot records are written,
 * since the writer reads its values back from them. The unit system comes from the working set, so
 * that must be set up beforehand.
 */
#include "section/elastic.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "input/loading.hpp"
#include "input/sections.hpp"
#include "section/mc_tables.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

// The thrust count line goes out only with section 1; later sections start directly with their
// lines per thrust.
void Write_Elastic_Plot_Records(int k, int n) {
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    if (k == 1) {
        Plt << fmt::I(5, i_Number_of_Thrusts) << fmt::T(105)
            << "Line 3e : Number of axial thrusts for elastic section";
        Plt.End_Line();
    }
    for (int t = 1; t <= n; ++t) {
        // Only the capacity is divided here: the table moments were already stored in kip units.
        const double capacity = b_US ? Nominal_Moment_Capacity(k, t) / 1000.0 : Nominal_Moment_Capacity(k, t);
        Plt << fmt::I(5, i_MC_Table_Points(k, t)) << fmt::X(10) << fmt::ES(15, 7, Thrust_List(t))
            << fmt::ES(15, 7, capacity) << fmt::T(105)
            << (b_US ? "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                       "(in-kips) for linear EI pile at top of section"
                     : "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. "
                       "(kN-m) for linear EI pile at top of section");
        Plt.End_Line();
        for (int p = 1; p <= i_Max_MC_Table_Points; ++p) {
            Plt << fmt::ES(15, 7, MC_Table_Moment(k, t, p)) << fmt::ES(15, 7, MC_Table_EI(k, t, p))
                << fmt::ES(15, 7, MC_Table_Curvature(k, t, p)) << fmt::T(105)
                << (b_US ? "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                         : "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
                << fmt::I0(k) << ", AxLd#=" << fmt::I0(t) << ", CurvPnt#=" << fmt::I0(p);
            Plt.End_Line();
        }
    }
}

}  // namespace

void Set_Elastic_Section_EI(int& section) {
    const int k = section;
    const Pile_Section_Type& sec = Pile_Sections(k);
    const int n = fn_Curve_Thrust_Count();

    // Every curve is the stiffness of the section top, whatever the taper.
    double EI = sec.Elastic_Modulus * sec.EP_Inertia_Top;
    if (working_set_values.i_Section_Units == i_Section_Units_US) EI /= 1000.0;  // lb-in^2 to kip-in^2

    for (int t = 1; t <= n; ++t) {
        for (int p = 1; p <= i_Max_MC_Table_Points; ++p) {
            // Points lie at curvatures 10, 20, 30 and so on. With EI = 5.0e6, point 3 gets the
            // moment 1.5e8, and the ratio is EI at each point.
            const double curvature = 10.0 * p;
            double moment = curvature * EI;
            // Storing such tiny moments as zero keeps three-digit negative exponents out of the
            // moment column.
            if (std::fabs(moment) < 9.9999e-99) moment = 0.0;
            MC_Table_Curvature(k, t, p) = curvature;
            MC_Table_EI(k, t, p) = EI;
            MC_Table_Moment(k, t, p) = moment;
        }
        i_MC_Table_Points(k, t) = i_Max_MC_Table_Points;
        // An elastic section has no moment capacity of its own; the LRFD tables
        // treat it as unlimited and never read this value.
        Nominal_Moment_Capacity(k, t) = 0.0;
    }

    Write_Elastic_Plot_Records(k, n);

    Rep.Line("Moment-curvature properties were derived from elastic section properties");
    Rep.Blank_Lines(2);
}

}  // namespace varek
