// "SOIL LAYERS": the records each soil model consumes, error 61 and the refusals.
#include <string>
#include <vector>

#include "common/errors.hpp"

#include "input/blocks.hpp"
#include "input/read_input.hpp"
#include "input/soil_layers.hpp"
#include "input/test_blocks_support.hpp"

using namespace varek;
using varek_test::Block_Test;

namespace {

using SoilLayers_Read = Block_Test;

// One layer of every record shape; each block ends right before "NEXT".
TEST_F(SoilLayers_Read, EachModelConsumesItsRecordsIntoItsColumns) {
    Open_Text("5\n"
              "3 0 10\n"               // StfClyBW: gamma, c, e50, k
              "110 720 0.005 500\n"
              "112 800 0.004 600\n"
              "13 10 20\n"             // MassRock: seven items, Erm left 0
              "150 2000 4 0.25 50 1.0E6 0\n"
              "151 2100 5 0.30 55 1.1E6 0\n"
              "12 20 30\n"             // Piedmont: six items whatever the test,
              "120 2 15 300\n40 50\n"  // a record over two lines; the bottom's test counts
              "121 3 16 310 41 51 a trailing comment\n"
              "18 30 35\n"             // Frz Soil: no property record
              "10 35 40\n"             // WeakRock: qu and the rock modulus in K_Soil
              "130 1000 5E4 60 5E-4\n"
              "131 1100 6E4 65 4E-4\n"
              "NEXT\n");
    errors_values.Warning_Detail_Lines.clear();
    Read_Soil_Layers();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");

    EXPECT_EQ(soil_layers_values.i_Number_of_Layers, 5);
    EXPECT_EQ(soil_layers_values.i_Number_of_Depth_Points, 10);
    EXPECT_EQ(soil_layers_values.i_Number_of_Gamma_Points, 10);
    EXPECT_DOUBLE_EQ(soil_layers_values.X_Ground_Surface, 0.0);
    const int codes[] = {3, 13, 12, 18, 10};
    const double tops[] = {0, 10, 20, 30, 35}, bottoms[] = {10, 20, 30, 35, 40};
    for (int a = 1; a <= 5; ++a) {
        EXPECT_EQ(i_SoilLayer_py_Type(a), codes[a - 1]);
        EXPECT_DOUBLE_EQ(XLayerTop(a), tops[a - 1]);
        EXPECT_DOUBLE_EQ(XLayerBottom(a), bottoms[a - 1]);
        EXPECT_DOUBLE_EQ(X_Soil_Point(2 * a - 1), tops[a - 1]);
        EXPECT_DOUBLE_EQ(X_Gamma_Point(2 * a), bottoms[a - 1]);
    }
    // StfClyBW
    EXPECT_DOUBLE_EQ(Gamma_Soil(1), 110);
    EXPECT_DOUBLE_EQ(Cohesion_Soil(2), 800);
    EXPECT_DOUBLE_EQ(E50_Soil(1), 0.005);
    EXPECT_DOUBLE_EQ(K_Soil_Top(1), 500);
    EXPECT_DOUBLE_EQ(K_Soil_Bottom(1), 600);
    // MassRock, top and bottom records each into their own entry
    EXPECT_DOUBLE_EQ(Qu_Rock_Soil(3), 2000);
    EXPECT_EQ(i_Rock_Type(3), 4);
    EXPECT_EQ(i_Rock_Type(4), 5);
    EXPECT_DOUBLE_EQ(Poisson_Soil(4), 0.30);
    EXPECT_DOUBLE_EQ(GSI_Soil(3), 50);
    EXPECT_DOUBLE_EQ(Ei_Rock_Soil(4), 1.1e6);
    EXPECT_DOUBLE_EQ(Erm_Soil(3), 0.0);
    // Piedmont
    EXPECT_EQ(i_Piedmont_Test(5), 2);
    EXPECT_DOUBLE_EQ(SPT_Soil(5), 15);
    EXPECT_DOUBLE_EQ(PMT_Soil(5), 50);
    EXPECT_EQ(i_Piedmont_Test(6), 3);
    EXPECT_DOUBLE_EQ(DMT_Soil(6), 41);
    // WeakRock
    EXPECT_DOUBLE_EQ(Cohesion_Soil(9), 1000);
    EXPECT_DOUBLE_EQ(K_Soil_Top(5), 5e4);
    EXPECT_DOUBLE_EQ(K_Soil_Bottom(5), 6e4);
    EXPECT_DOUBLE_EQ(RQD_Soil(10), 65);
    EXPECT_DOUBLE_EQ(Krm_Soil(9), 5e-4);
    // Each item of the warning's line where it stands, the record over two lines included.
    const std::string piedmont =
        "Soil layer 3 (Piedmont residual soil) names the Cone Penetration Test (CPT) in its top record on line 9 and "
        "the Dilatometer Test (DMT) in its bottom record on line 11. It is analysed with the Dilatometer Test (DMT) "
        "at both ends: the dilatometer modulus 40 at the top (line 10) and 41 at the bottom (line 11).";
    EXPECT_EQ(Messages(), "Reading soil layering data\n\n**** Warning - Possible Input Data Error ****\n" + piedmont +
                              "\n\n");
    EXPECT_EQ(Warning_Details(k_Piedmont_Test_Warning), std::vector<std::string>{piedmont});
    errors_values.Warning_Detail_Lines.clear();
    Clear_Warning_Counts();
}

TEST_F(SoilLayers_Read, UserCurveWithThreeTopAndFourBottomPoints) {
    Open_Text("1\n"
              "17 2 8\n"
              "100 3\n0 0\n0.1 50\n0.5 80\n"
              "105 4\n0 0\n0.1 60\n0.4 90\n1.0 95\n"
              "NEXT\n");
    Read_Soil_Layers();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(i_User_Curve_Points(1), 3);
    EXPECT_EQ(i_User_Curve_Points(2), 4);
    EXPECT_DOUBLE_EQ(P_User(0, 1), 2.0);  // the curve depths are the layer's top and bottom
    EXPECT_DOUBLE_EQ(P_User(0, 2), 8.0);
    EXPECT_DOUBLE_EQ(Y_User(3, 1), 0.5);
    EXPECT_DOUBLE_EQ(P_User(3, 1), 80);
    EXPECT_DOUBLE_EQ(Y_User(4, 2), 1.0);
    EXPECT_DOUBLE_EQ(P_User(4, 2), 95);
    EXPECT_DOUBLE_EQ(Gamma_Soil(2), 105);
    EXPECT_DOUBLE_EQ(soil_layers_values.X_Ground_Surface, 2.0);
}

TEST_F(SoilLayers_Read, CountZeroReadsNothing) {
    XLayerTop(1) = 7.5;
    Open_Text("0\nNEXT\n");
    Read_Soil_Layers();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    EXPECT_EQ(soil_layers_values.i_Number_of_Layers, 0);
    EXPECT_EQ(soil_layers_values.i_Number_of_Depth_Points, 0);
    EXPECT_DOUBLE_EQ(soil_layers_values.X_Ground_Surface, 7.5);  // whatever the first top holds
}

using SoilLayers_Error61 = Block_Test;

TEST_F(SoilLayers_Error61, TopLayerEndingAtOrAbovePileHeadStopsBeforeItsProperties) {
    soil_layers_values.X_Ground_Surface = 99.0;
    soil_layers_values.i_Number_of_Depth_Points = 4;
    Open_Text("2\n1 -2 0\n110 720 0.005\n");
    Read_Soil_Layers();
    EXPECT_EQ(errors_values.i_Error_Number, 161);
    EXPECT_EQ(Next_Line(), "110 720 0.005");  // the property records are not read
    EXPECT_EQ(soil_layers_values.i_Number_of_Layers, 2);          // as read
    EXPECT_DOUBLE_EQ(soil_layers_values.X_Ground_Surface, 99.0);  // unchanged
    EXPECT_EQ(soil_layers_values.i_Number_of_Depth_Points, 4);

    const std::string block =
        "\n**** INPUT ERROR NO. 61 ****\n\n"
        "There is an error in the definition of the depth range for the top soil layer.\n"
        "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. \n"
        "          This may cause the algorithm  for layering correction to p-y curves to \n"
        "          generate incorrect p-y curves for layers below the top layer.\n"
        "Solution: The top soil layer must extend from the ground surface to below the pile head. \n"
        "          Soil layer 1 must be defined so that the vertical effective stress at the pile \n"
        "          head is correctly generated with the correct vertical thickness for the top layer. \n"
        "          One way to correct the input data is to combine the upper soil layers into a single \n"
        "          layer with an effective unit weight that results in the correct effective stress \n"
        "          at the pile head and to extend the upper layer to just below the top of the pile.\n"
        "          Soil layer 1 begins on line 2 of the input file.\n\n";
    const std::string rep = Report();
    EXPECT_EQ(rep.rfind(block, 0), 0u) << rep;
    EXPECT_NE(rep.find("input error number INP00061"), std::string::npos);
    EXPECT_EQ(Messages(), "Reading soil layering data\n" + block);
}

TEST_F(SoilLayers_Error61, OnlyATopLayerWhollyAboveThePileHeadIsRefused) {
    struct Case { const char* layer; int error; };
    const Case cases[] = {{"1 -2 0", 161}, {"1 -2 -1", 161}, {"1 0 0", 0}, {"1 -2 3", 0}};
    for (const Case& c : cases) {
        errors_values.i_Error_Number = 0;
        Open_Text(std::string("1\n") + c.layer + "\n110 720 0.005\n110 720 0.005\n");
        Read_Soil_Layers();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.layer;
    }
}

// A record left out of a layer shifts the lines after it: the first line of the next layer is
// read as the last record of the layer above, and the line after it as the next layer's
// first line. The error about that line names the layer and the line, and where the line
// taken for the record above reads like the next layer's first line (a code of 1 to 18 and
// two depths, the first the bottom of the layer above), the block leads with the record
// probably missing and asks for it.
TEST_F(SoilLayers_Read, RecordLeftOutOfALayerIsNamedAtTheNextLayersFirstLine) {
    const std::string layer_1 = "1 0 10\n50 300 0.02\n50 400 0.02\n";  // lines 2 to 4
    const std::string missing =
        "Problem:  A record of soil layer 2 is probably missing: line 7, \"7 20 45\", was read as its last record, but "
        "reads like the first line of soil layer 3, starting at the bottom of soil layer 2.\n"
        "          Every line from it on was read for the record before its own; then:\n";
    const std::string mend =
        "Solution: Add the missing record of soil layer 2 where it belongs, before line 7, so that soil layer 3 "
        "begins on line 7.\n";
    struct Case {
        std::string layers;  // after the count and layer 1
        int error;
        std::string said;    // in the block
        bool named_missing;  // the record probably missing is named
    };
    const Case cases[] = {
        // The bottom record of a soft clay left out: the sand's top record is read as its first line.
        {"1 10 20\n55 400 0.01\n7 20 45\n60 35 0\n60 36 0\n", 191,
         missing + "          The soil-model code of soil layer 3, 60 on line 8 of the input file, is outside the "
                   "valid range of 1 to 18.\n" + mend,
         true},
        // A read failure shows the line of the record probably missing.
        {"1 10 20\n55 400 0.01\n7 20 45\n62.6 35 0\n62.6 36 0\n", 199,
         missing + "          Item 1 of the data record on line 8 is not a valid integer: \"62.6\"\n"
                   "          Line 8 was read as the first line of soil layer 3 (soil-model code, depth of top, depth "
                   "of bottom).\n" + mend + "\n7 20 45  ",
         true},
        // The top record left out: the bottom record is read in its place.
        {"1 10 20\n55 500 0.01\n7 20 45 ! sand\n60 35 0\n", 191,
         "line 7, \"7 20 45 ! sand\", was read as its last record", true},
        // The last point of a user p-y curve left out.
        {"17 10 20\n55 2\n0 0\n1 5\n55 2\n0 0\n7 20 45\n60 35 0\n", 191,
         "A record of soil layer 2 is probably missing: line 11, \"7 20 45\", was read as its last record", true},
        // The end of the file or the next block where the last layer's first line is due: the
        // count and the record probably missing are both named.
        {"1 10 20\n55 400 0.01\n18 20 45\n", 199,
         "line 7, \"18 20 45\", was read as its last record, but reads like the first line of soil layer 3, starting "
         "at the bottom of soil layer 2.\n"
         "          Every line from it on was read for the record before its own; then:\n"
         "          The input data file ended before the line END was read.\n"
         "          The SOIL LAYERS block gives 3 soil layers on line 1; 2 were found before the end of the file.\n"
         "Solution: Add the missing record of soil layer 2",
         true},
        {"1 10 20\n55 400 0.01\n18 20 45\nLOADING\n", 199,
         "          The SOIL LAYERS block gives 3 soil layers on line 1; 2 were found before line 8.\n"
         "          Line 8 was read as the first line of soil layer 3 (soil-model code, depth of top, depth of "
         "bottom).\nSolution: Add the missing record of soil layer 2 where it belongs, before line 7",
         true},
        // A code that is wrong on its own line, and lines above that read like a layer's first
        // line but do not start at the bottom of the layer above, or stand on two lines.
        {"1 10 20\n55 400 0.01\n55 400 0.01\n60 20 45\n", 191,
         "Problem:  The soil-model code of soil layer 3, 60 on line 8 of the input file, is outside the valid "
         "range of 1 to 18.\nSolution: Enter the soil-model code of the layer, 1 to 18, on line 8.\n",
         false},
        {"1 10 20\n55 400 0.01\n7 25 45\n60 35 0\n", 191, "60 on line 8 of the input file", false},
        {"1 10 20\n55 400 0.01\n7 20\n45\n60 35 0\n", 191, "60 on line 9 of the input file", false},
        // An error about the depths of the first line names its line too.
        {"1 10 20\n55 400 0.01\n55 400 0.01\n7 45 20\n", 199,
         "Problem:  The top of soil layer 3, on line 8 of the input file, lies at the depth 4.5000E+01, below its "
         "bottom at 2.0000E+01.\nSolution: Enter the depth of the top of each soil layer above the depth of its "
         "bottom.\n",
         false},
    };
    for (const Case& c : cases) {
        Restart();
        read_input_values.Input_Line = "SOIL LAYERS";  // the block the count names
        Open_Text("3\n" + layer_1 + c.layers);
        Read_Soil_Layers();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.layers;
        const std::string rep = Report();
        EXPECT_NE(rep.find(c.said), std::string::npos) << c.layers << rep;
        EXPECT_EQ(rep.find("probably missing") != std::string::npos, c.named_missing) << c.layers << rep;
        EXPECT_NE(Messages().find(c.said), std::string::npos) << c.layers;
    }
    read_input_values.Input_Line.clear();
    Restart();
}

// A record cut short takes its missing items from the line of the record after it, and a
// record left out makes every line after it read for the record before its own; either
// way the block fails further on, at a line that is not at fault. Whatever the failure,
// the block leads with the first place where its lines began to shift and asks to mend
// it; without such a place the failure reads as it would alone.
TEST_F(SoilLayers_Read, FailureLeadsWithWhereTheLinesBeganToShift) {
    const std::string short_record = "Problem:  The record that begins on line 3 needs 3 items (unit weight, cohesion, "
                                     "epsilon-50); line 3 holds 2.\n"
                                     "          Its missing items were taken from the lines after it; then:\n";
    const std::string write_line_3 = "Solution: Write all the items of the record on line 3 (reading goes on to the "
                                     "next line only for the items a line lacks).\n";
    struct Case {
        const char* name;
        const char* block;  // from its count, on line 1
        int error;
        std::string said;   // from the problem to the solution, and the line shown
    };
    const Case cases[] = {
        // The epsilon-50 left out of the top record: the bottom record is read from the next
        // layer's first line, which also reads like a layer left out of a record, and that
        // layer from lines whose first record runs on too. The first place is named.
        {"short top record", "2\n1 0 10\n48 200\n50 400 0.01\n16 10 40\n60 100\n60 100\n", 191,
         short_record +
             "          The soil-model code of soil layer 2, 60 on line 6 of the input file, is outside the valid "
             "range of 1 to 18.\n" +
             write_line_3},
        {"short bottom record", "2\n1 0 5\n18 20 0.02\n18 30\n1 5 32\n18 40 0.01\n18 50 0.01\n", 199,
         "Problem:  The record that begins on line 4 needs 3 items (unit weight, cohesion, epsilon-50); line 4 holds "
         "2.\n          Its missing items were taken from the lines after it; then:\n"
         "          The top of soil layer 2, on line 6 of the input file, lies at the depth 4.0000E+01, below its "
         "bottom at 1.0000E-02.\n"
         "Solution: Write all the items of the record on line 4 (reading goes on to the next line only for the items "
         "a line lacks).\n"},
        // The sand's records read as a frozen layer from 35 to 20000 and a layer that overlaps it.
        {"short record, shifted lines read as a further layer",
         "3\n1 0 5\n18 20\n18 30 0.02\n7 5 32\n18 35 20000\n18 36 25000\n16 32 40\n10 25000\n10 25000\n", 199,
         short_record +
             "          The top of soil layer 3, on line 7 of the input file, lies at the depth 3.6000E+01, above the "
             "bottom of soil layer 2 at 2.0000E+04: the layers overlap.\n" +
             write_line_3},
        {"record left out, shift reads as a further layer",
         "3\n1 0 5\n18 20 0.02\n7 5 12\n18 35 20000\n18 36 25000\n16 12 40\n10 25000\n10 25000\n", 199,
         "Problem:  A record of soil layer 1 is probably missing: line 4, \"7 5 12\", was read as its last record, but "
         "reads like the first line of soil layer 2, starting at the bottom of soil layer 1.\n"
         "          Every line from it on was read for the record before its own; then:\n"
         "          The top of soil layer 3, on line 6 of the input file, lies at the depth 3.6000E+01, above the "
         "bottom of soil layer 2 at 2.0000E+04: the layers overlap.\n"
         "Solution: Add the missing record of soil layer 1 where it belongs, before line 4, so that soil layer 2 "
         "begins on line 4.\n"},
        // A read failure shows the line of the short record.
        {"short record, then an item that is no number",
         "2\n1 0 10\n50 300\n50 400 0.01\n16 10 40\n62.4 100\n62.4 100\n", 199,
         short_record + "          Item 1 of the data record on line 6 is not a valid integer: \"62.4\"\n"
                        "          Line 6 was read as the first line of soil layer 2 (soil-model code, depth of "
                        "top, depth of bottom).\n" +
             write_line_3 + "\n50 300  "},
        // No shift: each failure as it reads alone. A record written over lines on purpose
        // ends with its last line; a value refused on the first line of a record cut short
        // was not taken from another record.
        {"no shift", "2\n1 0 5\n18 20 0.02\n18 30 0.02\n60 5 32\n18 40 0\n18 50 0\n", 191,
         "Problem:  The soil-model code of soil layer 2, 60 on line 5 of the input file, is outside the valid range "
         "of 1 to 18.\nSolution: Enter the soil-model code of the layer, 1 to 18, on line 5.\n"},
        {"records over two lines", "1\n7 0 10\n110 33\n0\n110\n330 0\n", 199,
         "Problem:  The friction angle at the bottom of soil layer 1, 330 on line 6 of the input file, is not above 0 "
         "and below 90 degrees.\n"
         "          The record that begins on line 5 needs 3 items (unit weight, friction angle, k); line 5 holds 1.\n"
         "Solution: Enter the friction angle in degrees, above 0 and below 90, on line 6.\n"},
        {"value refused before the record ran short", "1\n1 0 10\n110 -500\n110 500 0.01\n110 500 0.01\n", 199,
         "Problem:  The cohesion at the top of soil layer 1, -500 on line 3 of the input file, is below 0.\n"
         "          The record that begins on line 3 needs 3 items (unit weight, cohesion, epsilon-50); line 3 holds 2.\n"
         "Solution: Enter the cohesion as 0 or more on line 3.\n"},
    };
    for (const Case& c : cases) {
        Restart();
        read_input_values.Input_Line = "SOIL LAYERS";
        Open_Text(c.block);
        Read_Soil_Layers();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.name;
        const std::string rep = Report();
        EXPECT_NE(rep.find("\n" + c.said), std::string::npos) << c.name << "\n" << rep;
        EXPECT_NE(Messages().find("\n" + c.said), std::string::npos) << c.name;
    }
    read_input_values.Input_Line.clear();
    Restart();
}

using SoilLayers_Refusal = Block_Test;

// Input that does not fit the tables or names no model is refused before it is stored.
TEST_F(SoilLayers_Refusal, CountsCodesAndUserCurvesOutsideTheirRanges) {
    struct Case { const char* input; int error; const char* problem; };
    const Case cases[] = {
        {"41\n", 190, "The number of soil layers is 41, outside the valid range of 0 to 40."},
        {"-1\n", 190, "The number of soil layers is -1, outside the valid range of 0 to 40."},
        {"1\n19 0 10\n110 720 0.005\n", 191,
         "Problem:  The soil-model code of soil layer 1, 19 on line 2 of the input file, is outside the valid range "
         "of 1 to 18.\nSolution: Enter the soil-model code of the layer, 1 to 18, on line 2.\n"},
        {"1\n0 0 10\n", 191, "The soil-model code of soil layer 1, 0 on line 2 of the input file, is outside"},
        {"1\n17 0 10\n100 1\n0 0\n", 190,
         "The number of points of the user-defined p-y curve at the top of soil layer 1 is 1, "
         "outside the valid range of 2 to 50."},
        {"1\n17 0 10\n100 3\n0 0\n1 5\n2 6\n100 51\n", 190,
         "The number of points of the user-defined p-y curve at the bottom of soil layer 1 is 51, "
         "outside the valid range of 2 to 50."},
        {"1\n17 0 10\n100 3\n0 0\n1 5\n1 6\n", 192,
         "The deflections of the user-defined p-y curve at the top of soil layer 1 do not increase at point 3."},
        {"1\n17 0 10\n100 2\n-0.1 0\n1 5\n", 192,
         "The first deflection of the user-defined p-y curve at the top of soil layer 1 is below zero."},
    };
    for (const Case& c : cases) {
        Restart();
        soil_layers_values.i_Number_of_Layers = 3;
        i_User_Curve_Points(2) = 7;
        Open_Text(c.input);
        Read_Soil_Layers();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.input;
        const std::string rep = Report();
        EXPECT_NE(rep.find("**** Input Data Error No. " + std::to_string(c.error - 100) + " ****"),
                  std::string::npos) << rep;
        EXPECT_NE(rep.find(c.problem), std::string::npos) << rep;
        EXPECT_NE(Messages().find(c.problem), std::string::npos);
        if (c.error == 190 && c.input[0] != '1') {
            EXPECT_EQ(soil_layers_values.i_Number_of_Layers, 3);  // not stored
        }
        EXPECT_EQ(i_User_Curve_Points(2), 7);
    }
    Restart();
}

TEST_F(SoilLayers_Refusal, NegativeSubgradeModulusIsRefused) {
    // -1E308 lb/in3 times a 24 in pile is an infinite spring of the wrong sign.
    Open_Text("2\n16 0 10\n60 100\n60 100\n16 10 50\n60 100\n60 -1E308\n");
    Read_Soil_Layers();
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("Problem:  The elastic subgrade modulus at the bottom of soil layer 2, -1E308 on line 7 "
                            "of the input file, is below 0.\n"
                            "Solution: Enter the elastic subgrade modulus as 0 or more on line 7.\n"),
              std::string::npos)
        << Report();

