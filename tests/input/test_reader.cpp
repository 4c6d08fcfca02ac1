// Whole-line and free-format record reading, and the read-failure error path.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "common/control_names.hpp"
#include "input/test_reader_support.hpp"

using namespace varek;
using varek_test::Input_Test;

namespace {

using Reader_Lines = Input_Test;

TEST_F(Reader_Lines, WholeLinesStripCrTrailingBlanksAndCutAt256) {
    const std::string long_line = std::string(250, 'a') + "bcdefgh" + "XYZ";
    Open_Text("END   \r\n  END\r\n\tTITLE \t \n" + long_line + "\r\n\r\nlast");
    std::string line;
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "END");
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "  END");  // leading blanks count
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "\tTITLE \t");  // only blanks are trailing blanks
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, std::string(250, 'a') + "bcdefg");
    ASSERT_TRUE(Read_Whole_Line(line));
    EXPECT_EQ(line, "");
    ASSERT_TRUE(Read_Whole_Line(line));  // a last line without a line end
    EXPECT_EQ(line, "last");
    EXPECT_EQ(Input_Line_Number(), 6);
    EXPECT_FALSE(Read_Whole_Line(line));
    EXPECT_EQ(errors_values.i_Error_Number, 0);  // the plain read reports nothing
}

// A line longer than the reader keeps is cut between two characters, never inside one: a
// UTF-8 character that would not fit whole is left out, so that the line kept, and a line
// that a failure block shows as 256 characters, is a piece of the line as written.
TEST_F(Reader_Lines, LongLinesAreCutBetweenCharacters) {
    const std::string euro = "\xe2\x82\xac";
    struct Case {
        std::string line, kept;
    };
    const Case cases[] = {
        {std::string(255, 'X') + euro, std::string(255, 'X')},
        {std::string(254, 'X') + euro, std::string(254, 'X')},
        {std::string(253, 'X') + euro + "Y", std::string(253, 'X') + euro},
        {std::string(255, 'X') + "\x82\x82", std::string(255, 'X') + "\x82"},  // stray bytes stand alone
    };
    for (const Case& c : cases) {
        SetUp();
        Open_Text(c.line + "\n" + c.line + "\n");
        std::string line;
        ASSERT_TRUE(Read_Whole_Line(line));
        EXPECT_EQ(line, c.kept);
        int n = 0;
        EXPECT_FALSE(Read_Record({n}));
        const std::string shown = With_Characters_Named(c.kept) + std::string(256 - c.kept.size(), ' ');
        const std::string rep = Report();
        EXPECT_NE(rep.find("\n" + shown + "\n"), std::string::npos) << rep;
    }
}

// A text item longer than its field keeps whole characters only.
TEST_F(Reader_Lines, TextItemCutToItsLengthEndsBetweenCharacters) {
    const std::string euro = "\xe2\x82\xac";
    Open_Text("ab" + euro + "cd 7\n");
    std::string name;
    int n = 0;
    ASSERT_TRUE(Read_Record({Item(name, 4), n}));
    EXPECT_EQ(name, "ab");
    EXPECT_EQ(n, 7);
}

// The last line read says nothing about where END is missing: the block shows no line.
TEST_F(Reader_Lines, EndOfFileOnInputLineIsInputError99) {
    Open_Text("OPTIONS\n0\n");
    std::string line;
    ASSERT_TRUE(Read_Input_Line(line));
    ASSERT_TRUE(Read_Input_Line(line));
    EXPECT_FALSE(Read_Input_Line(line));
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    const std::string block = "\n\n***** Input Error No. 99 *****\n\n"
                              "Problem:  The input data file ended before the line END was read.\n"
                              "Solution: Correct the input data file.\n\n\n";
    const std::string rep = Report();
    EXPECT_EQ(rep.substr(0, block.size()), block) << rep;
    EXPECT_EQ(rep.find("\n0"), std::string::npos) << rep;
    EXPECT_EQ(Messages().substr(0, block.size()), block) << Messages();
}

