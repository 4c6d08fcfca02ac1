/*
 * Writes three pieces of the moment-curvature report to Rep: the concrete properties, the legend
 * of the run marks, and the heading block above a table. The heading block is driven by column
 * codes 1 to 12: the shape and steel model select a list of codes, the list is stored in
 * i_MC_Column, and the headings are then printed from it line by line. Heading texts, column width
 * and gap are shared state and must be set before the headings are written. The current thrust row
 * must also be set beforehand, since the thrust line is read from it.
 */
#include "section/mc_report.hpp"

#include <initializer_list>

#include "common/channel.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "section/mc_working_tables.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Shape_Rectangle = 1;
constexpr int i_Shape_Hollow_Rectangle = 2;
constexpr int i_Shape_Circle = 3;
constexpr int i_Shape_Hollow_Circle = 5;
constexpr int i_Shape_Cased = 6;
constexpr int i_Shape_Cased_Core = 7;
constexpr int i_Shape_Pipe = 9;
constexpr int i_Shape_Octagon = 10;
constexpr int i_Shape_Hollow_Octagon = 11;
// A value of i_Steel_Model, not a shape; models 3 and above are taken as strands when the columns
// are chosen.
constexpr int i_Rebar_Steel = 2;
// Column code of the run marks, which get a fixed three-character column instead of a numeric
// cell.
constexpr int i_Marks_Code = 9;

// Stresses arrive in the section's stress unit. In US units the ksi value is multiplied by 1000,
// so 4.0 is written as 4000 with Unit_Stress; otherwise the value is written unchanged with the
// section's own unit text.
void Write_Stress(const char* label, double value) {
    Write_Label(label);
    if (working_set_values.i_Section_Units == i_Section_Units_US) {
        Write_Real_Value(1000.0 * value, 12);
        Write_Trimmed_Line(Unit_Stress);
    } else {
        Write_Real_Value(value, 12);
        Write_Trimmed_Line(working_set_values.Sect_Unit_Stress);
    }
}

// The arrays count from 0 and the tables from 1, so column code n takes entry n - 1. The four
// arrays must stay in the same order, because a code picks its title, second line and unit by the
// same index.
void Set_Heading_Texts() {
    static const char* const h1[12] = {"  Bending ", "  Bending ", "  Bending ", " Depth to ", " Max Comp ", " Max Tens ",
                                       " Max Conc ", " Max Steel", "Run       ", "Max Casing", " Max Core ", " Max Total"};
    static const char* const h2[12] = {" Curvature", "  Moment  ", " Stiffness", "  N Axis  ", "  Strain  ", "  Strain  ",
                                       "  Stress  ", "  Stress  ", "Msg       ", "  Stress  ", "  Stress  ", "  Stress  "};
    static const char* const us[12] = {"  rad/in. ", "  in-kip  ", "  kip-in2 ", "    in    ", "   in/in  ", "   in/in  ",
                                       "    ksi   ", "    ksi   ", "          ", "    ksi   ", "    ksi   ", "    ksi   "};
    static const char* const si[12] = {"   rad/m  ", "   kN-m   ", "   kN-m2  ", "    m     ", "   m/m    ", "    m/m   ",
                                       "    kPa   ", "    kPa   ", "          ", "    kPa   ", "    kPa   ", "    kPa   "};
    for (int n = 1; n <= 12; ++n) {
        MC_Heading_1(n) = h1[n - 1];
        MC_Heading_2(n) = h2[n - 1];
        MC_Units_US(n) = us[n - 1];
        MC_Units_SI(n) = si[n - 1];
    }
}

// Stores the codes in print order and prints the headings at once, so texts and gap must already
// be set. The narrow report ignores the given list.
void Set_Columns(std::initializer_list<int> codes) {
    // Clears the positions beyond a shorter list: the six pipe codes leave positions 7 to 12 at 0,
    // which the heading loop skips.
    for (int j = 1; j <= 12; ++j) i_MC_Column(j) = 0;
    int j = 0;
    if (b_PrintNarrowReport) {
        // Four numeric columns of 16 plus a gap of 3, then the marks, give a rule line of 4 x 19 +
        // 3 = 79 characters.
        for (int n : {1, 2, 3, 4, i_Marks_Code}) i_MC_Column(++j) = n;
        mc_report_values.i_MC_Column_Width = 16;
        mc_report_values.i_MC_Column_Gap = 3;
    } else {
        // The gap stays as the caller set it. With eight numeric columns the rule line is 8 x 14 +
        // 3 = 115 characters.
        for (int n : codes) i_MC_Column(++j) = n;
        mc_report_values.i_MC_Column_Width = 13;
    }
    Write_MC_Column_Headings();
}

// False for 0, an unused position, and for 9, the marks column.
bool fn_Is_Numeric_Column(int n) { return (n >= 1 && n <= 8) || (n >= 10 && n <= 12); }

}  // namespace

void Write_Concrete_Properties() {
    if (working_set_values.i_Shape_Code == i_Shape_Pipe) return;
    Rep.Line();
    Rep.Line("Concrete Properties:");
    Rep.Line("--------------------");
    Rep.Line();
    // With any other concrete model the block ends after its title.
    if (working_set_values.i_Concrete_Model != 2) return;
    Write_Stress("Compressive Strength of Concrete", working_set_values.Cur_fc);
    Write_Stress("Modulus of Elasticity of Concrete", working_set_values.Ec_Concrete);
    Write_Stress(working_set_values.i_Steel_Model == i_Rebar_Steel ? "Modulus of Rupture of Concrete"
                                                : "Modulus of Rupture of Prestressed Concrete",
                 working_set_values.fr_Concrete);
    // Strains are dimensionless, so no unit text follows them.
    Write_Label("Compression Strain at Peak Stress");
    Write_Real_Value(working_set_values.Eps_Peak_Concrete, 12);
    Write_Blank_Line();
    Write_Label("Tensile Strain at Fracture of Concrete");
    Write_Real_Value(working_set_values.Eps_Crack_Concrete, 12);
    Write_Blank_Line();
    Write_Label("Maximum Coarse Aggregate Size");
    Write_Real_Value(working_set_values.Cur_Max_Aggregate, 12);
    Write_Trimmed_Line(working_set_values.Sect_Unit_Length);
}

