// What a whole run must never leave behind, whatever its status: a number that is not
// finite ("NaN", "Infinity", "Inf", "-nan", the field writers' "Not-a-Number" cut to its
// field) or a field of asterisks (a number too wide for its field) in any output file,
// and the internal-fault status 999. The fuzz target and the sweep of the examples and
// fixtures share this check.
//
// Headings made of asterisks ("**** Warning ****", "****  Runtime Error No. 10  ****")
// are no fields, and a line that repeats text of the input (a title that reads "NaN"), or
// an item of the input quoted by an error message, is the user's, not a result. Runtime error 50 (status 250) is the engine's own report of
// the first number that is not finite: the line its error block names holds it, and the
// rest of that file was written while the run unwound.
#pragma once

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "common/control_names.hpp"

namespace varek::check {

using varek::Holds_Named_Character;
using varek::With_Characters_Named;

inline constexpr int k_Internal_Fault_Status = 999;

namespace detail {

inline bool Is_Letter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// `word` at `at` in `line`, not inside a longer word ("Infinite", "information" pass);
// a digit may touch it, as a neighbouring field can.
inline bool Is_Word_At(std::string_view line, std::size_t at, std::string_view word) {
    if (line.substr(at, word.size()) != word) return false;
    const bool starts = at == 0 || !Is_Letter(line[at - 1]);
    const std::size_t end = at + word.size();
    const bool ends = end >= line.size() || !Is_Letter(line[end]);
    return starts && ends;
}

inline bool Has_Non_Finite_Word(std::string_view line) {
    for (std::string_view word : {"NaN", "nan", "NAN", "Infinity", "infinity", "INFINITY", "Inf", "inf", "INF"})
        for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1))
            if (Is_Word_At(line, at, word)) return true;
    return line.find("Not-a-Nu") != std::string_view::npos;
}

inline std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t\r", at);
        if (end == std::string_view::npos) end = line.size();
        tokens.push_back(line.substr(at, end - at));
        at = end;
    }
    return tokens;
}

inline bool Is_Stars(std::string_view token) {
    return token.size() >= 2 && token.find_first_not_of('*') == std::string_view::npos;
}

// Two or more asterisks in a row, on a line that is not a heading framed by asterisks.
inline bool Has_Star_Field(std::string_view line) {
    if (line.find("**") == std::string_view::npos) return false;
    const std::vector<std::string_view> tokens = Tokens(line);
    const bool heading = tokens.size() >= 2 && Is_Stars(tokens.front()) && Is_Stars(tokens.back());
    if (!heading) return true;
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k)
        if (tokens[k].find("**") != std::string_view::npos) return true;
    return false;
}

inline std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// `line` with the quoted items that the input holds blanked: an error message quotes the
// item it refuses ("Item 1 ... is not a valid number: \"10NaN0\""), a long one cut to its
// first 64 characters and "...", and a warning quotes a whole line of the input, which may
// hold double quotes of its own ("Option line not recognised and ignored: \"Note \"NaN\"
// (line 13 of the input file)"). An item closes at the farthest quote that makes it one the
// input holds; a quote that closes none is passed over.
inline std::string Without_Quoted_Input(std::string_view line, std::string_view input) {
    std::string kept(line);
    std::vector<std::size_t> quotes;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] == '"') quotes.push_back(i);
    const auto held = [&](std::size_t open, std::size_t close) {
        std::string_view item = std::string_view(kept).substr(open + 1, close - open - 1);
        if (item.size() > 3 && item.substr(item.size() - 3) == "...") item.remove_suffix(3);  // a long item, cut
        return !item.empty() && input.find(item) != std::string_view::npos;
    };
    std::size_t q = 0;
    while (q + 1 < quotes.size()) {
        std::size_t c = quotes.size() - 1;
        while (c > q && !held(quotes[q], quotes[c])) --c;
        if (c == q) {
            ++q;
            continue;
        }
        kept.replace(quotes[q], quotes[c] - quotes[q] + 1, quotes[c] - quotes[q] + 1, ' ');
        q = c + 1;
    }
    return kept;
}

inline bool Is_Input_Line(std::string_view text, std::string_view input) {
    std::size_t start = 0;
    while (start < input.size()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        if (Trimmed(input.substr(start, end - start)) == text) return true;
        start = end + 1;
    }
    return false;
}

// Whether `word` holds text besides the words of a number that is not finite and
// asterisks: a character that no number field writes.
inline bool Holds_Text(std::string_view word) {
    std::string rest(word);
    for (std::string_view w : {"Not-a-Number", "Not-a-Nu", "Infinity", "infinity", "INFINITY", "NaN", "nan",
                               "NAN", "Inf", "inf", "INF"})
        for (std::size_t at = rest.find(w); at != std::string::npos; at = rest.find(w)) rest.erase(at, w.size());
    return rest.find_first_not_of("0123456789+-.,Ee*") != std::string::npos;
}

