// Empty stubs of the routines declared in pending.hpp, until each is built.
#include "control/not_available.hpp"
#include "report/pending.hpp"

namespace varek {

void Print_Pile_Properties() {}
void Print_Buckling_Control() {}
void Print_Soil_Layers() {}
void Print_Pile_Head_Loading() {}
void Print_Tip_Shear_Curve() {}
void Print_PY_Output_Depths() {}

}  // namespace varek
