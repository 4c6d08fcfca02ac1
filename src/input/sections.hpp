// The section table: the pile as a stack of structural sections, section 1 at the
// pile head. Filled by the "SECTIONS" block (with the concrete, bar, strand, elastic
// and user-curve records of each section), completed by the section analysis.
//
// Units: as read. US customary input keeps in, in2, in4, psi, lb, in-lb (section
// lengths in ft until the unit conversion); SI input gives dimensions in mm, which
// the reader divides to m (areas to m2, inertias to m4); stresses in kPa, forces kN.
//
// Every call starts with the table as the library loaded it (all fields zero or
// false), and the fields a section's type does not read stay so. Readers of the
// table look only at the fields that the section's type sets.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int i_Max_Sections = 20;
inline constexpr int i_Max_Bars = 300;            // bars or strands per section
inline constexpr int i_Max_Strands = 150;         // size list of the strands
inline constexpr int i_Max_Concrete_Points = 100; // points of an input concrete curve
inline constexpr int i_Max_MEI_Thrusts = 100;     // user curves per section
inline constexpr int i_Max_MEI_Points = 150;      // points per user curve
inline constexpr int i_Max_Pile_Points = 40;      // two per section

// The values of a section record; its tables follow in Pile_Section_Type. Every call
// starts with both as the library loaded them: the tables put back what a call
// touched, and the record then only its values.
struct Pile_Section_Values {
    double Section_Length = 0.0;    // along the pile (ft or m)
    double Section_Width = 0.0;     // type 0: face that meets the soil
    double Section_Depth = 0.0;     // type 0: dimension in the bending direction
    // The main dimension: shaft, casing or pipe outside diameter; prestressed pile
    // diameter or width across flats; type 0 depth; types 11/12 shape 6 the drilled
    // hole; type 13 section diameter.
    double Section_Diameter = 0.0;
    double Corner_Chamfer = 0.0;    // types 7, 8
    double X_Section_Top = 0.0;     // types 0, 11, 12: depth below the pile head
    double X_Section_Bottom = 0.0;
    double Casing_Fy = 0.0;         // casing (types 2, 3) or pipe (type 4)
    double Casing_E = 0.0;
    double Casing_Wall_Thickness = 0.0;
    double Core_Diameter = 0.0;     // steel core of type 3
    double Core_Wall_Thickness = 0.0;
    double Void_Diameter = 0.0;     // types 6, 8, 10
    double Core_Fy = 0.0;
    double Core_E = 0.0;
    double Rebar_Fy = 0.0;
    double Rebar_E = 0.0;           // bars, or strands (ksi in US runs, kPa in SI)
    double Bar_Diameter = 0.0;      // one bar of a bar circle
    double Bar_Area = 0.0;
    double Cover_Thickness = 0.0;   // over the bar circle
    double Strand_fpu = 0.0;        // psi in both unit systems
    double Strand_Diameter = 0.0;   // one strand of an automatic pattern
    double Strand_Area = 0.0;
    double Strand_Cover = 0.0;
    double Cage_Offset = 0.0;       // shift of the bar circle along y
    double fc_Concrete = 0.0;
    double Max_Aggregate_Size = 0.0;
    double Prestress_Force = 0.0;
    double Prestress_Loss_Fraction = 0.0;
    // Elastic sections (types 11, 12): depth (shapes 1, 4, 5) or pipe wall (shape 3).
    double EP_Depth_Top = 0.0;
    double EP_Depth_Bottom = 0.0;
    double Flange_Thickness = 0.0;  // H-piles, kept in the input unit (in or mm)
    double Web_Thickness = 0.0;
    double Elastic_Modulus = 0.0;
    // Width (shapes 1-3), flange width (4, 5) or pole diameter (6).
    double EP_Width_Top = 0.0;
    double EP_Width_Bottom = 0.0;
    double EP_Area_Top = 0.0;
    double EP_Area_Bottom = 0.0;
    double EP_Inertia_Top = 0.0;
    double EP_Inertia_Bottom = 0.0;
    double Plastic_Moment_Top = 0.0;
    double Plastic_Moment_Bottom = 0.0;
    double Shear_Capacity_Top = 0.0;     // all types but 11 (type 12: at its top)
    double Shear_Capacity_Bottom = 0.0;  // type 12
    // Result of the section analysis; the reader leaves it untouched.
    double Nominal_Axial_Compression = 0.0;

