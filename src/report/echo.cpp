/*
 * Writes the input back to the report as a sequence of titled blocks, then tests the input as a
 * whole and stops the run at the first rule it breaks. Print_Input_Data drives it all: title,
 * option and pile property blocks appear for every analysis type, while stiffness, soil and
 * loading blocks are left out of an EI-only run. The printers read the shared input values and
 * tables directly and write to Rep. Most checks follow the last block, so a rejected input still
 * has its echo in the report; the cycle range test alone runs inside a block. Each check writes
 * its message to Msg and Rep before it calls Error_Stop.
 */
#include "report/echo.hpp"

#include <algorithm>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "model/lrfd.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/header.hpp"
#include "report/buckling_control.hpp"
#include "report/soil_layers_echo.hpp"
#include "report/pile_head_loading.hpp"
#include "report/pile_properties.hpp"
#include "report/py_output_depths.hpp"
#include "report/tip_shear.hpp"
#include "section/working_set.hpp"

namespace varek {
namespace {

// Used to turn the slope and batter angles into degrees, and copied to the shared
// working_set_values.Pi when the echo starts, so both work with the same value.
constexpr double Echo_Pi = 3.141592653589793;

// Label line: the label, then "= " at column 56.

std::string Trimmed(std::string_view s) { return std::string(fmt::Trim_Right(s)); }

// A count read from the input, never beyond what its table holds.
int Rows(int count, int capacity) { return std::clamp(count, 0, capacity); }

// The method code chooses the opening lines. Methods 0 and 1 refer to Load Case 1 and have no
// limits of their own to show; method 2 prints the user's deflection and rotation limits. Another
// code prints no method line, but the number of points still follows.
void Print_Kmatrix_Control() {
    Write_Centered("Control Data for Pile-head Stiffness Computations");
    switch (other_blocks_values.i_Kmatrix_Method) {
        case 0:
            Rep.Line("  Computation Method 0 - Use loads from Load Case 1");
            Rep.Line();
            break;
        case 1:
            Rep.Line("  Computation Method 1 - Use maximum displacements computed for Load Case 1");
            Rep.Line();
            break;
        case 2:
            Rep.Line("  Computation Method 2 - Use user-specified maximum pile-head displacements");
            Rep.Line();
            Write_Label("  - Maximum pile-head displacement");
            Write_Real_Value(other_blocks_values.Kmatrix_Max_Deflection, 12);
            Rep << " " << fmt::Trim_Right(writers_values.Unit_Deflection);
            Write_Blank_Line();
            Write_Label("  - Maximum pile-head rotation    ");
            Write_Real_Value(other_blocks_values.Kmatrix_Max_Rotation, 12);
            Rep << " radians";
            Write_Blank_Line();
            break;
        default:
            break;
    }
    Write_Label("  Number of K-matrix points to generate");
    Rep << fmt::I(12, other_blocks_values.i_Kmatrix_Points);
    Rep.End_Line();
    // Codes 0 and 1 are named in the report; with another code the line is left out and the block
    // simply ends.
    if (other_blocks_values.i_Kmatrix_Distribution == 0) {
        Rep << "  Point distribution method" << fmt::T(56) << "= logarithmic distribution";
        Rep.End_Line();
    } else if (other_blocks_values.i_Kmatrix_Distribution == 1) {
        Rep << "  Point distribution method" << fmt::T(56) << "= arithmetic distribution";
        Rep.End_Line();
    }
    Rep.Blank_Lines(3);
}

// The distribution code decides the form of the block. From 2 upwards the displacements are the
// user's own and are listed one by one; below 2 the report gives the number of points to generate
// and the smallest and largest deflection instead.
void Print_Pushover_Control() {
    Write_Centered("Control Data for Pushover Analysis");
    // Stays null for a fixity code outside 0 to 2. The test after the switch then skips the line,
    // since a null pointer must not be streamed as text.
    const char* fixity = nullptr;
    switch (other_blocks_values.i_Pushover_Fixity) {
        case 0: fixity = "= free head"; break;
        case 1: fixity = "= fixed head"; break;
        case 2: fixity = "= free and fixed head"; break;
        default: break;
    }
    if (fixity != nullptr) {
        Rep << "Pile-head fixity condition" << fmt::T(56) << fixity;
        Rep.End_Line();
    }
    if (other_blocks_values.i_Pushover_Distribution >= 2) {
        Rep.Line();
        Rep << "  Number of user-defined pushover displacement values = "
            << fmt::I0(other_blocks_values.i_Pushover_Points);
        Rep.End_Line();
        Rep.Line();
        Rep.Line("     Point          Displacement");
        Rep << "      No." << fmt::T(26) << fmt::Trim_Right(writers_values.Unit_Deflection);
        Rep.End_Line();
        Rep.Line("  ------------      ------------");
        // The line above states the count as entered, while the loop runs only to the table's
        // capacity. A zero or negative count becomes 0 and leaves the table heading without rows.
        const int n = Rows(other_blocks_values.i_Pushover_Points, Max_Analysis_Points);
        for (int i = 1; i <= n; ++i) {
            Rep << fmt::I(9, i) << fmt::X(11);
            Write_Real_Value(Pushover_User_Deflection(i), 12);
            Write_Blank_Line();
        }
    } else {
        Write_Label("Number of pushover points to generate");
        Rep << fmt::I(12, other_blocks_values.i_Pushover_Points);
        Rep.End_Line();
        const int distribution = other_blocks_values.i_Pushover_Distribution;
        // This branch is reached for codes below 2, so the test leaves out only negative codes,
        // which have no name to print.
        if (distribution == 0 || distribution == 1) {
            Rep << "Pushover point distribution method" << fmt::T(56)
                << (distribution == 0 ? "=  logarithmic" : "=   arithmetic");
            Rep.End_Line();
            Rep.Line();
        }
        Write_Label("Minimum pushover pile-head deflection");
        Write_Real_Value(other_blocks_values.Pushover_Min_Deflection, 12);
        Rep << " " << writers_values.Unit_Deflection;
        Write_Blank_Line();
        Write_Label("Maximum pushover pile-head deflection");
        Write_Real_Value(other_blocks_values.Pushover_Max_Deflection, 12);
        Rep << " " << writers_values.Unit_Deflection;
        Write_Blank_Line();
    }
    Rep.Blank_Lines(3);
}

void Print_Slope_And_Batter() {
    Write_Centered("Ground Slope and Pile Batter Angles");
    const struct {
        const char* label;
        double angle;
        int blanks_after;
    } angles[2] = {{"Ground Slope Angle", other_blocks_values.Ground_Slope_Angle, 1},
                   {"Pile Batter Angle", other_blocks_values.Pile_Batter_Angle, 2}};
    for (const auto& a : angles) {
        Write_Label(a.label);
        Rep << fmt::F(12, 3, 180.0 * a.angle / Echo_Pi) << " degrees";
        Rep.End_Line();
        Write_Label("");
        Rep << fmt::F(12, 3, a.angle) << " radians";
        Rep.End_Line();
        Rep.Blank_Lines(a.blanks_after);
    }
}

// Lists the modifier points in table order, without sorting or testing them; the position of the
// first point is judged later by Check_PY_Modifiers_Start_At_Ground. The count in the first line
// is the one entered, and the rows stop at Max_PY_Modifiers.
void Print_PY_Modifiers() {
    Write_Centered("p-y Modification Factors for Group Action");
    Rep << "Distribution of p-y modifiers with depth defined using " << fmt::I0(options_values.i_Num_PY_Modifiers)
        << " points";
    Rep.End_Line();
    Rep.Line();
    Rep.Line("Point      Depth X         p-mult         y-mult");
    Rep.Line(" No.          " + Trimmed(writers_values.Unit_Depth));
    Rep.Line("-----     ----------     ----------     ----------");
    const int n = Rows(options_values.i_Num_PY_Modifiers, Max_PY_Modifiers);
    for (int i = 1; i <= n; ++i) {
        // The field widths match the heading: 3 + 17 = 20, then 35 and 50, which are the columns
        // where the three longer groups of dashes end. Change a width and its heading together.
        Rep << fmt::I(3, i) << fmt::F(17, 3, X_PY_Modifier(i)) << fmt::F(15, 4, P_Multiplier(i))
            << fmt::F(15, 4, Y_Multiplier(i));
        Rep.End_Line();
    }
    Rep.Blank_Lines(3);
}

// Writes the table of one movement profile. Profile 0 is the one applied to all load cases and
// profile k belongs to load case k; the tables are indexed (point, profile), with points counted
// from 1.
void Soil_Movement_Rows(int profile) {
    Rep.Line("Point       Depth X     Soil Movement");
    Rep << " No." << fmt::T(16) << writers_values.Unit_Depth << fmt::T(31) << writers_values.Unit_Deflection;
    Rep.End_Line();
    Rep.Line("-----     ----------    -------------");
    const int n = Rows(i_Soil_Move_Points(profile), Max_Soil_Move_Rows);
    for (int p = 1; p <= n; ++p) {
        Rep << fmt::I(3, p) << fmt::X(2) << fmt::F(15, 5, X_Soil_Move(p, profile))
            << fmt::F(15, 5, Y_Soil_Move(p, profile));
        Rep.End_Line();
    }
}

// The two options are tested independently, so a report can hold the common profile, the
// individual profiles, both or neither.
void Print_Soil_Movements() {
    if (options_values.b_UseSoilMovement_ONE) {
        Write_Centered("Lateral Soil Movements Applied to All Load Cases");
        Rep << "Profile of soil movement with depth defined using " << fmt::I0(i_Soil_Move_Points(0))
            << " points";
        Rep.End_Line();
        Rep.Line();
        Soil_Movement_Rows(0);
        Rep.Blank_Lines(3);
    }
    if (options_values.b_UseSoilMovement_ALL) {
        Write_Centered("Lateral Soil Movements Applied to Individual Load Cases");
        // The load case number is also the profile index, so the number of cases is limited to
        // Max_Soil_Move_Profiles before the loop reads the tables.
        const int cases = Rows(loading_values.i_Number_of_Input_Load_Cases, Max_Soil_Move_Profiles);
        for (int k = 1; k <= cases; ++k) {
            Rep << "Profile of soil movement with depth for load case " << fmt::I0(k) << " defined using "
                << fmt::I0(i_Soil_Move_Points(k)) << " points";
            Rep.End_Line();
            Rep.Line();
            Soil_Movement_Rows(k);
            Rep.Line();
        }
        Rep.Line();
    }
}

// INP00028: cycles outside 2 to 5000 under cyclic loading. A count that is not a
// number is outside the range too.
void Check_Cycles_Range() {
    const double cycles = options_values.rd_Number_of_Cycles;
    // Both limits are valid: 2 and 5000 return here, 1.5 and 5000.5 go on to the message. The test
    // asks for a value inside the range because comparisons with a NaN are false; asking whether
    // it lies below 2 or above 5000 would let a NaN through.
    if (cycles >= 2.0 && cycles <= 5000.0) return;
    // The message is written once as a function of the channel, so the run-message file and the
    // report get identical text. The later checks use the same pattern.
    auto block = [&](Channel& c) {
        c.Blank_Lines(2);
        c.Line("**** Input Data Error No. 28 ****");
        c.Line();
        c.Line("Problem:  Cyclic loading type was specified and the number of cycles of loading");
        c.Line("are outside the valid range of 2 to 5,000.");
        c.Line();
        c.Line("Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.");
        c.Line("or specify static loading.");
        // The count is held as a real number, so Whole_Cycles supplies the integer that the I0
        // format prints.
        c << "Number of cycles of loading = " << fmt::I0(Whole_Cycles(cycles));
        c.End_Line();
        c.Blank_Lines(2);
    };
    block(Msg);
    block(Rep);
    // The second argument is the error number plus 100, here 28 + 100 = 128. The other checks keep
    // the same relation, from 117 for error 17 to 122 for error 22.
    Error_Stop("INP00028", 128);
}

// The cycle count is printed before it is tested, so an invalid value appears in its normal place
// in the echo, ahead of the error message. The test sits in the cyclic branch because static
// loading makes no use of the count here.
void Print_Loading_Type() {
    if (options_values.b_Loading_CYCLIC) {
        Write_Centered("Cyclic Loading Type");
        Rep.Line("Cyclic loading criteria were used for computation of p-y curves for all analyses.");
        Rep.Line();
        Rep << "Number of cycles of loading = " << fmt::I0(Whole_Cycles(options_values.rd_Number_of_Cycles));
        Rep.End_Line();
        Rep.Line();
        Check_Cycles_Range();
    } else {
        Write_Centered("Static Loading Type");
        Rep.Line("Static loading criteria were used when computing p-y curves for all analyses.");
        Rep.Blank_Lines(2);
    }
}

// Uses the same numbering as the soil movements: profile 0 is the loading common to all load
// cases, profile k that of load case k. Rows are limited to Max_Dist_Load_Points, so a larger
// count cannot lead the loop past the table.
void Distributed_Load_Rows(int profile) {
    Rep.Line("Point           Depth X            Dist. Load");
    Rep << " No." << fmt::T(20) << fmt::Trim_Right(writers_values.Unit_Deflection) << fmt::T(38)
        << fmt::Trim_Right(writers_values.Unit_Line_Load);
    Rep.End_Line();
    Rep.Line("-----          ----------          ----------");
    const int n = Rows(i_Dist_Load_Points(profile), Max_Dist_Load_Points);
    for (int p = 1; p <= n; ++p) {
        Rep << fmt::I(3, p) << fmt::F(20, 3, X_Dist_Load(p, profile)) << fmt::F(20, 3, Q_Dist_Load(p, profile));
        Rep.End_Line();
    }
}

// The common and the individual loadings have separate switches and separate blocks, and both
// blocks are written when both switches are on.
void Print_Distributed_Loads() {
    if (options_values.b_UseDistributedLoading_ONE) {
        Write_Centered("Distributed Lateral Loading Used For All Load Cases");
        Rep << "Distributed lateral load intensity defined using " << fmt::I0(i_Dist_Load_Points(0))
            << " points";
        Rep.End_Line();
        Rep.Line();
        Distributed_Load_Rows(0);
        Rep.Blank_Lines(3);
    }
    if (options_values.b_UseDistributedLoading_ALL) {
        Write_Centered("Distributed Lateral Loading for Individual Load Cases");
        const int cases = Rows(loading_values.i_Number_of_Input_Load_Cases, Max_Input_Load_Cases);
        for (int k = 1; k <= cases; ++k) {
            const int n = i_Dist_Load_Points(k);
            Rep << "Distributed lateral load intensity for Load Case " << fmt::I0(k) << " defined using "
                << fmt::I0(n) << " points";
            Rep.End_Line();
            Rep.Line();
            if (n > 2) {
                Distributed_Load_Rows(k);
                Rep.Blank_Lines(2);
            }
        }
        Rep.Blank_Lines(2);
    }
}

// The checks that need the whole input; the first that fails writes its block on the
// run-message file and the report, stops the run and returns false.
bool Check_Pile_Points() {
    const int count = sections_values.i_Number_of_Pile_Points;
    // Both ends are accepted, so 2 and 40 pass while 1 and 41 are errors.
    if (count >= 2 && count <= 40) return true;
    auto block = [&](Channel& c) {
        c.Blank_Lines(2);
        c.Line("**** Input Data Error No. 17 ****");
        c.Line();
        c << "The number of points to define the pile properties is 2 to 40, not the input value of "
          << fmt::I0(count);
        c.End_Line();
        c.Line();
        // A single point describes only the head of the pile, so this case gets the extra advice
        // to add the tip. Counts such as 0 or 41 get the general sentence alone.
        if (count == 1) {
            c.Line("The number of input values for pile diameter = 1 ");
            c.Line("Please add the properties for the tip of the pile.");
            c.Line();
        }
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00017", 117);
    // The false result makes Print_Input_Data return at once, so no later check runs and the
    // completion line is not written. The other checks that return a bool work the same way.
    return false;
}

// Compares the pile length with the bottom depth of the last layer. The layer count is tested
// before it is used as an index, so XLayerBottom is read only for a layer from 1 to
// Max_Soil_Layers; any other count leaves the bottom at 0.
bool Check_Soil_Profile_Reaches_Tip() {
    // Without any layer the profile ends at the pile head.
    const double bottom =
        soil_layers_values.i_Number_of_Layers >= 1 && soil_layers_values.i_Number_of_Layers <= Max_Soil_Layers
            ? XLayerBottom(soil_layers_values.i_Number_of_Layers)
            : 0.0;
    // A tip exactly at the bottom of the profile passes: length 50 with bottom 50 is accepted,
    // length 50.1 is not. The layer count is tested again because a pile of length 0 would
    // otherwise pass with no layers at all.
    if (!(sections_values.Pile_Length > bottom) && soil_layers_values.i_Number_of_Layers >= 1) return true;
    auto block = [&](Channel& c) {
        c.Line("**** Input Data Error No. 18 ****");
        c.Line();
        c << "Problem: The depth at the bottom of the lowermost soil layer is " << fmt::ES(12, 4, bottom);
        c.End_Line();
        c << "         This depth is higher than the tip of the pile at " << fmt::ES(12, 4, sections_values.Pile_Length)
          << ".";
        c.End_Line();
        c.Line("Solution: Increase the depth of the soil profile or shorten the pile length.");
        c.Line();
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00018", 118);
    return false;
}

// The first unit weight point must lie exactly at the ground surface, with no tolerance. Depths
// grow downwards from the pile head: with the ground at 2.0, a first point at 2.5 is error 19 and
// one at 1.5 is error 20.
bool Check_Unit_Weight_Starts_At_Ground() {
    const double first = X_Gamma_Point(1);
    if (first > soil_layers_values.X_Ground_Surface) {
        auto block = [&](Channel& c) {
            c.Line("**** Input Data Error No. 19 ****");
            c.Line();
            c.Line("The depth of the first point of the data for effective unit");
            c << "is located at " << fmt::F(12, 4, first) << " below the top of the pile.";
            c.End_Line();
            c << "The ground surface is located at " << fmt::F(12, 4, soil_layers_values.X_Ground_Surface) << ".";
            c.End_Line();
            c.Line("The first point for the effective unit weight should be located");
            c.Line("at the same elevation as the ground surface.");
            c.Line();
        };
        block(Msg);
        block(Rep);
        Error_Stop("INP00019", 119);
        return false;
    }
    // The deeper case has already returned, so inequality here covers the rest. A plain less-than
    // test would let a NaN through.
    if (first != soil_layers_values.X_Ground_Surface) {  // smaller, or not comparable
        auto block = [&](Channel& c) {
            c.Line("**** Input Data Error No. 20 ****");
            c.Line();
            c << "Problem:  The first depth of the soil profile is located at " << fmt::F0(4, first);
            c.End_Line();
            c.Line("          below the top of the pile.");
            c << "          The ground surface is elevation is located at "
              << fmt::F0(4, soil_layers_values.X_Ground_Surface) << ".";
            c.End_Line();
            c.Line("Solution: Correct the input data so that the first depth of the soil profile ");
            c.Line("          data is be located at the same elevation as the ground surface.");
            c.Line();
        };
        block(Msg);
        block(Rep);
        Error_Stop("INP00020", 120);
        return false;
    }
    return true;
}

// Applies only when p-y modifiers are in use, and looks only at the first point. With the ground
// at depth 2.0, a first point at 1.0 lies above the ground and is an error, while one at 2.0 or
// deeper passes.
bool Check_PY_Modifiers_Start_At_Ground() {
    if (!options_values.b_UsePYModifiers || !(soil_layers_values.X_Ground_Surface > X_PY_Modifier(1))) return true;
    auto block = [&](Channel& c) {
        c.Line("**** Input Data Error No. 21 ****");
        c.Line();
        c.Line("Problem:  The depth for the first data for p-multipliers is ");
        c << "          located at " << fmt::ES(12, 4, X_PY_Modifier(1)) << " below the top of the pile.";
        c.End_Line();
        c << "          The ground surface is located at " << fmt::ES(12, 4, soil_layers_values.X_Ground_Surface)
          << ".";
        c.End_Line();
        c.Line("Solution: Correct the input data so that the first depth for ");
        c.Line("          the p-multiplier data is the same as the elevation as the ");
        c.Line("          ground surface.");
        c.Line();
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00021", 121);
    return false;
}

// Tests only the lower limit, and only for cyclic loading; the upper limit of 5000 is enforced by
// Check_Cycles_Range while the loading type is printed.
bool Check_Cycles_At_Least_Two() {
    // A count that is not a number is no valid count either.
    if (!options_values.b_Loading_CYCLIC || options_values.rd_Number_of_Cycles >= 2.0) return true;
    auto block = [&](Channel& c) {
        c.Line("**** Input Data Error No. 22 ****");
        c.Line();
        c.Line("Loading was specified as cyclic, but the number of cycles of ");
        c << "loading was specified as " << fmt::I(12, Whole_Cycles(options_values.rd_Number_of_Cycles))
          << " (must range from 2 to 5000).";
        c.End_Line();
        c.Line();
    };
    block(Msg);
    block(Rep);
    Error_Stop("INP00022", 122);
    return false;
}

}  // namespace

// The begun and completed lines in Msg bracket the work: the second is reached only when every
// check that applies has passed, so its absence shows that the echo ended early.
void Print_Input_Data() {
    Msg.Line("Output of input data begun");
    Msg.Line();
    working_set_values.Pi = Echo_Pi;

    Print_Report_Header();
    Print_Date_And_Time();

    Write_Centered("Problem Title");
    // All five title lines are written, blank ones included, each padded to 256 characters, so the
    // block has the same number of lines for every input.
    for (int i = 1; i <= 5; ++i) Rep.Line(fmt::Pad_Right(Title_Line(i), 256));
    Rep.Blank_Lines(2);

    Print_Program_Options();
    Print_Pile_Properties();

    // Decides both what is printed and what is tested. An EI-only run gets neither the soil and
    // loading blocks nor the four checks on that data; the number of pile points is checked in
    // either case.
    const bool ei_only = options_values.i_Analysis_Type == i_Analysis_Type_EIOnly;
    if (!ei_only) {
        if (options_values.b_ComputeKmatrix) Print_Kmatrix_Control();
        if (options_values.b_ComputePushover) Print_Pushover_Control();
        if (options_values.b_ComputePileBuckling) Print_Buckling_Control();
        Print_Slope_And_Batter();
        Print_Soil_Layers();
        if (options_values.b_UsePYModifiers) Print_PY_Modifiers();
        Print_Soil_Movements();
        Print_Loading_Type();
        Print_Distributed_Loads();
        // The two calls exclude each other: with LRFD, Compute_LRFD_Factored_Loads takes the place
        // of the ordinary pile-head loading block at this point of the report.
        if (options_values.b_UseLRFD)
            Compute_LRFD_Factored_Loads();
        else
            Print_Pile_Head_Loading();
        if (options_values.b_UseTipShear) Print_Tip_Shear_Curve();
        if (options_values.ib_PrintPYCurves == 1) Print_PY_Output_Depths();
    }

    // Each failure returns immediately, so these checks report one error per run even if the input
    // breaks several rules. Their order therefore decides which error the user sees first.
    if (!Check_Pile_Points()) return;
    if (!ei_only) {
        if (!Check_Soil_Profile_Reaches_Tip()) return;
        if (!Check_Unit_Weight_Starts_At_Ground()) return;
        if (!Check_PY_Modifiers_Start_At_Ground()) return;
        if (!Check_Cycles_At_Least_Two()) return;
    }

    Msg.Line("Output of input data completed");
    Msg.Line();
}

}  // namespace varek
