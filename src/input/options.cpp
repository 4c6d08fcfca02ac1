#include "input/options.hpp"

#include <cctype>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

void Write_Error_55() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 55 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  The number of pile increments is less than 40.");
        ch->Blank_Lines(1);
        ch->Line("Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.");
    }
    Error_Stop("INP00055", 155);
}

void Write_Error_56() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 56 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  The number of pile increments is more than 500.");
        ch->Blank_Lines(1);
        ch->Line("Solution: Limit the number of pile increments to 500 or less.");
    }
    Error_Stop("INP00056", 156);
}

// Report file only.
void Write_Error_81(int limit) {
    Rep.Line("***** Input Data Error No. 81 *****");
    Rep.Blank_Lines(1);
    Rep << "Problem: Input value for iterations limit = " << fmt::I0(limit)
        << (limit > 1000 ? " and is more than 1,000 iteractions" : " and is less than 30 iteractions");
    Rep.End_Line();
    Rep.Line("Solution:  Correct input value to be between 30 and 1000 iterations.");
    Rep.Blank_Lines(2);
    Error_Stop("INP00081", 181);
}

void Write_Error_75() {
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(1);
        ch->Line("**** Input Data Error No. 75 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.");
        ch->Line("Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.");
        ch->Blank_Lines(1);
    }
    Error_Stop("INP00075", 175);
}

// Errors 65 to 68 share one layout, written to the run-message file first.
void Write_Tolerance_Error(int error_no, const char* problem, const char* recommendation) {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Blank_Lines(1);
        *ch << "**** Input Data Error No. " << fmt::I0(error_no) << " ****";
        ch->End_Line();
        ch->Blank_Lines(1);
        ch->Line(problem);
        ch->Line(recommendation);
        ch->Blank_Lines(1);
    }
    Error_Stop("INP" + fmt::Int(5, error_no, 5), 100 + error_no);
}

void Check_Convergence_Tolerance() {
    const double tol = rd_ConvergenceTolerance;
    if (IUNITS == i_Units_USCS) {
        if (tol < 1.0E-20) {
            Write_Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        } else if (tol > 0.1) {
            Write_Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        }
    } else if (IUNITS == i_Units_SI) {
        if (tol < 2.54E-22) {
            Write_Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                                  "The recommended value for convergence tolerance is 2.54E-7 meters.");
        } else if (tol > 0.00254) {
            Write_Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                  "The recommended value for convergence tolerance is 2.54E-7 meters.");
        }
    }
}

void Check_Pile_Increments() {
    b_Set_NumberPileIncrements = false;
    if (i_NumberPileIncrements < 40) return Write_Error_55();
    if (i_NumberPileIncrements > 500) return Write_Error_56();
    b_Set_NumberPileIncrements = true;
}

void Check_Iterations_Limit() {
    b_Set_IterationsLimit = false;
    if (i_IterationsLimit > 1000 || i_IterationsLimit < 30) return Write_Error_81(i_IterationsLimit);
    b_Set_IterationsLimit = true;
}

void Check_Max_Deflection_Limit() {
    // Written so that a not-a-number limit is refused as well.
    b_Set_MaxDeflectionLimit = false;
    if (!(rd_MaxDeflectionLimit > 0.0)) return Write_Error_75();
    b_Set_MaxDeflectionLimit = true;
}

// "ComputeInteraction YES": the design code on the next line.
void Read_Interaction_Code() {
    std::string code;
    if (!Read_Record({Item(code, 11)})) return;
    if (code == "AASHTO") {
        i_Interaction_Code = 1;
    } else if (code == "ACI318") {
        i_Interaction_Code = 2;
    } else if (code == "Eurocode2") {
        i_Interaction_Code = 3;
    } else {
        Rep.Line("INPUT ERROR - Unrecognized command for interaction code option");
        Write_Input_Error_99(Option_Line);
    }
}

// The option lines: the option word, the value written after it on the same line (empty
// for the options whose value record follows on the next line) and what the line does.
// A line is taken only as written here: one blank between the words, in this case.
struct Option_Form {
    std::string_view word;
    std::string_view value;
    void (*apply)();
};

