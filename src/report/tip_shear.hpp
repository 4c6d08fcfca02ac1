// Echo of the shear-resistance curve at the pile tip, with its check.
#pragma once

namespace varek {

// The points of the curve as read; then input error 50 when the first displacement
// is not 0 or the displacements do not increase strictly.
void Print_Tip_Shear_Curve();

}  // namespace varek
