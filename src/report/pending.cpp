// Empty stubs of the routines declared in pending.hpp, until each is built.
#include "control/not_available.hpp"
#include "input/soil_layers.hpp"
#include "report/pending.hpp"
#include "report/rock_types.hpp"

namespace varek {

// Until the soil echo is written it still gives massive-rock layers the mi of their
// rock type, which the massive-rock criterion reads.
void Print_Soil_Layers() {
    const int n = i_Number_of_Layers < Max_Soil_Layers ? i_Number_of_Layers : Max_Soil_Layers;
    for (int a = 1; a <= n; ++a) {
        if (i_SoilLayer_py_Type(a) != Soil_Model_MassRock) continue;
        const double mi = fn_Rock_Type_mi(i_MassRock_Option(2 * a - 1));
        if (mi > 0.0) Mi_Rock_Soil(2 * a - 1) = mi;
        Mi_Rock_Soil(2 * a) = Mi_Rock_Soil(2 * a - 1);
    }
}

}  // namespace varek
