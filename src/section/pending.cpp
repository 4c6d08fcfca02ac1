// Section routines of analyses still to come: called at their place by the
// section driver, empty until built; the two that would leave a section without its
// bending-stiffness tables end the run instead.
#include "control/not_available.hpp"
#include "section/strands.hpp"
#include "section/user_curves.hpp"

namespace varek {

void Report_Prestressing_Strands() {}
void Store_User_Defined_Section_EI() {
    Stop_Not_Available("Bending stiffness from user-defined moment-curvature curves");
}

}  // namespace varek
