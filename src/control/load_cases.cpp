// Load cases and the nonlinear iteration.
//
// Every load case places the pile again, takes its loads and pile-head condition,
// the initial bending stiffness and soil moduli, and then alternates the solution of
// the pile equations with new secant soil moduli and bending stiffness until the
// largest change of nodal deflection is within the tolerance. A converged case is
// reported; a case that does not converge ends the run with a diagnosis of its
// convergence (runtime error 10).
#include "control/load_cases.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/distributed_loads.hpp"
#include "model/lrfd.hpp"
#include "model/nodes.hpp"
#include "control/pile_equations.hpp"
#include "control/pile_length.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/case_results.hpp"
#include "section/elastic_plastic.hpp"
#include "section/nodal_ei.hpp"
#include "soil/criteria.hpp"
#include "soil/dispatch.hpp"
#include "soil/layering.hpp"
#include "soil/layers.hpp"
#include "soil/printed_py_curves.hpp"

namespace varek {
namespace {

// ---------------------------------------------------------------------------------
// Case set-up

// The bending stiffness of the load cases follows the moment-curvature tables only in
// a pile analysis; the optional analyses take it in every run.
void Update_Nodal_EI() {
    if (options_values.i_Analysis_Type < i_Analysis_Type_Pile) return;
    Take_Nodal_EI();
}

void Set_Up_Load_Case(int lc, double L0) {
    Place_Load_Case(lc, L0, false);
    Msg << "Computing lateral response of pile for load number " << fmt::I0(lc);
    Msg.End_Line();
    Start_Load_Case(lc, false);
}

// ---------------------------------------------------------------------------------
// The iteration

// One iteration line: on the run-message file, and with one more leading blank on
// the report while the last five iterations are echoed there.
void Write_Iteration_Line(Channel& ch, int it, std::string_view label) {
    ch << "Iteration " << fmt::I0(it) << "," << fmt::T(17) << label << fmt::ES(12, 4, Y_Node(1))
       << ", dYmax =" << fmt::ES(12, 4, case_state_values.dYmax) << " at node "
       << fmt::I0(case_state_values.i_Node_dYmax) << ", Delta dYmax =" << fmt::ES(12, 4, case_state_values.Delta_dYmax);
    ch.End_Line();
}

}  // namespace

// A deflection that is not a number says nothing of its cause; these are the usual ones.
void Write_Not_A_Number_Causes() {
    Rep.Line();
    Rep.Line("Cause:    Most often the loads or the section sizes are far out of scale for the unit");
    Rep.Line("          system (for example \"Units SI\" over a file of US customary numbers), the pile");
    Rep.Line("          is loaded far beyond its capacity, or a concrete section is analysed with an");
    Rep.Line("          elastic stiffness it does not have (the line \"ComputeEIOnly NO\" left out).");
    Rep.Line("Solution: Check the numbers of the input against its unit system, then the loads, the");
    Rep.Line("          section and the options.");
}

namespace {

// Runtime error 28: the head deflection or the largest change is not a number.
void Report_Not_A_Number(int it) {
    Rep.Line("**** Runtime Error No. 28 ****");
    Rep.Line();
    if (std::isnan(Y_Node(1))) {
        Rep.Line("An error has occured when computing pile-top deflection.");
        Rep << "Top deflection is Not-A-Number after iteration " << fmt::I0(it);
    } else {
        Rep.Line("An error has occured when computing maximum change in deflections.");
        Rep << "Maximum change in deflection is Not-A-Number after iteration " << fmt::I0(it);
    }
    Rep.End_Line();
    for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) {
        if (std::isnan(Y_Node(i))) {
            Msg << "Iteration " << fmt::I0(it) << ", computed deflection Y is not-a-number at node "
                << fmt::I0(i);
            Msg.End_Line();
        }
        if (std::isnan(Es_Node(i))) {
            Msg << "Iteration " << fmt::I0(it) << ", computed soil modulus Es is not-a-number at node "
                << fmt::I0(i);
            Msg.End_Line();
        }
        if (std::isnan(EI_Node(i))) {
            Msg << "Iteration " << fmt::I0(it) << ", computed EI is not-a-number at node " << fmt::I0(i);
            Msg.End_Line();
        }
    }
    Write_Not_A_Number_Causes();
    errors_values.i_Error_Number = 228;
}

// Runtime error 9: the deflection of node `node` (the pile head unless a converged
// case deflects more elsewhere) exceeds the excess-deflection limit.
void Report_Excess_Deflection(int node = 1) {
    const std::string unit = writers_values.Unit_Deflection.substr(0, 3);
    auto computed = [&](Channel& ch) {
        if (node == 1)
            ch << "          The computed deflection of the pile head is " << fmt::ES(12, 4, Y_Node(1));
        else
            ch << "          The computed deflection of the pile at node " << fmt::I0(node) << " is "
               << fmt::ES(12, 4, Y_Node(node));
        ch << " " << unit;
        ch.End_Line();
    };
    auto limit = [&](Channel& ch) {
        ch << "          The specified excess deflection limit is    "
           << fmt::ES(12, 4, options_values.rd_MaxDeflectionLimit) << " " << unit;
        ch.End_Line();
        // Which case: the later cases are not analysed.
        ch << "          This happened in " << (options_values.b_UseLRFD ? "LRFD load case " : "load case ")
           << fmt::I0(run_call_values.i_Current_Load_Case);
        if (case_state_values.i_Length_Trial > 0)
            ch << ", trial " << fmt::I0(case_state_values.i_Length_Trial) << " of its pile-length study";
        ch << ".";
        ch.End_Line();
    };

    Rep.Blank_Lines(2);
    Rep.Line("**** Runtime Error No. 9 ****");
    Rep.Line();
    Rep.Line("An error in the analysis was detected by the program. ");
    Rep.Line();
    Rep.Line("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    Rep.Line();
    computed(Rep);
    limit(Rep);
    Rep.Line("          This error may be due to overloading the pile or bad input data.");
    Rep.Line();
    Rep.Line("Solution: Please check input values for pile loading and soil properties for accuracy ");
    Rep.Line("          and/or increase the diameter and/or length of the pile if necessary.");
    Rep.Line();

    Msg.Blank_Lines(2);
    Msg.Line("**** Runtime Error No. 9 ****");
    Msg.Line();
    Msg.Line("An error in the analysis was detected by the program. ");
    Msg.Line();
    Msg.Line("Problem:  The computed deflection is larger than the specified excess deflection limit.");
    computed(Msg);
    limit(Msg);
    Msg.Line();
    Msg.Line("          This error may be due to overloading the pile or bad input data.");
    Msg.Line();
    Msg.Line("Solution: Please check input values for pile loading and soil properties for accuracy ");
    Msg.Line();
    Msg.Line("          and/or increase the diameter and/or length of the pile if necessary.");
    Msg.Line();

    Error_Stop("RUN00009", 209);
}

// The iteration lines of a load case, written after every sound solution: on the
// run-message file, and the last five also on the report while they run (so they
// appear too when the case converges in one of them).
void Write_Load_Case_Iteration(int it) {
    const int L = options_values.i_IterationsLimit;
    Write_Iteration_Line(Msg, it, "Y(top) =");
    case_state_values.dYmax_Min =
        (it == 1) ? case_state_values.dYmax : std::min(case_state_values.dYmax_Min, case_state_values.dYmax);

    if (it == L - 4) {
        Rep.Blank_Lines(2);
        Rep << "Analysis Case " << fmt::I0(run_call_values.i_Current_Load_Case) << " has failed to converge within "
            << fmt::I0(L) << " iterations.";
        Rep.End_Line();
        Rep.Line();
        Rep.Line("The following lines are a few of the results from the last five iterations.");
        Rep.Line();
    }
    if (it > L - 5) Write_Iteration_Line(Rep, it, " Y(top) =");
}

// The node of the largest deflection of the pile, the first one of equal magnitude.
int fn_Node_Of_Largest_Deflection() {
    int node = 1;
    for (int i = 2; i <= nodes_values.i_Number_of_Nodes; ++i)
        if (std::fabs(Y_Node(i)) > std::fabs(Y_Node(node))) node = i;
    return node;
}

// Iterates the current load case. Returns true when it converged within the deflection
// limit; `it` is then the number of iterations used. Returns false on non-convergence
// or on an error (the error number tells them apart). A converged answer is no answer
// when the pile deflects beyond the limit anywhere: it ends the run as the excess
// deflection of a case that does not converge does.
bool Iterate_Load_Case(int& it) {
    const Iteration_Rules rules{10, true, false, Write_Load_Case_Iteration};
    switch (Iterate_Case(rules, it)) {
        case Case_Iteration::Converged: {
            const int node = fn_Node_Of_Largest_Deflection();
            if (!(std::fabs(Y_Node(node)) >= options_values.rd_MaxDeflectionLimit)) return true;
            Report_Excess_Deflection(node);
            return false;
        }
        case Case_Iteration::Not_A_Number: Report_Not_A_Number(it); return false;
        case Case_Iteration::Excess_Deflection: Report_Excess_Deflection(); return false;
        case Case_Iteration::Limit_Reached:
        case Case_Iteration::Stopped: return false;
    }
    return false;
}

// Runtime error 10, the case did not converge within the iterations limit.
void Report_Non_Convergence() {
    const int L = options_values.i_IterationsLimit;
    const std::string unit(fmt::Trim_Right(writers_values.Unit_Deflection));
    auto value_line = [&](std::string_view label, double value) {
        Rep << label << fmt::ES(12, 4, value) << " " << unit;
        Rep.End_Line();
        Rep.Line();
    };

    Rep.Blank_Lines(2);
    Rep.Line(std::string(36, '-'));
    Rep.Line("  ****  Runtime Error No. 10  ****  ");
    Rep.Line(std::string(36, '-'));
    Rep.Line();
    Rep << "The analysis failed to converge within the limit of " << fmt::I0(L) << " iterations.";
    Rep.End_Line();
    Rep.Line();
    value_line("Maximum change in nodal deflections                      = ", case_state_values.dYmax);
    value_line("Maximum change in nodal deflections from prior iteration = ", case_state_values.Delta_dYmax);
    value_line("Minimum change in nodal deflections in all interations   = ", case_state_values.dYmax_Min);
    value_line("Specified convergence tolerance on nodal deflections     = ", options_values.rd_ConvergenceTolerance);
    Rep.Line();
    Rep.Line(std::string(77, '-'));
    Rep.Line("         Analysis of Convergence Performance and Recommendations for         ");
    Rep.Line("         Modification of Iterations Limit and Convergence Tolerance          ");
    Rep.Line(std::string(77, '-'));
    Rep.Line();
    Rep.Line("The following recommendations are made on the basis of an analysis of ");
    Rep.Line("convergence performance for the last analysis. ");
    Rep.Line();

    Write_Convergence_Diagnosis(L, options_values.rd_ConvergenceTolerance, case_state_values.dYmax,
                                case_state_values.Delta_dYmax);

    Error_Stop("RUN00010", 210);
}

// The records and lines of a converged case.
void Finish_Converged_Case(int lc, int it) {
    Msg.Line();
    Msg << "The convergence criteria have been met for load case " << fmt::I0(lc);
    Msg.End_Line();

    // p-y curves are printed once, after the first case has converged.
    if (lc == 1) {
        options_values.ib_PrintPYCurves = run_call_values.ib_PrintPYCurves_Input;
        if (options_values.ib_PrintPYCurves == 0) {
            Plt << fmt::I(5, 0) << fmt::T(105) << "Line 6 : number of output p-y curves";
            Plt.End_Line();
        } else {
            Report_PY_Curves_At_Depths();
            if (errors_values.i_Error_Number > 0) return;
            options_values.ib_PrintPYCurves = 0;
        }
    }

    for (int s = 1; s <= 20; ++s) M_Max_Section(s, lc) = 0.0;

    int case_number = lc;
    int iterations = it;
    Print_Load_Case_Results(case_number, iterations);

    if (!options_values.b_UseLRFD) {
        if (ib_Ytop_vs_Length(lc) != 0) {
            Msg.Line();
            Msg << "Computing top deflection vs. pile embedment length for load case " << fmt::I0(lc) << ".";
            Msg.End_Line();
            Compute_Ytop_vs_Pile_Length(case_number);
            if (errors_values.i_Error_Number > 0) return;
        } else {
            Plt << fmt::I(5, 0) << fmt::T(105) << "Line 11: Num. points on Ytop vs. Length curve for load case "
                << fmt::I0(lc);
            Plt.End_Line();
        }
    } else {
        Plt << fmt::I(5, 0) << fmt::T(105) << "Line 11: Num. points on Ytop vs. Length curve for LRFD load case "
            << fmt::I0(lc);
        Plt.End_Line();
    }

    Msg.Line();
    Msg << "Completed Analysis for Load Case " << fmt::I0(lc);
    Msg.End_Line();
    Msg.Line();
}

// ---------------------------------------------------------------------------------
// Texts of the convergence diagnosis

void Advice_More_Iterations() {
    Rep.Line("A solution may be possible by increasing the maximum number of iterations to above this value.");
}

void Advice_Raise_Tolerance_Only(bool si) {
    Rep.Line(si ? "The estimated number of iterations required to obtain a solution is greater than 1,000, so a "
                : "The estimated number of iterations required to obtain a solution is greater than 1000, so a ");
    Rep.Line("solution can only be obtained if the convergence tolerance is increased in value.");
    Rep.Line();
}

// The tolerance advice; `last` is its closing recommendation.
void Advice_Raise_Tolerance(bool si, double d, std::string_view last) {
    Rep.Line("The current value for convergence tolerance is less than the recommended upper limit of ");
    Rep.Line(si ? "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value "
                : "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ");
    Rep << "greater than " << fmt::ES(12, 4, d) << " " << fmt::Trim_Right(writers_values.Unit_Deflection) << ".";
    Rep.End_Line();
    Rep.Line();
    Rep.Line(last);
    Rep.Line();
}

constexpr std::string_view Last_US = "It is recommended that the convergence tolerance not be raised above 0.0001 inches.";
constexpr std::string_view Last_SI =
    "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.";
constexpr std::string_view Last_SI_Unknown_Estimate =
    "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.";

void Advice_Raise_Iterations_Limit() {
    Rep.Line("The analysis of convergence performance found that it is not likely that a ");
    Rep.Line("solution can be obtained by changing the solution criteria for this problem. ");
    Rep.Line("However, the maximum number of iterations is less than 1000, so a solution ");
    Rep.Line("may be obtained by raising the maximum number of iterations to 1000.");
    Rep.Line();
}

void Advice_Overloaded() {
    Rep.Line("The analysis of convergence performance found that it is not possible to obtain a ");
    Rep.Line("solution by changing the solution criteria for this problem. This indicates that  ");
    Rep.Line("the pile is loaded above its structural and/or geotechnical capacity.");
}

}  // namespace

// ---------------------------------------------------------------------------------

// --- Pieces of the case set-up and iteration, shared with the optional analyses -------

void Place_Case_Nodes(double L, bool distributed_loads, bool table_ei) {
    const int n = options_values.i_NumberPileIncrements;
    const int N = n + 1;
    sections_values.Pile_Length = L;
    nodes_values.Increment_Length = L / n;
    nodes_values.i_Number_of_Nodes = N;
    const double h = nodes_values.Increment_Length;
    const double cos_batter = std::cos(other_blocks_values.Pile_Batter_Angle);
    for (int i = 1; i <= N; ++i) {
        X_Node(i) = (i - 1) * h;
        X_Node_Vertical(i) = X_Node(i) * cos_batter;
    }
    // The tip lies exactly at the pile length; its vertical depth is kept as computed.
    if (X_Node(N) != sections_values.Pile_Length) X_Node(N) = sections_values.Pile_Length;

    // Each node reads its load and properties at its own depth, the tip at the tip: (N - 1) h
    // may lie a rounding step beside it, off the pile or in a section below the tip.
    for (int i = 1; i <= N; ++i) {
        if (distributed_loads && !options_values.b_UseLRFD)
            Q_Node_Load(i) = fn_Distributed_Load_At_Node(X_Node(i), case_state_values.i_DistLoad_Case);
        Pile_Props_at_Depth_X(X_Node(i));
        EI_Node(i) = nodes_values.EI_at_Depth;
        if (table_ei) EI_Node_Table(i) = nodes_values.EI_at_Depth;
    }
}

void Map_Case_Nodes() {
    int N = nodes_values.i_Number_of_Nodes;
    Assign_Nodes_To_Sections(N);
    Assign_Nodes_To_Layers(N);
    if (options_values.b_UseLRFD) Compute_LRFD_Distributed_Loads();
}

void Set_Soil_Movement_Profile(int profile) {
    if (!i_Soil_Move_Points.in_range(profile) || i_Soil_Move_Points(profile) <= 1) return;
    int N = nodes_values.i_Number_of_Nodes;
    Interp_Soil_Movement_At_Nodes(N, profile);
}

// The vuggy-limestone criterion (and in the load cases the massive-rock one) gives its
// layer's moduli before the first solution. One call computes every node of the layer,
// so each layer is called once: its warnings are counted once per node, as in every
// other pass.
void Rock_Pre_Pass(bool massive_rock) {
    Begin_PY_Generation();  // a case begins: what depth decides is computed again
    const int N = nodes_values.i_Number_of_Nodes;
    // Nodes above the ground surface start without soil; one the boundary tolerance puts
    // on the surface starts with it, as the layers have it.
    const double above_ground = soil_layers_values.X_Ground_Surface - fn_Boundary_Tolerance();
    for (int i = 1; i <= N; ++i) Es_Node(i) = above_ground > X_Node_Vertical(i) ? 0.0 : 50000.0;
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
        if (i_TopNodeInLayer(a) == 0) continue;
        dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
        dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
        const std::string name = Layer_Model_Name(a);
        const bool vuggy = fmt::Same_Text(name, "Vuggy LS");
        const bool massive = massive_rock && fmt::Same_Text(name, "MassRock");
        if (!vuggy && !massive) continue;
        if (vuggy) Compute_py_VuggyLS(a);
        if (massive) Compute_py_MassRock(a);
        if (dispatch_values.i_Rock_Layer_Count > 0) ib_Rock_Or_Below(a) = -1;
        if (errors_values.i_Error_Number > 0) return;
        ++dispatch_values.i_Rock_Layer_Count;
    }
}

