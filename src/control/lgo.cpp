// The entry point and the run sequence of one analysis.
//
// Every path, sound or not, ends in the end sequence, which writes the end lines,
// the warning summary and the run times, closes the four files and returns the status.
#include "control/lgo.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/output_marks.hpp"
#include "common/result_guard.hpp"
#include "common/run_state.hpp"
#include "common/tables.hpp"
#include "common/writers.hpp"
#include "control/buckling.hpp"
#include "model/case_state.hpp"
#include "control/kmatrix.hpp"
#include "control/load_cases.hpp"
#include "model/nodes.hpp"
#include "control/pushover.hpp"
#include "model/run.hpp"
#include "model/run_files.hpp"
#include "input/blocks.hpp"
#include "input/convert_units.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "input/read_input.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/case_results.hpp"
#include "report/echo.hpp"
#include "report/summaries.hpp"
#include "section/driver.hpp"
#include "section/user_curves.hpp"
#include "section/mc_tables.hpp"
#include "section/working_set.hpp"
#include "soil/dispatch.hpp"
#include "soil/layering.hpp"

namespace varek {

// The starting values of model/run.hpp and of this module, put back at the start of every call.
Run_Call_Values run_call_values;
static const Run_State_Entry run_call_entry{[] { run_call_values = Run_Call_Values{}; }};
Lgo_Values lgo_values;
static const Run_State_Entry lgo_entry{[] { lgo_values = Lgo_Values{}; }};

namespace {

constexpr std::size_t k_Name_Length = 256;

double Clock_Seconds() {
#ifdef VAREK_FIXED_CLOCK
    return 0.0;  // the fuzz build's run times must not depend on the machine's load
#endif
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// A message block on the run-message file: two empty lines, the heading, an
// empty line and the text lines. Before the run-message file is open (the errors of
// "NAMES.DAT") the block goes to standard error, the only stream there is.
void Message_Block(std::string_view heading, std::initializer_list<std::string_view> text) {
    if (!Msg.Is_Open()) {
        std::string block = "\n\n" + std::string(heading) + "\n\n";
        for (std::string_view line : text) block += std::string(line) + "\n";
        std::fputs(block.c_str(), stderr);
        return;
    }
    Msg.Blank_Lines(2);
    Msg.Line(heading);
    Msg.Line();
    for (std::string_view line : text) Msg.Line(line);
}

// Failed: the file could not be read (an I/O error of the device, a folder); Read_Error()
// gives the system's reason.
enum class Name_Read { Ok, End_Of_File, Corrupted, Failed };

// A file-name list, read a block at a time: a list of names is taken in one read, and
// its lines are found in the block, not character by character. A file that ends in the
// middle of a line ends that line; one that cannot be read fails at the line being read.
class Name_List {
public:
    explicit Name_List(const char* path) : fd_(::open(path, O_RDONLY | O_CLOEXEC)) {}
    Name_List(const Name_List&) = delete;
    Name_List& operator=(const Name_List&) = delete;
    ~Name_List() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Is_Open() const { return fd_ >= 0; }
    int Read_Error() const { return error_; }
    int Line_Number() const { return lines_; }  // the line last read, or being read when the read failed

    // One line of the list. A name longer than a name may hold, or one with control
    // characters, is corrupted: cutting it would name another file.
    Name_Read Next(std::string& name) {
        ++lines_;
        std::string_view line;  // in the block, or in `spanning` when it runs over blocks
        std::string spanning;
        for (;;) {
            const char* from = block_.get() + pos_;
            const std::size_t left = size_ - pos_;
            const auto* end = static_cast<const char*>(std::memchr(from, '\n', left));
            if (end != nullptr) {
                line = std::string_view(from, static_cast<std::size_t>(end - from));
                pos_ += line.size() + 1;
                if (!spanning.empty()) line = spanning.append(line);
                break;
            }
            spanning.append(from, left);
            if (!Read_Block()) {
                if (failed_) return Name_Read::Failed;
                if (spanning.empty()) return Name_Read::End_Of_File;
                line = spanning;
                break;
            }
        }
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        line = fmt::Trim_Right(line);
        if (line.size() > k_Name_Length) return Name_Read::Corrupted;
        unsigned control = 0;  // no branch per character: the compiler takes 16 at a time
        for (const char c : line) control |= (static_cast<unsigned char>(c) < 32u) & (c != '\t');
        if (control != 0) return Name_Read::Corrupted;
        name.assign(line);
        return Name_Read::Ok;
    }

private:
    // The next block of the file; false at its end or when it cannot be read.
    bool Read_Block() {
        pos_ = size_ = 0;
        if (ended_ || failed_) return false;
        ssize_t n = 0;
        do n = ::read(fd_, block_.get(), k_Block);
        while (n < 0 && errno == EINTR);
        ended_ = n == 0;
        failed_ = n < 0;
        if (failed_) error_ = errno;
        if (n > 0) size_ = static_cast<std::size_t>(n);
        return n > 0;
    }

    static constexpr std::size_t k_Block = 1 << 16;  // a hundred names of full length fit
    int fd_;
    std::unique_ptr<char[]> block_ = std::make_unique_for_overwrite<char[]>(k_Block);
    std::size_t size_ = 0;  // bytes of the block read
    std::size_t pos_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    int error_ = 0;
    int lines_ = 0;
};

// A list of moment-curvature names that could not be read is no list of corrupted names:
// runtime error 17 names the file, the line and the system's reason, as for the input.
void Name_List_Read_Error(std::string_view what, std::string_view file, const Name_List& list) {
    Write_File_Error_Block({
        "**** Runtime Error No. 17 ****",
        "",
        "Problem:  The " + std::string(what) + " could not be read at line " + fmt::Int(0, list.Line_Number()) + ":",
        "          \"" + std::string(file) + "\"",
        "          " + std::string(std::strerror(list.Read_Error())) + ".",
        "Solution: Check that the file can be read, then repeat the analysis.",
        "",
    });
    Error_Stop("RUN00017", 217);
}

}  // namespace

// Reads the four names of "NAMES.DAT" and refuses a corrupted or blank one. False after an
// error stop.
bool Read_Names_File() {
    Name_List names("NAMES.DAT");
    if (!names.Is_Open()) {
        Message_Block("**** Runtime Error No. 2 ****", {"Contents of file NAMES.DAT is corrupted."});
        Error_Stop("RUN00002", 202);
        return false;
    }

    struct Name_Line {
        std::string* name;
        const char* heading;
        const char* text;
        const char* code;
        int number;
    };
    const Name_Line lines[] = {
        {&run_call_values.Input_File_Name, "**** Runtime Error No. 3 ****",
         "The name of the input data file is corrupted.", "RUN00003", 203},
        {&run_call_values.Report_File_Name, "**** Runtime Error No. 4 ****",
         "The name of the output report file is corrupted.", "RUN00004", 204},
        {&run_call_values.Plot_File_Name, "**** Runtime Error No. 5 ****",
         "The name of the plot output file is corrupted.", "RUN00005", 205},
        {&run_call_values.Message_File_Name, "**** Runtime Error No. 6 ****",
         "Name of runtime message file is corrupted", "RUN00006", 206},
    };
    for (const Name_Line& l : lines) {
        const Name_Read got = names.Next(*l.name);
        if (got == Name_Read::End_Of_File) break;  // the remaining names stay blank
        if (got == Name_Read::Failed) {
            // The line's own error, as a host reads it by number, with the reason the
            // read failed: the name itself may be sound.
            const std::string reason = "The file NAMES.DAT could not be read at line " +
                                       fmt::Int(0, names.Line_Number()) + ": " +
                                       std::strerror(names.Read_Error()) + ".";
            Message_Block(l.heading, {l.text, reason});
            Error_Stop(l.code, l.number);
            return false;
        }
        if (got == Name_Read::Corrupted) {
            Message_Block(l.heading, {l.text});
            Error_Stop(l.code, l.number);
            return false;
        }
    }

    const std::pair<const std::string*, const char*> blank_tests[] = {
        {&run_call_values.Input_File_Name, "Input data filename information corrupted. No analysis was performed."},
        {&run_call_values.Report_File_Name, "Output filename information is corrupted. No analysis was performed."},
        {&run_call_values.Plot_File_Name, "Plot output filename information is corrupted. No analysis was performed."},
        {&run_call_values.Message_File_Name, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const auto& [name, line] : blank_tests) {
        if (!fmt::Trim_Right(*name).empty()) continue;
        std::fprintf(stderr, "**** Runtime Error No. 17 ****\n\n%s\n", line);
        Error_Stop("RUN00017", 217);
        return false;
    }
    return true;
}

namespace {

// Opens the input and the three output files, then reads the list of moment-curvature names.
bool Open_Run_Files() {
    // A folder opens for reading like a file but holds no input.
    Run_File_Id input;
    const bool b_Input_Found = fn_File_Id(run_call_values.Input_File_Name, input);
    if (b_Input_Found && input.folder) {
        Run_File_Error("input data file", run_call_values.Input_File_Name, "names a folder, not a file:");
        return false;
    }
    if (!Open_Input_File(run_call_values.Input_File_Name)) {
        Run_File_Error("input data file", run_call_values.Input_File_Name, "could not be opened:", errno);
        return false;
    }
    const std::pair<Channel*, const char*> outputs[] = {
        {&Rep, "output report file"}, {&Plt, "plot output file"}, {&Msg, "run message file"}};
    const std::string* output_names[] = {&run_call_values.Report_File_Name, &run_call_values.Plot_File_Name,
                                         &run_call_values.Message_File_Name};
    // Creating an output over the input, or two outputs on one file, would destroy
    // the input or mix the outputs.
    if (b_Input_Found) Note_Run_File(input);
    for (int i = 0; i < 3; ++i) {
        Run_File_Id output;
        const bool b_Found = fn_File_Id(*output_names[i], output);
        if (b_Found && fn_Is_Run_File(output)) {
            Run_File_Error(outputs[i].second, *output_names[i], "names a file already in use by this run:");
            return false;
        }
        // A channel that cannot open its file leaves the system's reason in errno.
        if (!outputs[i].first->Open(*output_names[i])) {
            Run_File_Error(outputs[i].second, *output_names[i], "could not be created:", errno);
            return false;
        }
        // The file as opened: an earlier file of the name is replaced by a new one.
        if (fn_File_Id(*output_names[i], output)) Note_Run_File(output);
    }

    Name_List list("M_vs_EI_report_names.txt");
    if (!list.Is_Open()) {
        Run_File_Error("list of moment-curvature file names", "M_vs_EI_report_names.txt", "could not be opened:",
                       errno);
        return false;
    }
    run_call_values.i_Number_of_M_vs_EI_Names = 0;
    // The list holds at most 100 names; lines beyond them are not read.
    while (run_call_values.i_Number_of_M_vs_EI_Names < k_Max_M_vs_EI_Names) {
        std::string name;
        const Name_Read got = list.Next(name);
        if (got == Name_Read::End_Of_File) break;
        if (got == Name_Read::Failed) {
            Name_List_Read_Error("list of moment-curvature file names", "M_vs_EI_report_names.txt", list);
            return false;
        }
        if (got == Name_Read::Corrupted) {
            Run_File_Error("list of moment-curvature file names", "M_vs_EI_report_names.txt",
                       "holds a name that cannot be read:");
            return false;
        }
        ++run_call_values.i_Number_of_M_vs_EI_Names;
        M_vs_EI_Report_Names(run_call_values.i_Number_of_M_vs_EI_Names) = name;
    }
    return true;
}

// The moment-curvature files this run will write, as far as the sections and their
// thrusts tell before any is computed: entry (taken) + t for thrust t of a section whose
// curves are computed, each section taking one entry per thrust. A name among them that
// is another name of the input or of an output would overwrite it: the run ends before
// anything is computed. Runs that write no such file look at no name. (A section loop
// whose thrust count changes on the way checks each file again as it writes it.)
bool Check_MC_File_Names() {
    const bool b_Sections_Computed = options_values.i_Analysis_Type == i_Analysis_Type_EIOnly ||
                                     options_values.i_Analysis_Type == i_Analysis_Type_Pile;
    if (!b_Sections_Computed) return true;
    const int rows = fn_Curve_Thrust_Count();
    const int listed = std::min(run_call_values.i_Number_of_M_vs_EI_Names, k_Max_M_vs_EI_Names);
    int taken = 0;
    for (int s = 1; s <= sections_values.i_Number_of_Sections && taken < listed; ++s) {
        if (fn_Section_Writes_MC_Files(Pile_Sections(s).i_Section_Type)) {
            for (int t = 1; t <= rows && taken + t <= listed; ++t) {
                const std::string name(fmt::Trim_Right(M_vs_EI_Report_Names(taken + t)));
                if (name.empty() || !fn_Is_Run_File(name)) continue;
                Run_File_Error("moment-curvature file", name, "names a file already in use by this run:");
                return false;
            }
        }
        taken += rows;
    }
    return true;
}

// What every call stores anew, after the run state was put back to its starting values:
// the soil-model names and marks.
void Reset_Run_State() { Fill_Soil_Model_Names(); }

void Chain_Layer_Tops() {
    for (int a = 1; a <= soil_layers_values.i_Number_of_Layers && a < Max_Soil_Layers; ++a)
        XLayerTop(a + 1) = XLayerBottom(a);
    XLayerTop(1) = soil_layers_values.X_Ground_Surface;
}

void Write_Section_Count_Record() {
    Plt << fmt::I(5, sections_values.i_Number_of_Sections) << fmt::T(105) << "Line 2 : Total number of sections";
    Plt.End_Line();
}

// Written before the first section in both kinds of run.
void Write_Section_Heading_Block() {
    Write_Centered("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
    if (options_values.b_ComputeInteraction)
        Rep.Line("Axial thrust force values were determined from input values");
    else if (options_values.b_UseLRFD)
        Rep.Line("Axial thrust force values were determined from LRFD load combinations");
    else
        Rep.Line("Axial thrust force values were determined from pile-head loading conditions");
    Rep.Line();
    Rep << "Number of Pile Sections Analyzed = " << fmt::I0(sections_values.i_Number_of_Sections);
    Rep.End_Line();
    Rep.Line();
}

void Write_Section_Title(int s) {
    Rep << "Pile Section No. " << fmt::I0(s) << ":";
    Rep.End_Line();
    Rep.Line("-------------------");
}

// A run of bending properties only: every section, and nothing else.
void Compute_EI_Only_Sections() {
    mc_tables_values.i_MC_Name_Entries_Taken = 0;
    for (int s = 1; s <= sections_values.i_Number_of_Sections; ++s) {
        run_call_values.i_Current_Section = s;
        Msg << "Start computing nonlinear bending stiffness of EI only section " << fmt::I0(s);
        Msg.End_Line();
        if (s == 1) Write_Section_Heading_Block();
        Write_Section_Title(s);
        Compute_Section_Moment_Capacity_and_EI();
        if (errors_values.i_Error_Number > 0) return;
        Msg << "Completed computing nonlinear bending stiffness of EI only section " << fmt::I0(s);
        Msg.End_Line();
        Msg.Line();
    }
}

// The sections of a pile analysis, before its load cases: nominal moment capacity and
// nonlinear bending stiffness of each.
void Compute_Pile_Sections() {
    mc_tables_values.i_MC_Name_Entries_Taken = 0;
    for (int s = 1; s <= sections_values.i_Number_of_Sections; ++s) {
        run_call_values.i_Current_Section = s;
        if (s == 1) Write_Section_Heading_Block();
        Write_Section_Title(s);
        Msg << "Starting computation of nonlinear bending stiffness for section " << fmt::I0(s);
        Msg.End_Line();
        Msg.Line();
        Compute_Section_Moment_Capacity_and_EI();
        if (errors_values.i_Error_Number > 0) return;
        Msg << "Completed computation of nonlinear bending stiffness for section " << fmt::I0(s);
        Msg.End_Line();
        Msg.Line();
    }
}

// The pile-head stiffness matrix: its cases overwrite load case 1, which is put back afterwards.
void Run_Stiffness_Matrix() {
    const int kept_type = i_Load_Type(1);
    const double kept_value1 = Load_Value1(1);
    const double kept_value2 = Load_Value2(1);
    const double kept_axial = Axial_Load_Case(1);
    kmatrix_values.Kmatrix_Shear = kept_value1;
    kmatrix_values.Kmatrix_Moment = kept_value2;
    kmatrix_values.Kmatrix_Axial_Load = kept_axial;
    Msg.Line();
    Msg.Line("Computing pile-head stiffness matrix components");
    Msg.Line();
    case_state_values.b_Kmatrix_Active = true;
    Compute_PileHead_Stiffness();
    Write_Pile_Head_Stiffness_Matrix();
    case_state_values.b_Kmatrix_Active = false;
    i_Load_Type(1) = kept_type;
    Load_Value1(1) = kept_value1;
    Load_Value2(1) = kept_value2;
    Axial_Load_Case(1) = kept_axial;
    kmatrix_values.Kmatrix_Shear = kept_value1;
    kmatrix_values.Kmatrix_Moment = kept_value2;
    kmatrix_values.Kmatrix_Axial_Load = kept_axial;
}

// The names file, the run files, the input and its echo, the sections, the load cases and
// the optional analyses. Returns at the first error; the end sequence follows in any case.
void Run_Analysis() {
    if (!Read_Names_File()) return;
    if (!Open_Run_Files()) return;

    if (Input_File_Size() == 0) {
        Message_Block("**** Input Data Error No. 25 ****",
                      {"Size of the input data file is 0 bytes. No analysis could be performed.", ""});
        Error_Stop("INP00025", 125);
        return;
    }

    std::string token;
    switch (Read_Record_Status({token})) {
        case Read_Status::Ok: run_call_values.Magic_Token = token.substr(0, 7); break;
        case Read_Status::Bad_Item: run_call_values.Magic_Token = "3"; break;
        case Read_Status::End_Of_File: break;
        case Read_Status::File_Fault: return;  // runtime error 17 names the input
    }
    if (fmt::Same_Text(run_call_values.Magic_Token, "VAREKP9")) {
        Read_Input_Data();
        if (errors_values.i_Error_Number > 0) return;
    }
    Msg.Line(marks::k_Reading_Done);
    Msg.Line();
    // Input the echo cannot show as finite numbers is refused before anything is written.
    Check_User_Defined_Curves();
    if (errors_values.i_Error_Number > 0) return;

    if (options_values.IUNITS == i_Units_USCS) convert_units_values.b_Units_Converted = false;
    if (options_values.IUNITS == i_Units_SI) convert_units_values.b_Units_Converted = true;
    Set_Unit_Labels(options_values.IUNITS);
    Rep.Rewind();
    Plt << fmt::I(5, options_values.i_Analysis_Type) << fmt::I(5, options_values.IUNITS)
        << fmt::I(5, options_values.b_ComputeKmatrix ? 1 : 0);
    Plt.End_Line();
    Chain_Layer_Tops();
    Print_Input_Data();
    if (errors_values.i_Error_Number > 0) return;
    if (options_values.IUNITS == i_Units_USCS)
        Convert_Input_Units_USCS();
    else
        Convert_Input_Units_SI();
    if (errors_values.i_Error_Number > 0) return;
    if (!Check_MC_File_Names()) return;

    if (options_values.i_Analysis_Type == i_Analysis_Type_EIOnly) {
        Write_Section_Count_Record();
        Compute_EI_Only_Sections();
        if (errors_values.i_Error_Number > 0) return;
        lgo_values.t1 = Clock_Seconds();
        return;
    }

    Chain_Layer_Tops();
    Write_Section_Count_Record();
    Place_Pile_Nodes_Along_Axis();
    if (errors_values.i_Error_Number > 0) return;
    double L0 = sections_values.Pile_Length;
    if (options_values.i_Analysis_Type == i_Analysis_Type_Pile) {
        Assign_Nodes_To_Sections(nodes_values.i_Number_of_Nodes);
        if (errors_values.i_Error_Number > 0) return;
        Compute_Pile_Sections();
        if (errors_values.i_Error_Number > 0) return;
        lgo_values.t1 = Clock_Seconds();
        L0 = sections_values.Pile_Length;
    }
    run_call_values.ib_PrintPYCurves_Input = options_values.ib_PrintPYCurves;
    options_values.ib_PrintPYCurves = 0;
    if (options_values.b_UseLRFD) {
        run_call_values.i_Number_of_Load_Cases = loading_values.i_Num_LRFD_Combinations;
        loading_values.i_Number_of_Input_Load_Cases = loading_values.i_Num_LRFD_Combinations;
    } else {
        run_call_values.i_Number_of_Load_Cases = loading_values.i_Number_of_Input_Load_Cases;
    }
    Compute_Layering_Corrections();
    Run_Load_Cases(L0);
    if (errors_values.i_Error_Number > 0) return;

    // From here on the error number is not tested: each optional analysis runs, unless
    // a result that is not finite has ended the run.
    const auto stopped = [] { return errors_values.i_Error_Number == k_Non_Finite_Result_Error; };
    Write_Pile_Head_Summary();
    if (stopped()) return;
    Msg.Line("Completed Analysis of All Pile Loading Cases");
    if (options_values.b_ComputeKmatrix) Run_Stiffness_Matrix();
    if (stopped()) return;
    if (options_values.b_ComputePushover) {
        Pushover_Analysis();
        if (stopped()) return;
    } else {
        Plt << fmt::I(5, 0) << fmt::I(5, 0) << fmt::I(5, 0) << fmt::T(105)
            << "Line 16: Number pushover steps computed, pushover BC type";
        Plt.End_Line();
    }
    if (options_values.b_ComputePileBuckling) {
        Pile_Buckling_Analysis();
    } else {
        Plt << fmt::I(5, 0) << fmt::ES(15, 7, 0.0) << fmt::ES(15, 7, 0.0) << fmt::T(105)
            << "Line 18: Number of buckling points computed, Vtop, Mtop";
        Plt.End_Line();
    }
}

// A table index outside its table was caught during the run: its results cannot be trusted.
void Report_Table_Faults(long long faults) {
    const std::string lines[] = {
        "**** Runtime Error No. 90 ****",
        "",
        "Problem:  Internal fault: " + fmt::Int(0, faults) +
            " index(es) outside the bounds of an internal table were met.",
        "          The computation went on with a neutral value; its results are not reliable.",
        "Solution: Please report this input file to the program's maintainers.",
        "",
    };
    for (Channel* c : {&Msg, &Rep}) {
        c->Blank_Lines(2);
        for (const std::string& l : lines) c->Line(l);
    }
    if (errors_values.i_Error_Number <= 0) Error_Stop("RUN00090", k_Table_Fault_Error);
}

}  // namespace

// The end lines, warning summary, run times and closing of the files, reached from every path.
int End_Sequence() {
    const long long faults = i_Table_Fault_Count - lgo_values.i_Table_Faults_At_Start;
    if (faults > 0) Report_Table_Faults(faults);
    if (errors_values.i_Error_Number == k_Non_Finite_Result_Error) Report_Non_Finite_Result();

    // What the plot-data and run-message buffers still hold is handed to the system before
    // any end line, so that a file that cannot take it ends the run as runtime error 18 and
    // the end lines say so.
    for (Channel* c : {&Plt, &Msg}) c->Flush();
    // A file that lost records is incomplete whatever stopped the run afterwards.
    if (Rep.Failed() || Plt.Failed() || Msg.Failed()) errors_values.i_Error_Number = k_Output_File_Error;

    // The report's end lines reach the system with its last records in one write. A report
    // that cannot take them all keeps none of them: the run ends as runtime error 18, and
    // the run-message file, which ends after it, says so.
    const auto error_end_lines = [](Channel& c, int e) {
        if (e >= 100 && e <= 199) {
            c.Line();
            c << marks::k_Ended_Line << "input error No. " << fmt::I0(e - 100) << ".";
            c.End_Line();
            c.Line();
        } else if (e >= 200 && e <= 299) {
            c.Line();
            c << marks::k_Ended_Line << "runtime error No. " << fmt::I0(e - 200) << ".";
            c.End_Line();
            c.Line();
        }
    };
    const auto normal_end_lines = [](Channel& c) {
        c.Line();
        c.Line(marks::k_Ended_Normally);
        c.Line();
    };
    const bool warned = Number_of_Warning_Codes() > 0;
    Rep.Begin_End_Lines();
    error_end_lines(Rep, errors_values.i_Error_Number);
    if (warned) Print_Warning_Summary();
    if (errors_values.i_Error_Number == 0) normal_end_lines(Rep);
    if (!Rep.Flush()) errors_values.i_Error_Number = k_Output_File_Error;

    // The warning line, the summary and the status all follow the run's counts.
    const int e = errors_values.i_Error_Number;
    error_end_lines(Msg, e);
    int w = 0;
    if (warned) {
        Msg.Blank_Lines(2);
        // A run that an error ended says so in its end line: the warnings did not end it.
        if (e >= 100 && e <= 299)
            Msg.Line("The analysis also reported one or more warning messages. See the output report file for more "
                     "details.");
        else
            Msg.Line("The analysis ended with one or more warning messages. See the output report file for more "
                     "details.");
        Msg.Blank_Lines(2);
        if (errors_values.i_Last_Warning_Count == 1) {
            const auto& counts = i_Warning_Count;
            for (int k = 1; k <= 10000; ++k)
                if (counts(k) != 0) w = -k;
        } else if (errors_values.i_Last_Warning_Count >= 2) {
            w = -300;
        }
    }
    if (e == 0) normal_end_lines(Msg);

    // Run times always with a decimal point, left-adjusted.
    const auto seconds = [](double r) { return fmt::Trimmed_Fixed(15, 3, r); };
    Msg << "Runtime in moment-curvature computations = " << seconds(lgo_values.t1 - lgo_values.t0) << " seconds";
    Msg.End_Line();
    Msg << "Total runtime for analysis               = " << seconds(Clock_Seconds() - lgo_values.t0) << " seconds";
    Msg.End_Line();

    Close_Input_File();
    // The run-message file is closed last: it takes the error of a report or plot-data
    // file whose last records were lost on closing.
    const bool report_closed = Rep.Close();
    const bool plot_closed = Plt.Close();
    if ((!report_closed || !plot_closed) && e != k_Output_File_Error && Msg.Is_Open() && !Msg.Failed()) {
        Msg.Line();
        Msg << marks::k_Ended_Line << "runtime error No. " << fmt::I0(k_Output_File_Error - 200) << ".";
        Msg.End_Line();
    }
    Msg.Close();
    return errors_values.i_Error_Number > 0 ? errors_values.i_Error_Number : w;
}

}  // namespace varek

namespace varek {
namespace {

// The run itself; LGO only keeps exceptions from reaching the host.
int32_t Run_LGO(int32_t version, int32_t decimal) {
    // A call answers for its own input alone: nothing an earlier call left may reach it.
    Restore_Run_State();
    // The channels too: the failure mark of a call that lost a record (runtime error 18)
    // must not end this call, which may stop before it opens its own files.
    for (Channel* c : {&Rep, &Plt, &Msg}) c->Reset();
    lgo_values.t0 = Clock_Seconds();
    lgo_values.t1 = lgo_values.t0;  // a run that computes no section reports no section time
    run_call_values.Decimal_Mode = decimal == 2 ? "COMMA" : "POINT";
    run_call_values.Version_String = "2016-09.009";
    if (version != 9009) return 99;

    lgo_values.i_Table_Faults_At_Start = i_Table_Fault_Count;
    Reset_Run_State();
    Rep.Set_Decimal_Comma(decimal == 2);
    Msg.Set_Decimal_Comma(decimal == 2);
    Run_Analysis();
    return End_Sequence();
}

// An exception from the standard library (memory or file-system failure) ends the run as
// an internal fault through the ordinary end sequence.
int32_t Stop_On_Exception() {
    try {
        for (Channel* c : {&Msg, &Rep}) {
            c->Blank_Lines(2);
            c->Line("**** Runtime Error No. 90 ****");
            c->Line();
            c->Line("Problem:  Internal fault: the analysis met an unexpected condition and was stopped.");
            c->Line("Solution: Please report this input file to the program's maintainers.");
            c->Line();
        }
        if (errors_values.i_Error_Number <= 0) Error_Stop("RUN00090", k_Table_Fault_Error);
        return End_Sequence();
    } catch (...) {
        return k_Table_Fault_Error;
    }
}

}  // namespace
}  // namespace varek

extern "C" int32_t LGO(int32_t version, int32_t decimal) {
    try {
        return varek::Run_LGO(version, decimal);
    } catch (...) {
        return varek::Stop_On_Exception();
    }
}
