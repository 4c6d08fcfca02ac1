// The OPTIONS block: every option line, the value checks with their exact texts,
// and the refusal at "END" of options that no file has set.
#include "input/options.hpp"
#include "common/control_names.hpp"
#include "input/test_reader_support.hpp"

#include <string>
#include <utility>
#include <vector>

using namespace varek;
using varek_test::Input_Test;

namespace {

// Puts the global options back to the state of a fresh process. The options keep their values from
// one block to the next, so without this a test would pass or fail by what ran before it.
void Reset_Options() {
    options_values.IUNITS = 0;
    options_values.i_Analysis_Type = 0;
    options_values.b_UseLRFD = options_values.b_Loading_CYCLIC = options_values.b_UsePYModifiers =
        options_values.b_UseTipShear = false;
    options_values.b_UseDistributedLoading_ONE = options_values.b_UseDistributedLoading_ALL = false;
    options_values.b_UseSoilMovement_ONE = options_values.b_UseSoilMovement_ALL = false;
    options_values.b_ComputeKmatrix = options_values.b_ComputePushover = options_values.b_ComputePileBuckling = false;
    options_values.b_PrintSummaryOnly = options_values.b_PrintNarrowReport = false;
    options_values.b_ComputeInteraction = false;
    options_values.rd_Number_of_Cycles = options_values.rd_MaxDeflectionLimit = options_values.rd_ConvergenceTolerance =
        0.0;
    options_values.i_Num_PY_Modifiers = options_values.i_NumberPileIncrements = options_values.i_IterationsLimit =
        options_values.ib_PrintPYCurves = 0;
    options_values.i_PrintIncrement = 0;
    // These flags are cleared together with the values they belong to, so an option given in one
    // test does not count as given in the next.
    options_values.b_Set_Units = options_values.b_Set_NumberPileIncrements = options_values.b_Set_IterationsLimit =
        options_values.b_Set_MaxDeflectionLimit = false;
    // Warning texts and counts pile up over a run, and the tests compare the whole list and exact
    // counts, so both have to start empty.
    errors_values.Warning_Detail_Lines.clear();
    Clear_Warning_Counts();
}

// Fixture for the option tests: the base class handles the input and the captured output, this
// class adds clean options. Tests that loop over cases call SetUp and TearDown themselves around
// each case, so the two must bear being called several times in one test.
class Options_Test : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        Reset_Options();
    }
    // Resets the options here too, so that test groups which do not use this fixture find nothing
    // left over from it.
    void TearDown() override {
        Input_Test::TearDown();
        Reset_Options();
    }
    // Reads an OPTIONS block whose lines follow the keyword line.
    void Read_Block(const std::string& body) {
        Open_Text(body);
        Read_Options();
    }
};

using Options_Lines = Options_Test;

