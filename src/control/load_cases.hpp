// The load cases of a pile run and their nonlinear iteration.
#pragma once

namespace varek {

// Runs load cases 1..i_Number_of_Load_Cases; L0 is the pile length, put back into
// Pile_Length at the start of every case. Each case is set up, iterated to
// convergence and reported; a case that does not converge writes its diagnosis and
// stops the run with runtime error 10. Ends the run through i_Error_Number.
void Run_Load_Cases(double L0);

// --- Pieces of the case set-up and iteration ------------------------------------------
// The load cases use them, and so do the optional analyses (stiffness matrix,
// push-over, buckling, pile length), each in its own order with its own differences.

// Places the N = n + 1 nodes of a pile of length L (Pile_Length, Increment_Length,
// depths along the axis and vertical) with the pile properties at every node:
// EI_Node, and EI_Node_Table when `table_ei`, from EI_at_Depth; with
// `distributed_loads` and conventional input, Q_Node_Load from profile i_DistLoad_Case.
// The tip lies exactly at L.
void Place_Case_Nodes(double L, bool distributed_loads, bool table_ei);

// Maps the nodes to the sections and the layers and, for LRFD input, forms the
// distributed loads of the load types.
void Map_Case_Nodes();

// Soil movement of the given profile at the nodes, when that profile has two rows or more.
void Set_Soil_Movement_Profile(int profile);

// Moduli before the first solution: 0 above the ground surface, else 50000, and the
// pre-pass of the "Vuggy LS" layers and, with `massive_rock`, of the "MassRock" layers.
// Ends through i_Error_Number.
void Rock_Pre_Pass(bool massive_rock);

// The two halves of the set-up of load case lc, between which the case names itself on
// the run-message file. A trial of the case's pile-length study is set up as the case
// itself, so that it is the pile cut to its length run alone.
//
// Places the pile of length L with its nodal loads, maps it and takes the soil movement
// of the case. A `trial` also starts from what a run of the pile cut to L starts from:
// the node capacities of elastic-plastic sections at its own nodes and no deflection of
// the imaginary nodes above the head.
void Place_Load_Case(int lc, double L, bool trial);
// No deflection, the LRFD nodal loads, the rock pre-pass, the head condition, the initial
// bending stiffness (pile analysis) and the initial moduli. A `trial` leaves the
// "MassRock" layers out of the pre-pass: the initial moduli replace theirs. Ends through
// i_Error_Number; an error of the initial moduli is left for the first solution to end
// the case.
void Start_Load_Case(int lc, bool trial);

// The pile of a stiffness case or push-over step, loaded at the head only: nodes and
// properties at Pile_Length without nodal loads, the maps, soil-movement profile 0,
// no deflection, and the first moduli of Rock_Pre_Pass without the "MassRock" layers.
// Ends through i_Error_Number.
void Set_Up_Pile_For_Head_Loading();

// i_Type_BC := type and the two head values of that type (Pt_BC, Mt_BC, Yt_BC, St_BC,
// Kt_BC as the type names them); a type outside 1..5 sets neither value.
void Set_Head_Values(int type, double value1, double value2);

// Head condition, axial load and V_Tip := 0 of load case lc (its LRFD combination in
// LRFD runs).
void Set_Head_Condition(int lc);

// Nodal bending stiffness at Axial_Load (kips in US customary runs), whatever the
// analysis type. Ends through i_Error_Number.
void Take_Nodal_EI();

// The p-y update of every layer after a solution.
void Update_Soil_Moduli();

// How an iteration ended.
enum class Case_Iteration {
    Converged,          // |dYmax| within the tolerance after the fifth iteration
    Excess_Deflection,  // not converged and the head deflection at or beyond the limit
    Limit_Reached,      // every iteration used without convergence
    Not_A_Number,       // the head deflection or dYmax is not a number
    Stopped,            // a called service set the error number
};

struct Iteration_Rules {
    int excess_after = 10;          // the excess-deflection test applies from iteration excess_after + 1
    bool test_not_a_number = true;
    bool ei_whatever_type = true;   // false: the bending stiffness follows the tables only in a pile analysis
    void (*after_solution)(int it) = nullptr;  // called after each sound solution, before the tests
};

// The causes of runtime error 28 that are usually met, and what to check, at the end of
// its block on the report (load case, stiffness matrix and pushover alike).
void Write_Not_A_Number_Causes();

// Solves and updates the current pile until one of the endings above. `it` is the
// iteration of the ending (the limit itself when every iteration was used). Nothing is
// reported: the caller writes what its ending means.
Case_Iteration Iterate_Case(const Iteration_Rules& rules, int& it);

// Position of the axial thrust P (section force units) in Thrust_List: 1 at or below
// the first entry, the count at or above the last, else the j with
// Thrust_List (j) <= P < Thrust_List (j + 1); 0 when the list is empty.
int fn_Thrust_Index(double P);

// The estimated number of iterations a case needs, |L + (d - t) / delta|, truncated
// to an integer in K (the largest 64-bit integer when beyond it). False, with K = 0,
// when the estimate is not a finite number.
bool fn_Iteration_Estimate(int L, double t, double d, double delta, long long& K);

// The diagnosis of a case that did not converge, on the report: the estimated number
// of iterations and the advice on the iterations limit L and the tolerance t that
// follows from it and from the last change d and its change delta.
void Write_Convergence_Diagnosis(int L, double t, double d, double delta);

}  // namespace varek
