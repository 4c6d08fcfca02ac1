// The input file: whole-line reads and free-format records.
//
// Every block of the input is read through these routines, so that separators,
// continuation over lines, "1.0D-5" exponents and CRLF line ends are handled once.
//
// Read failures. The input has no error number of its own for a record that cannot
// be read, so every read failure ends the run as input error 99 ("INP00099", 199):
// the routine that meets it writes, to the report and then to the run-message file,
//
//     (two empty lines)
//     ***** Input Error No. 99 *****
//     (empty line)
//     Problem:  <what was wrong, with the line number>
//     Solution: Correct the input data file.
//     (empty line)
//     <the line concerned, as 256 characters>
//     (two empty lines)
//
// and calls Error_Stop("INP00099", 199). The problem lines are
//     "The input data file ended before the line END was read."
//     "Item <k> of the data record on line <n> is not a valid integer: "<item>""
//     "Item <k> of the data record on line <n> is an integer out of range: "<item>""
//     "Item <k> of the data record on line <n> is not a valid number: "<item>""
//     "Item <k> of the data record on line <n> is not a finite number: "<item>""
// At the end of the file no line is shown, nor the empty line before it. A line or item
// of the input that a message quotes shows its control characters by name ("<TAB>",
// "<NUL>", "<ESC>"), its characters beyond ASCII by code point ("<U+00A0>") and a byte
// that is no part of a UTF-8 character by value ("<0xA0>"): common/control_names.hpp.
// None reaches a terminal, and a no-break space does not pass for a blank. An item refused
// that holds a byte beyond ASCII gets a line under the problem that says how it is shown
// and that only blanks, tabs and commas separate items.
// When a record of the current block ran on past the line of its first item before
// the failure (or failed past it), the problem names that record first,
//     "The record that begins on line <b> needs <n> items (<names>); line <b> holds <h>."
//     "          Its missing items were taken from the lines after it; then:"
//     "          <the problem line above>"
// the solution asks for the record's items on its line, and line <b> is shown. A block
// that looks back (Shift_Lookback) names instead the first place where its lines began to
// shift, where it has one.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace varek {

bool Open_Input_File(const std::string& path);  // resets the line count
void Close_Input_File();
bool Input_File_Is_Open();
long long Input_File_Size();  // bytes; -1 when not open
int Input_Line_Number();      // number of the last line read (0 before the first)

// The next line whole: at most 256 bytes, cut between two characters (a UTF-8 character
// that would not fit whole is left out), one trailing carriage return stripped, trailing
// blanks removed. False at the end of the file (nothing reported),
// and when the file cannot be read (a read error, also one inside a line, whose part
// before the failure is not taken; or no memory for the line): that is
// runtime error 17 ("RUN00017", 217), reported here, naming the file and the reason.
bool Read_Whole_Line(std::string& line);

// As Read_Whole_Line, but the end of the file is a read failure reported through
// the run's error path (see above); returns false then.
bool Read_Input_Line(std::string& line);

// One item of a free-format record: an integer, a real or a text item. A text item
// keeps at most max_length characters of its input item (the leftmost ones).
struct Item {
    enum class Kind { Int, Real, Text };
    Kind kind;
    void* target;
    int max_length = 256;
    Item(int& v) : kind(Kind::Int), target(&v) {}
    Item(double& v) : kind(Kind::Real), target(&v) {}
    Item(std::string& v, int max_len = 256) : kind(Kind::Text), target(&v), max_length(max_len) {}
};

// File_Fault: the file could not be read; runtime error 17 has been reported.
enum class Read_Status { Ok, End_Of_File, Bad_Item, File_Fault };

// One record: starts on a new line, continues over lines (empty lines included)
// until all items are read, skips the rest of its last line. Items are separated by
// blanks, tabs or commas; a run of separators counts as one. Integer items take an
// optional sign and digits only, within the 32-bit range; real items take Fortran
// forms ("1", "-.5", "2.5E3", "1.0D-5", "1.0d-5", "3.0+2") and must be finite.
// Items before a failing one are stored; the failing one and later ones are not.
// `names` lists the items for the messages ("unit weight, cohesion, epsilon-50"; may
// be empty). The status variant reports nothing; Read_Record reports a failure
// through the run's error path and returns false.
//
// A number written with a decimal comma or a thousands separator is read as two items,
// or as one with the rest of the line unread. Read_Record reads it so, as it always has,
// and warns (code k_Decimal_Comma_Warning, on the run-message file and in the warning
// summary) when a comma between two digits, with no blank, cut the last item read or
// stands before an unread number, and part of the line was not read:
//     "0,02" was read as 0 and the rest of line 35 was not read; write a number with a
//     decimal point and without thousands separators.
//     "50,5" was read as the items 50 and 5, and the rest of line 35 was not read; ...
Read_Status Read_Record_Status(std::initializer_list<Item> items, std::string_view names = {});
bool Read_Record(std::initializer_list<Item> items, std::string_view names = {});

