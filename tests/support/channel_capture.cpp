#include "support/channel_capture.hpp"

#include <grp.h>
#include <unistd.h>

#include <cstdlib>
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
        for (const group* g = getgrent(); g != nullptr && !found; g = getgrent()) {
            found = g->gr_gid != own;
            gid = g->gr_gid;
        }
        endgrent();
        return found;
    }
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

Channel_Capture::Channel_Capture(bool decimal_comma) {
    std::string pattern = (std::filesystem::temp_directory_path() / "varek-capture-XXXXXX").string();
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
