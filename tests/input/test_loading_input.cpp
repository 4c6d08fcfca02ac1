// The thrust list built after "END" of a whole input, through the keyword loop.
#include <string>

#include "input/loading.hpp"
#include "input/read_input.hpp"
#include "input/sections.hpp"
#include "input/test_blocks_support.hpp"

using namespace varek;
using varek_test::Block_Test;

namespace {

using Loading_ThrustListAtEnd = Block_Test;

std::string Input_With(const std::string& interaction) {
    // The interaction text is placed inside the OPTIONS block, so it must consist of whole option
    // lines or be empty.
    return "OPTIONS\nUnits USCS\nComputeEIOnly YES\n" + interaction +
           "END OPTIONS\n"
           "LOADING\n4\n1 1 0 0 1000 1\n2 1 0 0 3000 1\n3 1 0 0 1000 1\n4 1 0 0 2000 1\n"
           "END\n";
}

TEST_F(Loading_ThrustListAtEnd, BuiltFromTheLoadCasesUnlessInteractionKeepsIt) {
    // The text has no section data, so the count of sections is set directly; it is set again
    // after the restart.
    sections_values.i_Number_of_Sections = 1;
    options_values.b_ComputeInteraction = false;
    Open_Text(Input_With(""));
    Read_Input_Data();
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    // The four axial loads 1000, 3000, 1000 and 2000 have one repeat, which leaves three thrusts.
    ASSERT_EQ(loading_values.i_Number_of_Thrusts, 3);
    EXPECT_DOUBLE_EQ(Thrust_List(1), 1.0);  // kips
    EXPECT_DOUBLE_EQ(Thrust_List(2), 2.0);
    EXPECT_DOUBLE_EQ(Thrust_List(3), 3.0);

    Restart();
    sections_values.i_Number_of_Sections = 1;
    // Planted as the thrust list that belongs to an interaction run; the four load cases must not
    // overwrite it.
    Thrust_List(1) = 7.0;
    loading_values.i_Number_of_Thrusts = 1;
    Open_Text(Input_With("ComputeInteraction YES\nAASHTO\n"));
    Read_Input_Data();
    ASSERT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_EQ(loading_values.i_Number_of_Thrusts, 1);
    EXPECT_DOUBLE_EQ(Thrust_List(1), 7.0);
    // Lowered because the option is global and would change how a later input builds its list.
    options_values.b_ComputeInteraction = false;
}

}  // namespace
