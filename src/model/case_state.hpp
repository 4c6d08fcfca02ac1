// State of the load case being analysed: the pile-head condition, the axial load,
// the tip shear and the convergence measures of the iteration.
//
// The case loop sets these at the start of every case; the pile solver, the nodal
// results, the equilibrium check and the analysis drivers read and update them.
// (The case number itself, i_Current_Load_Case, is a run-level value.)
#pragma once

namespace varek {

// Pile-head condition types.
inline constexpr int i_BC_Shear_Moment = 1;
inline constexpr int i_BC_Shear_Slope = 2;
inline constexpr int i_BC_Shear_Rotational_Stiffness = 3;
inline constexpr int i_BC_Deflection_Moment = 4;
inline constexpr int i_BC_Deflection_Slope = 5;

struct Case_State_Values {
    int i_Type_BC = 0;   // 1 to 5, above
    double Pt_BC = 0.0;  // head shear (computed head shear written back for types 4 and 5)
    double Mt_BC = 0.0;  // head moment (computed head moment written back for types 2, 3 and 5)
    double Yt_BC = 0.0;  // head deflection
    double St_BC = 0.0;  // head slope
    double Kt_BC = 0.0;  // rotational restraint, moment per radian of slope

    double Axial_Load = 0.0;  // compression positive
    double V_Tip = 0.0;       // tip shear of the last solution; 0 at the start of every case

    // Distributed-load profile of the case: the case number with "UseDistributedLoading ALL",
    // else 0 (the common profile).
    int i_DistLoad_Case = 0;

    // Convergence measures of the last solution.
    double dYmax = 0.0;           // largest absolute change of nodal deflection
    int i_Node_dYmax = 0;         // its node
    double Delta_dYmax = 0.0;     // |dYmax - dYmax of the previous iteration|
    double dYmax_Previous = 0.0;  // dYmax of the previous iteration
    double dYmax_Min = 0.0;       // smallest dYmax met in the iterations of the case

    // The pile-head stiffness cases: the case being solved and whether they are running
    // (the nodal results then take a specified head slope from that case's slot).
    int i_Kmatrix_Case = 0;
    bool b_Kmatrix_Active = false;

    // The trial of a pile-length study being solved (0 outside one), for the error
    // blocks that name where they arose.
    int i_Length_Trial = 0;

    // Largest combined stress along the pile; cleared before every solution. (The largest
    // moment and shear, M_Max_Abs and V_Max_Abs, live with the case results of the report.)
    double Stress_Max = 0.0;
};
extern Case_State_Values case_state_values;

}  // namespace varek
