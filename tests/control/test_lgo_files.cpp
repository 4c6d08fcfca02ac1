// The run sequence up to the input: version check, "NAMES.DAT", the run's files,
// the empty input, and what a run leaves on its files.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "control/lgo.hpp"
#include "model/run.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

using test::Lgo_Call;
using test::Lgo_Result;
using test::Run_Lgo;
using test::Write_Text_File;

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

Lgo_Call With_Names(const std::string& names_dat) {
    Lgo_Call call;
    call.input_text = "VAREKP9\n";
    call.setup = [names_dat](const std::string& dir) { Write_Text_File(dir + "/NAMES.DAT", names_dat); };
    return call;
}

TEST(Lgo_Version, WrongVersionTouchesNoFile) {
    for (int version : {9008, 9010}) {
        Lgo_Call call;
        call.version = version;
        call.input_text = "VAREKP9\n";
        call.setup = [](const std::string& dir) { Write_Text_File(dir + "/report.txt", "old report\n"); };
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, 99) << version;
        EXPECT_EQ(r.report, "old report\n");
        EXPECT_FALSE(r.Has_File(test::k_Plot_Name));
        EXPECT_FALSE(r.Has_File(test::k_Message_Name));
        EXPECT_EQ(r.standard_error, "");
    }
}

TEST(Lgo_Names_File, MissingNamesFileGivesRuntimeError2AndNoReport) {
    Lgo_Call call;
    call.input_text = "VAREKP9\n";
    call.setup = [](const std::string& dir) { std::filesystem::remove(dir + "/NAMES.DAT"); };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 202);
    EXPECT_FALSE(r.Has_File(test::k_Report_Name));
    // No run-message file is open yet: the block goes to standard error.
    EXPECT_EQ(r.standard_error, "\n\n**** Runtime Error No. 2 ****\n\nContents of file NAMES.DAT is corrupted.\n");
}

TEST(Lgo_Names_File, BlankOrMissingNameIsRuntimeError17ForThatName) {
    struct Case {
        const char* names;
        const char* line;
    };
    const Case cases[] = {
        {"\nreport.txt\nplot.txt\nmessages.txt\n", "Input data filename information corrupted."},
        {"input.inp\n   \nplot.txt\nmessages.txt\n", "Output filename information is corrupted."},
        {"input.inp\nreport.txt\n\nmessages.txt\n", "Plot output filename information is corrupted."},
        {"input.inp\nreport.txt\nplot.txt\n", "Run message filename information is corrupted."},
        // A short file leaves the missing names blank, whatever an earlier call read.
        {"input.inp\nreport.txt\n", "Plot output filename information is corrupted."},
    };
    for (const Case& c : cases) {
        const Lgo_Result r = Run_Lgo(With_Names(c.names));
        EXPECT_EQ(r.status, 217) << c.names;
        EXPECT_TRUE(Has(r.standard_error, "**** Runtime Error No. 17 ****\n\n")) << r.standard_error;
        EXPECT_TRUE(Has(r.standard_error, c.line)) << r.standard_error;
        EXPECT_FALSE(r.Has_File(test::k_Report_Name));
    }
}

TEST(Lgo_Names_File, ShortNamesFileDoesNotReuseTheEarlierCallsNames) {
    Lgo_Call first;
    first.input_text = "";
    Lgo_Call second = With_Names("input.inp\nreport.txt\n");
    // The second call runs in its own folder; names kept from the first call would
    // make it write plot.txt and messages.txt there.
    const auto results = test::Run_Lgo_Sequence({first, second});
    EXPECT_EQ(results[0].status, 125);
    EXPECT_EQ(results[1].status, 217);
    EXPECT_FALSE(results[1].Has_File(test::k_Plot_Name));
    EXPECT_FALSE(results[1].Has_File(test::k_Message_Name));
}

