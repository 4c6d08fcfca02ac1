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
// Without factored loads every combination would run unloaded.
void Compute_LRFD_Factored_Loads() { Stop_Not_Available("Load and resistance factor design (UseLRFD YES)"); }
void Write_LRFD_Performance_Table() {}
void Write_Max_LRFD_Moment_And_Shear() {}

}  // namespace varek
