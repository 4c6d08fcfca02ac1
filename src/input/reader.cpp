#include "input/reader.hpp"

#include <sys/types.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "common/channel.hpp"
#include "common/control_names.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/read_input.hpp"

namespace varek {

namespace {

constexpr std::size_t kLineWidth = 256;

std::FILE* input_file = nullptr;

// What the last failed record read met, for the failure block.
enum class Fault { None, End_Of_File, Not_Integer, Int_Range, Not_Number, Not_Finite };

// A record whose items ran on past the line of its first item (first_line 0: none).
struct Continued_Record {
    int first_line = 0;
    int needed = 0;  // the items of the record
    int held = 0;    // the items on its first line
    std::string names;
    std::string text;  // its first line
};

struct Reader_Values {
    std::string input_name;  // as opened, for the block of a failed read
    long long input_size = -1;
    int line_number = 0;

    Fault last_fault = Fault::None;
    int fault_item = 0;
    int fault_line = 0;
    std::string fault_text;
    std::string fault_line_text;
    std::string fault_naming;  // how the item shows its characters beyond ASCII ("" when none)

    // The last record of the current block whose items ran on past the line of its
    // first item. Kept for the failure it may cause further on.
    Continued_Record continued;
    // While a block that looks back is read (lookback), the first of its records that
    // took items from the line of the record after it: where its lines began to shift.
    Continued_Record shifted;
    const Shift_Lookback* lookback = nullptr;

    // The decimal-comma warning of the last record read ("" when none), for an error
    // that the value read then causes.
    std::string comma_note;

    // The count whose records are being read (Counted_Records).
    Counted_Context counted;

    // Where the items of the last record stand, for a value refused after it was read: the
    // first `items_placed` of them.
    Item_Place item_places[k_Item_Places_Kept];
    int items_placed = 0;
    // Records read whole in this run, the line where the last of them ended, and what
    // the record that failed was: its label within its item (Label_Next_Record) and its
    // items' names.
    int records_read = 0;
    int record_end_line = 0;
    // The line of the first item of that last record.
    int record_first_line = 0;
    std::string_view next_label;
    int next_label_number = 0;  // 0: none
    std::string_view fault_label;
    int fault_label_number = 0;
    std::string fault_names;
    int fault_needed = 0;  // the items of that record (0: a whole line was due)
};
Reader_Values reader_values;
const Run_State_Entry reader_entry{[] { reader_values = Reader_Values{}; }};

// A line that could not be read (a read error of the device, or no memory for a very long
// line) is no end of the input: runtime error 17 names the file and the system's reason.
void Report_Input_File_Fault(int line, int error) {
    Write_File_Error_Block({
        "**** Runtime Error No. 17 ****",
        "",
        "Problem:  The input data file could not be read at line " + fmt::Int(0, line) + ":",
        "          \"" + With_Characters_Named(reader_values.input_name) + "\"",
        "          " + std::string(std::strerror(error)) + ".",
        "Solution: Check that the file can be read (a line of the input holds a few hundred",
        "          characters at most), then repeat the analysis.",
        "",
    });
    Error_Stop("RUN00017", 217);
}

// The next physical line with its line end (LF, or CR LF) removed. False at the end of
// the file, and after a failed read, which is reported here.
bool Next_Physical_Line(std::string& out) {
    out.clear();
    if (input_file == nullptr) return false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    errno = 0;
    const ssize_t n = ::getline(&buffer, &capacity, input_file);
    // A read that fails inside a line gives the part before the failure, which is no line:
    // a number cut short would be read as another value.
    if (n < 0 || std::ferror(input_file)) {
        const int error = errno != 0 ? errno : EIO;
        std::free(buffer);
        if (std::ferror(input_file) || !std::feof(input_file))
            Report_Input_File_Fault(reader_values.line_number + 1, error);
        return false;
    }
    try {
        out.assign(buffer, static_cast<std::size_t>(n));
        std::free(buffer);
        buffer = nullptr;
        if (!out.empty() && out.back() == '\n') out.pop_back();
        if (!out.empty() && out.back() == '\r') out.pop_back();
    } catch (const std::bad_alloc&) {
        std::free(buffer);
        out.clear();
        Report_Input_File_Fault(reader_values.line_number + 1, ENOMEM);
        return false;
    }
    ++reader_values.line_number;
    return true;
}

bool Is_Separator(char c) { return c == ' ' || c == '\t' || c == ','; }

std::string_view Next_Token(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && Is_Separator(line[pos])) ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !Is_Separator(line[pos])) ++pos;
    return line.substr(start, pos - start);
}

