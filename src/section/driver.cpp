#include "section/driver.hpp"

namespace varek {

void Compute_Section_Moment_Capacity_and_EI() {}

}  // namespace varek
