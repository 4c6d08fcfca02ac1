// Segment equilibrium: change of shear against the lateral force, change of moment
// against shear, lateral force and axial load.
#include "model/equilibrium.hpp"

#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/nodal_results.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"

namespace varek {

// Checks a solved pile segment by segment, comparing the shear and moment carried from one node to
// the next with the lateral forces and axial load between them. Verify_Pile_Equilibrium is called
// with rising i and leaves in equilibrium_values the shear and moments that the next call starts
// from, along with the largest imbalances so far. The call for i = N + 1 closes the balance at the
// tip and passes to Write_Outcome, which compares the moment imbalance with a limit and writes a
// confirmation or the warnings.
Equilibrium_Values equilibrium_values;
// Puts the carried shear, moments and maxima back to their defaults as one assignment, so a field
// added to Equilibrium_Values is covered too.
static const Run_State_Entry equilibrium_entry{[] { equilibrium_values = Equilibrium_Values{}; }};

namespace {

// Lateral force per length at node j: applied load less soil reaction.
double Lateral_Force(int j) { return Q_Node_Load(j) - Es_Node(j) * Y_Node(j); }

// Both unit texts are trimmed so that trailing blanks leave no gap before the dash or after the
// unit.
std::string Moment_Unit() {
    return std::string(fmt::Trim_Right(writers_values.Unit_Deflection)) + writers_values.Unit_Dash +
           std::string(fmt::Trim_Right(writers_values.Unit_Force));
}

// Compares magnitudes but stores the signed value: with -5 held, 4 is ignored and 6 replaces it.
// On a tie the earlier node stays.
void Keep_Largest(double value, double& largest, int& node, int i) {
    if (std::fabs(value) > std::fabs(largest)) {
        largest = value;
        node = i;
    }
}

// The heading is passed in because its wording differs between the unit systems; the body is
// shared. The maxima are read from equilibrium_values, so the last segment must have been entered
// first.
void Write_Message_Warning(std::string_view heading) {
    Msg.Blank_Lines(2);
    Msg.Line(heading);
    Msg.Line();
    Msg.Line("Force and moment imbalances may be too large for a good solution.");
    Msg.Line();
    Msg.Line("The cause of the imbalance may be due to extreme changes in magnitude");
    Msg.Line("of nonlinear bending stiffness within three nodal points of the top of the pile");
    Msg.Line("which may affect the finite difference computation of shear force.");
    Msg.Line();
    Msg.Line("Please examine curves and printed output for deflection, moment, shear force,");
    Msg.Line("and number of iterations to determine if computed values are reasonable.");
    Msg.Line("If the shear force shows large changes, increase the number of nodal points");
    Msg.Line("(pile increments) and repeat the analysis.");
    Msg.Line();
    Msg << "Maximum internal moment imbalance for pile solution         = "
        << fmt::ES(12, 5, equilibrium_values.Moment_Imbalance_Max) << fmt::X(1) << Moment_Unit() << " at node "
        << fmt::I0(equilibrium_values.i_Node_Max_Moment_Imbalance);
    Msg.End_Line();
    Msg << "Maximum internal lateral force imbalance for pile  solution = "
        << fmt::ES(12, 5, equilibrium_values.Force_Imbalance_Max) << fmt::X(1) << writers_values.Unit_Force
        << " at node " << fmt::I0(equilibrium_values.i_Node_Max_Force_Imbalance);
    Msg.End_Line();
}

void Write_Report_Warning_USCS() {
    Rep.Blank_Lines(2);
    Rep.Line("**** Warning - POSSIBLE Solution ERROR 5501 ****");
    Rep.Line();
    Rep.Line("Problem: The force and moment imbalances may be too large for a good solution.");
    Rep.Line();
    Rep.Line("The cause of the imbalance may be due to extreme changes in magnitude");
    Rep.Line("of nonlinear bending stiffness within three nodal points of the top of the pile");
    Rep.Line("which may affect the finite difference computation of shear force.");
    Rep.Line();
    Rep.Line("Solution: Please examine curves and printed output for deflection, moment, ");
    Rep.Line("shear force, and number of iterations to determine if computed values are ");
    Rep.Line("reasonable. If the shear force shows large changes, increase the number of ");
    Rep.Line("pile increments and repeat the analysis.");
    Rep.Line();
    Rep << "Maximum internal moment imbalance for pile        = ";
    Write_Real_Value(equilibrium_values.Moment_Imbalance_Max, 12);
    Rep << fmt::X(1) << Moment_Unit();
    Rep.End_Line();
    Rep << "Maximum internal lateral force imbalance for pile = ";
    Write_Real_Value(equilibrium_values.Force_Imbalance_Max, 12);
    Rep << fmt::X(1) << writers_values.Unit_Force;
    Rep.End_Line();
}

// Wording and blank lines differ from the USCS block, so merging the two would change the report
// text.
void Write_Report_Warning_SI() {
    Rep.Blank_Lines(2);
    Rep.Line("**** Warning - Possible Solution Error 5501 ****");
    Rep.Line();
    Rep.Line("Force and moment imbalances may be too large for a good solution.");
    Rep.Line();
    Rep.Line("The cause of the imbalance may be due to extreme changes in magnitude");
    Rep.Line("of nonlinear bending stiffness within the top three nodal points of the pile");
    Rep.Line("which may affect the finite difference computation of shear force.");
    Rep.Line();
    Rep.Line("Please examine curves and printed output for deflection, moment, shear force,");
    Rep.Line("and number of iterations to determine if computed values are reasonable.");
    Rep.Line("If the shear force shows large changes, increase the number of nodal points");
    Rep.Line("(pile increments) and repeat the analysis.");
    Rep.Line();
    Rep << "Maximum internal moment imbalance for pile        = ";
    Write_Real_Value(equilibrium_values.Moment_Imbalance_Max, 12);
    Rep << fmt::X(1) << Moment_Unit();
    Rep.End_Line();
    Rep.Line();
    Rep << "Maximum internal lateral force imbalance for pile = ";
    Write_Real_Value(equilibrium_values.Force_Imbalance_Max, 12);
    Rep << fmt::X(1) << writers_values.Unit_Force;
    Rep.End_Line();
    Rep.Line();
}

void Write_Outcome(int report) {
    const bool si = options_values.IUNITS == i_Units_SI;
    // The limit is in the moment unit of the run, hence one figure per unit system.
    const double limit = si ? 0.00011298 : 1.0;
    // Only the moment imbalance decides the outcome; the force imbalance is printed in the
    // warnings but not tested.
    const bool within = std::fabs(equilibrium_values.Moment_Imbalance_Max) <= limit;
    if (within) {
        if (!options_values.b_PrintSummaryOnly && !options_values.b_ComputeKmatrix) {
            Rep.Line();
            Rep.Line("Output Verification: Computed forces and moments are within specified convergence limits.");
            Rep.Line();
        }
        return;
    }
    // The report argument silences the warnings only; the confirmation above depends on the
    // options instead.
    if (report != 1) return;
    if (si) {
        Write_Message_Warning("**** Warning - Possible Solution Error 550 ****");
        Write_Report_Warning_SI();
    } else {
        Write_Report_Warning_USCS();
        Write_Message_Warning("**** Warning - POSSIBLE Solution ERROR 550 ****");
    }
}

}  // namespace

// The first call is i = 3, and i must then rise by one to N + 1. Before each call up to N,
// M_Cur_Node must hold the moment at node i; before the first, M_Head must hold the moment at node
// 2. Starting again at 3 does not clear the maxima.
void Verify_Pile_Equilibrium(int& i, int report) {
    const int N = nodes_values.i_Number_of_Nodes;
    const double h = nodes_values.Increment_Length;
    const double P = case_state_values.Axial_Load;
    auto y = [](int m) { return Y_Node(m); };

    if (i <= 3) {
        // The check starts at the head: its slope, its shear and its moment.
        const double R1 = EI_Node(1);
        const double S1 = (y(2) - nodes_values.Y_Head_Imag_1) / (2.0 * h);
        // Central difference for the third derivative of deflection at node 1, reaching over the
        // two imaginary nodes above the head, times the stiffness there; P * S1 adds the axial
        // load's share on the sloping pile.
        const double V1 = R1 * (y(3) - 2.0 * y(2) + 2.0 * nodes_values.Y_Head_Imag_1 - nodes_values.Y_Head_Imag_2) /
                              (2.0 * h * h * h) +
                          P * S1;
        equilibrium_values.V_Previous = V1;
        equilibrium_values.M_Before_Previous = case_state_values.Mt_BC;
    }

    // Shear and moment of the evaluation point i - 1; at the tip both are zero.
    double V = 0.0, M = 0.0, M_Next = 0.0;
    // For i = N + 1 there is no node i to difference with, so V, M and M_Next stay zero.
    if (i <= N) {
        const double dMdx = (nodal_results_values.M_Cur_Node - equilibrium_values.M_Before_Previous) / (2.0 * h);
        const double S = (y(i) - y(i - 2)) / (2.0 * h);
        // With moments 100 and 140 at nodes i - 2 and i, h = 10, P = 1000 and S = 0.001, V = 40 /
        // 20 + 1 = 3.
        V = dMdx + P * S;
        M = equilibrium_values.M_Head;
        M_Next = nodal_results_values.M_Cur_Node;
    }

    // Trapezoidal load between nodes i - 2 and i - 1. Shears of 100 and 80 with a lateral force of
    // -2 at both nodes and h = 10 give 100 - 80 - 20 = 0, a balanced segment.
    double force = equilibrium_values.V_Previous - V + (Lateral_Force(i - 2) + Lateral_Force(i - 1)) * h / 2.0;
    // V was left at zero for the tip, so the tip shear of the solution is taken off here.
    if (i == N + 1) force -= case_state_values.V_Tip;
    // Moments about node i - 1: the force at node i - 2 is taken as uniform over the segment, with
    // a lever arm of h / 2, and P acts on the difference in deflection.
    const double moment = (equilibrium_values.V_Previous + Lateral_Force(i - 2) * h / 2.0) * h +
                          P * (y(i - 2) - y(i - 1)) + equilibrium_values.M_Before_Previous - M;

    Keep_Largest(moment, equilibrium_values.Moment_Imbalance_Max, equilibrium_values.i_Node_Max_Moment_Imbalance, i);
    Keep_Largest(force, equilibrium_values.Force_Imbalance_Max, equilibrium_values.i_Node_Max_Force_Imbalance, i);

    // Shifts the window down one node, after both imbalances have used the old values: the moments
    // at i - 1 and i and the shear at i - 1 become the next call's values at i - 2, i - 1 and i -
    // 2.
    equilibrium_values.M_Before_Previous = M;
    equilibrium_values.M_Head = M_Next;
    equilibrium_values.V_Previous = V;

    if (i == N + 1) Write_Outcome(report);
}

}  // namespace varek
