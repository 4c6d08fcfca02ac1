/*
 * Records errors and warnings during a run and turns them into report text. Add_Warning raises a
 * count per code and may keep a detail line; Print_Warning_Summary later walks the counts in code
 * order and joins each with its fixed text and kept details. Errors take another path: Error_Stop
 * writes a stop line and stores the number in errors_values, and the two file-error functions send
 * an explanatory block to standard error and the usable run files before calling it. The counts,
 * print-once marks and errors_values are shared state that outlives a call, so all three have to
 * be reset before the next run.
 */
#include "common/errors.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/output_marks.hpp"
#include "common/run_state.hpp"
#include "common/writers.hpp"

namespace varek {
namespace {

// Holds views, not copies, so the characters of each line have to outlive the table, as string
// literals do.
struct Warning_Entry {
    int code;  // magnitude of the warning code
    std::vector<std::string_view> lines;
};

// Each text is printed once in the summary, after the count line of its code.
const std::vector<Warning_Entry>& Warning_Table() {
    // Built on the first call and kept for the life of the program, which is what lets
    // Warning_Text hand out pointers into it. The entries may stand in any order, but a code has
    // to be unique, since the lookup takes the first match, and between 1 and 10000, the range the
    // summary visits.
    static const std::vector<Warning_Entry> table = {
        {302,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable value was input for friction angle has been specified",
             "for a soil layer defined uisng the sand criteria. The input value is",
             "either smaller than 20 degrees or higher than 48 degrees. The input",
             "data should be checked for correctness.",
             ""}},
        {303,
            {"**** Warning ****",
             "",
             "An unreasonable value was input for friction angle has been specified for a",
             "soil layer defined uisng the API sand criteria. The input value is either",
             "smaller than 20 degrees or higher than 48 degrees. The input data should",
             "be checked for correctness.",
             ""}},
        {305,
            {"***** Warning *****",
             "",
             "Too many values were calculated for moment-curvature.",
             "This may indicate that the pile is too weak or is under-reinforced, ",
             "where all reinforcing steel has yielded. Please examine your input ",
             "data and increase the amount of steel reinforcement if necessary."}},
        {308,
            {"",
             "**** Warning ****",
             "",
             "This warning is for an input value for uniaxial compressive strength that ",
             "has been specified for a soil defined using the vuggy limestone criteria.",
             "The input value is outside of the range of 1,000 to 2,500 psi ",
             "(6,895 to 17,237 kPa) which were used in actual field tests",
             "on which this theory is based. Higher or lower values may be applicable",
             "but the user is warned about the theoretical and testing limitations.",
             ""}},
        {316,
            {"***** Warning *****",
             "",
             "The input value for k_rm used by the weak rock criteria is smaller than ",
             "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.",
             "Please check your input data for accuracy.",
             ""}},
        {317,
            {"**** Warning - Possible Input Data Error ****",
             "",
             "The input value for k_rm used by the weak rock criteria is greater than ",
             "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.",
             "Please check your input data for accuracy.",
             ""}},
        {330,
            {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ",
             "          for massive rock appears to be outside the usual range of values. ",
             ""}},
        {331,
            {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ",
             "          for massive rock appears to be outside the usual range of values. ",
             ""}},
        {354,
            {"**** Warning - Possible Modelling Error ****",
             "",
             "The depth of this liquefied sand layer is deeper than the recommended depth ",
             "limit of 6 meters for using the p-y criteria for liquefied sand.",
             "Please consult the Varek Technical Manual for additional background ",
             "information regarding limitations on the use of the liquefied sand criteria.",
             ""}},
        {355,
            {"",
             "**** Warning - Possible Design Error ****",
             "",
             "Maximum moment capacity was reached at maximum compressive strains that are",
             "smaller than 0.003. This usually indicates that the pile section is under-",
             "reinforced. The user should carefully examine the moment-curve results to",
             "determine if additional reinforcement or higher prestressing force is needed",
             "to achieve the necessary moment capacity.",
             ""}},
        {356,
            {"WARNING:  The maximum compression loading specified for the pile buckling ",
             "          analysis exceeds the structural capacity of the pile. The maximum ",
             "          compression loading has been reduced to the axial compression ",
             "          capacity of the pile.",
             ""}},
        {360,
            {"",
             "**** Warning - Possible Input Data Error ****",
             "",
             marks::k_Ignored_Option_Summary,
             "it was meant to set keeps its earlier value. Correct or remove each such line:",
             ""}},
        {361,
            {"",
             "**** Warning - Possible Input Data Error ****",
             "",
             marks::k_Decimal_Comma_Summary,
             "comma or a thousands separator. The comma separates items, so the number was cut",
             "at the comma and what followed on its line was read as the next item or not at",
             "all. Write each such number with a decimal point and without thousands separators:",
             ""}},
        {362,
            {"",
             "**** Warning - Possible Modelling Error ****",
             "",
             "The pile-head stiffness matrix was computed by method 0 or 1 from a first load case",
             "whose pile head is fixed against rotation. The terms K[2,3] and K[3,3] then come",
             "from a pile head rotated far less than under the working load. Method 2 of the",
             "FOUNDATION STIFFNESS block computes all four terms up to the largest pile-head",
             "deflection and rotation given:",
             ""}},
        {363,
            {"",
             "**** Warning - Possible Input Data Error ****",
             "",
             marks::k_Piedmont_Test_Summary,
             "another in its bottom record. A layer is analysed with one test, the one its bottom",
             "record names, at both ends: the values of that test in the top record are analysed",
             "at the top. Name the test meant in both records of each such layer:",
             ""}},
        {364,
            {"",
             "**** Warning - Possible Input Data Error ****",
             "",
             marks::k_Bottom_Plastic_Moment_Summary,
             "one analysed there. The plastic moment along an elastic-plastic section is the one",
             "at its top scaled by the elastic section modulus at each depth (the top's where the",
             "section's dimensions do not vary); the value entered for the bottom takes no part.",
             "A part of the pile with another plastic moment needs a section of its own. Each",
             "such bottom value:",
             ""}},
        {400,
            {"",
             "**** Warning - Failure for One or More LRFD Load Cases ****",
             "",
             "This warning message is provided to alert the user that one or more of ",
             "LRFD load cases has overloaded the moment capacity of the pile."}},
        {3041,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a soil",
             "defined using the soft clay criteria. The input value is greater than 1250 psf. ",
             "Please check your input data for correctness.",
             ""}},
        {3042,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a soil",
             "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ",
             "Please check your input data for correctness.",
             ""}},
        {3051,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is ",
             "less than 500 psf. Please check your input data for correctness.",
             ""}},
        {3052,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is ",
             "greater than 8000 psf. Please check your input data for",
             "correctness.",
             ""}},
        {3053,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay with free water criteria. The input value is ",
             "less than 23.94kPa. Please check your input data for correctness.",
             ""}},
        {3054,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer. ",
             "defined using the stiff clay with free water criteria. The input value is ",
             "greater than 383.04 kPa. Please check your input data for correctness.",
             ""}},
        {3061,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer. ",
             "defined using the stiff clay without free water criteria. The input value is ",
             "less than 500 psf. Please check your input data for correctness.",
             ""}},
        {3062,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is ",
             "greater than 8000 psf. Please check your input data for correctness.",
             ""}},
        {3063,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is ",
             "less than 23.94 kPa. Please check your input data for correctness.",
             ""}},
        {3064,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria. The input value is ",
             "greater than 383.04 kPa. Please check your input data for correctness.",
             ""}},
        {3071,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for compressive strength has been specified",
             "for a soil defined using the weak rock criteria. The input value is less ",
             "than 100 psi. Please check your input data for correctness.",
             ""}},
        {3072,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for unconfined compressive strength has been ",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is greater than 1000 psi. Please check your input data for correctness.",
             ""}},
        {3073,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for unconfined compressive strength has been ",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is less than 689.5 kPa. Please check your input data for correctness.",
             ""}},
        {3074,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for unconfined compressive strength has been",
             "specified for a soil defined using the weak rock criteria. The input value",
             "is greater than 6895 kPa. Please check your input data for correctness.",
             ""}},
        {3261,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is less than 500 psf.",
             "Please check your input data for correctness.",
             ""}},
        {3262,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is greater than 8,000 psf.",
             "Please check your input data for correctness.",
             ""}},
        {3263,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is less than 23.94 kPa.",
             "Please check your input data for correctness.",
             ""}},
        {3264,
            {"",
             "**** Warning ****",
             "",
             "An unreasonable input value for shear strength has been specified for a layer.",
             "defined using the stiff clay without free water criteria using k.",
             "The input value is greater than 383.04 kPa.",
             "Please check your input data for correctness.",
             ""}},

    };
    return table;
}

