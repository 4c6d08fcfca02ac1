// The pieces of the case loop that stand on their own: the thrust index of a case's
// axial load and the convergence diagnosis of a case that did not converge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/writers.hpp"
#include "control/load_cases.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

// Puts the given thrusts into the global list that fn_Thrust_Index searches. They go in as passed,
// so callers list them in ascending order, and nothing here checks that they fit the table.
void Set_Thrusts(const std::vector<double>& values) {
    // The list outlives a test, so entries of a longer earlier list are cleared before a shorter
    // one goes in.
    Thrust_List.fill(0.0);
    loading_values.i_Number_of_Thrusts = static_cast<int>(values.size());
    // Entries count from 1 while the vector counts from 0: values[0] becomes Thrust_List(1).
    for (std::size_t j = 0; j < values.size(); ++j) Thrust_List(static_cast<int>(j) + 1) = values[j];
}

// The expected result is the 1-based number of the last entry not above the load, held to the ends
// of the list: 119.9 lies between 50 and 120 and gives 2, while -10 is raised to 1 and 500 stays
// at 3.
TEST(LoadCases_ThrustIndex, PositionOfTheAxialLoadInTheList) {
    Set_Thrusts({0.0, 50.0, 120.0});
    struct Case {
        double P;
        int k;
    };
    const Case cases[] = {
        {-10.0, 1},   // below the first entry
        {0.0, 1},     // at the first entry
        {25.0, 1},    // between entries 1 and 2
        {50.0, 2},    // at an inner entry: that entry, interpolated upward
        {119.9, 2},
        {120.0, 3},   // at the last entry
        {500.0, 3},   // above the last entry
    };
    for (const Case& c : cases) EXPECT_EQ(fn_Thrust_Index(c.P), c.k) << "P = " << c.P;
}

// With no thrusts the result is 0, which is no position in a list counted from 1. With one entry
// there is no interval to choose, so loads below, at and above it give 1.
TEST(LoadCases_ThrustIndex, EmptyAndSingleEntryLists) {
    Set_Thrusts({});
    EXPECT_EQ(fn_Thrust_Index(10.0), 0);
    Set_Thrusts({5.0});
    EXPECT_EQ(fn_Thrust_Index(-1.0), 1);
    EXPECT_EQ(fn_Thrust_Index(5.0), 1);
    EXPECT_EQ(fn_Thrust_Index(9.0), 1);
}

// --- Convergence diagnosis -------------------------------------------------------------

const std::string Estimate_Unknown =
    "The estimated number of iterations needed to obtain a solution cannot be computed.";
// These texts are whole report lines without the line break. Trailing blanks count, since the
// comparisons are exact.
const std::string More_Iterations =
    "A solution may be possible by increasing the maximum number of iterations to above this value.";
// The US and SI forms differ just in 1000 against 1,000, which shows which unit system's advice
// was written.
const std::string Raise_Tolerance_Only_US =
    "The estimated number of iterations required to obtain a solution is greater than 1000, so a ";
const std::string Raise_Tolerance_Only_SI =
    "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ";
const std::string Raise_Tolerance =
    "The current value for convergence tolerance is less than the recommended upper limit of ";
const std::string Raise_Limit =
    "The analysis of convergence performance found that it is not likely that a ";
const std::string Overloaded =
    "The analysis of convergence performance found that it is not possible to obtain a ";

// Runs the diagnosis alone, with no pile solved: the arguments after the units are the iteration
// limit, the tolerance, dYmax and Delta dYmax. The units stay set in the globals afterwards, so
// each call sets them anew.
std::vector<std::string> Diagnosis_Lines(int units, int L, double t, double d, double delta) {
    options_values.IUNITS = units;
    Set_Unit_Labels(units);
    Channel_Capture capture;
    Write_Convergence_Diagnosis(L, t, d, delta);
    return Channel_Capture::Lines(capture.Report());
}

// Compares whole lines, so a text that is merely part of a longer line does not count.
bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

TEST(LoadCases_Diagnosis, EstimateOf101IterationsInUsUnitsGivesTheWholeAdvice) {
    // Delta dYmax = dYmax - t and a limit of 100: the estimate is 101.
    const auto lines = Diagnosis_Lines(i_Units_USCS, 100, 1e-5, 2e-5, 1e-5);
    // Comparing the full list also fixes the order and the blank lines. The 2.0000E-05 quoted is
    // the dYmax passed in.
    const std::vector<std::string> expected = {
        "The estimated number of iterations needed to obtain a solution for the current convergence ",
        "tolerance value is 101 iterations.",
        "",
        More_Iterations,
        Raise_Tolerance,
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
        "greater than   2.0000E-05 in.",
        "",
        "It is recommended that the convergence tolerance not be raised above 0.0001 inches.",
        "",
    };
    EXPECT_EQ(lines, expected);
}

