/*
 * Turns the solved deflections of one load case into results for the report Rep, the plot file Plt
 * and the per-case tables. Print_Load_Case_Results walks the nodes once from head to tip: at each
 * node it gets moment and shear, derives the soil reaction, raises the running extremes, stores
 * the case's values and prints. The extremes are shared through case_results_values and are final
 * only after the walk, so the summary comes last. Set_Result_Columns has to run before the heading
 * and the rows, since both read the column map, cell width and gap it leaves.
 */
#include "report/case_results.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/distributed_loads.hpp"
#include "model/equilibrium.hpp"
#include "model/lrfd.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// The ten-character heading cells of the nodal table, by column code 1 to 10.
struct Result_Column_Text {
    // Each text is ten characters long, the cell width of the wide table; the narrow table centres
    // the same text in cells of eleven.
    const char* name;
    const char* symbol;
    const char* unit_us;
    const char* unit_si;
};
// The row order is tied to the values array in Print_Load_Case_Results: column code c takes its
// heading from Result_Columns[c - 1] and its number from values[c - 1]. A column moved in one has
// to be moved in the other, or numbers land under the wrong heading.
constexpr Result_Column_Text Result_Columns[10] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  in-lb^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*h   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
};

// Fills the unused entries of the narrow map. It lies one past the last code, so the range checks
// in the heading and row loops skip it before it can serve as an index.
constexpr int No_Column = 11;

// The narrow table keeps six columns in the order depth, deflection, moment, shear, soil reaction,
// stiffness: 6 x (11 + 2) = 78 characters with the trailing gap, within the 80 dashes of the
// title. The wide table takes codes 1 to 10 in order: 10 x 10 + 9 gaps = 109 characters. Both
// branches write all ten entries, so nothing of an earlier choice stays in the map.
void Set_Result_Columns() {
    if (options_values.b_PrintNarrowReport) {
        const int codes[10] = {1, 2, 3, 4, 8, 7, 11, 11, 11, 11};
        for (int i = 1; i <= 10; ++i) i_Result_Column(i) = codes[i - 1];
        case_results_values.i_Result_Cell_Width = 11;
        case_results_values.i_Result_Column_Gap = 2;
    } else {
        for (int i = 1; i <= 10; ++i) i_Result_Column(i) = i;
        case_results_values.i_Result_Cell_Width = 10;
        case_results_values.i_Result_Column_Gap = 1;
    }
}

// One heading row: the cell of every column, each followed by the gap (but the tenth entry).
template <class Cell>
void Heading_Row(Cell cell) {
    for (int i = 1; i <= 10; ++i) {
        const int code = i_Result_Column(i);
        if (code < 1 || code >= No_Column) continue;
        cell(code);
        // The gap depends on the entry here but on the code in the data rows. The two agree
        // because code 10 occurs only as the tenth entry of the wide map; placed elsewhere it
        // would shift the headings against the numbers.
        if (i <= 9) Write_Spaces(case_results_values.i_Result_Column_Gap);
    }
    Write_Blank_Line();
}

void Print_Table_Heading() {
    Heading_Row(
        [](int code) { Write_Centered_Cell(Result_Columns[code - 1].name, case_results_values.i_Result_Cell_Width); });
    Heading_Row([](int code) {
        Write_Centered_Cell(Result_Columns[code - 1].symbol, case_results_values.i_Result_Cell_Width);
    });
    // A unit code that is neither of the two leaves this row out, so the heading then has three
    // rows instead of four.
    if (options_values.IUNITS == i_Units_USCS)
        Heading_Row([](int code) {
            Write_Centered_Cell(Result_Columns[code - 1].unit_us, case_results_values.i_Result_Cell_Width);
        });
    else if (options_values.IUNITS == i_Units_SI)
        Heading_Row([](int code) {
            Write_Centered_Cell(Result_Columns[code - 1].unit_si, case_results_values.i_Result_Cell_Width);
        });
    Heading_Row(
        [](int) { Rep << std::string(static_cast<std::size_t>(case_results_values.i_Result_Cell_Width), '-'); });
}

