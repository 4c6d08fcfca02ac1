// Routines of the run not yet written; each is replaced by its own file as it lands.
#include "control/buckling.hpp"
#include "control/kmatrix.hpp"
#include "control/lrfd.hpp"
#include "control/pile_length.hpp"
#include "control/pushover.hpp"
#include "soil/layering.hpp"

namespace varek {

void Compute_Layering_Corrections() {}
void Compute_PileHead_Stiffness() {}
void Write_Pile_Head_Stiffness_Matrix() {}
void Pushover_Analysis() {}
void Pile_Buckling_Analysis() {}
double fn_Factored_Load(int&, int&) { return 0.0; }
void Compute_Ytop_vs_Pile_Length(int&) {}

}  // namespace varek
