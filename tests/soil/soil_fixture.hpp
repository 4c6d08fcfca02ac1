// A small soil profile and pile for the soil tests: tables filled directly, nodes
// placed by hand, the three channels open on temporary files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"
#include "model/case_state.hpp"
#include "model/nodes.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {

// One layer of the profile in internal units (inches, psi, lb/in3 in US runs).
struct Layer_Spec {
    int code;
    double top, bottom;
    double gamma_top, gamma_bottom;
    double c_top = 0.0, c_bottom = 0.0;
    double e50_top = 0.0, e50_bottom = 0.0;
    double k_top = 0.0, k_bottom = 0.0;  // K_Elastic_Soil
};

class Soil_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Restore_Run_State();  // a call's starting state: J of soft clay, no equivalent depths
        capture = std::make_unique<Channel_Capture>();
        errors_values.i_Error_Number = 0;
        Clear_Warning_Counts();
        options_values.IUNITS = i_Units_USCS;
        Set_Unit_Labels(options_values.IUNITS);
        Fill_Soil_Model_Names();
        ib_Rock_Or_Below(1) = 0;
        dispatch_values.i_Rock_Layer_Count = 0;
        options_values.b_Loading_CYCLIC = false;
        options_values.rd_Number_of_Cycles = 0.0;
        options_values.b_UsePYModifiers = false;
        options_values.i_Num_PY_Modifiers = 0;
        options_values.b_UseSoilMovement_ONE = false;
        options_values.b_UseSoilMovement_ALL = false;
        options_values.ib_PrintPYCurves = 0;
        other_blocks_values.Ground_Slope_Angle = other_blocks_values.Pile_Batter_Angle =
            other_blocks_values.Slope_Minus_Batter = 0.0;
        soil_layers_values.X_Ground_Surface = 0.0;
        case_state_values.i_DistLoad_Case = 0;
        Y_Node.fill(0.0);
        Y_Soil_Node.fill(0.0);
        Es_Node.fill(0.0);
        Q_Node_Load.fill(0.0);
        dispatch_values.i_Num_PY_Directions = 1;
        dispatch_values.i_PY_Direction = 0;
    }
    void TearDown() override {
        capture.reset();
        errors_values.i_Error_Number = 0;
        options_values.ib_PrintPYCurves = 0;
    }

    // Layers in order; the tops are made contiguous as the run does.
    static void Set_Layers(const std::vector<Layer_Spec>& layers) {
        soil_layers_values.i_Number_of_Layers = static_cast<int>(layers.size());
        soil_layers_values.i_Number_of_Depth_Points = soil_layers_values.i_Number_of_Gamma_Points =
            2 * soil_layers_values.i_Number_of_Layers;
        for (int a = 1; a <= soil_layers_values.i_Number_of_Layers; ++a) {
            const Layer_Spec& s = layers[static_cast<std::size_t>(a - 1)];
            i_SoilLayer_py_Type(a) = s.code;
            XLayerTop(a) = s.top;
            XLayerBottom(a) = s.bottom;
            X_Soil_Point(2 * a - 1) = X_Gamma_Point(2 * a - 1) = s.top;
            X_Soil_Point(2 * a) = X_Gamma_Point(2 * a) = s.bottom;
            Gamma_Soil(2 * a - 1) = s.gamma_top;
            Gamma_Soil(2 * a) = s.gamma_bottom;
            Cohesion_Soil(2 * a - 1) = s.c_top;
            Cohesion_Soil(2 * a) = s.c_bottom;
            E50_Soil(2 * a - 1) = s.e50_top;
            E50_Soil(2 * a) = s.e50_bottom;
            K_Elastic_Soil(2 * a - 1) = s.k_top;
            K_Elastic_Soil(2 * a) = s.k_bottom;
        }
        soil_layers_values.X_Ground_Surface = XLayerTop(1);
    }

    // A prismatic pile of the given length and width, n increments, nodes placed.
    static void Set_Pile(double length, double width, int n) {
        sections_values.i_Number_of_Sections = 1;
        Pile_Sections(1).i_Section_Type = 0;
        sections_values.Pile_Length = length;
        sections_values.i_Number_of_Pile_Points = 2;
        X_Pile_Point(1) = 0.0;
        X_Pile_Point(2) = length;
        for (int p = 1; p <= 2; ++p) {
            Pile_Point_Props(p, i_Prop_b) = width;
            Pile_Point_Props(p, i_Prop_D) = width;
            Pile_Point_Props(p, i_Prop_I) = 1.0e4;
            Pile_Point_Props(p, i_Prop_E) = 3.0e6;
            Pile_Point_Props(p, i_Prop_A) = 400.0;
        }
        options_values.i_NumberPileIncrements = n;
        nodes_values.i_Number_of_Nodes = n + 1;
        nodes_values.Increment_Length = length / n;
        for (int i = 1; i <= n + 1; ++i) X_Node(i) = X_Node_Vertical(i) = (i - 1) * nodes_values.Increment_Length;
        X_Node(n + 1) = X_Node_Vertical(n + 1) = length;
    }

    // Print mode for the printed depths (depths below the pile head), as the printing
    // pass sets it up: the depths in X_Node and X_PY_Output, indices mapped to layers.
    static void Set_Printed_Depths(const std::vector<double>& depths) {
        int m = static_cast<int>(depths.size());
        for (int d = 1; d <= m; ++d) X_Node(d) = X_PY_Output(d) = depths[static_cast<std::size_t>(d - 1)];
        Assign_PY_Output_Depths_To_Layers(m);
        options_values.ib_PrintPYCurves = 1;
    }

    // Runs the criterion of layer a over its current index range, as at the start of a case:
    // the tests change the soil, the pile or the slope between calls.
    static void Run_Layer(int a) {
        Begin_PY_Generation();
        dispatch_values.i_First_Node_Cur_Layer = i_TopNodeInLayer(a);
        dispatch_values.i_Last_Node_Cur_Layer = i_BottomNodeInLayer(a);
        dispatch_values.Cur_Model_Name = Layer_Model_Name(a);
        Call_PY_Criterion_By_Name(a);
    }

    std::unique_ptr<Channel_Capture> capture;
};

// The numbers of the "Line 8" plot records, in order: (y, p).
std::vector<std::pair<double, double>> Line8_Points(const std::string& plot);

// The line of the report that begins with label, or "" when there is none.
std::string Line_Starting(const std::string& text, const std::string& label);

// The number after "= " at column 56 of the first line that begins with label
// (not-a-number when there is no such line).
double Label_Value(const std::string& text, const std::string& label);

}  // namespace varek::test
