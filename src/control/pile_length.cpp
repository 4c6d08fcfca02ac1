// Pile-head deflection against pile length: load case lc solved again for piles of
// 100 % down to 5 % of the length, with the case loop's set-up and iteration, and the
// table of the head deflection and the largest moment and shear of each length.
//
// A short trial may deflect beyond the limit, not converge, or fail where the full pile
// stood: its equations lose a pivot once the soil has yielded along its whole length, or
// its results are no longer finite. Each is the study's answer for the length: the trial
// is left out of the table and named under it with its reason. The channels hold what a
// trial writes, so that the error block of a failed trial is taken back with its error
// number.
#include "control/pile_length.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/output_marks.hpp"
#include "common/result_guard.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/equilibrium.hpp"
#include "control/load_cases.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/case_results.hpp"
#include "soil/dispatch.hpp"
#include "soil/layering.hpp"
#include "soil/layers.hpp"

namespace varek {
namespace {

// How a trial ended: kept in the table, left out for one of the reasons after it, or
// with the run's end.
enum class Trial_End {
    Kept,
    Beyond_Limit,      // the head deflection beyond the deflection limit
    Iterations_Limit,  // no convergence within the iterations limit
    At_Tolerance,      // converged, but the last change not strictly below the tolerance
    Small_Pivot,       // the pile equations lost a pivot
    Not_Finite,        // a result that is not a finite number
    Stopped,           // the run ends
};

// Records the converged trial; Not_Finite, with nothing recorded or changed, when its
// largest moment or shear is not finite (only `keep_any` records it all the same).
Trial_End Record_Trial(bool keep_any) {
    const Equilibrium_Values equilibrium_before = equilibrium_values;
    const Nodal_Results_Values nodal_before = nodal_results_values;
    const Case_State_Values case_before = case_state_values;
    equilibrium_values.Moment_Imbalance_Max = 0.0;
    equilibrium_values.Force_Imbalance_Max = 0.0;
    double M_big = 0.0, V_big = 0.0;
    const int N = nodes_values.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Moment_Shear(i);
        if (i <= 2) equilibrium_values.M_Head = nodal_results_values.M_Cur_Node;
        // The first node wins a tie.
        if (i == 1 || std::fabs(nodal_results_values.M_Cur_Node) > std::fabs(M_big))
            M_big = nodal_results_values.M_Cur_Node;
        if (i == 1 || std::fabs(nodal_results_values.V_Cur_Node) > std::fabs(V_big))
            V_big = nodal_results_values.V_Cur_Node;
    }
    if (!keep_any && !(std::isfinite(M_big) && std::isfinite(V_big))) {
        equilibrium_values = equilibrium_before;
        nodal_results_values = nodal_before;
        case_state_values = case_before;
        return Trial_End::Not_Finite;
    }
    const int j = ++pile_length_values.i_Length_Trials;
    Length_Trial_L(j) = X_Node(N);
    Length_Trial_Ytop(j) = Y_Node(1);
    Length_Trial_Mmax(j) = M_big;
    Length_Trial_Vmax(j) = V_big;
    return Trial_End::Kept;
}

// What stopped the trial: a failed solution, or an error that ends the run.
Trial_End Stop_Of_Trial() {
    if (errors_values.i_Error_Number == 211) return Trial_End::Small_Pivot;  // runtime error 11
    if (errors_values.i_Error_Number == k_Non_Finite_Result_Error) return Trial_End::Not_Finite;
    return Trial_End::Stopped;
}

// The start and iteration of the trial whose pile is placed, as of its load case. The
// first trial is the load case's own length: `first` keeps its failures as they come.
Trial_End Solve_Trial(int lc, bool first) {
    Start_Load_Case(lc, true);
    if (errors_values.i_Error_Number > 0) return Stop_Of_Trial();

    // A trial whose deflections are not numbers is left out at once.
    int it = 0;
    const Iteration_Rules rules{10, true, false, nullptr};
    switch (Iterate_Case(rules, it)) {
        case Case_Iteration::Converged:
            if (!(std::fabs(Y_Node(1)) <= options_values.rd_MaxDeflectionLimit)) return Trial_End::Beyond_Limit;
            if (!(std::fabs(case_state_values.dYmax) < options_values.rd_ConvergenceTolerance))
                return Trial_End::At_Tolerance;
            return Record_Trial(first);
        case Case_Iteration::Excess_Deflection: return Trial_End::Beyond_Limit;
        case Case_Iteration::Limit_Reached: return Trial_End::Iterations_Limit;
        case Case_Iteration::Not_A_Number: return Trial_End::Not_Finite;
        case Case_Iteration::Stopped: return Stop_Of_Trial();
    }
    return Trial_End::Stopped;
}

// The reason under which a trial left out is named.
int Reason_Of(Trial_End end) {
    switch (end) {
        case Trial_End::Beyond_Limit: return i_Trial_Beyond_Limit;
        case Trial_End::Iterations_Limit: return i_Trial_Iterations_Limit;
        case Trial_End::At_Tolerance: return i_Trial_At_Tolerance;
        case Trial_End::Small_Pivot: return i_Trial_Small_Pivot;
        case Trial_End::Not_Finite: return i_Trial_Not_Finite;
        case Trial_End::Kept:
        case Trial_End::Stopped: break;
    }
    return 0;
}

// Trial k of length L. What a failed trial wrote on the files (the error block, the stop
// line) is taken back with its error number, so that the run goes on as after a trial
// beyond the deflection limit; a failure of the first trial ends the run.
Trial_End Run_Trial(int lc, int k, double L, bool first) {
    Place_Load_Case(lc, L, true);
    Msg << "Computing lateral response of pile for load case number " << fmt::I0(lc) << ", trial length "
        << fmt::I0(k);
    Msg.End_Line();

    Channel* const files[] = {&Rep, &Plt, &Msg};
    for (Channel* c : files) c->Hold();
    const Trial_End end = Solve_Trial(lc, first);
    const bool failed = end == Trial_End::Small_Pivot || end == Trial_End::Not_Finite;
    if (failed && errors_values.i_Error_Number > 0) {
        if (first) {
            for (Channel* c : files) c->Release();
            return Trial_End::Stopped;
        }
        for (Channel* c : files) c->Take_Back();
        Forget_Non_Finite_Result();
        errors_values.i_Error_Number = 0;
    } else {
        for (Channel* c : files) c->Release();
    }
    if (end != Trial_End::Kept && end != Trial_End::Stopped) {
        const int j = ++pile_length_values.i_Left_Out_Trials;
        Left_Out_Trial_L(j) = X_Node(nodes_values.i_Number_of_Nodes);
        i_Left_Out_Reason(j) = Reason_Of(end);
        Left_Out_Trial_Ytop(j) = Y_Node(1);
    }
    return end;
}

void Write_Head_Condition(int lc) {
    const double v1 = Load_Value1(lc), v2 = Load_Value2(lc);
    auto line = [](std::string_view label, const fmt::Field& value, const std::string& unit) {
        Rep << label << value;
        if (!unit.empty()) Rep << " " << unit;
        Rep.End_Line();
    };
    const std::string force = writers_values.Unit_Force, deflection = writers_values.Unit_Deflection,
                      moment = Unit_Moment_Text();
    switch (i_Load_Type(lc)) {
        case 1:
            Rep.Line("Boundary Condition Type 1, Shear and Moment");
            Rep.Line();
            line("Shear      = ", fmt::F(15, 0, v1), force);
            line("Moment     = ", fmt::F(15, 0, v2), moment);
            break;
        case 2:
            Rep.Line("Boundary Condition Type 2, Shear and Slope");
            Rep.Line();
            line("Shear      = ", fmt::F(15, 0, v1), force);
            line("Slope      = ", fmt::F(15, 5, v2), "");
            break;
        case 3:
            Rep.Line("Boundary Condition Type 3, Shear and Rotational Restraint");
            Rep.Line();
            line("Shear      = ", fmt::F(15, 0, v1), force);
            line("Rot. Rest. = ", fmt::ES(15, 7, v2), moment + "/Radian");
            break;
        case 4:
            Rep.Line("Boundary Condition Type 4, Deflection and Moment");
            Rep.Line();
            line("Deflection = ", fmt::F(15, 5, v1), deflection);
            line("Moment     = ", fmt::F(15, 0, v2), moment);
            break;
        case 5:
            Rep.Line("Boundary Condition Type 5, Deflection and Slope");
            Rep.Line();
            line("Deflection = ", fmt::F(15, 5, v1), deflection);
            line("Slope      = ", fmt::F(15, 5, v2), "");
            break;
        default: return;
    }
    line("Axial Load = ", fmt::F(15, 0, Axial_Load_Case(lc)), force);
}

// The trials left out of the table, longest first, each with its length and reason.
void Report_Left_Out_Trials(bool us) {
    const int m = pile_length_values.i_Left_Out_Trials;
    if (m == 0) return;
    const char* const deflection_unit = us ? " inches" : " meters";
    const bool comma = Rep.Decimal_Comma();
    Rep.Line("Trial lengths left out, each with its reason:");
    for (int j = 1; j <= m; ++j) {
        Write_Real_Value(us ? Left_Out_Trial_L(j) / 12.0 : Left_Out_Trial_L(j), 11);
        Rep << (us ? " feet: " : " meters: ");
        switch (i_Left_Out_Reason(j)) {
            case i_Trial_Small_Pivot:
                Rep << "small pivot value (usually a lateral bearing capacity failure)";
                break;
            case i_Trial_Not_Finite: Rep << "a computed result is not a finite number"; break;
            case i_Trial_Beyond_Limit:
                // A head deflection that is no longer finite is not told.
                Rep << "head deflection ";
                if (std::isfinite(Left_Out_Trial_Ytop(j)))
                    Rep << fmt::Trimmed_Fixed(12, 4, Left_Out_Trial_Ytop(j), comma) << deflection_unit << ", ";
                Rep << "beyond the deflection limit of "
                    << fmt::Trimmed_Fixed(12, 4, options_values.rd_MaxDeflectionLimit, comma) << deflection_unit;
                break;
            case i_Trial_Iterations_Limit:
                Rep << "no convergence within the iterations limit of " << fmt::I0(options_values.i_IterationsLimit);
                break;
            default: Rep << "the last change of deflection is not below the convergence tolerance"; break;
        }
        Rep.End_Line();
    }
}

void Report_Study(int lc) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    Rep.Blank_Lines(2);
    Rep.Line(marks::k_Section_Rule);
    Rep << fmt::X(12) << "Pile-head Deflection vs. Pile Length for Load Case " << fmt::I0(lc);
    Rep.End_Line();
    Rep.Line(marks::k_Section_Rule);
    Rep.Line();
    Write_Head_Condition(lc);