void Write_Run_Message_Definitions(int& mode) {
    if (mode != 1 || b_PrintSummaryOnly) return;
    // A pipe has a legend of its own, in which Y refers to the pipe wall rather than to
    // reinforcing steel.
    if (working_set_values.i_Shape_Code == i_Shape_Pipe) {
        Rep.Line();
        Rep.Line("Definition of Run Messages:");
        Rep.Line();
        Rep.Line("   Y = part of pipe section has yielded.");
        return;
    }
    Rep.Blank_Lines(2);
    for (const char* line : {"Definitions of Run Messages and Notes:",
                             "--------------------------------------",
                             "",
                             "  C = concrete in section has cracked in tension.",
                             "  Y = stress in reinforcing steel has reached yield stress.",
                             "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                             "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                             "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                             "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                             "      section depth.",
                             "",
                             "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                             "Position of neutral axis is measured from edge of compression side of pile.",
                             "Compressive stresses and strains are positive in sign.",
                             "Tensile stresses and strains are negative in sign."})
        Rep.Line(line);
}

void Set_MC_Table_Columns(int& mode) {
    if (b_PrintSummaryOnly) return;
    // Other modes get the column headings without a thrust line.
    if (mode == 0 || mode == 1) {
        Rep.Blank_Lines(2);
        Rep << "Axial Thrust Force = " << fmt::F(10, 3, MC_Row_Thrust(mc_working_values.i_MC_Row)) << " "
            << working_set_values.Sect_Unit_Force;
        Rep.End_Line();
        Rep.Line();
    }
    Set_Heading_Texts();
    // Must come before Set_Columns, which overrides the gap just for the narrow report and prints
    // with it.
    mc_report_values.i_MC_Column_Gap = 1;
    const bool b_Bars = working_set_values.i_Steel_Model == i_Rebar_Steel;
    const bool b_Strands = working_set_values.i_Steel_Model >= 3;
    const int s = working_set_values.i_Shape_Code;
    if (s == i_Shape_Rectangle && b_Bars) {
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    } else if (s == i_Shape_Circle && b_Bars) {
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    } else if (s == i_Shape_Cased && b_Bars) {
        // The order of the list is the order across the page, so the marks code stands last, after
        // the casing stress.
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 9});
    } else if (s == i_Shape_Cased_Core) {
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9});
    } else if (s == i_Shape_Pipe) {
        // A pipe leaves out the strain, concrete and bar columns and shows its stress under code
        // 12, "Max Total".
        Set_Columns({1, 2, 3, 4, 12, 9});
    } else if (b_Strands && (s == i_Shape_Circle || s == i_Shape_Hollow_Circle || s == i_Shape_Rectangle ||
                             s == i_Shape_Octagon || s == i_Shape_Hollow_Rectangle || s == i_Shape_Hollow_Octagon)) {
        Set_Columns({1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
}

// Prints two title lines, a unit line and a rule line, each running across the columns left to
// right. Units follow IUNITS, whereas the stresses of the concrete properties follow
// i_Section_Units.
void Write_MC_Column_Headings() {
    const bool b_US = IUNITS == i_Units_USCS;
    const bool b_SI = IUNITS == i_Units_SI;
    for (int line = 1; line <= 4; ++line) {
        for (int j = 1; j <= 12; ++j) {
            const int n = i_MC_Column(j);
            if (n == i_Marks_Code) {
                // Each text is three characters wide and no gap follows it.
                Rep << (line == 1 ? "Run" : line == 2 ? "Msg" : line == 3 ? "   " : "---");
                continue;
            }
            if (!fn_Is_Numeric_Column(n)) continue;
            if (line == 1) {
                Write_Centered_Cell(MC_Heading_1(n), mc_report_values.i_MC_Column_Width);
            } else if (line == 2) {
                Write_Centered_Cell(MC_Heading_2(n), mc_report_values.i_MC_Column_Width);
            } else if (line == 3) {
                if (b_US) Write_Centered_Cell(MC_Units_US(n), mc_report_values.i_MC_Column_Width);
                else if (b_SI) Write_Centered_Cell(MC_Units_SI(n), mc_report_values.i_MC_Column_Width);
            } else {
                Rep << std::string(static_cast<std::size_t>(mc_report_values.i_MC_Column_Width), '-');
            }
            // When IUNITS is neither system, the unit line gets no cells, so its gaps are dropped
            // too.
            if (line != 3 || b_US || b_SI) Write_Spaces(mc_report_values.i_MC_Column_Gap);
        }
        Write_Blank_Line();
    }
}

// The starting values of section/mc_report.hpp, put back at the start of every call.
MC_Report_Values mc_report_values;
// Restores width 13 and gap 1. The column codes and heading texts are not part of this struct;
// Set_MC_Table_Columns refills them when it selects a list.
static const Run_State_Entry mc_report_entry{[] { mc_report_values = MC_Report_Values{}; }};

}  // namespace varek
