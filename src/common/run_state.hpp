// The run state: everything a call of LGO may change, and how the next call puts it back.
//
// A call answers for its own input alone, so at its start the run state returns to what
// it is when the library is loaded:
// - a table of static storage enlists itself when a call first touches it and is put back
//   as far as it was touched (common/tables.hpp);
// - the module-level values (numbers, switches, texts) are registered once, beside their
//   declarations, with the values they start with:
//
//       inline int i_Number_of_Load_Cases = 0;
//       inline std::string Magic_Token;
//       inline const Run_Values run_values{i_Number_of_Load_Cases, Magic_Token};
//
//   A registration copies the starting values when the library is loaded; its values
//   are declared before it in the same header, so they are initialised first.
// Restore_Run_State puts both back: only what earlier calls touched, so that a fresh
// process pays nothing and a warm call pays for what the call before it used.
#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>

namespace varek {

using Values_Restore = void (*)(const void* registration);
void Register_Run_Values(const void* registration, Values_Restore restore);

// Puts the whole run state back to its starting values (called at the start of a call).
void Restore_Run_State();

// Number of tables the calls since the last restore have touched (for tests).
int Touched_Table_Count();

template <class... Ts>
class Run_Values {
    static_assert(sizeof...(Ts) > 0, "nothing to register");
    static_assert(((sizeof(Ts) <= 256) && ...), "tables enlist themselves; register values only");

public:
    explicit Run_Values(Ts&... values) : where_{&values...}, start_{values...} {
        Register_Run_Values(this, &restore);
    }
    Run_Values(const Run_Values&) = delete;
    Run_Values& operator=(const Run_Values&) = delete;

private:
    static void restore(const void* registration) {
        const auto& r = *static_cast<const Run_Values*>(registration);
        r.put_back(std::index_sequence_for<Ts...>{});
    }
    template <std::size_t... K>
    void put_back(std::index_sequence<K...>) const {
        ((*std::get<K>(where_) = std::get<K>(start_)), ...);
    }
    std::tuple<Ts*...> where_;
    std::tuple<Ts...> start_;
};

template <class... Ts>
Run_Values(Ts&...) -> Run_Values<Ts...>;

}  // namespace varek