Fault Parse_Integer(std::string_view text, int& value) {
    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return Fault::Not_Integer;
    for (char c : digits)
        if (c < '0' || c > '9') return Fault::Not_Integer;
    // Leading zeros cannot overflow; strip them so the range test sees the magnitude.
    while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
    if (digits.size() > 10) return Fault::Int_Range;
    long long magnitude = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const long long v = negative ? -magnitude : magnitude;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return Fault::Int_Range;
    value = static_cast<int>(v);
    return Fault::None;
}

bool Is_Non_Finite_Word(std::string_view text) {
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "nan" || lower == "inf" || lower == "infinity" || lower.rfind("nan(", 0) == 0;
}

// A real in the forms a Fortran list-directed read accepts: sign, digits with an
// optional point, and an exponent introduced by E, D or Q (either case) or by its
// own sign alone ("3.0+2").
Fault Parse_Real(std::string_view text, double& value) {
    if (Is_Non_Finite_Word(text)) return Fault::Not_Finite;
    std::size_t i = 0;
    std::string normal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    int digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        normal += text[i++];
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++digits;
    }
    if (digits == 0) return Fault::Not_Number;
    bool negative_exponent = false;
    if (i < text.size()) {
        const char c = text[i];
        if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') ++i;
        else if (c != '+' && c != '-') return Fault::Not_Number;
        normal += 'e';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative_exponent = text[i] == '-';
            normal += text[i++];
        }
        int exponent_digits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) normal += text[i++], ++exponent_digits;
        if (exponent_digits == 0 || i != text.size()) return Fault::Not_Number;
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), v);
    if (ec == std::errc::result_out_of_range) {
        if (!negative_exponent) return Fault::Not_Finite;
        v = normal[0] == '-' ? -0.0 : 0.0;  // too small to hold: it is zero
    } else if (ec != std::errc() || end != normal.data() + normal.size()) {
        return Fault::Not_Number;
    }
    if (!std::isfinite(v)) return Fault::Not_Finite;
    value = v;
    return Fault::None;
}

// One item of a record into its target: a number parsed, a text cut to its length.
Fault Take_Item(const Item& item, std::string_view token) {
    switch (item.kind) {
        case Item::Kind::Int: return Parse_Integer(token, *static_cast<int*>(item.target));
        case Item::Kind::Real: return Parse_Real(token, *static_cast<double*>(item.target));
        case Item::Kind::Text: {
            const std::size_t keep = item.max_length > 0 ? static_cast<std::size_t>(item.max_length) : 0;
            *static_cast<std::string*>(item.target) = std::string(token.substr(0, Whole_Characters(token, keep)));
            return Fault::None;
        }
    }
    return Fault::None;
}


std::string Padded(std::string_view line) {
    std::string out(line.substr(0, Whole_Characters(line, kLineWidth)));
    out.resize(kLineWidth, ' ');
    return out;
}

// An item of the input quoted by a message: its first 64 bytes, cut before a character
// that would not fit whole, with control characters, characters beyond ASCII and stray
// bytes by name.
std::string Shown_Item(std::string_view text) {
    constexpr std::size_t kShown = 64;
    const std::size_t cut = Whole_Characters(text, kShown);
    std::string shown = With_Characters_Named(text.substr(0, cut));
    if (cut < text.size()) shown.append("...");
    return shown;
}

