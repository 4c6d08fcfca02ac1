// Whole-line and free-format record reading, and the read-failure error path.
#include <fcntl.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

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
    EXPECT_NE(Report().find("Problem:  The input data file ended before the line END was read.\n"
                            "Solution: Correct the input data file.\n\n\n"),
              std::string::npos)
        << Report();
    EXPECT_EQ(Report().find("1 2"), std::string::npos) << Report();
}

TEST_F(Reader_Records, ClosedFileReadsNothing) {
    int a = 0;
    std::string line;
    EXPECT_EQ(Read_Record_Status({a}), Read_Status::End_Of_File);
    EXPECT_FALSE(Read_Whole_Line(line));
    EXPECT_EQ(Input_File_Size(), -1);
}

}  // namespace
