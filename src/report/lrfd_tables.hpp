// LRFD performance tables: every combination and pile section compared with its
// factored moment and shear capacities, with a "Pass" or "FAIL" verdict, and the
// combination and section that use the greatest fraction of them.
#pragma once

#include "common/tables.hpp"

namespace varek {

inline constexpr int Max_LRFD_Sections = 20;
inline constexpr int Max_LRFD_Cases = 100;

// Results of the last comparison, indexed (section, combination). The developed value
// is the section's largest in the combination, or the one at the governing node of a
// tapered elastic-plastic section; the fractions are 0 for an elastic section, whose
// capacities are unlimited and stored as 0.
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Max_Moment{Static_Storage};
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Factored_Moment_Cap{Static_Storage};
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Moment_Fraction{Static_Storage};
inline Table2<int, Max_LRFD_Sections, Max_LRFD_Cases> i_LRFD_Node_Max_Moment{Static_Storage};  // 0 unless tapered
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Max_Shear{Static_Storage};
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Factored_Shear_Cap{Static_Storage};
inline Table2<double, Max_LRFD_Sections, Max_LRFD_Cases> LRFD_Shear_Fraction{Static_Storage};
inline Table2<int, Max_LRFD_Sections, Max_LRFD_Cases> i_LRFD_Node_Max_Shear{Static_Storage};  // 1 unless tapered

struct LRFD_Tables_Values {
    // The combination and section of the greatest moment and shear fractions (the first
    // in combination, then section order), and the "FAIL" verdicts of the last table.
    int i_LRFD_Max_Moment_Case = 1;
    int i_LRFD_Max_Moment_Section = 1;
    int i_LRFD_Max_Shear_Case = 1;
    int i_LRFD_Max_Shear_Section = 1;
    int i_LRFD_Fail_Count = 0;

    int i_LRFD_Cell_Width = 12;
    int i_LRFD_Column_Gap = 1;
};
extern LRFD_Tables_Values lrfd_tables_values;

// Layout of the table, set by the pile-head summary: fifteen column codes (16, 17:
// no column), the cell width and the blanks before every column but the first.
inline Table<int, 15> i_LRFD_Column{Static_Storage};

// Fills the result tables and the governing entries from the solved combinations and
// writes the table with the columns of i_LRFD_Column; each "FAIL" shown raises
// warning -400.
void Write_LRFD_Performance_Table();

// The governing combination and section of moment and, when section 1 has a shear
// capacity, of shear, with the governing node and fraction.
void Write_Max_LRFD_Moment_And_Shear();

}  // namespace varek
