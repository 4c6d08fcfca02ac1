// The command-line host, run as a separate program.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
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

// The signals the tests send to a host to stop it.
constexpr int k_Stop_Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// Gives the stop signals their default actions and lets them through, whatever the test
// program inherited: a shell starts a background job of a script with Ctrl-C ignored, a
// host started from there would keep ignoring it, and the tests that stop it would wait.
void Default_Stop_Signals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (int s : k_Stop_Signals) {
        signal(s, SIG_DFL);
        sigaddset(&stops, s);
    }
    sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

// Starts the host with the given arguments in the folder cwd, its temporary folders
// made under cwd/../tmp so that a test sees what the host leaves behind; its standard
// streams go to the files out_file and err_file, or to the descriptor err_fd when given.
// The stop signals have their default actions; `in_child` runs in the child just before
// the host starts.
pid_t Start_Host(const std::vector<std::string>& args, const std::string& cwd, const std::string& out_file,
                 const std::string& err_file, int err_fd = -1, const std::function<void()>& in_child = {}) {
    const std::string tmp = cwd + "/../tmp";
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(120);
        fs::create_directories(tmp);
        setenv("TMPDIR", tmp.c_str(), 1);
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = err_fd >= 0 ? err_fd : open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        Default_Stop_Signals();
        if (in_child) in_child();
        std::vector<char*> argv;
        std::string host = VAREK_HOST_PATH;
        argv.push_back(host.data());
        std::vector<std::string> copy = args;
        for (std::string& a : copy) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(host.c_str(), argv.data());
        _exit(121);
    }
    return pid;
}

// Files of at most this many bytes: every write beyond fails as on a full disk, since the
// host ignores the signal of the limit.
void Limit_File_Size(rlim_t bytes) {
    const struct rlimit limit {bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

Host_Result Run_Host(const std::vector<std::string>& args, const std::string& cwd,
                     const std::function<void()>& in_child = {}) {
    const std::string out_file = cwd + "/.host-stdout", err_file = cwd + "/.host-stderr";
    const pid_t pid = Start_Host(args, cwd, out_file, err_file, -1, in_child);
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
        umount2((dir_ + "/disk").c_str(), MNT_DETACH);  // a test's own file system, if one is left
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

// An input with no block but END: the unit system was never given.
const std::string k_Bare_Input = "VAREKP9\nEND\n";

TEST_F(Host_Run, WritesTheOutputsIntoTheFolderAndNamesTheStatus) {
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);  // an input error
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) {
        const std::string path = dir_ + "/out/bare" + suffix;
        EXPECT_TRUE(fs::exists(path)) << path;
        EXPECT_TRUE(Has(r.out, "wrote " + path + "\n")) << r.out;
    }
    EXPECT_TRUE(Has(test::Read_File(dir_ + "/out/bare.report.txt"), "INP00099"));
    EXPECT_EQ(r.err.rfind("varek: " + dir_ + "/bare.inp: input error 99\n", 0), 0u) << r.err;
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

// A folder's files of a stem come from one run: the moment-curvature files of an earlier
// run with more thrusts go, while a folder in the way of one and another input's files stay.
// The second run rewrites every file of the first.
TEST_F(Host_Run, DeliveryReplacesTheStemsWholeSetOfFiles) {
    const std::string shaft = std::string(VAREK_SOURCE_DIR) + "/examples/us_drilled_shaft.inp";
    const std::string out = dir_ + "/out";
    fs::create_directories(out + "/us_drilled_shaft.mc-009.txt");
    for (int run = 1; run <= 2; ++run) {
        test::Write_Text_File(out + "/us_drilled_shaft.mc-003.txt", "left by an earlier run\n");
        test::Write_Text_File(out + "/us_drilled_shaft.mc-100.txt", "left by an earlier run\n");
        test::Write_Text_File(out + "/other.report.txt", "another input\n");
        const Host_Result r = Run_Host({"-o", out, shaft}, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
        std::string wrote;
        for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt", ".mc-001.txt", ".mc-002.txt"})
            wrote += "wrote " + out + "/us_drilled_shaft" + suffix + "\n";
        EXPECT_EQ(r.out, wrote + "varek: " + shaft + ": ended normally\n") << run;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"other.report.txt", "us_drilled_shaft.mc-001.txt",
                                                   "us_drilled_shaft.mc-002.txt", "us_drilled_shaft.mc-009.txt",
                                                   "us_drilled_shaft.messages.txt", "us_drilled_shaft.plot.txt",
                                                   "us_drilled_shaft.report.txt"}))
            << run;
        // File times may be as coarse as a clock tick: the first run's files are made
        // older so that the second run's rewrite shows whatever the tick.
        for (const auto& e : fs::directory_iterator(out))
            fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    }
    EXPECT_EQ(test::Read_File(out + "/other.report.txt"), "another input\n");
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// A file delivered over an earlier output gets what its owner gave that one: a report made
// private stays private, a plot shared with a group stays the group's. A new output gets
// what the umask gives it.
TEST_F(Host_Run, DeliveredOutputsKeepTheModeAndGroupOfTheEarlierOnes) {
    unsigned gid = 0;
    if (!test::Other_Group(gid)) GTEST_SKIP() << "the caller may give its files no group but its own";
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    const auto umask_022 = [] { ::umask(022); };
    ASSERT_EQ(Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022).exit_code, 1);
    ASSERT_EQ(::chmod((out + ".report.txt").c_str(), 0600), 0);
    ASSERT_EQ(::chown((out + ".plot.txt").c_str(), static_cast<uid_t>(-1), gid), 0);
    ASSERT_EQ(::chmod((out + ".plot.txt").c_str(), 0660), 0);
    ASSERT_TRUE(fs::remove(out + ".messages.txt"));
    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    struct stat report {}, plot {}, messages {};
    ASSERT_EQ(::stat((out + ".report.txt").c_str(), &report), 0);
    ASSERT_EQ(::stat((out + ".plot.txt").c_str(), &plot), 0);
    ASSERT_EQ(::stat((out + ".messages.txt").c_str(), &messages), 0);
    EXPECT_EQ(report.st_mode & 07777, 0600u);
    EXPECT_EQ(plot.st_mode & 07777, 0660u);
    EXPECT_EQ(plot.st_gid, gid);
    EXPECT_EQ(messages.st_mode & 07777, 0644u);
    EXPECT_EQ(messages.st_gid, getegid());
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
}

