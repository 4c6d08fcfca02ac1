// Output channels: records reach the file whole and in order, block by block, and a
// file that stops taking them keeps only the records it took whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;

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