// How a line or item shown by a message writes the characters it names: a clause for each
// kind it holds, by its first character of that kind, in the order the kinds first come;
// "" when it holds none. A tab is named as such only where no other control character is.
std::string Naming_Clauses(std::string_view text) {
    std::string tab;
    std::vector<std::pair<Character_Kind, std::string>> clauses;
    for (std::size_t at = 0; at < text.size();) {
        const Shown_Character c = First_Character(text.substr(at));
        at += c.length;
        if (c.kind == Character_Kind::Plain) continue;
        if (c.name == "<TAB>") {
            tab = "a tab is shown as <TAB>";
            continue;
        }
        bool known = false;
        for (const auto& clause : clauses) known = known || clause.first == c.kind;
        if (known) continue;
        switch (c.kind) {
            case Character_Kind::Control:
                clauses.emplace_back(c.kind, "a control character is shown by its name, as " + c.name);
                break;
            case Character_Kind::Code_Point:
                clauses.emplace_back(c.kind, "a character that is not ASCII is shown by its code point, as " + c.name);
                break;
            default:
                clauses.emplace_back(c.kind, "a byte that is no part of a UTF-8 character is shown by its value, as " +
                                                 c.name);
                break;
        }
    }
    bool control = false;
    for (const auto& clause : clauses) control = control || clause.first == Character_Kind::Control;
    std::string text_of;
    if (!control && !tab.empty()) text_of = tab;
    for (const auto& clause : clauses) text_of += (text_of.empty() ? "" : "; ") + clause.second;
    return text_of;
}

bool Is_Digit(char c) { return c >= '0' && c <= '9'; }

bool Is_Digit_At(std::string_view line, std::size_t i) { return i < line.size() && Is_Digit(line[i]); }

// A comma with a digit on either side: a decimal comma, most likely, which the reader
// takes as a separator.
bool Is_Comma_Between_Digits(std::string_view line, std::size_t i) {
    return i > 0 && line[i] == ',' && Is_Digit_At(line, i - 1) && Is_Digit_At(line, i + 1);
}

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string_view>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? " and " : ", ";
        out += items[i];
    }
    return out;
}

// The warning for a record whose last line holds a number written with a decimal comma,
// where the comma cut the number and left part of the line unread; "" when there is none.
// `read_to` is where the record stopped reading, `last_numeric` whether its last item is a
// number. A comma inside what was read counts only when the unread rest begins with a
// number: after items written "1,2,3" a comment may follow.
std::string Decimal_Comma_Note(std::string_view line, std::size_t read_to, bool last_numeric, int line_number) {
    std::size_t rest = read_to;
    const std::string_view unread = Next_Token(line, rest);
    if (unread.empty()) return "";  // the whole line was read
    double number = 0.0;
    const bool number_unread = Parse_Real(unread, number) == Fault::None;
    std::size_t at = std::string_view::npos;
    if (number_unread) {
        for (std::size_t i = 1; i < read_to && at == std::string_view::npos; ++i)
            if (Is_Comma_Between_Digits(line, i)) at = i;
    }
    if (at == std::string_view::npos && last_numeric && read_to < line.size() &&
        Is_Comma_Between_Digits(line, read_to))
        at = read_to;
    if (at == std::string_view::npos) return "";
    // The written word around the comma, and the items the reader took from it.
    std::size_t start = at, stop = at;
    while (start > 0 && line[start - 1] != ' ' && line[start - 1] != '\t') --start;
    while (stop < line.size() && line[stop] != ' ' && line[stop] != '\t') ++stop;
    std::vector<std::string_view> taken;
    for (std::size_t p = start; p < stop && p < read_to;) {
        std::size_t q = p;
        while (q < stop && line[q] != ',') ++q;
        if (q > p) taken.push_back(line.substr(p, q - p));
        p = q + 1;
    }
    std::string note = "\"" + Shown_Item(line.substr(start, stop - start)) + "\" was read as ";
    if (taken.size() == 1)
        note += std::string(taken[0]) + " and";
    else
        note += "the items " + Listed(taken) + ", and";
    // A decimal comma and a thousands separator look alike here: the advice mends both.
    return note + " the rest of line " + fmt::Int(0, line_number) +
           " was not read; write a number with a decimal point and without thousands separators";
}

// "The record that begins on line 35 needs 3 items (unit weight, cohesion, epsilon-50);
// line 35 holds 2".
std::string Continued_Record_Text(const Continued_Record& c) {
    const std::string first = fmt::Int(0, c.first_line);
    std::string text = "The record that begins on line " + first + " needs " + fmt::Int(0, c.needed) +
                       (c.needed == 1 ? " item" : " items");
    if (!c.names.empty()) text += " (" + c.names + ")";
    return text + "; line " + first + " holds " + fmt::Int(0, c.held);
}

// True when what follows `pos` on the line begins with a number: items that a record
// left unread.
bool Number_Unread(std::string_view line, std::size_t pos) {
    const std::string_view next = Next_Token(line, pos);
    double number = 0.0;
    return !next.empty() && Parse_Real(next, number) == Fault::None;
}

}  // namespace

