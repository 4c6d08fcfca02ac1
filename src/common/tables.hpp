// Fixed-capacity tables, 1-based as the routines index them.
//
// Every shared table of the engine is one of these. An index outside 1..N never
// reaches memory outside the table: it is counted as an internal fault, reported
// through Table_Fault_Handler, and the access lands on a scratch slot instead.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <span>
#include <type_traits>

namespace varek {

// Called on every out-of-range index. The library's default only counts the fault
// (the run sequence turns a non-zero count into a runtime error); tests install a
// handler that fails loudly.
using Table_Fault_Hook = void (*)(const char* what, int index, int lower, int upper);
inline Table_Fault_Hook Table_Fault_Handler = nullptr;
inline long long i_Table_Fault_Count = 0;

inline void Report_Table_Fault(const char* what, int index, int lower, int upper) {
    ++i_Table_Fault_Count;
    if (Table_Fault_Handler != nullptr) Table_Fault_Handler(what, index, lower, upper);
}

// Every call of LGO starts from the state of a freshly loaded library. Every table
// remembers how far a call touched it (the highest index through a writable access, a
// view or a fill). A table of static storage says so where it is declared:
//
//     inline Table<double, 505> Y_Node{Static_Storage};
//
// it enlists itself the first time a call touches it, and the next call puts just the
// touched part back (common/run_state.hpp). A table that no call touched costs nothing,
// and a fresh process touches no page of a table its run does not use. A routine's own
// table is declared without it and is never put back: a restore must never write into a
// stack frame that is gone. Nor is a copy, nor a table inside a record that a routine may
// hold (its record puts it back); a record that lives only in a table of static storage
// declares its tables with the tag, and is never a routine's own.
//
// A table of static storage is all zero bytes at load, so that it lies in zero-filled
// storage (.bss), not in the library file: the mark is on the tables never put back.
struct Static_Storage_Tag {
    explicit constexpr Static_Storage_Tag() = default;
};
inline constexpr Static_Storage_Tag Static_Storage{};

using Table_Restore = void (*)(void* table);
void Enlist_Touched_Table(void* table, Table_Restore restore);  // common/run_state.cpp

// Entries put back in place: a large record must not pass through the stack. A record
// that holds tables puts itself back through its Put_Back(), its tables as far as they
// were touched.
template <class T>
void Restore_Entries(T* first, std::size_t n) {
    if constexpr (std::is_trivially_copyable_v<T>) {
        std::fill_n(first, n, T{});
    } else if constexpr (requires(T& t) { t.Put_Back(); }) {
        for (std::size_t k = 0; k < n; ++k) first[k].Put_Back();
    } else {
        for (std::size_t k = 0; k < n; ++k) {
            first[k].~T();
            ::new (static_cast<void*>(first + k)) T();
        }
    }
}

// 1-D table with indices 1..N (or Lo..Hi via Table_Range).
template <class T, int Lo, int Hi>
class Table_Range {
    static_assert(Hi >= Lo, "empty table");

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr int capacity = Hi - Lo + 1;

    constexpr Table_Range() = default;
    explicit constexpr Table_Range(Static_Storage_Tag) : own_(false) {}
    // A table of static storage whose entry i starts from start(i) instead of T{}: the
    // restore puts those values back.
    constexpr Table_Range(Static_Storage_Tag, T (*start)(int)) : start_(start), own_(false) {
        for (int i = Lo; i <= Hi; ++i) data_[static_cast<std::size_t>(i - Lo)] = start(i);
    }
    // A copy is a table of its own: never enlisted, whatever it was copied from.
    Table_Range(const Table_Range& o) : data_(o.data_) { touch(o.used_); }
    Table_Range& operator=(const Table_Range& o) {
        data_ = o.data_;
        // Entries beyond o.used_ are T{} on both sides, unless this table starts elsewhere.
        touch(start_ == nullptr ? o.used_ : capacity);
        return *this;
    }

