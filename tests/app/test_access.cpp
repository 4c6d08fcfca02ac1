// What a delivered output takes of the earlier one it replaces, when the earlier one is no
// longer the file whose status the host took.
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

#include "access.hpp"
#include "support/run_lgo.hpp"

namespace varek {
namespace {

namespace fs = std::filesystem;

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

    static std::string Origin(const std::string& path) {
        char value[64] = {};
        const ssize_t n = ::getxattr(path.c_str(), "user.varek.origin", value, sizeof value);
        return n < 0 ? std::string() : std::string(value, static_cast<std::size_t>(n));
    }

    static mode_t Mode(const std::string& path) {
        struct stat st {};
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        return st.st_mode & 0777;
    }

    std::string dir_;
    int work_ = -1;
};

// The earlier output as looked at gives its mode and attributes; a file of another user
// put under its name after the look (with an attribute and a mode of its own) gives
// nothing, and the new file is left to its owner alone.
TEST_F(Host_Access, AFileSwappedInAfterTheLookGivesNothingOfItsOwn) {
    const std::string earlier = dir_ + "/x.report.txt";
    for (const bool swapped : {false, true}) {
        const std::string made = dir_ + "/work/x.report.txt";
        test::Write_Text_File(made, "new\n");
        ASSERT_EQ(::chmod(made.c_str(), 0600), 0);
        if (!Make(earlier, 0640, "owner")) GTEST_SKIP() << "no user attributes on " << dir_;
        struct stat looked {};
        ASSERT_EQ(::lstat(earlier.c_str(), &looked), 0);
        if (swapped) {
            // Made beside it first, so that it cannot take the earlier file's inode.
            const std::string planted = dir_ + "/planted";
            ASSERT_TRUE(Make(planted, 0666, "planted"));
            ASSERT_EQ(::rename(planted.c_str(), earlier.c_str()), 0);
        }
        host::Give_Earlier_Access(work_, "x.report.txt", made, earlier, looked, false);
        EXPECT_EQ(Mode(made), swapped ? 0600u : 0640u) << swapped;
        EXPECT_EQ(Origin(made), swapped ? "" : "owner") << swapped;
        ::unlink(made.c_str());
        ::unlink(earlier.c_str());
    }
}

}  // namespace
}  // namespace varek
