// Sections with user-defined bending properties (type 13).
#pragma once

namespace varek {

// Turns the input moment-EI curves of the current section into stored tables,
// makes their thrusts the run's thrust list and writes their plot records.
void Store_User_Defined_Section_EI();

}  // namespace varek
