// Reading the files of a whole run: lines, iteration lines and plot records.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/channel_capture.hpp"
#include "support/run_lgo.hpp"

namespace varek::test {

inline std::vector<std::string> Split_Lines(const std::string& text) { return Channel_Capture::Lines(text); }

inline std::string Fixture(const std::string& name) {
    return Read_File(std::string(VAREK_SOURCE_DIR) + "/tests/fixtures/integration/" + name);
}

inline bool Has_Line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

inline int Count_Containing(const std::vector<std::string>& lines, const std::string& piece) {
    int n = 0;
    for (const std::string& l : lines)
        if (l.find(piece) != std::string::npos) ++n;
    return n;
}

// The iteration lines of the run-message file ("Iteration it, Y(top) = ...").
struct Iteration_Line {
    int it = 0;
    double y_top = 0.0;
    double dymax = 0.0;
    double delta = 0.0;
};

inline std::vector<Iteration_Line> Iteration_Lines(const std::string& messages) {
    std::vector<Iteration_Line> out;
    for (const std::string& l : Split_Lines(messages)) {
        if (l.rfind("Iteration ", 0) != 0 || l.find("Y(top) =") == std::string::npos) continue;
        Iteration_Line r;
        r.it = std::stoi(l.substr(10));
        r.y_top = std::stod(l.substr(l.find("Y(top) =") + 8, 12));
        r.dymax = std::stod(l.substr(l.find("dYmax =") + 7, 12));
        r.delta = std::stod(l.substr(l.find("Delta dYmax =") + 13, 12));
        out.push_back(r);
    }
    return out;
}

// The numbers of the plot records whose comment (from column 105) begins with `kind`,
// e.g. "Line 8(" or "Line 10(": fields of 15 columns up to the comment.
inline std::vector<std::vector<double>> Plot_Records(const std::string& plot, const std::string& kind,
                                                     int width = 15) {
    std::vector<std::vector<double>> out;
    for (const std::string& l : Split_Lines(plot)) {
        if (l.size() < 104 || l.compare(104, kind.size(), kind) != 0) continue;
        std::vector<double> values;
        for (std::size_t p = 0; p + width <= 104; p += static_cast<std::size_t>(width)) {
            const std::string field = l.substr(p, static_cast<std::size_t>(width));
            if (field.find_first_not_of(' ') == std::string::npos) break;
            values.push_back(std::stod(field));
        }
        out.push_back(values);
    }
    return out;
}

// Words and fields that a number which is not finite, or does not fit its field, leaves
// in an output: "NaN", "Infinity", "Inf", the field writers' "Not-a-Number" (cut to its
// field), and a token of asterisks on a line that is not a heading such as
// "**** Warning ****".
inline std::string Bad_Field(const std::string& text) {
    for (const std::string& line : Split_Lines(text)) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) tokens.push_back(w);
        const auto stars = [](const std::string& w) { return w.size() >= 2 && w.find_first_not_of('*') == std::string::npos; };
        const bool heading = !tokens.empty() && stars(tokens.front()) && stars(tokens.back());
        for (const std::string& w : tokens) {
            if (w == "NaN" || w == "Infinity" || w == "-Infinity" || w == "Inf" || w == "-Inf" ||
                w.rfind("Not-a-Nu", 0) == 0 || (stars(w) && !heading))
                return line;
        }
    }
    return "";
}

}  // namespace varek::test
