// The command-line host, run as a separate program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

namespace fs = std::filesystem;

struct Host_Result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// Runs the host with the given arguments in the folder cwd, its temporary folders
// made under cwd/../tmp so that a test sees what the host leaves behind.
Host_Result Run_Host(const std::vector<std::string>& args, const std::string& cwd) {
    const std::string out_file = cwd + "/.host-stdout", err_file = cwd + "/.host-stderr";
    const std::string tmp = cwd + "/../tmp";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(120);
        fs::create_directories(tmp);
        setenv("TMPDIR", tmp.c_str(), 1);
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        std::string host = VAREK_HOST_PATH;
        argv.push_back(host.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(host.c_str(), argv.data());
        _exit(121);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Host_Result r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = test::Read_File(out_file);
    r.err = test::Read_File(err_file);
    fs::remove(out_file);
    fs::remove(err_file);
    return r;
}

class Host_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "varek-host-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ + "/cwd");
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    bool Names_Files_Anywhere() const {
        for (const auto& e : fs::recursive_directory_iterator(dir_)) {
            const std::string name = e.path().filename().string();
            if (name == "NAMES.DAT" || name == "M_vs_EI_report_names.txt") return true;
        }
        return false;
    }
    std::string dir_;
};

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

using Host_Run = Host_Fixture;

TEST_F(Host_Run, WritesTheOutputsIntoTheFolderAndNamesTheStatus) {
    test::Write_Text_File(dir_ + "/empty.inp", "");
    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/empty.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);  // an input error
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) {
        const std::string path = dir_ + "/out/empty" + suffix;
        EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_TRUE(Has(r.out, "wrote " + path + "\n")) << r.out;
    }
    EXPECT_TRUE(Has(test::Read_File(dir_ + "/out/empty.report.txt"), "INP00025"));
    EXPECT_TRUE(Has(r.out, ": input error 25\n")) << r.out;
    EXPECT_FALSE(Names_Files_Anywhere());
    EXPECT_TRUE(fs::is_empty(dir_ + "/cwd"));
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));  // the private working folder is gone
}

