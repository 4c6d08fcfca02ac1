#include "input/options.hpp"

#include <cctype>
#include <string_view>
#include <vector>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/read_input.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

// A value refused right after its record was read with a decimal comma: the block says
// what was read, on a line of its own (indented under "Problem:" where the block has one).
void Write_Comma_Note(Channel& ch, std::string_view indent) {
    const std::string& note = Comma_Note_Of_Last_Record();
    if (!note.empty()) ch.Line(std::string(indent) + note + ".");
}

void Write_Error_55() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 55 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  The number of pile increments is less than 40.");
        Write_Comma_Note(*ch, "          ");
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
        Write_Comma_Note(*ch, "          ");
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
    Write_Comma_Note(Rep, "         ");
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
        Write_Comma_Note(*ch, "          ");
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
        Write_Comma_Note(*ch, "");
        ch->Blank_Lines(1);
    }
    Error_Stop("INP" + fmt::Int(5, error_no, 5), 100 + error_no);
}

void Check_Convergence_Tolerance() {
    const double tol = options_values.rd_ConvergenceTolerance;
    if (options_values.IUNITS == i_Units_USCS) {
        if (tol < 1.0E-20) {
            Write_Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        } else if (tol > 0.1) {
            Write_Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        }
    } else if (options_values.IUNITS == i_Units_SI) {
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
    options_values.b_Set_NumberPileIncrements = false;
    if (options_values.i_NumberPileIncrements < 40) return Write_Error_55();
    if (options_values.i_NumberPileIncrements > 500) return Write_Error_56();
    options_values.b_Set_NumberPileIncrements = true;
}

void Check_Iterations_Limit() {
    options_values.b_Set_IterationsLimit = false;
    if (options_values.i_IterationsLimit > 1000 || options_values.i_IterationsLimit < 30)
        return Write_Error_81(options_values.i_IterationsLimit);
    options_values.b_Set_IterationsLimit = true;
}

void Check_Max_Deflection_Limit() {
    // Written so that a not-a-number limit is refused as well.
    options_values.b_Set_MaxDeflectionLimit = false;
    if (!(options_values.rd_MaxDeflectionLimit > 0.0)) return Write_Error_75();
    options_values.b_Set_MaxDeflectionLimit = true;
}

// "ComputeInteraction YES": the design code on the next line, checked but not kept (nothing
// depends on it).
void Read_Interaction_Code() {
    std::string code;
    if (!Read_Record({Item(code, 11)})) return;
    if (code != "AASHTO" && code != "ACI318" && code != "Eurocode2") {
        Rep.Line("INPUT ERROR - Unrecognized command for interaction code option");
        Write_Input_Error_99(options_values.Option_Line);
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
    {"Units", "USCS", [] { options_values.IUNITS = i_Units_USCS; options_values.b_Set_Units = true; }},
    {"Units", "SI", [] { options_values.IUNITS = i_Units_SI; options_values.b_Set_Units = true; }},
    {"UseLRFD", "YES", [] { options_values.b_UseLRFD = true; }},
    {"UseLRFD", "NO", [] { options_values.b_UseLRFD = false; }},
    {"ComputeEIOnly", "YES", [] { options_values.i_Analysis_Type = i_Analysis_Type_EIOnly; }},
    {"ComputeEIOnly", "NO", [] { options_values.i_Analysis_Type = i_Analysis_Type_Pile; }},
    {"Loading", "STATIC", [] { options_values.b_Loading_CYCLIC = false; }},
    {"Loading", "CYCLIC",
        [] {
            options_values.b_Loading_CYCLIC = true;
            Read_Record({options_values.rd_Number_of_Cycles});
        }},
    {"UsePYModifiers", "YES",
        [] {
            options_values.b_UsePYModifiers = true;
            options_values.i_Num_PY_Modifiers = 1;
        }},
    {"UsePYModifiers", "NO",
        [] {
            options_values.b_UsePYModifiers = false;
            options_values.i_Num_PY_Modifiers = 0;
        }},
    {"UseTipShear", "YES", [] { options_values.b_UseTipShear = true; }},
    {"UseTipShear", "NO", [] { options_values.b_UseTipShear = false; }},
    {"UseDistributedLoading", "ONE",
        [] {
            options_values.b_UseDistributedLoading_ONE = true;
            options_values.b_UseDistributedLoading_ALL = false;
        }},
    {"UseDistributedLoading", "ALL",
        [] {
            options_values.b_UseDistributedLoading_ONE = false;
            options_values.b_UseDistributedLoading_ALL = true;
        }},
    {"UseDistributedLoading", "NO",
        [] {
            options_values.b_UseDistributedLoading_ONE = false;
            options_values.b_UseDistributedLoading_ALL = false;
        }},
    {"UseSoilMovement", "ONE",
        [] {
            options_values.b_UseSoilMovement_ONE = true;
            options_values.b_UseSoilMovement_ALL = false;
        }},
    {"UseSoilMovement", "ALL",
        [] {
            options_values.b_UseSoilMovement_ONE = false;
            options_values.b_UseSoilMovement_ALL = true;
        }},
    {"UseSoilMovement", "NO",
        [] {
            options_values.b_UseSoilMovement_ONE = false;
            options_values.b_UseSoilMovement_ALL = false;
        }},
    {"ComputeKmatrix", "YES", [] { options_values.b_ComputeKmatrix = true; }},
    {"ComputeKmatrix", "NO", [] { options_values.b_ComputeKmatrix = false; }},
    {"ComputePushover", "YES", [] { options_values.b_ComputePushover = true; }},
    {"ComputePushover", "NO", [] { options_values.b_ComputePushover = false; }},
    {"ComputePileBuckling", "YES", [] { options_values.b_ComputePileBuckling = true; }},
    {"ComputePileBuckling", "NO", [] { options_values.b_ComputePileBuckling = false; }},
    // Stored before it is tested: after an error the option holds the rejected value.
    {"NumberPileIncrements", "",
        [] {
            if (Read_Record({options_values.i_NumberPileIncrements})) Check_Pile_Increments();
        }},
    {"IterationsLimit", "",
        [] {
            if (Read_Record({options_values.i_IterationsLimit})) Check_Iterations_Limit();
        }},
    {"MaxDeflectionLimit", "",
        [] {
            if (Read_Record({options_values.rd_MaxDeflectionLimit})) Check_Max_Deflection_Limit();
        }},
    {"ConvergenceTolerance", "",
        [] {
            if (Read_Record({options_values.rd_ConvergenceTolerance})) Check_Convergence_Tolerance();
        }},
    {"PrintPYCurves", "YES", [] { options_values.ib_PrintPYCurves = 1; }},
    {"PrintPYCurves", "NO", [] { options_values.ib_PrintPYCurves = 0; }},
    {"PrintSummaryOnly", "YES", [] { options_values.b_PrintSummaryOnly = true; }},
    {"PrintSummaryOnly", "NO",
        [] {
            options_values.b_PrintSummaryOnly = false;
            Read_Record({options_values.i_PrintIncrement});
        }},
    {"PrintNarrowReport", "YES", [] { options_values.b_PrintNarrowReport = true; }},
    {"PrintNarrowReport", "NO", [] { options_values.b_PrintNarrowReport = false; }},
    {"ComputeShearCapacity", "YES", [] {}},  // accepted; no analysis depends on it
    {"ComputeShearCapacity", "NO", [] {}},
    {"ComputeInteraction", "YES",
        [] {
            options_values.b_ComputeInteraction = true;
            Read_Interaction_Code();
        }},
    {"ComputeInteraction", "NO", [] { options_values.b_ComputeInteraction = false; }},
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
    return "\"" + With_Characters_Named(line) + "\" (line " + fmt::Int(0, number) + " of the input file)";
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
    int value_due = 0;  // an ignored line that resembles an option whose value record follows it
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

// What an ignored line was probably meant to be: the option line, "END OPTIONS" or the
// keyword line it resembles as a whole (input/reader.hpp, Resembles), else the option
// whose word its first item resembles; empty when none. `value_due` tells whether that
// option's value record follows on the next line.
std::string Line_Resembled(std::string_view line, bool& value_due) {
    value_due = false;
    for (const Option_Form& form : k_Option_Forms) {
        const std::string text =
            form.value.empty() ? std::string(form.word) : std::string(form.word) + " " + std::string(form.value);
        if (!Resembles(line, text)) continue;
        value_due = form.value.empty();
        return text;
    }
    if (Resembles(line, "END OPTIONS")) return "END OPTIONS";
    if (const std::string_view keyword = Keyword_Resembled(line); !keyword.empty()) return std::string(keyword);
    const std::string_view item = First_Item(line);
    for (const Option_Form& form : k_Option_Forms) {
        if (!Resembles(item, form.word)) continue;
        value_due = form.value.empty();
        return std::string(form.word);
    }
    return "";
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
        block.value_due = 0;
        form.apply();  // may read its value record
        return;
    }
    if (First_Item(line).empty()) return;  // an empty line, as before
    const std::string_view word = Option_Word_Of(line);
    if (!word.empty()) {
        block.strays.push_back({line, number, word});
        block.value_due = 0;
        return;
    }
    // Named with the line it probably stands for, or as the value of such a line above it.
    std::string hint;
    bool value_due = false;
    const std::string meant = Line_Resembled(line, value_due);
    if (!meant.empty())
        hint = "; \"" + meant + "\" is probably meant";
    else if (block.value_due > 0 && block.value_due == number - 1)
        hint = "; it is probably the value of line " + fmt::Int(0, block.value_due);
    block.value_due = value_due ? number : 0;
    Warn_Ignored_Line(line, number, hint);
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
                            "Write line " + fmt::Int(0, line.number) + " \"" + With_Characters_Named(line.text) +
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
        if (!Read_Whole_Line(options_values.Option_Line)) {
            if (errors_values.i_Error_Number > 0) return;  // the file could not be read
            return Refuse_Unclosed_Block(block, "");
        }
        if (options_values.Option_Line == "END OPTIONS") break;
        if (Is_Keyword_Line(options_values.Option_Line))
            return Refuse_Unclosed_Block(block, options_values.Option_Line);
        Apply_Option_Line(options_values.Option_Line, block);
        if (errors_values.i_Error_Number > 0) return;
    }
    Judge_Stray_Lines(block, Input_Line_Number());
}

void Check_Options_Were_Set() {
    if (!options_values.b_Set_Units) {
        Write_Input_Problem(99, "The unit system of the input was never given.",
                            "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block.");
        return;
    }
    if (options_values.i_Analysis_Type == i_Analysis_Type_EIOnly) return;
    if (!options_values.b_Set_NumberPileIncrements) {
        if (options_values.i_NumberPileIncrements > 500) return Write_Error_56();
        return Write_Error_55();
    }
    if (!options_values.b_Set_IterationsLimit) return Write_Error_81(options_values.i_IterationsLimit);
    if (!options_values.b_Set_MaxDeflectionLimit) return Write_Error_75();
}

// The starting values of input/options.hpp, put back at the start of every call.
Options_Values options_values;
static const Run_State_Entry options_entry{[] { options_values = Options_Values{}; }};

}  // namespace varek