// The count stops at the cap: a count that reached it may stand for more.
std::string_view Warning_Count_End(int count) {
    // The singular has to be tested first, because the line below would give a count of 1 the
    // plural ending.
    if (count == 1) return marks::k_Warning_Count_End_Once;
    // Counts of 2 to 9999 are exact and get the plain ending. 10000 gets the capped one even if
    // the warning arose exactly 10000 times, since the stored count cannot tell the two cases
    // apart.
    return count >= k_Max_Warning_Count ? marks::k_Warning_Count_End_Capped : marks::k_Warning_Count_End;
}

}  // namespace

// Accepts a code of either sign: -3041 and 3041 find the same entry. The pointer refers into the
// static table, so the caller neither frees it nor has to copy the lines; a code without an entry,
// such as 301, gives nullptr, which the caller has to test.
const std::vector<std::string_view>* Warning_Text(int code) {
    const int k = std::abs(code);
    // The loop variable has to be a reference: the address returned below would otherwise point
    // into a copy that is gone when the function returns.
    for (const Warning_Entry& e : Warning_Table())
        if (e.code == k) return &e.lines;
    return nullptr;
}

// Despite the name, control returns to the caller, which has to test i_Error_Number and end the
// run itself. The code is printed as given and not checked against error_number, so the two have
// to be kept in step by hand: Run_File_Error passes "RUN00017" with 217.
void Error_Stop(std::string_view code, int error_number) {
    // The number alone picks the wording: 1 to 199 is an input error, 200 and above a runtime
    // error. Thus 125 is reported as input and 217 as runtime.
    if (error_number >= 1 && error_number <= 199) {
        Rep.Blank_Lines(2);
        Rep << marks::k_Stopped_Line << "input error number " << code;
        Rep.End_Line();
    } else if (error_number >= 200) {
        Rep.Blank_Lines(2);
        Rep << marks::k_Stopped_Line << "runtime error number " << code;
        Rep.End_Line();
    }
    // 125 is 100 + 25, input error 25. It also lies in the input range above, so its stop line is
    // already on the report and this explanation follows it.
    if (error_number == 125) {
        Rep.Line();
        Rep.Line("**** Input Data Error No. 25 ****");
        Rep.Line();
        Rep.Line("Length of input file is 0 bytes. No analysis can be performed.");
    }
    // Stored whatever its value: a number below 1 writes no stop line but still replaces the
    // earlier one.
    errors_values.i_Error_Number = error_number;
}

