// Whole runs of bending properties only: the section driver called by the run,
// with the input converted to internal units, writes the curves of elastic and
// elastic-plastic sections on the plot-data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {
namespace {

// The three numbers of the curve-point records of one kind ("Line 5f", "Line 5e").
std::vector<std::vector<double>> Point_Records(const std::string& plot, const std::string& kind) {
    std::vector<std::vector<double>> found;
    for (const std::string& line : Channel_Capture::Lines(plot)) {
        if (line.size() <= 104 || line.compare(104, kind.size() + 1, kind + " ") != 0) continue;
        std::istringstream in(line.substr(0, 104));
        std::vector<double> v(3);
        in >> v[0] >> v[1] >> v[2];
        found.push_back(v);
    }
    return found;
}

std::string Bending_Only_Input(const std::string& units, const std::string& section_records,
                               const std::string& thrusts) {
    return "VAREKP9\nTITLE\nBending properties only\n\n\n\n\nOPTIONS\nUnits " + units +
           "\nComputeEIOnly YES\nUseLRFD NO\nEND OPTIONS\nSECTIONS\n1\n1\n" + section_records +
           "AXIAL THRUST LOADS\n" + thrusts + "END\n";
}

// A 24 in steel pipe with a 0.5 in wall, 100 ft long: I = 2549.35 in^4, E = 29e6 psi,
// Mp = 36 ksi x Z = 9.942e6 in-lb; thrusts of 0 and 100 kips (given in pounds).
const char* const k_Pipe_Records =
    "12\n100\n300000\n300000\n3\n29000000\n9942000\n9942000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n";

TEST(Section_Runs, ElasticPlasticPipeCurveThroughTheRun) {
    const Lgo_Result r = Run_Lgo(Bending_Only_Input("USCS", k_Pipe_Records, "2\n1 100000\n2 0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    const auto points = Point_Records(r.plot, "Line 5f");
    ASSERT_EQ(points.size(), 300u) << r.plot;
    // Point 100: the yield curvature Mp / (E I) and the plastic moment, in kip units.
    const double EI = 29.0e6 * 2549.35;
    EXPECT_NEAR(points[99][0], 9942.000, 1e-3);
    EXPECT_NEAR(points[99][1], EI / 1000.0, EI / 1000.0 * 1e-7);
    EXPECT_NEAR(points[99][2], 9.942e6 / EI, 1e-10);
    EXPECT_NEAR(points[99][2], 1.34476e-4, 1e-9);
    // Every thrust gets the same curve.
    EXPECT_EQ(points[249], points[99]);
    EXPECT_NE(r.report.find("Moment-curvature properties were derived from elastic-plastic section properties"),
              std::string::npos);
    EXPECT_NE(r.messages.find("Completed computing elastic-plastic stiffness of Section 1"), std::string::npos);
}

TEST(Section_Runs, ElasticSectionInSiUnits) {
    // Circular elastic pile: E = 2.0e8 kPa, I = 4.0e-3 m^4 given in mm^4 (4.0e9).
    const std::string records =
        "11\n30\n2\n200000000\n600\n600\n282743.3\n282743.3\n4000000000\n4000000000\n";
    const Lgo_Result r = Run_Lgo(Bending_Only_Input("SI", records, "1\n1 0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto points = Point_Records(r.plot, "Line 5e");
    ASSERT_EQ(points.size(), 150u) << r.plot;
    EXPECT_NEAR(points[0][1], 8.0e5, 1e-2);         // E I in kN-m^2
    EXPECT_NEAR(points[0][0], 10.0 * 8.0e5, 1e-1);  // moment at curvature 10
    EXPECT_NEAR(points[0][2], 10.0, 1e-12);
}

// A pile run with nonlinear bending stiffness: the pipe above, free head, in an
// elastic subgrade of 100 pci, loaded past its plastic moment (an elastic pile
// would carry about 1.2e7 in-lb). The nodes that reach Mp soften to Mp / curvature,
// so no node carries more than the plastic moment and the hinge carries exactly it.
TEST(Section_Runs, ElasticPlasticPileFormsAPlasticHinge) {
    const std::string input =
        "VAREKP9\nTITLE\nPlastic hinge\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
        "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
        "ConvergenceTolerance\n0.00001\nPrintPYCurves NO\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
        "SECTIONS\n1\n1\n" +
        std::string(k_Pipe_Records) +
        "SOIL LAYERS\n1\n16 0 100\n50 100\n50 100\nLOADING\n1\n1 1 350000 0 0 1\nEND\n";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.messages;

    const double Mp = 9.942e6, EI_elastic = 29.0e6 * 2549.35;
    int hinges = 0;
    int nodes = 0;
    for (const std::string& line : Channel_Capture::Lines(r.plot)) {
        if (line.size() <= 104 || line.compare(104, 8, "Line 10(") != 0) continue;
        ++nodes;
        std::istringstream in(line.substr(0, 104));
        double x = 0, y = 0, M = 0, V = 0, p = 0, EI = 0;
        in >> x >> y >> M >> V >> p >> EI;
        EXPECT_LE(std::fabs(M), Mp * (1.0 + 1e-4)) << "depth " << x;
        if (EI < 0.5 * EI_elastic) {
            ++hinges;
            EXPECT_NEAR(std::fabs(M), Mp, Mp * 1e-4) << "depth " << x;
        } else {
            EXPECT_NEAR(EI, EI_elastic, EI_elastic * 1e-7) << "depth " << x;
        }
    }
    EXPECT_EQ(nodes, 101);
    EXPECT_GE(hinges, 1);
}

// The plastic moment along an elastic-plastic section is the top's scaled by the elastic
// section modulus: a bottom value entered that differs from it by more than 0.1 % is read,
// warned of (-364) and shown beside the value analysed; a value that agrees (equal, or a
// taper's within 0.1 %) runs as before. Either way the value entered takes no part.
TEST(Section_Runs, BottomPlasticMomentNotAnalysedIsWarnedOf) {
    const double Mp = 9.942e6, I_top = 2549.35;
    // A pipe tapering from 24 to 30 in with a 0.5 in wall: at its bottom the section
    // modulus gives Mp (I / c) at the bottom over (I / c) at the top.
    const double I_bottom = M_PI / 64.0 * (std::pow(30.0, 4) - std::pow(29.0, 4));
    const double Mp_taper = Mp / (I_top / 12.0) * (I_bottom / 15.0);
    const auto pipe = [&](double bottom_mp, bool taper) {
        std::ostringstream records;
        records.precision(10);
        records << "12\n100\n300000\n300000\n3\n29000000\n9942000\n" << bottom_mp << "\n24\n"
                << (taper ? 30.0 : 24.0) << "\n0.5\n0.5\n36.91\n36.91\n2549.35\n" << (taper ? I_bottom : I_top)
                << "\n";
        return "VAREKP9\nTITLE\nPlastic hinge\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
               "NumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
               "ConvergenceTolerance\n0.00001\nEND OPTIONS\nSECTIONS\n1\n1\n" +
               records.str() + "SOIL LAYERS\n1\n16 0 100\n50 100\n50 100\nLOADING\n1\n1 1 350000 0 0 1\nEND\n";
    };
    struct Case {
        const char* what;
        std::string input;
        bool taper;
        const char* written;  // the bottom value as the warning quotes it; nullptr: no warning
        std::string used;     // the value analysed at the bottom
    };
    const Case cases[] = {
        {"equal", pipe(Mp, false), false, nullptr, ""},
        {"a taper within 0.1 %", pipe(Mp_taper * 1.0009, true), true, nullptr, ""},
        {"one diameter, 662800 entered", pipe(662800.0, false), false, "662800", "9.9420E+06"},
        {"a taper, the top's entered", pipe(Mp, true), true, "9942000", fmt::Sci(0, 4, Mp_taper)},
    };
    std::string plots[2];  // of the first run of each geometry
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(c.input);
        ASSERT_TRUE(r.completed);
        if (plots[c.taper].empty())
            plots[c.taper] = r.plot;
        else
            EXPECT_EQ(r.plot, plots[c.taper]);  // the same results whatever the bottom value
        const auto report = Channel_Capture::Lines(r.report);
        const auto entered = std::find_if(report.begin(), report.end(), [](const std::string& l) {
            return l.rfind("   Plastic Moment Capacity at Bottom ", 0) == 0;
        });
        ASSERT_NE(entered, report.end());
        const bool analysed_line = entered[1].rfind("   Plastic Moment Capacity Analysed at Bottom ", 0) == 0;
        if (c.written == nullptr) {
            EXPECT_EQ(r.status, 0) << r.messages;
            EXPECT_FALSE(analysed_line) << entered[1];
            EXPECT_EQ(r.messages.find("Warning"), std::string::npos) << r.messages;
            continue;
        }
        EXPECT_EQ(r.status, -364) << r.messages;
        ASSERT_TRUE(analysed_line) << entered[1];
        EXPECT_NEAR(std::stod(entered[1].substr(57, 12)), std::stod(c.used), 1e-4 * std::stod(c.used));
        const std::string warning = "The plastic moment at the bottom of section 1, " + std::string(c.written) +
                                    " on line 31 of the input file, is not the one analysed there: " + c.used +
                                    " in-lb, the plastic moment at its top, 9.9420E+06 in-lb, scaled by the elastic "
                                    "section modulus at its bottom.";
        EXPECT_NE(r.messages.find("**** Warning - Possible Input Data Error ****\n" + warning), std::string::npos)
            << r.messages;
        // The summary: the count, the kind's text once, then the line of the section.
        const auto count = std::find(report.begin(), report.end(), "The following warning was reported 1 time");
        ASSERT_NE(count, report.end());
        EXPECT_EQ(count[5], "The plastic moment entered at the bottom of an elastic-plastic section is not the");
        EXPECT_NE(std::find(count, report.end(), warning), report.end());
    }
}

}  // namespace
}  // namespace varek::test