TEST(Lgo_Names_File, OverlongNameIsCorruptedNotCut) {
    const std::string long_name(300, 'r');
    const struct {
        std::string names;
        int status;
        const char* block;
    } cases[] = {
        {long_name + "\nreport.txt\nplot.txt\nmessages.txt\n", 203,
         "**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"},
        {"input.inp\n" + long_name + "\nplot.txt\nmessages.txt\n", 204,
         "**** Runtime Error No. 4 ****\n\nThe name of the output report file is corrupted.\n"},
        {"input.inp\nreport.txt\n" + long_name + "\nmessages.txt\n", 205,
         "**** Runtime Error No. 5 ****\n\nThe name of the plot output file is corrupted.\n"},
        {"input.inp\nreport.txt\nplot.txt\n" + long_name + "\n", 206,
         "**** Runtime Error No. 6 ****\n\nName of runtime message file is corrupted\n"},
    };
    for (const auto& c : cases) {
        const Lgo_Result r = Run_Lgo(With_Names(c.names));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.standard_error, std::string("\n\n") + c.block);
        EXPECT_FALSE(r.Has_File(std::string(256, 'r')));
        EXPECT_FALSE(r.Has_File(test::k_Report_Name));
    }
}

// The stop codes of the name lines, seen on a report opened beforehand (in a run the
// report is not open yet and the code goes nowhere but into the status).
TEST(Lgo_Names_File, ReadErrorOfEachLineStopsWithItsCode) {
    const std::string long_name(300, 'r');
    std::string folder = (std::filesystem::temp_directory_path() / "varek-names-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const char* codes[] = {"RUN00003", "RUN00004", "RUN00005", "RUN00006"};
    for (int k = 0; k < 4; ++k) {
        std::string names;
        for (int line = 0; line < 4; ++line) names += (line == k ? long_name : "name.txt") + "\n";
        Write_Text_File(folder + "/NAMES.DAT", names);
        test::Channel_Capture cap;
        errors_values.i_Error_Number = 0;
        EXPECT_FALSE(Read_Names_File());
        EXPECT_EQ(errors_values.i_Error_Number, 203 + k);
        EXPECT_TRUE(Has(cap.Report(), std::string("due to runtime error number ") + codes[k] + "\n")) << codes[k];
    }
    errors_values.i_Error_Number = 0;
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

// The names as a host writes them: a line end (LF or CR LF) and trailing blanks are no
// part of a name, a tab is; a name of 256 characters is read whole, one more character or
// any other control character makes the line corrupted; lines after the fourth are not
// read. A line longer than any block the file is read in ends at its own line end.
TEST(Lgo_Names_File, NameLinesAreReadAsAHostWritesThem) {
    const std::string blanks(100000, ' ');
    const std::string n256 = std::string(252, 'n') + ".inp";
    const std::string nul(1, '\0');
    struct Case {
        std::string text;
        int error;  // 0, or the runtime error of the first corrupted line
        std::vector<std::string> names;
    };
    const std::vector<std::string> four{"in.inp", "rep.txt", "plt.txt", "msg.txt"};
    const Case cases[] = {
        {"in.inp\r\nrep.txt\r\nplt.txt\r\nmsg.txt\r\n", 0, four},
        {"in.inp  \nrep.txt" + nul + nul + "\nplt.txt\nmsg.txt", 0, four},
        {"in.inp\nrep.txt\nplt.txt\nmsg.txt\r", 0, four},
        {"my\tin.inp\nrep.txt" + blanks + "\r\nplt.txt\nmsg.txt\nfifth\x01line\n", 0,
         {"my\tin.inp", "rep.txt", "plt.txt", "msg.txt"}},
        {n256 + "\r\nrep.txt\nplt.txt\nmsg.txt\n", 0, {n256, "rep.txt", "plt.txt", "msg.txt"}},
        {"in.inp\n" + n256 + "x\nplt.txt\nmsg.txt\n", 204, {}},
        {"in.inp\r\r\nrep.txt\nplt.txt\nmsg.txt\n", 203, {}},
        {"in.inp\nrep.txt\npl" + nul + "t.txt\nmsg.txt\n", 205, {}},
        {"in.inp\nrep.txt\nplt.txt\rmsg.txt\n", 205, {}},
        {"in.inp\nrep.txt\nplt.txt\nmsg\x1b.txt\n", 206, {}},
    };
    std::string folder = (std::filesystem::temp_directory_path() / "varek-names-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    for (const Case& c : cases) {
        Write_Text_File(folder + "/NAMES.DAT", c.text);
        test::Channel_Capture cap;
        errors_values.i_Error_Number = 0;
        run_call_values = Run_Call_Values{};
        EXPECT_EQ(Read_Names_File(), c.error == 0) << c.text.substr(0, 40);
        EXPECT_EQ(errors_values.i_Error_Number, c.error == 0 ? 0 : c.error) << c.text.substr(0, 40);
        if (c.error != 0) continue;
        const std::vector<std::string> got{run_call_values.Input_File_Name, run_call_values.Report_File_Name,
                                           run_call_values.Plot_File_Name, run_call_values.Message_File_Name};
        EXPECT_EQ(got, c.names);
    }
    // A folder opens but cannot be read: its first line's error, with the read's failure named.
    std::filesystem::remove(folder + "/NAMES.DAT");
    std::filesystem::create_directory(folder + "/NAMES.DAT");
    {
        test::Channel_Capture cap;
        errors_values.i_Error_Number = 0;
        EXPECT_FALSE(Read_Names_File());
        EXPECT_EQ(errors_values.i_Error_Number, 203);
        const std::string messages = cap.Messages();
        EXPECT_TRUE(Has(messages, "The file NAMES.DAT could not be read at line 1: " +
                                      std::string(std::strerror(EISDIR)) + ".\n"))
            << messages;
    }
    errors_values.i_Error_Number = 0;
    run_call_values = Run_Call_Values{};
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

// A list of names whose read fails (an I/O error of the device; here the process's own
// memory at address 0, which no process maps) names the system's reason. NAMES.DAT keeps
// its line's error number, by which a host tells what went wrong; the list of
// moment-curvature names ends with runtime error 17, as a failed read of the input does.
TEST(Lgo_Names_File, ListWhoseReadFailsNamesTheReason) {
    const int fd = open("/proc/self/mem", O_RDONLY);
    char byte = 0;
    const bool fails = fd >= 0 && read(fd, &byte, 1) < 0 && errno == EIO;
    if (fd >= 0) close(fd);
    if (!fails) GTEST_SKIP() << "/proc/self/mem gives no read error here";
    struct Case {
        const char* file;
        int status;
        const char* block;
    };
    const Case cases[] = {
        {"NAMES.DAT", 203,
         "**** Runtime Error No. 3 ****\n\nThe name of the input data file is corrupted.\n"
         "The file NAMES.DAT could not be read at line 1: Input/output error.\n"},
        {"M_vs_EI_report_names.txt", 217,
         "**** Runtime Error No. 17 ****\n\nProblem:  The list of moment-curvature file names could not be read "
         "at line 1:\n          \"M_vs_EI_report_names.txt\"\n          Input/output error.\n"
         "Solution: Check that the file can be read, then repeat the analysis.\n"},
    };
    for (const Case& c : cases) {
        Lgo_Call call;
        call.input_text = "VAREKP9\n";
        call.setup = [file = std::string(c.file)](const std::string& dir) {
            std::filesystem::remove(dir + "/" + file);
            std::filesystem::create_symlink("/proc/self/mem", dir + "/" + file);
        };
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, c.status) << c.file;
        EXPECT_TRUE(Has(r.standard_error, c.block)) << r.standard_error;
    }
}

// The block names the file and the system's reason.
TEST(Lgo_Run_Files, FilesThatCannotBeOpenedEndTheRunNamingThem) {
    struct Case {
        const char* names;
        const char* folder;  // a folder made before the run, "" for none
        const char* in_stderr;
        bool report_written;
    };
    const Case cases[] = {
        {"absent.inp\nreport.txt\nplot.txt\nmessages.txt\n", "",
         "The input data file could not be opened:\n          \"absent.inp\"\n          No such file or directory.\n",
         false},
        {"input.inp\nno-such-folder/report.txt\nplot.txt\nmessages.txt\n", "",
         "The output report file could not be created:\n          \"no-such-folder/report.txt\"\n"
         "          No such file or directory.\n",
         false},
        {"input.inp\nreport\nplot.txt\nmessages.txt\n", "report",
         "The output report file could not be created:\n          \"report\"\n          Is a directory.\n", false},
        {"input.inp\nreport.txt\nno-such-folder/plot.txt\nmessages.txt\n", "",
         "The plot output file could not be created:\n          \"no-such-folder/plot.txt\"\n"
         "          No such file or directory.\n",
         true},
        {"input.inp\nreport.txt\nplot.txt\nmessages\n", "messages",
         "The run message file could not be created:\n          \"messages\"\n          Is a directory.\n", true},
    };
    for (const Case& c : cases) {
        Lgo_Call call = With_Names(c.names);
        const auto write_names = call.setup;
        const std::string folder = c.folder;
        call.setup = [write_names, folder](const std::string& dir) {
            write_names(dir);
            if (!folder.empty()) std::filesystem::create_directory(dir + "/" + folder);
        };
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, 217) << c.names;
        EXPECT_TRUE(Has(r.standard_error, c.in_stderr)) << r.standard_error;
        EXPECT_EQ(r.Has_File(test::k_Report_Name), c.report_written) << c.names;
        if (c.report_written) {
            EXPECT_TRUE(Has(r.report, c.in_stderr));
            EXPECT_TRUE(Has(r.report, "The analysis ended due to runtime error No. 17."));
        }
    }
}

TEST(Lgo_Run_Files, InputNamingAFolderIsRefused) {
    Lgo_Call call = With_Names("job\nreport.txt\nplot.txt\nmessages.txt\n");
    const auto write_names = call.setup;
    call.setup = [write_names](const std::string& dir) {
        write_names(dir);
        std::filesystem::create_directory(dir + "/job");
    };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 217);
    EXPECT_TRUE(Has(r.standard_error, "The input data file names a folder, not a file:\n          \"job\"\n"))
        << r.standard_error;
    EXPECT_FALSE(r.Has_File(test::k_Report_Name));
}

