// Routines of the run not yet written; each is replaced by its own file as it lands.
#include "control/buckling.hpp"
#include "control/not_available.hpp"
#include "control/pile_length.hpp"
#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"
#include "soil/layering.hpp"

namespace varek {

// Until the equivalent-depth searches are built: one layer needs no correction; in a
// layered profile every layer takes its true depth, and a layer whose criterion would
// use a corrected depth ends the run rather than be analysed at the wrong depth.
void Compute_Layering_Corrections() {
    Msg.Line("Starting computations of layering depth corrections");
    Msg.Line();
    const int n = i_Number_of_Layers < Max_Soil_Layers ? i_Number_of_Layers : Max_Soil_Layers;
    X_Equivalent(1) = 0.0;
    if (n <= 1) return;
    for (int a = 2; a <= n; ++a) X_Equivalent(a) = XLayerTop(a) - X_Ground_Surface;
    static constexpr const char* rock[] = {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"};
    static constexpr const char* corrected[] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW",
                                                "StfClyAK", "Sand",     "API Sand", "Cem Silt"};
    for (int a = 1; a <= n; ++a) {
        const int code = i_SoilLayer_py_Type(a);
        if (code < 1 || code > Max_Soil_Model_Codes) continue;
        const std::string& model = Soil_Model_Name(code);
        for (const char* r : rock)
            if (fmt::Same_Text(model, r)) return;  // rock and all below it are never corrected
        if (a == 1) continue;
        for (const char* c : corrected)
            if (fmt::Same_Text(model, c)) {
                Stop_Not_Available("The layering correction of a layered soil profile");
                return;
            }
    }
}
void Pile_Buckling_Analysis() { Stop_Not_Available("The pile buckling analysis (ComputePileBuckling YES)"); }
void Compute_Ytop_vs_Pile_Length(int&) {
    Stop_Not_Available("The study of pile-head deflection against pile length");
}

}  // namespace varek
