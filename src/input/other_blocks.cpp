// The smaller input blocks: title, tip shear, batter and slope, p-y modifiers, soil
// movements, printed p-y depths, and the stiffness, push-over and buckling controls.
#include "input/other_blocks.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "input/block_checks.hpp"
#include "input/blocks.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Same_Depth_Tolerance = 1.0e-6;  // in the units of the file

// Soil-movement profiles need 2 to 100 rows (input error 53).
bool Check_Soil_Move_Count(int m) {
    if (m >= 2 && m <= Max_Soil_Move_Rows) return true;
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 53 ****");
        ch->Line();
        *ch << "Number of lines specified for soil movement data = " << fmt::I0(m);
        ch->End_Line();
        ch->Line("The number of lines of soil movement data cannot be less than 2 or exceed 100.");
        ch->Line();
    }
    Error_Stop("INP00053", 153);
    return false;
}

// One soil-movement profile k: its count record and rows; SI movements are entered in mm.
bool Read_Soil_Move_Profile(int k) {
    int m = 0;
    if (!Read_Record({m})) return false;
    if (m <= Max_Soil_Move_Rows) i_Soil_Move_Points(k) = m;  // kept as read, within the table
    if (!Check_Soil_Move_Count(m)) return false;
    Counted_Records counted("rows of a soil-movement profile", m);
    for (int p = 1; counted.Reading(p); ++p) {
        int row = 0;
        if (!Read_Record({row, X_Soil_Move(p, k), Y_Soil_Move(p, k)})) return false;
        if (options_values.IUNITS == i_Units_SI) Y_Soil_Move(p, k) /= 1000.0;
    }
    return true;
}

// A count above the announced largest number of points of an analysis: the block's
// own lines on the report. The analyses size their tables by these counts, so a count
// beyond the room is never stored.
void Write_Too_Many_Points(const char* problem, int count) {
    Rep.Line("**** INPUT ERROR ****");
    Rep.Line();
    Rep << problem << fmt::I0(count) << " and exceeds the maximum of " << fmt::I0(Max_Analysis_Points);
    Rep.End_Line();
}

bool Fits_Analysis_Tables(int count) { return count >= 0 && count <= Max_Analysis_Points; }

}  // namespace

void Read_Title() {
    Msg.Line("Reading title data");
    for (int i = 1; i <= 5; ++i)
        if (!Read_Input_Line(Title_Line(i))) return;
}

void Read_Tip_Shear() {
    int n = 0;
    if (!Read_Record({n})) return;
    if (!Check_Count("points of the tip shear curve", n, 0, Max_Tip_Shear_Points)) return;
    other_blocks_values.i_Tip_Shear_Points = n;
    if (n < 1) return;
    Msg.Line("Reading tip shear data");
    Counted_Records counted("points of the tip shear curve", n);
    for (int p = 1; counted.Reading(p); ++p) {
        int point = 0;
        if (!Read_Record({point, Y_Tip_Shear(p), V_Tip_Shear(p)})) return;
    }
}

void Read_Batter_And_Slope() {
    Msg.Line("Reading pile batter and ground slope angles");
    double slope_degrees = 0.0, batter_degrees = 0.0;
    if (!Read_Record({slope_degrees})) return;
    if (!Read_Record({batter_degrees})) return;
    // A slope steeper than vertical or a pile battered beyond horizontal describes no
    // geometry, and angles of that size overflow when echoed back in degrees.
    const std::pair<const char*, double> angles[] = {{"ground slope", slope_degrees}, {"pile batter", batter_degrees}};
    for (const auto& [name, degrees] : angles) {
        if (std::fabs(degrees) < 90.0) continue;
        Write_Input_Problem(99,
                            std::string("The ") + name + " angle is " + fmt::Sci(0, 4, degrees) +
                                " degrees, not between -90 and 90 degrees.",
                            "Correct the angles of the PILE BATTER AND SLOPE block.");
        return;
    }
    other_blocks_values.Ground_Slope_Angle = slope_degrees * Pi / 180.0;
    other_blocks_values.Pile_Batter_Angle = batter_degrees * Pi / 180.0;
    other_blocks_values.Slope_Minus_Batter =
        other_blocks_values.Ground_Slope_Angle - other_blocks_values.Pile_Batter_Angle;
}

