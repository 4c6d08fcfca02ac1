// "SOIL LAYERS": the layer records and, per layer, the top and bottom property
// records of its p-y model.
#include "input/soil_layers.hpp"

#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "input/block_checks.hpp"
#include "input/blocks.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

// A first layer that starts above the pile head and ends at or above it leaves the
// layering correction without a proper top layer. The block ends with the line of the layer.
void Write_Error_61(Channel& ch, int line) {
    static constexpr std::string_view lines[] = {
        "",
        "**** INPUT ERROR NO. 61 ****",
        "",
        "There is an error in the definition of the depth range for the top soil layer.",
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
        "          This may cause the algorithm  for layering correction to p-y curves to ",
        "          generate incorrect p-y curves for layers below the top layer.",
        "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
        "          head is correctly generated with the correct vertical thickness for the top layer. ",
        "          One way to correct the input data is to combine the upper soil layers into a single ",
        "          layer with an effective unit weight that results in the correct effective stress ",
        "          at the pile head and to extend the upper layer to just below the top of the pile.",
    };
    for (std::string_view text : lines) ch.Line(text);
    ch.Line("          Soil layer 1 begins on line " + fmt::Int(0, line) + " of the input file.");
    ch.Line();
}

// Where a layer's last record stands alone on its line and that line reads like the first
// line of the next layer, its top at the bottom of the layer (a code of 1 to 18, then two
// depths), a record of the layer was probably left out: the next layer's first line was
// read for its last record, and every line after it for the record before its own. The
// block records while it reads only the line of each layer's last record, and reads those
// lines again when it fails.
class Soil_Layer_Lookback final : public Shift_Lookback {
public:
    // The records of layer a are read whole; its last record stood alone on line `line`
    // (0: it did not, or frozen soil, whose last record is its first line).
    void Layer_Read(int a, int line) {
        last_line_(a) = line;
        layers_ = a;
    }
    Missing_Record First_Missing_Record(int before) const override {
        for (int a = 1; a <= layers_; ++a) {
            const int line = last_line_(a);
            if (line == 0) continue;
            if (before > 0 && line >= before) break;
            std::string text;
            int code = 0;
            double top = 0.0, bottom = 0.0;
            if (!Reread_Input_Line(line, text) || !Reads_As_Record(text, {code, top, bottom})) continue;
            if (code < Soil_Model_SoftClay || code > Last_Soil_Model_Code || top != XLayerBottom(a)) continue;
            const std::string layer = "soil layer " + fmt::Int(0, a);
            const std::string next = "soil layer " + fmt::Int(0, a + 1);
            const std::string at = fmt::Int(0, line);
            return {line,
                    "A record of " + layer + " is probably missing: line " + at + ", \"" +
                        Shown_Input_Text(fmt::Trim_Right(text)) + "\", was read as its last record, but reads like "
                        "the first line of " + next + ", starting at the bottom of " + layer + ".",
                    "Add the missing record of " + layer + " where it belongs, before line " + at + ", so that " +
                        next + " begins on line " + at + ".",
                    text};
        }
        return {};
    }

private:
    Table<int, Max_Soil_Layers> last_line_;  // 1 .. layers_ set
    int layers_ = 0;
};

// A first line of layer a that cannot be read: the reader's block, which names the line,
// with the layer it was read for.
void Report_Layer_Line_Failure(int a, Read_Status status) {
    std::string note;
    if (status == Read_Status::Bad_Item)
        note = "Line " + fmt::Int(0, Last_Record_Item(1).line) + " was read as the first line of soil layer " +
               fmt::Int(0, a) + " (soil-model code, depth of top, depth of bottom).";
    Report_Read_Failure(status, note);
}

// A code outside the range names no model (error 91).
void Report_Unknown_Code(int a) {
    const Item_Place place = Last_Record_Item(1);
    const std::string range = fmt::Int(0, Soil_Model_SoftClay) + " to " + fmt::Int(0, Last_Soil_Model_Code);
    const std::string line = fmt::Int(0, place.line);
    Write_Input_Problem(Input_Error_Code_Range,
                        "The soil-model code of soil layer " + fmt::Int(0, a) + ", " + Quoted_Item(place) + " on line " +
                            line + " of the input file, is outside the valid range of " + range + ".",
                        "Enter the soil-model code of the layer, " + range + ", on line " + line + ".", {}, place.line);
}

