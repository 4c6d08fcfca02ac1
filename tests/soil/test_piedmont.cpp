/*
 * Checks the Piedmont residual soil criterion from its field-test input to its printed curve and
 * secant modulus. The selector picks one of four test columns, the value there gives the initial
 * modulus Esi, and Esi times the pile width gives the slope ki that starts the curve. The tests
 * check the modulus formula directly, then the curve through captured output, then the modulus at
 * nodes with multipliers, and finally the refusal of a bad selector. As the tables are global, a
 * test changes them before it runs the layer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/piedmont.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// SPT N60 20 over the layer, a 24 in pile: Esi = 440 pci, ki = 10560 lb/in/in,
// yA = 0.024 in, yB = 0.9 in, pmax = 0.00811202840151955 x 440 x 576 = 2055.91 lb/in.
class Piedmont_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_Piedmont, 0.0, 480.0, 0.07, 0.07}});
        Set_Test(1, 1, 20.0, 20.0);
        Set_Pile(480.0, 24.0, 40);
    }
    // Fills both rows of layer a, 2a - 1 for the top and 2a for the bottom. The selector indexes
    // the column array, whose order must therefore follow the selector codes, and test must be 1
    // to 4 or the index leaves the array.
    static void Set_Test(int a, int test, double top, double bottom) {
        i_Piedmont_Test(2 * a - 1) = i_Piedmont_Test(2 * a) = test;
        Table<double, Max_Soil_Points>* column[] = {&SPT_Soil, &Qc_Soil, &DMT_Soil, &PMT_Soil};
        (*column[test - 1])(2 * a - 1) = top;
        (*column[test - 1])(2 * a) = bottom;
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(Piedmont_Test, InitialModulusOfEachFieldTest) {
    // US formulas on the value in psi; SI is the same soil in kPa, the modulus in kN/m3.
    constexpr double kPa_per_psi = 6.894757293168, kNm3_per_pci = 271.4471311;
    struct Case {
        int test;
        double v_us, esi_us;
    };
    const Case cases[] = {{1, 20.0, 440.0}, {2, 1000.0, 813.581360593824}, {3, 1000.0, 76.0}, {4, 1000.0, 235.0}};
    for (const Case& c : cases) {
        Set_Test(1, c.test, c.v_us, c.v_us);
        double x = 100.0;
        EXPECT_NEAR(fn_Esi_Piedmont(1, i_Units_USCS, x), c.esi_us, 1e-9) << c.test;
        // An SPT blow count has no pressure unit, so it goes in unchanged under SI; the other
        // three values are converted from psi to kPa.
        Set_Test(1, c.test, c.test == 1 ? c.v_us : c.v_us * kPa_per_psi, c.test == 1 ? c.v_us : c.v_us * kPa_per_psi);
        EXPECT_NEAR(fn_Esi_Piedmont(1, i_Units_SI, x), c.esi_us * kNm3_per_pci, 1e-6 * c.esi_us * kNm3_per_pci)
            << c.test;
        // A unit code that is neither USCS nor SI is expected to give a modulus of 0.
        EXPECT_EQ(fn_Esi_Piedmont(1, 3, x), 0.0);
    }
    // Halfway down the 480 in layer the value is (10 + 30) / 2 = 20 blows, which gives 440 pci
    // again.
    Set_Test(1, 1, 10.0, 30.0);  // linear in depth over the layer
    EXPECT_NEAR(fn_Esi_Piedmont(1, i_Units_USCS, 240.0), 440.0, 1e-9);
}

TEST_F(Piedmont_Test, PrintedCurveOnItsThreeBranches) {
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    const auto pts = Line8_Points(capture->Plot());
    ASSERT_EQ(pts.size(), 17u);
    EXPECT_EQ(pts[0].first, 0.0);
    EXPECT_NEAR(pts[1].first, 0.024, 1e-12);
    EXPECT_NEAR(pts[1].second, 253.44, 1e-9);
    // k counts points from 1, hence pts[k - 1]. The thirteen points divide the span from yA to yB
    // into fourteenths; k = 9, for example, lies at 0.024 + 7 x 0.876 / 14 = 0.462 in. At yA the
    // logarithm is ln 1 = 0, so this branch starts on the straight line.
    for (int k = 3; k <= 15; ++k) {
        const double y = 0.024 + (k - 2) * (0.9 - 0.024) / 14.0;
        const double p = 440.0 * 24.0 * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / 24.0));
        EXPECT_NEAR(pts[k - 1].first, y, 1e-7 * y) << k;
        EXPECT_NEAR(pts[k - 1].second, p, 1e-6 * p) << k;
    }
    EXPECT_NEAR(pts[15].first, 0.9, 1e-12);
    EXPECT_NEAR(pts[15].second, 2055.91, 5e-3);
    // The last point lies 5 percent beyond yB, at 1.05 x 0.9 in, and carries the same resistance
    // to show the plateau.
    EXPECT_NEAR(pts[16].first, 0.945, 1e-12);
    EXPECT_NEAR(pts[16].second, 2055.91, 5e-3);

    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NE(report.find("p-y Curve Computed Using the Piedmont Residual Soil Criteria"), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Type of Field Test"),
              "Type of Field Test                                     = Standard Penetration Test");
    EXPECT_EQ(Line_Starting(report, "SPT  N60-value"),
              "SPT  N60-value                                         =       20.000 blows/ft");
    EXPECT_EQ(Line_Starting(report, "Initial p-y Modulus"),
              "Initial p-y Modulus from Field Tests                   =      440.000 pci");
    EXPECT_NE(plot.find("Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for Piedmont residual soil"), std::string::npos);
}

// The node deflection is divided by the y-multiplier before the branch is chosen, and its sign
// does not affect the modulus. The three nodes expect 5280, 0.25 x 10560 = 2640, and 0.25 x
// 2055.91 / 2 = 257.0.
TEST_F(Piedmont_Test, SecantModulusAndTheValueAtRest) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 480.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    Y_Node(11) = 0.0;   // at rest: ki / y-multiplier, no p-multiplier
    Y_Node(21) = 0.02;  // y = 0.01 on the straight start
    Y_Node(31) = -4.0;  // y = 2 on the plateau
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), 10560.0 / 2.0, 1e-9);
    EXPECT_NEAR(Es_Node(21), 0.5 / 2.0 * 10560.0, 1e-6);
    EXPECT_NEAR(Es_Node(31), 0.5 / 2.0 * 2055.9124 / 2.0, 1e-3);
}

TEST_F(Piedmont_Test, SelectorOutsideOneToFourIsRefused) {
    for (int test : {0, 5}) {
        capture.reset();
        capture = std::make_unique<Channel_Capture>();
        // The error number is global and still holds 191 from the first pass, so it is cleared to
        // make the second pass prove its own refusal.
        errors_values.i_Error_Number = 0;
        Set_Test(1, 1, 20.0, 20.0);
        // Written straight to the table because Set_Test would index its columns with 0 or 5. Only
        // the bottom row changes, and that alone must be enough for the refusal.
        i_Piedmont_Test(2) = test;
        Es_Node(11) = 123.0;
        Y_Node(11) = 0.1;
        Compute();
        EXPECT_EQ(errors_values.i_Error_Number, 191) << test;
        EXPECT_EQ(Es_Node(11), 123.0);  // nothing computed from a modulus of no test
        EXPECT_NE(capture->Report().find("Problem:  The field-test selector of Piedmont residual soil layer 1 is " +
                                         std::to_string(test) + ", outside the valid range of 1 to 4."),
                  std::string::npos)
            << capture->Report();
    }
}

}  // namespace
}  // namespace varek::test