    const int m = pile_length_values.i_Length_Trials;
    if (m == 0) {
        Rep.Blank_Lines(2);
        Rep.Line("No computations for top deflection vs. pile length were successful for this load case.");
        Rep.Line();
        Rep.Line("Results of last two iterations:");
        Rep.Line();
        Report_Left_Out_Trials(us);
        Plt << fmt::I(5, 0) << fmt::T(105) << "Line 11b: Num. points on Ytop vs. pile length curve for load case "
            << fmt::I0(lc);
        Plt.End_Line();
        return;
    }

    Rep.Blank_Lines(2);
    Rep.Line("    Pile       Pile Head       Maximum       Maximum");
    Rep.Line("   Length      Deflection      Moment         Shear ");
    Rep.Line(us ? "    feet         inches        in-lbs          lbs " : "   meters        meters         kN-m           kN  ");
    Rep.Line("------------  ------------  ------------  ------------");
    for (int j = 1; j <= m; ++j) {
        Write_Real_Value(us ? Length_Trial_L(j) / 12.0 : Length_Trial_L(j), 11);
        Write_Real_Value(Length_Trial_Ytop(j), 14);
        Write_Real_Value(Length_Trial_Mmax(j), 14);
        Write_Real_Value(Length_Trial_Vmax(j), 14);
        Write_Blank_Line();
    }
    if (pile_length_values.i_Left_Out_Trials > 0) Rep.Line();
    Report_Left_Out_Trials(us);

