// varek: the command-line host of the engine.
//
// Prepares, in a hidden private folder inside the output folder, the two files the
// engine reads from its current folder ("NAMES.DAT" and "M_vs_EI_report_names.txt"),
// runs one analysis through LGO with its outputs in that folder, renames the complete
// outputs into the output folder, and reports which files it delivered and how the run
// ended.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "access.hpp"
#include "common/control_names.hpp"
#include "common/output_marks.hpp"
#include "control/lgo.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int k_Interface_Version = 9009;
constexpr std::size_t k_Max_Name_Length = 256;  // what a name in "NAMES.DAT" may hold
constexpr int k_Mc_Names = 100;
constexpr int k_Exit_Usage = 2;

const char* const k_Usage = "usage: varek [--decimal-comma] [-o DIR] [--] INPUT\n";

const char* const k_Help =
    "usage: varek [--decimal-comma] [-o DIR] [--] INPUT\n"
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
    "  --               end of the options: the next argument is INPUT, even one\n"
    "                   that begins with -\n"
    "\n"
    "The outputs are written in a hidden private folder inside DIR and renamed onto\n"
    "their names when the run is over; they replace the stem's whole set of outputs\n"
    "(moment-curvature files of an earlier run that this run does not write are\n"
    "removed). An output that cannot be written leaves the earlier outputs of the stem\n"
    "in DIR as they were; a rename that fails after others succeeded leaves the files\n"
    "already renamed, and says that the outputs were delivered only in part.\n"
    "\n"
    "exit status: 0 the analysis ended normally or with warnings, 1 it ended with an\n"
    "input or runtime error (the status line and the error's block go to the standard\n"
    "error stream; see also the report and run messages), an output could not be\n"
    "written (nothing was delivered) or the standard output could not be written,\n"
    "2 usage error.\n"
    "At every end of a run the warnings recorded while the input was read (a line ignored,\n"
    "a number cut at a comma and the like; ten at most) go to the standard error stream,\n"
    "then each other kind of warning of the run with how often it was reported and the\n"
    "start of its text (ten kinds at most; all of them in the report's summary of warnings).\n"
    "The console shows a control character by name (<TAB>, <NUL>, <ESC>), a character\n"
    "beyond ASCII by code point (<U+00A0>) and a byte that is no UTF-8 by value (<0xA0>),\n"
    "in lines of the input and in names alike.\n"
    "The input path, made absolute, must fit in 256 characters and hold no control\n"
    "character but a tab.\n";

// A name or argument given to the host, or a path made of one, as the console shows it:
// control characters by name, characters beyond ASCII by code point and stray bytes by
// value (common/control_names.hpp), so that none acts on the terminal or passes for another.
std::string Shown(std::string_view given) { return varek::With_Characters_Named(given); }

int Usage_Error(const std::string& message) {
    std::fprintf(stderr, "varek: %s\n%s", message.c_str(), k_Usage);
    return k_Exit_Usage;
}

