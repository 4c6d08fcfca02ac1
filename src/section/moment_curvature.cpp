/*
 * Traces a moment-curvature curve of the current pile section for each axial thrust row and
 * derives a nominal moment capacity from it. Compute_Moment_Curvature_All screens the thrusts,
 * resets the cracking state for each row and calls Compute_Row, which raises the curvature step by
 * step, balances the thrust through Find_Neutral_Axis and records moment, strains and extreme
 * stresses. The steps share the working tables indexed by row and point, together with
 * mc_working_values.i_MC_Step, which must be set before the neutral axis is sought. Once the rows
 * are done, Store_Curves copies them to the per-section tables, the plot data and the curve files.
 * The summary comes last, because it interpolates with the point counts stored there.
 */
#include "section/moment_curvature.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/output_marks.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "model/run_files.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "section/axial_force.hpp"
#include "section/materials.hpp"
#include "section/prestress.hpp"
#include "section/mc_report.hpp"
#include "section/mc_tables.hpp"
#include "section/neutral_axis.hpp"
#include "section/section_moment.hpp"
#include "section/slices.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"
#include "model/lrfd.hpp"

namespace varek {

namespace {

// Set_Marks relies on the order of these codes: a shape below i_Shape_Pipe counts as a concrete
// section there.
constexpr int i_Shape_Rectangle = 1;
constexpr int i_Shape_Circle = 3;
constexpr int i_Shape_Cased = 6;
constexpr int i_Shape_Cased_Core = 7;
constexpr int i_Shape_Pipe = 9;
constexpr int i_Rebar_Steel = 2;
// A column code of the report table, not a shape, though it has the same value as i_Shape_Pipe.
constexpr int i_Marks_Code = 9;

constexpr double Eps_Nominal = 0.003;     // compression-face strain of the nominal capacity
constexpr double Eps_Curve_End = 0.0038;  // a concrete curve ends here
// Tension strains are negative here, so a bar passes this limit when its strain is below it.
constexpr double Eps_Tension_Controlled = -0.005;

bool fn_Is_Pipe() { return working_set_values.i_Shape_Code == i_Shape_Pipe; }
// Any steel model above the plain rebar code counts as prestressed, so a new model number above 2
// would take the prestressed branches as well.
bool fn_Is_Prestressed() { return working_set_values.i_Steel_Model > i_Rebar_Steel; }
// Looks at the units of the section working set, while the pipe constants, the first increment and
// some table headings go by options_values.IUNITS.
bool fn_US() { return working_set_values.i_Section_Units == i_Section_Units_US; }

// Pipe material and section constants (section units).
struct Pipe_Constants {
    // E and Fy must be in the force unit of the thrust, since axial_strain divides P by A * E
    // without any conversion.
    double E = 0.0, Fy = 0.0, A = 0.0, R = 0.0;
    // Positive for compression, as thrusts are. With P = 29, A = 10 and E = 29000 it is 29 /
    // 290000 = 0.0001.
    double axial_strain(double P) const { return P / (A * E); }
};

// Has to be called after the working set holds the current section, because it takes a copy that
// later changes do not reach.
Pipe_Constants fn_Pipe_Constants() {
    Pipe_Constants p;
    p.E = working_set_values.Cur_Pipe_E;
    p.Fy = working_set_values.Cur_Pipe_Fy;
    // Brings the US moduli and yield stresses down by 1000 so that they match thrusts in kips;
    // other units pass through unchanged.
    if (options_values.IUNITS == i_Units_USCS) {
        p.E /= 1000.0;
        p.Fy /= 1000.0;
    }
    p.A = working_set_values.Cur_Pipe_Area;
    p.R = working_set_values.Cur_Pipe_Radius;
    return p;
}

// First curvature increment of concrete sections: finer steps for larger sections.
// Rectangles store their depth as their diameter, which sets the step as well.
double fn_Initial_Increment(const Pile_Section_Type& sec) {
    const double D = sec.Section_Diameter;
    // The depth is counted in units of 24 and rounded: 30 gives 1 and keeps 1.25e-6, 36 gives 1.5,
    // rounds to 2 and halves the step to 6.25e-7. The lower bound of 1 covers depths under 12,
    // which round to 0 and would divide by zero.
    if (options_values.IUNITS == i_Units_USCS) return 1.25e-6 / std::max(1L, std::lround(D / 24.0));
    // The same rule for a depth in metres: D / 0.0254 turns it into inches for the size count, and
    // the constant is 1.25e-6 per inch divided by 0.0254, thus per metre.
    return 4.9212598425196856e-5 / std::max(1L, std::lround(D / 0.0254 / 24.0));
}

// The explanation goes to the report before Error_Stop is called, so the reader finds the row, its
// thrust and the capacity it passed ahead of the stop. The row number is set between the two
// halves of the problem text.
void Write_Thrust_Error(const char* code, int number, const char* heading, const char* problem_1,
                        const char* problem_2, int row, const char* thrust_text, double thrust,
                        const char* capacity_text, double capacity) {
    Rep.Blank_Lines(2);
    Rep.Line(heading);
    Rep.Line();
    Rep << problem_1 << fmt::I0(row) << problem_2;
    Rep.End_Line();
    Rep << thrust_text << fmt::F(15, 3, thrust) << " " << working_set_values.Sect_Unit_Force;
    Rep.End_Line();
    Rep << capacity_text << fmt::F(15, 3, capacity) << " " << working_set_values.Sect_Unit_Force;
    Rep.End_Line();
    Rep.Line();
    Rep.Line("Solution: Change the properties of the section to increase the axial structural capacity.");
    Rep.Line();
    Error_Stop(code, number);
}

// A thrust beyond the axial capacities ends a pile run; false then.
bool Check_Row_Thrusts() {
    for (int r = 1; r <= working_set_values.i_MC_Row_Count; ++r) {
        const double P = MC_Row_Thrust(r);
        // Both branches compare with the same two capacities; the LRFD choice changes only the
        // error numbers and the wording.
        if (options_values.b_UseLRFD) {
            if (working_set_values.Pn_Compression < P) {
                Write_Thrust_Error(
                    "RUN00026", 226, "**** Runtime Error No. 26 ****",
                    "Problem:  The axial thrust loading for LRFD load case no. ",
                    " exceeds the nominal axial compression capacity.", r,
                    "          Factored axial thrust loading      = ", P,
                    "          Nominal axial compression capacity = ", working_set_values.Pn_Compression);
                return false;
            }
            if (P < working_set_values.Pn_Tension) {
                Write_Thrust_Error("RUN00027", 227, "**** Runtime Error No. 27 ****",
                                   "Problem:  The axial thrust load for LRFD load case no. ",
                                   " exceeds the nominal axial tension capacity.", r,
                                   "          Factored axial thrust load     = ", P,
                                   "          Nominal axial tensile capacity = ", working_set_values.Pn_Tension);
                return false;
            }
        } else {
            if (working_set_values.Pn_Compression < P) {
                Write_Thrust_Error(
                    "RUN00024", 224, "**** Runtime Error No. 24 ****",
                    "Problem:  The axial thrust load for load case no. ",
                    " exceeds the axial structural capacity in compression.", r,
                    "          Axial thrust load                  = ", P,
                    "          Nominal axial compressive capacity = ", working_set_values.Pn_Compression);
                return false;
            }
            if (P < working_set_values.Pn_Tension) {
                Write_Thrust_Error("RUN00025", 225, "**** Runtime Error No. 25 ****",
                                   "Problem:  The axial thrust load for LRFD load case no. ",
                                   " exceeds the axial structural capacity in tension.", r,
                                   "          Axial thrust load              = ", P,
                                   "          Nominal axial tensile capacity = ", working_set_values.Pn_Tension);
                return false;
            }
        }
    }
    return true;
}

// Runs of bending properties only keep the thrusts the section can carry.
void Keep_Valid_Thrusts() {
    Table<double, i_Max_MC_Rows> kept;
    int n = 0;
    // The count is held within the table size, because it is used as an index into MC_Row_Thrust
    // and kept.
    const int count = std::clamp(loading_values.i_Number_of_Thrusts, 0, i_Max_MC_Rows);
    for (int r = 1; r <= count; ++r) {
        const double P = MC_Row_Thrust(r);
        if (working_set_values.Pn_Tension < P && P < working_set_values.Pn_Compression) kept(++n) = P;
    }
    // Must be tested before the count is overwritten below, as it tells whether any thrust was
    // lost.
    if (n != working_set_values.i_MC_Row_Count) {
        Rep.Line();
        Rep.Line("The following computations were performed only for the axial thrust values in the valid range.");
    }
    // Both counts have to follow the shortened list: the loops over rows run to i_MC_Row_Count,
    // while this function reads i_Number_of_Thrusts.
    working_set_values.i_MC_Row_Count = n;
    loading_values.i_Number_of_Thrusts = n;
    // Clearing the whole table first keeps dropped thrusts from staying behind in the rows past n.
    MC_Row_Thrust.fill(0.0);
    for (int r = 1; r <= n; ++r) MC_Row_Thrust(r) = kept(r);
    Rep.Blank_Lines(2);
    Rep.Line("Input Axial Thrust Forces:");
    Rep.Line("--------------------------");
    Rep.Line();
    Rep << "Number of Axial Thrust Force Values Determined from Input Data = " << fmt::I0(n);
    Rep.End_Line();
    Rep.Line();
    // The plot data get this count with the first section only, so later sections do not repeat
    // the record.
    if (run_call_values.i_Current_Section == 1) {
        Plt << fmt::I(5, n) << fmt::T(105) << "Line 3d : Number of axial thrusts for EI-only computations";
        Plt.End_Line();
    }
}

void Write_Thrust_Count() {
    Rep.Blank_Lines(2);
    // The report shows the number of rows in work in either case, but the plot record takes its
    // count from lrfd_values or from loading_values, according to the kind of analysis.
    if (options_values.b_UseLRFD) {
        Rep << "Number of Axial Thrust Force Values Determined from LRFD Pile-head Loadings = "
            << fmt::I0(working_set_values.i_MC_Row_Count);
        Rep.End_Line();
        Rep.Line();
        if (run_call_values.i_Current_Section == 1) {
            Plt << fmt::I(5, lrfd_values.i_Number_of_LRFD_Thrusts) << fmt::T(105)
                << "Line 3c : Number of axial thrusts for LRFD analyses";
            Plt.End_Line();
        }
    } else {
        Rep << "Number of Axial Thrust Force Values Determined from Pile-head Loadings = "
            << fmt::I0(working_set_values.i_MC_Row_Count);
        Rep.End_Line();
        Rep.Line();
        // As with the LRFD record, only the first section writes the count to the plot data.
        if (run_call_values.i_Current_Section == 1) {
            Plt << fmt::I(5, loading_values.i_Number_of_Thrusts) << fmt::T(105)
                << "Line 3a : Number of axial thrusts for conventional analysis";
            Plt.End_Line();
        }
    }
}

// Prints the rows in the order in which they are computed; the row numbers here are the load
// numbers of the summary tables.
void Write_Thrust_Table() {
    Rep.Line("   Number     Axial Thrust Force");
    Rep << fmt::T(20) << fmt::Trim_Right(working_set_values.Sect_Unit_Force);
    Rep.End_Line();
    Rep.Line("   ------     ------------------");
    for (int r = 1; r <= working_set_values.i_MC_Row_Count; ++r) {
        Rep << fmt::I(7, r) << fmt::X(9) << fmt::F(12, 3, MC_Row_Thrust(r));
        Rep.End_Line();
    }
}

// Stress of largest magnitude over the slices, with its sign; the first slice wins a tie.
double fn_Largest_Magnitude(const Table<double, i_Max_Slices>& stress) {
    // The tables count from 1 and the view from head counts from 0, so stress(1) is all[0] and the
    // scan may start at k = 1.
    double v = stress(1);
    const auto all = stress.head(working_set_values.i_Number_of_Slices);
    for (std::size_t k = 1; k < all.size(); ++k)
        if (std::fabs(all[k]) > std::fabs(v)) v = all[k];
    return v;
}

// Takes the sign into account, unlike fn_Largest_Magnitude: for stresses -4 and 1 this gives 1,
// the other gives -4. It serves the concrete, where the largest compression is wanted.
double fn_Largest(const Table<double, i_Max_Slices>& stress) {
    double v = stress(1);
    const auto all = stress.head(working_set_values.i_Number_of_Slices);
    for (std::size_t k = 1; k < all.size(); ++k) v = std::max(v, all[k]);
    return v;
}

// Smallest (most tensile) bar strain: a bar at height y lies D/2 - y below the
// compression face, so its strain is (y - D/2 + c) times the curvature.
double fn_Min_Bar_Strain(int r, int k) {
    const double c = MC_NA_Depth(r, k), phi = MC_Curvature(r, k);
    // Bars beyond the size of the bar table are left out, as they have no stored height.
    const int n = std::min(working_set_values.NumBars, i_Max_Section_Bars);
    if (n >= 1 && phi >= 0.0) {
        // The strain grows with the height (or is zero): the lowest bar has the smallest.
        double lowest = Transformed_Bar_Y(1);
        for (int b = 2; b <= n; ++b) lowest = std::min(lowest, Transformed_Bar_Y(b));
        // For a depth of 30, c = 10 and a lowest bar at -12, the factor is -12 - 15 + 10 = -17; at
        // a curvature of 0.0003 the strain is -0.0051.
        return (lowest - station_setup_values.rd_Depth / 2.0 + c) * phi;
    }
    // With a negative curvature the highest bar may have the smallest strain, so each bar is
    // evaluated. Without bars the result is 0.
    double e = 0.0;
    for (int b = 1; b <= n; ++b) {
        const double eb = (Transformed_Bar_Y(b) - station_setup_values.rd_Depth / 2.0 + c) * phi;
        if (b == 1 || eb < e) e = eb;
    }
    return e;
}

// Must follow Find_Neutral_Axis, because the slice stresses and MC_NA_Depth(r, k) are those of the
// depth it accepted for this step.
void Record_Extremes(int r, int k) {
    const bool b_Bars = working_set_values.i_Steel_Model == i_Rebar_Steel;
    const int s = working_set_values.i_Shape_Code;
    // Prestressed sections are settled first, whatever their shape code, and never reach the
    // choices by shape below.
    if (fn_Is_Prestressed()) {
        MC_Max_Conc_Stress(r, k) = fn_Largest(Slice_Stress_Concrete);
        MC_Max_Steel_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Rebar);
        return;
    }
    if ((s == i_Shape_Rectangle || s == i_Shape_Circle || s == i_Shape_Cased) && b_Bars) {
        // The force pass of the accepted depth has taken them when it could.
        MC_Max_Conc_Stress(r, k) = axial_force_values.b_Slice_Extremes_Known
                                       ? axial_force_values.Slice_Max_Concrete_Stress
                                       : fn_Largest(Slice_Stress_Concrete);
        MC_Max_Steel_Stress(r, k) = axial_force_values.b_Slice_Extremes_Known
                                        ? axial_force_values.Slice_Max_Rebar_Stress
                                        : fn_Largest_Magnitude(Slice_Stress_Rebar);
        // Runs for circular sections with bars. The row's bar strains start at zero in
        // Compute_Row, and a zero strain cannot earn the T mark.
        if (s == i_Shape_Circle && working_set_values.NumBars > 0) MC_Min_Bar_Strain(r, k) = fn_Min_Bar_Strain(r, k);
        if (s == i_Shape_Cased) MC_Max_Casing_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Casing);
    } else if (s == i_Shape_Cased_Core) {
        // The cased core is scanned slice by slice for all four materials; it does not use the
        // extremes gathered in the force pass.
        MC_Max_Conc_Stress(r, k) = fn_Largest(Slice_Stress_Concrete);
        MC_Max_Steel_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Rebar);
        MC_Max_Casing_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Casing);
        MC_Max_Core_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Core);
    } else if (s == i_Shape_Pipe) {
        // A pipe has its steel stress recorded as casing stress, which is why its column code must
        // be one that reads MC_Max_Casing_Stress.
        MC_Max_Casing_Stress(r, k) = fn_Largest_Magnitude(Slice_Stress_Casing);
    }
}