// The decimal-comma warning of the last record read, where it has one, as Read_Record gives
// it: for block readers that read with the status variant.
void Warn_Of_Decimal_Comma();

// The last record read whole: the lines of its first and last items.
struct Record_Lines {
    int first = 0;
    int last = 0;
};
Record_Lines Last_Record_Lines();

// Line `number` of the input file read again as it was read (all of it), for a message
// about a record read before; reading goes on where it was. False when the line cannot be
// read again (a file that cannot seek, a line beyond those read).
bool Reread_Input_Line(int number, std::string& text);

// A piece of the input as a message quotes it: its first 64 bytes, cut between two
// characters ("..." after a cut), with control characters, characters beyond ASCII and
// stray bytes named (common/control_names.hpp).
std::string Shown_Input_Text(std::string_view text);

// True when `text` begins with the items given, as a record of them would read them: a line
// that reads like another record than the one it was taken for. Reads nothing from the
// file; the items are stored up to the first that fails.
bool Reads_As_Record(std::string_view text, std::initializer_list<Item> items);

inline constexpr int k_Decimal_Comma_Warning = -361;

// The decimal-comma warning of the last record read, without its full stop; empty when
// it had none or a whole line was read since. Errors of the value just read repeat it.
const std::string& Comma_Note_Of_Last_Record();

// Where item k (from 1) of the last record read stands: its line and the item as written.
// Line 0 and no text for an item the record did not read, or beyond the first
// k_Item_Places_Kept. Only a message quotes it, through Quoted_Item.
struct Item_Place {
    int line = 0;
    std::string written;
};
inline constexpr int k_Item_Places_Kept = 8;
Item_Place Last_Record_Item(int k);

// The item as a message quotes it: control characters by name, at most 64 characters.
std::string Quoted_Item(const Item_Place& place);

// A new block begins: a record of an earlier block that ran on over lines is no
// longer named by the failures that follow.
void Forget_Continued_Record();

// A block whose lines a record left out or cut short shifts fails further on, where the
// failure names a line that is not at fault. A block reader that looks back over its
// records when it fails declares a Shift_Lookback (derived, with what the block knows of
// its records) before its first record; while it lives, every failure of the block (a
// read failure, Write_Input_Problem) leads with the first place where the lines began to
// shift before the failure, and its solution is to mend that place:
//     "Problem:  The record that begins on line 40 needs 3 items (unit weight, cohesion,
//                epsilon-50); line 40 holds 2."
//     "          Its missing items were taken from the lines after it; then:"
//     "          <the failure, with its notes>"
//     "Solution: Write all the items of the record on line 40 (...)."
// The places are a record that took its missing items from the line of the record after
// it (it ran on past its first line and left a number unread on its last one: a record
// written over lines on purpose ends with its last line), and the record left out that
// the block names (First_Missing_Record), whichever comes first:
//     "Problem:  A record of soil layer 1 is probably missing: line 42, ..."
//     "          Every line from it on was read for the record before its own; then:"
// A read failure shows the place's line. Without such a place the failure reads as in a
// block that does not look back. The reader keeps nothing for it while records are read
// whole, but for the first record that took items from the record after it.
struct Missing_Record {
    int line = 0;          // 0: none
    std::string problem;   // one sentence, naming the line
    std::string solution;
    std::string text;      // the line as read
};
class Shift_Lookback {
public:
    Shift_Lookback(const Shift_Lookback&) = delete;
    Shift_Lookback& operator=(const Shift_Lookback&) = delete;
    // The first record that the block can tell was left out among its records that end
    // before line `before` (0: all of them), or none. Asked only when the block fails.
    virtual Missing_Record First_Missing_Record(int before) const = 0;

protected:
    Shift_Lookback();   // the reader looks back through it while it lives
    ~Shift_Lookback();  // and through the one it had before, after

private:
    const Shift_Lookback* outer_;
};

// True when `written` is `form` but for the case of its letters, the blanks, tabs and
// no-break spaces around and between its words, or one character added, dropped or changed.
bool Resembles(std::string_view written, std::string_view form);

