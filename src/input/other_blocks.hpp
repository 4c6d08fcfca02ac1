// Tables of the smaller input blocks: title, tip-shear curve, pile batter and ground
// slope, p-y modifiers (group effect), soil movements, depths of printed p-y curves,
// and the controls of the stiffness-matrix, push-over and buckling analyses.
//
// The readers are declared in input/blocks.hpp. The count of p-y modifier rows,
// i_Num_PY_Modifiers, belongs to the option set (input/options.hpp).
#pragma once

#include <string>

#include "common/tables.hpp"
#include "input/table_ranges.hpp"

namespace varek {

inline constexpr int Max_Tip_Shear_Points = 100;
inline constexpr int Max_PY_Modifiers = 80;
inline constexpr int Max_Soil_Move_Rows = 100;
inline constexpr int Max_Soil_Move_Profiles = 100;  // one per load case, besides profile 0
inline constexpr int Max_PY_Output_Depths = 100;
inline constexpr int Max_PY_Output_Y_Values = 50;
inline constexpr int Max_Analysis_Points = 101;     // stiffness points, push-over steps, buckling loads

// --- "TITLE" -----------------------------------------------------------------------
inline Table<std::string, 5> Title_Line{Static_Storage};  // lines as read, at most 256 characters

inline Table<double, Max_Tip_Shear_Points> Y_Tip_Shear{Static_Storage};  // displacement
inline Table<double, Max_Tip_Shear_Points> V_Tip_Shear{Static_Storage};  // shear force

// --- "GROUPEFF" / "GROUP EFFECT FACTORS": p-y modifiers by depth ------------------
inline Table<double, Max_PY_Modifiers> X_PY_Modifier{Static_Storage};  // depth: ft -> inches; m
inline Table<double, Max_PY_Modifiers> P_Multiplier{Static_Storage};
inline Table<double, Max_PY_Modifiers> Y_Multiplier{Static_Storage};

// --- "SOIL MOVEMENTS" -----------------------------------------------------------------
// Profile 0 is the one of "UseSoilMovement ONE", profile k (1..100) that of load case k
// under "UseSoilMovement ALL". X_Soil_Move(p, k): depth of row p (ft -> inches; m);
// Y_Soil_Move(p, k): lateral soil movement (inches; m, entered in mm).
inline Table_Range<int, 0, Max_Soil_Move_Profiles> i_Soil_Move_Points{Static_Storage};
inline Table2_Range<double, 1, Max_Soil_Move_Rows, 0, Max_Soil_Move_Profiles> X_Soil_Move{Static_Storage};
inline Table2_Range<double, 1, Max_Soil_Move_Rows, 0, Max_Soil_Move_Profiles> Y_Soil_Move{Static_Storage};

// --- "DEPTHS OF PRINTED P-Y CURVES" ---------------------------------------------------
// A record of PY_Output_Rec alone (never a routine's own): its table is of static storage,
// so that the record stays all zero at load.
struct PY_Output_Record {
    double Depth = 0.0;                                             // ft -> inches; m
    Table<double, Max_PY_Output_Y_Values> Y_Value{Static_Storage};  // optional user deflections
    int i_Num_Y_Values = 0;                                         // number of user deflections
};
inline Table<PY_Output_Record, Max_PY_Output_Depths> PY_Output_Rec{Static_Storage};  // ascending by depth

inline Table<double, Max_Analysis_Points> Pushover_User_Deflection{Static_Storage};  // distribution 2

struct Other_Blocks_Values {
    // --- "TIP SHEAR": shear-resistance curve at the pile tip (inches, lbs; m, kN) -------
    int i_Tip_Shear_Points = 0;

    // --- "PILE BATTER AND SLOPE" (radians) ---------------------------------------------
    double Ground_Slope_Angle = 0.0;
    double Pile_Batter_Angle = 0.0;
    double Slope_Minus_Batter = 0.0;  // Ground_Slope_Angle - Pile_Batter_Angle

    int i_Num_PY_Output_Depths = 0;

    // --- "FOUNDATION STIFFNESS": pile-head stiffness matrix --------------------------------
    int i_Kmatrix_Method = 0;        // 0 loads of case 1, 1 displacements of case 1, 2 the values below
    int i_Kmatrix_Points = 0;        // points per matrix column, at most 101
    int i_Kmatrix_Distribution = 0;  // 0 logarithmic, 1 arithmetic
    double Kmatrix_Max_Deflection = 0.0;  // method 2 (inches; m)
    double Kmatrix_Max_Rotation = 0.0;    // method 2 (radians)
    int i_Kmatrix_Deflection_Line = 0;    // the input lines of the two values, for the check after END
    int i_Kmatrix_Rotation_Line = 0;

    // --- "PILE PUSHOVER ANALYSIS DATA" -------------------------------------------------
    int i_Pushover_Fixity = 0;        // 0 free head, 1 fixed head, 2 both
    int i_Pushover_Distribution = 0;  // 0 logarithmic, 1 arithmetic, 2 the list below
    int i_Pushover_Points = 0;        // pile-head deflections u, at most 101
    double Pushover_Max_Deflection = 0.0;
    double Pushover_Min_Deflection = 0.0;
    double Pushover_Axial_Load = 0.0;

    // --- "PILE BUCKLING ANALYSIS DATA" --------------------------------------------------
    int i_Buckling_Head_Condition = 0;  // 0 shear and moment, 1 shear and slope, 2 shear and rotational stiffness
    int i_Buckling_Points = 0;          // trials, at most 101
    double Buckling_Shear = 0.0;
    double Buckling_Moment = 0.0;
    double Buckling_Slope = 0.0;
    double Buckling_Rot_Stiffness = 0.0;
    double Buckling_Max_Axial = 0.0;
};
extern Other_Blocks_Values other_blocks_values;

}  // namespace varek