// What a property value must be. Anything else is a value no soil or rock can have: a
// negative unit weight turns the overburden into a pull, a negative strength, modulus,
// blow count or resistance pulls the pile into the soil (it then moves against its
// load), a friction angle outside 0 to 90 degrees has a negative or no tangent, and an
// index of percent lies within 0 to 100.
enum class Rule { Not_Negative, Friction_Angle, Percent };

struct Checked_Value {
    int item;  // its place in the record, from 1
    const char* name;
    double value;
    Rule rule;
};

std::string Side(int a, bool top) {
    return std::string(top ? " at the top" : " at the bottom") + " of soil layer " + fmt::Int(0, a);
}

bool Fits_Rule(const Checked_Value& v) {
    switch (v.rule) {
        case Rule::Not_Negative: return !(v.value < 0.0);
        case Rule::Friction_Angle: return v.value > 0.0 && v.value < 90.0;
        case Rule::Percent: return v.value >= 0.0 && v.value <= 100.0;
    }
    return true;
}

// The value v of the record just read, of the top (or bottom) of layer a; a value refused
// is named with its item as written. Nothing of the message is made for a value that fits.
bool Value_Is_Possible(int a, bool top, const Checked_Value& v) {
    if (Fits_Rule(v)) return true;
    const Item_Place place = Last_Record_Item(v.item);
    const std::string name = v.name;
    const std::string on_line = " on line " + fmt::Int(0, place.line) + ".";
    switch (v.rule) {
        case Rule::Not_Negative:
            Refuse_Input_Value(name + Side(a, top), place, "is below 0",
                               "Enter the " + name + " as 0 or more" + on_line);
            break;
        case Rule::Friction_Angle:
            Refuse_Input_Value(name + Side(a, top), place, "is not above 0 and below 90 degrees",
                               "Enter the friction angle in degrees, above 0 and below 90," + on_line);
            break;
        case Rule::Percent:
            Refuse_Input_Value(name + Side(a, top), place, "is outside the range 0 to 100",
                               "Enter the " + name + " from 0 to 100" + on_line);
            break;
    }
    return false;
}