void Read_Group_Effect_Factors() {
    int n = 0;
    if (!Read_Record({n})) return;
    if (!Check_Count("p-y modifier rows", n, 0, Max_PY_Modifiers)) return;
    options_values.i_Num_PY_Modifiers = n;  // stored whatever the option
    if (!options_values.b_UsePYModifiers) return;
    Msg.Line("Reading p-y multiplier data");
    Counted_Records counted("p-y modifier rows", n);
    for (int k = 1; counted.Reading(k); ++k) {
        int row = 0;
        if (!Read_Record({row, X_PY_Modifier(k), P_Multiplier(k), Y_Multiplier(k)})) return;
    }
}

void Read_Soil_Movements() {
    if (options_values.b_UseSoilMovement_ONE) {
        Msg.Line("Reading soil movement data");
        if (!Read_Soil_Move_Profile(0)) return;
    }
    if (options_values.b_UseSoilMovement_ALL) {
        Msg.Line("Reading multiple soil movement profile data");
        const int cases = loading_values.i_Number_of_Input_Load_Cases;
        if (!Check_Count("load cases with a soil-movement profile", cases, 0, Max_Soil_Move_Profiles))
            return;
        for (int k = 1; k <= cases; ++k)
            if (!Read_Soil_Move_Profile(k)) return;
    }
}

void Read_Printed_PY_Depths() {
    // The user deflections are not read from the file: every record starts without them.
    for (PY_Output_Record& rec : PY_Output_Rec) {
        rec.Y_Value.fill(0.0);
        rec.i_Num_Y_Values = 0;
    }
    if (options_values.ib_PrintPYCurves > 0) {
        Msg.Line("Reading p-y output depths and optional y-values data");
        int n = 0;
        if (!Read_Record({n})) return;
        if (!Check_Count("depths of printed p-y curves", n, 0, Max_PY_Output_Depths)) return;
        other_blocks_values.i_Num_PY_Output_Depths = n;
        Counted_Records counted("depths of printed p-y curves", n);
        for (int d = 1; counted.Reading(d); ++d) {
            int row = 0;
            if (!Read_Record({row, PY_Output_Rec(d).Depth})) return;
        }
    }

    // Ascending by depth, each depth once (also for a list left by an earlier block).
    int n = other_blocks_values.i_Num_PY_Output_Depths;
    if (n < 0 || n > Max_PY_Output_Depths) n = 0;
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (PY_Output_Rec(i).Depth > PY_Output_Rec(j).Depth)
                std::swap(PY_Output_Rec(i), PY_Output_Rec(j));
    for (int i = 1; i <= n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(PY_Output_Rec(i).Depth - PY_Output_Rec(j).Depth) < Same_Depth_Tolerance) {
                for (int k = j; k <= n - 1; ++k) PY_Output_Rec(k).Depth = PY_Output_Rec(k + 1).Depth;
                --n;
            } else {
                ++j;
            }
        }
    }
    other_blocks_values.i_Num_PY_Output_Depths = n;
}

void Read_Foundation_Stiffness() {
    int points = 0;
    if (!Read_Record({other_blocks_values.i_Kmatrix_Method})) return;
    if (!Read_Record({points})) return;
    if (!Read_Record({other_blocks_values.i_Kmatrix_Distribution})) return;
    if (points > Max_Analysis_Points)
        Write_Too_Many_Points("Problem:  The number of point for K matrix  = ", points);
    if (Fits_Analysis_Tables(points)) other_blocks_values.i_Kmatrix_Points = points;
    // The block is read whatever the option; its values matter only when the matrix is computed.
    if (options_values.b_ComputeKmatrix) {
        if (!Check_Count("points of the pile-head stiffness matrix", points, 0, Max_Analysis_Points))
            return;
        if (!Check_Code("method of the pile-head stiffness matrix", other_blocks_values.i_Kmatrix_Method, 0, 2)) return;
        if (!Check_Code("distribution of the pile-head stiffness points", other_blocks_values.i_Kmatrix_Distribution, 0,
                        1))
            return;
    }
    if (other_blocks_values.i_Kmatrix_Method == 2) {
        if (!Read_Record({other_blocks_values.Kmatrix_Max_Deflection})) return;
        other_blocks_values.i_Kmatrix_Deflection_Line = Input_Line_Number();
        if (!Read_Record({other_blocks_values.Kmatrix_Max_Rotation})) return;
        other_blocks_values.i_Kmatrix_Rotation_Line = Input_Line_Number();
    }
}

