/*
 * Writes the layer-by-layer echo of the soil input to the report. Print_Soil_Layers walks the
 * layers downwards, joins each top to the bottom above it, and hands a layer whose model code has
 * a heading to Layer_Block, which prints the lines common to the models and then branches on the
 * code. Layer a owns two property entries, 2a-1 for its top and 2a for its bottom, and the label
 * writers build on that numbering. The summary table at the end reads the layer tops and rock
 * constants stored during the walk, so it has to come after it.
 */
#include "report/soil_layers_echo.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/rock_types.hpp"
#include "report/soil_summary.hpp"
#include "report/unit_weight_checks.hpp"
#include "soil/dispatch.hpp"

namespace varek {
namespace {

// The leading blank parts the unit from the value, which is written with no blank after it;
// trimming on the right keeps padding of the stored unit text out of the line.
std::string Word(const std::string& unit) { return " " + std::string(fmt::Trim_Right(unit)); }

// "   label", "= " at columns 56 and 57, the value in 12 columns, then the unit text.
void Label_Line(std::string_view label, double value, std::string_view unit) {
    // The tab puts the equals signs of a block under each other whatever the label length. Three
    // blanks and up to 52 label characters fit before column 56.
    Rep << "   " << label << fmt::T(56) << "= ";
    Write_Real_Value(value, 12);
    Rep << unit;
    Rep.End_Line();
}

// The top and bottom label lines of one stem.
void Pair(std::string_view stem, double top, double bottom, std::string_view unit) {
    Label_Line(std::string(stem) + " at top of layer", top, unit);
    Label_Line(std::string(stem) + " at bottom of layer", bottom, unit);
}

// For properties stored per point: layer 3 prints entries 5 and 6. Subgrade k is stored per layer
// instead, under the plain index a, and goes to Pair directly.
void Column_Pair(std::string_view stem, const Table<double, Max_Soil_Points>& column, int a, std::string_view unit) {
    Pair(stem, column(2 * a - 1), column(2 * a), unit);
}

// The top entry alone decides, and a magnitude up to 1e-10 counts as not given. blank_after adds a
// spacer line, but only when the note itself is printed.
void Note_E50(int a, bool blank_after) {
    if (std::fabs(E50_Soil(2 * a - 1)) > 1e-10) return;
    Rep.Line("   NOTE: Default values for Epsilon-50 will be computed for this layer.");
    if (blank_after) Rep.Line();
}

// Unlike in Note_E50, both ends have to be practically zero: a value given at either end
// suppresses the note.
void Note_k(int a) {
    if (std::fabs(K_Soil_Top(a)) > 1e-10 || std::fabs(K_Soil_Bottom(a)) > 1e-10) return;
    Rep.Line("   NOTE: Default values for subgrade k will be computed for this layer.");
}

// A number first formatted into a text in a field of w columns, then shown without its
// blanks; it follows the report's decimal mode like every other number of the report.
std::string Trimmed_Number(int w, int d, double x) { return fmt::Trimmed_Fixed(w, d, x, Rep.Decimal_Comma()); }

// Deeper than 6 m below the ground the liquefied-sand curves are outside their data.
bool Liquefied_Layer_Too_Deep(int a) {
    // Layer depths count from the pile top, so the ground surface position is taken off first. The
    // bottom of the layer is tested, so a layer from 4 m to 7 m below ground is too deep although
    // it starts above the limit.
    const double depth = XLayerBottom(a) - soil_layers_values.X_Ground_Surface;
    // The same limit in feet: 6 / 0.3048 = 19.685. Both comparisons are strict, so a layer ending
    // exactly at the limit passes. With any other unit code no depth counts as too deep.
    if (options_values.IUNITS == i_Units_USCS) return depth > 19.68503937007874;
    if (options_values.IUNITS == i_Units_SI) return depth > 6.0;
    return false;
}

// The two branches hold the same message with different line breaks. The else branch means SI,
// because Liquefied_Layer_Too_Deep returns false for other unit codes.
void Liquefied_Sand_Warning(int a) {
    if (!Liquefied_Layer_Too_Deep(a)) return;
    if (options_values.IUNITS == i_Units_USCS) {
        Rep.Line("   Warning : The depth of this layer is deeper than the recommended depth limit ");
        Rep.Line("             for using the p-y criteria for liquefied sand.");
        Rep.Line();
        Rep.Line("   Please consult the Varek Technical Manual for additional background ");
        Rep.Line("   information regarding limitations on the use of the liquefied sand criteria.");
        Rep.Line();
    } else {
        Rep.Line("   Warning : The depth of this layer is deeper than the recommended depth ");
        Rep.Line("             limit for using the p-y criteria for liquefied sand.");
        Rep.Line();
        Rep.Line("   Please consult the Varek Technical Manual for additional background ");
        Rep.Line("   information regarding limitations on the use of the liquefied sand ");
        Rep.Line("   criteria.");
        Rep.Line();
    }
    // Reached once for a layer that is too deep; the hybrid model counts its own deep layers under
    // the same code.
    Add_Warning(-354);
}

void Hybrid_Liquefied_Sand_Block(int a) {
    const std::string blows = options_values.IUNITS == i_Units_USCS ? " blows/ft" : " blows/0.3 m";
    // The block shows one kind of strength input. A residual strength other than zero at either
    // end selects the strength lines for both ends; blow counts appear only when both strengths
    // are exactly zero.
    if (Sur_Soil(2 * a - 1) != 0.0 || Sur_Soil(2 * a) != 0.0)
        Pair("Residual Strength", Sur_Soil(2 * a - 1), Sur_Soil(2 * a), Word(writers_values.Unit_Soil_Stress));
    else
        Pair("SPT (N1)60-cs", SPT_Soil(2 * a - 1), SPT_Soil(2 * a), blows);
    Column_Pair("Epsilon-50", E50_Soil, a, "");
    Rep.Line();
    if (Liquefied_Layer_Too_Deep(a)) {
        Rep.Line("   Warning: The depth of this layer is deeper than the recommended depth ");
        Rep.Line("             limit for using the p-y criteria for liquefied sand.");
        Rep.Line();
        Rep.Line("   Please consult the Varek Technical Manual for additional background ");
        Rep.Line("   information regarding limitations on the use of the hybrid liquefied ");
        Rep.Line("   sand model.");
        Rep.Line();
        Add_Warning(-354);
    }
    // The next two notes exclude each other, since the first needs both blow counts at zero or
    // below and the second needs them positive together with both strengths. Mixed input prints
    // neither: blow counts of 0 and 12, for example, or 10 and 12 without any residual strength.
    const double spt_top = SPT_Soil(2 * a - 1), spt_bottom = SPT_Soil(2 * a);
    if (spt_top <= 0.0 && spt_bottom <= 0.0) {
        Rep.Line("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.");
        Rep.Line("          so values of residual strength and epsilon-50 will be computed ");
        Rep.Line("          from the correlations documented in the Varek Technical Manual. ");
        Rep.Line();
    }
    if (spt_top > 0.0 && spt_bottom > 0.0 && Sur_Soil(2 * a - 1) > 0.0 && Sur_Soil(2 * a) > 0.0) {
        Rep.Line("   Note:  Non-zero values were input for both SPT blowcount and residual ");
        Rep.Line("          shear strength. In this case, the input values for residual shear ");
        Rep.Line("          will be used in lieu of the values of SPT blowcount in computation ");
        Rep.Line("          of the hybrid p-y curves for the liquefied sand. ");
        Rep.Line();
    }
    // Independent of the two notes above, so it can follow either of them. Only the top entry is
    // looked at, as in Note_E50.
    if (E50_Soil(2 * a - 1) > 0.0) {
        Rep.Line("   Note:  Non-zero values were input for epsilon-50. In this case, the input ");
        Rep.Line("          values of epsilon-50 will be used in lieu of SPT blowcount when ");
        Rep.Line("          computing the hybrid p-y curves for liquefied sand. ");
        Rep.Line();
    }
}

// The test analysed, the bottom record's, with its values at both ends; a top record
// that names another test is noted under them (warning k_Piedmont_Test_Warning).
void Piedmont_Block(int a) {
    const std::string blows = options_values.IUNITS == i_Units_USCS ? " blows/ft" : " blows/0.3 m";
    const int test = i_Piedmont_Test(2 * a), top_test = i_Piedmont_Test(2 * a - 1);
    switch (test) {
        case 1:
            Rep.Line("   The type of field test is the Standard Penetration Test (SPT)");
            Column_Pair("SPT N60", SPT_Soil, a, blows);
            break;
        case 2:
            Rep.Line("   The type of field test is the Cone Penetration Test (CPT)");
            Column_Pair("Cone tip resistance", Qc_Soil, a, Word(writers_values.Unit_Stress));
            break;
        case 3:
            Rep.Line("   The type of field test is the Dilatometer Test (DMT)");
            Column_Pair("Dilatometer modulus", DMT_Soil, a, Word(writers_values.Unit_Stress));
            break;
        case 4:
            Rep.Line("   The type of field test is the Pressuremeter Test (PMT)");
            Column_Pair("Pressuremeter modulus", PMT_Soil, a, Word(writers_values.Unit_Stress));
            break;
        // A bottom record with an unknown code ends the block here, before the top record is
        // compared, so neither values nor the mismatch warning are written for it.
        default:
            return;
    }
    if (top_test == test) return;
    // The name can be null for a code that has none. It is tested before the text is built, and
    // the number of the code is printed in its place.
    const char* named = Piedmont_Test_Name(top_test);
    Rep << "   Warning: The top property record names "
        << (named != nullptr ? std::string("the ") + named : "the test code " + fmt::Int(0, top_test)) << ";";
    Rep.End_Line();
    Rep.Line("            the test of the bottom record is analysed at both ends of the layer.");
}

// Echoes the inputs of both modulus options, whichever will be used, and then says which one
// applies.
void Massive_Rock_Block(int a) {
    const std::string stress = Word(writers_values.Unit_Stress);
    Column_Pair("Uniaxial compressive strength", Qu_Rock_Soil, a, stress);
    Column_Pair("Poisson's ratio", Poisson_Soil, a, "");
    Label_Line("Option 1: Intact rock modulus at top of layer", Ei_Rock_Soil(2 * a - 1), stress);
    Label_Line("          Intact rock modulus at bottom of layer", Ei_Rock_Soil(2 * a), stress);
    // One index stands for the whole layer here and is taken from the top entry, while the moduli
    // are shown at both ends.
    Label_Line("Option 1: Geologic Strength Index for layer", GSI_Soil(2 * a - 1), "");
    Label_Line("Option 2: Rock mass modulus at top of layer", Erm_Soil(2 * a - 1), stress);
    Label_Line("          Rock mass modulus at bottom of layer", Erm_Soil(2 * a), stress);
    // The top modulus picks the option for the layer: above zero means option 2, anything else
    // option 1. Each text is the first half of a sentence that the line after the branch
    // completes.
    if (Erm_Soil(2 * a - 1) > 0.0)
        Rep.Line("   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
    else
        Rep.Line("   Option 1 will be used to compute values of rock mass modulus for the p-y curve ");
    Rep.Line("            in massive rock.");
    // More than a print: it stores the mi value in entries 2a-1 and 2a, which the summary table
    // shows later. It also writes the blank line after the block, so none is added here.
    Print_Rock_Type(a);
}

// column is a point number, 2a-1 or 2a, because each end of a layer has its own curve and its own
// number of points.
void User_Curve_Table(int column) {
    Rep.Line("Point                y                     p     ");
    if (options_values.IUNITS == i_Units_USCS)
        Rep.Line(" No.              inches                lb/inch  ");
    else if (options_values.IUNITS == i_Units_SI)
        Rep.Line(" No.              meters                  kN/m   ");
    Rep.Line("-----          ------------          ------------");
    // Curve points start at row 1; row 0 of P_User holds the depth of the curve, which
    // User_Curves_Block prints in the title. The fields of 3 + 12, 12, 10 and 12 characters put
    // the numbers under the dashes of the heading.
    for (int k = 1; k <= i_User_Curve_Points(column); ++k) {
        Write_Int_Field(k, 3);
        Write_Spaces(12);
        Write_Real_Value(Y_User(k, column), 12);
        Write_Spaces(10);
        Write_Real_Value(P_User(k, column), 12);
        Rep.End_Line();
    }
}

void User_Curves_Block(int a) {
    const std::string depth_unit(fmt::Trim_Right(writers_values.Unit_Depth));
    Rep.Blank_Lines(2);
    Rep << "User-specified p-y curve at top of layer " << fmt::I0(a) << " at depth = "
        << Trimmed_Number(15, 4, P_User(0, 2 * a - 1)) << " " << depth_unit;
    Rep.End_Line();
    Rep.Line();
    User_Curve_Table(2 * a - 1);
    Rep.Line();
    Rep << "User-specified p-y curve at bottom of layer " << fmt::I0(a) << " at depth = " << fmt::F0(4, P_User(0, 2 * a))
        << " " << depth_unit;
    Rep.End_Line();
    Rep.Line();
    User_Curve_Table(2 * a);
    Rep.Line();
}

// What follows "Layer a is " in the heading of a layer of the model code; null for a
// code whose layers have no block (frozen soil: no properties and no criterion).
const char* Block_Heading(int model) {
    // The result also decides whether a layer is echoed at all, so a new model code needs an entry
    // here as well as a case in Layer_Block.
    switch (model) {
        case Soil_Model_SoftClay: return "soft clay, p-y criteria by Matlock, 1970";
        case Soil_Model_SoftClyJ: return "soft clay with user-defined J, p-y criteria by Matlock, 1970";
        case Soil_Model_StfClyBW: return "stiff clay with water-induced erosion";
        case Soil_Model_StfClyAW: return "stiff clay without free water";
        case Soil_Model_StfClyAK: return "stiff clay with user-defined k-value";
        case Soil_Model_Sand: return "sand, p-y criteria by Reese et al., 1974";
        case Soil_Model_API_Sand: return "sand, p-y criteria by API RP-2A, 1987";
        case Soil_Model_Liq_Sand: return "liquefiable sand, by Rollins et al., 2004";
        case Soil_Model_HyLiqSnd: return "hybrid liquefied sand, by Franke & Rollins, 2013";
        case Soil_Model_WeakRock: return "weak rock, p-y criteria by Reese, 1997";
        case Soil_Model_Vuggy_LS: return "strong rock (vuggy limestone)";
        case Soil_Model_Piedmont: return "Piedmont residual soil";
        case Soil_Model_MassRock: return "massive rock, p-y criteria by Liang et al., 2009";
        case Soil_Model_KS_Loess: return "loess silt";
        case Soil_Model_Cem_Silt: return "cemented silt with cohesion and friction";
        case Soil_Model_Elast_SG: return "modelled using an elastic subgrade modulus";
        case Soil_Model_User_py: return "modelled using user-specified p-y curves";
        default: return nullptr;
    }
}

// Requires a code for which Block_Heading is not null, because the pointer is streamed without a
// test; Print_Soil_Layers checks it before the call. A code with a heading but no case below would
// get just the common lines.
void Layer_Block(int a, int model) {
    Rep << "Layer " << fmt::I0(a) << " is " << Block_Heading(model);
    Rep.End_Line();
    Rep.Line();
    const std::string depth = Word(writers_values.Unit_Depth), weight = Word(writers_values.Unit_Unit_Weight);
    Label_Line("Distance from top of pile to top of layer", XLayerTop(a), depth);
    Label_Line("Distance from top of pile to bottom of layer", XLayerBottom(a), depth);
    Label_Line("Effective unit weight at top of layer", Gamma_Soil(2 * a - 1), weight);
    Label_Line("Effective unit weight at bottom of layer", Gamma_Soil(2 * a), weight);

    const std::string soil_stress = Word(writers_values.Unit_Soil_Stress), stress = Word(writers_values.Unit_Stress);
    const std::string k_unit = Word(writers_values.Unit_Subgrade_Modulus);
    // These helpers print the property pairs that several models share, so that label and unit
    // stay the same from block to block. They capture a and the unit texts by reference and are
    // used only inside this call.
    const auto cohesion = [&] { Column_Pair("Undrained cohesion", Cohesion_Soil, a, soil_stress); };
    const auto e50 = [&] { Column_Pair("Epsilon-50", E50_Soil, a, ""); };
    const auto k = [&] { Pair("Subgrade k", K_Soil_Top(a), K_Soil_Bottom(a), k_unit); };
    const auto phi = [&] { Column_Pair("Friction angle", Phi_Soil, a, " deg."); };

    switch (model) {
        case Soil_Model_SoftClay:
            // The comma operator works from left to right, so the lines appear in the order
            // written: values, a blank line, then the notes.
            cohesion(), e50(), Rep.Line(), Note_E50(a, true);
            break;
        case Soil_Model_SoftClyJ:
            cohesion(), e50(), Column_Pair("p-y J factor", J_Soil, a, ""), Rep.Line(), Note_E50(a, true);
            break;
        case Soil_Model_StfClyBW:
            cohesion(), e50(), k(), Rep.Line(), Note_E50(a, true), Note_k(a);
            break;
        case Soil_Model_StfClyAW:
            // With false no spacer follows the note, and the blank line that closes the block
            // comes directly after it.
            cohesion(), e50(), Rep.Line(), Note_E50(a, false);
            break;
        case Soil_Model_StfClyAK:
            cohesion(), e50(), k(), Rep.Line(), Note_E50(a, false), Note_k(a);
            break;
        case Soil_Model_Sand:
        case Soil_Model_API_Sand:
            phi(), k(), Rep.Line(), Note_k(a);
            break;
        case Soil_Model_Liq_Sand:
            Rep.Line(), Liquefied_Sand_Warning(a);
            break;
        case Soil_Model_HyLiqSnd:
            Hybrid_Liquefied_Sand_Block(a);
            break;
        case Soil_Model_WeakRock:
            // The weak rock model keeps its strength in the cohesion table and its initial modulus
            // in the subgrade k tables, so what those tables hold depends on the model. Massive
            // rock has a strength table of its own.
            Column_Pair("Uniaxial compressive strength", Cohesion_Soil, a, stress);
            Pair("Initial modulus of rock", K_Soil_Top(a), K_Soil_Bottom(a), stress);
            Column_Pair("RQD of rock", RQD_Soil, a, " %");
            Column_Pair("k rm of rock", Krm_Soil, a, "");
            Rep.Line();
            break;
        case Soil_Model_Vuggy_LS:
            Column_Pair("Uniaxial compressive strength", Cohesion_Soil, a, stress);
            Rep.Line();
            break;
        case Soil_Model_Piedmont:
            Piedmont_Block(a);
            Rep.Line();
            break;
        case Soil_Model_MassRock:
            Massive_Rock_Block(a);
            break;
        case Soil_Model_KS_Loess:
            Column_Pair("Cone tip resistance", Qc_Soil, a, stress);
            Rep.Line();
            break;
        case Soil_Model_Cem_Silt:
            cohesion(), phi(), e50(), k(), Rep.Line(), Note_E50(a, false), Note_k(a);
            break;
        case Soil_Model_Elast_SG:
            Column_Pair("Elastic subgrade", K_Elastic_Soil, a, k_unit);
            Rep.Line();
            break;
        case Soil_Model_User_py:
            Rep.Line();
            User_Curves_Block(a);
            break;
        default:
            break;
    }
    Rep.Line();  // closes every block
}

}  // namespace

void Print_Soil_Layers() {
    // The count is held to Max_Soil_Layers so that the loop cannot run past the layer tables,
    // whatever number was read.
    const int n = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                          : Max_Soil_Layers;
    Rep.Line(std::string(80, '-'));
    Rep.Line(std::string(23, ' ') + "Soil and Rock Layering Information");
    Rep.Line(std::string(80, '-'));
    Rep.Line();
    Rep << "The soil profile is modelled using " << fmt::I0(n) << " layers";
    Rep.End_Line();
    Rep.Line();

    for (int a = 1; a <= n; ++a) {
        // Replaces the input top of the next layer: bottoms at 2 and 5 make layer 2 start at 2 and
        // set entry 3 to 5. The last pass writes entry n+1, so the table needs one place more than
        // there are layers. This comes before the heading test, so layers without a block are
        // chained too.
        XLayerTop(a + 1) = XLayerBottom(a);  // the same chaining as the run's
        const int model = i_SoilLayer_py_Type(a);
        if (Block_Heading(model) != nullptr) Layer_Block(a, model);
    }

    // Without layers there is no lowest layer to measure.
    if (n >= 1) {
        // Positive when the profile reaches below the tip: a bottom at 25 with a pile length of 20
        // gives 5. A profile that ends above the tip gives a negative number.
        Rep << " (Depth of the lowest soil layer extends "
            << Trimmed_Number(15, 3, XLayerBottom(n) - sections_values.Pile_Length) << " "
            << fmt::Trim_Right(writers_values.Unit_Depth) << " below the pile tip)";
        Rep.End_Line();
        Rep.Line();
    }

    Check_Soil_Unit_Weights();
    // The narrow report stops before the summary table; both ways out write one closing blank
    // line.
    if (options_values.b_PrintNarrowReport) {
        Rep.Line();
        return;
    }
    Print_Soil_Property_Summary();
    Rep.Line();
}

}  // namespace varek
