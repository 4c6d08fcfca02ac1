#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "soil/layering.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double pcf = 1.0 / 1728.0;  // lb/in3
constexpr double psf = 1.0 / 144.0;   // psi

class Layering_Test : public Soil_Test {
protected:
    void SetUp() override {
        Soil_Test::SetUp();
        Phi_Soil.fill(0.0);
        J_Soil.fill(0.0);
        Cohesion_Soil.fill(0.0);
    }
    void TearDown() override {
        Soil_Test::TearDown();
        soil_layers_values.i_Number_of_Layers = 0;
    }
    static void Set_Phi(int a, double top, double bottom) {
        Phi_Soil(2 * a - 1) = top;
        Phi_Soil(2 * a) = bottom;
    }
    // The table rows of the report, from the dashed line to the notes.
    static std::vector<std::string> Table_Rows(const std::string& report) {
        std::vector<std::string> rows;
        bool in = false;
        for (const std::string& l : Channel_Capture::Lines(report)) {
            if (l.rfind("-----  ----------", 0) == 0) {
                in = true;
                continue;
            }
            if (in && l.empty()) break;
            if (in) rows.push_back(l);
        }
        return rows;
    }
};

// Soft clay over elastic subgrade over soft clay: the clay's integral below the
// subgrade has the closed form 200 X + 1.041667 X^2 = F0.
TEST_F(Layering_Test, SoftClayBelowElasticSubgradeTakesTheClosedFormDepth) {
    Set_Pile(480.0, 24.0, 100);
    Set_Layers({{Soil_Model_SoftClay, 0, 72, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf, 0.005, 0.005},
                {Soil_Model_Elast_SG, 72, 96, 50 * pcf, 50 * pcf, 0, 0, 0, 0, 500, 500},
                {Soil_Model_SoftClay, 96, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf, 0.01, 0.01}});
    Compute_Layering_Corrections();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    // The clay over the subgrade takes its own bottom strength: a linear integrand.
    EXPECT_NEAR(F1_Layer(1), 46800.0, 1e-6);
    EXPECT_EQ(F1_Layer(2), 0.0);
    EXPECT_NEAR(F0_Layer(2), 46800.0, 1e-6);
    EXPECT_NEAR(F0_Layer(3), 46800.0, 1e-6);
    EXPECT_EQ(X_Equivalent(2), 72.0);  // elastic subgrade is not corrected
    const double k = (50 * pcf * 24 + 0.5 * 400 * psf) / 2.0;
    const double X = (-200.0 + std::sqrt(200.0 * 200.0 + 4.0 * k * 46800.0)) / (2.0 * k);
    EXPECT_NEAR(X, 136.6886, 1e-4);
    EXPECT_NEAR(X_Equivalent(3), X, 2e-4);

    const std::string report = capture->Report();
    EXPECT_NE(report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
    const auto rows = Table_Rows(report);
    ASSERT_EQ(rows.size(), 3u);
    // I3, 4X, depth, 2X, equivalent depth, 2X, same-type cell, 2X, rock cell, F0, 2X, F1.
    EXPECT_EQ(rows[0], "  1    " "      0.00" "  " "      0.00" "  " "    N.A.  " "  " "    No      " "      0.00" "  "
                       "    46800.");
    EXPECT_EQ(rows[1], "  2    " "    6.0000" "  " "    6.0000" "  " "    No    " "  " "    No      " "    46800." "  "
                       "      0.00");
    EXPECT_EQ(rows[2], "  3    " "    8.0000" "  " "   11.3907" "  " "    No    " "  " "    No      " "    46800." "  "
                       "    N.A.  ");
    EXPECT_NE(capture->Messages().find("Starting computations of layering depth corrections\n\n"), std::string::npos);
}

TEST_F(Layering_Test, EquivalentDepthsOfTheSearchedKinds) {
    struct Case {
        const char* what;
        int upper, lower;
        double top_gamma, bottom_gamma;     // pcf
        double upper_c, lower_c;            // psf
        double upper_phi, lower_phi;        // degrees
        double lower_J;
        double f1, x_eq;                    // lb, in
    };
    const Case cases[] = {
        // The last Simpson point lies on the interface, where the strength is the mean.
        {"soft clay over soft clay with J", Soil_Model_SoftClay, Soil_Model_SoftClyJ, 50, 50, 1000, 500, 0, 0, 0.5,
         89908.33333, 187.93706},
        // Reese sand with the A fit over a soft clay that sees the sand's unit weight.
        {"sand over soft clay", Soil_Model_Sand, Soil_Model_SoftClay, 60, 50, 0, 500, 35, 0, 0, 82518.67099,
         174.17549},
        // Stiff clay with free water: the integral held to the average cohesion above its top.
        {"stiff clay over stiff clay with free water", Soil_Model_StfClyAW, Soil_Model_StfClyBW, 50, 50, 1000, 2000,
         0, 0, 0, 90183.33333, 356.87879},
    };
    for (const Case& c : cases) {
        Set_Pile(c.lower == Soil_Model_SoftClyJ ? 360.0 : 480.0, 24.0, 100);
        Set_Layers({{c.upper, 0, 120, c.top_gamma * pcf, c.top_gamma * pcf, c.upper_c * psf, c.upper_c * psf},
                    {c.lower, 120, 480, c.bottom_gamma * pcf, c.bottom_gamma * pcf, c.lower_c * psf,
                     c.lower_c * psf}});
        Set_Phi(1, c.upper_phi, c.upper_phi);
        Set_Phi(2, c.lower_phi, c.lower_phi);
        J_Soil(3) = J_Soil(4) = c.lower_J;
        Compute_Layering_Corrections();
        EXPECT_EQ(errors_values.i_Error_Number, 0) << c.what;
        EXPECT_NEAR(F1_Layer(1), c.f1, 1e-4) << c.what;
        EXPECT_NEAR(F0_Layer(2), c.f1, 1e-4) << c.what;
        EXPECT_NEAR(X_Equivalent(2), c.x_eq, 2e-3) << c.what;
    }
}

TEST_F(Layering_Test, RowsOfLayersThatAreNotSearched) {
    Set_Pile(480.0, 24.0, 100);
    // Two layers of one code: the second runs its equivalent depth on, its true depth.
    Set_Layers({{Soil_Model_SoftClay, 0, 120, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf},
                {Soil_Model_SoftClay, 120, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    Compute_Layering_Corrections();
    EXPECT_EQ(X_Equivalent(2), 120.0);
    EXPECT_EQ(b_Same_Type_As_Above(2), -1);
    EXPECT_EQ(Table_Rows(capture->Report()).at(1).substr(31, 10), "    Yes   ");

    // A rock first layer: nothing is corrected and no integral is shown.
    for (int rock : {Soil_Model_WeakRock, Soil_Model_Vuggy_LS, Soil_Model_Piedmont, Soil_Model_MassRock,
                     Soil_Model_Frz_Soil}) {
        Channel_Capture local;
        Set_Layers({{rock, 0, 120, 130 * pcf, 130 * pcf, 1000, 1000},
                    {Soil_Model_SoftClay, 120, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
        Compute_Layering_Corrections();
        EXPECT_EQ(X_Equivalent(2), 120.0) << rock;
        for (const std::string& row : Table_Rows(local.Report()))
            EXPECT_EQ(row.substr(43), "    Yes   " "  " "    N.A.    " "  " "    N.A.    ") << rock;
    }
}

TEST_F(Layering_Test, LayerStartingAtTheTipKeepsItsTrueDepthAndPassesNoIntegral) {
    Set_Pile(240.0, 24.0, 100);
    Set_Layers({{Soil_Model_SoftClay, 0, 240, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf},
                {Soil_Model_Sand, 240, 360, 50 * pcf, 50 * pcf},
                {Soil_Model_SoftClay, 360, 480, 50 * pcf, 50 * pcf, 200 * psf, 200 * psf}});
    Set_Phi(2, 30, 30);
    Compute_Layering_Corrections();
    EXPECT_EQ(X_Equivalent(2), 240.0);
    EXPECT_EQ(X_Equivalent(3), 360.0);
    EXPECT_GT(F0_Layer(2), 0.0);
    EXPECT_EQ(F1_Layer(2), 0.0);
    EXPECT_EQ(F0_Layer(3), 0.0);
}

TEST_F(Layering_Test, OneLayerWritesOnlyTheRunMessage) {
    Set_Pile(480.0, 24.0, 100);
    Set_Layers({{Soil_Model_SoftClay, 0, 600, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf}});
    X_Equivalent(1) = 7.0;
    Compute_Layering_Corrections();
    EXPECT_EQ(X_Equivalent(1), 0.0);
    EXPECT_EQ(capture->Report(), "");
    EXPECT_EQ(capture->Messages(), "Starting computations of layering depth corrections\n\n");
}

// Layers whose resistance never reaches F0 or is not a number: the search ends with
// the true depth, the integrals stay finite.
TEST_F(Layering_Test, ResistanceThatNeverReachesF0KeepsTheTrueDepth) {
    struct Case { const char* what; int code; double gamma, c, phi; };
    const Case cases[] = {
        {"Reese sand without friction", Soil_Model_Sand, 50, 0, 0},
        {"API sand without friction", Soil_Model_API_Sand, 50, 0, 0},
        {"API sand of no weight", Soil_Model_API_Sand, 0, 0, 30},
        {"stiff clay of no strength", Soil_Model_StfClyAW, 50, 0, 0},
        {"stiff clay with water of no strength", Soil_Model_StfClyBW, 50, 0, 0},
        {"soft clay of no strength", Soil_Model_SoftClay, 50, 0, 0},
    };
    for (const Case& c : cases) {
        Set_Pile(480.0, 24.0, 100);
        Set_Layers({{Soil_Model_StfClyAW, 0, 120, c.gamma * pcf, c.gamma * pcf, 2000 * psf, 2000 * psf},
                    {c.code, 120, 600, c.gamma * pcf, c.gamma * pcf, c.c * psf, c.c * psf}});
        Set_Phi(2, c.phi, c.phi);
        Compute_Layering_Corrections();
        EXPECT_GT(F1_Layer(1), 0.0) << c.what;
        EXPECT_EQ(X_Equivalent(2), 120.0) << c.what;
    }
    // Zero cohesion in the first layer: a zero integrand, not a number.
    Set_Layers({{Soil_Model_SoftClay, 0, 120, 50 * pcf, 50 * pcf, 0, 0},
                {Soil_Model_StfClyAW, 120, 600, 50 * pcf, 50 * pcf, 0, 0}});
    Compute_Layering_Corrections();
    EXPECT_EQ(F1_Layer(1), 0.0);
    EXPECT_EQ(X_Equivalent(2), 120.0);
}

TEST_F(Layering_Test, GroundBelowThePileTipIntegratesNothing) {
    Set_Pile(100.0, 24.0, 100);
    Set_Layers({{Soil_Model_SoftClay, 120, 240, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf},
                {Soil_Model_SoftClay, 240, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    Compute_Layering_Corrections();
    EXPECT_EQ(F1_Layer(1), 0.0);
    EXPECT_EQ(X_Equivalent(2), 120.0);
}

TEST_F(Layering_Test, CementedSiltWithoutFrictionIsInputError10AfterTheTable) {
    Set_Pile(480.0, 24.0, 100);
    Set_Layers({{Soil_Model_SoftClay, 0, 120, 50 * pcf, 50 * pcf, 1000 * psf, 1000 * psf},
                {Soil_Model_Cem_Silt, 120, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    Set_Phi(2, 0.0, 0.0);
    Compute_Layering_Corrections();
    EXPECT_EQ(errors_values.i_Error_Number, 110);
    EXPECT_EQ(X_Equivalent(2), 120.0);
    const std::string rep = capture->Report();
    const std::string block =
        "**** Input Data Error No. 10 ****\n\n"
        "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
        "          Layer =          2\n\n"
        "Solution:  Please revise and correct the input data. \n"
        "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n";
    EXPECT_NE(rep.find(block), std::string::npos);
    EXPECT_NE(rep.find("Layering Correction Equivalent Depths"), std::string::npos);
    EXPECT_LT(rep.find(block), rep.find("Layering Correction Equivalent Depths"));
    EXPECT_NE(capture->Messages().find(block), std::string::npos);

    // With a friction angle at the bottom only, the search takes it.
    Channel_Capture local;
    errors_values.i_Error_Number = 0;
    Set_Phi(2, 0.0, 30.0);
    Compute_Layering_Corrections();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NE(X_Equivalent(2), 120.0);
}

TEST_F(Layering_Test, SiProfileUsesMetresAndKilonewtons) {
    // Stiff clay without free water (50 kPa) over soft clay (20 kPa), 8 kN/m3, b 0.6 m.
    options_values.IUNITS = i_Units_SI;
    Set_Unit_Labels(options_values.IUNITS);
    Set_Pile(12.0, 0.6, 100);
    Set_Layers({{Soil_Model_StfClyAW, 0, 2, 8, 8, 50, 50}, {Soil_Model_SoftClay, 2, 15, 8, 8, 20, 20}});
    Compute_Layering_Corrections();
    // pu = 3 c b + (gamma b + c / 2) x, linear, so Simpson is exact but for its last point,
    // which lies on the interface and takes the mean strength 35 kPa: (h / 3) (35 - 50) (3 b + 2 / 2).
    const double h = 2.0 / 100.0;
    const double F1 = 3 * 50 * 0.6 * 2.0 + (8 * 0.6 + 0.5 * 50) / 2.0 * 4.0 + h / 3.0 * (35.0 - 50.0) * (3 * 0.6 + 1.0);
    EXPECT_NEAR(F1_Layer(1), F1, 1e-9);
    const double k = (8 * 0.6 + 0.5 * 20) / 2.0, p0 = 3 * 20 * 0.6;
    EXPECT_NEAR(X_Equivalent(2), (-p0 + std::sqrt(p0 * p0 + 4 * k * F1)) / (2 * k), 1e-5);
    EXPECT_NE(capture->Report().find("         meters      meters       Above    Rock Layer      kN          kN    "),
              std::string::npos);
}

TEST_F(Layering_Test, IntegrandsOfLayersWithoutASearch) {
    // A user-curve layer whose curves end at the same p integrates to p times its
    // thickness within the pile; one without points adds nothing.
    Set_Pile(480.0, 24.0, 100);
    Set_Layers({{Soil_Model_User_py, 0, 120, 50 * pcf, 50 * pcf},
                {Soil_Model_SoftClay, 120, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    i_User_Curve_Points(1) = i_User_Curve_Points(2) = 3;
    P_User(3, 1) = P_User(3, 2) = 250.0;
    P_User(0, 1) = 0.0, P_User(0, 2) = 10.0;
    Compute_Layering_Corrections();
    EXPECT_NEAR(F1_Layer(1), 250.0 * 120.0, 1e-9);
    i_User_Curve_Points(1) = i_User_Curve_Points(2) = 0;
    Compute_Layering_Corrections();
    EXPECT_EQ(F1_Layer(1), 0.0);

    // Loess under static loading without cycles, deeper than 2 b: 0.409 qc b, no reduction.
    Set_Layers({{Soil_Model_SoftClay, 0, 120, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf},
                {Soil_Model_KS_Loess, 120, 240, 50 * pcf, 50 * pcf},
                {Soil_Model_SoftClay, 240, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    Qc_Soil(3) = Qc_Soil(4) = 100.0;
    Compute_Layering_Corrections();
    EXPECT_EQ(X_Equivalent(2), 120.0);
    EXPECT_NEAR(F1_Layer(2), 0.409 * 100.0 * 24.0 * 120.0, 1e-6);
    EXPECT_NEAR(F0_Layer(3), F1_Layer(1) + F1_Layer(2), 1e-9);
}

TEST_F(Layering_Test, LiquefiedSandIntegrandsInUsUnits) {
    // Expected values from an independent Simpson script of the liquefied-sand terms:
    // layer 1 "Liq Sand" 0-10 ft (the first layer takes its true depth in metres), layer 2
    // "HyLiqSnd" 10-20 ft with (N1)60-cs 10 -> 20 and no residual strength (Sr from the blow
    // count, constant above 16), both converted from kN/m to lb/in.
    Set_Pile(480.0, 24.0, 100);
    Set_Layers({{Soil_Model_Liq_Sand, 0, 120, 50 * pcf, 50 * pcf},
                {Soil_Model_HyLiqSnd, 120, 240, 50 * pcf, 50 * pcf},
                {Soil_Model_SoftClay, 240, 600, 50 * pcf, 50 * pcf, 400 * psf, 400 * psf}});
    Sur_Soil(3) = Sur_Soil(4) = 0.0;
    SPT_Soil(3) = 10.0;
    SPT_Soil(4) = 20.0;
    Compute_Layering_Corrections();
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(F1_Layer(1), 31028.80274, 1e-4);
    EXPECT_NEAR(F1_Layer(2), 38171.34447, 1e-4);
}

}  // namespace
}  // namespace varek::test
