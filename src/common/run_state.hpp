// The run state: everything a call of LGO may change, and how the next call puts it back.
//
// A call answers for its own input alone, so at its start the run state returns to what
// it is when the library is loaded:
// - a table of static storage is declared with Static_Storage (common/tables.hpp): it
//   enlists itself when a call first touches it and is put back as far as it was touched;
// - every other module-level value (numbers, switches, texts, lists) is a member of its
//   module's one values struct, its starting value as the member's initializer; the one
//   instance is put back by assigning a fresh copy, registered once in the module's .cpp:
//
//       // model/run.hpp
//       struct Run_Call_Values {
//           int i_Number_of_Load_Cases = 0;
//           std::string Decimal_Mode = "POINT";
//       };
//       extern Run_Call_Values run_call_values;
//       // in the module's .cpp
//       Run_Call_Values run_call_values;
//       static const Run_State_Entry run_call_entry{[] { run_call_values = Run_Call_Values{}; }};
//
//   A value is used as run_call_values.i_Number_of_Load_Cases. Only the .cpp that
//   registers includes this header; a unit that reads the values compiles nothing of it.
//   A value private to one .cpp goes in a struct of that .cpp, the same way.
// Restore_Run_State puts both back: the tables only as far as earlier calls touched them,
// so that a fresh process pays nothing and a warm call pays for what the call before it used.
// A test checks that every writable value in the engine's objects is one of these, or an
// exception named with its reason (tests/common/test_run_state.cpp).
#pragma once

namespace varek {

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