bool Open_Input_File(const std::string& path) {
    Close_Input_File();
    input_file = std::fopen(path.c_str(), "rb");
    if (input_file == nullptr) return false;
    reader_values.input_name = path;
    if (std::fseek(input_file, 0, SEEK_END) == 0) {
        reader_values.input_size = std::ftell(input_file);
        std::rewind(input_file);
    }
    reader_values.line_number = 0;
    reader_values.last_fault = Fault::None;
    reader_values.continued.first_line = 0;
    reader_values.shifted.first_line = 0;
    reader_values.comma_note.clear();
    return true;
}

void Close_Input_File() {
    if (input_file != nullptr) std::fclose(input_file);
    input_file = nullptr;
    reader_values.input_size = -1;
}

bool Input_File_Is_Open() { return input_file != nullptr; }

long long Input_File_Size() { return input_file != nullptr ? reader_values.input_size : -1; }

int Input_Line_Number() { return reader_values.line_number; }

bool Read_Whole_Line(std::string& line) {
    reader_values.comma_note.clear();
    if (!Next_Physical_Line(line)) {
        line.clear();
        return false;
    }
    if (line.size() > kLineWidth) line.resize(Whole_Characters(line, kLineWidth));
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return true;
}

bool Read_Input_Line(std::string& line) {
    if (Read_Whole_Line(line)) return true;
    if (errors_values.i_Error_Number > 0) return false;  // the file could not be read
    reader_values.last_fault = Fault::End_Of_File;
    reader_values.continued.first_line = 0;  // a line was due, not the rest of a record
    reader_values.fault_label = std::exchange(reader_values.next_label, {});
    reader_values.fault_label_number = std::exchange(reader_values.next_label_number, 0);
    reader_values.fault_names.clear();
    reader_values.fault_needed = 0;
    Report_Read_Failure(Read_Status::End_Of_File);
    return false;
}

Read_Status Read_Record_Status(std::initializer_list<Item> items, std::string_view names) {
    Reader_Values& r = reader_values;
    r.last_fault = Fault::None;
    r.comma_note.clear();
    r.items_placed = 0;
    r.fault_label = std::exchange(r.next_label, {});
    r.fault_label_number = std::exchange(r.next_label_number, 0);
    // What the record is, for the block of a read that fails; a record read whole keeps nothing.
    const auto note_failed_record = [&r, &items, names] {
        r.fault_names = std::string(names);
        r.fault_needed = static_cast<int>(items.size());
    };
    std::string line;
    std::size_t pos = 0;
    bool have_line = false;
    int k = 0;
    int first_line = 0;  // the line of the first item
    int held = 0;        // the items found on that line
    std::string first_text;
    bool last_numeric = false;
    // A record that goes on past the line of its first item is kept: when a later read
    // fails, the items it took from the lines after it are the likely cause.
    const auto keep_if_continued = [&](bool ran_out) {
        if (first_line == 0 || (r.line_number == first_line && !ran_out)) return;
        r.continued = {first_line, static_cast<int>(items.size()), held, std::string(names), std::move(first_text)};
    };
    for (const Item& item : items) {
        ++k;
        std::string_view token;
        while (true) {
            if (have_line) {
                token = Next_Token(line, pos);
                if (!token.empty()) break;
            }
            // The record leaves the line of its first item: kept for the block of a failure
            // that the items taken from the lines after it may cause.
            if (first_line != 0 && r.line_number == first_line) first_text = std::move(line);
            if (!Next_Physical_Line(line)) {
                if (errors_values.i_Error_Number > 0) return Read_Status::File_Fault;
                keep_if_continued(true);
                r.last_fault = Fault::End_Of_File;
                note_failed_record();
                return Read_Status::End_Of_File;
            }
            have_line = true;
            pos = 0;
        }
        if (first_line == 0) first_line = r.line_number;
        if (r.line_number == first_line) ++held;
        if (k <= k_Item_Places_Kept) {
            r.item_places[k - 1].line = r.line_number;
            r.item_places[k - 1].written.assign(token);
            r.items_placed = k;
        }
        last_numeric = item.kind != Item::Kind::Text;
        const Fault fault = Take_Item(item, token);
        if (fault != Fault::None) {
            keep_if_continued(false);
            r.last_fault = fault;
            r.fault_item = k;
            r.fault_line = r.line_number;
            r.fault_text = Shown_Item(token);
            r.fault_naming.clear();
            for (const char c : token) {
                if (static_cast<unsigned char>(c) < 0x80) continue;
                r.fault_naming = Naming_Clauses(token);
                break;
            }
            r.fault_line_text = line;
            note_failed_record();
            return Read_Status::Bad_Item;
        }
    }
    keep_if_continued(false);
    // A record that ran on and left a number on its last line took its missing items from
    // the record after it, which a record written over lines on purpose does not.
    if (r.lookback != nullptr && r.shifted.first_line == 0 && first_line != r.line_number &&
        Number_Unread(line, pos))
        r.shifted = r.continued;
    if (have_line) r.comma_note = Decimal_Comma_Note(line, pos, last_numeric, r.line_number);
    if (r.counted.count > 0 && r.records_read == r.counted.records_before) r.counted.item_line = first_line;
    ++r.records_read;
    r.record_end_line = r.line_number;
    r.record_first_line = first_line;
    return Read_Status::Ok;
}

