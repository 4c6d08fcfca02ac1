// Criteria still to come: a layer that names one ends the run rather than keep moduli
// that no criterion computed.
#include "control/not_available.hpp"
#include "soil/criteria.hpp"

namespace varek {

void Compute_py_LiqSand(int&) { Stop_Not_Available("The p-y criterion \"Liq Sand\""); }
void Compute_py_HyLiqSnd(int&) { Stop_Not_Available("The p-y criterion \"HyLiqSnd\""); }
void Compute_py_Piedmont(int&) { Stop_Not_Available("The p-y criterion \"Piedmont\""); }
void Compute_py_KSLoess(int&) { Stop_Not_Available("The p-y criterion \"KS Loess\""); }
void Compute_py_CemSilt(int&) { Stop_Not_Available("The p-y criterion \"Cem Silt\""); }
void Compute_py_UserPY(int&) { Stop_Not_Available("The p-y criterion \"User p-y\""); }

}  // namespace varek