void Check_Foundation_Stiffness() {
    const Other_Blocks_Values& v = other_blocks_values;
    if (!options_values.b_ComputeKmatrix || v.i_Kmatrix_Method != 2 || v.i_Kmatrix_Points < 1) return;
    // A negative value runs: the head moves the other way, and the terms are magnitudes.
    const struct {
        const char* name;
        double value;
        int line;
        const char* still;  // how the head stays when the value is 0
    } extents[] = {{"deflection", v.Kmatrix_Max_Deflection, v.i_Kmatrix_Deflection_Line, "is not pushed sideways"},
                   {"rotation", v.Kmatrix_Max_Rotation, v.i_Kmatrix_Rotation_Line, "is not rotated"}};
    for (const auto& x : extents) {
        if (x.value != 0.0) continue;
        const std::string line = fmt::Int(0, x.line);
        const std::string name = x.name;
        Write_Input_Problem(Input_Error_Analysis_Value,
                            "The largest pile-head " + name + " of the stiffness matrix (method 2, line " + line +
                                " of the input file) is 0: no stiffness follows from a pile head that " + x.still +
                                ".",
                            "Enter the largest " + name + " on line " + line +
                                " as a value greater than 0, or use method 0 or 1 of the FOUNDATION STIFFNESS block.");
        return;
    }
}

void Read_Pushover_Data() {
    if (!options_values.b_ComputePushover) return;
    int u = 0;
    if (!Read_Record({other_blocks_values.i_Pushover_Fixity})) return;
    if (!Read_Record({other_blocks_values.i_Pushover_Distribution})) return;
    if (!Read_Record({u})) return;
    if (u > Max_Analysis_Points) Write_Too_Many_Points("Problem:  The number of pushover steps = ", u);
    if (!Check_Count("push-over steps", u, 0, Max_Analysis_Points)) return;
    other_blocks_values.i_Pushover_Points = u;
    if (!Check_Code("pile-head fixity of the push-over analysis", other_blocks_values.i_Pushover_Fixity, 0, 2)) return;
    if (!Check_Code("distribution of the push-over deflections", other_blocks_values.i_Pushover_Distribution, 0, 2))
        return;

    if (other_blocks_values.i_Pushover_Distribution == 2) {
        for (int k = 1; k <= u; ++k)
            if (!Read_Record({Pushover_User_Deflection(k)})) return;
    } else {
        // Largest first.
        if (!Read_Record({other_blocks_values.Pushover_Max_Deflection})) return;
        if (!Read_Record({other_blocks_values.Pushover_Min_Deflection})) return;
    }
    Read_Record({other_blocks_values.Pushover_Axial_Load});
}

void Read_Buckling_Data() {
    if (!options_values.b_ComputePileBuckling) return;
    int n = 0;
    if (!Read_Record({other_blocks_values.i_Buckling_Head_Condition})) return;
    if (!Read_Record({n})) return;
    if (n > Max_Analysis_Points) Write_Too_Many_Points("Problem:  The number of pile buckling steps = ", n);
    if (!Check_Count("pile buckling loads", n, 0, Max_Analysis_Points)) return;
    other_blocks_values.i_Buckling_Points = n;
    if (!Check_Code("pile-head condition of the buckling analysis", other_blocks_values.i_Buckling_Head_Condition, 0,
                    2))
        return;
    // All five values are present whichever condition is chosen.
    if (!Read_Record({other_blocks_values.Buckling_Shear})) return;
    if (!Read_Record({other_blocks_values.Buckling_Moment})) return;
    if (!Read_Record({other_blocks_values.Buckling_Slope})) return;
    if (!Read_Record({other_blocks_values.Buckling_Rot_Stiffness})) return;
    Read_Record({other_blocks_values.Buckling_Max_Axial});
}

// The starting values of input/other_blocks.hpp, put back at the start of every call.
Other_Blocks_Values other_blocks_values;
static const Run_State_Entry other_blocks_entry{[] { other_blocks_values = Other_Blocks_Values{}; }};

}  // namespace varek
