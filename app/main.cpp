// Placeholder host until the command-line host lands.
#include <cstdio>

#include "control/lgo.hpp"

int main() {
    std::printf("%d\n", LGO(9009, 0));
    return 0;
}