// Has to run after Record_Extremes, whose bar strain decides T, and before fn_Curve_Ends, which
// may replace the Y of this point by Z.
void Set_Marks(int r, int k) {
    MC_Mark_C(r, k) = materials_values.b_Concrete_Cracked ? 'C' : ' ';
    MC_Mark_YZ(r, k) = materials_values.b_Steel_Yielded ? 'Y' : ' ';
    MC_Mark_T(r, k) = ' ';
    // T needs both conditions at the same point: the lowest bar strained beyond -0.005 and the
    // compression face at 0.003 or more. A bar strain of -0.0051 with a top strain of 0.0029
    // leaves the mark blank.
    if (working_set_values.i_Shape_Code < i_Shape_Pipe && MC_Min_Bar_Strain(r, k) < Eps_Tension_Controlled &&
        MC_Strain_Top(r, k) >= Eps_Nominal)
        MC_Mark_T(r, k) = 'T';
}

// Tells whether point k is the last one of the row. It needs the strains and the moment of this
// point, so it is called after Compute_Section_Moment.
bool fn_Curve_Ends(int r, int k, const Pipe_Constants& pipe) {
    bool stop = false;
    if (!fn_Is_Pipe()) {
        stop = MC_Strain_Top(r, k) >= Eps_Curve_End;
        // A prestressed curve also ends once the compression zone is less than a tenth of the
        // depth, for example below 3 for a depth of 30. The Z mark shows this cause in the table.
        if (fn_Is_Prestressed() && MC_NA_Depth(r, k) < 0.1 * station_setup_values.rd_Depth) {
            stop = true;
            MC_Mark_YZ(r, k) = 'Z';
        }
    } else {
        // The limit is five yield strains less the axial strain of the thrust. With Fy = 36, E =
        // 29000 and P / (A * E) = 0.0001 it is 0.006207 - 0.0001 = 0.006107, and either face may
        // reach it.
        const double limit = 5.0 * pipe.Fy / pipe.E - pipe.axial_strain(MC_Row_Thrust(r));
        stop = std::max(std::fabs(MC_Strain_Top(r, k)), std::fabs(MC_Strain_Bottom(r, k))) >= limit;
    }
    // A moment of zero or less ends a curve of any kind; that point still counts as a point of the
    // row.
    return stop || MC_Moment(r, k) <= 0.0;
}

