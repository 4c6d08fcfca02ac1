// 2-D tables whose indices do not both start at 1: the input keeps a profile 0 (the
// profile common to all load cases) and a row 0 (the depth of a user p-y curve).
//
// Same contract as the tables of common/tables.hpp: an index outside its range never
// reaches memory outside the table; it is reported as a table fault and the access
// lands on a scratch slot.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/tables.hpp"

namespace varek {

// Indices (Lo1..Hi1, Lo2..Hi2), stored row by row.
template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class Table2_Range {
    static_assert(Hi1 >= Lo1 && Hi2 >= Lo2, "empty table");

public:
    static constexpr int lower1 = Lo1;
    static constexpr int upper1 = Hi1;
    static constexpr int lower2 = Lo2;
    static constexpr int upper2 = Hi2;

    constexpr Table2_Range() = default;
    explicit constexpr Table2_Range(Static_Storage_Tag) : own_(false) {}
    Table2_Range(const Table2_Range& o) : data_(o.data_) { touch(o.rows_used_, o.cols_used_); }
    Table2_Range& operator=(const Table2_Range& o) {
        data_ = o.data_;
        touch(o.rows_used_, o.cols_used_);
        return *this;
    }

    T& operator()(int i, int j) {
        if (static_cast<unsigned>(i - Lo1) >= static_cast<unsigned>(rows_used_) ||
            static_cast<unsigned>(j - Lo2) >= static_cast<unsigned>(cols_used_)) [[unlikely]]
            return beyond_touched(i, j);
        return data_[index(i, j)];
    }
    const T& operator()(int i, int j) const {
        if (!in_range(i, j)) return const_cast<Table2_Range*>(this)->fault(i, j);
        return data_[index(i, j)];
    }
    static constexpr bool in_range(int i, int j) {
        return i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2;
    }
    void fill(const T& v) {
        touch(Hi1 - Lo1 + 1, cols);
        data_.fill(v);
    }
    // Puts the touched corner back to T{}.
    void put_back() {
        for (int r = 0; r < rows_used_; ++r)
            Restore_Entries(&data_[static_cast<std::size_t>(r) * cols], static_cast<std::size_t>(cols_used_));
        rows_used_ = 0;
        cols_used_ = 0;
    }

private:
    static constexpr int cols = Hi2 - Lo2 + 1;
    static constexpr std::size_t index(int i, int j) {
        return static_cast<std::size_t>(i - Lo1) * cols + static_cast<std::size_t>(j - Lo2);
    }
    [[gnu::noinline]] T& beyond_touched(int i, int j) {
        if (!in_range(i, j)) return fault(i, j);
        touch(i - Lo1 + 1, j - Lo2 + 1);
        return data_[index(i, j)];
    }
    // Rows and columns counted from the first index, as far as a writable access reached.
    void touch(int r, int c) {
        if (r <= rows_used_ && c <= cols_used_) return;
        if (rows_used_ == 0 && r > 0 && c > 0 && !own_) Enlist_Touched_Table(this, &restore);
        rows_used_ = std::max(rows_used_, r);
        cols_used_ = std::max(cols_used_, c);
    }
    static void restore(void* table) { static_cast<Table2_Range*>(table)->put_back(); }
    T& fault(int i, int j) {
        const bool row_bad = i < Lo1 || i > Hi1;
        Report_Table_Fault("2-D table", row_bad ? i : j, row_bad ? Lo1 : Lo2, row_bad ? Hi1 : Hi2);
        Restore_Entries(&scratch_, 1);
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(Hi1 - Lo1 + 1) * cols> data_{};
    T scratch_{};
    int rows_used_ = 0;
    int cols_used_ = 0;
    bool own_ = true;  // a routine's own, a copy or a record's: never enlisted
};

}  // namespace varek
