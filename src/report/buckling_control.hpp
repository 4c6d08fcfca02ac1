// Echo of the control data of the buckling analysis.
#pragma once

namespace varek {

void Print_Buckling_Control();

}  // namespace varek
