/*
 * Checks the p-y curves and secant moduli computed for a loess layer against hand-worked values.
 * The fixture writes one layer and a pile into shared global tables; the tests then set cycles,
 * multipliers or node deflections and run layer 1. Printed curves are requested by depth and read
 * back from the captured report and plot text, while moduli are read from Es_Node after Compute.
 * Since the inputs are globals, they must be in place before the run that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

// qc 500 psi over the layer, a 24 in pile: below 2 b = 4 ft, p_u = 0.409 x 500 x 24 = 4908 lb/in.
class Loess_Test : public Soil_Test {
protected:
    // Entries 1 and 2 of Qc_Soil belong to the top and bottom of layer 1, so equal values give a
    // constant profile. Forty increments over 480 in put a node every 12 in: node 11 at 120 in and
    // node 21 at 240 in, both below the 48 in where the depth reduction ends.
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Layers({{Soil_Model_KS_Loess, 0.0, 480.0, 0.06, 0.06}});
        Qc_Soil(1) = Qc_Soil(2) = 500.0;
        Set_Pile(480.0, 24.0, 40);
    }
    static void Compute() {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Run_Layer(1);
    }
};

TEST_F(Loess_Test, UltimateResistanceByDepthAndCycles) {
    struct Case {
        double depth, cycles, qc_adj, p_u;
        const char* label;
    };
    // A negative cycle count is expected to act by its magnitude, and 10.05 cycles must still run,
    // whereas the last test has 10.2 refused.
    const Case cases[] = {
        {120.0, 0.0, 500.0, 4908.0, "Cone tip resistance             "},
        {12.0, 0.0, 375.0, 3681.0, "Depth Adj. Cone tip resistance  "},  // x / 2b + 0.5 = 0.75
        {0.0, 0.0, 250.0, 2454.0, "Depth Adj. Cone tip resistance  "},   // at the pile head half of qc
        {48.0, 0.0, 500.0, 4908.0, "Cone tip resistance             "},  // at 2 b the full value
        {120.0, 10.0, 500.0, 4908.0 / (1.0 + 0.24 * std::log(10.0)), "Cone tip resistance"},
        {120.0, 10.05, 500.0, 4908.0 / (1.0 + 0.24 * std::log(10.05)), "Cone tip resistance"},
        {120.0, -5.0, 500.0, 4908.0 / (1.0 + 0.24 * std::log(5.0)), "Cone tip resistance"},
        {120.0, 0.5, 500.0, 4908.0, "Cone tip resistance"},  // fewer than one cycle counts as one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        SCOPED_TRACE(c.cycles);
        // Resetting first destroys the old capture before the next is built; assignment alone
        // would construct the new one while the old still existed. A fresh capture also keeps the
        // label lookups from finding an earlier case's curve.
        capture.reset();
        capture = std::make_unique<Channel_Capture>();
        options_values.rd_Number_of_Cycles = c.cycles;
        Set_Printed_Depths({c.depth});
        Run_Layer(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::string report = capture->Report();
        EXPECT_NEAR(Label_Value(report, c.label), c.qc_adj, 5e-4);
        EXPECT_NEAR(Label_Value(report, "p_u "), c.p_u, 5e-4);
        EXPECT_NEAR(Label_Value(report, "Initial Modulus, Ei"), c.p_u / 0.117, 5e-4);
        const auto pts = Line8_Points(capture->Plot());
        ASSERT_EQ(pts.size(), 17u);
        EXPECT_NEAR(pts[4].first, 0.117, 1e-12);
        EXPECT_NEAR(pts[4].second, 0.49097 * c.p_u, 1e-5 * c.p_u);  // p_u / (2 + 0.1 / e)
        EXPECT_NEAR(pts[16].first, 50 * 0.117, 1e-9);
        // At 50 y_ref = 5.85 in the exponential term has vanished, so p is 50/51, or about 0.980,
        // of p_u.
        EXPECT_NEAR(pts[16].second, c.p_u * 50 / (1 + 50 * (1 + 0.1 * std::exp(-50.0))), 1e-6 * c.p_u);
    }
    EXPECT_NEAR(4908.0 / (1.0 + 0.24 * std::log(10.0)), 3161.11, 5e-3);
}

TEST_F(Loess_Test, PrintedBlockAndRecords) {
    options_values.rd_Number_of_Cycles = 3.0;
    Set_Printed_Depths({120.0});
    Run_Layer(1);
    const std::string report = capture->Report(), plot = capture->Plot();
    EXPECT_NE(report.find("\n\np-y Curve for Loess\n\nSoil Layer Number               "), std::string::npos);
    EXPECT_EQ(Line_Starting(report, "Number of Cycles"),
              "Number of Cycles of Loading                            =           3. cycles");
    // 4908 / (1 + 0.24 ln 3)
    EXPECT_EQ(Line_Starting(report, "p_u "),
              "p_u                                                    =     3883.935 lb/in");
    EXPECT_NE(plot.find("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(5): y(in), p(lb/in), for Loess"), std::string::npos);
}

// At rest p / y is 0 / 0, so the expected value is the limit Ei = 4908 / 0.117 = 41948.7, scaled
// by 0.5 / 2 to 10487.2.
TEST_F(Loess_Test, SecantModulusIsFiniteAtRest) {
    options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 480.0;
    P_Multiplier(1) = P_Multiplier(2) = 0.5;
    Y_Multiplier(1) = Y_Multiplier(2) = 2.0;
    Y_Node(11) = 0.0;
    Y_Node(21) = -2.0 * 0.117;  // y = y_ref
    Compute();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(Es_Node(11), 0.25 * 4908.0 / 0.117, 1e-6);  // (pm / ym) Ei
    EXPECT_NEAR(Es_Node(21), 0.25 * 0.49097 * 4908.0 / 0.117, 1e-2);
}

TEST_F(Loess_Test, MoreThanTenPointOneCyclesIsInputError70) {
    options_values.rd_Number_of_Cycles = 10.2;
    // A marker value: finding it unchanged afterwards shows that the refused layer wrote no
    // modulus to this node.
    Es_Node(11) = 7.0;
    Compute();
    EXPECT_EQ(errors_values.i_Error_Number, 170);
    EXPECT_EQ(Es_Node(11), 7.0);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("**** Input Data Error No. 70 ****\n\nProblem: Soil layer 1 is a loess and the input value "
                          "for the number of cycles of loading =         10.2\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Varek ended prematurely due to input error number INP00170"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
