/*
 * Divides the section into horizontal slices and works out how much concrete, steel and void falls
 * in each. Compute_Slice_Areas chooses the steps by shape code: for shapes with concrete a rule
 * first gives the gross outline area per slice, then the bar, casing and core routines fill their
 * own arrays and subtract what they occupy from Slice_Area_Concrete. Because of those subtractions
 * the rule has to run first, and a routine must not run twice for the same steel or void. Circles
 * are spread through the shared Work_Row. The slice grid and the transformed bars, cores and
 * outline must be ready beforehand.
 */
#include "section/slices.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "section/geometry.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

// Cumulative, then per-slice, areas of one circle spread over its slices.
Table<double, i_Max_Polygon_Vertices> Work_Row{Static_Storage};

void Clear(Table<double, i_Max_Slices>& a) { a.fill(0.0); }

// Spreads a circle of diameter d over the slices from the one holding the height
// top to the one holding top - span: Work_Row(j) gets the part of the circle in
// slice j, the last slice the rest of total. Returns false (the work row untouched)
// when both ends lie in one slice s1.
bool Spread_Circle(double d, double top, double span, double total, int& s1, int& s2) {
    // A circle of diameter 2 with its top at 1, on slices bounded at 1.5, 0.5, -0.5 and -1.5, runs
    // from slice 1 to slice 3. The cumulative areas at depths 0.5 and 1.5 are 0.614 and 2.527, the
    // total is 3.142, and the differences leave 0.614, 1.913 and 0.614.
    s1 = fn_FindSliceY(top);
    s2 = fn_FindSliceY(top - span);
    if (s1 == s2) return false;
    for (int j = s1; j <= s2 - 1; ++j) Work_Row(j) = fn_Circle_Segment_Area(d, top - SliceY(j));
    Work_Row(s2) = total;
    // Runs backwards because each step needs its neighbour still cumulative: 1, 3, 6 becomes 1, 2,
    // 3, while a forward pass would give 1, 2, 4. The shares add up to total whatever span was
    // given.
    for (int j = s2; j >= s1 + 1; --j) Work_Row(j) = Work_Row(j) - Work_Row(j - 1);
    return true;
}

void Rectangle_Rule() {
    const int N = working_set_values.i_Number_of_Slices;
    // At angle zero the strips are equal: depth 24 and width 12 over 100 slices give 2.88 each. A
    // turned rectangle has strips of changing width and needs the polygon cut below.
    if (station_setup_values.Station_Loading_Angle == 0.0) {
        for (int i = 1; i <= N; ++i)
            Slice_Area_Concrete(i) =
                station_setup_values.rd_Depth * station_setup_values.rd_Width / working_set_values.r_Num_Slices;
        return;
    }
    // The band starts one thickness above the top, so the first pass brings it onto slice 1,
    // between Section_Y_Max and one thickness below.
    double upper = station_setup_values.Section_Y_Max + slices_values.Slice_Thickness,
           lower = station_setup_values.Section_Y_Max;
    for (int i = 1; i <= N; ++i) {
        upper -= slices_values.Slice_Thickness;
        lower -= slices_values.Slice_Thickness;
        Slice_Area_Concrete(i) = fn_Polygon_Area_Between(Transformed_Polygon, 4, lower, upper);
    }
}

void Circle_Rule() {
    const int N = working_set_values.i_Number_of_Slices;
    for (int i = 1; i <= N; ++i)
        Slice_Area_Concrete(i) =
            fn_Circle_Segment_Area(station_setup_values.rd_Depth, i * slices_values.Slice_Thickness);
    for (int i = N; i >= 2; --i) Slice_Area_Concrete(i) = Slice_Area_Concrete(i) - Slice_Area_Concrete(i - 1);
}

void Polygon_Rule() {
    const int N = working_set_values.i_Number_of_Slices;
    double upper = station_setup_values.Section_Y_Max + slices_values.Slice_Thickness,
           lower = station_setup_values.Section_Y_Max;
    for (int i = 1; i <= N; ++i) {
        upper -= slices_values.Slice_Thickness;
        lower -= slices_values.Slice_Thickness;
        Slice_Area_Concrete(i) =
            fn_Polygon_Area_Between(Transformed_Polygon, working_set_values.i_Polygon_Sides, lower, upper);
    }
}

}  // namespace

