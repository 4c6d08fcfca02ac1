// LRFD factoring. The input gives unfactored pile-head loads of 13 load types and load
// combinations of 13 load factors and two resistance factors; every combination runs
// as a shear-and-moment case with its factored loads. The echo of the loads and
// combinations is written here, while they are factored, in the units of the input.
#include "model/lrfd.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/distributed_loads.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/reader.hpp"

namespace varek {
namespace {

// Load-type labels of the loading-groups table and of the totals table, and the
// abbreviations of the "Factored Load = " line, by load type.
const char* const Group_Label[Num_LRFD_Load_Types] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (Rn)",
    "Snow Load   (Sn)", "Temperature (Tm)", "Special     (Sp)"};
// Each label is exactly 17 characters wide, the width of the first dashed column of the totals
// table, because Write_Type_Totals prints it without padding. A label of another length would
// shift the numbers on its row.
const char* const Total_Label[Num_LRFD_Load_Types] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
// Each abbreviation follows its factor directly, so a factor of 1.25 on the first type reads "
// 1.25*DL".
const char* const Term_Label[Num_LRFD_Load_Types] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                     "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// The choice of units changes the unit texts of the report and, in Build_LRFD_Thrust_List, the
// scale of the thrusts. Loads are summed and factored in the units of the input either way.
bool US() { return options_values.IUNITS == i_Units_USCS; }

// The clamp keeps the loops below inside the fixed-size tables. A negative count becomes 0, and
// the loops over loads then do not run.
int Load_Count() { return std::clamp(loading_values.i_Num_LRFD_Loads, 0, Max_LRFD_Loads); }
int Combination_Count() { return std::clamp(loading_values.i_Num_LRFD_Combinations, 0, Max_LRFD_Combinations); }

std::string Name(int k) { return fmt::Pad_Right(LRFD_Combination_Name(k), 256); }

// Echoes the loads one row each, as they were given and before any summing, so a reader can check
// the later totals against them.
void Write_Loading_Groups() {
    const int n = Load_Count();
    Write_Centered("Unfactored Loading Groups for LRFD Analysis");
    Rep << "Number of Loading Groups = " << fmt::I0(loading_values.i_Num_LRFD_Loads);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Rep.Line(US() ? "Group          Type            lbs         in-lbs          lbs       Dist. Lds. "
                  : "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    Rep.Line("-----  -----------------  ------------  ------------  ------------  ------------");
    for (int j = 1; j <= n; ++j) {
        const int t = i_LRFD_Load_Type(j);
        // Load types count from 1 and the label array from 0, hence t - 1. A type outside 1 to 13
        // gets an empty label, so its row still appears; Sum_Loads_By_Type leaves such a load out
        // of the totals.
        const char* label = (t >= 1 && t <= Num_LRFD_Load_Types) ? Group_Label[t - 1] : "";
        Rep << fmt::I(4, j) << fmt::X(4) << fmt::A(label, 16);
        // Component 1 is the horizontal force, 2 the moment and 3 the axial force.
        // Sum_Loads_By_Type and Factor_Combinations rely on the same order.
        for (int m = 1; m <= 3; ++m) Rep << fmt::F(14, 2, LRFD_Load_Value(m, j));
        Rep << fmt::I(9, i_LRFD_Dist_Points(j));
        Rep.End_Line();
    }
}

void Write_Distributed_Points() {
    const int n = Load_Count();
    for (int j = 1; j <= n; ++j) {
        // The point count is capped at the table size before it is printed or used as a loop
        // limit. A load without distributed points gets no table.
        const int points = std::min(i_LRFD_Dist_Points(j), Max_LRFD_Dist_Points);
        if (points <= 0) continue;
        Rep.Blank_Lines(2);
        Rep << "Number of Distributed Loading Points Input for Load Group " << fmt::I0(j) << " = "
            << fmt::I0(points);
        Rep.End_Line();
        Rep.Line();
        Rep.Line("Point           Depth          Distributed Load");
        Rep.Line(US() ? "                  in               lb/inch   " : "                  m                kN/m      ");
        Rep.Line("-----     ----------------     ----------------");
        for (int p = 1; p <= points; ++p) {
            Rep << fmt::I(4, p) << fmt::F(21, 2, X_LRFD_Dist_Load(p, j)) << fmt::F(21, 2, Q_LRFD_Dist_Load(p, j));
            Rep.End_Line();
        }
    }
}

// Adds every load to the totals of its type. The totals accumulate, so LRFD_Type_Total must be
// zero on entry, which Compute_LRFD_Factored_Loads sees to. For example, two loads of type 1 with
// horizontal forces 10 and 5 leave 15 in (1, 1) and a count of 2 in (4, 1).
void Sum_Loads_By_Type() {
    const int n = Load_Count();
    for (int j = 1; j <= n; ++j) {
        const int t = i_LRFD_Load_Type(j);
        // The type is used as a column index, so a value outside 1 to 13 must be passed over here.
        if (t < 1 || t > Num_LRFD_Load_Types) continue;
        for (int m = 1; m <= 3; ++m) LRFD_Type_Total(m, t) += LRFD_Load_Value(m, j);
        // Row 4 counts loads but shares a table of doubles with the sums, so Write_Type_Totals
        // converts it back to an integer for printing.
        LRFD_Type_Total(4, t) += 1.0;
    }
}

// Prints a row for all 13 types, including those without loads, which show zeros. It reads what
// Sum_Loads_By_Type has stored and so must follow it.
void Write_Type_Totals() {
    Rep.Blank_Lines(2);
    Rep.Line("Totals of Unfactored Loads by Load Type for LRFD Analyses:");
    Rep.Line("----------------------------------------------------------");
    Rep.Line();
    Rep << "Number of Defined Unfactored Load Cases = " << fmt::I0(loading_values.i_Num_LRFD_Loads);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("This table presents the sum of unfactored pile-head loads for each load type.");
    Rep.Line();
    Rep.Line("      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Rep.Line(US() ? "      Type              lbs         in-lbs         lbs           Loads   "
                  : "      Type              kN           kN-M           kN           Loads   ");
    Rep.Line("-----------------  ------------  ------------  ------------  ------------");
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        Rep << Total_Label[t - 1];
        for (int m = 1; m <= 3; ++m) Rep << fmt::F(14, 2, LRFD_Type_Total(m, t));
        Rep << fmt::I(10, static_cast<long long>(LRFD_Type_Total(4, t)));
        Rep.End_Line();
    }
    Rep.Blank_Lines(3);
}

void Write_Factor_Summary() {
    const int n = Combination_Count();
    const std::string dashes(77, '-');
    Rep.Line(dashes);
    Rep.Line("     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Rep.Line(dashes);
    Rep.Line();
    Rep << "Number of Factored Load Combinations = " << fmt::I0(loading_values.i_Num_LRFD_Combinations);
    Rep.End_Line();
    Rep.Line();
    // A narrow report ends after the heading and the count. A table row takes 3 + 1 + 13 * 7 + 2 *
    // 7 + 3 = 112 columns before the name even starts.
    if (options_values.b_PrintNarrowReport) return;
    Rep.Line("Summary of Load and Resistance Factors:");
    Rep.Line("---------------------------------------");
    Rep.Line();
    Rep.Line(" No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   "
             "M Rf   V Rf   Name");
    Rep.Line("----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
             "----   ----   ---------------------");
    for (int k = 1; k <= n; ++k) {
        Rep << fmt::I(3, k) << ' ';
        for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
            const double f = LRFD_Load_Factor(t, k);
            // The dashes fill the same seven columns as the formatted factor, which keeps the
            // columns to their right aligned.
            if (f > 0.0)
                Rep << fmt::F(7, 2, f);
            else
                Rep << "    -- ";
        }
        Rep << fmt::F(7, 2, Phi_Moment(k)) << fmt::F(7, 2, Phi_Shear(k)) << fmt::X(3) << Name(k);
        Rep.End_Line();
    }
}

// Sum over the load types of factor times type total of one load component. A type
// that the combination leaves out adds nothing, even when its total has overflowed.
double Factored_Sum(int m, int k) {
    double sum = 0.0;
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        const double f = LRFD_Load_Factor(t, k);
        // Zero times infinity is not-a-number and would spoil the whole sum, so a zero factor
        // skips the product. With type totals 100 and 40 and factors 1.25 and 1.75 the result is
        // 125 + 70 = 195.
        if (f != 0.0) sum += f * LRFD_Type_Total(m, t);
    }
    return sum;
}

