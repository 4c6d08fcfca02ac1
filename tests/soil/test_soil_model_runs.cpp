// Whole runs of the user-curve, Piedmont, loess, liquefied-sand and cemented-silt criteria:
// from an input file to the status code in both unit systems, with the printed curve and,
// for converged piles, nodal soil reactions that lie on the criterion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

// A free-head elastic pile, 24 in by 100 ft (0.6 m by 30 m in SI), in the given layers
// (their count, then each layer's records), the p-y curve printed at 10 ft (3 m).
std::string Input(bool si, const std::string& loading_option, const std::string& layers, double shear) {
    std::string s = "VAREKP9\nOPTIONS\n";
    s += si ? "Units SI\n" : "Units USCS\n";
    s += "ComputeEIOnly NO\n" + loading_option + "NumberPileIncrements\n100\nIterationsLimit\n200\n";
    s += si ? "MaxDeflectionLimit\n2.54\nConvergenceTolerance\n0.000000254\n"
            : "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n";
    s += "PrintPYCurves YES\nEND OPTIONS\nSECTIONS\n1\n1\n11\n";
    s += si ? "30\n2\n200000000\n600\n600\n282743\n282743\n4000000000\n4000000000\n"
            : "100\n2\n29000000\n24\n24\n452.389\n452.389\n10000\n10000\n";
    s += "SOIL LAYERS\n" + layers;
    s += "LOADING\n1\n1 1 " + std::to_string(shear) + " 0 0 1\n";
    s += std::string("DEPTHS OF PRINTED P-Y CURVES\n1\n") + (si ? "1 3\n" : "1 10\n");
    return s + "END\n";
}

struct Run_Case {
    const char* what;
    bool si;
    const char* loading;
    const char* layers;
    double shear;
    int status;
    const char* heading;  // the printed curve's heading ("" when the run stops first)
};

TEST(Soil_Model_Runs, EachModelFromInputToStatus) {
    const Run_Case cases[] = {
        {"user curves US", false, "Loading STATIC\n",
         "1\n17 0 110\n60 4\n0 0\n0.1 100\n1 500\n10 800\n60 4\n0 0\n0.1 1000\n1 5000\n10 8000\n", 10000, 0,
         "p-y Curve Computed by Interpolation Between User-input Curves"},
        {"user curves SI", true, "Loading STATIC\n",
         "1\n17 0 33\n9 3\n0 0\n0.01 50\n0.1 150\n9 3\n0 0\n0.01 500\n0.1 1500\n", 50, 0,
         "p-y Curve Computed by Interpolation Between User-input Curves"},
        {"Piedmont US", false, "Loading STATIC\n", "1\n12 0 110\n110 1 20 0 0 0\n110 1 30 0 0 0\n", 10000, 0,
         "p-y Curve Computed Using the Piedmont Residual Soil Criteria"},
        {"Piedmont SI", true, "Loading STATIC\n", "1\n12 0 33\n17 2 0 5000 0 0\n17 2 0 8000 0 0\n", 50, 0,
         "p-y Curve Computed Using the Piedmont Residual Soil Criteria"},
        {"Piedmont selector 5", false, "Loading STATIC\n", "1\n12 0 110\n110 5 20 0 0 0\n110 5 30 0 0 0\n", 10000, 191,
         ""},
        {"loess US static", false, "Loading STATIC\n", "1\n14 0 110\n100 500\n100 500\n", 10000, 0,
         "p-y Curve for Loess"},
        {"loess SI cyclic", true, "Loading CYCLIC\n5\n", "1\n14 0 33\n16 3000\n16 3000\n", 50, 0,
         "p-y Curve for Loess"},
        {"loess 20 cycles", false, "Loading CYCLIC\n20\n", "1\n14 0 110\n100 500\n100 500\n", 10000, 170, ""},
        // The US layers of liquefied sand reach 20 ft, beyond 6 m: the echo's -354 gives the status.
        {"liquefied sand US", false, "Loading STATIC\n", "2\n8 0 20\n57\n57\n16 20 110\n60 100\n60 100\n", 1000, -354,
         "p-y Curve Computed Using Liquefied Sand Criteria"},
        {"liquefied sand SI", true, "Loading STATIC\n", "2\n8 0 6\n9\n9\n16 6 33\n10 25000\n10 25000\n", 5, 0,
         "p-y Curve Computed Using Liquefied Sand Criteria"},
        {"hybrid US", false, "Loading STATIC\n", "2\n9 0 20\n57 10 0 0\n57 10 0 0\n16 20 110\n60 100\n60 100\n", 1000,
         -354, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand"},
        {"cemented silt US static", false, "Loading STATIC\n", "1\n15 0 110\n60 500 30 0 0\n60 500 30 0 0\n", 10000, 0,
         "p-y Curve Computed Using the Static Criteria for Cemented Silt"},
        {"cemented silt US cyclic", false, "Loading CYCLIC\n100\n", "1\n15 0 110\n60 500 30 0 0\n60 500 30 0 0\n",
         10000, 0, "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"},
        {"cemented silt SI", true, "Loading STATIC\n", "1\n15 0 33\n9 25 30 0 0\n9 25 30 0 0\n", 50, 0,
         "p-y Curve Computed Using the Static Criteria for Cemented Silt"},
        // A friction angle of 0 is refused with its record, before the analysis.
        {"cemented silt without friction", false, "Loading STATIC\n", "1\n15 0 110\n60 500 0 0 0\n60 500 0 0 0\n",
         10000, 199, ""},
        {"hybrid SI", true, "Loading STATIC\n", "2\n9 0 6\n9 12 0 0\n9 12 0 0\n16 6 33\n10 25000\n10 25000\n", 5, 0,
         "p-y Curve Computed Using the Hybrid Model for Liquefied Sand"},
    };
    // The liquefied sands lie over an elastic subgrade here (alone: test_unit_transcriptions.cpp).
    for (const Run_Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(Input(c.si, c.loading, c.layers, c.shear));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << r.report;
        if (c.status <= 0) {
            EXPECT_NE(r.report.find(c.heading), std::string::npos);
            EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 17u);
            EXPECT_EQ(Plot_Records(r.plot, "Line 10(").size(), 101u);
            EXPECT_EQ(r.report.find("Not-a-Number"), std::string::npos);
        }
    }
}

