// Output channels: records reach the file whole and in order, block by block, and a
// file that stops taking them keeps only the records it took whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::k_Another_User;
using test::Read_File;

// Record k of a run of records: 99 characters that say which record it is.
std::string Record(int k) {
    std::string r = "record " + std::to_string(k) + " ";
    r.resize(99, static_cast<char>('a' + k % 26));
    return r;
}

std::string Records(int first, int last) {
    std::string all;
    for (int k = first; k <= last; ++k) all += Record(k) + "\n";
    return all;
}

void Write_Records(Channel& c, int first, int last) {
    for (int k = first; k <= last; ++k) c.Line(Record(k));
}

// Runs f with the file-size limit at `limit` bytes, the limit's signal ignored, so that the
// system takes part of a block and then refuses the rest, as a disk that fills up does.
template <class F>
void With_File_Size_Limit(rlim_t limit, F f) {
    struct sigaction ignore {}, kept {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &kept);
    rlimit old_limit{};
    getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    small.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &small) == 0) f();
    else ADD_FAILURE() << "the file-size limit could not be set";
    setrlimit(RLIMIT_FSIZE, &old_limit);
    sigaction(SIGXFSZ, &kept, nullptr);
}

TEST(Channel_Blocks, RecordsOverManyBlocksArriveWholeAndInOrder) {
    const int n = static_cast<int>(3 * Channel::k_Block_Size / 100) + 7;  // three blocks and a remainder
    Channel_Capture cap;
    Write_Records(Rep, 1, n);
    Rep << "a pending record is ended by the close";
    EXPECT_EQ(cap.Report(), Records(1, n) + "a pending record is ended by the close\n");
}

// The report is rewound after the input is read: whatever was written before is gone,
// whether it already reached the system or not.
TEST(Channel_Blocks, RewindDropsWhatWasWrittenBeforeIt) {
    for (int before : {3, static_cast<int>(2 * Channel::k_Block_Size / 100)}) {
        Channel_Capture cap;
        Write_Records(Rep, 1, before);
        Rep.Rewind();
        Write_Records(Rep, 1001, 1005);
        EXPECT_EQ(cap.Report(), Records(1001, 1005)) << before;
    }
}

// A file that the system stops taking part of the way through a block.
TEST(Channel_Blocks, FileThatStopsTakingRecordsKeepsOnlyWholeRecordsAndEndsTheRun) {
    constexpr rlim_t limit = 150050;  // within the third block, inside record 1501
    Channel_Capture cap;
    errors_values.i_Error_Number = 0;
    With_File_Size_Limit(limit, [] {
        int k = 0;
        while (!Plt.Failed() && k < 4000) Plt.Line(Record(++k));
    });

    EXPECT_TRUE(Plt.Failed());
    EXPECT_EQ(errors_values.i_Error_Number, k_Output_File_Error);
    const std::string plot = cap.Plot();
    const int whole = static_cast<int>(limit / 100);
    EXPECT_EQ(plot, Records(1, whole));
    EXPECT_NE(cap.Messages().find("The plot output file could not be written completely:"), std::string::npos);
    errors_values.i_Error_Number = 0;
}

// The end lines of a file go out with its last records in one write: a file that cannot
// take them all keeps none of them, and what it keeps before them is whole records.
TEST(Channel_Blocks, EndLinesThatDoNotAllFitAreNotKept) {
    struct Case {
        rlim_t limit;
        int kept;  // records 1..kept remain
    };
    for (const Case c : {Case{1150, 10}, Case{1050, 10}, Case{950, 9}, Case{5000, 13}}) {
        Channel_Capture cap;
        errors_values.i_Error_Number = 0;
        bool flushed = false;
        With_File_Size_Limit(c.limit, [&flushed] {
            Write_Records(Rep, 1, 10);
            Rep.Begin_End_Lines();
            Write_Records(Rep, 11, 13);
            flushed = Rep.Flush();
        });

        EXPECT_EQ(flushed, c.kept == 13) << c.limit;
        EXPECT_EQ(cap.Report(), Records(1, c.kept)) << c.limit;
        EXPECT_EQ(errors_values.i_Error_Number, c.kept == 13 ? 0 : k_Output_File_Error) << c.limit;
        errors_values.i_Error_Number = 0;
    }
}

