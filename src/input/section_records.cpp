#include "input/section_records.hpp"

#include <limits>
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

namespace varek {

namespace {

bool Read_Value(double& v, std::string_view name) { return Read_Section_Value(v, name); }
bool Read_Length(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e3, name); }
bool Read_Area(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e6, name); }
bool Read_Inertia(double& v, std::string_view name) { return Read_Section_Scaled(v, 1.0e12, name); }

// Reads a count and refuses one outside lo..hi before anything is stored by it.
bool Read_Count(int& count, int lo, int hi, const std::string& what, std::string_view name) {
    int n = 0;
    if (!Read_Record({n}, name)) return false;
    if (!Section_Count_Fits(n, lo, hi, what)) return false;
    count = n;
    return true;
}

// A modulus, inertia or plastic moment that is not a positive number would give the
// pile no bending stiffness: the section is refused instead of analysed into not-a-number
// results.
bool Stiffness_Values_Are_Positive(int k, bool plastic) {
    const Pile_Section_Type& s = Pile_Sections(k);
    struct Named {
        const char* name;
        double value;
    };
    const Named values[] = {{"modulus of elasticity", s.Elastic_Modulus},
                            {"moment of inertia at the top", s.EP_Inertia_Top},
                            {"moment of inertia at the bottom", s.EP_Inertia_Bottom},
                            {"plastic moment at the top", plastic ? s.Plastic_Moment_Top : 1.0},
                            {"plastic moment at the bottom", plastic ? s.Plastic_Moment_Bottom : 1.0}};
    for (const Named& v : values) {
        if (v.value > 0.0 && v.value < std::numeric_limits<double>::infinity()) continue;
        Write_Input_Problem(99,
                            "The " + std::string(v.name) + " of section " + fmt::Int(0, k) + " is " +
                                fmt::Sci(0, 4, v.value) + ", not a positive number.",
                            "Correct the bending properties of the section.");
        return false;
    }
    return true;
}

// The width that meets the soil enters every p-y curve (ultimate resistance, y50):
// a width that is not a positive number would give infinite or not-a-number soil
// moduli, so the section is refused.
bool Widths_Are_Positive(int k) {
    const Pile_Section_Type& s = Pile_Sections(k);
    struct Named {
        const char* name;
        double value;
    };
    Named values[2] = {{"width at the top", s.EP_Width_Top}, {"width at the bottom", s.EP_Width_Bottom}};
    int count = 2;
    switch (s.i_Elastic_Shape) {
        case 4:
            count = 1;
            break;
        case 5:
            values[0] = {"section depth", s.EP_Depth_Top};
            count = 1;
            break;
        case 6:
            values[0] = {"diameter of the drilled hole", s.Section_Diameter};
            count = 1;
            break;
        default:
            break;
    }
    for (int n = 0; n < count; ++n) {
        const Named& v = values[n];
        if (v.value > 0.0 && v.value < std::numeric_limits<double>::infinity()) continue;
        Write_Input_Problem(99,
                            "The " + std::string(v.name) + " of section " + fmt::Int(0, k) + " is " +
                                fmt::Sci(0, 4, v.value) + ", not a positive number.",
                            "Correct the dimensions of the section.");
        return false;
    }
    return true;
}

// The axial stress divides by the area (a zero area leaves the stress out); a negative
// area gives negative stresses, or none at all where a tapered section takes the
// square root of its area.
bool Areas_Are_Not_Negative(int k) {
    const Pile_Section_Type& s = Pile_Sections(k);
    const bool h_pile = s.i_Elastic_Shape == 4 || s.i_Elastic_Shape == 5;
    const std::pair<const char*, double> areas[] = {{"area at the top", s.EP_Area_Top},
                                                    {"area at the bottom", s.EP_Area_Bottom}};
    for (const auto& [name, area] : areas) {
        if (area >= 0.0) continue;
        Write_Input_Problem(99,
                            "The " + std::string(h_pile ? "area" : name) + " of section " + fmt::Int(0, k) + " is " +
                                fmt::Sci(0, 4, area) + ", a negative value.",
                            "Correct the cross-sectional area of the section.");
        return false;
    }
    return true;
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
    if (!Read_Value(s.Elastic_Modulus, "E")) return;
    if (shape == 4 || shape == 5) {
        // H-piles: one set of values for the whole section. The flange and web
        // thicknesses stay in the input unit.
        if (plastic && !Read_Value(s.Plastic_Moment_Top, "Mp")) return;
        if (!Read_Length(s.EP_Width_Top, "flange width") || !Read_Length(s.EP_Depth_Top, "section depth") ||
            !Read_Value(s.Flange_Thickness, "flange thickness") || !Read_Value(s.Web_Thickness, "web thickness") ||
            !Read_Area(s.EP_Area_Top, "area") || !Read_Inertia(s.EP_Inertia_Top, "I"))
            return;
        s.EP_Depth_Bottom = s.EP_Depth_Top;
        s.EP_Area_Bottom = s.EP_Area_Top;
        s.EP_Inertia_Bottom = s.EP_Inertia_Top;
        if (plastic) s.Plastic_Moment_Bottom = s.Plastic_Moment_Top;
        s.b_Tapered = false;
    } else {
        if (plastic &&
            (!Read_Value(s.Plastic_Moment_Top, "Mp top") || !Read_Value(s.Plastic_Moment_Bottom, "Mp bottom")))
            return;
        // A pipe gives its diameters as widths and its wall thicknesses as depths.
        const bool circular = shape == 2 || shape == 3 || shape == 6;
        if (!Read_Length(s.EP_Width_Top, circular ? "diameter top" : "width top") ||
            !Read_Length(s.EP_Width_Bottom, circular ? "diameter bottom" : "width bottom"))
            return;
        if (shape == 1 &&
            (!Read_Length(s.EP_Depth_Top, "depth top") || !Read_Length(s.EP_Depth_Bottom, "depth bottom")))
            return;
        if (shape == 3 && (!Read_Length(s.EP_Depth_Top, "wall thickness top") ||
                           !Read_Length(s.EP_Depth_Bottom, "wall thickness bottom")))
            return;
        if (!Read_Area(s.EP_Area_Top, "area top") || !Read_Area(s.EP_Area_Bottom, "area bottom") ||
            !Read_Inertia(s.EP_Inertia_Top, "I top") || !Read_Inertia(s.EP_Inertia_Bottom, "I bottom"))
            return;
        if (shape == 6 && !Read_Length(s.Section_Diameter, "diameter of the drilled hole")) return;
        // A not-a-number inertia counts as different.
        s.b_Tapered = !(s.EP_Inertia_Top == s.EP_Inertia_Bottom);
    }

    if (!Stiffness_Values_Are_Positive(k, plastic) || !Widths_Are_Positive(k) || !Areas_Are_Not_Negative(k)) return;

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
