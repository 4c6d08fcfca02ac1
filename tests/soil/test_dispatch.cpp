#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/run_state.hpp"
#include "input/loading.hpp"
#include "soil/criteria.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

class Dispatch_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Set_Pile(400.0, 24.0, 40);  // nodes every 10 in
        i_Dist_Load_Points(0) = 0;
    }
    static void Elastic_Layer(int a, double top, double bottom, double k = 100.0) {
        i_SoilLayer_py_Type(a) = Soil_Model_Elast_SG;
        XLayerTop(a) = X_Soil_Point(2 * a - 1) = top;
        XLayerBottom(a) = X_Soil_Point(2 * a) = bottom;
        K_Elastic_Soil(2 * a - 1) = K_Elastic_Soil(2 * a) = k;
    }
    static int Pass(int mode) {
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);
        Generate_PY_Curves_For_Layers(mode);
        return errors_values.i_Error_Number;
    }
};

// Every rock mark goes, layer 1's too: an earlier call's weak rock in layer 1 must not
// mark a soil in layer 1 of this one. The soil state of a call is its starting state
// with the model names and marks stored anew.
TEST_F(Dispatch_Test, RunResetClearsEveryRockMark) {
    ib_Rock_Or_Below(1) = ib_Rock_Or_Below(2) = -1;
    X_Equivalent(3) = 42.0;
    dispatch_values.J_Soft_Clay = 0.25;
    Y_Soil_Node(7) = 0.3;
    Soil_Model_Name(6) = "";
    Restore_Run_State();
    Fill_Soil_Model_Names();
    EXPECT_EQ(ib_Rock_Or_Below(1), 0);
    EXPECT_EQ(ib_Rock_Or_Below(2), 0);
    EXPECT_EQ(X_Equivalent(1), 0.0);
    EXPECT_EQ(X_Equivalent(3), X_Equivalent_Not_Computed);
    EXPECT_EQ(dispatch_values.J_Soft_Clay, 0.5);
    EXPECT_EQ(Y_Soil_Node(7), 0.0);
    EXPECT_EQ(Soil_Model_Name(1), "SoftClay  ");
    EXPECT_EQ(Soil_Model_Name(6), "Sand      ");
    EXPECT_EQ(Soil_Model_Name(16), "Elast SG  ");
    EXPECT_EQ(Soil_Model_Name(18), "Frz Soil  ");
    EXPECT_EQ(Soil_Model_Name(20), "Undefined ");
}

TEST_F(Dispatch_Test, LayersWithoutACriterionKeepTheirModuli) {
    soil_layers_values.i_Number_of_Layers = 2;
    Elastic_Layer(1, 0.0, 200.0);
    Elastic_Layer(2, 200.0, 400.0);
    for (int code : {18, 19, 20}) {
        i_SoilLayer_py_Type(2) = code;
        Es_Node.fill(-1.0);
        EXPECT_EQ(Pass(2), 0);
        EXPECT_DOUBLE_EQ(Es_Node(20), 2400.0);
        EXPECT_EQ(Es_Node(21), -1.0) << code;
        EXPECT_EQ(Es_Node(41), -1.0) << code;
    }
}