// Why the input cannot be read, in the system's words; empty when it can.
std::string Unreadable_Because(const std::string& given) {
    struct stat st {};
    if (::stat(given.c_str(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    if (::access(given.c_str(), R_OK) != 0) return std::strerror(errno);
    return "";
}

// Why the outputs cannot be written into the folder given with -o (made when missing) or,
// when none is given, into `out_dir`, in the system's words; empty when they can. On
// success `out_dir` is the folder as the file system resolves it.
std::string Unwritable_Because(const std::string& given, fs::path& out_dir) {
    std::error_code ec;
    if (!given.empty()) {
        if (!fs::exists(given, ec) && !ec) fs::create_directories(given, ec);
        if (!ec) out_dir = fs::canonical(given, ec);
        if (ec) return ec.message();
    }
    if (!fs::is_directory(out_dir, ec)) return ec ? ec.message() : std::strerror(ENOTDIR);
    if (::access(out_dir.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return "";
}

// The standard streams: one that the caller closed is taken by /dev/null, so that no file
// the run opens gets its number and receives what was meant for the stream. Standard
// output that was closed, or that failed to take what was written (a full device), ends
// the run with exit status 1.
bool standard_output_closed = false;

void Hold_Standard_Streams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        if (fd == 1) standard_output_closed = true;
        const int null = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

int standard_output_error = 0;  // the first failure to write the standard output

void Flush_Standard_Output() {
    errno = 0;
    if (std::fflush(stdout) != 0 && standard_output_error == 0) standard_output_error = errno != 0 ? errno : EIO;
}

int Exit_With(int code) {
    Flush_Standard_Output();
    if (standard_output_closed) standard_output_error = EBADF;
    if (standard_output_error == 0 && std::ferror(stdout) != 0) standard_output_error = EIO;
    if (standard_output_error == 0) return code;
    std::fprintf(stderr, "varek: cannot write the standard output: %s\n", std::strerror(standard_output_error));
    return code == 0 ? 1 : code;
}

// A path the engine can be given on one line of "NAMES.DAT". The engine refuses a name
// with a control character other than a tab as corrupted (runtime error 3); the host
// names the character instead.
bool Nameable(const std::string& path, std::string& why) {
    if (path.size() > k_Max_Name_Length) {
        why = "path longer than 256 characters: " + Shown(path);
        return false;
    }
    for (char c : path) {
        if (c == '\n' || c == '\r') {
            why = "path holds a line break: " + Shown(path);
            return false;
        }
    }
    for (char c : path) {
        if (static_cast<unsigned char>(c) < 32 && c != '\t') {
            why = "path holds the control character " + std::string(varek::Control_Name(c)) + ": " + Shown(path);
            return false;
        }
    }
    if (!path.empty() && path.back() == ' ') {
        why = "path ends in a blank: " + Shown(path);
        return false;
    }
    return true;
}

std::string Status_In_Words(int status) {
    if (status == 0) return "ended normally";
    if (status == 217) return "runtime error 17 (a file of the run could not be opened or read)";
    if (status == 218) return "runtime error 18 (an output file could not be written)";
    if (status < 0) return "ended with warnings (code " + std::to_string(status) + ")";
    if (status >= 100 && status <= 199) return "input error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "runtime error " + std::to_string(status - 200);
    if (status == 999) return "internal error (status 999)";
    if (status == 99) return "interface version refused (status 99)";
    return "status " + std::to_string(status);
}

// The engine skips, without a word, an input whose first item is not "VAREKP9" and then
// stops on some unrelated missing block; the host tells the user instead. The first item
// is found as the engine's reader finds it: items are separated by blanks, tabs and
// commas, a line ends at a line feed, and a carriage return counts only as the end of its
// line (just before the line feed or the end of the file); anywhere else it belongs to the
// item. The item is compared on its first seven characters, as the engine compares it.
// A file without any item (empty, or blank lines only) is no input either, whatever its
// size: the engine would refuse an empty one and run a blank one on tables it never read.
// A UTF-8 byte-order mark, which some editors put at the start of a file, is part of the
// first item for the engine; the host names it, since it cannot be seen in the editor.
// A file that cannot be opened or read (an I/O error of the device) is Unreadable, with
// the system's reason in `error`: that is no file of blank lines.
constexpr const char* k_Magic = "VAREKP9";

enum class First_Item { Input, Not_Input, No_Item, Byte_Order_Mark, Unreadable };

First_Item Starts_As_Input(const fs::path& path, int& error) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        error = errno;
        return First_Item::Unreadable;
    }
    const auto failed = [in, &error] {
        error = errno != 0 ? errno : EIO;
        std::fclose(in);
        return First_Item::Unreadable;
    };
    bool mark = false;
    {
        unsigned char head[3] = {};
        errno = 0;
        const std::size_t got = std::fread(head, 1, 3, in);
        if (std::ferror(in)) return failed();
        mark = got == 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF;
        if (!mark) std::rewind(in);
    }
    std::string item;
    int c = 0;
    errno = 0;
    while ((c = std::getc(in)) != EOF) {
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
    if (std::ferror(in)) return failed();
    std::fclose(in);
    if (!mark && item.empty()) return First_Item::No_Item;
    if (item != k_Magic) return First_Item::Not_Input;
    return mark ? First_Item::Byte_Order_Mark : First_Item::Input;
}

// ---- Why a run failed -------------------------------------------------------------------

// The lines of an output of the run without their line ends and trailing blanks (a line of
// the input is shown as 256 characters); none when it cannot be read.
std::vector<std::string> Lines_Of(const fs::path& file) {
    std::vector<std::string> lines;
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (in == nullptr) return lines;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    for (ssize_t n = 0; (n = ::getline(&buffer, &capacity, in)) >= 0;) {
        std::string line(buffer, static_cast<std::size_t>(n));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
    }
    std::free(buffer);
    std::fclose(in);
    return lines;
}

// A line of an output of the run, on the standard error stream: a control character or a
// character beyond ASCII that the engine did not name (in text of the input that a block
// quotes) is named here, so that none reaches the terminal and a NUL does not cut the line.
void Print_Output_Line(const std::string& line) {
    const std::string shown = varek::With_Characters_Named(line);
    std::fwrite(shown.data(), 1, shown.size(), stderr);
    std::fputc('\n', stderr);
}

std::string Lower_Case(const std::string& text) {
    std::string lower;
    for (char c : text) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower;
}

// Does the line head the block of the error that ended the run with `status` (an input or
// runtime error, -1 for none)? Most blocks name the error as "Error No. N" ("**** Input
// Data Error No. 55 ****", "***** Input Error No. 99 *****", "**** RUNTIME ERROR NO. 44
// ****", "Runtime Error No 36."); the others have a heading of their own, which the engine
// writes from the shared marks.
bool Heads_Error_Block(const std::string& line, int status) {
    if (status < 0) return false;
    if (const std::string_view heading = varek::marks::Error_Block_Heading(status); !heading.empty())
        return line == heading;
    const std::string number = std::to_string(status == 999 ? 999 : status % 100);
    const std::string lower = Lower_Case(line);
    for (std::size_t at = lower.find("error no"); at != std::string::npos; at = lower.find("error no", at + 1)) {
        std::size_t i = at + 8;
        if (i < lower.size() && lower[i] == '.') ++i;
        while (i < lower.size() && lower[i] == ' ') ++i;
        std::size_t digits = i;
        while (digits < lower.size() && std::isdigit(static_cast<unsigned char>(lower[digits]))) ++digits;
        if (digits > i && lower.compare(i, digits - i, number) == 0) return true;
    }
    return false;
}

bool Starts_With(const std::string& line, std::string_view text) { return line.rfind(text, 0) == 0; }

// The lines the engine writes when an error ends the run, after the error's block: on the
// report "Varek ended prematurely due to ..." where the error was stopped, and on both
// files "The analysis ended due to ...". An error that stores its number without a stop
// (the bar ring's errors, on the report only) has only the second.
bool Closes_Run(const std::string& line) {
    return Starts_With(line, varek::marks::k_Stopped_Line) || Starts_With(line, varek::marks::k_Ended_Line);
}

bool Is_Dashes(const std::string& line) { return !line.empty() && line.find_first_not_of('-') == std::string::npos; }

// Does a section of the report begin at line i of `lines`: an empty line, then the rule
// above a section's title; or a title underlined by as many dashes (the distributed lateral
// loads of an LRFD run)? What the run writes after an error stored without a stop (the
// stiffness matrix's table after its runtime error 28, the buckling analysis after the
// push-over's runtime error 48) begins so; no error's block holds either.
bool Begins_Section(const std::vector<std::string>& lines, std::size_t i) {
    if (i + 1 < lines.size() && !lines[i].empty() && Is_Dashes(lines[i + 1]) &&
        lines[i + 1].size() == lines[i].size())
        return true;
    return i > 0 && lines[i - 1].empty() && lines[i] == varek::marks::k_Section_Rule;
}

// The block of the error that ended the run with `status`, in an output of the run: from
// its heading (with a rule of dashes just above it, and the "INPUT ERROR - ..." lines that
// some errors write just before it) up to the first line after it that closes the run or
// begins a section of the report, or the end of the file, however much the run wrote after
// it. The heading is the last one before the run's last closing line; a closing line names
// the number too and heads nothing. Trailing blanks are removed (a line of the input is
// shown as 256 characters) and runs of empty lines shortened to one. Empty when the file
// holds no such block (an error that writes its block on the other file only).
struct Found_Block {
    std::vector<std::string> preface;  // the "INPUT ERROR - ..." lines, when there are such
    std::vector<std::string> lines;
};

// Lines [from, to) of `lines` without trailing blanks and with runs of empty lines
// shortened to one, at most `room` of them.
std::vector<std::string> Shown_Lines(const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                                     std::size_t room) {
    std::vector<std::string> shown;
    for (std::size_t i = from; i < to && shown.size() < room; ++i) {
        if (lines[i].empty() && (shown.empty() || shown.back().empty())) continue;
        shown.push_back(lines[i]);
    }
    while (!shown.empty() && shown.back().empty()) shown.pop_back();
    return shown;
}

Found_Block Error_Block(const std::vector<std::string>& lines, int status) {
    Found_Block found;
    std::size_t last_close = lines.size();
    for (std::size_t i = lines.size(); i-- > 0;) {
        if (Closes_Run(lines[i])) {
            last_close = i;
            break;
        }
    }
    std::size_t start = last_close;
    for (std::size_t i = last_close; i-- > 0;) {
        if (!Closes_Run(lines[i]) && Heads_Error_Block(lines[i], status)) {
            start = i;
            break;
        }
    }
    if (start == last_close) return found;
    std::size_t end = last_close;
    for (std::size_t i = start + 1; i < last_close; ++i) {
        if (Closes_Run(lines[i]) || Begins_Section(lines, i)) {
            end = i;
            break;
        }
    }
    if (start > 0 && Is_Dashes(lines[start - 1])) --start;
    // "INPUT ERROR - Unrecognized command for ..." a few lines above the heading: what the
    // heading's block refuses.
    for (std::size_t i = start; i-- > 0 && start - i <= 6;) {
        if (lines[i].rfind("INPUT ERROR - ", 0) == 0) {
            found.preface = Shown_Lines(lines, i, start, 6);
            break;
        }
    }
    found.lines = Shown_Lines(lines, start, end, 60);
    return found;
}

// The warnings recorded while the input was read: a line that the reader ignored, a number
// cut by a comma between its digits, a record that ran short, a Piedmont layer whose two
// records name different tests. They are shown at every end of a run, since the run
// answers what was read: a load "20,000" read as 20 ends normally with a tiny deflection,
// a misspelt option keeps its default, and an input or runtime error often follows from
// such a line. They are taken from the run-message file, where the reading writes each
// warning as a block: a heading that speaks of a warning, its text, and an empty line. The
// reading runs from "Input of data begun" to "Reading of input data completed", or to the
// block of the error that ended the run with `status` (-1: none) or the run's end line. At
// most k_Max_Warnings_Shown blocks are kept; `more` counts the others.
constexpr std::size_t k_Max_Warnings_Shown = 10;
constexpr std::size_t k_Max_Warning_Lines = 20;

std::vector<std::vector<std::string>> Reading_Warnings(const std::vector<std::string>& lines, int status,
                                                       std::size_t& more) {
    std::vector<std::vector<std::string>> warnings;
    more = 0;
    const auto begun = std::find(lines.begin(), lines.end(), varek::marks::k_Reading_Begun);
    if (begun == lines.end()) return warnings;
    for (auto at = begun + 1; at != lines.end(); ++at) {
        if (*at == varek::marks::k_Reading_Done || Starts_With(*at, varek::marks::k_Ended_Line) ||
            Heads_Error_Block(*at, status))
            break;
        if (Lower_Case(*at).find("warning") == std::string::npos) continue;
        std::vector<std::string> block{*at};
        auto next = at + 1;
        if (next != lines.end() && next->empty() && next + 1 != lines.end() && !next[1].empty()) {
            block.push_back("");  // the layout with an empty line under the heading
            ++next;
        }
        while (next != lines.end() && !next->empty() && block.size() < k_Max_Warning_Lines) block.push_back(*next++);
        at = next - 1;
        if (warnings.size() < k_Max_Warnings_Shown)
            warnings.push_back(block);
        else
            ++more;
    }
    return warnings;
}

// The kinds of warning of the run other than the reading's, from the report's summary of
// warnings, where each kind stands as its count line and, once, its text: each as a line
// with its count, then the first lines of its text (its heading and a line or two, "..."
// where more follows). A kind of the reading (an ignored option line, a number cut at a
// comma, a Piedmont layer naming two tests, a bottom plastic moment not analysed) is left
// out: its warnings are shown one by one.
// At most k_Max_Warnings_Shown kinds are kept; `more` counts the others.
constexpr std::size_t k_Warning_Text_Lines = 3;

std::vector<std::vector<std::string>> Run_Warnings(const std::vector<std::string>& lines, std::size_t& more) {
    namespace marks = varek::marks;
    std::vector<std::vector<std::string>> kinds;
    more = 0;
    const auto summary = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        const std::size_t text = line.find_first_not_of(' ');
        return text != std::string::npos && std::string_view(line).substr(text) == marks::k_Warning_Summary;
    });
    for (auto at = summary; at != lines.end(); ++at) {
        if (!Starts_With(*at, marks::k_Warning_Count_Line)) continue;
        // The count as the report words it: "1 time", "3 times", "10000 times or more".
        const std::string count = at->substr(marks::k_Warning_Count_Line.size());
        // The text: the lines up to the next kind's count line or the end of the report.
        std::vector<std::string> text;
        bool reading = false;
        for (++at; at != lines.end() && !Starts_With(*at, marks::k_Warning_Count_Line) &&
                   !Starts_With(*at, marks::k_Ended_Normally.substr(0, marks::k_Ended_Normally.size() - 1));
             ++at) {
            if (*at == marks::k_Ignored_Option_Summary || *at == marks::k_Decimal_Comma_Summary ||
                *at == marks::k_Piedmont_Test_Summary || *at == marks::k_Bottom_Plastic_Moment_Summary)
                reading = true;
            if (!at->empty()) text.push_back(*at);
        }
        --at;
        if (reading) continue;
        if (kinds.size() == k_Max_Warnings_Shown) {
            ++more;
            continue;
        }
        std::vector<std::string> kind{std::string(marks::k_Warning_Count_Line) + count + ":"};
        for (std::size_t i = 0; i < text.size() && i < k_Warning_Text_Lines; ++i) kind.push_back(text[i]);
        if (text.size() > k_Warning_Text_Lines) kind.back() += " ...";
        kinds.push_back(kind);
    }
    return kinds;
}

bool Write_File(const fs::path& path, const std::string& text) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fclose(out) == 0 && written;
}

// A path as the file system resolves it: the folders through their links (so that
// "link/../x.inp" is the x.inp beside the link's target, as the system opens it), the
// last name as given (a link named as the input keeps its own stem and folder).
bool Resolved(const std::string& given, fs::path& resolved) {
    const fs::path p(given);
    const fs::path leaf = p.filename();
    if (leaf.empty() || leaf == "." || leaf == "..") return false;
    std::error_code ec;
    const fs::path folder = fs::canonical(p.has_parent_path() ? p.parent_path() : fs::path("."), ec);
    if (ec) return false;
    resolved = folder / leaf;
    return true;
}

// ---- The private folder, removed also when a signal stops the run ---------------------

// The run is staged in a hidden folder of its own inside the output folder: on the same
// file system, so that delivering a complete output is a rename and never a copy, and not
// in memory-backed space, which a large run can fill.
constexpr const char* k_Private_Prefix = ".varek-";

// Every file the engine may leave in the private folder, and the folder itself; filled
// before the folder is made known to the handler and not changed afterwards, so that the
// handler reads it without taking memory.
std::vector<std::string> work_files;
std::string work_folder;
volatile sig_atomic_t work_known = 0;

void Remove_Work_Folder() {
    for (const std::string& f : work_files) ::unlink(f.c_str());
    ::rmdir(work_folder.c_str());
}

// Only calls that are safe in a signal handler: unlink, rmdir and raise. The action
// was reset to the default on entry, so the raised signal ends the process as it would
// have without the handler once the handler returns.
extern "C" void Stop_On_Signal(int signal_number) {
    if (work_known != 0) Remove_Work_Folder();
    ::raise(signal_number);
}

// Every signal that ends a process and can be caught, but the file-size limit's: that
// one is ignored, so that a write beyond the limit fails instead and the engine ends the
// run with runtime error 18, naming the file.
constexpr int k_Stop_Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

void Install_Stop_Handlers() {
    ::signal(SIGXFSZ, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = Stop_On_Signal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int s : k_Stop_Signals) sigaddset(&action.sa_mask, s);
    for (int s : k_Stop_Signals) {
        struct sigaction before {};
        // A signal the caller ignores (a run started with nohup) stays ignored.
        if (::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &action, nullptr);
    }
}

// Holds the stop signals while the private folder is made known and while the outputs
// are delivered: the output folder then gets all of the run's files or none, and a stop
// that came meanwhile acts afterwards.
class Stop_Signals_Held {
public:
    Stop_Signals_Held() {
        sigset_t held;
        sigemptyset(&held);
        for (int s : k_Stop_Signals) sigaddset(&held, s);
        ::sigprocmask(SIG_BLOCK, &held, &before_);
    }
    ~Stop_Signals_Held() { ::sigprocmask(SIG_SETMASK, &before_, nullptr); }
    Stop_Signals_Held(const Stop_Signals_Held&) = delete;
    Stop_Signals_Held& operator=(const Stop_Signals_Held&) = delete;

private:
    sigset_t before_{};
};

// ---- The output folder's lock ------------------------------------------------------------

// Runs that use one output folder take turns while they clear leftovers, make their
// private folder and deliver, so that each leaves a whole set of files. The wait leaves
// the stop signals free: Ctrl-C ends a waiting run at once, before it delivers anything.
// The lock goes with the descriptor; a file system without locks is used without.
// -1 when the folder cannot be opened.
int Lock_Folder(const fs::path& out_dir) {
    const int dir = ::open(out_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    if (::flock(dir, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return dir;
    std::fprintf(stderr, "varek: waiting for another run delivering into %s\n", Shown(out_dir.string()).c_str());
    while (::flock(dir, LOCK_EX) != 0 && errno == EINTR) {}
    return dir;
}

// ---- What runs that were killed left in the output folder --------------------------------

bool Process_Exists(long pid) {
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);  // EPERM: another user's
}

// The process number written in a name at `at` ("1234-..."), or 0.
long Number_At(const std::string& name, std::size_t at) {
    long pid = 0;
    std::size_t i = at;
    for (; i < name.size() && i < at + 9 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        pid = pid * 10 + (name[i] - '0');
    return i > at && i < name.size() && name[i] == '-' ? pid : 0;
}

// A private folder whose run has ended: a living run holds a lock on its private folder
// from the moment it is made; where the file system has no locks, the process number in
// the folder's name tells.
bool Run_Has_Ended(int dir, const std::string& name) {
    const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    bool ended = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!ended && errno != EWOULDBLOCK) ended = !Process_Exists(Number_At(name, std::strlen(k_Private_Prefix)));
    ::close(fd);
    return ended;
}

// A staged copy that an earlier version of the host left beside an output while it
// delivered: ".NAME.varek-PID-N", a plain file. Its process number, else 0.
long Staged_Copy_Pid(const std::string& name) {
    const std::size_t at = name.rfind(".varek-");
    if (name.size() < 2 || name[0] != '.' || at == std::string::npos || at == 0) return 0;
    const std::size_t digits = at + std::strlen(".varek-");
    const long pid = Number_At(name, digits);
    if (pid == 0) return 0;
    const std::size_t attempt = name.find('-', digits) + 1;
    if (attempt >= name.size()) return 0;
    for (std::size_t i = attempt; i < name.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) return 0;
    return pid;
}

// Removes, from the output folder `dir` held under its lock, the private folders and
// staged copies of runs whose process no longer exists (a run killed, a machine that
// stopped). What cannot be removed (another user's) stays.
void Remove_Leftovers(int dir, const fs::path& out_dir) {
    std::error_code ec;
    std::vector<std::string> ended;
    for (const auto& e : fs::directory_iterator(out_dir, ec)) {
        const std::string name = e.path().filename().string();
        if (name[0] != '.') continue;
        const fs::file_type type = e.symlink_status(ec).type();
        if (type == fs::file_type::directory && name.rfind(k_Private_Prefix, 0) == 0) {
            if (Run_Has_Ended(dir, name)) ended.push_back(name);
        } else if (type == fs::file_type::regular) {
            const long pid = Staged_Copy_Pid(name);
            if (pid != 0 && !Process_Exists(pid)) ended.push_back(name);
        }
    }
    for (const std::string& name : ended) fs::remove_all(out_dir / name, ec);
}

// ---- Delivery into the output folder --------------------------------------------------

struct Delivery_Fault {
    std::string file;     // the output that could not be delivered
    int error = 0;
    bool partly = false;  // some files had their final names already (a rename failed)
};

// Renames the run's files from the private folder `work`, itself inside the output folder
// `dir`, onto their final names, and removes the stem's outputs that this run did not write
// (the moment-curvature files of an earlier run with more thrusts), so that the folder's
// files of a stem come from one run. The caller holds the folder's lock. A folder in the way
// of an output is found before any file is moved, and leaves the earlier outputs as they were.
// A file that replaces an earlier output gets what its owner gave that one (a report made
// private stays private): its mode, its access list and attributes and, where the caller may
// give it, its group; what cannot be given widens no one's access (see Give_Earlier_Access),
// and the lines that say what it was are added to `notes`. An earlier output of another user,
// or a file with other names (a hard link), gives nothing.
bool Deliver(const std::vector<std::string>& written, const std::vector<std::string>& leaves, int work,
             const std::string& work_path, int dir, const fs::path& out_dir, Delivery_Fault& fault,
             std::vector<std::string>& notes) {
    std::vector<struct stat> earlier(written.size());
    std::vector<bool> replaces(written.size(), false);
    for (std::size_t k = 0; k < written.size(); ++k) {
        struct stat& st = earlier[k];
        if (::fstatat(dir, written[k].c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        replaces[k] = S_ISREG(st.st_mode);
        if (!S_ISDIR(st.st_mode)) continue;
        fault = {(out_dir / written[k]).string(), EISDIR};
        return false;
    }
    const bool takes_access_list = varek::host::Files_Take_An_Access_List(work);
    for (std::size_t k = 0; k < written.size(); ++k) {
        const char* leaf = written[k].c_str();
        std::vector<std::string> not_given;
        if (replaces[k])
            not_given = varek::host::Give_Earlier_Access(work, leaf, work_path + "/" + written[k],
                                                         (out_dir / written[k]).string(), earlier[k],
                                                         takes_access_list);
        if (::renameat(work, leaf, dir, leaf) != 0) {
            fault = {(out_dir / written[k]).string(), errno, k > 0};
            return false;
        }
        notes.insert(notes.end(), not_given.begin(), not_given.end());
    }
    if (!written.empty()) {
        const std::set<std::string> moved(written.begin(), written.end());
        for (const std::string& leaf : leaves)
            if (moved.count(leaf) == 0) ::unlinkat(dir, leaf.c_str(), 0);  // a folder of that name stays
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Hold_Standard_Streams();
    bool decimal_comma = false;
    std::string output_dir;
    std::vector<std::string> inputs;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!options_done && (arg == "-h" || arg == "--help")) {
            std::fputs(k_Help, stdout);
            return Exit_With(0);
        }
        if (!options_done && arg == "--version") {
            std::printf("varek 0.1.0 (engine version 2016-09.009, interface %d)\n", k_Interface_Version);
            return Exit_With(0);
        }
        if (!options_done && arg == "--decimal-comma") {
            decimal_comma = true;
        } else if (!options_done && arg == "-o") {
            if (i + 1 >= argc) return Usage_Error("option -o needs a folder");
            output_dir = argv[++i];
        } else if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            return Usage_Error("unknown option " + Shown(arg));
        } else {
            inputs.push_back(arg);
        }
    }
    if (inputs.size() != 1) return Usage_Error(inputs.empty() ? "no input file given" : "more than one input file given");

    std::error_code ec;
    fs::path input;
    if (const std::string why = Unreadable_Because(inputs[0]); !why.empty() || !Resolved(inputs[0], input))
        return Usage_Error("cannot read input file " + Shown(inputs[0]) + ": " + (why.empty() ? "not a file" : why));
    int read_error = 0;
    const First_Item first = Starts_As_Input(input, read_error);
    if (first == First_Item::Unreadable)
        return Usage_Error("cannot read input file " + Shown(inputs[0]) + ": " + std::strerror(read_error));
    if (first == First_Item::No_Item) {
        const bool empty = fs::file_size(input, ec) == 0 && !ec;
        std::fprintf(stderr, "varek: %s is not an input file: it %s (no \"%s\")\n", Shown(inputs[0]).c_str(),
                     empty ? "is empty" : "holds only blank lines", k_Magic);
        return k_Exit_Usage;
    }
    if (first == First_Item::Byte_Order_Mark) {
        std::fprintf(stderr,
                     "varek: %s is not read as an input file: it starts with a UTF-8 byte-order mark (bytes EF BB BF) "
                     "before \"%s\"; save it without the byte-order mark\n",
                     Shown(inputs[0]).c_str(), k_Magic);
        return k_Exit_Usage;
    }
    if (first == First_Item::Not_Input) {
        std::fprintf(stderr, "varek: %s is not an input file: its first item must be \"%s\"\n",
                     Shown(inputs[0]).c_str(), k_Magic);
        return k_Exit_Usage;
    }

    fs::path out_dir = input.parent_path();
    const std::string folder_named = output_dir.empty() ? out_dir.string() : output_dir;
    if (const std::string why = Unwritable_Because(output_dir, out_dir); !why.empty())
        return Usage_Error("cannot write into folder " + Shown(folder_named) + ": " + why);

    // The leaf names of the outputs, in the order they are named to the engine.
    const std::string stem = input.stem().string();
    std::vector<std::string> leaves;
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) leaves.push_back(stem + suffix);
    for (int k = 1; k <= k_Mc_Names; ++k) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".mc-%03d.txt", k);
        leaves.push_back(stem + suffix);
    }
    std::string why;
    if (!Nameable(input.string(), why)) return Usage_Error(why);

    // The private folder of the run, made under the folder's lock once the leftovers of
    // killed runs are gone; the engine writes its outputs there until they are complete.
    Install_Stop_Handlers();
    const int start_lock = Lock_Folder(out_dir);
    if (start_lock < 0)
        return Usage_Error("cannot write into folder " + Shown(out_dir.string()) + ": " + std::strerror(errno));
    std::string work = (out_dir / (k_Private_Prefix + std::to_string(::getpid()) + "-XXXXXX")).string();
    int work_fd = -1;  // holds the private folder's lock: this run is alive
    int work_error = 0;
    {
        const Stop_Signals_Held held;
        Remove_Leftovers(start_lock, out_dir);
        if (::mkdtemp(work.data()) != nullptr) {
            work_fd = ::open(work.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            work_error = errno;
            if (work_fd < 0) ::rmdir(work.c_str());
        } else {
            work_error = errno;
        }
        if (work_fd >= 0) {
            ::flock(work_fd, LOCK_EX | LOCK_NB);
            for (const std::string& leaf : leaves) work_files.push_back(work + "/" + leaf);
            work_files.push_back(work + "/NAMES.DAT");
            work_files.push_back(work + "/M_vs_EI_report_names.txt");
            work_folder = work;
            std::atomic_signal_fence(std::memory_order_seq_cst);
            work_known = 1;
        }
    }
    if (work_fd < 0) {
        std::fprintf(stderr, "varek: cannot create a private folder in %s: %s\n", Shown(out_dir.string()).c_str(),
                     std::strerror(work_error));
        ::close(start_lock);
        return Exit_With(1);
    }
    ::close(start_lock);
    const auto remove_work = [&work] {
        const Stop_Signals_Held held;
        std::error_code ignored;
        fs::remove_all(work, ignored);
        work_known = 0;
    };

    // The engine is given the outputs by their names in its current folder, the private one.
    std::string names = input.string() + "\n";
    for (int i = 0; i < 3; ++i) names += leaves[static_cast<std::size_t>(i)] + "\n";
    std::string mc_names;
    for (std::size_t i = 3; i < leaves.size(); ++i) mc_names += leaves[i] + "\n";
    const fs::path previous = fs::current_path(ec);
    errno = 0;
    if (!Write_File(fs::path(work) / "NAMES.DAT", names) ||
        !Write_File(fs::path(work) / "M_vs_EI_report_names.txt", mc_names) || ::chdir(work.c_str()) != 0) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "varek: cannot prepare the private folder %s: %s\n", Shown(work).c_str(),
                     std::strerror(error));
        remove_work();
        std::fprintf(stderr, "varek: %s: not analysed: nothing was delivered; the earlier outputs of %s in %s are kept\n",
                     Shown(inputs[0]).c_str(), Shown(stem).c_str(), Shown(out_dir.string()).c_str());
        return Exit_With(1);
    }
    const int status = LGO(k_Interface_Version, decimal_comma ? 2 : 0);
    if (::chdir(previous.c_str()) != 0) { /* every path the host uses from here on is absolute */ }

    // An output the engine could not create or write completely (runtime errors 17 and
    // 18, whose block names it) leaves the run without a whole set: nothing is delivered.
    // Otherwise every file the run wrote is, also after an input or runtime error of the
    // analysis, whose report and run messages say why.
    const std::string words = Status_In_Words(status);
    const std::string kept = "nothing was delivered; the earlier outputs of " + Shown(stem) + " in " +
                             Shown(out_dir.string()) + " are kept";
    // Why an input or runtime error ended the run: its block, from whichever of the run-message
    // file and the report holds it, taken before the private folder goes, with the run's
    // warnings. On the report the block ends where the error was stopped; on the run-message
    // file a progress line may follow it before the run unwinds, which the report's copy leaves
    // out. Some errors write their block on the report alone, some on the run-message file
    // alone. A run that ended normally has nothing to show from them (a warning of the reading
    // or of the run makes the status negative): only another status has them read back.
    std::vector<std::string> why_failed;
    std::size_t more_warnings = 0;
    const bool error_end = (status >= 100 && status <= 299) || status == 999;
    std::vector<std::string> message_lines, report_lines;
    if (status != 0) {
        message_lines = Lines_Of(fs::path(work) / leaves[2]);
        report_lines = Lines_Of(fs::path(work) / leaves[0]);
    }
    const std::vector<std::vector<std::string>> warned_while_reading =
        Reading_Warnings(message_lines, error_end ? status : -1, more_warnings);
    // The other kinds of warning of the run, from the report's summary, after the reading's.
    std::size_t more_kinds = 0;
    const std::vector<std::vector<std::string>> warned_in_run = Run_Warnings(report_lines, more_kinds);
    const auto tell_warnings = [&warned_while_reading, more_warnings, &warned_in_run, more_kinds](bool delivered) {
        Flush_Standard_Output();  // the status line first, when both streams are one
        for (const auto& block : warned_while_reading) {
            for (const std::string& line : block) Print_Output_Line(line);
            std::fputs("\n", stderr);
        }
        if (more_warnings > 0)
            std::fprintf(stderr, "(and %zu more warning%s of the reading%s)\n\n", more_warnings,
                         more_warnings == 1 ? "" : "s", delivered ? " in the run messages" : "");
        for (const auto& kind : warned_in_run) {
            for (const std::string& line : kind) Print_Output_Line(line);
            std::fputs("\n", stderr);
        }
        if (more_kinds > 0)
            std::fprintf(stderr, "(and %zu more kind%s of warning%s)\n\n", more_kinds, more_kinds == 1 ? "" : "s",
                         delivered ? " in the report's summary of warnings" : "");
    };
    // Runtime errors 17 and 18 have written their block on the standard error stream already.
    if (status == 217 || status == 218) {
        remove_work();
        std::fprintf(stderr, "varek: %s: %s: %s\n", Shown(inputs[0]).c_str(), words.c_str(), kept.c_str());
        tell_warnings(false);
        return Exit_With(1);
    }
    if (error_end) {
        const Found_Block messages = Error_Block(message_lines, status);
        const Found_Block reported = Error_Block(report_lines, status);
        const bool report_copy_shorter =
            !reported.lines.empty() && reported.lines.size() < messages.lines.size() &&
            std::equal(reported.lines.begin(), reported.lines.end(), messages.lines.begin());
        why_failed = reported.preface.empty() ? messages.preface : reported.preface;
        if (!why_failed.empty()) why_failed.push_back("");
        const std::vector<std::string>& block =
            messages.lines.empty() || report_copy_shorter ? reported.lines : messages.lines;
        why_failed.insert(why_failed.end(), block.begin(), block.end());
    }
    // The status line of a failed run goes with its block to the standard error stream.
    const bool failed = status > 0;
    std::FILE* status_stream = failed ? stderr : stdout;
    // The warnings of the reading, then the error's block, on the standard error stream after
    // the status line: the warnings often name the line that caused the error.
    const auto tell_why = [&why_failed, &tell_warnings](bool delivered) {
        tell_warnings(delivered);
        for (const std::string& line : why_failed) Print_Output_Line(line);
    };

    // The private folder is listed once: most of the moment-curvature names are never written.
    std::set<std::string> present;
    for (const auto& e : fs::directory_iterator(work, ec)) present.insert(e.path().filename().string());
    std::vector<std::string> written;
    for (const std::string& leaf : leaves)
        if (present.count(leaf) != 0) written.push_back(leaf);
    Delivery_Fault fault;
    std::vector<std::string> not_given;  // what an earlier output had that its new file lacks
    bool delivered = false;
    const int lock = Lock_Folder(out_dir);  // a stop while waiting ends the run before it delivers
    if (lock < 0) fault = {out_dir.string(), errno};
    {
        const Stop_Signals_Held held;  // a stop that comes now acts once the private folder is gone
        delivered = lock >= 0 && Deliver(written, leaves, work_fd, work, lock, out_dir, fault, not_given);
        remove_work();
    }
    if (lock >= 0) ::close(lock);
    ::close(work_fd);
    const auto tell_not_given = [&not_given] {
        for (const std::string& line : not_given) std::fprintf(stderr, "varek: %s\n", line.c_str());
    };
    if (!delivered) {
        std::fprintf(stderr, "varek: cannot write %s: %s\n", Shown(fault.file).c_str(), std::strerror(fault.error));
        tell_not_given();
        if (fault.partly)
            std::fprintf(stderr, "varek: %s: %s, but its outputs were delivered only in part into %s\n",
                         Shown(inputs[0]).c_str(), words.c_str(), Shown(out_dir.string()).c_str());
        else
            std::fprintf(stderr, "varek: %s: %s, but %s\n", Shown(inputs[0]).c_str(), words.c_str(), kept.c_str());
        tell_why(false);
        return Exit_With(1);
    }
    for (const std::string& leaf : written) std::printf("wrote %s\n", Shown((out_dir / leaf).string()).c_str());
    Flush_Standard_Output();  // the files before what is said of them, when both streams are one
    tell_not_given();
    std::fprintf(status_stream, "varek: %s: %s\n", Shown(inputs[0]).c_str(), words.c_str());
    tell_why(true);
    return Exit_With(failed ? 1 : 0);
}
