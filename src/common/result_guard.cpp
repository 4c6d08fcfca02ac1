#include "common/result_guard.hpp"

#include <cmath>
#include <string_view>
#include <vector>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"

namespace varek {
namespace {

// The number the guard took, until its record has ended, and then its description.
struct Taken_Number {
    const Channel* channel = nullptr;
    double value = 0.0;
    Number_Place place;
    std::vector<std::string> lines;  // the description, as the error block shows it
    std::string description;         // the same on one line
};

struct Result_Guard_Values {
    Taken_Number Taken;
};
Result_Guard_Values result_guard_values;
const Run_State_Entry result_guard_entry{[] { result_guard_values = Result_Guard_Values{}; }};

std::string Trimmed(std::string_view s) { return std::string(fmt::Trim_Left(fmt::Trim_Right(s))); }

// Blank runs folded to one blank.
std::string Folded(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out.push_back(c);
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string_view Slice(std::string_view s, std::size_t first, std::size_t end) {
    if (first >= s.size() || end <= first) return {};
    return s.substr(first, std::min(end, s.size()) - first);
}

std::string File_Of(const Channel& ch) {
    if (&ch == &Rep) return "the output report file";
    if (&ch == &Plt) return "the plot output file";
    if (&ch == &Msg) return "the run message file";
    return "the moment-curvature file \"" + ch.Path() + "\"";
}

// The dash group of the heading's rule that holds column c, as [first, end); empty
// when none does.
std::pair<std::size_t, std::size_t> Group_At(const std::string& rule, std::size_t c) {
    if (c >= rule.size() || rule[c] != '-') return {0, 0};
    std::size_t first = c, end = c;
    while (first > 0 && rule[first - 1] == '-') --first;
    while (end < rule.size() && rule[end] == '-') ++end;
    return {first, end};
}

// The heading's words over the columns [first, end), line by line.
std::string Heading_Text(const Channel::Heading& h, std::size_t first, std::size_t end) {
    std::string text;
    for (const std::string& line : h.lines) {
        const std::string part = Trimmed(Slice(line, first, end));
        if (part.empty()) continue;
        if (!text.empty()) text += ' ';
        text += part;
    }
    return Folded(text);
}

struct Naming {
    std::string quantity;
    std::string where;  // the node or point, or "" when the line names none
};

// The quantity and the node or point of the number at `place` in `record`, from what
// the record and its channel show about it: the label of a labelled value ("label =
// value"), the column heading and key column of a table row, or the comment that
// names a plot record.
Naming Name_Number(const Channel& ch, std::string_view record, const Number_Place& place,
                   std::size_t last_number_end) {
    const std::string_view before = Slice(record, place.after_previous, place.first);
    const std::size_t equals = before.rfind('=');
    if (equals != std::string_view::npos) {
        std::string_view label = before.substr(0, equals);
        const std::size_t comma = label.rfind(',');
        if (comma != std::string_view::npos) label = label.substr(comma + 1);
        const std::string name = Folded(Trimmed(label));
        if (!name.empty()) return {name, ""};
    }

    const Channel::Heading& h = ch.Table_Heading();
    const auto [g0, g1] = Group_At(h.rule, place.end > 0 ? place.end - 1 : 0);
    if (g1 > g0) {
        Naming n{Heading_Text(h, g0, g1), ""};
        const auto [k0, k1] = Group_At(h.rule, h.rule.find('-'));
        const std::string key = Trimmed(Slice(record, k0, k1));
        if (k0 != g0 && !key.empty()) n.where = Heading_Text(h, k0, k1) + " = " + key;
        if (!n.quantity.empty()) return n;
    }

    const std::string comment = Folded(Trimmed(Slice(record, last_number_end, record.size())));
    const std::string ordinal = "number " + fmt::Int(0, place.ordinal);
    if (!comment.empty()) return {ordinal + " of the record \"" + comment + "\"", ""};
    return {ordinal + " of its line", ""};
}

}  // namespace

bool Non_Finite_Result_Met(const Channel& ch, double x, const Number_Place& place) {
    if (errors_values.i_Error_Number > 0) return false;
    result_guard_values.Taken = Taken_Number{&ch, x, place, {}, {}};
    errors_values.i_Error_Number = k_Non_Finite_Result_Error;
    return true;
}

void Non_Finite_Record_Ended(const Channel& ch, const std::string& record, std::size_t last_number_end) {
    if (result_guard_values.Taken.channel != &ch) return;
    const Naming n = Name_Number(ch, record, result_guard_values.Taken.place, last_number_end);
    const std::string state = std::isnan(result_guard_values.Taken.value) ? "is not a number" : "is infinite";
    const std::string line = "on line " + fmt::Int(0, ch.Lines_Written()) + " of " + File_Of(ch) + ".";
    result_guard_values.Taken.lines = {n.quantity + " " + state + (n.where.empty() ? "," : "")};
    if (!n.where.empty()) result_guard_values.Taken.lines.push_back("at " + n.where + ",");
    result_guard_values.Taken.lines.push_back(line);
    result_guard_values.Taken.description.clear();
    for (const std::string& l : result_guard_values.Taken.lines)
        result_guard_values.Taken.description += (result_guard_values.Taken.description.empty() ? "" : " ") + l;
    result_guard_values.Taken.channel = nullptr;
}

void Report_Non_Finite_Result() {
    std::vector<std::string> block = {"**** Runtime Error No. 50 ****", "",
                                      "Problem:  A computed result is not a finite number:"};
    for (const std::string& l : result_guard_values.Taken.lines) block.push_back("          " + l);
    block.insert(block.end(),
                 {"          The results of this analysis cannot be reported.",
                  "Solution: Check the input data for values that are zero, very small or very large,",
                  "          such as section dimensions and areas, soil properties, pile-head loads",
                  "          and pile-head slopes.",
                  ""});
    for (Channel* c : {&Msg, &Rep}) {
        c->Blank_Lines(2);
        for (const std::string& l : block) c->Line(l);
    }
    Error_Stop("RUN00050", k_Non_Finite_Result_Error);
}

void Forget_Non_Finite_Result() { result_guard_values.Taken = Taken_Number{}; }

const std::string& Non_Finite_Result_Description() { return result_guard_values.Taken.description; }

}  // namespace varek
