// Placeholder run sequence until the foundation lands.
#include "control/lgo.hpp"

extern "C" int32_t LGO(int32_t version, int32_t) {
    if (version != 9009) return 99;
    return 0;
}
