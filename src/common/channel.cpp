#include "common/channel.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "common/errors.hpp"
#include "common/file_access.hpp"
#include "common/result_guard.hpp"

namespace varek {

Channel::~Channel() {
    if (fd_ < 0) return;
    if (!failed_) Write_Block();
    ::close(fd_);
}

void Channel::Reset() {
    if (fd_ >= 0) {
        // What the block holds goes out as a close would send it, without a word.
        if (!failed_ && !block_.empty() && ::write(fd_, block_.data(), block_.size()) < 0) {
        }
        ::close(fd_);
    }
    fd_ = -1;
    block_.clear();
    end_lines_from_ = std::string::npos;
    delivered_ = 0;
    failed_ = false;
    comma_ = false;
    path_.clear();
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    shift_from_ = 0;
    held_ = Held{};
    Forget_Records();
}

void (*Output_Replace_Step)(const char* path) = nullptr;

namespace {

// Does the file carry attributes that a new file would not get: an access list, an
// attribute of its user? The security labels the system gives every new file do not count.
bool fn_Has_Own_Attributes(const char* path) {
    char names[512];
    const ssize_t n = ::llistxattr(path, names, sizeof names);
    if (n < 0) return errno == ERANGE;  // more than fit here: not only labels
    for (ssize_t at = 0; at < n; at += static_cast<ssize_t>(std::strlen(names + at)) + 1)
        if (std::strncmp(names + at, "security.", 9) != 0) return true;
    return false;
}

// Opens the earlier file itself and cuts it, when the name still leads to the file that was
// looked at and that file is still the caller's own (the owner as the open file has it: a file
// of another user that took the number of a removed one is not that file); anything else now
// at the name (a link, a pipe, another file) is not opened through, and the failure reads as
// a name taken (EEXIST). The file is cut only once it is known to be the one.
int Open_In_Place(const char* path, const struct stat& looked_at) {
    const int fd = ::open(path, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP || errno == ENXIO) errno = EEXIST;
        return -1;
    }
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0 || st.st_dev != looked_at.st_dev || st.st_ino != looked_at.st_ino ||
        st.st_uid != ::geteuid())
        error = EEXIST;
    else if (::fcntl(fd, F_SETFL, 0) != 0 || ::ftruncate(fd, 0) != 0)
        error = errno;
    if (error == 0) return fd;
    ::close(fd);
    errno = error;
    return -1;
}

// An output is written from its first byte. A file of the name left by an earlier run is
// removed and a new one created in its place: a disk file system writes a file that is cut
// to nothing out to the disk at its close, and a host that calls again and again into the
// same names would wait for the disk at every output. The new file is created only where
// the name is free, never through a link: in a folder that others may write, something
// they put at the name after the removal ends the run (EEXIST) instead of taking the
// report. It gets what the owner gave the earlier file, its mode and, where the caller may
// give it, its group (where not, the bits of the group go, so that no one gains access); an
// earlier file with an access list or attributes of its own is cut and written in place
// instead, and keeps them all.
// Only a plain file of the user's own that is writable and the one name of its file is
// replaced; a link, a device, a pipe, a file under several names or someone else's are
// opened over as they are, and a file that cannot be removed is written in place.
int Open_Output(const char* path) {
    struct stat st {};
    const bool b_Found = ::lstat(path, &st) == 0;
    if (!b_Found && errno == ENOENT) {
        // A free name stays one that the run creates: what appears there meanwhile is not
        // followed, as after a removal.
        if (Output_Replace_Step != nullptr) Output_Replace_Step(path);
        return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    const bool b_Replace = b_Found && S_ISREG(st.st_mode) && st.st_nlink == 1 && (st.st_mode & S_IWUSR) != 0 &&
                           st.st_uid == ::geteuid();
    if (!b_Replace) return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fn_Has_Own_Attributes(path) || ::unlink(path) != 0) {
        if (Output_Replace_Step != nullptr) Output_Replace_Step(path);
        return Open_In_Place(path, st);
    }
    if (Output_Replace_Step != nullptr) Output_Replace_Step(path);
    // Created for its owner alone: the file's group is not yet the earlier one's.
    mode_t mode = st.st_mode & 0777;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode & 0700);
    if (fd < 0) return -1;
    // The group first: a change of group may take bits of the mode away. A group the caller
    // is not in leaves the new file its own, which gets nothing of the earlier group's bits.
    if (::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
        struct stat now {};
        if (::fstat(fd, &now) != 0 || now.st_gid != st.st_gid) mode = Mode_Without_Group(mode);
    }
    // An access list the new file took from its folder's default one, which the earlier file
    // did not have (its owner took it away), goes; one that cannot go gives nothing.
    if (::fgetxattr(fd, k_Access_List_Attribute, nullptr, 0) >= 0 && ::fremovexattr(fd, k_Access_List_Attribute) != 0)
        mode &= 0700;
    if (::fchmod(fd, mode) != 0) {
        // Not a file system of modes: it has the mode it was created with.
    }
    return fd;
}

}  // namespace