TEST(Lgo_Run_Files, OutputOnTheInputOrOnAnotherOutputIsRefused) {
    const char* cases[] = {
        "input.inp\ninput.inp\nplot.txt\nmessages.txt\n",
        "input.inp\nreport.txt\nplot.txt\n./input.inp\n",
        "input.inp\nreport.txt\nreport.txt\nmessages.txt\n",
    };
    for (const char* names : cases) {
        const Lgo_Result r = Run_Lgo(With_Names(names));
        EXPECT_EQ(r.status, 217) << names;
        EXPECT_TRUE(Has(r.standard_error, "names a file already in use by this run:")) << r.standard_error;
        EXPECT_EQ(r.files.at("input.inp"), "VAREKP9\n") << names;  // the input is intact
    }
}

// A device that takes what it is given and keeps nothing may take several outputs: a host
// that wants only the report names /dev/null for the rest.
TEST(Lgo_Run_Files, CharacterDeviceMayTakeSeveralOutputs) {
    const std::string example = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    for (const char* names :
         {"input.inp\nreport.txt\n/dev/null\n/dev/null\n", "input.inp\n/dev/null\n/dev/null\n/dev/null\n"}) {
        Lgo_Call call = With_Names(names);
        call.input_text = example;
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, 0) << names << r.standard_error;
        EXPECT_EQ(r.standard_error, "") << names;
        if (Has(names, "report.txt")) {
            EXPECT_TRUE(Has(r.report, "The analysis ended normally.")) << names;
        }
    }
}