void Place_Load_Case(int lc, double L, bool trial) {
    case_state_values.i_DistLoad_Case = options_values.b_UseDistributedLoading_ALL ? lc : 0;
    Place_Case_Nodes(L, true, true);
    Map_Case_Nodes();
    if (trial) {
        // What a run of the pile cut to L has before its first case: the capacities of its
        // own nodes, the layering correction of its own length, and no solution yet (a
        // load case after the first starts from the imaginary head deflections of the
        // case before it).
        if (options_values.i_Analysis_Type == i_Analysis_Type_Pile) Set_Elastic_Plastic_Node_Capacities();
        Compute_Layering_Depths();
        nodes_values.Y_Head_Imag_1 = 0.0;
        nodes_values.Y_Head_Imag_2 = 0.0;
    }
    if (options_values.b_UseSoilMovement_ONE) Set_Soil_Movement_Profile(0);
    if (options_values.b_UseSoilMovement_ALL) Set_Soil_Movement_Profile(lc);
}

void Start_Load_Case(int lc, bool trial) {
    const int N = nodes_values.i_Number_of_Nodes;
    // The warning counts are not cleared here: the summary covers the whole call, the
    // echo, the section analysis and the earlier cases included.
    Y_Node.fill(0.0);

    if (options_values.b_UseLRFD) {
        Q_Node_Load.fill(0.0);
        for (int i = 1; i <= N; ++i) {
            int node = i;
            int combination = lc;
            Q_Node_Load(i) = fn_Factored_Load(node, combination);
        }
    }

    // A trial leaves the "MassRock" layers out of the pre-pass, as the study always has:
    // the initial moduli below replace theirs before anything reads them, and the pass
    // would add a tenth to the cost of a study over massive rock.
    Rock_Pre_Pass(!trial);
    if (errors_values.i_Error_Number > 0) return;

    Set_Head_Condition(lc);

    Update_Nodal_EI();
    if (errors_values.i_Error_Number > 0) return;

    // Initial moduli. An error raised here (a layer too thin to hold a node) ends the
    // run at the test after the first solution of the equations.
    int first_pass = 1;
    Generate_PY_Curves_For_Layers(first_pass);
}