bool Channel::Open(const std::string& path) {
    Close();
    failed_ = false;
    fd_ = Open_Output(path.c_str());
    if (fd_ < 0) return false;
    path_ = path;
    block_.clear();
    end_lines_from_ = std::string::npos;
    block_.reserve(k_Block_Size + 4096);
    delivered_ = 0;
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    held_ = Held{};
    Forget_Records();
    return true;
}

// One write per block; the system may take less than asked (a signal, a device that
// takes little at a time), and then the rest follows. A block the system refuses ends
// the run, and the file keeps only the records it took whole: a cut record would read
// as a result.
void Channel::Write_Block() {
    std::size_t done = 0;
    int error = 0;
    while (done < block_.size()) {
        const ssize_t n = ::write(fd_, block_.data() + done, block_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            error = n < 0 && errno != 0 ? errno : EIO;
            break;
        }
    }
    const std::size_t end_lines_from = end_lines_from_;
    end_lines_from_ = std::string::npos;
    if (error == 0) {
        delivered_ += static_cast<long long>(done);
        block_.clear();
        return;
    }
    if (done > 0) {
        const std::size_t last_end = block_.rfind('\n', done - 1);
        std::size_t kept = last_end == std::string::npos ? 0 : last_end + 1;
        if (kept > end_lines_from) kept = end_lines_from;  // end lines not all there: none
        if (::ftruncate(fd_, delivered_ + static_cast<long long>(kept)) != 0) {
            // Not a file that can be cut (a device, a pipe): what it took stays there.
        }
    }
    block_.clear();
    Fail(error);
}

// The first block the system does not take ends the run; what follows it is not
// written, so that the file never holds a record after a gap.
void Channel::Fail(int error) {
    if (failed_) return;
    failed_ = true;
    Output_File_Error(what_, path_, "could not be written completely:", error != 0 ? error : EIO);
}

bool Channel::Flush() {
    held_.active = false;
    if (fd_ < 0 || failed_) return !failed_;
    if (!block_.empty()) Write_Block();
    return !failed_;
}

bool Channel::Close() {
    held_.active = false;
    if (fd_ < 0) return !failed_;
    if (!line_.empty()) End_Line();
    // The block's last records reach the system only now: a file that cannot take
    // them is as incomplete as one that lost a record earlier.
    if (!failed_ && !block_.empty()) Write_Block();
    errno = 0;
    const bool closed = ::close(fd_) == 0;
    const int close_error = errno;
    fd_ = -1;
    block_.clear();
    end_lines_from_ = std::string::npos;
    if (!closed) Fail(close_error);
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
    if (!std::isfinite(x) && fd_ >= 0 && !record_holds_guarded_ &&
        Non_Finite_Result_Met(*this, x, {first, end, record_numbers_, number_end_}))
        record_holds_guarded_ = true;
    number_end_ = end;
}

void Channel::Forget_Records() {
    lines_ = 0;
    record_numbers_ = 0;
    number_end_ = 0;
    record_holds_guarded_ = false;
    candidate_count_ = 0;
    heading_ = Heading{};
}