// Another user of a shared folder puts a link to a file of the caller's at the name of an
// output in the moment between the removal of its earlier file and the creation of the new
// one: the run ends with runtime error 17, which names the file and the system's reason,
// and the caller's file is left as it was.
void Link_Messages_To_Notes(const char* path) {
    if (std::string(path) == "messages.txt") {
        EXPECT_EQ(::symlink("notes.txt", path), 0);
    }
}

TEST(Lgo_Run_Files, OutputNameTakenWhileItIsReplacedEndsTheRunWithRuntimeError17) {
    std::string folder = (std::filesystem::temp_directory_path() / "varek-taken-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    test::Write_Default_Names(folder);
    Write_Text_File(folder + "/input.inp", test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp"));
    Write_Text_File(folder + "/messages.txt", "earlier run messages\n");
    Write_Text_File(folder + "/notes.txt", "the caller's notes\n");
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {  // a process of its own: the folder, the step and the run's state stay there
        const int err = ::open((folder + "/standard-error.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0) _exit(1);
        Output_Replace_Step = Link_Messages_To_Notes;
        _exit(LGO(9009, 0) & 0xff);
    }
    int wait_status = 0;
    ASSERT_EQ(waitpid(pid, &wait_status, 0), pid);
    ASSERT_TRUE(WIFEXITED(wait_status));
    EXPECT_EQ(WEXITSTATUS(wait_status), 217);
    const std::string block =
        "**** Runtime Error No. 17 ****\n\nProblem:  The run message file could not be created:\n"
        "          \"messages.txt\"\n          File exists.\n";
    EXPECT_TRUE(Has(test::Read_File(folder + "/standard-error.txt"), block))
        << test::Read_File(folder + "/standard-error.txt");
    const std::string report = test::Read_File(folder + "/report.txt");
    EXPECT_TRUE(Has(report, block)) << report;
    EXPECT_TRUE(Has(report, "The analysis ended due to runtime error No. 17.")) << report;
    EXPECT_EQ(test::Read_File(folder + "/notes.txt"), "the caller's notes\n");
    std::filesystem::remove_all(folder);
}

// The outputs an earlier run left are replaced whole, and an output name that is a link
// writes the file it leads to.
TEST(Lgo_Run_Files, EarlierOutputsAreReplacedAndLinksWrittenThrough) {
    Lgo_Call call;
    call.input_text = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    call.setup = [](const std::string& dir) {
        Write_Text_File(dir + "/report.txt", std::string(1 << 20, '#'));  // longer than the report
        Write_Text_File(dir + "/messages.txt", std::string(1 << 16, '#'));
        Write_Text_File(dir + "/plot-kept.txt", "earlier plot data\n");
        std::filesystem::create_symlink("plot-kept.txt", dir + "/plot.txt");
    };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 0) << r.standard_error;
    for (const std::string* out : {&r.report, &r.messages}) {
        EXPECT_FALSE(Has(*out, "#")) << out->substr(out->size() - std::min<std::size_t>(out->size(), 200));
        EXPECT_TRUE(Has(*out, "The analysis ended normally."));
    }
    EXPECT_FALSE(Has(r.plot, "earlier plot data"));
    EXPECT_EQ(r.files.at("plot-kept.txt"), r.plot);
    EXPECT_EQ(r.plot, Run_Lgo(call.input_text).plot);
}

// A file that cannot take its records (the device /dev/full refuses every write, as a
// full disk does) ends the run with runtime error 18 naming it, whatever the run's
// status would have been; the files that still take records say why.
TEST(Lgo_Run_Files, OutputThatCannotBeWrittenEndsTheRunWithRuntimeError18) {
    const std::string example = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    struct Case {
        std::string input;
        const char* names;
        const char* what;
    };
    const Case cases[] = {
        // The plot data outgrow the buffer: the run stops in the middle of the load cases.
        {example, "input.inp\nreport.txt\n/dev/full\nmessages.txt\n", "plot output file"},
        {example, "input.inp\n/dev/full\nplot.txt\nmessages.txt\n", "output report file"},
        {example, "input.inp\nreport.txt\nplot.txt\n/dev/full\n", "run message file"},
        // An input error stops the run first; the lost report still decides its status.
        {"", "input.inp\n/dev/full\nplot.txt\nmessages.txt\n", "output report file"},
    };
    for (const Case& c : cases) {
        Lgo_Call call = With_Names(c.names);
        call.input_text = c.input;
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, 218) << c.names;
        const std::string block = std::string("**** Runtime Error No. 18 ****\n\nProblem:  The ") + c.what +
                                  " could not be written completely:\n          \"/dev/full\"\n"
                                  "          No space left on device.\n";
        EXPECT_TRUE(Has(r.standard_error, block)) << r.standard_error;
        for (const std::string* kept : {&r.report, &r.messages}) {
            if (!Has(c.names, kept == &r.report ? "report.txt" : "messages.txt")) continue;
            EXPECT_TRUE(Has(*kept, block)) << c.names << *kept;
            EXPECT_TRUE(Has(*kept, "The analysis ended due to runtime error No. 18.")) << c.names;
            EXPECT_FALSE(Has(*kept, "ended normally")) << c.names;
        }
    }
}

// A call after one that lost a record answers as it does in a fresh process: the failure
// stays with its call, also for a call that stops before it opens its own files.
TEST(Lgo_Run_Files, CallAfterAWriteFailureAnswersAsInAFreshProcess) {
    const std::string input =
        test::Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/after_write_failure.inp");
    Lgo_Call failing = With_Names("input.inp\nreport.txt\n/dev/full\nmessages.txt\n");
    failing.input_text = input;
    Lgo_Call no_names;
    no_names.input_text = input;
    no_names.setup = [](const std::string& dir) { std::filesystem::remove(dir + "/NAMES.DAT"); };
    Lgo_Call missing_folder = With_Names("input.inp\nno-such-folder/report.txt\nplot.txt\nmessages.txt\n");
    missing_folder.input_text = input;
    Lgo_Call sound;
    sound.input_text = input;
    const struct {
        const char* name;
        Lgo_Call call;
        int status;
    } cases[] = {{"no NAMES.DAT", no_names, 202}, {"report in a missing folder", missing_folder, 217},
                 {"sound", sound, 0}};
    for (const auto& c : cases) {
        const Lgo_Result alone = Run_Lgo(c.call);
        EXPECT_EQ(alone.status, c.status) << c.name;
        const auto runs = test::Run_Lgo_Sequence({failing, c.call});
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].status, 218) << c.name;
        EXPECT_EQ(runs[1].status, alone.status) << c.name;
        EXPECT_EQ(runs[1].standard_error, alone.standard_error) << c.name;
        EXPECT_EQ(runs[1].Has_File(test::k_Report_Name), alone.Has_File(test::k_Report_Name)) << c.name;
        EXPECT_EQ(runs[1].plot, alone.plot) << c.name;
    }
}

