// Whole runs of the moment-curvature analysis of a 36 in drilled shaft and a 24 in
// steel pipe. Expected values come from a fine-grid strain-compatibility integration
// of the same material laws (concrete cracked through in tension, bars elastic-
// perfectly plastic displacing their concrete) and from closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "integration/run_output.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {
namespace {

// Twelve bars of 1.128 in (1.00 sq. in.) on a ring under 3 in of cover, f'c 4 ksi,
// fy 60 ksi, Es 29000 ksi.
const char* const k_Shaft_Records =
    "1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n";

// The same shaft in SI units (dimensions in mm, stresses in kPa).
const char* const k_Shaft_Records_SI =
    "1\n18.288\n0\n914.4\n27579.03\n19.05\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
    "Rebar in circle\n413685.44\n199947961\n12\n1\n28.6512\n645.16\n76.2\n0\n";

// A 24 in pipe with a 0.5 in wall, Fy 36 ksi, E 29000 ksi.
const char* const k_Pipe_Records = "4\n60\n0\n24\n0.5\n36000\n29000000\n";

std::string EI_Only_Input(const std::string& units, const std::string& records, const std::string& thrusts) {
    return "VAREKP9\nTITLE\nBending properties only\n\n\n\n\nOPTIONS\nUnits " + units +
           "\nComputeEIOnly YES\nUseLRFD NO\nEND OPTIONS\nSECTIONS\n1\n1\n" + records + "AXIAL THRUST LOADS\n" +
           thrusts + "END\n";
}

std::string Pile_Input(const std::string& records, const std::string& loading) {
    return "VAREKP9\nTITLE\n36-in shaft in soft clay\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.0001\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           records + "SOIL LAYERS\n1\n1 0 70\n50 400 0.01\n50 1200 0.01\nLOADING\n" + loading + "END\n";
}

// The curve points (moment, EI, curvature) of curve t ("AxLd#=t") of section 1.
std::vector<std::vector<double>> Curve(const std::string& plot, int t) {
    std::vector<std::vector<double>> out;
    const std::string tag = "Sect#=1, AxLd#=" + std::to_string(t) + ",";
    for (const std::string& l : Split_Lines(plot)) {
        if (l.size() < 104 || l.compare(104, 9, "Line 5acd") != 0 || l.find(tag) == std::string::npos) continue;
        out.push_back({std::stod(l.substr(0, 15)), std::stod(l.substr(15, 15)), std::stod(l.substr(30, 15))});
    }
    return out;
}

std::string Line_With(const std::string& text, const std::string& start) {
    for (const std::string& l : Split_Lines(text))
        if (l.rfind(start, 0) == 0) return l;
    return "";
}

TEST(MC_Runs, ShaftCurvesAtThrustsKeptInTheValidRange) {
    // -800 and 5000 kips lie beyond the tensile (-720) and compressive (4139.978) capacities.
    const Lgo_Result r = Run_Lgo(
        EI_Only_Input("USCS", k_Shaft_Records, "5\n1 -800000\n2 -300000\n3 0\n4 500000\n5 5000000\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;

    // Capacities and areas by hand: Ag = pi 36^2 / 4 = 1017.876, As = 12.
    EXPECT_EQ(Line_With(r.report, "Gross Area of Shaft"),
              "Gross Area of Shaft                                    =        1018. sq. in.");
    EXPECT_EQ(Line_With(r.report, "Area Ratio of Steel Reinforcement"),
              "Area Ratio of Steel Reinforcement                      =         1.18 percent");
    EXPECT_NE(r.report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As    =     4139.978 kips    \n"),
              std::string::npos);
    EXPECT_NE(r.report.find("Tensile Load for Cracking of Concrete                  =     -458.502 kips    \n"),
              std::string::npos);
    EXPECT_NE(r.report.find("Nominal Axial Tensile Capacity                         =     -720.000 kips    \n"),
              std::string::npos);
    EXPECT_NE(r.report.find("The following computations were performed only for the axial thrust values in the "
                            "valid range."),
              std::string::npos);
    EXPECT_NE(r.report.find("Number of Axial Thrust Force Values Determined from Input Data = 3\n"),
              std::string::npos);
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot),
                         "    3" + std::string(99, ' ') + "Line 3d : Number of axial thrusts for EI-only computations"));
    ASSERT_EQ(r.mc_files.size(), 3u);