TEST_F(Options_Lines, EveryLineSetsItsOption) {
    // Options with a value take it from the line after them: "NumberPileIncrements" is followed by
    // 100. "Loading CYCLIC" likewise takes its number of cycles, "PrintSummaryOnly NO" its print
    // increment and "ComputeInteraction YES" its design code.
    Read_Block("Units SI\nUseLRFD YES\nComputeEIOnly NO\nLoading CYCLIC\n100\nUsePYModifiers YES\n"
               "UseTipShear YES\nUseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\n"
               "ComputePushover YES\nComputePileBuckling YES\nNumberPileIncrements\n100\nIterationsLimit\n"
               "500\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54D-7\nPrintPYCurves YES\n"
               "PrintSummaryOnly NO\n5\nPrintNarrowReport YES\nComputeShearCapacity YES\n"
               "ComputeInteraction YES\nEurocode2\nEND OPTIONS\nnot read\n");
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(options_values.IUNITS, 2);
    EXPECT_TRUE(options_values.b_UseLRFD);
    EXPECT_EQ(options_values.i_Analysis_Type, 3);
    EXPECT_TRUE(options_values.b_Loading_CYCLIC);
    EXPECT_EQ(options_values.rd_Number_of_Cycles, 100.0);
    EXPECT_TRUE(options_values.b_UsePYModifiers);
    EXPECT_EQ(options_values.i_Num_PY_Modifiers, 1);  // one row without any row data
    EXPECT_TRUE(options_values.b_UseTipShear);
    EXPECT_FALSE(options_values.b_UseDistributedLoading_ONE);
    // ALL and ONE are two separate flags of which the reader sets one and leaves the other false.
    EXPECT_TRUE(options_values.b_UseDistributedLoading_ALL);
    EXPECT_TRUE(options_values.b_UseSoilMovement_ONE);
    EXPECT_FALSE(options_values.b_UseSoilMovement_ALL);
    EXPECT_TRUE(options_values.b_ComputeKmatrix && options_values.b_ComputePushover &&
                options_values.b_ComputePileBuckling);
    EXPECT_EQ(options_values.i_NumberPileIncrements, 100);
    EXPECT_EQ(options_values.i_IterationsLimit, 500);
    EXPECT_EQ(options_values.rd_MaxDeflectionLimit, 2.54);
    // The input has a D exponent as Fortran writes it, 2.54D-7, which the reader takes as 2.54e-7.
    EXPECT_DOUBLE_EQ(options_values.rd_ConvergenceTolerance, 2.54e-7);
    EXPECT_EQ(options_values.ib_PrintPYCurves, 1);
    EXPECT_FALSE(options_values.b_PrintSummaryOnly);
    EXPECT_EQ(options_values.i_PrintIncrement, 5);
    EXPECT_TRUE(options_values.b_PrintNarrowReport && options_values.b_ComputeInteraction);
    // The block has 28 lines, values included, and the 28th is "END OPTIONS", so "not read" was
    // left alone.
    EXPECT_EQ(Input_Line_Number(), 28);  // nothing after "END OPTIONS"
    EXPECT_NE(Messages().find("Reading analysis options\n"), std::string::npos);
}

TEST_F(Options_Lines, LaterLinesOverrideAndEmptyLinesAreSkippedSilently) {
    // The options start out true and the modifier count at 7, so the NO lines have to clear them
    // actively rather than leave a default.
    options_values.b_UseLRFD = options_values.b_UsePYModifiers = true;
    options_values.i_Num_PY_Modifiers = 7;
    // Several options appear twice with different forms. The later line wins: ONE followed by NO
    // leaves both distributed-load flags false, and SI followed by USCS leaves 1.
    Read_Block("UseDistributedLoading ONE\nUseDistributedLoading NO\nUseSoilMovement ALL\n\n   \n\t\n"
               "Units SI\nUnits USCS\nUseLRFD NO\nUsePYModifiers NO\n"
               "PrintSummaryOnly YES\nComputeEIOnly YES\n"
               "ComputeInteraction YES\nACI318 is the code\nEND OPTIONS   \n");
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_FALSE(options_values.b_UseDistributedLoading_ONE || options_values.b_UseDistributedLoading_ALL);
    EXPECT_TRUE(options_values.b_UseSoilMovement_ALL);
    EXPECT_EQ(options_values.IUNITS, 1);
    EXPECT_FALSE(options_values.b_UseLRFD || options_values.b_UsePYModifiers);
    EXPECT_EQ(options_values.i_Num_PY_Modifiers, 0);
    // No value record: "ComputeEIOnly YES" right after it is an option line.
    EXPECT_TRUE(options_values.b_PrintSummaryOnly);
    EXPECT_EQ(options_values.i_Analysis_Type, 2);
    // Repeating an option in a valid form is no stray line, so no warning is counted and the
    // report stays empty.
    EXPECT_EQ(Number_of_Warning_Codes(), 0);
    EXPECT_EQ(Report(), "");
    EXPECT_EQ(Messages(), "Reading analysis options\n");
}

