// The control data of the buckling analysis in the input echo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/other_blocks.hpp"
#include "report/buckling_control.hpp"
#include "report/report_state.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Sets the buckling inputs for one head condition at a time, captures what Print_Buckling_Control
// reports, and compares it line by line with the expected text. The base suite resets the options
// around the test but not other_blocks_values, so the test sets those inputs itself.
class Report_Buckling_Control : public test::Report_Test {};

// A label line: the label padded to column 55, then the rest from column 56.
std::string L(const std::string& label, const std::string& rest) {
    // The label may have at most 55 characters, since the unsigned subtraction would wrap beyond
    // that. The 43 characters of the axial loads label get 12 spaces, which puts the equals sign
    // in column 56.
    return label + std::string(55 - label.size(), ' ') + rest;
}

TEST_F(Report_Buckling_Control, EachHeadCondition) {
    struct Case {
        int units, condition;
        std::vector<std::string> lines;  // after the heading, before the closing empty lines
    };
    const std::string loads = L("Number of axial loads for buckling analysis", "=           20");
    // Conditions 0, 1 and 2 differ in their third quantity: moment, slope or rotational stiffness.
    // Condition 3 matches none of them and expects the heading alone, without even the number of
    // loads.
    const std::vector<Case> cases = {
        {1, 0,
         {L("Pile-head fixity condition for pile buckling analysis", "= shear and moment"), loads,
          L("Pile-head shear force for buckling analysis", "=       10000. lbs"),
          L("Pile-head moment for buckling analysis", "=     2000000. in-lb"),
          L("Maximum compression load for buckling analysis", "=     3000000. lbs")}},
        {1, 1,
         {L("Pile-head fixity condition for pile buckling analysis", "= shear and slope"), loads,
          L("Pile-head shear force for buckling analysis", "=       10000. lbs"),
          L("Pile-head slope for buckling analysis", "=     0.002000 radians"),
          L("Maximum compression load for buckling analysis", "=     3000000. lbs")}},
        {2, 2,
         {L("Pile-head fixity condition for pile buckling analysis", "= shear and rotational stiffness"), loads,
          L("Pile-head shear force for buckling analysis", "=       10000. kN"),
          L("Pile-head rotational stiffness for buckling analysis", "=   5.0000E+10 kN-m/radian"),
          L("Maximum compression load for buckling analysis", "=     3000000. kN")}},
        {1, 3, {}},
    };
    for (const Case& c : cases) {
        // Unit labels must be set before printing. They change only the words: 10000 is expected
        // unchanged as lbs and as kN.
        test::Reset_Report_Options(c.units);
        other_blocks_values.i_Buckling_Head_Condition = c.condition;
        other_blocks_values.i_Buckling_Points = 20;
        // Moment, slope and stiffness are all filled in for every case, so a line chosen by the
        // wrong condition would show up.
        other_blocks_values.Buckling_Shear = 10000.0;
        other_blocks_values.Buckling_Moment = 2.0e6;
        other_blocks_values.Buckling_Slope = 0.002;
        other_blocks_values.Buckling_Rot_Stiffness = 5.0e10;
        other_blocks_values.Buckling_Max_Axial = 3.0e6;
        Channel_Capture cap;
        Print_Buckling_Control();
        // With four or five expected lines the report has 12 or 13 in all, and 8 for condition 3.
        // Asserting the size first keeps the indexing below within range.
        const std::vector<std::string> lines = Channel_Capture::Lines(cap.Report());
        // Heading: empty line, dashes, title, dashes, empty line.
        ASSERT_EQ(lines.size(), 5 + c.lines.size() + 3) << c.condition;
        EXPECT_EQ(lines[2].find("Control Data for Pile Buckling Analysis"), 21u);
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[5 + i], c.lines[i]) << c.condition;
        for (std::size_t i = 5 + c.lines.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "");
    }
    // Report_Test's teardown leaves this value alone, so it is put back here for later tests.
    other_blocks_values.i_Buckling_Head_Condition = 0;
}

}  // namespace
}  // namespace varek