// Writes one combination's factors and loads. It has to run before Transform_For_Batter, because
// the loads are labelled horizontal and vertical and that step replaces them with shear and axial
// force.
void Write_Factored_Combination(int k) {
    Rep << "Factored Load Combination No. " << fmt::I0(k);
    Rep.End_Line();
    Rep.Line("---------------------------------");
    Rep.Line();
    Rep << "Load Combination Name = " << Name(k);
    Rep.End_Line();
    Rep.Line();
    // A resistance factor that is not positive is taken as 0.75.
    const double phi_m = Phi_Moment(k) > 0.0 ? Phi_Moment(k) : 0.75;
    // The substitute values are local to this echo. Phi_Moment and Phi_Shear keep what the input
    // gave, as Write_Factor_Summary prints it.
    const double phi_v = Phi_Shear(k) > 0.0 ? Phi_Shear(k) : 0.75;
    Rep << "Structural Resistance Factor for Flexure = " << fmt::F(5, 3, phi_m);
    Rep.End_Line();
    Rep << "Structural Resistance Factor for Shear   = " << fmt::F(5, 3, phi_v);
    Rep.End_Line();
    Rep.Line();

    Rep << "Factored Load = ";
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) {
        const double f = LRFD_Load_Factor(t, k);
        // Written as a negated comparison so that a not-a-number factor is left out along with
        // zero.
        if (!(f > 0.0)) continue;
        if (t > 1) Rep << " +";
        Rep << fmt::F(5, 2, f) << Term_Label[t - 1];
    }
    Rep << ' ';
    Rep.End_Line();
    Rep.Line();

    const bool us = US();
    Rep << "Factored Horizontal Force = " << fmt::F(24, 2, Factored_Shear(k)) << (us ? " lbs" : " kN");
    Rep.End_Line();
    Rep << "Factored Vertical Force   = " << fmt::F(24, 2, Factored_Axial(k)) << (us ? " lbs" : " kN");
    Rep.End_Line();
    Rep << "Factored Moment           = " << fmt::F(24, 2, Factored_Moment(k)) << (us ? " in-lbs" : " kN-m");
    Rep.End_Line();
    Rep.Line();
}

