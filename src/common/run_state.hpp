// The run state: everything a call of LGO may change, and how the next call puts it back.
//
// A call answers for its own input alone, so at its start the run state returns to what
// it is when the library is loaded:
// - a table of static storage is declared with Static_Storage (common/tables.hpp): it
//   enlists itself when a call first touches it and is put back as far as it was touched;
// - every other module-level value (numbers, switches, texts, lists) is registered once,
//   in its module's .cpp, which copies the value it starts with when the library is loaded:
//
//       // model/run.hpp
//       inline int i_Number_of_Load_Cases = 0;
//       inline std::string Magic_Token;
//       // model/run.cpp
//       const Run_Values run_values{i_Number_of_Load_Cases, Magic_Token};
//
//   Only the .cpp that registers includes this header; a unit that reads the values
//   compiles nothing of the registration.
// Restore_Run_State puts both back: only what earlier calls touched, so that a fresh
// process pays nothing and a warm call pays for what the call before it used.
#pragma once

#include <initializer_list>

namespace varek {

// One registered value: where it lives and a copy of the value it starts with.
class Run_Value {
public:
    template <class T>
    Run_Value(T& value)  // implicit: each value of a registration list converts
        : where_(&value), start_(new T(value)), put_back_(&Put_Back<T>) {
        static_assert(sizeof(T) <= 256, "a table is declared with Static_Storage, not registered");
    }

private:
    friend class Run_Values;
    template <class T>
    static void Put_Back(void* where, const void* start) {
        *static_cast<T*>(where) = *static_cast<const T*>(start);
    }
    void* where_;
    const void* start_;
    void (*put_back_)(void* where, const void* start);
};

// The values of one module, registered when the library is loaded.
class Run_Values {
public:
    Run_Values(std::initializer_list<Run_Value> values);
    Run_Values(const Run_Values&) = delete;
    Run_Values& operator=(const Run_Values&) = delete;
};

// One module's values, registered once in the module's .cpp with the routine that puts
// them back by assigning a fresh copy.
class Run_State_Entry {
public:
    explicit Run_State_Entry(void (*restore)());
    Run_State_Entry(const Run_State_Entry&) = delete;
    Run_State_Entry& operator=(const Run_State_Entry&) = delete;
};

// Puts the whole run state back to its starting values (called at the start of a call).
void Restore_Run_State();

// Number of tables the calls since the last restore have touched (for tests).
int Touched_Table_Count();

}  // namespace varek