// Sections for bending properties only, at the given thrusts (lb): a 30 in shaft whose
// curves are computed ("shaft") or an elastic 24 in pipe ("elastic").
std::string EI_Only_Input(const std::vector<std::string>& sections, const std::vector<int>& thrusts) {
    std::string text = "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nUseLRFD NO\nEND OPTIONS\nSECTIONS\n" +
                       std::to_string(sections.size()) + "\n";
    for (std::size_t k = 1; k <= sections.size(); ++k) {
        if (sections[k - 1] == "shaft")
            text += std::to_string(k) + "\n1\n3\n0\n30\n5000\n0.75\nUse default concrete tensile strength\n"
                    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                    "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n";
        else
            text += std::to_string(k) + "\n11\n3\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n";
    }
    text += "AXIAL THRUST LOADS\n" + std::to_string(thrusts.size()) + "\n";
    for (std::size_t t = 1; t <= thrusts.size(); ++t) text += std::to_string(t) + " " + std::to_string(thrusts[t - 1]) + "\n";
    return text + "END\n";
}

// A moment-curvature name that is a link to the input or to an output would overwrite
// it: the run ends before any section is computed. Only the names the run writes are
// looked at: a link among the others, or in a run that writes no curve, is harmless.
TEST(Lgo_Run_Files, MomentCurvatureNameOnTheInputOrAnOutputIsRefusedWhenTheRunWritesIt) {
    const std::string example = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    const std::string two_thrusts = EI_Only_Input({"shaft"}, {0, 100000});
    // Section 2 is elastic: it takes entries 3 and 4 but writes no file.
    const std::string shaft_elastic_shaft = EI_Only_Input({"shaft", "elastic", "shaft"}, {0, 100000});
    struct Case {
        std::string input;
        int entry;
        const char* target;
        bool refused;
        bool earlier_outputs = false;  // the outputs of an earlier run are there, and replaced
    };
    const Case cases[] = {
        {two_thrusts, 2, "input.inp", true},
        {two_thrusts, 1, "report.txt", true},
        {two_thrusts, 1, "report.txt", true, true},
        {shaft_elastic_shaft, 5, "plot.txt", true},
        {two_thrusts, 3, "input.inp", false},
        {shaft_elastic_shaft, 3, "input.inp", false},
        {example, 1, "input.inp", false},  // an elastic pile writes no curve
    };
    for (const Case& c : cases) {
        Lgo_Call call;
        call.input_text = c.input;
        call.setup = [c](const std::string& dir) {
            if (c.earlier_outputs)
                for (const char* name : {test::k_Report_Name, test::k_Plot_Name, test::k_Message_Name})
                    Write_Text_File(dir + "/" + name, "earlier output\n");
            std::filesystem::remove(dir + "/" + test::Mc_Name(c.entry));
            std::filesystem::create_symlink(c.target, dir + "/" + test::Mc_Name(c.entry));
        };
        const Lgo_Result r = Run_Lgo(call);
        const std::string where = std::to_string(c.entry) + " -> " + c.target;
        EXPECT_EQ(r.files.at("input.inp"), c.input) << where;  // the input is intact
        if (!c.refused) {
            EXPECT_EQ(r.status, 0) << where << r.standard_error;
            continue;
        }
        EXPECT_EQ(r.status, 217) << where;
        EXPECT_TRUE(Has(r.standard_error, "The moment-curvature file names a file already in use by this run:\n"
                                          "          \"" + test::Mc_Name(c.entry) + "\"\n"))
            << r.standard_error;
        EXPECT_FALSE(Has(r.messages, "nonlinear bending stiffness of EI only section")) << where;
    }
}

