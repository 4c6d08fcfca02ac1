// Placeholder run sequence until the foundation lands.
#include "control/lgo.hpp"

#include "control/run.hpp"

namespace varek {

void Store_Named_Codes() {
    for (int k = 1; k <= 11; ++k) i_Shape_n(k) = k;
    for (int k = 1; k <= 7; ++k) i_Conc_Model_n(k) = k;
    for (int k = 1; k <= 9; ++k) i_Steel_Model_n(k) = k;
}

}  // namespace varek

extern "C" int32_t LGO(int32_t version, int32_t) {
    if (version != 9009) return 99;
    return 0;
}
