#include "access.hpp"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/control_names.hpp"
#include "common/file_access.hpp"

namespace varek::host {
namespace {

// The names of the attributes of the open file `fd`, each ended by a zero byte; false when
// they cannot be listed. A file system without attributes lists none.
bool List_Attributes(int fd, std::vector<char>& names) {
    names.resize(1024);
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t n = ::flistxattr(fd, names.data(), names.size());
        if (n >= 0 || errno == ENOTSUP) {
            names.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            return true;
        }
        if (errno != ERANGE) return false;
        const ssize_t needed = ::flistxattr(fd, nullptr, 0);
        if (needed < 0) return false;
        names.resize(static_cast<std::size_t>(needed) + 256);  // what is added meanwhile
    }
    return false;
}

// The value of the attribute `name` of the open file `fd`; false when it cannot be read.
bool Read_Attribute(int fd, const char* name, std::string& value) {
    value.resize(256);
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t n = ::fgetxattr(fd, name, value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE) return false;
        const ssize_t needed = ::fgetxattr(fd, name, nullptr, 0);
        if (needed < 0) return false;
        value.resize(static_cast<std::size_t>(needed) + 256);
    }
    return false;
}

bool Starts_With(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

// The earlier output, opened without following a link, and its status taken through that
// descriptor: what is checked and given is the file opened, whatever the name leads to by
// then. A file its owner may not read is opened for its status alone (`readable` false).
// -1 when nothing can be opened under the name.
int Open_Earlier(const std::string& path, struct stat& now, bool& readable) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    readable = fd >= 0;
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (::fstat(fd, &now) == 0) return fd;
    ::close(fd);
    return -1;
}

}  // namespace

int (*Attribute_Give_Step)(const char* name) = nullptr;

bool Files_Take_An_Access_List(int work) {
    return ::fgetxattr(work, "system.posix_acl_default", nullptr, 0) >= 0 || (errno != ENODATA && errno != ENOTSUP);
}

std::vector<std::string> Give_Earlier_Access(int work, const char* leaf, const std::string& made,
                                             const std::string& earlier_path, const struct stat& earlier,
                                             bool takes_access_list) {
    std::vector<std::string> notes;
    const std::string shown_earlier = With_Characters_Named(earlier_path);
    const auto note = [&notes, &shown_earlier](const char* name, const std::string& why, bool gives_access) {
        notes.push_back("the attribute " + With_Characters_Named(name) + " of the earlier " + shown_earlier +
                        " could not be given to the new one: " + why +
                        (gives_access ? "; the new one is its owner's alone" : ""));
    };
    // Only the caller's own earlier output, the file whose status was taken, passes anything
    // on. A file that another user of a shared folder put under the name, before the look or
    // since, gives nothing: the new file keeps the mode it was made with. The owner is that of
    // the file opened, so that a file swapped in after a check gives nothing either. So does
    // a file with other names: another user may link any file of the caller's that they may
    // write under the name, and its mode or access list would give them the new output. Only
    // the one name of its file passes anything on, as only such an output is replaced by the
    // library.
    struct stat own {};
    bool readable = false;
    const int earlier_fd = Open_Earlier(earlier_path, own, readable);
    if (earlier_fd < 0) {
        // Nothing under the name by now, or a link: there is nothing to pass on. A file that
        // could not be opened for another reason may be the owner's private one: only the
        // owner keeps access.
        struct stat made_now {};
        if (errno != ENOENT && errno != ELOOP && ::fstatat(work, leaf, &made_now, AT_SYMLINK_NOFOLLOW) == 0 &&
            ::fchmodat(work, leaf, made_now.st_mode & 0700, 0) != 0) {
            // Not a file system of modes.
        }
        return notes;
    }
    if (!S_ISREG(own.st_mode) || own.st_nlink != 1 || own.st_uid != ::geteuid() || own.st_dev != earlier.st_dev ||
        own.st_ino != earlier.st_ino) {
        ::close(earlier_fd);
        return notes;
    }
    unsigned mode = own.st_mode & 0777;
    // The group first: a change of group may take bits of the mode away. A group the caller
    // is not in leaves the new file its own, which gets nothing of the earlier group's bits.
    bool group_given = ::fchownat(work, leaf, static_cast<uid_t>(-1), own.st_gid, AT_SYMLINK_NOFOLLOW) == 0;
    if (!group_given) {
        struct stat now {};
        group_given = ::fstatat(work, leaf, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_gid == own.st_gid;
        if (!group_given) mode = Mode_Without_Group(mode);
    }
    // Attributes that cannot be listed may have given anything: only the owner keeps access.
    std::vector<char> names;
    bool owner_only = !readable || !List_Attributes(earlier_fd, names);
    if (owner_only)
        notes.push_back("the attributes of the earlier " + shown_earlier + " could not be listed: " +
                        std::strerror(readable ? errno : EACCES) + "; the new one is its owner's alone");
    bool has_list = false;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1)
        has_list = has_list || std::strcmp(names.data() + at, k_Access_List_Attribute) == 0;
    // A list the new file took from the folder's default one, which the earlier file did not
    // have (its owner took it away), goes.
    if (!has_list && takes_access_list && ::lremovexattr(made.c_str(), k_Access_List_Attribute) != 0 &&
        errno != ENODATA && errno != ENOTSUP)
        owner_only = true;
    if (::fchmodat(work, leaf, mode, 0) != 0) {
        // Not a file system of modes: it has the mode it was created with.
    }
    // The attributes after the mode, which sets the mask of an access list: the list given
    // is the earlier one, and the mode shows its mask as the earlier mode did. A `system.`
    // attribute gives access (an access list of another kind too): one that cannot be given
    // as it was, or not without the earlier group, leaves the file to its owner. Each one
    // that cannot be given is named on the console.
    std::string value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (Starts_With(name, "security.")) continue;
        const bool gives_access = Starts_With(name, "system.");
        if (!Read_Attribute(earlier_fd, name, value)) {
            note(name, std::strerror(errno), gives_access);
        } else if (!group_given && gives_access &&
                   (std::strcmp(name, k_Access_List_Attribute) != 0 || !Access_List_Without_Group(value))) {
            note(name, "the new one cannot have the earlier one's group", true);
        } else {
            const int refused = Attribute_Give_Step != nullptr ? Attribute_Give_Step(name) : 0;
            if (refused == 0 && ::lsetxattr(made.c_str(), name, value.data(), value.size(), 0) == 0) continue;
            note(name, std::strerror(refused != 0 ? refused : errno), gives_access);
        }
        if (gives_access) owner_only = true;
    }
    ::close(earlier_fd);
    if (owner_only && ::fchmodat(work, leaf, mode & 0700, 0) != 0) {
        // As above: not a file system of modes.
    }
    return notes;
}

}  // namespace varek::host
