/*
 * Pulls plot points and report values out of captured channel text for the soil tests, relying on
 * the fixed columns of the printed lines.
 */
#include "soil/soil_fixture.hpp"

#include <cmath>
#include <sstream>

namespace varek::test {

std::vector<std::pair<double, double>> Line8_Points(const std::string& plot) {
    std::vector<std::pair<double, double>> points;
    for (const std::string& line : Channel_Capture::Lines(plot)) {
        if (line.find("Line 8(") == std::string::npos) continue;
        // Only the first 30 characters are parsed; a number that cannot be read becomes 0 and its
        // record still counts as a point.
        std::istringstream in(line.substr(0, 30));
        double y = 0.0, p = 0.0;
        in >> y >> p;
        points.emplace_back(y, p);
    }
    return points;
}

std::string Line_Starting(const std::string& text, const std::string& label) {
    for (const std::string& line : Channel_Capture::Lines(text))
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

double Label_Value(const std::string& text, const std::string& label) {
    const std::string line = Line_Starting(text, label);
    // The value starts at index 57; a shorter line, or the "" of an absent label, gives
    // not-a-number, which fails any EXPECT_NEAR.
    if (line.size() <= 57) return std::nan("");
    return std::stod(line.substr(57));
}

}  // namespace varek::test
