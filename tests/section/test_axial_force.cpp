// Axial force of a section of concrete with bars: the one pass over the slices gives
// exactly what the separate steps give (strains, both stresses, both forces, the
// marks, the slice extremes and the slope), at states from uncracked to crushed, in
// tension and with a cracked thrust. The slope of the force against the depth agrees
// with a difference of forces, for the one pass and for the separate laws. The trial
// pass of the search gives the force, slope and marks of the one pass to the last bit.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "section/axial_force.hpp"
#include "section/materials.hpp"
#include "section/mc_working_tables.hpp"
#include "section/neutral_axis.hpp"
#include "section_model_support.hpp"

namespace varek {
namespace {

struct Slice_State {
    std::array<double, i_Max_Slices> strain{}, concrete{}, bars{}, force_c{}, force_r{};
    double Fc = 0.0, Fr = 0.0, total = 0.0, eps_bottom = 0.0;
    bool cracked = false, yielded = false;
};

Slice_State Taken() {
    Slice_State s;
    for (int k = 1; k <= i_Max_Slices; ++k) {
        s.strain[k - 1] = Slice_Strain(k);
        s.concrete[k - 1] = Slice_Stress_Concrete(k);
        s.bars[k - 1] = Slice_Stress_Rebar(k);
        s.force_c[k - 1] = Slice_Force_Concrete(k);
        s.force_r[k - 1] = Slice_Force_Rebar(k);
    }
    s.Fc = axial_force_values.Force_Concrete;
    s.Fr = axial_force_values.Force_Rebar;
    s.total = axial_force_values.Total_Axial_Force;
    s.eps_bottom = MC_Strain_Bottom(1, 1);
    s.cracked = materials_values.b_Concrete_Cracked;
    s.yielded = materials_values.b_Steel_Yielded;
    return s;
}

void Clear_Slices() {
    for (auto* t : {&Slice_Strain, &Slice_Stress_Concrete, &Slice_Stress_Rebar, &Slice_Force_Concrete,
                    &Slice_Force_Rebar})
        t->fill(-7.0);  // anything a step fails to write shows
    axial_force_values.Force_Concrete = axial_force_values.Force_Rebar = axial_force_values.Total_Axial_Force = -7.0;
    materials_values.b_Concrete_Cracked = materials_values.b_Steel_Yielded = false;
}

using Section_Axial_Force = test::Section_Model_Test;

TEST_F(Section_Axial_Force, OnePassOfConcreteWithBarsEqualsTheSeparateSteps) {
    Shaft_36();
    Set_Up_Station();
    mc_working_values.i_MC_Row = 1;
    mc_working_values.i_MC_Step = 1;
    const struct {
        double phi, c;  // curvature (rad/in), neutral-axis depth (in)
        bool thrust_cracked;
    } states[] = {
        {6.25e-7, 18.0, false},   // uncracked
        {6.25e-7, 196.0, false},  // all in compression
        {4.1e-4, 7.3, false},     // cracked, bars yielded, face near 0.003
        {1.2e-3, 4.0, false},     // crushed face
        {2.0e-5, -30.0, false},   // all in tension
        {2.0e-5, 12.0, true},     // a thrust beyond cracking: no tension anywhere
        {0.0, 10.0, false},       // no curvature
    };
    for (const auto& s : states) {
        SCOPED_TRACE(std::to_string(s.phi) + " at " + std::to_string(s.c));
        materials_values.b_Axial_Tension_Cracked = s.thrust_cracked;
        MC_Curvature(1, 1) = s.phi;
        neutral_axis_values.NA_Depth = s.c;
        double c = s.c;

        Clear_Slices();
        Compute_Axial_Thrust_Force(c);
        const Slice_State one_pass = Taken();
        const double slope = axial_force_values.Axial_Force_Slope;
        ASSERT_TRUE(axial_force_values.b_Slice_Extremes_Known);
        const double max_concrete = axial_force_values.Slice_Max_Concrete_Stress,
                     max_bar = axial_force_values.Slice_Max_Rebar_Stress;

        Clear_Slices();
        double phi = s.phi;
        Compute_Slice_Strains(phi, c);
        Compute_Concrete_Stresses();
        Compute_Steel_Stresses();
        Compute_Concrete_Force();
        Compute_Rebar_Force();
        axial_force_values.Total_Axial_Force = axial_force_values.Force_Concrete + axial_force_values.Force_Rebar;
        const Slice_State steps = Taken();

        EXPECT_EQ(one_pass.strain, steps.strain);
        EXPECT_EQ(one_pass.concrete, steps.concrete);
        EXPECT_EQ(one_pass.bars, steps.bars);
        EXPECT_EQ(one_pass.force_c, steps.force_c);
        EXPECT_EQ(one_pass.force_r, steps.force_r);
        EXPECT_EQ(one_pass.Fc, steps.Fc);
        EXPECT_EQ(one_pass.Fr, steps.Fr);
        EXPECT_EQ(one_pass.total, steps.total);
        EXPECT_EQ(one_pass.eps_bottom, steps.eps_bottom);
        EXPECT_EQ(one_pass.cracked, steps.cracked);
        EXPECT_EQ(one_pass.yielded, steps.yielded);

        const auto n = static_cast<std::size_t>(working_set_values.i_Number_of_Slices);
        EXPECT_EQ(max_concrete, *std::max_element(steps.concrete.begin(), steps.concrete.begin() + n));
        double bar = steps.bars[0];
        for (std::size_t k = 1; k < n; ++k)
            if (std::fabs(steps.bars[k]) > std::fabs(bar)) bar = steps.bars[k];
        EXPECT_EQ(max_bar, bar);

        const double separate = (fn_Concrete_Stiffness_Sum(Slice_Area_Concrete) +
                                 fn_Steel_Stiffness_Sum(Slice_Area_Rebar)) * s.phi;
        EXPECT_NEAR(slope, separate, 1e-12 * std::fabs(separate));
        // The search's trial pass: the same force and slope to the last bit, the same
        // marks, and no slice written.
        Clear_Slices();
        double trial_force = 0.0, trial_slope = 0.0;
        ASSERT_TRUE(Compute_Trial_Axial_Force(s.c, trial_force, trial_slope));
        EXPECT_EQ(trial_force, one_pass.total);
        EXPECT_EQ(trial_slope, slope);
        EXPECT_EQ(materials_values.b_Steel_Yielded, one_pass.yielded);
        EXPECT_EQ(Slice_Force_Rebar(1), -7.0);
        EXPECT_EQ(axial_force_values.Total_Axial_Force, -7.0);
    }
    materials_values.b_Axial_Tension_Cracked = false;
}

// Slope against (F(c + h) - F(c - h)) / 2h, with the tension face judged at c as the
// search does, at states whose slices sit away from the corners of the laws.
void Expect_Slope_Of_Force(double phi, double c) {
    SCOPED_TRACE(std::to_string(phi) + " at " + std::to_string(c));
    MC_Curvature(1, 1) = phi;
    neutral_axis_values.NA_Depth = c;
    const double h = 1e-6;
    double at = c + h;
    Compute_Axial_Thrust_Force(at);
    const double F_plus = axial_force_values.Total_Axial_Force;
    at = c - h;
    Compute_Axial_Thrust_Force(at);
    const double F_minus = axial_force_values.Total_Axial_Force;
    at = c;
    Compute_Axial_Thrust_Force(at);
    const double difference = (F_plus - F_minus) / (2.0 * h);
    EXPECT_NEAR(axial_force_values.Axial_Force_Slope, difference, 1e-5 * std::fabs(difference) + 1e-9);
}

TEST_F(Section_Axial_Force, SlopeIsTheDerivativeOfTheForce) {
    Shaft_36();
    Set_Up_Station();
    mc_working_values.i_MC_Row = 1;
    mc_working_values.i_MC_Step = 1;
    for (const auto& [phi, c] : {std::pair{6.25e-7, 18.01}, {6.25e-7, 196.0}, {4.1e-4, 7.31}, {1.2e-3, 4.01},
                                 {2.0e-5, -30.0}, {5.0e-5, 12.37}})
        Expect_Slope_Of_Force(phi, c);
    // The separate laws: the elastic-plastic wall of a pipe.
    Pipe_24();
    Set_Up_Station();
    for (const auto& [phi, c] : {std::pair{2.0e-6, 12.01}, {2.0e-4, 9.41}, {1.0e-5, -50.0}})
        Expect_Slope_Of_Force(phi, c);
}

}  // namespace
}  // namespace varek