// Nominal moment capacity of row r: the moment at the compression-face strain
// 0.003, or the last moment of a curve that ends before it (the pipe: its last moment).
void Set_Row_Capacity(int r) {
    const int n = i_MC_Row_Points(r);
    // A pipe has no crushing strain to interpolate at, so the last point gives both the moment and
    // the strain reported.
    if (fn_Is_Pipe()) {
        MC_Row_Mn(r) = MC_Moment(r, n);
        MC_Row_Mn_Strain(r) = MC_Strain_Top(r, n);
        return;
    }
    // Also keeps the search below from reading point n - 1 = 0, which the tables do not have.
    if (n <= 1) {  // a one-point curve has nothing to interpolate
        MC_Row_Mn(r) = MC_Moment(r, 1);
        MC_Row_Mn_Strain(r) = MC_Strain_Top(r, 1);
        // The warning is for compression rows alone; a row in tension or without thrust may end
        // below 0.003 without it.
        if (MC_Strain_Top(r, 1) < Eps_Nominal && MC_Row_Thrust(r) > 0.0) Add_Warning(-355);
        return;
    }
    // The last segment is the default, kept when no point reaches 0.003.
    int i = n - 1;
    // A coarse start may pass 0.003 by the second point; the first segment is then the one to use.
    if (MC_Strain_Top(r, 2) >= Eps_Nominal) {
        i = 1;
    } else {
        // Stops at the first point at or beyond 0.003, so i is the point just before it and the
        // divisor e2 - e1 below is greater than zero.
        for (int j = 2; j <= n - 1; ++j) {
            if (MC_Strain_Top(r, j + 1) >= Eps_Nominal) {
                i = j;
                break;
            }
        }
    }
    const double e1 = MC_Strain_Top(r, i), e2 = MC_Strain_Top(r, i + 1);
    const double M1 = MC_Moment(r, i), M2 = MC_Moment(r, i + 1);
    if (e2 >= Eps_Nominal && M2 > 0.0) {
        // Linear in strain: from M1 = 100 at 0.0028 to M2 = 104 at 0.0032, the strain 0.003 lies
        // halfway and gives 102.
        MC_Row_Mn(r) = M1 + (M2 - M1) * (Eps_Nominal - e1) / (e2 - e1);
        MC_Row_Mn_Strain(r) = Eps_Nominal;
        return;
    }
    if (MC_Row_Thrust(r) > 0.0) Add_Warning(-355);
    // Here i is n - 1. If the curve ended on a moment of zero or less, M1 is thus the last moment
    // above zero, since an earlier one at or below zero would have ended the curve.
    MC_Row_Mn(r) = M1;
    MC_Row_Mn_Strain(r) = e1;
}

