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
// layering correction without a proper top layer.
void Write_Error_61(Channel& ch) {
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
        "",
    };
    for (std::string_view line : lines) ch.Line(line);
}

// One user p-y curve: the record of unit weight and point count, then the points,
// whose deflections must start at 0 or more and increase. Column c is 2a-1 (top) or 2a (bottom) of layer a.
bool Read_User_Curve(int a, int c, bool top) {
    int m = 0;
    if (!Read_Record({Gamma_Soil(c), m}, "unit weight, number of points")) return false;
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
    }
    return true;
}

// The top (or bottom) property record of layer a into entry e = 2a-1 (or 2a) of the
// columns its model reads; "k" goes to K_Soil_Top(a) (or K_Soil_Bottom(a)).
bool Read_Property_Record(int a, bool top) {
    const int e = top ? 2 * a - 1 : 2 * a;
    double& k = top ? K_Soil_Top(a) : K_Soil_Bottom(a);
    Label_Next_Record(top ? "top property record" : "bottom property record");
    switch (i_SoilLayer_py_Type(a)) {
        case Soil_Model_SoftClay:
        case Soil_Model_StfClyAW:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e)}, "unit weight, cohesion, epsilon-50");
        case Soil_Model_SoftClyJ:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e), J_Soil(e)},
                               "unit weight, cohesion, epsilon-50, J");
        case Soil_Model_StfClyBW:
        case Soil_Model_StfClyAK:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e), E50_Soil(e), k},
                               "unit weight, cohesion, epsilon-50, k");
        case Soil_Model_Sand:
        case Soil_Model_API_Sand:
            return Read_Record({Gamma_Soil(e), Phi_Soil(e), k}, "unit weight, friction angle, k");
        case Soil_Model_Liq_Sand:
            return Read_Record({Gamma_Soil(e)}, "unit weight");
        case Soil_Model_HyLiqSnd:
            return Read_Record({Gamma_Soil(e), SPT_Soil(e), Sur_Soil(e), E50_Soil(e)},
                               "unit weight, SPT blow count, residual strength, epsilon-50");
        case Soil_Model_WeakRock:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e), k, RQD_Soil(e), Krm_Soil(e)},
                               "unit weight, compressive strength, initial modulus, RQD, k_rm");
        case Soil_Model_Vuggy_LS:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e)}, "unit weight, compressive strength");
        case Soil_Model_Piedmont:
            // All six items are present whichever field test the code selects.
            return Read_Record({Gamma_Soil(e), i_Piedmont_Test(e), SPT_Soil(e), Qc_Soil(e), DMT_Soil(e), PMT_Soil(e)},
                               "unit weight, test code, SPT blow count, cone tip resistance, dilatometer modulus, "
                               "pressuremeter modulus");
        case Soil_Model_MassRock:
            // Seven items also when the rock-mass modulus is left 0 (computed from GSI).
            return Read_Record({Gamma_Soil(e), Qu_Rock_Soil(e), i_Rock_Type(e), Poisson_Soil(e), GSI_Soil(e),
                                Ei_Rock_Soil(e), Erm_Soil(e)},
                               "unit weight, compressive strength, rock type, Poisson's ratio, GSI, intact modulus, "
                               "rock-mass modulus");
        case Soil_Model_KS_Loess:
            return Read_Record({Gamma_Soil(e), Qc_Soil(e)}, "unit weight, cone tip resistance");
        case Soil_Model_Cem_Silt:
            return Read_Record({Gamma_Soil(e), Cohesion_Soil(e), Phi_Soil(e), E50_Soil(e), k},
                               "unit weight, cohesion, friction angle, epsilon-50, k");
        case Soil_Model_Elast_SG:
            return Read_Record({Gamma_Soil(e), K_Elastic_Soil(e)}, "unit weight, subgrade modulus");
        case Soil_Model_User_py:
            P_User(0, e) = top ? XLayerTop(a) : XLayerBottom(a);
            return Read_User_Curve(a, e, top);
        default:  // "Frz Soil" has no property record
            return true;
    }
}

bool Refuse_Negative(int a, bool top, const std::string& what, double value, std::string_view remedy) {
    if (!(value < 0.0)) return true;
    Write_Input_Problem(99,
                        "The " + what + " at the " + (top ? "top" : "bottom") + " of soil layer " + fmt::Int(0, a) +
                            " is " + fmt::Sci(0, 4, value) + ", a negative value.",
                        remedy);
    return false;
}

