// Working sets of a few sections for the slice-model tests, set up at a station
// the way the moment-curvature analysis does before its curves.
#pragma once

#include <cmath>

#include "section/bar_ring.hpp"
#include "section/materials.hpp"
#include "section/mc_working_tables.hpp"
#include "section/neutral_axis.hpp"
#include "section/slices.hpp"
#include "section/station_setup.hpp"
#include "section/working_set.hpp"
#include "section_test_support.hpp"

namespace varek::test {

class Section_Model_Test : public Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        Set_Working_Set_Fixed_Values();
        working_set_values.i_Section_Units = i_Section_Units_US;
        mc_working_values.i_MC_Row = 1;
        mc_working_values.i_MC_Step = 1;
        MC_Row_Thrust(1) = 0.0;
        materials_values.Eps_Prestress = materials_values.Eps_Steel_Initial = 0.0;
        materials_values.b_Concrete_Cracked = materials_values.b_Axial_Tension_Cracked =
            materials_values.b_Steel_Yielded = false;
        working_set_values.Cur_Casing_Wall = working_set_values.Cur_Inner_Diameter = working_set_values.Cur_Core_Wall =
            0.0;
        working_set_values.Cur_b_FillCoreWithConcrete = false;
        working_set_values.i_Void_Count = 0;
        Core_Center_X(1) = Core_Center_Y(1) = 0.0;
        working_set_values.NumBars = 0;
    }
    // Concrete of f'c 4 ksi with Grade 60 bars.
    static void Concrete_Materials() {
        working_set_values.i_Concrete_Model = 2;
        working_set_values.i_Core_Concrete_Model = 1;
        working_set_values.i_Steel_Model = 2;
        working_set_values.Cur_fc = 4.0;
        working_set_values.Cur_Rebar_Fy = 60.0;
        working_set_values.Cur_Rebar_E = 29000.0;
    }
    // A 36 in drilled shaft (shape 3) with n bars of 1.128 in, 1.00 sq. in. on a ring under 3 in of cover.
    static void Shaft_36(int n = 12) {
        Concrete_Materials();
        working_set_values.i_Shape_Code = 3;
        working_set_values.Cur_Diameter = 36.0;
        working_set_values.NumBars = n;
        if (n > 0) {
            Table<double, i_Max_Ring_Bars> X, Y;
            double D = 36.0, c = 3.0, db = 1.128;
            int k = 1;
            bool done = false;
            Compute_Bar_Ring_Positions(X, Y, D, c, db, n, k, done);
            for (int b = 1; b <= n; ++b) {
                Cur_Bar_X(b) = X(b);
                Cur_Bar_Y(b) = Y(b);
                Cur_Bar_Diameter(b) = 1.128;
                Cur_Bar_Area(b) = 1.0;
            }
        }
    }
    // A 24 in steel pipe with a 0.5 in wall, Fy 36 ksi, E 29000 ksi.
    static void Pipe_24() {
        working_set_values.i_Shape_Code = 9;
        working_set_values.i_Concrete_Model = 1;
        working_set_values.i_Core_Concrete_Model = 1;
        working_set_values.i_Steel_Model = 1;
        working_set_values.Cur_Diameter = 24.0;
        working_set_values.Cur_Casing_Wall = 0.5;
        working_set_values.Cur_Casing_Fy = 36.0;
        working_set_values.Cur_Casing_E = 29000.0;
    }
    static void Set_Up_Station() {
        double depth = 0.0, theta = 0.0;
        bool tapered = false;
        Initialize_EI_Vars(depth, theta, tapered, working_set_values.i_Concrete_Model,
                           working_set_values.i_Core_Concrete_Model);
    }
    static double Sum(const Table<double, i_Max_Slices>& a) {
        double s = 0.0;
        for (int i = 1; i <= working_set_values.i_Number_of_Slices; ++i) s += a(i);
        return s;
    }
};

}  // namespace varek::test
