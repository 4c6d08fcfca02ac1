/*
 * Checks how a rock-type code turns into a report line and a Hoek-Brown mi value. Each round
 * stores a code in the shared layer arrays, calls Print_Rock_Type under a fresh capture, then
 * compares the text, the stored mi pair and the direct lookup. Layer a owns records 2a-1 and 2a,
 * so layer 3 works on records 5 and 6.
 */
#include <gtest/gtest.h>

#include "report/report_state.hpp"
#include "report/rock_types.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {
namespace {

class Rock_Type_Test : public Report_Test {};

TEST_F(Rock_Type_Test, CodeGivesItsLineAndMiAtTopAndBottom) {
    struct Case { int code; const char* line; double mi; };
    const Case cases[] = {
        {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", 32.0},
        {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12", 12.0},
        {16, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26", 26.0},
        {42, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13", 13.0},
        {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", 4.0},
        {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32", 32.0},
    };
    for (const Case& c : cases) {
        Channel_Capture capture;
        i_Rock_Type(5) = i_Rock_Type(6) = c.code;
        // The expected mi values are all positive, so equality below shows that both records were
        // overwritten.
        Mi_Rock_Soil(5) = Mi_Rock_Soil(6) = -1.0;
        Print_Rock_Type(3);
        EXPECT_EQ(capture.Report(), std::string(c.line) + "\n\n") << c.code;
        EXPECT_EQ(Mi_Rock_Soil(5), c.mi);
        EXPECT_EQ(Mi_Rock_Soil(6), c.mi);
        EXPECT_EQ(fn_Rock_Type_mi(c.code), c.mi);
    }
}

TEST_F(Rock_Type_Test, CodeOutsideTheTableWritesNoLineAndKeepsMi) {
    for (int code : {0, 72, -3}) {
        Channel_Capture capture;
        i_Rock_Type(1) = code;
        Mi_Rock_Soil(1) = 17.0;
        // With an unknown code the top value still goes to the bottom record: 17 replaces this
        // zero.
        Mi_Rock_Soil(2) = 0.0;
        Print_Rock_Type(1);
        EXPECT_EQ(capture.Report(), "\n") << code;
        EXPECT_EQ(Mi_Rock_Soil(1), 17.0);
        EXPECT_EQ(Mi_Rock_Soil(2), 17.0);
        EXPECT_EQ(fn_Rock_Type_mi(code), 0.0);
    }
}

}  // namespace
}  // namespace varek::test
