#include "common/channel.hpp"

#include <algorithm>

namespace varek {

bool Channel::Open(const std::string& path) {
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) return false;
    static constexpr std::size_t kBuffer = 1 << 16;
    std::setvbuf(file_, nullptr, _IOFBF, kBuffer);
    path_ = path;
    line_.clear();
    pos_ = 0;
    return true;
}

void Channel::Close() {
    if (file_ == nullptr) return;
    if (!line_.empty()) End_Line();
    std::fclose(file_);
    file_ = nullptr;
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
        if (pos_ > line_.size()) line_.resize(pos_, ' ');
        return *this;
    }
    if (pos_ == line_.size()) {  // the usual case: the field is written where it ends up
        fmt::Append(line_, f, comma_);
        pos_ = line_.size();
        return *this;
    }
    Put(fmt::Format(f, comma_));
    return *this;
}

Channel& Channel::operator<<(std::string_view s) {
    Put(s);
    return *this;
}

void Channel::End_Line() {
    if (file_ != nullptr) {
        line_ += '\n';
        // One analysis runs at a time (the tables are the library's own): the stream
        // needs no lock for each record.
        fwrite_unlocked(line_.data(), 1, line_.size(), file_);
    }
    line_.clear();
    pos_ = 0;
}

void Channel::Line(std::string_view s) {
    Put(s);
    End_Line();
}

void Channel::Rewind() {
    line_.clear();
    pos_ = 0;
    if (file_ == nullptr) return;
    // Reopening for writing truncates what was written before.
    std::FILE* again = std::freopen(path_.c_str(), "w", file_);
    file_ = again;
}

}  // namespace varek