// The value of an attribute of a file, or "(none)".
std::string Attribute(const std::string& path, const char* key) {
    char value[256];
    const ssize_t n = lgetxattr(path.c_str(), key, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
}

// A file delivered over an earlier output keeps that one's access list and its attributes,
// whether the list came from the folder's default one or from the owner: a named user keeps
// reading the report, its group still may not. A list that the owner took away stays away,
// though the folder's default one would give it.
TEST_F(Host_Run, DeliveredOutputsKeepTheAccessListAndAttributesOfTheEarlierOnes) {
    const std::string acl = "system.posix_acl_access";
    const std::string folder_default =
        test::Raw_Access_List({{0x01, 7}, {0x02, 7, 1234}, {0x04, 5}, {0x10, 7}, {0x20, 0}});
    const std::string named_reader =
        test::Raw_Access_List({{0x01, 6}, {0x02, 4, 4321}, {0x04, 0}, {0x10, 4}, {0x20, 0}});
    fs::create_directory(dir_ + "/out");
    if (setxattr((dir_ + "/out").c_str(), "system.posix_acl_default", folder_default.data(), folder_default.size(),
                 0) != 0)
        GTEST_SKIP() << "the file system of the temporary folder takes no access lists: " << std::strerror(errno);
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    ASSERT_EQ(Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd").exit_code, 1);
    const std::string inherited = Attribute(out + ".messages.txt", acl.c_str());
    ASSERT_NE(inherited, "(none)");
    ASSERT_EQ(setxattr((out + ".report.txt").c_str(), acl.c_str(), named_reader.data(), named_reader.size(), 0), 0);
    if (setxattr((out + ".report.txt").c_str(), "user.varek.origin", "shared", 6, 0) != 0)
        GTEST_SKIP() << "the file system of the temporary folder takes no attributes of users: "
                     << std::strerror(errno);
    ASSERT_EQ(removexattr((out + ".plot.txt").c_str(), acl.c_str()), 0);
    ASSERT_EQ(chmod((out + ".plot.txt").c_str(), 0600), 0);
    struct stat report {};
    ASSERT_EQ(stat((out + ".report.txt").c_str(), &report), 0);
    EXPECT_EQ(report.st_mode & 07777, 0640u);  // the mode shows the list's mask

    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1) << r.err;
    struct stat plot {};
    ASSERT_EQ(stat((out + ".report.txt").c_str(), &report), 0);
    ASSERT_EQ(stat((out + ".plot.txt").c_str(), &plot), 0);
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
    EXPECT_EQ(Attribute(out + ".report.txt", acl.c_str()), named_reader);
    EXPECT_EQ(Attribute(out + ".report.txt", "user.varek.origin"), "shared");
    EXPECT_EQ(report.st_mode & 07777, 0640u);
    EXPECT_EQ(Attribute(out + ".plot.txt", acl.c_str()), "(none)");
    EXPECT_EQ(plot.st_mode & 07777, 0600u);
    EXPECT_EQ(Attribute(out + ".messages.txt", acl.c_str()), inherited);
}

// Where the caller may not give a delivered output the earlier one's group (here a run as
// "nobody" over outputs of a group it is not in), the file's own group gets nothing, and
// others no more than the earlier group got; an access list keeps its named users.
TEST_F(Host_Run, DeliveredOutputsWhoseGroupCannotBeGivenGiveNoGroupAccess) {
    if (test::In_Child_As_Another_User([] { return 0; }) != 0) GTEST_SKIP() << "the test cannot run as another user";
    const gid_t other = test::k_Another_User == 0 ? 1 : 0;  // a group "nobody" is not in
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    fs::create_directory(dir_ + "/out");
    ASSERT_EQ(chown((dir_ + "/out").c_str(), test::k_Another_User, test::k_Another_User), 0);
    const std::string earlier_list =
        test::Raw_Access_List({{0x01, 6}, {0x02, 6, 4321}, {0x04, 0}, {0x10, 6}, {0x20, 4}});
    for (const char* suffix : {".report.txt", ".plot.txt", ".messages.txt"}) {
        test::Write_Text_File(out + suffix, "earlier\n");
        ASSERT_EQ(chown((out + suffix).c_str(), test::k_Another_User, other), 0);
    }
    ASSERT_EQ(chmod((out + ".report.txt").c_str(), 0640), 0);
    ASSERT_EQ(chmod((out + ".plot.txt").c_str(), 0604), 0);
    const bool lists = setxattr((out + ".messages.txt").c_str(), "system.posix_acl_access", earlier_list.data(),
                                earlier_list.size(), 0) == 0;
    if (!lists) {
        ASSERT_EQ(chmod((out + ".messages.txt").c_str(), 0664), 0);
    }

    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd",
                                   [] { test::Become_Another_User(); });
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
    const std::pair<const char*, mode_t> expected[] = {
        {".report.txt", 0600}, {".plot.txt", 0600}, {".messages.txt", 0660}};
    for (const auto& [suffix, mode] : expected) {
        struct stat now {};
        ASSERT_EQ(stat((out + suffix).c_str(), &now), 0);
        EXPECT_EQ(now.st_gid, test::k_Another_User) << suffix;
        EXPECT_EQ(now.st_mode & 07777, lists || suffix[1] != 'm' ? mode : 0604u) << suffix;
    }
    if (!lists) GTEST_SKIP() << "the file system of the temporary folder takes no access lists";
    EXPECT_EQ(Attribute(out + ".messages.txt", "system.posix_acl_access"),
              test::Raw_Access_List({{0x01, 6}, {0x02, 6, 4321}, {0x04, 0}, {0x10, 6}, {0x20, 0}}));
}

// An access list that cannot be given (here one that names a user who has no id where the
// host runs) leaves the delivered file to its owner alone: its mode alone (0640, the list's
// mask) would let the group read what the list kept from it. The owner keeps what the list
// gave it, and the attributes of users stay.
TEST_F(Host_Run, DeliveredOutputsWhoseAccessListCannotBeGivenAreTheOwnersAlone) {
    if (test::In_Child(test::Enter_Namespace_Of_Root_Alone, [] { return 0; }) != 0)
        GTEST_SKIP() << "no user namespace can be made here";
    const std::string named_reader =
        test::Raw_Access_List({{0x01, 6}, {0x02, 4, 4321}, {0x04, 0}, {0x10, 4}, {0x20, 0}});
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    ASSERT_EQ(Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd").exit_code, 1);
    if (setxattr((out + ".report.txt").c_str(), "system.posix_acl_access", named_reader.data(), named_reader.size(),
                 0) != 0)
        GTEST_SKIP() << "the file system of the temporary folder takes no access lists: " << std::strerror(errno);
    const bool user_attributes = setxattr((out + ".report.txt").c_str(), "user.varek.origin", "shared", 6, 0) == 0;

    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd",
                                   [] { test::Enter_Namespace_Of_Root_Alone(); });
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
    // The console names what was not given, with the system's reason.
    const std::string said = "varek: the attribute system.posix_acl_access of the earlier " + out +
                             ".report.txt could not be given to the new one: ";
    const std::size_t at = r.err.find(said);
    EXPECT_NE(at, std::string::npos) << r.err;
    if (at != std::string::npos) {
        EXPECT_NE(r.err.find("; the new one is its owner's alone\n", at), std::string::npos) << r.err;
    }
    struct stat report {};
    ASSERT_EQ(stat((out + ".report.txt").c_str(), &report), 0);
    EXPECT_EQ(report.st_mode & 07777, 0600u);
    EXPECT_EQ(Attribute(out + ".report.txt", "system.posix_acl_access"), "(none)");
    if (user_attributes) {
        EXPECT_EQ(Attribute(out + ".report.txt", "user.varek.origin"), "shared");
    }
}

// In a folder that two users may write, a file that another user put under the name of a
// report (mode 0666, an access list that lets a user of theirs read and write it) gives the
// new report nothing: it is the caller's, with the mode the umask gives a new file and no
// list. The caller's own output made private stays private.
TEST_F(Host_Run, AnotherUsersFileUnderAnOutputsNameGivesTheNewOneNothing) {
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    const auto umask_022 = [] { ::umask(022); };
    ASSERT_EQ(Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022).exit_code, 1);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(dir_ + "/out", fs::perms::all);
    ASSERT_EQ(chmod((out + ".plot.txt").c_str(), 0600), 0);
    ASSERT_TRUE(fs::remove(out + ".report.txt"));
    const std::string their_list =
        test::Raw_Access_List({{0x01, 6}, {0x02, 6, 1001}, {0x04, 6}, {0x10, 6}, {0x20, 6}});
    const int planted = test::In_Child_As_Another_User([&out, &their_list] {
        test::Write_Text_File(out + ".report.txt", "planted\n");
        if (chmod((out + ".report.txt").c_str(), 0666) != 0) return 1;
        return setxattr((out + ".report.txt").c_str(), "system.posix_acl_access", their_list.data(),
                        their_list.size(), 0) == 0 ? 0 : 2;
    });
    if (planted < 0) GTEST_SKIP() << "the test cannot run as another user";
    ASSERT_NE(planted, 1);

    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_FALSE(Has(r.err, "the attribute")) << r.err;
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
    struct stat report {}, plot {};
    ASSERT_EQ(stat((out + ".report.txt").c_str(), &report), 0);
    ASSERT_EQ(stat((out + ".plot.txt").c_str(), &plot), 0);
    EXPECT_EQ(report.st_uid, geteuid());
    EXPECT_EQ(report.st_mode & 07777, 0644u);
    EXPECT_EQ(Attribute(out + ".report.txt", "system.posix_acl_access"), "(none)");
    EXPECT_EQ(plot.st_mode & 07777, 0600u);
    if (planted == 2) GTEST_SKIP() << "the file system of the temporary folder takes no access lists";
}

