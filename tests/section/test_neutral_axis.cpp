// Neutral-axis search and section moment: equilibrium and moment of the 36 in
// shaft and the 24 in pipe against a fine-grid strain-compatibility integration of
// the same laws, the moment kept from falling, and the search itself through a
// substituted force routine (runtime error 16, the zero slope, the bisection).
#include <cmath>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "section/axial_force.hpp"
#include "section/section_moment.hpp"
#include "section_model_support.hpp"

namespace varek {
namespace {

class Section_Equilibrium : public test::Section_Model_Test {
protected:
    // Curvature step 1 of row 1 at the thrust P, searched from mid-depth.
    static void Solve(double phi, double P) {
        mc_working_values.i_MC_Row = 1;
        mc_working_values.i_MC_Step = 1;
        MC_Curvature(1, 1) = phi;
        MC_Row_Thrust(1) = P;
        neutral_axis_values.NA_Depth_Start = 0.5 * station_setup_values.rd_Depth;
        int row = 1;
        Find_Neutral_Axis(row);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        Compute_Section_Moment(row);
    }
    static void Expect_Balanced(double P) {
        const double F = fn_Section_Axial_Force(MC_NA_Depth(1, 1)).force;
        EXPECT_LE(std::fabs(F - P), 1e-6 * std::max(1.0, std::fabs(P))) << "thrust not carried";
    }
};

TEST_F(Section_Equilibrium, ShaftAgainstStrainCompatibility) {
    Shaft_36();
    Set_Up_Station();
    const struct {
        double phi, P, c, c_tol, M, M_rel;
        bool cracked, yielded;
    } cases[] = {
        {6.25e-7, 0.0, 18.000, 1e-4, 237.5, 2e-3, false, false},
        {6.25e-7, 500.0, 196.26, 0.05, 225.2, 2e-3, false, false},
        {4.0965e-4, 0.0, 7.32, 0.01, 9786.0, 5e-3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.phi) + " " + std::to_string(c.P));
        Solve(c.phi, c.P);
        const double depth = MC_NA_Depth(1, 1);
        EXPECT_NEAR(depth, c.c, c.c_tol);
        EXPECT_NEAR(MC_Moment(1, 1), c.M, c.M * c.M_rel);
        EXPECT_NEAR(MC_EI(1, 1), MC_Moment(1, 1) / c.phi, 1e-9 * MC_EI(1, 1));
        EXPECT_NEAR(MC_Strain_Top(1, 1), c.phi * depth, 1e-15);
        EXPECT_NEAR(MC_Strain_Top(1, 1) - MC_Strain_Bottom(1, 1), c.phi * 36.0, 1e-12);
        EXPECT_EQ(materials_values.b_Concrete_Cracked, c.cracked);
        EXPECT_EQ(materials_values.b_Steel_Yielded, c.yielded);
        Expect_Balanced(c.P);
        materials_values.b_Steel_Yielded = false;
    }
    // The last case: the compression face at the strain 0.003.
    EXPECT_NEAR(MC_Strain_Top(1, 1), 0.003, 1e-5);
}

// The search with its trial passes against the search that evaluates every depth in
// full: along whole curves of the shaft, in tension, bending alone and up to high
// compression, the same depths, moments, marks and forces to the last bit.
TEST_F(Section_Equilibrium, TrialPassesChangeNoStepOfACurve) {
    Shaft_36();
    Set_Up_Station();
    struct Step {
        double depth, moment, force_c, force_r, max_c, max_r;
        bool cracked, yielded;
        bool operator==(const Step&) const = default;
    };
    const auto Curve = [](double P, bool trials) {
        std::vector<Step> steps;
        mc_working_values.i_MC_Row = 1;
        MC_Row_Thrust(1) = P;
        neutral_axis_values.NA_Depth_Start = 0.5 * station_setup_values.rd_Depth;
        materials_values.b_Concrete_Cracked = materials_values.b_Steel_Yielded = false;
        double phi = 0.0, inc = 1.25e-6;
        for (int k = 1; k <= 140; ++k) {
            if (k == 40) inc *= 2.0;
            if (k == 80) inc *= 4.0;
            if (k == 120) inc *= 6.0;
            phi += inc;
            mc_working_values.i_MC_Step = k;
            MC_Curvature(1, k) = phi;
            int row = 1;
            if (trials)
                Find_Neutral_Axis(row);
            else
                Find_Neutral_Axis(row, fn_Section_Axial_Force);
            if (errors_values.i_Error_Number != 0) break;
            Compute_Section_Moment(row);
            steps.push_back({MC_NA_Depth(1, k), MC_Moment(1, k), axial_force_values.Force_Concrete,
                             axial_force_values.Force_Rebar, axial_force_values.Slice_Max_Concrete_Stress,
                             axial_force_values.Slice_Max_Rebar_Stress, materials_values.b_Concrete_Cracked,
                             materials_values.b_Steel_Yielded});
            if (MC_Strain_Top(1, k) >= 0.0038) break;
        }
        return steps;
    };
    for (const double P : {-300.0, -100.0, 0.0, 500.0, 2000.0, 3500.0}) {
        SCOPED_TRACE(std::to_string(P));
        const std::vector<Step> full = Curve(P, false);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::vector<Step> with_trials = Curve(P, true);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        ASSERT_GE(full.size(), 20u);
        EXPECT_TRUE(full == with_trials);
        EXPECT_TRUE(full.back().cracked || P > 0.0);
    }
}

TEST_F(Section_Equilibrium, SiShaftIsTheUsShaftInOtherUnits) {
    Shaft_36();
    Set_Up_Station();
    Solve(4.0965e-4, 100.0);
    const double c_us = MC_NA_Depth(1, 1), M_us = MC_Moment(1, 1);

    // The same shaft in metres, kN and kPa.
    const double in = 0.0254, ksi = 6894.757291, kip = 4.4482216152605;
    Shaft_36();
    working_set_values.i_Section_Units = i_Section_Units_SI;
    working_set_values.Cur_Diameter *= in;
    for (int b = 1; b <= working_set_values.NumBars; ++b) {
        Cur_Bar_X(b) *= in;
        Cur_Bar_Y(b) *= in;
        Cur_Bar_Diameter(b) *= in;
        Cur_Bar_Area(b) *= in * in;
    }
    working_set_values.Cur_fc *= ksi;
    working_set_values.Cur_Rebar_Fy *= ksi;
    working_set_values.Cur_Rebar_E *= ksi;
    Set_Up_Station();
    Solve(4.0965e-4 / in, 100.0 * kip);
    EXPECT_NEAR(MC_NA_Depth(1, 1), c_us * in, c_us * in * 1e-6);
    EXPECT_NEAR(MC_Moment(1, 1), M_us * kip * in, M_us * kip * in * 1e-6);
    Expect_Balanced(100.0 * kip);
}

TEST_F(Section_Equilibrium, PipeBendsAboutItsCentre) {
    Pipe_24();
    Set_Up_Station();
    Solve(2.19828e-6, 0.0);
    EXPECT_NEAR(MC_NA_Depth(1, 1), 12.0, 1e-6);
    // Elastic: M = E I phi, within the slicing of the wall.
    const double I = std::acos(-1.0) * (std::pow(24.0, 4) - std::pow(23.0, 4)) / 64.0;
    EXPECT_NEAR(MC_Moment(1, 1), 29000.0 * I * 2.19828e-6, 162.52 * 1e-4);
    EXPECT_NEAR(MC_Moment(1, 1), 162.52, 0.01);
    Expect_Balanced(0.0);
}

TEST_F(Section_Equilibrium, MomentNeverFallsExceptForAPipe) {
    Shaft_36();
    Set_Up_Station();
    MC_Moment(1, 1) = 1.0e6;
    mc_working_values.i_MC_Step = 2;
    MC_Curvature(1, 2) = 1.25e-6;
    MC_NA_Depth(1, 2) = 18.0;
    int row = 1;
    double c = 18.0;
    Compute_Axial_Thrust_Force(c);
    Compute_Section_Moment(row);
    EXPECT_EQ(MC_Moment(1, 2), 1.0e6);
    EXPECT_NEAR(MC_EI(1, 2), 1.0e6 / 1.25e-6, 1e-3);
    EXPECT_NEAR(section_moment_values.Moment_Concrete + section_moment_values.Moment_Rebar, 475.0,
                1.0);  // the computed moment, twice that of 6.25e-7

    Pipe_24();
    Set_Up_Station();
    c = 12.0;
    Compute_Axial_Thrust_Force(c);
    Compute_Section_Moment(row);
    EXPECT_LT(MC_Moment(1, 2), 1.0e6);
    EXPECT_NEAR(MC_Moment(1, 2), section_moment_values.Moment_Casing, 1e-12);
}

// The search through a substituted force routine (force and slope).
int g_Calls = 0;
double g_First_Depth = 0.0;
Axial_Force_Value Linear_Force(double c) {
    if (g_Calls++ == 0) g_First_Depth = c;
    return {3.0 * (c - 7.0), 3.0};
}
Axial_Force_Value Flat_Force(double) { return {0.0, 0.0}; }
Axial_Force_Value Root_Force(double c) {  // Newton jumps from one side of the root to the other forever
    ++g_Calls;
    const double d = c - 3.0;
    const double r = std::sqrt(std::fabs(d));
    return {d < 0.0 ? -r : r, 0.5 / r};
}
Axial_Force_Value No_Root_Force(double c) {  // never reaches the thrust, Newton wanders
    const double d = c - 3.0;
    return {1.0 + d * d, 2.0 * d};
}
Axial_Force_Value Flat_Then_Rising_Force(double c) { return c < 10.0 ? Axial_Force_Value{-1.0, 0.0} : Axial_Force_Value{c - 11.0, 1.0}; }
Axial_Force_Value Jump_Force(double c) { return {c < 3.0 ? -10.0 : 10.0, 0.0}; }

class Neutral_Axis_Search : public Section_Equilibrium {
protected:
    void SetUp() override {
        Section_Equilibrium::SetUp();
        station_setup_values.rd_Depth = 36.0;
        MC_Row_Thrust(1) = 0.0;
        MC_NA_Depth(1, 1) = -99.0;
        neutral_axis_values.NA_Depth_Start = 18.0;
        g_Calls = 0;
    }
    static void Search(Axial_Force_At_Depth f) {
        int row = 1;
        Find_Neutral_Axis(row, f);
    }
};

TEST_F(Neutral_Axis_Search, LinearForceFromADepthBeyondTheSection) {
    neutral_axis_values.NA_Depth_Start = -1000.0;
    Search(Linear_Force);
    EXPECT_EQ(g_First_Depth, 18.0);  // replaced by half the depth
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(MC_NA_Depth(1, 1), 7.0, 1e-12);
    EXPECT_EQ(neutral_axis_values.NA_Depth_Start, MC_NA_Depth(1, 1));
    EXPECT_EQ(g_Calls, 2);  // lands on the root in pass 1, whose step does not move it in pass 2
}

TEST_F(Neutral_Axis_Search, ZeroSlopeTakesTheFixedStep) {
    Search(Flat_Force);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(MC_NA_Depth(1, 1), 18.0 + 1e-8);
}

TEST_F(Neutral_Axis_Search, StepsThatLeaveTheBracketAreHalved) {
    // Plain Newton steps from 5 alternate between 1 and 5 forever; once the root is
    // bracketed, a step out of the bracket halves it instead and lands on the root.
    neutral_axis_values.NA_Depth_Start = 5.0;
    Search(Root_Force);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(MC_NA_Depth(1, 1), 3.0, 1e-12);
    EXPECT_LE(g_Calls, 5);
}

TEST_F(Neutral_Axis_Search, ThousandPassesEndWithRuntimeError16) {
    neutral_axis_values.NA_Depth_Start = 5.0;
    Search(No_Root_Force);
    EXPECT_EQ(errors_values.i_Error_Number, 216);
    EXPECT_EQ(MC_NA_Depth(1, 1), -99.0);  // nothing stored
    EXPECT_NE(cap.Report().find("**** Runtime Error No. 16 ****\n\n"
                                "Location of neutral axis was not found within 1,000 iterations.\n"
                                "Convergence for location of neutral axis is not possible.\n"),
              std::string::npos);
}

TEST_F(Neutral_Axis_Search, StepAcceptedOffTheRootIsBisected) {
    neutral_axis_values.NA_Depth_Start = 5.0;
    Search(Flat_Then_Rising_Force);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NEAR(MC_NA_Depth(1, 1), 11.0, 1e-6);
    EXPECT_EQ(neutral_axis_values.NA_Depth_Start, MC_NA_Depth(1, 1));
}

// The search evaluates the depths before its result through the trial routine and
// leaves the slice state of its result: the full routine's last depth is the result,
// whether the last step reached it (a curved force) or did not move it (a straight one),
// and the bisection evaluates in full.
double g_Last_Full_Depth = 0.0;
int g_Full_Calls = 0, g_Trial_Calls = 0;
Axial_Force_Value Curved(double c) { return {c * c - 49.0, 2.0 * c}; }
Axial_Force_Value Full_Curved(double c) { return ++g_Full_Calls, g_Last_Full_Depth = c, Curved(c); }
Axial_Force_Value Trial_Curved(double c) { return ++g_Trial_Calls, Curved(c); }
Axial_Force_Value Full_Linear(double c) { return ++g_Full_Calls, g_Last_Full_Depth = c, Linear_Force(c); }
Axial_Force_Value Trial_Linear(double c) { return ++g_Trial_Calls, Linear_Force(c); }
Axial_Force_Value Full_Flat_Then_Rising(double c) {
    return ++g_Full_Calls, g_Last_Full_Depth = c, Flat_Then_Rising_Force(c);
}
Axial_Force_Value Trial_Flat_Then_Rising(double c) { return ++g_Trial_Calls, Flat_Then_Rising_Force(c); }

TEST_F(Neutral_Axis_Search, ResultIsEvaluatedInFullTrialsAreNot) {
    const struct {
        const char* name;
        Axial_Force_At_Depth full, trial;
        double root, tolerance;
    } cases[] = {
        {"curved", Full_Curved, Trial_Curved, 7.0, 1e-12},
        {"straight", Full_Linear, Trial_Linear, 7.0, 1e-12},
        {"bisected", Full_Flat_Then_Rising, Trial_Flat_Then_Rising, 11.0, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g_Full_Calls = g_Trial_Calls = 0;
        g_Last_Full_Depth = -1.0;
        neutral_axis_values.NA_Depth_Start = 5.0;
        int row = 1;
        Find_Neutral_Axis(row, c.full, c.trial);
        EXPECT_EQ(errors_values.i_Error_Number, 0);
        EXPECT_NEAR(MC_NA_Depth(1, 1), c.root, c.tolerance);
        EXPECT_EQ(g_Last_Full_Depth, MC_NA_Depth(1, 1));
        EXPECT_GE(g_Trial_Calls, 1);
        if (c.full != Full_Flat_Then_Rising) {
            EXPECT_EQ(g_Full_Calls, 1);
        }
    }
}

TEST_F(Neutral_Axis_Search, ForceThatJumpsOverTheThrustIsNotFound) {
    Search(Jump_Force);
    EXPECT_EQ(errors_values.i_Error_Number, 216);
    EXPECT_EQ(MC_NA_Depth(1, 1), -99.0);
}

}  // namespace
}  // namespace varek
