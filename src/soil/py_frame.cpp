#include "soil/py_frame.hpp"

#include "model/nodes.hpp"

namespace varek {

bool PY_Multipliers_And_Width(const PY_Point& pt, double& pm, double& ym, double& b) {
    double x = pt.x_head;
    double xp = pt.xp;
    pm = fn_pMult_at_Depth_X(x);
    ym = fn_yMult_at_Depth_X(x);
    Pile_Props_at_Depth_X(xp);
    if (i_Error_Number > 0) return false;
    b = B_at_Depth;
    return true;
}

namespace py_frame_detail {

PY_Point Point_At(int layer, int i, int direction, bool print) {
    PY_Point pt;
    pt.layer = layer;
    pt.i = i;
    pt.direction = direction;
    pt.print = print;
    pt.first = i == i_First_Node_Cur_Layer;
    pt.x_head = PY_Soil_Depth(i);
    pt.x = pt.x_head - X_Ground_Surface;
    pt.xp = X_Node(i);
    if (print) {
        pt.y_sign = i_PY_Direction == 2 ? -1.0 : 1.0;
    } else {
        pt.y_sign = Y_Node(i);
        pt.y = std::fabs(Y_Node(i) - Y_Soil_Node(i));
    }
    return pt;
}

}  // namespace py_frame_detail
}  // namespace varek
