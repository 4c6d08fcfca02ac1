// Readers of the input blocks dispatched by the keyword loop, the thrust list built
// after "END", and the conversion of input to internal units.
//
// Each reader is called right after its keyword line was matched; it tests its own
// gate, writes its own run-message line, reads its records and reports its errors.
#pragma once

namespace varek {

void Read_Title();                   // "TITLE"
void Read_Axial_Thrust_Loads();      // "AXIAL THRUST LOADS"
void Read_Soil_Layers();             // "SOIL LAYERS"
void Read_Tip_Shear();               // "TIP SHEAR"
void Read_Batter_And_Slope();        // "PILE BATTER AND SLOPE"
void Read_Group_Effect_Factors();    // "GROUPEFF" and "GROUP EFFECT FACTORS"
void Read_LRFD_Loads();              // "LRFD LOADS"
void Read_LRFD_Factors_And_Cases();  // "LRFD FACTORS AND CASES"
void Read_Pile_Head_Loading();       // "LOADING"
void Read_Soil_Movements();          // "SOIL MOVEMENTS"
void Read_Printed_PY_Depths();       // "DEPTHS OF PRINTED P-Y CURVES"
void Read_Foundation_Stiffness();    // "FOUNDATION STIFFNESS"
void Read_Pushover_Data();           // "PILE PUSHOVER ANALYSIS DATA"
void Read_Buckling_Data();           // "PILE BUCKLING ANALYSIS DATA"

// After "END", once the options are known whatever the order of the blocks: a stiffness
// matrix by method 2 with a largest deflection or rotation of 0 is input error 93 (its
// first step would be no movement at all, and no stiffness follows from it).
void Check_Foundation_Stiffness();

// After "END": a pile analysis needs a load case, unless only analyses that build their own
// cases are asked (push-over, buckling, a stiffness matrix by method 2) on sections whose
// bending stiffness does not come from curves at the load cases' thrusts; and every load
// case has the head condition of a LOADING row (an AXIAL THRUST LOADS block read later sets
// the count too). Refused at the LOADING block's count (input error 90), or at the missing
// LRFD block of an LRFD run (input error 94 or 98, as their counts of 0).
void Check_Load_Cases();

void Set_Thrust_List_From_Load_Cases();
void Set_Thrust_List_LRFD();

void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();

}  // namespace varek
