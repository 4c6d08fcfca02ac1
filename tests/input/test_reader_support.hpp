// Shared set-up of the input reader tests: an input file written from text, the
// report and run-message channels opened to temporary files, a clean error number.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "input/reader.hpp"

namespace varek_test {

inline std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Input_Test : public ::testing::Test {
protected:
    // May be called again inside a test to start over with fresh files.
    void SetUp() override {
        if (!dir_.empty()) TearDown();
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("varek_inputcore_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        varek::Rep.Open((dir_ / "report.txt").string());
        varek::Msg.Open((dir_ / "messages.txt").string());
        varek::errors_values.i_Error_Number = 0;
    }
    void TearDown() override {
        varek::Close_Input_File();
        varek::Rep.Close();
        varek::Msg.Close();
        varek::errors_values.i_Error_Number = 0;
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
        dir_.clear();
    }
    // Writes the text as the input file and opens it.
    void Open_Text(const std::string& text) {
        const auto path = dir_ / "input.txt";
        std::ofstream(path, std::ios::binary) << text;
        ASSERT_TRUE(varek::Open_Input_File(path.string()));
    }
    void Open_Fixture(const std::string& name) {
        ASSERT_TRUE(varek::Open_Input_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/input/" + name));
    }
    // Closes the channels and returns what was written to them.
    std::string Report() { varek::Rep.Close(); return Slurp(dir_ / "report.txt"); }
    std::string Messages() { varek::Msg.Close(); return Slurp(dir_ / "messages.txt"); }

    std::filesystem::path dir_;
};

}  // namespace varek_test