// A line that starts with an option word (any case, any blanks) but is none of its forms,
// and is the only line of its option in the block: the analysis would run with the
// option's earlier value, so the line is refused, named with the form to write. The
// refusal comes when the block closes, since a valid line of the option may follow.
TEST_F(Options_Lines, StrayLineThatIsTheOnlyLineOfItsOptionIsRefused) {
    // Each stray line is paired with the start of the advice expected for it. They cover a
    // misspelt or missing second word, two blanks or a tab between the words, a leading blank,
    // wrong case, and a value written on the line of its option.
    const std::pair<const char*, const char*> cases[] = {
        {"Loading CYCLC",
         "Write it as \"Loading STATIC\" or \"Loading CYCLIC\" (one blank between the words, in this case)."},
        {"UseLRFD NOO", "Write it as \"UseLRFD YES\" or \"UseLRFD NO\""},
        {"ComputeEIOnly N", "Write it as \"ComputeEIOnly YES\" or \"ComputeEIOnly NO\""},
        {"UseSoilMovement", "Write it as \"UseSoilMovement ONE\" or \"UseSoilMovement ALL\" or \"UseSoilMovement NO\""},
        {"Units  SI", "Write it as \"Units USCS\" or \"Units SI\" (one blank between"},
        {"Units\tSI", "Write it as \"Units USCS\" or \"Units SI\""},
        {" units SI", "Write it as \"Units USCS\" or \"Units SI\""},
        {"Loading CYCLIC, 100", "Write it as \"Loading STATIC\" or \"Loading CYCLIC\""},
        {"NumberPileIncrements 100",
         "Write \"NumberPileIncrements\" alone on its line and its value on the next line."},
        {"convergencetolerance", "Write \"ConvergenceTolerance\" alone on its line"},
    };
    for (const auto& [line, solution] : cases) {
        // The framework has called SetUp once already; calling it again for each case gives every
        // case clean options and empty output.
        SetUp();
        Read_Block("ComputeKmatrix YES\n" + std::string(line) + "\nPrintNarrowReport YES\nEND OPTIONS\nnot read\n");
        EXPECT_EQ(errors_values.i_Error_Number, 199) << line;
        const std::string block = "***** Input Error No. 99 *****\n\nProblem:  The option line \"" +
                                  With_Characters_Named(line) +
                                  "\" (line 2 of the input file) is not a form the reader takes.\nSolution: ";
        const std::string rep = Report(), msg = Messages();
        EXPECT_NE(rep.find(block), std::string::npos) << rep;
        EXPECT_NE(msg.find(block), std::string::npos) << msg;
        // The advice has to follow directly after the problem, so both are looked for as one
        // string.
        EXPECT_NE(msg.find(block + solution), std::string::npos) << line << "\n" << msg;
        EXPECT_EQ(Input_Line_Number(), 4) << line;  // refused at "END OPTIONS"
        // "Loading CYCLIC, 100" comes close to a valid form, but a refused line must not set the
        // option.
        EXPECT_FALSE(options_values.b_Loading_CYCLIC);
        // A refused line gives an error and not also the warning for ignored lines.
        EXPECT_EQ(Number_of_Warning_Codes(), 0) << line;
        TearDown();
    }
}

