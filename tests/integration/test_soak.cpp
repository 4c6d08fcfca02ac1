// A host calls LGO many times in one process and the engine keeps its tables between
// calls: a thousand calls, alternating every example (US and SI) with bad inputs, must
// each write what the first call of the same input wrote and return the same status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/tables.hpp"
#include "control/lgo.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {
namespace {

namespace fs = std::filesystem;

struct Soak_Record {
    int32_t status;
    long long table_faults;
    unsigned long long digest;
};

// What a call wrote, without the lines that tell the date, time and run times.
unsigned long long Digest_Outputs() {
    std::string all;
    std::vector<std::string> names{k_Report_Name, k_Plot_Name, k_Message_Name};
    for (int k = 1; k <= 100; ++k) names.push_back(Mc_Name(k));
    for (const std::string& name : names) {
        if (!fs::exists(name)) continue;
        all += "#" + name + "\n";
        for (const std::string& line : Channel_Capture::Lines(Read_File(name))) {
            if (line.find("Date:") != std::string::npos || line.rfind("Runtime in", 0) == 0 ||
                line.rfind("Total runtime", 0) == 0)
                continue;
            all += line + "\n";
        }
        fs::remove(name);  // a later call must write it again
    }
    return std::hash<std::string>{}(all);
}

}  // namespace

// argv: program, flag, pipe descriptor, rounds, then folders. Every round calls LGO once
// in each folder, in order, and sends one record per call.
int Soak_Child_Main(int argc, char** argv) {
    if (argc < 5) return 6;
    const int out = std::atoi(argv[2]);
    const int rounds = std::atoi(argv[3]);
    for (int round = 0; round < rounds; ++round) {
        for (int a = 4; a < argc; ++a) {
            if (chdir(argv[a]) != 0) return 3;
            const long long faults_before = i_Table_Fault_Count;
            Soak_Record r{};
            r.status = LGO(9009, 0);
            r.table_faults = i_Table_Fault_Count - faults_before;
            r.digest = Digest_Outputs();
            if (write(out, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 4;
        }
    }
    return 0;
}

namespace {

TEST(Soak, AThousandCallsInOneProcessRepeatTheirFirstCall) {
    std::vector<std::string> inputs;
    std::vector<std::string> examples;
    for (const auto& e : fs::directory_iterator(std::string(VAREK_SOURCE_DIR) + "/examples"))
        if (e.path().extension() == ".inp") examples.push_back(e.path().string());
    std::sort(examples.begin(), examples.end());
    ASSERT_GE(examples.size(), 2u);
    const std::string first_example = Read_File(examples.front());
    // Bad inputs between the examples: a truncated file, one that ends after "TITLE", a
    // binary file.
    const std::vector<std::string> bad{first_example.substr(0, first_example.size() / 2), "VAREKP9\nTITLE\n",
                                       std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0", 18)};
    for (std::size_t i = 0; i < examples.size(); ++i) {
        inputs.push_back(Read_File(examples[i]));
        inputs.push_back(bad[i % bad.size()]);
    }
    for (const std::string& b : bad) inputs.push_back(b);

    std::string pattern = (fs::temp_directory_path() / "varek-soak-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string dir = pattern + "/input-" + std::to_string(i + 1);
        fs::create_directory(dir);
        Write_Default_Names(dir);
        Write_Text_File(dir + "/" + k_Input_Name, inputs[i]);
        dirs.push_back(dir);
    }
    const int rounds = static_cast<int>((1000 + inputs.size() - 1) / inputs.size());

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::vector<std::string> args{"varek_tests", k_Soak_Child_Flag, std::to_string(fds[1]),
                                      std::to_string(rounds)};
        args.insert(args.end(), dirs.begin(), dirs.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(5);
    }
    close(fds[1]);
    std::vector<Soak_Record> records;
    Soak_Record r{};
    while (read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r)) records.push_back(r);
    close(fds[0]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0) << "the child crashed or stopped early";
    ASSERT_EQ(records.size(), static_cast<std::size_t>(rounds) * inputs.size());
    EXPECT_GE(records.size(), 1000u);

    int mismatches = 0;
    for (std::size_t k = 0; k < records.size() && mismatches < 5; ++k) {
        const std::size_t i = k % inputs.size();
        const Soak_Record& first = records[i];
        const std::string which = "input " + std::to_string(i + 1) + ", round " + std::to_string(k / inputs.size() + 1);
        EXPECT_EQ(records[k].table_faults, 0) << which;
        if (records[k].status != first.status || records[k].digest != first.digest) {
            ++mismatches;
            ADD_FAILURE() << which << ": status " << records[k].status << " (first " << first.status
                          << "), outputs " << (records[k].digest == first.digest ? "alike" : "differ");
        }
    }
    // The examples end cleanly or with warnings; the bad inputs with an input error.
    for (std::size_t i = 0; i < examples.size(); ++i) EXPECT_LE(records[2 * i].status, 0) << examples[i];
    for (std::size_t i = 2 * examples.size(); i < inputs.size(); ++i) EXPECT_GT(records[i].status, 100) << i;
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}

}  // namespace
}  // namespace varek::test
