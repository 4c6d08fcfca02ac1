// LRFD performance by load combination: the largest developed moment and shear of
// every section in every combination against the factored capacities (resistance
// factor times nominal capacity), and the governing combination and section.
#include "report/lrfd_tables.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/lrfd.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "section/mc_tables.hpp"

namespace varek {
namespace {

constexpr int i_Type_Elastic = 11;
constexpr int i_Type_Elastic_Plastic = 12;

int Combination_Count() { return std::clamp(loading_values.i_Number_of_Input_Load_Cases, 0, Max_LRFD_Cases); }
int Section_Count() { return std::clamp(sections_values.i_Number_of_Sections, 0, Max_LRFD_Sections); }

bool Is_Elastic(int k) { return Pile_Sections(k).i_Section_Type == i_Type_Elastic; }
bool Is_Tapered_EP(int k) {
    return Pile_Sections(k).i_Section_Type == i_Type_Elastic_Plastic && Pile_Sections(k).b_Tapered;
}

// The nodes of section k that exist; an empty range when the section holds none.
void Section_Nodes(int k, int& first, int& last) {
    first = std::max(i_First_Node_of_Section(k), 1);
    last = std::min({i_Last_Node_of_Section(k), nodes_values.i_Number_of_Nodes, i_Max_Nodes});
}

// The nominal moment capacity of section k at the thrust row of combination j (pile
// units); a combination without a row has no capacity.
double Nominal_Capacity(int k, int j) {
    const int t = i_LRFD_Thrust_Index(j);
    if (t < 1 || t > i_Max_MC_Thrusts) return 0.0;
    return Nominal_Moment_Capacity(k, t);
}

// The node of a tapered elastic-plastic section with the greatest ratio of developed
// value to factored capacity, the first on equal ratios. The search starts at the
// section's first node, so a node is chosen also when no ratio is a number; a
// not-a-number ratio gives way to any that is one. 0 when the section holds no node.
template <class Value, class Capacity>
int Governing_Node(int k, double phi, Value value, Capacity capacity) {
    int first = 0, last = 0;
    Section_Nodes(k, first, last);
    if (first > last) return 0;
    int node = first;
    double best = std::fabs(value(first) / (phi * capacity(first)));
    for (int i = first + 1; i <= last; ++i) {
        const double r = std::fabs(value(i) / (phi * capacity(i)));
        if (r > best || (std::isnan(best) && !std::isnan(r))) {
            best = r;
            node = i;
        }
    }
    return node;
}

void Compare_Moments(int j, int k) {
    const Pile_Section_Type& sec = Pile_Sections(k);
    const double phi = Phi_Moment(j);
    double M = M_Max_Section(k, j);
    double capacity = 0.0;
    if (sec.i_Section_Type == i_Type_Elastic) {
        LRFD_Max_Moment(k, j) = M;
        return;  // unlimited capacity: stored as 0, fraction 0
    }
    if (sec.i_Section_Type == i_Type_Elastic_Plastic && sec.b_Tapered) {
        const int node = Governing_Node(
            k, phi, [j](int i) { return M_Node_Case(i, j); }, [](int i) { return Mp_Node(i); });
        if (node > 0) {
            capacity = phi * Mp_Node(node);
            M = M_Node_Case(node, j);
            i_LRFD_Node_Max_Moment(k, j) = node;
        } else {
            capacity = phi * sec.Plastic_Moment_Top;
        }
    } else if (sec.i_Section_Type == i_Type_Elastic_Plastic && sec.i_Elastic_Shape != 4 &&
               sec.i_Elastic_Shape != 5) {
        // The plastic moment at the node of the largest moment; a section without a
        // node of non-zero moment takes that of its first node.
        int first = 0, last = 0;
        Section_Nodes(k, first, last);
        int node = i_Node_M_Max_Section(k, j);
        if (M == 0.0 || node < first || node > last) node = first;
        capacity = phi * (first <= last ? Mp_Node(node) : sec.Plastic_Moment_Top);
    } else {
        capacity = phi * Nominal_Capacity(k, j);
    }
    LRFD_Max_Moment(k, j) = M;
    LRFD_Factored_Moment_Cap(k, j) = capacity;
    LRFD_Moment_Fraction(k, j) = std::fabs(M / capacity);
}

void Compare_Shears(int j, int k) {
    const Pile_Section_Type& sec = Pile_Sections(k);
    const double phi = Phi_Shear(j);
    double V = V_Max_Section(k, j);
    double capacity = 0.0;
    if (sec.i_Section_Type == i_Type_Elastic) {
        LRFD_Max_Shear(k, j) = V;
        return;
    }
    if (Is_Tapered_EP(k)) {
        const int node = Governing_Node(
            k, phi, [j](int i) { return V_Node_Case(i, j); }, [](int i) { return EP_Value_Node(i); });
        if (node > 0) {
            capacity = phi * EP_Value_Node(node);
            V = V_Node_Case(node, j);
            i_LRFD_Node_Max_Shear(k, j) = node;
        } else {
            capacity = phi * sec.Shear_Capacity_Top;
        }
    } else {
        capacity = phi * sec.Shear_Capacity_Top;
    }
    LRFD_Max_Shear(k, j) = V;
    LRFD_Factored_Shear_Cap(k, j) = capacity;
    LRFD_Shear_Fraction(k, j) = std::fabs(V / capacity);
}

// The first greatest magnitude in combination, then section order, starting from
// combination 1, section 1; a fraction that is not a number never wins, and one at the
// start gives way to any that is a number.
template <class Results>
void Find_Greatest(const Results& fraction, int& combination, int& section) {
    combination = 1;
    section = 1;
    double best = std::fabs(fraction(1, 1));
    for (int j = 1; j <= Combination_Count(); ++j)
        for (int k = 1; k <= Section_Count(); ++k) {
            const double f = std::fabs(fraction(k, j));
            if (f > best || (std::isnan(best) && !std::isnan(f))) {
                best = f;
                combination = j;
                section = k;
            }
        }
}

void Compute_LRFD_Results() {
    const int n = Combination_Count();
    const int K = Section_Count();
    LRFD_Max_Moment.fill(0.0);
    LRFD_Factored_Moment_Cap.fill(0.0);
    LRFD_Moment_Fraction.fill(0.0);
    i_LRFD_Node_Max_Moment.fill(0);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= K; ++k) Compare_Moments(j, k);
    Find_Greatest(LRFD_Moment_Fraction, lrfd_tables_values.i_LRFD_Max_Moment_Case,
                  lrfd_tables_values.i_LRFD_Max_Moment_Section);

