#include "section/station_setup.hpp"

#include <cmath>

#include "common/run_state.hpp"
#include "section/materials.hpp"
#include "section/prestress.hpp"
#include "section/slices.hpp"

namespace varek {

namespace {

void Transform_Bars() {
    const int n = NumBars < i_Max_Section_Bars ? NumBars : i_Max_Section_Bars;
    const double T11 = Transform_Matrix[0], T21 = Transform_Matrix[1];
    const double T12 = Transform_Matrix[2], T22 = Transform_Matrix[3];
    for (int b = 1; b <= n; ++b) {
        const double x = Cur_Bar_X(b), y = Cur_Bar_Y(b);
        Transformed_Bar_X(b) = T11 * x + T12 * y;
        Transformed_Bar_Y(b) = T21 * x + T22 * y;
    }
}

void Transform_Core_Centres(int count) {
    const double T11 = Transform_Matrix[0], T21 = Transform_Matrix[1];
    const double T12 = Transform_Matrix[2], T22 = Transform_Matrix[3];
    for (int k = 1; k <= count && k <= i_Max_Void_Circles; ++k) {
        const double x = Core_Center_X(k), y = Core_Center_Y(k);
        Transformed_Core_X(k) = T11 * x + T12 * y;
        Transformed_Core_Y(k) = T21 * x + T22 * y;
    }
}

void Set_Grid(double top, double t) {
    Slice_Thickness = t;
    for (int i = 0; i <= i_Number_of_Slices; ++i) SliceY(i) = top - i * t;
}

// Outline, bars and grid of a polygon shape (the rectangle of shapes 1 and 2 and
// the eight-vertex outlines): the depth becomes the height of the turned outline.
void Set_Up_Polygon(int vertices) {
    Transform_Section_Polygon(Section_Polygon, Transformed_Polygon, vertices);
    Transform_Bars();
    Polygon_Y_Range(Transformed_Polygon, vertices, Section_Y_Min, Section_Y_Max);
    rd_Depth = Section_Y_Max - Section_Y_Min;
    Set_Grid(Section_Y_Max, std::fabs(rd_Depth) / r_Num_Slices);
}

}  // namespace

void Initialize_EI_Vars(double& /*station_depth*/, double& theta, bool& /*b_Tapered*/, int& concrete_model,
                        int& /*core_concrete_model*/) {
    rd_Depth = Cur_Diameter;
    rd_Width = (i_Shape_Code == 1 || i_Shape_Code == 2) ? Cur_Outer_Diameter : Cur_Diameter;
    Station_Loading_Angle = theta;

    Transform_Matrix[0] = std::cos(theta);
    Transform_Matrix[1] = std::sin(theta);
    Transform_Matrix[2] = -std::sin(theta);
    Transform_Matrix[3] = std::cos(theta);

    switch (i_Shape_Code) {
        case 1:
        case 2: {
            const double W = rd_Width, D = rd_Depth;
            Section_Polygon(1, 1) = -W / 2.0;
            Section_Polygon(1, 2) = -D / 2.0;
            Section_Polygon(2, 1) = W / 2.0;
            Section_Polygon(2, 2) = -D / 2.0;
            Section_Polygon(3, 1) = W / 2.0;
            Section_Polygon(3, 2) = D / 2.0;
            Section_Polygon(4, 1) = -W / 2.0;
            Section_Polygon(4, 2) = D / 2.0;
            Set_Up_Polygon(4);
            if (i_Shape_Code == 2) Transform_Core_Centres(1);
            break;
        }
        case 3:
            Transform_Bars();
            Set_Grid(rd_Depth / 2.0, rd_Depth / r_Num_Slices);
            break;
        case 5:
        case 7:
            Transform_Bars();
            Transform_Core_Centres(1);
            Set_Grid(Cur_Diameter / 2.0, Cur_Diameter / r_Num_Slices);
            break;
        case 6:
            Transform_Bars();
            Set_Grid(Cur_Diameter / 2.0, Cur_Diameter / r_Num_Slices);
            break;
        case 9:
            rd_Depth = Cur_Diameter;
            Set_Grid(Cur_Diameter / 2.0, Cur_Diameter / r_Num_Slices);
            break;
        case 10:
        case 11:
            Set_Up_Polygon(i_Polygon_Sides);
            if (i_Shape_Code == 11 && i_Void_Count > 0) Transform_Core_Centres(i_Void_Count);
            break;
        default:
            break;  // 4 and 8 belong to no section type: no grid
    }

    Compute_Slice_Areas();
    Compute_Slice_Centers();
    Compute_Concrete_Parameters(concrete_model);
    // Strand sections get their prestressing strains; any other section runs
    // without a prestrain left over from an earlier one.
    if (i_Steel_Model >= 3) {
        Calc_Bending_Strains_Due_To_Prestressing();
    } else {
        Eps_Prestress = 0.0;
        Eps_Steel_Initial = 0.0;
    }
}

// The starting values of section/station_setup.hpp, put back at the start of every call.
const Run_Values station_setup_run_values{rd_Depth, rd_Width, Station_Loading_Angle, Section_Y_Min,
    Section_Y_Max};

}  // namespace varek
