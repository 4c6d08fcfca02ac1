// A host loads the engine once and calls LGO for every analysis its user runs. Every
// call must write, byte for byte apart from dates and times, what the same input writes
// alone in a fresh process, and return the same status: every example and every fixture
// of the test tree, with a few broken inputs, run in a shuffled order twice over (the
// sequence cut in two halves, each in one process), each against its own run in a
// process of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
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
};

// What a call wrote, without the lines that tell the date, time and run times; the
// files are removed, so that a later call must write them again.
std::string Collect_Outputs() {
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
        fs::remove(name);
    }
    return all;
}

}  // namespace

// argv: program, flag, pipe descriptor, folder for the outputs, then the run folders in
// the order of the calls. Call k leaves what it wrote in "<outputs>/<k>.txt" and sends
// one record.
int Soak_Child_Main(int argc, char** argv) {
    if (argc < 5) return 6;
    const int out = std::atoi(argv[2]);
    const std::string outputs = argv[3];
    for (int a = 4; a < argc; ++a) {
        if (chdir(argv[a]) != 0) return 3;
        const long long faults_before = i_Table_Fault_Count;
        Soak_Record r{};
        r.status = LGO(9009, 0);
        r.table_faults = i_Table_Fault_Count - faults_before;
        Write_Text_File(outputs + "/" + std::to_string(a - 3) + ".txt", Collect_Outputs());
        if (write(out, &r, sizeof r) != static_cast<ssize_t>(sizeof r)) return 4;
    }
    return 0;
}

namespace {

// A child process that makes calls, and the pipe its records come through.
struct Soak_Child {
    pid_t pid = -1;
    int records_fd = -1;
};

// Starts a child that makes the calls in the run folders, one after the other.
Soak_Child Start_Calls_In_One_Process(const std::vector<std::string>& dirs, const std::string& outputs) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::vector<std::string> args{"varek_tests", k_Soak_Child_Flag, std::to_string(fds[1]), outputs};
        args.insert(args.end(), dirs.begin(), dirs.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(5);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Collects the child's records; false when it crashed or stopped early.
bool Finish_Calls(Soak_Child child, std::size_t calls, std::vector<Soak_Record>& records) {
    records.clear();
    if (child.pid < 0) return false;
    Soak_Record r{};
    while (read(child.records_fd, &r, sizeof r) == static_cast<ssize_t>(sizeof r)) records.push_back(r);
    close(child.records_fd);
    int wstatus = 0;
    waitpid(child.pid, &wstatus, 0);
    return WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 && records.size() == calls;
}

// A copy of every run folder for a child of its own: children never share a folder.
std::vector<std::string> Copy_Run_Folders(const std::vector<std::string>& dirs, const std::string& prefix) {
    std::vector<std::string> copies;
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        const std::string copy = prefix + std::to_string(i + 1);
        fs::copy(dirs[i], copy, fs::copy_options::recursive);
        copies.push_back(copy);
    }
    return copies;
}

std::string First_Difference(const std::string& alone, const std::string& in_sequence) {
    const std::vector<std::string> a = Channel_Capture::Lines(alone);
    const std::vector<std::string> b = Channel_Capture::Lines(in_sequence);
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
        const std::string x = k < a.size() ? a[k] : "(end)";
        const std::string y = k < b.size() ? b[k] : "(end)";
        if (x != y) return "line " + std::to_string(k + 1) + ": alone \"" + x + "\", in sequence \"" + y + "\"";
    }
    return "no line differs";
}