    LRFD_Max_Shear.fill(0.0);
    LRFD_Factored_Shear_Cap.fill(0.0);
    LRFD_Shear_Fraction.fill(0.0);
    i_LRFD_Node_Max_Shear.fill(1);
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= K; ++k) Compare_Shears(j, k);
    Find_Greatest(LRFD_Shear_Fraction, lrfd_tables_values.i_LRFD_Max_Shear_Case,
                  lrfd_tables_values.i_LRFD_Max_Shear_Section);
}

// --- The table ------------------------------------------------------------------

// Heading entries of a column code 1 to 15: four text rows, the US and SI unit rows
// and the underline (empty: the cell width in dashes). Codes other than 1, 2 and 11
// are ten-character cells centred in the cell width.
struct LRFD_Heading {
    const char* row[4];
    const char* unit_us;
    const char* unit_si;
    const char* underline;
};

constexpr const char* Blank10 = "          ";
constexpr const char* Blank44 = "                                            ";

const LRFD_Heading Headings[15] = {
    {{"    ", "Load", "Case", " No."}, "    ", "    ", "----"},
    {{"       ", "       ", "Section", "  No.  "}, "       ", "       ", "-------"},
    {{Blank10, "Resistance", "  Factor  ", "for Moment"}, Blank10, Blank10, ""},
    {{" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   ", ""},
    {{"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   ", ""},
    {{"Fact. Mom.", " Fraction ", " Developed", "in Section"}, Blank10, Blank10, ""},
    {{" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, Blank10, Blank10, ""},
    {{"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    ", ""},
    {{Blank10, " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  ", ""},
    {{Blank10, " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians ", ""},
    {{Blank44, Blank44, Blank44, "        Name of Load Case Combination        "}, Blank44, Blank44,
     "---------------------------------------------"},
    {{Blank10, "Resistance", "  Factor  ", " for Shear"}, Blank10, Blank10, ""},
    {{" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    ", ""},
    {{"Fac. Shear", " Fraction ", " Developed", "in Section"}, Blank10, Blank10, ""},
    {{" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, Blank10, Blank10, ""},
};

bool Is_Cell_Code(int code) { return code != 1 && code != 2 && code != 11; }

// One row of the table: for every slot with a column, the gap (not before the first
// slot) and what the column writes.
template <class Cell>
void LRFD_Row(Cell cell) {
    for (int i = 1; i <= 15; ++i) {
        const int code = i_LRFD_Column(i);
        if (code < 1 || code > 15) continue;
        if (i > 1) Write_Spaces(lrfd_tables_values.i_LRFD_Column_Gap);
        cell(code);
    }
    Write_Blank_Line();
}

void Write_Heading() {
    const int W = lrfd_tables_values.i_LRFD_Cell_Width;
    for (int r = 0; r < 4; ++r) {
        LRFD_Row([&](int code) {
            const char* text = Headings[code - 1].row[r];
            if (Is_Cell_Code(code))
                Write_Centered_Cell(text, W);
            else
                Rep << text;
        });
    }
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool si = options_values.IUNITS == i_Units_SI;
    LRFD_Row([&](int code) {
        const LRFD_Heading& h = Headings[code - 1];
        if (!Is_Cell_Code(code))
            Rep << h.unit_us;
        else if (us || si)
            Write_Centered_Cell(us ? h.unit_us : h.unit_si, W);
    });
    LRFD_Row([&](int code) {
        if (Is_Cell_Code(code))
            Rep << std::string(static_cast<std::size_t>(std::max(W, 0)), '-');
        else
            Rep << Headings[code - 1].underline;
    });
}

// A resistance factor as a ten-character cell: F7.2 and three blanks; a factor beyond
// that field (the cell would cut it) as the other values of the table are written.
void Factor_Cell(double phi) {
    const std::string text = fmt::Fixed(7, 2, phi);
    if (text.size() <= 7)
        Write_Centered_Cell(text + "   ", lrfd_tables_values.i_LRFD_Cell_Width);
    else
        Write_Real_Value(phi, lrfd_tables_values.i_LRFD_Cell_Width);
}

// "Pass" below a fraction magnitude of 1; 1 itself, more, and not-a-number fail.
void Verdict_Cell(int k, double fraction) {
    const int W = lrfd_tables_values.i_LRFD_Cell_Width;
    if (Is_Elastic(k)) {
        Write_Centered_Cell("    N/A   ", W);
    } else if (std::fabs(fraction) < 1.0) {
        Write_Centered_Cell("   Pass   ", W);
    } else {
        Write_Centered_Cell("   FAIL   ", W);
        Add_Warning(-400);
        ++lrfd_tables_values.i_LRFD_Fail_Count;
    }
}

void Write_Row(int j, int k) {
    const int W = lrfd_tables_values.i_LRFD_Cell_Width;
    const bool elastic = Is_Elastic(k);
    LRFD_Row([&](int code) {
        switch (code) {
            case 1:
                if (k == 1)
                    Rep << fmt::I(3, j) << ' ';
                else
                    Write_Spaces(4);
                break;
            case 2: Rep << fmt::I(4, k) << "   "; break;
            case 3: Factor_Cell(Phi_Moment(j)); break;
            case 4:
                if (elastic)
                    Write_Centered_Cell(" Infinite ", W);
                else
                    Write_Real_Value(LRFD_Factored_Moment_Cap(k, j), W);
                break;
            case 5: Write_Real_Value(LRFD_Max_Moment(k, j), W); break;
            case 6:
                if (elastic)
                    Write_Centered_Cell("    N/A   ", W);
                else
                    Write_Real_Value(LRFD_Moment_Fraction(k, j), W);
                break;
            case 7: Verdict_Cell(k, LRFD_Moment_Fraction(k, j)); break;
            case 8: Write_Real_Value(LRFD_Max_Shear(k, j), W); break;
            case 9: Write_Real_Value(Y_Top_Case(j), W); break;
            case 10: Write_Real_Value(S_Top_Case(j), W); break;
            case 11: Rep << fmt::A(LRFD_Combination_Name(j), 45); break;
            case 12: Factor_Cell(Phi_Shear(j)); break;
            case 13:
                if (elastic)
                    Write_Centered_Cell(" Infinite ", W);
                else
                    Write_Real_Value(LRFD_Factored_Shear_Cap(k, j), W);
                break;
            case 14:
                if (elastic)
                    Write_Centered_Cell("    N/A   ", W);
                else
                    Write_Real_Value(LRFD_Shear_Fraction(k, j), W);
                break;
            case 15: Verdict_Cell(k, LRFD_Shear_Fraction(k, j)); break;
            default: break;
        }
    });
}

// --- The governing block -------------------------------------------------------------

double Depth_Of_Node(int node) {
    const double x = node >= 1 && node <= i_Max_Node_Slots ? X_Node(node) : 0.0;
    return options_values.IUNITS == i_Units_USCS ? x / 12.0 : x;
}

void Write_Section_Line(int k) {
    Rep << "Pile Section No.                      = " << fmt::I0(k);
    if (k >= 1 && k <= Max_LRFD_Sections && Pile_Sections(k).b_Tapered) Rep << "  (Note this section is tapered)";
    Rep.End_Line();
}

}  // namespace

void Write_LRFD_Performance_Table() {
    Write_Heading();
    lrfd_tables_values.i_LRFD_Fail_Count = 0;
    Compute_LRFD_Results();
    const int n = Combination_Count();
    const int K = Section_Count();
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= K; ++k) Write_Row(j, k);
    Rep.Line();
    if (lrfd_tables_values.i_LRFD_Fail_Count == 0) {
        Rep.Line("All LRFD load combinations have passed for all pile sections.");
    } else {
        Rep << fmt::I0(lrfd_tables_values.i_LRFD_Fail_Count) << " LRFD load combinations have failed.";
        Rep.End_Line();
    }
}

void Write_Max_LRFD_Moment_And_Shear() {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const int cM = lrfd_tables_values.i_LRFD_Max_Moment_Case, kM = lrfd_tables_values.i_LRFD_Max_Moment_Section;
    Rep.Blank_Lines(2);
    Rep.Line("The load case and pile section with the greatest level of developed moment ");
    Rep.Line("capacity:");
    Rep.Line();
    Rep << "LRFD Load Case No.                    = " << fmt::I0(cM);
    Rep.End_Line();
    Write_Section_Line(kM);
    const int node = i_LRFD_Node_Max_Moment(kM, cM);
    if (node != 0) {
        Rep << "Node Number of Max. Developed Moment  = " << fmt::I0(node);
        Rep.End_Line();
        Rep << "Depth of Maximum Developed Moment     = " << fmt::Trimmed_Fixed(15, 2, Depth_Of_Node(node))
            << (us ? " ft" : " m");
        Rep.End_Line();
        Rep << "Maximum Developed Bending Moment      = " << fmt::Trimmed_Fixed(15, 0, LRFD_Max_Moment(kM, cM))
            << (us ? " in-lbs" : " kN-m");
        Rep.End_Line();
        Rep << "Factored Moment Capacity at Node      = " << fmt::Trimmed_Fixed(15, 0, LRFD_Factored_Moment_Cap(kM, cM))
            << (us ? " in-lbs" : " kN-m");
        Rep.End_Line();
        Rep << "Fraction of Allowable Moment Capacity = " << fmt::Trimmed_Fixed(10, 4, LRFD_Moment_Fraction(kM, cM));
        Rep.End_Line();
    }

    if (!(sections_values.i_Number_of_Sections >= 1 && Pile_Sections(1).b_Shear_Capacity_Given)) return;
    const int cV = lrfd_tables_values.i_LRFD_Max_Shear_Case, kV = lrfd_tables_values.i_LRFD_Max_Shear_Section;
    Rep.Blank_Lines(2);
    Rep.Line("The load case and pile section with the greatest level of developed shear ");
    Rep.Line("capacity:");
    Rep.Line();
    Rep << "LRFD Load Case No.                    = " << fmt::I0(cV);
    Rep.End_Line();
    Write_Section_Line(kV);
    const int shear_node = i_LRFD_Node_Max_Shear(kV, cV);
    Rep << "Node Number of Maximum Shear Force    = " << fmt::I0(shear_node);
    Rep.End_Line();
    Rep << "Depth of Maximum Developed Shear      = " << fmt::Trimmed_Fixed(15, 2, Depth_Of_Node(shear_node))
        << (us ? " ft" : " m ");
    Rep.End_Line();
    Rep << "Maximum Developed Shear Force         = " << fmt::Trimmed_Fixed(15, 2, LRFD_Max_Shear(kV, cV))
        << (us ? " lbs" : " kN ");
    Rep.End_Line();
    Rep << "Factored Shear Capacity at Node       = " << fmt::Trimmed_Fixed(15, 2, LRFD_Factored_Shear_Cap(kV, cV))
        << (us ? " lbs" : " kN ");
    Rep.End_Line();
    Rep << "Fraction of Allowable Shear Capacity  = "
        << (Is_Elastic(kV) ? std::string("N/A") : fmt::Trimmed_Fixed(10, 4, LRFD_Shear_Fraction(kV, cV)));
    Rep.End_Line();
}

// The starting values of report/lrfd_tables.hpp, put back at the start of every call.
LRFD_Tables_Values lrfd_tables_values;
static const Run_State_Entry lrfd_tables_entry{[] { lrfd_tables_values = LRFD_Tables_Values{}; }};

}  // namespace varek