// The values of the property record just read (entry e, k of its layer) that must be
// possible on their own; a value the criteria give a meaning to is not among them: a k or
// epsilon-50 of 0 or less asks for a default, and so does a residual strength of 0 or less
// at both ends of a hybrid liquefied sand. Poisson's ratio, k_rm of 0 and the codes of a
// Piedmont test or a rock type are refused by their criteria. The test values of a
// Piedmont layer are checked once its bottom record has named the test analysed.
bool Record_Is_Possible(int a, bool top) {
    const int e = top ? 2 * a - 1 : 2 * a;
    const double k = top ? K_Soil_Top(a) : K_Soil_Bottom(a);
    Checked_Value values[5] = {};
    int n = 0;
    const auto add = [&](int item, const char* name, double value, Rule rule) {
        values[n++] = {item, name, value, rule};
    };
    add(1, "unit weight", Gamma_Soil(e), Rule::Not_Negative);
    switch (i_SoilLayer_py_Type(a)) {
        case Soil_Model_SoftClay:
        case Soil_Model_StfClyAW:
        case Soil_Model_StfClyBW:
        case Soil_Model_StfClyAK:
            add(2, "cohesion", Cohesion_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_SoftClyJ:
            add(2, "cohesion", Cohesion_Soil(e), Rule::Not_Negative);
            add(4, "J factor", J_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_Sand:
        case Soil_Model_API_Sand:
            add(2, "friction angle", Phi_Soil(e), Rule::Friction_Angle);
            break;
        case Soil_Model_HyLiqSnd:
            add(2, "SPT blow count", SPT_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_WeakRock:
            add(2, "uniaxial compressive strength", Cohesion_Soil(e), Rule::Not_Negative);
            add(3, "initial rock modulus", k, Rule::Not_Negative);
            add(4, "RQD", RQD_Soil(e), Rule::Percent);
            add(5, "k_rm", Krm_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_Vuggy_LS:
            add(2, "uniaxial compressive strength", Cohesion_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_MassRock:
            add(2, "uniaxial compressive strength", Qu_Rock_Soil(e), Rule::Not_Negative);
            add(5, "GSI", GSI_Soil(e), Rule::Percent);
            add(6, "intact rock modulus", Ei_Rock_Soil(e), Rule::Not_Negative);
            add(7, "rock-mass modulus", Erm_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_KS_Loess:
            add(2, "cone tip resistance", Qc_Soil(e), Rule::Not_Negative);
            break;
        case Soil_Model_Cem_Silt:
            add(2, "cohesion", Cohesion_Soil(e), Rule::Not_Negative);
            add(3, "friction angle", Phi_Soil(e), Rule::Friction_Angle);
            break;
        case Soil_Model_Elast_SG:
            add(2, "elastic subgrade modulus", K_Elastic_Soil(e), Rule::Not_Negative);
            break;
        default:
            break;
    }
    for (int i = 0; i < n; ++i)
        if (!Value_Is_Possible(a, top, values[i])) return false;
    return true;
}

// The places of the items of a layer's top record, for a bottom value refused by the top one.
struct Record_Places {
    Item_Place item[k_Item_Places_Kept];
};

Record_Places Places_Of_Last_Record() {
    Record_Places places;
    for (int k = 1; k <= k_Item_Places_Kept; ++k) places.item[k - 1] = Last_Record_Item(k);
    return places;
}

// The test of a Piedmont layer, and its value at either end, by test code (1 to 4).
struct Piedmont_Test_Item {
    const char* name;   // as the echo names the test
    const char* value;  // the value of the test
    int item;           // its place in the property record
};

const Piedmont_Test_Item* Piedmont_Test_Of(int code) {
    static constexpr Piedmont_Test_Item tests[] = {
        {"Standard Penetration Test (SPT)", "SPT blow count", 3},
        {"Cone Penetration Test (CPT)", "cone tip resistance", 4},
        {"Dilatometer Test (DMT)", "dilatometer modulus", 5},
        {"Pressuremeter Test (PMT)", "pressuremeter modulus", 6},
    };
    return code >= 1 && code <= 4 ? &tests[code - 1] : nullptr;
}

double Piedmont_Test_Value(int code, int e) {
    switch (code) {
        case 1: return SPT_Soil(e);
        case 2: return Qc_Soil(e);
        case 3: return DMT_Soil(e);
        default: return PMT_Soil(e);
    }
}

// A Piedmont layer is analysed with one test at both ends, the one its bottom record names:
// the values of that test are the ones analysed at the top and at the bottom, and each
// must be 0 or more. A top record that names another test is read all the same, as the
// layer runs with the test of its bottom, but never silently: the warning names both
// records and the test analysed. A bottom code that names no test would leave the layer
// without a modulus: it is refused here (error 91), with its record's line.
bool Piedmont_Layer_Is_Sound(int a, const Record_Places& top) {
    const int code = i_Piedmont_Test(2 * a);
    const Piedmont_Test_Item* test = Piedmont_Test_Of(code);
    if (test == nullptr) {
        const Item_Place place = Last_Record_Item(2);
        const std::string line = fmt::Int(0, place.line);
        Write_Input_Problem(Input_Error_Code_Range,
                            "The field-test code of soil layer " + fmt::Int(0, a) + " (Piedmont residual soil), " +
                                Quoted_Item(place) + " in its bottom record on line " + line +
                                " of the input file, is outside the valid range of 1 to 4. The layer is analysed "
                                "with the test its bottom record names.",
                            "Enter the field test of the layer on line " + line +
                                ": 1 SPT, 2 CPT, 3 DMT or 4 PMT, with its values in both records.");
        return false;
    }
    const Item_Place& top_value = top.item[test->item - 1];
    const Item_Place bottom_value = Last_Record_Item(test->item);
    const Item_Place bottom_code = Last_Record_Item(2);
    const int top_code = i_Piedmont_Test(2 * a - 1);
    const std::string analysed = std::string("the ") + test->name;
    for (const bool at_top : {true, false}) {
        if (!(Piedmont_Test_Value(code, at_top ? 2 * a - 1 : 2 * a) < 0.0)) continue;
        const Item_Place& place = at_top ? top_value : bottom_value;
        const std::string value_on_line =
            "the " + std::string(test->value) + " as 0 or more on line " + fmt::Int(0, place.line) + ".";
        const std::string solution =
            at_top && top_code != code
                ? "The layer is analysed with " + analysed + ", which its bottom record names on line " +
                      fmt::Int(0, bottom_code.line) + ", at both ends: enter " + value_on_line
                : "Enter " + value_on_line;
        Refuse_Input_Value(std::string(test->value) + Side(a, at_top), place, "is below 0", solution);
        return false;
    }
    if (top_code == code) return true;
    const Piedmont_Test_Item* named = Piedmont_Test_Of(top_code);
    const std::string top_test = named != nullptr ? std::string("the ") + named->name
                                                  : "the test code " + fmt::Int(0, top_code) + ", which names no test,";
    const std::string text = "Soil layer " + fmt::Int(0, a) + " (Piedmont residual soil) names " + top_test +
                             " in its top record on line " + fmt::Int(0, top.item[1].line) + " and " + analysed +
                             " in its bottom record on line " + fmt::Int(0, bottom_code.line) +
                             ". It is analysed with " + analysed + " at both ends: the " + test->value + " " +
                             Quoted_Item(top_value) + " at the top (line " + fmt::Int(0, top_value.line) + ") and " +
                             Quoted_Item(bottom_value) + " at the bottom (line " + fmt::Int(0, bottom_value.line) + ").";
    Msg.Line();
    Msg.Line("**** Warning - Possible Input Data Error ****");
    Msg.Line(text);
    Msg.Line();
    Add_Warning(k_Piedmont_Test_Warning, text);
    return true;
}

// Values that are possible alone but not with the other end of the layer. A sand or
// cemented silt whose k at the top is above 0 interpolates its k down to the bottom's, so
// a negative one there is a negative modulus (a k of 0 or less at the top asks for the
// default over the whole layer). A hybrid liquefied sand takes its residual strength from
// the blow count only when both ends are 0 or less; otherwise it interpolates them.
// `top_residual` is where the residual strength of the top record (item 3) stands.
bool Layer_Ends_Agree(int a, const Item_Place& top_residual) {
    const int code = i_SoilLayer_py_Type(a);
    if ((code == Soil_Model_Sand || code == Soil_Model_API_Sand || code == Soil_Model_Cem_Silt) &&
        K_Soil_Top(a) > 0.0 && K_Soil_Bottom(a) < 0.0) {
        const Item_Place place = Last_Record_Item(code == Soil_Model_Cem_Silt ? 5 : 3);
        Refuse_Input_Value("k" + Side(a, false), place,
                           "is below 0 while the k at the top is above 0 (a k of 0 or less at the top asks for "
                           "the default k of the whole layer)",
                           "Enter the k at the bottom as 0 or more on line " + fmt::Int(0, place.line) +
                               ", or the k at the top as 0 for the default k.");
        return false;
    }
    if (code == Soil_Model_HyLiqSnd && (Sur_Soil(2 * a - 1) > 0.0 || Sur_Soil(2 * a) > 0.0)) {
        for (const bool at_top : {true, false}) {
            if (!(Sur_Soil(at_top ? 2 * a - 1 : 2 * a) < 0.0)) continue;
            const Item_Place place = at_top ? top_residual : Last_Record_Item(3);
            Refuse_Input_Value(std::string("residual strength") + Side(a, at_top), place,
                               std::string("is below 0 while the residual strength at the ") +
                                   (at_top ? "bottom" : "top") +
                                   " is above 0 (residual strengths of 0 or less at both ends are taken from the "
                                   "blow count)",
                               "Enter the residual strength as 0 or more on line " + fmt::Int(0, place.line) + ".");
            return false;
        }
    }
    return true;
}

// One user p-y curve: the record of unit weight and point count, then the points,
// whose deflections must start at 0 or more and increase, and whose resistances must be
// 0 or more (a negative one pulls the pile into the soil). Column c is 2a-1 (top) or 2a (bottom) of layer a.
bool Read_User_Curve(int a, int c, bool top) {
    int m = 0;
    if (!Read_Record({Gamma_Soil(c), m}, "unit weight, number of points")) return false;
    if (!Value_Is_Possible(a, top, {1, "unit weight", Gamma_Soil(c), Rule::Not_Negative})) return false;
    const std::string what = std::string("points of the user-defined p-y curve at the ") +
                             (top ? "top" : "bottom") + " of soil layer " + fmt::Int(0, a);
    if (!Check_Count(what, m, 2, Max_User_Curve_Points)) return false;
    i_User_Curve_Points(c) = m;
    Counted_Records counted(what, m);
    for (int k = 1; counted.Reading(k); ++k) {
        if (!Read_Record({Y_User(k, c), P_User(k, c)}, "y, p")) return false;
        if (k == 1 && Y_User(1, c) < 0.0) {  // deflections are magnitudes: a curve starts at 0 or after
            Report_User_Curve_Negative_Start(a, top);
            return false;
        }
        if (k > 1 && !(Y_User(k, c) > Y_User(k - 1, c))) {
            Report_User_Curve_Not_Ascending(a, top, k);
            return false;
        }
        if (!(P_User(k, c) < 0.0)) continue;  // the point is named only when it is refused
        const std::string p_name = "soil resistance p of point " + fmt::Int(0, k) + " of the user-defined p-y curve";
        Value_Is_Possible(a, top, {2, p_name.c_str(), P_User(k, c), Rule::Not_Negative});
        return false;
    }
    return true;
}

// The top (or bottom) property record of layer a into entry e = 2a-1 (or 2a) of the
// columns its model reads; "k" goes to K_Soil_Top(a) (or K_Soil_Bottom(a)). Its values
// are checked as soon as it is read.
bool Read_Property_Record(int a, bool top) {
    const int e = top ? 2 * a - 1 : 2 * a;
    double& k = top ? K_Soil_Top(a) : K_Soil_Bottom(a);
    bool read = false;
    Label_Next_Record(top ? "top property record" : "bottom property record");
    switch (i_SoilLayer_py_Type(a)) {
        case Soil_Model_SoftClay:
        case Soil_Model_StfClyAW:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e)}, "unit weight, cohesion, epsilon-50");
            break;
        case Soil_Model_SoftClyJ:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e), J_Soil(e)},
                               "unit weight, cohesion, epsilon-50, J");
            break;
        case Soil_Model_StfClyBW:
        case Soil_Model_StfClyAK:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e), k},
                               "unit weight, cohesion, epsilon-50, k");
            break;
        case Soil_Model_Sand:
        case Soil_Model_API_Sand:
            read = Read_Record({Gamma_Soil(e), Phi_Soil(e), k}, "unit weight, friction angle, k");
            break;
        case Soil_Model_Liq_Sand:
            read = Read_Record({Gamma_Soil(e)}, "unit weight");
            break;
        case Soil_Model_HyLiqSnd:
            read = Read_Record({Gamma_Soil(e), SPT_Soil(e), Sur_Soil(e), E50_Soil(e)},
                               "unit weight, SPT blow count, residual strength, epsilon-50");
            break;
        case Soil_Model_WeakRock:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e), k, RQD_Soil(e), Krm_Soil(e)},
                               "unit weight, compressive strength, initial modulus, RQD, k_rm");
            break;
        case Soil_Model_Vuggy_LS:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e)}, "unit weight, compressive strength");
            break;
        case Soil_Model_Piedmont:
            // All six items are present whichever field test the code selects.
            read = Read_Record({Gamma_Soil(e), i_Piedmont_Test(e), SPT_Soil(e), Qc_Soil(e), DMT_Soil(e), PMT_Soil(e)},
                               "unit weight, test code, SPT blow count, cone tip resistance, dilatometer modulus, "
                               "pressuremeter modulus");
            break;
        case Soil_Model_MassRock:
            // Seven items also when the rock-mass modulus is left 0 (computed from GSI).
            read = Read_Record({Gamma_Soil(e), Qu_Rock_Soil(e), i_Rock_Type(e), Poisson_Soil(e), GSI_Soil(e),
                                Ei_Rock_Soil(e), Erm_Soil(e)},
                               "unit weight, compressive strength, rock type, Poisson's ratio, GSI, intact modulus, "
                               "rock-mass modulus");
            break;
        case Soil_Model_KS_Loess:
            read = Read_Record({Gamma_Soil(e), Qc_Soil(e)}, "unit weight, cone tip resistance");
            break;
        case Soil_Model_Cem_Silt:
            read = Read_Record({Gamma_Soil(e), Cohesion_Soil(e), Phi_Soil(e), E50_Soil(e), k},
                               "unit weight, cohesion, friction angle, epsilon-50, k");
            break;
        case Soil_Model_Elast_SG:
            read = Read_Record({Gamma_Soil(e), K_Elastic_Soil(e)}, "unit weight, subgrade modulus");
            break;
        case Soil_Model_User_py:
            P_User(0, e) = top ? XLayerTop(a) : XLayerBottom(a);
            return Read_User_Curve(a, e, top);
        default:  // "Frz Soil" has no property record
            return true;
    }
    return read && Record_Is_Possible(a, top);
}

