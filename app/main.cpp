// varek: the command-line host of the engine.
//
// Prepares, in a private temporary folder, the two files the engine reads from its
// current folder ("NAMES.DAT" and "M_vs_EI_report_names.txt"), runs one analysis
// through LGO, and reports which output files were written and how the run ended.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "control/lgo.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int k_Interface_Version = 9009;
constexpr std::size_t k_Max_Name_Length = 256;  // what a name in "NAMES.DAT" may hold
constexpr int k_Mc_Names = 100;
constexpr int k_Exit_Usage = 2;

const char* const k_Usage = "usage: varek [--decimal-comma] [-o DIR] INPUT\n";

const char* const k_Help =
    "usage: varek [--decimal-comma] [-o DIR] INPUT\n"
    "\n"
    "Analyses the pile described by the input file INPUT (first line \"VAREKP9\") and\n"
    "writes its outputs into DIR (default: the folder of INPUT), named after INPUT:\n"
    "  STEM.report.txt      the text report\n"
    "  STEM.plot.txt        the plot-data records\n"
    "  STEM.messages.txt    progress, iteration and error lines of the run\n"
    "  STEM.mc-NNN.txt      moment-curvature curves (one file per section and thrust)\n"
    "\n"
    "options:\n"
    "  --decimal-comma  write the report and run messages with a decimal comma\n"
    "  -o DIR           folder for the outputs (created when missing)\n"
    "  -h, --help       show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "exit status: 0 the analysis ended normally or with warnings, 1 it ended with an\n"
    "input or runtime error (see the report and run messages), 2 usage error.\n"
    "Every path handed to the engine, made absolute, must fit in 256 characters.\n";

int Usage_Error(const std::string& message) {
    std::fprintf(stderr, "varek: %s\n%s", message.c_str(), k_Usage);
    return k_Exit_Usage;
}

// A path the engine can be given on one line of "NAMES.DAT".
bool Nameable(const std::string& path, std::string& why) {
    if (path.size() > k_Max_Name_Length) {
        why = "path longer than 256 characters: " + path;
        return false;
    }
    for (char c : path) {
        if (c == '\n' || c == '\r') {
            why = "path holds a line break: " + path;
            return false;
        }
    }
    if (!path.empty() && path.back() == ' ') {
        why = "path ends in a blank: " + path;
        return false;
    }
    return true;
}

std::string Status_In_Words(int status) {
    if (status == 0) return "ended normally";
    if (status < 0) return "ended with warnings (code " + std::to_string(status) + ")";
    if (status >= 100 && status <= 199) return "input error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "runtime error " + std::to_string(status - 200);
    if (status == 999) return "internal error of the rock-strength look-up (status 999)";
    if (status == 99) return "interface version refused (status 99)";
    return "status " + std::to_string(status);
}

// The engine skips, without a word, an input whose first item is not "VAREKP9" and then
// stops on some unrelated missing block; the host tells the user instead. The first item
// is found as the engine's reader finds it: items are separated by blanks, tabs and
// commas, a line ends at a line feed, and a carriage return counts only as the end of its
// line (just before the line feed or the end of the file); anywhere else it belongs to the
// item. The item is compared on its first seven characters, as the engine compares it.
// An empty file, or one without an item within the first MiB, is left to the engine.
constexpr const char* k_Magic = "VAREKP9";
constexpr std::size_t k_Magic_Scan_Limit = 1 << 20;  // a binary file may have no line ends

bool Starts_As_Input(const fs::path& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    std::string item;
    std::size_t scanned = 0;
    int c = 0;
    while (scanned < k_Magic_Scan_Limit && (c = std::getc(in)) != EOF) {
        ++scanned;
        bool separator = c == ' ' || c == '\t' || c == ',' || c == '\n';
        if (c == '\r') {
            const int next = std::getc(in);
            separator = next == '\n' || next == EOF;
            if (next != EOF) std::ungetc(next, in);
        }
        if (separator) {
            if (!item.empty()) break;
            continue;
        }
        item.push_back(static_cast<char>(c));
        if (item.size() == 7) break;
    }
    std::fclose(in);
    if (item.empty() && scanned >= k_Magic_Scan_Limit) return true;  // the engine will judge it
    return item == k_Magic;
}

// What the output files looked like before the run, to tell which ones the run wrote.
// The folder is listed once rather than each of the hundred-odd names looked up: most
// of the moment-curvature names are never written.
struct File_State {
    bool exists = false;
    struct timespec mtime{};
    off_t size = 0;
    bool operator==(const File_State& o) const {
        return exists == o.exists && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec &&
               size == o.size;
    }
};