bool Read_Record(std::initializer_list<Item> items, std::string_view names) {
    const Read_Status status = Read_Record_Status(items, names);
    if (status != Read_Status::Ok) {
        Report_Read_Failure(status);
        return false;
    }
    Warn_Of_Decimal_Comma();
    return true;
}

void Warn_Of_Decimal_Comma() {
    if (reader_values.comma_note.empty()) return;
    // Read as before; said on the run-message file now and in the warning summary.
    Msg.Line();
    Msg.Line("**** Warning - Possible Input Data Error ****");
    Msg.Line(reader_values.comma_note + ".");
    Msg.Line();
    Add_Warning(k_Decimal_Comma_Warning, reader_values.comma_note + ".");
}

std::string Shown_Input_Text(std::string_view text) { return Shown_Item(text); }

Record_Lines Last_Record_Lines() { return {reader_values.record_first_line, reader_values.record_end_line}; }

bool Reread_Input_Line(int number, std::string& text) {
    text.clear();
    if (input_file == nullptr || number < 1 || number > reader_values.line_number) return false;
    const long at = std::ftell(input_file);
    if (at < 0 || std::fseek(input_file, 0, SEEK_SET) != 0) return false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t n = -1;
    for (int k = 1; k <= number; ++k)
        if ((n = ::getline(&buffer, &capacity, input_file)) < 0) break;
    const bool read = n >= 0;
    if (read) {
        text.assign(buffer, static_cast<std::size_t>(n));
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
    }
    std::free(buffer);
    std::clearerr(input_file);
    return std::fseek(input_file, at, SEEK_SET) == 0 && read;
}

bool Reads_As_Record(std::string_view text, std::initializer_list<Item> items) {
    std::size_t pos = 0;
    for (const Item& item : items) {
        const std::string_view token = Next_Token(text, pos);
        if (token.empty()) return false;
        if (Take_Item(item, token) != Fault::None) return false;
    }
    return true;
}

const std::string& Comma_Note_Of_Last_Record() { return reader_values.comma_note; }

Item_Place Last_Record_Item(int k) {
    if (k < 1 || k > reader_values.items_placed) return {};
    return reader_values.item_places[k - 1];
}

std::string Quoted_Item(const Item_Place& place) { return Shown_Item(place.written); }

void Forget_Continued_Record() {
    reader_values.continued.first_line = 0;
    reader_values.shifted.first_line = 0;
}

Shift_Lookback::Shift_Lookback() : outer_(reader_values.lookback) { reader_values.lookback = this; }

Shift_Lookback::~Shift_Lookback() { reader_values.lookback = outer_; }

Counted_Records::Counted_Records(std::string_view what, int count, std::string_view item)
    : outer_(reader_values.counted) {
    reader_values.counted = {read_input_values.Input_Line, std::string(what), std::string(item), count,
                             reader_values.line_number, 0, reader_values.records_read, 0};
}

Counted_Records::~Counted_Records() { reader_values.counted = outer_; }

bool Counted_Records::Reading(int k) {
    Counted_Context& c = reader_values.counted;
    c.found = k <= c.count ? k - 1 : c.count;
    c.records_before = reader_values.records_read;
    c.item_line = 0;
    reader_values.next_label = {};  // a label left by an item that read no record
    reader_values.next_label_number = 0;
    return k <= c.count;
}

