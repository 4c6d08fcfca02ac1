/*
 * Prints the properties of one elastic pile section, with or without a specified moment capacity,
 * in a layout that suits its shape. Print_Elastic_Section_Properties composes the unit texts once,
 * writes the title and shape lines, and passes the section to one of three writers, for solid and
 * pipe shapes, H-piles or embedded poles. All three take the same flag for a specified capacity,
 * which adds the plastic moment lines, and send every number through Value_Line. The section is
 * only read; bending stiffnesses are computed as they are printed.
 */
#include "report/elastic_section_echo.hpp"

#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/sections.hpp"
#include "section/elastic_plastic.hpp"

namespace varek {
namespace {

void Value_Line(std::string_view label, double value, const std::string& unit) {
    Write_Label(label);
    Write_Real_Value(value, 12);
    Rep << " " << unit;
    Write_Blank_Line();
}

// The shape text brings its own equals sign and padding, whereas in Value_Line the sign comes from
// Write_Label.
void Shape_Line(std::string_view label, std::string_view shape) {
    Rep << label << fmt::T(56) << shape;
    Rep.End_Line();
}

// Unit texts of the lines, composed from the unit words without their trailing blanks.
struct Units {
    // These are owned strings rather than views, because most of the texts are joined from several
    // words and exist nowhere else.
    std::string length, dimension, area, inertia, modulus, pole_modulus, stiffness, moment, force;
};

// With "in" for deflection and "lbs" for force, the area unit becomes "sq. in", the inertia unit
// "in^4" and the stiffness unit "lbs-in^2". The words are trimmed before joining, since trailing
// blanks would otherwise end up inside the composed texts.
Units Section_Units() {
    const std::string depth(fmt::Trim_Right(writers_values.Unit_Depth));
    const std::string dim(fmt::Trim_Right(writers_values.Unit_Deflection));
    const std::string force(fmt::Trim_Right(writers_values.Unit_Force));
    // The values are matched to the members by position. As all of them are strings, a wrong order
    // would still compile and put wrong units in the report, so keep this list in step with the
    // declaration.
    return Units{depth,
                 dim,
                 "sq. " + dim,
                 dim + "^4",
                 std::string(fmt::Trim_Right(writers_values.Unit_Stress)),
                 force + std::string(fmt::Trim_Right(writers_values.Unit_Slash)) + dim + "^2",
                 force + "-" + dim + "^2",
                 std::string(fmt::Trim_Right(writers_values.Unit_Moment)),
                 force};
}

// Rectangular, circular and pipe sections.
void Write_Solid_Or_Pipe(const Pile_Section_Type& s, bool plastic, const Units& u) {
    const int shape = s.i_Elastic_Shape;
    Value_Line("   Length of section", s.Section_Length, u.length);
    Value_Line("   Width of top of section", s.EP_Width_Top, u.dimension);
    Value_Line("   Width of bottom of section", s.EP_Width_Bottom, u.dimension);
    // The two depth fields serve two purposes: they are the section depth of a rectangle (shape 1)
    // and the wall thickness of a pipe (shape 3). A solid circle (shape 2) prints neither.
    if (shape == 1) {
        Value_Line("   Top Section Depth", s.EP_Depth_Top, u.dimension);
        Value_Line("   Bottom Section Depth", s.EP_Depth_Bottom, u.dimension);
    } else if (shape == 3) {
        Value_Line("   Wall Thickness at Top", s.EP_Depth_Top, u.dimension);
        Value_Line("   Wall Thickness at Bottom", s.EP_Depth_Bottom, u.dimension);
    }
    Value_Line("   Top Area", s.EP_Area_Top, u.area);
    Value_Line("   Bottom Area", s.EP_Area_Bottom, u.area);
    Value_Line("   Moment of Inertia at Top", s.EP_Inertia_Top, u.inertia);
    Value_Line("   Moment of Inertia at Bottom", s.EP_Inertia_Bottom, u.inertia);
    Value_Line("   Elastic Modulus", s.Elastic_Modulus, u.modulus);
    if (plastic) {
        Value_Line("   Plastic Moment Capacity at Top", s.Plastic_Moment_Top, u.moment);
        Value_Line("   Plastic Moment Capacity at Bottom", s.Plastic_Moment_Bottom, u.moment);
        // The line above gives the bottom capacity as stored in the section. This extra line
        // appears only when the value from fn_Bottom_Plastic_Moment_Used is reported to differ, so
        // that the report shows both.
        if (Bottom_Plastic_Moment_Differs(s))
            Value_Line("   Plastic Moment Capacity Analysed at Bottom", fn_Bottom_Plastic_Moment_Used(s), u.moment);
        // The stiffness is modulus times moment of inertia: 29,000,000 times 100 prints as 2.9
        // billion. For these shapes it is shown only with a specified moment capacity.
        Value_Line("   Top Elastic Bending Stiffness", s.Elastic_Modulus * s.EP_Inertia_Top, u.stiffness);
        Value_Line("   Bot Elastic Bending Stiffness", s.Elastic_Modulus * s.EP_Inertia_Bottom, u.stiffness);
    }
}

// Strong- and weak-axis H-piles: one set of dimensions; the bottom stiffness still
// comes from the bottom inertia.
void Write_H_Pile(const Pile_Section_Type& s, bool plastic, const Units& u) {
    Value_Line("   Length of section", s.Section_Length, u.length);
    Value_Line("   Flange Width", s.EP_Width_Top, u.dimension);
    Value_Line("   Section Depth", s.EP_Depth_Top, u.dimension);
    Value_Line("   Flange Thickness", s.Flange_Thickness, u.dimension);
    Value_Line("   Web Thickness", s.Web_Thickness, u.dimension);
    Value_Line("   Section Area", s.EP_Area_Top, u.area);
    Value_Line("   Moment of Inertia", s.EP_Inertia_Top, u.inertia);
    Value_Line("   Elastic Modulus", s.Elastic_Modulus, u.modulus);
    // Only the top moment capacity is printed for an H-pile, without the bottom lines that the
    // other two writers add.
    if (plastic) {
        Value_Line("   Plastic Moment Capacity", s.Plastic_Moment_Top, u.moment);
        Value_Line("   Top Elastic Bending Stiffness", s.Elastic_Modulus * s.EP_Inertia_Top, u.stiffness);
        Value_Line("   Bot Elastic Bending Stiffness", s.Elastic_Modulus * s.EP_Inertia_Bottom, u.stiffness);
    }
}

// The drilled hole and the pole have separate diameters: the hole takes Section_Diameter, the pole
// the top and bottom widths. Unlike the other writers, this one prints the stiffness at both ends
// with or without a moment capacity.
void Write_Embedded_Pole(const Pile_Section_Type& s, bool plastic, const Units& u) {
    Value_Line("   Length of section", s.Section_Length, u.length);
    Value_Line("   Diameter of drilled hole", s.Section_Diameter, u.dimension);
    Value_Line("   Diameter of pole at top of section", s.EP_Width_Top, u.dimension);
    Value_Line("   Diameter of pole at bottom of section", s.EP_Width_Bottom, u.dimension);
    Value_Line("   Area of pole at top of section", s.EP_Area_Top, u.area);
    Value_Line("   Area of pole area at bottom of section", s.EP_Area_Bottom, u.area);
    Value_Line("   Moment of inertia of pole at top of section", s.EP_Inertia_Top, u.inertia);
    Value_Line("   Moment of inertia of pole at bottom of section", s.EP_Inertia_Bottom, u.inertia);
    // The modulus unit depends on the kind of section: the stress unit with a moment capacity,
    // otherwise the text composed from the force and deflection units.
    Value_Line("   Elastic modulus of pole", s.Elastic_Modulus, plastic ? u.modulus : u.pole_modulus);
    Value_Line("   Computed EI at top of section", s.Elastic_Modulus * s.EP_Inertia_Top, u.stiffness);
    Value_Line("   Computed EI at bottom of section", s.Elastic_Modulus * s.EP_Inertia_Bottom, u.stiffness);
    if (plastic) {
        Value_Line("   Plastic moment capacity at top of section", s.Plastic_Moment_Top, u.moment);
        Value_Line("   Plastic moment capacity at bottom of section", s.Plastic_Moment_Bottom, u.moment);
        if (Bottom_Plastic_Moment_Differs(s))
            Value_Line("   Plastic moment capacity analysed at bottom", fn_Bottom_Plastic_Moment_Used(s), u.moment);
    }
}

}  // namespace

void Print_Elastic_Section_Properties(int k) {
    const Pile_Section_Type& s = Pile_Sections(k);
    // Type 12 is the section with a specified moment capacity. Every other type is titled as a
    // plain elastic pile without a test, so callers should pass only elastic sections.
    const bool plastic = s.i_Section_Type == 12;
    const Units u = Section_Units();

    Rep << "   Section " << fmt::I0(k)
        << (plastic ? " is an elastic pile with a specified moment capacity" : " is an elastic pile");
    Rep.End_Line();

    // With a moment capacity, each shape text is 17 characters long including its equals sign, so
    // they all end in the same column. A code outside 1 to 6 writes no shape line and no
    // dimensions.
    switch (s.i_Elastic_Shape) {
        case 1:
            Shape_Line(plastic ? "   Cross-sectional Shape" : "   Cross-sectional shape", "=     rectangular");
            Write_Solid_Or_Pipe(s, plastic, u);
            break;
        case 2:
            Shape_Line("   Cross-sectional Shape", plastic ? "=        Circular" : "=   Circular Pile");
            Write_Solid_Or_Pipe(s, plastic, u);
            break;
        case 3:
            Shape_Line("   Cross-sectional Shape", "=   Circular Pipe");
            Write_Solid_Or_Pipe(s, plastic, u);
            break;
        case 4:
            Shape_Line("   Cross-sectional Shape", plastic ? "=   Strong H-Pile" : "= Strong H-Pile");
            Write_H_Pile(s, plastic, u);
            break;
        case 5:
            Shape_Line("   Cross-sectional Shape", plastic ? "=     Weak H-Pile" : "=   Weak H-Pile");
            Write_H_Pile(s, plastic, u);
            break;
        case 6:
            Shape_Line("   Cross-sectional Shape", plastic ? "=   Embedded Pole" : "= Embedded Pole");
            Write_Embedded_Pole(s, plastic, u);
            break;
        default:
            break;
    }

    if (plastic) {
        // Without a capacity at the top neither value is shown.
        const bool given = s.Shear_Capacity_Top > 0.0;
        // Both lines are written even without a top capacity, with 0 as the value. A top of 0 and
        // a bottom of 500 therefore print as 0 and 0.
        Value_Line("   Shear Capacity at top of section", given ? s.Shear_Capacity_Top : 0.0, u.force);
        Value_Line("   Shear Capacity at bottom of section", given ? s.Shear_Capacity_Bottom : 0.0, u.force);
    }
}

}  // namespace varek
