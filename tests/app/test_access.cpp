// What a delivered output takes of the earlier one it replaces: what the caller gave its own
// earlier output, and nothing of any other file under the name.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "access.hpp"
#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

namespace fs = std::filesystem;

const char* const k_Acl = "system.posix_acl_access";

class Host_Access : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path().string() + "/varek-access-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        fs::create_directory(dir_ + "/work");
        work_ = ::open((dir_ + "/work").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(work_, 0);
    }
    void TearDown() override {
        host::Attribute_Give_Step = nullptr;
        if (work_ >= 0) ::close(work_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A file with mode `mode` and, where the file system takes it, the attribute
    // user.varek.origin; false when it does not.
    static bool Make(const std::string& path, mode_t mode, const char* origin) {
        test::Write_Text_File(path, "output\n");
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
        return ::setxattr(path.c_str(), "user.varek.origin", origin, std::strlen(origin), 0) == 0;
    }

    static std::string Attribute(const std::string& path, const char* name) {
        char value[256] = {};
        const ssize_t n = ::lgetxattr(path.c_str(), name, value, sizeof value);
        return n < 0 ? std::string("(none)") : std::string(value, static_cast<std::size_t>(n));
    }

    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 0777;
    }

    // The new file as the engine makes it in the private folder: mode 0644, as a umask of 022
    // leaves it.
    std::string Made() const {
        const std::string made = dir_ + "/work/x.report.txt";
        ::unlink(made.c_str());
        test::Write_Text_File(made, "new\n");
        EXPECT_EQ(::chmod(made.c_str(), 0644), 0);
        return made;
    }

    std::string dir_;
    int work_ = -1;
};

// The earlier output as looked at gives its mode and attributes; another file of the caller
// put under its name after the look (with an attribute and a mode of its own) gives nothing:
// the new file keeps the mode it was made with.
TEST_F(Host_Access, AFileSwappedInAfterTheLookGivesNothingOfItsOwn) {
    const std::string earlier = dir_ + "/x.report.txt";
    for (const bool swapped : {false, true}) {
        const std::string made = Made();
        if (!Make(earlier, 0640, "owner")) GTEST_SKIP() << "no user attributes on " << dir_;
        struct stat looked {};
        ASSERT_EQ(::lstat(earlier.c_str(), &looked), 0);
        if (swapped) {
            // Made beside it first, so that it cannot take the earlier file's inode.
            const std::string planted = dir_ + "/planted";
            ASSERT_TRUE(Make(planted, 0666, "planted"));
            ASSERT_EQ(::rename(planted.c_str(), earlier.c_str()), 0);
        }
        EXPECT_TRUE(host::Give_Earlier_Access(work_, "x.report.txt", made, earlier, looked, false).empty());
        EXPECT_EQ(Mode(made), swapped ? 0644u : 0640u) << swapped;
        EXPECT_EQ(Attribute(made, "user.varek.origin"), swapped ? "(none)" : "owner") << swapped;
        ::unlink(earlier.c_str());
    }
}