TEST_F(Dispatch_Test, LayersBelowAnElasticSubgradeAreMarkedAndSeeItsCount) {
    // Clay, elastic subgrade (counted like rock), clay, elastic subgrade, a code without
    // a criterion. c = 500 psf, 50 pcf, e50 0.01 in the clays; k = 100 pci.
    const double c = 500.0 / 144.0, gamma = 50.0 / 1728.0;
    Set_Layers({{Soil_Model_SoftClay, 0, 80, gamma, gamma, c, c, 0.01, 0.01},
                {Soil_Model_Elast_SG, 80, 160, gamma, gamma, 0, 0, 0, 0, 100.0, 100.0},
                {Soil_Model_SoftClay, 160, 240, gamma, gamma, c, c, 0.01, 0.01},
                {Soil_Model_Elast_SG, 240, 320, gamma, gamma, 0, 0, 0, 0, 100.0, 100.0},
                {Soil_Model_Frz_Soil, 320, 400, gamma, gamma}});
    // An equivalent depth of 0 at the top of layer 3 would shorten its J term, were the
    // layer not below the counted subgrade: there the true depth applies.
    X_Equivalent(3) = 0.0;
    Y_Node(21) = 0.6;  // 200 in: y50 = 2.5 x 0.01 x 24
    EXPECT_EQ(Pass(2), 0);

    const int marked[] = {0, 0, -1, -1, 0};
    for (int a = 1; a <= 5; ++a) EXPECT_EQ(ib_Rock_Or_Below(a), marked[a - 1]) << a;
    EXPECT_EQ(dispatch_values.i_Rock_Layer_Count, 2);
    // At y50 the secant modulus is pu / (2 y50), Np = 3 + gamma x / c + 0.5 x / b at x = 200.
    const double Np = 3.0 + gamma * 200.0 / c + 0.5 * 200.0 / 24.0;
    EXPECT_NEAR(Es_Node(21), 0.5 * Np * c * 24.0 / 0.6, 1e-9);
}