    Restart();
    Open_Text("1\n16 0 10\n60 0\n60 100\nNEXT\n");  // zero is no spring, not a wrong one
    Read_Soil_Layers();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Next_Line(), "NEXT");
    Restart();
}

// Values no soil or rock can have stop the block at their record, naming the layer, the
// line, the value as written and the range; values the criteria give a meaning to (a k or
// epsilon-50 of 0 or less for a default, residual strengths of 0 or less at both ends)
// and values only unusual (a friction angle of 50 degrees, warned of later) are read.
TEST_F(SoilLayers_Refusal, ValuesNoSoilOrRockCanHave) {
    struct Case {
        const char* layer;    // one layer: its record, then its top and bottom records
        const char* problem;  // nullptr: read to its end
    };
    const Case cases[] = {
        // The typo of a friction angle, in each soil that reads one.
        {"7 0 10\n110 33 0\n110 330 0\n",
         "Problem:  The friction angle at the bottom of soil layer 1, 330 on line 4 of the input file, is not above "
         "0 and below 90 degrees.\nSolution: Enter the friction angle in degrees, above 0 and below 90, on line 4.\n"},
        {"6 0 10\n110 -33 0\n110 33 0\n", "The friction angle at the top of soil layer 1, -33 on line 3"},
        {"6 0 10\n110 0 0\n110 33 0\n", "The friction angle at the top of soil layer 1, 0 on line 3"},
        {"7 0 10\n110 33 0\n110 90 0\n", "The friction angle at the bottom of soil layer 1, 90 on line 4"},
        {"15 0 10\n110 500 30 0 0\n110 500 95 0 0\n", "The friction angle at the bottom of soil layer 1, 95 on line 4"},
        // A record over two lines names the line of the value.
        {"7 0 10\n110 33\n0\n110\n330 0\n", "The friction angle at the bottom of soil layer 1, 330 on line 6"},
        // Strengths, moduli, blow counts and indexes.
        {"8 0 10\n-57\n57\n", "Problem:  The unit weight at the top of soil layer 1, -57 on line 3 of the input "
                              "file, is below 0.\nSolution: Enter the unit weight as 0 or more on line 3.\n"},
        {"1 0 10\n110 -500 0.01\n110 500 0.01\n", "The cohesion at the top of soil layer 1, -500 on line 3"},
        {"5 0 10\n110 500 0.01 0\n110 -1 0.01 0\n", "The cohesion at the bottom of soil layer 1, -1 on line 4"},
        {"15 0 10\n110 -5 30 0 0\n110 500 30 0 0\n", "The cohesion at the top of soil layer 1, -5 on line 3"},
        {"2 0 10\n110 500 0.01 0.5\n110 500 0.01 -0.5\n", "The J factor at the bottom of soil layer 1, -0.5 on line 4"},
        {"9 0 10\n57 -3 0 0\n57 10 0 0\n", "The SPT blow count at the top of soil layer 1, -3 on line 3"},
        {"10 0 10\n130 -1000 5E4 60 5E-4\n130 1000 5E4 60 5E-4\n",
         "The uniaxial compressive strength at the top of soil layer 1, -1000 on line 3"},
        {"10 0 10\n130 1000 5E4 60 5E-4\n130 1000 -5E4 60 5E-4\n",
         "The initial rock modulus at the bottom of soil layer 1, -5E4 on line 4"},
        {"10 0 10\n130 1000 5E4 120 5E-4\n130 1000 5E4 60 5E-4\n",
         "Problem:  The RQD at the top of soil layer 1, 120 on line 3 of the input file, is outside the range 0 to "
         "100.\nSolution: Enter the RQD from 0 to 100 on line 3.\n"},
        {"10 0 10\n130 1000 5E4 60 5E-4\n130 1000 5E4 -1 5E-4\n", "The RQD at the bottom of soil layer 1, -1 on line 4"},
        {"10 0 10\n130 1000 5E4 60 -5E-4\n130 1000 5E4 60 5E-4\n", "The k_rm at the top of soil layer 1, -5E-4 on line 3"},
        {"11 0 10\n150 -2000\n150 2000\n", "The uniaxial compressive strength at the top of soil layer 1, -2000"},
        {"12 0 10\n120 1 -20 0 0 0\n120 1 20 0 0 0\n", "The SPT blow count at the top of soil layer 1, -20 on line 3"},
        {"12 0 10\n120 3 0 0 40 0\n120 3 0 0 -40 0\n",
         "The dilatometer modulus at the bottom of soil layer 1, -40 on line 4"},
        {"13 0 10\n150 -2000 35 0.25 50 1E6 0\n150 2000 35 0.25 50 1E6 0\n",
         "The uniaxial compressive strength at the top of soil layer 1, -2000 on line 3"},
        {"13 0 10\n150 2000 35 0.25 101 1E6 0\n150 2000 35 0.25 50 1E6 0\n",
         "The GSI at the top of soil layer 1, 101 on line 3 of the input file, is outside the range 0 to 100."},
        {"13 0 10\n150 2000 35 0.25 50 1E6 0\n150 2000 35 0.25 -5 1E6 0\n",
         "The GSI at the bottom of soil layer 1, -5 on line 4"},
        {"13 0 10\n150 2000 35 0.25 50 -1E6 0\n150 2000 35 0.25 50 1E6 0\n",
         "The intact rock modulus at the top of soil layer 1, -1E6 on line 3"},
        {"13 0 10\n150 2000 35 0.25 50 1E6 0\n150 2000 35 0.25 50 1E6 -5\n",
         "The rock-mass modulus at the bottom of soil layer 1, -5 on line 4"},
        {"17 0 10\n-60 2\n0 0\n1 5\n60 2\n0 0\n1 5\n", "The unit weight at the top of soil layer 1, -60 on line 3"},
        // A value that is possible alone but not with the other end of its layer.
        {"7 0 10\n110 33 100\n110 33 -50\n",
         "Problem:  The k at the bottom of soil layer 1, -50 on line 4 of the input file, is below 0 while the k at "
         "the top is above 0 (a k of 0 or less at the top asks for the default k of the whole layer).\n"
         "Solution: Enter the k at the bottom as 0 or more on line 4, or the k at the top as 0 for the default k.\n"},
        {"15 0 10\n110 500 30 0 100\n110 500 30 0 -1\n", "The k at the bottom of soil layer 1, -1 on line 4"},
        {"9 0 10\n57 10 -50 0\n57 10 100 0\n",
         "The residual strength at the top of soil layer 1, -50 on line 3 of the input file, is below 0 while the "
         "residual strength at the bottom is above 0"},
        {"9 0 10\n57 10 100 0\n57 10 -50 0\n", "The residual strength at the bottom of soil layer 1, -50 on line 4"},
        // Read: defaults asked for, boundaries of the ranges, values only unusual, and items
        // of a Piedmont test not selected.
        {"7 0 10\n110 33 0\n110 50 0\n", nullptr},
        {"6 0 10\n110 0.5 -1\n110 89.9 -5\n", nullptr},
        {"3 0 10\n110 0 -0.01 500\n110 500 0 -1\n", nullptr},
        {"15 0 10\n110 0 30 0 100\n110 500 30 -1 0\n", nullptr},
        {"9 0 10\n57 0 -1 0\n57 0 0 -0.5\n", nullptr},
        {"10 0 10\n130 0 0 0 0\n130 1000 5E4 100 0.02\n", nullptr},
        {"12 0 10\n120 1 20 -1 -1 -1\n120 1 20 -1 -1 -1\n", nullptr},
        {"13 0 10\n150 2000 35 0.6 0 0 0\n150 2000 99 -0.1 100 1E6 0\n", nullptr},
        {"2 0 10\n110 500 0 0\n110 500 0.01 0.5\n", nullptr},
    };
    for (const Case& c : cases) {
        Restart();
        Open_Text(std::string("1\n") + c.layer + "NEXT\n");
        Read_Soil_Layers();
        if (c.problem == nullptr) {
            EXPECT_EQ(errors_values.i_Error_Number, 0) << c.layer << Report();
            EXPECT_EQ(Next_Line(), "NEXT") << c.layer;
            continue;
        }
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.layer;
        EXPECT_NE(Report().find(c.problem), std::string::npos) << c.layer << Report();
        EXPECT_NE(Messages().find(c.problem), std::string::npos) << c.layer;
        EXPECT_NE(Report().find("Varek ended prematurely due to input error number INP00099"), std::string::npos);
    }
    Restart();
}

