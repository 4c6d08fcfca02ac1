// Criteria still to come: a layer that names one ends the run rather than keep moduli
// that no criterion computed.
#include "control/not_available.hpp"
#include "soil/criteria.hpp"

namespace varek {

void Compute_py_CemSilt(int&) { Stop_Not_Available("The p-y criterion \"Cem Silt\""); }

}  // namespace varek
