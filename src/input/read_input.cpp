#include "input/read_input.hpp"

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/output_marks.hpp"
#include "common/run_state.hpp"
#include "input/blocks.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"

namespace varek {

namespace {

using Block_Reader = void (*)();

struct Keyword_Block {
    const char* keyword;
    Block_Reader read;
};

// In the order of comparison; the first match wins. "END" is tested last.
constexpr Keyword_Block Keyword_Blocks[] = {
    {"TITLE", Read_Title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", Read_Axial_Thrust_Loads},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR", Read_Tip_Shear},
    {"PILE BATTER AND SLOPE", Read_Batter_And_Slope},
    {"GROUPEFF", Read_Group_Effect_Factors},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors_And_Cases},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", Read_Group_Effect_Factors},
    {"DEPTHS OF PRINTED P-Y CURVES", Read_Printed_PY_Depths},
    {"FOUNDATION STIFFNESS", Read_Foundation_Stiffness},
    {"PILE PUSHOVER ANALYSIS DATA", Read_Pushover_Data},
    {"PILE BUCKLING ANALYSIS DATA", Read_Buckling_Data},
};

// After "END": the axial thrusts of the moment-curvature curves, from the load
// cases or the LRFD combinations, unless the interaction option keeps the list as
// read or there is no section to compute.
void Build_Thrust_List() {
    if (options_values.b_ComputeInteraction || sections_values.i_Number_of_Sections < 1) return;
    if (options_values.b_UseLRFD) {
        Set_Thrust_List_LRFD();
    } else {
        Set_Thrust_List_From_Load_Cases();
    }
}

// For a line that is no keyword line just after a title: the title takes five lines,
// and a title written shorter takes the keyword line after it as one of its own.
std::string Title_Note(int title_end) {
    const int first = title_end - 4;
    const std::string lines = "The title takes five lines (here lines " + fmt::Int(0, first) + " to " +
                              fmt::Int(0, title_end) + ")";
    for (int i = 1; i <= 5; ++i)
        if (Is_Keyword_Line(Title_Line(i)))
            return lines + ", so \"" + Title_Line(i) + "\" on line " + fmt::Int(0, first + i - 1) +
                   " was taken as title line " + fmt::Int(0, i) + ".";
    return lines + "; the line after them is due to be a keyword line, such as \"OPTIONS\".";
}

}  // namespace

bool Is_Keyword_Line(std::string_view line) {
    for (const Keyword_Block& block : Keyword_Blocks)
        if (line == block.keyword) return true;
    return line == "END";
}

std::string_view Keyword_Resembled(std::string_view line) {
    for (const Keyword_Block& block : Keyword_Blocks)
        if (Resembles(line, block.keyword)) return block.keyword;
    if (Resembles(line, "END")) return "END";
    return {};
}

void Read_Input_Data() {
    Msg.Line(marks::k_Reading_Begun);
    Msg.Blank_Lines(1);
    read_input_values.Input_Line.assign(256, ' ');
    int title_end = -1;  // the last line of the TITLE block last read
    while (read_input_values.Input_Line != "END") {
        if (!Read_Input_Line(read_input_values.Input_Line)) return;
        const std::string& line = read_input_values.Input_Line;
        if (!Is_Keyword_Line(line)) {
            const int at = Input_Line_Number();
            Write_Input_Error_99(line, at, Keyword_Resembled(line), at == title_end + 1 ? Title_Note(title_end) : "");
            return;
        }
        Forget_Continued_Record();
        for (const Keyword_Block& block : Keyword_Blocks) {
            if (line == block.keyword) {
                block.read();
                if (block.read == Read_Title) title_end = Input_Line_Number();
                break;
            }
        }
        if (errors_values.i_Error_Number > 0) return;
    }
    // A fresh process would otherwise run with zero increments or no unit system.
    Check_Options_Were_Set();
    if (errors_values.i_Error_Number > 0) return;
    Check_Foundation_Stiffness();
    if (errors_values.i_Error_Number > 0) return;
    Check_Load_Cases();
    if (errors_values.i_Error_Number > 0) return;
    Build_Thrust_List();
}

// The starting values of input/read_input.hpp, put back at the start of every call.
Read_Input_Values read_input_values;
static const Run_State_Entry read_input_entry{[] { read_input_values = Read_Input_Values{}; }};

}  // namespace varek