// The codes come from i_MC_Column. Code 9 is the column of marks and is written by the caller, and
// 10 and 12 both read the casing stress. An unknown code prints as 0.
double fn_Column_Value(int code, int r, int k) {
    switch (code) {
        case 1: return MC_Curvature(r, k);
        case 2: return MC_Moment(r, k);
        case 3: return MC_EI(r, k);
        case 4: return MC_NA_Depth(r, k);
        case 5: return MC_Strain_Top(r, k);
        case 6: return MC_Strain_Bottom(r, k);
        case 7: return MC_Max_Conc_Stress(r, k);
        case 8: return MC_Max_Steel_Stress(r, k);
        case 10: return MC_Max_Casing_Stress(r, k);
        case 11: return MC_Max_Core_Stress(r, k);
        case 12: return MC_Max_Casing_Stress(r, k);
        default: return 0.0;
    }
}

void Write_Row_Table(int r) {
    const int n = i_MC_Row_Points(r);
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= 12; ++j) {
            const int code = i_MC_Column(j);
            // A zero code stands for an unused column and takes no space in the line.
            if (code == 0) continue;
            if (code == i_Marks_Code) {
                // The three marks follow the preceding column's gap directly and have no gap of
                // their own.
                Rep << MC_Mark_C(r, k) << MC_Mark_YZ(r, k) << MC_Mark_T(r, k);
                continue;
            }
            Write_Real_Value(fn_Column_Value(code, r, k), mc_report_values.i_MC_Column_Width);
            Write_Spaces(mc_report_values.i_MC_Column_Gap);
        }
        Write_Blank_Line();
    }
    // i_MC_Step still holds the last step of the row just computed, so this function must run
    // before the next row starts. The test is true when the curve used up all the points allowed
    // instead of ending earlier.
    if (!fn_Is_Pipe() && MC_Row_Thrust(r) >= 0.0 && working_set_values.i_Max_MC_Points <= mc_working_values.i_MC_Step) {
        Rep.Line();
        Rep << "Warning: " << fmt::I0(working_set_values.i_Max_MC_Points)
            << " values were calculated for moment-curvature for axial thrust " << fmt::I0(r) << ".";
        Rep.End_Line();
        Rep.Line();
        Rep.Line("This usually indicates that the pile is too weak or is under-reinforced,");
        Rep.Line("where all reinforcing steel has yielded.");
        Rep.Line("The input data should be examined and the amount of steel reinforcement ");
        Rep.Line("should be increased if necessary.");
        Rep.Line();
        Add_Warning(-305);
    }
}

