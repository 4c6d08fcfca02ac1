#include "input/options.hpp"

#include <cctype>
#include <string_view>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/read_input.hpp"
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

std::string Quoted_Line(std::string_view line, int number) {
    return "\"" + std::string(line) + "\" (line " + fmt::Int(0, number) + " of the input file)";
}

// A line whose first item is an option word, or "END", in any case, that is none of the
// forms above: a value the option does not take ("Loading CYCLC"), a value on the line of
// an option whose value record follows ("NumberPileIncrements 100"), other case or
// spacing, or a comment after the form. Whether it is refused or ignored is known only
// when the block closes, since a valid line of the same option may follow it.
struct Stray_Line {
    std::string text;
    int number = 0;          // its line in the input file
    std::string_view word;   // the option word as the forms write it, or "END"
};

// The option words that a valid line of this block has set, with the line of the last one.
struct Set_Option {
    std::string_view word;
    int number = 0;
};

struct Block_Lines {
    int first = 0;  // the line "OPTIONS"
    std::vector<Stray_Line> strays;
    std::vector<Set_Option> set;
    int Set_On(std::string_view word) const {
        for (const Set_Option& o : set)
            if (o.word == word) return o.number;
        return 0;
    }
};

// A stray line that is the only line of its option: taken as written, the analysis would
// run with the option's earlier value, which the user tried to change.
void Refuse_Option_Line(const Stray_Line& line) {
    const std::string problem =
        "The option line " + Quoted_Line(line.text, line.number) + " is not a form the reader takes.";
    std::string forms;
    bool value_on_next_line = false;
    for (const Option_Form& form : k_Option_Forms) {
        if (form.word != line.word) continue;
        value_on_next_line = form.value.empty();
        if (!forms.empty()) forms += " or ";
        forms += "\"" + std::string(form.word) + " " + std::string(form.value) + "\"";
    }
    if (value_on_next_line) {
        const std::string word(line.word);
        Write_Input_Problem(99, problem, "Write \"" + word + "\" alone on its line and its value on the next line.");
        return;
    }
    Write_Input_Problem(99, problem, "Write it as " + forms + " (one blank between the words, in this case).");
}

// A line that is no option line, or a stray line beside a valid line of its option:
// ignored, shown on the run-message file, in the warning summary of the report, and
// counted as a warning. `in_force` says which line holds instead, when there is one.
void Warn_Ignored_Line(std::string_view line, int number, const std::string& in_force = "") {
    const std::string text = "Option line not recognised and ignored: " + Quoted_Line(line, number) + in_force;
    Msg.Line();
    Msg.Line("**** Warning - Possible Input Data Error ****");
    Msg.Line(text);
    Msg.Line();
    Add_Warning(k_Ignored_Option_Line_Warning, text);
}

// The word of the option (or "END") that a line's first item names in any case; empty
// when it names none.
std::string_view Option_Word_Of(std::string_view line) {
    const std::string_view item = First_Item(line);
    if (item.empty()) return {};
    if (Same_Word(item, "END")) return "END";
    for (const Option_Form& form : k_Option_Forms)
        if (Same_Word(item, form.word)) return form.word;
    return {};
}

// Applies one option line (not "END OPTIONS"), or keeps it as a stray line.
void Apply_Option_Line(const std::string& line, Block_Lines& block) {
    const int number = Input_Line_Number();
    for (const Option_Form& form : k_Option_Forms) {
        if (!Is_Form(line, form)) continue;
        bool known = false;
        for (Set_Option& o : block.set) {
            if (o.word != form.word) continue;
            o.number = number;
            known = true;
        }
        if (!known) block.set.push_back({form.word, number});
        form.apply();  // may read its value record
        return;
    }
    if (First_Item(line).empty()) return;  // an empty line, as before
    const std::string_view word = Option_Word_Of(line);
    if (!word.empty()) {
        block.strays.push_back({line, number, word});
        return;
    }
    Warn_Ignored_Line(line, number);
}

// At "END OPTIONS": each stray line beside a valid line of its option is ignored with a
// warning; the first that is the only line of its option is refused.
void Judge_Stray_Lines(const Block_Lines& block, int closing_line) {
    for (const Stray_Line& line : block.strays) {
        if (line.word == "END") {
            Warn_Ignored_Line(line.text, line.number,
                              "; the block is closed by \"END OPTIONS\" on line " + fmt::Int(0, closing_line));
            continue;
        }
        const int in_force = block.Set_On(line.word);
        if (in_force == 0) return Refuse_Option_Line(line);
        Warn_Ignored_Line(line.text, line.number,
                          "; line " + fmt::Int(0, in_force) + " sets the option " + std::string(line.word));
    }
}

// The block met the next keyword line, or the end of the file, before "END OPTIONS": the
// lines after it would be read as option lines. Names the missing line, where the next
// block begins, and a line that was meant to close the block but is not written so.
void Refuse_Unclosed_Block(const Block_Lines& block, std::string_view keyword) {
    const int at = Input_Line_Number();
    std::string problem = "The OPTIONS block that begins on line " + fmt::Int(0, block.first) +
                          " has no line \"END OPTIONS\": ";
    if (keyword.empty())
        problem += "the input file ends after line " + fmt::Int(0, at) + ".";
    else if (keyword == "END")
        problem += "the line \"END\" that ends the input stands on line " + fmt::Int(0, at) + ".";
    else
        problem += "the block \"" + std::string(keyword) + "\" begins on line " + fmt::Int(0, at) + ".";
    for (const Stray_Line& line : block.strays) {
        if (line.word != "END") continue;
        Write_Input_Problem(99, problem,
                            "Write line " + fmt::Int(0, line.number) + " \"" + line.text +
                                "\" as \"END OPTIONS\" (in capitals, one blank, nothing else on the line).");
        return;
    }
    Write_Input_Problem(99, problem,
                        keyword.empty() ? std::string("Add the line \"END OPTIONS\" after the last option line.")
                                        : "Add the line \"END OPTIONS\" after the last option line, before line " +
                                              fmt::Int(0, at) + ".");
}

}  // namespace

void Read_Options() {
    Msg.Line("Reading analysis options");
    Block_Lines block;
    block.first = Input_Line_Number();
    while (true) {
        if (!Read_Whole_Line(Option_Line)) {
            if (i_Error_Number > 0) return;  // the file could not be read
            return Refuse_Unclosed_Block(block, "");
        }
        if (Option_Line == "END OPTIONS") break;
        if (Is_Keyword_Line(Option_Line)) return Refuse_Unclosed_Block(block, Option_Line);
        Apply_Option_Line(Option_Line, block);
        if (i_Error_Number > 0) return;
    }
    Judge_Stray_Lines(block, Input_Line_Number());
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
