// The pile buckling analysis: trials at growing axial thrust with the case loop's
// set-up and iteration, their report, and the hyperbolic fit of the head deflections.
#include "control/buckling.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/equilibrium.hpp"
#include "control/load_cases.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "report/case_results.hpp"
#include "section/mc_tables.hpp"
#include "soil/dispatch.hpp"

namespace varek {
namespace {

constexpr int k_Elastic_Section = 11;  // section types below this one have computed capacities

// Fit work arrays: x = y - y(1) and r = x / thrust of each pair.
Table<double, 101> Fit_X{Static_Storage};
// Entry j - 1 belongs to recorded trial j, since trial 1 is the origin and forms no pair. The
// trial tables and these two are therefore offset by one.
Table<double, 101> Fit_R{Static_Storage};

// P_max above the axial structural capacity of a computed section 1 is lowered to it.
void Limit_To_Axial_Capacity() {
    // A section without a computed capacity, or a request already within it, leaves the input as
    // it is. Otherwise a request of 1200 on a section good for 900 becomes 900 and adds a warning.
    const Pile_Section_Type& s = Pile_Sections(1);
    if (s.i_Section_Type >= k_Elastic_Section || other_blocks_values.Buckling_Max_Axial <= s.Nominal_Axial_Compression)
        return;
    Rep.Blank_Lines(3);
    Rep.Line("WARNING:  The maximum compression loading specified for the pile buckling ");
    Rep.Line("          analysis exceeds the structural capacity of the pile. The maximum ");
    Rep.Line("          compression loading has been reduced to the axial compression ");
    Rep.Line("          capacity of the pile.");
    Rep.Line();
    // The input value itself is overwritten, so this must run before the analysis copies P_max and
    // spaces the trial thrusts over it.
    other_blocks_values.Buckling_Max_Axial = s.Nominal_Axial_Compression;
    Add_Warning(-356);
}

// Gives every trial the same head loading. The input counts its conditions from 0 and the case
// state from 1, hence the + 1. The second value is a moment, a slope or a rotational stiffness by
// condition, and both are kept under k because Write_Head_Condition reads them back from trial 1.
void Set_Trial_Head_Condition(int k) {
    case_state_values.i_Type_BC = other_blocks_values.i_Buckling_Head_Condition + 1;
    Load_Value1(k) = other_blocks_values.Buckling_Shear;
    double second = 0.0;
    switch (case_state_values.i_Type_BC) {
        case i_BC_Shear_Moment: second = other_blocks_values.Buckling_Moment; break;
        case i_BC_Shear_Slope: second = other_blocks_values.Buckling_Slope; break;
        case i_BC_Shear_Rotational_Stiffness: second = other_blocks_values.Buckling_Rot_Stiffness; break;
        default: return;  // the reader refuses other conditions
    }
    Set_Head_Values(case_state_values.i_Type_BC, other_blocks_values.Buckling_Shear, second);
    Load_Value2(k) = second;
}

// Stores the peaks of a converged trial under the next free number. That number counts recorded
// trials, not attempted ones, so the tables have no gaps when a trial is left out.
void Record_Trial(double thrust) {
    const int m0 = ++buckling_values.i_Buckling_Recorded;
    equilibrium_values.Moment_Imbalance_Max = 0.0;
    equilibrium_values.Force_Imbalance_Max = 0.0;
    // Both maxima restart for each trial and keep their sign, since only the comparison uses
    // magnitudes: moments of 50, -80 and 80 leave -80.
    case_results_values.M_Max_Abs = 0.0;
    case_results_values.V_Max_Abs = 0.0;
    const int N = nodes_values.i_Number_of_Nodes;
    for (int i = 1; i <= N; ++i) {
        Compute_Node_Moment_Shear(i);
        // Node 2 overwrites what node 1 stored, so with two or more nodes M_Head ends as the
        // moment at node 2.
        if (i <= 2) equilibrium_values.M_Head = nodal_results_values.M_Cur_Node;
        // The first node wins a tie.
        if (std::fabs(nodal_results_values.M_Cur_Node) > std::fabs(case_results_values.M_Max_Abs))
            case_results_values.M_Max_Abs = nodal_results_values.M_Cur_Node;
        if (std::fabs(nodal_results_values.V_Cur_Node) > std::fabs(case_results_values.V_Max_Abs))
            case_results_values.V_Max_Abs = nodal_results_values.V_Cur_Node;
    }
    Buckling_Ytop(m0) = Y_Node(1);
    Buckling_Mmax(m0) = case_results_values.M_Max_Abs;
    Buckling_Vmax(m0) = case_results_values.V_Max_Abs;
    Buckling_Thrust(m0) = thrust;
}

// Next goes on to the following thrust. End_Trials ends the loading but still reports what was
// recorded. Stop leaves the analysis without a report.
enum class Trial_End { Next, End_Trials, Stop };

// Trial k at thrust P: the set-up of a load case with the distributed loads of the last
// case's profile, then the iteration without a test for results that are not numbers.
Trial_End Run_Trial(int k, double P) {
    Q_Node_Load.fill(0.0);
    Y_Node.fill(0.0);
    case_state_values.V_Tip = 0.0;
    case_results_values.M_Max_Abs = 0.0;
    case_state_values.Stress_Max = 0.0;
    case_results_values.V_Max_Abs = 0.0;
    Place_Case_Nodes(sections_values.Pile_Length, true, false);
    Map_Case_Nodes();
    Set_Soil_Movement_Profile(0);
    Msg << "Computing lateral response of pile buckling trial " << fmt::I0(k);
    Msg.End_Line();
    // Cleared again after the soil profile and node set-up, so that the iteration starts from an
    // undeflected pile and not from the shape the previous trial ended with.
    Y_Node.fill(0.0);
    Rock_Pre_Pass(false);
    // The set-up steps return no status. The error number is tested after each group of them, so
    // that a failed step does not feed the next one.
    if (errors_values.i_Error_Number > 0) return Trial_End::Stop;
    int first_pass = 1;
    Generate_PY_Curves_For_Layers(first_pass);
    if (errors_values.i_Error_Number > 0) return Trial_End::Stop;

    // The set-up above is not given P. The thrust enters here, and it is the one input that
    // differs from trial to trial, as the head values are the same for each k.
    case_state_values.Axial_Load = P;
    case_state_values.V_Tip = 0.0;
    Set_Trial_Head_Condition(k);
    Take_Nodal_EI();
    if (errors_values.i_Error_Number > 0) return Trial_End::Stop;

    int it = 0;
    const Iteration_Rules rules{10, false, true, nullptr};
    switch (Iterate_Case(rules, it)) {
        case Case_Iteration::Converged:
            // A converged trial with a head deflection over the limit, or a last change not below
            // the tolerance, is left out, yet the next thrust is still tried. A deflection that is
            // not a number fails the comparison and is left out too.
            if (std::fabs(Y_Node(1)) <= options_values.rd_MaxDeflectionLimit &&
                std::fabs(case_state_values.dYmax) < options_values.rd_ConvergenceTolerance)
                Record_Trial(P);
            return Trial_End::Next;
        // A trial without a solution ends the series, as the remaining trials would carry more
        // thrust. Those already recorded are still tabulated and fitted.
        case Case_Iteration::Excess_Deflection:
        case Case_Iteration::Limit_Reached:
        case Case_Iteration::Not_A_Number: return Trial_End::End_Trials;
        case Case_Iteration::Stopped: return Trial_End::Stop;
    }
    // Reached only if the iteration returns a value outside the cases above; it is then treated as
    // a stop.
    return Trial_End::Stop;
}

void Write_Force_Label(std::string_view label, double value) {
    Write_Label(label);
    Write_Real_Value(value, 12);
    Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
    Rep.End_Line();
}

void Write_Head_Condition() {
    // Trial 1 stands for all trials, because each stored the same pair of head values.
    const double S = Load_Value1(1), T = Load_Value2(1);
    auto shear = [&] {
        Rep << "Shear      = " << fmt::F(15, 0, S) << " " << fmt::Trim_Right(writers_values.Unit_Force);
        Rep.End_Line();
    };
    switch (other_blocks_values.i_Buckling_Head_Condition) {
        case 0:
            Rep.Line("Pile-head Condition 0, Shear Force and Moment");
            Rep.Line();
            shear();
            Rep << "Moment     = " << fmt::F(15, 0, T) << " " << Unit_Moment_Text();
            Rep.End_Line();
            break;
        case 1:
            Rep.Line("Pile-head Condition 1, Shear Force and Pile-head Slope");
            Rep.Line();
            shear();
            Rep << "Slope      = " << fmt::F(15, 5, T);
            Rep.End_Line();
            break;
        case 2:
            Rep.Line("Pile-head Condition 2, Shear Force and Rotational Restraint");
            Rep.Line();
            shear();
            Rep << "Rot. Rest. = " << fmt::ES(15, 7, T) << " " << Unit_Moment_Text() << "/Radian";
            Rep.End_Line();
            break;
        default: break;
    }
}

void Report_No_Recorded_Trial() {
    Rep.Blank_Lines(2);
    Rep.Line("**** Runtime Error No. 47 ****");
    Rep.Line();
    Rep.Line("Problem: No computations for pile buckling were successful.");
    Rep.Line("         This may be due to either no pile-head loading being specified or ");
    Rep.Line("         by pile-head loading that is specified too high to obtain ");
    Rep.Line("         a solution.");
    Rep.Line("Solution: Please revise the input data for control of pile buckling analyses.");
    Rep.Line();
    // Runtime errors are stored as 200 plus their number, so error 47 becomes 247.
    errors_values.i_Error_Number = 247;
    // The plot data still receive a record, with a count of 0, so that they show the analysis ran
    // and gave no points.
    Plt << fmt::I(5, 0) << fmt::ES(15, 7, 0.0) << fmt::ES(15, 7, 0.0) << fmt::T(105)
        << "Line 18: Number of buckling points computed, Vtop, Mtop";
    Plt.End_Line();
}

void Write_Trial_Table(int m0) {
    const bool si = options_values.IUNITS == i_Units_SI;
    Rep.Blank_Lines(2);
    Rep.Line("   Trial          Axial        Pile Head        Maximum        Maximum  ");
    Rep.Line("   Thrust         Thrust       Deflection       Moment          Shear   ");
    Rep.Line(si ? "   Number           kN           meters          kN-m            kN     "
                : "   Number           lbs          inches         in-lbs           lbs    ");
    Rep.Line("------------   ------------   ------------   ------------   ------------");
    // The number printed is the place among the recorded trials. If the third of five attempts was
    // left out, the fourth attempt appears here as trial 3.
    for (int i = 1; i <= m0; ++i) {
        Write_Int_Field(i, 8);
        Write_Spaces(7);
        Write_Real_Value(Buckling_Thrust(i), 12);
        Write_Spaces(3);
        Write_Real_Value(Buckling_Ytop(i), 12);
        Write_Spaces(3);
        Write_Real_Value(Buckling_Mmax(i), 12);
        Write_Spaces(3);
        Write_Real_Value(Buckling_Vmax(i), 12);
        Write_Blank_Line();
    }
}

// Share of the plastic moment of section 1 taken by the largest moment in magnitude.
void Write_Moment_Share(int m0) {
    if (Pile_Sections(1).i_Section_Type >= k_Elastic_Section) return;
    double M_big = 0.0;
    for (int i = 1; i <= m0; ++i)
        if (std::fabs(Buckling_Mmax(i)) > std::fabs(M_big)) M_big = Buckling_Mmax(i);
    // The sign is dropped here: a largest moment of -400 against a capacity of 500 gives 80.00%.
    const double share = std::fabs(100.0 * M_big / Nominal_Moment_Capacity(1, 1));
    Rep.Line();
    Rep << "Maximum moment is " << fmt::F(6, 2, share) << "% of the plastic moment capacity of pile section 1";
    Rep.End_Line();
    Rep.Line();
}

// Needs at least one recorded trial and a finished fit, since it reads the thrust at the fitted
// count. It also chooses Buckling_Capacity, which Write_Plot_Records writes, so it must run before
// that.
void Write_Fit_And_Limits(double P_max) {
    const int m = buckling_values.i_Buckling_Fitted;
    const double P_last = Buckling_Thrust(m);
    Rep.Blank_Lines(2);
    Rep.Line("Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)]");
    Rep.Line();
    Rep << "Pile buckling capacity estimated from hyperbolic curve = ";
    Write_Real_Value(buckling_values.Buckling_Fit_Capacity, 12);
    Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
    Rep.End_Line();
    Write_Force_Label("Maximum axial thrust from analysis", P_last);

    // If the fitted data end below P_max, their last thrust is the capacity whatever the curve
    // predicts: P_max 1000 and P_last 800 give 800. If they reach P_max, the smaller of P_max and
    // the curve's estimate counts: 950 gives 950, and 1200 gives 1000.
    if (P_max > P_last)
        buckling_values.Buckling_Capacity = P_last;
    else
        buckling_values.Buckling_Capacity =
            (P_max < buckling_values.Buckling_Fit_Capacity) ? P_max : buckling_values.Buckling_Fit_Capacity;
    // Exact comparison works because the capacity is a plain copy of one of the values it was
    // chosen from. The two tests do not exclude each other: when P_max equals P_last, both notes
    // can appear.
    if (buckling_values.Buckling_Capacity == P_max) {
        Rep.Line();
        Rep.Line("Axial Buckling capacity is limited by the axial structural capacity of the ");
        Rep.Line("pile.");
        Rep.Line();
    }
    if (buckling_values.Buckling_Capacity == P_last) {
        Rep.Line();
        Rep.Line("Axial Buckling capacity is limited by the peak axial thrust reached in the ");
        Rep.Line("buckling analysis.");
        Rep.Line();
    }

    Write_Force_Label("Fitting parameter a (slope)", buckling_values.Buckling_Fit_A);
    Write_Force_Label("Fitting parameter b (intercept)", buckling_values.Buckling_Fit_B);
    Write_Label("Lateral pile deflection at zero axial thrust, y(1)");
    Write_Real_Value(Buckling_Ytop(1), 12);
    Rep << " " << fmt::Trim_Right(writers_values.Unit_Deflection);
    Rep.End_Line();
    Write_Label("R-squared for fitted curve");
    Write_Real_Value(buckling_values.Buckling_R_Squared, 12);
    Write_Blank_Line();
    Write_Blank_Line();

    for (std::string_view line :
         {"Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
          "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
          "conditions. It is recommended that all analyses of pile buckling be performed ",
          "using the maximum pile-head loads expected for the structure in order to compute",
          "the most conservative estimate of pile buckling capacity.", "",
          "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
          "usually over-estimates the pile buckling capacity for nonlinear piles because ",
          "buckling capacity may be controlled by the development of a plastic hinge in ",
          "the pile. Please check the magnitude of maximum moment developed in the pile ",
          "and compare the value to the plastic moment capacity for the pile. If the ",
          "values are close, report the buckling capacity as the last computed value of ",
          "axial thrust for which a solution was reported. ", ""})
        Rep.Line(line);
}

void Write_Plot_Records() {
    const bool us = options_values.IUNITS == i_Units_USCS;
    // The count is that of the fitted trials and matches the number of records that follow. Trials
    // after a sign change of the deflection stand in the report table but not here.
    const int m = buckling_values.i_Buckling_Fitted;
    Plt << fmt::I(5, m) << fmt::ES(15, 7, buckling_values.Buckling_Capacity)
        << fmt::ES(15, 7, buckling_values.Buckling_Fit_A) << fmt::ES(15, 7, buckling_values.Buckling_Fit_B)
        << fmt::T(105)
        << (us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
               : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept");
    Plt.End_Line();
    for (int i = 1; i <= m; ++i) {
        Plt << fmt::ES(15, 7, Buckling_Thrust(i)) << fmt::ES(15, 7, Buckling_Ytop(i)) << fmt::ES(15, 7, Buckling_Mmax(i))
            << fmt::ES(15, 7, Buckling_Vmax(i)) << fmt::T(105)
            << (us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                   : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)");
        Plt.End_Line();
    }
}

}  // namespace

double fn_Buckling_Trial_Thrust(int k, int n, double P_max) {
    if (n <= 1) return 0.0;  // one trial: the lateral head condition alone
    // Spaces the trials evenly from 0 to P_max: five trials up to 1000 give 0, 250, 500, 750 and
    // 1000. Multiplying by P_max first keeps the arithmetic in doubles; (k - 1) / (n - 1) alone
    // would be an integer division.
    return (k - 1) * P_max / (n - 1);
}

// Fits P = x / (b + a x), with x the deflection beyond trial 1, by rewriting it as the straight
// line x / P = b + a x and taking least squares. The thrust tends to 1 / a as x grows. For
// example, x = 1 and 2 at thrusts 100 and 160 give ratios 0.01 and 0.0125, so a = 0.0025, b =
// 0.0075 and the capacity is 400.
void Fit_Buckling_Curve(int m0) {
    // These values stand when the fit is given up early, so the report and plot writers still find
    // defined numbers.
    buckling_values.Buckling_Fit_A = 0.0;
    buckling_values.Buckling_Fit_B = 1.0;
    buckling_values.Buckling_Fit_Capacity = 0.0;
    buckling_values.Buckling_R_Squared = 0.0;
    buckling_values.i_Buckling_Fitted = m0;
    if (m0 < 3) return;

    // The data end before the first sign change of the deflection relative to trial 1.
    int m = m0;
    for (int i = 2; i <= m0; ++i) {
        // A product of zero ends the data as well. Deflections 0.5, 0.7, 0.9 and -3.0 stop at i =
        // 4 and keep m = 3, which leaves two pairs. The loop starts at 2, so m is never below 1
        // when it stops here.
        if (Buckling_Ytop(i) * Buckling_Ytop(1) <= 0.0) {
            m = i - 1;
            break;
        }
    }
    buckling_values.i_Buckling_Fitted = m;
    const int d = m - 1;
    if (d < 2) return;  // no slope through fewer than two pairs

    Fit_X.fill(0.0);
    Fit_R.fill(0.0);
    double x_mean = 0.0, r_mean = 0.0;
    // Trial 1 is skipped because its x is 0, and at zero thrust its ratio would be 0 / 0.
    for (int j = 2; j <= m; ++j) {
        Fit_X(j - 1) = Buckling_Ytop(j) - Buckling_Ytop(1);
        Fit_R(j - 1) = Fit_X(j - 1) / Buckling_Thrust(j);
        x_mean += Fit_X(j - 1);
        r_mean += Fit_R(j - 1);
    }
    x_mean /= d;
    r_mean /= d;
    double Sxr = 0.0, Sxx = 0.0, Srr = 0.0;
    for (int p = 1; p <= d; ++p) {
        Sxr += (Fit_X(p) - x_mean) * (Fit_R(p) - r_mean);
        Sxx += (Fit_X(p) - x_mean) * (Fit_X(p) - x_mean);
        Srr += (Fit_R(p) - r_mean) * (Fit_R(p) - r_mean);
    }
    double a = Sxr / Sxx;
    double b = r_mean - a * x_mean;
    // When all x are equal, Sxr / Sxx is 0 / 0. b was computed from that same a and is then not a
    // number either, so both return to their starting values, 0 and 1.
    if (std::isnan(a)) a = 0.0;
    if (std::isnan(b)) b = 1.0;
    buckling_values.Buckling_Fit_A = a;
    buckling_values.Buckling_Fit_B = b;
    // No positive slope, no asymptote: the fit estimates no capacity.
    buckling_values.Buckling_Fit_Capacity = (a > 0.0) ? 1.0 / a : 0.0;
    // The correlation coefficient; the factors of d cancel, leaving Sxr / sqrt(Sxx * Srr). With
    // just two pairs the line passes through both, so a square near 1 then says nothing about the
    // quality of the fit. Equal ratios make Srr zero, and the result is set to 0.
    const double R = Sxr / (d * std::sqrt(Sxx / d) * std::sqrt(Srr / d));
    buckling_values.Buckling_R_Squared = std::isnan(R) ? 0.0 : R * R;
}

// Runs the trials first and writes the results afterwards. The input case count is held at 20
// meanwhile and put back at the end of the full path; the early returns leave it at 20.
void Pile_Buckling_Analysis() {
    const int kept_cases = loading_values.i_Number_of_Input_Load_Cases;
    loading_values.i_Number_of_Input_Load_Cases = 20;
    Limit_To_Axial_Capacity();
    const double P_max = other_blocks_values.Buckling_Max_Axial;
    const int n = other_blocks_values.i_Buckling_Points;

    buckling_values.i_Buckling_Recorded = 0;
    for (int k = 1; k <= n; ++k) {
        const Trial_End end = Run_Trial(k, fn_Buckling_Trial_Thrust(k, n, P_max));
        // Leaves before the heading is written, so a stopped analysis puts no partial result table
        // on the report.
        if (end == Trial_End::Stop) return;
        if (end == Trial_End::End_Trials) break;
    }
    const int m0 = buckling_values.i_Buckling_Recorded;

    Write_Centered("Results of Pile Buckling Analysis");
    Rep << "Maximum Compression Loading for Pile Buckling Analysis = ";
    Write_Real_Value(P_max, 12);
    Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
    Rep.End_Line();
    Rep.Line();
    Write_Head_Condition();

    if (m0 < 1) {
        Report_No_Recorded_Trial();
        return;  // the case count stays at 20
    }
    Write_Trial_Table(m0);
    Write_Moment_Share(m0);
    // The order matters: the fit sets the fitted count and parameters, the next call reads them
    // and chooses the capacity, and the plot records need both.
    Fit_Buckling_Curve(m0);
    Write_Fit_And_Limits(P_max);
    Write_Plot_Records();
    loading_values.i_Number_of_Input_Load_Cases = kept_cases;
}

// The starting values of control/buckling.hpp, put back at the start of every call.
Buckling_Values buckling_values;
// Covers the values struct alone. The fit tables carry Static_Storage, so they enlist themselves
// when touched and are put back separately.
static const Run_State_Entry buckling_entry{[] { buckling_values = Buckling_Values{}; }};

}  // namespace varek