// One curve: curvature steps until the curve ends, then its nominal capacity.
bool Compute_Row(int r, double inc0, const Pipe_Constants& pipe) {
    mc_working_values.i_MC_Row = r;
    int mode = 1;
    // Each row starts its search at mid-depth. Later steps go on from the depth at which
    // Find_Neutral_Axis left NA_Depth_Start, which is close to the next answer.
    neutral_axis_values.NA_Depth_Start = 0.5 * station_setup_values.rd_Depth;
    MC_NA_Depth(r, 1) = 0.0;
    // The working tables are reused from row to row, and not every section type writes bar
    // strains, so old ones must be cleared before Set_Marks reads them.
    for (int k = 1; k <= i_Max_MC_Steps; ++k) MC_Min_Bar_Strain(r, k) = 0.0;
    Set_MC_Table_Columns(mode);

    double inc = inc0;
    int k = 0;
    bool stop = false;
    do {
        ++k;
        // Find_Neutral_Axis stores its depth at MC_NA_Depth(row, i_MC_Step), so the step must be
        // set before the search.
        mc_working_values.i_MC_Step = k;
        if (k == 1) {
            MC_Curvature(r, 1) = inc0;
        } else {
            // The factors build on each other: the increment is inc0 up to step 39, then 2, 8 and
            // 48 times inc0 from steps 40, 80 and 120. The curvature is 39 inc0 at step 39, 119
            // inc0 at step 79 and 439 inc0 at step 119, which spreads few points over a long
            // curve.
            if (k == 40) inc *= 2.0;
            if (k == 80) inc *= 4.0;
            if (k == 120) inc *= 6.0;
            MC_Curvature(r, k) = MC_Curvature(r, k - 1) + inc;
        }
        Find_Neutral_Axis(r);
        // A failed search returns here with the error number set, and going on would use slice
        // stresses that balance no thrust.
        if (errors_values.i_Error_Number > 0) return false;
        Record_Extremes(r, k);
        Compute_Section_Moment(r);
        Set_Marks(r, k);
        stop = fn_Curve_Ends(r, k, pipe);
    } while (!stop && k < working_set_values.i_Max_MC_Points && k < i_Max_MC_Steps);
    // The point that ended the curve is included. The count must be stored before Set_Row_Capacity
    // and Write_Row_Table, which both read it.
    i_MC_Row_Points(r) = k;

    Set_Row_Capacity(r);
    if (!options_values.b_PrintSummaryOnly) Write_Row_Table(r);
    return true;
}

