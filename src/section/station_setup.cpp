/*
 * Prepares one station for the curvature steps: section size, turned geometry, slice grid, slice
 * areas, concrete parameters and prestressing strains. Initialize_EI_Vars builds the rotation from
 * the loading angle, turns outline, bars and core centres as the shape code asks, and lays the
 * grid over the resulting height. Slice areas and centres are worked out after that because they
 * read the grid and rd_Depth. The results stay in shared tables and value structs, where a call
 * replaces those of the station before.
 */
#include "section/station_setup.hpp"

#include <cmath>

#include "common/run_state.hpp"
#include "section/materials.hpp"
#include "section/prestress.hpp"
#include "section/slices.hpp"

namespace varek {

namespace {

void Transform_Bars() {
    const int n = working_set_values.NumBars < i_Max_Section_Bars ? working_set_values.NumBars : i_Max_Section_Bars;
    // The matrix is stored column by column, so elements 1 and 3 are the sine and cosine of the
    // angle, the row that gives the height. At 90 degrees a bar at (10, 0) moves to height 10. The
    // turned x is not needed, as the slices are horizontal.
    const double T21 = geometry_values.Transform_Matrix[1], T22 = geometry_values.Transform_Matrix[3];
    for (int b = 1; b <= n; ++b) {
        const double x = Cur_Bar_X(b), y = Cur_Bar_Y(b);
        Transformed_Bar_Y(b) = T21 * x + T22 * y;
    }
}

void Transform_Core_Centres(int count) {
    const double T21 = geometry_values.Transform_Matrix[1], T22 = geometry_values.Transform_Matrix[3];
    for (int k = 1; k <= count && k <= i_Max_Void_Circles; ++k) {
        const double x = Core_Center_X(k), y = Core_Center_Y(k);
        Transformed_Core_Y(k) = T21 * x + T22 * y;
    }
}

void Set_Grid(double top, double t) {
    slices_values.Slice_Thickness = t;
    // Each boundary is worked out from the top, so rounding does not build up down the grid. A top
    // of 15 and a thickness of 0.3 put SliceY(50) at 0 and SliceY(100) at -15.
    for (int i = 0; i <= working_set_values.i_Number_of_Slices; ++i) SliceY(i) = top - i * t;
}

// Outline, bars and grid of a polygon shape (the rectangle of shapes 1 and 2 and
// the eight-vertex outlines): the depth becomes the height of the turned outline.
void Set_Up_Polygon(int vertices) {
    // The outline has to be turned before its range is taken, and the range before the grid. A
    // rectangle 12 wide and 24 deep ends with rd_Depth 25.46 at 45 degrees and 12 at 90.
    Transform_Section_Polygon(Section_Polygon, Transformed_Polygon, vertices);
    Transform_Bars();
    Polygon_Y_Range(Transformed_Polygon, vertices, station_setup_values.Section_Y_Min,
                    station_setup_values.Section_Y_Max);
    station_setup_values.rd_Depth = station_setup_values.Section_Y_Max - station_setup_values.Section_Y_Min;
    Set_Grid(station_setup_values.Section_Y_Max,
             std::fabs(station_setup_values.rd_Depth) / working_set_values.r_Num_Slices);
}

}  // namespace

void Initialize_EI_Vars(double& /*station_depth*/, double& theta, bool& /*b_Tapered*/, int& concrete_model,
                        int& /*core_concrete_model*/) {
    station_setup_values.rd_Depth = working_set_values.Cur_Diameter;
    station_setup_values.rd_Width = (working_set_values.i_Shape_Code == 1 || working_set_values.i_Shape_Code == 2)
                                        ? working_set_values.Cur_Outer_Diameter
                                        : working_set_values.Cur_Diameter;
    station_setup_values.Station_Loading_Angle = theta;

    // The angle is in radians, as the standard sine and cosine expect.
    geometry_values.Transform_Matrix[0] = std::cos(theta);
    geometry_values.Transform_Matrix[1] = std::sin(theta);
    geometry_values.Transform_Matrix[2] = -std::sin(theta);
    geometry_values.Transform_Matrix[3] = std::cos(theta);

    switch (working_set_values.i_Shape_Code) {
        case 1:
        case 2: {
            const double W = station_setup_values.rd_Width, D = station_setup_values.rd_Depth;
            Section_Polygon(1, 1) = -W / 2.0;
            Section_Polygon(1, 2) = -D / 2.0;
            Section_Polygon(2, 1) = W / 2.0;
            Section_Polygon(2, 2) = -D / 2.0;
            Section_Polygon(3, 1) = W / 2.0;
            Section_Polygon(3, 2) = D / 2.0;
            Section_Polygon(4, 1) = -W / 2.0;
            Section_Polygon(4, 2) = D / 2.0;
            Set_Up_Polygon(4);
            if (working_set_values.i_Shape_Code == 2) Transform_Core_Centres(1);
            break;
        }
        // A circle looks the same at every angle, so the diameter stays the depth and just the
        // bars turn.
        case 3:
            Transform_Bars();
            Set_Grid(station_setup_values.rd_Depth / 2.0,
                     station_setup_values.rd_Depth / working_set_values.r_Num_Slices);
            break;
        case 5:
        case 7:
            Transform_Bars();
            Transform_Core_Centres(1);
            Set_Grid(working_set_values.Cur_Diameter / 2.0,
                     working_set_values.Cur_Diameter / working_set_values.r_Num_Slices);
            break;
        case 6:
            Transform_Bars();
            Set_Grid(working_set_values.Cur_Diameter / 2.0,
                     working_set_values.Cur_Diameter / working_set_values.r_Num_Slices);
            break;
        case 9:
            station_setup_values.rd_Depth = working_set_values.Cur_Diameter;
            Set_Grid(working_set_values.Cur_Diameter / 2.0,
                     working_set_values.Cur_Diameter / working_set_values.r_Num_Slices);
            break;
        case 10:
        case 11:
            // The outline is used as Section_Polygon holds it, since this function fills that
            // table for the rectangles alone.
            Set_Up_Polygon(working_set_values.i_Polygon_Sides);
            if (working_set_values.i_Shape_Code == 11 && working_set_values.i_Void_Count > 0)
                Transform_Core_Centres(working_set_values.i_Void_Count);
            break;
        default:
            break;  // 4 and 8 belong to no section type: no grid
    }

    Compute_Slice_Areas();
    Compute_Slice_Centers();
    Compute_Concrete_Parameters(concrete_model);
    // Strand sections get their prestressing strains; any other section runs
    // without a prestrain left over from an earlier one.
    if (working_set_values.i_Steel_Model >= 3) {
        Calc_Bending_Strains_Due_To_Prestressing();
    } else {
        materials_values.Eps_Prestress = 0.0;
        materials_values.Eps_Steel_Initial = 0.0;
    }
}

// The starting values of section/station_setup.hpp, put back at the start of every call.
Station_Setup_Values station_setup_values;
static const Run_State_Entry station_setup_entry{[] { station_setup_values = Station_Setup_Values{}; }};

}  // namespace varek