// In a folder that two users may write (here with the sticky bit, as a shared scratch folder
// has it), a hard link that another user put under the name of an output, to a file of the
// caller's that they may write (mode 0666, or an access list entry of theirs), gives the new
// output nothing: it has the mode the umask gives a new file and no list, and the linked file
// keeps its contents and what it had. The caller's own earlier output, the one name of its
// file, still passes its mode on.
TEST_F(Host_Run, AHardLinkAnotherUserPutUnderAnOutputsNameGivesTheNewOneNothing) {
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    const std::string out = dir_ + "/out/bare";
    const auto umask_022 = [] { ::umask(022); };
    ASSERT_EQ(Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022).exit_code, 1);
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(dir_ + "/out", fs::perms::all | fs::perms::sticky_bit);
    const std::string scratch = dir_ + "/out/scratch.txt", listed = dir_ + "/out/listed.txt";
    test::Write_Text_File(scratch, "scratch\n");
    ASSERT_EQ(chmod(scratch.c_str(), 0666), 0);
    test::Write_Text_File(listed, "listed\n");
    ASSERT_EQ(chmod(listed.c_str(), 0600), 0);
    const std::string lets_them_write =
        test::Raw_Access_List({{0x01, 6}, {0x02, 6, test::k_Another_User}, {0x04, 0}, {0x10, 6}, {0x20, 0}});
    const bool lists = setxattr(listed.c_str(), "system.posix_acl_access", lets_them_write.data(),
                                lets_them_write.size(), 0) == 0;
    ASSERT_TRUE(fs::remove(out + ".report.txt"));
    ASSERT_TRUE(fs::remove(out + ".plot.txt"));
    ASSERT_EQ(chmod((out + ".messages.txt").c_str(), 0600), 0);
    const int planted = test::In_Child_As_Another_User([&] {
        if (link(scratch.c_str(), (out + ".report.txt").c_str()) != 0) return 1;
        return !lists || link(listed.c_str(), (out + ".plot.txt").c_str()) == 0 ? 0 : 2;
    });
    if (planted < 0) GTEST_SKIP() << "the test cannot run as another user";
    ASSERT_EQ(planted, 0);

    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bare.inp"}, dir_ + "/cwd", umask_022);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    EXPECT_FALSE(Has(r.err, "the attribute")) << r.err;
    EXPECT_TRUE(Has(test::Read_File(out + ".report.txt"), "INP00099"));
    const std::pair<const char*, mode_t> expected[] = {
        {".report.txt", 0644}, {".plot.txt", 0644}, {".messages.txt", 0600}};
    for (const auto& [suffix, mode] : expected) {
        struct stat now {};
        ASSERT_EQ(stat((out + suffix).c_str(), &now), 0);
        EXPECT_EQ(now.st_uid, geteuid()) << suffix;
        EXPECT_EQ(now.st_nlink, 1u) << suffix;
        EXPECT_EQ(now.st_mode & 07777, mode) << suffix;
        EXPECT_EQ(Attribute(out + suffix, "system.posix_acl_access"), "(none)") << suffix;
    }
    struct stat linked {};
    ASSERT_EQ(stat(scratch.c_str(), &linked), 0);
    EXPECT_EQ(linked.st_mode & 07777, 0666u);
    EXPECT_EQ(test::Read_File(scratch), "scratch\n");
    if (!lists) GTEST_SKIP() << "the file system of the temporary folder takes no access lists";
    EXPECT_EQ(test::Read_File(listed), "listed\n");
    EXPECT_EQ(Attribute(listed, "system.posix_acl_access"), lets_them_write);
}

// Every entry of a folder (hidden ones too) with the contents of its files.
std::map<std::string, std::string> Folder_Contents(const std::string& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& e : fs::directory_iterator(dir))
        contents[e.path().filename().string()] = e.is_regular_file() ? test::Read_File(e.path().string()) : "(folder)";
    return contents;
}

const std::string k_Example = std::string(VAREK_SOURCE_DIR) + "/examples/example.inp";

