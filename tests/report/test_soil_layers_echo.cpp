/*
 * Runs Print_Soil_Layers on small soil profiles and checks the report text, the messages and the
 * shared arrays it changes. A test describes its profile with Set_Profile, fills the property
 * arrays it needs, and captures a run, usually through Echo; Block then cuts one layer out of the
 * text, while the summary table is checked line by line. The data passes through global arrays
 * with 1-based indexes, so it must be set before the echo and stays in place for the next one.
 * Layer a uses record 2a-1 for its top and 2a for its bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.hpp"
#include "input/sections.hpp"
#include "report/report_state.hpp"
#include "report/soil_layers_echo.hpp"
#include "soil/dispatch.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {
namespace {

// Depths and unit weights are given in the unit system in force when the echo runs; Set_Profile
// stores them without conversion.
struct Echo_Layer {
    int code;
    double top, bottom;
    double gamma_top, gamma_bottom;
};

class Soil_Echo_Test : public Report_Test {
protected:
    // Zero is a meaningful input here: it brings out the default notes, the "default" cells and
    // the SPT note, so values left by an earlier test would change the text. Arrays outside this
    // list, such as Qc_Soil and the user curves, are set by the tests that use them.
    void SetUp() override {
        Report_Test::SetUp();
        Fill_Soil_Model_Names();
        Clear_Warning_Counts();
        for (auto* t : {&Cohesion_Soil, &Phi_Soil, &E50_Soil, &J_Soil, &Sur_Soil, &SPT_Soil, &Qu_Rock_Soil,
                        &Poisson_Soil, &Ei_Rock_Soil, &GSI_Soil, &Erm_Soil, &Mi_Rock_Soil, &K_Elastic_Soil})
            t->fill(0.0);
        K_Soil_Top.fill(0.0);
        K_Soil_Bottom.fill(0.0);
        i_Rock_Type.fill(0);
    }
    // The counts go back to zero before the base class tears down, so warnings raised here do not
    // reach a later test.
    void TearDown() override {
        Clear_Warning_Counts();
        Report_Test::TearDown();
    }
    // Stores the layers from 1 upwards and gives each two depth points, so the third layer has its
    // unit weights in records 5 and 6. The property arrays are not touched: values set for an
    // earlier profile in the same test stay in force. The tip depth is stored as the pile length.
    static void Set_Profile(const std::vector<Echo_Layer>& layers, double tip) {
        soil_layers_values.i_Number_of_Layers = static_cast<int>(layers.size());
        soil_layers_values.i_Number_of_Depth_Points = 2 * soil_layers_values.i_Number_of_Layers;
        for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
            const Echo_Layer& l = layers[static_cast<std::size_t>(a - 1)];
            i_SoilLayer_py_Type(a) = l.code;
            XLayerTop(a) = l.top;
            XLayerBottom(a) = l.bottom;
            Gamma_Soil(2 * a - 1) = l.gamma_top;
            Gamma_Soil(2 * a) = l.gamma_bottom;
        }
        // With an empty profile the loop writes nothing, and this reads the top that an earlier
        // profile left.
        soil_layers_values.X_Ground_Surface = XLayerTop(1);
        sections_values.Pile_Length = tip;
    }
    static std::string Echo(bool decimal_comma = false) {
        // The capture is opened before printing and read before it goes out of scope.
        Channel_Capture capture(decimal_comma);
        Print_Soil_Layers();
        return capture.Report();
    }
    // The block of layer a: from its heading to the next heading or the closing line.
    static std::string Block(const std::string& report, int a) {
        const std::string head = "Layer " + std::to_string(a) + " is ";
        const std::size_t from = report.find(head);
        // A missing heading gives an empty string, which is how a test recognises a layer that
        // wrote nothing.
        if (from == std::string::npos) return "";
        std::size_t to = report.find("\nLayer ", from + 1);
        // The match begins at the newline that ends this block. Stepping past it keeps that
        // newline in the block, so neighbouring blocks join without a gap.
        if (to != std::string::npos) ++to;
        const std::size_t close = report.find(" (Depth of the lowest", from);
        // The heading row of the summary table also starts with "Layer ", so for the last layer
        // the closing line has to win when it comes first. If neither mark is found, the block
        // runs to the end of the report.
        if (to == std::string::npos || (close != std::string::npos && close < to)) to = close;
        return report.substr(from, to - from);
    }
};

TEST_F(Soil_Echo_Test, BlocksNotesAndTheSkippedFrozenSoilLayer) {
    Set_Profile({{Soil_Model_SoftClay, 0, 10, 50, 50},
                 {Soil_Model_Frz_Soil, 10, 12, 50, 50},
                 {Soil_Model_StfClyAK, 12, 30, 60, 60},
                 {Soil_Model_SoftClay, 30, 45, 50, 50}},
                40.0);
    Cohesion_Soil(1) = Cohesion_Soil(2) = 1000.0;
    E50_Soil(1) = 0.0, E50_Soil(2) = 0.01;   // default note: only the top value counts
    E50_Soil(5) = 0.01, E50_Soil(6) = 0.0;   // no note
    // The k arrays are indexed by layer and not by record: 3 is the third layer here, whose E50
    // records are 5 and 6.
    K_Soil_Top(3) = 500.0;                   // k at the top only: no k note
    // Soft clay with its zero at the bottom record gets no note, while layer 1, with the zero at
    // the top, gets one.
    E50_Soil(7) = 0.01, E50_Soil(8) = 0.0;
    const std::string report = Echo();

    EXPECT_EQ(Block(report, 1),
              "Layer 1 is soft clay, p-y criteria by Matlock, 1970\n\n"
              "   Distance from top of pile to top of layer           =       0.0000 ft\n"
              "   Distance from top of pile to bottom of layer        =    10.000000 ft\n"
              "   Effective unit weight at top of layer               =    50.000000 pcf\n"
              "   Effective unit weight at bottom of layer            =    50.000000 pcf\n"
              "   Undrained cohesion at top of layer                  =  1000.000000 psf\n"
              "   Undrained cohesion at bottom of layer               =  1000.000000 psf\n"
              "   Epsilon-50 at top of layer                          =       0.0000\n"
              "   Epsilon-50 at bottom of layer                       =     0.010000\n"
              "\n"
              "   NOTE: Default values for Epsilon-50 will be computed for this layer.\n"
              "\n\n");
    EXPECT_EQ(Block(report, 2), "") << "a frozen-soil layer writes nothing";
    const std::string stiff = Block(report, 3);
    // Block 3 starts exactly where block 1 ends, so the skipped layer leaves not even a blank
    // line.
    EXPECT_EQ(report.find("Layer 3 is"), report.find(Block(report, 1)) + Block(report, 1).size());
    EXPECT_NE(stiff.find("Layer 3 is stiff clay with user-defined k-value\n"), std::string::npos);
    EXPECT_NE(stiff.find("   Subgrade k at top of layer                          =   500.000000 pci\n"), std::string::npos);
    EXPECT_EQ(stiff.find("NOTE"), std::string::npos);
    EXPECT_EQ(Block(report, 4).find("NOTE"), std::string::npos);

    // Every label line has "= " at columns 56 and 57.
    for (const std::string& l : Channel_Capture::Lines(report))
        if (l.rfind("   ", 0) == 0 && l.find(" at ") != std::string::npos && l.find("= ") != std::string::npos) {
            // Columns are counted from 1. The label "Epsilon-50 at top of layer" takes 29
            // characters with its indent and is padded to 55, which puts the equals sign at 56.
            EXPECT_EQ(Column_Of(l, "= "), 56) << l;
        }

    // The echo chains the tops as the run does.
    EXPECT_EQ(XLayerTop(2), 10.0);
    // Set_Profile filled only four tops. The echo writes the fifth from the bottom of layer 4, one
    // slot past the last layer, so the array must have room for it.
    EXPECT_EQ(XLayerTop(5), 45.0);
}

TEST_F(Soil_Echo_Test, LiquefiedSandDeeperThanSixMetresIsWarnedAndCounted) {
    Reset_Report_Options(i_Units_SI);
    // The limit itself is still accepted: 6.0 m gives no warning and 6.001 m does.
    for (double bottom : {6.0, 6.001}) {
        // Clearing in each round keeps the expected count at 0 or 1, whatever the order of the
        // depths.
        Clear_Warning_Counts();
        Set_Profile({{Soil_Model_Liq_Sand, 0, bottom, 9, 9}}, 5.0);
        const std::string report = Echo();
        const bool deep = bottom > 6.0;
        EXPECT_EQ(i_Warning_Count(354), deep ? 1 : 0) << bottom;
        const std::string warning =
            "   Warning : The depth of this layer is deeper than the recommended depth \n"
            "             limit for using the p-y criteria for liquefied sand.\n\n"
            "   Please consult the Varek Technical Manual for additional background \n"
            "   information regarding limitations on the use of the liquefied sand \n"
            "   criteria.\n\n";
        EXPECT_EQ(report.find(warning) != std::string::npos, deep) << bottom;
    }
}

TEST_F(Soil_Echo_Test, MassiveRockBlockSetsMiAndShowsTheOptionInUse) {
    Set_Profile({{Soil_Model_MassRock, 0, 50, 150, 150}}, 40.0);
    // Code 35 is granite. SetUp zeroed both mi records, so the 32 checked below comes from the
    // echo.
    i_Rock_Type(1) = i_Rock_Type(2) = 35;
    Qu_Rock_Soil(1) = Qu_Rock_Soil(2) = 5000.0;
    const std::string report = Echo();
    const std::string block = Block(report, 1);
    // A zero intact modulus is printed as zero, and Option 1 is still reported as the one in use.
    EXPECT_NE(block.find("   Option 1: Intact rock modulus at top of layer       =       0.0000 psi\n"
                         "             Intact rock modulus at bottom of layer    =       0.0000 psi\n"),
              std::string::npos);
    EXPECT_NE(block.find("   Option 1 will be used to compute values of rock mass modulus for the p-y curve \n"
                         "            in massive rock.\n"
                         "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32\n\n\n"),
              std::string::npos);
    EXPECT_EQ(Mi_Rock_Soil(1), 32.0);
    EXPECT_EQ(Mi_Rock_Soil(2), 32.0);
    // Without a rock-mass modulus the summary says it is computed.
    const auto lines = Channel_Capture::Lines(report);
    const std::string top = Line_With(lines, "      Massive      ");
    const std::string bottom = Line_With(lines, "       Rock        ");
    EXPECT_NE(top.find("Internally   "), std::string::npos);
    EXPECT_EQ(bottom.find("Internally"), std::string::npos);
    // The phrase is split over the two rows of the layer, ten characters in each, so equal columns
    // mean that the halves stand one above the other in the same cell.
    EXPECT_EQ(Column_Of(bottom, " Computed "), Column_Of(top, "Internally"));
}

TEST_F(Soil_Echo_Test, UnitWeightChecksNameTheLayersOfTheExtremes) {
    // Layers 1 and 2 share the soil minimum of 15, and the first of them is named. The soil
    // maximum of 60 is below 140, so soil gets no maximum line. Rock runs from 45 in layer 3,
    // under its limit of 50, to 160 in layer 5, over its limit of 150, so rock gets both lines.
    Set_Profile({{Soil_Model_SoftClay, 0, 10, 15, 15},
                 {Soil_Model_SoftClay, 10, 20, 15, 15},
                 {Soil_Model_WeakRock, 20, 30, 45, 100},
                 {Soil_Model_SoftClay, 30, 40, 60, 60},
                 {Soil_Model_WeakRock, 40, 60, 100, 160}},
                50.0);
    // The capture is opened here and not through Echo, which returns only the report, because the
    // warnings also go to the message channel.
    Channel_Capture capture;
    Print_Soil_Layers();
    const std::string rep = capture.Report(), msg = capture.Messages();
    EXPECT_NE(rep.find("Values entered for effective unit weights of soil were outside the limits of \n"
                       "20 pcf to 140 pcf.\n\n"
                       "The minimum input value, in layer   1, for effective unit weight = 15.00 pcf\n\n"
                       "This data may be erroneous. Please check your data.\n"),
              std::string::npos);
    EXPECT_NE(rep.find("Values entered for effective unit weight of rock were outside the limits of \n"
                       "50 pcf to 150 pcf.\n\n"
                       "The minimum input value, in layer   3, for effective unit weight = 45.00 pcf\n\n"
                       "The maximum input value, in layer   5, for effective unit weight = 160.00 pcf\n\n"
                       "This data may be erroneous. Please check your data.\n"),
              std::string::npos);
    // The message joins the two limits with "or" where the report has "to", so each channel needs
    // its own expected text.
    EXPECT_NE(msg.find("\n**** Warning - Possible Input Data Error ****\n\n"
                       "Values entered for effective unit weights of soil were outside the limits of \n"
                       "20 pcf or 140 pcf.\n\n"),
              std::string::npos);
    // One heading is for soil and one for rock. Two soil layers are below the limit, yet soil
    // warns once.
    EXPECT_EQ(Count_Of(msg, "**** Warning - Possible Input Data Error ****"), 2);
    EXPECT_LT(rep.find("of soil were outside"), rep.find("of rock were outside"));
}

TEST_F(Soil_Echo_Test, SummaryShowsOnlyTheColumnsTheProfileUses) {
    // Sand uses the friction angle and subgrade k, soft clay uses cohesion and Epsilon-50, so the
    // table needs the union of four columns. In a row, a dash marks a property that the layer does
    // not use, and "default" marks one that it uses but that was entered as zero.
    Set_Profile({{Soil_Model_Sand, 0, 10, 60, 60}, {Soil_Model_SoftClay, 10, 45, 50, 50}}, 40.0);
    Phi_Soil(1) = Phi_Soil(2) = 35.0;
    K_Soil_Top(1) = 90.0;  // bottom k zero: "default"
    Cohesion_Soil(3) = Cohesion_Soil(4) = 500.0;
    E50_Soil(4) = 0.01;    // top e50 zero: "default"
    const auto lines = Channel_Capture::Lines(Echo());
    // Fixed part of 56 characters, then a ten-character piece and three blanks per column:
    // cohesion, friction angle, E50 or krm, subgrade k.
    const std::string h1 = Line_With(lines, "Layer         Soil Type");
    EXPECT_EQ(h1, std::string("Layer         Soil Type          Layer      Effective   ") + " Undrained" + "   " +
                      " Angle of " + "   " + "    E50   " + "   " + "          " + "   ");
    EXPECT_EQ(h1.size(), 56u + 4u * 13u);
    EXPECT_EQ(Line_With(lines, " Num.     (p-y Curve Type)"),
              std::string(" Num.     (p-y Curve Type)        ft           pcf      ") + "    psf      " +
                  "    deg.     " + "    krm      " + "    pci      ");
    // Rows: I3, 5X, type text, 3X, depth, 3X, unit weight, 3X, then the cells.
    const std::string dash = "    --       ", deflt = "  default    ";
    // The fixed part adds up as 8 + 19 + 3 + 10 + 3 + 10 + 3 = 56, and each cell after it is 13
    // characters wide, blanks included.
    EXPECT_EQ(Line_With(lines, "       Sand        "), std::string("  1     ") + "       Sand        " + "   " +
                                                          "      0.00" + "   " + "   60.0000" + "   " + dash +
                                                          "   35.0000   " + dash + "   90.0000   ");
    // The second row of a layer holds its bottom values, with eight blanks where the first row has
    // the number. The bottom k is zero, hence "default" under the 90 of the row above.
    EXPECT_EQ(Line_With(lines, "  (Reese, et al.)  "), std::string(8, ' ') + "  (Reese, et al.)  " + "   " +
                                                          "   10.0000" + "   " + "   60.0000" + "   " + dash +
                                                          "   35.0000   " + dash + deflt);
    EXPECT_EQ(Line_With(lines, "       Soft        "), std::string("  2     ") + "       Soft        " + "   " +
                                                          "   10.0000" + "   " + "   50.0000" + "   " +
                                                          "  500.0000   " + dash + deflt + dash);
    // Record 4 is the bottom of layer 2, so its 0.01 stands in this row and not in the one above.
    EXPECT_EQ(Line_With(lines, "       Clay        "), std::string(8, ' ') + "       Clay        " + "   " +
                                                          "   45.0000" + "   " + "   50.0000" + "   " +
                                                          "  500.0000   " + dash + "   0.01000   " + dash);
}

TEST_F(Soil_Echo_Test, ClosingDepthLineAndNarrowReport) {
    Set_Profile({{Soil_Model_SoftClay, 0, 35, 50, 50}}, 40.0);
    Cohesion_Soil(1) = Cohesion_Soil(2) = 500.0;
    E50_Soil(1) = E50_Soil(2) = 0.01;
    std::string report = Echo();
    // The distance is the lowest bottom less the pile length, 35 - 40 = -5, and it keeps its sign
    // when the profile ends above the tip.
    EXPECT_NE(report.find("\n (Depth of the lowest soil layer extends -5.000 ft below the pile tip)\n\n"),
              std::string::npos);
    EXPECT_NE(report.find("Summary of Input Soil Properties"), std::string::npos);
    // The number formatted into the text follows the decimal comma of the report.
    EXPECT_NE(Echo(true).find(" (Depth of the lowest soil layer extends -5,000 ft below the pile tip)"),
              std::string::npos);

    options_values.b_PrintNarrowReport = true;
    report = Echo();
    EXPECT_EQ(report.find("Summary of Input Soil Properties"), std::string::npos);
    // The sentence takes 70 characters and three newlines follow, so a tail of 73 shows that
    // nothing is printed after it.
    EXPECT_EQ(report.substr(report.size() - 73),
              " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)\n\n\n");

    // No layers: no lowest layer to measure.
    options_values.b_PrintNarrowReport = false;
    // The narrow option is off again, so this run takes the normal layout with zero layers.
    Set_Profile({}, 40.0);
    report = Echo();
    EXPECT_NE(report.find("The soil profile is modelled using 0 layers\n"), std::string::npos);
    EXPECT_EQ(report.find("Depth of the lowest"), std::string::npos);
}

TEST_F(Soil_Echo_Test, UserCurvesAndHybridLiquefiedSandBlocks) {
    Set_Profile({{Soil_Model_User_py, 0, 10, 50, 50}, {Soil_Model_HyLiqSnd, 10, 15, 50, 50}}, 12.0);
    // Curve point counts are per record: two points at the top of layer 1 and none at its bottom.
    // A count of zero still prints the title and the column headings, with no rows under them.
    i_User_Curve_Points(1) = 2;
    i_User_Curve_Points(2) = 0;
    // Row 0 holds 0 and 10, the same numbers that the curve titles give as depths; the points
    // themselves start at row 1.
    P_User(0, 1) = 0.0;
    P_User(0, 2) = 10.0;
    Y_User(1, 1) = 0.0, P_User(1, 1) = 0.0;
    Y_User(2, 1) = 1.5, P_User(2, 1) = 200.0;
    // Both strength lines are expected, the top one with its zero.
    Sur_Soil(4) = 100.0;  // residual strength at the bottom only
    SPT_Soil(3) = SPT_Soil(4) = 0.0;
    const std::string report = Echo();
    EXPECT_NE(Block(report, 1).find("\n\n\n\nUser-specified p-y curve at top of layer 1 at depth = 0.0000 ft\n\n"
                                    "Point                y                     p     \n"
                                    " No.              inches                lb/inch  \n"
                                    "-----          ------------          ------------\n"
                                    "  1" "            " "      0.0000" "          " "      0.0000\n"
                                    "  2" "            " "    1.500000" "          " "  200.000000\n"
                                    "\nUser-specified p-y curve at bottom of layer 1 at depth = 10.0000 ft\n\n"
                                    "Point                y                     p     \n"
                                    " No.              inches                lb/inch  \n"
                                    "-----          ------------          ------------\n\n\n"),
              std::string::npos)
        << Block(report, 1);
    const std::string hybrid = Block(report, 2);
    EXPECT_NE(hybrid.find("   Residual Strength at top of layer                   =       0.0000 psf\n"
                          "   Residual Strength at bottom of layer                =   100.000000 psf\n"),
              std::string::npos)
        << hybrid;
    EXPECT_NE(hybrid.find("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.\n"),
              std::string::npos);
    // The bottom at 15 ft is 4.572 m, so the depth warning for liquefied sand stays away.
    EXPECT_EQ(hybrid.find("Warning"), std::string::npos) << "15 ft is not deeper than 6 m";
}

// A Piedmont layer is analysed with the test of its bottom record at both ends: the echo
// and both rows of the summary show that test and its values, and a top record that names
// another (or no) test is noted; a bottom record that names no test shows none.
TEST_F(Soil_Echo_Test, SummaryCellsOfFrozenSoilAndAPiedmontLayerNamingTwoTests) {
    Set_Profile({{Soil_Model_Frz_Soil, 0, 5, 50, 50}, {Soil_Model_Piedmont, 5, 45, 50, 50}}, 40.0);
    // Layer 2 owns records 3 and 4. Code 2 is the CPT, code 1 the SPT, and 7 names no test.
    i_Piedmont_Test(3) = 7;
    i_Piedmont_Test(4) = 2;
    Qc_Soil(3) = 600.0;
    Qc_Soil(4) = 900.0;
    // This value belongs to the test that is not analysed, so it must not turn up in the row: only
    // the CPT name and the cone resistance follow the fixed part.
    SPT_Soil(3) = 15.0;
    const auto lines = Channel_Capture::Lines(Echo());
    const std::string frozen_top = std::string("  1     ") + std::string(19, ' ') + "   " + "      0.00";
    // The frozen-soil layer has no block, yet the summary keeps a row for it, with 19 blanks in
    // place of the type name.
    EXPECT_NE(Line_With(lines, frozen_top), "");
    const std::string piedmont_top = Line_With(lines, "     Piedmont      ");
    const std::string piedmont_bottom = Line_With(lines, "   Residual Soil   ");
    // The text after the 56 fixed characters is just two cells, so the frozen-soil layer adds no
    // column of its own.
    EXPECT_EQ(piedmont_top.substr(56), "    CPT      " "  600.0000   ");
    EXPECT_EQ(piedmont_bottom.substr(56), "    CPT      " "  900.0000   ");
    EXPECT_NE(Block(Echo(), 2).find("   The type of field test is the Cone Penetration Test (CPT)\n"
                                    "   Cone tip resistance at top of layer                 =   600.000000 psi\n"
                                    "   Cone tip resistance at bottom of layer              =   900.000000 psi\n"
                                    "   Warning: The top property record names the test code 7;\n"
                                    "            the test of the bottom record is analysed at both ends of the "
                                    "layer.\n"),
              std::string::npos)
        << Block(Echo(), 2);

    // Code 1 is a known test, so the note now gives its name and not the bare number.
    i_Piedmont_Test(3) = 1;
    EXPECT_NE(Block(Echo(), 2).find("   Warning: The top property record names the Standard Penetration Test (SPT);\n"),
              std::string::npos)
        << Block(Echo(), 2);

    // The roles are swapped: the top names the CPT and the bottom an unknown code. The layer then
    // has no test at all, so the cells are dashes and neither the test line nor a warning is
    // printed.
    i_Piedmont_Test(3) = 2;
    i_Piedmont_Test(4) = 7;
    const auto unknown = Channel_Capture::Lines(Echo());
    EXPECT_EQ(Line_With(unknown, "     Piedmont      ").substr(56), "    --       " "    --       ");
    EXPECT_EQ(Line_With(unknown, "   Residual Soil   ").substr(56), "    --       " "    --       ");
    EXPECT_EQ(Block(Echo(), 2).find("The type of field test"), std::string::npos);
    EXPECT_EQ(Block(Echo(), 2).find("Warning"), std::string::npos);
}

}  // namespace
}  // namespace varek::test