    int i_Section_Type = 0;        // 0..14; input codes -3 and -13 stored as 3 and 13
    int i_Elastic_Shape = 0;       // 1..6 for types 11, 12
    int i_Number_of_Bars = 0;
    int i_Bars_per_Bundle = 0;
    int i_Number_of_Bundles = 0;
    int i_Number_of_Strands = 0;
    int i_Strand_Type = 0;         // 0..5
    int i_Strand_Size = 0;         // size code of an automatic pattern
    int i_Number_of_MEI_Thrusts = 0;

    bool b_Autoposition_Strands = false;
    bool b_FillCoreWithConcrete = false;   // type 3 true, input type -3 false
    bool b_Shear_Capacity_Given = false;   // a shear capacity above 0 was given
    bool b_Input_Moment_Curvature = false; // input type -13
    bool b_Input_Moment_EI = false;        // input type 13
    bool b_Rebar_In_Circle = false;
    bool b_Tapered = false;                // elastic section whose inertia varies
};

// A record of Pile_Sections alone (never a routine's own): its tables are of static
// storage, each put back as far as a call touched it, so that the whole record stays
// all zero at load.
struct Pile_Section_Type : Pile_Section_Values {
    Table<double, i_Max_Bars> Bar_Diameters{Static_Storage};  // per bar or strand
    Table<double, i_Max_Bars> Bar_Areas{Static_Storage};
    Table<double, i_Max_Bars> Bar_X{Static_Storage};          // from the section centre
    Table<double, i_Max_Bars> Bar_Y{Static_Storage};
    // User bending curves (type 13): element (point, curve).
    Table2<double, i_Max_MEI_Points, i_Max_MEI_Thrusts> Input_MEI_EI{Static_Storage};
    Table2<double, i_Max_MEI_Points, i_Max_MEI_Thrusts> Input_MEI_Moment{Static_Storage};
    Table<double, i_Max_MEI_Thrusts> Input_MEI_Thrust{Static_Storage};
    Table2<double, i_Max_MEI_Points, i_Max_MEI_Thrusts> Input_MEI_Curvature{Static_Storage};
    Table<int, i_Max_Bars> i_Bar_Index{Static_Storage};  // second integer of each non-circular bar record
    Table<int, i_Max_Strands> i_Strand_Size_List{Static_Storage};
    Table<int, i_Max_MEI_Thrusts> i_MEI_Points{Static_Storage};

    // Puts the record's values back in place (it is too large for the stack); its tables
    // put themselves back.
    void Put_Back() { static_cast<Pile_Section_Values&>(*this) = Pile_Section_Values{}; }
};

inline Table<Pile_Section_Type, i_Max_Sections> Pile_Sections{Static_Storage};

struct Sections_Values {
    int i_Number_of_Sections = 0;

    // Sum of the lengths of the sections read (a type-14 section adds nothing).
    double Pile_Length = 0.0;

    // Pile-property points: 2k - 1 the top and 2k the bottom of section k.
    int i_Number_of_Pile_Points = 0;
};
extern Sections_Values sections_values;

inline Table<double, i_Max_Pile_Points> X_Pile_Point{Static_Storage};
// Columns of Pile_Point_Props(point, column).
inline constexpr int i_Prop_b = 1;  // width that meets the soil
inline constexpr int i_Prop_D = 2;  // second dimension, in the bending direction
inline constexpr int i_Prop_I = 3;  // moment of inertia
inline constexpr int i_Prop_E = 4;  // elastic modulus
inline constexpr int i_Prop_A = 5;  // area
inline Table2<double, i_Max_Pile_Points, 5> Pile_Point_Props{Static_Storage};

// Reads the "SECTIONS" block. Returns with i_Error_Number 0 or the error of the
// record that failed.
void Read_Sections();

}  // namespace varek