TEST_F(Host_Run, BundledExampleEndsNormallyWithCommaWhenAsked) {
    const std::string example = std::string(VAREK_SOURCE_DIR) + "/examples/example.inp";
    const Host_Result r = Run_Host({"--decimal-comma", "-o", dir_ + "/out", example}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, ": ended normally\n")) << r.out;
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"})
        EXPECT_TRUE(Has(r.out, "wrote " + dir_ + "/out/example" + suffix + "\n")) << r.out;
    EXPECT_TRUE(Has(test::Read_File(dir_ + "/out/example.messages.txt"), "The analysis ended normally."));
    const std::string report = test::Read_File(dir_ + "/out/example.report.txt");
    EXPECT_TRUE(Has(report, "The analysis ended normally."));
    // A label line's value carries the decimal comma; the plot data keeps the point.
    bool comma_value = false;
    for (const std::string& line : test::Channel_Capture::Lines(report))
        if (line.size() >= 69 && line.compare(55, 2, "= ") == 0 && line.substr(57, 12).find(',') != std::string::npos)
            comma_value = true;
    EXPECT_TRUE(comma_value);
    const std::string plot = test::Read_File(dir_ + "/out/example.plot.txt");
    EXPECT_EQ(test::Channel_Capture::Lines(plot).front(), "    3    1    0");
    EXPECT_FALSE(Names_Files_Anywhere());
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// The host names only what this run wrote: a moment-curvature file left by an earlier
// run with more thrusts stays unnamed, and so does a file of another input.
TEST_F(Host_Run, NamesOnlyTheFilesThisRunWrote) {
    const std::string shaft = std::string(VAREK_SOURCE_DIR) + "/examples/us_drilled_shaft.inp";
    fs::create_directory(dir_ + "/out");
    test::Write_Text_File(dir_ + "/out/us_drilled_shaft.mc-007.txt", "left by an earlier run\n");
    test::Write_Text_File(dir_ + "/out/other.report.txt", "another input\n");
    for (int run = 1; run <= 2; ++run) {  // the second run rewrites every file of the first
        const Host_Result r = Run_Host({"-o", dir_ + "/out", shaft}, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
        for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt", ".mc-001.txt", ".mc-002.txt"})
            EXPECT_TRUE(Has(r.out, "wrote " + dir_ + "/out/us_drilled_shaft" + suffix + "\n")) << run << r.out;
        EXPECT_FALSE(Has(r.out, "mc-007")) << r.out;
        EXPECT_FALSE(Has(r.out, "mc-003")) << r.out;
        EXPECT_FALSE(Has(r.out, "other.report.txt")) << r.out;
        // File times may be as coarse as a clock tick: the first run's files are made
        // older so that the second run's rewrite shows whatever the tick.
        for (const auto& e : fs::directory_iterator(dir_ + "/out"))
            fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    }
    EXPECT_EQ(test::Read_File(dir_ + "/out/us_drilled_shaft.mc-007.txt"), "left by an earlier run\n");
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

TEST_F(Host_Run, OutputsDefaultToTheInputsFolder) {
    fs::create_directory(dir_ + "/job");
    test::Write_Text_File(dir_ + "/job/case.v1.inp", "");
    const Host_Result r = Run_Host({"--decimal-comma", "../job/case.v1.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(fs::exists(dir_ + "/job/case.v1.report.txt"));
    EXPECT_TRUE(fs::exists(dir_ + "/job/case.v1.messages.txt"));
    EXPECT_FALSE(Names_Files_Anywhere());
}

TEST_F(Host_Run, UsageErrorsExitWithTwo) {
    test::Write_Text_File(dir_ + "/a.inp", "");
    test::Write_Text_File(dir_ + "/not-a-folder", "");
    std::string deep = dir_;
    while (deep.size() < 260) deep += "/folder-with-a-long-name";
    fs::create_directories(deep);
    test::Write_Text_File(deep + "/b.inp", "");

    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{dir_ + "/missing.inp"}, "cannot read input file"},
        {{}, "no input file given"},
        {{dir_ + "/a.inp", dir_ + "/a.inp"}, "more than one input file"},
        {{"--fast", dir_ + "/a.inp"}, "unknown option --fast"},
        {{dir_ + "/a.inp", "-o"}, "option -o needs a folder"},
        {{"-o", dir_ + "/not-a-folder", dir_ + "/a.inp"}, "cannot write into folder"},
        {{deep + "/b.inp"}, "path longer than 256 characters"},
    };
    for (const Case& c : cases) {
        const Host_Result r = Run_Host(c.args, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2) << c.message;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_TRUE(Has(r.err, "usage: varek")) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ + "/a.report.txt"));
}

TEST_F(Host_Run, FileThatIsNotAnInputIsRefusedWithoutOutputs) {
    test::Write_Text_File(dir_ + "/notes.txt", "Shaft 3, north abutment\nVAREKP9\n");
    test::Write_Text_File(dir_ + "/image.bin", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // A carriage return that ends no line belongs to the item, as the engine reads it.
    test::Write_Text_File(dir_ + "/lead.inp", "\rVAREKP9\nEND\n");
    for (const char* name : {"notes", "image", "lead"}) {
        const std::string stem = name;
        const std::string input = dir_ + "/" + stem + (stem == "notes" ? ".txt" : stem == "image" ? ".bin" : ".inp");
        const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2) << name;
        EXPECT_EQ(r.err, "varek: " + input + " is not an input file: its first item must be \"VAREKP9\"\n");
        EXPECT_EQ(r.out, "");
        EXPECT_FALSE(fs::exists(dir_ + "/out/" + name + ".report.txt")) << name;
        EXPECT_FALSE(fs::exists(dir_ + "/out/" + name + ".messages.txt")) << name;
    }
    EXPECT_FALSE(Names_Files_Anywhere());
}

// Lines ended by carriage return and line feed are read as the engine reads them.
TEST_F(Host_Run, InputWithCarriageReturnLineEndsRuns) {
    std::string text;
    for (char c : test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp")) {
        if (c == '\n') text += '\r';
        text += c;
    }
    test::Write_Text_File(dir_ + "/crlf.inp", text);
    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/crlf.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, ": ended normally\n")) << r.out;
}

TEST_F(Host_Run, HelpAndVersion) {
    const Host_Result help = Run_Host({"--help"}, dir_ + "/cwd");
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_TRUE(Has(help.out, "usage: varek [--decimal-comma] [-o DIR] INPUT"));
    EXPECT_TRUE(Has(help.out, "exit status"));
    const Host_Result version = Run_Host({"--version"}, dir_ + "/cwd");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_TRUE(Has(version.out, "varek "));
}

// The shared library offers its host nothing but the entry point.
TEST(Host_Library, ExportsOnlyTheEntryPoint) {
    const std::string library = fs::path(VAREK_HOST_PATH).parent_path() / "libvarek.so";
    ASSERT_TRUE(fs::exists(library)) << library;
    std::FILE* nm = popen(("nm -D --defined-only '" + library + "'").c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::vector<std::string> symbols;
    char line[512];
    while (std::fgets(line, sizeof line, nm) != nullptr) {
        std::string text = line;
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        const auto last_blank = text.rfind(' ');
        symbols.push_back(last_blank == std::string::npos ? text : text.substr(last_blank + 1));
    }
    ASSERT_EQ(pclose(nm), 0) << "nm failed";
    EXPECT_EQ(symbols, std::vector<std::string>{"LGO"});
}

}  // namespace
}  // namespace varek