void Print_Title(int k) {
    Rep.Blank_Lines(2);
    Rep.Line(std::string(80, '-'));
    Rep << fmt::X(17) << "Computed Values of Pile Loading and Deflection";
    Rep.End_Line();
    if (options_values.b_UseLRFD)
        Rep << fmt::X(17) << "for Lateral Loading for LRFD Load Case Number " << fmt::I0(k);
    else
        Rep << fmt::X(19) << "for Lateral Loading for Load Case Number " << fmt::I0(k);
    Rep.End_Line();
    Rep.Line(std::string(80, '-'));
    Rep.Line();
    if (options_values.b_UseLRFD) {
        Rep.Line();
        // The name table is read only for k from 1 to Max_LRFD_Combinations; a case outside that
        // range still gets its line, with a blank name.
        const std::string name = Max_LRFD_Combinations >= k && k >= 1 ? LRFD_Combination_Name(k) : std::string();
        Rep << "Load Case No. " << fmt::I0(k) << ":  " << fmt::Pad_Right(name, 256);
        Rep.End_Line();
        Rep.Blank_Lines(2);
    }
}

// A label line of the pile-head block: the label, "= " at column 56, the field, the unit.
void Head_Line(const char* label, const fmt::Field& field, const char* unit) {
    Write_Label(label);
    Rep << field << unit;
    Rep.End_Line();
}