void Label_Next_Record(std::string_view label, int number) {
    reader_values.next_label = label;
    reader_values.next_label_number = number;
}

namespace {

// Some records of the counted item due were read before the read that failed (the item
// names itself).
bool Item_Begun() {
    const Counted_Context& c = reader_values.counted;
    return !c.item.empty() && c.item_line > 0 && reader_values.records_read > c.records_before;
}

// "soil layer 2 (lines 45 to 46)": the item due and the lines of its records read.
std::string Begun_Item() {
    const Counted_Context& c = reader_values.counted;
    const int last = std::max(c.item_line, reader_values.record_end_line);
    return c.item + " " + fmt::Int(0, c.found + 1) +
           (last == c.item_line ? " (line " + fmt::Int(0, last) + ")"
                                : " (lines " + fmt::Int(0, c.item_line) + " to " + fmt::Int(0, last) + ")");
}

// "bottom property record (unit weight, cohesion, epsilon-50)", "record of elastic
// modulus": the record that failed, by its label and the names of its items.
std::string Due_Record() {
    const Reader_Values& r = reader_values;
    if (r.fault_label.empty()) return r.fault_names.empty() ? "next record" : "record of " + r.fault_names;
    std::string label(r.fault_label);
    if (r.fault_label_number > 0) label += " " + fmt::Int(0, r.fault_label_number);
    return label + (r.fault_names.empty() ? "" : " (" + r.fault_names + ")");
}

// "The LOADING block gives 3 load cases on line 45; 2 were found before line 49." for a
// failure that met a keyword line (at line `at`) or the end of the file (`at` 0) while
// the records of a count were read; "" otherwise.
std::string Counted_Records_Text(int at) {
    const Counted_Context& c = reader_values.counted;
    if (c.count <= 0 || c.found >= c.count) return "";
    // "1 section", not "1 sections", where the item has a name of its own.
    const std::string count = fmt::Int(0, c.count) + " " + (c.count == 1 && !c.item.empty() ? c.item : c.what);
    const std::string line = fmt::Int(0, c.line);
    const std::string before = at > 0 ? "line " + fmt::Int(0, at) : std::string("the end of the file");
    const std::string gives = c.block.empty() ? "The count on line " + line + " gives " + count
                                              : "The " + c.block + " block gives " + count + " on line " + line;
    if (Item_Begun())
        return gives + "; the records of " + Begun_Item() + " end before its " + Due_Record() + ", due before " +
               before + ".";
    return gives + "; " + fmt::Int(0, c.found) + (c.found == 1 ? " was" : " were") + " found before " + before + ".";
}

// The mends of a counted item whose records end early: the record added where it
// belongs, or the item removed and the count lowered to the items read whole (where
// some were). A record left out anywhere among them ends them early at the last.
std::string Begun_Item_Solution() {
    const Counted_Context& c = reader_values.counted;
    std::string text = "Add the missing record of " + c.item + " " + fmt::Int(0, c.found + 1) + " where it belongs";
    if (c.found > 0)
        text += ", or remove " + Begun_Item() + " and make the count on line " + fmt::Int(0, c.line) + " " +
                fmt::Int(0, c.found);
    return text + ".";
}

}  // namespace

namespace {

// The lines of a block reader's note (separated by line ends), each under the problem,
// indented as its continuation.
void Add_Note_Lines(std::vector<std::string>& lines, std::string_view note) {
    while (!note.empty()) {
        const std::size_t end = std::min(note.find('\n'), note.size());
        lines.push_back("          " + std::string(note.substr(0, end)));
        note.remove_prefix(std::min(end + 1, note.size()));
    }
}

// Where the lines of a block began to shift, for the failure they caused: the place (its
// first problem line), how the lines shifted from it, the mend, and its line as read.
struct Shift_Lead {
    std::string place;  // "": none
    std::string how;
    std::string solution;
    std::string text;
};

Shift_Lead Lead_Of_Continued(const Continued_Record& c) {
    return {Continued_Record_Text(c) + ".", "Its missing items were taken from the lines after it; then:",
            "Write all the items of the record on line " + fmt::Int(0, c.first_line) +
                " (reading goes on to the next line only for the items a line lacks).",
            c.text};
}

// The first place before line `before` (0: the end of the file) where the lines of the
// block being read began to shift, when the block looks back: the record that took items
// from the record after it, or the record left out that the block names, whichever comes
// first.
Shift_Lead Shift_Before(int before) {
    const Reader_Values& r = reader_values;
    if (r.lookback == nullptr) return {};
    const bool shifted = r.shifted.first_line > 0 && (before == 0 || r.shifted.first_line < before);
    const Missing_Record missing = r.lookback->First_Missing_Record(shifted ? r.shifted.first_line : before);
    if (missing.line > 0)
        return {missing.problem, "Every line from it on was read for the record before its own; then:",
                missing.solution, missing.text};
    return shifted ? Lead_Of_Continued(r.shifted) : Shift_Lead{};
}

}  // namespace