void Write_File_Error_Block(std::initializer_list<std::string> lines) {
    // Standard error comes before the channels, so the message is out even when neither run file
    // can be written.
    std::fputs("\n", stderr);
    // Each line is passed as an argument, not as the format, so a percent sign in a file name is
    // printed as it stands.
    for (const std::string& l : lines) std::fprintf(stderr, "%s\n", l.c_str());
    // Pointers let one loop serve both channels themselves, the run-message file first and then
    // the report.
    for (Channel* c : {&Msg, &Rep}) {
        // Each channel is tested on its own, so a failure of one does not keep the block from the
        // other. This matters most when the block is about one of these two files.
        if (!c->Is_Open() || c->Failed()) continue;
        c->Blank_Lines(2);
        for (const std::string& l : lines) c->Line(l);
    }
}

// The arguments are fragments of one sentence: "input file" and "cannot be opened" become
// "Problem:  The input file cannot be opened". The errno value comes in as an argument because
// library calls made while the block is built and written may change errno itself.
void Run_File_Error(std::string_view what, std::string_view name, std::string_view problem, int error) {
    const std::string heading = "**** Runtime Error No. 17 ****";
    const std::string file = "Problem:  The " + std::string(what) + " " + std::string(problem);
    // The ten blanks put the quoted name under the text that follows "Problem:  " and "Solution:
    // ", both ten characters wide. Wording changed in those labels needs the same change here and
    // in the reason line.
    const std::string quoted = "          \"" + With_Characters_Named(name) + "\"";
    const std::string solution = "Solution: Check the file name in NAMES.DAT, that the file or its folder exists";
    const std::string solution_end = "          and that it may be read or written.";
    // Zero means the system gave no reason, for instance when a name was refused because the run
    // already uses that file; strerror(0) would then add a misleading line. The call is written
    // twice because the length of a braced list is fixed where it is written.
    if (error != 0)
        Write_File_Error_Block({heading, "", file, quoted, "          " + std::string(std::strerror(error)) + ".",
                                solution, solution_end, ""});
    else
        Write_File_Error_Block({heading, "", file, quoted, solution, solution_end, ""});
    // 217 is 200 + 17, so Error_Stop takes its runtime branch. Called after the block, it puts the
    // stop line below the explanation on the report.
    Error_Stop("RUN00017", 217);
}

