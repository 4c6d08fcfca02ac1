/*
 * Copies the bars of the current section from its record into the working set, then reads them
 * back for the total area, the report table and the spacing search. The set-up has to run first,
 * because those later steps see only the working set. For a ring in a section that is not
 * rectangular, Compute_Bar_Ring_Positions first writes the coordinates into the section record;
 * other bars are copied as the record holds them. The table calls the spacing search itself and
 * writes the result beneath its rows.
 */
#include "section/bars.hpp"

#include <cmath>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/sections.hpp"
#include "section/bar_ring.hpp"
#include "section/working_set.hpp"

namespace varek {

double fn_Current_Bar_Area() {
    double As = 0.0;
    for (int k = 1; k <= working_set_values.NumBars && k <= i_Max_Section_Bars; ++k) As += Cur_Bar_Area(k);
    return As;
}

namespace {

constexpr int i_Type_Rectangular = 0;

double fn_Distance(double xa, double ya, double xb, double yb) {
    return std::sqrt((xa - xb) * (xa - xb) + (ya - yb) * (ya - yb));
}

// Edge-to-edge spacing of neighbouring bundles on the ring: from the last bar of
// the first bundle to the first bar of the second.
double fn_Ring_Spacing(const Pile_Section_Type& sec) {
    // With one bar per bundle, bars 1 and 2 are neighbours; with two, bar 2 ends the first bundle
    // and bar 3 starts the second. With three, bar 3 is the inner bar of the first bundle, so the
    // gap runs from its outer bar 2 to bar 4.
    int neighbour = 0;
    switch (sec.i_Bars_per_Bundle) {
        case 1: neighbour = 1; break;
        case 2: neighbour = 3; break;
        case 3: neighbour = 4; break;
        default: return 0.0;  // refused by the ring routine: no spacing to speak of
    }
    return fn_Distance(sec.Bar_X(neighbour), sec.Bar_Y(neighbour), sec.Bar_X(2), sec.Bar_Y(2)) - sec.Bar_Diameter;
}

// A coordinate within rounding of zero prints as a plain zero.
void Write_Coordinate(double v) {
    // Rounding in the ring's cosines leaves about 6e-16 instead of 0 for a bar a quarter turn
    // round a radius of 10, and a tiny negative value could print with a minus sign.
    if (std::fabs(v) > 9.9999e-6) {
        Write_Real_Value(v, 12);
    } else {
        Rep << fmt::F(12, 5, 0.0);
    }
}

}  // namespace

void Set_Up_Section_Bars(bool& b_Placed) {
    b_Placed = true;
    Pile_Section_Type& sec = Pile_Sections(run_call_values.i_Current_Section);
    const int type = sec.i_Section_Type;
    const int n = sec.i_Number_of_Bars;
    working_set_values.NumBars = n;
    working_set_values.Cur_Single_Bar_Area = sec.Bar_Area;
    working_set_values.Cur_b_Rebar_In_Circle = sec.b_Rebar_In_Circle;
    bars_values.Rebar_Ring_Spacing = 0.0;
    // A section without bars is no failure: b_Placed stays true and the bar arrays are left as
    // they were.
    if (n < 1) return;

    const bool b_Ring = sec.b_Rebar_In_Circle;
    for (int k = 1; k <= n; ++k) {
        Cur_Bar_Diameter(k) = b_Ring ? sec.Bar_Diameter : sec.Bar_Diameters(k);
        Cur_Bar_Area(k) = b_Ring ? sec.Bar_Area : sec.Bar_Areas(k);
    }

    if (b_Ring && type != i_Type_Rectangular) {
        // The ring lies inside the casing of the cased types.
        double D = Bar_Ring_Diameter(sec);
        int k = sec.i_Bars_per_Bundle;
        // Whole bundles only: 16 bars in bundles of 2 make 8. A bundle size of zero cannot divide,
        // so the recorded count is used then.
        int bundles = k > 0 ? n / k : sec.i_Number_of_Bundles;
        Compute_Bar_Ring_Positions(sec.Bar_X, sec.Bar_Y, D, sec.Cover_Thickness, sec.Bar_Diameter, bundles, k,
                                   b_Placed);
        // The working coordinates are not refreshed on this path, so the caller has to test
        // b_Placed before using them.
        if (!b_Placed) return;
        bars_values.Rebar_Ring_Spacing = fn_Ring_Spacing(sec);
        for (int b = 1; b <= n; ++b) {
            Cur_Bar_X(b) = sec.Bar_X(b);
            // The cage offset goes into the working copy only. It shifts every bar alike, so the
            // ring spacing taken above does not depend on it.
            Cur_Bar_Y(b) = sec.Bar_Y(b) + sec.Cage_Offset;
        }
        return;
    }
    // Bars input one by one, and the ring of a rectangular section as the input
    // reader placed it (its cage offset already added).
    for (int b = 1; b <= n; ++b) {
        Cur_Bar_X(b) = sec.Bar_X(b);
        Cur_Bar_Y(b) = sec.Bar_Y(b);
    }
}

void Find_Min_Bar_Spacing(double& spacing, int& bar_a, int& bar_b) {
    const int n = working_set_values.NumBars;
    if (n < 2) {
        spacing = 0.0;
        bar_a = bar_b = n;
        return;
    }
    auto clear = [](int i, int j) {
        return fn_Distance(Cur_Bar_X(i), Cur_Bar_Y(i), Cur_Bar_X(j), Cur_Bar_Y(j)) -
               (Cur_Bar_Diameter(i) + Cur_Bar_Diameter(j)) / 2.0;
    };
    bar_a = 1;
    bar_b = 2;
    spacing = clear(1, 2);
    // The pair (1,2) is a fallback whose spacing may be zero. The flag lets the first valid pair
    // replace it even when that pair is wider: with 0 between bars 1 and 2 and 3.5 between bars 2
    // and 3, the result must be 3.5.
    bool b_Found = false;
    for (int a = 1; a < n; ++a) {
        for (int b = a + 1; b <= n; ++b) {
            const double c = clear(a, b);
            if (c <= 0.0001) continue;  // bars of a bundle touch; coincident bars are no pair
            if (!b_Found || c < spacing) {
                spacing = c;
                bar_a = a;
                bar_b = b;
                b_Found = true;
            }
        }
    }
}

void Write_Rebar_Table() {
    if (working_set_values.NumBars < 1) return;
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    if (b_US || working_set_values.i_Section_Units == i_Section_Units_SI) {
        Rep.Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
        Rep.Blank_Lines(1);
        Rep.Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
        Rep.Line(b_US ? "    Number         inches         sq. in.        inches         inches  "
                      : "    Number         meters         sq. m.         meters         meters  ");
        Rep.Line("  ----------     ----------     ----------     ----------     ----------");
    }
    for (int k = 1; k <= working_set_values.NumBars; ++k) {
        Write_Int_Field(k, 7);
        Write_Spaces(8);
        Write_Real_Value(Cur_Bar_Diameter(k), 12);
        Write_Spaces(3);
        Write_Real_Value(
            working_set_values.Cur_b_Rebar_In_Circle ? working_set_values.Cur_Single_Bar_Area : Cur_Bar_Area(k), 12);
        Write_Spaces(3);
        Write_Coordinate(Cur_Bar_X(k));
        Write_Spaces(3);
        Write_Coordinate(Cur_Bar_Y(k));
        Rep.End_Line();
    }
    Rep.Blank_Lines(2);
    Rep.Line(working_set_values.Cur_b_Rebar_In_Circle ? "NOTE: The positions of the above rebars were computed by Varek"
                                   : "NOTE: The positions of the above rebars were input by the user");
    Rep.Blank_Lines(1);
    if (working_set_values.NumBars < 2) return;

    double c = 0.0;
    int a = 0, b = 0;
    Find_Min_Bar_Spacing(c, a, b);
    Rep << "Minimum spacing between any two bars not equal to zero = ";
    if (b_US) {
        Rep << fmt::F(6, 3, c) << " inches";
    } else {
        // SI lengths are held in meters, so 0.085 prints as 85.00.
        Rep << fmt::F(6, 2, 1000.0 * c) << " millimeters";
    }
    Rep.End_Line();
    Rep << "between bars " << fmt::I0(a) << " and " << fmt::I0(b) << ".";
    Rep.End_Line();
    Rep.Blank_Lines(1);
    // The ratio is left out when the aggregate size is zero, which would otherwise be a divisor.
    if (working_set_values.Cur_Max_Aggregate != 0.0) {
        Rep << "Ratio of bar spacing to maximum aggregate size = "
            << fmt::F0(2, c / working_set_values.Cur_Max_Aggregate);
        Rep.End_Line();
        Rep.Blank_Lines(1);
    }
}

// The starting values of section/bars.hpp, put back at the start of every call.
Bars_Values bars_values;
static const Run_State_Entry bars_entry{[] { bars_values = Bars_Values{}; }};

}  // namespace varek