// A Piedmont layer is analysed with the test of its bottom record at both ends: that test's
// values are checked in both records (a top record naming another test included), the
// other tests' items may hold anything, and a top record that names another test is read
// with a warning naming the layer, both records and the test analysed; a bottom record that
// names no test is refused at its line.
TEST_F(SoilLayers_Refusal, PiedmontLayerByTheTestOfItsBottomRecord) {
    struct Case {
        const char* layer;
        const char* problem;  // nullptr: read to its end
        const char* warning;  // the warning's line, "" for none
        int error = 199;      // the error number of a problem
    };
    const Case cases[] = {
        {"12 0 10\n120 1 15 0 -40 0\n120 3 30 0 40 0\n",
         "Problem:  The dilatometer modulus at the top of soil layer 1, -40 on line 3 of the input file, is below 0.\n"
         "Solution: The layer is analysed with the Dilatometer Test (DMT), which its bottom record names on line 4, "
         "at both ends: enter the dilatometer modulus as 0 or more on line 3.\n",
         ""},
        {"12 0 10\n120 4 0 0 0 -1E3\n120 4 0 0 0 1E3\n",
         "Problem:  The pressuremeter modulus at the top of soil layer 1, -1E3 on line 3 of the input file, is below "
         "0.\nSolution: Enter the pressuremeter modulus as 0 or more on line 3.\n",
         ""},
        {"12 0 10\n120 3 -5 0 40 0\n120 1 30 0 40 0\n",
         "The SPT blow count at the top of soil layer 1, -5 on line 3", ""},
        {"12 0 10\n120 2 0 500 0 0\n120 2 0 -500 0 0\n",
         "The cone tip resistance at the bottom of soil layer 1, -500 on line 4", ""},
        {"12 0 10\n120 2 -1 -1 -1 -1\n120 9 -1 -1 -1 -1\n",
         "Problem:  The field-test code of soil layer 1 (Piedmont residual soil), 9 in its bottom record on line 4 of "
         "the input file, is outside the valid range of 1 to 4. The layer is analysed with the test its bottom record "
         "names.\nSolution: Enter the field test of the layer on line 4: 1 SPT, 2 CPT, 3 DMT or 4 PMT, with its "
         "values in both records.\n",
         "", 191},
        // Read: the top's own test is not analysed.
        {"12 0 10\n120 1 -15 0 40 0\n120 3 30 0 80 0\n", nullptr,
         "Soil layer 1 (Piedmont residual soil) names the Standard Penetration Test (SPT) in its top record on line 3 "
         "and the Dilatometer Test (DMT) in its bottom record on line 4. It is analysed with the Dilatometer Test "
         "(DMT) at both ends: the dilatometer modulus 40 at the top (line 3) and 80 at the bottom (line 4)."},
        {"12 0 10\n120 0 15 0 0 0\n120 1 30 0 0 0\n", nullptr,
         "Soil layer 1 (Piedmont residual soil) names the test code 0, which names no test, in its top record on line "
         "3 and the Standard Penetration Test (SPT) in its bottom record on line 4. It is analysed with the Standard "
         "Penetration Test (SPT) at both ends: the SPT blow count 15 at the top (line 3) and 30 at the bottom (line "
         "4)."},
        {"12 0 10\n120 2 -1 0 -1 -1\n120 2 -1 0 -1 -1\n", nullptr, ""},
    };
    for (const Case& c : cases) {
        Restart();
        errors_values.Warning_Detail_Lines.clear();
        Clear_Warning_Counts();
        Open_Text(std::string("1\n") + c.layer + "NEXT\n");
        Read_Soil_Layers();
        if (c.problem != nullptr) {
            EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.layer;
            EXPECT_NE(Report().find(c.problem), std::string::npos) << c.layer << Report();
            EXPECT_EQ(Number_of_Warning_Codes(), 0) << c.layer;
            continue;
        }
        EXPECT_EQ(errors_values.i_Error_Number, 0) << c.layer << Report();
        EXPECT_EQ(Next_Line(), "NEXT") << c.layer;
        if (*c.warning == '\0') {
            EXPECT_EQ(Number_of_Warning_Codes(), 0) << c.layer;
            EXPECT_EQ(Messages(), "Reading soil layering data\n") << c.layer;
        } else {
            EXPECT_EQ(Warning_Details(k_Piedmont_Test_Warning), std::vector<std::string>{c.warning}) << c.layer;
            EXPECT_NE(Messages().find(c.warning), std::string::npos) << c.layer;
        }
    }
    errors_values.Warning_Detail_Lines.clear();
    Clear_Warning_Counts();
    Restart();
}

}  // namespace