// Differs from Run_File_Error in having no case for a missing reason: strerror is called for
// whatever value comes in, so callers need to pass a real errno value.
void Output_File_Error(std::string_view what, std::string_view name, std::string_view problem, int error) {
    // The strings built inside the braces live until the call returns, which is long enough
    // because the block is written before then.
    Write_File_Error_Block({
        "**** Runtime Error No. 18 ****",
        "",
        "Problem:  The " + std::string(what) + " " + std::string(problem),
        "          \"" + With_Characters_Named(name) + "\"",
        "          " + std::string(std::strerror(error)) + ".",
        "Solution: Check that the folder of the file may be written and that its disk",
        "          has room, then repeat the analysis.",
        "",
    });
    // The constant is 218, that is 200 + 18, and has to stay in step with the code text and with
    // the number in the heading above.
    Error_Stop("RUN00018", k_Output_File_Error);
}

// Only the magnitude is used, as the index into the count table: -3041 raises entry 3041. The
// magnitude has to lie within the table's 10000 entries; nothing here checks it.
void Add_Warning(int code) {
    const int k = std::abs(code);
    int c = i_Warning_Count(k);
    // The count saturates: at 9999 the next warning stores 10000, and further ones leave it there.
    // Warning_Count_End relies on this stop to choose its capped ending.
    if (c < k_Max_Warning_Count) {
        c = c + 1;
        i_Warning_Count(k) = c;
    }
    // Set at the cap too, so the caller reads the current count of this code in either case. The
    // field is shared with the summary, which overwrites it with a number of codes.
    errors_values.i_Last_Warning_Count = c;
}

// The occurrence is counted first and without condition, so a detail that is not kept still shows
// in the count.
void Add_Warning(int code, std::string_view detail) {
    Add_Warning(code);
    // The limit covers all codes together, not each one: once code -360 has filled the 100 places,
    // a later -361 is counted but its line is dropped. The text is copied into the list, so the
    // caller's view may end after the call.
    if (errors_values.Warning_Detail_Lines.size() < static_cast<std::size_t>(k_Max_Warning_Details))
        errors_values.Warning_Detail_Lines.emplace_back(std::abs(code), std::string(detail));
}

