/*
 * Translates the input record of a section into the shared working set that the section routines
 * read. Set_Section_Codes chooses the kind and shape, Set_Section_Type_Values copies dimensions
 * and materials with stresses converted to ksi in US customary runs, and the remaining routines
 * supply fixed values, unit labels and thrust rows. The octagon shapes are set along with their
 * outline; the other shape codes come from Set_Section_Codes, so the two routines may run in
 * either order. Fields that a section type does not use mostly keep what an earlier section left,
 * which is why several are cleared explicitly.
 */
#include "section/working_set.hpp"

#include <algorithm>

#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "model/lrfd.hpp"

namespace varek {

namespace {

// Section type codes.
constexpr int i_Type_Rectangular = 0;
constexpr int i_Type_Shaft = 1;
constexpr int i_Type_Cased_Shaft = 2;
constexpr int i_Type_Cased_Core_Shaft = 3;
constexpr int i_Type_Steel_Pipe = 4;
constexpr int i_Type_Prestressed_Circle = 5;
constexpr int i_Type_Prestressed_Hollow_Circle = 6;
constexpr int i_Type_Prestressed_Square = 7;
constexpr int i_Type_Prestressed_Hollow_Square = 8;
constexpr int i_Type_Prestressed_Octagon = 9;
constexpr int i_Type_Prestressed_Hollow_Octagon = 10;
constexpr int i_Type_User_Curves = 13;

// Concrete and steel law codes of the working set.
constexpr int i_No_Concrete = 1;
constexpr int i_Unconfined_Concrete = 2;
constexpr int i_Pipe_Steel = 1;
constexpr int i_Rebar_Steel = 2;

constexpr int i_Octagon_Sides = 8;

// Kind code by section type 0..13.
constexpr int Section_Kind_of_Type[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 12, 13, 14};

// An exact zero means sharp corners. Both the shape code and the choice of outline depend on this
// test, so they must keep using the same one.
bool fn_Is_Chamfered(const Pile_Section_Type& sec) { return sec.Corner_Chamfer != 0.0; }

// Column 1 holds x and column 2 holds y, measured from the section centre.
void Set_Polygon_Vertex(int v, double x, double y) {
    Section_Polygon(v, 1) = x;
    Section_Polygon(v, 2) = y;
}

// Octagon of width D across flats, counter-clockwise from the lower right. The
// factor 0.2071 (half the side over the width) is kept to four places.
void Set_Octagon_Outline(double D) {
    // For D = 20, a is 4.142 and h is 10, so the outline starts at (4.142, -10) and (10, -4.142).
    // The last vertex is not a repeat of the first; the bottom side runs from vertex 8 to vertex
    // 1.
    const double a = 0.2071 * D, h = 0.5 * D;
    Set_Polygon_Vertex(1, a, -h);
    Set_Polygon_Vertex(2, h, -a);
    Set_Polygon_Vertex(3, h, a);
    Set_Polygon_Vertex(4, a, h);
    Set_Polygon_Vertex(5, -a, h);
    Set_Polygon_Vertex(6, -h, a);
    Set_Polygon_Vertex(7, -h, -a);
    Set_Polygon_Vertex(8, -a, -h);
    working_set_values.i_Polygon_Sides = i_Octagon_Sides;
}

// Square of width D with corners cut back by c along each side.
void Set_Chamfered_Square_Outline(double D, double c) {
    // For D = 20 and c = 2 the first vertices are (8, -10) and (10, -8), in the same order round
    // the section as the octagon. The sides keep a positive length only while c is below h;
    // nothing here checks that.
    const double h = 0.5 * D;
    Set_Polygon_Vertex(1, h - c, -h);
    Set_Polygon_Vertex(2, h, c - h);
    Set_Polygon_Vertex(3, h, h - c);
    Set_Polygon_Vertex(4, h - c, h);
    Set_Polygon_Vertex(5, c - h, h);
    Set_Polygon_Vertex(6, -h, h - c);
    Set_Polygon_Vertex(7, -h, c - h);
    Set_Polygon_Vertex(8, c - h, -h);
    working_set_values.i_Polygon_Sides = i_Octagon_Sides;
}

// Prestressed sections (types 5 to 10); strands, cover and prestress come with the strands.
void Set_Prestressed_Values(const Pile_Section_Type& sec, int type, double stress_factor) {
    // Lengths are copied as they are; only the concrete strength takes the stress factor. The
    // caller passes 1/1000 in US customary runs and 1 otherwise.
    const double D = sec.Section_Diameter;
    const bool b_Chamfered = fn_Is_Chamfered(sec);
    switch (type) {
        case i_Type_Prestressed_Circle:
        case i_Type_Prestressed_Hollow_Circle:
            working_set_values.Cur_Diameter = D;
            break;
        case i_Type_Prestressed_Square:
            working_set_values.Cur_Diameter = D;
            working_set_values.Cur_Outer_Diameter = D;
            if (b_Chamfered) Set_Chamfered_Square_Outline(D, sec.Corner_Chamfer);
            break;
        case i_Type_Prestressed_Hollow_Square:
            if (b_Chamfered) {
                // Only the outline is set in this case, as for the hollow octagon; the two
                // diameters are not written.
                Set_Chamfered_Square_Outline(D, sec.Corner_Chamfer);
            } else {
                working_set_values.Cur_Diameter = D;
                working_set_values.Cur_Outer_Diameter = D;
            }
            break;
        case i_Type_Prestressed_Octagon:
            working_set_values.Cur_Diameter = D;
            working_set_values.Cur_Outer_Diameter = D;
            Set_Octagon_Outline(D);
            // The same code as a chamfered solid square, since both are eight-sided outlines
            // without a void; 11 is its hollow counterpart.
            working_set_values.i_Shape_Code = 10;
            break;
        case i_Type_Prestressed_Hollow_Octagon:  // the outline carries the width
            Set_Octagon_Outline(D);
            working_set_values.i_Shape_Code = 11;
            break;
        default:
            break;
    }
    const bool b_Void = type == i_Type_Prestressed_Hollow_Circle || type == i_Type_Prestressed_Hollow_Square ||
                        type == i_Type_Prestressed_Hollow_Octagon;
    // Solid types write zeros, so a void left by an earlier section does not carry over. A hollow
    // type has exactly one void, centred on the section.
    working_set_values.Cur_Inner_Diameter = b_Void ? sec.Void_Diameter : 0.0;
    working_set_values.i_Void_Count = b_Void ? 1 : 0;
    Core_Center_X(1) = 0.0;
    Core_Center_Y(1) = 0.0;
    // Clears the wall that a cased section with a core may have left, as these types have no steel
    // core.
    working_set_values.Cur_Core_Wall = 0.0;
    working_set_values.Cur_Max_Aggregate = sec.Max_Aggregate_Size;
    working_set_values.Cur_fc = sec.fc_Concrete * stress_factor;
    working_set_values.i_Core_Concrete_Model = i_No_Concrete;
}

}  // namespace

void Set_Working_Set_Fixed_Values() {
    // The slice count is held both as an integer and as a real number, so a change must be made to
    // both.
    working_set_values.i_Number_of_Slices = 100;
    working_set_values.r_Num_Slices = 100.0;
    working_set_values.i_Max_MC_Points = 150;
    working_set_values.Pi = 3.141592653589793;
    working_set_values.b_Prestress_Report_Done = false;
}

void Set_Section_Codes(const Pile_Section_Type& sec) {
    const int type = sec.i_Section_Type;
    // Also guards the table lookup below, which has entries for types 0 to 13 only.
    if (type < 0 || type > i_Type_User_Curves) return;  // type 14 and unknown codes set nothing
    // The kind is mostly the type plus 1, but octagons 9 and 10 get kinds 8 and 9, the same as the
    // solid and hollow squares.
    working_set_values.i_Section_Kind = Section_Kind_of_Type[type];
    switch (type) {
        case i_Type_Rectangular: working_set_values.i_Shape_Code = 1; break;
        case i_Type_Shaft: working_set_values.i_Shape_Code = 3; break;
        case i_Type_Cased_Shaft: working_set_values.i_Shape_Code = 6; break;
        case i_Type_Cased_Core_Shaft: working_set_values.i_Shape_Code = 7; break;
        case i_Type_Steel_Pipe: working_set_values.i_Shape_Code = 9; break;
        case i_Type_Prestressed_Circle: working_set_values.i_Shape_Code = 3; break;
        case i_Type_Prestressed_Hollow_Circle: working_set_values.i_Shape_Code = 5; break;
        // A chamfer turns the square into an eight-sided outline, so it takes the octagon code
        // instead of the plain square one.
        case i_Type_Prestressed_Square: working_set_values.i_Shape_Code = fn_Is_Chamfered(sec) ? 10 : 1; break;
        case i_Type_Prestressed_Hollow_Square: working_set_values.i_Shape_Code = fn_Is_Chamfered(sec) ? 11 : 2; break;
        default: break;  // 9 and 10 with their outline; 11 to 13 keep the previous shape
    }
    if (type == i_Type_Steel_Pipe) {
        const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness;
        // Outer square less inner square, times pi/4. For D = 12 and t = 0.5 this is (144 - 121) *
        // 0.7854, about 18.06.
        working_set_values.Cur_Pipe_Area = (D * D - (D - 2.0 * t) * (D - 2.0 * t)) * 0.7853981633974483;
        working_set_values.Cur_Pipe_Radius = D / 2.0;
        working_set_values.Cur_Pipe_Fy = sec.Casing_Fy;  // unconverted
        working_set_values.Cur_Pipe_E = sec.Casing_E;
    }
}

void Set_Section_Units_And_Labels() {
    // A unit code that is neither of the two leaves the section system of an earlier set-up in
    // force, and the labels below follow that system.
    if (options_values.IUNITS == i_Units_USCS) working_set_values.i_Section_Units = i_Section_Units_US;
    if (options_values.IUNITS == i_Units_SI) working_set_values.i_Section_Units = i_Section_Units_SI;
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    if (!b_US && working_set_values.i_Section_Units != i_Section_Units_SI) return;  // no system in force: labels stay
    // Labels are padded to fixed widths; text that joins them to other words has to trim them
    // first.
    working_set_values.Sect_Unit_Length = fmt::Pad_Right(b_US ? "in" : "m", 8);
    working_set_values.Sect_Unit_Stress = fmt::Pad_Right(b_US ? "ksi" : "kPa", 8);
    working_set_values.Sect_Unit_Force = fmt::Pad_Right(b_US ? "kips" : "kN", 8);
    working_set_values.Sect_Unit_Area = fmt::Pad_Right(b_US ? "sq. in." : "sq. m", 8);
    working_set_values.Sect_Unit_Inertia = fmt::Pad_Right(b_US ? "in^4" : "m^4", 8);
    working_set_values.Unit_EI_Section = fmt::Pad_Right(b_US ? "kip-in^2" : "kN-m^2", 8);
    writers_values.Unit_Moment_Section = fmt::Pad_Right(b_US ? "in-kip" : "kN-m", 8);
    // These labels serve the pile-level output, which stays in lbs and psi where the section
    // labels above use kips and ksi.
    writers_values.Unit_Force = fmt::Pad_Right(b_US ? "lbs" : "kN", 3);
    writers_values.Unit_Stress = fmt::Pad_Right(b_US ? "psi" : "kPa", 4);
}

void Set_Section_Type_Values(const Pile_Section_Type& sec) {
    const int type = sec.i_Section_Type;
    // The record holds US customary stresses in psi; the section routines work in ksi.
    const double f = options_values.IUNITS == i_Units_USCS ? 1.0 / 1000.0 : 1.0;

    // Prestressed types are finished here without steel values; those are filled in by
    // Report_Prestressing_Strands.
    if (type >= i_Type_Prestressed_Circle && type <= i_Type_Prestressed_Hollow_Octagon) {
        Set_Prestressed_Values(sec, type, f);
        return;
    }
    if (type == i_Type_Steel_Pipe) {
        // A pipe is described through the casing fields: its wall is the casing wall, and both
        // concrete laws are switched off.
        working_set_values.Cur_Diameter = sec.Section_Diameter;
        working_set_values.Cur_Casing_Wall = sec.Casing_Wall_Thickness;
        working_set_values.Cur_Casing_Fy = sec.Casing_Fy * f;
        working_set_values.Cur_Casing_E = sec.Casing_E * f;
        working_set_values.i_Concrete_Model = i_No_Concrete;
        working_set_values.i_Core_Concrete_Model = i_No_Concrete;
        working_set_values.i_Steel_Model = i_Pipe_Steel;
        return;  // Cur_fc keeps its unconverted copy
    }
    // Types above 3 that get this far, such as user curves, have no dimensions to copy and leave
    // the working set unchanged.
    if (type < i_Type_Rectangular || type > i_Type_Cased_Core_Shaft) return;

    // Reinforced concrete, with or without casing and core (types 0 to 3).
    if (type == i_Type_Rectangular) {
        // For a rectangle, the diameter field carries the depth and the outer diameter field the
        // width.
        working_set_values.Cur_Diameter = sec.Section_Depth;
        working_set_values.Cur_Outer_Diameter = sec.Section_Width;
    } else {
        working_set_values.Cur_Diameter = sec.Section_Diameter;
    }
    const bool b_Cased = type == i_Type_Cased_Shaft || type == i_Type_Cased_Core_Shaft;
    // Uncased types write zeros so that the casing of an earlier section does not add to this one.
    working_set_values.Cur_Casing_Wall = b_Cased ? sec.Casing_Wall_Thickness : 0.0;
    working_set_values.Cur_Casing_Fy = b_Cased ? sec.Casing_Fy * f : 0.0;
    working_set_values.Cur_Casing_E = b_Cased ? sec.Casing_E * f : 0.0;
    working_set_values.Cur_Max_Aggregate = sec.Max_Aggregate_Size;
    // With f = 1/1000, a yield stress of 60000 psi is stored as 60 ksi; in SI runs the value
    // passes unchanged.
    working_set_values.Cur_Rebar_Fy = sec.Rebar_Fy * f;
    working_set_values.Cur_Rebar_E = sec.Rebar_E * f;
    working_set_values.Cur_fc = sec.fc_Concrete * f;
    working_set_values.i_Steel_Model = i_Rebar_Steel;
    // The default for types 0 to 3, replaced below for the one type that has a core.
    working_set_values.i_Core_Concrete_Model = i_No_Concrete;
    if (type == i_Type_Cased_Core_Shaft) {
        working_set_values.Cur_Inner_Diameter = sec.Core_Diameter;
        // The core tube is treated as one central void of the section, with its own wall and steel
        // properties.
        working_set_values.Cur_Core_Wall = sec.Core_Wall_Thickness;
        working_set_values.Cur_Core_Fy = sec.Core_Fy * f;
        working_set_values.Cur_Core_E = sec.Core_E * f;
        working_set_values.Cur_b_FillCoreWithConcrete = static_cast<bool>(sec.b_FillCoreWithConcrete);
        working_set_values.i_Void_Count = 1;
        Core_Center_X(1) = 0.0;
        Core_Center_Y(1) = 0.0;
        // Filled or not, the core is modelled with its concrete law.
        working_set_values.i_Core_Concrete_Model = i_Unconfined_Concrete;
    }
}

int fn_Curve_Thrust_Count() {
    // The count must come from the same list that Set_MC_Thrust_Rows copies, so both choose by the
    // LRFD flag.
    const int n = options_values.b_UseLRFD ? lrfd_values.i_Number_of_LRFD_Thrusts : loading_values.i_Number_of_Thrusts;
    // A negative count becomes 0 and an excessive one is cut to Max_Thrusts, so loops over the
    // rows stay within that limit.
    return std::clamp(n, 0, Max_Thrusts);
}

void Set_MC_Thrust_Rows() {
    // The full list is copied whatever its count; only the first i_MC_Row_Count rows are meant to
    // be used.
    for (int r = 1; r <= i_Max_MC_Rows; ++r)
        MC_Row_Thrust(r) = options_values.b_UseLRFD ? LRFD_Thrust_List(r) : Thrust_List(r);
    working_set_values.i_MC_Row_Count = fn_Curve_Thrust_Count();
}

// The starting values of section/working_set.hpp, put back at the start of every call.
Working_Set_Values working_set_values;
// Assigning a fresh object restores each field's default. The outline and core centre tables are
// separate from this struct, so this assignment does not reset them.
static const Run_State_Entry working_set_entry{[] { working_set_values = Working_Set_Values{}; }};

}  // namespace varek
