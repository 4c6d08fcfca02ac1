// Whole runs of a reinforced-concrete shaft: the concrete and bar records read
// through and the bar table on the report of a run that goes to its end.
#include <gtest/gtest.h>

#include <string>

#include "support/run_lgo.hpp"

namespace varek::test {
namespace {

// A 36 in shaft, 60 ft long, twelve bars of 1.128 in (1.00 sq. in.) under 3 in of
// cover, in soft clay.
std::string Shaft_Input(const std::string& rebar) {
    return "VAREKP9\nTITLE\n36-in shaft in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.00001\nEND OPTIONS\nSECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\n"
           "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n" +
           rebar +
           "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\nLOADING\n1\n1 1 10000 0 0 1\nEND\n";
}

TEST(Shaft_Runs, BarTableInAWholeRun) {
    const Lgo_Result r = Run_Lgo(Shaft_Input(
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.report.find("      1            1.128000       1.000000      14.436000        0.00000\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("NOTE: The positions of the above rebars were computed by Varek"), std::string::npos);
    EXPECT_NE(r.report.find("Minimum spacing between any two bars not equal to zero =  6.345 inches"),
              std::string::npos);
    EXPECT_NE(r.report.find("Ratio of bar spacing to maximum aggregate size = 8.46"), std::string::npos);
    EXPECT_NE(r.messages.find("Reading rebar property data for Section 1"), std::string::npos);
}

TEST(Shaft_Runs, RingErrorAtReadTimeEndsTheRun) {
    const Lgo_Result r = Run_Lgo(Shaft_Input(
        "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n12\n4\n1.128\n1.0\n3\n0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 243) << r.report;
    EXPECT_NE(r.report.find("**** Runtime Error No. 43 ****"), std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 43"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
