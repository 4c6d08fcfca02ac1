// Concrete and reinforcement records of the concrete section types: strength,
// aggregate, tensile-strength and stress-strain options, and the bars, either as a
// ring of equal bars (placed here by the ring routine) or bar by bar.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "input/section_reading.hpp"
#include "input/section_records.hpp"
#include "input/sections.hpp"
#include "section/bar_ring.hpp"

namespace varek {

namespace {

bool Read_Value(double& v, std::string_view name) { return Read_Section_Value(v, name); }

// A count that would not fit its table (or a negative one) is refused before
// anything is stored by it.
bool Count_Fits(long long n, int hi, std::string_view what, std::string_view detail = {}) {
    if (n >= 0 && n <= hi) return true;
    return Section_Count_Fits(n, 0, hi, std::string(what) + Of_Current_Section(), detail);
}

// The one of the lines due here that a line which is none of them resembles; empty when
// it resembles none.
std::string_view Line_Meant(std::string_view line, std::initializer_list<std::string_view> due) {
    for (const std::string_view form : due)
        if (Resembles(line, form)) return form;
    return {};
}

// The word line due where `line` was read instead, for the error-99 block: which of the
// section's word lines it is and its forms; where the line read holds a value, or one of
// the word lines due after it (`after`), the word line was probably left out, and the lines
// after it moved up by one.
//   The bar pattern line of section 1, "Rebar in circle" or "Rebar in noncircular pattern", is
//   due on this line; it was probably left out, since the line holds a value.
std::string Due_Line_Note(std::string_view name, const std::string& line, std::initializer_list<std::string_view> due,
                          std::initializer_list<std::string_view> after = {}) {
    std::string forms;
    for (const std::string_view form : due)
        forms += std::string(forms.empty() ? "" : " or ") + "\"" + std::string(form) + "\"";
    std::string note = "The " + std::string(name) + Of_Current_Section() + ", " + forms + ", is due on this line";
    double value = 0.0;
    bool later = false;
    for (const std::string_view form : after) later = later || line == form;
    if (Reads_As_Record(line, {value}))
        note += "; it was probably left out, since the line holds a value";
    else if (later)
        note += "; it was probably left out, since the line is one due after it";
    return note + ".";
}

// The error-99 block, naming the line just read and the line probably meant (or else the
// word line due there), after a report line that names the option concerned; the
// run-message file gets the line too when b_Both.
void Option_Line_Error(const char* what, const std::string& line, std::initializer_list<std::string_view> due,
                       const std::string& due_note, bool b_Both) {
    Rep.Blank_Lines(1);
    Rep.Line(what);
    if (b_Both) {
        Msg.Blank_Lines(1);
        Msg.Line(what);
    }
    const std::string_view meant = Line_Meant(line, due);
    Write_Input_Error_99(line, Input_Line_Number(), meant, meant.empty() ? due_note : "");
}

// The points are read and checked but not kept: the section analysis has its own concrete law.
bool Read_Concrete_Curve(const std::string& option_line) {
    int n = 0;
    if (!Read_Record({n}, "number of points")) return false;
    if (!Count_Fits(n, i_Max_Concrete_Points, "points of the input concrete stress-strain curve")) return false;
    for (int j = 1; j <= n; ++j) {
        int m = 0;
        double strain = 0.0, stress = 0.0;
        if (!Read_Record({m, strain, stress}, "number, strain, stress")) return false;
        if (m == j) continue;
        for (Channel* ch : {&Rep, &Msg}) {
            ch->Blank_Lines(1);
            ch->Line("INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve");
            ch->Blank_Lines(1);
            *ch << "Expecting line no. " << fmt::I0(j) << " but line no. " << fmt::I0(m) << " was read";
            ch->End_Line();
            ch->Blank_Lines(2);
        }
        Write_Input_Error_99(option_line);
        return false;
    }
    return true;
}

// A bar of negative size holds negative steel: the section would gain strength by
// losing its bars. Items 3 and 4 of the bar's record hold its diameter and area.
bool Bar_Size_Is_Sound(int bar, double diameter, double area) {
    if (!(diameter < 0.0) && !(area < 0.0)) return true;  // the bar is named only when refused
    const std::string which = "bar " + fmt::Int(0, bar);
    return Section_Value_Fits(!(diameter < 0.0), "diameter of " + which, "is below 0", 3) &&
           Section_Value_Fits(!(area < 0.0), "area of " + which, "is below 0", 4);
}

// The steel of the bars: a yield stress or a modulus of 0 or less describes no steel (the
// bars would carry no stress, and the modulus divides the strain of their yield).
bool Read_Bar_Steel(Pile_Section_Type& s) {
    return Read_Value(s.Rebar_Fy, "fy") &&
           Section_Value_Fits(s.Rebar_Fy > 0.0, "yield stress of the bars", "is not above 0") &&
           Read_Value(s.Rebar_E, "E") && Section_Value_Fits(s.Rebar_E > 0.0, "elastic modulus of the bars", "is not above 0");
}

// "Rebar in circle": counts, bar size, cover and cage offset, then the ring.
void Read_Rebar_Ring(Pile_Section_Type& s) {
    s.b_Rebar_In_Circle = true;
    if (!Read_Bar_Steel(s)) return;
    int bundles = 0, per_bundle = 0;
    if (!Read_Record({bundles}, "bundles") || !Read_Record({per_bundle}, "bars per bundle")) return;
    if (!Count_Fits(bundles, i_Max_Bars, "bar bundles") || !Count_Fits(per_bundle, i_Max_Bars, "bars per bundle"))
        return;
    const long long n = static_cast<long long>(bundles) * per_bundle;
    if (!Count_Fits(n, i_Max_Bars, "bars",
                    " (" + fmt::Int(0, bundles) + " bundles of " + fmt::Int(0, per_bundle) + " bars)"))
        return;
    s.i_Number_of_Bundles = bundles;
    s.i_Bars_per_Bundle = per_bundle;
    s.i_Number_of_Bars = static_cast<int>(n);
    // The bars lie on a circle inside the cover: a bar wider than the diameter it lies in,
    // a cover of 0 or less, or one that with the bars leaves no circle (its radius not above
    // 0) is refused here, as the ring routine would refuse it without naming the line. The
    // analysis places the ring of a cased shaft again, inside its casing. The offset moves
    // the cage either way.
    const double ring = Bar_Ring_Diameter(s);
    const int type = s.i_Section_Type;
    const std::string inside = std::string(type == 0                ? "the depth of the section"
                                           : type == 2 || type == 3 ? "the diameter inside the casing"
                                                                    : "the diameter of the section") +
                               " (" + Section_Length_Text(ring) + ")";
    if (!Read_Section_Scaled(s.Bar_Diameter, 1.0e3, "bar diameter") ||
        !Section_Value_Fits(!(s.Bar_Diameter < 0.0), "diameter of the bars", "is below 0") ||
        !Section_Value_Fits(!(s.Bar_Diameter > ring), "diameter of the bars", "is above " + inside) ||
        !Read_Section_Scaled(s.Bar_Area, 1.0e6, "bar area") ||
        !Section_Value_Fits(!(s.Bar_Area < 0.0), "area of the bars", "is below 0") ||
        !Read_Section_Scaled(s.Cover_Thickness, 1.0e3, "cover") ||
        !Section_Value_Fits(s.Cover_Thickness > 0.0 && Bar_Ring_Radius(ring, s.Cover_Thickness, s.Bar_Diameter) > 0.0,
                            "cover of the bars",
                            "is not above 0 and below " +
                                Section_Length_Text(Bar_Ring_Radius(ring, 0.0, s.Bar_Diameter)) +
                                ", where the bars would have no circle left to lie on: half of " + inside +
                                " less the bar diameter (" + Section_Length_Text(s.Bar_Diameter) + ")") ||
        !Read_Section_Scaled(s.Cage_Offset, 1.0e3, "cage offset"))
        return;
    for (int i = 1; i <= s.i_Number_of_Bars; ++i) {
        s.Bar_Diameters(i) = s.Bar_Diameter;
        s.Bar_Areas(i) = s.Bar_Area;
    }
    // Bundles of no bars cannot be counted back from the bars: the ring routine gets
    // the bundle count as read and refuses the bundle size itself (runtime error 43).
    int ring_bundles = per_bundle > 0 ? s.i_Number_of_Bars / per_bundle : bundles;
    bool b_Done = false;
    Compute_Bar_Ring_Positions(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Cover_Thickness, s.Bar_Diameter, ring_bundles,
                               s.i_Bars_per_Bundle, b_Done);
    if (!b_Done) return;
    if (s.Cage_Offset != 0.0) {
        for (int i = 1; i <= s.i_Number_of_Bars; ++i) s.Bar_Y(i) = s.Bar_Y(i) + s.Cage_Offset;
    }
}

// "Rebar in noncircular pattern": one record per bar with its position.
void Read_Rebar_List(Pile_Section_Type& s) {
    s.b_Rebar_In_Circle = false;
    if (!Read_Bar_Steel(s)) return;
    int n = 0;
    if (!Read_Record({n}, "number of bars")) return;
    if (!Count_Fits(n, i_Max_Bars, "bars")) return;
    s.i_Number_of_Bars = n;
    const bool b_SI = options_values.IUNITS == i_Units_SI;
    Counted_Records counted("bars", n);
    for (int i = 1; counted.Reading(i); ++i) {
        int bar_number = 0;
        if (!Read_Record({bar_number, s.i_Bar_Index(i), s.Bar_Diameters(i), s.Bar_Areas(i), s.Bar_X(i), s.Bar_Y(i)},
                         "bar number, bar index, diameter, area, x, y"))
            return;
        if (b_SI) {
            s.Bar_Diameters(i) /= 1.0e3;
            s.Bar_Areas(i) /= 1.0e6;
            s.Bar_X(i) /= 1.0e3;
            s.Bar_Y(i) /= 1.0e3;
        }
        if (!Bar_Size_Is_Sound(i, s.Bar_Diameters(i), s.Bar_Areas(i))) return;
    }
}

}  // namespace

void Read_Concrete_Properties() {
    Pile_Section_Type& s = Pile_Sections(run_call_values.i_Current_Section);
    Msg << "Reading concrete property data for Section " << fmt::I0(run_call_values.i_Current_Section);
    Msg.End_Line();

    double fc = 0.0;
    if (!Read_Value(fc, "f'c")) return;
    // f'c enters square roots and divisions of the concrete law.
    if (!Section_Value_Fits(fc > 0.0, "concrete strength f'c", "is not above 0")) return;
    s.fc_Concrete = fc;
    // The aggregate size divides the clear spacing of the bars; 0 leaves that ratio out.
    if (!Read_Section_Scaled(s.Max_Aggregate_Size, 1.0e3, "largest aggregate size") ||
        !Section_Value_Fits(!(s.Max_Aggregate_Size < 0.0), "largest aggregate size", "is below 0"))
        return;

    std::string line;
    if (!Read_Input_Line(line)) return;
    constexpr std::string_view k_Default_Tensile = "Use default concrete tensile strength";
    constexpr std::string_view k_Override_Tensile = "Override concrete tensile strength";
    constexpr std::string_view k_Input_Curve = "Input stress-strain curve for concrete";
    constexpr std::string_view k_Internal_Curve = "Use internal stress-strain curve for concrete";
    // The section analysis takes the tensile strength from f'c whichever is given.
    if (line == k_Default_Tensile) {
        // nothing more to read
    } else if (line == k_Override_Tensile) {
        double strength = 0.0;  // read and checked, not kept
        if (!Read_Value(strength, "tensile strength")) return;
    } else {
        Option_Line_Error("INPUT ERROR - Unrecognized command for concrete tensile strength option", line,
                          {k_Default_Tensile, k_Override_Tensile},
                          Due_Line_Note("tensile-strength line", line, {k_Default_Tensile, k_Override_Tensile},
                                        {k_Input_Curve, k_Internal_Curve}),
                          false);
        return;
    }

    if (!Read_Input_Line(line)) return;
    if (line == k_Input_Curve) {
        Read_Concrete_Curve(line);
    } else if (line == k_Internal_Curve) {
        // the section analysis's own law, as for an input curve
    } else {
        // The bars or the strands follow, by the section's type.
        Option_Line_Error("INPUT ERROR - Unrecognized input for concrete stress-strain option", line,
                          {k_Input_Curve, k_Internal_Curve},
                          Due_Line_Note("stress-strain line", line, {k_Input_Curve, k_Internal_Curve},
                                        {k_No_Rebar, k_Same_As_Above, k_Not_Same_As_Above, k_Autoposition_Strands,
                                         k_Manual_Strands}),
                          true);
    }
}

void Read_Rebar_Data() {
    Pile_Section_Type& s = Pile_Sections(run_call_values.i_Current_Section);
    Msg << "Reading rebar property data for Section " << fmt::I0(run_call_values.i_Current_Section);
    Msg.End_Line();

    std::string line;
    if (!Read_Input_Line(line)) return;
    if (line == k_No_Rebar) {
        s.i_Number_of_Bars = 0;
        return;
    }
    // "Same As Section Above" copies nothing: the bars follow in full all the same.
    if (line != k_Same_As_Above && line != k_Not_Same_As_Above) {
        // The bars of a section begin with the arrangement line; the block quotes the line
        // read in its place and the words that belong there.
        Rep.Blank_Lines(1);
        Rep.Line("INPUT ERROR - Unrecognized command for rebar continuation from section above option");
        Write_Input_Problem(95,
                            "Line " + fmt::Int(0, Input_Line_Number()) + " of the input file, \"" +
                                With_Characters_Named(line) + "\", is not the line that begins the bars" +
                                Of_Current_Section() + ".",
                            "Write \"Rebar Arrangement Not Same As Section Above\" (or \"Rebar Arrangement Same "
                            "As Section Above\", or \"No rebar\") on this line, before the pattern line such as "
                            "\"Rebar in circle\".");
        return;
    }

    if (!Read_Input_Line(line)) return;
    if (line == k_Rebar_In_Circle) {
        Read_Rebar_Ring(s);
    } else if (line == k_Rebar_Noncircular) {
        Read_Rebar_List(s);
    } else {
        // Passing over the line would have its bar records misread as sections or
        // keywords: the line is refused instead.
        const std::string_view meant = Line_Meant(line, {k_Rebar_In_Circle, k_Rebar_Noncircular});
        const std::string due =
            meant.empty() ? Due_Line_Note("bar pattern line", line, {k_Rebar_In_Circle, k_Rebar_Noncircular}) : "";
        Write_Input_Error_99(line, Input_Line_Number(), meant, due);
    }
}

}  // namespace varek