// The count of a block and the records it announces, while they are read. A record of
// them that meets a keyword line, END or the end of the file instead is one the count
// promised and the input lacks: the failure block names the block (its keyword line as
// last read), the count and how many were found,
//     "The LOADING block gives 3 load cases on line 45; 2 were found before line 49."
// and asks for the count or the missing records. Declared just after the count was read
// and checked; its loop runs `for (int k = 1; counted.Reading(k); ++k)`, so that record
// (or group of records) k is the one due, and the count is closed when the loop ends. A
// count inside another puts the outer one back when it goes out of scope.
//
// An item of several records (a soil layer, a section) names itself by `item` ("soil
// layer"): when some of its records were read before the one missing, the block names
// the item whose records end early and the record due, by its label and items,
//     "The SOIL LAYERS block gives 2 soil layers on line 41; the records of soil layer 2
//      (lines 45 to 46) end before its bottom property record (unit weight, cohesion,
//      epsilon-50), due before line 47."
// and offers both mends: the missing record added, or the item removed and the count
// lowered. Where the record due holds one value, the block adds that a value left out
// earlier shifts the ones after it, so that the gap may lie before the record named.
struct Counted_Context {
    std::string block, what, item;
    int count = 0;  // 0: no count is open
    int line = 0;   // the line of the count
    int found = 0;  // records read whole so far
    int records_before = 0;  // records the reader had read when item `found` + 1 began
    int item_line = 0;       // the line of the first record of that item (0: none read yet)
};
class Counted_Records {
public:
    Counted_Records(std::string_view what, int count, std::string_view item = {});
    ~Counted_Records();
    Counted_Records(const Counted_Records&) = delete;
    Counted_Records& operator=(const Counted_Records&) = delete;
    // True while k is within the count, k being the record due; false, closing the
    // count, after the last.
    bool Reading(int k);

private:
    Counted_Context outer_;
};

// What the next record is within the item of a count being read ("bottom property
// record"; "record of distributed-load point" and its number 3), for the block of a record
// the input lacks; it holds for that one record, or until the next item of the count
// begins. The label is kept as given, not copied: a text that lasts, as a literal does.
void Label_Next_Record(std::string_view label, int number = 0);

// Writes the read-failure block for the last failed Read_Record_Status (or the end
// of the file) and calls Error_Stop. For block readers that read with the status
// variant and then decide to fail. The block reader's `note` (lines separated by line
// ends) goes under the problem, each line indented by ten blanks.
void Report_Read_Failure(Read_Status status, std::string_view note = {});

// The error 99 block for a line that is not what the reader expected: to the report
// and then the run-message file, two empty lines, "***** Input Error No. 99 *****",
// an empty line, "The following line is unrecognized or is out-of-order", an empty
// line, the line as 256 characters, two empty lines; then Error_Stop("INP00099", 199).
void Write_Input_Error_99(std::string_view line);

// The same block for a line read where a keyword (or option) line is due, which adds,
// after the line, an empty line and
//     "It is line <n> of the input file." (or "...; a tab is shown as <TAB>.", or
//     "...; a control character is shown by its name, as <NUL>." naming the first one)
//     ""<meant>" is probably meant: write it exactly so, in this case, one blank between words."
//                                                          (when `meant` is given)
//     <note>                                                     (when `note` is given)
//     "The record that begins on line <b> needs ...; line <b> holds <h>:"
//     "its missing items were taken from the lines after it."
//                                  (when a record of the block ran on over lines before it)
void Write_Input_Error_99(std::string_view line, int line_number, std::string_view meant,
                          std::string_view note = {});

// A refused input value that has no block of its own (a count outside its table's
// range, a code that names nothing): to the report and then the run-message file,
// an empty line, "**** Input Data Error No. <n> ****" (for 99 the heading
// "***** Input Error No. 99 *****"), an empty line, "Problem:  <problem>", the
// decimal-comma warning of the last record read and the record of the block that ran
// on over lines, when there are such, each on a line indented by ten blanks,
// "Solution: <solution>", an empty line; then Error_Stop with "INP" and n in five
// digits ("INP00017"), 100 + n. The lines of `note` (separated by line ends) come right
// under the problem, indented by ten blanks. `line` is the line of the value refused
// (0: the last line read), before which a block that looks back looks for the place
// where its lines began to shift (Shift_Lookback); where it finds one, the block leads
// with it, its solution mends it, and the record that ran on over lines is not repeated.
void Write_Input_Problem(int error_no, std::string_view problem, std::string_view solution,
                         std::string_view note = {}, int line = 0);

}  // namespace varek