// What a channel holds stays with it, however many blocks it fills: Take_Back drops it
// and leaves the channel as at Hold (its records, lines counted and column heading), and
// after a Release it is written as any record.
TEST(Channel_Hold, TakeBackLeavesTheChannelAsItWasAtHold) {
    const int many = static_cast<int>(2 * Channel::k_Block_Size / 100);
    Channel_Capture cap;
    Rep.Line("first   second");
    Rep.Line("------  ------");
    Write_Records(Rep, 1, 3);
    const long long lines = Rep.Lines_Written();
    Rep.Hold();
    Rep.Line("another heading");
    Rep.Line("--- ---");
    Write_Records(Rep, 4, many);
    Rep << "a pending record";
    EXPECT_EQ(std::filesystem::file_size(Rep.Path()), 0u);  // nothing reached the system
    Rep.Take_Back();
    EXPECT_FALSE(Rep.Holding());
    EXPECT_EQ(Rep.Lines_Written(), lines);
    EXPECT_EQ(Rep.Table_Heading().rule, "------  ------");

    Rep.Hold();
    Write_Records(Rep, 11, 12 + many);
    Rep.Release();
    EXPECT_EQ(cap.Report(), "first   second\n------  ------\n" + Records(1, 3) + Records(11, 12 + many));
}

