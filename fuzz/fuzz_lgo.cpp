// Fuzz target: the fuzzed bytes are the input file of a whole analysis, run through LGO in
// this one process, so the tables carry over from one input to the next as in a host.
// A crash, a sanitizer report, an out-of-range table index, a time-out or a run reported
// as successful whose report holds not-a-number values is a finding.
#include <unistd.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/tables.hpp"
#include "control/lgo.hpp"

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

bool Is_Word_Char(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// "NaN", "Infinity" or the narrow-field "Inf" as a word of its own.
bool Has_Non_Finite_Word(const std::string& line) {
    for (const char* word : {"NaN", "Infinity", "Inf"}) {
        const std::size_t n = std::strlen(word);
        for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
            const bool starts = at == 0 || !Is_Word_Char(line[at - 1]);
            const bool ends = at + n >= line.size() || !Is_Word_Char(line[at + n]);
            if (starts && ends) return true;
        }
    }
    return false;
}

std::string Trimmed(const std::string& s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A clean run (status 0) must not report values that are not numbers. Text the report
// echoes from the input (a title that says "NaN") is the user's, not a result.
bool Reports_Not_A_Number(const std::string& report, const std::string& input) {
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        start = end + 1;
        if (!Has_Non_Finite_Word(line)) continue;
        const std::string text = Trimmed(line);
        if (!text.empty() && input.find(text) != std::string::npos) continue;
        return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = (fs::temp_directory_path() / "varek-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    work_dir = pattern;
    const std::string names = "input.inp\nreport.txt\nplot.txt\nmessages.txt\n";
    Write("NAMES.DAT", names.data(), names.size());
    std::string mc;
    for (int k = 1; k <= 100; ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "mc-%03d.txt\n", k);
        mc += line;
    }
    Write("M_vs_EI_report_names.txt", mc.data(), mc.size());
    if (::chdir(work_dir.c_str()) != 0) std::abort();
    varek::Table_Fault_Handler = Fail_On_Table_Fault;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Write("input.inp", reinterpret_cast<const char*>(data), size);
    const int status = LGO(9009, (size & 1) ? 2 : 0);
    if (status == 0 && Reports_Not_A_Number(Read("report.txt"), std::string(reinterpret_cast<const char*>(data), size))) {
        std::fprintf(stderr, "status %d with not-a-number values in the report\n", status);
        std::abort();
    }
    return 0;
}
