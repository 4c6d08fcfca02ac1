// Section routines of analyses still to come: called at their place by the
// section driver, empty until built; the two that would leave a section without its
// bending-stiffness tables end the run instead.
#include "control/not_available.hpp"
#include "section/capacities.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_report.hpp"
#include "section/strands.hpp"
#include "section/user_curves.hpp"

namespace varek {

void Report_Section_Dimensions() {}
void Write_Bar_Details_Table() {}
void Report_Prestressing_Strands() {}
void Compute_Axial_Structural_Capacity() {}
void Compute_Axial_Tensile_Capacity() {}
void Compute_Moment_Curvature_All() {
    Stop_Not_Available("The moment-curvature analysis of concrete, steel-pipe and prestressed sections");
}
void Store_User_Defined_Section_EI() {
    Stop_Not_Available("Bending stiffness from user-defined moment-curvature curves");
}

}  // namespace varek