constexpr Option_Form k_Option_Forms[] = {
    {"Units", "USCS", [] { IUNITS = i_Units_USCS; b_Set_Units = true; }},
    {"Units", "SI", [] { IUNITS = i_Units_SI; b_Set_Units = true; }},
    {"UseLRFD", "YES", [] { b_UseLRFD = true; }},
    {"UseLRFD", "NO", [] { b_UseLRFD = false; }},
    {"ComputeEIOnly", "YES", [] { i_Analysis_Type = i_Analysis_Type_EIOnly; }},
    {"ComputeEIOnly", "NO", [] { i_Analysis_Type = i_Analysis_Type_Pile; }},
    {"Loading", "STATIC", [] { b_Loading_CYCLIC = false; }},
    {"Loading", "CYCLIC",
        [] {
            b_Loading_CYCLIC = true;
            Read_Record({rd_Number_of_Cycles});
        }},
    {"UsePYModifiers", "YES",
        [] {
            b_UsePYModifiers = true;
            i_Num_PY_Modifiers = 1;
        }},
    {"UsePYModifiers", "NO",
        [] {
            b_UsePYModifiers = false;
            i_Num_PY_Modifiers = 0;
        }},
    {"UseTipShear", "YES", [] { b_UseTipShear = true; }},
    {"UseTipShear", "NO", [] { b_UseTipShear = false; }},
    {"UseDistributedLoading", "ONE",
        [] {
            b_UseDistributedLoading_ONE = true;
            b_UseDistributedLoading_ALL = false;
        }},
    {"UseDistributedLoading", "ALL",
        [] {
            b_UseDistributedLoading_ONE = false;
            b_UseDistributedLoading_ALL = true;
        }},
    {"UseDistributedLoading", "NO",
        [] {
            b_UseDistributedLoading_ONE = false;
            b_UseDistributedLoading_ALL = false;
        }},
    {"UseSoilMovement", "ONE",
        [] {
            b_UseSoilMovement_ONE = true;
            b_UseSoilMovement_ALL = false;
        }},
    {"UseSoilMovement", "ALL",
        [] {
            b_UseSoilMovement_ONE = false;
            b_UseSoilMovement_ALL = true;
        }},
    {"UseSoilMovement", "NO",
        [] {
            b_UseSoilMovement_ONE = false;
            b_UseSoilMovement_ALL = false;
        }},
    {"ComputeKmatrix", "YES", [] { b_ComputeKmatrix = true; }},
    {"ComputeKmatrix", "NO", [] { b_ComputeKmatrix = false; }},
    {"ComputePushover", "YES", [] { b_ComputePushover = true; }},
    {"ComputePushover", "NO", [] { b_ComputePushover = false; }},
    {"ComputePileBuckling", "YES", [] { b_ComputePileBuckling = true; }},
    {"ComputePileBuckling", "NO", [] { b_ComputePileBuckling = false; }},
    // Stored before it is tested: after an error the option holds the rejected value.
    {"NumberPileIncrements", "",
        [] {
            if (Read_Record({i_NumberPileIncrements})) Check_Pile_Increments();
        }},
    {"IterationsLimit", "",
        [] {
            if (Read_Record({i_IterationsLimit})) Check_Iterations_Limit();
        }},
    {"MaxDeflectionLimit", "",
        [] {
            if (Read_Record({rd_MaxDeflectionLimit})) Check_Max_Deflection_Limit();
        }},
    {"ConvergenceTolerance", "",
        [] {
            if (Read_Record({rd_ConvergenceTolerance})) Check_Convergence_Tolerance();
        }},
    {"PrintPYCurves", "YES",
        [] {
            ib_PrintPYCurves = 1;
            b_PrintPYCurves = true;
        }},
    {"PrintPYCurves", "NO",
        [] {
            ib_PrintPYCurves = 0;
            b_PrintPYCurves = false;
        }},
    {"PrintSummaryOnly", "YES",
        [] {
            b_PrintSummaryOnly = true;
            b_PrintFullReport = false;
        }},
    {"PrintSummaryOnly", "NO",
        [] {
            b_PrintSummaryOnly = false;
            b_PrintFullReport = true;
            Read_Record({i_PrintIncrement});
        }},
    {"PrintNarrowReport", "YES", [] { b_PrintNarrowReport = true; }},
    {"PrintNarrowReport", "NO", [] { b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity", "YES", [] { b_ComputeShearCapacity = true; }},
    {"ComputeShearCapacity", "NO", [] { b_ComputeShearCapacity = false; }},
    {"ComputeInteraction", "YES",
        [] {
            b_ComputeInteraction = true;
            Read_Interaction_Code();
        }},
    {"ComputeInteraction", "NO", [] { b_ComputeInteraction = false; }},
};

bool Is_Form(std::string_view line, const Option_Form& form) {
    if (form.value.empty()) return line == form.word;
    return line.size() == form.word.size() + 1 + form.value.size() && line.substr(0, form.word.size()) == form.word &&
           line[form.word.size()] == ' ' && line.substr(form.word.size() + 1) == form.value;
}

bool Same_Word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The first item of a line, its items separated as in a data record; empty when the
// line holds none.
std::string_view First_Item(std::string_view line) {
    const auto separator = [](char c) { return c == ' ' || c == '\t' || c == ','; };
    std::size_t start = 0;
    while (start < line.size() && separator(line[start])) ++start;
    std::size_t stop = start;
    while (stop < line.size() && !separator(line[stop])) ++stop;
    return line.substr(start, stop - start);
}

std::string Quoted_Line(std::string_view line) {
    return "\"" + std::string(line) + "\" (line " + fmt::Int(0, Input_Line_Number()) + " of the input file)";
}

// A line whose first item is an option word, or "END", in any case, that is none of the
// forms above: a value the option does not take ("Loading CYCLC"), a value on the line of
// an option whose value record follows ("NumberPileIncrements 100"), or other case or
// spacing. Taken as written it would leave the option at its earlier value unnoticed.
void Refuse_Option_Line(std::string_view line, std::string_view word) {
    const std::string problem = "The option line " + Quoted_Line(line) + " is not a form the reader takes.";
    if (Same_Word(word, "END")) {
        Write_Input_Problem(99, problem, "Close the OPTIONS block with the line \"END OPTIONS\".");
        return;
    }
    std::string forms;
    bool value_on_next_line = false;
    std::string_view option;
    for (const Option_Form& form : k_Option_Forms) {
        if (!Same_Word(word, form.word)) continue;
        option = form.word;
        value_on_next_line = form.value.empty();
        if (!forms.empty()) forms += " or ";
        forms += "\"" + std::string(form.word) + " " + std::string(form.value) + "\"";
    }
    if (value_on_next_line) {
        Write_Input_Problem(99, problem,
                            "Write \"" + std::string(option) + "\" alone on its line and its value on the next line.");
        return;
    }
    Write_Input_Problem(99, problem, "Write it as " + forms + " (one blank between the words, in this case).");
}

// A line that is no option line at all (a misspelt option word, a value line left over):
// ignored as before, but shown on the run-message file now, in the input echo and in the
// warning summary of the report, and counted as a warning.
void Warn_Ignored_Line(std::string_view line) {
    const std::string text = "Option line not recognised and ignored: " + Quoted_Line(line);
    Msg.Line();
    Msg.Line("**** Warning - Possible Input Data Error ****");
    Msg.Line(text);
    Msg.Line();
    Add_Warning(k_Ignored_Option_Line_Warning, text);
}

// Applies one option line (not "END OPTIONS").
void Apply_Option_Line(const std::string& line) {
    for (const Option_Form& form : k_Option_Forms) {
        if (!Is_Form(line, form)) continue;
        form.apply();
        return;
    }
    const std::string_view word = First_Item(line);
    if (word.empty()) return;  // an empty line, as before
    if (Same_Word(word, "END")) return Refuse_Option_Line(line, word);
    for (const Option_Form& form : k_Option_Forms)
        if (Same_Word(word, form.word)) return Refuse_Option_Line(line, word);
    Warn_Ignored_Line(line);
}

}  // namespace

void Read_Options() {
    Msg.Line("Reading analysis options");
    if (!Read_Input_Line(Option_Line)) return;
    while (Option_Line != "END OPTIONS") {
        Apply_Option_Line(Option_Line);
        if (i_Error_Number > 0) return;
        if (!Read_Input_Line(Option_Line)) return;
    }
}

void Check_Options_Were_Set() {
    if (!b_Set_Units) {
        Write_Input_Problem(99, "The unit system of the input was never given.",
                            "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block.");
        return;
    }
    if (i_Analysis_Type == i_Analysis_Type_EIOnly) return;
    if (!b_Set_NumberPileIncrements) {
        if (i_NumberPileIncrements > 500) return Write_Error_56();
        return Write_Error_55();
    }
    if (!b_Set_IterationsLimit) return Write_Error_81(i_IterationsLimit);
    if (!b_Set_MaxDeflectionLimit) return Write_Error_75();
}

// The starting values of input/options.hpp, put back at the start of every call.
const Run_Values options_run_values{IUNITS, i_Analysis_Type, b_UseLRFD, b_Loading_CYCLIC, rd_Number_of_Cycles,
    b_UsePYModifiers, i_Num_PY_Modifiers, b_UseTipShear, b_UseDistributedLoading_ONE,
    b_UseDistributedLoading_ALL, b_UseSoilMovement_ONE, b_UseSoilMovement_ALL, b_ComputeKmatrix,
    b_ComputePushover, b_ComputePileBuckling, i_NumberPileIncrements, i_IterationsLimit,
    rd_MaxDeflectionLimit, rd_ConvergenceTolerance, ib_PrintPYCurves, b_PrintPYCurves, b_PrintSummaryOnly,
    b_PrintFullReport, i_PrintIncrement, b_PrintNarrowReport, b_ComputeShearCapacity, b_ComputeInteraction,
    i_Interaction_Code, b_Set_Units, b_Set_NumberPileIncrements, b_Set_IterationsLimit,
    b_Set_MaxDeflectionLimit, Option_Line};

}  // namespace varek