// The file of section k and thrust t: entry t after those of the earlier sections.
// A missing or blank name is passed over with a run message: the host asked for no
// file. A named file that cannot be created or written ends the run (runtime error 18).
void Write_MC_File(int k, int t) {
    // The names form one list across sections: if earlier sections took 6 entries, thrust 2 of
    // this section has entry 8.
    const int entry = mc_tables_values.i_MC_Name_Entries_Taken + t;
    const bool b_Listed =
        entry >= 1 && entry <= std::min(run_call_values.i_Number_of_M_vs_EI_Names, k_Max_M_vs_EI_Names);
    const std::string name = b_Listed ? std::string(fmt::Trim_Right(M_vs_EI_Report_Names(entry))) : std::string();
    if (name.empty()) {
        Msg << "No moment-curvature file was written for Section " << fmt::I0(k) << ", Thrust " << fmt::I0(t)
            << ": the list of file names has no name for it.";
        Msg.End_Line();
        return;
    }
    // The run's own files were looked at before the sections, for the thrusts known then.
    if (fn_Is_Run_File(name)) {
        // Opening a name that the run already uses would put the curve in place of that file's
        // contents, so it is refused before Open is called.
        Run_File_Error("moment-curvature file", name, "names a file already in use by this run:");
        return;
    }
    Channel out{false, "moment-curvature file"};  // numbers with a decimal point, as the plot data
    // The error code is read directly after a failed Open, before other calls can change errno; if
    // it is 0, EIO stands in for it.
    if (!out.Open(name)) {
        // A name that something else took while the earlier file was replaced is no fault of
        // the disk: runtime error 17, as for a name the run cannot use.
        if (errno == EEXIST)
            Run_File_Error("moment-curvature file", name, "could not be created:", EEXIST);
        else
            Output_File_Error("moment-curvature file", name, "could not be created:", errno != 0 ? errno : EIO);
        return;
    }
    // The stored US moments are in in-kips and the file takes in-lb, hence 1000; other units go
    // out as stored.
    const double f = fn_US() ? 1000.0 : 1.0;
    // Leaves the loop once a write has failed, so the rest of the curve is not sent to a broken
    // channel.
    for (int p = 1; p <= i_MC_Table_Points(k, t) && !out.Failed(); ++p) {
        double M = MC_Table_Moment(k, t, p) * f, phi = MC_Table_Curvature(k, t, p);
        // If either number of the pair is not a number, both become 0, so a moment is never paired
        // with a curvature that does not belong to it.
        if (std::isnan(M) || std::isnan(phi)) M = phi = 0.0;
        out << fmt::ES(15, 8, M) << fmt::ES(15, 8, phi);
        out.End_Line();
    }
    out.Close();
}

void Store_Curves() {
    const int k = run_call_values.i_Current_Section;
    const bool b_US = fn_US();
    for (int t = 1; t <= working_set_values.i_MC_Row_Count; ++t) {
        // The stored table may have room for fewer points than the working tables, so a longer
        // curve is cut at its end.
        const int n = std::min(i_MC_Row_Points(t), i_Max_MC_Table_Points);
        // Set before Write_MC_File and the concrete summary, which take the number of points from
        // here.
        i_MC_Table_Points(k, t) = n;
        Thrust_List(t) = MC_Row_Thrust(t);
        // US capacities are kept in in-lb, 1000 times the in-kips of the row; the plot record
        // below divides by 1000 again to match its label.
        Nominal_Moment_Capacity(k, t) = b_US ? MC_Row_Mn(t) * 1000.0 : MC_Row_Mn(t);

        Plt << fmt::I(5, n) << fmt::X(10) << fmt::ES(15, 7, Thrust_List(t))
            << fmt::ES(15, 7, b_US ? Nominal_Moment_Capacity(k, t) / 1000.0 : Nominal_Moment_Capacity(k, t))
            << fmt::T(105)
            << (b_US ? "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), Section "
                     : "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section ")
            << fmt::I0(k) << ", Thrust " << fmt::I0(t);
        Plt.End_Line();
        for (int p = 1; p <= n; ++p) {
            MC_Table_Moment(k, t, p) = MC_Moment(t, p);
            MC_Table_EI(k, t, p) = MC_EI(t, p);
            MC_Table_Curvature(k, t, p) = MC_Curvature(t, p);
            Plt << fmt::ES(15, 7, MC_Moment(t, p)) << fmt::ES(15, 7, MC_EI(t, p)) << fmt::ES(15, 7, MC_Curvature(t, p))
                << fmt::T(105)
                << (b_US ? "Line 5acd : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#="
                         : "Line 5acd : Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=")
                << fmt::I0(k) << ", AxLd#=" << fmt::I0(t) << ", CurvPnt#=" << fmt::I0(p);
            Plt.End_Line();
        }
        // The file is written from the stored tables, so their points must have been copied first.
        // An error in it leaves the following thrusts unstored.
        Write_MC_File(k, t);
        if (errors_values.i_Error_Number > 0) return;
    }
}

void Write_Summary_Title() {
    Rep.Blank_Lines(2);
    Rep.Line(marks::k_Section_Rule);
    Rep << "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section "
        << fmt::I0(run_call_values.i_Current_Section);
    Rep.End_Line();
    Rep.Line(marks::k_Section_Rule);
    Rep.Line();
}

// Takes MC_Row_Mn, which is still in the in-kips or kN-m of the heading, and not
// Nominal_Moment_Capacity, which has been scaled for US units.
void Write_Pipe_Summary() {
    Rep.Line("                                            Nominal    ");
    Rep.Line("Load               Axial                    Moment     ");
    Rep.Line(" No.              Thrust                   Capacity    ");
    Rep.Line(options_values.IUNITS == i_Units_USCS ? "                   kips                     in-kips    "
                                    : "                    kN                       kN-m      ");
    Rep.Line("----         ----------------          ----------------");
    for (int r = 1; r <= working_set_values.i_MC_Row_Count; ++r) {
        Rep << fmt::I(3, r) << fmt::X(10);
        Write_Real_Value(MC_Row_Thrust(r), 16);
        Rep << fmt::X(10);
        Write_Real_Value(MC_Row_Mn(r), 16);
        Write_Blank_Line();
    }
    for (const char* line : {"", "Note that the values in the above table are not factored by a strength",
                             "reduction factor for LRFD.", "",
                             "The value of the strength reduction factor depends on the provisions of the ",
                             "LRFD code being followed.", "",
                             "The above values should be multiplied by the appropriate strength reduction ",
                             "factor to compute ultimate moment capacity according to the LRFD structural ",
                             "design standard being followed.", "", ""})
        Rep.Line(line);
}

