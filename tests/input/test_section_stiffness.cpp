// Elastic and elastic-plastic sections whose bending properties or soil-facing width are
// not positive, or whose area is negative, are refused while reading, before they reach
// the pile points.
#include <gtest/gtest.h>

#include "input/options.hpp"
#include "input/sections.hpp"
#include "test_reader_support.hpp"

namespace varek {
namespace {

using Section_Stiffness = varek_test::Input_Test;

TEST_F(Section_Stiffness, NonPositiveModulusInertiaOrPlasticMomentIsRefused) {
    struct Case {
        const char* records;  // type, length (shear capacities for type 12), circular shape 2 and its values
        const char* problem;
    };
    const Case cases[] = {
        {"11\n10\n2\n0\n24\n24\n452\n452\n16286\n16286\n", "The modulus of elasticity of section 1, 0 on line 6 of the input file"},
        {"11\n10\n2\n3E6\n24\n24\n452\n452\n16286\n-1\n", "The moment of inertia at the bottom of section 1, -1 on line 12 of the input file"},
        {"12\n10\n100\n200\n2\n29E6\n0\n5E6\n24\n24\n452\n452\n16286\n16286\n", "The plastic moment at the top of section 1, 0 on line 9 of the input file"},
        {"12\n10\n100\n200\n2\n29E6\n5E6\n5E6\n24\n24\n452\n452\n0\n0\n", "The moment of inertia at the top of section 1, 0 on line 15 of the input file"},
    };
    for (const Case& c : cases) {
        SetUp();
        options_values.IUNITS = i_Units_USCS;
        sections_values.Pile_Length = 0.0;
        X_Pile_Point.fill(0.0);
        Open_Text(std::string("1\n1\n") + c.records + "END\n");
        Read_Sections();
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.records;
        EXPECT_EQ(sections_values.Pile_Length, 0.0) << "the refused section must not extend the pile";
        const std::string report = Report();
        EXPECT_NE(report.find(std::string("Problem:  ") + c.problem + ", is not above 0."), std::string::npos)
            << report;
    }
    options_values.IUNITS = 0;
}

TEST_F(Section_Stiffness, WidthThatMeetsTheSoilMustBePositiveAndAreasNotNegative) {
    // The soil sees the width pair (shapes 1 to 3), the section depth of a weak-axis
    // H-pile and the hole of an embedded pole: each is the pile width of the p-y curves.
    // The axial stress divides by the area.
    struct Case {
        const char* records;
        const char* problem;
    };
    const Case cases[] = {
        {"11\n10\n2\n3E6\n-13\n24\n452\n452\n16286\n16286\n", "The width at the top of section 1, -13 on line 7 of the input file, is not above 0."},
        {"12\n10\n100\n200\n2\n29E6\n5E6\n5E6\n24\n0\n452\n452\n16286\n16286\n",
         "The width at the bottom of section 1, 0 on line 12 of the input file, is not above 0."},
        {"11\n10\n5\n29E6\n14.6\n-13.6\n0.5\n0.5\n21.4\n261\n", "The section depth of section 1, -13.6 on line 8 of the input file, is not above 0."},
        {"11\n10\n6\n1.6E6\n12\n12\n113\n113\n1018\n1018\n0\n",
         "The diameter of the drilled hole of section 1, 0 on line 13 of the input file, is not above 0."},
        {"11\n10\n2\n3E6\n24\n20\n452\n-1E-308\n16286\n16286\n", "The area at the bottom of section 1, -1E-308 on line 10 of the input file, is below 0."
         "\nSolution: Correct the area at the bottom on line 10.\n"},
        // Depths, walls and thicknesses that no section has.
        {"11\n10\n3\n29E6\n24\n24\n-0.5\n0.5\n37\n37\n2500\n2500\n",
         "The wall thickness at the top of section 1, -0.5 on line 9 of the input file, is not above 0 and at most "
         "half the diameter at the top (2.4000E+01)."},
        // A pipe wall of 0 leaves no pipe, one beyond the radius more than the pipe; a rectangle
        // of no depth has no section modulus.
        {"11\n10\n3\n29E6\n24\n24\n0\n0\n37\n37\n2500\n3000\n",
         "The wall thickness at the top of section 1, 0 on line 9 of the input file, is not above 0 and at most "
         "half the diameter at the top (2.4000E+01)."},
        {"12\n10\n100\n200\n3\n29E6\n5E6\n5E6\n24\n20\n0.5\n10.01\n37\n37\n2500\n3000\n",
         "The wall thickness at the bottom of section 1, 10.01 on line 14 of the input file, is not above 0 and at "
         "most half the diameter at the bottom (2.0000E+01)."},
        {"12\n10\n100\n200\n1\n29E6\n5E6\n5E6\n24\n24\n20\n0\n480\n480\n16000\n18000\n",
         "The depth at the bottom of section 1, 0 on line 14 of the input file, is not above 0."},
        {"11\n10\n4\n29E6\n14.6\n13.6\n-0.5\n0.5\n21.4\n261\n",
         "The flange thickness of section 1, -0.5 on line 9 of the input file, is below 0."},
        {"11\n10\n6\n1.6E6\n-12\n12\n113\n113\n1018\n1018\n24\n",
         "The width at the top of section 1, -12 on line 7 of the input file, is below 0."},
    };
    for (const Case& c : cases) {
        SetUp();
        options_values.IUNITS = i_Units_USCS;
        sections_values.Pile_Length = 0.0;
        Open_Text(std::string("1\n1\n") + c.records + "END\n");
        Read_Sections();
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.records;
        EXPECT_EQ(sections_values.Pile_Length, 0.0) << c.records;
        const std::string report = Report();
        EXPECT_NE(report.find(std::string("Problem:  ") + c.problem), std::string::npos)
            << report;
    }
    // A strong-axis H-pile meets the soil with its flange width alone; its thicknesses are
    // shown, not analysed. A pipe wall of half the diameter is a solid bar.
    for (const char* records : {"11\n10\n4\n29E6\n14.6\n13.6\n0.5\n0.5\n21.4\n261\n",
                                "11\n10\n3\n29E6\n24\n20\n12\n10\n452\n314\n16286\n7854\n"}) {
        SetUp();
        options_values.IUNITS = i_Units_USCS;
        sections_values.Pile_Length = 0.0;
        Open_Text(std::string("1\n1\n") + records + "END\n");
        Read_Sections();
        EXPECT_EQ(errors_values.i_Error_Number, 0) << Report();
    }
    options_values.IUNITS = 0;
}

TEST_F(Section_Stiffness, PositiveValuesAreAccepted) {
    options_values.IUNITS = i_Units_USCS;
    sections_values.Pile_Length = 0.0;
    Open_Text("1\n1\n12\n10\n100\n200\n2\n29E6\n5E6\n4E6\n24\n24\n452\n452\n16286\n16000\nEND\n");
    Read_Sections();
    EXPECT_EQ(errors_values.i_Error_Number, 0) << Report();
    EXPECT_DOUBLE_EQ(sections_values.Pile_Length, 10.0);  // feet until the input is converted
    options_values.IUNITS = 0;
}

}  // namespace
}  // namespace varek
