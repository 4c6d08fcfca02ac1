// Fuzz target: the fuzzed bytes are the input file of a whole analysis, run through LGO in
// this one process, one call after another as in a host.
// A crash, a sanitizer report, an out-of-range table index, a time-out, the internal-fault
// status or an output holding a number that is not finite or a field of asterisks (under
// any status: output_check.hpp) is a finding. Every call starts from the library's loaded
// state, so a finding reproduces alone.
//
// The engine reads its file names from its current folder: each call runs in a temporary
// folder of this process, entered only for the call, so that the fuzzer's own paths (inputs,
// corpus folders, dictionary), read after initialisation, may be relative. The folder goes
// at exit; one left by a process that crashed goes when the next one starts.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/tables.hpp"
#include "control/lgo.hpp"
#include "output_check.hpp"

namespace {

namespace fs = std::filesystem;

std::string work_dir;
int start_dir = -1;  // the folder the fuzzer was started in
int work_fd = -1;
constexpr const char* k_Work_Prefix = "varek-fuzz-";  // then the process number, '-', six characters

void Write(const std::string& name, const char* data, std::size_t size) {
    std::ofstream out(work_dir + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
}

std::string Read(const std::string& name) {
    std::ifstream in(work_dir + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Fail_On_Table_Fault(const char* what, int index, int lower, int upper) {
    std::fprintf(stderr, "table index out of range: %s, %d outside %d..%d\n", what, index, lower, upper);
    std::abort();
}

// The outputs a call may write: the three files of "NAMES.DAT" and the moment-curvature files.
std::vector<std::string> Output_Names() {
    std::vector<std::string> names = {"report.txt", "plot.txt", "messages.txt"};
    for (int k = 1; k <= 100; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "mc-%03d.txt", k);
        names.push_back(name);
    }
    return names;
}

const std::vector<std::string> output_names = Output_Names();

void Remove_Work_Dir() {
    std::error_code ignored;
    fs::remove_all(work_dir, ignored);
}

// The folders that fuzzing processes which no longer exist left (a finding ends a process
// without its exit handlers).
void Remove_Folders_Of_Ended_Processes(const fs::path& temp) {
    std::error_code ec;
    std::vector<fs::path> ended;
    for (const auto& e : fs::directory_iterator(temp, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(k_Work_Prefix, 0) != 0 || !e.is_directory(ec) || e.is_symlink(ec)) continue;
        const char* digits = name.c_str() + std::strlen(k_Work_Prefix);
        char* end = nullptr;
        const long pid = std::strtol(digits, &end, 10);
        if (end == digits || *end != '-' || pid <= 0) continue;
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ended.push_back(e.path());
    }
    for (const fs::path& p : ended) fs::remove_all(p, ec);
}

// A finding's input is written while the call runs, in the target's folder: the artifact
// paths are made absolute, from the folder the fuzzer was started in (its default).
std::vector<std::string> arguments;
std::vector<char*> argument_pointers;

void Make_Artifact_Paths_Absolute(int* argc, char*** argv, const std::string& start) {
    bool prefix_given = false;
    for (int i = 0; i < *argc; ++i) {
        std::string a = (*argv)[i];
        for (const std::string flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (a.rfind(flag, 0) != 0) continue;
            if (flag == "-artifact_prefix=") prefix_given = true;
            if (a.compare(flag.size(), 1, "/") != 0) a = flag + start + "/" + a.substr(flag.size());
        }
        arguments.push_back(a);
    }
    if (!prefix_given) arguments.push_back("-artifact_prefix=" + start + "/");
    for (std::string& a : arguments) argument_pointers.push_back(a.data());
    argument_pointers.push_back(nullptr);
    *argc = static_cast<int>(arguments.size());
    *argv = argument_pointers.data();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const fs::path temp = fs::temp_directory_path();
    Remove_Folders_Of_Ended_Processes(temp);
    std::string pattern = (temp / (k_Work_Prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    work_dir = pattern;
    std::atexit(Remove_Work_Dir);
    const std::string names = "input.inp\nreport.txt\nplot.txt\nmessages.txt\n";
    Write("NAMES.DAT", names.data(), names.size());
    std::string mc;
    for (std::size_t k = 3; k < output_names.size(); ++k) mc += output_names[k] + "\n";
    Write("M_vs_EI_report_names.txt", mc.data(), mc.size());
    start_dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    work_fd = ::open(work_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (start_dir < 0 || work_fd < 0) std::abort();
    Make_Artifact_Paths_Absolute(argc, argv, fs::current_path().string());
    varek::Table_Fault_Handler = Fail_On_Table_Fault;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Files of the input before are no output of this one.
    for (const std::string& name : output_names) ::unlink((work_dir + "/" + name).c_str());
    Write("input.inp", reinterpret_cast<const char*>(data), size);
    if (::fchdir(work_fd) != 0) std::abort();
    const int status = LGO(9009, (size & 1) ? 2 : 0);
    if (::fchdir(start_dir) != 0) std::abort();
    std::vector<varek::check::Output_File> outputs;
    for (const std::string& name : output_names) {
        if (::access((work_dir + "/" + name).c_str(), F_OK) != 0) continue;
        const auto kind = name == "report.txt"     ? varek::check::Output_Kind::Report
                          : name == "plot.txt"     ? varek::check::Output_Kind::Plot
                          : name == "messages.txt" ? varek::check::Output_Kind::Messages
                                                   : varek::check::Output_Kind::Moment_Curvature;
        outputs.push_back({name, kind, Read(name)});
    }
    const std::string finding =
        varek::check::Run_Finding(status, outputs, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!finding.empty()) {
        std::fprintf(stderr, "finding: %s\n", finding.c_str());
        std::abort();
    }
    return 0;
}
