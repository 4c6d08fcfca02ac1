#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input/loading.hpp"
#include "soil/soil_fixture.hpp"

namespace varek::test {
namespace {

constexpr double psf = 1.0 / 144.0;   // psi per psf
constexpr double pcf = 1.0 / 1728.0;  // lb/in3 per pcf

class PY_Frame_Pass_Test : public Soil_Test {
protected:
    // A 40 ft pile of 24 in in 50 ft of massive rock (qu 5000 psi, GSI 50, Ei 1.0E+06 psi),
    // EI 1.0E+12 lb-in^2, every node deflected.
    static void Massive_Rock_Profile() {
        Set_Layers({{Soil_Model_MassRock, 0.0, 600.0, 0.08, 0.08}});
        Qu_Rock_Soil(1) = Qu_Rock_Soil(2) = 5000.0;
        i_Rock_Type(1) = i_Rock_Type(2) = 15;
        Mi_Rock_Soil(1) = Mi_Rock_Soil(2) = 10.0;
        Poisson_Soil(1) = Poisson_Soil(2) = 0.25;
        GSI_Soil(1) = GSI_Soil(2) = 50.0;
        Ei_Rock_Soil(1) = Ei_Rock_Soil(2) = 1.0e6;
        Erm_Soil(1) = Erm_Soil(2) = 0.0;
        i_First_Node_of_Section(1) = 1;
        EI_Node_Table.fill(1.0e12);
        for (int i = 1; i <= 41; ++i) Y_Node(i) = 0.01 * std::sin(0.2 * i);
    }

    // Cemented silt (c 500 psf, phi 30 degrees, 60 pcf) under a 10 degree slope, every node
    // moving the same way.
    static void Cemented_Silt_Slope() {
        Set_Layers({{Soil_Model_Cem_Silt, 0.0, 480.0, 60 * pcf, 60 * pcf, 500 * psf, 500 * psf}});
        Phi_Soil(1) = Phi_Soil(2) = 30.0;
        K_Soil_Top(1) = K_Soil_Bottom(1) = 0.0;
        i_Dist_Load_Points(0) = 0;
        other_blocks_values.Ground_Slope_Angle = other_blocks_values.Slope_Minus_Batter =
            10.0 * 3.141592653589793 / 180.0;
        for (int i = 1; i <= 41; ++i) Y_Node(i) = 0.05 + 0.001 * i;
    }
    // A pass within the load case: what depth decided at its start is kept.
    static void Pass_Within_Case(int a) {
        dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
        dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
        dispatch_values.Cur_Model_Name = Layer_Model_Name(a);
        Call_PY_Criterion_By_Name(a);
    }
    static std::vector<double> Moduli() {
        std::vector<double> Es;
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) Es.push_back(Es_Node(i));
        return Es;
    }
};

struct Pass_Case {
    const char* name;
    void (*profile)();
    void (*change)();  // what a pass may see changed since the case began
};

// Only what depth decides is kept from the pass that began the load case; what the
// deflection or the pile's stiffness decides is taken again at every pass. A pass after
// such a change gives, to the bit, the moduli of a case begun afresh.
TEST_F(PY_Frame_Pass_Test, APassFollowsWhatChangedSinceTheCaseBegan) {
    const Pass_Case cases[] = {
        {"massive rock: the bending stiffness (a cracked section)", &PY_Frame_Pass_Test::Massive_Rock_Profile,
         [] {
             for (int i = 1; i <= 41; ++i) EI_Node_Table(i) *= 0.25;
         }},
        {"cemented silt on a slope: the side the pile moves to", &PY_Frame_Pass_Test::Cemented_Silt_Slope,
         [] {
             for (int i = 1; i <= 41; ++i) Y_Node(i) = -Y_Node(i);
         }},
    };
    for (const Pass_Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.profile();
        Set_Pile(480.0, 24.0, 40);
        int n = nodes_values.i_Number_of_Nodes;
        Assign_Nodes_To_Layers(n);

        Run_Layer(1);  // the pass that begins the case
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::vector<double> first = Moduli();
        c.change();
        Pass_Within_Case(1);
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        const std::vector<double> within = Moduli();
        Run_Layer(1);  // the case begun afresh
        const std::vector<double> fresh = Moduli();

        EXPECT_NE(within, first);  // the change matters to the moduli
        EXPECT_EQ(within, fresh);
    }
}

}  // namespace
}  // namespace varek::test