// Beside a valid line of the same option, before or after it, a stray line is ignored with
// warning -360 naming it and the line in force; a line that does not start with an option
// word is ignored with the same warning as soon as it is read; empty lines without a word.
TEST_F(Options_Lines, StrayLinesBesideAValidLineAndOtherLinesAreIgnoredWithAWarning) {
    struct Case {
        const char* block;
        const char* warning;  // "" when the lines are skipped without a word
    };
    // The first three rows have a valid line of the same option before or after the stray one, and
    // the message names whichever line sets it. The later rows resemble an option or keyword
    // without starting with an option word; a plain number resembles nothing and gets no
    // suggestion.
    const Case cases[] = {
        {"Loading STATIC\nLoading CYCLC\n",
         "Option line not recognised and ignored: \"Loading CYCLC\" (line 3 of the input file); "
         "line 2 sets the option Loading"},
        {"Loading CYCLC\nLoading STATIC\n",
         "Option line not recognised and ignored: \"Loading CYCLC\" (line 2 of the input file); "
         "line 3 sets the option Loading"},
        {"NumberPileIncrements\n100\nnumberpileincrements 300\n",
         "Option line not recognised and ignored: \"numberpileincrements 300\" (line 4 of the input file); "
         "line 2 sets the option NumberPileIncrements"},
        {"end options\n",
         "Option line not recognised and ignored: \"end options\" (line 2 of the input file); "
         "the block is closed by \"END OPTIONS\" on line 3"},
        // Named with the line it resembles but for case, blanks, tabs or one letter.
        {"ConvergenceTolerence\n",
         "Option line not recognised and ignored: \"ConvergenceTolerence\" (line 2 of the input file); "
         "\"ConvergenceTolerance\" is probably meant"},
        {"UnitsSI\n",
         "Option line not recognised and ignored: \"UnitsSI\" (line 2 of the input file); \"Units SI\" is probably "
         "meant"},
        {"IterationLimit 100\n",
         "Option line not recognised and ignored: \"IterationLimit 100\" (line 2 of the input file); "
         "\"IterationsLimit\" is probably meant"},
        {"SOIL\tLAYER\n",
         "Option line not recognised and ignored: \"SOIL<TAB>LAYER\" (line 2 of the input file); \"SOIL LAYERS\" is "
         "probably meant"},
        {"0.00001\n", "Option line not recognised and ignored: \"0.00001\" (line 2 of the input file)"},
        {"\n  \t \n,\n", ""},
    };
    for (const Case& c : cases) {
        SetUp();
        Read_Block("Units USCS\n" + std::string(c.block) + "END OPTIONS\n");
        EXPECT_EQ(errors_values.i_Error_Number, 0) << c.block;
        EXPECT_EQ(options_values.IUNITS, 1);
        EXPECT_FALSE(options_values.b_Loading_CYCLIC);
        EXPECT_EQ(Report(), "") << c.block;
        if (*c.warning == '\0') {
            EXPECT_EQ(Number_of_Warning_Codes(), 0) << c.block;
            EXPECT_EQ(Messages(), "Reading analysis options\n");
        } else {
            // The messages are compared as a whole, so a second warning or a changed blank line
            // would fail.
            EXPECT_EQ(Messages(), "Reading analysis options\n\n**** Warning - Possible Input Data Error ****\n" +
                                      std::string(c.warning) + "\n\n");
            // The recorded details hold exactly one entry, with the same text as the message.
            EXPECT_EQ(Warning_Details(k_Ignored_Option_Line_Warning), std::vector<std::string>{c.warning});
            EXPECT_EQ(i_Warning_Count(360), 1) << c.block;
        }
        TearDown();
    }
    SetUp();
    // The stray third line carries 300, but the value in force remains the 100 that the valid form
    // was given.
    Read_Block("NumberPileIncrements\n100\nNumberPileIncrements 300\nEND OPTIONS\n");
    EXPECT_EQ(options_values.i_NumberPileIncrements, 100);
}

// The value after a misspelt option whose value follows on the next line is named as its
// value; a number elsewhere is not.
TEST_F(Options_Lines, ValueOfAMisspeltOptionIsNamedAsSuch) {
    Read_Block("Units USCS\nIterationLimit\n200\n300\nUnits SI\n100\nEND OPTIONS\n");
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(Warning_Details(k_Ignored_Option_Line_Warning),
              (std::vector<std::string>{
                  "Option line not recognised and ignored: \"IterationLimit\" (line 2 of the input file); "
                  "\"IterationsLimit\" is probably meant",
                  "Option line not recognised and ignored: \"200\" (line 3 of the input file); it is probably the "
                  "value of line 2",
                  "Option line not recognised and ignored: \"300\" (line 4 of the input file)",
                  "Option line not recognised and ignored: \"100\" (line 6 of the input file)",
              }));
}

