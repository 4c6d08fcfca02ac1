/*
 * Print_Pile_Properties echoes the pile geometry on the report channel Rep: general values, the
 * table of diameter against depth, then one block per section. Write_Section_Block picks the
 * writer of a block from the section type, and most dimension lines go through Value_Line so that
 * their values share one column. The loop over the sections runs on the shared counter
 * run_call_values.i_Current_Section. The diameters are checked last, after everything has been
 * echoed, so a report that ends in the error still shows the values that caused it.
 */
#include "report/pile_properties.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/elastic_section_echo.hpp"
#include "report/user_curves_echo.hpp"

namespace varek {
namespace {

// Label line: the label, "= " at column 56, the value in 12 columns, a blank and the unit.
void Value_Line(std::string_view label, double value, std::string_view unit) {
    // Trailing blanks of the unit are cut here, so callers can pass the unit strings just as they
    // are stored.
    Write_Label(label);
    Write_Real_Value(value, 12);
    Rep << " " << fmt::Trim_Right(unit);
    Write_Blank_Line();
}

// Writes one row per pile point, with the depth to three decimals and the diameter in the small
// length unit. The sentence above the table shows the count as stored, while the rows follow the
// limited count.
void Write_Diameter_Table() {
    const int n = sections_values.i_Number_of_Pile_Points;
    Rep << "Pile diameters used for p-y curve computations are defined using " << fmt::I0(n) << " points.";
    Rep.End_Line();
    Rep.Line();
    Rep.Line("p-y curves are computed using pile diameter values interpolated with depth over ");
    Rep.Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Rep.Line();
    Rep.Line("            Depth Below           Pile    ");
    Rep.Line("Point        Pile Head          Diameter  ");
    Rep.Line(options_values.IUNITS == i_Units_SI ? "               meters         millimeters "
                                  : " No.            feet             inches   ");
    Rep.Line("-----      -------------     -------------");
    // Keeps the index within the i_Max_Pile_Points entries; a zero or negative count leaves the
    // headings without rows.
    const int rows = std::clamp(n, 0, i_Max_Pile_Points);
    for (int i = 1; i <= rows; ++i) {
        Write_Int_Field(i, 3);
        Write_Spaces(8);
        Rep << fmt::F(10, 3, X_Pile_Point(i));
        Write_Spaces(5);
        // In SI the diameter is held in metres, so 0.6 prints as 600.00 under the millimetre
        // heading. Otherwise it is printed unscaled, with four decimals, under the inch heading.
        const double b = Pile_Point_Props(i, i_Prop_b);
        if (options_values.IUNITS == i_Units_SI)
            Rep << fmt::F(13, 2, b * 1000.0);  // metres to millimetres
        else
            Rep << fmt::F(13, 4, b);
        Write_Blank_Line();
    }
}

// Text of the heading line of a section of type 0 to 10.
const char* Section_Kind(const Pile_Section_Type& s) {
    // The default serves type 10 but would give the same text to any unlisted type, so the caller
    // must first limit the type to 0 to 10, as Write_Section_Block does.
    switch (s.i_Section_Type) {
        case 0: return " is a rectangular concrete pile";
        case 1: return " is a round drilled shaft, bored pile, or CIDH pile";
        case 2: return " is a drilled shaft with permanent casing";
        // The one type whose text depends on a second field: the same casing is described by
        // whether its core is filled or void.
        case 3:
            return s.b_FillCoreWithConcrete ? " is a drilled shaft with casing and concrete-filled core"
                                            : " is a drilled shaft with casing and void core";
        case 4: return " is a steel pipe pile";
        case 5: return " is a round prestressed concrete pile";
        case 6: return " is a circular prestressed concrete pile with void";
        case 7: return " is a square prestressed concrete pile";
        case 8: return " is a square prestressed concrete pile with void";
        case 9: return " is an octagonal prestressed concrete pile";
        default: return " is an octagonal prestressed concrete pile with void";
    }
}

// Blocks of types 0 to 10: heading, length, the type's dimensions, shear capacity.
void Write_Concrete_Or_Steel_Section(int k, const Pile_Section_Type& s) {
    const int type = s.i_Section_Type;
    Rep << "   Section " << fmt::I0(k) << Section_Kind(s);
    Rep.End_Line();
    Value_Line("   Length of section", s.Section_Length, writers_values.Unit_Depth);
    // Section_Diameter holds the outer size whatever the shape: it is labelled a diameter for the
    // round types 1 to 6 and a width for the square and octagonal types 7 to 10. Void_Diameter is
    // read only for types 6, 8 and 10, and Corner_Chamfer only for the square types 7 and 8.
    switch (type) {
        case 1: Value_Line("   Shaft Diameter", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 2: Value_Line("   Casing outside diameter", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 3: Value_Line("   Section Diameter", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 4: Value_Line("   Pile diameter", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 5: Value_Line("   Pile Diameter", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 6:
            Value_Line("   Pile Diameter", s.Section_Diameter, writers_values.Unit_Deflection);
            Value_Line("   Void Diameter", s.Void_Diameter, writers_values.Unit_Deflection);
            break;
        case 7:
            Value_Line("   Pile Width", s.Section_Diameter, writers_values.Unit_Deflection);
            Value_Line("   Corner Chamfer", s.Corner_Chamfer, writers_values.Unit_Deflection);
            break;
        case 8:
            Value_Line("   Pile Width", s.Section_Diameter, writers_values.Unit_Deflection);
            Value_Line("   Void Diameter", s.Void_Diameter, writers_values.Unit_Deflection);
            Value_Line("   Corner Chamfer", s.Corner_Chamfer, writers_values.Unit_Deflection);
            break;
        case 9: Value_Line("   Pile Width", s.Section_Diameter, writers_values.Unit_Deflection); break;
        case 10:
            Value_Line("   Pile Width", s.Section_Diameter, writers_values.Unit_Deflection);
            Value_Line("   Void Diameter", s.Void_Diameter, writers_values.Unit_Deflection);
            break;
        default: break;
    }
    // Zero, negative or not-a-number: no capacity was given.
    Value_Line("   Shear capacity of section", s.Shear_Capacity_Top > 0.0 ? s.Shear_Capacity_Top : 0.0,
               writers_values.Unit_Force);
}

void Write_Micropile_Section(const Pile_Section_Type& s) {
    // The text value is set by hand at column 56, where the labels of the numeric lines have their
    // equals sign. No shear capacity is echoed for this type.
    Rep << "   Section type" << fmt::T(56) << "= Micropile";
    Rep.End_Line();
    Value_Line("   Length of section", s.Section_Length, writers_values.Unit_Depth);
    Value_Line("   Section Width", s.Section_Diameter, writers_values.Unit_Deflection);
}

// Selects the writer by type: 0 to 10 here, 11 and 12 as elastic sections, 13 as a section with
// user-given properties, 14 as a micropile. Any other type writes nothing, which leaves only the
// "Pile Section No." line already written by the caller. The elastic and user-given writers
// receive the section number and not the record.
void Write_Section_Block(int k) {
    const Pile_Section_Type& s = Pile_Sections(k);
    const int type = s.i_Section_Type;
    if (type >= 0 && type <= 10)
        Write_Concrete_Or_Steel_Section(k, s);
    else if (type == 11 || type == 12)
        Print_Elastic_Section_Properties(k);
    else if (type == 13)
        Print_User_MEI_Properties(k);
    else if (type == 14)
        Write_Micropile_Section(s);
}

// Input error 27: a diameter of the table that is zero or negative (not-a-number
// values pass). The message is written on the report first.
bool Check_Pile_Diameters() {
    // The same limit as in Write_Diameter_Table, so the check covers exactly the rows that were
    // shown. With no rows there is nothing to reject and the check passes.
    const int rows = std::clamp(sections_values.i_Number_of_Pile_Points, 0, i_Max_Pile_Points);
    bool bad = false;
    // One bad row is enough, and later rows are not compared once it is found. The message
    // therefore names no row; the user finds it in the table above.
    for (int i = 1; i <= rows; ++i) bad = bad || Pile_Point_Props(i, i_Prop_b) <= 0.0;
    if (!bad) return true;
    // One text for both channels, so the report and the message file cannot drift apart.
    auto block = [](Channel& c) {
        c.Line();
        c.Line("**** Input Data Error No. 27 ****");
        c.Line();
        c.Line("Problem:  Zero values for one of the following values were entered for ");
        c.Line("          one or more values of pile diameter.");
        c.Line();
        c.Line("Solution: NONE of these values may be zero. Correct the pile property ");
        c.Line("          data in your input data.");
        c.Line();
    };
    block(Rep);
    block(Msg);
    Error_Stop("INP00027", 127);
    // Should Error_Stop return, false makes Print_Pile_Properties leave without its closing blank
    // lines.
    return false;
}

}  // namespace

void Print_Pile_Properties() {
    Write_Centered("Pile Structural Properties and Geometry");
    Write_Label("Number of pile sections defined");
    // Twelve columns, as in Value_Line, so the count ends in the same column as the lengths below
    // it.
    Rep << fmt::I(12, sections_values.i_Number_of_Sections);
    Rep.End_Line();
    Write_Label("Total length of pile");
    Rep << fmt::F(12, 3, sections_values.Pile_Length) << " " << writers_values.Unit_Depth;
    Rep.End_Line();
    Write_Label("Depth of ground surface below top of pile");
    Rep << fmt::F(12, 4, soil_layers_values.X_Ground_Surface)
        << " " << fmt::Trim_Right(writers_values.Unit_Depth);
    Rep.End_Line();
    Rep.Line();

    Write_Diameter_Table();
    Rep.Blank_Lines(2);
    Rep.Line("Input Structural Properties for Pile Sections:");
    Rep.Line(std::string(46, '-'));

    const int sections = std::clamp(sections_values.i_Number_of_Sections, 0, i_Max_Sections);
    // The counter is shared state, so its value after the loop is part of the result: three
    // sections leave 4, none leave 1. A local loop variable would lose that.
    for (run_call_values.i_Current_Section = 1; run_call_values.i_Current_Section <= sections;
         ++run_call_values.i_Current_Section) {
        // The section number is copied first, so the heading and the block of one pass use the
        // same number.
        const int k = run_call_values.i_Current_Section;
        Rep.Line();
        Rep << "Pile Section No. " << fmt::I0(k) << ":";
        Rep.End_Line();
        Rep.Line();
        Write_Section_Block(k);
    }

    // Must stay after the table and the section blocks; moved to the front, it would end the echo
    // before the faulty diameter was printed.
    if (!Check_Pile_Diameters()) return;
    Rep.Blank_Lines(3);
}

}  // namespace varek