void Compute_Slice_Areas() {
    int core = 1;
    switch (working_set_values.i_Shape_Code) {
        case 1:
            Rectangle_Rule();
            Compute_Rebar_Slice_Areas();
            break;
        case 2:
            Rectangle_Rule();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(core);
            break;
        case 3:
            Circle_Rule();
            Compute_Rebar_Slice_Areas();
            break;
        case 5:
            Circle_Rule();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(core);
            break;
        case 6:
            Circle_Rule();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            break;
        case 7:
            Circle_Rule();
            Compute_Casing_Slice_Areas();
            Compute_Rebar_Slice_Areas();
            Compute_Core_Slice_Areas(core);
            break;
        case 9:
            Compute_Casing_Slice_Areas();
            break;
        case 10:
            Polygon_Rule();
            Compute_Rebar_Slice_Areas();
            break;
        case 11:
            Polygon_Rule();
            Compute_Rebar_Slice_Areas();
            // Each pass takes its circle from the concrete but starts Slice_Area_Core afresh, so
            // after the loop that array and the core slice range describe the last circle, while
            // the concrete has lost all of them.
            for (int k = 1; k <= working_set_values.i_Void_Count && k <= i_Max_Void_Circles; ++k)
                Compute_Core_Slice_Areas(k);
            break;
        default:
            break;  // 4 and 8 belong to no section type
    }
}

void Compute_Slice_Centers() {
    if (working_set_values.i_Shape_Code < 1 || working_set_values.i_Shape_Code > 11) return;
    const int N = working_set_values.i_Number_of_Slices;
    if (N < 1) return;
    // Depths from the top, not heights like SliceY: for a depth of 30 and 100 slices the centres
    // are 0.15, 0.45 and so on to 29.85.
    Slice_Center_Y(1) = station_setup_values.rd_Depth / (2.0 * N);
    for (int i = 2; i <= N; ++i) Slice_Center_Y(i) = Slice_Center_Y(i - 1) + station_setup_values.rd_Depth / N;
}

void Compute_Rebar_Slice_Areas() {
    const int N = working_set_values.i_Number_of_Slices;
    Clear(Slice_Area_Rebar);
    Work_Row.fill(0.0);
    if (working_set_values.NumBars < 0) return;
    // Too many bars is reported but does not end the routine: the bars past the limit are left out
    // of the areas.
    if (working_set_values.NumBars > i_Max_Section_Bars) {
        Rep << fmt::X(2) << "Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = "
            << fmt::I0(working_set_values.NumBars) << " (more than " << fmt::I0(i_Max_Section_Bars) << " bars)";
        Rep.End_Line();
    }
    const int n = working_set_values.NumBars < i_Max_Section_Bars ? working_set_values.NumBars
                                                                  : i_Max_Section_Bars;  // the tables hold 300
    for (int b = 1; b <= n; ++b) {
        const double a = Cur_Bar_Area(b);
        // The slice range comes from the nominal diameter, the shares from a circle of
        // the bar's area. A strand's circle is centred on the strand, with its range:
        // its area sits where the strand is, so the initial tension of the strands
        // gives no moment at zero curvature.
        const double d = std::sqrt(4.0 * a / working_set_values.Pi);
        // A strand of area 0.153 uses the diameter 0.441 of its own area for the range as well,
        // while in the other steel models the range follows the bar's nominal diameter.
        const double Db =
            working_set_values.i_Steel_Model >= 4 && working_set_values.i_Steel_Model <= 9 ? d : Cur_Bar_Diameter(b);
        const double top = Transformed_Bar_Y(b) + Db / 2.0;
        int s1 = 0, s2 = 0;
        // A bar lying inside one slice leaves the work row with values of an earlier bar, so its
        // whole area goes straight to that slice.
        if (!Spread_Circle(d, top, Db, a, s1, s2)) {
            Slice_Area_Rebar(s1) += a;
            continue;
        }
        // Added, not assigned, because several bars can reach into one slice; reading s1 to s2
        // alone keeps leftovers of earlier bars out.
        for (int j = s1; j <= s2; ++j) Slice_Area_Rebar(j) += Work_Row(j);
    }
    for (int i = 1; i <= N; ++i) Slice_Area_Concrete(i) = Slice_Area_Concrete(i) - Slice_Area_Rebar(i);
}

