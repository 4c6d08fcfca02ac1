#include "input/sections.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "input/section_reading.hpp"
#include "input/section_records.hpp"

namespace varek {

namespace {

bool Read_Value(double& v, std::string_view name) { return Read_Record({v}, name); }

// A section dimension: millimetres in SI input, stored in metres.
bool Read_Dimension(double& v, std::string_view name) {
    if (!Read_Record({v}, name)) return false;
    if (options_values.IUNITS == i_Units_SI) v /= 1000.0;
    return true;
}

void Write_Out_Of_Order(int expected, int found) {
    Rep.Line("SECTION DATA OUT-OF-ORDER");
    Rep.Blank_Lines(1);
    Rep << "Expecting section number " << fmt::I0(expected) << ", but section number " << fmt::I0(found)
        << " was found";
    Rep.End_Line();
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("***** Input Error No. 99 *****");
        ch->Blank_Lines(1);
        ch->Line("The input line was unrecognized or is out-of-order");
        ch->Blank_Lines(2);
    }
    Error_Stop("INP00099", 199);
}

// Types -13, -3 and 0 to 13 are analysed; the micropile (14) has no analysis and
// any other code names no section.
bool Section_Type_Is_Known(int k, int code) {
    if (code == 14) {
        Write_Input_Problem(99,
                            "Section " + fmt::Int(0, k) +
                                " is a micropile (section type 14), for which no analysis is available.",
                            "Describe the section with one of the section types -13, -3 and 0 to 13.");
        return false;
    }
    if (code == -13 || code == -3 || (code >= 0 && code <= 13)) return true;
    Write_Input_Problem(99,
                        "Section " + fmt::Int(0, k) + " has the section type code " + fmt::Int(0, code) +
                            ", which is not one of -13, -3 and 0 to 13.",
                        "Correct the section type code.");
    return false;
}

void Store_Type_Code(Pile_Section_Type& s, int code) {
    s.i_Section_Type = code;
    if (code == 3) {
        s.b_FillCoreWithConcrete = true;
    } else if (code == -3) {
        s.b_FillCoreWithConcrete = false;
        s.i_Section_Type = 3;
    } else if (code == 13) {
        s.b_Input_Moment_EI = true;
        s.b_Input_Moment_Curvature = false;
    } else if (code == -13) {
        s.b_Input_Moment_Curvature = true;
        s.b_Input_Moment_EI = false;
        s.i_Section_Type = 13;
    }
}

// The value of the one-item record just read, when it fits; otherwise refused with its
// line and text as written (SI dimensions in millimetres).
bool Fits(bool fits, std::string_view name, std::string_view fault) {
    return Section_Value_Fits(fits, name, fault);
}

// A diameter or width of no size describes no section: the pile would meet the soil with
// no width, and a pipe of a negative diameter would be blamed on its wall.
bool Read_Size(double& v, std::string_view name) {
    return Read_Dimension(v, name) && Fits(v > 0.0, name, "is not above 0");
}

bool Read_Not_Negative(double& v, bool dimension, std::string_view name) {
    return (dimension ? Read_Dimension(v, name) : Read_Value(v, name)) && Fits(!(v < 0.0), name, "is below 0");
}

// A steel tube (casing, core or pipe) of diameter D: its diameter, wall, yield stress and
// modulus, each refused as soon as it is read. The wall and modulus divide the section's
// axial strain (P / A E): a pipe needs a wall above 0 and a modulus above 0. Steel that
// yields at 0 carries no stress at all: a pipe of it has no bending stiffness. A casing wall
// of 0 or more must leave room for the concrete of the shaft (a wall of half the diameter
// leaves the bars no circle to lie on); a core wall of 0 or more may fill its core, but a
// core must fit inside the casing (`inside`, its inside diameter; 0 for no limit): a
// larger one would take its area from the casing's steel as if it were concrete.
bool Read_Tube(double& D, double& t, double& fy, double& E, const std::string& tube, bool pipe, double inside = 0.0) {
    const bool core = inside > 0.0;
    if (!Read_Size(D, tube + " diameter")) return false;
    if (core && !Fits(!(D > inside), tube + " diameter",
                      "is above the inside diameter of the casing, " + Section_Length_Text(inside)))
        return false;
    if (!Read_Dimension(t, pipe ? "wall thickness" : tube + " wall")) return false;
    if (pipe ? !Fits(t > 0.0 && t < D / 2.0, "pipe wall thickness", "is not above 0 and below half the diameter")
        : core ? !Fits(t >= 0.0 && t <= D / 2.0, tube + " wall thickness", "is not from 0 to half the diameter")
               : !Fits(t >= 0.0 && t < D / 2.0, tube + " wall thickness",
                       "is not from 0 to below half the diameter (the concrete of the shaft lies inside it)"))
        return false;
    return Read_Value(fy, "yield stress of the " + tube) &&
           Fits(fy > 0.0, "yield stress of the " + tube, "is not above 0") &&
           Read_Value(E, pipe ? "E" : tube + " E") && Fits(E > 0.0, "elastic modulus of the " + tube, "is not above 0");
}

// The records after the section length and shear capacity, by type; false after a read
// failure or a value refused. A void must leave concrete around it.
bool Read_Type_Dimensions(Pile_Section_Type& s, int code) {
    const auto read_void = [&] {
        return Read_Dimension(s.Void_Diameter, "void diameter") &&
               Fits(s.Void_Diameter >= 0.0 && s.Void_Diameter < s.Section_Diameter, "void diameter",
                    "is not from 0 to below the diameter of the section");
    };
    switch (code) {
        case 0:
            if (!Read_Size(s.Section_Depth, "depth") || !Read_Size(s.Section_Width, "width")) return false;
            s.Section_Diameter = s.Section_Depth;
            return true;
        case 1:
        case 5:
        case 13:
        case -13:
            return Read_Size(s.Section_Diameter, "diameter");
        case 9:
            return Read_Size(s.Section_Diameter, "width");
        case 2:
            return Read_Tube(s.Section_Diameter, s.Casing_Wall_Thickness, s.Casing_Fy, s.Casing_E, "casing", false);
        case 4:
            return Read_Tube(s.Section_Diameter, s.Casing_Wall_Thickness, s.Casing_Fy, s.Casing_E, "pipe", true);
        case 3:
        case -3:
            return Read_Tube(s.Section_Diameter, s.Casing_Wall_Thickness, s.Casing_Fy, s.Casing_E, "casing",
                             false) &&
                   Read_Tube(s.Core_Diameter, s.Core_Wall_Thickness, s.Core_Fy, s.Core_E, "core", false,
                             s.Section_Diameter - 2.0 * s.Casing_Wall_Thickness);
        case 6:
        case 10:
            return Read_Size(s.Section_Diameter, code == 6 ? "diameter" : "width") && read_void();
        case 7:
            return Read_Size(s.Section_Diameter, "width") &&
                   Read_Not_Negative(s.Corner_Chamfer, true, "corner chamfer");
        case 8:
            return Read_Size(s.Section_Diameter, "width") && read_void() &&
                   Read_Not_Negative(s.Corner_Chamfer, true, "corner chamfer");
        default:
            return true;
    }
}

// Adds section k (types 0 to 10 and 13) to the pile length and fills its two points.
void Add_Section_Points(int k, Pile_Section_Type& s) {
    sections_values.Pile_Length = sections_values.Pile_Length + s.Section_Length;
    X_Pile_Point(2 * k) = sections_values.Pile_Length;
    X_Pile_Point(2 * k - 1) = sections_values.Pile_Length - s.Section_Length;
    if (s.i_Section_Type == 0) {
        s.X_Section_Bottom = sections_values.Pile_Length;
        s.X_Section_Top = sections_values.Pile_Length - s.Section_Length;
    }
    const double b = s.i_Section_Type == 0 ? s.Section_Width : s.Section_Diameter;
    // Only the width belongs to these types (the pipe adds I, E and A below). The other
    // columns start from 0: an elastic section read into the same slot of the block
    // must not lend its I, E and A to this section's stresses and stiffnesses.
    for (int p : {2 * k - 1, 2 * k}) {
        Pile_Point_Props(p, i_Prop_b) = b;
        Pile_Point_Props(p, i_Prop_D) = 0.0;
        Pile_Point_Props(p, i_Prop_I) = 0.0;
        Pile_Point_Props(p, i_Prop_E) = 0.0;
        Pile_Point_Props(p, i_Prop_A) = 0.0;
    }
    if (s.i_Section_Type == 4) {
        // Steel pipe: D outside diameter, t wall thickness.
        const double D = s.Section_Diameter;
        const double d = s.Section_Diameter - 2.0 * s.Casing_Wall_Thickness;
        const double I = std::numbers::pi / 64.0 * (std::pow(D, 4) - std::pow(d, 4));
        const double A = std::numbers::pi / 4.0 * (D * D - d * d);
        for (int p : {2 * k - 1, 2 * k}) {
            Pile_Point_Props(p, i_Prop_I) = I;
            Pile_Point_Props(p, i_Prop_E) = s.Casing_E;
            Pile_Point_Props(p, i_Prop_A) = A;
        }
    }
}

// Reads section k; false when the run has to stop.
bool Read_One_Section(int k) {
    Msg << "Reading section properties for Section " << fmt::I0(k);
    Msg.End_Line();
    int number = 0;
    if (!Read_Record({number}, "section number")) return false;
    if (number != k) {
        Write_Out_Of_Order(k, number);
        return false;
    }
    int code = 0;
    if (!Read_Record({code}, "type code")) return false;
    if (!Section_Type_Is_Known(k, code)) return false;

    Pile_Section_Type& s = Pile_Sections(k);
    Store_Type_Code(s, code);
    if (!Read_Not_Negative(s.Section_Length, false, "length")) return false;

    if (code == 11) {
        Read_Elastic_Section();
        return errors_values.i_Error_Number == 0;
    }
    if (!Read_Value(s.Shear_Capacity_Top, code == 12 ? "shear capacity at the top" : "shear capacity")) return false;
    if (code == 12 && !Read_Value(s.Shear_Capacity_Bottom, "shear capacity at the bottom")) return false;
    if (s.Shear_Capacity_Top > 0.0) {
        s.b_Shear_Capacity_Given = true;
    } else {
        s.b_Shear_Capacity_Given = false;
    }
    if (!Read_Type_Dimensions(s, code)) return false;

    const int type = s.i_Section_Type;
    if (type <= 3) {
        Read_Concrete_Properties();
        if (errors_values.i_Error_Number > 0) return false;
        Read_Rebar_Data();
        if (errors_values.i_Error_Number > 0) return false;
    } else if (type >= 5 && type <= 10) {
        Read_Concrete_Properties();
        if (errors_values.i_Error_Number > 0) return false;
        Read_Strand_Data();
        if (errors_values.i_Error_Number > 0) return false;
    } else if (type == 12) {
        Read_Elastic_Plastic_Section();
        return errors_values.i_Error_Number == 0;
    }
    Add_Section_Points(k, s);
    if (type == 13) {
        Read_User_MEI_Curves();
        if (errors_values.i_Error_Number > 0) return false;
    }
    return true;
}

}  // namespace

void Read_Sections() {
    int n = 0;
    if (!Read_Record({n})) return;
    if (n < 1 || n > i_Max_Sections) {
        // Refused before anything is stored, so no count outlives the run.
        Write_Input_Problem(17,
                            "The number of pile sections is 1 to 20, not the input value of " + fmt::Int(0, n) +
                                ".",
                            "Correct the number of sections of the SECTIONS block.");
        return;
    }
    sections_values.i_Number_of_Sections = n;
    sections_values.Pile_Length = 0.0;
    X_Pile_Point(1) = 0.0;
    sections_values.i_Number_of_Pile_Points = 2 * n;
    Counted_Records counted("sections", n, "section");
    for (run_call_values.i_Current_Section = 1; counted.Reading(run_call_values.i_Current_Section);
         ++run_call_values.i_Current_Section) {
        if (!Read_One_Section(run_call_values.i_Current_Section)) return;
    }
}

// The starting values of input/sections.hpp, put back at the start of every call.
Sections_Values sections_values;
static const Run_State_Entry sections_entry{[] { sections_values = Sections_Values{}; }};

}  // namespace varek
