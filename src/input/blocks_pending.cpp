// Block readers not yet written; each is replaced by its own file as it lands.
#include "input/blocks.hpp"

namespace varek {

void Read_Title() {}
void Read_Axial_Thrust_Loads() {}
void Read_Soil_Layers() {}
void Read_Tip_Shear() {}
void Read_Batter_And_Slope() {}
void Read_Group_Effect_Factors() {}
void Read_LRFD_Loads() {}
void Read_LRFD_Factors_And_Cases() {}
void Read_Pile_Head_Loading() {}
void Read_Soil_Movements() {}
void Read_Printed_PY_Depths() {}
void Read_Foundation_Stiffness() {}
void Read_Pushover_Data() {}
void Read_Buckling_Data() {}
void Set_Thrust_List_From_Load_Cases() {}
void Set_Thrust_List_LRFD() {}
void Convert_Input_Units_USCS() {}
void Convert_Input_Units_SI() {}

}  // namespace varek
