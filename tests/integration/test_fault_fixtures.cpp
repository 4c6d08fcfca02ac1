// Runs that went wrong never report success: results that are not finite end the run
// (runtime error 50), impossible inputs are refused where they are read (input error 99
// naming the value), and a converged case beyond the deflection limit ends as an
// excess-deflection stop (runtime error 9). One small fixture per fault, and a sweep of
// every example, fixture and input of the fuzz corpus: none writes a number that is not
// finite or a field of asterisks into an output, whatever its status.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/fmt.hpp"
#include "integration/run_output.hpp"
#include "output_check.hpp"

namespace varek::test {
namespace {

std::string Fault(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/faults/" + name);
}

struct Fault_Case {
    const char* fixture;
    int status;
    std::vector<const char*> report_lines;  // lines the report holds, in this order
};

const Fault_Case Fault_Cases[] = {
    {"not_finite_stress.inp", 250,
     {"**** Runtime Error No. 50 ****", "Problem:  A computed result is not a finite number:",
      "          Total Stress psi* is infinite", "          at Depth X feet = 0.00,",
      "          on line 235 of the output report file.", "The analysis ended due to runtime error No. 50."}},
    // The same under warning -302 of the sand's friction angle: the error wins.
    {"not_finite_stress_with_warning.inp", 250,
     {"          Total Stress psi* is infinite", "The analysis ended due to runtime error No. 50."}},
    // A printed sand curve whose k_py is 0 (found by fuzzing): the error names its Yk.
    {"printed_sand_curve_not_finite.inp", 250,
     {"Yk = [c/(kx)]^(n/(n-1))                                =     Infinity in",
      "          Yk = [c/(kx)]^(n/(n-1)) is infinite,", "          on line 368 of the output report file."}},
    {"converged_beyond_deflection_limit.inp", 209,
     {"**** Runtime Error No. 9 ****", "          The computed deflection of the pile at node 101 is   7.2000E+16 in ",
      "          The specified excess deflection limit is      1.0000E+02 in "}},
    {"head_slope_1e300_with_thrust.inp", 209, {"**** Runtime Error No. 9 ****"}},
    {"section_length_negative.inp", 199,
     {"Problem:  The length of section 1, -10 on line 26 of the input file, is below 0."}},
    {"layer_top_below_bottom.inp", 199,
     {"Problem:  The top of soil layer 1, on line 39 of the input file, lies at the depth 8.0000E+01, below its "
      "bottom at 7.0000E+01."}},
    {"layers_overlap.inp", 199,
     {"Problem:  The top of soil layer 2, on line 42 of the input file, lies at the depth 1.0000E+01, above the "
      "bottom of soil layer 1 at 7.0000E+01: the layers overlap."}},
    // A record cut short took its missing item from the next line; the error it caused three
    // lines further on follows it.
    {"soil_record_cut_short.inp", 191,
     {"Problem:  The record that begins on line 40 needs 3 items (unit weight, cohesion, epsilon-50); line 40 holds "
      "2.",
      "          Its missing items were taken from the lines after it; then:",
      "          The soil-model code of soil layer 2, 50 on line 43 of the input file, is outside the valid range of 1 "
      "to 18.",
      "Solution: Write all the items of the record on line 40 (reading goes on to the next line only for the items "
      "a line lacks)."}},
    {"unit_weight_negative.inp", 199,
     {"Problem:  The unit weight at the bottom of soil layer 1, -50 on line 41 of the input file, is below 0."}},
    {"loess_cone_resistance_negative.inp", 199,
     {"Problem:  The cone tip resistance at the top of soil layer 1, -100 on line 40 of the input file, is below "
      "0."}},
    {"user_py_resistance_negative.inp", 199,
     {"Problem:  The soil resistance p of point 3 of the user-defined p-y curve at the top of soil layer 1, -200 on "
      "line 43 of the input file, is below 0."}},
    {"bar_area_negative.inp", 199,
     {"Problem:  The area of the bars of section 1, -1.0 on line 40 of the input file, is below 0."}},
    {"casing_wall_negative.inp", 199,
     {"Problem:  The casing wall thickness of section 1, -0.5 on line 29 of the input file, is not from 0 to below "
      "half the diameter (the concrete of the shaft lies inside it)."}},
    {"core_wall_thicker_than_radius.inp", 199,
     {"Problem:  The core wall thickness of section 1, 8 on line 33 of the input file, is not from 0 to half the "
      "diameter."}},
    {"pipe_yield_stress_negative.inp", 199,
     {"Problem:  The yield stress of the pipe of section 1, -36000 on line 30 of the input file, is not above "
      "0."}},
    {"strand_outside_square.inp", 199,
     {"Problem:  Strand 3 of section 1 lies at x = 1.2000E+01, y = -6.0000E+00, outside the square section of "
      "width 1.8000E+01."}},
};

TEST(Fault_Fixtures, EachEndsWithItsErrorNamingWhatWentWrong) {
    for (const Fault_Case& c : Fault_Cases) {
        const Lgo_Result r = Run_Lgo(Fault(c.fixture));
        ASSERT_TRUE(r.completed) << c.fixture;
        EXPECT_EQ(r.status, c.status) << c.fixture << "\n" << r.report;
        const auto report = Split_Lines(r.report);
        auto at = report.begin();
        for (const char* line : c.report_lines) {
            at = std::find(at, report.end(), std::string(line));
            EXPECT_NE(at, report.end()) << c.fixture << ": " << line;
            if (at == report.end()) break;
        }
        // An input error is met before anything is computed.
        if (c.status >= 100 && c.status < 200) {
            EXPECT_EQ(Count_Containing(Split_Lines(r.messages), "Computing lateral response"), 0) << c.fixture;
        }
    }
}

// A printed curve whose values are not finite gets no table, in the report or the plot
// data: its rows would only carry the number that runtime error 50 names. The curve
// printed before it keeps its whole table.
TEST(Fault_Fixtures, APrintedCurveThatIsNotFiniteGetsNoTable) {
    const Lgo_Result r = Run_Lgo(Fault("printed_sand_curve_not_finite.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 250) << r.report;
    const auto plot = Split_Lines(r.plot);
    EXPECT_EQ(Count_Containing(plot, "Line 7:  Reese sand p-y curve depth (in)"), 1);
    EXPECT_EQ(Count_Containing(plot, "Line 8("), 17);
    EXPECT_EQ(Count_Containing(plot, "Infinity"), 0);
    EXPECT_EQ(Count_Containing(Split_Lines(r.report), "Infinity"), 2);  // Yk and Pk
}

// Six bars on a circle lie one radius apart, centre to centre: the clear spacing of the
// 30 ft shaft's 0.5 in bars is the radius of their circle, 176.75 in, less one bar
// diameter, beyond the field its line usually takes.
TEST(Fault_Fixtures, BarSpacingBeyondItsFieldShowsItsValue) {
    const Lgo_Result r = Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) +
                                           "/tests/fixtures/report/bar_spacing_beyond_its_field.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0);
    EXPECT_TRUE(Has_Line(Split_Lines(r.report),
                         "Minimum spacing between any two bars not equal to zero = 176.250 inches"))
        << r.report;
    EXPECT_EQ(Bad_Field(r.report), "");
}

// Layers entered with a gap: the run makes the clay begin where the sand ends, at 5 ft,
// while its entered top, 10 ft, stays a point of the strength profile and a node. The
// strength at that node is the clay's own 500 psf, not an internal error. From 5 to 10 ft
// the clay is its soil at 10 ft, 50 pcf, so that the average unit weight to 10 ft is
// (60 x 5 + 50 x 5) / 10 = 55 pcf, and the transition depth 6 c b / (gamma b + J c) =
// 6 x 3.4722 x 24 / (0.031829 x 24 + 0.5 x 3.4722) = 200 in.
TEST(Fault_Fixtures, LayersEnteredWithAGapRunThroughTheEnteredTop) {
    const Lgo_Result r = Run_Lgo(Fault("layers_with_a_gap.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_EQ(r.status, 0) << r.report;
    const auto report = Split_Lines(r.report);
    auto at = std::find(report.begin(), report.end(),
                        std::string("Depth of p-y curve below pile head                     =       10.000 ft"));
    ASSERT_NE(at, report.end());
    for (const char* line : {"Average effective unit weight                          =       55.000 pcf",
                             "Undrained cohesion                                     =      500.000 psf",
                             "Transition depth Xr                                    =       16.667 ft"}) {
        at = std::find(at, report.end(), std::string(line));
        EXPECT_NE(at, report.end()) << line << "\n" << r.report;
    }
}

TEST(Fault_Fixtures, TheSweepSeesWhatItLooksFor) {
    EXPECT_EQ(Bad_Field("**** Warning ****\n  ****  Runtime Error No. 10  ****  \n* The above values\n"), "");
    EXPECT_EQ(Bad_Field("Maximum pile-head rotation = *************** radians\n"),
              "Maximum pile-head rotation = *************** radians");
    EXPECT_EQ(Bad_Field("    0.6000   Infinity\n"), "    0.6000   Infinity");
    EXPECT_EQ(Bad_Field("  Not-a-Numb\n"), "  Not-a-Numb");
}

// Values beyond the field their line usually takes show whole, the input's own values:
// an LRFD resistance factor in the factor table, the combination's block and the results
// table, a maximum allowable deflection in the program options, and the depth of the
// lowest soil layer below the pile tip.
TEST(Fault_Fixtures, InputValuesBeyondTheirFieldsShowWhole) {
    const struct {
        const char* fixture;
        std::vector<const char*> lines;
    } cases[] = {
        {"lrfd_factor_beyond_its_field.inp",
         {"  1    1.25   1.75    --     --     --     --     --     --     --     --     --     --     -- 37865938.00"
          "   0.90   Strength I",
          "Structural Resistance Factor for Flexure = 37865938.000"}},
        {"deflection_limit_beyond_its_field.inp",
         {" - Maximum allowable deflection                        = 29000000.0000 in"}},
        // The layer ends 1e14 ft below the head, the 60 ft pile 60 ft below it.
        {"layer_depth_beyond_its_field.inp",
         {" (Depth of the lowest soil layer extends 99999999999940.000 ft below the pile tip)"}},
    };
    for (const auto& c : cases) {
        const Lgo_Result r =
            Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/report/" + c.fixture));
        ASSERT_TRUE(r.completed) << c.fixture;
        EXPECT_LE(r.status, 0) << c.fixture;
        const auto report = Split_Lines(r.report);
        for (const char* line : c.lines) {
            const bool found = std::any_of(report.begin(), report.end(),
                                           [line](const std::string& l) { return l.rfind(line, 0) == 0; });
            EXPECT_TRUE(found) << c.fixture << ": " << line;
        }
        EXPECT_EQ(Bad_Field(r.report), "") << c.fixture;
    }
}

// The value after "= " on the report line that starts with `label` (blanks aside), read
// as a reader that splits on blanks reads it, and the line itself; NaN when no line has
// it or the item after "=" is not a number as a whole.
struct Labelled_Value {
    double value = std::nan("");
    std::string line;
};

Labelled_Value Value_Of(const std::string& report, const std::string& label) {
    for (const std::string& line : Split_Lines(report)) {
        if (std::string(fmt::Trim_Left(line)).rfind(label, 0) != 0) continue;
        const std::size_t eq = line.rfind('=');
        if (eq == std::string::npos) continue;
        std::string item;
        std::istringstream(line.substr(eq + 1)) >> item;
        char* end = nullptr;
        const double value = std::strtod(item.c_str(), &end);
        return {item.empty() || *end != '\0' ? std::nan("") : value, line};
    }
    return {};
}

// Runs that end normally with values far beyond the fields of their lines: each line
// shows its value whole, apart from the "=" before it, checked against the input or a
// hand calculation.
TEST(Fault_Fixtures, ValuesFarBeyondTheirFieldsShowWhole) {
    constexpr double Pi = 3.141592653589793;
    const struct {
        const char* fixture;
        const char* label;
        double expected;
        double tolerance;
    } cases[] = {
        // Fy As of the 24 in pipe with its 0.5 in wall at 1e10 psi, in kips, and the
        // tensile capacity, its negative.
        {"pipe_yield_stress_beyond_its_field.inp", "Nom. Axial Structural Capacity = Fy As",
         1.0e10 * Pi * (24.0 * 24.0 - 23.0 * 23.0) / 4.0 / 1000.0, 0.001},
        {"pipe_yield_stress_beyond_its_field.inp", "Nominal Axial Tensile Capacity",
         -1.0e10 * Pi * (24.0 * 24.0 - 23.0 * 23.0) / 4.0 / 1000.0, 0.001},
        // The input's strength.
        {"vuggy_limestone_strength_beyond_its_field.inp", "Uniaxial compressive strength     ", 1.0e9, 0.0005},
        // The input's tension, a negative thrust.
        {"axial_tension_beyond_its_field.inp", "Axial thrust load on pile head", -1.0e12, 0.05},
        // Soft clay flows around the pile at 5 ft: pu = 9 c b, with c 300 psf growing to
        // 900 psf over 70 ft and the diameter growing from 24 in to 1e8 in over 60 ft.
        {"tapered_section_beyond_its_field.inp", "Static pu_d for flat ground",
         9.0 * (300.0 + 600.0 * 5.0 / 70.0) / 144.0 * (24.0 + (1.0e8 - 24.0) * 5.0 / 60.0), 0.01},
    };
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/report/" + c.fixture));
        ASSERT_TRUE(r.completed) << c.fixture;
        EXPECT_LE(r.status, 0) << c.fixture;
        const Labelled_Value v = Value_Of(r.report, c.label);
        EXPECT_NEAR(v.value, c.expected, c.tolerance) << c.fixture << ": " << v.line;
        EXPECT_EQ(Bad_Field(r.report), "") << c.fixture;
    }
}

// The slope of the cemented silt curve from point m to point u, -153,982 kN/m per m at
// 10 m, shows whole; it is the fall of the curve between the two points of its own lines.
TEST(Fault_Fixtures, CementedSiltSlopeBeyondItsFieldShowsWhole) {
    const Lgo_Result r = Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) +
                                           "/tests/fixtures/report/cemented_silt_slope_beyond_its_field.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0);
    const double pm = Value_Of(r.report, "Pm = 1.5 Pu,phi").value, pu = Value_Of(r.report, "Pu = A Pu,phi").value;
    const double ym = Value_Of(r.report, "ym = b/60").value, yu = Value_Of(r.report, "yu = 3b/80").value;
    EXPECT_EQ(ym, 0.6 / 60.0);
    EXPECT_EQ(yu, 3.0 * 0.6 / 80.0);
    const Labelled_Value m = Value_Of(r.report, "Slope m from point m to point u");
    EXPECT_NEAR(m.value, (pu - pm) / (yu - ym), 0.1) << m.line;  // Pm and Pu are printed to 0.0005
    EXPECT_LT(m.value, -153981.0) << m.line;
    EXPECT_EQ(Bad_Field(r.report), "");
}

// Diameters of a tapered section in the table of diameters by depth: the tip's, 1e8 in,
// shows whole in its column.
TEST(Fault_Fixtures, TaperedDiameterBeyondItsColumnShowsWhole) {
    const Lgo_Result r = Run_Lgo(Read_File(std::string(VAREK_SOURCE_DIR) +
                                           "/tests/fixtures/report/tapered_section_beyond_its_field.inp"));
    ASSERT_TRUE(r.completed);
    EXPECT_LE(r.status, 0);
    const auto lines = Split_Lines(r.report);
    const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Point", 0) == 0 && l.find("Diameter") != std::string::npos;
    });
    ASSERT_GT(std::distance(heading, lines.end()), 4) << "no table of diameters";
    std::istringstream tip(*(heading + 4));
    double point = 0.0, depth = 0.0, diameter = 0.0;
    tip >> point >> depth >> diameter;
    EXPECT_EQ(point, 2.0) << *(heading + 4);
    EXPECT_EQ(depth, 60.0);
    EXPECT_EQ(diameter, 1.0e8);
    EXPECT_EQ(Bad_Field(r.report), "");
}

std::vector<std::string> Inputs_Of_Examples_And_Fixtures() {
    std::vector<std::string> paths;
    for (const char* dir : {"/examples", "/tests/fixtures", "/fuzz/corpus"}) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(std::string(VAREK_SOURCE_DIR) + dir))
            if (e.path().extension() == ".inp") paths.push_back(e.path().string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

class Sound_Outputs : public ::testing::TestWithParam<std::string> {};

// The fuzz target's check, under any status: a run ending with an error must not write
// such numbers either, nor end with the internal-fault status.
TEST_P(Sound_Outputs, NoRunWritesNumbersThatAreNotFiniteOrFieldsOfAsterisks) {
    const std::string input = Read_File(GetParam());
    const Lgo_Result r = Run_Lgo(input);
    ASSERT_TRUE(r.completed);
    std::vector<check::Output_File> outputs = {{k_Report_Name, check::Output_Kind::Report, r.report},
                                               {k_Plot_Name, check::Output_Kind::Plot, r.plot},
                                               {k_Message_Name, check::Output_Kind::Messages, r.messages}};
    for (std::size_t k = 0; k < r.mc_files.size(); ++k)
        outputs.push_back({Mc_Name(static_cast<int>(k) + 1), check::Output_Kind::Moment_Curvature, r.mc_files[k]});
    EXPECT_EQ(check::Run_Finding(r.status, outputs, input), "");
}

std::string Test_Name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = std::filesystem::path(info.param).parent_path().filename().string() + "_" +
                       std::filesystem::path(info.param).stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(ExamplesAndFixtures, Sound_Outputs, ::testing::ValuesIn(Inputs_Of_Examples_And_Fixtures()),
                         Test_Name);

}  // namespace
}  // namespace varek::test
