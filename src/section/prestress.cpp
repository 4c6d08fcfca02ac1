/*
 * Spreads the prestressing force left after losses over the concrete and strand areas summed from
 * the slices, which gives a starting strain for each of the two materials. The strains go to
 * materials_values, where Compute_Section_Moment picks up the concrete one, and the estimated
 * capacities go to working_set_values. The report block prints the capacities from there, so they
 * must be stored before it is written. The slices, moduli, strengths and force of the current
 * section must be set before the call. A section with no concrete or no steel area goes to the
 * error stop instead.
 */
#include "section/prestress.hpp"

#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/sections.hpp"
#include "section/materials.hpp"
#include "section/mc_working_tables.hpp"
#include "section/slices.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

std::string fn_Trimmed(std::string_view s) { return std::string(fmt::Trim_Right(s)); }

// Writes the message to the report before stopping, with 200 + n as the code: 214 for concrete,
// 215 for steel. Any n other than 14 stops as RUN00015, so a further error number needs its own
// name here.
void Area_Error(int n, std::string_view what, double value) {
    Rep << "**** Runtime Error No. " << fmt::I0(n) << " ****";
    Rep.End_Line();
    Rep.Line();
    Rep.Line("An error occurred in the computation of stresses due to prestressing.");
    Rep << "The computed area of " << what << " in the section is less than 0.0.";
    Rep.End_Line();
    Rep << "The computed value is " << fmt::F0(5, value);
    Rep.End_Line();
    Error_Stop(n == 14 ? "RUN00014" : "RUN00015", 200 + n);
}

// Label, then the value at column 56.
void Value_Line(std::string_view label, const fmt::Field& value, std::string_view unit_after_blank) {
    Write_Label(label);
    Rep << value;
    // Strains and fractions pass an empty unit, and their lines then end at the value with no
    // trailing blank.
    if (!unit_after_blank.empty()) Rep << " " << unit_after_blank;
    Rep.End_Line();
}

// Coefficient and label of the estimate Mn = c D As fpu by the section type.
double fn_Moment_Coefficient(std::string& label) {
    // Kinds 8 and 9 each cover two coefficients, so the section type decides: kind 8 takes 0.37
    // for type 7 and 0.32 otherwise, kind 9 takes 0.38 for type 8 and 0.34 otherwise.
    const int type = Pile_Sections(i_Current_Section).i_Section_Type;
    double c = 0.0;
    if (working_set_values.i_Section_Kind == 6) c = 0.32;
    if (working_set_values.i_Section_Kind == 7) c = 0.34;
    if (working_set_values.i_Section_Kind == 8) c = type == 7 ? 0.37 : 0.32;
    if (working_set_values.i_Section_Kind == 9) c = type == 8 ? 0.38 : 0.34;
    // The label shows the coefficient in use, for example "Mn = 0.37 D As fpu". A kind outside 6
    // to 9 keeps c at 0, which leaves the label empty and makes the estimated moment 0.
    label = c > 0.0 ? "Mn = " + fmt::Fixed(4, 2, c) + " D As fpu" : "";
    return c;
}

// P0 and P stay in the units of the input force (pounds in US runs), while fpc is a stress in the
// units of the moduli. Strains and stresses are positive in compression, so eps_s is negative. Ag
// is the sum of Ac and As.
struct Prestress_Values {
    double P0, P, Ac, As, fpc, eps_c, eps_s, Ag;
};

void Write_Prestress_Block(const Prestress_Values& v, double Es, double fc, double Mn, const std::string& label) {
    const bool b_US = working_set_values.i_Section_Units == i_Section_Units_US;
    // Applied to P0 and P alone: the capacities and the cracking load are already in kips in US
    // runs, because they come from stresses times areas.
    const double to_kips = b_US ? 1000.0 : 1.0;
    const std::string force_unit = fmt::Pad_Right(working_set_values.Sect_Unit_Force, 8);
    const std::string length_unit = fmt::Pad_Right(working_set_values.Sect_Unit_Length, 8);
    const std::string stress = fn_Trimmed(working_set_values.Sect_Unit_Stress);
    // Areas outside US units can be small numbers: 0.0012 would print as 0.001 with three
    // decimals.
    const int area_digits = b_US ? 3 : 6;

    Rep.Line();
    Rep.Line("Computation of Loss of Prestress:");
    Rep.Line(std::string(33, '-'));
    Rep.Line();
    Value_Line("Initial Prestressing Force", fmt::F(12, 3, v.P0 / to_kips), force_unit);
    Value_Line("Fraction of Loss of Prestress",
               fmt::F(12, 3, Pile_Sections(i_Current_Section).Prestress_Loss_Fraction), "");
    Value_Line("Effective Prestressing Force After Losses", fmt::F(12, 3, v.P / to_kips), force_unit);
    Value_Line("Area of Concrete, Ac      ", fmt::F(12, area_digits, v.Ac), "sq." + length_unit);
    Value_Line("Area of Steel, As         ", fmt::F(12, area_digits, v.As), "sq." + length_unit);
    Value_Line("Stress in Concrete After Losses, f_pc", fmt::F(12, 3, v.fpc), stress);
    // Prints negative for a tensioned strand, following the sign of eps_s.
    Value_Line("Stress in Steel After Losses", fmt::F(12, 3, v.eps_s * Es), stress);
    Value_Line("Compressive Strain in Concrete After Losses", fmt::F(12, 7, v.eps_c), "");
    Value_Line("Tensile Strain in Steel After Losses", fmt::F(12, 7, v.eps_s), "");
    Value_Line("Axial Tension Load for Cracking of Concrete", fmt::F(12, 3, working_set_values.Tension_Cracking_Load),
               fn_Trimmed(working_set_values.Sect_Unit_Force));
    Rep.Line();
    Rep.Line("Estimated Structural Capacities Computed Using PCI Equations:");
    Rep.Line(std::string(61, '-'));
    Rep.Line();
    Value_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag", fmt::F(12, 3, working_set_values.Pn_Compression),
               force_unit);
    // This load is worked out only for the report; unlike Pn_Compression and Pn_Tension it is not
    // stored.
    Value_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
               fmt::F(12, 3, (0.33 * fc - 0.27 * v.fpc) * v.Ag), force_unit);
    Value_Line("Axial Capacity in Tension, Nt = As fpu", fmt::F(12, 3, working_set_values.Pn_Tension), force_unit);
    Value_Line("Nom. Moment Capacity, " + label, fmt::F(12, 3, Mn), fn_Trimmed(Unit_Moment_Section));
    Rep.Line();
    Rep.Line("Note:  The estimate of nominal moment capacity is based on equations that    ");
    Rep.Line("assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ");
    Rep.Line("of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ");
    Rep.Line("zero. When input values for these factors are different, the estimated value ");
    Rep.Line("of nominal moment capacity will differ from the capacity computed by Varek   ");
    Rep.Line("and should be considered only as an approximate check.");
    Rep.Line();
}

}  // namespace