// The thrusts a section cannot carry are dropped as it is analysed, and the sections
// after it take fewer entries than the sections told before: a link among the entries
// they then write is refused as the file is written.
TEST(Lgo_Run_Files, MomentCurvatureNameOnTheInputIsRefusedAfterTheThrustsChanged) {
    // Section 1 keeps 2 of its 3 thrusts: section 3 writes entries 5 and 6 instead of 7 and 8.
    const std::string input = EI_Only_Input({"shaft", "elastic", "shaft"}, {0, 100000, 100000000});
    Lgo_Call call;
    call.input_text = input;
    call.setup = [](const std::string& dir) {
        std::filesystem::remove(dir + "/" + test::Mc_Name(5));
        std::filesystem::create_symlink("input.inp", dir + "/" + test::Mc_Name(5));
    };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 217);
    EXPECT_TRUE(Has(r.standard_error, "The moment-curvature file names a file already in use by this run:\n"
                                      "          \"" + test::Mc_Name(5) + "\"\n"))
        << r.standard_error;
    EXPECT_EQ(r.files.at("input.inp"), input);
}

TEST(Lgo_Run_Files, MissingMomentCurvatureNameList) {
    Lgo_Call call;
    call.input_text = "VAREKP9\n";
    call.setup = [](const std::string& dir) { std::filesystem::remove(dir + "/M_vs_EI_report_names.txt"); };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 217);
    EXPECT_TRUE(Has(r.report, "list of moment-curvature file names could not be opened:"));
    EXPECT_TRUE(Has(r.messages, "M_vs_EI_report_names.txt"));
}

