/*
 * Writes the opening blocks of the report: the title with the run's file names, the date and time,
 * and the options in force. The printing functions take their data from the shared
 * run_call_values, options_values and writers_values and send text to Rep; the file-name block
 * also goes to Msg. Paths pass through Split_File_Path before printing, and the narrow layout then
 * wraps them with Write_Long_Name. Printing the options is not purely output: a convergence
 * tolerance that is not positive is replaced in options_values on the way, so code that reads it
 * earlier sees the value as entered.
 */
#include "report/header.hpp"

#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/options.hpp"

namespace varek {
namespace {

// Drops the directory by splitting the path and joining base and extension again:
// "/runs/a/pile.in" gives "pile.in". The parts are trimmed before joining, so no blanks end up
// between name and dot.
std::string Name_Of(std::string_view path) {
    const File_Path_Parts p = Split_File_Path(fmt::Trim_Right(path));
    return std::string(fmt::Trim_Right(p.base)) + std::string(fmt::Trim_Right(p.extension));
}

// Each name goes out whole on one line, however long it is. Narrow_File_Names differs in wrapping
// the report's copy, so a change to the list of files has to be made in both functions and in both
// label arrays of each.
void Wide_File_Names() {
    // The directory shown comes from the input file alone. The other three files are listed by
    // name only, even if their paths lead elsewhere.
    const File_Path_Parts input = Split_File_Path(fmt::Trim_Right(run_call_values.Input_File_Name));
    const std::string names[4] = {Name_Of(run_call_values.Input_File_Name), Name_Of(run_call_values.Report_File_Name),
                                  Name_Of(run_call_values.Plot_File_Name), Name_Of(run_call_values.Message_File_Name)};

    Rep.Line("Path to file locations:");
    Rep.Line(fmt::Trim_Right(input.directory));
    const char* const report_labels[4] = {
        "Name of input data file:      ", "Name of output report file:   ",
        "Name of plot output file:     ", "Name of runtime message file: "};
    for (int f = 0; f < 4; ++f) {
        Rep.Line();
        Rep.Line(report_labels[f]);
        Rep.Line(names[f]);
    }
    Rep.Blank_Lines(2);

    Msg.Line("File Path and Names Used for Analysis:");
    Msg.Line();
    Msg.Line("Path to file locations:       ");
    // Split_File_Path leaves the drive empty, so this comes out as the directory alone, the same
    // text the report gets.
    Msg.Line(std::string(fmt::Trim_Right(input.drive)) + std::string(fmt::Trim_Right(input.directory)));
    const char* const message_labels[4] = {
        "Name of input data file:      ", "Name of output report file:  ",
        "Name of plot output file:     ", "Name of runtime message file: "};
    for (int f = 0; f < 4; ++f) {
        Msg.Line();
        Msg.Line(message_labels[f]);
        Msg.Line(names[f]);
    }
    Msg.Blank_Lines(2);
}

// Only the report's copy is wrapped, because Write_Long_Name writes to Rep and nowhere else. The
// message copy further down keeps each name on a single line.
void Narrow_File_Names() {
    const File_Path_Parts input = Split_File_Path(fmt::Trim_Right(run_call_values.Input_File_Name));
    const std::string names[4] = {Name_Of(run_call_values.Input_File_Name), Name_Of(run_call_values.Report_File_Name),
                                  Name_Of(run_call_values.Plot_File_Name), Name_Of(run_call_values.Message_File_Name)};

    Msg.Line("File Path and Names Used for Analysis:");
    Rep.Line("Path to file locations on this computer:");
    Write_Long_Name(input.directory);
    Rep.Line();
    const char* const report_labels[4] = {
        "Name of the input data file:      ", "Name of the output report file:   ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    for (int f = 0; f < 4; ++f) {
        Rep.Line(report_labels[f]);
        Write_Long_Name(names[f]);
        // The blank line separates the names, so none follows the fourth one.
        if (f < 3) Rep.Line();
    }

    Msg.Line();
    Msg.Line("Path to file locations on this computer:       ");
    Msg.Line(std::string(fmt::Trim_Right(input.drive)) + std::string(fmt::Trim_Right(input.directory)));
    const char* const message_labels[4] = {
        "Name of the input data file:      ", "Name of the output report file:  ",
        "Name of the plot output file:     ", "Name of the runtime message file: "};
    for (int f = 0; f < 4; ++f) {
        Msg.Line();
        Msg.Line(message_labels[f]);
        Msg.Line(names[f]);
    }
    Msg.Blank_Lines(2);
}

// Label line of the options block: the label, "= " at column 56, then the value.

}  // namespace

// The range is checked before the cast because converting a double that does not fit an int is
// undefined in C++. In range, 2.9 gives 2 and -2.9 gives -2.
int Whole_Cycles(double cycles) {
    // NaN needs its own test: both comparisons below are false for it, and it would otherwise
    // reach the cast.
    if (std::isnan(cycles)) return 0;
    if (cycles >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negative
    // literal would have a wider type.
    if (cycles <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(cycles);  // truncates toward zero
}

// Only '/' counts as a separator; a backslash stays in the name. "/data/run.1/pile.in" gives
// directory "/data/run.1/", base "pile" and extension ".in". The dot is looked for only after the
// directory is cut off, so the one in "run.1" is not taken for an extension. Directory, base and
// extension joined in that order give the path back.
File_Path_Parts Split_File_Path(std::string_view path) {
    File_Path_Parts p;
    const std::size_t slash = path.find_last_of('/');
    std::string_view rest = path;
    if (slash != std::string_view::npos) {
        p.directory = std::string(path.substr(0, slash + 1));
        rest = path.substr(slash + 1);
    }
    // The extension starts at the last dot of the base name; a leading dot (".profile")
    // belongs to the name.
    const std::size_t dot = rest.find_last_of('.');
    // Only the last dot splits the name: "pile.old.in" gives base "pile.old" and extension ".in".
    // A name without a dot leaves the extension empty.
    if (dot != std::string_view::npos && dot > 0) {
        p.base = std::string(rest.substr(0, dot));
        p.extension = std::string(rest.substr(dot));
    } else {
        p.base = std::string(rest);
    }
    return p;
}

// The name is padded first and then cut into at most four pieces. With one-byte characters the 256
// split as 80, 80, 80 and 16.
void Write_Long_Name(std::string_view name) {
    const std::string full = fmt::Pad_Right(fmt::Trim_Right(name), 256);
    // Lines of 80 that end between two characters, so that no character is split over two
    // lines; the last takes what is left of the 256.
    std::string_view rest = full;
    // The first three pieces may come out shorter than 80 bytes where a character would straddle
    // the cut, and the fourth then grows by what they left over.
    for (int piece = 0; piece <= 3 && !rest.empty(); ++piece) {
        const std::size_t length = piece < 3 ? Whole_Characters(rest, 80) : rest.size();
        const std::string_view text = rest.substr(0, length);
        rest.remove_prefix(length);
        // The first piece is written even when blank, so an empty name still takes up its line
        // under the label. Later pieces holding nothing but padding are skipped, which keeps a
        // short name to one line.
        if (piece == 0)
            Rep.Line(text);
        else if (!fmt::Trim_Right(text).empty())
            Rep.Line(piece < 3 ? text : fmt::Trim_Right(text));
    }
}

void Print_Report_Header() {
    const std::string_view version = fmt::Trim_Right(run_call_values.Version_String);
    const int length = static_cast<int>(version.size());

    Rep.Line(std::string(80, '='));
    Rep.Line();
    // Centres the title on the 80-column rule: 27 is the length of the fixed text before the
    // version. For the version "1.0.0" the title has 32 characters and starts at 41 - 16 = 25,
    // which leaves 24 columns on either side. Changing the fixed text means changing the 27.
    Rep << fmt::T(41 - (length + 27) / 2) << "Varek for Windows, Version " << version;
    Rep.End_Line();
    Rep.Line();
    Rep << fmt::T(18) << "Analysis of Individual Piles and Drilled Shafts";
    Rep.End_Line();
    Rep << fmt::T(17) << "Subjected to Lateral Loading Using the p-y Method";
    Rep.End_Line();
    Rep.Line(std::string(80, '='));
    Rep.Line();

    Write_Centered("Files Used for Analysis");
    if (options_values.b_PrintNarrowReport)
        Narrow_File_Names();
    else
        Wide_File_Names();
}

void Write_Date_Time_Line(int year, int month, int day, int hour, int minute, int second) {
    static const char* const months[12] = {"January", "February", "March",     "April",
                                           "May",     "June",     "July",      "August",
                                           "September", "October", "November", "December"};
    // The month indexes the table of names below, so a value outside 1 to 12 would read beyond the
    // array.
    if (month < 1 || month > 12) return;
    // The tab keeps the time in one place whatever the month's length. The longest date, in
    // September with a two-digit day, ends at column 40, well short of 51.
    Rep << fmt::X(15) << "Date:  " << months[month - 1] << " " << fmt::I0(day) << ", "
        << fmt::I(4, year) << fmt::T(51) << "Time:  " << fmt::I(2, hour) << ":"
        << fmt::I(2, 2, minute) << ":" << fmt::I(2, 2, second);
    Rep.End_Line();
}

void Print_Date_And_Time() {
    Write_Centered("Date and Time of Analysis");
#ifdef VAREK_FIXED_CLOCK
    const std::time_t now = 0;  // the fuzz build's reports must not depend on the day
#else
    const std::time_t now = std::time(nullptr);
#endif
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 become 2025 and January. If the
    // conversion fails the date line is left out, but the heading and the blank lines still
    // appear.
    if (localtime_r(&now, &local) != nullptr)
        Write_Date_Time_Line(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                             local.tm_min, local.tm_sec);
    Rep.Blank_Lines(2);
}

// A run that computes only bending properties skips the analysis control, loading and pile-result
// lines, since they describe a lateral analysis that it does not make. Units, decimal symbol,
// report width and the warnings at the end are printed for either kind of run.
void Print_Program_Options() {
    const bool ei_only = options_values.i_Analysis_Type == i_Analysis_Type_EIOnly;
    const std::string_view deflection = fmt::Trim_Right(writers_values.Unit_Deflection);

    Write_Centered("Program Options and Settings");

    Rep.Line("Computational Options:");
    // The unfactored-loads line needs both flags off. With LRFD and the bending-only analysis both
    // set, the two lines below appear together.
    if (!options_values.b_UseLRFD && !ei_only)
        Rep.Line(" - Use unfactored loads in computations (conventional analysis)");
    if (options_values.b_UseLRFD) Rep.Line(" - Use Load and Resistance Factors (LRFD) in computations");
    if (ei_only) Rep.Line(" - Compute nonlinear bending properties of pile only");

    Rep.Line("Engineering Units Used for Data Input and Computations:");
    // A unit code other than 1 or 2 leaves only the heading, without a line for the system.
    if (options_values.IUNITS == 1) {
        Rep.Line(" - US Customary System Units (pounds, feet, inches)");
        Rep.Line();
    } else if (options_values.IUNITS == 2) {
        Rep.Line(" - International System Units (kilonewtons, meters, millimeters)");
        Rep.Line();
    }

    if (!ei_only) {
        Rep.Line("Analysis Control Options:");
        Write_Label(" - Maximum number of iterations allowed");
        Rep << fmt::I(12, options_values.i_IterationsLimit);
        Rep.End_Line();
        Write_Label(" - Deflection tolerance for convergence");
        // Shows the tolerance as entered, because the reset comes further down. An entry of 0
        // therefore appears here as 0 and its replacement in the note after the output options.
        Rep << fmt::ES(12, 4, options_values.rd_ConvergenceTolerance) << " " << deflection;
        Rep.End_Line();
        Write_Label(" - Maximum allowable deflection");
        Rep << fmt::F(12, 4, options_values.rd_MaxDeflectionLimit) << " " << deflection;
        Rep.End_Line();
        Write_Label(" - Number of pile increments");
        Rep << fmt::I(12, options_values.i_NumberPileIncrements);
        Rep.End_Line();
        Rep.Line();

        Rep.Line("Loading Type and Number of Cycles of Loading:");
        if (options_values.b_Loading_CYCLIC) {
            Rep.Line(" - Cyclic loading specified");
            Write_Label(" - Number of cycles of loading");
            // The count is stored as a double, so it goes through Whole_Cycles to be printable as
            // an integer. The longest result, -2147483648, has 11 characters and fits the field of
            // 12.
            Rep << fmt::I(12, Whole_Cycles(options_values.rd_Number_of_Cycles)) << " cycles ";
            Rep.End_Line();
        } else {
            Rep.Line(" - Static loading specified");
            Rep.Line();
        }

        Rep.Line(options_values.b_UsePYModifiers ? " - Analysis uses p-y modification factors for p-y curves"
                                  : " - Use of p-y modification factors for p-y curves not selected");
        // The ONE and ALL flags are tested separately, here and for soil movement below: if both
        // are set both lines appear, and the "no loads" line needs both off.
        if (options_values.b_UseDistributedLoading_ONE)
            Rep.Line(" - Analysis includes loading by one distributed lateral load acting on pile");
        if (options_values.b_UseDistributedLoading_ALL)
            Rep.Line(" - Analysis includes loading by multiple distributed lateral loads acting on pile");
        if (!options_values.b_UseDistributedLoading_ONE && !options_values.b_UseDistributedLoading_ALL)
            Rep.Line(" - No distributed lateral loads are entered");
        if (options_values.b_UseSoilMovement_ONE)
            Rep.Line(" - Analysis includes loading by one lateral soil movement profile acting on pile");
        if (options_values.b_UseSoilMovement_ALL)
            Rep.Line(" - Analysis includes loading by multiple lateral soil movement profiles acting on pile");
        if (!options_values.b_UseSoilMovement_ONE && !options_values.b_UseSoilMovement_ALL)
            Rep.Line(" - Loading by lateral soil movements acting on pile not selected");
        Rep.Line(options_values.b_UseTipShear ? " - Analysis includes tip shear resistance for short pile or shaft"
                               : " - Input of shear resistance at the pile tip not selected");
        Rep.Line(options_values.b_ComputeKmatrix ? " - Compute pile-head foundation stiffness matrix  "
                                  : " - Computation of pile-head foundation stiffness matrix not selected");
        Rep.Line(options_values.b_ComputePushover ? " - Compute push-over analysis of pile for specified deflections"
                                   : " - Push-over analysis of pile not selected");
        Rep.Line(options_values.b_ComputePileBuckling ? " - Compute buckling analysis of pile for specified loading"
                                       : " - Buckling analysis of pile not selected");
        Rep.Line();
    }

    Rep.Line("Output Options:");
    Rep.Line(fmt::Same_Text(run_call_values.Decimal_Mode, "COMMA")
                 ? " - Output files use decimal commas to denote decimal symbols."
                 : " - Output files use decimal points to denote decimal symbols.");

    if (!ei_only) {
        if (options_values.b_PrintSummaryOnly) {
            Rep.Line(" - Report only summary tables of pile-head deflection, maximum bending moment,");
            Rep.Line("   and maximum shear force in output report file.");
        } else {
            Rep.Line(" - Values of pile-head deflection, bending moment, shear force, and ");
            Rep.Line("   soil reaction are printed for full length of pile.");
            Write_Label(" - Printing Increment (nodal spacing of output points)");
            Rep << fmt::I0(options_values.i_PrintIncrement);
            Rep.End_Line();
        }
        Rep.Line(options_values.ib_PrintPYCurves != 0
                     ? " - p-y curves computed and reported at user-specified depths"
                     : " - No p-y curves to be computed and reported for user-specified depths");
    }

    if (options_values.b_PrintNarrowReport) {
        Rep.Line(" - Print using narrow report formats");
        Rep.Line("   (Note: Some output information is omitted from the narrow report formats)");
    } else {
        Rep.Line(" - Print using wide report formats");
    }

    // A tolerance that is not positive (or not a number) could never be met.
    if (!(options_values.rd_ConvergenceTolerance > 0.0)) {
        // The negated test above also catches NaN, for which a plain "<= 0" would be false. The
        // new value is stored in options_values and so outlasts this call. Any unit code other
        // than 2 gets the value in inches.
        if (options_values.IUNITS == 2) {
            options_values.rd_ConvergenceTolerance = 2.54e-8;  // the metric value of 1e-6 inches
            Rep.Line("(Specified convergence tolerance of 0 reset by program to 0.0000000254 meters)");
        } else {
            options_values.rd_ConvergenceTolerance = 1.0e-6;
            Rep.Line("(Specified convergence tolerance of 0 reset by program to 0.000001 inches)");
        }
        Rep.Line();
    }

    // The lines of the OPTIONS block that were ignored, under the options they failed to set.
    const std::vector<std::string> ignored = Warning_Details(k_Ignored_Option_Line_Warning);
    // Only lines already recorded as ignored when this function runs can be listed; with none, the
    // warning heading is left out too.
    if (!ignored.empty()) {
        Rep.Line();
        Rep.Line("**** Warning - Possible Input Data Error ****");
        Rep.Line();
        for (const std::string& line : ignored) Rep.Line(line);
    }

    Rep.Blank_Lines(3);
}

}  // namespace varek
