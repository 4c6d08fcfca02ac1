#include "input/section_records.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "input/section_reading.hpp"
#include "input/sections.hpp"
#include "section/elastic_plastic.hpp"

namespace varek {

namespace {

bool Read_Value(double& v, std::string_view name) { return Read_Section_Value(v, name); }
bool Read_Length(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e3, name); }
bool Read_Area(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e6, name); }
bool Read_Inertia(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e12, name); }

// Reads a count and refuses one outside lo..hi before anything is stored by it.
bool Read_Count(int& count, int lo, int hi, std::string_view what, std::string_view name) {
    int n = 0;
    if (!Read_Record({n}, name)) return false;
    if (!Section_Count_Fits(n, lo, hi, what)) return false;
    count = n;
    return true;
}

// A modulus, inertia or plastic moment that is not above 0 would give the pile no
// bending stiffness, and the width that meets the soil enters every p-y curve (ultimate
// resistance, y50): each is refused as read, instead of analysed into not-a-number
// results. A negative area gives negative axial stresses (or none, where a tapered section
// takes the square root of its area; 0 leaves the stress out), and a negative depth, wall
// or thickness describes no section.
bool Read_Positive(double& v, bool (*read)(double&, std::string_view), std::string_view name) {
    return read(v, name) && Section_Value_Fits(v > 0.0, name, "is not above 0");
}

bool Read_Not_Negative(double& v, bool (*read)(double&, std::string_view), std::string_view name) {
    return read(v, name) && Section_Value_Fits(!(v < 0.0), name, "is below 0");
}

// The wall of an elastic pipe at its top or bottom, of outside diameter D (both as stored).
bool Read_Pipe_Wall(double& t, double D, const char* end) {
    const std::string name = std::string("wall thickness at the ") + end;
    return Read_Length(t, name) &&
           Section_Value_Fits(t > 0.0 && !(t > D / 2.0), name,
                              "is not above 0 and at most half the diameter at the " + std::string(end) + " (" +
                                  Section_Length_Text(D) + ")");
}

// The bottom plastic moment of section k, entered at `place`, where the analysis takes
// another: read so, as the section runs with the plastic moment of its top scaled by the
// elastic section modulus, but never silently.
void Warn_Of_Bottom_Plastic_Moment(int k, const Pile_Section_Type& s, const Item_Place& place) {
    if (!Bottom_Plastic_Moment_Differs(s)) return;
    const std::string unit = options_values.IUNITS == i_Units_SI ? " kN-m" : " in-lb";
    const std::string text =
        "The plastic moment at the bottom of section " + fmt::Int(0, k) + ", " + Quoted_Item(place) + " on line " +
        fmt::Int(0, place.line) + " of the input file, is not the one analysed there: " +
        fmt::Sci(0, 4, fn_Bottom_Plastic_Moment_Used(s)) + unit + ", the plastic moment at its top, " +
        fmt::Sci(0, 4, s.Plastic_Moment_Top) + unit + ", scaled by the elastic section modulus at its bottom.";
    Msg.Line();
    Msg.Line("**** Warning - Possible Input Data Error ****");
    Msg.Line(text);
    Msg.Line();
    Add_Warning(k_Bottom_Plastic_Moment_Warning, text);
}

