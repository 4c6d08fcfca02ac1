// Opens the report, plot-data and run-message channels on files in a private
// temporary folder, so a test can call writers directly and read what they wrote.
#pragma once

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

}  // namespace varek::test
