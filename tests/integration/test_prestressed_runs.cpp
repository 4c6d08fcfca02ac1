// Whole runs of prestressed piles. The nominal moments were checked against a
// strain-compatibility integration of the same laws with the prestrain (1%), the
// first stiffness against the uncracked section at its precompression (concrete at
// its tangent modulus, strands at 28500 ksi).
#include <gtest/gtest.h>

#include <string>

#include "integration/run_output.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {

namespace {

std::string Example(const std::string& name) { return Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + name); }

// Edits the first occurrence only and works on its own copy, so the caller's text stays as it was.
// A pattern that is not found records a failure but still returns the text unedited, and the test
// goes on to its run.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // std::string::replace throws std::out_of_range when given npos, hence the second check after
    // the EXPECT, which does not stop the function.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(Prestressed_Runs, BendingPropertiesOfSquareAndRoundPiles) {
    const std::string square = Example("prestressed_square_pile.inp");
    // The round pile is made from the square example by two edits. Each pattern spans several
    // lines, since a short value such as "12" alone could match earlier in the input. The type 5
    // block is one line shorter than the type 7 block: the 0 after the 18 has no counterpart.
    const std::string round = Replace(Replace(square, "7\n60\n0\n18\n0\n6000", "5\n60\n0\n24\n6000"),
                                      "12\n372000\n0.2\n2\n1\n", "8\n250000\n0.2\n3\n0\n");
    struct Case {
        const char* what;
        std::string input;
        double Mn_0, Mn_200, EI_first;
        // Strand number, diameter, area and the two offsets from the centre. Round: 12 - 3 - 0.5/2
        // = 8.75 in radius, and strand 3 of 8 at 45 degree steps sits at 90 degrees, so (0, 8.75).
        // Square: 9 - 2 - 0.25 = 6.75 in, with four strands to a side 13.5/3 = 4.5 in apart, so
        // (6.75, 2.25).
        const char* strand_row;
    };
    const Case cases[] = {
        {"square, type 7", square, 3271.0, 3998.0, 4.325e7,
         "   6         0.500         0.153         6.750         2.250"},
        {"round, type 5", round, 2963.0, 4262.0, 8.250e7,
         "   3         0.500         0.153         0.000         8.750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Lgo_Result r = Run_Lgo(c.input);
        // A failed ASSERT returns from the whole test body, so a failure in the square case also
        // skips the round one.
        ASSERT_TRUE(r.completed);
        ASSERT_EQ(r.status, 0) << r.report;
        const auto report = Split_Lines(r.report);
        EXPECT_TRUE(Has_Line(report, c.strand_row));
        EXPECT_EQ(Count_Containing(report, "Computation of Loss of Prestress:"), 1);
        const auto curves = Plot_Records(r.plot, "Line 4acd");
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_NEAR(curves[0][2], c.Mn_0, 0.01 * c.Mn_0);
        // The second load is entered as 200000 lb and plotted in kips; this ties curves[1] to
        // Mn_200 before the moment is compared.
        EXPECT_NEAR(curves[1][1], 200.0, 1e-9);
        EXPECT_NEAR(curves[1][2], c.Mn_200, 0.01 * c.Mn_200);
        const auto points = Plot_Records(r.plot, "Line 5acd");
        ASSERT_FALSE(points.empty());
        EXPECT_NEAR(points[0][1], c.EI_first, 0.01 * c.EI_first);
        EXPECT_EQ(r.mc_files.size(), 2u);
    }
}

TEST(Prestressed_Runs, ExamplesRunCleanly) {
    for (const char* name : {"prestressed_pile.inp", "user_curves_pile.inp", "prestressed_square_pile.inp"}) {
        SCOPED_TRACE(name);
        const Lgo_Result r = Run_Lgo(Example(name));
        ASSERT_TRUE(r.completed);
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_TRUE(Has_Line(Split_Lines(r.messages), "The analysis ended normally. "));
        EXPECT_EQ(Count_Containing(Split_Lines(r.report), "Warning"), 0);
    }
}

// The square pile in SI units gives the US curves converted (kip-in to kN-m,
// kip-in^2 to kN-m^2).
TEST(Prestressed_Runs, SquarePileInSiUnitsAgreesWithTheUsRun) {
    std::string si = Example("prestressed_square_pile.inp");
    si = Replace(si, "Units USCS", "Units SI");
    // Feet become metres (60 to 18.288), inches millimetres (18 to 457.2) and psi kPa (6000 to
    // 41368.5437).
    si = Replace(si, "7\n60\n0\n18\n0\n6000\n0.75\n", "7\n18.288\n0\n457.2\n0\n41368.5437\n19.05\n");
    si = Replace(si, "12\n372000\n0.2\n2\n1\n", "12\n1654.7418\n0.2\n50.8\n1\n");
    si = Replace(si, "1 0\n2 200000\n", "1 0\n2 889.64432\n");
    const Lgo_Result us = Run_Lgo(Example("prestressed_square_pile.inp"));
    const Lgo_Result r = Run_Lgo(si);
    ASSERT_TRUE(us.completed && r.completed);
    ASSERT_EQ(r.status, 0) << r.report;
    const double kNm_per_kipin = 0.1129848290276167;
    const auto us_curves = Plot_Records(us.plot, "Line 4acd"), si_curves = Plot_Records(r.plot, "Line 4acd");
    ASSERT_EQ(si_curves.size(), 2u);
    for (int v = 0; v < 2; ++v)
        EXPECT_NEAR(si_curves[v][2], us_curves[v][2] * kNm_per_kipin, 1e-4 * si_curves[v][2]);
    const auto us_points = Plot_Records(us.plot, "Line 5acd"), si_points = Plot_Records(r.plot, "Line 5acd");
    ASSERT_FALSE(si_points.empty());
    // Stiffness carries one more length than moment, hence the extra 0.0254 m per inch: 4.325e7
    // kip-in^2 is about 1.241e5 kN-m^2.
    EXPECT_NEAR(si_points[0][1], us_points[0][1] * kNm_per_kipin * 0.0254, 1e-4 * si_points[0][1]);
    // The areas of the prestress block: 0.4572^2 less twelve strands of 0.153 sq. in., in
    // " sq." and the unit's 8-character field.
    const auto report = Split_Lines(r.report);
    // 0.209032 - 0.001185 = 0.207847.
    EXPECT_TRUE(Has_Line(report, "Area of Concrete, Ac                                   =     0.207847 sq.m       "));
    EXPECT_TRUE(Has_Line(report, "Area of Steel, As                                      =     0.001185 sq.m       "));
}

}  // namespace

}  // namespace varek::test
