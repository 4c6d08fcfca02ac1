// Inputs that ask for an analysis this version does not provide end the run with a clear
// runtime error instead of results that silently leave the analysis out.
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

struct Missing_Case {
    const char* name;
    std::string input;
    const char* problem;
};

TEST(Not_Available, EndsTheRunWithRuntimeError98NamingWhatIsMissing) {
    const std::string base = Example();
    const Missing_Case cases[] = {
        {"prestressed square pile",
         Replace(base, "11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n",
                 "7\n60\n0\n18\n0\n6000\n0.75\nUse default concrete tensile strength\n"
                 "Use internal stress-strain curve for concrete\nAutoposition strands\n1\n3\n12\n372000\n0.2\n"
                 "2\n1\n"),
         "The moment-curvature analysis of prestressed sections"},
    };
    for (const Missing_Case& c : cases) {
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed) << c.name;
        EXPECT_EQ(r.status, 298) << c.name << "\n" << r.report;
        const std::string block = std::string("**** Runtime Error No. 98 ****\n\nProblem:  ") + c.problem +
                                  " is not available in this version of the program.\n";
        EXPECT_NE(r.report.find(block), std::string::npos) << c.name << "\n" << r.report;
        EXPECT_NE(r.messages.find(block), std::string::npos) << c.name;
        EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 98."), std::string::npos) << c.name;
    }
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