// The shape records of types 11 and 12 (plastic moments after the modulus for 12),
// the taper flag, the section depths and the two pile points of section k.
void Read_Elastic_Shape(bool plastic) {
    const int k = run_call_values.i_Current_Section;
    Pile_Section_Type& s = Pile_Sections(k);
    int shape = 0;
    if (!Read_Record({shape}, "shape code")) return;
    if (shape < 1 || shape > 6) {
        Write_Input_Problem(99,
                            "Section " + fmt::Int(0, k) + " has the elastic shape code " + fmt::Int(0, shape) +
                                ", which is not one of 1 to 6.",
                            "Correct the shape code of the elastic section.");
        return;
    }
    s.i_Elastic_Shape = shape;
    Item_Place plastic_bottom;
    if (!Read_Positive(s.Elastic_Modulus, Read_Value, "modulus of elasticity")) return;
    if (shape == 4 || shape == 5) {
        // H-piles: one set of values for the whole section. The flange and web
        // thicknesses stay in the input unit. The soil meets the flange width of a
        // strong-axis pile and the section depth of a weak-axis one.
        if (plastic && !Read_Positive(s.Plastic_Moment_Top, Read_Value, "plastic moment")) return;
        if (!(shape == 4 ? Read_Positive(s.EP_Width_Top, Read_Length, "flange width")
                         : Read_Not_Negative(s.EP_Width_Top, Read_Length, "flange width")) ||
            !(shape == 5 ? Read_Positive(s.EP_Depth_Top, Read_Length, "section depth")
                         : Read_Not_Negative(s.EP_Depth_Top, Read_Length, "section depth")) ||
            !Read_Not_Negative(s.Flange_Thickness, Read_Value, "flange thickness") ||
            !Read_Not_Negative(s.Web_Thickness, Read_Value, "web thickness") ||
            !Read_Not_Negative(s.EP_Area_Top, Read_Area, "area") ||
            !Read_Positive(s.EP_Inertia_Top, Read_Inertia, "moment of inertia"))
            return;
        s.EP_Depth_Bottom = s.EP_Depth_Top;
        s.EP_Area_Bottom = s.EP_Area_Top;
        s.EP_Inertia_Bottom = s.EP_Inertia_Top;
        if (plastic) s.Plastic_Moment_Bottom = s.Plastic_Moment_Top;
        s.b_Tapered = false;
    } else {
        if (plastic && (!Read_Positive(s.Plastic_Moment_Top, Read_Value, "plastic moment at the top") ||
                        !Read_Positive(s.Plastic_Moment_Bottom, Read_Value, "plastic moment at the bottom")))
            return;
        // Where the bottom plastic moment stands, for the warning once the dimensions are read.
        if (plastic) plastic_bottom = Last_Record_Item(1);
        // The widths of an embedded pole are its own diameters; the soil meets its hole.
        const auto read_width = shape == 6 ? Read_Not_Negative : Read_Positive;
        if (!read_width(s.EP_Width_Top, Read_Length, "width at the top") ||
            !read_width(s.EP_Width_Bottom, Read_Length, "width at the bottom"))
            return;
        // A rectangle of no depth has no section modulus (its plastic moment along a taper
        // divides by it), and a pipe wall of 0 leaves no pipe (a taper takes its diameters
        // from the area and inertia over the wall's share of the circle); a wall thicker
        // than the radius is more than the pipe. A wall of half the diameter is a solid bar.
        if (shape == 1 && (!Read_Positive(s.EP_Depth_Top, Read_Length, "depth at the top") ||
                           !Read_Positive(s.EP_Depth_Bottom, Read_Length, "depth at the bottom")))
            return;
        if (shape == 3 && (!Read_Pipe_Wall(s.EP_Depth_Top, s.EP_Width_Top, "top") ||
                           !Read_Pipe_Wall(s.EP_Depth_Bottom, s.EP_Width_Bottom, "bottom")))
            return;
        if (!Read_Not_Negative(s.EP_Area_Top, Read_Area, "area at the top") ||
            !Read_Not_Negative(s.EP_Area_Bottom, Read_Area, "area at the bottom") ||
            !Read_Positive(s.EP_Inertia_Top, Read_Inertia, "moment of inertia at the top") ||
            !Read_Positive(s.EP_Inertia_Bottom, Read_Inertia, "moment of inertia at the bottom"))
            return;
        if (shape == 6 && !Read_Positive(s.Section_Diameter, Read_Length, "diameter of the drilled hole")) return;
        // A not-a-number inertia counts as different.
        s.b_Tapered = !(s.EP_Inertia_Top == s.EP_Inertia_Bottom);
        if (plastic) Warn_Of_Bottom_Plastic_Moment(k, s, plastic_bottom);
    }

    sections_values.Pile_Length = sections_values.Pile_Length + s.Section_Length;
    X_Pile_Point(2 * k) = s.X_Section_Bottom = sections_values.Pile_Length;
    X_Pile_Point(2 * k - 1) = s.X_Section_Top = sections_values.Pile_Length - s.Section_Length;

    const int top = 2 * k - 1, bottom = 2 * k;
    Pile_Point_Props(top, i_Prop_I) = s.EP_Inertia_Top;
    Pile_Point_Props(bottom, i_Prop_I) = s.EP_Inertia_Bottom;
    Pile_Point_Props(top, i_Prop_E) = s.Elastic_Modulus;
    Pile_Point_Props(bottom, i_Prop_E) = s.Elastic_Modulus;
    Pile_Point_Props(top, i_Prop_A) = s.EP_Area_Top;
    Pile_Point_Props(bottom, i_Prop_A) = s.EP_Area_Bottom;
    // The width that meets the soil: flange width of a strong-axis H-pile, section
    // depth of a weak-axis H-pile, hole diameter of an embedded pole.
    switch (shape) {
        case 4:
            Pile_Point_Props(top, i_Prop_b) = s.EP_Width_Top;
            Pile_Point_Props(bottom, i_Prop_b) = s.EP_Width_Top;
            break;
        case 5:
            Pile_Point_Props(top, i_Prop_b) = s.EP_Depth_Top;
            Pile_Point_Props(bottom, i_Prop_b) = s.EP_Depth_Top;
            break;
        case 6:
            Pile_Point_Props(top, i_Prop_D) = s.EP_Width_Top;
            Pile_Point_Props(bottom, i_Prop_D) = s.EP_Width_Bottom;
            Pile_Point_Props(top, i_Prop_b) = s.Section_Diameter;
            Pile_Point_Props(bottom, i_Prop_b) = s.Section_Diameter;
            break;
        default:
            Pile_Point_Props(top, i_Prop_b) = s.EP_Width_Top;
            Pile_Point_Props(bottom, i_Prop_b) = s.EP_Width_Bottom;
            break;
    }
}

}  // namespace