// A read that fails is no end of the input: runtime error 17 names the file, the line and
// the system's reason. The failure is made by turning the file's descriptor into one of a
// folder once the buffered lines are used up; reading a folder fails with EISDIR.
TEST_F(Reader_Lines, FailedReadIsAFileErrorOfTheInput) {
    Open_Text("VAREKP9\n1\n");
    const std::string path = (dir_ / "input.txt").string();
    int fd = -1;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec) == path) fd = std::stoi(e.path().filename().string());
    }
    ASSERT_GE(fd, 0);
    std::string line;
    ASSERT_TRUE(Read_Whole_Line(line));
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::dup2(folder, fd), fd);
    ::close(folder);
    int n = 0;
    ASSERT_TRUE(Read_Record({n}));  // still in the buffer
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Read_Input_Line(line));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors_values.i_Error_Number, 217);
    const std::string block = "**** Runtime Error No. 17 ****\n\nProblem:  The input data file could not be read at "
                              "line 3:\n          \"" + path + "\"\n          " + std::strerror(EISDIR) + ".\n";
    EXPECT_NE(err.find(block), std::string::npos) << err;
    const std::string rep = Report();
    EXPECT_NE(rep.find(block), std::string::npos) << rep;
    EXPECT_EQ(rep.find("ended before the line END"), std::string::npos) << rep;
    EXPECT_NE(rep.find("RUN00017"), std::string::npos) << rep;
}

// A read that fails inside a line gives the part read before the failure, which is no
// line: "1200000" cut to "12" would be read as another value. The failure is named at the
// line it cut. The line is made to cross the end of the stream's first buffer, the size
// of the file's blocks, and the descriptor then turned into a folder's.
TEST_F(Reader_Lines, ReadThatFailsInsideALineTakesNoPartOfIt) {
    const std::string path = (dir_ / "input.txt").string();
    std::ofstream(path) << "";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const std::size_t buffer = st.st_blksize > 0 ? static_cast<std::size_t>(st.st_blksize) : BUFSIZ;
    std::string text = "VAREKP9\n";
    int lines = 1;
    while (text.size() + 10 < buffer - 4) text += "1 2 3 4 5\n", ++lines;  // whole lines of 10 bytes
    text += std::string(buffer - 4 - text.size(), ' ') + "\n";
    ++lines;
    text += "9 1200000\nEND\n";  // begins 4 bytes before the buffer's end
    Open_Text(text);
    int fd = -1;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(e.path(), ec) == path) fd = std::stoi(e.path().filename().string());
    }
    ASSERT_GE(fd, 0);
    std::string line;
    ASSERT_TRUE(Read_Whole_Line(line));  // the first buffer is read
    const int folder = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(::dup2(folder, fd), fd);
    ::close(folder);
    for (int k = 2; k <= lines; ++k) ASSERT_TRUE(Read_Whole_Line(line)) << k;
    int n = 0;
    double load = 0.0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Read_Record({n, load}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(load, 0.0);
    EXPECT_EQ(errors_values.i_Error_Number, 217);
    EXPECT_NE(err.find("could not be read at line " + std::to_string(lines + 1) + ":\n"), std::string::npos) << err;
    EXPECT_NE(err.find(std::string(std::strerror(EISDIR)) + ".\n"), std::string::npos) << err;
}

TEST_F(Reader_Lines, ErrorNinetyNineBlockShowsTheLineAs256Characters) {
    Write_Input_Error_99(" END");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    const std::string expected = "\n\n***** Input Error No. 99 *****\n\n"
                                 "The following line is unrecognized or is out-of-order\n\n END" +
                                 std::string(252, ' ') + "\n\n\n";
    // Error_Stop adds its own stop line after the block.
    EXPECT_EQ(Report().rfind(expected, 0), 0u);
    EXPECT_EQ(Messages().rfind(expected, 0), 0u);
}