// The pile-head block of a head condition: its type, its two values and the axial load.
void Print_Pile_Head_Conditions(int type, double v1, double v2, double axial) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool si = options_values.IUNITS == i_Units_SI;
    // The block has units for the two systems only; with another unit code it is left out
    // entirely.
    if (!us && !si) return;
    // The type decides what v1 and v2 mean. v1 is a shear force for types 1 to 3 and a
    // displacement for 4 and 5; v2 is a moment for 1 and 4, a rotation for 2 and 5, and a
    // rotational stiffness for 3. A type outside 1 to 5 prints nothing, not even the axial load.
    switch (type) {
        case 1:
            Rep.Line("Pile-head conditions are Shear and Moment (Loading Type 1)");
            Rep.Line();
            Head_Line("Shear force at pile head", us ? fmt::F(12, 1, v1) : fmt::F(12, 3, v1), us ? " lbs" : " kN");
            Head_Line("Applied moment at pile head", us ? fmt::F(12, 1, v2) : fmt::F(12, 3, v2),
                      us ? " in-lbs" : " kN-m");
            Head_Line("Axial thrust load on pile head", us ? fmt::F(12, 1, axial) : fmt::F(12, 3, axial),
                      us ? " lbs" : " kN");
            Rep.Line();
            break;
        case 2:
            Rep.Line("Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
            Rep.Line();
            Head_Line("Shear force at pile head", fmt::F(12, 1, v1), us ? " lbs" : " kN");
            Head_Line("Rotation of pile head", fmt::ES(12, 3, v2), " radians");
            Head_Line("Axial load at pile head", fmt::F(12, 1, axial), us ? " lbs" : " kN");
            Rep.Line();
            // The slope is compared with a small limit instead of exact zero: 5e-11 radians still
            // counts as a fixed head, 1e-9 does not.
            Rep.Line(std::fabs(v2) < 1e-10
                         ? "(Zero slope for this load indicates fixed-head conditions)"
                         : "(Non-zero slope for this load does indicates rotated pile-head condition)");
            Rep.Line();
            break;
        case 3:
            Rep.Line("Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
            Head_Line("Shear force at pile head", us ? fmt::F(12, 1, v1) : fmt::F(12, 3, v1), us ? " lb" : " kN");
            Head_Line("Rotational stiffness", us ? fmt::F(12, 1, v2) : fmt::F(12, 3, v2),
                      us ? " in-lb/rad" : " kN-m/rad");
            Head_Line("Axial load at pile head", us ? fmt::F(12, 1, axial) : fmt::F(12, 3, axial),
                      us ? " lbs" : " kN");
            Rep.Line();
            break;
        case 4:
            Rep.Line("Pile-head conditions are Displacement and Moment (Loading Type 4)");
            Head_Line("Displacement of pile head", fmt::F(12, 6, v1), us ? " inches" : " meters");
            Head_Line("Moment at pile head", us ? fmt::F(12, 1, v2) : fmt::F(12, 3, v2), us ? " in-lbs" : " kN-m");
            Head_Line("Axial load at pile head", us ? fmt::F(12, 1, axial) : fmt::F(12, 3, axial),
                      us ? " lbs" : " kN");
            Rep.Line();
            break;
        case 5:
            Rep.Line("Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
            Head_Line("Displacement of pile head", fmt::F(12, 6, v1), us ? " inches" : " meters");
            Head_Line("Rotation of pile head", fmt::ES(12, 3, v2), " radians");
            Head_Line("Axial load on pile head", us ? fmt::F(12, 1, axial) : fmt::F(12, 3, axial),
                      us ? " lbs" : " kN");
            Rep.Line();
            break;
        default:
            break;
    }
}

// True when every section is elastic (type 11), or there is none.
bool All_Sections_Elastic() {
    // The first section of another type settles the answer. The walk stops at section 20, the size
    // of the section maps in model/nodes.hpp, even when the count is larger.
    for (int s = 1; s <= sections_values.i_Number_of_Sections && s <= 20; ++s)
        if (Pile_Sections(s).i_Section_Type != 11) return false;
    return true;
}

void Print_Note() {
    Rep.Line();
    if (All_Sections_Elastic()) {
        Rep.Line("* The above values of total stress are combined axial and bending stresses. ");
    } else {
        Rep.Line("* This analysis computed pile response using nonlinear moment-curvature rela-  ");
        Rep.Line("  tionships. Values of total stress due to combined axial and bending stresses ");
        Rep.Line("  are computed only for elastic sections only and do not equal the actual      ");
        Rep.Line("  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
        Rep.Line("  polated from the output for nonlinear bending properties relative to the     ");
        Rep.Line("  magnitude of bending moment developed in the pile.");
    }
    Rep.Line();
}

int Count_Zero_Deflection_Points() {
    int count = 0;
    // Counts neighbouring nodes of strictly opposite sign: deflections 0.5, -0.1, -0.02, 0.01 give
    // 2. The last pair is (N - 1, N); going one further would take in the imaginary node below the
    // tip. Comparing signs also works for deflections so small that their product would underflow
    // to zero.
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes - 1; ++i) {
        const double a = Y_Node(i), b = Y_Node(i + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++count;
    }
    return count;
}

void Summary_Real(const char* label, double value, const char* unit) {
    Rep << label;
    Write_Real_Value(value, 14);
    Rep << unit;
    Write_Blank_Line();
}

void Summary_Int(const char* label, int value) {
    Rep << label;
    Write_Int_Field(value, 14);
    Write_Blank_Line();
}

void Print_Output_Summary(int k, int iterations, int zero_points) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    // Node depths are in inches under USCS and reported in feet, so an extreme at 126 is printed
    // as 10.5. Otherwise the divisor 1 leaves them in meters; any unit code other than USCS gets
    // the SI labels here.
    const double depth_scale = us ? 12.0 : 1.0;
    const char* depth_unit = us ? " feet below pile head" : " meters below pile head";
    Rep.Line();
    Rep << "Output Summary for Load Case No. " << fmt::I0(k) << ":";
    Rep.End_Line();
    Rep.Line();
    Summary_Real("Pile-head deflection             = ", Y_Node(1), us ? " inches" : " meters");
    Summary_Real("Computed slope at pile head      = ", nodal_results_values.S_Head, " radians");
    Summary_Real("Maximum bending moment           = ", case_results_values.M_Max_Abs, us ? " inch-lbs" : " kN-m");
    Summary_Real("Maximum shear force              = ", case_results_values.V_Max_Abs, us ? " lbs" : " kN");
    Summary_Real("Depth of maximum bending moment  = ", case_results_values.X_M_Max / depth_scale, depth_unit);
    Summary_Real("Depth of maximum shear force     = ", case_results_values.X_V_Max / depth_scale, depth_unit);
    Summary_Int("Number of iterations             = ", iterations);
    Summary_Int("Number of zero deflection points = ", zero_points);
    Rep.Line();
}

// Meant for output: a residue such as 3e-27 is shown as a plain 0. NaN fails the comparison and is
// passed through, so it stays visible in the output.
double Below_Tiny_As_Zero(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

}  // namespace

// Expects the node arrays and the node-to-section map to hold the solution of case k, as nothing
// is solved here. The whole walk is done even when only the summary is wanted, because the plot
// file, the per-case tables, the extremes and the equilibrium check depend on it. The iteration
// count is only passed on to the summary.
void Print_Load_Case_Results(int& k, int& iterations) {
    const int n = nodes_values.i_Number_of_Nodes;
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool report = !options_values.b_PrintSummaryOnly;
    const bool table = report && options_values.i_Analysis_Type >= i_Analysis_Type_Pile;
    // The per-case tables hold Max_Result_Cases cases and the pile-head values
    // Max_Head_Cases; a case beyond them is reported but not stored.
    const bool store_nodes = k >= 1 && k <= Max_Result_Cases;
    const bool store_head = k >= 1 && k <= Max_Head_Cases;

    if (report) Print_Title(k);

    // The line with the counts is written with case 1 alone, so case 1 has to be printed first for
    // it to stand ahead of the node lines.
    if (k == 1) {
        Plt << fmt::I(5, loading_values.i_Number_of_Input_Load_Cases) << fmt::I(5, n)
            << fmt::I(5, options_values.IUNITS) << fmt::T(105)
            << "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI";
        Plt.End_Line();
    }

    // The head the case was analysed with: an LRFD combination's factored shear, moment and
    // axial force (in pile axes), whatever the LOADING block holds; else the case's row.
    if (report && store_head) {
        // Without LRFD the case's own load type picks the block; a combination is printed as shear
        // and moment, the form its factored values have.
        if (!options_values.b_UseLRFD)
            Print_Pile_Head_Conditions(i_Load_Type(k), Load_Value1(k), Load_Value2(k), Axial_Load_Case(k));
        else if (k <= Max_LRFD_Combinations)
            Print_Pile_Head_Conditions(i_BC_Shear_Moment, Factored_Shear(k), Factored_Moment(k), Factored_Axial(k));
    }

    // These values are shared and outlive the call. The walk replaces the moment and shear
    // extremes only by larger ones, so without this reset a lightly loaded case would report the
    // extremes of an earlier one.
    case_results_values.M_Max_Abs = 0.0;
    case_results_values.V_Max_Abs = 0.0;
    case_state_values.Stress_Max = 0.0;
    equilibrium_values.Force_Imbalance_Max = 0.0;
    equilibrium_values.Moment_Imbalance_Max = 0.0;
    equilibrium_values.i_Node_Max_Moment_Imbalance = 0;
    equilibrium_values.i_Node_Max_Force_Imbalance = 0;
    // A case whose moments (or shears) are all zero finds no larger one: its extreme
    // then lies at the head, not at the depth of an earlier case.
    case_results_values.X_M_Max = 0.0;
    case_results_values.X_V_Max = 0.0;

    Set_Result_Columns();
    if (table) Print_Table_Heading();

    const bool soil_movement = options_values.b_UseSoilMovement_ONE || options_values.b_UseSoilMovement_ALL;
    const int report_flag = 1;  // the check reports its outcome past the tip
    // An increment never set (or below 1) would print the head only: print every node.
    const int print_step = options_values.i_PrintIncrement >= 1 ? options_values.i_PrintIncrement : 1;
    long long next_printed = 1;  // wide enough for any increment
    for (int b = 1; b <= n; ++b) {
        // Puts the moment and shear of node b into nodal_results_values, where the call for the
        // next node replaces them. Whatever needs them has to read them within this pass.
        Compute_Node_Moment_Shear(b);

        const int s = i_Section_of_Node(b);
        // The per-section tables are indexed by section and case, so both have to be in range. A
        // node with no valid section, or a case past Max_Result_Cases, still counts towards the
        // extremes of the case but not towards those of a section.
        const bool section_known = store_nodes && s >= 1 && s <= 20;
        // Magnitudes are compared but the signed value is kept: moments 50, -80, 70 leave -80,
        // despite the name M_Max_Abs. The strict comparison keeps the first of equal extremes, the
        // one nearest the head.
        if (std::fabs(nodal_results_values.M_Cur_Node) > std::fabs(case_results_values.M_Max_Abs)) {
            case_results_values.M_Max_Abs = nodal_results_values.M_Cur_Node;
            case_results_values.X_M_Max = X_Node(b);
        }
        if (section_known && std::fabs(nodal_results_values.M_Cur_Node) > std::fabs(M_Max_Section(s, k))) {
            M_Max_Section(s, k) = nodal_results_values.M_Cur_Node;
            i_Node_M_Max_Section(s, k) = b;
        }
        if (std::fabs(nodal_results_values.V_Cur_Node) > std::fabs(case_results_values.V_Max_Abs)) {
            case_results_values.V_Max_Abs = nodal_results_values.V_Cur_Node;
            case_results_values.X_V_Max = X_Node(b);
        }
        if (section_known && std::fabs(nodal_results_values.V_Cur_Node) > std::fabs(V_Max_Section(s, k)))
            V_Max_Section(s, k) = nodal_results_values.V_Cur_Node;

        double p;
        if (soil_movement) {
            double x = X_Node(b);
            const double q = fn_Distributed_Load_At_Node(x, case_state_values.i_DistLoad_Case);
            // With soil movement the reaction follows the pile's deflection relative to the soil,
            // and the distributed load at the node is taken off. For Es = 100, y = 0.5, soil
            // movement 0.2 and q = 10, p = -100 x 0.3 - 10 = -40.
            p = -Es_Node(b) * (Y_Node(b) - Y_Soil_Node(b)) - q;
        } else {
            p = -Es_Node(b) * Y_Node(b);
        }
        // An infinite modulus times a zero deflection is NaN in floating point; a node that has
        // not moved then gets no reaction. NaN at a node with a nonzero deflection is kept.
        if (std::isnan(p) && Y_Node(b) == 0.0) p = 0.0;
        P_Node(b) = p;

        // Nodes 1 and 2 each store their moment in M_Head, the second replacing the first. The
        // check itself starts at node 3 and, for 41 nodes, is called for 3 to 41 here and once
        // more with 42 after the loop.
        if (b <= 2)
            equilibrium_values.M_Head = nodal_results_values.M_Cur_Node;
        else
            Verify_Pile_Equilibrium(b, report_flag);

        if (store_nodes) {
            M_Node_Case(b, k) = nodal_results_values.M_Cur_Node;
            V_Node_Case(b, k) = nodal_results_values.V_Cur_Node;
            Y_Node_Case(b, k) = Y_Node(b);
            P_Node_Case(b, k) = p;
            EI_Node_Case(b, k) = EI_Node(b);
        }

        // Only the printed copies are cleared of tiny values; the extremes and the per-case tables
        // above take the numbers as computed.
        const double y = Below_Tiny_As_Zero(Y_Node(b));
        const double m = Below_Tiny_As_Zero(nodal_results_values.M_Cur_Node);
        const double v = Below_Tiny_As_Zero(nodal_results_values.V_Cur_Node);
        const double p_out = Below_Tiny_As_Zero(p);

        // The head values of the case are taken in the first pass, while the current moment and
        // shear still belong to node 1.
        if (b == 1 && store_head) {
            V_Top_Case(k) = nodal_results_values.V_Cur_Node;
            Yt_Case(k) = Y_Node(1);
            St_Case(k) = nodal_results_values.S_Head;
            Mt_Case(k) = nodal_results_values.M_Cur_Node;
            Vt_Case(k) = nodal_results_values.V_Cur_Node;
        }

        // Each node gets a plot line, whatever the print increment or the summary-only switch.
        // Depths stay in the model's length unit, so under USCS they are inches here but feet in
        // the report table.
        Plt << fmt::ES(15, 7, X_Node(b)) << fmt::ES(15, 7, y) << fmt::ES(15, 7, m) << fmt::ES(15, 7, v)
            << fmt::ES(15, 7, p_out) << fmt::ES(15, 7, EI_Node(b)) << fmt::T(105) << "Line 10(" << fmt::I(3, b)
            << (us ? ") : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                   : ") : nodal depth(m), y(m), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
        Plt.End_Line();

        if (b == next_printed) {
            if (table) {
                // The spring stands for the soil along one increment. The head and the tip have
                // pile on one side only and take half: with Es = 100 and h = 12, inner nodes show
                // 1200 and the two end nodes 600.
                double spring = Es_Node(b) * nodes_values.Increment_Length;
                if (b == 1 || b == n) spring *= 0.5;
                const double values[10] = {
                    us ? X_Node(b) / 12.0 : X_Node(b),    y,          m,     v,      nodal_results_values.S_Cur_Node,
                    nodal_results_values.Stress_Cur_Node, EI_Node(b), p_out, spring, Q_Node_Load(b)};
                for (int i = 1; i <= 10; ++i) {
                    const int code = i_Result_Column(i);
                    if (code < 1 || code > 10) continue;
                    Write_Real_Value(values[code - 1], case_results_values.i_Result_Cell_Width);
                    if (code != 10) Write_Spaces(case_results_values.i_Result_Column_Gap);
                }
                Write_Blank_Line();
            }
            // An increment of 5 prints nodes 1, 6, 11 and so on. With 101 nodes the last row is
            // the tip; with 104 it is node 101, and the tip appears in the plot file only. The
            // step is taken without a table too, which has no effect on the other output.
            next_printed += print_step;
        }
    }
    // Closes the last segment at the tip and writes the verification line or the warning.
    int beyond_tip = n + 1;
    Verify_Pile_Equilibrium(beyond_tip, report_flag);

    // The note explains the asterisk on the stress units. The narrow table has no stress column,
    // so it goes without the note.
    if (table && options_values.i_Analysis_Type == i_Analysis_Type_Pile && !options_values.b_PrintNarrowReport)
        Print_Note();

    // Has to follow the walk: the maxima are final only now, and St_Case(k) was filled at node 1.
    if (store_head) {
        Y_Top_Case(k) = Y_Node(1);
        S_Top_Case(k) = St_Case(k);
        M_Max_Case(k) = case_results_values.M_Max_Abs;
        V_Max_Case(k) = case_results_values.V_Max_Abs;
    }

    const int zero_points = Count_Zero_Deflection_Points();
    if (report) Print_Output_Summary(k, iterations, zero_points);
}

// The starting values of report/case_results.hpp, put back at the start of every call.
Case_Results_Values case_results_values;
static const Run_State_Entry case_results_entry{[] { case_results_values = Case_Results_Values{}; }};

}  // namespace varek