void Set_Up_Pile_For_Head_Loading() {
    // The head alone loads the pile: the nodal loads of the last load case stay out.
    Q_Node_Load.fill(0.0);
    Place_Case_Nodes(sections_values.Pile_Length, false, false);
    Map_Case_Nodes();
    Set_Soil_Movement_Profile(0);
    Y_Node.fill(0.0);
    Rock_Pre_Pass(false);
}

void Set_Head_Values(int type, double value1, double value2) {
    case_state_values.i_Type_BC = type;
    switch (type) {
        case i_BC_Shear_Moment: case_state_values.Pt_BC = value1; case_state_values.Mt_BC = value2; break;
        case i_BC_Shear_Slope: case_state_values.Pt_BC = value1; case_state_values.St_BC = value2; break;
        case i_BC_Shear_Rotational_Stiffness: case_state_values.Pt_BC = value1; case_state_values.Kt_BC = value2; break;
        case i_BC_Deflection_Moment: case_state_values.Yt_BC = value1; case_state_values.Mt_BC = value2; break;
        case i_BC_Deflection_Slope: case_state_values.Yt_BC = value1; case_state_values.St_BC = value2; break;
        default: break;  // another type sets neither value
    }
}

void Set_Head_Condition(int lc) {
    if (options_values.b_UseLRFD) {
        case_state_values.i_Type_BC = i_BC_Shear_Moment;
        case_state_values.Axial_Load = Factored_Axial(lc);
        case_state_values.Pt_BC = Factored_Shear(lc);
        case_state_values.Mt_BC = Factored_Moment(lc);
    } else {
        case_state_values.Axial_Load = Axial_Load_Case(lc);
        Set_Head_Values(i_Load_Type(lc), Load_Value1(lc), Load_Value2(lc));
    }
    case_state_values.V_Tip = 0.0;
}