    struct Row {
        double thrust, Mn;
        int points;  // 0: not checked
    };
    const Row rows[] = {{-300.0, 6133.1, 0}, {0.0, 9786.3, 128}, {500.0, 14681.8, 0}};
    const auto capacities = Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(capacities.size(), 3u);
    for (int t = 1; t <= 3; ++t) {
        const Row& row = rows[t - 1];
        const auto curve = Curve(r.plot, t);
        EXPECT_NEAR(capacities[t - 1][1], row.thrust, 1e-9) << t;
        EXPECT_NEAR(capacities[t - 1][2], row.Mn, 0.005 * row.Mn) << t;
        EXPECT_EQ(capacities[t - 1][0], static_cast<double>(curve.size())) << t;
        if (row.points > 0) {
            EXPECT_EQ(static_cast<int>(curve.size()), row.points);
        }
        // The file holds the curve in in-lb.
        ASSERT_FALSE(curve.empty());
        const auto file = Split_Lines(r.mc_files[t - 1]);
        ASSERT_EQ(file.size(), curve.size()) << t;
        EXPECT_NEAR(std::stod(file[0].substr(0, 15)), 1000.0 * curve[0][0], 1e-6 * 1000.0 * curve[0][0]);
    }

    // The curve at P = 0: inc0 = 1.25e-6 / NINT(36 / 24) = 6.25e-7; the initial
    // stiffness is about 1.15 Ec Itr (the parabola's tangent is Ec / 0.85).
    const auto c0 = Curve(r.plot, 2);
    ASSERT_EQ(c0.size(), 128u);
    EXPECT_NEAR(c0[0][2], 6.25e-7, 1e-13);
    EXPECT_NEAR(c0[0][1], 3.7994e8, 0.002 * 3.7994e8);
    // Step 128 is the first whose compression-face strain reaches 0.0038.
    EXPECT_NEAR(c0[126][2], 5.14375e-4, 1e-10);
    EXPECT_NEAR(c0[127][2], 5.44375e-4, 1e-10);
    // The cracking plateau lies between fr Ig / 18 and the moment of the cracked section.
    double plateau = 0.0;
    for (std::size_t p = 1; p < c0.size(); ++p) {
        if (c0[p][0] == c0[p - 1][0]) {
            plateau = c0[p][0];
            break;
        }
    }
    EXPECT_GT(plateau, 2172.7);
    EXPECT_LT(plateau, 2645.0);

    // Summary row (I4, F22.3, F22.3, F21.8) at the strain 0.003.
    const std::string row2 = Line_With(r.report, "   2                 0.000");
    ASSERT_EQ(row2.size(), 69u) << r.report;
    EXPECT_EQ(row2.substr(48), "           0.00300000");
}

