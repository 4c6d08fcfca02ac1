#include "soil/py_frame.hpp"

#include "model/nodes.hpp"

namespace varek {

namespace py_frame_detail {

PY_Point Point_At(int layer, int i, int direction, bool print) {
    PY_Point pt;
    pt.layer = layer;
    pt.i = i;
    pt.direction = direction;
    pt.print = print;
    pt.first = i == dispatch_values.i_First_Node_Cur_Layer;
    pt.x_head = PY_Soil_Depth(i);
    pt.x = pt.x_head - soil_layers_values.X_Ground_Surface;
    pt.xp = X_Node(i);
    if (print) {
        pt.y_sign = dispatch_values.i_PY_Direction == 2 ? -1.0 : 1.0;
    } else {
        pt.y_sign = Y_Node(i);
        pt.y = std::fabs(Y_Node(i) - Y_Soil_Node(i));
    }
    return pt;
}

}  // namespace py_frame_detail
}  // namespace varek
