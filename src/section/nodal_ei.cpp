#include "section/nodal_ei.hpp"

namespace varek {

void Compute_Nodal_EI(int& t, double& P) {
    (void)t;
    (void)P;
}

double fn_EI_from_Moment_Curvature(int& b, int& k, int& t) {
    (void)b;
    (void)k;
    (void)t;
    return 0.0;
}

}  // namespace varek