// The engine writes into the private folder, whose files here cannot grow beyond 16 KiB:
// the run ends with runtime error 18 naming the file (the limit's signal does not end the
// host), and the output folder keeps the earlier run's files untouched, with nothing else.
TEST_F(Host_Run, OutputThatCannotBeWrittenLeavesTheEarlierOutputs) {
    const std::string out = dir_ + "/out";
    ASSERT_EQ(Run_Host({"-o", out, k_Example}, dir_ + "/cwd").exit_code, 0);
    const auto earlier = Folder_Contents(out);

    const Host_Result r = Run_Host({"-o", out, k_Example}, dir_ + "/cwd", [] { Limit_File_Size(16384); });
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(Has(r.err, "**** Runtime Error No. 18 ****")) << r.err;
    EXPECT_TRUE(Has(r.err, "could not be written completely:\n          \"example.plot.txt\"\n          File too large.\n"))
        << r.err;
    EXPECT_TRUE(Has(r.err, "\nvarek: " + k_Example +
                               ": runtime error 18 (an output file could not be written): nothing was delivered; the "
                               "earlier outputs of example in " + out + " are kept\n"))
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Folder_Contents(out), earlier);
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// A file that cannot be put into the output folder (here a folder stands in the way of
// the plot data) leaves every earlier output, and no temporary file, behind.
TEST_F(Host_Run, OutputThatCannotBeDeliveredLeavesTheEarlierOutputs) {
    const std::string out = dir_ + "/out";
    fs::create_directories(out + "/example.plot.txt");
    test::Write_Text_File(out + "/example.report.txt", "earlier report\n");
    const auto earlier = Folder_Contents(out);
    const Host_Result r = Run_Host({"-o", out, k_Example}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "varek: cannot write " + out + "/example.plot.txt: Is a directory\nvarek: " + k_Example +
                         ": ended normally, but nothing was delivered; the earlier outputs of example in " + out +
                         " are kept\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(Folder_Contents(out), earlier);
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// A full file system of its own for the outputs (where one can be mounted): the second
// run finds no room for its files, names the file and keeps the first run's.
TEST_F(Host_Run, FullFileSystemKeepsTheEarlierOutputs) {
    const std::string disk = dir_ + "/disk";
    fs::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
    const std::string out = disk + "/out";
    const Host_Result first = Run_Host({"-o", out, k_Example}, dir_ + "/cwd");
    EXPECT_EQ(first.exit_code, 0) << first.err;
    const auto earlier = Folder_Contents(out);
    EXPECT_EQ(earlier.size(), 3u);
    {  // fill what is left but for room for the engine's file-name lists
        std::FILE* filler = std::fopen((disk + "/filler").c_str(), "wb");
        const std::string block(4096, 'x');
        while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {}
        if (filler != nullptr) std::fclose(filler);
        fs::resize_file(disk + "/filler", fs::file_size(disk + "/filler") - 16384);
    }
    const Host_Result r = Run_Host({"-o", out, k_Example}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(Has(r.err, "**** Runtime Error No. 18 ****")) << r.err;
    EXPECT_TRUE(Has(r.err, "No space left on device.\n")) << r.err;
    EXPECT_TRUE(Has(r.err, "nothing was delivered; the earlier outputs of example in " + out + " are kept\n"))
        << r.err;
    EXPECT_EQ(Folder_Contents(out), earlier);
    {  // no room left even for the file-name lists
        std::FILE* filler = std::fopen((disk + "/filler").c_str(), "ab");
        while (filler != nullptr && std::fputc('x', filler) != EOF && std::fflush(filler) == 0) {}
        if (filler != nullptr) std::fclose(filler);
    }
    const Host_Result full = Run_Host({"-o", out, k_Example}, dir_ + "/cwd");
    EXPECT_EQ(full.exit_code, 1);
    EXPECT_TRUE(Has(full.err, "varek: cannot prepare the private folder " + out + "/.varek-")) << full.err;
    EXPECT_TRUE(Has(full.err, ": No space left on device\n")) << full.err;
    EXPECT_TRUE(Has(full.err, "nothing was delivered; the earlier outputs of example in " + out + " are kept\n"))
        << full.err;
    EXPECT_EQ(Folder_Contents(out), earlier);
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// Runs that write the same stem into one folder at the same time each deliver whole
// files: every report is one run's complete report.
TEST_F(Host_Run, RunsOnTheSameStemAtOnceLeaveWholeFiles) {
    const std::string out = dir_ + "/out";
    std::vector<pid_t> runs;
    for (int k = 0; k < 4; ++k)
        runs.push_back(Start_Host({"-o", out, k_Example}, dir_ + "/cwd", dir_ + "/cwd/.out-" + std::to_string(k),
                                  dir_ + "/cwd/.err-" + std::to_string(k)));
    for (pid_t pid : runs) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    const std::string report = test::Read_File(out + "/example.report.txt");
    EXPECT_EQ(report.find('\0'), std::string::npos);
    for (const char* once : {"Summary of Pile-head Responses", "The analysis ended normally."}) {
        EXPECT_NE(report.find(once), std::string::npos) << once;
        EXPECT_EQ(report.find(once), report.rfind(once)) << once;
    }
    EXPECT_EQ(Folder_Contents(out).size(), 3u);  // no temporary file left
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// Paths are taken as the file system resolves them: "link/../x.inp" is the x.inp beside
// the link's target, not the one beside the link. An input named through a link of its
// own keeps the link's name and folder for its outputs.
TEST_F(Host_Run, PathsAreResolvedThroughTheirLinks) {
    fs::create_directories(dir_ + "/real/sub");
    fs::create_directory_symlink("real/sub", dir_ + "/link");
    fs::copy_file(k_Example, dir_ + "/real/x.inp");
    test::Write_Text_File(dir_ + "/x.inp", "");  // what a textual ".." would pick
    fs::create_symlink("real/x.inp", dir_ + "/alias.inp");

    const Host_Result r = Run_Host({"../link/../x.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    EXPECT_TRUE(Has(r.out, "wrote " + fs::canonical(dir_).string() + "/real/x.report.txt\n")) << r.out;
    EXPECT_FALSE(fs::exists(dir_ + "/x.report.txt"));

    const Host_Result o = Run_Host({"-o", "../link/../out", "../alias.inp"}, dir_ + "/cwd");
    EXPECT_EQ(o.exit_code, 0) << o.out << o.err;
    EXPECT_TRUE(fs::exists(dir_ + "/real/out/alias.report.txt"));
    EXPECT_FALSE(fs::exists(dir_ + "/out"));
}

// A host that a test holds where it needs it, by means that do not depend on the machine's
// speed: first at the output folder's lock, which the test takes before the host starts, then
// in the engine, which waits for its input on a pipe that the test writes.
struct Held_Host {
    pid_t pid = -1;
    int folder = -1;  // the output folder, whose lock the test takes and gives
    int err = -1;     // the read end of the host's standard error
    int input = -1;   // the write end of the pipe that the engine reads as its input
    std::string input_path;
};

// What the host writes on its standard error (`fd`) up to the end of `text`, or up to the
// stream's end (the host ended) when the text never comes.
std::string Read_Until(int fd, const std::string& text) {
    std::string got;
    while (got.size() < text.size() || got.compare(got.size() - text.size(), text.size(), text) != 0) {
        char c = 0;
        const ssize_t n = read(fd, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got.push_back(c);
    }
    return got;
}

std::string Waiting_Line(const std::string& out) {
    return "varek: waiting for another run delivering into " + out + "\n";
}

// Starts the host on `input_text` (as dir/example.inp) into dir/out while the test holds the
// folder's lock, and returns once the host has said that it waits for the folder: it has read
// its input's first line and is held before it makes its private folder. `in_child` runs in
// the child just before the host starts.
Held_Host Start_Host_Held_At_The_Start(const std::string& dir, const std::string& input_text,
                                       const std::function<void()>& in_child = {}) {
    Held_Host h;
    const std::string out = dir + "/out";
    fs::create_directories(out);
    h.folder = open(out.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(flock(h.folder, LOCK_EX), 0);
    h.input_path = dir + "/example.inp";
    fs::remove(h.input_path);
    test::Write_Text_File(h.input_path, input_text);
    int err[2];
    if (pipe2(err, O_CLOEXEC) != 0) return h;
    h.pid = Start_Host({"-o", out, h.input_path}, dir + "/cwd", dir + "/cwd/.host-stdout", "", err[1], [&in_child] {
        const struct rlimit no_core {0, 0};  // a stop by SIGQUIT dumps no core
        setrlimit(RLIMIT_CORE, &no_core);
        if (in_child) in_child();
    });
    close(err[1]);
    h.err = err[0];
    EXPECT_EQ(Read_Until(h.err, Waiting_Line(out)), Waiting_Line(out));
    return h;
}

// Lets a host held at the start go on into the engine, and holds it there: its input is a
// pipe by now, and the test's open of the writing end returns once the engine has opened it
// to read. The host has made its private folder and given the folder's lock back. (A host
// that ended before it opened its input would leave the open waiting: CTest's time limit
// ends such a test.)
void Let_Into_The_Engine(Held_Host& h) {
    const std::string pipe_path = h.input_path + ".pipe";
    ASSERT_EQ(mkfifo(pipe_path.c_str(), 0600), 0);
    ASSERT_EQ(rename(pipe_path.c_str(), h.input_path.c_str()), 0);
    ASSERT_EQ(flock(h.folder, LOCK_UN), 0);
    h.input = open(h.input_path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(h.input, 0) << std::strerror(errno);
}

// Gives a host held in the engine its input: it runs on to its delivery.
void Write_Input(Held_Host& h, const std::string& text) {
    struct sigaction ignore {}, kept {};  // a host that ended closes the pipe: the test goes on
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &kept);
    EXPECT_EQ(write(h.input, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    sigaction(SIGPIPE, &kept, nullptr);
    close(h.input);
    h.input = -1;
}

// Ends the test's hold on the host, once it has been sent what should end it, and returns
// how it ended. The signal is pending by then, and the host acts on it before anything else:
// a host that it did not end runs on (its input ends, the folder is free) and ends by itself,
// so that the test fails instead of waiting.
int End_Held_Host(Held_Host& h) {
    if (h.input >= 0) close(h.input);
    if (h.folder >= 0) close(h.folder);
    h.input = h.folder = -1;
    char rest[256];  // what the host writes to its end, so that no full pipe holds it
    for (ssize_t n = 0; (n = read(h.err, rest, sizeof rest)) != 0;)
        if (n < 0 && errno != EINTR) break;
    close(h.err);
    int status = 0;
    waitpid(h.pid, &status, 0);
    return status;
}

// A run stopped by any signal that ends a process removes its private folder and ends by
// that signal: the output folder holds nothing of it, and neither does any other.
TEST_F(Host_Run, StopSignalRemovesThePrivateFolder) {
    const std::string example = test::Read_File(k_Example);
    for (int signal_number : k_Stop_Signals) {
        Held_Host h = Start_Host_Held_At_The_Start(dir_, example);
        ASSERT_GT(h.pid, 0);
        Let_Into_The_Engine(h);
        EXPECT_EQ(Folder_Contents(dir_ + "/out").size(), 1u) << signal_number;  // the private folder
        kill(h.pid, signal_number);
        const int status = End_Held_Host(h);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number << " " << status;
        EXPECT_TRUE(Folder_Contents(dir_ + "/out").empty()) << signal_number;
        EXPECT_TRUE(fs::is_empty(dir_ + "/tmp")) << signal_number;
    }
}

// A stop signal that the run's caller ignores (nohup, or a shell that starts a background
// job without job control) stays ignored: the run goes on until a signal that is not.
TEST_F(Host_Run, StopSignalTheCallerIgnoresStaysIgnored) {
    Held_Host h = Start_Host_Held_At_The_Start(dir_, test::Read_File(k_Example), [] { signal(SIGINT, SIG_IGN); });
    ASSERT_GT(h.pid, 0);
    Let_Into_The_Engine(h);
    kill(h.pid, SIGINT);
    kill(h.pid, SIGTERM);
    const int status = End_Held_Host(h);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    EXPECT_TRUE(Folder_Contents(dir_ + "/out").empty());
}

// A killed run cannot clean up: the next run into the folder removes what it left, and
// the staged copies an earlier version of the host left, but not the private folder of a
// run that is alive (here one this test holds).
TEST_F(Host_Run, NextRunRemovesWhatKilledRunsLeft) {
    Held_Host h = Start_Host_Held_At_The_Start(dir_, test::Read_File(k_Example));
    ASSERT_GT(h.pid, 0);
    Let_Into_The_Engine(h);
    kill(h.pid, SIGKILL);
    End_Held_Host(h);
    const std::string out = dir_ + "/out";
    ASSERT_EQ(Folder_Contents(out).size(), 1u);  // the killed run's private folder
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const std::string staged = out + "/.example.report.txt.varek-" + std::to_string(ended) + "-1";
    test::Write_Text_File(staged, "staged by a killed run\n");
    const std::string alive = out + "/.varek-" + std::to_string(getpid()) + "-Alive1";
    fs::create_directory(alive);
    test::Write_Text_File(alive + "/example.report.txt", "a living run's report\n");
    const int alive_fd = open(alive.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(flock(alive_fd, LOCK_EX), 0);

    const Host_Result r = Run_Host({"-o", out, k_Example}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 0) << r.out << r.err;
    close(alive_fd);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(out)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{fs::path(alive).filename().string(), "example.messages.txt",
                                               "example.plot.txt", "example.report.txt"}));
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

// A run that waits for the folder says so; a stop while it waits ends it at once, before
// it delivers anything: the earlier outputs stay, and nothing of the run. It waits at the
// start (for the folder to make its private folder in) and before it delivers: the test
// holds it in the engine, takes the folder's lock there and then gives it its input.
TEST_F(Host_Run, StopWhileWaitingForTheFolderEndsTheRunAndKeepsTheEarlierOutputs) {
    const std::string out = dir_ + "/out";
    ASSERT_EQ(Run_Host({"-o", out, k_Example}, dir_ + "/cwd").exit_code, 0);
    const auto earlier = Folder_Contents(out);
    const std::string example = test::Read_File(k_Example);
    for (const bool at_start : {true, false}) {
        for (int signal_number : {SIGINT, SIGTERM}) {
            Held_Host h = Start_Host_Held_At_The_Start(dir_, example);
            ASSERT_GT(h.pid, 0);
            if (!at_start) {
                Let_Into_The_Engine(h);
                ASSERT_EQ(flock(h.folder, LOCK_EX | LOCK_NB), 0) << "the run still holds the folder";
                Write_Input(h, example);
                EXPECT_EQ(Read_Until(h.err, Waiting_Line(out)), Waiting_Line(out));
            }
            kill(h.pid, signal_number);
            const int status = End_Held_Host(h);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << signal_number << " " << status;
            EXPECT_EQ(Folder_Contents(out), earlier) << at_start << " " << signal_number;
        }
    }
    EXPECT_TRUE(fs::is_empty(dir_ + "/tmp"));
}

TEST_F(Host_Run, OutputsDefaultToTheInputsFolder) {
    fs::create_directory(dir_ + "/job");
    test::Write_Text_File(dir_ + "/job/case.v1.inp", k_Bare_Input);
    const Host_Result r = Run_Host({"--decimal-comma", "../job/case.v1.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_TRUE(fs::exists(dir_ + "/job/case.v1.report.txt"));
    EXPECT_TRUE(fs::exists(dir_ + "/job/case.v1.messages.txt"));
    EXPECT_FALSE(Names_Files_Anywhere());
}

TEST_F(Host_Run, UsageErrorsExitWithTwo) {
    test::Write_Text_File(dir_ + "/a.inp", k_Bare_Input);
    test::Write_Text_File(dir_ + "/not-a-folder", "");
    std::string deep = dir_;
    while (deep.size() < 260) deep += "/folder-with-a-long-name";
    fs::create_directories(deep);
    test::Write_Text_File(deep + "/b.inp", k_Bare_Input);
    const std::string long_name(300, 'n');  // longer than a name may be on any file system here

    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{dir_ + "/missing.inp"}, "cannot read input file " + dir_ + "/missing.inp: No such file or directory\n"},
        {{dir_ + "/no-folder/a.inp"},
         "cannot read input file " + dir_ + "/no-folder/a.inp: No such file or directory\n"},
        {{dir_}, "cannot read input file " + dir_ + ": Is a directory\n"},
        {{}, "no input file given"},
        {{dir_ + "/a.inp", dir_ + "/a.inp"}, "more than one input file"},
        {{"--fast", dir_ + "/a.inp"}, "unknown option --fast"},
        {{dir_ + "/a.inp", "-o"}, "option -o needs a folder"},
        // The system's reason, for root too.
        {{"-o", dir_ + "/not-a-folder", dir_ + "/a.inp"},
         "cannot write into folder " + dir_ + "/not-a-folder: Not a directory\n"},
        {{"-o", dir_ + "/not-a-folder/out", dir_ + "/a.inp"},
         "cannot write into folder " + dir_ + "/not-a-folder/out: Not a directory\n"},
        {{"-o", dir_ + "/" + long_name, dir_ + "/a.inp"},
         "cannot write into folder " + dir_ + "/" + long_name + ": File name too long\n"},
        {{deep + "/b.inp"}, "path longer than 256 characters"},
    };
    for (const Case& c : cases) {
        const Host_Result r = Run_Host(c.args, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2) << c.message;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_TRUE(Has(r.err, "usage: varek")) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir_ + "/a.report.txt"));
    // A folder without write permission stops only a user who is bound by permissions.
    if (geteuid() != 0) {
        fs::create_directory(dir_ + "/read-only");
        fs::permissions(dir_ + "/read-only", fs::perms::owner_read | fs::perms::owner_exec);
        const Host_Result r = Run_Host({"-o", dir_ + "/read-only", dir_ + "/a.inp"}, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_TRUE(Has(r.err, "cannot write into folder " + dir_ + "/read-only: Permission denied\n")) << r.err;
        fs::permissions(dir_ + "/read-only", fs::perms::owner_all);
    }
}

// Whatever the host prints of a name or an argument given to it shows a control character
// by name, a character beyond ASCII by code point and a stray byte by value: an escape
// sequence in a file name does not reach the terminal. A path with a control character
// other than a tab, which the engine would refuse as a corrupted name, is refused first.
TEST_F(Host_Run, NamesAndArgumentsAreShownByTheirCharacters) {
    test::Write_Text_File(dir_ + "/bare.inp", k_Bare_Input);
    test::Write_Text_File(dir_ + "/a\x1b[2Jb.inp", k_Bare_Input);
    test::Write_Text_File(dir_ + "/file\x7f", "");
    test::Write_Text_File(dir_ + "/notes\xc2\xa0.inp", "Shaft 3\nVAREKP9\n");
    test::Write_Text_File(dir_ + "/blank\xf0\x9f\x98\x80.inp", "\n\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;  // on the standard error stream
    };
    const Case cases[] = {
        {{"--fast\x1b[2J\x07", dir_ + "/bare.inp"}, "varek: unknown option --fast<ESC>[2J<BEL>\nusage: varek"},
        {{dir_ + "/a\x1b[2Jb.inp"}, "varek: path holds the control character <ESC>: " + dir_ + "/a<ESC>[2Jb.inp\n"},
        {{dir_ + "/missing\x07\xe9.inp"},
         "varek: cannot read input file " + dir_ + "/missing<BEL><0xE9>.inp: No such file or directory\n"},
        {{"-o", dir_ + "/file\x7f", dir_ + "/bare.inp"},
         "varek: cannot write into folder " + dir_ + "/file<DEL>: Not a directory\n"},
        {{dir_ + "/notes\xc2\xa0.inp"},
         "varek: " + dir_ + "/notes<U+00A0>.inp is not an input file: its first item must be \"VAREKP9\"\n"},
        {{dir_ + "/blank\xf0\x9f\x98\x80.inp"},
         "varek: " + dir_ + "/blank<U+1F600>.inp is not an input file: it holds only blank lines"},
    };
    const auto raw = [](const std::string& text) {
        for (const char c : text)
            if (c != '\n' && (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) >= 127)) return true;
        return false;
    };
    for (const Case& c : cases) {
        const Host_Result r = Run_Host(c.args, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2) << c.message;
        EXPECT_TRUE(Has(r.err, c.message)) << r.err;
        EXPECT_FALSE(raw(r.err)) << r.err;
        EXPECT_EQ(r.out, "");
    }
    // A run into a folder whose name holds an escape sequence, of an input named with a
    // DEL, a no-break space and a 4-byte character: the files keep their names, the
    // console shows them by their characters.
    const std::string stem = "pile\x7f\xc2\xa0\xf0\x9f\x98\x80", folder = dir_ + "/out\x1b]0;t\x07";
    test::Write_Text_File(dir_ + "/" + stem + ".inp",
                          test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp"));
    const Host_Result r = Run_Host({"-o", folder, dir_ + "/" + stem + ".inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string shown_stem = "pile<DEL><U+00A0><U+1F600>", shown_folder = dir_ + "/out<ESC>]0;t<BEL>";
    EXPECT_TRUE(Has(r.out, "wrote " + shown_folder + "/" + shown_stem + ".report.txt\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "varek: " + dir_ + "/" + shown_stem + ".inp: ended normally\n")) << r.out;
    EXPECT_FALSE(raw(r.out)) << r.out;
    EXPECT_TRUE(fs::exists(folder + "/" + stem + ".report.txt"));
    EXPECT_FALSE(Names_Files_Anywhere());
}

// An input whose read fails (an I/O error of the device; here the process's own memory
// at address 0, which no process maps) is refused with the system's reason, as one that
// cannot be opened, and not taken for a file of blank lines.
TEST_F(Host_Run, InputWhoseReadFailsNamesTheReason) {
    const int fd = open("/proc/self/mem", O_RDONLY);
    char byte = 0;
    const bool fails = fd >= 0 && read(fd, &byte, 1) < 0 && errno == EIO;
    if (fd >= 0) close(fd);
    if (!fails) GTEST_SKIP() << "/proc/self/mem gives no read error here";
    const Host_Result r = Run_Host({"-o", dir_ + "/out", "/proc/self/mem"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, "varek: cannot read input file /proc/self/mem: Input/output error\n"
                     "usage: varek [--decimal-comma] [-o DIR] [--] INPUT\n");
    EXPECT_FALSE(fs::exists(dir_ + "/out/mem.report.txt"));
}

// A file without any item, empty or of blank lines only, of any length, is no input: the
// host says so and writes nothing, as for any file whose first item is not "VAREKP9".
TEST_F(Host_Run, EmptyAndBlankFilesEndAlike) {
    struct Case {
        const char* name;
        std::string text;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "it is empty"},
        {"blank", "\n   \n\t\r\n\n", "it holds only blank lines"},
        {"long", std::string(2 << 20, '\n'), "it holds only blank lines"},  // longer than any first look
    };
    for (const Case& c : cases) {
        const std::string input = dir_ + "/" + c.name + ".inp";
        test::Write_Text_File(input, c.text);
        const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd");
        EXPECT_EQ(r.exit_code, 2) << c.name;
        EXPECT_EQ(r.err, "varek: " + input + " is not an input file: " + c.why + " (no \"VAREKP9\")\n") << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_FALSE(fs::exists(dir_ + "/out/" + c.name + ".report.txt")) << c.name;
    }
    EXPECT_FALSE(Names_Files_Anywhere());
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

// A file saved with a byte-order mark reads, for the engine, as one whose first item is not
// "VAREKP9"; the host says what is in the way, and refuses it as any other such file.
TEST_F(Host_Run, ByteOrderMarkBeforeTheFirstItemIsNamed) {
    const std::string example = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    test::Write_Text_File(dir_ + "/bom.inp", "\xEF\xBB\xBF" + example);
    const Host_Result r = Run_Host({"-o", dir_ + "/out", dir_ + "/bom.inp"}, dir_ + "/cwd");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_EQ(r.err, "varek: " + dir_ + "/bom.inp is not read as an input file: it starts with a UTF-8 byte-order "
                     "mark (bytes EF BB BF) before \"VAREKP9\"; save it without the byte-order mark\n");
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir_ + "/out/bom.report.txt"));
    // A mark before anything else is no input file either, and the usual words say so.
    test::Write_Text_File(dir_ + "/notes.inp", "\xEF\xBB\xBFShaft 3\nVAREKP9\n");
    const Host_Result other = Run_Host({"-o", dir_ + "/out", dir_ + "/notes.inp"}, dir_ + "/cwd");
    EXPECT_EQ(other.exit_code, 2);
    EXPECT_EQ(other.err, "varek: " + dir_ + "/notes.inp is not an input file: its first item must be \"VAREKP9\"\n");
    EXPECT_FALSE(Names_Files_Anywhere());
}

// A run that an input or runtime error ended: its status line on the standard error
// stream, followed by the error's own block, from the run-message file, or from the report
// for an error written only there; the standard output names only the files delivered.
TEST_F(Host_Run, FailedRunPrintsItsStatusAndErrorBlockOnStandardError) {
    const auto edit = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const auto with = [&edit](const char* file, const std::string& from, const std::string& to) {
        return edit(test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + file), from, to);
    };
    struct Case {
        std::string name, text, status, block;
    };
    // The warnings of the reading come before the error's block: lines ignored that left an
    // option without its value. Ten at most, and how many more the run messages hold. They
    // are shown at a normal end too.
    const auto ignored = [](const std::string& line, int number, const std::string& hint = "") {
        return "**** Warning - Possible Input Data Error ****\nOption line not recognised and ignored: \"" + line +
               "\" (line " + std::to_string(number) + " of the input file)" + hint + "\n\n";
    };
    const std::string error_81 =
        "***** Input Data Error No. 81 *****\n\n"
        "Problem: Input value for iterations limit = 0 and is less than 30 iteractions\n"
        "Solution:  Correct input value to be between 30 and 1000 iterations.\n";
    std::string stray_lines, eleven_warnings;
    for (int k = 1; k <= 11; ++k) {
        stray_lines += "stray " + std::to_string(k) + "\n";
        if (k <= 10) eleven_warnings += ignored("stray " + std::to_string(k), 14 + k);
    }
    const Case cases[] = {
        {"misspelt", with("example.inp", "IterationsLimit\n100\n", "IterationLimit\n200\n"), "input error 81",
         ignored("IterationLimit", 15, "; \"IterationsLimit\" is probably meant") +
             ignored("200", 16, "; it is probably the value of line 15") + error_81},
        // A decimal comma cut the tolerance to 0: the warning, then the error that names it again.
        {"comma", with("example.inp", "ConvergenceTolerance\n0.00001\n", "ConvergenceTolerance\n0,00001\n"),
         "input error 65",
         "**** Warning - Possible Input Data Error ****\n"
         "\"0,00001\" was read as 0 and the rest of line 20 was not read; "
         "write a number with a decimal point and without thousands separators.\n\n"
         "**** Input Data Error No. 65 ****\n\n"
         "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"
         "The recommended value for convergence tolerance is 0.00001 inches.\n"
         "\"0,00001\" was read as 0 and the rest of line 20 was not read; "
         "write a number with a decimal point and without thousands separators.\n"},
        {"strays", with("example.inp", "IterationsLimit\n100\n", stray_lines), "input error 81",
         eleven_warnings + "(and 1 more warning of the reading in the run messages)\n\n" + error_81},
        {"option", with("example.inp", "Loading STATIC\n", "Loading CYCLC\n"), "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  The option line \"Loading CYCLC\" (line 12 of the input file) is not a form the reader takes.\n"
         "Solution: Write it as \"Loading STATIC\" or \"Loading CYCLIC\" (one blank between the words, in this case).\n"},
        // The file ended: the message, and no line of the file after it.
        {"ended", with("example.inp", "2 10\nEND\n", "2 10\n"), "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  The input data file ended before the line END was read.\n"
         "Solution: Correct the input data file.\n"},
        {"keyword", with("example.inp", "SOIL LAYERS\n", "SOIL LAYER\n"), "input error 99",
         "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\nSOIL LAYER\n\n"
         "It is line 40 of the input file.\n"
         "\"SOIL LAYERS\" is probably meant: write it exactly so, in this case, one blank between words.\n"},
        // Error 81 writes its block on the report only.
        {"iterations", with("example.inp", "IterationsLimit\n100\n", "IterationsLimit\n1001\n"), "input error 81",
         "***** Input Data Error No. 81 *****\n\n"
         "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"
         "Solution:  Correct input value to be between 30 and 1000 iterations.\n"},
        {"unclosed", with("example.inp", "END OPTIONS\n", ""), "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  The OPTIONS block that begins on line 8 has no line \"END OPTIONS\": the block \"SECTIONS\" "
         "begins on line 24.\n"
         "Solution: Add the line \"END OPTIONS\" after the last option line, before line 24.\n"},
        {"rebar", with("sand_drilled_shaft.inp", "Rebar Arrangement Not Same As Section Above\n", ""),
         "input error 95",
         "INPUT ERROR - Unrecognized command for rebar continuation from section above option\n\n"
         "**** Input Data Error No. 95 ****\n\n"
         "Problem:  Line 36 of the input file, \"Rebar in circle\", is not the line that begins the bars of section "
         "1.\n"
         "Solution: Write \"Rebar Arrangement Not Same As Section Above\" (or \"Rebar Arrangement Same As Section "
         "Above\", or \"No rebar\") on this line, before the pattern line such as \"Rebar in circle\".\n"},
        {"strands", with("prestressed_pile.inp", "Autoposition strands\n", "Autoposition Strands\n"),
         "input error 95",
         "INPUT ERROR - Unrecognized input for strand no. 0\n\n"
         "**** Input Data Error No. 95 ****\n\n"
         "Problem:  Line 37 of the input file, \"Autoposition Strands\", is not the line that begins the strands of "
         "section 1.\n"
         "Solution: Write \"Autoposition strands\" or \"Manually-positioned strands\" on this line.\n"},
        // Refused before the echo, which would meet the infinite curvature of the point.
        {"stiffness", with("user_curves_pile.inp", "2.0e6\n2.9e11\n", "2.0e6\n0\n"), "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  Bending curve 1 of section 1 has at point 2 the bending stiffness 0.0000E+00, not a positive "
         "finite number.\n"
         "Solution: Correct the user-defined bending properties of the section.\n"},
        // Headed without a number: from the nearest line that speaks of the error.
        {"kmatrix",
         edit(with("fixed_head_stiffness_pushover.inp", "IterationsLimit\n500\n", "IterationsLimit\n30\n"),
              "0.025\n0.005\n", "25\n0.005\n"),
         "runtime error 45",
         "A computational error occurred when computing the pile-head stiffness matrix\n\nLoading step = 1\n"
         "Iteration Count = 31\n\nThe analysis has reached the iterations limit. Please increase the maximum "
         "iterations allowed and repeat the analysis.\n"},
        // A block on the report alone, closed by the run's end line only (no stop line).
        {"rebar43", with("us_drilled_shaft.inp", "\n12\n1\n1.128\n", "\n12\n4\n1.128\n"), "runtime error 43",
         "**** Runtime Error No. 43 ****\n\n"
         "Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
         "Solution: Correct pile geometry data.\n"},
        // The line that the block refuses is named on the report just above it.
        {"interaction", with("us_drilled_shaft.inp", "END OPTIONS\n", "ComputeInteraction YES\nACI\nEND OPTIONS\n"),
         "input error 99",
         "INPUT ERROR - Unrecognized command for interaction code option\n\n"
         "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
         "ComputeInteraction YES\n"},
        // The reading's warning explains a runtime error: a modulus cut by a thousands separator.
        {"modulus", with("example.inp", "\n29000000\n", "\n29,000,000\n"), "runtime error 9",
         "**** Warning - Possible Input Data Error ****\n"
         "\"29,000,000\" was read as 29 and the rest of line 31 was not read; write a number with a "
         "decimal point and without thousands separators.\n\n"
         "**** Runtime Error No. 9 ****\n\n"
         "An error in the analysis was detected by the program.\n\n"
         "Problem:  The computed deflection is larger than the specified excess deflection limit.\n"
         "          The computed deflection of the pile head is   2.8894E+03 in\n"
         "          The specified excess deflection limit is      1.0000E+02 in\n"
         "          This happened in load case 1.\n\n"
         "          This error may be due to overloading the pile or bad input data.\n\n"
         "Solution: Please check input values for pile loading and soil properties for accuracy\n\n"
         "          and/or increase the diameter and/or length of the pile if necessary.\n"},
        // A keyword line with a NUL or an escape sequence: shown whole, nothing raw.
        {"nul", with("example.inp", "SOIL LAYERS\n", std::string("SOIL\0LAYERS\n", 12)), "input error 99",
         "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
         "SOIL<NUL>LAYERS\n\n"
         "It is line 40 of the input file; a control character is shown by its name, as <NUL>.\n"
         "\"SOIL LAYERS\" is probably meant: write it exactly so, in this case, one blank between words.\n"},
        {"escape", with("example.inp", "SOIL LAYERS\n", "\x1b]0;title\x07\x1b[2JSOIL LAYERS\n"), "input error 99",
         "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
         "<ESC>]0;title<BEL><ESC>[2JSOIL LAYERS\n\n"
         "It is line 40 of the input file; a control character is shown by its name, as <ESC>.\n"},
        // A no-break space pasted between the digits of a number: shown by its code point.
        {"nbsp", with("example.inp", "\n29000000\n", "\n29000\xc2\xa0" "000\n"), "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  Item 1 of the data record on line 31 is not a valid number: \"29000<U+00A0>000\"\n"
         "          A character that is not ASCII is shown by its code point, as <U+00A0>; only blanks, tabs and "
         "commas separate items.\n"
         "Solution: Correct the input data file.\n\n29000<U+00A0>000\n"},
        {"sound", with("example.inp", "", ""), "ended normally", ""},
        // A normal end with warnings of the reading: they follow the status line, on the
        // standard error stream.
        {"thousands", with("example.inp", "\n1 1 10000 0 0 1\n", "\n1 1 10,000 0 0 1\n"),
         "ended with warnings (code -361)",
         "**** Warning - Possible Input Data Error ****\n"
         "\"10,000\" was read as the items 10 and 000, and the rest of line 47 was not read; write a number with "
         "a decimal point and without thousands separators.\n\n"},
        // A Piedmont layer whose records name two tests: shown as the reading's, not again as
        // a kind of the summary.
        {"piedmont",
         with("example.inp", "1 0 70\n50 300 0.02\n50 900 0.01\n", "12 0 70\n50 1 15 0 4000 0\n50 3 30 0 8000 0\n"),
         "ended with warnings (code -363)",
         "**** Warning - Possible Input Data Error ****\n"
         "Soil layer 1 (Piedmont residual soil) names the Standard Penetration Test (SPT) in its top record on line 43 "
         "and the Dilatometer Test (DMT) in its bottom record on line 44. It is analysed with the Dilatometer Test "
         "(DMT) at both ends: the dilatometer modulus 4000 at the top (line 43) and 8000 at the bottom (line 44).\n\n"},
        // A bottom plastic moment that is not analysed: also the reading's, shown once.
        {"plastic", with("example.inp", "11\n60\n3\n29000000\n", "12\n60\n300000\n300000\n3\n29000000\n3E6\n2E5\n"),
         "ended with warnings (code -364)",
         "**** Warning - Possible Input Data Error ****\n"
         "The plastic moment at the bottom of section 1, 2E5 on line 35 of the input file, is not the one analysed "
         "there: 3.0000E+06 in-lb, the plastic moment at its top, 3.0000E+06 in-lb, scaled by the elastic section "
         "modulus at its bottom.\n\n"},
        {"tolerence", with("example.inp", "0.00001\n", "0.00001\nConvergenceTolerence\n0.0001\n"),
         "ended with warnings (code -360)",
         ignored("ConvergenceTolerence", 21, "; \"ConvergenceTolerance\" is probably meant") +
             ignored("0.0001", 22, "; it is probably the value of line 21")},
    };
    for (const Case& c : cases) {
        const std::string input = dir_ + "/" + c.name + ".inp";
        test::Write_Text_File(input, c.text);
        const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd");
        const std::string status = "varek: " + input + ": " + c.status + "\n";
        EXPECT_TRUE(Has(r.out, "wrote " + dir_ + "/out/" + c.name + ".report.txt\n")) << r.out;
        if (c.status.find(" error ") == std::string::npos) {
            EXPECT_EQ(r.exit_code, 0) << c.name;
            EXPECT_TRUE(Has(r.out, status)) << r.out;
            EXPECT_EQ(r.err, c.block) << c.name;
        } else {
            EXPECT_EQ(r.exit_code, 1) << c.name;
            EXPECT_FALSE(Has(r.out, "varek:")) << r.out;
            EXPECT_EQ(r.err, status + c.block) << c.name;
        }
    }
    // The run messages end with the error; the warnings are only mentioned.
    const std::string messages = test::Read_File(dir_ + "/out/misspelt.messages.txt");
    EXPECT_TRUE(Has(messages, "\nThe analysis ended due to input error No. 81.\n")) << messages;
    EXPECT_TRUE(Has(messages, "\nThe analysis also reported one or more warning messages. See the output report file "
                              "for more details.\n"))
        << messages;
    EXPECT_FALSE(Has(messages, "ended with one or more warning messages")) << messages;
}

// The console's block of an error ends where the block ends: before the section the run
// writes after an error stored without a stop (the stiffness matrix's table after its
// runtime error 28, the distributed loads of an LRFD run that the buckling analysis writes
// after the push-over's runtime error 48, however long), at the stop line, at the run's end
// line. Each other kind of warning of
// the run follows the reading's warnings with its count and the first lines of its text;
// ten kinds at most, then how many more.
TEST_F(Host_Run, ErrorBlockEndsWhereItEndsAndEachKindOfWarningIsShown) {
    const auto with = [](const char* file, const std::string& from, const std::string& to) {
        std::string text = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/" + file);
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    const std::string causes =
        "Cause:    Most often the loads or the section sizes are far out of scale for the unit\n"
        "          system (for example \"Units SI\" over a file of US customary numbers), the pile\n"
        "          is loaded far beyond its capacity, or a concrete section is analysed with an\n"
        "          elastic stiffness it does not have (the line \"ComputeEIOnly NO\" left out).\n"
        "Solution: Check the numbers of the input against its unit system, then the loads, the\n"
        "          section and the options.\n";
    // Eleven kinds of warning from ten layers of out-of-range soil values.
    const std::string layers =
        "SOIL LAYERS\n10\n1 0 5\n50 2000 0.02\n50 2000 0.02\n3 5 10\n60 300 0.005 0\n60 300 0.005 0\n"
        "4 10 15\n60 300 0.005\n60 300 0.005\n5 15 20\n60 300 0.005 0\n60 300 0.005 0\n6 20 25\n60 15 0\n"
        "60 15 0\n7 25 30\n60 50 0\n60 50 0\n10 30 35\n60 50 1000 50 0.00001\n60 50 1000 50 0.00001\n"
        "11 35 40\n60 3000\n60 3000\n10 40 45\n60 2000 100000 50 0.001\n60 2000 100000 50 0.001\n8 45 70\n60\n"
        "60\n";
    const auto kind = [](const std::string& count, const std::string& text) {
        return "The following warning was reported " + count + ":\n" + text + "\n";
    };
    struct Case {
        std::string name, text, status, console;
    };
    const Case cases[] = {
        // Runtime error 28 of the stiffness matrix: not the empty matrix tables after it.
        {"kmatrix28", with("fixed_head_stiffness_pushover.inp", "ComputeEIOnly NO\n", ""), "runtime error 28",
         "**** Runtime Error No. 28 ****\n\n"
         "An error has occured in computing pile-head stiffness matrix.\n"
         "Either top deflection or the maximum change in deflection is not-a-number\n"
         "after iteration 1 in the pile-head stiffness computations.\n\n" + causes},
        // The push-over's stop, headed with the number the run stores (248); the buckling
        // analysis writes over a hundred lines after it, a title underlined by dashes first.
        {"pushover48",
         test::Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/sequence/lrfd_pushover_stop_buckling.inp"),
         "runtime error 48",
         "**** Runtime Error No. 248 ****\n\n"
         "The fixed-head push-over stopped at step 6, at a pile-head deflection of 8.0000E+00 in.\n"
         "Steps 1 to 5 before it converged and are reported in the push-over results above.\n\n"
         "The computed pile-head deflection of 8.0000E+00 in reached the specified excess\n"
         "deflection limit (MaxDeflectionLimit) of 6.0000E+00 in before the step converged\n"
         "(iteration 11): the pile is at or past its capacity as that limit defines it.\n"
         "To push the pile head farther, raise MaxDeflectionLimit above 8.0000E+00 in.\n"},
        // Of a load case, closed by the run's end line only.
        {"case28", with("us_drilled_shaft.inp", "ComputeEIOnly NO\n", ""), "runtime error 28",
         "**** Runtime Error No. 28 ****\n\n"
         "An error has occured when computing pile-top deflection.\n"
         "Top deflection is Not-A-Number after iteration 1\n\n" + causes},
        // An input error closed by its stop line.
        {"layer", with("example.inp", "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n",
                       "SOIL LAYERS\n2\n1 0 30\n50 300 0.02\n50 600 0.015\n1 30 70\n50 600 0.015\n"),
         "input error 99",
         "***** Input Error No. 99 *****\n\n"
         "Problem:  Item 1 of the data record on line 47 is not a valid number: \"LOADING\"\n"
         "          The SOIL LAYERS block gives 2 soil layers on line 41; the records of soil layer 2 (lines 45 to "
         "46) end before its bottom property record (unit weight, cohesion, epsilon-50), due before line 47.\n"
         "Solution: Add the missing record of soil layer 2 where it belongs, or remove soil layer 2 (lines 45 to "
         "46) and make the count on line 41 1.\n\nLOADING\n"},
        // A block on the run-message file alone: a friction angle above 0 as read, but below
        // the criterion's least angle in radians.
        {"phi0", with("example.inp", "1 0 70\n50 300 0.02\n50 900 0.01\n", "6 0 70\n50 1e-9 0\n50 1e-9 0\n"),
         "input error 8",
         "**** Input Data Error No. 8 ****\n\n"
         "An error was detected in the input data for friction angle.\n"
         "Problem:  Zero was input for the friction angle for a sand when computing\n"
         "          a p-y curve using the Reese et al. criteria.\n\n"
         "Solution: Check values of soil strength values and revise the input data.\n"},
        // One kind of warning, not of the reading: its text, not just its code.
        {"buckling", with("pile_bent_buckling.inp", "", ""), "ended with warnings (code -356)",
         kind("1 time",
              "WARNING:  The maximum compression loading specified for the pile buckling\n"
              "          analysis exceeds the structural capacity of the pile. The maximum\n"
              "          compression loading has been reduced to the axial compression ...\n")},
    };
    for (const Case& c : cases) {
        const std::string input = dir_ + "/" + c.name + ".inp";
        test::Write_Text_File(input, c.text);
        const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd");
        const std::string status = "varek: " + input + ": " + c.status + "\n";
        if (c.status.find(" error ") == std::string::npos) {
            EXPECT_EQ(r.exit_code, 0) << c.name;
            EXPECT_TRUE(Has(r.out, status)) << r.out;
            EXPECT_EQ(r.err, c.console) << c.name;
        } else {
            EXPECT_EQ(r.exit_code, 1) << c.name;
            EXPECT_EQ(r.err, status + c.console) << c.name;
        }
    }
    // Eleven kinds: ten, each with its count, then how many more the report's summary holds;
    // at a normal end, and after the reading's warning at an error's end, before its block.
    const std::string eleven = with("example.inp", "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n", layers);
    const std::string more = "(and 1 more kind of warning in the report's summary of warnings)\n\n";
    const std::string sand = " times:\n**** Warning ****\n"
                             "An unreasonable value was input for friction angle has been specified\n"
                             "for a soil layer defined uisng the sand criteria. The input value is ...\n\n";
    const std::string stray = "**** Warning - Possible Input Data Error ****\n"
                              "Option line not recognised and ignored: \"ConvergenceTolerence\" (line 19 of the "
                              "input file); \"ConvergenceTolerance\" is probably meant\n\n";
    struct Kinds_Case {
        std::string name, text, status, before, after;
    };
    const Kinds_Case kinds_cases[] = {
        {"kinds", eleven, "ended with warnings (code -300)", "", ""},
        {"kinds9",
         [&] {
             std::string text = eleven;
             text.replace(text.find("MaxDeflectionLimit\n100\n"), 23,
                          "MaxDeflectionLimit\n0.01\nConvergenceTolerence\n");
             return text;
         }(),
         "runtime error 9", stray, "**** Runtime Error No. 9 ****\n"},
    };
    for (const Kinds_Case& c : kinds_cases) {
        const std::string input = dir_ + "/" + c.name + ".inp";
        test::Write_Text_File(input, c.text);
        const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd");
        EXPECT_TRUE(Has(r.out + r.err, "varek: " + input + ": " + c.status + "\n")) << r.out << r.err;
        std::size_t shown = 0;
        for (std::size_t at = r.err.find("The following warning was reported "); at != std::string::npos;
             at = r.err.find("The following warning was reported ", at + 1))
            ++shown;
        EXPECT_EQ(shown, 10u) << r.err;
        const std::size_t first = r.err.find(sand), last = r.err.find(more);
        EXPECT_NE(first, std::string::npos) << r.err;
        EXPECT_NE(last, std::string::npos) << r.err;
        if (!c.before.empty()) {
            EXPECT_LT(r.err.find(c.before), first) << r.err;
        }
        EXPECT_EQ(r.err.find(c.after, last), c.after.empty() ? last : last + more.size()) << r.err;
    }
}

// Standard output that the caller closed, or on a full device, cannot take the names of
// the files delivered: the host says so and ends with exit status 1, not 0.
TEST_F(Host_Run, StandardOutputThatCannotBeWrittenEndsWithStatusOne) {
    const std::string input = dir_ + "/example.inp";
    test::Write_Text_File(input, test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp"));
    struct Case {
        const char* name;
        std::function<void()> in_child;
        const char* reason;
    };
    const Case cases[] = {
        {"full", [] { dup2(open("/dev/full", O_WRONLY), 1); }, "No space left on device"},
        {"closed", [] { close(1); }, "Bad file descriptor"},
    };
    for (const Case& c : cases) {
        const Host_Result r = Run_Host({"-o", dir_ + "/" + c.name, input}, dir_ + "/cwd", c.in_child);
        EXPECT_EQ(r.exit_code, 1) << c.name;
        EXPECT_EQ(r.err, "varek: cannot write the standard output: " + std::string(c.reason) + "\n") << c.name;
        EXPECT_TRUE(fs::exists(dir_ + "/" + c.name + "/example.report.txt")) << c.name;  // the run was delivered
        const Host_Result help = Run_Host({"--help"}, dir_ + "/cwd", c.in_child);
        EXPECT_EQ(help.exit_code, 1) << c.name;
    }
}

// An input that cannot be read to its end (here: a 40 MB line under a 64 MB limit of the
// address space) is a file error of the input, which names the reason, not an input that
// ended before its END line.
TEST_F(Host_Run, InputThatCannotBeReadIsAFileErrorOfTheInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
    std::string text = test::Read_File(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp");
    text.insert(text.find("TITLE\n") + 6, std::string(40 << 20, 'x') + "\n");
    const std::string input = dir_ + "/long.inp";
    test::Write_Text_File(input, text);
    const Host_Result r = Run_Host({"-o", dir_ + "/out", input}, dir_ + "/cwd", [] {
        const struct rlimit limit {64 << 20, 64 << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "\n**** Runtime Error No. 17 ****\n\nProblem:  The input data file could not be read at line 3:\n"
                     "          \"" + input + "\"\n          Cannot allocate memory.\n"
                     "Solution: Check that the file can be read (a line of the input holds a few hundred\n"
                     "          characters at most), then repeat the analysis.\n\n"
                     "varek: " + input + ": runtime error 17 (a file of the run could not be opened or read): "
                     "nothing was delivered; the earlier outputs of long in " + dir_ + "/out are kept\n");
    EXPECT_FALSE(Has(r.err, "ended before"));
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
    EXPECT_TRUE(Has(help.out, "usage: varek [--decimal-comma] [-o DIR] [--] INPUT"));
    EXPECT_TRUE(Has(help.out, "exit status"));
    const Host_Result version = Run_Host({"--version"}, dir_ + "/cwd");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_TRUE(Has(version.out, "varek "));
}

// "--" ends the options: what follows is the input, whatever it begins with.
TEST_F(Host_Run, DoubleDashEndsTheOptions) {
    test::Write_Text_File(dir_ + "/cwd/-bare.inp", k_Bare_Input);
    const Host_Result refused = Run_Host({"-bare.inp"}, dir_ + "/cwd");
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_TRUE(Has(refused.err, "varek: unknown option -bare.inp\n")) << refused.err;
    const Host_Result run = Run_Host({"--", "-bare.inp"}, dir_ + "/cwd");
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_TRUE(Has(test::Read_File(dir_ + "/cwd/-bare.report.txt"), "INP00099"));
    const Host_Result help = Run_Host({"--", "--help"}, dir_ + "/cwd");
    EXPECT_EQ(help.exit_code, 2);
    EXPECT_TRUE(Has(help.err, "varek: cannot read input file --help: No such file or directory\n")) << help.err;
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