void Report_Read_Failure(Read_Status status, std::string_view note) {
    if (status == Read_Status::Ok || status == Read_Status::File_Fault) return;
    const Reader_Values& r = reader_values;
    std::string fault;
    const std::string* shown = nullptr;  // a file that ended has no line to show
    if (status == Read_Status::End_Of_File || r.last_fault == Fault::End_Of_File || r.last_fault == Fault::None) {
        fault = "The input data file ended before the line END was read.";
    } else {
        fault = "Item " + fmt::Int(0, r.fault_item) + " of the data record on line " + fmt::Int(0, r.fault_line) +
                " is ";
        switch (r.last_fault) {
            case Fault::Not_Integer: fault += "not a valid integer"; break;
            case Fault::Int_Range: fault += "an integer out of range"; break;
            case Fault::Not_Finite: fault += "not a finite number"; break;
            default: fault += "not a valid number"; break;
        }
        fault += ": \"" + r.fault_text + "\"";
        shown = &r.fault_line_text;
    }
    // A character beyond ASCII in the item refused (a no-break space pasted from a document
    // looks like a blank between two numbers): how it is shown, and that it separates nothing.
    std::string naming;
    if (shown != nullptr && !r.fault_naming.empty()) {
        naming = "          " + r.fault_naming + "; only blanks, tabs and commas separate items.";
        naming[10] = static_cast<char>(std::toupper(static_cast<unsigned char>(naming[10])));
    }
    std::vector<std::string> problem;
    std::string solution = "Correct the input data file.";
    const bool at_end = status == Read_Status::End_Of_File || r.last_fault == Fault::End_Of_File;
    // A record that ran short took its last items from the lines after it, or a record
    // left out shifted them; the failure shows only further on. The place is named
    // first, with its line shown.
    Shift_Lead lead = Shift_Before(at_end ? 0 : r.fault_line);
    if (lead.place.empty() && r.continued.first_line > 0 && (at_end || r.continued.first_line < r.fault_line))
        lead = Lead_Of_Continued(r.continued);
    if (!lead.place.empty()) {
        problem.push_back("Problem:  " + lead.place);
        problem.push_back("          " + lead.how);
        problem.push_back("          " + fault);
        if (!naming.empty()) problem.push_back(naming);
        solution = lead.solution;
        shown = &lead.text;
    } else {
        problem.push_back("Problem:  " + fault);
        if (!naming.empty()) problem.push_back(naming);
    }
    // A record due by a count that met the next block, END or the end of the file.
    const bool keyword_met = !at_end && r.fault_item == 1 && Is_Keyword_Line(fmt::Trim_Right(r.fault_line_text));
    const std::string counted = at_end || keyword_met ? Counted_Records_Text(at_end ? 0 : r.fault_line) : "";
    if (!counted.empty()) {
        problem.push_back("          " + counted);
        // Records of one value each do not show which one is missing.
        if (Item_Begun() && r.fault_needed == 1)
            problem.push_back("          Its records hold one value each: after a missing one, every value was "
                              "taken for the record before its own.");
        if (lead.place.empty())
            solution = Item_Begun() ? Begun_Item_Solution()
                                    : "Make the count on line " + fmt::Int(0, r.counted.line) + " the number of " +
                                          r.counted.what + " given, or add the missing ones.";
    }
    Add_Note_Lines(problem, note);
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("***** Input Error No. 99 *****");
        ch->Blank_Lines(1);
        for (const std::string& text : problem) ch->Line(text);
        ch->Line("Solution: " + solution);
        if (shown != nullptr) {
            ch->Blank_Lines(1);
            ch->Line(With_Characters_Named(Padded(*shown)));
        }
        ch->Blank_Lines(2);
    }
    Error_Stop("INP00099", 199);
}

