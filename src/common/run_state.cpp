#include "common/run_state.hpp"

#include <array>
#include <cstddef>

#include "common/tables.hpp"

namespace varek {
namespace {

struct Touched_Table {
    void* table;
    Table_Restore restore;
};

// Each table enlists at most once between two restores, and the engine has far fewer
// tables of static storage than this.
constexpr int k_Max_Touched_Tables = 4096;
std::array<Touched_Table, k_Max_Touched_Tables> touched_tables;
int touched_count = 0;

struct Registered_Value {
    void* where;
    const void* start;
    void (*put_back)(void* where, const void* start);
};
constexpr int k_Max_Registered_Values = 2048;
std::array<Registered_Value, k_Max_Registered_Values> registered_values;
int registered_count = 0;

// One entry per module with values; far fewer than this.
constexpr int k_Max_Entries = 256;
std::array<void (*)(), k_Max_Entries> entries;
int entry_count = 0;

}  // namespace

void Enlist_Touched_Table(void* table, Table_Restore restore) {
    if (touched_count >= k_Max_Touched_Tables) {
        // Cannot happen with the engine's tables; if it did, the run must not pass as sound.
        Report_Table_Fault("list of touched tables", touched_count + 1, 1, k_Max_Touched_Tables);
        return;
    }
    touched_tables[static_cast<std::size_t>(touched_count++)] = {table, restore};
}

Run_Values::Run_Values(std::initializer_list<Run_Value> values) {
    for (const Run_Value& v : values) {
        if (registered_count >= k_Max_Registered_Values) {
            Report_Table_Fault("list of run values", registered_count + 1, 1, k_Max_Registered_Values);
            return;
        }
        registered_values[static_cast<std::size_t>(registered_count++)] = {v.where_, v.start_, v.put_back_};
    }
}

Run_State_Entry::Run_State_Entry(void (*restore)()) {
    if (entry_count >= k_Max_Entries) {
        Report_Table_Fault("list of run state entries", entry_count + 1, 1, k_Max_Entries);
        return;
    }
    entries[static_cast<std::size_t>(entry_count++)] = restore;
}

void Restore_Run_State() {
    for (int k = 0; k < touched_count; ++k) {
        const Touched_Table& t = touched_tables[static_cast<std::size_t>(k)];
        t.restore(t.table);
    }
    touched_count = 0;
    for (int k = 0; k < registered_count; ++k) {
        const Registered_Value& v = registered_values[static_cast<std::size_t>(k)];
        v.put_back(v.where, v.start);
    }
    for (int k = 0; k < entry_count; ++k) entries[static_cast<std::size_t>(k)]();
}

int Touched_Table_Count() { return touched_count; }

}  // namespace varek
