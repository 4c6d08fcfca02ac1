// Output channels: the report, the plot-data file and the run-message file.
//
// A channel builds one record (line) at a time from fields and texts, honours Tc
// tabs within the record, and adds the record to its block at End_Line. The report and
// the run-message file use a decimal comma in comma mode; the plot-data file never does.
// Writing to a channel that is not open does nothing.
//
// The records reach the system a block at a time, one write per block of k_Block_Size
// bytes or more, and what is left at Flush and Close. Every write is checked: the first
// block the system does not take whole (a full disk, a lost connection) ends the run
// with the output-file error, which names the channel's file; the file is cut back to
// the last record it took whole, and the channel writes nothing more until it is opened
// again. An earlier file of the name is not cut in place but replaced by a new file that
// keeps its mode and group (see Open_Output): a name that is a link, a device or a pipe is
// written through.
// A number that is not finite is no result a run may report: every real field is
// looked at here, the one place all numbers pass, and the first such number of a sound
// run is handed to the result guard (common/result_guard.hpp), which stops the run.
// Text is never looked at, so an echoed title that reads "NaN" is no result.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "common/fmt.hpp"

namespace varek {

class Channel {
public:
    // `what` names the file in the error block, as "output report file".
    explicit Channel(bool comma_allowed, const char* what = "output file") : comma_allowed_(comma_allowed), what_(what) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();  // closes without a word: the run has ended long before

    // Created, or replaced by a new file. False with errno the system's reason; EEXIST: the
    // earlier file was removed and something else took the name before the new one was made.
    bool Open(const std::string& path);
    bool Close();                        // ends a pending record first; false once a record was lost
    bool Flush();                        // hands the written records to the system; false once one was lost
    void Reset();                        // as the library loads it: closed without a word, no failure kept
    bool Is_Open() const { return fd_ >= 0; }
    bool Failed() const { return failed_; }
    const std::string& Path() const { return path_; }

    void Set_Decimal_Comma(bool on) { comma_ = on && comma_allowed_; }
    bool Decimal_Comma() const { return comma_; }

    Channel& operator<<(const fmt::Field& f);
    Channel& operator<<(std::string_view s);
    Channel& operator<<(const char* s) { return *this << std::string_view(s); }
    Channel& operator<<(const std::string& s) { return *this << std::string_view(s); }
    Channel& operator<<(char c) {
        if (pos_ == line_.size()) {  // the usual case, as in Put: at the end of the record
            line_.push_back(c);
            ++pos_;
            return *this;
        }
        return *this << std::string_view(&c, 1);
    }

    // Holds what is written from here on with the channel, so that it can still be taken
    // back: none of it reaches the system until the hold ends. One hold at a time; a
    // Flush, Close, Rewind or Reset ends it, and what it kept is then written as usual.
    void Hold();
    // Ends the hold; what it kept goes out as any record would.
    void Release();
    // Drops everything written since Hold, the pending record included, and ends the
    // hold: the channel is as it was at Hold (records, lines counted, column heading).
    void Take_Back();
    bool Holding() const { return held_.active; }

    // The records from here on are the file's end lines: they reach the system with the
    // records before them in one write, and a write that fails keeps none of them.
    void Begin_End_Lines() { end_lines_from_ = block_.size(); }

    void End_Line();                         // writes the pending record and a line end
    void Line(std::string_view s = {});      // a whole record: the text, then End_Line
    void Blank_Lines(int n) { for (int i = 0; i < n; ++i) Line(); }
    void Rewind();                           // drops everything written so far
    const std::string& Pending() const { return line_; }

    // A real value of w columns about to be written at the write position: a value that
    // is not finite goes to the result guard. The field writers call it for the values
    // they write as text; the real fields of operator<< pass through it themselves.
    void Check_Finite(double x, int w);

    long long Lines_Written() const { return lines_; }  // records ended since the open

    // The column heading of the table being written: the text lines written since the
    // last empty line, up to a rule of dash groups, and the columns of those groups.
    struct Heading {
        std::vector<std::string> lines;
        std::string rule;
    };
    const Heading& Table_Heading() const { return heading_; }

    static constexpr std::size_t k_Block_Size = 1 << 16;

private:
    void Put(std::string_view s);
    void Write_Block();
    void Fail(int error);
    void Note_Number(double x, std::size_t first, std::size_t end);
    void Forget_Records();
    void Remember_Heading();


    bool comma_allowed_;
    const char* what_;
    bool failed_ = false;
    bool comma_ = false;
    int fd_ = -1;
    std::string path_;
    std::string block_;          // whole records not yet handed to the system
    long long delivered_ = 0;    // bytes of the file the system took whole
    std::size_t end_lines_from_ = std::string::npos;  // where the end lines begin in the block
    std::string line_;
    std::size_t pos_ = 0;  // write position in the pending record (moved by Tc)
    // Numbers wider than their fields in the pending record: the end of the last one (0:
    // none), the columns they added and where the first of them began.
    std::size_t widened_end_ = 0;
    std::size_t shift_ = 0;
    std::size_t shift_from_ = 0;
    long long lines_ = 0;
    int record_numbers_ = 0;          // real fields in the pending record
    std::size_t number_end_ = 0;      // end of the last real field in the pending record
    bool record_holds_guarded_ = false;  // the result guard waits for this record's end
    // Text lines since the last empty line: the first candidate_count_ entries. The
    // entries keep their storage between records, so that the lines of a report that
    // pass here cost no allocation each.
    std::vector<std::string> candidate_;
    std::size_t candidate_count_ = 0;
    Heading heading_;
    // What Take_Back puts back: the channel's records and their state at Hold.
    struct Held {
        bool active = false;
        std::size_t block_size = 0;
        long long lines = 0;
        std::string line;
        std::size_t pos = 0, widened_end = 0, shift = 0, shift_from = 0, number_end = 0;
        int record_numbers = 0;
        bool record_holds_guarded = false;
        std::vector<std::string> candidates;
        Heading heading;
    };
    Held held_;
};

// A test's step between the look at an output's name (and the removal of an earlier file)
// and the creation of its new file, or the opening of an earlier file that is written in
// place, called with the name; null in every run.
extern void (*Output_Replace_Step)(const char* path);

// The three files of a run, opened and closed by the run sequence.
inline Channel Rep{true, "output report file"};  // report
inline Channel Plt{false, "plot output file"};   // plot data: always a decimal point
inline Channel Msg{true, "run message file"};    // run messages

}  // namespace varek
