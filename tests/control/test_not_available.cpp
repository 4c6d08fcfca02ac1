// Inputs that ask for an analysis this version does not provide end the run with a clear
// runtime error instead of results that silently leave the analysis out.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "common/errors.hpp"
#include "control/not_available.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Lgo_Result;
using test::Run_Lgo;

std::string Example() {
    std::ifstream in(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Every analysis an input can reach is built; the stop is kept for section models
// still to come and is checked here directly.
TEST(Not_Available, EndsTheRunWithRuntimeError98NamingWhatIsMissing) {
    test::Channel_Capture cap;
    i_Error_Number = 0;
    Stop_Not_Available("The moment-curvature analysis of micropiles");
    Stop_Not_Available("A second cause");  // only the first is reported
    EXPECT_EQ(i_Error_Number, 298);
    const std::string block =
        "**** Runtime Error No. 98 ****\n\nProblem:  The moment-curvature analysis of micropiles is not available in "
        "this version of the program.\n";
    const std::string report = cap.Report();
    EXPECT_NE(report.find(block), std::string::npos) << report;
    EXPECT_NE(cap.Messages().find(block), std::string::npos);
    EXPECT_EQ(report.find("A second cause"), std::string::npos);
    i_Error_Number = 0;
}

TEST(Not_Available, ALayeredProfileWithoutCorrectedCriteriaRunsOnTrueDepths) {
    // Elastic subgrade layers use no equivalent depth: the profile runs normally.
    std::string input = Example();
    input = Replace(input, "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n",
                    "SOIL LAYERS\n2\n16 0 20\n50 100\n50 100\n16 20 70\n50 200\n50 200\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0) << r.report;
}

}  // namespace
}  // namespace varek
