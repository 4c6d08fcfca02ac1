// Planted for the state check of tests/common/test_run_state.cpp: compiled like the engine
// but never linked. Every value named Stray_... (or stray_...) is writable data that no call
// puts back (one of them a constant built at load time), each declared in another way, and
// the check must name every one of them; the rest is put back, or named as an exception,
// and must pass.
#include <string>

#include "common/run_state.hpp"
#include "common/tables.hpp"

namespace varek {

unsigned int Stray_Unsigned = 0;
long long Stray_Long_Long = 0;
long double Stray_Long_Double = 0.0L;
int Stray_First = 0, Stray_Second = 0;
unsigned long
    Stray_Split_Line = 0;
const char* Stray_Pointer = "a pointer to constants is itself a value";
std::string Stray_Text;
const std::string Stray_Constant_Text = "a constant, built when the library loads";
short Stray_Array[4] = {1, 2, 3, 4};
inline signed char Stray_Inline = 0;
thread_local int Stray_Thread = 0;
#define VAREK_STRAY(name) double name = 1.0;
VAREK_STRAY(Stray_From_Macro)
struct Stray_Record {
    static int Stray_Member;
};
int Stray_Record::Stray_Member = 0;
Table<double, 5> Stray_Table;  // a table without the tag is never put back
Table<double, 5> Stray_Started{Static_Storage, [](int i) { return 1.0 * i; }};  // not all zero at load

struct Stray_Values {
    int i_Count = 0;
};
Stray_Values stray_values;  // no entry puts it back

namespace {
int Stray_Hidden = 0;
}  // namespace
static double Stray_Static = 0.0;

// Put back or excepted.
Table<double, 5> Kept_Table{Static_Storage};
Table2<int, 3, 4> Kept_Table2{Static_Storage};
struct Planted_Values {
    int i_Count = 3;
};
Planted_Values planted_values;
static const Run_State_Entry planted_entry{[] { planted_values = Planted_Values{}; }};
int Planted_Exception = 0;
constexpr int Planted_Constant = 3;

// Uses the values that only this unit sees, so that the compiler keeps them.
long double Use_Strays(int k) {
    static int Stray_Local = 0;
    Stray_Local += k;
    Stray_Hidden += k;
    Stray_Static += k;
    Kept_Table(k) = k;
    Kept_Table2(1, k) = k;
    Stray_Table(k) = k;
    Stray_Started(k) = k;
    return Stray_Local + Stray_Hidden + Stray_Static + Stray_Inline + Stray_Thread + Planted_Constant +
           Stray_Constant_Text.size();
}

}  // namespace varek