// An empty thrust list gives index 0, which the look-up never uses as a table index:
// the nodes of tabulated sections then keep their stiffness, while elastic-plastic
// nodes still follow their plastic moment.
void Take_Nodal_EI() {
    double P = case_state_values.Axial_Load;
    if (options_values.IUNITS == i_Units_USCS) P = P / 1000.0;  // pounds to kips
    int k = fn_Thrust_Index(P);
    Compute_Nodal_EI(k, P);
}

void Update_Soil_Moduli() {
    int update_pass = 2;
    Generate_PY_Curves_For_Layers(update_pass);
}

Case_Iteration Iterate_Case(const Iteration_Rules& rules, int& it) {
    const int L = options_values.i_IterationsLimit;
    for (it = 1; it <= L; ++it) {
        case_results_values.M_Max_Abs = 0.0;
        case_state_values.Stress_Max = 0.0;
        case_results_values.V_Max_Abs = 0.0;

        Solve_Pile_Equations(it);
        if (errors_values.i_Error_Number > 0) return Case_Iteration::Stopped;

        if (rules.test_not_a_number && (std::isnan(Y_Node(1)) || std::isnan(case_state_values.dYmax)))
            return Case_Iteration::Not_A_Number;

        if (rules.after_solution != nullptr) rules.after_solution(it);

        // Convergence counts only after the fifth iteration.
        const bool within_tolerance = std::fabs(case_state_values.dYmax) <= options_values.rd_ConvergenceTolerance;
        if (within_tolerance && it > 5) return Case_Iteration::Converged;

        if (!within_tolerance && it > rules.excess_after &&
            std::fabs(Y_Node(1)) >= options_values.rd_MaxDeflectionLimit)
            return Case_Iteration::Excess_Deflection;

        Update_Soil_Moduli();
        if (errors_values.i_Error_Number > 0) return Case_Iteration::Stopped;

        if (rules.ei_whatever_type)
            Take_Nodal_EI();
        else
            Update_Nodal_EI();
        if (errors_values.i_Error_Number > 0) return Case_Iteration::Stopped;
    }
    it = L;
    return Case_Iteration::Limit_Reached;
}

