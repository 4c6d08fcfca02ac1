// Sections with user-defined bending properties (type 13).
#pragma once

namespace varek {

// Turns the input moment-EI curves of the current section into stored tables,
// makes their thrusts the run's thrust list and writes their plot records.
void Store_User_Defined_Section_EI();

// Refuses, with input error 99 naming the section, curve and point, a user curve that no
// table can be made of (an input bending stiffness that is no positive finite number, a
// single point at zero moment, thrusts out of order). Run on the input as read, before it
// is echoed: the echo would otherwise meet the infinite curvature of a zero stiffness.
// The stiffnesses that the echo derives from input curvatures are checked with the tables.
void Check_User_Defined_Curves();

}  // namespace varek