TEST(Soak, EveryCallInOneProcessWritesWhatItsInputWritesAlone) {
    std::vector<std::string> names;
    for (const char* tree : {"/examples", "/tests/fixtures"})
        for (const auto& e : fs::recursive_directory_iterator(std::string(VAREK_SOURCE_DIR) + tree))
            if (e.path().extension() == ".inp") names.push_back(e.path().string());
    std::sort(names.begin(), names.end());
    ASSERT_GE(names.size(), 13u);
    const auto is_example = [](const std::string& name) { return name.find("/examples/") != std::string::npos; };
    std::vector<std::string> inputs;
    for (const std::string& n : names) inputs.push_back(Read_File(n));
    // Broken inputs among them: a truncated file, one that ends after "TITLE", a binary
    // file and one whose first item is not the input's magic word.
    const std::string first = inputs.front();
    const std::vector<std::pair<std::string, std::string>> bad{
        {"truncated", first.substr(0, first.size() / 2)},
        {"title only", "VAREKP9\nTITLE\n"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0", 18)},
        {"no magic word", "NOTVAREK\n" + first.substr(first.find('\n') + 1)}};
    for (const auto& [name, text] : bad) {
        names.push_back(name);
        inputs.push_back(text);
    }

    std::string root = (fs::temp_directory_path() / "varek-soak-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    std::vector<std::string> dirs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const std::string dir = root + "/input-" + std::to_string(i + 1);
        fs::create_directory(dir);
        Write_Default_Names(dir);
        Write_Text_File(dir + "/" + k_Input_Name, inputs[i]);
        dirs.push_back(dir);
    }

    // All of them twice, shuffled, as one sequence of calls; its two halves run in two
    // processes beside the runs alone, each process in run folders of its own.
    std::vector<std::size_t> order;
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < inputs.size(); ++i) order.push_back(i);
    std::mt19937 shuffle_seed(20261213u);
    std::shuffle(order.begin(), order.end(), shuffle_seed);
    const std::size_t half = order.size() / 2;
    const std::size_t part_begin[2] = {0, half};
    const std::size_t part_end[2] = {half, order.size()};
    Soak_Child parts[2];
    for (int p = 0; p < 2; ++p) {
        const std::vector<std::string> copies = Copy_Run_Folders(dirs, root + "/part-" + std::to_string(p + 1) + "-input-");
        std::vector<std::string> sequence;
        for (std::size_t k = part_begin[p]; k < part_end[p]; ++k) sequence.push_back(copies[order[k]]);
        const std::string outputs = root + "/part-" + std::to_string(p + 1);
        fs::create_directory(outputs);
        parts[p] = Start_Calls_In_One_Process(sequence, outputs);
    }

    // Each input alone, in a process of its own, a few at a time.
    constexpr std::size_t k_Alone_At_Once = 4;
    std::vector<Soak_Record> alone(inputs.size());
    std::vector<std::string> alone_text(inputs.size());
    for (std::size_t first_of_batch = 0; first_of_batch < inputs.size(); first_of_batch += k_Alone_At_Once) {
        const std::size_t end_of_batch = std::min(inputs.size(), first_of_batch + k_Alone_At_Once);
        std::vector<Soak_Child> batch;
        for (std::size_t i = first_of_batch; i < end_of_batch; ++i) {
            const std::string outputs = root + "/alone-" + std::to_string(i + 1);
            fs::create_directory(outputs);
            batch.push_back(Start_Calls_In_One_Process({dirs[i]}, outputs));
        }
        for (std::size_t i = first_of_batch; i < end_of_batch; ++i) {
            std::vector<Soak_Record> one;
            ASSERT_TRUE(Finish_Calls(batch[i - first_of_batch], 1, one)) << names[i] << " crashed alone";
            alone[i] = one.front();
            alone_text[i] = Read_File(root + "/alone-" + std::to_string(i + 1) + "/1.txt");
            EXPECT_EQ(alone[i].table_faults, 0) << names[i];
        }
    }

    std::vector<Soak_Record> records;
    std::vector<std::string> record_files;
    for (int p = 0; p < 2; ++p) {
        std::vector<Soak_Record> part;
        ASSERT_TRUE(Finish_Calls(parts[p], part_end[p] - part_begin[p], part))
            << "part " << p + 1 << " of the sequence crashed or stopped early";
        for (std::size_t k = 0; k < part.size(); ++k) {
            records.push_back(part[k]);
            record_files.push_back(root + "/part-" + std::to_string(p + 1) + "/" + std::to_string(k + 1) + ".txt");
        }
    }

    int mismatches = 0;
    for (std::size_t k = 0; k < records.size() && mismatches < 5; ++k) {
        const std::size_t i = order[k];
        const bool first_of_part = k == 0 || k == half;
        const std::string which = names[i] + " as call " + std::to_string(k + 1) +
                                  (!first_of_part ? " after " + names[order[k - 1]] : std::string());
        EXPECT_EQ(records[k].table_faults, 0) << which;
        const std::string text = Read_File(record_files[k]);
        if (records[k].status != alone[i].status || text != alone_text[i]) {
            ++mismatches;
            ADD_FAILURE() << which << ": status " << records[k].status << " (alone " << alone[i].status << "), "
                          << First_Difference(alone_text[i], text);
        }
    }
    // The examples end cleanly or with warnings; the broken inputs with an input error.
    for (std::size_t i = 0; i + bad.size() < inputs.size(); ++i)
        if (is_example(names[i])) {
            EXPECT_LE(alone[i].status, 0) << names[i];
        }
    for (std::size_t i = inputs.size() - bad.size(); i < inputs.size(); ++i)
        EXPECT_GT(alone[i].status, 100) << names[i];
    std::error_code ignored;
    if (!HasFailure()) fs::remove_all(root, ignored);
}

}  // namespace
}  // namespace varek::test