// A block that meets a keyword line or the end of the file before "END OPTIONS" is refused
// naming the missing line and where the next block begins; a line that was meant to close
// the block is named with the form to write.
TEST_F(Options_Lines, BlockWithoutEndOptionsIsRefusedNamingTheMissingLine) {
    struct Case {
        const char* body;  // after the keyword line "OPTIONS" on line 1
        const char* problem;
        const char* solution;
    };
    const Case cases[] = {
        {"Units USCS\nSOIL LAYERS\n1\n",
         "Problem:  The OPTIONS block that begins on line 1 has no line \"END OPTIONS\": the block \"SOIL LAYERS\" "
         "begins on line 3.",
         "Add the line \"END OPTIONS\" after the last option line, before line 3."},
        {"Units USCS\nUseLRFD YES\n",
         "Problem:  The OPTIONS block that begins on line 1 has no line \"END OPTIONS\": the input file ends after "
         "line 3.",
         "Add the line \"END OPTIONS\" after the last option line."},
        {"Units USCS\nEnd Options\nLOADING\n", ": the block \"LOADING\" begins on line 4.",
         "Write line 3 \"End Options\" as \"END OPTIONS\" (in capitals, one blank, nothing else on the line)."},
        {"Units USCS\nEND\n", ": the line \"END\" that ends the input stands on line 3.",
         "Add the line \"END OPTIONS\" after the last option line, before line 3."},
    };
    for (const Case& c : cases) {
        SetUp();
        // This text does include the keyword line, unlike Read_Block, because the messages have to
        // name the line on which the block begins.
        Open_Text("OPTIONS\n" + std::string(c.body));
        std::string keyword;
        // Takes the keyword line off the input first, so that Read_Options starts where it would
        // after a keyword has been recognised.
        ASSERT_TRUE(Read_Whole_Line(keyword));
        Read_Options();
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.body;
        const std::string rep = Report();
        EXPECT_NE(rep.find("***** Input Error No. 99 *****\n\nProblem:  "), std::string::npos) << rep;
        EXPECT_NE(rep.find(c.problem), std::string::npos) << rep;
        // The line breaks on both sides make this a match of the whole advice line, so extra words
        // at its end would fail.
        EXPECT_NE(rep.find("\nSolution: " + std::string(c.solution) + "\n"), std::string::npos) << rep;
        EXPECT_NE(Messages().find(c.problem), std::string::npos);
        EXPECT_EQ(Number_of_Warning_Codes(), 0);
        TearDown();
    }
}

TEST_F(Options_Lines, UnknownInteractionCodeIsError99ShowingTheOptionLine) {
    // The blank in "ACI 318" makes the code unknown, while "ACI318" followed by other words is
    // accepted.
    Read_Block("ComputeInteraction YES\nACI 318\nEND OPTIONS\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    // The option is raised when its own line is read, before the code line is looked at, and the
    // refusal does not lower it.
    EXPECT_TRUE(options_values.b_ComputeInteraction);
    const std::string rep = Report();
    // A reverse search limited to position 0 asks whether the report starts with this text. The
    // option line is 22 characters long and is written padded with blanks to a width of 256.
    EXPECT_EQ(rep.rfind("INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
                        "***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
                        "ComputeInteraction YES" +
                            std::string(256 - 22, ' ') + "\n",
                        0),
              0u)
        << rep;
    const std::string msg = Messages();
    // The heading line goes to the report alone; the run-message file gets the block with the
    // option line.
    EXPECT_EQ(msg.find("INPUT ERROR"), std::string::npos);
    EXPECT_NE(msg.find("ComputeInteraction YES"), std::string::npos);
}

TEST_F(Options_Lines, MissingValueIsAReadFailure) {
    // An integer option does not take a number with a decimal point, even if its fraction is zero.
    Read_Block("Units USCS\nNumberPileIncrements\n100.0\nEND OPTIONS\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("is not a valid integer: \"100.0\""), std::string::npos);
    // Ends the first half and starts over, since the error number and the report of the first
    // failure would otherwise still be there.
    TearDown();
    SetUp();
    // The text ends where the number of cycles is due, so the failure is the end of the file and
    // not a bad value.
    Read_Block("Units USCS\nLoading CYCLIC\n");
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_NE(Report().find("The input data file ended before the line END was read."), std::string::npos);
}

