/*
 * Writes the pile-head results of the load cases as a report table, repeats them as lines on the
 * Plt channel, and prints the largest deflection and rotation. A conventional run walks a list of
 * column codes, so headings and rows come out in the same order; an LRFD run has fixed headings
 * and a row writer of its own. Cell width and gap are shared through summaries_values and have to
 * be set before a row is written. An LRFD run ends with the performance tables, whose column list,
 * gap and width are filled in before they are called.
 */
#include "report/summaries.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/lrfd.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "report/lrfd_tables.hpp"

namespace varek {
namespace {

// Heading texts of the conventional summary table by column code 1 to 11: two heading
// rows, the unit row (US, SI) and the underline (empty: W dashes).
struct Summary_Column_Text {
    const char* row1;
    const char* row2;
    const char* unit_us;
    const char* unit_si;
    const char* underline;
    bool centred;  // ten-character text centred in the cell width
};
// Indexed by column code minus 1. Columns 1, 2, 4 and 11 are not centred and keep widths of 4, 5,
// 10 and 4 characters whatever the cell width, so Print_Conventional_Row has to write their cells
// exactly that wide.
constexpr Summary_Column_Text Summary_Columns[11] = {
    {"Load", "Case", " No.", " No.", "----", false},
    {"Load ", "Type ", " 1   ", " 1   ", "-----", false},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  ", "", true},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", "----------", false},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  ", "", true},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", "", true},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", "", true},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", "", true},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", "", true},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", "", true},
    {"    ", "Load", "Type", "Type", "----", false},
};

