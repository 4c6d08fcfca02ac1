// Output channels: records reach the file whole and in order, block by block, and a
// file that stops taking them keeps only the records it took whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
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