// One option whose value stands on the next line, the value to try, and what the reader has to
// answer.
struct Limit_Case {
    const char* option;
    const char* value;
    int error;             // 0: accepted
    const char* problem;   // a line of the report block
    bool in_messages;      // the block also goes to the run-message file
};

TEST_F(Options_Lines, ValueChecksGiveTheirErrors) {
    // Each limit is tried on both sides: 39 and 40, 500 and 501, 29 and 30, 1000 and 1001 show
    // that the limits themselves are accepted. The deflection limit has to be above zero, so
    // 1.0E-30 still passes.
    const Limit_Case cases[] = {
        {"NumberPileIncrements", "39", 155, "Problem:  The number of pile increments is less than 40.", true},
        {"NumberPileIncrements", "40", 0, "", false},
        {"NumberPileIncrements", "500", 0, "", false},
        {"NumberPileIncrements", "501", 156, "Problem:  The number of pile increments is more than 500.", true},
        {"IterationsLimit", "29", 181,
         "Problem: Input value for iterations limit = 29 and is less than 30 iteractions", false},
        {"IterationsLimit", "30", 0, "", false},
        {"IterationsLimit", "1000", 0, "", false},
        {"IterationsLimit", "1001", 181,
         "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions", false},
        {"MaxDeflectionLimit", "0", 175,
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", true},
        {"MaxDeflectionLimit", "-1", 175, "Problem:  Input value for limiting pile deflection", true},
        {"MaxDeflectionLimit", "1.0E-30", 0, "", false},
    };
    for (const auto& c : cases) {
        SetUp();
        Read_Block(std::string(c.option) + "\n" + c.value + "\nEND OPTIONS\n");
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.option << ' ' << c.value;
        const std::string rep = Report(), msg = Messages();
        if (c.error != 0) {
            EXPECT_NE(rep.find(c.problem), std::string::npos) << rep;
            // Compares presence with the expected flag, so it also fails if a block meant for the
            // report alone turns up in the messages.
            EXPECT_EQ(msg.find(c.problem) != std::string::npos, c.in_messages) << msg;
        } else {
            // An accepted value leaves no trace in the report.
            EXPECT_EQ(rep, "");
        }
        TearDown();
    }
}

TEST_F(Options_Lines, ExactBlocksOfErrors55And81And75) {
    Read_Block("NumberPileIncrements\n39\nEND OPTIONS\n");
    const std::string block55 = "**** Input Data Error No. 55 ****\n\n"
                                "Problem:  The number of pile increments is less than 40.\n\n"
                                "Solution: Increase the number of pile increments to more than 40, preferably more "
                                "than 100 increments.\n";
    // The block must start right where the opening message ends, so nothing may be written between
    // the two.
    EXPECT_EQ(Messages().find(block55), std::string("Reading analysis options\n").size());
    EXPECT_EQ(Report().rfind(block55, 0), 0u);
    EXPECT_EQ(options_values.i_NumberPileIncrements, 39);  // stored before it was tested
    TearDown();
    SetUp();
    Read_Block("NumberPileIncrements\n501\nEND OPTIONS\n");
    const std::string block56 = "**** Input Data Error No. 56 ****\n\n"
                                "Problem:  The number of pile increments is more than 500.\n\n"
                                "Solution: Limit the number of pile increments to 500 or less.\n";
    EXPECT_EQ(Messages().find(block56), std::string("Reading analysis options\n").size());
    EXPECT_EQ(Report().rfind(block56, 0), 0u);
    TearDown();
    SetUp();
    // There is no "END OPTIONS" here; the refusal of the value comes first, so the missing line is
    // not what gets reported.
    Read_Block("IterationsLimit\n1001\n");
    EXPECT_EQ(Report().rfind("***** Input Data Error No. 81 *****\n\n"
                             "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions\n"
                             "Solution:  Correct input value to be between 30 and 1000 iterations.\n\n\n",
                             0),
              0u);
    TearDown();
    SetUp();
    Read_Block("MaxDeflectionLimit\n0\n");
    const std::string block75 =
        "\n**** Input Data Error No. 75 ****\n\n"
        "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.\n"
        "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.\n\n";
    // The block itself begins with a line break, which therefore has to be the first character of
    // the report.
    EXPECT_EQ(Report().rfind(block75, 0), 0u);
    EXPECT_NE(Messages().find(block75), std::string::npos);
}

// A tolerance tried under a unit system. The accepted rows leave out the last field, which then is
// the empty string.
struct Tolerance_Case {
    const char* units;  // option line setting the units before the tolerance, or ""
    const char* value;
    int error;
    const char* lines = "";  // the two message lines of the error, exactly
};

TEST_F(Options_Lines, ConvergenceToleranceAgainstTheUnitsInForce) {
    const char* us_advice = "The recommended value for convergence tolerance is 0.00001 inches.\n";
    const char* si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.\n";
    // The same number can pass in one system and fail in the other, as the limits differ: up to
    // 0.1 in inches but 0.00254 in meters. Zero and negative values count as too small.
    const Tolerance_Case cases[] = {
        {"Units USCS", "1E-15", 0},
        {"Units USCS", "0.1", 0},
        {"Units USCS", "0.10001", 166, "Input value for convergence tolerance is too large (more than 0.1 inches). \n"},
        {"Units USCS", "0.9E-20", 165,
         "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"},
        {"Units USCS", "1.0E-20", 0},
        {"Units USCS", "0", 165, "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"},
        {"Units USCS", "-1E-5", 165,
         "Input value for convergence tolerance is too small (less than 1E-10 inches).\n"},
        {"Units SI", "0.00254", 0},
        {"Units SI", "0.0026", 168, "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"},
        {"Units SI", "2.5E-22", 167,
         "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"},
        {"Units SI", "2.54E-22", 0},
        {"Units SI", "0", 167, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"},
        {"Units SI", "-2.54E-7", 167,
         "Input value for convergence tolerance is too small (less than 2.5E-12 meters). \n"},
        {"", "50.0", 0},  // no unit system in force: not tested
    };
    for (const auto& c : cases) {
        SetUp();
        // With no units given, no line is put in front, so that the tolerance is the first line of
        // the block.
        const std::string units = *c.units ? std::string(c.units) + "\n" : "";
        Read_Block(units + "ConvergenceTolerance\n" + c.value + "\nEND OPTIONS\n");
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.units << ' ' << c.value;
        if (c.error != 0) {
            // The heading shows the error number less 100, so 166 is printed as No. 66.
            const std::string heading = "\n**** Input Data Error No. " + std::to_string(c.error - 100) + " ****\n\n";
            // Errors 165 and 166 belong to inches, 167 and 168 to meters, so the number alone
            // selects the advice.
            const std::string advice = c.error < 167 ? us_advice : si_advice;
            const std::string rep = Report();
            EXPECT_NE(rep.find(heading + c.lines + advice + "\n"), std::string::npos) << c.value;
            EXPECT_NE(rep.find("input error number INP000" + std::to_string(c.error - 100)), std::string::npos);
            EXPECT_NE(Messages().find(heading + c.lines + advice + "\n"), std::string::npos) << c.value;
        }
        TearDown();
    }
    SetUp();
    // 0.0026 is above the limit in meters, but without a unit system there is no limit to hold it
    // against.
    Read_Block("ConvergenceTolerance\n0.0026\nEND OPTIONS\n");
    const std::string block68 = "\n**** Input Data Error No. 68 ****\n\n"
                                "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
                                "The recommended value for convergence tolerance is 2.54E-7 meters.\n\n";
    EXPECT_EQ(errors_values.i_Error_Number, 0);  // no units yet
    TearDown();
    SetUp();
    // Has to come after SetUp, which sets the units back to 0.
    options_values.IUNITS = 2;  // from the previous run: "Units USCS" comes only after the tolerance
    Read_Block("ConvergenceTolerance\n0.0026\nUnits USCS\nEND OPTIONS\n");
    // The tolerance is tested as soon as it is read, against the meters still in force; the US
    // units on the following line come too late to change that.
    EXPECT_EQ(errors_values.i_Error_Number, 168);
    EXPECT_EQ(Messages().find(block68), std::string("Reading analysis options\n").size());
    EXPECT_EQ(Report().rfind(block68, 0), 0u);
}

using Options_Never_Set = Options_Test;

// A block that reads without error, and the error that the later check has to raise, with a piece
// of its text.
struct Never_Set_Case {
    const char* block;
    int error;
    const char* text;
};

// A fresh process has zero increments, iterations and deflection limit and no units.
TEST_F(Options_Never_Set, PileAnalysisRefusesOptionsNoFileHasSet) {
    // The full set for a pile analysis. The first four rows below each leave one of these options
    // out.
    const char* all = "Units USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n";
    const Never_Set_Case cases[] = {
        {"Units USCS\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n", 155, "less than 40"},
        {"Units USCS\nNumberPileIncrements\n100\nMaxDeflectionLimit\n100\n", 181, "= 0 and is less than 30"},
        {"Units USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n", 175, "less than or equal to zero"},
        {"NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n", 199,
         "Problem:  The unit system of the input was never given."},
        {"ComputeEIOnly YES\nUnits SI\n", 0, ""},
        {"ComputeEIOnly YES\n", 199, "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block."},
        {all, 0, ""},
    };
    for (const auto& c : cases) {
        SetUp();
        Read_Block(std::string(c.block) + "END OPTIONS\n");
        // Reading must succeed by itself; a missing option is found by the separate check that
        // follows.
        ASSERT_EQ(errors_values.i_Error_Number, 0) << c.block;
        Check_Options_Were_Set();
        EXPECT_EQ(errors_values.i_Error_Number, c.error) << c.block;
        // The accepted rows have an empty text, which is found in any report, so for them the
        // error number is what counts.
        EXPECT_NE(Report().find(c.text), std::string::npos) << c.block;
        TearDown();
    }
    // Values of an earlier file stay set; a refused value does not count as set.
    SetUp();
    Read_Block(std::string(all) + "END OPTIONS\n");
    // The file is closed but the options are not reset, so the next block is read as a second
    // input of the same process.
    Close_Input_File();
    Read_Block("NumberPileIncrements\n501\nEND OPTIONS\n");
    EXPECT_EQ(errors_values.i_Error_Number, 156);
    // Clears the refusal of the second file, so that an error seen at the end must come from the
    // check.
    errors_values.i_Error_Number = 0;
    Close_Input_File();
    // The third block sets nothing. The check still finds the 501 that was stored before it was
    // refused, not the 100 of the first file, and so raises 156 again.
    Read_Block("END OPTIONS\n");
    Check_Options_Were_Set();
    EXPECT_EQ(errors_values.i_Error_Number, 156);
}

}  // namespace
