// Routines of the run not yet written; each is replaced by its own file as it lands.
#include "control/buckling.hpp"
#include "control/kmatrix.hpp"
#include "control/load_cases.hpp"
#include "control/pushover.hpp"
#include "soil/layering.hpp"

namespace varek {

void Run_Load_Cases(double) {}
void Compute_Layering_Corrections() {}
void Compute_PileHead_Stiffness() {}
void Write_Pile_Head_Stiffness_Matrix() {}
void Pushover_Analysis() {}
void Pile_Buckling_Analysis() {}

}  // namespace varek
