// Finite-difference pile equations: reduction from the tip, head system, back-substitution.
#include "control/pile_equations.hpp"

#include <algorithm>
#include <cmath>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "model/case_state.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"

namespace varek {

namespace {

// The node count the difference equations need (the head rows reach node 4) and the
// room of the node arrays (slot N + 1 is the imaginary node below the tip).
bool Node_Count_Is_Sound(int n) { return n >= 5 && n <= i_Max_Nodes; }

void Write_Node_Count_Error(Channel& ch, int n) {
    ch.Blank_Lines(2);
    ch.Line("**** Runtime Error No. 12 ****");
    ch.Line();
    ch << "Problem:  The pile equations cannot be formed for " << fmt::I0(n) << " nodes.";
    ch.End_Line();
    ch.Line("Solution: The pile must be divided into 40 to 500 increments.");
    ch.Line();
}

void Write_Small_Pivot_Block(Channel& ch, std::string_view problem, int d, Table2<double, 5, 5>& a,
                             Table<double, 5>& b, Table<double, 5>& x) {
    ch.Blank_Lines(2);
    ch.Line("**** Runtime Error No. 11 ****");
    ch.Line();
    ch.Line(problem);
    ch << "          Node number = " << fmt::I0(d);
    ch.End_Line();
    ch << "          Pivot value = " << fmt::ES(12, 5, a(d, d));
    ch.End_Line();
    ch.Line();
    ch.Line("Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    ch.Line("          Reduce the load on the pile and repeat the analysis.");
    ch.Line("          You may also consider increasing pile diameter or pile length.");
    ch.Blank_Lines(2);
    ch.Line("[A] matrix ");
    ch.Line();
    for (int r = 1; r <= 5; ++r) {
        for (int c = 1; c <= 5; ++c) {
            ch << "A[" << fmt::I0(r) << "," << fmt::I0(c) << "] = " << fmt::ES(12, 4, a(r, c)) << fmt::X(5);
        }
        ch.End_Line();
    }
    ch.Line();
    ch.Blank_Lines(2);
    ch.Line("{b} vector ");
    ch.Line();
    for (int r = 1; r <= 5; ++r) {
        ch << "b{" << fmt::I0(r) << "} = " << fmt::ES(12, 4, b(r));
        ch.End_Line();
    }
    ch.Line();
    ch.Blank_Lines(2);
    ch.Line("{x} vector ");
    ch.Line();
    for (int r = 1; r <= 5; ++r) {
        ch << "x{" << fmt::I0(r) << "} = " << fmt::ES(12, 4, x(r));
        ch.End_Line();
    }
    ch.Line();
}

// Row r of the head system from the reduced relation of node m:
// y(m) - B(m) y(m-1) + A(m) y(m-2) = F(m), its unknowns starting in column c.
void Put_Relation_Row(int r, int c, int m) {
    Head_Matrix(r, c) = 1.0;
    Head_Matrix(r, c + 1) = -Elim_Coef_Ym1(m);
    Head_Matrix(r, c + 2) = Elim_Coef_Ym2(m);
    Head_Vector_b(r) = Elim_Load_Term(m) + Elim_Tip_Term(m);
}

}  // namespace

double fn_Tip_Shear(double y) {
    // A curve needs two points to be interpolated; with fewer the tip carries no shear.
    const int n = std::min(other_blocks_values.i_Tip_Shear_Points, Y_Tip_Shear.upper);
    if (n < 2) return 0.0;
    const double u = std::fabs(y);
    double v = V_Tip_Shear(n);
    for (int j = 2; j <= n; ++j) {
        if (u <= Y_Tip_Shear(j)) {
            const double dy = Y_Tip_Shear(j) - Y_Tip_Shear(j - 1);
            if (dy == 0.0) {
                v = V_Tip_Shear(j);
            } else {
                v = V_Tip_Shear(j - 1) + (V_Tip_Shear(j) - V_Tip_Shear(j - 1)) / dy * (u - Y_Tip_Shear(j - 1));
            }
            break;
        }
    }
    return std::copysign(std::fabs(v), y);
}

void Gauss_Solver(Table2<double, 5, 5>& a, Table<double, 5>& b, Table<double, 5>& x, int& n) {
    for (int d = 1; d <= n - 1; ++d) {
        if (std::fabs(a(d, d)) < 1e-50) {
            Write_Small_Pivot_Block(Rep, "Problem:  Solution failed due to small pivot value in Gauss solver.", d,
                                    a, b, x);
            Write_Small_Pivot_Block(Msg, "Problem:  Solution failed due to small pivot value.", d, a, b, x);
            Error_Stop("RUN00011", 211);
            return;
        }
        for (int r = d + 1; r <= n; ++r) {
            if (a(r, d) == 0.0) continue;
            const double f = a(r, d) / a(d, d);
            for (int j = d + 1; j <= n; ++j) a(r, j) -= f * a(d, j);
            b(r) -= f * b(d);
        }
    }
    x(n) = b(n) / a(n, n);
    for (int r = n - 1; r >= 1; --r) {
        double sum = 0.0;
        for (int j = r + 1; j <= n; ++j) sum += a(r, j) * x(j);
        x(r) = (b(r) - sum) / a(r, r);
    }
}

void Solve_Pile_Equations(int& iteration) {
    const int N = nodes_values.i_Number_of_Nodes;
    if (!Node_Count_Is_Sound(N)) {
        Write_Node_Count_Error(Rep, N);
        Write_Node_Count_Error(Msg, N);
        Error_Stop("RUN00012", 212);
        return;
    }
    if (iteration == 1) case_state_values.dYmax_Previous = 0.0;

    const double h = nodes_values.Increment_Length;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    const double Ph = case_state_values.Axial_Load * h2;

    // The second node carries the head's stiffness.
    EI_Node(2) = EI_Node(1);
    const double R1 = EI_Node(1);

    // R(m) with the head's stiffness above node 1 and the tip's below node N.
    // The nodal values are only read here (as const tables, which a read does not touch).
    const Node_Array& EI = EI_Node;
    const Node_Array& Es = Es_Node;
    const Node_Array& Q = Q_Node_Load;
    auto R = [&](int m) {
        if (m < 1) return R1;
        if (m > N) return EI(N);
        return EI(m);
    };
    auto k = [&](int m) { return Es(m) * h4; };
    auto q = [&](int m) { return Q(m) * h4; };

    // Tip shear from the tip deflection of the previous iteration.
    double Vt = 0.0;
    if (options_values.b_UseTipShear) Vt = fn_Tip_Shear(Y_Node(N));
    case_state_values.V_Tip = Vt;

    // Reduction from the tip upward.
    {
        const int m = N;
        const double D = k(m) + R(m) + R(m - 1) - 2.0 * Ph;
        Elim_Coef_Ym2(m) = (R(m) + R(m - 1)) / D;
        Elim_Coef_Ym1(m) = 2.0 * (R(m) + R(m - 1) - Ph) / D;
        Elim_Load_Term(m) = q(m) / D;
        Elim_Tip_Term(m) = -2.0 * Vt * h3 / D;
    }
    {
        const int m = N - 1;
        const double An = Elim_Coef_Ym2(N);
        const double Bn = Elim_Coef_Ym1(N);
        const double D = k(m) + R(m - 1) + 4.0 * R(m) - 2.0 * Ph - Bn * (2.0 * R(m) - Ph);
        Elim_Coef_Ym2(m) = R(m - 1) / D;
        Elim_Coef_Ym1(m) = (2.0 * R(m - 1) + 2.0 * R(m) * (1.0 - An) - Ph * (1.0 - An)) / D;
        Elim_Load_Term(m) = (q(m) + (2.0 * R(m) - Ph) * Elim_Load_Term(N)) / D;
        Elim_Tip_Term(m) = ((2.0 * R(m) - Ph) * Elim_Tip_Term(N)) / D;
    }
    for (int m = N - 2; m >= 1; --m) {
        const double A1 = Elim_Coef_Ym2(m + 1), B1 = Elim_Coef_Ym1(m + 1);
        const double A2 = Elim_Coef_Ym2(m + 2), B2 = Elim_Coef_Ym1(m + 2);
        const double t = 2.0 * R(m) + (2.0 - B2) * R(m + 1) - Ph;
        const double D = (2.0 * R(m) - Ph) * (2.0 - B1) + k(m) + R(m - 1) + (1.0 - A2 - B1 * (2.0 - B2)) * R(m + 1);
        Elim_Coef_Ym2(m) = R(m - 1) / D;
        Elim_Coef_Ym1(m) =
            (2.0 * (R(m) + R(m - 1)) - (1.0 - A1) * Ph - (2.0 * R(m) + (2.0 - B2) * R(m + 1)) * A1) / D;
        Elim_Load_Term(m) = (q(m) + t * Elim_Load_Term(m + 1) - R(m + 1) * Elim_Load_Term(m + 2)) / D;
        Elim_Tip_Term(m) = (t * Elim_Tip_Term(m + 1) - R(m + 1) * Elim_Tip_Term(m + 2)) / D;
    }

    // Head system: the two head conditions with the relations of the top nodes.
    Head_Matrix.fill(0.0);
    Head_Vector_b.fill(0.0);
    int order = 5;
    if (case_state_values.i_Type_BC == i_BC_Deflection_Moment || case_state_values.i_Type_BC == i_BC_Deflection_Slope) {
        // Unknowns y(2), y(1), y(0), y(-1).
        order = 4;
        if (case_state_values.i_Type_BC == i_BC_Deflection_Moment) {
            Head_Matrix(1, 1) = 1.0;
            Head_Matrix(1, 2) = -2.0;
            Head_Matrix(1, 3) = 1.0;
            Head_Vector_b(1) = case_state_values.Mt_BC * h2 / R1;
        } else {
            Head_Matrix(1, 1) = 1.0;
            Head_Matrix(1, 3) = -1.0;
            Head_Vector_b(1) = 2.0 * h * case_state_values.St_BC;
        }
        Head_Matrix(2, 2) = 1.0;
        Head_Vector_b(2) = case_state_values.Yt_BC;
        Put_Relation_Row(3, 1, 2);
        Put_Relation_Row(4, 2, 1);
    } else {
        // Unknowns y(3), y(2), y(1), y(0), y(-1).
        const double c = 2.0 - Ph / R1;
        Head_Matrix(1, 1) = 1.0;
        Head_Matrix(1, 2) = -c;
        Head_Matrix(1, 4) = c;
        Head_Matrix(1, 5) = -1.0;
        Head_Vector_b(1) = 2.0 * case_state_values.Pt_BC * h3 / R1;
        Put_Relation_Row(2, 1, 3);
        Put_Relation_Row(3, 2, 2);
        if (case_state_values.i_Type_BC == i_BC_Shear_Slope) {
            Head_Matrix(4, 2) = 1.0;
            Head_Matrix(4, 4) = -1.0;
            Head_Vector_b(4) = 2.0 * h * case_state_values.St_BC;
        } else if (case_state_values.i_Type_BC == i_BC_Shear_Rotational_Stiffness) {
            Head_Matrix(4, 2) = 1.0 - h * case_state_values.Kt_BC / (2.0 * R1);
            Head_Matrix(4, 3) = -2.0;
            Head_Matrix(4, 4) = 1.0 + h * case_state_values.Kt_BC / (2.0 * R1);
            Head_Vector_b(4) = 0.0;
        } else {
            Head_Matrix(4, 2) = 1.0;
            Head_Matrix(4, 3) = -2.0;
            Head_Matrix(4, 4) = 1.0;
            Head_Vector_b(4) = case_state_values.Mt_BC * h2 / R1;
        }
        Put_Relation_Row(5, 3, 1);
    }
    Gauss_Solver(Head_Matrix, Head_Vector_b, Head_Vector_x, order);
    if (errors_values.i_Error_Number > 0) return;

    // Keep the previous deflections for the change measure until each node is replaced.
    double change_max = 0.0;
    int node_max = 0;
    bool change_is_nan = false;
    auto Record_Change = [&](int m, double y_new) {
        const double change = std::fabs(y_new - Y_Node(m));
        if (std::isnan(change)) change_is_nan = true;
        if (node_max == 0 || change > change_max) {
            change_max = change;
            node_max = m;
        }
        Y_Node(m) = y_new;
    };

    const int s = order == 5 ? 1 : 0;  // offset of y(2) among the unknowns
    Record_Change(1, Head_Vector_x(s + 2));
    Record_Change(2, Head_Vector_x(s + 1));
    nodes_values.Y_Head_Imag_1 = Head_Vector_x(s + 3);
    nodes_values.Y_Head_Imag_2 = Head_Vector_x(s + 4);

    for (int m = 3; m <= N; ++m) {
        const double F = Elim_Load_Term(m) + Elim_Tip_Term(m);
        Record_Change(m, F + Elim_Coef_Ym1(m) * Y_Node(m - 1) - Elim_Coef_Ym2(m) * Y_Node(m - 2));
    }

    // A deflection that is not a number anywhere makes the change measure not a number,
    // so the iteration's not-a-number test sees it.
    case_state_values.dYmax = change_is_nan ? std::nan("") : change_max;
    case_state_values.i_Node_dYmax = node_max <= 2 ? 2 : node_max;
    case_state_values.Delta_dYmax = std::fabs(case_state_values.dYmax - case_state_values.dYmax_Previous);
    case_state_values.dYmax_Previous = case_state_values.dYmax;

    Y_Node(N + 1) = 2.0 * Y_Node(N) - Y_Node(N - 1);
}

}  // namespace varek