// A layer must not end above its top, nor start above the bottom of the layer before
// it: an inverted or overlapping layer has no depth range of its own once the tops are
// chained to the bottoms above them.
bool Depths_Are_In_Order(int a) {
    const bool inverted = XLayerTop(a) > XLayerBottom(a);
    if (!inverted && !(a > 1 && XLayerTop(a) < XLayerBottom(a - 1))) return true;
    const std::string top = "The top of soil layer " + fmt::Int(0, a) + ", on line " +
                            fmt::Int(0, Last_Record_Item(1).line) + " of the input file, lies at the depth " +
                            fmt::Sci(0, 4, XLayerTop(a));
    const std::string problem =
        inverted ? top + ", below its bottom at " + fmt::Sci(0, 4, XLayerBottom(a)) + "."
                 : top + ", above the bottom of soil layer " + fmt::Int(0, a - 1) + " at " +
                       fmt::Sci(0, 4, XLayerBottom(a - 1)) + ": the layers overlap.";
    const std::string solution =
        inverted ? "Enter the depth of the top of each soil layer above the depth of its bottom."
                 : "Enter the layers from the top down, each starting at or below the bottom of the one above.";
    // The depth at fault: the bottom of an inverted layer, the top of an overlapping one.
    Write_Input_Problem(99, problem, solution, {}, Last_Record_Item(inverted ? 3 : 2).line);
    return false;
}

}  // namespace

