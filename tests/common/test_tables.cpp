/*
 * Checks 1-based indexing, bounds faults, partial fills and memory layout of the fixed-size
 * tables. Tests that count faults first create a Fault_Recorder, which points the global
 * Table_Fault_Handler at a counting function for its lifetime. A bad index then raises the count
 * and the test runs on, so one test can provoke several faults.
 */
#include <gtest/gtest.h>

#include "common/tables.hpp"

namespace varek {
namespace {

struct Fault_Recorder {
    // Static because the hook is a plain function without an object; the constructor zeroes the
    // count for each test.
    static inline int count = 0;
    static inline int last_index = 0;
    static void Record(const char*, int index, int, int) {
        ++count;
        last_index = index;
    }
    // Initialized before the constructor body replaces the hook, so it holds the earlier handler
    // for the destructor.
    Table_Fault_Hook saved = Table_Fault_Handler;
    Fault_Recorder() {
        count = 0;
        Table_Fault_Handler = &Record;
    }
    ~Fault_Recorder() { Table_Fault_Handler = saved; }
};

TEST(Table, IndicesRunFromOneToCapacity) {
    Table<int, 3> t;
    t(1) = 10;
    t(3) = 30;
    EXPECT_EQ(t(1), 10);
    EXPECT_EQ(t(2), 0);
    EXPECT_EQ(t(3), 30);
    EXPECT_EQ(*t.begin(), 10);  // slot 1 is the first element: no shift by one
}

TEST(Table, OutOfRangeIndexIsReportedAndNeverWritesIntoTheTable) {
    Fault_Recorder rec;
    Table<double, 4> t;
    t.fill(1.0);
    t(0) = 99.0;
    t(5) = 99.0;
    t(-7) = 99.0;
    EXPECT_EQ(rec.count, 3);
    EXPECT_EQ(rec.last_index, -7);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t(i), 1.0);
    EXPECT_EQ(t(0), 0.0);  // a faulty read yields a cleared scratch value
}

TEST(Table2, RowsAndColumnsAreCheckedSeparately) {
    Fault_Recorder rec;
    Table2<int, 2, 3> t;
    t(2, 3) = 7;
    t(1, 1) = 5;
    EXPECT_EQ(t(2, 3), 7);
    EXPECT_EQ(t(1, 1), 5);
    // Stored row by row, (1, 4) would fall on the cell of (2, 1), so a check of the flat offset
    // alone would miss it.
    t(1, 4) = 1;
    t(3, 1) = 1;
    EXPECT_EQ(rec.count, 2);
    EXPECT_EQ(t(2, 3), 7);
}

// A run clears only the corner it used; a corner past the capacity is cut to it.
TEST(Table2, ColumnLayoutKeepsEachColumnTogether) {
    Fault_Recorder rec;
    Table2<int, 3, 4, Layout::Columns> t;
    t.fill(9);
    t.fill_block(2, 3, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(t(i, j), (i <= 2 && j <= 3) ? 0 : 9) << i << "," << j;
    t(3, 2) = 7;
    EXPECT_EQ(&t(3, 2) - &t(1, 2), 2);  // one column is contiguous
    // The next column starts 3 elements on, the row capacity.
    EXPECT_EQ(&t(1, 3) - &t(1, 2), 3);
    t(4, 1) = 1;
    EXPECT_EQ(rec.count, 1);
}

TEST(Table2, BlockAndPrefixFillsStayInsideTheirCorner) {
    Fault_Recorder rec;
    Table2<int, 3, 4> t;
    t.fill(9);
    t.fill_block(2, 3, 0);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(t(i, j), (i <= 2 && j <= 3) ? 0 : 9) << i << "," << j;
    t.fill_block(10, 10, 1);
    // Zero rows make an empty corner: the ones from the fill before must survive.
    t.fill_block(0, 4, 5);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(t(i, j), 1);

    Table<int, 4> u;
    u.fill(9);
    u.fill_to(2, 0);
    EXPECT_EQ(u(2), 0);
    EXPECT_EQ(u(3), 9);
    u.fill_to(99, 1);
    EXPECT_EQ(u(4), 1);
    EXPECT_EQ(rec.count, 0);
}

TEST(Table3, StoresEachCellApart) {
    Table3<int, 2, 2, 2> t;
    int v = 0;
    // The last index runs fastest, so (1, 2, 1) is the third cell written and holds 3.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            for (int k = 1; k <= 2; ++k) t(i, j, k) = ++v;
    EXPECT_EQ(t(1, 1, 1), 1);
    EXPECT_EQ(t(1, 2, 1), 3);
    EXPECT_EQ(t(2, 2, 2), 8);
}

}  // namespace
}  // namespace varek