using Reader_Records = Input_Test;

TEST_F(Reader_Records, SeparatorsContinuationAndRestOfLineSkipped) {
    // The same record three ways, then a record right after the comment of the last.
    Open_Text("1 2.5 3\t4\n"
              "1,2.5,3,4\n"
              "1\n\n 2.5,\t3\n4 this comment is skipped 99\n"
              "  7 , , 8  \r\n");
    for (int copy = 1; copy <= 3; ++copy) {
        int a = 0, c = 0, d = 0;
        double b = 0.0;
        ASSERT_TRUE(Read_Record({a, b, c, d})) << copy;
        EXPECT_EQ(a, 1);
        EXPECT_DOUBLE_EQ(b, 2.5);
        EXPECT_EQ(c, 3);
        EXPECT_EQ(d, 4);
    }
    int e = 0, f = 0;
    ASSERT_TRUE(Read_Record({e, f}));
    EXPECT_EQ(e, 7);
    EXPECT_EQ(f, 8);
    EXPECT_EQ(Read_Record_Status({e}), Read_Status::End_Of_File);
}

TEST_F(Reader_Records, TextItemsKeepTheirLeftmostCharacters) {
    Open_Text("ACI 318\nEurocode2-and-more\n");
    std::string a, b;
    ASSERT_TRUE(Read_Record({Item(a, 11)}));
    EXPECT_EQ(a, "ACI");
    ASSERT_TRUE(Read_Record({Item(b, 11)}));
    EXPECT_EQ(b, "Eurocode2-a");
}

struct Real_Case {
    const char* text;
    double value;
};