void Calc_Bending_Strains_Due_To_Prestressing() {
    // The step is shared state and stays at 1 after the return.
    mc_working_values.i_MC_Step = 1;
    Prestress_Values v{};
    for (int k = 1; k <= working_set_values.i_Number_of_Slices; ++k) {
        v.Ac += Slice_Area_Concrete(k);
        v.As += Slice_Area_Rebar(k);
    }
    // Stored ahead of the area checks, so it holds the sum even when one of them stops the run.
    prestressing_values.Prestress_Steel_Area = v.As;
    // Both areas are divisors below, so zero is refused as well as a negative sum, and the return
    // keeps the divisions from being reached.
    if (v.Ac <= 0.0) {
        Area_Error(14, "concrete", v.Ac);
        return;
    }
    if (v.As <= 0.0) {
        Area_Error(15, "steel", v.As);
        return;
    }
    Slice_Strain.fill(0.0);

    v.P0 = working_set_values.Cur_Prestress_Force;
    v.P = (1.0 - working_set_values.Cur_Prestress_Loss) * working_set_values.Cur_Prestress_Force;
    const double Es = working_set_values.Cur_Rebar_E, Ec = working_set_values.Ec_Concrete;
    const double to_kips =
        working_set_values.i_Section_Units == i_Section_Units_US ? 1000.0 : 1.0;  // pounds in, kips out
    // Strand strain is minus P over As Es, with P brought to kips to match the moduli. With P0 =
    // 100000 lb and a loss of 0.2, P is 80000 lb; As = 2 and Es = 25000 give -80000 / (1000 * 2 *
    // 25000) = -0.0016. Concrete with Ac = 200 and Ec = 4000 gets +0.0001, hence fpc = 0.4.
    v.eps_s = 0.0 - v.P / (to_kips * v.As * Es);  // no force: +0, not -0 on the report
    v.eps_c = v.P / (to_kips * v.Ac * Ec);
    materials_values.Eps_Steel_Initial = v.eps_s;
    materials_values.Eps_Prestress = v.eps_c;

    v.fpc = v.eps_c * Ec;
    v.Ag = v.Ac + v.As;
    // The strand strength fpu is taken from the yield field of the reinforcement.
    const double fc = working_set_values.Cur_fc, fpu = working_set_values.Cur_Rebar_Fy;
    // Prestress uses up part of the compressive capacity: with fc = 6, fpc = 0.4 and Ag = 202 this
    // is (5.1 - 0.24) * 202 = 981.72. The tension capacity is stored negative.
    working_set_values.Pn_Compression = (0.85 * fc - 0.60 * v.fpc) * v.Ag;
    working_set_values.Pn_Tension = -v.As * fpu;
    const double eps_cr = working_set_values.Eps_Crack_Concrete;
    // Concrete and strands move together, so when the concrete is at eps_cr the strands are at
    // eps_cr plus their own initial strain.
    working_set_values.Tension_Cracking_Load = Ec * v.Ac * eps_cr + Es * v.As * (eps_cr + v.eps_s);

    std::string label;
    const double Mn = fn_Moment_Coefficient(label) * station_setup_values.rd_Depth * v.As * fpu;
    // Later calls still refresh the strains and capacities; only the printing is held back while
    // the flag is set.
    if (!working_set_values.b_Prestress_Report_Done) {
        Write_Prestress_Block(v, Es, fc, Mn, label);
        working_set_values.b_Prestress_Report_Done = true;
    }
}

// The starting values of section/prestress.hpp, put back at the start of every call.
Prestressing_Values prestressing_values;
static const Run_State_Entry prestressing_entry{[] { prestressing_values = Prestressing_Values{}; }};

}  // namespace varek
