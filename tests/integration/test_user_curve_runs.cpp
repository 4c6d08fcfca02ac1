// Whole runs of a pile whose bending stiffness comes from user-defined curves:
// a curve of constant stiffness behaves as the elastic reference pile (2.9e11
// lb-in^2, k = 100 pci, b = 24 in; closed-form head deflection 2 H lambda / (k b)).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "integration/run_output.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {

namespace {

std::string Input(const std::string& curves, const std::string& type = "13") {
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
           "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintPYCurves NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n" + type + "\n100\n0\n24\n" +
           curves + "SOIL LAYERS\n1\n16 0 110\n60 100\n60 100\nLOADING\n1\n1 1 10000 0 0 1\nEND\n";
}

double Last_Head_Deflection(const Lgo_Result& r) {
    const auto its = Iteration_Lines(r.messages);
    return its.empty() ? std::nan("") : its.back().y_top;
}

TEST(User_Curve_Runs, ConstantStiffnessCurvesGiveTheElasticPile) {
    const double lambda = std::pow(2400.0 / (4.0 * 2.9e11), 0.25);
    const double closed_form = 2.0 * 10000.0 * lambda / 2400.0;  // 5.6203e-2 in
    struct Case {
        const char* what;
        std::string curves;
        std::string type = "13";
    };
    const Case cases[] = {
        {"one curve at thrust 0", "1\n0\n2\n0\n2.9e11\n1.0e7\n2.9e11\n"},
        {"halfway between curves at -100 and +100 kips",
         "2\n-100000\n2\n0\n2.0e11\n1.0e7\n2.0e11\n100000\n2\n0\n3.8e11\n1.0e7\n3.8e11\n"},
        // Moment against curvature from (0, 0): the echo gives the first point the second's stiffness.
        {"moment-curvature curve from the origin", "1\n0\n2\n0\n0\n1.0e7\n3.4482758620689656e-05\n", "-13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(Input(c.curves, c.type));
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.status, 0) << r.report;
        const double y = Last_Head_Deflection(r);
        EXPECT_NEAR(y, 5.611e-2, 1e-5);
        EXPECT_NEAR(y, closed_form, 0.005 * closed_form);
        const auto plot = Split_Lines(r.plot);
        EXPECT_EQ(Count_Containing(plot, "Line 3b : Number of axial thrusts for input M-EI section"), 1);
        EXPECT_EQ(Count_Containing(plot, "Line 4b : "), c.curves[0] == '1' ? 1 : 2);
        EXPECT_EQ(Count_Containing(plot, "Line 5b : "), c.curves[0] == '1' ? 149 : 298);
        EXPECT_NE(r.report.find("were determined from input nonlinear"), std::string::npos);
    }
}

}  // namespace

}  // namespace varek::test