bool Resembles(std::string_view written, std::string_view form) {
    // Blanks and tabs: none around the words, one between them; letters in one case. A
    // no-break space (in UTF-8, or a Latin-1 byte 0xA0) counts as a blank here, though the
    // reader does not take it as one: a line pasted from a document is named by its keyword.
    const auto normal = [](std::string_view text) {
        std::string out;
        bool gap = false;
        for (std::size_t at = 0; at < text.size();) {
            const char c = text[at];
            const Shown_Character shown = First_Character(text.substr(at));
            at += shown.length;
            if (c == ' ' || c == '\t' || shown.name == "<U+00A0>" || shown.name == "<0xA0>") {
                gap = !out.empty();
                continue;
            }
            if (gap) out += ' ';
            gap = false;
            if (shown.length > 1)
                out += text.substr(at - shown.length, shown.length);
            else
                out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        return out;
    };
    const std::string a = normal(written), b = normal(form);
    if (a == b) return true;
    // One character added, dropped or changed.
    const std::string& longer = a.size() >= b.size() ? a : b;
    const std::string& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1 || shorter.empty()) return false;
    std::size_t i = 0;
    while (i < shorter.size() && shorter[i] == longer[i]) ++i;
    if (longer.size() == shorter.size()) return shorter.substr(i + 1) == std::string_view(longer).substr(i + 1);
    return std::string_view(shorter).substr(i) == std::string_view(longer).substr(i + 1);
}

void Write_Input_Error_99(std::string_view line) { Write_Input_Error_99(line, 0, {}); }

void Write_Input_Error_99(std::string_view line, int line_number, std::string_view meant, std::string_view note) {
    const Reader_Values& r = reader_values;
    // How the line shows the characters it names, each kind by the first of that kind.
    const std::string clauses = Naming_Clauses(line);
    const std::string naming = clauses.empty() ? "." : "; " + clauses + ".";
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("***** Input Error No. 99 *****");
        ch->Blank_Lines(1);
        ch->Line("The following line is unrecognized or is out-of-order");
        ch->Blank_Lines(1);
        ch->Line(With_Characters_Named(Padded(line)));
        if (line_number > 0) {
            ch->Blank_Lines(1);
            ch->Line("It is line " + fmt::Int(0, line_number) + " of the input file" + naming);
            if (!meant.empty())
                ch->Line("\"" + std::string(meant) +
                         "\" is probably meant: write it exactly so, in this case, one blank between words.");
            if (!note.empty()) ch->Line(note);
            if (r.continued.first_line > 0 && r.continued.first_line < line_number) {
                ch->Line(Continued_Record_Text(r.continued) + ":");
                ch->Line("its missing items were taken from the lines after it.");
            }
        }
        ch->Blank_Lines(2);
    }
    Error_Stop("INP00099", 199);
}

void Write_Input_Problem(int error_no, std::string_view problem, std::string_view solution, std::string_view note,
                         int line) {
    std::string heading = error_no == 99 ? "***** Input Error No. 99 *****"
                                         : "**** Input Data Error No. " + fmt::Int(0, error_no) + " ****";
    std::vector<std::string> note_lines;
    Add_Note_Lines(note_lines, note);
    const Reader_Values& r = reader_values;
    const Shift_Lead lead = Shift_Before(line > 0 ? line : r.record_end_line);
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(1);
        ch->Line(heading);
        ch->Blank_Lines(1);
        if (!lead.place.empty()) {
            ch->Line("Problem:  " + lead.place);
            ch->Line("          " + lead.how);
            *ch << "          " << problem;
        } else {
            *ch << "Problem:  " << problem;
        }
        ch->End_Line();
        for (const std::string& text : note_lines) ch->Line(text);
        // What the last record read may have done to the value refused.
        if (!r.comma_note.empty()) ch->Line("          " + r.comma_note + ".");
        if (lead.place.empty() && r.continued.first_line > 0)
            ch->Line("          " + Continued_Record_Text(r.continued) + ".");
        *ch << "Solution: " << (lead.place.empty() ? solution : std::string_view(lead.solution));
        ch->End_Line();
        ch->Blank_Lines(1);
    }
    Error_Stop("INP" + fmt::Int(5, error_no, 5), 100 + error_no);
}

}  // namespace varek