void Write_Concrete_Summary() {
    const int k = run_call_values.i_Current_Section;
    Rep.Line("Moment values interpolated at maximum compressive strain = 0.003");
    Rep.Line("or maximum developed moment if pile fails at smaller strains.");
    Rep.Line();
    Rep.Line(" Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
    Rep << "  No." << fmt::T(20) << fmt::Trim_Right(working_set_values.Sect_Unit_Force) << fmt::T(41)
        << fmt::Trim_Right(writers_values.Unit_Moment_Section) << fmt::T(62) << "Strain";
    Rep.End_Line();
    Rep.Line(" ----         ----------------     ------------------     ------------");
    for (int r = 1; r <= working_set_values.i_MC_Row_Count; ++r) {
        Rep << fmt::I(4, r) << fmt::F(22, 3, MC_Row_Thrust(r)) << fmt::F(22, 3, MC_Row_Mn(r))
            << fmt::F(21, 8, MC_Row_Mn_Strain(r));
        Rep.End_Line();
    }
    for (const char* line :
         {"", "Note that the values of moment capacity in the table above are not ",
          "factored by a strength reduction factor (phi-factor).", "",
          "In ACI 318, the value of the strength reduction factor depends on whether ",
          "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
          "The above values should be multiplied by the appropriate strength reduction ",
          "factor to compute ultimate moment capacity according to ACI 318, Section ",
          "9.3.2.2 or the value required by the design standard being followed.", "",
          "The following table presents factored moment capacities and corresponding ",
          "bending stiffnesses computed for common resistance factor values used for ",
          "reinforced concrete sections.", "",
          "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
          "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "})
        Rep.Line(line);
    Rep.Line(options_values.IUNITS == i_Units_USCS
                 ? " No.    for Moment      in-kips        kips         in-kips      kip-in^2  "
                 : " No.    for Moment       kN-m           kN            kN-m        kN-m^2   ");
    Rep.Line("-----  ------------  ------------  ------------  ------------  ------------");
    // One block of rows is printed for each of these factors, so the table has three lines for
    // every thrust.
    const double phis[3] = {0.65, 0.70, 0.75};
    for (int g = 0; g < 3; ++g) {
        const double phi = phis[g];
        for (int r = 1; r <= working_set_values.i_MC_Row_Count; ++r) {
            // The stiffness belongs to the factored moment: with a nominal 1000 and a factor of
            // 0.65, EI is read at 650 by using the moments of the row as abscissa.
            double x = phi * MC_Row_Mn(r), EI = 0.0;
            // Interpolate_MC_Table takes its arguments by non-const reference, so the loop
            // variable is handed over as a copy.
            int row = r, count = i_MC_Table_Points(k, r);
            Interpolate_MC_Table(row, x, EI, MC_Moment, MC_EI, count);
            Rep << fmt::I(4, r) << fmt::T(11) << fmt::F(5, 2, phi) << fmt::X(6);
            Write_Real_Value(MC_Row_Mn(r), 12);
            Write_Spaces(2);
            Write_Real_Value(phi * MC_Row_Thrust(r), 12);
            Write_Spaces(2);
            Write_Real_Value(phi * MC_Row_Mn(r), 12);
            Write_Spaces(2);
            Write_Real_Value(EI, 12);
            Write_Blank_Line();
        }
        // Separates the blocks, with no such line after the last one.
        if (g < 2) Rep.Line(" ");
    }
}

}  // namespace

// Copies the row into MC_Interp_X and MC_Interp_Y, finds the segment that holds x and interpolates
// in it. X should rise along the row; where it falls later, as a moment past its peak does, the
// first segment that reaches x is used.
void Interpolate_MC_Table(int& row, double& x, double& y, MC_Row_Table& X, MC_Row_Table& Y, int& count) {
    // A negative count becomes 0, and one beyond the row length is cut, so the copy stays inside
    // the tables.
    const int n = std::clamp(count, 0, i_Max_MC_Steps);
    MC_Interp_X.fill(0.0);
    MC_Interp_Y.fill(0.0);
    for (int p = 1; p <= n; ++p) {
        MC_Interp_X(p) = X(row, p);
        MC_Interp_Y(p) = Y(row, p);
    }
    if (n < 2) {  // no segment: the one value there is
        y = n == 1 ? MC_Interp_Y(1) : 0.0;
        return;
    }
    // An x up to the second point stays in segment 1, so with three or more points an x below the
    // first one is extended along that segment's line.
    int e = 1;
    if (x > MC_Interp_X(2)) {
        while (e < n - 1 && x > MC_Interp_X(e + 1)) ++e;
    }
    // With X = 1, 2, 3, 4 an x of 2.5 gives e = 2 and is interpolated, while 3.5 gives e = 3 and
    // returns Y(4). Two points have only a last segment, so they yield Y(2) for any x.
    if (e + 1 == n) {
        y = MC_Interp_Y(n);
        return;
    }
    y = MC_Interp_Y(e) +
        (x - MC_Interp_X(e)) * (MC_Interp_Y(e + 1) - MC_Interp_Y(e)) / (MC_Interp_X(e + 1) - MC_Interp_X(e));
}