void Read_Elastic_Section() {
    Msg << "Reading elastic section properties for Section " << fmt::I0(run_call_values.i_Current_Section);
    Msg.End_Line();
    Read_Elastic_Shape(false);
}

void Read_Elastic_Plastic_Section() {
    Msg << "Reading elastic-plastic section properties for Section " << fmt::I0(run_call_values.i_Current_Section);
    Msg.End_Line();
    Read_Elastic_Shape(true);
}

void Read_User_MEI_Curves() {
    const int k = run_call_values.i_Current_Section;
    Pile_Section_Type& s = Pile_Sections(k);
    const std::string of_section = " of section " + fmt::Int(0, k);
    if (!Read_Count(s.i_Number_of_MEI_Thrusts, 0, i_Max_MEI_Thrusts, "user-defined bending curves" + of_section,
                    "number of curves"))
        return;
    for (int t = 1; t <= s.i_Number_of_MEI_Thrusts; ++t) {
        if (!Read_Value(s.Input_MEI_Thrust(t), "axial thrust")) return;
        if (!Read_Count(s.i_MEI_Points(t), 1, i_Max_MEI_Points,
                        "points on bending curve " + fmt::Int(0, t) + of_section, "number of points"))
            return;
        for (int p = 1; p <= s.i_MEI_Points(t); ++p) {
            double& M = s.Input_MEI_Moment(p, t);
            if (!Read_Value(M, "moment")) return;
            // The missing quantity follows from M = EI x curvature; a zero divisor
            // stores the quotient as it comes (infinite or not a number).
            if (s.b_Input_Moment_EI) {
                if (!Read_Value(s.Input_MEI_EI(p, t), "EI")) return;
                s.Input_MEI_Curvature(p, t) = M / s.Input_MEI_EI(p, t);
            } else {
                if (!Read_Value(s.Input_MEI_Curvature(p, t), "curvature")) return;
                s.Input_MEI_EI(p, t) = M / s.Input_MEI_Curvature(p, t);
            }
        }
    }
}

}  // namespace varek
