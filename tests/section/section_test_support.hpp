// Common ground of the section tests: a clean run state with the report, plot and
// message channels open on temporary files, and small helpers to read records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "model/nodes.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "model/lrfd.hpp"
#include "section/mc_tables.hpp"
#include "section/working_set.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {

class Section_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Run_State();
        IUNITS = i_Units_USCS;
        i_Number_of_Thrusts = 1;
        i_Number_of_Sections = 1;
        i_Current_Section = 1;
    }
    // Whole runs forked after a section test must find the tables as loaded.
    void TearDown() override { Clear_Run_State(); }

    static void Clear_Run_State() {
        i_Error_Number = 0;
        IUNITS = 0;
        working_set_values.i_Section_Units = 0;
        b_UseLRFD = false;
        i_Number_of_LRFD_Thrusts = 0;
        LRFD_Thrust_List.fill(0.0);
        Thrust_List.fill(0.0);
        i_Number_of_Thrusts = 0;
        i_Number_of_Sections = 0;
        i_Current_Section = 0;
        for (int k = 1; k <= 3; ++k) Pile_Sections(k) = Pile_Section_Type{};
        i_Number_of_Pile_Points = 0;
        X_Pile_Point.fill(0.0);
        Pile_Point_Props.fill(0.0);
        i_Number_of_Nodes = 0;
        Increment_Length = 0.0;
        i_First_Node_of_Section.fill(0);
        i_Last_Node_of_Section.fill(0);
        i_Section_of_Node.fill(0);
        X_Node.fill(0.0);
        Y_Node.fill(0.0);
        M_Node.fill(0.0);
        EI_Node.fill(0.0);
        EI_Node_Table.fill(0.0);
        Mp_Node.fill(0.0);
        EP_Value_Node.fill(0.0);
        Y_Head_Imag_1 = Y_Head_Imag_2 = 0.0;
        i_MC_Table_Points.fill(0);
        Nominal_Moment_Capacity.fill(0.0);
    }

    // The records of a channel's text whose comment names the given kind.
    static std::vector<std::string> Records(const std::string& text, const std::string& kind) {
        std::vector<std::string> found;
        for (const std::string& line : Channel_Capture::Lines(text)) {
            if (line.size() > 104 && line.compare(104, kind.size() + 1, kind + " ") == 0) found.push_back(line);
        }
        return found;
    }

    static bool Has_Line(const std::string& text, const std::string& wanted) {
        for (const std::string& line : Channel_Capture::Lines(text))
            if (line == wanted) return true;
        return false;
    }

    Channel_Capture cap;
};

}  // namespace varek::test