    Plt << fmt::I(5, m) << fmt::T(105) << "Line 11a: Num. points on Ytop vs. pile length curve for load case "
        << fmt::I0(lc);
    Plt.End_Line();
    for (int j = 1; j <= m; ++j) {
        Plt << fmt::ES(15, 7, Length_Trial_L(j)) << fmt::ES(15, 7, Length_Trial_Ytop(j))
            << fmt::ES(15, 7, Length_Trial_Mmax(j)) << fmt::ES(15, 7, Length_Trial_Vmax(j)) << fmt::T(105)
            << (us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                   : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
        Plt.End_Line();
    }
}

// What the trials change of the load case's node state and the rest of the run reads, so
// that the rest of the run is as without the study: the next case starts from its
// imaginary head deflections, the optional analyses from its table stiffness, both from
// its elastic-plastic capacities, the layering correction of the full pile and, where
// they take no profile of their own, from its soil movements.
struct Case_Node_State {
    Node_Array EI_Table = EI_Node_Table;
    Node_Array Mp = Mp_Node;
    Node_Array EP_Value = EP_Value_Node;
    Node_Array Y_Soil = Y_Soil_Node;
    double Y_Head_Imag_1 = nodes_values.Y_Head_Imag_1;
    double Y_Head_Imag_2 = nodes_values.Y_Head_Imag_2;
    Table<double, Max_Soil_Layers> X_Eq = X_Equivalent;
    Table<double, Max_Soil_Layers> F0 = F0_Layer;
    Table<double, Max_Soil_Layers> F1 = F1_Layer;
    Table<int, Max_Soil_Layers> Same_Type = b_Same_Type_As_Above;
    Table<int, Max_Soil_Layers> Below_Rock = b_Layering_Below_Rock;

