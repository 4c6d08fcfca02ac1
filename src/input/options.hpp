// The option set: unit system, kind of analysis, switches of the optional inputs
// and analyses, numerical controls of the solution and report switches.
//
// Filled by the "OPTIONS" block and kept between runs; every option starts at zero
// (false) when the library is loaded. The run sequence resets the report switches
// and the cyclic-loading switch at every call.
#pragma once

#include <string>

namespace varek {

// Values of IUNITS and of i_Analysis_Type, compared by name throughout the engine.
inline constexpr int i_Units_USCS = 1;
inline constexpr int i_Units_SI = 2;
inline constexpr int i_Analysis_Type_EIOnly = 2;
inline constexpr int i_Analysis_Type_Pile = 3;

struct Options_Values {
    // Unit system of the input and the report: 1 US customary, 2 SI, 0 until a
    // "Units" line was ever read (then neither system is in force).
    int IUNITS = 0;

    // 2 bending properties only, 3 pile analysis with nonlinear bending stiffness,
    // anything else (0 when never set) pile analysis with the elastic stiffness.
    int i_Analysis_Type = 0;

    bool b_UseLRFD = false;          // load cases are the LRFD combinations
    bool b_Loading_CYCLIC = false;   // cyclic p-y criteria
    double rd_Number_of_Cycles = 0.0;

    bool b_UsePYModifiers = false;   // group-effect p- and y-multipliers apply
    int i_Num_PY_Modifiers = 0;      // rows of the p-y modifier table

    bool b_UseTipShear = false;

    bool b_UseDistributedLoading_ONE = false;  // one profile for all load cases
    bool b_UseDistributedLoading_ALL = false;  // one profile per load case
    bool b_UseSoilMovement_ONE = false;
    bool b_UseSoilMovement_ALL = false;

    bool b_ComputeKmatrix = false;
    bool b_ComputePushover = false;
    bool b_ComputePileBuckling = false;

    int i_NumberPileIncrements = 0;      // 40..500
    int i_IterationsLimit = 0;           // 30..1000
    double rd_MaxDeflectionLimit = 0.0;  // > 0
    double rd_ConvergenceTolerance = 0.0;

    int ib_PrintPYCurves = 0;     // 1 print p-y curves at the listed depths, 0 not

    bool b_PrintSummaryOnly = false;
    int i_PrintIncrement = 0;        // nodal spacing of the printed output points
    bool b_PrintNarrowReport = false;

    bool b_ComputeInteraction = false;    // keeps the thrust list as read

    // Which value-bearing options some OPTIONS block has set since the library was
    // loaded. A pile analysis refuses to run with an option that was never given,
    // since its zero value would run nothing sensible.
    bool b_Set_Units = false;
    bool b_Set_NumberPileIncrements = false;
    bool b_Set_IterationsLimit = false;
    bool b_Set_MaxDeflectionLimit = false;

    // The option line last read, trailing blanks removed.
    std::string Option_Line;
};
extern Options_Values options_values;

// The warning for a line of the OPTIONS block that is no option line; it is ignored.
inline constexpr int k_Ignored_Option_Line_Warning = -360;

// Reads the "OPTIONS" block up to and including "END OPTIONS". Returns with
// i_Error_Number 0 or the input error of the option that failed. A line whose first item
// is an option word (or "END"), in any case, but which is none of the option lines, is
// ignored with warning -360 naming it when a valid line of the same option stands in the
// block (for "END", when the block closes), and is input error 99 naming it when it is the
// only line of its option. A line with any other first item is ignored with warning -360,
// also naming the line; an empty line is ignored without a word. A keyword line or the end
// of the file met before "END OPTIONS" is input error 99 naming the missing line.
void Read_Options();

// At "END" of a pile analysis: refuses an option that no file has ever set
// (increments, iterations limit, deflection limit, units) with that option's error.
void Check_Options_Were_Set();

}  // namespace varek
