/*
 * Writes the control data of the buckling analysis back into the report as one block under a
 * centred title. The head condition picks both the text of the fixity line and which stored value
 * follows the shear force as the second head quantity. The values come from other_blocks_values
 * and are not changed here.
 */
#include "report/buckling_control.hpp"

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/other_blocks.hpp"

namespace varek {

void Print_Buckling_Control() {
    Write_Centered("Control Data for Pile Buckling Analysis");
    const int condition = other_blocks_values.i_Buckling_Head_Condition;
    // The condition is the index into the three fixity texts, so its range is checked first.
    // Outside 0 to 2 the title and the three closing blank lines are still written, with nothing
    // between them.
    if (condition >= 0 && condition <= 2) {
        static const char* const fixity[3] = {
            "Pile-head fixity condition for pile buckling analysis  = shear and moment",
            "Pile-head fixity condition for pile buckling analysis  = shear and slope",
            "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness"};
        Rep.Line(fixity[condition]);
        Rep << "Number of axial loads for buckling analysis            = "
            << fmt::I(12, other_blocks_values.i_Buckling_Points);
        Rep.End_Line();
        Rep << "Pile-head shear force for buckling analysis            = ";
        Write_Real_Value(other_blocks_values.Buckling_Shear, 12);
        Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
        Write_Blank_Line();
        // The cases have to match the order of the fixity texts: 0 is moment, 1 is slope, and the
        // default, which the range check leaves to 2 alone, is rotational stiffness.
        switch (condition) {
            case 0:
                Rep << "Pile-head moment for buckling analysis                 = ";
                Write_Real_Value(other_blocks_values.Buckling_Moment, 12);
                Rep << " " << fmt::Trim_Right(writers_values.Unit_Moment);
                break;
            case 1:
                Rep << "Pile-head slope for buckling analysis                  = ";
                Write_Real_Value(other_blocks_values.Buckling_Slope, 12);
                Rep << " radians";
                break;
            default:
                Rep << "Pile-head rotational stiffness for buckling analysis   = ";
                Write_Real_Value(other_blocks_values.Buckling_Rot_Stiffness, 12);
                Rep << " " << fmt::Trim_Right(writers_values.Unit_Moment) << "/radian";
                break;
        }
        Write_Blank_Line();
        Rep << "Maximum compression load for buckling analysis         = ";
        Write_Real_Value(other_blocks_values.Buckling_Max_Axial, 12);
        Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
        Write_Blank_Line();
    }
    Rep.Blank_Lines(3);
}

}  // namespace varek
