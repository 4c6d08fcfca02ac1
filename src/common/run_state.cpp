#include "common/run_state.hpp"

#include <link.h>

#include <array>
#include <cstdint>

#include "common/tables.hpp"

namespace varek {
namespace {

// The writable segment of the module that holds the engine's tables: only tables inside
// it are enlisted. A table on the stack (a routine's work table) or inside a record copied
// to the stack must never be written to by a later restore.
struct Address_Range {
    std::uintptr_t first = 0;
    std::uintptr_t last = 0;  // one past the end
};

int Find_Segment(dl_phdr_info* info, std::size_t, void* data) {
    auto& range = *static_cast<Address_Range*>(data);
    const auto probe = reinterpret_cast<std::uintptr_t>(&i_Table_Fault_Count);
    for (int h = 0; h < info->dlpi_phnum; ++h) {
        const ElfW(Phdr)& ph = info->dlpi_phdr[h];
        if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W) == 0) continue;
        const std::uintptr_t first = info->dlpi_addr + ph.p_vaddr;
        const std::uintptr_t last = first + ph.p_memsz;
        if (probe >= first && probe < last) {
            range = {first, last};
            return 1;
        }
    }
    return 0;
}

const Address_Range& Static_Storage() {
    static const Address_Range range = [] {
        Address_Range r;
        dl_iterate_phdr(&Find_Segment, &r);
        return r;
    }();
    return range;
}

struct Touched_Table {
    void* table;
    Table_Restore restore;
};

// Each table enlists at most once between two restores, and the engine has far fewer
// tables (with those inside the section records) than this.
constexpr int k_Max_Touched_Tables = 8192;
std::array<Touched_Table, k_Max_Touched_Tables> touched_tables;
int touched_count = 0;

struct Registered_Values {
    const void* registration;
    Values_Restore restore;
};
constexpr int k_Max_Registrations = 512;
std::array<Registered_Values, k_Max_Registrations> registrations;
int registration_count = 0;

}  // namespace

void Enlist_Touched_Table(void* table, Table_Restore restore) {
    const auto at = reinterpret_cast<std::uintptr_t>(table);
    const Address_Range& range = Static_Storage();
    if (at < range.first || at >= range.last) return;
    if (touched_count >= k_Max_Touched_Tables) {
        // Cannot happen with the engine's tables; if it did, the run must not pass as sound.
        Report_Table_Fault("list of touched tables", touched_count + 1, 1, k_Max_Touched_Tables);
        return;
    }
    touched_tables[static_cast<std::size_t>(touched_count++)] = {table, restore};
}

void Register_Run_Values(const void* registration, Values_Restore restore) {
    if (registration_count >= k_Max_Registrations) {
        Report_Table_Fault("list of run values", registration_count + 1, 1, k_Max_Registrations);
        return;
    }
    registrations[static_cast<std::size_t>(registration_count++)] = {registration, restore};
}

void Restore_Run_State() {
    for (int k = 0; k < touched_count; ++k) {
        const Touched_Table& t = touched_tables[static_cast<std::size_t>(k)];
        t.restore(t.table);
    }
    touched_count = 0;
    for (int k = 0; k < registration_count; ++k) {
        const Registered_Values& v = registrations[static_cast<std::size_t>(k)];
        v.restore(v.registration);
    }
}

int Touched_Table_Count() { return touched_count; }

}  // namespace varek
