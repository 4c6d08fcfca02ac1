// The exported entry point: one call runs one analysis.
#pragma once

#include <cstdint>

#define VAREK_EXPORT __attribute__((visibility("default")))

// version must be 9009 (else 99 and nothing is done); decimal 2 selects a decimal
// comma in the report and run-message files. Returns 0 for a clean run, the
// warning code (or -300 for several) when warnings were counted, 100 + n after
// input error n and 200 + n after runtime error n. No path returns 999 any more
// (a host still names that status an internal error).
extern "C" VAREK_EXPORT int32_t LGO(int32_t version, int32_t decimal);

namespace varek {

// The runtime error that ends a run in which a table index fell outside its table.
inline constexpr int k_Table_Fault_Error = 290;

// The values of the run sequence, put back at the start of every call.
struct Lgo_Values {
    double t0 = 0.0;  // start of the run
    double t1 = 0.0;  // end of the last section computation
    // The table-fault count when the run began; a larger count at its end fails the run.
    long long i_Table_Faults_At_Start = 0;
};
extern Lgo_Values lgo_values;

// Reads the four file names of "NAMES.DAT" in the current folder and tests them;
// false after an error stop (runtime errors 2 to 6 and 17).
bool Read_Names_File();

// The end of every run: end lines, warning summary, run times, closing of the four
// files. Returns the run's status.
int End_Sequence();

}  // namespace varek