// A friction angle typed 330 for 33 (or any value no soil can have) stops the run at its
// record with an input error, instead of an analysis of a soil whose tangent is negative;
// values the criteria give a meaning to, and angles only unusual, still run (the latter
// with the criteria's warnings for 20 to 48 degrees).
TEST(Soil_Model_Runs, ImpossibleValuesStopAtTheirRecordAndMeaningfulOnesRun) {
    const struct {
        const char* what;
        bool si;
        const char* layers;
        double shear;
        int status;           // 0: a normal end; 1: a normal end, with or without warnings
        const char* problem;  // for an input error
    } cases[] = {
        {"API sand, 330 for 33", false, "1\n7 0 110\n110 33 0\n110 330 0\n", 10000, 199,
         "Problem:  The friction angle at the bottom of soil layer 1, 330 on line 33 of the input file, is not above "
         "0 and below 90 degrees."},
        {"sand, 330 for 33", false, "1\n6 0 110\n110 330 0\n110 33 0\n", 10000, 199,
         "The friction angle at the top of soil layer 1, 330 on line 32"},
        {"cemented silt SI, 300 for 30", true, "1\n15 0 33\n9 25 30 0 0\n9 25 300 0 0\n", 50, 199,
         "The friction angle at the bottom of soil layer 1, 300 on line 33"},
        {"massive rock, GSI 500", false, "1\n13 0 110\n150 2000 35 0.25 500 1E6 0\n150 2000 35 0.25 50 1E6 0\n",
         10000, 199, "The GSI at the top of soil layer 1, 500 on line 32"},
        {"API sand, default k", false, "1\n7 0 110\n110 33 0\n110 33 0\n", 10000, 0, ""},
        {"API sand, 50 degrees", false, "1\n7 0 110\n110 50 0\n110 50 0\n", 10000, -303, ""},
        {"sand, 15 degrees", false, "1\n6 0 110\n110 15 0\n110 15 0\n", 10000, -302, ""},
        {"soft clay, default epsilon-50", false, "1\n1 0 110\n110 500 0\n110 1000 -1\n", 10000, 1, ""},
        {"hybrid SI, residual strength from the blow count", true,
         "2\n9 0 6\n9 12 -1 0\n9 12 0 0\n16 6 33\n10 25000\n10 25000\n", 5, 0, ""},
        {"massive rock, rock-mass modulus from GSI", false,
         "1\n13 0 110\n150 2000 35 0.25 50 1E6 0\n150 2000 35 0.25 50 1E6 0\n", 10000, 1, ""},
        // At the edges, as the README's tables say: a cemented silt does not warn of its angle,
        // the criteria refuse a Poisson's ratio of 0 or 0.5, and a weak rock of no strength at
        // its top unless a layer lies above it.
        {"cemented silt, 19.9 degrees", false, "1\n15 0 110\n60 500 19.9 0 0\n60 500 48.1 0 0\n", 10000, 0, ""},
        {"massive rock, Poisson's ratio 0", false,
         "1\n13 0 110\n150 2000 35 0 50 1E6 0\n150 2000 35 0 50 1E6 0\n", 10000, 185, ""},
        {"massive rock, Poisson's ratio 0.5", false,
         "1\n13 0 110\n150 2000 35 0.5 50 1E6 0\n150 2000 35 0.5 50 1E6 0\n", 10000, 186, ""},
        {"weak rock, no strength at the ground", false,
         "1\n10 0 110\n130 0 5E4 60 5E-4\n130 1000 5E4 60 5E-4\n", 10000, 162, ""},
        {"weak rock, no strength under a clay", false,
         "2\n1 0 10\n110 500 0.01\n110 500 0.01\n10 10 110\n130 0 5E4 60 5E-4\n130 1000 5E4 60 5E-4\n", 10000,
         1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(Input(c.si, "Loading STATIC\n", c.layers, c.shear));
        ASSERT_TRUE(r.completed);
        if (c.status == 1) {
            EXPECT_LE(r.status, 0) << r.report;
        } else {
            EXPECT_EQ(r.status, c.status) << r.report;
        }
        if (c.status == 199) {
            EXPECT_NE(r.report.find(c.problem), std::string::npos) << r.report;
            EXPECT_EQ(r.report.find("Soil and Rock Layering Information"), std::string::npos);
        }
    }
}

// A Piedmont layer runs with the test of its bottom record at both ends, whatever its top
// record names: the same nodes as a layer that names that test in both records, the echo
// naming it, and warning -363 for the top record that names another; the value analysed
// at the top is checked in that record too.
TEST(Soil_Model_Runs, PiedmontLayerRunsWithTheTestOfItsBottomRecord) {
    const auto run = [](const char* top, const char* bottom) {
        const std::string layers = std::string("1\n12 0 110\n110 ") + top + "\n110 " + bottom + "\n";
        return Run_Lgo(Input(false, "Loading STATIC\n", layers, 10000));
    };
    const Lgo_Result mixed = run("1 15 0 4000 0", "3 30 0 8000 0");
    const Lgo_Result dilatometer = run("3 15 0 4000 0", "3 30 0 8000 0");
    const Lgo_Result spt = run("1 15 0 4000 0", "1 30 0 8000 0");
    ASSERT_TRUE(mixed.completed && dilatometer.completed && spt.completed);
    EXPECT_EQ(mixed.status, -363) << mixed.report;
    EXPECT_EQ(dilatometer.status, 0) << dilatometer.report;
    EXPECT_EQ(Plot_Records(mixed.plot, "Line 10("), Plot_Records(dilatometer.plot, "Line 10("));
    EXPECT_NE(Plot_Records(mixed.plot, "Line 10("), Plot_Records(spt.plot, "Line 10("));
    EXPECT_NE(mixed.report.find("   The type of field test is the Dilatometer Test (DMT)\n"
                                "   Dilatometer modulus at top of layer                 =        4000. psi\n"),
              std::string::npos)
        << mixed.report;
    EXPECT_NE(mixed.report.find("names the Standard Penetration Test (SPT) in its top record on line 32 and the "
                                "Dilatometer Test (DMT) in its bottom record on line 33."),
              std::string::npos);

    // A negative dilatometer modulus under the SPT of the top record was analysed (runtime error 9).
    const Lgo_Result negative = run("1 15 0 -4000 0", "3 30 0 8000 0");
    ASSERT_TRUE(negative.completed);
    EXPECT_EQ(negative.status, 199) << negative.report;
    EXPECT_NE(negative.report.find("The dilatometer modulus at the top of soil layer 1, -4000 on line 32"),
              std::string::npos);
}

// p of the two user curves of the US case at deflection y and depth x (inches).
double User_Curve_p(double y, double x) {
    const auto on = [y](const double(&ys)[4], const double(&ps)[4]) {
        if (y >= ys[3]) return ps[3];
        int k = 1;
        while (y > ys[k]) ++k;
        return ps[k - 1] + (y - ys[k - 1]) * (ps[k] - ps[k - 1]) / (ys[k] - ys[k - 1]);
    };
    const double ys[4] = {0, 0.1, 1, 10}, top[4] = {0, 100, 500, 800}, bottom[4] = {0, 1000, 5000, 8000};
    return on(ys, top) + x / 1320.0 * (on(ys, bottom) - on(ys, top));
}

// p of the cemented silt of the US case (c 500 psf, phi 30, 60 pcf, k 270 pci, b 24 in,
// level ground, static) at deflection y and depth x (inches), from the criterion's
// formulas: the sand-like wedge and flow, the clay-like cohesive part, the three shapes.
double Cemented_Silt_p(double y, double x) {
    const double pi = 3.141592653589793, b = 24.0, c = 500.0 / 144.0, gamma = 60.0 / 1728.0;
    const double phi = pi / 6.0, alpha = phi / 2.0, beta = pi / 4.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(std::tan(pi / 4.0 - phi / 2.0), 2);
    const double tb = std::tan(beta), tbp = std::tan(beta - phi), tp = std::tan(phi), ta = std::tan(alpha);
    const double pst = gamma * x *
                       (x * K0 * tp * std::sin(beta) / (std::cos(alpha) * tbp) + tb / tbp * (b + x * tb * ta) +
                        x * K0 * tb * (tp * std::sin(beta) - ta) - Ka * b);
    const double psd = b * gamma * x * (Ka * (std::pow(tb, 8) - 1.0) + K0 * tp * std::pow(tb, 4));
    const double pphi = std::fmin(pst, psd);
    const double pc = std::fmin(c * b * (3.0 + gamma * x / c + 0.5 * x / b), 9.0 * c * b);
    const double R[10] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6};
    const double As[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    double A = 0.88;
    for (int i = 1; i < 10; ++i)
        if (x / b <= R[i]) {
            A = As[i - 1] + (x / b - R[i - 1]) * (As[i] - As[i - 1]) / (R[i] - R[i - 1]);
            break;
        }
    const double kx = 270.0 * x, yu = 3.0 * b / 80.0, ym = b / 60.0;
    const double pm = 1.5 * pphi + pc, pu = A * pphi + pc;
    if (kx == 0.0) return 0.0;
    const double m = (pu - pm) / (yu - ym), n = pm / (std::fabs(m) * ym), C = pm / std::pow(ym, 1.0 / n);
    const double yk = std::pow(C / kx, n / (n - 1.0)), ymu = (pm - m * ym) / (kx - m), yur = pu / kx;
    if (ym <= ymu && ymu < yu && yur < yu) return y < ymu ? kx * y : y < yu ? kx * ymu + m * (y - ymu) : pu;
    if (yur >= yu) return y < yur ? kx * y : pu;
    EXPECT_TRUE(0.0 <= yk && yk < ym);
    if (y < yk) return kx * y;
    if (y <= ym) return C * std::pow(y, 1.0 / n);
    return y <= yu ? pm + m * (y - ym) : pu;
}

TEST(Soil_Model_Runs, ConvergedNodalReactionsLieOnTheCriterion) {
    struct Case {
        const char* what;
        const char* layers;
        double (*p)(double y, double x);
    };
    const Case cases[] = {
        {"user curves", "1\n17 0 110\n60 4\n0 0\n0.1 100\n1 500\n10 800\n60 4\n0 0\n0.1 1000\n1 5000\n10 8000\n",
         User_Curve_p},
        {"Piedmont", "1\n12 0 110\n110 1 20 0 0 0\n110 1 20 0 0 0\n",
         [](double y, double) {
             const double Esi = 440.0, b = 24.0, yA = 0.024, yB = 0.9;
             if (y < yA) return Esi * b * y;
             if (y < yB) return Esi * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
             return 0.00811202840151955 * Esi * b * b;
         }},
        {"cemented silt", "1\n15 0 110\n60 500 30 0 0\n60 500 30 0 0\n", Cemented_Silt_p},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(Input(false, "Loading STATIC\n", c.layers, 30000));
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.status, 0) << r.report;
        const auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), 101u);
        int checked = 0;
        for (const auto& n : nodes) {
            const double x = n[0], y = n[1], p = n[4];
            if (std::fabs(y) < 1e-4) continue;  // where the tolerance is as large as the deflection
            const double expected = -std::copysign(c.p(std::fabs(y), x), y);
            EXPECT_NEAR(p, expected, 2e-3 * std::fabs(expected) + 1e-6) << "x " << x << " y " << y;
            ++checked;
        }
        EXPECT_GT(checked, 20);
    }
}

}  // namespace
}  // namespace varek::test