// The layering correction gives every layer an equivalent depth, so the check must not
// wait for one that is still missing.
TEST_F(Dispatch_Test, ThinLayerAboveTheTipIsRuntimeError29) {
    soil_layers_values.i_Number_of_Layers = 3;
    Elastic_Layer(1, 0.0, 101.0);
    Elastic_Layer(2, 101.0, 105.0);  // between nodes 11 and 12
    Elastic_Layer(3, 105.0, 400.0);
    EXPECT_EQ(Pass(2), 0) << "only the first pass of a case checks";

    X_Equivalent(2) = 8.42;  // computed by the layering correction
    EXPECT_EQ(Pass(1), 229);
    const std::string report = capture->Report();
    EXPECT_NE(report.find("**** Runtime Error No. 29 ****"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The thickness of layer 2 was too thin to contain a nodal point."),
              std::string::npos);
    EXPECT_NE(report.find("          The thickness of layer 2 is 4.000 in and the pile increment length is 10.000 in"),
              std::string::npos);
    EXPECT_NE(report.find("needed to get at least one nodal point in the layer is 100."), std::string::npos);
    EXPECT_NE(capture->Messages().find("prevents the correct computation of the layer's p-y curves."),
              std::string::npos);
}

// A layer whose only node lies on its bottom holds none: that node belongs to the layer below.
TEST_F(Dispatch_Test, ThinLayerEndingOnANodeIsRuntimeError29) {
    soil_layers_values.i_Number_of_Layers = 3;
    Elastic_Layer(1, 0.0, 101.0);
    i_SoilLayer_py_Type(1) = Soil_Model_Frz_Soil;  // no criterion: nothing below it counts as below rock
    Elastic_Layer(2, 101.0, 110.0);                // node 12 lies on its bottom
    Elastic_Layer(3, 110.0, 400.0);
    X_Equivalent(2) = 8.42;
    EXPECT_EQ(Pass(1), 229);
    EXPECT_NE(capture->Report().find("The thickness of layer 2 is 9.000 in"), std::string::npos);
}

// Also a layer whose top the boundary tolerance (4e-7 in here) puts on the tip: the tip
// belongs to the layer above, which reaches it.
TEST_F(Dispatch_Test, ThinLayerBelowTheTipIsNoError) {
    for (double top : {400.0, 400.0 - 3e-7}) {
        errors_values.i_Error_Number = 0;
        soil_layers_values.i_Number_of_Layers = 3;
        Elastic_Layer(1, 0.0, top);
        Elastic_Layer(2, top, 401.0);
        Elastic_Layer(3, 401.0, 402.0);
        EXPECT_EQ(Pass(1), 0) << top;
        EXPECT_EQ(i_BottomNodeInLayer(1), 41);
    }
}

TEST_F(Dispatch_Test, FirstPassTurnsModuliThatAreNotNumbersIntoZero) {
    soil_layers_values.i_Number_of_Layers = 1;
    Elastic_Layer(1, 0.0, 400.0, 0.0);
    options_values.b_UsePYModifiers = true;  // y-multiplier 0 and k 0: 0 / 0
    options_values.i_Num_PY_Modifiers = 2;
    X_PY_Modifier(1) = 0.0;
    X_PY_Modifier(2) = 400.0;
    P_Multiplier(1) = P_Multiplier(2) = 1.0;
    Y_Multiplier(1) = Y_Multiplier(2) = 0.0;
    EXPECT_EQ(Pass(2), 0);
    EXPECT_TRUE(std::isnan(Es_Node(5)));
    EXPECT_EQ(Pass(1), 0);
    EXPECT_EQ(Es_Node(5), 0.0);
}

TEST_F(Dispatch_Test, RowFieldsChosenByMagnitude) {
    struct Case { double v; const char* field; };
    const Case cases[] = {
        {1e-13, "     0.00000"},  {0.0, "     0.00000"},   {5e-4, "  0.00050000"},
        {123456.7, "     123457."}, {12.5, "    12.50000"}, {1e-6, " 1.00000E-06"},
        {2.5e9, " 2.50000E+09"},  {NaN, "Not-a-Number"},   {-0.25, "    -0.25000"},
    };
    for (const Case& c : cases) EXPECT_EQ(PY_Row_Field(c.v), c.field) << c.v;

    double y = 5e-4, p = 123456.7;
    Write_PY_Row(y, p);
    EXPECT_EQ(capture->Report(), "    0.00050000" + std::string(11, ' ') + "123457.\n");

    // A report in decimal-comma mode prints the rows with commas (the plot records keep points).
    capture.reset();  // the old capture closes the channels before the new one opens them
    capture = std::make_unique<Channel_Capture>(true);
    double y_big = 2.5e9;
    Write_PY_Row(y, y_big);
    Write_PY_Line8(y, y_big, 1, "for soft clay");
    EXPECT_EQ(capture->Report(), "    0,00050000       2,50000E+09\n");
    EXPECT_EQ(capture->Plot().substr(0, 30), "  5.0000000E-04  2.5000000E+09");
}

TEST_F(Dispatch_Test, TableHeaderAndPlotRecordLayouts) {
    int us = 1, si = 2, other = 0;
    Write_PY_Table_Header(us);
    Write_PY_Table_Header(si);
    Write_PY_Table_Header(other);
    Write_PY_Line7(120.0, 17, 0, "Soft clay p-y curve depth (in), no. p-y points on curve no. ", 3);
    Write_PY_Line7(120.0, 17, 2, "Soft clay p-y curve depth (in), no. p-y points on curve no. ", 6);
    Write_PY_Line8(0.5, 250.0, 4, "for soft clay");
    options_values.IUNITS = i_Units_SI;
    Write_PY_Line8(0.5, 250.0, 4, "for soft clay");
    EXPECT_EQ(capture->Report(),
              "\n   y, inches         p, lbs/in   \n---------------   ---------------\n"
              "\n   y, meters          p, kN/m    \n---------------   ---------------\n"
              "---------------   ---------------\n");
    const auto lines = Channel_Capture::Lines(capture->Plot());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3].substr(104), "Line 8(4): y(m),  p(kN/m),  for soft clay");
    EXPECT_EQ(lines[0], "  1.2000000E+02   17" + std::string(84, ' ') +
                            "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 3");
    EXPECT_EQ(lines[1], "  1.2000000E+02   17    2" + std::string(79, ' ') +
                            "Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 6");
    EXPECT_EQ(lines[2], "  5.0000000E-01  2.5000000E+02" + std::string(74, ' ') +
                            "Line 8(4): y(in), p(lb/in), for soft clay");
}

}  // namespace
}  // namespace varek::test
