// Output channels: the report, the plot-data file and the run-message file.
//
// A channel builds one record (line) at a time from fields and texts, honours Tc
// tabs within the record, and writes the record at End_Line. The report and the
// run-message file use a decimal comma in comma mode; the plot-data file never does.
// Writing to a channel that is not open does nothing.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "common/fmt.hpp"

namespace varek {

class Channel {
public:
    explicit Channel(bool comma_allowed) : comma_allowed_(comma_allowed) {}
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { Close(); }

    bool Open(const std::string& path);  // created or replaced
    void Close();                        // ends a pending record first
    bool Is_Open() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }

    void Set_Decimal_Comma(bool on) { comma_ = on && comma_allowed_; }
    bool Decimal_Comma() const { return comma_; }

    Channel& operator<<(const fmt::Field& f);
    Channel& operator<<(std::string_view s);
    Channel& operator<<(const char* s) { return *this << std::string_view(s); }
    Channel& operator<<(const std::string& s) { return *this << std::string_view(s); }
    Channel& operator<<(char c) { return *this << std::string_view(&c, 1); }

    void End_Line();                         // writes the pending record and a line end
    void Line(std::string_view s = {});      // a whole record: the text, then End_Line
    void Blank_Lines(int n) { for (int i = 0; i < n; ++i) Line(); }
    void Rewind();                           // drops everything written so far
    const std::string& Pending() const { return line_; }

private:
    void Put(std::string_view s);

    bool comma_allowed_;
    bool comma_ = false;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string line_;
    std::size_t pos_ = 0;  // write position in the pending record (moved by Tc)
};

// The three files of a run, opened and closed by the run sequence.
inline Channel Rep{true};  // report
inline Channel Plt{false}; // plot data: always a decimal point
inline Channel Msg{true};  // run messages

}  // namespace varek
