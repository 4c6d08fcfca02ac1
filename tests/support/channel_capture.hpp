// Opens the report, plot-data and run-message channels on files in a private
// temporary folder, so a test can call writers directly and read what they wrote.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varek::test {

class Channel_Capture {
public:
    explicit Channel_Capture(bool decimal_comma = false);
    ~Channel_Capture();
    Channel_Capture(const Channel_Capture&) = delete;
    Channel_Capture& operator=(const Channel_Capture&) = delete;

    // Closes the channels (ending any open record) and returns what each holds.
    std::string Report();
    std::string Plot();
    std::string Messages();

    // The lines of a text, without their line ends.
    static std::vector<std::string> Lines(const std::string& text);

private:
    void Close_All();
    std::string dir_;
};

std::string Read_File(const std::string& path);

// A group of the system, other than the caller's own, that the caller may give its files:
// any for the superuser, else one it belongs to besides its own; false when there is none.
bool Other_Group(unsigned& gid);

// The user (and group) that Become_Another_User makes a process: "nobody", in no group but
// its own.
inline constexpr unsigned k_Another_User = 65534;

// Makes the calling process, a child of the test, k_Another_User; false when it cannot
// (only the superuser can).
bool Become_Another_User();

// Puts the calling process, a child of the test run by the superuser, into a user namespace
// of its own in which the superuser and its group alone have ids: an access list that names
// another user can be read there but not given. False when it cannot.
bool Enter_Namespace_Of_Root_Alone();

// Runs f in a child process once `become` succeeded there and returns what f returned (0 to
// 99), or -1 when `become` failed.
int In_Child(const std::function<bool()>& become, const std::function<int()>& f);
inline int In_Child_As_Another_User(const std::function<int()>& f) { return In_Child(Become_Another_User, f); }

// An access list as the system stores it (the value of system.posix_acl_access or
// system.posix_acl_default): a version, then each entry's tag (0x01 the owner, 0x02 a user,
// 0x04 the owning group, 0x08 a group, 0x10 the mask, 0x20 others), permissions (4 read,
// 2 write, 1 execute) and the id of its user or group.
struct Acl_Entry {
    unsigned tag, perm, id = 0xffffffff;
};
std::string Raw_Access_List(const std::vector<Acl_Entry>& entries);

}  // namespace varek::test