TEST(Lgo_Run_Files, NamesBeyondOneHundredAreIgnored) {
    Lgo_Call call;
    call.input_text = "";
    call.setup = [](const std::string& dir) {
        std::string list;
        for (int k = 1; k <= 150; ++k) list += "mc-" + std::to_string(k) + ".txt\n";
        Write_Text_File(dir + "/M_vs_EI_report_names.txt", list);
    };
    const Lgo_Result r = Run_Lgo(call);  // a table fault would fail the test
    EXPECT_EQ(r.status, 125);
}

// The list of moment-curvature names is read line by line as "NAMES.DAT" is, up to its
// hundredth line.
TEST(Lgo_Run_Files, MomentCurvatureNameListIsReadAsAHostWritesIt) {
    std::string ninety_nine;
    for (int k = 1; k <= 99; ++k) ninety_nine += test::Mc_Name(k) + "\n";
    const struct {
        std::string list;
        int status;
    } cases[] = {
        {"", 125},
        {"a.txt\r\nb.txt" + std::string(100000, ' ') + "\nc.txt", 125},
        {ninety_nine + "bad\x01name.txt\n", 217},
        {ninety_nine + "mc-100.txt\nbad\x01name.txt\n", 125},
        {"a.txt\r\r\n", 217},
        {"a.txt\n" + std::string(257, 'n') + "\n", 217},
    };
    for (const auto& c : cases) {
        Lgo_Call call;
        call.input_text = "";
        call.setup = [&c](const std::string& dir) { Write_Text_File(dir + "/M_vs_EI_report_names.txt", c.list); };
        const Lgo_Result r = Run_Lgo(call);
        EXPECT_EQ(r.status, c.status) << c.list.substr(0, 40);
        EXPECT_EQ(Has(r.messages, "holds a name that cannot be read:"), c.status == 217);
    }

    // The names the files are written under: line ends and trailing blanks are no part of them.
    Lgo_Call call;
    call.input_text = EI_Only_Input({"shaft"}, {0, 100000});
    call.setup = [](const std::string& dir) {
        Write_Text_File(dir + "/M_vs_EI_report_names.txt", "first.txt\r\nsecond.txt" + std::string(70000, ' ') + "\n");
    };
    const Lgo_Result r = Run_Lgo(call);
    EXPECT_EQ(r.status, 0) << r.standard_error;
    EXPECT_TRUE(r.Has_File("first.txt"));
    EXPECT_TRUE(r.Has_File("second.txt"));
}

