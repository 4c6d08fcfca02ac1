// Concrete parameters and the stress-strain laws of concrete, bars, strands and
// elastic-plastic steel, against the values of their formulas worked by hand.
#include <cmath>

#include "section_model_support.hpp"

namespace varek {
namespace {

class Section_Materials : public test::Section_Model_Test {
protected:
    void SetUp() override {
        Section_Model_Test::SetUp();
        Shaft_36(0);
        Set_Up_Station();
        // A trial state whose tension face is not cracked: zero curvature.
        MC_Curvature(1, 1) = 0.0;
        neutral_axis_values.NA_Depth = 18.0;
    }
    // The stress of one slice strain under the outer concrete law.
    static double Concrete_Stress(double eps) {
        Slice_Strain.fill(0.0);
        Slice_Strain(1) = eps;
        Compute_Concrete_Stresses();
        return Slice_Stress_Concrete(1);
    }
};

TEST_F(Section_Materials, ConcreteParametersOfFourKsi) {
    const double Ec = 57000.0 * std::sqrt(4000.0) / 1000.0;
    EXPECT_NEAR(working_set_values.Ec_Concrete, Ec, 1e-9);
    EXPECT_NEAR(working_set_values.Ec_Concrete, 3604.997, 1e-3);
    EXPECT_NEAR(working_set_values.fr_Concrete, -0.474342, 1e-6);
    EXPECT_NEAR(working_set_values.Eps_Peak_Concrete, 0.00188627, 1e-8);
    EXPECT_NEAR(working_set_values.Eps_Crack_Concrete, -1.15370e-4, 1e-9);
    // The cracking strain is where the tension parabola reaches fr.
    const double x = -working_set_values.Eps_Crack_Concrete / working_set_values.Eps_Peak_Concrete;
    EXPECT_NEAR(-4.0 * (2 * x - x * x), working_set_values.fr_Concrete, 1e-12);

    working_set_values.i_Steel_Model = 5;  // strands: 4 sqrt(f'c)
    int model = 2;
    Compute_Concrete_Parameters(model);
    EXPECT_NEAR(working_set_values.fr_Concrete, -0.252982, 1e-6);
    EXPECT_NEAR(working_set_values.Eps_Crack_Concrete, -6.06e-5, 1e-7);

    model = 1;  // no concrete
    Compute_Concrete_Parameters(model);
    EXPECT_EQ(working_set_values.Ec_Concrete, 0.0);
}

TEST_F(Section_Materials, SiParametersComeBackInKilopascals) {
    working_set_values.i_Section_Units = i_Section_Units_SI;
    working_set_values.Cur_fc = 27579.03;
    working_set_values.Cur_Rebar_Fy = 413685.4;
    working_set_values.Cur_Rebar_E = 199947961.0;
    int model = 2;
    Compute_Concrete_Parameters(model);
    EXPECT_NEAR(working_set_values.Ec_Concrete, 24855576.0, 30.0);
    EXPECT_NEAR(working_set_values.Eps_Peak_Concrete, 0.00188627, 1e-8);
    EXPECT_NEAR(working_set_values.Eps_Crack_Concrete, -1.15370e-4, 1e-9);
    EXPECT_NEAR(working_set_values.Cur_fc, 27579.03, 1e-8);
    EXPECT_NEAR(working_set_values.Cur_Rebar_E, 199947961.0, 1e-5);
}

TEST_F(Section_Materials, OuterConcreteLaw) {
    const double e0 = working_set_values.Eps_Peak_Concrete;
    const struct {
        double eps, stress;
    } cases[] = {{e0, 4.0},      {0.5 * e0, 3.0},   {0.0038, 3.4},
                 {0.00381, 0.001}, {0.0, 0.0},      {-0.5 * e0 * 0.1, -4.0 * (0.1 - 0.0025)}};
    for (const auto& c : cases) EXPECT_NEAR(Concrete_Stress(c.eps), c.stress, 1e-12) << c.eps;
    EXPECT_FALSE(materials_values.b_Concrete_Cracked);
    // Just short of eps0 the parabola meets the straight line at f'c.
    EXPECT_NEAR(Concrete_Stress(e0 * (1 - 1e-12)), 4.0, 1e-9);
}

TEST_F(Section_Materials, TensionBeyondTheStrengthZeroesEveryDeeperSlice) {
    Slice_Strain.fill(0.0);
    Slice_Strain(1) = 0.001;
    Slice_Strain(2) = -5e-5;   // within the tensile strength
    Slice_Strain(3) = -2e-4;   // beyond it
    Slice_Strain(4) = -5e-5;   // deeper: no tension after a cracked slice
    Compute_Concrete_Stresses();
    const double x = 5e-5 / working_set_values.Eps_Peak_Concrete;
    EXPECT_NEAR(Slice_Stress_Concrete(2), -4.0 * (2 * x - x * x), 1e-12);
    EXPECT_EQ(Slice_Stress_Concrete(3), 0.0);
    EXPECT_EQ(Slice_Stress_Concrete(4), 0.0);
    EXPECT_TRUE(materials_values.b_Concrete_Cracked);

    // A thrust beyond the cracking load: no slice in tension carries stress.
    materials_values.b_Axial_Tension_Cracked = true;
    EXPECT_EQ(Concrete_Stress(-1e-6), 0.0);
    EXPECT_TRUE(materials_values.b_Concrete_Cracked);

    // A tension face cracked at the searched depth cracks every tension slice.
    materials_values.b_Axial_Tension_Cracked = false;
    MC_Curvature(1, 1) = 1e-4;
    neutral_axis_values.NA_Depth = 10.0;  // face strain (10 - 36) 1e-4 = -0.0026
    EXPECT_EQ(Concrete_Stress(-1e-6), 0.0);
    EXPECT_NEAR(MC_Strain_Bottom(1, 1), -0.0026, 1e-15);
}

TEST_F(Section_Materials, CoreConcreteLawTurnsNegativeBeyondTwiceThePeakStrain) {
    working_set_values.Cur_fc = 3.0;
    int model = 2;
    Compute_Concrete_Parameters(model);
    working_set_values.i_Core_Concrete_Model = 2;
    Slice_Strain.fill(0.0);
    Slice_Strain(1) = 0.0038;
    Slice_Strain(2) = 0.0039;
    Compute_Concrete_Stresses_2();
    const double x = 0.0038 / working_set_values.Eps_Peak_Concrete;
    EXPECT_NEAR(Slice_Stress_Core_Concrete(1), 3.0 * (2 * x - x * x), 1e-12);
    EXPECT_NEAR(Slice_Stress_Core_Concrete(1), -2.28, 0.01);
    EXPECT_EQ(Slice_Stress_Core_Concrete(2), 0.001);

    // Model 1: the core stresses are left as they were.
    working_set_values.i_Core_Concrete_Model = 1;
    Slice_Strain(1) = 0.0;
    Compute_Concrete_Stresses_2();
    EXPECT_NEAR(Slice_Stress_Core_Concrete(1), 3.0 * (2 * x - x * x), 1e-12);
}

TEST_F(Section_Materials, BarsYieldAtFy) {
    working_set_values.NumBars = 12;
    Slice_Strain.fill(0.0);
    Slice_Strain(1) = 0.0013;   // 37.7 ksi: below fy
    Compute_Steel_Stresses();
    EXPECT_NEAR(Slice_Stress_Rebar(1), 37.7, 1e-12);
    EXPECT_FALSE(materials_values.b_Steel_Yielded);
    Slice_Strain(2) = -0.01;
    Compute_Steel_Stresses();
    EXPECT_EQ(Slice_Stress_Rebar(2), -60.0);
    EXPECT_TRUE(materials_values.b_Steel_Yielded);
    // Without bars the stresses are still held but nothing has yielded.
    materials_values.b_Steel_Yielded = false;
    working_set_values.NumBars = 0;
    Compute_Steel_Stresses();
    EXPECT_EQ(Slice_Stress_Rebar(2), -60.0);
    EXPECT_FALSE(materials_values.b_Steel_Yielded);
}

TEST_F(Section_Materials, StrandLaws) {
    const struct {
        int code;
        double eps, ksi;
    } cases[] = {
        {4, 0.0076, 216.6},  {4, -0.0076, -(250.0 - 0.04 / 0.0012)}, {4, 0.02, 250.0 - 0.04 / 0.0136},
        {5, 0.0086, 245.1},  {5, -0.0087, -(270.0 - 0.04 / 0.0017)},   {6, 0.0088846, 28500.0 * 0.0088846},
        {7, -0.005, -145.0}, {7, 0.006, 145.0},                        {8, -160.0 / 29000.0, -160.0},
        {9, 0.01, 160.0},
    };
    // Deformed bars yield at the strength of their size (size 2: 160 ksi).
    Pile_Sections(1).i_Strand_Size_List(1) = 2;
    for (const auto& c : cases) {
        working_set_values.i_Steel_Model = c.code;
        Slice_Strain.fill(0.0);
        Slice_Strain(1) = c.eps;
        Compute_Steel_Stresses();
        EXPECT_NEAR(Slice_Stress_Rebar(1), c.ksi, 1e-9) << c.code << " " << c.eps;
    }
    EXPECT_FALSE(materials_values.b_Steel_Yielded);  // strand laws raise no flag
    Pile_Sections(1).i_Strand_Size_List(1) = 0;
    Compute_Steel_Stresses();
    EXPECT_NEAR(Slice_Stress_Rebar(1), 157.0, 1e-12);
    Pile_Sections(1).i_Strand_Size_List(1) = 1;
    Compute_Steel_Stresses();
    EXPECT_NEAR(Slice_Stress_Rebar(1), 150.0, 1e-12);

    // SI: the ksi law converted to kPa; the initial strain is added.
    working_set_values.i_Section_Units = i_Section_Units_SI;
    working_set_values.i_Steel_Model = 5;
    materials_values.Eps_Steel_Initial = 0.004;
    Slice_Strain(1) = 0.006;
    Compute_Steel_Stresses();
    EXPECT_NEAR(Slice_Stress_Rebar(1), (270.0 - 0.04 / 0.003) * 6894.757291, 1e-6);
}

TEST_F(Section_Materials, ElasticPlasticCasingAndCore) {
    working_set_values.Cur_Casing_E = 29000.0;
    working_set_values.Cur_Casing_Fy = 36.0;
    Slice_Strain.fill(0.0);
    Slice_Strain(1) = 0.001;
    Slice_Strain(2) = -0.002;
    Compute_EP_Stresses_All();
    EXPECT_NEAR(Slice_Stress_Casing(1), 29.0, 1e-12);
    EXPECT_EQ(Slice_Stress_Casing(2), -36.0);
    EXPECT_TRUE(materials_values.b_Steel_Yielded);

    // A core without a wall holds no steel, whatever an earlier section left.
    Slice_Stress_Core.fill(7.0);
    working_set_values.Cur_Core_Wall = 0.0;
    Compute_EP_Stresses_Range1();
    EXPECT_EQ(Slice_Stress_Core(1), 0.0);
    EXPECT_EQ(Slice_Stress_Core(100), 0.0);
}

}  // namespace
}  // namespace varek