int fn_Thrust_Index(double P) {
    const int m = loading_values.i_Number_of_Thrusts;
    if (m < 1) return 0;
    if (P <= Thrust_List(1)) return 1;
    if (P >= Thrust_List(m)) return m;
    for (int j = 1; j < m; ++j) {
        if (Thrust_List(j) <= P && P < Thrust_List(j + 1)) return j;
    }
    return m;  // not reached for an ascending list
}

bool fn_Iteration_Estimate(int L, double t, double d, double delta, long long& K) {
    const double E = std::fabs(L + (d - t) / delta);
    // Only a finite estimate has an integer; one beyond the range of a 64-bit integer
    // is printed as its largest value.
    if (!std::isfinite(E)) {
        K = 0;
        return false;
    }
    constexpr double largest = 9.2233720368547748e18;  // 2^63, the first double beyond the range
    K = (E >= largest) ? INT64_MAX : static_cast<long long>(E);
    return true;
}

void Write_Convergence_Diagnosis(int L, double t, double d, double delta) {
    const bool us = options_values.IUNITS == i_Units_USCS;
    const bool si = options_values.IUNITS == i_Units_SI;
    const double limit = si ? 2.54E-6 : 0.0001;

    long long K = 0;
    if (!fn_Iteration_Estimate(L, t, d, delta, K)) {
        Rep.Line("The estimated number of iterations needed to obtain a solution cannot be computed.");
        Rep.Line("for the current convergence limit values.");
        Rep.Line();
        if (us && t < limit && L <= 1000 && d < limit) Advice_Raise_Tolerance(false, d, Last_US);
        if (si && t < limit && d < limit) Advice_Raise_Tolerance(true, d, Last_SI_Unknown_Estimate);
        return;
    }

    Rep.Line("The estimated number of iterations needed to obtain a solution for the current convergence ");
    Rep << "tolerance value is " << fmt::I0(K) << " iterations.";
    Rep.End_Line();
    Rep.Line();
    if (!us && !si) return;

    if (t < limit && (si || L <= 1000)) {
        if (K < 1000) Advice_More_Iterations();
        if (K > 1000) Advice_Raise_Tolerance_Only(si);
        if (d < limit) Advice_Raise_Tolerance(si, d, si ? Last_SI : Last_US);
    }
    if (d >= limit) {
        if (K < 1000 && L < 1000)
            Advice_Raise_Iterations_Limit();
        else if (K == 1000 && L < 1000) {
            // no advice
        } else
            Advice_Overloaded();
    }
}

void Run_Load_Cases(double L0) {
    for (int lc = 1; lc <= run_call_values.i_Number_of_Load_Cases; ++lc) {
        run_call_values.i_Current_Load_Case = lc;

        Set_Up_Load_Case(lc, L0);
        if (errors_values.i_Error_Number > 0) return;

        int it = 0;
        const bool converged = Iterate_Load_Case(it);
        if (errors_values.i_Error_Number > 0) return;
        if (!converged) {
            Report_Non_Convergence();
            return;
        }

        Finish_Converged_Case(lc, it);
        if (errors_values.i_Error_Number > 0) return;
    }
}

// The starting values of model/case_state.hpp, put back at the start of every call.
Case_State_Values case_state_values;
static const Run_State_Entry case_state_entry{[] { case_state_values = Case_State_Values{}; }};

}  // namespace varek
