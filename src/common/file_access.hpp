// What a file that takes the place of an earlier output may give: never access that the
// earlier file did not give. Used by the engine's outputs (common/channel.cpp) and by the
// host's delivery (app/), which shares no code of the library but its entry point.
#pragma once

#include <cstddef>
#include <string>

namespace varek {

// The attribute that holds a file's POSIX access list, in the system's raw form: a version
// (2), then entries of a tag, permissions and an id, all little-endian.
inline constexpr const char* k_Access_List_Attribute = "system.posix_acl_access";

// The mode of a file that replaces one of mode `mode` but cannot have that one's group: its
// own group gets nothing, and others no more than the earlier group got, since the members of
// that group count among the others now.
constexpr unsigned Mode_Without_Group(unsigned mode) { return (mode & 0700) | (mode & (mode >> 3) & 07); }

// The same for an access list (the value of k_Access_List_Attribute): the owning group's
// entry gives nothing, and the others' entry no more than the owning group got through the
// mask; the named users and groups keep theirs. False when the value is no list of that form.
inline bool Access_List_Without_Group(std::string& acl) {
    constexpr std::size_t k_Header = 4, k_Entry = 8;
    constexpr unsigned k_Owning_Group = 0x04, k_Mask = 0x10, k_Others = 0x20;
    const auto byte = [&acl](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(acl[at])); };
    if (acl.size() < k_Header || (acl.size() - k_Header) % k_Entry != 0 || byte(0) != 2 || byte(1) != 0 ||
        byte(2) != 0 || byte(3) != 0)
        return false;
    std::size_t group_at = 0, others_at = 0;
    unsigned mask = 07;
    for (std::size_t at = k_Header; at < acl.size(); at += k_Entry) {
        const unsigned tag = byte(at) | byte(at + 1) << 8;
        if (tag == k_Owning_Group) group_at = at;
        if (tag == k_Others) others_at = at;
        if (tag == k_Mask) mask = byte(at + 2) & 07;
    }
    if (group_at == 0 || others_at == 0) return false;
    const unsigned group = byte(group_at + 2) & mask;
    acl[group_at + 2] = acl[group_at + 3] = 0;
    acl[others_at + 2] = static_cast<char>(byte(others_at + 2) & group);
    acl[others_at + 3] = 0;
    return true;
}

}  // namespace varek
