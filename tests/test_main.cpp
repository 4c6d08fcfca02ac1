// Test entry: an out-of-range table index fails the test that caused it, loudly.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstring>

#include "common/tables.hpp"
#include "support/run_lgo.hpp"

namespace {
void Fail_On_Table_Fault(const char* what, int index, int lower, int upper) {
    ADD_FAILURE() << what << " index " << index << " outside " << lower << ".." << upper;
}
}  // namespace

int main(int argc, char** argv) {
    // The tests wait for the processes they start: a program started with SIGCHLD ignored
    // would have the system reap them, and every wait fail.
    signal(SIGCHLD, SIG_DFL);
    if (argc > 1 && std::strcmp(argv[1], varek::test::k_Child_Flag) == 0)
        return varek::test::Lgo_Child_Main(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], varek::test::k_Soak_Child_Flag) == 0)
        return varek::test::Soak_Child_Main(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    varek::Table_Fault_Handler = &Fail_On_Table_Fault;
    return RUN_ALL_TESTS();
}