// Some cases differ in a single input to isolate one rule: the two with a limit of 1500 share all
// numbers but the unit system.
TEST(LoadCases_Diagnosis, AdviceFollowsTheEstimateTheToleranceAndTheChange) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        int units, L;
        double t, d, delta;
        std::string estimate;  // the estimate line, or Estimate_Unknown
        std::vector<std::string> advice;
    };
    // A text missing from this list would go unchecked in every case, so new advice has to be
    // added here too.
    const std::string all[] = {More_Iterations, Raise_Tolerance_Only_US, Raise_Tolerance_Only_SI,
                               Raise_Tolerance, Raise_Limit, Overloaded};
    // The expected estimates are the whole part of L + (d - t) / delta. First case: 100 + (1e-3 -
    // 1e-5) / 1e-7 = 100 + 9900 = 10000. Second: 100 + 1.9e-4 / 1e-4 = 101.9, written as 101. A
    // delta of 0 makes the quotient infinite and the estimate unknown, whereas 1e-300 gives a
    // finite 1e300, capped at the largest 64-bit integer.
    const Case cases[] = {
        {"US, far from converging: raise the tolerance, pile overloaded", 1, 100, 1e-5, 1e-3, 1e-7,
         "tolerance value is 10000 iterations.", {Raise_Tolerance_Only_US, Overloaded}},
        {"US, large change but few iterations needed: raise the limit", 1, 100, 1e-5, 2e-4, 1e-4,
         "tolerance value is 101 iterations.", {More_Iterations, Raise_Limit}},
        {"US, tolerance above the recommended limit and limit 1000", 1, 1000, 1e-3, 1e-3, 1.0,
         "tolerance value is 1000 iterations.", {Overloaded}},
        {"US, estimate exactly 1000 below a limit of 1000: no advice", 1, 999, 1e-3, 2e-3, 1e-3,
         "tolerance value is 1000 iterations.", {}},
        {"US, limit above 1000 drops the tolerance advice", 1, 1500, 1e-7, 2e-7, 1e-7,
         "tolerance value is 1501 iterations.", {}},
        {"SI, limit above 1000 keeps the tolerance advice", 2, 1500, 1e-7, 2e-7, 1e-7,
         "tolerance value is 1501 iterations.", {Raise_Tolerance_Only_SI, Raise_Tolerance}},
        {"SI, far from converging", 2, 100, 1e-7, 1e-3, 1e-7, "tolerance value is 10099 iterations.",
         {Raise_Tolerance_Only_SI, Overloaded}},
        {"no unit system: the estimate only", 0, 100, 1e-5, 2e-5, 1e-5,
         "tolerance value is 101 iterations.", {}},
        {"US, no change between the last iterations: infinite estimate", 1, 100, 1e-5, 2e-5, 0.0,
         Estimate_Unknown, {Raise_Tolerance}},
        {"US, change not a number", 1, 100, 1e-5, nan, 1e-5, Estimate_Unknown, {}},
        {"SI, infinite estimate", 2, 100, 1e-7, 2e-7, 0.0, Estimate_Unknown, {Raise_Tolerance}},
        {"US, estimate beyond a 64-bit integer", 1, 100, 1e-5, 1.0, 1e-300,
         "tolerance value is 9223372036854775807 iterations.", {Overloaded, Raise_Tolerance_Only_US}},
        {"US, infinite change", 1, 100, 1e-5, inf, 1.0, Estimate_Unknown, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = Diagnosis_Lines(c.units, c.L, c.t, c.d, c.delta);
        EXPECT_TRUE(Has_Line(lines, c.estimate));
        // Checks absence as well as presence: an empty advice list means that none of the texts
        // may appear.
        for (const std::string& a : all) {
            bool wanted = false;
            for (const std::string& w : c.advice) wanted = wanted || w == a;
            EXPECT_EQ(Has_Line(lines, a), wanted) << a;
        }
    }
}

// The SI limit is the US one converted: 0.0001 in times 0.0254 m/in is 0.00000254 m.
TEST(LoadCases_Diagnosis, SiToleranceAdviceNamesMetres) {
    const auto known = Diagnosis_Lines(i_Units_SI, 100, 1e-7, 2e-7, 1e-7);
    EXPECT_TRUE(Has_Line(known, "0.00000254 meters, so a solution is possible if the convergence tolerance is "
                                "raised to a value "));
    EXPECT_TRUE(Has_Line(known, "greater than   2.0000E-07 m."));
    EXPECT_TRUE(Has_Line(known, "It is recommended that the convergence tolerance not be raised above "
                                "0.00000254 meters."));
    // A change of 0 leaves the estimate unknown, and the advice then writes the same limit as
    // 2.54E-6, so both spellings are checked.
    const auto unknown = Diagnosis_Lines(i_Units_SI, 100, 1e-7, 2e-7, 0.0);
    EXPECT_TRUE(Has_Line(unknown, "for the current convergence limit values."));
    EXPECT_TRUE(Has_Line(unknown, "It is recommended that the convergence tolerance not be raised above "
                                  "2.54E-6 meters."));
}

}  // namespace
}  // namespace varek
