// The push-over analysis: the steps in the load-case table, their solution with the
// nonlinear iteration of the load cases, and the report table with its plot records.
#include "control/pushover.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/output_marks.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/equilibrium.hpp"
#include "control/load_cases.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "report/case_results.hpp"

namespace varek {
// Pushes the pile head through a table of prescribed deflections, solves each as if it were a load
// case, and writes the outcome to the report and the plot file. Pushover_Analysis fills the
// load-case table, runs the steps in order, then calls the results table and after it the stop
// block, whose text points back to the results above. Solving a step either records its head shear
// and extremes or notes in Free_Stop or Fixed_Stop where its series ended. The converged-step
// counts in pushover_report_values link the two halves: recording raises them and the report loops
// run up to them.
Pushover_Report_Values pushover_report_values;
// The lambda puts the step counts, both stop records and the column gap back to their defaults, so
// nothing of one run is left in them for the next.
static const Run_State_Entry pushover_report_entry{[] { pushover_report_values = Pushover_Report_Values{}; }};

namespace {

// Steps 1..u (fixity 0 or 1), or 1..u free and u + 1..2u fixed (fixity 2). Returns n.
// Unknown fixities and distributions (which the reader refuses) set no values.
int Build_Pushover_Steps() {
    const int u = other_blocks_values.i_Pushover_Points;
    // With u = 10 and fixity 2, n is 20: steps 1 to 10 are free-head and 11 to 20 fixed-head.
    // Results are stored by step number, so n has to fit within Max_Load_Case_Slots.
    const int n = (other_blocks_values.i_Pushover_Fixity == 2) ? 2 * u : u;
    for (int k = 1; k <= u; ++k) {
        switch (other_blocks_values.i_Pushover_Fixity) {
            case 0: i_Load_Type(k) = i_BC_Deflection_Moment; break;
            case 1: i_Load_Type(k) = i_BC_Deflection_Slope; break;
            case 2:
                i_Load_Type(k) = i_BC_Deflection_Moment;
                i_Load_Type(u + k) = i_BC_Deflection_Slope;
                break;
            default: break;
        }
    }
    for (int k = 1; k <= n; ++k) Load_Value2(k) = 0.0;  // no head moment, or no head rotation
    if (other_blocks_values.i_Pushover_Distribution >= 0 && other_blocks_values.i_Pushover_Distribution <= 2) {
        for (int k = 1; k <= u; ++k) {
            // The load value is the prescribed head deflection itself, because both boundary types
            // used here start with a deflection. The second value, set to zero above, is the
            // moment or the slope.
            Load_Value1(k) = fn_Pushover_Deflection(k, u, other_blocks_values.Pushover_Min_Deflection,
                                                    other_blocks_values.Pushover_Max_Deflection,
                                                    other_blocks_values.i_Pushover_Distribution);
            // The fixed-head half repeats the deflections of the free-head half, so step u + k can
            // be compared with step k. Largest_Pushover_Deflection relies on this when it scans
            // the first u slots.
            if (other_blocks_values.i_Pushover_Fixity == 2) Load_Value1(u + k) = Load_Value1(k);
        }
    }
    return n;
}

// Writes the error block for a solution that became not-a-number. The report shows number 28 while
// the stored error number is 228. The caller then returns Step_End::Ended, so the analysis leaves
// without its results table, even if earlier steps converged.
void Report_Not_A_Number(int it, int k) {
    Rep.Blank_Lines(2);
    Rep.Line("**** Runtime Error No. 28 ****");
    Rep.Line();
    Rep.Line("An error has occured during pushover analysis.");
    Rep.Line("Either top deflection or maximum change in deflection is not-a-number ");
    Rep << "after iteration " << fmt::I0(it) << " for pushover analysis.";
    Rep.End_Line();
    Rep.Line();
    Rep << "The pushover analysis step is " << fmt::I0(k);
    Rep.End_Line();
    Write_Not_A_Number_Causes();
    errors_values.i_Error_Number = 228;
}

// Stores the results of a converged step in one pass over the nodes from the head down. It reads
// the nodal solution as it stands, so it has to run before the next step is set up.
void Record_Pushover_Step(int k) {
    // The steps of a series run in order and stop at the first one that does not converge, so this
    // count also tells which steps have results: a free-head count of 4 means steps 1 to 4.
    if (case_state_values.i_Type_BC == i_BC_Deflection_Moment) ++pushover_report_values.i_Pushover_Free_Steps;
    if (case_state_values.i_Type_BC == i_BC_Deflection_Slope) ++pushover_report_values.i_Pushover_Fixed_Steps;
    equilibrium_values.Moment_Imbalance_Max = 0.0;
    equilibrium_values.Force_Imbalance_Max = 0.0;
    // The search works on magnitudes, so starting from zero lets node 1 set both the value and its
    // depth, even when its moment is zero. It also clears what an earlier analysis left in the
    // slot.
    Pushover_Mmax(k) = 0.0;
    Pushover_Vmax(k) = 0.0;
    const int N = nodes_values.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Moment_Shear(i);
        const double M = nodal_results_values.M_Cur_Node, V = nodal_results_values.V_Cur_Node;
        // Node 2 overwrites node 1, so M_Head ends as the moment at node 2 when the pile has two
        // or more nodes.
        if (i <= 2) equilibrium_values.M_Head = M;
        if (i == 1) {
            Pushover_Ytop(k) = Y_Node(1);
            Pushover_Vtop(k) = V;
        }
        // A node that ties the largest value so far takes it over: a tie goes to the deeper node.
        Pushover_Mmax(k) = std::max(Pushover_Mmax(k), std::fabs(M));
        // Exact comparison works here because the maximum was just set from this same value. For
        // magnitudes 0, 50, 80, 80, 30 the depth moves to the third node, then to the fourth, and
        // stays there.
        if (Pushover_Mmax(k) == std::fabs(M)) Pushover_X_Mmax(k) = X_Node(i);
        Pushover_Vmax(k) = std::max(Pushover_Vmax(k), std::fabs(V));
        if (Pushover_Vmax(k) == std::fabs(V)) Pushover_X_Vmax(k) = X_Node(i);
    }
}

// Chooses the stop record by the step's own load type, so the same call serves both halves of a
// fixity 2 run. It returns a reference into pushover_report_values: what Stop_Series writes
// through it is what the step loop and the stop report read later.
Pushover_Stop& Stop_Of_Step(int k) {
    return i_Load_Type(k) == i_BC_Deflection_Slope ? pushover_report_values.Fixed_Stop
                                                   : pushover_report_values.Free_Stop;
}

// Tells the step loop how to go on. Converged and Series_Stopped both let it continue, the latter
// with the rest of that head fixity skipped; Ended makes the whole analysis return.
enum class Step_End {
    Converged,
    Series_Stopped,  // the step did not converge: the later steps of its head fixity are not run
    Ended,           // the error number says why
};

// A step that did not converge stops its series; the error block waits for the report of
// the steps that converged.
Step_End Stop_Series(int k, int it, bool excess_deflection) {
    Pushover_Stop& stop = Stop_Of_Step(k);
    // A step number above zero is the mark that the series has stopped. Pushover_Analysis tests it
    // to skip the later steps, and Report_Pushover_Stops to decide whether there is anything to
    // write.
    stop.i_Step = k;
    stop.i_Iterations = it;
    stop.b_Excess_Deflection = excess_deflection;
    // The head deflection is copied now because a fixed-head series may still run after a
    // free-head stop and would replace the nodal deflections before the report is written.
    stop.Y_Head = Y_Node(1);
    Msg << "Pushover case " << fmt::I0(k) << " did not converge; the "
        << (i_Load_Type(k) == i_BC_Deflection_Slope ? "fixed-head" : "free-head")
        << " pushover cases after it are not computed.";
    Msg.End_Line();
    return Step_End::Series_Stopped;
}

// Runs one step from its table row to its recorded result. The order matters: head values and
// axial load go into the case state first, then the pile is set up, then the nodal stiffnesses are
// taken, and the iteration starts from these.
Step_End Solve_Pushover_Step(int k) {
    // The extremes of the case are cleared so that those of the step before do not carry over into
    // this one.
    case_results_values.M_Max_Abs = 0.0;
    case_state_values.Stress_Max = 0.0;
    case_results_values.V_Max_Abs = 0.0;
    Msg << "Computing pile response for pushover case " << fmt::I0(k);
    Msg.End_Line();

    case_state_values.V_Tip = 0.0;
    Set_Head_Values(i_Load_Type(k), Load_Value1(k), Load_Value2(k));
    case_state_values.Axial_Load = other_blocks_values.Pushover_Axial_Load;

    Set_Up_Pile_For_Head_Loading();
    // The called services signal failure through the shared error number, so it is tested after
    // each of them, before the next one works on incomplete data.
    if (errors_values.i_Error_Number > 0) return Step_End::Ended;
    Take_Nodal_EI();
    if (errors_values.i_Error_Number > 0) return Step_End::Ended;

    int it = 0;
    const Iteration_Rules rules{10, true, true, nullptr};
    switch (Iterate_Case(rules, it)) {
        // Recording happens for converged steps and no others, which keeps the counts and the
        // result slots in agreement.
        case Case_Iteration::Converged: Record_Pushover_Step(k); return Step_End::Converged;
        case Case_Iteration::Not_A_Number: Report_Not_A_Number(it, k); return Step_End::Ended;
        // Both kinds of non-convergence leave the error number alone here. Error 248 is stored by
        // Report_Pushover_Stops, after the converged steps have been written.
        case Case_Iteration::Excess_Deflection: return Stop_Series(k, it, true);
        case Case_Iteration::Limit_Reached: return Stop_Series(k, it, false);
        case Case_Iteration::Stopped: return Step_End::Ended;
    }
    // Reached if the iteration returns a value outside the listed outcomes; the step then counts
    // as ended.
    return Step_End::Ended;
}

// Deflection in the report's unit after a label (a channel field, so the decimal mode holds).
void Write_Deflection(double y) {
    // The unit's trailing blanks are cut so that a comma or full stop written next follows it
    // directly.
    Rep << fmt::ES(10, 4, y) << " " << fmt::Trim_Right(writers_values.Unit_Deflection);
}

// The largest push-over deflection (both fixities push through the same u deflections).
double Largest_Pushover_Deflection() {
    // Magnitudes are compared, so a push in the negative direction counts too: deflections of 0.5,
    // -3 and 2 give 3.
    double largest = 0.0;
    for (int j = 1; j <= other_blocks_values.i_Pushover_Points; ++j)
        largest = std::max(largest, std::fabs(Load_Value1(j)));
    return largest;
}

// Where one series stopped, which of its steps are reported, and why it stopped.
void Write_Stop(const Pushover_Stop& stop, int first_step, int converged) {
    const int k = stop.i_Step;
    const std::string_view head = i_Load_Type(k) == i_BC_Deflection_Slope ? "fixed-head" : "free-head";
    Rep << "The " << head << " push-over stopped at step " << fmt::I0(k) << ", at a pile-head deflection of ";
    Write_Deflection(Load_Value1(k));
    Rep << ".";
    Rep.End_Line();
    // The converged count is that of the stopped series alone, and it picks between no step, one
    // step and a range so that the sentence reads correctly.
    if (converged <= 0) {
        Rep << "No " << head << " step before it converged.";
        Rep.End_Line();
    } else if (converged == 1) {
        Rep << "Step " << fmt::I0(first_step) << " before it converged and is reported in the push-over results above.";
        Rep.End_Line();
    } else {
        // The last reported step is first_step + converged - 1. For the fixed-head half of a run
        // with u = 10 that converged four times, first_step is 11 and the text reads "Steps 11 to
        // 14", with the stop at step 15.
        Rep << "Steps " << fmt::I0(first_step) << " to " << fmt::I0(first_step + converged - 1)
            << " before it converged and are reported in the push-over results above.";
        Rep.End_Line();
    }
    Rep.Line();

    const bool si = options_values.IUNITS == i_Units_SI;
    if (stop.b_Excess_Deflection) {
        // The push-over prescribes the head deflection: more iterations cannot bring it
        // back within the limit.
        Rep << "The computed pile-head deflection of ";
        Write_Deflection(stop.Y_Head);
        Rep << " reached the specified excess";
        Rep.End_Line();
        Rep << "deflection limit (MaxDeflectionLimit) of ";
        Write_Deflection(options_values.rd_MaxDeflectionLimit);
        Rep << " before the step converged";
        Rep.End_Line();
        Rep << "(iteration " << fmt::I0(stop.i_Iterations)
            << "): the pile is at or past its capacity as that limit defines it.";
        Rep.End_Line();
        // Advice to raise the limit only where it stands below the push-over's own reach.
        const double largest = Largest_Pushover_Deflection();
        // Equality counts as too low, because a head pushed to exactly the limit would reach it. A
        // limit of 5 with a largest push of 5 gives the advice; a limit of 10 does not.
        if (options_values.rd_MaxDeflectionLimit <= largest) {
            Rep << "To push the pile head farther, raise MaxDeflectionLimit above ";
            Write_Deflection(largest);
            Rep << ".";
            Rep.End_Line();
        }
    } else if (stop.i_Iterations < 999) {
        // Every iteration was used; 1000 is the largest limit the input takes.
        Rep.Line("The limit on iterations has been reached in computing pile pushover analysis. ");
        Rep.Line("Please increase the maximum number of iterations to 1000 in the Program Options ");
        Rep.Line("and Settings and repeat the analysis.");
    } else {
        // The tolerance advice stops where the load cases' convergence diagnosis does.
        const double tolerance_limit = si ? 2.54E-6 : 0.0001;
        Rep << "The limit of " << fmt::I0(stop.i_Iterations) << " iterations has been reached.";
        // The comparison is strict: a tolerance of exactly the upper limit gets the capacity
        // message instead of the advice to increase it. In this branch the advice continues on the
        // line already begun, while the other branch ends that line first.
        if (options_values.rd_ConvergenceTolerance < tolerance_limit) {
            Rep << " Please increase the convergence";
            Rep.End_Line();
            Rep.Line("tolerance in the Program Options and Settings and repeat the analysis.");
        } else {
            Rep.End_Line();
            Rep.Line(si ? "The convergence tolerance is not below its recommended upper limit of 0.00000254"
                        : "The convergence tolerance is not below its recommended upper limit of 0.0001");
            Rep.Line(si ? "meters: this indicates that the pile is at or past its capacity at this deflection."
                        : "inches: this indicates that the pile is at or past its capacity at this deflection.");
        }
    }
    Rep.Line();
}

// --- Report ----------------------------------------------------------------------------

constexpr int k_Pushover_Cells = 8;
// Heading cells, dashes and numbers share this width, so a change here also needs new heading
// texts. The first column is the exception with eight characters: a step number in five and three
// blanks.
constexpr int k_Pushover_Cell_Width = 10;

// Column codes of the table (0: no column) and the blanks between cells, set at every report.
Table<int, k_Pushover_Cells> Pushover_Columns{Static_Storage};

// Four heading rows of ten-character cells by column code: two rows of names, the units
// of US customary runs and those of SI runs.
constexpr std::string_view Pushover_Heading[4][k_Pushover_Cells] = {
    {"Pushover  ", " Pile-head", " Pile-head", " Pile-head", "Max Moment", " Max Shear", " Depth to ", " Depth to "},
    {"  Point   ", "  Fixity  ", "Deflection", "   Shear  ", "  in Pile ", "  in Pile ", "Max Moment", " Max Shear"},
    {" Number   ", " Condition", "  inches  ", "    lbs   ", "in-lb(abs)", " lbs (abs)", "   feet   ", "   feet   "},
    {" Number   ", " Condition", "  meters  ", "    kN    ", "kN-m (abs)", " kN (abs) ", "  meters  ", "  meters  "},
};

// Rebuilds the column layout at each report from the narrow-report option. The full table is 8 + 7
// x (1 + 10) = 85 characters wide. The narrow one is 8 + 5 x (4 + 10) = 78.
void Set_Pushover_Columns() {
    for (int c = 1; c <= k_Pushover_Cells; ++c) Pushover_Columns(c) = c;
    pushover_report_values.i_Pushover_Column_Gap = 1;
    if (options_values.b_PrintNarrowReport) {
        // A zero code makes the heading, dash and step rows skip the column alike, so they stay
        // aligned. The two depths leave the printed table but are still written to the plot
        // records.
        Pushover_Columns(7) = 0;
        Pushover_Columns(8) = 0;
        pushover_report_values.i_Pushover_Column_Gap = 4;
    }
}

// Writes one heading row, numbered from 1. Cells are looked up by column code and not by position,
// so a dropped column takes its own heading with it.
void Write_Heading_Row(int row) {
    for (int c = 1; c <= k_Pushover_Cells; ++c) {
        const int code = Pushover_Columns(c);
        if (code == 0) continue;
        const std::string_view cell = Pushover_Heading[row - 1][code - 1];
        if (code == 1) {
            Rep << fmt::A(cell, 8);
        } else {
            Write_Spaces(pushover_report_values.i_Pushover_Column_Gap);
            Write_Centered_Cell(cell, k_Pushover_Cell_Width);
        }
    }
    Write_Blank_Line();
}

// Draws the rule under the headings with the same widths and gaps as Write_Heading_Row; the two
// have to change together.
void Write_Dash_Row() {
    for (int c = 1; c <= k_Pushover_Cells; ++c) {
        const int code = Pushover_Columns(c);
        if (code == 0) continue;
        if (code == 1) {
            Rep << std::string(8, '-');
        } else {
            Write_Spaces(pushover_report_values.i_Pushover_Column_Gap);
            Rep << std::string(k_Pushover_Cell_Width, '-');
        }
    }
    Write_Blank_Line();
}

// Writes the cell of one column code of step k; false when the code writes nothing.
bool Write_Step_Cell(int code, int k, bool fixed_head_form) {
    // Depths are held in inches in US customary runs and printed in feet, so 240 becomes 20. SI
    // depths are printed as they are.
    const double to_report_depth = options_values.IUNITS == i_Units_USCS ? 12.0 : 1.0;
    const bool depths = options_values.IUNITS == i_Units_USCS || options_values.IUNITS == i_Units_SI;
    switch (code) {
        case 1: Rep << fmt::I(5, k) << fmt::X(3); return true;
        case 2:
            // The fixed-head form names the fixity without looking at the load type; in the other
            // form the load type decides. Both texts are ten characters long to fill the cell.
            if (fixed_head_form || i_Load_Type(k) == i_BC_Deflection_Slope) {
                Rep << "Fixed-head";
                return true;
            }
            if (i_Load_Type(k) == i_BC_Deflection_Moment) {
                Rep << " Free-head";
                return true;
            }
            // Returning false tells Write_Step_Row that nothing was printed, so the fixed-head
            // form adds no gap after a missing cell.
            return false;
        case 3: Write_Real_Value(Pushover_Ytop(k), k_Pushover_Cell_Width); return true;
        case 4: Write_Real_Value(Pushover_Vtop(k), k_Pushover_Cell_Width); return true;
        case 5: Write_Real_Value(Pushover_Mmax(k), k_Pushover_Cell_Width); return true;
        case 6: Write_Real_Value(Pushover_Vmax(k), k_Pushover_Cell_Width); return true;
        case 7:
            if (!depths) return false;
            Write_Real_Value(Pushover_X_Mmax(k) / to_report_depth, k_Pushover_Cell_Width);
            return true;
        case 8:
            if (!depths) return false;
            Write_Real_Value(Pushover_X_Vmax(k) / to_report_depth, k_Pushover_Cell_Width);
            return true;
        default: return false;
    }
}

// One table row with its "Line 17". The free-head form puts the blanks before every cell
// but the first; the fixed-head rows of a run with both fixities put them after every cell.
void Write_Step_Row(int k, bool fixed_head_form) {
    // Both forms put a cell at the same position, since a gap after one cell equals a gap before
    // the next. The fixed-head form differs by ending its row with one extra gap.
    bool first = true;
    for (int c = 1; c <= k_Pushover_Cells; ++c) {
        const int code = Pushover_Columns(c);
        if (code == 0) continue;
        if (!fixed_head_form && !first) Write_Spaces(pushover_report_values.i_Pushover_Column_Gap);
        const bool written = Write_Step_Cell(code, k, fixed_head_form);
        if (fixed_head_form && written) Write_Spaces(pushover_report_values.i_Pushover_Column_Gap);
        first = false;
    }
    Write_Blank_Line();

    Plt << fmt::I(5, k) << fmt::I(5, i_Load_Type(k));
    for (double v : {Pushover_Ytop(k), Pushover_Vtop(k), Pushover_Mmax(k), Pushover_Vmax(k), Pushover_X_Mmax(k),
                     Pushover_X_Vmax(k)})
        Plt << fmt::ES(15, 7, v);
    // Two integers of five characters and six numbers of fifteen fill columns 1 to 100, so the
    // label at column 105 stands clear of the data.
    Plt << fmt::T(105)
        << (options_values.IUNITS == i_Units_USCS
                ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
    Plt.End_Line();
}

// Writes one labelled setting with its unit. The value takes 12 characters, the same width as the
// step count printed above these lines, which keeps the figures in one column.
void Write_Control_Value(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Value(value, 12);
    Rep << " " << fmt::Trim_Right(unit);
    Rep.End_Line();
}

}  // namespace

// Gives the head deflection of one step without touching shared state, except that distribution 2
// reads the user's list by step number and ignores u and both limits.
double fn_Pushover_Deflection(int k, int u, double y_min, double y_max, int distribution) {
    switch (distribution) {
        case 0:
            // The first step returns before the division, which would be 0/0 for a single step:
            // log10(1) is 0, and so is u - 1 in the arithmetic case below.
            if (k <= 1) return y_min;
            // With y_min = 0, y_max = 2 and u = 10, step 2 gives 0.602, step 5 gives 1.398 and
            // step 10 gives 2. The increments shrink towards the end, so the steps crowd near the
            // largest deflection.
            return y_min + (y_max - y_min) * std::log10(static_cast<double>(k)) / std::log10(static_cast<double>(u));
        case 1:
            if (k <= 1) return y_min;
            // There are u - 1 intervals between u steps: from 1 to 3 in 5 steps the spacing is
            // 0.5, so step 2 is 1.5 and step 5 reaches 3.
            return y_min + (k - 1) * (y_max - y_min) / (u - 1);
        case 2: return Pushover_User_Deflection(k);
        default: return 0.0;
    }
}

// Writes one block for whichever series stopped, free-head first, and stores error 248 once even
// when both did. If neither stopped it returns without output and leaves the error number
// unchanged.
void Report_Pushover_Stops() {
    const Pushover_Stop& free_stop = pushover_report_values.Free_Stop;
    const Pushover_Stop& fixed_stop = pushover_report_values.Fixed_Stop;
    if (free_stop.i_Step <= 0 && fixed_stop.i_Step <= 0) return;
    const int u = other_blocks_values.i_Pushover_Points;
    const bool both = other_blocks_values.i_Pushover_Fixity == 2;
    Rep.Blank_Lines(3);
    Rep.Line(marks::k_Pushover_Stop_Heading);
    Rep.Line();
    if (free_stop.i_Step > 0) {
        Write_Stop(free_stop, 1, pushover_report_values.i_Pushover_Free_Steps);
        // A free-head stop does not prevent the fixed-head steps, so the report says so; for u =
        // 10 it names steps 11 to 20. Whether that series also stopped follows in its own
        // paragraph.
        if (both) {
            Rep << "The fixed-head push-over, steps " << fmt::I0(u + 1) << " to " << fmt::I0(2 * u)
                << ", was run all the same.";
            Rep.End_Line();
            Rep.Line();
        }
    }
    if (fixed_stop.i_Step > 0) Write_Stop(fixed_stop, both ? u + 1 : 1, pushover_report_values.i_Pushover_Fixed_Steps);
    errors_values.i_Error_Number = 248;
}

// Runs the whole analysis. It borrows the load-case table and the case count and number of the
// ordinary load cases, so the order of saving, solving, reporting and restoring matters.
void Pushover_Analysis() {
    if (!options_values.b_ComputePushover) return;
    const int n = Build_Pushover_Steps();
    // Counts and stops are cleared before the first step because recording adds to the counts, and
    // an old stop record would make the loop skip its series.
    pushover_report_values.i_Pushover_Free_Steps = 0;
    pushover_report_values.i_Pushover_Fixed_Steps = 0;
    pushover_report_values.Free_Stop = Pushover_Stop{};
    pushover_report_values.Fixed_Stop = Pushover_Stop{};

    const int kept_cases = loading_values.i_Number_of_Input_Load_Cases;
    const int kept_case = run_call_values.i_Current_Load_Case;
    // While the steps are solved and reported, the case count is the number of steps. The input
    // count returns after both reports; the current case number returns before them.
    loading_values.i_Number_of_Input_Load_Cases = n;
    for (int k = 1; k <= n; ++k) {
        // A step that did not converge ends the steps of its head fixity only: with both
        // fixities the fixed-head push-over still answers its own question.
        if (Stop_Of_Step(k).i_Step > 0) continue;
        // The steps are the cases now: a fixed head takes its own step's zero rotation
        // when the nodal results form the head shear.
        run_call_values.i_Current_Load_Case = k;
        if (Solve_Pushover_Step(k) == Step_End::Ended) {
            run_call_values.i_Current_Load_Case = kept_case;
            return;  // the case count stays at n
        }
    }
    run_call_values.i_Current_Load_Case = kept_case;
    Report_Pushover_Results();
    Report_Pushover_Stops();
    loading_values.i_Number_of_Input_Load_Cases = kept_cases;
}

// Writes the settings, the table and the plot records from the stored step results, without
// solving anything. It depends on the counts left by Record_Pushover_Step, so it shows a shorter
// table when a series stopped early.
void Report_Pushover_Results() {
    if (!options_values.b_ComputePushover) return;
    Set_Pushover_Columns();

    Write_Centered("Results of Push-over Analysis");
    Rep.Line("Computation Methods Used for Push-over Analyses:");
    switch (other_blocks_values.i_Pushover_Fixity) {
        case 0: Rep.Line(" - Computations use free-head conditions"); break;
        case 1: Rep.Line(" - Computations use fixed-head conditions"); break;
        case 2: Rep.Line(" - Computations use both free-head and fixed-head conditions"); break;
        default: break;
    }
    switch (other_blocks_values.i_Pushover_Distribution) {
        case 0: Rep.Line(" - Computations use a logarithmic distribution of pile-head deflections"); Rep.Line(); break;
        case 1: Rep.Line(" - Computations use an arithmetic distribution of pile-head deflections"); Rep.Line(); break;
        case 2: Rep.Line(" - Computations use user-defined pile-head deflections"); Rep.Line(); break;
        default: break;
    }
    Write_Label("Number of push-over steps");
    // This is the number of deflections per head fixity: a run with both fixities and 10 points
    // prints 10 although it has 20 steps.
    Rep << fmt::I(12, other_blocks_values.i_Pushover_Points);
    Rep.End_Line();
    Write_Control_Value("Minimum pushover deflection", other_blocks_values.Pushover_Min_Deflection,
                        writers_values.Unit_Deflection);
    Write_Control_Value("Maximum pushover deflection", other_blocks_values.Pushover_Max_Deflection,
                        writers_values.Unit_Deflection);
    Write_Control_Value("Axial thrust force for pushover analysis", other_blocks_values.Pushover_Axial_Load,
                        writers_values.Unit_Force);
    Rep.Blank_Lines(2);

    Write_Heading_Row(1);
    Write_Heading_Row(2);
    // Heading rows 3 and 4 are alternatives. A unit system that is neither gets a blank row, so
    // the table keeps its height.
    if (options_values.IUNITS == i_Units_USCS)
        Write_Heading_Row(3);
    else if (options_values.IUNITS == i_Units_SI)
        Write_Heading_Row(4);
    else
        Write_Blank_Line();
    Write_Dash_Row();

    // This record goes before the step records and gives the number of rows of each fixity that
    // follow. With a single fixity the other count is zero.
    Plt << fmt::I(5, pushover_report_values.i_Pushover_Free_Steps)
        << fmt::I(5, pushover_report_values.i_Pushover_Fixed_Steps) << fmt::I(5, other_blocks_values.i_Pushover_Fixity)
        << fmt::T(105)
        << "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type";
    Plt.End_Line();

    switch (other_blocks_values.i_Pushover_Fixity) {
        case 0:
            // The loop runs to the converged count and not to the number of points, so the slots
            // of steps that were not solved are left out.
            for (int k = 1; k <= pushover_report_values.i_Pushover_Free_Steps; ++k) Write_Step_Row(k, false);
            break;
        case 1:
            for (int k = 1; k <= pushover_report_values.i_Pushover_Fixed_Steps; ++k) Write_Step_Row(k, false);
            break;
        case 2:
            // With u = 10, ten converged free-head steps and four fixed-head ones, the rows are 1
            // to 10 and then 11 to 14. If the free-head series stopped after step 3, the numbers
            // jump from 3 to 11.
            for (int k = 1; k <= pushover_report_values.i_Pushover_Free_Steps; ++k) Write_Step_Row(k, false);
            // The fixed-head steps are u + 1..2u, also after a free-head push-over that stopped.
            for (int k = other_blocks_values.i_Pushover_Points + 1;
                 k <= other_blocks_values.i_Pushover_Points + pushover_report_values.i_Pushover_Fixed_Steps; ++k)
                Write_Step_Row(k, true);
            break;
        default: break;
    }
}

}  // namespace varek