// In a folder that two users may write, another user's file under the output's name (mode
// 0666, an access list that gives a user of theirs read and write, an attribute) gives the
// new output nothing: neither as looked at, nor when the look saw a file of the caller's
// whose number the other file took (the owner is that of the file opened). Nor does a hard
// link that they put under the name to a file of the caller's that they may write (by its
// mode 0666, or by an entry of its access list): it is the caller's, but not the caller's
// output. The caller's own earlier output, the one name of its file, gives what it had.
TEST_F(Host_Access, OnlyTheCallersOwnEarlierOutputPassesItsAccessOn) {
    fs::permissions(dir_, fs::perms::all);
    const std::string theirs = dir_ + "/theirs.report.txt", own = dir_ + "/own.report.txt";
    const std::string open_scratch = dir_ + "/scratch", listed_scratch = dir_ + "/listed";
    const std::string open_link = dir_ + "/open.report.txt", listed_link = dir_ + "/listed.report.txt";
    const std::string their_list =
        test::Raw_Access_List({{0x01, 6}, {0x02, 6, 1001}, {0x04, 6}, {0x10, 6}, {0x20, 6}});
    const std::string lets_them_write =
        test::Raw_Access_List({{0x01, 6}, {0x02, 6, test::k_Another_User}, {0x04, 0}, {0x10, 6}, {0x20, 0}});
    if (!Make(open_scratch, 0666, "scratch") || !Make(listed_scratch, 0600, "listed"))
        GTEST_SKIP() << "no user attributes on " << dir_;
    if (::setxattr(listed_scratch.c_str(), k_Acl, lets_them_write.data(), lets_them_write.size(), 0) != 0)
        GTEST_SKIP() << "no access lists on " << dir_;
    const int planted = test::In_Child_As_Another_User([&] {
        if (::link(open_scratch.c_str(), open_link.c_str()) != 0) return 4;
        if (::link(listed_scratch.c_str(), listed_link.c_str()) != 0) return 5;
        test::Write_Text_File(theirs, "planted\n");
        if (::chmod(theirs.c_str(), 0666) != 0) return 1;
        if (::setxattr(theirs.c_str(), "user.varek.origin", "planted", 7, 0) != 0) return 2;
        return ::setxattr(theirs.c_str(), k_Acl, their_list.data(), their_list.size(), 0) == 0 ? 0 : 3;
    });
    if (planted < 0) GTEST_SKIP() << "the test cannot run as another user here";
    if (planted == 2 || planted == 3) GTEST_SKIP() << "the file system of " << dir_ << " takes no attributes";
    ASSERT_EQ(planted, 0);
    ASSERT_TRUE(Make(own, 0600, "owner"));
    struct Case {
        const char* name;
        std::string earlier;
        bool forged_look;  // the look saw a file of the caller's at that number
        mode_t mode;
        const char* origin;
    };
    const Case cases[] = {{"theirs", theirs, false, 0644, "(none)"},
                          {"theirs, the look the caller's", theirs, true, 0644, "(none)"},
                          {"their link to the caller's 0666 file", open_link, false, 0644, "(none)"},
                          {"their link to a file the caller's list lets them write", listed_link, false, 0644,
                           "(none)"},
                          {"own", own, false, 0600, "owner"}};
    for (const Case& c : cases) {
        const std::string made = Made();
        struct stat looked {};
        ASSERT_EQ(::lstat(c.earlier.c_str(), &looked), 0);
        if (c.forged_look) looked.st_uid = ::geteuid();
        EXPECT_TRUE(host::Give_Earlier_Access(work_, "x.report.txt", made, c.earlier, looked, false).empty());
        struct stat now {};
        ASSERT_EQ(::stat(made.c_str(), &now), 0);
        EXPECT_EQ(now.st_mode & 07777, c.mode) << c.name;
        EXPECT_EQ(now.st_gid, ::getegid()) << c.name;
        EXPECT_EQ(Attribute(made, "user.varek.origin"), c.origin) << c.name;
        EXPECT_EQ(Attribute(made, k_Acl), "(none)") << c.name;
    }
}

// The attribute that the seam refuses, and with what.
const char* refused_name = "";
int refused_error = 0;

int Refuse(const char* name) { return std::strcmp(name, refused_name) == 0 ? refused_error : 0; }

// An attribute of the caller's own earlier output that the new file cannot take (refused
// here through the seam, as a file system out of room for it or one that does not take its
// kind refuses it) is named with the reason, in the console's way of showing characters. The
// others are given; an access list that cannot be given leaves the file to its owner.
TEST_F(Host_Access, AttributesThatCannotBeGivenAreNamed) {
    const std::string earlier = dir_ + "/x.report.txt";
    const std::string odd = "user.varek\x1b[2J\xc2\xa0";
    const std::string list = test::Raw_Access_List({{0x01, 6}, {0x02, 4, 4321}, {0x04, 4}, {0x10, 4}, {0x20, 0}});
    if (!Make(earlier, 0640, "owner") || ::setxattr(earlier.c_str(), odd.c_str(), "odd", 3, 0) != 0)
        GTEST_SKIP() << "no user attributes on " << dir_;
    if (::setxattr(earlier.c_str(), k_Acl, list.data(), list.size(), 0) != 0)
        GTEST_SKIP() << "no access lists on " << dir_;
    struct Case {
        std::string name;
        int error;
        std::string note;
        mode_t mode;
    };
    const std::string of = " of the earlier " + earlier + " could not be given to the new one: ";
    const Case cases[] = {
        {odd, ENOSPC, "the attribute user.varek<ESC>[2J<U+00A0>" + of + "No space left on device", 0640},
        {k_Acl, EPERM, "the attribute system.posix_acl_access" + of + "Operation not permitted; the new one is its "
                       "owner's alone", 0600},
    };
    host::Attribute_Give_Step = Refuse;
    for (const Case& c : cases) {
        const std::string made = Made();
        refused_name = c.name.c_str();
        refused_error = c.error;
        struct stat looked {};
        ASSERT_EQ(::lstat(earlier.c_str(), &looked), 0);
        EXPECT_EQ(host::Give_Earlier_Access(work_, "x.report.txt", made, earlier, looked, false),
                  std::vector<std::string>{c.note});
        EXPECT_EQ(Mode(made), c.mode) << c.note;
        EXPECT_EQ(Attribute(made, "user.varek.origin"), "owner") << c.note;
        EXPECT_EQ(Attribute(made, odd.c_str()), c.error == ENOSPC ? "(none)" : "odd") << c.note;
        EXPECT_EQ(Attribute(made, k_Acl), c.error == EPERM ? "(none)" : list) << c.note;
    }
}

}  // namespace
}  // namespace varek