TEST(Lgo_Empty_Input, ZeroBytesIsInputError25) {
    for (int decimal : {0, 2}) {
        const Lgo_Result r = Run_Lgo("", decimal);
        EXPECT_EQ(r.status, 125);
        EXPECT_TRUE(Has(r.report, "\n\nVarek ended prematurely due to input error number INP00025\n"));
        EXPECT_TRUE(Has(r.report, "\n**** Input Data Error No. 25 ****\n\n"
                                  "Length of input file is 0 bytes. No analysis can be performed.\n"));
        EXPECT_TRUE(Has(r.report, "\nThe analysis ended due to input error No. 25.\n"));
        EXPECT_FALSE(Has(r.report, "ended normally"));

        const auto lines = test::Channel_Capture::Lines(r.messages);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[0], "");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "**** Input Data Error No. 25 ****");
        EXPECT_EQ(lines[3], "");
        EXPECT_EQ(lines[4], "Size of the input data file is 0 bytes. No analysis could be performed.");
        EXPECT_EQ(lines[5], "");
        EXPECT_TRUE(Has(r.messages, "\nThe analysis ended due to input error No. 25.\n"));
        // The run times: left-adjusted, three decimals, a point even in comma mode.
        const std::string& r1 = lines[lines.size() - 2];
        const std::string& r2 = lines[lines.size() - 1];
        EXPECT_EQ(r1.rfind("Runtime in moment-curvature computations = ", 0), 0u) << r1;
        EXPECT_EQ(r1, "Runtime in moment-curvature computations = 0.000 seconds");  // no section computed
        EXPECT_EQ(r2.rfind("Total runtime for analysis               = 0.", 0), 0u) << r2;
        EXPECT_EQ(r2.substr(r2.size() - 8), " seconds");
        EXPECT_EQ(r.plot, "");
    }
}

}  // namespace
}  // namespace varek