// Filters the one shared list by magnitude and returns copies. The list is only appended to, so
// its order is the order of recording; a code without kept lines gives an empty vector.
std::vector<std::string> Warning_Details(int code) {
    std::vector<std::string> lines;
    for (const auto& [k, line] : errors_values.Warning_Detail_Lines)
        if (k == std::abs(code)) lines.push_back(line);
    return lines;
}

// Counts codes, not occurrences: three warnings of code 302 and one of 3041 give 2.
int Number_of_Warning_Codes() {
    // Only the entries touched so far can hold anything but zero; read only, so that the
    // scan touches no entry itself.
    int n = 0;
    // Taking a prefix is enough only because touched() has to reach the highest entry written:
    // after a single warning 3041, the prefix must span at least 3041 entries.
    for (const int c : std::as_const(i_Warning_Count).head(i_Warning_Count.touched()))
        if (c != 0) ++n;
    return n;
}

// May run more than once in a run: a later call repeats the count lines, with the counts as they
// then stand, but not the texts and details already marked as printed.
void Print_Warning_Summary() {
    const int n = Number_of_Warning_Codes();
    // Stored before the early return, so that a run without warnings leaves 0 here instead of an
    // older value.
    errors_values.i_Last_Warning_Count = n;

    if (n == 0) {
        Rep.Blank_Lines(2);
        Rep.Line("No error or warning messages were generated by this analysis.");
        Rep.Line();
        return;
    }

    Write_Centered(marks::k_Warning_Summary);
    // Reading through a const reference matters here because the loop visits all 10000 entries. If
    // those reads marked entries as touched, later scans and clears would run over the whole
    // table.
    const auto& counts = i_Warning_Count;
    // The bound is the size of both tables and has to change with them. Going upwards orders the
    // summary by code, not by when the warnings arose.
    for (int k = 1; k <= 10000; ++k) {
        const int c = counts(k);
        if (c == 0) continue;
        // The code is not part of this line, so a warning that has no text in the table appears as
        // a bare count.
        Rep << marks::k_Warning_Count_Line << fmt::I0(c) << Warning_Count_End(c);
        Rep.End_Line();
        Rep.Line();
        const std::vector<std::string_view>* text = Warning_Text(k);
        // Both cases skip only the text and details, since the count line is already written. A
        // code without text is never marked.
        if (text == nullptr || ib_Warning_Printed(k) != 0) continue;
        for (std::string_view line : *text) Rep.Line(line);
        const std::vector<std::string> details = Warning_Details(k);
        for (const std::string& line : details) Rep.Line(line);
        // The extra blank line closes the list of details, so a code without details gets no
        // additional gap.
        if (!details.empty()) Rep.Line();
        // Marked only after the text and its details are out; -1 is the table's value for true,
        // and the test above accepts any nonzero value.
        ib_Warning_Printed(k) = -1;
    }
}

// Only the entries touched so far can hold anything but zero.
void Clear_Warning_Counts() { i_Warning_Count.fill_to(i_Warning_Count.touched(), 0); }

// Belongs with clearing the counts at the start of a run: marks left over from an earlier run
// would reduce the new summary to count lines without texts.
void Clear_Warning_Marks() { ib_Warning_Printed.fill_to(ib_Warning_Printed.touched(), 0); }

// The starting values of common/errors.hpp, put back at the start of every call.
Errors_Values errors_values;
// Assigning a fresh object resets the error number and last count and empties the detail lines in
// one step, so a field added with a default value needs no change here. The two warning tables are
// not part of this object and depend on their own clear functions.
static const Run_State_Entry errors_entry{[] { errors_values = Errors_Values{}; }};

}  // namespace varek
