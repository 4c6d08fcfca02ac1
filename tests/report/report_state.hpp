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
    options_values.IUNITS = units;
    Set_Unit_Labels(units);
    run_call_values.Decimal_Mode = "POINT";
    options_values.i_Analysis_Type = i_Analysis_Type_Pile;
    options_values.b_UseLRFD = false;
    options_values.b_Loading_CYCLIC = false;
    options_values.rd_Number_of_Cycles = 0.0;
    options_values.b_UsePYModifiers = false;
    options_values.i_Num_PY_Modifiers = 0;
    options_values.b_UseTipShear = false;
    options_values.b_UseDistributedLoading_ONE = options_values.b_UseDistributedLoading_ALL = false;
    options_values.b_UseSoilMovement_ONE = options_values.b_UseSoilMovement_ALL = false;
    options_values.b_ComputeKmatrix = options_values.b_ComputePushover = options_values.b_ComputePileBuckling = false;
    options_values.i_NumberPileIncrements = 100;
    options_values.i_IterationsLimit = 100;
    options_values.rd_MaxDeflectionLimit = 100.0;
    options_values.rd_ConvergenceTolerance = 1e-5;
    options_values.ib_PrintPYCurves = 0;
    options_values.b_PrintSummaryOnly = false;
    options_values.i_PrintIncrement = 1;
    options_values.b_PrintNarrowReport = false;
    errors_values.i_Error_Number = 0;
}

// The option set and input counts as the library holds them when it is loaded. A
// whole run forked after a test inherits the test's tables, and an input keeps every
// option it does not name: so each report test leaves them as it found them.
inline void Restore_Load_Time_State() {
    Reset_Report_Options(0);
    options_values.IUNITS = 0;
    options_values.i_Analysis_Type = 0;
    options_values.i_NumberPileIncrements = 0;
    options_values.i_IterationsLimit = 0;
    options_values.rd_MaxDeflectionLimit = 0.0;
    options_values.rd_ConvergenceTolerance = 0.0;
    options_values.i_PrintIncrement = 0;
    loading_values.i_Number_of_Input_Load_Cases = 0;
    soil_layers_values.i_Number_of_Layers = 0;
    sections_values.i_Number_of_Pile_Points = 0;
    sections_values.i_Number_of_Sections = 0;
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