// Values that no soil can have. A negative unit weight turns the overburden into a
// pull, a negative modulus of subgrade reaction or cone resistance pulls the pile into
// the soil (the pile then moves against its load), and so does a negative resistance
// of a user p-y curve; one near the lowest real overflows to an infinite spring once
// multiplied by the pile width.
bool Properties_Are_Not_Negative(int a) {
    const int code = i_SoilLayer_py_Type(a);
    if (code == Soil_Model_Frz_Soil) return true;  // it reads no property record
    for (const bool top : {true, false}) {
        const int e = top ? 2 * a - 1 : 2 * a;
        if (!Refuse_Negative(a, top, "unit weight", Gamma_Soil(e), "Enter an effective unit weight of zero or more."))
            return false;
        if (code == Soil_Model_Elast_SG &&
            !Refuse_Negative(a, top, "elastic subgrade modulus", K_Elastic_Soil(e),
                             "Enter a modulus of subgrade reaction of zero or more."))
            return false;
        if (code == Soil_Model_KS_Loess &&
            !Refuse_Negative(a, top, "cone tip resistance", Qc_Soil(e), "Enter a cone tip resistance of zero or more."))
            return false;
        if (code == Soil_Model_User_py) {
            for (int k = 1; k <= i_User_Curve_Points(e); ++k) {
                if (!Refuse_Negative(a, top,
                                     "soil resistance p of point " + fmt::Int(0, k) + " of the user-defined p-y curve",
                                     P_User(k, e), "Enter the soil resistances of each p-y curve as zero or more."))
                    return false;
            }
        }
    }
    return true;
}

// A layer must not end above its top, nor start above the bottom of the layer before
// it: an inverted or overlapping layer has no depth range of its own once the tops are
// chained to the bottoms above them.
bool Depths_Are_In_Order(int a) {
    if (XLayerTop(a) > XLayerBottom(a)) {
        Write_Input_Problem(99,
                            "The top of soil layer " + fmt::Int(0, a) + " lies at the depth " +
                                fmt::Sci(0, 4, XLayerTop(a)) + ", below its bottom at " +
                                fmt::Sci(0, 4, XLayerBottom(a)) + ".",
                            "Enter the depth of the top of each soil layer above the depth of its bottom.");
        return false;
    }
    if (a > 1 && XLayerTop(a) < XLayerBottom(a - 1)) {
        Write_Input_Problem(99,
                            "The top of soil layer " + fmt::Int(0, a) + " lies at the depth " +
                                fmt::Sci(0, 4, XLayerTop(a)) + ", above the bottom of soil layer " +
                                fmt::Int(0, a - 1) + " at " + fmt::Sci(0, 4, XLayerBottom(a - 1)) +
                                ": the layers overlap.",
                            "Enter the layers from the top down, each starting at or below the bottom of the one above.");
        return false;
    }
    return true;
}

}  // namespace

void Read_Soil_Layers() {
    Msg.Line("Reading soil layering data");
    int n = 0;
    if (!Read_Record({n}, "number of layers")) return;
    if (!Check_Count("soil layers", n, 0, Max_Soil_Layers)) return;
    soil_layers_values.i_Number_of_Layers = n;

    int p = 0;  // property points read so far
    Counted_Records counted("soil layers", n, "soil layer");
    for (int a = 1; counted.Reading(a); ++a) {
        int code = 0;
        if (!Read_Record({code, XLayerTop(a), XLayerBottom(a)}, "soil-model code, depth of top, depth of bottom")) return;
        const bool known_code = code >= Soil_Model_SoftClay && code <= Last_Soil_Model_Code;
        if (known_code) i_SoilLayer_py_Type(a) = code;

        if (a == 1 && XLayerTop(1) < 0.0 && XLayerBottom(1) <= 0.0) {
            Write_Error_61(Rep);
            Write_Error_61(Msg);
            errors_values.i_Error_Number = 161;
            Error_Stop("INP00061", 161);
            return;
        }
        // A code outside the range names no model.
        if (!known_code) {
            Check_Code("soil-model code of a soil layer", code, Soil_Model_SoftClay, Last_Soil_Model_Code);
            return;
        }
        if (!Depths_Are_In_Order(a)) return;

        if (!Read_Property_Record(a, true)) return;
        if (!Read_Property_Record(a, false)) return;
        if (!Properties_Are_Not_Negative(a)) return;
        p += 2;
        X_Soil_Point(p - 1) = X_Gamma_Point(p - 1) = XLayerTop(a);
        X_Soil_Point(p) = X_Gamma_Point(p) = XLayerBottom(a);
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
