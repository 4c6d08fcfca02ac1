// A clean option set and unit words for report tests: a US customary pile analysis
// with every optional input and analysis off. The engine's tables outlive each test,
// so every report test starts from here.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"

namespace varek::test {

inline void Reset_Report_Options(int units = 1) {
    IUNITS = units;
    Set_Unit_Labels(units);
    Decimal_Mode = "POINT";
    i_Analysis_Type = i_Analysis_Type_Pile;
    b_UseLRFD = false;
    b_Loading_CYCLIC = false;
    rd_Number_of_Cycles = 0.0;
    b_UsePYModifiers = false;
    i_Num_PY_Modifiers = 0;
    b_UseTipShear = false;
    b_UseDistributedLoading_ONE = b_UseDistributedLoading_ALL = false;
    b_UseSoilMovement_ONE = b_UseSoilMovement_ALL = false;
    b_ComputeKmatrix = b_ComputePushover = b_ComputePileBuckling = false;
    i_NumberPileIncrements = 100;
    i_IterationsLimit = 100;
    rd_MaxDeflectionLimit = 100.0;
    rd_ConvergenceTolerance = 1e-5;
    ib_PrintPYCurves = 0;
    b_PrintSummaryOnly = false;
    i_PrintIncrement = 1;
    b_PrintNarrowReport = false;
    i_Error_Number = 0;
}

// The option set and input counts as the library holds them when it is loaded. A
// whole run forked after a test inherits the test's tables, and an input keeps every
// option it does not name: so each report test leaves them as it found them.
inline void Restore_Load_Time_State() {
    Reset_Report_Options(0);
    IUNITS = 0;
    i_Analysis_Type = 0;
    i_NumberPileIncrements = 0;
    i_IterationsLimit = 0;
    rd_MaxDeflectionLimit = 0.0;
    rd_ConvergenceTolerance = 0.0;
    i_PrintIncrement = 0;
    i_Number_of_Input_Load_Cases = 0;
    i_Number_of_Layers = 0;
    i_Number_of_Pile_Points = 0;
    i_Number_of_Sections = 0;
}

// Base of the report test suites: a clean US customary option set on entry, the
// load-time state on exit.
class Report_Test : public ::testing::Test {
protected:
    void SetUp() override { Reset_Report_Options(); }
    void TearDown() override { Restore_Load_Time_State(); }
};

// 1-based column of the first occurrence of text in line, 0 when absent.
inline int Column_Of(const std::string& line, const std::string& text) {
    const std::size_t at = line.find(text);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// The first line that contains text, or "" when none does.
inline std::string Line_With(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return l;
    return "";
}

inline int Count_Of(const std::string& all, const std::string& text) {
    int n = 0;
    for (std::size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++n;
    return n;
}

}  // namespace varek::test
