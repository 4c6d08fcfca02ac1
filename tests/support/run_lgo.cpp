/*
 * Runs LGO calls in a re-executed copy of the test program and turns what they leave behind into
 * results. Run_Lgo_Sequence prepares a folder per call, starts the child with the folders and a
 * pipe descriptor as arguments, then reads one Child_Report per call. On the other side
 * Lgo_Child_Main goes through the same calls in the same order, entering each folder before it
 * calls LGO. Status and table faults travel through the pipe, while everything else is picked up
 * from the folder by Collect.
 */
#include "support/run_lgo.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/tables.hpp"
#include "control/lgo.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {
namespace fs = std::filesystem;

std::string Mc_Name(int k) {
    char buf[32];
    // The number is padded to three digits: 7 gives "mc-007.txt".
    std::snprintf(buf, sizeof buf, "mc-%03d.txt", k);
    return buf;
}

void Write_Text_File(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

void Write_Default_Names(const std::string& dir) {
    Write_Text_File(dir + "/NAMES.DAT", std::string(k_Input_Name) + "\n" + k_Report_Name + "\n" +
                                            k_Plot_Name + "\n" + k_Message_Name + "\n");
    std::string list;
    for (int k = 1; k <= 100; ++k) list += Mc_Name(k) + "\n";
    Write_Text_File(dir + "/M_vs_EI_report_names.txt", list);
}

namespace {

// What the child sends back per call.
struct Child_Report {
    // Sent through the pipe as raw bytes, which works because both ends are the same program and
    // agree on the layout.
    int32_t status;
    long long table_faults;
    char first_fault[200];
};

Child_Report g_report;

void Record_Fault(const char* what, int index, int lower, int upper) {
    // Only the first fault of a call is kept; the child clears the record before each call, which
    // arms this again.
    if (g_report.first_fault[0] != '\0') return;
    std::snprintf(g_report.first_fault, sizeof g_report.first_fault, "%s index %d outside %d..%d",
                  what, index, lower, upper);
}

std::string Make_Run_Folder() {
    std::string pattern = (fs::temp_directory_path() / "varek-run-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
}

Lgo_Result Collect(const std::string& dir) {
    Lgo_Result r;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file())
            r.files[entry.path().filename().string()] = Read_File(entry.path().string());
    // A run whose setup chose other file names leaves these fields empty, but its files are still
    // found in r.files.
    auto take = [&](const char* name) {
        auto it = r.files.find(name);
        return it == r.files.end() ? std::string() : it->second;
    };
    r.report = take(k_Report_Name);
    r.plot = take(k_Plot_Name);
    r.messages = take(k_Message_Name);
    r.standard_error = take("standard-error.txt");
    r.files.erase("standard-error.txt");
    // Stops at the first gap: with files 001, 002 and 004 the list has two entries, and 004 is
    // found only in r.files.
    for (int k = 1; k <= 100 && r.Has_File(Mc_Name(k)); ++k) r.mc_files.push_back(r.files[Mc_Name(k)]);
    return r;
}

}  // namespace

// The return value becomes the child's exit code and tells the parent what failed: 3 entering a
// folder, 4 writing to the pipe, 6 too few arguments; 5 comes from a failed execv.
int Lgo_Child_Main(int argc, char** argv) {
    // argv: program, flag, pipe descriptor, then (folder, version, decimal) per call.
    if (argc < 3) return 6;
    const int out = std::atoi(argv[2]);
    Table_Fault_Handler = &Record_Fault;
    // Two calls make argc 9, so a takes the values 3 and 6, and an incomplete group at the end is
    // not run.
    for (int a = 3; a + 2 < argc; a += 3) {
        if (chdir(argv[a]) != 0) return 3;
        // The name is relative, so the chdir above places the file in this call's own folder.
        const int err = open("standard-error.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err >= 0) {
            // Text still buffered belongs to the earlier target, so it is flushed before
            // descriptor 2 is switched.
            std::fflush(stderr);
            dup2(err, 2);
            close(err);
        }
        std::memset(&g_report, 0, sizeof g_report);
        // The counter runs on through the process, so the difference gives the faults of this call
        // alone.
        const long long faults_before = i_Table_Fault_Count;
        g_report.status = LGO(std::atoi(argv[a + 1]), std::atoi(argv[a + 2]));
        g_report.table_faults = i_Table_Fault_Count - faults_before;
        std::fflush(stderr);
        // Reporting after each call lets the parent keep the results of earlier calls when a later
        // one crashes.
        if (write(out, &g_report, sizeof g_report) != static_cast<ssize_t>(sizeof g_report)) return 4;
    }
    return 0;
}

std::vector<Lgo_Result> Run_Lgo_Sequence(const std::vector<Lgo_Call>& calls) {
    const std::string root = Make_Run_Folder();
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string dir = root + "/call-" + std::to_string(i + 1);
        fs::create_directory(dir);
        Write_Default_Names(dir);
        Write_Text_File(dir + "/" + k_Input_Name, calls[i].input_text);
        if (calls[i].setup) calls[i].setup(dir);
        dirs.push_back(dir);
    }

    int fds[2];
    if (pipe(fds) != 0) std::abort();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // A fresh image of the test program: the engine's tables start as a host's
        // newly loaded library has them, whatever earlier tests of this process left.
        close(fds[0]);
        // A call that never ends is ended by the processor time it takes, which a busy
        // machine does not stretch; its signal's action is set here, whatever was inherited.
        const auto seconds = static_cast<rlim_t>(Lgo_Time_Limit);
        // At the soft limit SIGXCPU ends the child, and one second later the hard limit kills it.
        // Both survive execv and count for the process, so all calls of a sequence share the one
        // allowance.
        const struct rlimit limit {seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &limit);
        signal(SIGXCPU, SIG_DFL);
        std::vector<std::string> args{"varek_tests", k_Child_Flag, std::to_string(fds[1])};
        for (std::size_t i = 0; i < calls.size(); ++i) {
            args.push_back(dirs[i]);
            args.push_back(std::to_string(calls[i].version));
            args.push_back(std::to_string(calls[i].decimal));
        }
        // These pointers refer to the strings in args, which must not change from here on.
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(5);
    }
    // The parent gives up its write end; otherwise read would wait forever after a child died
    // instead of seeing the end of the pipe.
    close(fds[1]);

    std::vector<Lgo_Result> results;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Child_Report rep{};
        std::size_t got = 0;
        // A read may deliver only part of a report, so it is gathered piece by piece. End of pipe
        // or an error leaves it short, and the call then stays not completed.
        while (got < sizeof rep) {
            const ssize_t n = read(fds[0], reinterpret_cast<char*>(&rep) + got, sizeof rep - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        // The report arrives only after LGO has returned, so the folder is ready to be read; after
        // a crash this collects whatever was left.
        Lgo_Result r = Collect(dirs[i]);
        if (got == sizeof rep) {
            r.completed = true;
            r.status = rep.status;
            if (rep.table_faults > 0)
                ADD_FAILURE() << "LGO call " << i + 1 << ": " << rep.table_faults
                              << " out-of-range table index(es), first: " << rep.first_fault;
        }
        results.push_back(std::move(r));
    }
    close(fds[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    const bool clean_exit = WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
    // Reports come in order, so checking the last one covers them all. An empty list of calls also
    // fails here, and the test for it must stand before back().
    if (!clean_exit || results.empty() || !results.back().completed) {
        std::string detail = WIFSIGNALED(wstatus) ? "signal " + std::to_string(WTERMSIG(wstatus))
                                                  : "exit " + std::to_string(WEXITSTATUS(wstatus));
        std::string err;
        for (const Lgo_Result& r : results) err += r.standard_error;
        ADD_FAILURE() << "LGO child process did not complete (" << detail << ")\n" << err;
        // A bad exit marks every call as not completed, even those whose report arrived.
        for (Lgo_Result& r : results) r.completed = r.completed && clean_exit;
    }
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return results;
}

Lgo_Result Run_Lgo(const Lgo_Call& call) { return Run_Lgo_Sequence({call}).front(); }

Lgo_Result Run_Lgo(const std::string& input_text, int decimal) {
    Lgo_Call call;
    call.input_text = input_text;
    call.decimal = decimal;
    return Run_Lgo(call);
}

}  // namespace varek::test
