/*
 * Moves the strand data of the current section into the working set and writes the matching report
 * block as it goes. The strand type picks both the steel model and the descriptive text, so the
 * stress-strain law used and the one printed come from the same table position. The strand count
 * is stored before the geometry table, whose loop reads it back to copy and print each strand. The
 * unit labels come from the working set and the writers, so they must be set before this runs.
 */
#include "section/strands.hpp"

#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

// Applied to fpu in SI runs only: 270000 psi becomes about 1861584 kPa.
constexpr double Kpa_Per_Psi = 6894.75729 / 1000.0;

// Unit labels are padded to a fixed width; without the trim, the blanks would show up inside the
// composed headings.
std::string fn_Trimmed(std::string_view s) { return std::string(fmt::Trim_Right(s)); }


struct Strand_Text {
    const char* type_line;
    const char* law_1;  // nullptr: the law has no lines of its own
    const char* law_2;
};

// Indexed by strand type 0 to 5, which is also the steel model less 4, so the order must follow
// the model codes. The last three entries have null law lines and must not reach Rep.Line.
constexpr Strand_Text Strand_Texts[] = {
    {"=    PCI 250", "Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
     "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"},
    {"=    PCI 270", "Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
     "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"},
    {"=    PCI 300", "Stress-strain curve defined using grade 300 equation",
     "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"},
    {"= Smooth 145 ksi bars", nullptr, nullptr},
    {"= Smooth 160 ksi bars", nullptr, nullptr},
    {"= Deformed bars (150-160 ksi)", nullptr, nullptr},
};

constexpr int i_First_Strand_Model = 4;  // steel model of strand type 0

void Write_Geometry_Heading() {
    Rep.Line();
    Rep.Line("Prestressing Strand Geometry:");
    Rep.Line(std::string(29, '-'));
    Rep.Line();
    Rep.Line("Strand     Diameter       Area            X             Y");
    const std::string unit = fn_Trimmed(writers_values.Unit_Deflection);
    Rep << "  No." << fmt::T(12) << unit << fmt::T(29) << "sq. " << unit << fmt::T(43) << unit << fmt::T(57) << unit;
    Rep.End_Line();
    Rep.Line("------    ---------    ----------    ----------    ----------");
}

}  // namespace

void Report_Prestressing_Strands() {
    const Pile_Section_Type& sec = Pile_Sections(run_call_values.i_Current_Section);
    const bool b_US = options_values.IUNITS == i_Units_USCS;
    working_set_values.Cur_Prestress_Force = sec.Prestress_Force;
    working_set_values.Cur_Prestress_Loss = sec.Prestress_Loss_Fraction;
    working_set_values.Cur_Rebar_E = sec.Rebar_E;

    // fpu is held in psi: ksi in US customary runs, kPa in SI runs.
    double fpu = sec.Strand_fpu;
    if (options_values.IUNITS == i_Units_SI) fpu = Kpa_Per_Psi * fpu;
    // At most one of the two conversions applies; 270000 psi becomes 270 ksi here.
    if (b_US) fpu = fpu / 1000.0;
    working_set_values.Cur_Rebar_Fy = fpu;

    const int t = sec.i_Strand_Type;
    const bool b_Known_Type = t >= 0 && t <= 5;
    // Types 0 to 5 become models 4 to 9. Another type keeps the model already in force, and the
    // guard also keeps the index into Strand_Texts within its six entries.
    if (b_Known_Type) working_set_values.i_Steel_Model = i_First_Strand_Model + t;

    Rep.Line();
    Rep.Line("Prestressing Strand Details:");
    Rep.Line(std::string(28, '-'));
    Rep.Line();
    if (b_Known_Type) {
        Rep << "Strand Type" << fmt::T(56) << Strand_Texts[t].type_line;
        Rep.End_Line();
        Write_Label("Yield Stress, fpu");
        Rep << fmt::F(10, 0, working_set_values.Cur_Rebar_Fy) << " " << fn_Trimmed(working_set_values.Sect_Unit_Stress);
        Rep.End_Line();
    }
    // Only models 4 to 6 have law lines; the upper bound keeps the null pointers of the smooth and
    // deformed bars away from the writer.
    if (working_set_values.i_Steel_Model >= i_First_Strand_Model &&
        working_set_values.i_Steel_Model <= i_First_Strand_Model + 2) {
        const Strand_Text& text = Strand_Texts[working_set_values.i_Steel_Model - i_First_Strand_Model];
        Rep.Line(text.law_1);
        Rep.Line(text.law_2);
    }
    Write_Label("Number of Reinforcing Strands");
    Rep << fmt::I(10, sec.i_Number_of_Strands);
    Rep.End_Line();
    working_set_values.NumBars = sec.i_Number_of_Strands;

    Write_Label("Cross-sectional Area of Single Strand");
    // Square metres need more decimals: 0.153 sq. in. is about 0.0000987 sq. m, which three
    // decimals would print as zero.
    Rep << (b_US ? fmt::F(10, 3, sec.Strand_Area) : fmt::F(10, 7, sec.Strand_Area)) << " "
        << fn_Trimmed(working_set_values.Sect_Unit_Area);
    Rep.End_Line();
    Write_Label("Concrete Cover Thickness Over Strands");
    Rep << (b_US ? fmt::F(10, 3, sec.Strand_Cover) : fmt::F(10, 5, sec.Strand_Cover)) << " "
        << fn_Trimmed(working_set_values.Sect_Unit_Length);
    Rep.End_Line();

    Write_Geometry_Heading();
    // The reader keeps at most 150 strands; the rows hold 300.
    const int n = working_set_values.NumBars < i_Max_Section_Bars ? working_set_values.NumBars : i_Max_Section_Bars;
    for (int k = 1; k <= n; ++k) {
        Cur_Bar_Diameter(k) = sec.Bar_Diameters(k);
        Cur_Bar_X(k) = sec.Bar_X(k);
        Cur_Bar_Y(k) = sec.Bar_Y(k);
        // Automatically placed strands share the one area given for a single strand; otherwise
        // each strand brings its own.
        Cur_Bar_Area(k) = sec.b_Autoposition_Strands ? sec.Strand_Area : sec.Bar_Areas(k);
        const int d = b_US ? 3 : 6;
        Rep << fmt::I(4, k) << fmt::F(14, d, Cur_Bar_Diameter(k)) << fmt::F(14, d, Cur_Bar_Area(k))
            << fmt::F(14, d, Cur_Bar_X(k)) << fmt::F(14, d, Cur_Bar_Y(k));
        Rep.End_Line();
    }
}

}  // namespace varek
