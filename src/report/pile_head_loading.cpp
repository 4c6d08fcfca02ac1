/*
 * Print_Pile_Head_Loading echoes the input load cases as a table on the report channel Rep: title
 * and count, headings, one row per case, then a legend for the symbols V, M, y, S and R. The load
 * type decides which two symbols and units a row shows. The headings and the rows each test
 * b_PrintNarrowReport for themselves, so a change to the last column has to be made in both
 * places.
 */
#include "report/pile_head_loading.hpp"

#include <algorithm>
#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"

namespace varek {
namespace {

std::string Trimmed(std::string_view s) { return std::string(fmt::Trim_Right(s)); }

void Write_Loading_Headings() {
    // Any unit code other than i_Units_SI gets the headings in lbs.
    const bool us = options_values.IUNITS != i_Units_SI;
    if (!options_values.b_PrintNarrowReport) {
        Rep.Line("Load    Load         Condition               Condition            Axial Thrust      Compute Top y ");
        Rep.Line(us ? " No.    Type             1                       2                 Force, lbs      vs. Pile Length"
                    : " No.    Type             1                       2                 Force, kN       vs. Pile Length");
        Rep.Line("-----   ----   --------------------   -----------------------   ----------------   ---------------");
    } else {
        Rep.Line("Load    Load         Condition               Condition            Axial Thrust  ");
        Rep.Line(us ? " No.    Type             1                       2                 Force, lbs   "
                    : " No.    Type             1                       2                 Force, kN    ");
        Rep.Line("-----   ----   --------------------   -----------------------   ----------------");
    }
}

// One row of the table; a type outside 1 to 5 writes nothing.
void Write_Load_Case_Row(int k) {
    const int type = i_Load_Type(k);
    // The range also keeps the type to one digit, on which the columns rest: 4 + 5 + 1 + 5
    // characters put the first symbol in column 16, under its dashes.
    if (type < 1 || type > 5) return;
    const bool shear_given = type <= 3;  // condition 1 is a shear force, else a deflection
    const std::string force = Trimmed(writers_values.Unit_Force);
    const std::string deflection = Trimmed(writers_values.Unit_Deflection);
    const std::string moment = deflection + writers_values.Unit_Dash + force;
    const std::string slope = deflection + writers_values.Unit_Slash + deflection;

    // Types 1 to 5 give V with M, V with S, V with R, y with M and y with S. R takes the moment
    // unit, since the rotation it is divided by has no dimension.
    const char* symbol2 = type == 3 ? "R = " : (type == 2 || type == 5) ? "S = " : "M = ";
    const std::string& unit2 = (type == 2 || type == 5) ? slope : moment;

    Rep << fmt::I(4, k) << fmt::X(5) << fmt::I0(type) << fmt::X(5) << (shear_given ? "V = " : "y = ");
    Write_Real_Value(Load_Value1(k), 12);
    // The unit pieces are padded so that the next fields line up under the dashes.
    Rep << fmt::A(" " + (shear_given ? force : deflection), 7) << symbol2;
    Write_Real_Value(Load_Value2(k), 12);
    Rep << fmt::A(" " + unit2, 9) << ' ';
    Write_Real_Value(Axial_Load_Case(k), 15);
    if (!options_values.b_PrintNarrowReport) {
        Write_Spaces(9);
        // Types 4 and 5 prescribe the deflection itself, so there is no top y to compute. For the
        // others only the lowest bit of the switch counts: 2 reads as No, 3 as Yes.
        if (!shear_given)
            Rep << " N.A.";
        else
            Rep << ((ib_Ytop_vs_Length(k) & 1) != 0 ? " Yes" : " No");
    }
    Write_Blank_Line();
}

}  // namespace

void Print_Pile_Head_Loading() {
    Write_Centered("Pile-head Loading and Pile-head Fixity Conditions");
    Rep << "Number of loads specified = " << fmt::I0(loading_values.i_Number_of_Input_Load_Cases);
    Rep.End_Line();
    Rep.Line();
    Write_Loading_Headings();
    // The count is limited before it serves as an index, and a negative one gives no rows. A case
    // skipped for its type leaves a gap in the numbering.
    const int cases = std::clamp(loading_values.i_Number_of_Input_Load_Cases, 0, Max_Input_Load_Cases);
    for (int k = 1; k <= cases; ++k) Write_Load_Case_Row(k);
    Rep.Line();
    Rep.Line("V = shear force applied normal to pile axis");
    Rep.Line("M = bending moment applied to pile head");
    Rep.Line("y = lateral deflection normal to pile axis");
    Rep.Line("S = pile slope relative to original pile batter angle");
    Rep.Line("R = rotational stiffness applied to pile head");
    Rep.Line("Values of top y vs. pile lengths can be computed only for load types with");
    Rep.Line("specified shear loading (Load Types 1, 2, and 3).");
    Rep.Line("Thrust force is assumed to be acting axially for all pile batter angles.");
    Rep.Blank_Lines(2);
}

}  // namespace varek