void Write_Factored_Loads() {
    const int n = Combination_Count();
    const std::string dashes(78, '-');
    Rep.Blank_Lines(3);
    Rep.Line(dashes);
    Rep << fmt::X(18) << "Computed Factored Loads for LRFD Analyses";
    Rep.End_Line();
    Rep.Line(dashes);
    Rep.Line();
    for (int k = 1; k <= n; ++k) Write_Factored_Combination(k);
}

// Shared by the totals table and the batter table, whose rows have the same layout: 9 + 7 + 3 * 19
// = 73 columns before the name.
const char* const Totals_Dashes =
    "----------------   ----------------   ----------------   ----------------";

// Lists all combinations in one table, still as horizontal and vertical forces. The narrow form
// drops the combination name from both the heading and the rows, so the two tests of the option
// must agree.
void Write_Factored_Totals() {
    const int n = Combination_Count();
    const bool us = US();
    Rep.Line();
    Rep.Line("Totals of Factored Loads by Load Combination:");
    Rep.Line("---------------------------------------------");
    Rep.Blank_Lines(2);
    if (!options_values.b_PrintNarrowReport) {
        Rep.Line("      Load             Factored           Factored           Factored      ");
        Rep.Line("   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        Rep.Line(us ? "     Number               lbs              in-lbs               lbs        "
                    : "     Number               kN                kN-m                kN         ");
        Rep << Totals_Dashes << "   " << std::string(62, '-');
        Rep.End_Line();
    } else {
        Rep.Line("      Load             Factored           Factored           Factored    ");
        Rep.Line("   Combination       Horiz. Force          Moment           Vert. Force  ");
        Rep.Line(us ? "     Number               lbs              in-lbs               lbs      "
                    : "     Number               kN                kN-m                kN       ");
        Rep.Line(Totals_Dashes);
    }
    for (int k = 1; k <= n; ++k) {
        Rep << fmt::I(9, k) << fmt::X(7) << fmt::F(19, 2, Factored_Shear(k)) << fmt::F(19, 2, Factored_Moment(k))
            << fmt::F(19, 2, Factored_Axial(k));
        if (!options_values.b_PrintNarrowReport) Rep << fmt::X(3) << Name(k);
        Rep.End_Line();
    }
}

// Turns the type totals into three head loads per combination. Overflow is not tested here;
// Factored_Loads_Are_Finite must be called before the results are used.
void Factor_Combinations() {
    const int n = Combination_Count();
    for (int k = 1; k <= n; ++k) {
        Factored_Shear(k) = Factored_Sum(1, k);
        Factored_Moment(k) = Factored_Sum(2, k);
        Factored_Axial(k) = Factored_Sum(3, k);
    }
}

