#include "common/channel.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include "common/errors.hpp"
#include "common/result_guard.hpp"

namespace varek {

Channel::~Channel() {
    if (file_ != nullptr) std::fclose(file_);
}

void Channel::Reset() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    failed_ = false;
    comma_ = false;
    path_.clear();
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    shift_from_ = 0;
    Forget_Records();
}

bool Channel::Open(const std::string& path) {
    Close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) return false;
    static constexpr std::size_t kBuffer = 1 << 16;
    std::setvbuf(file_, nullptr, _IOFBF, kBuffer);
    path_ = path;
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    Forget_Records();
    return true;
}

// The first record the system does not take ends the run; what follows it is not
// written, so that the file never holds a record after a gap.
void Channel::Fail(int error) {
    if (failed_) return;
    failed_ = true;
    Output_File_Error(what_, path_, "could not be written completely:", error != 0 ? error : EIO);
}

bool Channel::Flush() {
    if (file_ == nullptr || failed_) return !failed_;
    if (std::fflush(file_) != 0) Fail(errno);
    return !failed_;
}

bool Channel::Close() {
    if (file_ == nullptr) return !failed_;
    if (!line_.empty()) End_Line();
    // The buffer's last records reach the system only now: a file that cannot take
    // them is as incomplete as one that lost a record earlier.
    errno = 0;
    const bool flushed = failed_ || std::fflush(file_) == 0;
    const int flush_error = errno;
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    const int close_error = errno;
    file_ = nullptr;
    if (!flushed) Fail(flush_error);
    else if (!closed) Fail(close_error);
    return !failed_;
}

void Channel::Put(std::string_view s) {
    if (pos_ == line_.size()) {  // the usual case: appending at the end of the record
        line_.append(s);
        pos_ += s.size();
        return;
    }
    if (pos_ > line_.size()) line_.resize(pos_, ' ');
    const std::size_t overlap = std::min(s.size(), line_.size() - pos_);
    line_.replace(pos_, overlap, s);
    pos_ += s.size();
}

Channel& Channel::operator<<(const fmt::Field& f) {
    if (f.kind == fmt::Kind::Tab) {
        pos_ = static_cast<std::size_t>(f.w > 1 ? f.w - 1 : 0);
        // The columns after a value written wider than its field move right with it, and
        // a tab never reaches back into such a value: it stays whole, one blank after it.
        if (shift_ > 0 && pos_ >= shift_from_) pos_ += shift_;
        if (pos_ >= shift_from_ && pos_ < widened_end_) pos_ = widened_end_ + 1;
        if (pos_ > line_.size()) line_.resize(pos_, ' ');
        return *this;
    }
    std::size_t start = pos_;
    if (pos_ == line_.size()) {  // the usual case: the field is written where it ends up
        fmt::Append(line_, f, comma_);
        pos_ = line_.size();
    } else {
        // Over the record after a tab: the field sees the character before it, as at the end.
        std::string text(pos_ > 0 ? 1 : 0, pos_ > 0 && pos_ <= line_.size() ? line_[pos_ - 1] : ' ');
        fmt::Append(text, f, comma_);
        Put(std::string_view(text).substr(pos_ > 0 ? 1 : 0));
    }
    const bool number = f.kind == fmt::Kind::Int || f.kind == fmt::Kind::Fixed || f.kind == fmt::Kind::Sci;
    if (!number) return *this;
    if (widened_end_ > 0 && start == widened_end_ && start < line_.size() && line_[start] != ' ') {
        // A number that fills its field right after a widened one: one blank keeps them apart.
        line_.insert(start, 1, ' ');
        ++start;
        ++pos_;
        ++shift_;
    }
    if (f.w > 0 && pos_ - start > static_cast<std::size_t>(f.w)) {
        if (shift_ == 0) shift_from_ = start;
        shift_ += pos_ - start - static_cast<std::size_t>(f.w);
        widened_end_ = pos_;
    }
    if (f.kind != fmt::Kind::Int) Note_Number(f.x, start, pos_);
    return *this;
}

void Channel::Check_Finite(double x, int w) {
    Note_Number(x, pos_, pos_ + static_cast<std::size_t>(w > 0 ? w : 0));
}

void Channel::Note_Number(double x, std::size_t first, std::size_t end) {
    ++record_numbers_;
    if (!std::isfinite(x) && file_ != nullptr && !record_holds_guarded_ &&
        Non_Finite_Result_Met(*this, x, {first, end, record_numbers_, number_end_}))
        record_holds_guarded_ = true;
    number_end_ = end;
}

void Channel::Forget_Records() {
    lines_ = 0;
    record_numbers_ = 0;
    number_end_ = 0;
    record_holds_guarded_ = false;
    candidate_.clear();
    heading_ = Heading{};
}

// A column heading is the run of text lines that a rule of dash groups closes; an
// empty line starts a new run. Lines with numbers (the rows, labelled values) belong
// to no heading.
void Channel::Remember_Heading() {
    const std::string_view record = fmt::Trim_Right(line_);
    if (record.empty()) {
        candidate_.clear();
        return;
    }
    if (record_numbers_ > 0) {
        candidate_.clear();
        return;
    }
    const bool rule = record.find_first_not_of("- ") == std::string_view::npos && record.find("- ") != std::string_view::npos;
    if (rule && !candidate_.empty()) {
        heading_.lines = std::move(candidate_);
        heading_.rule = std::string(record);
        candidate_.clear();
        return;
    }
    constexpr std::size_t k_Heading_Lines = 6;
    if (candidate_.size() == k_Heading_Lines) candidate_.erase(candidate_.begin());
    candidate_.emplace_back(record);
}

Channel& Channel::operator<<(std::string_view s) {
    Put(s);
    return *this;
}

void Channel::End_Line() {
    int error = 0;
    if (file_ != nullptr && !failed_) {
        line_ += '\n';
        // One analysis runs at a time (the tables are the library's own): the stream
        // needs no lock for each record.
        errno = 0;
        if (fwrite_unlocked(line_.data(), 1, line_.size(), file_) != line_.size()) error = errno != 0 ? errno : EIO;
        line_.pop_back();
        ++lines_;
        if (record_holds_guarded_) Non_Finite_Record_Ended(*this, line_, number_end_);
        Remember_Heading();
    }
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    record_numbers_ = 0;
    number_end_ = 0;
    record_holds_guarded_ = false;
    // The error block may write on this channel again: its record is cleared first.
    if (error != 0) Fail(error);
}

void Channel::Line(std::string_view s) {
    Put(s);
    End_Line();
}

void Channel::Rewind() {
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    Forget_Records();
    if (file_ == nullptr) return;
    // Reopening for writing truncates what was written before.
    errno = 0;
    std::FILE* again = std::freopen(path_.c_str(), "w", file_);
    file_ = again;
    if (file_ == nullptr) Fail(errno != 0 ? errno : EIO);
}

}  // namespace varek