    // Within the touched part one comparison both checks the index and the extent;
    // everything else takes the slow path.
    T& operator()(int i) {
        const auto at = static_cast<unsigned>(i - Lo);
        if (at >= static_cast<unsigned>(used_)) [[unlikely]]
            return beyond_touched(i);
        return data_[at];
    }
    const T& operator()(int i) const {
        if (i < Lo || i > Hi) return const_cast<Table_Range*>(this)->fault(i);
        return data_[static_cast<std::size_t>(i - Lo)];
    }
    static constexpr bool in_range(int i) { return i >= Lo && i <= Hi; }
    void fill(const T& v) {
        touch(capacity);
        data_.fill(v);
    }
    // Fills entries Lo..last (clamped to the table).
    void fill_to(int last, const T& v) {
        touch(std::clamp(last - Lo + 1, 0, capacity));
        for (int i = Lo; i <= last && i <= Hi; ++i) data_[static_cast<std::size_t>(i - Lo)] = v;
    }
    // Fills entries first..Hi (first clamped to the table).
    void fill_from(int first, const T& v) {
        touch(capacity);
        for (int i = first < Lo ? Lo : first; i <= Hi; ++i) data_[static_cast<std::size_t>(i - Lo)] = v;
    }
    // Entries Lo..Lo+n-1 as a view, n clamped to the table: the hot loops over a
    // run's count step through it instead of checking every index.
    std::span<T> head(int n) {
        const int k = std::clamp(n, 0, capacity);
        touch(k);
        return {data_.data(), static_cast<std::size_t>(k)};
    }
    std::span<const T> head(int n) const {
        return {data_.data(), static_cast<std::size_t>(std::clamp(n, 0, capacity))};
    }
    T* begin() {
        touch(capacity);
        return data_.data();
    }
    T* end() { return begin() + capacity; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + capacity; }
    int touched() const { return used_; }  // entries from Lo that a writable access reached
    // Puts the touched part back to its starting values.
    void put_back() {
        if (start_ == nullptr) {
            Restore_Entries(data_.data(), static_cast<std::size_t>(used_));
        } else {
            for (int k = 0; k < used_; ++k) data_[static_cast<std::size_t>(k)] = start_(Lo + k);
        }
        used_ = 0;
    }

private:
    [[gnu::noinline]] T& beyond_touched(int i) {
        if (i < Lo || i > Hi) return fault(i);
        touch(i - Lo + 1);
        return data_[static_cast<std::size_t>(i - Lo)];
    }
    void touch(int n) {
        if (n <= used_) return;
        if (used_ == 0 && !own_) Enlist_Touched_Table(this, &restore);
        used_ = n;
    }
    static void restore(void* table) { static_cast<Table_Range*>(table)->put_back(); }
    T& fault(int i) {
        Report_Table_Fault("1-D table", i, Lo, Hi);
        Restore_Entries(&scratch_, 1);
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> data_{};
    T scratch_{};
    T (*start_)(int) = nullptr;
    int used_ = 0;
    bool own_ = true;  // a routine's own, a copy or a record's: never enlisted
};

template <class T, int N>
using Table = Table_Range<T, 1, N>;

// 2-D table with indices (1..N, 1..M), stored row by row, or column by column when a
// routine fills one column at a time (the columns then stay on pages of their own).
enum class Layout { Rows, Columns };
template <class T, int N, int M, Layout L = Layout::Rows>
class Table2 {
public:
    static constexpr int rows = N;
    static constexpr int cols = M;

    constexpr Table2() = default;
    explicit constexpr Table2(Static_Storage_Tag) : own_(false) {}
    Table2(const Table2& o) : data_(o.data_) { touch(o.rows_used_, o.cols_used_); }
    Table2& operator=(const Table2& o) {
        data_ = o.data_;
        touch(o.rows_used_, o.cols_used_);
        return *this;
    }

    T& operator()(int i, int j) {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(rows_used_) ||
            static_cast<unsigned>(j - 1) >= static_cast<unsigned>(cols_used_)) [[unlikely]]
            return beyond_touched(i, j);
        return data_[index(i, j)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > N || j < 1 || j > M) return const_cast<Table2*>(this)->fault(i, j);
        return data_[index(i, j)];
    }
    void fill(const T& v) {
        touch(N, M);
        data_.fill(v);
    }
    // Fills rows 1..r, columns 1..c (clamped to the table): the corner a run used.
    void fill_block(int r, int c, const T& v) {
        r = std::clamp(r, 0, N);
        c = std::clamp(c, 0, M);
        if (r > 0 && c > 0) touch(r, c);
        put_block(r, c, v);
    }
    // Puts the touched corner back to T{}.
    void put_back() {
        if constexpr (L == Layout::Columns) {
            for (int j = 1; j <= cols_used_; ++j) Restore_Entries(&data_[index(1, j)], rows_used_);
        } else {
            for (int i = 1; i <= rows_used_; ++i) Restore_Entries(&data_[index(i, 1)], cols_used_);
        }
        rows_used_ = 0;
        cols_used_ = 0;
    }

private:
    static constexpr std::size_t index(int i, int j) {
        if constexpr (L == Layout::Columns)
            return static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1);
        return static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1);
    }
    void put_block(int r, int c, const T& v) {
        if constexpr (L == Layout::Columns) {
            for (int j = 1; j <= c; ++j)
                for (int i = 1; i <= r; ++i) data_[index(i, j)] = v;
        } else {
            for (int i = 1; i <= r; ++i)
                for (int j = 1; j <= c; ++j) data_[index(i, j)] = v;
        }
    }
    [[gnu::noinline]] T& beyond_touched(int i, int j) {
        if (i < 1 || i > N || j < 1 || j > M) return fault(i, j);
        touch(i, j);
        return data_[index(i, j)];
    }
    void touch(int i, int j) {
        if (i <= rows_used_ && j <= cols_used_) return;
        if (rows_used_ == 0 && i > 0 && j > 0 && !own_) Enlist_Touched_Table(this, &restore);
        rows_used_ = std::max(rows_used_, i);
        cols_used_ = std::max(cols_used_, j);
    }
    static void restore(void* table) { static_cast<Table2*>(table)->put_back(); }
    T& fault(int i, int j) {
        Report_Table_Fault("2-D table", (i < 1 || i > N) ? i : j, 1, (i < 1 || i > N) ? N : M);
        Restore_Entries(&scratch_, 1);
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(N) * M> data_{};
    T scratch_{};
    int rows_used_ = 0;
    int cols_used_ = 0;
    bool own_ = true;  // a routine's own, a copy or a record's: never enlisted
};

