// The bundled examples run cleanly from their first token to their status code: each
// ends as the last line of its title says, with outputs that hold only finite numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "integration/run_output.hpp"

namespace varek::test {
namespace {

std::string Example(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + name);
}

TEST(Examples_Run, UsSoftClayExample) {
    const Lgo_Result r = Run_Lgo(Example("example.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto messages = Split_Lines(r.messages);
    EXPECT_TRUE(Has_Line(messages, "Completed Analysis for Load Case 2"));
    EXPECT_TRUE(Has_Line(messages, "The analysis ended normally. "));
    // Two printed curves (5 ft and 10 ft), 17 points each.
    EXPECT_TRUE(Has_Line(Split_Lines(r.plot), "    2" + std::string(99, ' ') + "Line 6 : number of output p-y curves"));
    EXPECT_EQ(Plot_Records(r.plot, "Line 8(").size(), 34u);
}

TEST(Examples_Run, SiElasticSubgradeExample) {
    const Lgo_Result r = Run_Lgo(Example("si_elastic_subgrade.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. "));

    // The elastic subgrade's printed curve is the straight line p = k b y, up to 0.2 b.
    const double k = 25000.0, b = 0.6;
    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_EQ(points.size(), 17u) << r.plot;
    for (const auto& pt : points) EXPECT_NEAR(pt[1], k * b * pt[0], 1e-6 * k * b * 0.2 * b);
    EXPECT_NEAR(points.back()[0], 0.2 * b, 1e-9);

    // Same pile and soil as the SI reference pile, 30 m long: about 1.74 mm at the head.
    const auto iterations = Iteration_Lines(r.messages);
    ASSERT_FALSE(iterations.empty());
    EXPECT_NEAR(iterations.back().y_top, 1.7417e-3, 1.7417e-3 * 1e-3);
}

TEST(Examples_Run, UsDrilledShaftExample) {
    const Lgo_Result r = Run_Lgo(Example("us_drilled_shaft.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. "));
    // One curve per case thrust, each with its moment-curvature file.
    EXPECT_EQ(Plot_Records(r.plot, "Line 4acd").size(), 2u);
    EXPECT_EQ(r.mc_files.size(), 2u);
}

// Every input of examples/, found on disk, so that a new example is run without a line here.
std::vector<std::string> Example_Names() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(std::string(VAREK_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".inp") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The status the fifth title line promises: "Ends normally." is 0, "Ends with warning -N."
// is -N (the run's warning result: the one kind of warning counted, -300 for several).
// Nothing when the title does not end in one of the two forms.
std::optional<int> Promised_Status(const std::string& input) {
    const std::vector<std::string> lines = Split_Lines(input);
    const auto title = std::find(lines.begin(), lines.end(), "TITLE");
    if (lines.end() - title < 6) return std::nullopt;
    std::string last = title[5];
    while (!last.empty() && (last.back() == ' ' || last.back() == '\r')) last.pop_back();
    if (last == "Ends normally.") return 0;
    const std::string form = "Ends with warning -";
    if (last.rfind(form, 0) != 0 || last.back() != '.') return std::nullopt;
    const std::string digits = last.substr(form.size(), last.size() - form.size() - 1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return -std::stoi(digits);
}

TEST(Examples_Run, TheTitleFormIsReadAsWritten) {
    const std::string head = "VAREKP9\nTITLE\none\ntwo\nthree\nfour\n";
    EXPECT_EQ(Promised_Status(head + "Ends normally.\nOPTIONS\n"), 0);
    EXPECT_EQ(Promised_Status(head + "Ends with warning -356.  \r\nOPTIONS\n"), -356);
    EXPECT_EQ(Promised_Status(head + "Ends with warning -300.\n"), -300);
    EXPECT_EQ(Promised_Status(head + "\nOPTIONS\n"), std::nullopt);
    EXPECT_EQ(Promised_Status(head + "Ends with warning 356.\n"), std::nullopt);
    EXPECT_EQ(Promised_Status(head + "Ends with warning -.\n"), std::nullopt);
    EXPECT_EQ(Promised_Status(head + "Ends normally\n"), std::nullopt);
    EXPECT_EQ(Promised_Status("VAREKP9\nTITLE\none\n"), std::nullopt);
}

class Every_Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Every_Example, EndsAsItsTitleSaysWithFiniteOutputs) {
    const std::string input = Example(GetParam());
    const std::optional<int> promised = Promised_Status(input);
    ASSERT_TRUE(promised.has_value())
        << "the fifth title line must be \"Ends normally.\" or \"Ends with warning -N.\"";
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, *promised) << r.report;
    EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. ")) << r.messages;
    EXPECT_EQ(Bad_Field(r.report), "") << "report";
    EXPECT_EQ(Bad_Field(r.plot), "") << "plot data";
    EXPECT_EQ(Bad_Field(r.messages), "") << "run messages";
    for (const std::string& mc : r.mc_files) EXPECT_EQ(Bad_Field(mc), "") << "moment-curvature file";
}

std::string Example_Test_Name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Examples, Every_Example, ::testing::ValuesIn(Example_Names()), Example_Test_Name);

// The number after "label =" on the first report line that begins with it.
double Report_Value(const std::string& report, const std::string& label) {
    for (const std::string& line : Split_Lines(report))
        if (line.rfind(label, 0) == 0 && line.find('=') != std::string::npos)
            return std::stod(line.substr(line.find('=') + 1));
    ADD_FAILURE() << "no line \"" << label << "\"";
    return NAN;
}

// The sloping-ground pile in US customary units and its exact transcription into SI give
// the same head deflection and largest moment.
TEST(Examples_Run, SlopingGroundInUsAndSiUnitsAgree) {
    const Lgo_Result us = Run_Lgo(Example("sloping_ground_us.inp"));
    const Lgo_Result si = Run_Lgo(Example("sloping_ground_si.inp"));
    ASSERT_TRUE(us.completed && si.completed);
    ASSERT_EQ(us.status, 0) << us.report;
    ASSERT_EQ(si.status, 0) << si.report;
    const double y_us = Report_Value(us.report, "Pile-head deflection"), y_si = Report_Value(si.report, "Pile-head deflection");
    const double m_us = Report_Value(us.report, "Maximum bending moment"), m_si = Report_Value(si.report, "Maximum bending moment");
    EXPECT_GT(y_us, 0.05);  // the downhill push moves the head by about a tenth of an inch
    EXPECT_NEAR(y_si, y_us * 0.0254, 1e-4 * y_si);
    EXPECT_NEAR(m_si, m_us * 0.0254 * 4.4482216152605e-3, 1e-4 * m_si);
}

// Between the two user-given p-y curves of a layer, the curve at mid-depth is their mean:
// the printed curve at 3 m of the 0-6 m layer, point by point, against the input curves.
TEST(Examples_Run, UserPyCurveAtMidDepthIsTheMeanOfTheInputCurves) {
    const Lgo_Result r = Run_Lgo(Example("user_py_curve.inp"));
    ASSERT_TRUE(r.completed);
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<double> y{0.0, 0.002, 0.005, 0.01, 0.03, 0.1};
    const std::vector<double> p_top{0.0, 15.0, 30.0, 45.0, 60.0, 60.0};
    const std::vector<double> p_bottom{0.0, 150.0, 280.0, 400.0, 520.0, 540.0};
    const auto p_of = [&y](const std::vector<double>& p, double at) {
        std::size_t k = 1;
        while (k + 1 < y.size() && y[k] < at) ++k;
        return p[k - 1] + (p[k] - p[k - 1]) * (at - y[k - 1]) / (y[k] - y[k - 1]);
    };
    const auto points = Plot_Records(r.plot, "Line 8(");
    ASSERT_GE(points.size(), 17u) << r.plot;
    EXPECT_GT(points[16][0], 0.05);  // the curve reaches beyond the last bend of the input curves
    for (std::size_t k = 0; k < 17; ++k) {
        const double expected = 0.5 * (p_of(p_top, points[k][0]) + p_of(p_bottom, points[k][0]));
        EXPECT_NEAR(points[k][1], expected, 1e-6 * (1.0 + expected)) << "point " << k + 1 << ", y = " << points[k][0];
    }
}

// A file's lines without those that tell the date, time and run times.
std::string Without_Times(const std::string& text) {
    std::string kept;
    for (const std::string& line : Split_Lines(text))
        if (line.find("Date:") == std::string::npos && line.rfind("Runtime in", 0) != 0 &&
            line.rfind("Total runtime", 0) != 0)
            kept += line + "\n";
    return kept;
}

// An input that gives every value it uses writes, after an earlier call in the same
// process, what it writes in a fresh one. The concrete sections of the prestressed
// pile give no moment of inertia, modulus or area at their points: an elastic pile run
// before must not lend them its own (they entered the total stresses and the iterations).
TEST(Examples_Run, ConcretePileAfterAnElasticPileWritesWhatItWritesAlone) {
    const Lgo_Result alone = Run_Lgo(Example("prestressed_pile.inp"));
    ASSERT_TRUE(alone.completed);
    ASSERT_EQ(alone.status, 0) << alone.report;
    Lgo_Call elastic, concrete;
    elastic.input_text = Example("example.inp");
    concrete.input_text = Example("prestressed_pile.inp");
    const std::vector<Lgo_Result> runs = Run_Lgo_Sequence({elastic, concrete});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].status, alone.status);
    EXPECT_EQ(Without_Times(runs[1].report), Without_Times(alone.report));
    EXPECT_EQ(runs[1].plot, alone.plot);
    EXPECT_EQ(Without_Times(runs[1].messages), Without_Times(alone.messages));
}

// The nodal soil movements of a run with "UseSoilMovement ALL" must not shift the p-y
// curves of the next call, which has none: the prestressed pile keeps its own head
// deflection.
TEST(Examples_Run, PileAfterASoilMovementRunKeepsItsOwnDeflection) {
    Lgo_Call moving, pile;
    moving.input_text = Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/soil_movement_all.inp");
    pile.input_text = Example("prestressed_pile.inp");
    const std::vector<Lgo_Result> runs = Run_Lgo_Sequence({moving, pile});
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(runs[0].status, 0) << runs[0].report;
    ASSERT_EQ(runs[1].status, 0) << runs[1].report;
    const auto at = runs[1].report.find("Pile-head deflection             =");
    ASSERT_NE(at, std::string::npos) << runs[1].report;
    const std::string expected = "Pile-head deflection             =     0.42048164 inches";
    EXPECT_EQ(runs[1].report.substr(at, expected.size()), expected);
}

}  // namespace
}  // namespace varek::test