const char* Piedmont_Test_Name(int code) {
    const Piedmont_Test_Item* test = Piedmont_Test_Of(code);
    return test != nullptr ? test->name : nullptr;
}

void Read_Soil_Layers() {
    Msg.Line("Reading soil layering data");
    Soil_Layer_Lookback lookback;  // a failure of the block leads with where its lines began to shift
    int n = 0;
    if (!Read_Record({n}, "number of layers")) return;
    if (!Check_Count("soil layers", n, 0, Max_Soil_Layers)) return;
    soil_layers_values.i_Number_of_Layers = n;

    int p = 0;  // property points read so far
    Counted_Records counted("soil layers", n, "soil layer");
    for (int a = 1; counted.Reading(a); ++a) {
        int code = 0;
        const Read_Status status = Read_Record_Status({code, XLayerTop(a), XLayerBottom(a)},
                                                      "soil-model code, depth of top, depth of bottom");
        if (status != Read_Status::Ok) {
            Report_Layer_Line_Failure(a, status);
            return;
        }
        Warn_Of_Decimal_Comma();
        const bool known_code = code >= Soil_Model_SoftClay && code <= Last_Soil_Model_Code;
        if (known_code) i_SoilLayer_py_Type(a) = code;

        if (a == 1 && XLayerTop(1) < 0.0 && XLayerBottom(1) <= 0.0) {
            const int line = Last_Record_Item(1).line;
            Write_Error_61(Rep, line);
            Write_Error_61(Msg, line);
            errors_values.i_Error_Number = 161;
            Error_Stop("INP00061", 161);
            return;
        }
        if (!known_code) {
            Report_Unknown_Code(a);
            return;
        }
        if (!Depths_Are_In_Order(a)) return;

        if (!Read_Property_Record(a, true)) return;
        const Item_Place top_residual = Last_Record_Item(3);
        // A Piedmont layer's check needs the test's place in the top record; other layers
        // keep only the one place they compare.
        Record_Places piedmont_top;
        if (code == Soil_Model_Piedmont) piedmont_top = Places_Of_Last_Record();
        if (!Read_Property_Record(a, false)) return;
        if (!Layer_Ends_Agree(a, top_residual)) return;
        if (code == Soil_Model_Piedmont && !Piedmont_Layer_Is_Sound(a, piedmont_top)) return;
        p += 2;
        X_Soil_Point(p - 1) = X_Gamma_Point(p - 1) = XLayerTop(a);
        X_Soil_Point(p) = X_Gamma_Point(p) = XLayerBottom(a);
        const Record_Lines last = Last_Record_Lines();
        lookback.Layer_Read(a, code != Soil_Model_Frz_Soil && last.first == last.last ? last.last : 0);
    }
    soil_layers_values.i_Number_of_Depth_Points = p;
    soil_layers_values.i_Number_of_Gamma_Points = p;
    soil_layers_values.i_Number_of_Layers = p / 2;
    soil_layers_values.X_Ground_Surface = XLayerTop(1);
}

// The starting values of input/soil_layers.hpp, put back at the start of every call.
Soil_Layers_Values soil_layers_values;
static const Run_State_Entry soil_layers_entry{[] { soil_layers_values = Soil_Layers_Values{}; }};

}  // namespace varek