void Compute_Casing_Slice_Areas() {
    const int N = working_set_values.i_Number_of_Slices;
    const double D = station_setup_values.rd_Depth, w = working_set_values.Cur_Casing_Wall;
    Clear(Slice_Area_Casing);
    Work_Row.fill(0.0);
    // Starts from the full disc of diameter D; the bore is taken off further down, leaving the
    // wall. The last slice gets the exact circle area, so the slices add up to it.
    for (int i = 1; i <= N - 1; ++i) Slice_Area_Casing(i) = fn_Circle_Segment_Area(D, D / 2.0 - SliceY(i));
    if (N >= 1) Slice_Area_Casing(N) = working_set_values.Pi * D * D / 4.0;
    for (int i = N; i >= 2; --i) Slice_Area_Casing(i) = Slice_Area_Casing(i) - Slice_Area_Casing(i - 1);
    if (w <= 0.0) {
        Clear(Slice_Area_Casing);
        return;
    }
    const double Di = D - 2.0 * w;
    int s1 = 0, s2 = 0;
    // Zeroed because the loop below reads all N entries, while Spread_Circle writes just those
    // from s1 to s2.
    Work_Row.fill(0.0);
    if (Spread_Circle(Di, D / 2.0 - w, Di, working_set_values.Pi * Di * Di / 4.0, s1, s2)) {
        for (int i = 1; i <= N; ++i) Slice_Area_Casing(i) = Slice_Area_Casing(i) - Work_Row(i);
    } else {
        Slice_Area_Casing(s1) -= working_set_values.Pi * Di * Di / 4.0;
    }
    if (working_set_values.i_Shape_Code == 9) return;  // a pipe has no concrete to take it from
    for (int i = 1; i <= N; ++i) Slice_Area_Concrete(i) = Slice_Area_Concrete(i) - Slice_Area_Casing(i);
}

void Compute_Core_Slice_Areas(int& k) {
    const int N = working_set_values.i_Number_of_Slices;
    Clear(Slice_Area_Core);
    Clear(Slice_Area_Core_Concrete);
    Work_Row.fill(0.0);
    const double Di = working_set_values.Cur_Inner_Diameter;
    const double w = working_set_values.Cur_Core_Wall;
    const double top = Transformed_Core_Y(k) + Di / 2.0;

    if (Spread_Circle(Di, top, Di, working_set_values.Pi * Di * Di / 4.0, slices_values.i_Core_Top_Slice,
                      slices_values.i_Core_Bottom_Slice)) {
        for (int i = slices_values.i_Core_Top_Slice; i <= slices_values.i_Core_Bottom_Slice; ++i)
            Slice_Area_Core(i) = Work_Row(i);
    } else {
        Slice_Area_Core(slices_values.i_Core_Top_Slice) += working_set_values.Pi * Di * Di / 4.0;
    }
    for (int i = 1; i <= N; ++i) Slice_Area_Concrete(i) = Slice_Area_Concrete(i) - Slice_Area_Core(i);
    if (w <= 0.0 && !working_set_values.Cur_b_FillCoreWithConcrete) return;  // a void

    // The steel ring of the core pipe, and the concrete inside it.
    const double Di2 = Di - 2.0 * w;
    Work_Row.fill(0.0);
    int s1 = 0, s2 = 0;
    if (Spread_Circle(Di2, top - w, Di2, working_set_values.Pi * Di2 * Di2 / 4.0, s1, s2)) {
        for (int i = 1; i <= N; ++i) Slice_Area_Core(i) = Slice_Area_Core(i) - Work_Row(i);
    } else {
        Slice_Area_Core(s1) -= working_set_values.Pi * Di2 * Di2 / 4.0;
    }
    // The inside is kept as concrete when two conditions hold: a core concrete model other than 1,
    // and the fill flag tested below.
    if (working_set_values.i_Core_Concrete_Model != 1) {
        for (int i = 1; i <= N; ++i) Slice_Area_Core_Concrete(i) = Work_Row(i);
    }
    if (!working_set_values.Cur_b_FillCoreWithConcrete) Clear(Slice_Area_Core_Concrete);
}

// The starting values of section/slices.hpp, put back at the start of every call.
Slices_Values slices_values;
static const Run_State_Entry slices_entry{[] { slices_values = Slices_Values{}; }};

}  // namespace varek