// The state of every file of the folder whose name is in `names` (leaf names, sorted).
std::vector<File_State> Snapshot(const fs::path& dir, const std::vector<std::string>& names) {
    std::vector<File_State> states(names.size());
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return states;
    while (const dirent* e = ::readdir(d)) {
        const auto it = std::lower_bound(names.begin(), names.end(), e->d_name);
        if (it == names.end() || *it != e->d_name) continue;
        struct stat st{};
        if (::fstatat(::dirfd(d), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;
        File_State& f = states[static_cast<std::size_t>(it - names.begin())];
        f.exists = true;
        f.mtime = st.st_mtim;
        f.size = st.st_size;
    }
    ::closedir(d);
    return states;
}

bool Write_File(const fs::path& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}

// The folder for the private working folder: $TMPDIR when set, else memory-backed
// /dev/shm when it can be written (the two small name files live only for the run),
// else the system's temporary folder.
fs::path Work_Base(std::error_code& ec) {
    const char* tmpdir = std::getenv("TMPDIR");
    if ((tmpdir == nullptr || *tmpdir == '\0') && ::access("/dev/shm", W_OK | X_OK) == 0 &&
        fs::is_directory("/dev/shm", ec))
        return "/dev/shm";
    return fs::temp_directory_path(ec);
}

}  // namespace

int main(int argc, char** argv) {
    bool decimal_comma = false;
    std::string output_dir;
    std::vector<std::string> inputs;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!options_done && (arg == "-h" || arg == "--help")) {
            std::fputs(k_Help, stdout);
            return 0;
        }
        if (!options_done && arg == "--version") {
            std::printf("varek 0.1.0 (engine version 2016-09.009, interface %d)\n", k_Interface_Version);
            return 0;
        }
        if (!options_done && arg == "--decimal-comma") {
            decimal_comma = true;
        } else if (!options_done && arg == "-o") {
            if (i + 1 >= argc) return Usage_Error("option -o needs a folder");
            output_dir = argv[++i];
        } else if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            return Usage_Error("unknown option " + arg);
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.size() != 1) return Usage_Error(inputs.empty() ? "no input file given" : "more than one input file given");

    std::error_code ec;
    const fs::path input = fs::absolute(inputs[0], ec).lexically_normal();
    if (ec || !fs::is_regular_file(input, ec)) return Usage_Error("cannot read input file " + inputs[0]);
    if (::access(input.c_str(), R_OK) != 0) return Usage_Error("cannot read input file " + inputs[0]);
    if (fs::file_size(input, ec) > 0 && !ec && !Starts_As_Input(input)) {
        std::fprintf(stderr, "varek: %s is not an input file: its first item must be \"%s\"\n", inputs[0].c_str(),
                     k_Magic);
        return k_Exit_Usage;
    }

    const fs::path out_dir =
        output_dir.empty() ? input.parent_path() : fs::absolute(output_dir, ec).lexically_normal();
    if (!output_dir.empty() && !fs::exists(out_dir, ec)) fs::create_directories(out_dir, ec);
    if (!fs::is_directory(out_dir, ec) || ::access(out_dir.c_str(), W_OK | X_OK) != 0)
        return Usage_Error("cannot write into folder " + (output_dir.empty() ? out_dir.string() : output_dir));

    const std::string stem = input.stem().string();
    auto out_path = [&](const std::string& suffix) { return (out_dir / (stem + suffix)).string(); };
    std::vector<std::string> outputs;
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) outputs.push_back(out_path(suffix));
    for (int k = 1; k <= k_Mc_Names; ++k) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".mc-%03d.txt", k);
        outputs.push_back(out_path(suffix));
    }
    std::string why;
    if (!Nameable(input.string(), why)) return Usage_Error(why);
    for (const std::string& f : outputs)
        if (!Nameable(f, why)) return Usage_Error(why);
    std::vector<std::string> leaves;
    for (const std::string& f : outputs) leaves.push_back(fs::path(f).filename().string());
    std::sort(leaves.begin(), leaves.end());

    // The private working folder of the engine.
    std::string work = (Work_Base(ec) / "varek-XXXXXX").string();
    if (ec || ::mkdtemp(work.data()) == nullptr) {
        std::fprintf(stderr, "varek: cannot create a temporary folder: %s\n", std::strerror(errno));
        return 1;
    }
    std::string names = input.string() + "\n";
    for (int i = 0; i < 3; ++i) names += outputs[static_cast<std::size_t>(i)] + "\n";
    std::string mc_names;
    for (std::size_t i = 3; i < outputs.size(); ++i) mc_names += outputs[i] + "\n";
    const fs::path previous = fs::current_path(ec);
    int status = 0;
    if (!Write_File(fs::path(work) / "NAMES.DAT", names) ||
        !Write_File(fs::path(work) / "M_vs_EI_report_names.txt", mc_names) || ::chdir(work.c_str()) != 0) {
        std::fprintf(stderr, "varek: cannot prepare the temporary folder %s\n", work.c_str());
        fs::remove_all(work, ec);
        return 1;
    }
    const std::vector<File_State> before = Snapshot(out_dir, leaves);
    status = LGO(k_Interface_Version, decimal_comma ? 2 : 0);
    if (::chdir(previous.c_str()) != 0) { /* the outputs are named by absolute paths */ }
    fs::remove_all(work, ec);

    const std::vector<File_State> after = Snapshot(out_dir, leaves);
    for (const std::string& f : outputs) {
        const auto it = std::lower_bound(leaves.begin(), leaves.end(), fs::path(f).filename().string());
        const std::size_t i = static_cast<std::size_t>(it - leaves.begin());
        if (after[i].exists && !(after[i] == before[i])) std::printf("wrote %s\n", f.c_str());
    }
    std::printf("varek: %s: %s\n", inputs[0].c_str(), Status_In_Words(status).c_str());
    return status > 0 ? 1 : 0;
}
