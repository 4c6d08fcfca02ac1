// A layered profile of elastic subgrade, which uses no equivalent depth, runs on true depths.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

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

TEST(Layered_Subgrade, ALayeredProfileWithoutCorrectedCriteriaRunsOnTrueDepths) {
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