// Factored loads beyond the range of a real would solve the pile for infinite or
// not-a-number loads; the run stops before they are shown or used.
bool Factored_Loads_Are_Finite() {
    const int n = Combination_Count();
    for (int k = 1; k <= n; ++k) {
        if (std::isfinite(Factored_Shear(k)) && std::isfinite(Factored_Moment(k)) && std::isfinite(Factored_Axial(k)))
            continue;
        // The first combination that fails ends the check, so one message is written even if
        // several overflow. The false result makes the callers return before the thrust list is
        // built.
        Write_Input_Problem(99,
                            "The factored loads of LRFD load combination " + fmt::Int(0, k) +
                                " are too large to be computed.",
                            "Correct the unfactored LRFD loads or the load factors of the combination.");
        return false;
    }
    return true;
}

// Horizontal and vertical head loads turned into shear across and force along a
// battered pile; the moment is the same in both axes. False when a transformed load is
// beyond the range of a real (the error is written).
bool Transform_For_Batter() {
    // The angle is in radians. Below 1e-6 the pile counts as vertical: the loads stay as they are,
    // nothing is written, and horizontal force and shear are the same. A not-a-number angle also
    // ends here, because of the negated comparison.
    if (!(std::fabs(other_blocks_values.Pile_Batter_Angle) > 1e-6)) return true;
    const int n = Combination_Count();
    const double c_b = std::cos(other_blocks_values.Pile_Batter_Angle);
    const double s_b = std::sin(other_blocks_values.Pile_Batter_Angle);
    for (int k = 1; k <= n; ++k) {
        // Both old values are copied first, since each new load needs both and the tables are
        // overwritten in place. For H = 100, V = 1000 and an angle of 0.1 the shear becomes 99.50
        // + 99.83 = 199.33 and the axial force -9.98 + 995.00 = 985.02. A second pass would rotate
        // the loads again.
        const double H = Factored_Shear(k);
        const double V = Factored_Axial(k);
        Factored_Shear(k) = c_b * H + s_b * V;
        Factored_Axial(k) = -s_b * H + c_b * V;
    }
    // Two finite loads can still overflow when their products are added, so the check is repeated
    // before the transformed loads are shown.
    if (!Factored_Loads_Are_Finite()) return false;
    const double degrees = other_blocks_values.Pile_Batter_Angle * 180.0 / 3.14159265358979323846;
    Rep.Blank_Lines(2);
    Rep.Line("Factored Loads Transformed for Pile Batter by Load Combination:");
    Rep.Line("---------------------------------------------------------------");
    Rep.Line();
    Rep.Line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Rep.Line("using the following:");
    Rep.Line();
    Rep << "Pile PileBatter = " << fmt::F(7, 3, degrees) << " degrees";
    Rep.End_Line();
    Rep.Line();
    Rep.Line("Transformation Matrix and Equations:");
    Rep.Line();
    Rep << "   T(1,1) =  Cos(PileBatter) = " << fmt::F(8, 4, c_b) << "   T(1,2) = Sin(PileBatter) = "
        << fmt::F(8, 4, s_b);
    Rep.End_Line();
    Rep.Line();
    Rep << "   T(2,1) = -Sin(PileBatter) = " << fmt::F(8, 4, -s_b) << "   T(2,2) = Cos(PileBatter) = "
        << fmt::F(8, 4, c_b);
    Rep.End_Line();
    Rep.Blank_Lines(2);
    Rep.Line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Rep.Line("   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Rep.Blank_Lines(2);
    Rep.Line("      Load             Factored           Factored          Factored");
    Rep.Line("  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Rep << Totals_Dashes << "   " << std::string(62, '-');
    Rep.End_Line();
    for (int k = 1; k <= n; ++k) {
        Rep << fmt::I(9, k) << fmt::X(7) << fmt::F(19, 2, Factored_Shear(k)) << fmt::F(19, 2, Factored_Moment(k))
            << fmt::F(19, 2, Factored_Axial(k)) << Name(k);
        Rep.End_Line();
    }
    return true;
}

// The distinct factored axial forces, ascending; a value within 1e-15 of the one kept
// before it is the same thrust. Each combination points at the kept value nearest its
// own axial force, which is the one its value was merged into.
void Build_LRFD_Thrust_List() {
    const int n = Combination_Count();
    // The sort works on a copy, because Factored_Axial must stay in combination order for the
    // index search below.
    Table<double, Max_LRFD_Combinations> work;
    for (int k = 1; k <= n; ++k) work(k) = Factored_Axial(k);
    // Only the first n entries are sorted; the rest of the table holds no thrusts.
    std::sort(work.begin(), work.begin() + n);
    int count = 0;
    for (int k = 1; k <= n; ++k) {
        // Compacts the list in place. The write position never passes the read position, so no
        // unread value is lost: 0, 0, 50, 80, 80 becomes 0, 50, 80 with a count of 3. The
        // tolerance is absolute; from 8 upwards neighbouring doubles lie farther apart than 1e-15,
        // so there only equal values merge.
        if (count > 0 && std::fabs(work(k) - work(count)) < 1e-15) continue;
        ++count;
        work(count) = work(k);
    }

    Rep.Blank_Lines(2);
    Rep.Line("Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Rep.Line("------------------------------------------------------------------");
    Rep.Line();
    Rep << "Number of Unique Axial Thrust Values = " << fmt::I0(count);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("Number   Factored Axial Thrust");
    Rep.Line("------   ---------------------");
    for (int t = 1; t <= count; ++t) {
        Rep << fmt::I(4, t) << fmt::F(16, 3, work(t));
        Rep.End_Line();
    }

    for (int k = 1; k <= n; ++k) {
        // The search compares unscaled forces on both sides, so it must use work and not the
        // scaled list. With thrusts 0, 50 and 80, a combination of axial force 80 gets index 3. On
        // a tie the strict comparison keeps the lower index.
        int nearest = 1;
        for (int t = 2; t <= count; ++t)
            if (std::fabs(work(t) - Factored_Axial(k)) < std::fabs(work(nearest) - Factored_Axial(k))) nearest = t;
        i_LRFD_Thrust_Index(k) = count > 0 ? nearest : 0;
    }

    // Pounds to kips: the sections work in kips.
    const double scale = US() ? 1.0 / 1000.0 : 1.0;
    // Both lists are cleared in full, so entries beyond the new count are zero and not left over
    // from earlier values.
    LRFD_Thrust_List.fill(0.0);
    Thrust_List.fill(0.0);
    for (int t = 1; t <= count; ++t) {
        LRFD_Thrust_List(t) = work(t) * scale;
        // The two lists hold the same values at the same positions, so an index from
        // i_LRFD_Thrust_Index fits either. In US units 150000 lbs is stored as 150 kips.
        Thrust_List(t) = LRFD_Thrust_List(t);
    }
    lrfd_values.i_Number_of_LRFD_Thrusts = count;
    loading_values.i_Number_of_Thrusts = count;
}

}  // namespace

void Compute_LRFD_Factored_Loads() {
    // The results are cleared before anything is computed. The type totals need it because they
    // accumulate, and the zero thrust count means that an early return below leaves no LRFD
    // thrusts counted.
    Factored_Shear.fill(0.0);
    Factored_Moment.fill(0.0);
    Factored_Axial.fill(0.0);
    LRFD_Type_Total.fill(0.0);
    i_LRFD_Thrust_Index.fill(0);
    lrfd_values.i_Number_of_LRFD_Thrusts = 0;

    Write_Loading_Groups();
    Write_Distributed_Points();
    Sum_Loads_By_Type();
    Write_Type_Totals();
    Write_Factor_Summary();
    Factor_Combinations();
    if (!Factored_Loads_Are_Finite()) return;
    // Both reports come before the batter step, which overwrites the horizontal and vertical
    // forces they show.
    Write_Factored_Loads();
    Write_Factored_Totals();
    if (!Transform_For_Batter()) return;
    // Comes last because the thrusts must be the forces along the pile axis, which a battered pile
    // has only after the transformation.
    Build_LRFD_Thrust_List();
}

// Works per node from the distributed loads already stored by type, independently of the head
// loads. Loads of 10 and 5 with factors 1.25 and 1.6 give 12.5 + 8 = 20.5. Neither argument is
// changed, although both are passed by reference.
double fn_Factored_Load(int& i, int& k) {
    double q = 0.0;
    for (int t = 1; t <= Num_LRFD_Load_Types; ++t) q += LRFD_Load_Factor(t, k) * LRFD_Dist_Load_Node(t, i);
    return q;
}

// The starting values of model/lrfd.hpp, put back at the start of every call.
LRFD_Values lrfd_values;
// This resets the thrust count alone. The tables of factored loads, totals and thrust indices are
// cleared by Compute_LRFD_Factored_Loads itself.
static const Run_State_Entry lrfd_entry{[] { lrfd_values = LRFD_Values{}; }};

}  // namespace varek
