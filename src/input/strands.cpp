// Prestressing strand records of the prestressed section types: an automatic
// pattern (type, size, count, placement) or strands given one by one, with the
// strength, modulus, diameter and area of each strand from the strand tables.
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "model/run.hpp"
#include "input/block_checks.hpp"
#include "input/options.hpp"
#include "input/reader.hpp"
#include "input/section_reading.hpp"
#include "input/section_records.hpp"
#include "input/sections.hpp"
#include "section/bar_ring.hpp"
#include "section/strand_square.hpp"

namespace varek {

namespace {

constexpr int i_Last_Strand_Type = 5;
constexpr int i_Pattern_Ring = 0;
constexpr int i_Pattern_Square_A = 1;
constexpr int i_Pattern_Square_B = 2;

struct Strand_Size {
    double diameter;  // in
    double area;      // in2
};

// Sizes by strand type, codes 0 upwards; types 3 and 4 share their table.
constexpr Strand_Size Sizes_Type_0[] = {{0.34, 0.058}, {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                                        {0.4375, 0.108}, {0.5, 0.144}, {0.6, 0.216}};
constexpr Strand_Size Sizes_Type_1[] = {{0.34, 0.058},   {0.375, 0.085}, {0.4375, 0.115}, {0.5, 0.153},
                                        {0.5, 0.167},    {0.5625, 0.192}, {0.6, 0.217},   {0.7, 0.294}};
constexpr Strand_Size Sizes_Type_2[] = {{0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
constexpr Strand_Size Sizes_Smooth_Bars[] = {{0.75, 0.442},  {0.875, 0.601}, {1.0, 0.785},
                                             {1.125, 0.994}, {1.25, 1.227},  {1.375, 1.485}};
constexpr Strand_Size Sizes_Deformed_Bars[] = {{0.625, 0.28}, {1.0, 0.85},   {1.0, 0.85},
                                               {1.25, 1.25},  {1.25, 1.25},  {1.375, 1.58}};
constexpr double Deformed_Bar_fpu[] = {157000.0, 150000.0, 160000.0, 150000.0, 160000.0, 150000.0};
static_assert(std::size(Deformed_Bar_fpu) == std::size(Sizes_Deformed_Bars), "a strength for every deformed bar size");

// The size table of strand type t, empty for a type that has none.
std::span<const Strand_Size> fn_Size_Table(int t) {
    switch (t) {
        case 0: return Sizes_Type_0;
        case 1: return Sizes_Type_1;
        case 2: return Sizes_Type_2;
        case 3:
        case 4: return Sizes_Smooth_Bars;
        case 5: return Sizes_Deformed_Bars;
        default: return {};
    }
}

// Highest size code of strand type t (-1 for a type that has no table).
int fn_Last_Size_Code(int t) { return static_cast<int>(fn_Size_Table(t).size()) - 1; }

void Refuse(const std::string& problem) {
    Write_Input_Problem(99, problem, "Correct the prestressing strand data of the section.");
}

// A type or size without a table entry would leave the strand without diameter
// and area: refused before anything of the strand is stored.
bool Type_Is_Known(int t) {
    if (t >= 0 && t <= i_Last_Strand_Type) return true;
    Refuse("The strand type" + Of_Current_Section() + " is 0 to 5, not the input value of " + fmt::Int(0, t) + ".");
    return false;
}

bool Size_Is_Known(int t, int s) {
    const int last = fn_Last_Size_Code(t);
    if (s >= 0 && s <= last) return true;
    Refuse("The strand size code" + Of_Current_Section() + " is 0 to " + fmt::Int(0, last) + " for strand type " +
           fmt::Int(0, t) + ", not the input value of " + fmt::Int(0, s) + ".");
    return false;
}

// The size list holds 150 strands.
bool Count_Fits(int n) {
    if (n >= 0 && n <= i_Max_Strands) return true;
    return Section_Count_Fits(n, 0, i_Max_Strands, "strands" + Of_Current_Section(), "",
                              "Correct the prestressing strand data of the section.");
}

// The square patterns need a strand at each corner.
bool Pattern_Fits(int pattern, int n) {
    if (pattern < i_Pattern_Ring || pattern > i_Pattern_Square_B) {
        Refuse("The strand pattern" + Of_Current_Section() + " is 0 (ring), 1 or 2 (square), not the input value of " +
               fmt::Int(0, pattern) + ".");
        return false;
    }
    if (pattern != i_Pattern_Ring && n < 4) {
        Refuse("The square strand pattern" + Of_Current_Section() + " needs at least 4 strands, not the input value of " +
               fmt::Int(0, n) + ".");
        return false;
    }
    return true;
}

// A strand of a square section whose centre lies outside the square is not in the
// concrete at all. Refused with the strand's number and position as stored.
bool Strands_Lie_In_Square(const Pile_Section_Type& s) {
    if (s.i_Section_Type != 7 && s.i_Section_Type != 8) return true;
    const double half = s.Section_Diameter / 2.0;
    for (int i = 1; i <= s.i_Number_of_Strands; ++i) {
        if (std::fabs(s.Bar_X(i)) <= half && std::fabs(s.Bar_Y(i)) <= half) continue;
        Refuse("Strand " + fmt::Int(0, i) + Of_Current_Section() + " lies at x = " + fmt::Sci(0, 4, s.Bar_X(i)) +
               ", y = " + fmt::Sci(0, 4, s.Bar_Y(i)) + ", outside the square section of width " +
               fmt::Sci(0, 4, s.Section_Diameter) + ".");
        return false;
    }
    return true;
}

// The prestressing force of all strands before losses and the fraction lost: a negative
// force would pull the concrete apart, and a fraction outside 0 to 1 (20 for 20 %) would
// turn the force after losses negative or raise it.
bool Read_Prestress(double& force, double& loss) {
    return Read_Record({force}, "prestressing force") &&
           Section_Value_Fits(!(force < 0.0), "prestressing force", "is below 0") && Read_Record({loss}, "loss fraction") &&
           Section_Value_Fits(loss >= 0.0 && loss <= 1.0, "loss fraction of the prestress",
                              "is outside the range 0 to 1 (0.2 for 20 %)");
}

// The cover of strands placed by a pattern, once the strand's size is known (cover as
// stored, `place` its record): a ring needs a cover above 0 and a circle left inside it, as
// the ring routine would otherwise refuse it without naming the line; a square needs a
// square left inside it, where the strands would otherwise be placed through the centre
// onto the opposite sides.
bool Strand_Cover_Fits(const Pile_Section_Type& s, int pattern, const Item_Place& place) {
    const double c = s.Strand_Cover, D = s.Section_Diameter, ds = s.Strand_Diameter;
    const bool ring = pattern == i_Pattern_Ring;
    if (ring ? c > 0.0 && Bar_Ring_Radius(D, c, ds) > 0.0 : Bar_Ring_Radius(D, c, ds) > 0.0) return true;
    Refuse_Input_Value("cover of the strands" + Of_Current_Section(), place,
                       std::string(ring ? "is not above 0 and below " : "is not below ") +
                           Section_Length_Text(Bar_Ring_Radius(D, 0.0, ds)) + ", where the strands would have no " +
                           (ring ? "circle" : "square") + " left to lie on: half of the " +
                           (s.i_Section_Type == 5 || s.i_Section_Type == 6 ? "diameter" : "width") +
                           " of the section (" + Section_Length_Text(D) + ") less the strand diameter (" +
                           Section_Length_Text(ds) + ")",
                       "Correct the cover of the strands on line " + fmt::Int(0, place.line) + ".");
    return false;
}

void Read_Autoposition_Strands(Pile_Section_Type& s) {
    int type = 0, size = 0, n = 0, pattern = 0;
    double force = 0.0, loss = 0.0, cover = 0.0;
    if (!Read_Record({type}, "strand type") || !Read_Record({size}, "size code") ||
        !Read_Record({n}, "number of strands") || !Read_Prestress(force, loss) || !Read_Record({cover}, "cover") ||
        !Section_Value_Fits(!(cover < 0.0), "cover of the strands", "is below 0"))
        return;
    const Item_Place cover_place = Last_Record_Item(1);  // checked once the strand's size is known
    if (!Read_Record({pattern}, "pattern")) return;
    if (!Type_Is_Known(type) || !Size_Is_Known(type, size) || !Count_Fits(n) || !Pattern_Fits(pattern, n)) return;

    s.b_Autoposition_Strands = true;
    s.i_Strand_Type = type;
    s.i_Strand_Size = size;
    s.i_Number_of_Strands = n;
    s.Prestress_Force = force;
    s.Prestress_Loss_Fraction = loss;
    s.Strand_Cover = options_values.IUNITS == i_Units_SI ? cover / 1000.0 : cover;
    for (int i = 1; i <= n; ++i) {
        s.i_Strand_Size_List(i) = size;
        Set_Strand_Properties(i, s.i_Strand_Type, s.i_Strand_Size_List(i));
    }
    // With no strands the pattern's own size is what a strand would have had.
    int one = 1;
    if (n < 1) Set_Strand_Properties(one, s.i_Strand_Type, s.i_Strand_Size);
    s.Strand_Diameter = s.Bar_Diameters(1);
    s.Strand_Area = s.Bar_Areas(1);
    if (!Strand_Cover_Fits(s, pattern, cover_place)) return;

    bool b_Done = false;
    int per_bundle = 1;
    if (pattern == i_Pattern_Ring) {
        Compute_Bar_Ring_Positions(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                   s.i_Number_of_Strands, per_bundle, b_Done);
    } else if (pattern == i_Pattern_Square_A) {
        Autoposition_Strands_Square_A(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                      s.i_Number_of_Strands, b_Done);
    } else {
        Autoposition_Strands_Square_B(s.Bar_X, s.Bar_Y, s.Section_Diameter, s.Strand_Cover, s.Strand_Diameter,
                                      s.i_Number_of_Strands, b_Done);
    }
    if (b_Done && errors_values.i_Error_Number == 0) Strands_Lie_In_Square(s);
}

void Read_Manual_Strands(Pile_Section_Type& s) {
    int type = 0, n = 0;
    double force = 0.0, loss = 0.0;
    if (!Read_Record({type}, "strand type") || !Read_Record({n}, "number of strands") || !Read_Prestress(force, loss))
        return;
    if (!Type_Is_Known(type) || !Count_Fits(n)) return;

    s.b_Autoposition_Strands = false;
    s.i_Strand_Type = type;
    s.i_Number_of_Strands = n;
    s.Prestress_Force = force;
    s.Prestress_Loss_Fraction = loss;
    const bool b_SI = options_values.IUNITS == i_Units_SI;
    Counted_Records counted("strands", n);
    for (int i = 1; counted.Reading(i); ++i) {
        int number = 0, size = 0;
        double x = 0.0, y = 0.0;
        if (!Read_Record({number, size, x, y}, "number, size, x, y")) return;
        if (!Size_Is_Known(type, size)) return;
        s.i_Strand_Size_List(i) = size;
        s.Bar_X(i) = b_SI ? x / 1000.0 : x;
        s.Bar_Y(i) = b_SI ? y / 1000.0 : y;
        Set_Strand_Properties(i, s.i_Strand_Type, s.i_Strand_Size_List(i));
        if (number != i) {
            Rep << "INPUT ERROR - Input lines out-of-order for strand no. " << fmt::I0(i);
            Rep.End_Line();
            Write_Input_Problem(95,
                                "The strand record on line " + fmt::Int(0, Input_Line_Number()) +
                                    " of the input file has the number " + fmt::Int(0, number) + " where strand " +
                                    fmt::Int(0, i) + Of_Current_Section() + " is due.",
                                "Number the strand records 1, 2, 3, ... in the order they are written.");
            return;
        }
    }
    Strands_Lie_In_Square(s);
}

}  // namespace

double fn_Deformed_Bar_fpu(int size) {
    return size >= 0 && size < static_cast<int>(std::size(Deformed_Bar_fpu))
               ? Deformed_Bar_fpu[static_cast<std::size_t>(size)]
               : 150000.0;
}

void Read_Strand_Data() {
    Pile_Section_Type& s = Pile_Sections(run_call_values.i_Current_Section);
    Msg << "Reading prestressing strand data for Section " << fmt::I0(run_call_values.i_Current_Section);
    Msg.End_Line();

    std::string line;
    if (!Read_Input_Line(line)) return;
    if (line == k_Autoposition_Strands) {
        Read_Autoposition_Strands(s);
    } else if (line == k_Manual_Strands) {
        Read_Manual_Strands(s);
    } else {
        // No strand has been read yet: the number shown is 0.
        Rep << "INPUT ERROR - Unrecognized input for strand no. " << fmt::I0(0);
        Rep.End_Line();
        Write_Input_Problem(95,
                            "Line " + fmt::Int(0, Input_Line_Number()) + " of the input file, \"" +
                                With_Characters_Named(line) + "\", is not the line that begins the strands" +
                                Of_Current_Section() + ".",
                            "Write \"Autoposition strands\" or \"Manually-positioned strands\" on this line.");
    }
}

void Set_Strand_Properties(int& i, int& t, int& s) {
    Pile_Section_Type& sec = Pile_Sections(run_call_values.i_Current_Section);
    const bool b_US = options_values.IUNITS == i_Units_USCS;
    switch (t) {
        case 0: sec.Strand_fpu = 250000.0; break;
        case 1: sec.Strand_fpu = 270000.0; break;
        case 2: sec.Strand_fpu = 300000.0; break;
        case 3: sec.Strand_fpu = 145000.0; break;
        case 4: sec.Strand_fpu = 160000.0; break;
        default: break;
    }
    if (t >= 0 && t <= 2) sec.Rebar_E = b_US ? 28000.0 : 193053204.0;
    if (t >= 3 && t <= i_Last_Strand_Type) sec.Rebar_E = b_US ? 29000.0 : 199947761.3;

    const std::span<const Strand_Size> table = fn_Size_Table(t);
    if (s < 0 || s > fn_Last_Size_Code(t)) return;
    sec.Bar_Diameters(i) = table[static_cast<std::size_t>(s)].diameter;
    sec.Bar_Areas(i) = table[static_cast<std::size_t>(s)].area;
    if (t == 5) sec.Strand_fpu = fn_Deformed_Bar_fpu(s);
    if (!b_US) {
        sec.Bar_Diameters(i) = sec.Bar_Diameters(i) * 0.0254;
        sec.Bar_Areas(i) = sec.Bar_Areas(i) * 0.0254 * 0.0254;
    }
}

}  // namespace varek
