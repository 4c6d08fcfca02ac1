#include "access.hpp"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "common/file_access.hpp"

namespace varek::host {
namespace {

// The names of the attributes of the file at `path` (not followed through a link), each
// ended by a zero byte; false when they cannot be listed. A file system without attributes
// lists none.
bool List_Attributes(const std::string& path, std::vector<char>& names) {
    names.resize(1024);
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t n = ::llistxattr(path.c_str(), names.data(), names.size());
        if (n >= 0 || errno == ENOTSUP) {
            names.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
            return true;
        }
        if (errno != ERANGE) return false;
        const ssize_t needed = ::llistxattr(path.c_str(), nullptr, 0);
        if (needed < 0) return false;
        names.resize(static_cast<std::size_t>(needed) + 256);  // what is added meanwhile
    }
    return false;
}

// The value of the attribute `name` of the file at `path`; false when it cannot be read.
bool Read_Attribute(const std::string& path, const char* name, std::string& value) {
    value.resize(256);
    for (int tries = 0; tries < 4; ++tries) {
        const ssize_t n = ::lgetxattr(path.c_str(), name, value.data(), value.size());
        if (n >= 0) {
            value.resize(static_cast<std::size_t>(n));
            return true;
        }
        if (errno != ERANGE) return false;
        const ssize_t needed = ::lgetxattr(path.c_str(), name, nullptr, 0);
        if (needed < 0) return false;
        value.resize(static_cast<std::size_t>(needed) + 256);
    }
    return false;
}

bool Starts_With(const char* name, const char* prefix) { return std::strncmp(name, prefix, std::strlen(prefix)) == 0; }

}  // namespace

bool Files_Take_An_Access_List(int work) {
    return ::fgetxattr(work, "system.posix_acl_default", nullptr, 0) >= 0 || (errno != ENODATA && errno != ENOTSUP);
}

void Give_Earlier_Access(int work, const char* leaf, const std::string& made, const std::string& earlier_path,
                         const struct stat& earlier, bool takes_access_list) {
    unsigned mode = earlier.st_mode & 0777;
    // The group first: a change of group may take bits of the mode away. A group the caller
    // is not in leaves the new file its own, which gets nothing of the earlier group's bits.
    bool group_given = ::fchownat(work, leaf, static_cast<uid_t>(-1), earlier.st_gid, AT_SYMLINK_NOFOLLOW) == 0;
    if (!group_given) {
        struct stat now {};
        group_given = ::fstatat(work, leaf, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_gid == earlier.st_gid;
        if (!group_given) mode = Mode_Without_Group(mode);
    }
    // Attributes that cannot be listed may have given anything: only the owner keeps access.
    std::vector<char> names;
    bool owner_only = !List_Attributes(earlier_path, names);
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
    // as it was, or not without the earlier group, leaves the file to its owner.
    std::string value;
    for (std::size_t at = 0; at < names.size(); at += std::strlen(names.data() + at) + 1) {
        const char* name = names.data() + at;
        if (Starts_With(name, "security.")) continue;
        const bool gives_access = Starts_With(name, "system.");
        bool can_give = Read_Attribute(earlier_path, name, value);
        if (can_give && !group_given && gives_access)
            can_give = std::strcmp(name, k_Access_List_Attribute) == 0 && Access_List_Without_Group(value);
        can_give = can_give && ::lsetxattr(made.c_str(), name, value.data(), value.size(), 0) == 0;
        if (!can_give && gives_access) owner_only = true;
    }
    if (owner_only && ::fchmodat(work, leaf, mode & 0700, 0) != 0) {
        // As above: not a file system of modes.
    }
}

}  // namespace varek::host
