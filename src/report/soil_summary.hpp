// The table "Summary of Input Soil Properties" of the soil echo: two rows per layer (top
// and bottom values) and only the property columns that some layer of the profile uses.
#pragma once

namespace varek {

// Written for US customary and SI input; the rows are written whatever the unit code.
void Print_Soil_Property_Summary();

// The 19-character soil-type texts of the table by model code (nineteen blanks for a code
// without a criterion, as frozen soil); no line end.
void Write_Soil_Type_Heading1(int& code);
void Write_Soil_Type_Heading2(int& code);

}  // namespace varek