// `line` with its end blanked from the first word on where that end repeats text of the
// input: a table row ends with a name the input gave it (an LRFD combination "SerNaNvice"),
// perhaps cut to its column. One word alone counts only where it holds text besides the
// flagged words, or is a whole line of the input, since a number field is one word.
inline std::string Without_Echoed_End(std::string_view line, std::string_view input) {
    std::string kept(line);
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) break;
        const std::string_view end = Trimmed(line.substr(at));
        const bool one_word = end.find_first_of(" \t") == std::string_view::npos;
        const bool repeated = one_word ? Is_Input_Line(end, input) ||
                                             (Holds_Text(end) && input.find(end) != std::string_view::npos)
                                       : input.find(end) != std::string_view::npos;
        if (repeated) {
            kept.replace(at, kept.size() - at, kept.size() - at, ' ');
            break;
        }
        at = line.find_first_of(" \t\r", at);
        if (at == std::string_view::npos) break;
    }
    return kept;
}

inline bool Is_Flagged(std::string_view line) { return Has_Non_Finite_Word(line) || Has_Star_Field(line); }

// Whether what `line` flags is text of `input` that it repeats: the whole line, a quoted
// item, or its end.
inline bool Repeats_Input(std::string_view line, std::string_view input) {
    const std::string_view body = Trimmed(line);
    if (!input.empty() && !body.empty() && input.find(body) != std::string_view::npos) return true;
    const std::string unquoted = Without_Quoted_Input(line, input);
    return !Is_Flagged(unquoted) || !Is_Flagged(Without_Echoed_End(unquoted, input));
}

}  // namespace detail

// The first line of `text` that holds a number that is not finite or a field of
// asterisks, other than in text of `input` that the line repeats; "" when there is none.
inline std::string Bad_Output_Line(std::string_view text, std::string_view input = {}) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!detail::Is_Flagged(line) || detail::Repeats_Input(line, input)) continue;
        // A line of the input echoed by a message shows its control characters by name (a
        // tab as "<TAB>", a NUL as "<NUL>"), its other characters beyond ASCII by code point
        // ("<U+00A0>") and its stray bytes by value ("<0xA0>").
        if (line.find('<') != std::string_view::npos && Holds_Named_Character(input) &&
            detail::Repeats_Input(line, With_Characters_Named(input)))
            continue;
        return std::string(line);
    }
    return "";
}

inline constexpr int k_Non_Finite_Result_Status = 250;

enum class Output_Kind { Report, Plot, Messages, Moment_Curvature };

struct Output_File {
    std::string name;  // as named in the run's lists, e.g. "mc-003.txt"
    Output_Kind kind;
    std::string text;
};

namespace detail {

// Where line `number` (from 1) of `text` begins; text.size() when there are fewer lines.
inline std::size_t Line_Start(std::string_view text, long number) {
    std::size_t start = 0;
    for (long k = 1; k < number && start < text.size(); ++k) {
        start = text.find('\n', start);
        if (start == std::string_view::npos) return text.size();
        ++start;
    }
    return start;
}

// The line of `file` that runtime error 50 names in the run messages ("on line 235 of
// the output report file."), or 0. The block is the last thing of its kind the run writes;
// an input line echoed earlier (an ignored option line) may hold the same words.
inline long Named_Line(const Output_File& file, const std::vector<Output_File>& outputs) {
    std::string_view where;
    switch (file.kind) {
        case Output_Kind::Report: where = " of the output report file."; break;
        case Output_Kind::Plot: where = " of the plot output file."; break;
        case Output_Kind::Messages: where = " of the run message file."; break;
        case Output_Kind::Moment_Curvature: break;
    }
    const std::string mc_where = " of the moment-curvature file \"" + file.name + "\".";
    if (where.empty()) where = mc_where;
    for (const Output_File& messages : outputs) {
        if (messages.kind != Output_Kind::Messages) continue;
        const std::string& text = messages.text;
        const std::size_t block = text.rfind("Runtime Error No. 50 ");
        for (std::size_t at = text.find(where, block == std::string::npos ? 0 : block); at != std::string::npos;
             at = text.find(where, at + 1)) {
            std::size_t number_start = at;
            while (number_start > 0 && std::isdigit(static_cast<unsigned char>(text[number_start - 1])))
                --number_start;
            if (number_start == at || number_start < 8 || text.compare(number_start - 8, 8, "on line ") != 0) continue;
            return std::stol(text.substr(number_start, at - number_start));
        }
    }
    return 0;
}

}  // namespace detail

// What is wrong with a run that ended with `status` and wrote `outputs`, in one line;
// "" for a sound run.
inline std::string Run_Finding(int status, const std::vector<Output_File>& outputs, std::string_view input) {
    if (status == k_Internal_Fault_Status) return "status 999: an internal fault";
    for (const Output_File& file : outputs) {
        std::string text = file.text;
        if (status == k_Non_Finite_Result_Status) {
            // The named line is the error's subject; the lines the run wrote after it, before
            // it unwound, follow from the same number.
            const long named = detail::Named_Line(file, outputs);
            if (named > 0) text.resize(detail::Line_Start(text, named));
        }
        const std::string line = Bad_Output_Line(text, input);
        if (!line.empty())
            return "status " + std::to_string(status) + ", " + file.name + " holds a number that is not finite or "
                   "a field of asterisks: " + line;
    }
    return "";
}

}  // namespace varek::check
