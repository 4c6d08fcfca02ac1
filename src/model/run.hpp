// Run-level values of the entry point: decimal mode, version, file names, the
// moment-curvature file names, case and section loop variables.
#pragma once

#include <string>

#include "common/tables.hpp"

namespace varek {

struct Run_Call_Values {
    // "POINT", or "COMMA" when LGO's second argument is 2.
    std::string Decimal_Mode = "POINT";
    // Printed in the report header; set at every call.
    std::string Version_String = "2016-09.009";

    // Lines 1 to 4 of "NAMES.DAT" (trailing blanks removed).
    std::string Input_File_Name;
    std::string Report_File_Name;
    std::string Plot_File_Name;
    std::string Message_File_Name;

    int i_Number_of_M_vs_EI_Names = 0;

    // First item of the input file (7 characters).
    std::string Magic_Token;

    int i_Number_of_Load_Cases = 0;  // load cases of this run
    int i_Current_Load_Case = 0;     // loop variable of the case loop
    int i_Current_Section = 0;       // loop variable of the section loops

    // The p-y printing switch as the input asked for it: the run sequence keeps it here
    // and sets ib_PrintPYCurves to 0 for the solutions; the first load case puts it back.
    int ib_PrintPYCurves_Input = 0;
};
extern Run_Call_Values run_call_values;

// Names of the moment-curvature files: entry (s - 1) x (number of thrusts) + t
// names the file of section s and thrust t.
inline constexpr int k_Max_M_vs_EI_Names = 100;
inline Table<std::string, k_Max_M_vs_EI_Names> M_vs_EI_Report_Names{Static_Storage};

}  // namespace varek