TEST_F(Reader_Records, RealFormsOfTheInputFile) {
    const Real_Case cases[] = {
        {"1.0D-5", 1.0e-5}, {"1.0d-5", 1.0e-5}, {"2.5E3", 2500.0}, {"2.5e+3", 2500.0}, {"-.5", -0.5},
        {"+7.", 7.0},       {"12", 12.0},       {"3.0+2", 300.0},  {"4-1", 0.4},      {"1Q2", 100.0},
        {"1.0E-400", 0.0},  {"0", 0.0},        {"1.D0", 1.0},
    };
    std::string text;
    for (const auto& c : cases) text += std::string(c.text) + "\n";
    Open_Text(text);
    for (const auto& c : cases) {
        double v = -99.0;
        ASSERT_TRUE(Read_Record({v})) << c.text;
        EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
}

struct Bad_Case {
    const char* line;
    bool integer;
    const char* problem;
};

// Every malformed item ends the run through the error path, naming item and line.
TEST_F(Reader_Records, MalformedItemsAreReadFailures) {
    const Bad_Case cases[] = {
        {"5 1.0", true, "Item 2 of the data record on line 1 is not a valid integer: \"1.0\""},
        {"5 99999999999", true, "Item 2 of the data record on line 1 is an integer out of range: \"99999999999\""},
        {"5 2147483648", true, "Item 2 of the data record on line 1 is an integer out of range: \"2147483648\""},
        {"5 abc", false, "Item 2 of the data record on line 1 is not a valid number: \"abc\""},
        {"5 NaN", false, "Item 2 of the data record on line 1 is not a finite number: \"NaN\""},
        {"5 -Infinity", false, "Item 2 of the data record on line 1 is not a finite number: \"-Infinity\""},
        {"5 1.0E999", false, "Item 2 of the data record on line 1 is not a finite number: \"1.0E999\""},
        {"5 1.0E", false, "Item 2 of the data record on line 1 is not a valid number: \"1.0E\""},
        {"5 1.2.3", false, "Item 2 of the data record on line 1 is not a valid number: \"1.2.3\""},
        {"5 1;", false, "Item 2 of the data record on line 1 is not a valid number: \"1;\""},
    };
    for (const auto& c : cases) {
        SetUp();
        Open_Text(std::string(c.line) + "\nEND\n");
        int first = 0, second_int = -1;
        double second_real = -1.0;
        const bool ok = c.integer ? Read_Record({first, second_int}) : Read_Record({first, second_real});
        EXPECT_FALSE(ok) << c.line;
        EXPECT_EQ(first, 5) << c.line;  // items before the bad one are stored
        EXPECT_EQ(second_int, -1);
        EXPECT_EQ(second_real, -1.0);
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.line;
        const std::string rep = Report();
        EXPECT_NE(rep.find("***** Input Error No. 99 *****\n\nProblem:  " + std::string(c.problem) + "\n"),
                  std::string::npos)
            << rep;
        EXPECT_NE(rep.find(std::string(c.line) + std::string(256 - std::string(c.line).size(), ' ') + "\n"),
                  std::string::npos);
        TearDown();
    }
}

// The item and the line that a read failure quotes show their control characters by name:
// nothing of the input reaches a terminal raw, and a NUL does not cut the line.
TEST_F(Reader_Records, ReadFailureShowsControlCharactersByName) {
    const std::string line = std::string("5 1\x1b]0;t\x07", 9) + std::string(1, '\0') + "x\t2";
    Open_Text(line + "\nEND\n");
    int first = 0;
    double second = 0.0, third = 0.0;
    EXPECT_FALSE(Read_Record({first, second, third}));
    const std::string shown = "5 1<ESC>]0;t<BEL><NUL>x<TAB>2";
    for (const std::string& text : {Report(), Messages()}) {
        EXPECT_NE(text.find("Problem:  Item 2 of the data record on line 1 is not a valid number: "
                            "\"1<ESC>]0;t<BEL><NUL>x\"\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("\n" + shown + std::string(256 - line.size(), ' ') + "\n"), std::string::npos) << text;
        EXPECT_EQ(text.find_first_of(std::string("\x1b\x07\t", 3) + std::string(1, '\0')), std::string::npos);
    }
}

// A character beyond ASCII in an item is shown by its code point, a stray byte by its
// value: a no-break space pasted between two numbers shows as what it is, not as a blank,
// and a line under the problem says so and that it separates nothing. A long item is cut
// before a character that would not fit whole.
TEST_F(Reader_Records, ReadFailureShowsCharactersBeyondAsciiByCodePoint) {
    const std::string nbsp_note = "          A character that is not ASCII is shown by its code point, as <U+00A0>; "
                                  "only blanks, tabs and commas separate items.\n";
    const std::string long_item = std::string(62, '7') + "\xe2\x80\x94" + "8";  // the dash ends past 64 bytes
    struct Case {
        std::string line;
        std::string problem;  // the problem's lines
        std::string shown;    // the line shown under the block
    };
    const Case cases[] = {
        {"5 30000\xc2\xa0" "1200000",
         "Problem:  Item 2 of the data record on line 1 is not a valid number: \"30000<U+00A0>1200000\"\n" + nbsp_note,
         "5 30000<U+00A0>1200000"},
        {"5 12\xf0\x9f\x98\x80 3",
         "Problem:  Item 2 of the data record on line 1 is not a valid number: \"12<U+1F600>\"\n"
         "          A character that is not ASCII is shown by its code point, as <U+1F600>; only blanks, tabs and "
         "commas separate items.\n",
         "5 12<U+1F600> 3"},
        {"5 30000\xa0" "1200000",
         "Problem:  Item 2 of the data record on line 1 is not a valid number: \"30000<0xA0>1200000\"\n"
         "          A byte that is no part of a UTF-8 character is shown by its value, as <0xA0>; only blanks, tabs "
         "and commas separate items.\n",
         "5 30000<0xA0>1200000"},
        {"5 \xe2\x88\x92" "3\x1b",
         "Problem:  Item 2 of the data record on line 1 is not a valid number: \"<U+2212>3<ESC>\"\n"
         "          A character that is not ASCII is shown by its code point, as <U+2212>; a control character is "
         "shown by its name, as <ESC>; only blanks, tabs and commas separate items.\n",
         "5 <U+2212>3<ESC>"},
        {"5 " + long_item,
         "Problem:  Item 2 of the data record on line 1 is not a valid number: \"" + std::string(62, '7') +
             "...\"\n          A character that is not ASCII is shown by its code point, as <U+2014>; only blanks, "
             "tabs and commas separate items.\n",
         "5 " + std::string(62, '7') + "<U+2014>8"},
    };
    for (const Case& c : cases) {
        SetUp();
        Open_Text(c.line + "\nEND\n");
        int first = 0;
        double second = 0.0;
        EXPECT_FALSE(Read_Record({first, second}));
        EXPECT_EQ(errors_values.i_Error_Number, 199);
        const std::string block = "***** Input Error No. 99 *****\n\n" + c.problem +
                                  "Solution: Correct the input data file.\n\n" + c.shown +
                                  std::string(256 - c.line.size(), ' ') + "\n";
        for (const std::string& text : {Report(), Messages()}) {
            EXPECT_NE(text.find(block), std::string::npos) << text;
            for (const char ch : text) EXPECT_LT(static_cast<unsigned char>(ch), 0x80) << c.shown;
        }
        TearDown();
    }
}

TEST_F(Reader_Records, IntegerLimitsAndOverlongItems) {
    const std::string huge(5000, '7');
    Open_Text("-2147483648 2147483647 +0000000000042\n" + huge + "\n");
    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(Read_Record({a, b, c}));
    EXPECT_EQ(a, std::numeric_limits<int>::min());
    EXPECT_EQ(b, std::numeric_limits<int>::max());
    EXPECT_EQ(c, 42);
    int n = 0;
    EXPECT_FALSE(Read_Record({n}));
    EXPECT_NE(Report().find("is an integer out of range: \"" + std::string(64, '7') + "...\""), std::string::npos);
    TearDown();
    SetUp();
    Open_Text(huge + "\n");
    double r = 0.0;
    EXPECT_FALSE(Read_Record({r}));  // 7.7...e4999 cannot be held
    EXPECT_NE(Report().find("is not a finite number"), std::string::npos);
}

TEST_F(Reader_Records, EndOfFileInsideARecord) {
    Open_Text("1 2\n\n");
    int a = 0, b = 0, c = 0;
    EXPECT_FALSE(Read_Record({a, b, c}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    // The record ran on past its line to the end of the file, and is named.
    EXPECT_NE(Report().find("Problem:  The record that begins on line 1 needs 3 items; line 1 holds 2.\n"
                            "          Its missing items were taken from the lines after it; then:\n"
                            "          The input data file ended before the line END was read.\n"),
              std::string::npos);
}

struct Comma_Case {
    const char* text;    // the input: records of `items` reals each
    int items;
    std::vector<double> read;  // the values of the first record, as read today
    const char* warning;       // "" when the record is read without a word
};

// A decimal comma is read as a separator, as always; where it cut a number and left part of
// the line unread, the record says so, naming the line and the text as written.
TEST_F(Reader_Records, DecimalCommaIsReadAsASeparatorAndWarned) {
    const Comma_Case cases[] = {
        {"50 500 0,02\n", 3, {50, 500, 0},
         "\"0,02\" was read as 0 and the rest of line 1 was not read; "
         "write a number with a decimal point and without thousands separators."},
        {"0,00001\n", 1, {0}, "\"0,00001\" was read as 0 and the rest of line 1 was not read; "
                              "write a number with a decimal point and without thousands separators."},
        {"2.5,75 ! and a comment\n", 1, {2.5},
         "\"2.5,75\" was read as 2.5 and the rest of line 1 was not read; "
         "write a number with a decimal point and without thousands separators."},
        {"50,5 300 0.02\n", 3, {50, 5, 300},
         "\"50,5\" was read as the items 50 and 5, and the rest of line 1 was not read; "
         "write a number with a decimal point and without thousands separators."},
        {"1,2,3 4\n", 3, {1, 2, 3},
         "\"1,2,3\" was read as the items 1, 2 and 3, and the rest of line 1 was not read; "
         "write a number with a decimal point and without thousands separators."},
        {"\n50 500\n0,02\n", 3, {50, 500, 0},
         "\"0,02\" was read as 0 and the rest of line 3 was not read; "
         "write a number with a decimal point and without thousands separators."},
        // Commas as separators: every item of the line read, or only a comment left.
        {"1,2,3\n", 3, {1, 2, 3}, ""},
        {"1,2,3 ! 4,5 is a comment\n", 3, {1, 2, 3}, ""},
        {"1, 5\n", 1, {1}, ""},
        {"1 ,5\n", 1, {1}, ""},
        {"1,2\n3\n", 3, {1, 2, 3}, ""},
        {"7 ! 1,000 ft\n", 1, {7}, ""},
        // A control character in the word quoted is shown by its name.
        {"50 500 0,02\x1b[2J\n", 3, {50, 500, 0},
         "\"0,02<ESC>[2J\" was read as 0 and the rest of line 1 was not read; write a number with a decimal point and "
         "without thousands separators."},
    };
    for (const auto& c : cases) {
        SetUp();
        Clear_Warning_Counts();
        errors_values.Warning_Detail_Lines.clear();
        Open_Text(c.text);
        double v[3] = {-1, -1, -1};
        const bool ok = c.items == 1 ? Read_Record({v[0]}) : Read_Record({v[0], v[1], v[2]});
        ASSERT_TRUE(ok) << c.text;
        for (int i = 0; i < c.items; ++i) EXPECT_DOUBLE_EQ(v[i], c.read[static_cast<std::size_t>(i)]) << c.text;
        const std::string warning = c.warning;
        EXPECT_EQ(i_Warning_Count(-k_Decimal_Comma_Warning), warning.empty() ? 0 : 1) << c.text;
        const std::vector<std::string> details = Warning_Details(k_Decimal_Comma_Warning);
        EXPECT_EQ(details, warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{warning});
        if (!warning.empty()) {
            EXPECT_NE(Messages().find("**** Warning - Possible Input Data Error ****\n" + warning + "\n"),
                      std::string::npos)
                << c.text;
        }
        EXPECT_EQ(Report(), "");  // the report gets it in the warning summary
        TearDown();
    }
    Clear_Warning_Counts();
    errors_values.Warning_Detail_Lines.clear();
}

TEST_F(Reader_Records, IntegerCutByADecimalCommaIsWarnedAndTheStatusReadReportsNothing) {
    Clear_Warning_Counts();
    Open_Text("1,5\n2,5\n");
    int n = 0;
    ASSERT_TRUE(Read_Record({n}));
    EXPECT_EQ(n, 1);
    EXPECT_EQ(Comma_Note_Of_Last_Record(), "\"1,5\" was read as 1 and the rest of line 1 was not read; write a number "
                                           "with a decimal point and without thousands separators");
    ASSERT_EQ(Read_Record_Status({n}), Read_Status::Ok);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(i_Warning_Count(-k_Decimal_Comma_Warning), 1);  // the status read says nothing
    std::string line;
    EXPECT_FALSE(Read_Whole_Line(line));
    EXPECT_EQ(Comma_Note_Of_Last_Record(), "");
    Clear_Warning_Counts();
    errors_values.Warning_Detail_Lines.clear();
}

struct Short_Case {
    const char* text;
    int records;           // records of three reals read one after the other
    const char* problem;   // the lines from "Problem:" up to "Solution:"
    const char* shown;     // the line shown under the block
};

// A record that runs short takes its last items from the next line, as it always has; the
// failure this leads to names the record where it began and the items it needs.
TEST_F(Reader_Records, RecordThatRanShortIsNamedByTheFailureItCauses) {
    const std::string names = "unit weight, cohesion, epsilon-50";
    const Short_Case cases[] = {
        {"50 500\n50 900 0.01\nPILE\n", 2,
         "Problem:  The record that begins on line 1 needs 3 items (unit weight, cohesion, epsilon-50); line 1 "
         "holds 2.\n"
         "          Its missing items were taken from the lines after it; then:\n"
         "          Item 1 of the data record on line 3 is not a valid number: \"PILE\"\n",
         "50 500"},
        {"\n50 500\nLOADING\n", 1,
         "Problem:  The record that begins on line 2 needs 3 items (unit weight, cohesion, epsilon-50); line 2 "
         "holds 2.\n"
         "          Its missing items were taken from the lines after it; then:\n"
         "          Item 3 of the data record on line 3 is not a valid number: \"LOADING\"\n",
         "50 500"},
        {"50\n", 1,
         "Problem:  The record that begins on line 1 needs 3 items (unit weight, cohesion, epsilon-50); line 1 "
         "holds 1.\n"
         "          Its missing items were taken from the lines after it; then:\n"
         "          The input data file ended before the line END was read.\n",
         "50"},
        // Items that fail on the line where their record begins: named as before.
        {"50 500 0.02\n\n50 PILE 0.01\n", 2,
         "Problem:  Item 2 of the data record on line 3 is not a valid number: \"PILE\"\n", "50 PILE 0.01"},
    };
    for (const auto& c : cases) {
        SetUp();
        Open_Text(c.text);
        double a = 0, b = 0, e = 0;
        for (int k = 1; k < c.records; ++k) ASSERT_TRUE(Read_Record({a, b, e}, names)) << c.text;
        EXPECT_FALSE(Read_Record({a, b, e}, names));
        EXPECT_EQ(errors_values.i_Error_Number, 199);
        const std::string rep = Report();
        const std::string shown = c.shown + std::string(256 - std::string(c.shown).size(), ' ');
        const bool named = std::string(c.problem).find("needs 3") != std::string::npos;
        const std::string solution =
            named ? "Solution: Write all the items of the record on line " + std::string(c.text[0] == '\n' ? "2" : "1") +
                        " (reading goes on to the next line only for the items a line lacks).\n"
                  : "Solution: Correct the input data file.\n";
        EXPECT_NE(rep.find("***** Input Error No. 99 *****\n\n" + std::string(c.problem) + solution + "\n" + shown +
                           "\n"),
                  std::string::npos)
            << rep;
        TearDown();
    }
}

// A new block forgets the record of the block before; a record without names says how
// many items it needs.
TEST_F(Reader_Records, RecordThatRanShortIsForgottenAtANewBlock) {
    Open_Text("1 2\n3\n4 5 6\nx\n");
    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(Read_Record({a, b, c}));
    ASSERT_TRUE(Read_Record({a, b, c}));
    Forget_Continued_Record();
    EXPECT_FALSE(Read_Record({a}));
    EXPECT_NE(Report().find("Problem:  Item 1 of the data record on line 4 is not a valid integer: \"x\"\n"
                            "Solution: Correct the input data file.\n"),
              std::string::npos);
    SetUp();
    Open_Text("1 2\n3\nx\n");
    ASSERT_TRUE(Read_Record({a, b, c}));
    EXPECT_FALSE(Read_Record({a}));
    EXPECT_NE(Report().find("Problem:  The record that begins on line 1 needs 3 items; line 1 holds 2.\n"),
              std::string::npos);
}

// A value refused right after its record was read says what the record did with it.
TEST_F(Reader_Records, RefusalAfterARecordNamesItsDecimalCommaAndItsShortLine) {
    Clear_Warning_Counts();
    Open_Text("12,5\n");
    int n = 0;
    ASSERT_TRUE(Read_Record({n}));
    Write_Input_Problem(90, "The number of piles is 12, outside the valid range of 20 to 30.", "Correct the count.");
    EXPECT_NE(Report().find("Problem:  The number of piles is 12, outside the valid range of 20 to 30.\n"
                            "          \"12,5\" was read as 12 and the rest of line 1 was not read; write a number "
                            "with a decimal point and without thousands separators.\n"
                            "Solution: Correct the count.\n"),
              std::string::npos);
    SetUp();
    Open_Text("1 2\n3\n");
    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(Read_Record({a, b, c}, "first, second, third"));
    Write_Input_Problem(90, "The third is 3.", "Correct it.");
    EXPECT_NE(Report().find("Problem:  The third is 3.\n"
                            "          The record that begins on line 1 needs 3 items (first, second, third); line 1 "
                            "holds 2.\n"
                            "Solution: Correct it.\n"),
              std::string::npos);
    Clear_Warning_Counts();
    errors_values.Warning_Detail_Lines.clear();
}

// The items of the last record keep their lines and their text as written; a message
// that refuses a value quotes it as a read failure quotes an item: control characters by
// name, cut after 64 characters. An item the record did not read has no place, and the
// next record's places replace them all.
TEST_F(Reader_Records, LastRecordItemsKeepTheirLinesAndTextForAMessage) {
    const std::string long_text = "abc\x01" + std::string(70, 'x');
    Open_Text("7\n-2.5E0 " + long_text + "\n8\n");
    int a = 0;
    double b = 0.0;
    std::string c;
    ASSERT_TRUE(Read_Record({a, b, c}));
    EXPECT_EQ(Last_Record_Item(1).line, 1);
    EXPECT_EQ(Quoted_Item(Last_Record_Item(1)), "7");
    EXPECT_EQ(Last_Record_Item(2).line, 2);
    EXPECT_EQ(Quoted_Item(Last_Record_Item(2)), "-2.5E0");
    EXPECT_EQ(Last_Record_Item(3).line, 2);
    EXPECT_EQ(Last_Record_Item(3).written, long_text);
    EXPECT_EQ(Quoted_Item(Last_Record_Item(3)), "abc<SOH>" + std::string(60, 'x') + "...");
    EXPECT_EQ(Last_Record_Item(4).line, 0);
    ASSERT_TRUE(Read_Record({a}));
    EXPECT_EQ(Last_Record_Item(1).line, 3);
    EXPECT_EQ(Last_Record_Item(2).line, 0);
    EXPECT_EQ(Quoted_Item(Last_Record_Item(2)), "");
}

struct Resembles_Case {
    const char* written;
    const char* form;
    bool resembles;
};

TEST(Reader_Words, LinesThatResembleAKeyword) {
    const Resembles_Case cases[] = {
        {"SOIL LAYER", "SOIL LAYERS", true},       {"SOIL\tLAYERS", "SOIL LAYERS", true},
        {"Soil Layers", "SOIL LAYERS", true},      {"  SOIL  LAYERS\t", "SOIL LAYERS", true},
        {"SOIL LAYRES", "SOIL LAYERS", false},     {"SOILLAYERS", "SOIL LAYERS", true},
        {"SOIL PLAYERS", "SOIL LAYERS", true},     {"SOIL LAYERS X", "SOIL LAYERS", false},
        {"IterationLimit", "IterationsLimit", true}, {"EN", "END", true},
        {"", "END", false},                        {"1", "END", false},
        {"END OPTIONS", "OPTIONS", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Resembles(c.written, c.form), c.resembles) << c.written;
}

TEST_F(Reader_Records, ClosedFileReadsNothing) {
    int a = 0;
    std::string line;
    EXPECT_EQ(Read_Record_Status({a}), Read_Status::End_Of_File);
    EXPECT_FALSE(Read_Whole_Line(line));
    EXPECT_EQ(Input_File_Size(), -1);
}

}  // namespace