void Compute_Moment_Curvature_All() {
    Pile_Section_Type& sec = Pile_Sections(run_call_values.i_Current_Section);
    // Only the concrete, pipe and prestressed types have a slice model; the reader refuses
    // a micropile and the other types take their stiffness elsewhere.
    if (sec.i_Section_Type > 10) return;

    // Computed once, since it depends on the section size alone; a pipe needs a value for each
    // thrust instead.
    const double inc0_concrete = fn_Initial_Increment(sec);
    const Pipe_Constants pipe = fn_Pipe_Constants();

    double depth = 0.0, theta = 0.0;
    bool b_Tapered = false;
    Initialize_EI_Vars(depth, theta, b_Tapered, working_set_values.i_Concrete_Model,
                       working_set_values.i_Core_Concrete_Model);
    // The thrust checks below compare with capacities from the working set, so nothing may go on
    // after a failed setup.
    if (errors_values.i_Error_Number > 0) return;

    if (fn_Is_Prestressed()) {  // the estimates of the prestressing step, in pile units
        // Turns kips into pounds for US units; the working set keeps its own value.
        const double f = options_values.IUNITS == i_Units_USCS ? 1000.0 : 1.0;
        sec.Nominal_Axial_Compression = working_set_values.Pn_Compression * f;
    }
    if (!fn_Is_Pipe()) Write_Concrete_Properties();

    // Runs without a pile analysis may lose thrusts and still be useful, whereas a pile load that
    // the section cannot carry has to end the run.
    if (options_values.i_Analysis_Type == i_Analysis_Type_EIOnly) {
        Keep_Valid_Thrusts();
    } else {
        if (!Check_Row_Thrusts()) return;
        Write_Thrust_Count();
    }
    Write_Thrust_Table();

    int mode = 1;
    Write_Run_Message_Definitions(mode);
    // Record_Extremes writes no bar stress for a pipe, so without this clearing the table could
    // keep the values of an earlier section.
    MC_Max_Steel_Stress.fill(0.0);

    for (int r = 1; r <= working_set_values.i_MC_Row_Count && errors_values.i_Error_Number == 0; ++r) {
        const double P = MC_Row_Thrust(r);
        // The pipe step is an 80th of the curvature at which the strain over the radius is 1.7
        // yield strains less the axial strain. With Fy = 36, E = 29000, P = 0 and R = 6 it is
        // 0.0021103 / 6 / 80 = 4.4e-6. As steps double from the 40th on, that curvature is passed
        // at step 60.
        const double inc0 =
            fn_Is_Pipe() ? ((1.7 * pipe.Fy / pipe.E - pipe.axial_strain(P)) / pipe.R) / 80.0 : inc0_concrete;
        // A row with the same thrust as the one before keeps its setup; the first row uses the
        // call made above.
        if (r > 1 && P != MC_Row_Thrust(r - 1)) {
            Initialize_EI_Vars(depth, theta, b_Tapered, working_set_values.i_Concrete_Model,
                               working_set_values.i_Core_Concrete_Model);
            if (errors_values.i_Error_Number > 0) return;
        }
        // The flag is cleared for each row so that yielding in the last curve does not put a Y on
        // the first points of this one.
        materials_values.b_Steel_Yielded = false;
        // Here the steel alone carries the thrust, so its starting strain is P / (area * E): -58
        // over 4 * 29000 gives -0.0005. The strand area is used for prestressed sections that have
        // one, otherwise the bar area, and with neither above zero the strain is left as it is,
        // which avoids a division by zero.
        if (!fn_Is_Pipe() && P < 0.0 && P < working_set_values.Tension_Cracking_Load) {
            // Beyond the cracking load the concrete carries no tension from the first step.
            materials_values.b_Concrete_Cracked = true;
            materials_values.b_Axial_Tension_Cracked = true;
            if (fn_Is_Prestressed() &&
                prestressing_values.Prestress_Steel_Area > 0.0)  // not a strand area left by an earlier section
                materials_values.Eps_Steel_Initial =
                    P / (prestressing_values.Prestress_Steel_Area * working_set_values.Cur_Rebar_E);
            else if (working_set_values.Cur_Total_Bar_Area > 0.0)
                materials_values.Eps_Steel_Initial =
                    P / (working_set_values.Cur_Total_Bar_Area * working_set_values.Cur_Rebar_E);
        } else {
            // Both flags must be put back, because a tension row before this one may have set
            // them.
            materials_values.b_Concrete_Cracked = false;
            materials_values.b_Axial_Tension_Cracked = false;
        }
        if (!Compute_Row(r, inc0, pipe)) return;
    }
    if (errors_values.i_Error_Number > 0) return;

    // The curves are stored only after all the rows have succeeded, so a run stopped by an error
    // adds no part of this section to the plot data's curve records.
    Store_Curves();
    if (errors_values.i_Error_Number > 0) return;
    Write_Summary_Title();
    if (fn_Is_Pipe())
        Write_Pipe_Summary();
    else
        Write_Concrete_Summary();
    Rep.Blank_Lines(2);
}

// The starting values of section/mc_working_tables.hpp, put back at the start of every call.
MC_Working_Values mc_working_values;
// Registering the reset here keeps the row and step numbers of one run from being carried into the
// next call in the same process.
static const Run_State_Entry mc_working_entry{[] { mc_working_values = MC_Working_Values{}; }};

}  // namespace varek
