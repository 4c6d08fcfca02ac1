/*
 * Reads the multipliers at the soil depth x_head but the pile width at xp, leaving b unset when an
 * error is pending.
 */
#include "soil/py_frame.hpp"

#include "model/nodes.hpp"
#include "soil/layers.hpp"

namespace varek {

bool PY_Multipliers_And_Width(const PY_Point& pt, double& pm, double& ym, double& b) {
    double x = pt.x_head;
    double xp = pt.xp;
    pm = fn_pMult_at_Depth_X(x);
    ym = fn_yMult_at_Depth_X(x);
    Pile_Props_at_Depth_X(xp);
    if (errors_values.i_Error_Number > 0) return false;
    b = nodes_values.B_at_Depth;
    return true;
}

}  // namespace varek