    void Put_Back() const {
        EI_Node_Table = EI_Table;
        Mp_Node = Mp;
        EP_Value_Node = EP_Value;
        Y_Soil_Node = Y_Soil;
        nodes_values.Y_Head_Imag_1 = Y_Head_Imag_1;
        nodes_values.Y_Head_Imag_2 = Y_Head_Imag_2;
        X_Equivalent = X_Eq;
        F0_Layer = F0;
        F1_Layer = F1;
        b_Same_Type_As_Above = Same_Type;
        b_Layering_Below_Rock = Below_Rock;
    }
};

}  // namespace

void Compute_Ytop_vs_Pile_Length(int& lc) {
    // The trials run with the full report switched on; the input's choice holds again
    // for the cases after the study.
    const bool b_Input_Summary_Only = options_values.b_PrintSummaryOnly;
    options_values.b_PrintSummaryOnly = false;
    pile_length_values.i_Length_Trials = 0;
    pile_length_values.i_Left_Out_Trials = 0;
    const double L0 = sections_values.Pile_Length;
    const int n = options_values.i_NumberPileIncrements;
    const Case_Node_State load_case;

    for (int k = 1; k <= Max_Length_Trials; ++k) {
        Q_Node_Load.fill(0.0);
        Y_Node.fill(0.0);
        case_state_values.V_Tip = 0.0;
        case_results_values.M_Max_Abs = 0.0;
        case_state_values.Stress_Max = 0.0;
        case_results_values.V_Max_Abs = 0.0;
        const double L = (1.0 - (k - 1) * 0.05) * L0;
        if (soil_layers_values.X_Ground_Surface + 0.05 * L0 > L) continue;  // too short to reach into the ground
        case_state_values.i_Length_Trial = k;  // for an error block of the trial
        const Trial_End end = Run_Trial(lc, k, L, k == 1);
        case_state_values.i_Length_Trial = 0;
        if (end == Trial_End::Stopped) {
            options_values.b_PrintSummaryOnly = b_Input_Summary_Only;
            return;
        }
    }

    Report_Study(lc);

    options_values.b_PrintSummaryOnly = b_Input_Summary_Only;
    sections_values.Pile_Length = L0;
    nodes_values.Increment_Length = L0 / n;
    // The full pile again, with every section holding its nodes, as its case left it.
    Place_Case_Nodes(L0, true, false);
    Map_Case_Nodes();
    load_case.Put_Back();
}

// The starting values of control/pile_length.hpp, put back at the start of every call.
Pile_Length_Values pile_length_values;
static const Run_State_Entry pile_length_entry{[] { pile_length_values = Pile_Length_Values{}; }};

}  // namespace varek
