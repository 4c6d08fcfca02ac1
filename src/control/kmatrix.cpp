// The pile-head stiffness matrix: the stiffness cases, their solution with the
// nonlinear iteration of the load cases, and the report of the four terms per point.
#include "control/kmatrix.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/output_marks.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "control/load_cases.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"

namespace varek {
namespace {

// The 2c stiffness cases in slots 1..2c of the load-case table. Unknown methods and
// spacings (which the reader refuses) build no values.
void Build_Stiffness_Cases(int c) {
    // X_first and X_second are the largest values of the two columns: shear and moment for method
    // 0, otherwise the head deflection and rotation, taken from the results of load case 1 (method
    // 1) or from the input (method 2). They are fixed before the loop below writes the first slot.
    double X_first = 0.0, X_second = 0.0;
    switch (other_blocks_values.i_Kmatrix_Method) {
        case 0: X_first = kmatrix_values.Kmatrix_Shear; X_second = kmatrix_values.Kmatrix_Moment; break;
        case 1: X_first = Y_Top_Case(1); X_second = S_Top_Case(1); break;
        case 2:
            X_first = other_blocks_values.Kmatrix_Max_Deflection;
            X_second = other_blocks_values.Kmatrix_Max_Rotation;
            break;
        default: return;
    }
    // Checked before the loop because fn_Kmatrix_Step still returns X / c for step 1 of an unknown
    // distribution and 0 only from step 2 on, which would leave a half-built column.
    if (other_blocks_values.i_Kmatrix_Distribution != 0 && other_blocks_values.i_Kmatrix_Distribution != 1) return;
    for (int j = 1; j <= c; ++j) {
        const int k = j;      // pushes the head sideways without rotation
        const int r = c + j;  // rotates it without deflection
        const double s1 = fn_Kmatrix_Step(j, c, X_first, other_blocks_values.i_Kmatrix_Distribution);
        const double s2 = fn_Kmatrix_Step(j, c, X_second, other_blocks_values.i_Kmatrix_Distribution);
        // Each step fills one slot in each half of the table: with c = 3, step 2 fills slots 2 and
        // 5. In both branches the zero is what separates the terms, since the first half keeps the
        // head slope at zero and the second half keeps the head deflection at zero. Only method 0
        // drives the head by shear and moment instead of by movements.
        if (other_blocks_values.i_Kmatrix_Method == 0) {
            i_Load_Type(k) = i_BC_Shear_Slope;
            Load_Value1(k) = s1;
            Load_Value2(k) = 0.0;
            i_Load_Type(r) = i_BC_Deflection_Moment;
            Load_Value1(r) = 0.0;
            Load_Value2(r) = s2;
        } else {
            i_Load_Type(k) = i_BC_Deflection_Slope;
            Load_Value1(k) = s1;
            Load_Value2(k) = 0.0;
            i_Load_Type(r) = i_BC_Deflection_Slope;
            Load_Value1(r) = 0.0;
            Load_Value2(r) = s2;
        }
    }
    // Every stiffness case carries the one axial load of load case 1, so the terms differ only
    // through the head movement.
    for (int k = 1; k <= 2 * c; ++k) Axial_Load_Case(k) = kmatrix_values.Kmatrix_Axial_Load;
}

// The block of a stiffness case that stopped at iteration n. At the iterations limit it
// ends the run with runtime error 45; an excess deflection before the limit ends only
// the stiffness cases. Returns true when the run goes on.
bool Report_Computational_Error(int k, int n) {
    Rep.Blank_Lines(3);
    Rep.Line(marks::k_Kmatrix_Stop_Heading);
    Rep.Line();
    Rep << "Loading step = " << fmt::I0(case_state_values.i_Kmatrix_Case);
    Rep.End_Line();
    Rep << "Iteration Count = " << fmt::I0(n);
    Rep.End_Line();
    Rep.Line();
    // This test alone tells the two kinds of stop apart, so the caller must pass an n at or above
    // the limit for the run to end here.
    if (n >= options_values.i_IterationsLimit) {
        Rep.Line("The analysis has reached the iterations limit. Please increase the maximum iterations "
                 "allowed and repeat the analysis.");
        Error_Stop("RUN00045", 245);
        return false;
    }
    // The labels stand whatever the case type is.
    Rep << "Shear Force = " << fmt::F(15, 2, Load_Value1(k));
    Rep.End_Line();
    Rep << "Moment      = " << fmt::F(15, 2, Load_Value2(k));
    Rep.End_Line();
    Rep.Line();
    return true;
}

// The printed number is 28 while i_Error_Number takes 228; the iterations limit pairs RUN00045
// with 245 in the same way. The caller must still return Stop_Run, because this only reports and
// sets the number.
void Report_Not_A_Number(int it) {
    Rep.Line("**** Runtime Error No. 28 ****");
    Rep.Line();
    Rep.Line("An error has occured in computing pile-head stiffness matrix.");
    Rep.Line("Either top deflection or the maximum change in deflection is not-a-number ");
    Rep << "after iteration " << fmt::I0(it) << " in the pile-head stiffness computations.";
    Rep.End_Line();
    Write_Not_A_Number_Causes();
    errors_values.i_Error_Number = 228;
}

// Keeps the head results of a converged case in slot k, from which the four terms are later
// divided out. It has to run before the next case is solved, since the node tables and
// nodal_results_values hold one solution at a time.
void Record_Stiffness_Case(int k) {
    int head = 1;
    Compute_Node_Moment_Shear(head);
    St_Case(k) = nodal_results_values.S_Head;
    Vt_Case(k) = nodal_results_values.V_Cur_Node;
    Mt_Case(k) = nodal_results_values.M_Cur_Node;
    Yt_Case(k) = Y_Node(1);
    // A plain case number can serve as the count because cases are solved in ascending order and
    // the first one that fails ends the loop, so the recorded cases are 1..k without gaps.
    kmatrix_values.i_Kmatrix_Solved_Cases = k;

    Msg << "   i_Type_BC             = " << fmt::I(12, case_state_values.i_Type_BC);
    Msg.End_Line();
    Msg << "   Pile-head deflection  = " << fmt::ES(12, 3, Y_Node(1));
    Msg.End_Line();
    Msg << "   Pile-head moment      = " << fmt::ES(12, 3, nodal_results_values.M_Cur_Node);
    Msg.End_Line();
    Msg << "   Pile-head shear force = " << fmt::ES(12, 3, nodal_results_values.V_Cur_Node);
    Msg.End_Line();
    Msg << "   Pile-head rotation    = " << fmt::ES(12, 3, nodal_results_values.S_Head);
    Msg.End_Line();
}

// How one case ends decides what the loop in Compute_PileHead_Stiffness does: Recorded goes on to
// the next case, Stop_Cases puts back the load-case count and returns, and Stop_Run returns at
// once.
enum class Case_End { Recorded, Stop_Cases, Stop_Run };

// Stiffness case k: the set-up of a load case without distributed or factored loads or
// initial moduli, then the iteration of the load cases.
Case_End Solve_Stiffness_Case(int k) {
    // The running maxima start from zero so that this case does not inherit the peaks of the one
    // solved before it.
    case_results_values.M_Max_Abs = 0.0;
    case_state_values.Stress_Max = 0.0;
    case_results_values.V_Max_Abs = 0.0;
    Msg << "Computing pile response for pile-head stiffness matrix case " << fmt::I0(k);
    Msg.End_Line();

    case_state_values.V_Tip = 0.0;
    Set_Head_Values(i_Load_Type(k), Load_Value1(k), Load_Value2(k));
    case_state_values.Axial_Load = Axial_Load_Case(k);

    Set_Up_Pile_For_Head_Loading();
    // The called services report failure through i_Error_Number and not by a return value, so it
    // is tested after each of them before the next step uses their results.
    if (errors_values.i_Error_Number > 0) return Case_End::Stop_Run;

    Take_Nodal_EI();
    if (errors_values.i_Error_Number > 0) return Case_End::Stop_Run;

    // Iterate_Case leaves the iteration it stopped at here, and the error reports below print it.
    int it = 0;
    const Iteration_Rules rules{5, true, true, nullptr};
    switch (Iterate_Case(rules, it)) {
        case Case_Iteration::Converged: Record_Stiffness_Case(k); return Case_End::Recorded;
        case Case_Iteration::Not_A_Number: Report_Not_A_Number(it); return Case_End::Stop_Run;
        case Case_Iteration::Excess_Deflection:
            // An excess deflection found at or past the iterations limit counts as reaching the
            // limit and ends the run; an earlier one ends only the stiffness cases, and the cases
            // already recorded are still written.
            return Report_Computational_Error(k, it) ? Case_End::Stop_Cases : Case_End::Stop_Run;
        case Case_Iteration::Limit_Reached:
            // One more than the limit makes the test n >= i_IterationsLimit hold, so the report
            // takes its error branch and its return value is not needed.
            Report_Computational_Error(k, options_values.i_IterationsLimit + 1);
            return Case_End::Stop_Run;
        case Case_Iteration::Stopped: return Case_End::Stop_Run;
    }
    // Reached only if the outcome is none of the listed ones; it is then treated as a stop of the
    // run.
    return Case_End::Stop_Run;
}

// The headings are laid out by hand for six columns of 13 characters, two blanks and 11 dashes
// each, to match the width given to Write_Real_Value in Write_Terms_Row. A change of width has to
// be made in both places.
void Write_Terms_Heading(bool si, bool rotation) {
    Rep.Line("    Pile-Top     Pile-Top     Pile-Top     Pile-Top      " +
             std::string(rotation ? "K[2,3]       K[3,3]  " : "K[2,2]       K[3,2]  "));
    if (!rotation) {
        Rep.Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ");
        Rep.Line(si ? "     meters       radians       kN          kN-m          kN/m        kN-m/m  "
                    : "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ");
    } else if (si) {
        Rep.Line("   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  ");
        Rep.Line("     meters       radians       kN           kN-m        kN/rad      kN-m/rad ");
    } else {
        Rep.Line("   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ");
        Rep.Line("     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
    }
    Rep.Line("  -----------  -----------  -----------  -----------  -----------  -----------");
}

// The deflection keeps its sign while rotation, shear and moment are printed as magnitudes. The
// two terms arrive already divided, so the same row serves both tables.
void Write_Terms_Row(int k, double first_term, double second_term) {
    Write_Real_Value(Yt_Case(k), 13);
    Write_Real_Value(std::fabs(St_Case(k)), 13);
    Write_Real_Value(std::fabs(Vt_Case(k)), 13);
    Write_Real_Value(std::fabs(Mt_Case(k)), 13);
    Write_Real_Value(first_term, 13);
    Write_Real_Value(second_term, 13);
    Write_Blank_Line();
}

// The warning for the terms K[2,3] and K[3,3] that methods 0 and 1 take from a fixed
// head; called before the stiffness cases overwrite load case 1.
void Warn_Fixed_Head_Terms() {
    const int method = other_blocks_values.i_Kmatrix_Method;
    const int type = i_Load_Type(1);
    if (method != 0 && method != 1) return;
    if (type != i_BC_Shear_Slope && type != i_BC_Deflection_Slope) return;
    // For both head types accepted above, Load_Value2 is the slope. The negated comparison also
    // returns without a warning when the slope is not a number.
    if (!(std::fabs(Load_Value2(1)) < 1e-7)) return;
    const std::string at =
        method == 0 ? "at a substituted pile-head moment of " + fmt::Sci(0, 4, kmatrix_values.Kmatrix_Moment) + " " +
                          Unit_Moment_Text()
                    : std::string("at zero pile-head rotation");
    const std::string which = "Method " + fmt::Int(0, method) + " with the fixed head of load case 1: ";
    Add_Warning(k_Fixed_Head_Kmatrix_Warning, which + "K[2,3] and K[3,3] were computed " + at + ".");
}

}  // namespace

double fn_Kmatrix_Step(int j, int c, double X, int distribution) {
    const double s1 = X / c;
    // Step 1 returns here for every spacing, which also keeps c = 1 away from the division by
    // log10(1) = 0 below.
    if (j <= 1) return s1;
    // The ratio of logarithms runs from 0 at j = 1 to 1 at j = c, so the last step lands on X.
    // With X = 10 and c = 10, step 1 is 1, step 2 is 1 + 9 * 0.30103 = 3.709 and step 10 is 10;
    // the steps are widest at the start.
    if (distribution == 0) return s1 + (X - s1) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(c));
    if (distribution != 1) return 0.0;
    // A running sum, as the steps are added one after the other.
    double s = s1;
    // With X = 2 and c = 4 the steps are 0.5, 1.0, 1.5 and 2.0. For other values the sum may
    // differ from j * X / c in the last digits.
    for (int m = 2; m <= j; ++m) s = s + X / c;
    return s;
}

// A zero shear or moment would make all steps of its column zero, and the terms are later divided
// by the deflection and rotation those steps produce. The comparison uses the magnitude, so a
// negative load of working size is kept with its sign.
void Replace_Zero_Kmatrix_Loads() {
    const bool si = options_values.IUNITS == i_Units_SI;
    if (std::fabs(kmatrix_values.Kmatrix_Shear) < 1e-7) kmatrix_values.Kmatrix_Shear = si ? 0.0444822 : 10.0;
    if (std::fabs(kmatrix_values.Kmatrix_Moment) < 1e-7) kmatrix_values.Kmatrix_Moment = si ? 0.0001129848 : 1.0;
}

void Compute_PileHead_Stiffness() {
    if (!options_values.b_ComputeKmatrix) return;
    kmatrix_values.i_Kmatrix_Solved_Cases = 0;
    const int c = other_blocks_values.i_Kmatrix_Points;
    // Comes before the warning, which quotes the moment, and before the cases are built from both
    // values.
    if (other_blocks_values.i_Kmatrix_Method == 0) Replace_Zero_Kmatrix_Loads();
    if (c <= 0) {
        // The same value as 2c + 1 at the normal end, for c = 0.
        case_state_values.i_Kmatrix_Case = 1;
        return;
    }
    Warn_Fixed_Head_Terms();
    // Slots 1..2c of the head types, head values and axial loads are overwritten and not put back
    // afterwards; only the count of load cases is restored.
    Build_Stiffness_Cases(c);

    const int kept_cases = loading_values.i_Number_of_Input_Load_Cases;
    loading_values.i_Number_of_Input_Load_Cases = 2 * c;
    for (int k = 1; k <= 2 * c; ++k) {
        case_state_values.i_Kmatrix_Case = k;
        const Case_End end = Solve_Stiffness_Case(k);
        if (end == Case_End::Stop_Run) return;  // the case count stays at 2c
        if (end == Case_End::Stop_Cases) {
            loading_values.i_Number_of_Input_Load_Cases = kept_cases;
            return;
        }
    }
    // One past the last case marks a complete set, for example 11 for c = 5. After an early stop
    // i_Kmatrix_Case stays at the case that failed.
    case_state_values.i_Kmatrix_Case = 2 * c + 1;
    loading_values.i_Number_of_Input_Load_Cases = kept_cases;
}

void Write_Pile_Head_Stiffness_Matrix() {
    const int c = other_blocks_values.i_Kmatrix_Points;
    const bool si = options_values.IUNITS == i_Units_SI;
    // Only solved cases have results of their own: a point needs both of its cases.
    const int solved = kmatrix_values.i_Kmatrix_Solved_Cases;
    // With c = 10 and 13 solved cases there are 10 deflection rows but only 3 complete points;
    // with 7 solved cases there are 7 rows and, by the lower bound of 0, no points.
    const int deflection_rows = std::min(c, solved);
    const int points = std::max(0, std::min(c, solved - c));

    Rep.Blank_Lines(2);
    Rep.Line(marks::k_Section_Rule);
    Rep << fmt::X(19) << "Computed Pile-head Stiffness Matrix Values";
    Rep.End_Line();
    Rep << fmt::X(18) << "K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head";
    Rep.End_Line();
    Rep.Line(marks::k_Section_Rule);
    Rep.Line();
    switch (other_blocks_values.i_Kmatrix_Method) {
        case 0:
            Rep.Line("Computations are based on the pile-head loads defined in Load Case 1");
            Rep.Blank_Lines(2);
            Rep.Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head ");
            Rep.Line("shear force and rotation (Type 2) pile-head condition. ");
            break;
        case 1:
        case 2:
            Rep.Line(other_blocks_values.i_Kmatrix_Method == 1
                         ? "Computations are based on the maximum displacements computed in Load Case 1"
                         : "Computations are based on input pile-head deflection and rotation values.");
            Rep.Blank_Lines(2);
            Rep.Line("The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ");
            Rep.Line("and rotation (Type 5) pile-head condition. ");
            break;
        default: break;
    }

    for (int i = 1; i <= deflection_rows; ++i) {
        K22_Case(i) = std::fabs(Vt_Case(i) / Yt_Case(i));
        K32_Case(i) = std::fabs(Mt_Case(i) / Yt_Case(i));
    }
    // Does not run when the cases ended within the deflection half. K23 and K33 are indexed by
    // case number, so point i is found in slot c + i.
    for (int j = c + 1; j <= solved; ++j) {
        K23_Case(j) = std::fabs(Vt_Case(j) / St_Case(j));
        K33_Case(j) = std::fabs(Mt_Case(j) / St_Case(j));
    }

    Plt << fmt::I(5, points) << fmt::T(105) << "Line 14: Number of stiffness matrix K-values computed";
    Plt.End_Line();
    for (int i = 1; i <= points; ++i) {
        const int j = c + i;
        // One record joins the two cases of a point: shear and deflection come from case i, moment
        // and rotation from case j. The order of the eight values is the one named in the text at
        // the end of the record.
        for (double v : {std::fabs(Vt_Case(i)), std::fabs(Mt_Case(j)), K22_Case(i), K23_Case(j), K32_Case(i),
                         K33_Case(j), std::fabs(Yt_Case(i)), std::fabs(St_Case(j))})
            Plt << fmt::ES(15, 7, v);
        Plt << "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
        Plt.End_Line();
    }

    Rep.Line();
    Rep.Line("  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)");
    Rep.Line();
    Write_Terms_Heading(si, false);
    // Uses deflection_rows, so this table can hold more rows than there are plot records when the
    // rotation cases were cut short.
    for (int i = 1; i <= deflection_rows; ++i) Write_Terms_Row(i, K22_Case(i), K32_Case(i));

    switch (other_blocks_values.i_Kmatrix_Method) {
        case 0:
            Rep.Line();
            Rep.Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
            Rep.Line("and moment (Type 4) pile-head condition. ");
            break;
        case 1:
        case 2:
            Rep.Line();
            Rep.Line("The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ");
            Rep.Line("and rotation (Type 5) pile-head condition. ");
            break;
        default: break;
    }
    Rep.Line();
    Rep.Line("  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)");
    Rep.Line();
    Write_Terms_Heading(si, true);
    // Rows start at slot c + 1; when no rotation case was solved, only the heading is written.
    for (int k = c + 1; k <= solved; ++k) Write_Terms_Row(k, K23_Case(k), K33_Case(k));
    Write_Blank_Line();
}

// The starting values of control/kmatrix.hpp, put back at the start of every call.
Kmatrix_Values kmatrix_values;
// The whole structure is assigned, so a field added to Kmatrix_Values with a default initializer
// is reset without a change here. The K tables are not part of it; their valid slots are bounded
// by i_Kmatrix_Solved_Cases, which goes back to 0.
static const Run_State_Entry kmatrix_entry{[] { kmatrix_values = Kmatrix_Values{}; }};

}  // namespace varek
