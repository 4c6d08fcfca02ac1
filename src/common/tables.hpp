// Fixed-capacity tables, 1-based as the routines index them.
//
// Every shared table of the engine is one of these. An index outside 1..N never
// reaches memory outside the table: it is counted as an internal fault, reported
// through Table_Fault_Handler, and the access lands on a scratch slot instead.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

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

// 1-D table with indices 1..N (or Lo..Hi via Table_Range).
template <class T, int Lo, int Hi>
class Table_Range {
    static_assert(Hi >= Lo, "empty table");

public:
    static constexpr int lower = Lo;
    static constexpr int upper = Hi;
    static constexpr int capacity = Hi - Lo + 1;

    T& operator()(int i) {
        if (i < Lo || i > Hi) return fault(i);
        return data_[static_cast<std::size_t>(i - Lo)];
    }
    const T& operator()(int i) const {
        if (i < Lo || i > Hi) return const_cast<Table_Range*>(this)->fault(i);
        return data_[static_cast<std::size_t>(i - Lo)];
    }
    static constexpr bool in_range(int i) { return i >= Lo && i <= Hi; }
    void fill(const T& v) { data_.fill(v); }
    // Fills entries Lo..last (clamped to the table).
    void fill_to(int last, const T& v) {
        for (int i = Lo; i <= last && i <= Hi; ++i) data_[static_cast<std::size_t>(i - Lo)] = v;
    }
    // Fills entries first..Hi (first clamped to the table).
    void fill_from(int first, const T& v) {
        for (int i = first < Lo ? Lo : first; i <= Hi; ++i) data_[static_cast<std::size_t>(i - Lo)] = v;
    }
    // Entries Lo..Lo+n-1 as a view, n clamped to the table: the hot loops over a
    // run's count step through it instead of checking every index.
    std::span<T> head(int n) { return {data_.data(), static_cast<std::size_t>(std::clamp(n, 0, capacity))}; }
    std::span<const T> head(int n) const {
        return {data_.data(), static_cast<std::size_t>(std::clamp(n, 0, capacity))};
    }
    T* begin() { return data_.data(); }
    T* end() { return data_.data() + capacity; }
    const T* begin() const { return data_.data(); }
    const T* end() const { return data_.data() + capacity; }

private:
    T& fault(int i) {
        Report_Table_Fault("1-D table", i, Lo, Hi);
        scratch_ = T{};
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(Hi - Lo + 1)> data_{};
    T scratch_{};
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

    T& operator()(int i, int j) {
        if (i < 1 || i > N || j < 1 || j > M) return fault(i, j);
        return data_[index(i, j)];
    }
    const T& operator()(int i, int j) const {
        if (i < 1 || i > N || j < 1 || j > M) return const_cast<Table2*>(this)->fault(i, j);
        return data_[index(i, j)];
    }
    void fill(const T& v) { data_.fill(v); }
    // Fills rows 1..r, columns 1..c (clamped to the table): the corner a run used.
    void fill_block(int r, int c, const T& v) {
        r = r < N ? r : N;
        c = c < M ? c : M;
        if constexpr (L == Layout::Columns) {
            for (int j = 1; j <= c; ++j)
                for (int i = 1; i <= r; ++i) data_[index(i, j)] = v;
        } else {
            for (int i = 1; i <= r; ++i)
                for (int j = 1; j <= c; ++j) data_[index(i, j)] = v;
        }
    }

private:
    static constexpr std::size_t index(int i, int j) {
        if constexpr (L == Layout::Columns)
            return static_cast<std::size_t>(j - 1) * N + static_cast<std::size_t>(i - 1);
        return static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1);
    }
    T& fault(int i, int j) {
        Report_Table_Fault("2-D table", (i < 1 || i > N) ? i : j, 1, (i < 1 || i > N) ? N : M);
        scratch_ = T{};
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(N) * M> data_{};
    T scratch_{};
};

// 3-D table with indices (1..N, 1..M, 1..K).
template <class T, int N, int M, int K>
class Table3 {
public:
    T& operator()(int i, int j, int k) {
        if (i < 1 || i > N || j < 1 || j > M || k < 1 || k > K) return fault(i, j, k);
        return data_[index(i, j, k)];
    }
    const T& operator()(int i, int j, int k) const {
        if (i < 1 || i > N || j < 1 || j > M || k < 1 || k > K)
            return const_cast<Table3*>(this)->fault(i, j, k);
        return data_[index(i, j, k)];
    }
    void fill(const T& v) { data_.fill(v); }
    // Entries (i, j, 1..K) as a view; empty (and counted as a fault) out of range.
    std::span<const T> row(int i, int j) const {
        if (i < 1 || i > N || j < 1 || j > M) {
            Report_Table_Fault("3-D table", (i < 1 || i > N) ? i : j, 1, (i < 1 || i > N) ? N : M);
            return {};
        }
        return {data_.data() + index(i, j, 1), static_cast<std::size_t>(K)};
    }

private:
    static constexpr std::size_t index(int i, int j, int k) {
        return (static_cast<std::size_t>(i - 1) * M + static_cast<std::size_t>(j - 1)) * K +
               static_cast<std::size_t>(k - 1);
    }
    T& fault(int i, int j, int k) {
        Report_Table_Fault("3-D table", (i < 1 || i > N) ? i : ((j < 1 || j > M) ? j : k), 1,
                           (i < 1 || i > N) ? N : ((j < 1 || j > M) ? M : K));
        scratch_ = T{};
        return scratch_;
    }
    std::array<T, static_cast<std::size_t>(N) * M * K> data_{};
    T scratch_{};
};

}  // namespace varek