// Labels of the load values by load type 1 to 5.
constexpr const char* Load1_Label_US[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
constexpr const char* Load1_Label_SI[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
// Follows the load types: a moment for 1 and 4, a slope for 2 and 5, a rotational stiffness for 3.
// The ten characters fill column 4.
constexpr const char* Load2_Label_US[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
constexpr const char* Load2_Label_SI[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};

// Has to run before the conventional heading and rows, which take list, width and gap from the
// shared state.
void Set_Summary_Columns() {
    if (options_values.b_PrintNarrowReport) {
        // Case, load type, deflection, rotation, shear and moment; the zeros leave the last four
        // slots empty. A row takes 4 + 3 + 4 + 4 x (3 + 12) = 71 characters.
        const int codes[10] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        for (int i = 1; i <= 10; ++i) i_Summary_Column(i) = codes[i - 1];
        summaries_values.i_Summary_Cell_Width = 12;
        summaries_values.i_Summary_Column_Gap = 3;
    } else {
        // All ten slots are used, with the loads ahead of the results. The cells add up to 4 + 5 +
        // 8 x 10 = 89 characters and the nine gaps of one blank make 98.
        const int codes[10] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        for (int i = 1; i <= 10; ++i) i_Summary_Column(i) = codes[i - 1];
        summaries_values.i_Summary_Cell_Width = 10;
        summaries_values.i_Summary_Column_Gap = 1;
    }
}

// Walks the column list: for every slot with a column, the gap (but before the first
// slot) and the column's piece; the row is then ended.
template <class Piece>
void Summary_Row(Piece piece) {
    for (int i = 1; i <= 10; ++i) {
        const int code = i_Summary_Column(i);
        // An empty slot writes neither gap nor cell. The test also keeps code - 1 inside
        // Summary_Columns for the pieces that index it.
        if (code < 1 || code > 11) continue;
        if (i > 1) Write_Spaces(summaries_values.i_Summary_Column_Gap);
        piece(code);
    }
    Write_Blank_Line();
}

// Centred texts adapt to the current cell width, ten characters in a cell of 12 for example. The
// others are written as they stand, since their columns do not change width.
void Heading_Cell(const Summary_Column_Text& c, const char* text) {
    if (c.centred)
        Write_Centered_Cell(text, summaries_values.i_Summary_Cell_Width);
    else
        Rep << text;
}

// For a unit code other than the two handled here, only the title and blank lines are written.
void Print_Load_Type_Definitions() {
    Rep.Line("Definitions of Pile-head Loading Conditions:");
    Rep.Line();
    if (options_values.IUNITS == i_Units_USCS) {
        Rep.Line("Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
        Rep.Line("Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
        Rep.Line("Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
        Rep.Line("Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
        Rep.Line("Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
    } else if (options_values.IUNITS == i_Units_SI) {
        Rep.Line("Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
        Rep.Line("Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
        Rep.Line("Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
        Rep.Line("Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
        Rep.Line("Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
    }
    Rep.Blank_Lines(2);
}

void Print_Conventional_Heading() {
    Summary_Row([](int code) { Heading_Cell(Summary_Columns[code - 1], Summary_Columns[code - 1].row1); });
    Summary_Row([](int code) { Heading_Cell(Summary_Columns[code - 1], Summary_Columns[code - 1].row2); });
    // With any other unit code the unit row is left out altogether, so the underline follows
    // directly on the second heading row.
    if (options_values.IUNITS == i_Units_USCS)
        Summary_Row([](int code) { Heading_Cell(Summary_Columns[code - 1], Summary_Columns[code - 1].unit_us); });
    else if (options_values.IUNITS == i_Units_SI)
        Summary_Row([](int code) { Heading_Cell(Summary_Columns[code - 1], Summary_Columns[code - 1].unit_si); });
    Summary_Row([](int code) {
        const Summary_Column_Text& c = Summary_Columns[code - 1];
        // The dashes span the whole cell, 10 or 12 of them, and not just the heading text.
        if (c.centred)
            Rep << std::string(static_cast<std::size_t>(summaries_values.i_Summary_Cell_Width), '-');
        else
            Rep << c.underline;
    });
}

void Print_LRFD_Heading() {
    const bool us = options_values.IUNITS == i_Units_USCS;
    if (!us && options_values.IUNITS != i_Units_SI) return;
    // The fixed headings have to agree with the widths in Print_LRFD_Row. Here a column is 3
    // blanks and 12 dashes, there a gap of 2 and a cell of 13, so both advance by 15. In the wide
    // layout both use 2 and 14.
    if (options_values.b_PrintNarrowReport) {
        Rep.Line("                         Maximum        Maximum                 ");
        Rep.Line("Load     Pile-head       Moment          Shear        Pile-Head ");
        Rep.Line("Case    Deflection       in Pile        in Pile       Rotation  ");
        Rep.Line(us ? " No.      inches         in-lbs           lbs          radians  "
                    : " No.      meters          kN-m            kN           radians  ");
        Rep.Line("----   ------------   ------------   ------------   ------------");
        return;
    }
    Rep.Line("                                                                          Maximum        Maximum                    ");
    if (us) {
        Rep.Line("Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        Rep.Line("Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        Rep.Line(" No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
    } else {
        Rep.Line("Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        Rep.Line("Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        Rep.Line(" No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
    }
    Rep.Line("----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

// The load type is taken from the shared case state, so the caller has to store the type of case k
// there first.
void Print_Conventional_Row(int k) {
    const int t = case_state_values.i_Type_BC;
    const bool us = options_values.IUNITS == i_Units_USCS;
    // Guards the label tables, which have five entries each: t - 1 is used as an index only when
    // this is true.
    const bool labelled = t >= 1 && t <= 5 && (us || options_values.IUNITS == i_Units_SI);
    // The cell is chosen by column code, not by position, so the one switch serves both the narrow
    // and the wide list.
    Summary_Row([&](int code) {
        const int w = summaries_values.i_Summary_Cell_Width;
        switch (code) {
            // Three digits and a blank, the four characters of the case number column.
            case 1: Rep << fmt::I(3, k) << " "; break;
            // A load type without a label (outside 1 to 5) shows blanks.
            case 2: Rep << fmt::A(labelled ? (us ? Load1_Label_US[t - 1] : Load1_Label_SI[t - 1]) : "", 5); break;
            case 3: Write_Real_Value(Load_Value1(k), w); break;
            case 4: Rep << fmt::A(labelled ? (us ? Load2_Label_US[t - 1] : Load2_Label_SI[t - 1]) : "", 10); break;
            case 5: Write_Real_Value(Load_Value2(k), w); break;
            case 6: Write_Real_Value(Axial_Load_Case(k), w); break;
            case 7: Write_Real_Value(Y_Top_Case(k), w); break;
            case 8: Write_Real_Value(M_Max_Case(k), w); break;
            case 9: Write_Real_Value(V_Max_Case(k), w); break;
            case 10: Write_Real_Value(S_Top_Case(k), w); break;
            case 11: Rep << fmt::I(3, t) << " "; break;
            default: break;
        }
    });
}

// Sets the shared width and gap itself on each row, because Set_Summary_Columns is not called for
// an LRFD run.
void Print_LRFD_Row(int k) {
    if (options_values.b_PrintNarrowReport) {
        summaries_values.i_Summary_Cell_Width = 13;
        summaries_values.i_Summary_Column_Gap = 2;
    } else {
        summaries_values.i_Summary_Cell_Width = 14;
        summaries_values.i_Summary_Column_Gap = 2;
    }
    const int w = summaries_values.i_Summary_Cell_Width;
    Rep << fmt::I(3, k) << " ";
    // The factored loads are read only for combinations 1 to Max_LRFD_Combinations. A case beyond
    // that shows zeros for its loads but keeps its results.
    const bool factored = k >= 1 && k <= Max_LRFD_Combinations;
    if (!options_values.b_PrintNarrowReport) {
        const double loads[3] = {factored ? Factored_Shear(k) : 0.0, factored ? Factored_Moment(k) : 0.0,
                                 factored ? Factored_Axial(k) : 0.0};
        for (double value : loads) {
            Write_Spaces(summaries_values.i_Summary_Column_Gap);
            Write_Real_Value(value, w);
        }
    }
    // The order here is deflection, moment, shear, rotation, as in the LRFD headings; the
    // conventional table has rotation before shear and moment.
    const double results[4] = {Y_Top_Case(k), M_Max_Case(k), V_Max_Case(k), S_Top_Case(k)};
    for (double value : results) {
        Write_Spaces(summaries_values.i_Summary_Column_Gap);
        Write_Real_Value(value, w);
    }
    Write_Blank_Line();
}

}  // namespace

void Write_Pile_Head_Summary() {
    // Both maxima start again from zero on each call, since the search below replaces them only by
    // something larger in magnitude.
    summaries_values.Max_Top_Deflection = 0.0;
    summaries_values.Max_Top_Rotation = 0.0;
    const bool us = options_values.IUNITS == i_Units_USCS;
    // The per-case tables hold Max_Head_Cases cases.
    const int n = loading_values.i_Number_of_Input_Load_Cases < Max_Head_Cases
                      ? loading_values.i_Number_of_Input_Load_Cases
                      : Max_Head_Cases;

    Write_Centered(options_values.b_UseLRFD ? "Summary of Pile Responses for LRFD Analyses"
                             : "Summary of Pile-head Responses for Conventional Analyses");
    if (!options_values.b_UseLRFD) {
        // The column list has to exist before the heading is printed, because the heading walks it
        // as the rows do.
        Print_Load_Type_Definitions();
        Set_Summary_Columns();
        Print_Conventional_Heading();
    } else {
        Print_LRFD_Heading();
    }

    for (int k = 1; k <= n; ++k) {
        // LRFD combinations count as load type 1, shear and moment. This overwrites the shared
        // boundary type, which afterwards holds the type of the last case printed.
        case_state_values.i_Type_BC = options_values.b_UseLRFD ? 1 : i_Load_Type(k);
        if (options_values.b_UseLRFD)
            Print_LRFD_Row(k);
        else
            Print_Conventional_Row(k);
        // Magnitudes are compared but the signed value is kept. Deflections of 0.5, -0.8 and 0.8
        // give -0.8, since an equal magnitude does not replace the first one found.
        if (std::fabs(Y_Top_Case(k)) > std::fabs(summaries_values.Max_Top_Deflection))
            summaries_values.Max_Top_Deflection = Y_Top_Case(k);
        if (std::fabs(S_Top_Case(k)) > std::fabs(summaries_values.Max_Top_Rotation))
            summaries_values.Max_Top_Rotation = S_Top_Case(k);
    }

    for (int k = 1; k <= n; ++k) {
        // Five numbers of 15 characters fill columns 1 to 75, and the describing text starts at
        // column 105, clear of them. These lines are the same for conventional and LRFD runs and
        // do not depend on the narrow layout.
        Plt << fmt::ES(15, 7, V_Top_Case(k)) << fmt::ES(15, 7, Y_Top_Case(k)) << fmt::ES(15, 7, M_Max_Case(k))
            << fmt::ES(15, 7, V_Max_Case(k)) << fmt::ES(15, 7, S_Top_Case(k)) << fmt::T(105)
            << (us ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                   : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
        Plt.End_Line();
    }

    Rep.Blank_Lines(2);
    Rep << "Maximum pile-head deflection = " << fmt::Trimmed_Fixed(15, 10, summaries_values.Max_Top_Deflection)
        << (us ? " inches" : options_values.IUNITS == i_Units_SI ? " meters" : "");
    Rep.End_Line();
    // The maximum keeps its sign in both units. A rotation of 0.01 radians gives 180 x 0.01 /
    // 3.141592654 = 0.572958 degrees.
    Rep << "Maximum pile-head rotation   = " << fmt::Trimmed_Fixed(15, 10, summaries_values.Max_Top_Rotation)
        << " radians = " << fmt::Trimmed_Fixed(15, 6, 180.0 * summaries_values.Max_Top_Rotation / 3.141592654)
        << " deg. ";
    Rep.End_Line();

    if (options_values.b_UseLRFD) {
        Write_Centered("LRFD Performance by Load Case Combination");
        // The list for a pile without a given shear capacity; it is put in place first and partly
        // replaced below when there is one.
        const int moment_only[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
        for (int i = 1; i <= 15; ++i) i_LRFD_Column(i) = moment_only[i - 1];
        // The first section speaks for the whole pile. The section count is tested first, so
        // section 1 is not read when there are no sections.
        const bool shear_given = sections_values.i_Number_of_Sections >= 1 && Pile_Sections(1).b_Shear_Capacity_Given;
        if (shear_given) {
            // Replaces slots 8 to 15 and leaves 1 to 7 alone, so the list becomes 1 to 7 followed
            // by 12, 13, 8, 14, 15, 9, 10, 11.
            const int with_shear[8] = {12, 13, 8, 14, 15, 9, 10, 11};
            for (int i = 8; i <= 15; ++i) i_LRFD_Column(i) = with_shear[i - 8];
        }
        if (!options_values.b_PrintNarrowReport) {
            lrfd_tables_values.i_LRFD_Column_Gap = 1;
            lrfd_tables_values.i_LRFD_Cell_Width = 12;
            Write_LRFD_Performance_Table();
            Write_Max_LRFD_Moment_And_Shear();
        } else {
            // Overwrites the whole list prepared above, shear columns included, because the narrow
            // layout shows shear in a table of its own.
            const int narrow[15] = {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17};
            for (int i = 1; i <= 15; ++i) i_LRFD_Column(i) = narrow[i - 1];
            lrfd_tables_values.i_LRFD_Column_Gap = 4;
            lrfd_tables_values.i_LRFD_Cell_Width = 12;
            Write_LRFD_Performance_Table();
            Write_Blank_Line();
            if (shear_given) {
                // Slots 1 and 2 and those from 7 on keep their codes and only 3 to 6 change, so
                // the second table starts with the same two columns as the first and goes on with
                // 12, 13, 8, 15. Gap and width are not set again.
                const int shear[4] = {12, 13, 8, 15};
                for (int i = 3; i <= 6; ++i) i_LRFD_Column(i) = shear[i - 3];
                Write_LRFD_Performance_Table();
            }
            Write_Max_LRFD_Moment_And_Shear();
        }
    }
}

// The starting values of report/summaries.hpp, put back at the start of every call.
Summaries_Values summaries_values;
// Constructing this static object hands the reset function to Run_State_Entry. The function
// assigns a fresh Summaries_Values as a whole, so a field added to that type is reset without a
// change here.
static const Run_State_Entry summaries_entry{[] { summaries_values = Summaries_Values{}; }};

}  // namespace varek