// A private folder for the files a test opens channels on.
class Output_Folder {
public:
    Output_Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varek-open-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
    }
    ~Output_Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string operator/(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

void Write_File(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
}

struct stat Lstat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// A file an earlier run left is replaced by a new file: it is not cut and written again
// in place, which a disk file system pays for with a write to the disk at the close.
// The new file keeps the old one's permissions; a reader of the old file keeps it whole.
TEST(Channel_Open, EarlierFileOfTheNameIsReplacedByANewFile) {
    Output_Folder folder;
    const std::string name = folder / "report.txt";
    const std::string old_text(5000, 'o');
    Write_File(name, old_text);
    ASSERT_EQ(::chmod(name.c_str(), 0600), 0);
    const int reader = ::open(name.c_str(), O_RDONLY);  // holds the old file's number
    ASSERT_GE(reader, 0);

    Channel c{false};
    ASSERT_TRUE(c.Open(name));
    c.Line("new");
    EXPECT_TRUE(c.Close());

    EXPECT_EQ(Read_File(name), "new\n");
    const struct stat now = Lstat(name);
    struct stat old {};
    ASSERT_EQ(::fstat(reader, &old), 0);
    EXPECT_NE(now.st_ino, old.st_ino);
    EXPECT_EQ(old.st_size, static_cast<off_t>(old_text.size()));
    EXPECT_EQ(now.st_mode & 0777, 0600u);  // not what a new file gets
    ::close(reader);
}

// A name that is not the one name of a plain file of its own is written through as it
// is: a link writes its target, a second name of a file writes the file all its names
// show, a pipe is written and stays a pipe. The file written is the one that was there.
TEST(Channel_Open, LinksSharedFilesAndPipesAreWrittenThrough) {
    Output_Folder folder;
    const std::string target = folder / "target.txt";
    Write_File(target, std::string(3000, 'o'));
    ASSERT_EQ(::symlink("target.txt", (folder / "link.txt").c_str()), 0);
    ASSERT_EQ(::link(target.c_str(), (folder / "second-name.txt").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const int pipe_reader = ::open((folder / "pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(pipe_reader, 0);
    const ino_t target_file = Lstat(target).st_ino;

    for (const char* name : {"link.txt", "second-name.txt"}) {
        Channel c{false};
        ASSERT_TRUE(c.Open(folder / name)) << name;
        c.Line(std::string("through ") + name);
        EXPECT_TRUE(c.Close()) << name;
        EXPECT_EQ(Read_File(target), std::string("through ") + name + "\n") << name;
        EXPECT_EQ(Lstat(target).st_ino, target_file) << name;
    }
    EXPECT_TRUE(S_ISLNK(Lstat(folder / "link.txt").st_mode));
    EXPECT_EQ(Lstat(target).st_nlink, 2u);

    Channel c{false};
    ASSERT_TRUE(c.Open(folder / "pipe"));
    c.Line("through the pipe");
    EXPECT_TRUE(c.Close());
    char got[64] = {};
    EXPECT_EQ(::read(pipe_reader, got, sizeof got - 1), 17);
    EXPECT_STREQ(got, "through the pipe\n");
    EXPECT_TRUE(S_ISFIFO(Lstat(folder / "pipe").st_mode));
    ::close(pipe_reader);
}

// A replaced file that stops taking records ends the run as any file does, and keeps
// only the whole records it took: nothing of the earlier file, no cut record.
TEST(Channel_Open, ReplacedFileThatStopsTakingRecordsKeepsOnlyWholeRecords) {
    Output_Folder folder;
    const std::string name = folder / "plot.txt";
    Write_File(name, std::string(400000, 'o'));  // more than the limit lets the run write
    constexpr rlim_t limit = 150050;
    Channel_Capture cap;
    errors_values.i_Error_Number = 0;
    Channel c{false, "plot output file"};
    ASSERT_TRUE(c.Open(name));
    With_File_Size_Limit(limit, [&c] {
        int k = 0;
        while (!c.Failed() && k < 4000) c.Line(Record(++k));
        c.Close();
    });

    EXPECT_TRUE(c.Failed());
    EXPECT_EQ(errors_values.i_Error_Number, k_Output_File_Error);
    EXPECT_EQ(Read_File(name), Records(1, static_cast<int>(limit / 100)));
    EXPECT_NE(cap.Messages().find("The plot output file could not be written completely:"), std::string::npos);
    errors_values.i_Error_Number = 0;
}

// What the step between the removal of the earlier file and the creation of the new one
// puts at the name, as another user of a shared folder could: a link to a file of the
// caller's, a pipe that something reads, or a file.
enum class Planted { Link, Pipe, File };
Planted planted = Planted::Link;
std::string planted_target;  // the link's target
int planted_pipe_reader = -1;

void Plant(const char* path) {
    switch (planted) {
        case Planted::Link:
            EXPECT_EQ(::symlink(planted_target.c_str(), path), 0);
            break;
        case Planted::Pipe:
            EXPECT_EQ(::mkfifo(path, 0666), 0);
            planted_pipe_reader = ::open(path, O_RDONLY | O_NONBLOCK);  // a write would not wait
            break;
        case Planted::File:
            Write_File(path, "planted\n");
            break;
    }
}

// Sets the step for one test and takes it away again.
struct Replace_Step {
    explicit Replace_Step(void (*step)(const char*)) { Output_Replace_Step = step; }
    ~Replace_Step() { Output_Replace_Step = nullptr; }
    Replace_Step(const Replace_Step&) = delete;
    Replace_Step& operator=(const Replace_Step&) = delete;
};

// Whatever took the name after the earlier file was removed is left as it is: the open
// fails as for a name that exists, and nothing is written through it.
// A name that was free when the run looked at it is no different.
TEST(Channel_Open, NameTakenBetweenRemovalAndCreationIsNotWrittenThrough) {
    for (bool b_Earlier : {true, false}) {
        for (Planted p : {Planted::Link, Planted::Pipe, Planted::File}) {
            SCOPED_TRACE(b_Earlier ? "an earlier file" : "a free name");
            Output_Folder folder;
            const std::string name = folder / "report.txt";
            const std::string notes = folder / "notes.txt";
            if (b_Earlier) Write_File(name, "earlier report\n");
            Write_File(notes, "the caller's notes\n");
            planted = p;
            planted_target = notes;
            const Replace_Step step(Plant);
            Channel c{false};
            errno = 0;
            EXPECT_FALSE(c.Open(name)) << static_cast<int>(p);
            EXPECT_EQ(errno, EEXIST) << static_cast<int>(p);
            EXPECT_FALSE(c.Is_Open());
            c.Line("not written");
            c.Close();
            EXPECT_EQ(Read_File(notes), "the caller's notes\n");
            const struct stat st = Lstat(name);
            if (p == Planted::Link) {
                EXPECT_TRUE(S_ISLNK(st.st_mode));
            }
            if (p == Planted::File) {
                EXPECT_EQ(Read_File(name), "planted\n");
            }
            if (p == Planted::Pipe) {
                char got[16] = {};
                EXPECT_EQ(::read(planted_pipe_reader, got, sizeof got), 0);  // no writer came
                ::close(planted_pipe_reader);
            }
        }
    }
}

// The new file gets what the owner gave the earlier one: its mode beyond the umask and its
// group; the umask still shapes a file without an earlier one.
TEST(Channel_Open, ReplacedFileKeepsItsModeAndGroup) {
    unsigned gid = 0;
    if (!test::Other_Group(gid)) GTEST_SKIP() << "the caller may give its files no group but its own";
    Output_Folder folder;
    const std::string name = folder / "report.txt";
    Write_File(name, std::string(5000, 'o'));
    ASSERT_EQ(::chown(name.c_str(), static_cast<uid_t>(-1), gid), 0);
    ASSERT_EQ(::chmod(name.c_str(), 0660), 0);
    const int reader = ::open(name.c_str(), O_RDONLY);  // the earlier file's number stays taken
    ASSERT_GE(reader, 0);
    const ino_t earlier = Lstat(name).st_ino;
    const mode_t umask_before = ::umask(022);
    Channel c{false};
    ASSERT_TRUE(c.Open(name));
    c.Line("new");
    EXPECT_TRUE(c.Close());
    ASSERT_TRUE(c.Open(folder / "first.txt"));
    EXPECT_TRUE(c.Close());
    ::umask(umask_before);

    EXPECT_EQ(Read_File(name), "new\n");
    const struct stat now = Lstat(name);
    EXPECT_NE(now.st_ino, earlier);
    EXPECT_EQ(now.st_mode & 07777, 0660u);
    EXPECT_EQ(now.st_gid, gid);
    EXPECT_EQ(Lstat(folder / "first.txt").st_mode & 07777, 0644u);
    ::close(reader);
}

// A POSIX access list as the system stores it in the attribute system.posix_acl_access:
// the file's owner read and write, user 4321 read, the group read, others nothing.
std::string Access_List() {
    std::string acl;
    const auto put32 = [&acl](std::uint32_t v) {
        for (int b = 0; b < 4; ++b) acl.push_back(static_cast<char>((v >> (8 * b)) & 0xff));
    };
    const auto entry = [&acl, &put32](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        acl.push_back(static_cast<char>(tag & 0xff));
        acl.push_back(static_cast<char>(tag >> 8));
        acl.push_back(static_cast<char>(perm & 0xff));
        acl.push_back(static_cast<char>(perm >> 8));
        put32(id);
    };
    put32(2);                     // version
    entry(0x01, 6, 0xffffffff);   // the owner
    entry(0x02, 4, 4321);         // one user
    entry(0x04, 4, 0xffffffff);   // the group
    entry(0x10, 4, 0xffffffff);   // the mask
    entry(0x20, 0, 0xffffffff);   // others
    return acl;
}

std::string Attribute(const std::string& path, const char* key) {
    char value[256];
    const ssize_t n = ::lgetxattr(path.c_str(), key, value, sizeof value);
    return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
}

// An earlier file with an access list or an attribute of its user is written in place:
// it keeps them, and stays the file it was.
TEST(Channel_Open, EarlierFileWithAccessListOrAttributesKeepsThem) {
    struct Case {
        const char* key;
        std::string value;
    };
    const Case cases[] = {{"user.varek.origin", "shared report"}, {"system.posix_acl_access", Access_List()}};
    std::string not_taken;
    for (const Case& k : cases) {
        Output_Folder folder;
        const std::string name = folder / "report.txt";
        Write_File(name, std::string(5000, 'o'));
        if (::lsetxattr(name.c_str(), k.key, k.value.data(), k.value.size(), 0) != 0) {
            if (errno != ENOTSUP) ADD_FAILURE() << k.key << ": " << std::strerror(errno);
            not_taken += std::string(" ") + k.key;
            continue;
        }
        const ino_t earlier = Lstat(name).st_ino;
        const mode_t mode = Lstat(name).st_mode & 07777;
        Channel c{false};
        ASSERT_TRUE(c.Open(name)) << k.key;
        c.Line("new");
        EXPECT_TRUE(c.Close());
        EXPECT_EQ(Read_File(name), "new\n") << k.key;
        EXPECT_EQ(Lstat(name).st_ino, earlier) << k.key;
        EXPECT_EQ(Lstat(name).st_mode & 07777, mode) << k.key;
        EXPECT_EQ(Attribute(name, k.key), k.value) << k.key;
    }
    if (!not_taken.empty()) GTEST_SKIP() << "the file system of the temporary folder takes no" << not_taken;
}

// An earlier file to be written in place that is no longer the caller's when it is opened
// (here the superuser gives it to another user after the look, as a file of another user
// that took the removed file's number would be) is not written: the open fails as for a name
// taken, and the file keeps what it held.
TEST(Channel_Open, EarlierFileThatIsAnotherUsersWhenOpenedIsNotWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    Output_Folder folder;
    const std::string name = folder / "report.txt";
    Write_File(name, "earlier report\n");
    if (::lsetxattr(name.c_str(), "user.varek.origin", "shared", 6, 0) != 0)
        GTEST_SKIP() << "the file system of the temporary folder takes no attributes of users";
    const Replace_Step step([](const char* path) { EXPECT_EQ(::chown(path, k_Another_User, k_Another_User), 0); });
    Channel c{false};
    errno = 0;
    EXPECT_FALSE(c.Open(name));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(Read_File(name), "earlier report\n");
}

// An earlier file of a group that the caller is not in (the superuser gave it) cannot keep
// its group: the new file has the caller's own, which gets nothing, and others get no more
// than the earlier group did, since its members count among them now. A group the caller may
// give keeps its bits.
TEST(Channel_Open, ReplacedFileWhoseGroupCannotBeGivenGivesNoGroupAccess) {
    if (geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file of another user a group";
    struct Case {
        gid_t group;
        mode_t earlier, now;
    };
    const gid_t other = k_Another_User == 0 ? 1 : 0;  // a group "nobody" is not in
    const Case cases[] = {{other, 0640, 0600}, {other, 0660, 0600}, {other, 0644, 0604},
                          {other, 0604, 0600}, {other, 0674, 0604}, {k_Another_User, 0640, 0640}};
    Output_Folder folder;
    ASSERT_EQ(::chown((folder / "").c_str(), k_Another_User, k_Another_User), 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = folder / ("report-" + std::to_string(k) + ".txt");
        Write_File(name, "earlier\n");
        ASSERT_EQ(::chown(name.c_str(), k_Another_User, cases[k].group), 0);
        ASSERT_EQ(::chmod(name.c_str(), cases[k].earlier), 0);
    }
    const int opened = test::In_Child_As_Another_User([&folder, &cases] {
        int failed = 0;
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            Channel c{false};
            if (!c.Open(folder / ("report-" + std::to_string(k) + ".txt"))) ++failed;
            c.Line("new");
            if (!c.Close()) ++failed;
        }
        return failed;
    });
    if (opened < 0) GTEST_SKIP() << "the test cannot run as another user here";
    EXPECT_EQ(opened, 0);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const std::string name = folder / ("report-" + std::to_string(k) + ".txt");
        const struct stat now = Lstat(name);
        EXPECT_EQ(Read_File(name), "new\n") << k;
        EXPECT_EQ(now.st_gid, k_Another_User) << k;
        EXPECT_EQ(now.st_mode & 07777, cases[k].now) << std::oct << cases[k].earlier;
    }
}

// A new file takes an access list from its folder's default one; an earlier file that had
// none (its owner took it away) is replaced by a file that has none either.
TEST(Channel_Open, ReplacedFileTakesNoAccessListTheEarlierDidNotHave) {
    Output_Folder folder;
    const std::string folder_default = test::Raw_Access_List(
        {{0x01, 7}, {0x02, 7, 4321}, {0x04, 5}, {0x10, 7}, {0x20, 0}});
    if (::setxattr((folder / "").c_str(), "system.posix_acl_default", folder_default.data(), folder_default.size(),
                   0) != 0)
        GTEST_SKIP() << "the file system of the temporary folder takes no access lists: " << std::strerror(errno);
    const std::string name = folder / "report.txt";
    Write_File(name, "earlier\n");
    ASSERT_NE(Attribute(name, "system.posix_acl_access"), "(none)");  // the folder gives one
    ASSERT_EQ(::removexattr(name.c_str(), "system.posix_acl_access"), 0);
    ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
    const int reader = ::open(name.c_str(), O_RDONLY);  // the earlier file's number stays taken
    ASSERT_GE(reader, 0);
    const ino_t earlier = Lstat(name).st_ino;

    Channel c{false};
    ASSERT_TRUE(c.Open(name));
    c.Line("new");
    EXPECT_TRUE(c.Close());
    ASSERT_TRUE(c.Open(folder / "first.txt"));
    EXPECT_TRUE(c.Close());

    EXPECT_EQ(Read_File(name), "new\n");
    EXPECT_NE(Lstat(name).st_ino, earlier);
    EXPECT_EQ(Attribute(name, "system.posix_acl_access"), "(none)");
    EXPECT_EQ(Lstat(name).st_mode & 07777, 0640u);
    EXPECT_NE(Attribute(folder / "first.txt", "system.posix_acl_access"), "(none)");  // a new name takes it
    ::close(reader);
}

// The report is rewound through its own file: a name that leads elsewhere by then (another
// user of a shared folder put a link there) is not followed.
TEST(Channel_Blocks, RewindCutsTheFileItWroteNotWhatItsNameLeadsTo) {
    Output_Folder folder;
    const std::string name = folder / "report.txt";
    const std::string notes = folder / "notes.txt";
    Write_File(notes, "the caller's notes\n");
    Channel c{false};
    ASSERT_TRUE(c.Open(name));
    Write_Records(c, 1, static_cast<int>(2 * Channel::k_Block_Size / 100));  // reaches the system
    ASSERT_EQ(::link(name.c_str(), (folder / "kept.txt").c_str()), 0);
    ASSERT_EQ(::symlink(notes.c_str(), (folder / "link").c_str()), 0);
    ASSERT_EQ(::rename((folder / "link").c_str(), name.c_str()), 0);
    c.Rewind();
    c.Line("after the rewind");
    EXPECT_TRUE(c.Close());
    EXPECT_EQ(Read_File(folder / "kept.txt"), "after the rewind\n");
    EXPECT_EQ(Read_File(notes), "the caller's notes\n");
}

// A table's column heading is the run of text lines (at most the last six) that a rule of
// dash groups closes; an empty line or a line with numbers starts the run anew.
TEST(Channel_Headings, TheLastSixTextLinesBeforeARuleAreTheHeading) {
    Channel_Capture cap;
    for (int k = 1; k <= 8; ++k) Rep.Line("heading line " + std::to_string(k));
    Rep.Line("------- -------");
    const std::vector<std::string> six{"heading line 3", "heading line 4", "heading line 5",
                                       "heading line 6", "heading line 7", "heading line 8"};
    EXPECT_EQ(Rep.Table_Heading().lines, six);
    EXPECT_EQ(Rep.Table_Heading().rule, "------- -------");

    Rep.Line("title of another table");
    Rep << "a row " << fmt::F(8, 2, 1.5);
    Rep.End_Line();
    Rep.Line("first");
    Rep.Line();
    Rep.Line("second");
    Rep.Line("third   ");
    Rep.Line("---- ----");
    EXPECT_EQ(Rep.Table_Heading().lines, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(Rep.Table_Heading().rule, "---- ----");
}

}  // namespace
}  // namespace varek