namespace {

// A rule of dash groups: dashes and blanks only, with a blank after a dash somewhere.
// One pass: every record of a report passes here.
bool Is_Rule(std::string_view record) {
    bool b_Group_Ends = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c == ' ') {
            if (i > 0 && record[i - 1] == '-') b_Group_Ends = true;
        } else if (c != '-') {
            return false;
        }
    }
    return b_Group_Ends;
}

}  // namespace

// A column heading is the run of text lines that a rule of dash groups closes; an
// empty line starts a new run. Lines with numbers (the rows, labelled values) belong
// to no heading.
void Channel::Remember_Heading() {
    if (record_numbers_ > 0) {
        candidate_count_ = 0;
        return;
    }
    const std::string_view record = fmt::Trim_Right(line_);
    if (record.empty()) {
        candidate_count_ = 0;
        return;
    }
    if (Is_Rule(record) && candidate_count_ > 0) {
        heading_.lines.assign(candidate_.begin(), candidate_.begin() + static_cast<std::ptrdiff_t>(candidate_count_));
        heading_.rule = std::string(record);
        candidate_count_ = 0;
        return;
    }
    constexpr std::size_t k_Heading_Lines = 6;
    if (candidate_count_ == k_Heading_Lines) {
        // The oldest line gives way: its storage goes to the end and takes the new line.
        std::rotate(candidate_.begin(), candidate_.begin() + 1, candidate_.begin() + k_Heading_Lines);
        --candidate_count_;
    }
    if (candidate_.size() == candidate_count_) candidate_.emplace_back();
    candidate_[candidate_count_++].assign(record);
}

Channel& Channel::operator<<(std::string_view s) {
    Put(s);
    return *this;
}

void Channel::End_Line() {
    bool full = false;
    if (fd_ >= 0 && !failed_) {
        block_.append(line_);
        block_.push_back('\n');
        full = block_.size() >= k_Block_Size && end_lines_from_ == std::string::npos && !held_.active;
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
    if (full) Write_Block();
}

void Channel::Line(std::string_view s) {
    Put(s);
    End_Line();
}

void Channel::Rewind() {
    held_.active = false;
    line_.clear();
    pos_ = 0;
    widened_end_ = 0;
    shift_ = 0;
    Forget_Records();
    if (fd_ < 0) return;
    block_.clear();
    end_lines_from_ = std::string::npos;
    if (delivered_ == 0) return;  // the system holds nothing of the file yet
    delivered_ = 0;
    // Cut through the file's own number, not its name, which may lead elsewhere by now. A
    // device or a pipe keeps what it took.
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) &&
        (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0))
        Fail(errno != 0 ? errno : EIO);
}

void Channel::Hold() {
    held_.active = true;
    held_.block_size = block_.size();
    held_.lines = lines_;
    held_.line = line_;
    held_.pos = pos_;
    held_.widened_end = widened_end_;
    held_.shift = shift_;
    held_.shift_from = shift_from_;
    held_.number_end = number_end_;
    held_.record_numbers = record_numbers_;
    held_.record_holds_guarded = record_holds_guarded_;
    held_.candidates.assign(candidate_.begin(), candidate_.begin() + static_cast<std::ptrdiff_t>(candidate_count_));
    held_.heading = heading_;
}

void Channel::Release() {
    if (!held_.active) return;
    held_.active = false;
    if (fd_ >= 0 && !failed_ && block_.size() >= k_Block_Size && end_lines_from_ == std::string::npos) Write_Block();
}

void Channel::Take_Back() {
    if (!held_.active) return;
    held_.active = false;
    if (block_.size() > held_.block_size) block_.resize(held_.block_size);
    lines_ = held_.lines;
    line_ = held_.line;
    pos_ = held_.pos;
    widened_end_ = held_.widened_end;
    shift_ = held_.shift;
    shift_from_ = held_.shift_from;
    number_end_ = held_.number_end;
    record_numbers_ = held_.record_numbers;
    record_holds_guarded_ = held_.record_holds_guarded;
    candidate_count_ = 0;
    for (const std::string& c : held_.candidates) {
        if (candidate_.size() == candidate_count_) candidate_.emplace_back();
        candidate_[candidate_count_++] = c;
    }
    heading_ = held_.heading;
}

}  // namespace varek
