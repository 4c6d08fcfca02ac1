// Prestressing of the strand sections: the initial strains of concrete and strands
// after losses, the axial capacities estimated for prestressed piles, and the
// loss-of-prestress report block, once per section.
#pragma once

namespace varek {

struct Prestressing_Values {
    double Prestress_Steel_Area = 0.0;  // total strand area of the section
};
extern Prestressing_Values prestressing_values;

// Sets Eps_Prestress, Eps_Steel_Initial, Pn_Compression, Pn_Tension and
// Tension_Cracking_Load of the current section from its slice areas. A section
// with no concrete or no strand area is runtime error 14 or 15.
void Calc_Bending_Strains_Due_To_Prestressing();

}  // namespace varek
