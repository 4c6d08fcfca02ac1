/*
 * Gives tests the means to write through the report, plot and message channels into a temporary
 * folder and read the result back, and to run code as a process with other rights. The channels
 * are shared objects that outlive a capture, so its constructor opens them and sets their decimal
 * mark, and its destructor undoes both. The process helpers change their caller for good, which is
 * why In_Child runs them after a fork and passes back only an exit code.
 */
#include "support/channel_capture.hpp"

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/channel.hpp"

namespace varek::test {

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool Other_Group(unsigned& gid) {
    const gid_t own = getegid();
    bool found = false;
    if (geteuid() == 0) {
        setgrent();
        // Each entry overwrites gid, so its value means something only when the result is true.
        for (const group* g = getgrent(); g != nullptr && !found; g = getgrent()) {
            found = g->gr_gid != own;
            gid = g->gr_gid;
        }
        endgrent();
        return found;
    }
    // A size of zero asks only for the number of groups; an error or no groups leaves the vector
    // empty and the result false.
    const int n = getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(n > 0 ? n : 0));
    const int got = groups.empty() ? 0 : getgroups(n, groups.data());
    for (int k = 0; k < got; ++k) {
        if (groups[static_cast<std::size_t>(k)] == own) continue;
        gid = groups[static_cast<std::size_t>(k)];
        return true;
    }
    return false;
}

bool Become_Another_User() {
    // The user id goes last: once it is given up, the process may no longer change its groups.
    return geteuid() == 0 && setgroups(0, nullptr) == 0 && setgid(k_Another_User) == 0 &&
           setuid(k_Another_User) == 0;
}

bool Enter_Namespace_Of_Root_Alone() {
    if (geteuid() != 0 || unshare(CLONE_NEWUSER) != 0) return false;
    // The group map may be written only once the namespace may not change its groups.
    const std::pair<const char*, const char*> maps[] = {
        {"/proc/self/uid_map", "0 0 1\n"}, {"/proc/self/setgroups", "deny\n"}, {"/proc/self/gid_map", "0 0 1\n"}};
    // Each line reads as first id inside, first id outside and count, so "0 0 1" maps id 0 to
    // itself and nothing else. The kernel takes a map in a single write, so a short write counts
    // as failure.
    for (const auto& [map, line] : maps) {
        const int fd = open(map, O_WRONLY);
        const bool written = fd >= 0 && write(fd, line, std::strlen(line)) == static_cast<ssize_t>(std::strlen(line));
        if (fd >= 0) close(fd);
        if (!written) return false;
    }
    return true;
}

int In_Child(const std::function<bool()>& become, const std::function<int()>& f) {
    // The child's end is waited for whatever the test program inherited: an ignored SIGCHLD
    // would leave nothing to wait for.
    struct sigaction by_default {}, kept {};
    by_default.sa_handler = SIG_DFL;
    sigaction(SIGCHLD, &by_default, &kept);
    const pid_t pid = fork();
    // _exit skips the exit handlers and buffered output copied from the test program. Code 100 is
    // kept for a failed `become`.
    if (pid == 0) _exit(become() ? f() : 100);
    int status = 0;
    while (pid > 0 && waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    sigaction(SIGCHLD, &kept, nullptr);
    // 99 also stands for a failed fork or a child ended by a signal.
    if (pid < 0 || !WIFEXITED(status)) return 99;
    return WEXITSTATUS(status) == 100 ? -1 : WEXITSTATUS(status);
}

std::string Raw_Access_List(const std::vector<Acl_Entry>& entries) {
    std::string acl;
    const auto put = [&acl](unsigned v, int bytes) {
        // Lowest byte first: put(2, 4) appends 02 00 00 00. An entry takes 8 bytes, so a list of
        // three is 4 + 3 * 8 = 28 bytes long.
        for (int b = 0; b < bytes; ++b) acl.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    put(2, 4);
    for (const Acl_Entry& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

Channel_Capture::Channel_Capture(bool decimal_comma) {
    std::string pattern = (std::filesystem::temp_directory_path() / "varek-capture-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    Rep.Open(dir_ + "/report.txt");
    Plt.Open(dir_ + "/plot.txt");
    Msg.Open(dir_ + "/messages.txt");
    Rep.Set_Decimal_Comma(decimal_comma);
    Msg.Set_Decimal_Comma(decimal_comma);
}

Channel_Capture::~Channel_Capture() {
    Close_All();
    Rep.Set_Decimal_Comma(false);
    Msg.Set_Decimal_Comma(false);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void Channel_Capture::Close_All() {
    Rep.Close();
    Plt.Close();
    Msg.Close();
}

std::string Channel_Capture::Report() {
    // Closing comes before reading so that the file is complete. Nothing here reopens the
    // channels, so a test does its writing before it asks for the first text.
    Close_All();
    return Read_File(dir_ + "/report.txt");
}

std::string Channel_Capture::Plot() {
    Close_All();
    return Read_File(dir_ + "/plot.txt");
}

std::string Channel_Capture::Messages() {
    Close_All();
    return Read_File(dir_ + "/messages.txt");
}

std::vector<std::string> Channel_Capture::Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

}  // namespace varek::test