TEST(MC_Runs, SteelPipeCurveAndReport) {
    const Lgo_Result r = Run_Lgo(EI_Only_Input("USCS", k_Pipe_Records, "1\n1 0\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto c = Curve(r.plot, 1);
    // E I = 29000 pi (24^4 - 23^4) / 64; the curve stops at 5 Fy / E = 0.0062069.
    const double EI = 29000.0 * 3.141592653589793 * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0;
    ASSERT_EQ(c.size(), 94u);
    EXPECT_NEAR(c[0][1], EI, 1e-4 * EI);
    EXPECT_NEAR(c[0][1], 7.39312e7, 1e-4 * 7.39312e7);
    EXPECT_GE(c[93][2] * 12.0, 5.0 * 36.0 / 29000.0);
    EXPECT_LT(c[92][2] * 12.0, 5.0 * 36.0 / 29000.0);
    // The nominal capacity is the last moment: between My = Fy I / R and Mp = Fy Z.
    const auto cap = Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(cap.size(), 1u);
    EXPECT_EQ(cap[0][2], c[93][0]);
    EXPECT_NEAR(cap[0][2], 9874.6, 0.005 * 9874.6);
    EXPECT_GT(cap[0][2], 7648.1);
    EXPECT_LT(cap[0][2], 9942.0);

    EXPECT_EQ(Line_With(r.report, "Plastic Modulus, Z"),
              "Plastic Modulus, Z                                     =   276.166667in^3");
    EXPECT_EQ(Line_With(r.report, "Plastic Moment Capacity = Fy Z"),
              "Plastic Moment Capacity = Fy Z                         =        9942.in-kip");
    EXPECT_EQ(r.report.find("Concrete Properties:"), std::string::npos);
    EXPECT_NE(r.report.find("Definition of Run Messages:\n\n   Y = part of pipe section has yielded.\n"),
              std::string::npos);
    EXPECT_NE(r.report.find(" No.              Thrust                   Capacity    \n"), std::string::npos);
}

TEST(MC_Runs, SiShaftMatchesTheUsShaft) {
    const Lgo_Result si = Run_Lgo(EI_Only_Input("SI", k_Shaft_Records_SI, "1\n1 0\n"));
    const Lgo_Result us = Run_Lgo(EI_Only_Input("USCS", k_Shaft_Records, "1\n1 0\n"));
    ASSERT_TRUE(si.completed && us.completed);
    EXPECT_EQ(si.status, 0) << si.report;
    const auto c_si = Curve(si.plot, 1), c_us = Curve(us.plot, 1);
    ASSERT_EQ(c_si.size(), c_us.size());
    EXPECT_NEAR(c_si[0][2], 2.46063e-5, 1e-10);
    EXPECT_NEAR(c_si[0][2] * 0.0254, c_us[0][2], 1e-6 * c_us[0][2]);
    const double kNm_per_kip_in = 4.4482216152605 * 0.0254;
    const auto cap_si = Plot_Records(si.plot, "Line 4acd"), cap_us = Plot_Records(us.plot, "Line 4acd");
    ASSERT_EQ(cap_si.size(), 1u);
    EXPECT_NEAR(cap_si[0][2], 1105.7, 0.005 * 1105.7);
    EXPECT_NEAR(cap_si[0][2], cap_us[0][2] * kNm_per_kip_in, 1e-4 * cap_si[0][2]);
    EXPECT_NE(si.plot.find("Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), "
                           "Section 1, Thrust 1"),
              std::string::npos);
}

TEST(MC_Runs, ThrustsBeyondTheCapacitiesEndAPileRun) {
    struct Case {
        const char* loading;
        int status;
        const char* block;
    };
    const Case cases[] = {
        {"1\n1 1 40000 0 4200000 1\n", 224,
         "**** Runtime Error No. 24 ****\n\n"
         "Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in compression.\n"
         "          Axial thrust load                  =        4200.000 kips    \n"
         "          Nominal axial compressive capacity =        4139.978 kips    \n\n"
         "Solution: Change the properties of the section to increase the axial structural capacity.\n"},
        {"1\n1 1 40000 0 -800000 1\n", 225,
         "**** Runtime Error No. 25 ****\n\n"
         "Problem:  The axial thrust load for LRFD load case no. 1 exceeds the axial structural capacity in "
         "tension.\n"
         "          Axial thrust load              =        -800.000 kips    \n"
         "          Nominal axial tensile capacity =        -720.000 kips    \n"},
    };
    for (const Case& c : cases) {
        const Lgo_Result r = Run_Lgo(Pile_Input(k_Shaft_Records, c.loading));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_NE(r.report.find(c.block), std::string::npos) << r.report;
    }
}

// Nodal depth, deflection, moment and EI of the nodes of the last case ("Line 10(").
struct Node_Row {
    double x, y, M, EI;
};

std::vector<std::vector<Node_Row>> Case_Nodes(const std::string& plot) {
    std::vector<std::vector<Node_Row>> cases;
    for (const auto& v : Plot_Records(plot, "Line 10(")) {
        if (v.size() < 6) continue;
        if (v[0] == 0.0) cases.emplace_back();
        cases.back().push_back({v[0], v[1], v[2], v[5]});
    }
    return cases;
}

// Secant stiffness of a curve (kip units) at curvature c: M(c) / c, or EI(1) below phi(1).
double Secant_EI(const std::vector<std::vector<double>>& curve, double c) {
    if (c <= curve[0][2]) return curve[0][1];
    for (std::size_t p = 1; p < curve.size(); ++p) {
        if (c <= curve[p][2]) {
            const double M = curve[p - 1][0] + (curve[p][0] - curve[p - 1][0]) * (c - curve[p - 1][2]) /
                                                   (curve[p][2] - curve[p - 1][2]);
            return M / c;
        }
    }
    return curve.back()[0] / c;
}

TEST(MC_Runs, PileNodesTakeTheirStiffnessFromTheCurves) {
    const Lgo_Result r = Run_Lgo(Pile_Input(k_Shaft_Records, "2\n1 1 40000 0 0 1\n2 1 40000 0 500000 1\n"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto curve1 = Curve(r.plot, 1), curve2 = Curve(r.plot, 2);
    ASSERT_FALSE(curve1.empty());
    ASSERT_FALSE(curve2.empty());
    const auto cases = Case_Nodes(r.plot);
    ASSERT_EQ(cases.size(), 2u);
    ASSERT_EQ(cases[0].size(), 101u);

    // Head (free, no moment) and tip: the initial stiffness, in lb-in^2.
    for (int k = 0; k < 2; ++k) {
        const auto& curve = k == 0 ? curve1 : curve2;
        EXPECT_NEAR(cases[k].front().EI, 1000.0 * curve[0][1], 1e-6 * 1000.0 * curve[0][1]) << k;
        EXPECT_NEAR(cases[k].back().EI, 1000.0 * curve[0][1], 1e-6 * 1000.0 * curve[0][1]) << k;
    }

    // The node of largest moment in case 1 has cracked: M(phi) / phi of curve 1 at its curvature.
    const auto& n = cases[0];
    std::size_t b = 1;
    for (std::size_t i = 1; i + 1 < n.size(); ++i)
        if (std::fabs(n[i].M) > std::fabs(n[b].M)) b = i;
    const double h = n[1].x - n[0].x;
    const double c = std::fabs(n[b + 1].y - 2.0 * n[b].y + n[b - 1].y) / (h * h);
    EXPECT_GT(std::fabs(n[b].M) / 1000.0, 2645.0);  // beyond the cracking plateau
    const double expected = 1000.0 * Secant_EI(curve1, c);
    EXPECT_LT(expected, 0.9 * 1000.0 * curve1[0][1]);
    EXPECT_NEAR(n[b].EI, expected, 0.01 * expected);
}

// Two sections of three thrusts: section 1 writes the files named by entries 1 to 3,
// section 2 those of entries 4 to 6. A list too short for section 2's last thrust, or
// with a blank name, leaves those files out with a run message and no crash.
TEST(MC_Runs, FileNamesBySectionAndThrust) {
    std::string two = k_Shaft_Records;
    two = "2\n1\n" + two.substr(0, 2) + "30" + two.substr(4) + "2\n" + two.substr(0, 2) + "30" + two.substr(4);
    const std::string input = "VAREKP9\nTITLE\nTwo sections\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
                              "UseLRFD NO\nEND OPTIONS\nSECTIONS\n" +
                              two + "AXIAL THRUST LOADS\n3\n1 0\n2 100000\n3 200000\nEND\n";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    ASSERT_EQ(r.mc_files.size(), 6u);
    EXPECT_FALSE(r.Has_File(Mc_Name(7)));
    // Both sections are the same shaft: curve t of section 2 is curve t of section 1.
    for (int t = 0; t < 3; ++t) EXPECT_EQ(r.mc_files[3 + t], r.mc_files[t]) << t;
    EXPECT_NE(r.mc_files[0], r.mc_files[1]);

    Lgo_Call call;
    call.input_text = input;
    call.setup = [](const std::string& dir) {
        Write_Text_File(dir + "/M_vs_EI_report_names.txt",
                        Mc_Name(1) + "\n" + Mc_Name(2) + "\n" + Mc_Name(3) + "\n\n" + Mc_Name(5) + "\n");
    };
    const Lgo_Result s = Run_Lgo(call);
    ASSERT_TRUE(s.completed);
    EXPECT_EQ(s.status, 0) << s.report;
    EXPECT_TRUE(s.Has_File(Mc_Name(5)));
    EXPECT_FALSE(s.Has_File(Mc_Name(4)));
    EXPECT_FALSE(s.Has_File(Mc_Name(6)));
    EXPECT_NE(s.messages.find("No moment-curvature file was written for Section 2, Thrust 1: the list of file "
                              "names has no name for it."),
              std::string::npos)
        << s.messages;
    EXPECT_NE(s.messages.find("Section 2, Thrust 3: the list of file names has no name for it."), std::string::npos);
}

// A named moment-curvature file that cannot be created, or cannot take its lines (the
// device /dev/full refuses every write, as a full disk does), ends the run with runtime
// error 18 naming it; the second curve's file is not started.
TEST(MC_Runs, FileThatCannotBeWrittenEndsTheRun) {
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {
        {"no-such-folder/mc.txt", "could not be created:"},
        {"/dev/full", "could not be written completely:"},
    };
    for (const auto& c : cases) {
        Lgo_Call call;
        call.input_text = EI_Only_Input("USCS", k_Shaft_Records, "2\n1 0\n2 100000\n");
        const std::string name = c.name;
        call.setup = [name](const std::string& dir) {
            Write_Text_File(dir + "/M_vs_EI_report_names.txt", name + "\n" + Mc_Name(2) + "\n");
        };
        const Lgo_Result r = Run_Lgo(call);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 218) << c.name;
        const std::string problem =
            std::string("Problem:  The moment-curvature file ") + c.problem + "\n          \"" + c.name + "\"\n";
        for (const std::string* text : {&r.standard_error, &r.report, &r.messages})
            EXPECT_NE(text->find("**** Runtime Error No. 18 ****\n\n" + problem), std::string::npos) << *text;
        EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 18."), std::string::npos);
        EXPECT_FALSE(r.Has_File(Mc_Name(2)));
    }
}

// Bending properties only, where the sections keep different numbers of thrusts: a 48 in
// shaft keeps 0, 1000 and 2000 kips, a 24 in shaft with six bars (Pn = 0.85 x 4 x
// (452.39 - 6) + 60 x 6 = 1877.7 kips) only the first two. Each of the five curves gets
// a file of its own, section by section.
TEST(MC_Runs, SectionsKeepingFewerThrustsStillNameOneFilePerCurve) {
    const std::string shaft48 = "1\n60\n0\n48\n4000\n0.75\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section "
                                "Above\nRebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n";
    const std::string shaft24 = "1\n60\n0\n24\n4000\n0.75\nUse default concrete tensile strength\n"
                                "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section "
                                "Above\nRebar in circle\n60000\n29000000\n6\n1\n1.128\n1.0\n3\n0\n";
    const std::string input = "VAREKP9\nTITLE\nTwo shafts\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
                              "UseLRFD NO\nEND OPTIONS\nSECTIONS\n2\n1\n" +
                              shaft48 + "2\n" + shaft24 +
                              "AXIAL THRUST LOADS\n3\n1 0\n2 1000000\n3 2000000\nEND\n";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;
    const auto capacities = Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(capacities.size(), 5u);
    ASSERT_EQ(r.mc_files.size(), 5u);
    EXPECT_FALSE(r.Has_File(Mc_Name(6)));
    EXPECT_EQ(r.messages.find("No moment-curvature file"), std::string::npos) << r.messages;

    // File e holds curve e of "Line 4acd" (sections in order): its point count and its
    // first moment, in in-lb.
    const auto points = Plot_Records(r.plot, "Line 5acd");
    std::size_t first_point = 0;
    for (std::size_t e = 0; e < 5; ++e) {
        SCOPED_TRACE(e + 1);
        const auto n = static_cast<std::size_t>(capacities[e][0]);
        const auto file = Split_Lines(r.mc_files[e]);
        ASSERT_EQ(file.size(), n);
        ASSERT_LT(first_point, points.size());
        const double M = 1000.0 * points[first_point][0];
        EXPECT_NEAR(std::stod(file[0].substr(0, 15)), M, 1e-7 * std::fabs(M));
        first_point += n;
    }
    EXPECT_EQ(capacities[2][1], 2000.0);  // the 48 in shaft at 2000 kips is kept
    EXPECT_EQ(capacities[4][1], 1000.0);
}

// A section without computed curves still takes its entries: the shaft below a 10 ft
// elastic section of a pile with two thrusts writes entries 3 and 4, as it always did.
TEST(MC_Runs, SectionWithoutCurvesKeepsItsNameEntries) {
    const std::string elastic = "11\n10\n2\n29000000\n36\n36\n1017.9\n1017.9\n82448\n82448\n";
    std::string shaft = k_Shaft_Records;
    shaft.replace(0, 5, "1\n50\n");  // 50 ft below the elastic 10 ft
    std::string input = Pile_Input(shaft, "2\n1 1 40000 0 0 1\n2 1 40000 0 500000 1\n");
    const std::string one = "SECTIONS\n1\n1\n";
    input.replace(input.find(one), one.size(), "SECTIONS\n2\n1\n" + elastic + "2\n");
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_FALSE(r.Has_File(Mc_Name(1)));
    EXPECT_FALSE(r.Has_File(Mc_Name(2)));
    EXPECT_TRUE(r.Has_File(Mc_Name(3)));
    EXPECT_TRUE(r.Has_File(Mc_Name(4)));
    EXPECT_FALSE(r.Has_File(Mc_Name(5)));
}

// Record layouts: the file line of 1234.5 kip-in at 2.0e-5 rad/in (two ES15.8 fields
// in in-lb) and "Line 4acd" (I5, 10X, 2ES15.7, comment from column 105).
TEST(MC_Runs, RecordLayouts) {
    EXPECT_EQ(fmt::Sci(15, 8, 1234.5 * 1000.0) + fmt::Sci(15, 8, 2.0e-5), " 1.23450000E+06 2.00000000E-05");
    const Lgo_Result r = Run_Lgo(EI_Only_Input("USCS", k_Shaft_Records, "1\n1 0\n"));
    ASSERT_TRUE(r.completed);
    const std::string line = Line_With(r.plot, "  128          ");
    ASSERT_GE(line.size(), 104u) << r.plot;
    EXPECT_EQ(line.substr(15, 15), "  0.0000000E+00");
    EXPECT_EQ(line.substr(45, 59), std::string(59, ' '));
    EXPECT_EQ(line.substr(104), "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
                                "Section 1, Thrust 1");
    const auto file = Split_Lines(r.mc_files.at(0));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file[0].size(), 30u);
    EXPECT_EQ(file[0].substr(15), " 6.25000000E-07");
}

// An under-reinforced shaft (six bars of 0.2 sq. in.) runs out of its 150 points
// before the strain 0.003: -305 at thrusts of 0 and more, in the full report only;
// -355 for the positive thrust, whose capacity is then its last moment.
TEST(MC_Runs, WarningsOfCurvesThatEndEarly) {
    const std::string records =
        "1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
        "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
        "Rebar in circle\n60000\n29000000\n6\n1\n0.5\n0.2\n3\n0\n";
    for (const bool summary_only : {false, true}) {
        std::string input = EI_Only_Input("USCS", records, "2\n1 0\n2 1000\n");
        if (summary_only) input.replace(input.find("END OPTIONS"), 0, "PrintSummaryOnly YES\n");
        const Lgo_Result r = Run_Lgo(input);
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, summary_only ? -355 : -300) << r.report;
        EXPECT_EQ(r.report.find("Axial Thrust Force =") == std::string::npos, summary_only);
        EXPECT_EQ(r.report.find("Warning: 150 values were calculated") == std::string::npos, summary_only);
        const auto cap = Plot_Records(r.plot, "Line 4acd");
        ASSERT_EQ(cap.size(), 2u);
        EXPECT_EQ(cap[1][0], 150.0);
        const auto c = Curve(r.plot, 2);
        ASSERT_EQ(c.size(), 150u);
        EXPECT_EQ(cap[1][2], c[148][0]);  // the moment of step n - 1, below the strain 0.003
    }
}

}  // namespace
}  // namespace varek::test
