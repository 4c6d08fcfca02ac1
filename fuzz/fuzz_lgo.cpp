// Fuzz target: the fuzzed bytes are the input file of a whole analysis, run through LGO in
// this one process, one call after another as in a host.
// A crash, a sanitizer report, an out-of-range table index, a time-out, the internal-fault
// status or an output holding a number that is not finite or a field of asterisks (under
// any status: output_check.hpp) is a finding. Every call starts from the library's loaded
// state, so a finding reproduces alone.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "varek-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    work_dir = pattern;
    const std::string names = "input.inp\nreport.txt\nplot.txt\nmessages.txt\n";
    Write("NAMES.DAT", names.data(), names.size());
    std::string mc;
    for (std::size_t k = 3; k < output_names.size(); ++k) mc += output_names[k] + "\n";
    Write("M_vs_EI_report_names.txt", mc.data(), mc.size());
    if (::chdir(work_dir.c_str()) != 0) std::abort();
    varek::Table_Fault_Handler = Fail_On_Table_Fault;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Files of the input before are no output of this one.
    for (const std::string& name : output_names) ::unlink((work_dir + "/" + name).c_str());
    Write("input.inp", reinterpret_cast<const char*>(data), size);
    const int status = LGO(9009, (size & 1) ? 2 : 0);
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
