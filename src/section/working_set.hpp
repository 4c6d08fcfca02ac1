// The current-section working set: the one group of module-level values that
// describes the pile section being analysed (i_Current_Section) to the section
// routines, in section units (in, kips, ksi, kip-in, kip-in^2, rad/in in US
// customary runs; m, kN, kPa, kN-m, kN-m^2, rad/m in SI runs).
//
// The section driver fills it from the section record at the start of every
// section; the strand and capacity routines complete it. It is not cleared between
// sections: a value that a section type does not set keeps what the previous section
// of the call left (zero before the first section of a call).
#pragma once

#include <string>

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_Section_Bars = 300;     // bars or strands of one section
inline constexpr int i_Max_Polygon_Vertices = 300;
inline constexpr int i_Max_Void_Circles = 10;
inline constexpr int i_Max_MC_Rows = 100;          // thrust rows of one section

// Codes of i_Section_Units (the same values as IUNITS).
inline constexpr int i_Section_Units_US = 1;
inline constexpr int i_Section_Units_SI = 2;

struct Working_Set_Values {
    // Fixed values, set by the driver at the start of every section.
    int i_Number_of_Slices = 0;   // 100 horizontal slices
    double r_Num_Slices = 0.0;    // the same count as a real
    int i_Max_MC_Points = 0;      // 150 points of a moment-curvature curve
    double Pi = 0.0;              // 3.141592653589793

    // Codes.
    int i_Section_Units = 0;        // 1 US customary, 2 SI; copied from IUNITS when that is 1 or 2
    int i_Section_Kind = 0;         // kind code of the section type
    int i_Shape_Code = 0;           // cross-section shape 1..11
    int i_Concrete_Model = 0;       // law of the outer concrete: 1 none, 2 unconfined
    int i_Core_Concrete_Model = 0;  // law of the concrete inside a steel core
    int i_Steel_Model = 0;          // 1 pipe steel, 2 bars, 4..9 strand types 0..5

    // Geometry.
    double Cur_Diameter = 0.0;        // depth of a rectangle, else the diameter or width across flats
    double Cur_Outer_Diameter = 0.0;  // width of a rectangle; the width of square and octagonal sections
    double Cur_Inner_Diameter = 0.0;  // void or core circle
    double Cur_Core_Wall = 0.0;
    double Cur_Casing_Wall = 0.0;     // casing, or the wall of a pipe
    int i_Polygon_Sides = 0;          // vertex count of Section_Polygon
    int i_Void_Count = 0;             // void or core circles
    double Cur_Pipe_Area = 0.0;
    double Cur_Pipe_Radius = 0.0;

    // Materials.
    double Cur_fc = 0.0;
    double Cur_Max_Aggregate = 0.0;   // length unit
    double Cur_Rebar_Fy = 0.0;
    double Cur_Rebar_E = 0.0;
    double Cur_Casing_Fy = 0.0;
    double Cur_Casing_E = 0.0;
    double Cur_Pipe_Fy = 0.0;         // unconverted: psi in US customary runs
    double Cur_Pipe_E = 0.0;
    double Cur_Core_Fy = 0.0;
    double Cur_Core_E = 0.0;
    bool Cur_b_FillCoreWithConcrete = false;
    double Cur_Prestress_Force = 0.0;
    double Cur_Prestress_Loss = 0.0;
    double Ec_Concrete = 0.0;
    double fr_Concrete = 0.0;         // tensile strength, negative
    double Eps_Peak_Concrete = 0.0;
    double Eps_Crack_Concrete = 0.0;  // negative

    // Bars or strands.
    int NumBars = 0;
    double Cur_Single_Bar_Area = 0.0;
    bool Cur_b_Rebar_In_Circle = false;
    double Cur_Total_Bar_Area = 0.0;

    // Derived capacities (section force units), types 0 to 4.
    double Pn_Compression = 0.0;
    double Pn_Tension = 0.0;             // negative
    double Tension_Cracking_Load = 0.0;  // negative; 0 unless the shape has a cracking line

    // Section unit labels, eight characters, blank padded.
    std::string Sect_Unit_Length;
    std::string Sect_Unit_Stress;
    std::string Sect_Unit_Force;
    std::string Sect_Unit_Area;
    std::string Sect_Unit_Inertia;
    std::string Unit_EI_Section;

    int i_MC_Row_Count = 0;

    bool b_Prestress_Report_Done = false;
};
extern Working_Set_Values working_set_values;

// Outline vertices: (v, 1) is x, (v, 2) is y of vertex v, counter-clockwise.
inline Table2<double, i_Max_Polygon_Vertices, 2> Section_Polygon{Static_Storage};
inline Table<double, i_Max_Void_Circles> Core_Center_X{Static_Storage};
inline Table<double, i_Max_Void_Circles> Core_Center_Y{Static_Storage};

inline Table<double, i_Max_Section_Bars> Cur_Bar_X{Static_Storage};
inline Table<double, i_Max_Section_Bars> Cur_Bar_Y{Static_Storage};
inline Table<double, i_Max_Section_Bars> Cur_Bar_Diameter{Static_Storage};
inline Table<double, i_Max_Section_Bars> Cur_Bar_Area{Static_Storage};

// Thrust rows handed to the moment-curvature analysis.
inline Table<double, i_Max_MC_Rows> MC_Row_Thrust{Static_Storage};

struct Pile_Section_Type;

// Driver steps on the working set, in the order the driver takes them:
// the fixed values and the per-section flag;
void Set_Working_Set_Fixed_Values();
// the kind and shape codes of the section type (types 0 to 8 get their shape
// here; 9 and 10 with their outline) and the pipe values of a steel pipe;
void Set_Section_Codes(const Pile_Section_Type& sec);
// i_Section_Units from IUNITS and the section's unit labels (with the shared
// Unit_Moment_Section, Unit_Force and Unit_Stress);
void Set_Section_Units_And_Labels();
// the geometry and materials of section types 0 to 10 (bars and strands excepted).
void Set_Section_Type_Values(const Pile_Section_Type& sec);
// the thrust rows: the factored thrusts in LRFD runs, else the run's thrust list.
void Set_MC_Thrust_Rows();

// Number of curves a section gets: the factored thrusts in LRFD runs, else the
// run's thrust list; never more than the stored tables hold.
int fn_Curve_Thrust_Count();

}  // namespace varek