// 3-D table with indices (1..N, 1..M, 1..K).
template <class T, int N, int M, int K>
class Table3 {
public:
    constexpr Table3() = default;
    explicit constexpr Table3(Static_Storage_Tag) : own_(false) {}
    Table3(const Table3& o) : data_(o.data_) { touch(o.used_[0], o.used_[1], o.used_[2]); }
    Table3& operator=(const Table3& o) {
        data_ = o.data_;
        touch(o.used_[0], o.used_[1], o.used_[2]);
        return *this;
    }

    T& operator()(int i, int j, int k) {
        if (static_cast<unsigned>(i - 1) >= static_cast<unsigned>(used_[0]) ||
            static_cast<unsigned>(j - 1) >= static_cast<unsigned>(used_[1]) ||
            static_cast<unsigned>(k - 1) >= static_cast<unsigned>(used_[2])) [[unlikely]]
            return beyond_touched(i, j, k);
        return data_[index(i, j, k)];
    }
    const T& operator()(int i, int j, int k) const {
        if (i < 1 || i > N || j < 1 || j > M || k < 1 || k > K)
            return const_cast<Table3*>(this)->fault(i, j, k);
        return data_[index(i, j, k)];
    }
    void fill(const T& v) {
        touch(N, M, K);
        data_.fill(v);
    }
    // Entries (i, j, 1..K) as a view; empty (and counted as a fault) out of range.
    std::span<const T> row(int i, int j) const {
        if (i < 1 || i > N || j < 1 || j > M) {
            Report_Table_Fault("3-D table", (i < 1 || i > N) ? i : j, 1, (i < 1 || i > N) ? N : M);
            return {};
        }
        return {data_.data() + index(i, j, 1), static_cast<std::size_t>(K)};
    }
    // Puts the touched block back to T{}.
    void put_back() {
        for (int i = 1; i <= used_[0]; ++i)
            for (int j = 1; j <= used_[1]; ++j) Restore_Entries(&data_[index(i, j, 1)], used_[2]);
        used_ = {0, 0, 0};
    }

private:
    static constexpr std::size_t index(int i, int j, int k) {
        return (static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1)) * K +
               static_cast<std::size_t>(k - 1);
    }
    [[gnu::noinline]] T& beyond_touched(int i, int j, int k) {
        if (i < 1 || i > N || j < 1 || j > M || k < 1 || k > K) return fault(i, j, k);
        touch(i, j, k);
        return data_[index(i, j, k)];
    }
    void touch(int i, int j, int k) {
        if (i <= used_[0] && j <= used_[1] && k <= used_[2]) return;
        if (used_[0] == 0 && i > 0 && j > 0 && k > 0 && !own_) Enlist_Touched_Table(this, &restore);
        used_[0] = std::max(used_[0], i);
        used_[1] = std::max(used_[1], j);
        used_[2] = std::max(used_[2], k);
    }
    static void restore(void* table) { static_cast<Table3*>(table)->put_back(); }
    T& fault(int i, int j, int k) {
        Report_Table_Fault("3-D table", (i < 1 || i > N) ? i : ((j < 1 || j > M) ? j : k), 1,
                           (i < 1 || i > N) ? N : ((j < 1 || j > M) ? M : K));
        Restore_Entries(&scratch_, 1);
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(N) * M * K> data_{};
    T scratch_{};
    std::array<int, 3> used_{};
    bool own_ = true;  // a routine's own, a copy or a record's: never enlisted
};

}  // namespace varek
