#include "input/reader.hpp"

#include <sys/types.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/run_state.hpp"

namespace varek {

namespace {

constexpr std::size_t kLineWidth = 256;

std::FILE* input_file = nullptr;

// What the last failed record read met, for the failure block.
enum class Fault { None, End_Of_File, Not_Integer, Int_Range, Not_Number, Not_Finite };

struct Reader_Values {
    std::string input_name;  // as opened, for the block of a failed read
    long long input_size = -1;
    int line_number = 0;

    Fault last_fault = Fault::None;
    int fault_item = 0;
    int fault_line = 0;
    std::string fault_text;
    std::string fault_line_text;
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
        "          \"" + reader_values.input_name + "\"",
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
    if (n < 0) {
        const int error = errno != 0 ? errno : EIO;
        std::free(buffer);
        if (!std::feof(input_file)) Report_Input_File_Fault(reader_values.line_number + 1, error);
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

std::string Padded(std::string_view line) {
    std::string out(line.substr(0, kLineWidth));
    out.resize(kLineWidth, ' ');
    return out;
}

// `line` is the line the failure met; a file that ended has none to show (the last line
// read says nothing about where END is missing).
void Write_Block(Channel& ch, std::string_view problem, const std::string* line) {
    ch.Blank_Lines(2);
    ch.Line("***** Input Error No. 99 *****");
    ch.Blank_Lines(1);
    ch.Line(problem);
    ch.Line("Solution: Correct the input data file.");
    if (line != nullptr) {
        ch.Blank_Lines(1);
        ch.Line(Padded(*line));
    }
    ch.Blank_Lines(2);
}

std::string Shown_Item(std::string_view text) {
    constexpr std::size_t kShown = 64;
    if (text.size() <= kShown) return std::string(text);
    return std::string(text.substr(0, kShown)) + "...";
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
    if (!Next_Physical_Line(line)) {
        line.clear();
        return false;
    }
    if (line.size() > kLineWidth) line.resize(kLineWidth);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return true;
}

bool Read_Input_Line(std::string& line) {
    if (Read_Whole_Line(line)) return true;
    if (errors_values.i_Error_Number > 0) return false;  // the file could not be read
    reader_values.last_fault = Fault::End_Of_File;
    Report_Read_Failure(Read_Status::End_Of_File);
    return false;
}

Read_Status Read_Record_Status(std::initializer_list<Item> items) {
    reader_values.last_fault = Fault::None;
    std::string line;
    std::size_t pos = 0;
    bool have_line = false;
    int k = 0;
    for (const Item& item : items) {
        ++k;
        std::string_view token;
        while (true) {
            if (have_line) {
                token = Next_Token(line, pos);
                if (!token.empty()) break;
            }
            if (!Next_Physical_Line(line)) {
                if (errors_values.i_Error_Number > 0) return Read_Status::File_Fault;
                reader_values.last_fault = Fault::End_Of_File;
                return Read_Status::End_Of_File;
            }
            have_line = true;
            pos = 0;
        }
        Fault fault = Fault::None;
        switch (item.kind) {
            case Item::Kind::Int: fault = Parse_Integer(token, *static_cast<int*>(item.target)); break;
            case Item::Kind::Real: fault = Parse_Real(token, *static_cast<double*>(item.target)); break;
            case Item::Kind::Text: {
                const std::size_t keep = item.max_length > 0 ? static_cast<std::size_t>(item.max_length) : 0;
                *static_cast<std::string*>(item.target) = std::string(token.substr(0, keep));
                break;
            }
        }
        if (fault != Fault::None) {
            reader_values.last_fault = fault;
            reader_values.fault_item = k;
            reader_values.fault_line = reader_values.line_number;
            reader_values.fault_text = Shown_Item(token);
            reader_values.fault_line_text = line;
            return Read_Status::Bad_Item;
        }
    }
    return Read_Status::Ok;
}

bool Read_Record(std::initializer_list<Item> items) {
    const Read_Status status = Read_Record_Status(items);
    if (status == Read_Status::Ok) return true;
    Report_Read_Failure(status);
    return false;
}

void Report_Read_Failure(Read_Status status) {
    if (status == Read_Status::Ok || status == Read_Status::File_Fault) return;
    std::string problem = "Problem:  ";
    const std::string* shown = nullptr;
    if (status == Read_Status::End_Of_File || reader_values.last_fault == Fault::End_Of_File ||
        reader_values.last_fault == Fault::None) {
        problem += "The input data file ended before the line END was read.";
    } else {
        problem += "Item " + fmt::Int(0, reader_values.fault_item) + " of the data record on line " +
                   fmt::Int(0, reader_values.fault_line) + " is ";
        switch (reader_values.last_fault) {
            case Fault::Not_Integer: problem += "not a valid integer"; break;
            case Fault::Int_Range: problem += "an integer out of range"; break;
            case Fault::Not_Finite: problem += "not a finite number"; break;
            default: problem += "not a valid number"; break;
        }
        problem += ": \"" + reader_values.fault_text + "\"";
        shown = &reader_values.fault_line_text;
    }
    Write_Block(Rep, problem, shown);
    Write_Block(Msg, problem, shown);
    Error_Stop("INP00099", 199);
}

void Write_Input_Error_99(std::string_view line) {
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("***** Input Error No. 99 *****");
        ch->Blank_Lines(1);
        ch->Line("The following line is unrecognized or is out-of-order");
        ch->Blank_Lines(1);
        ch->Line(Padded(line));
        ch->Blank_Lines(2);
    }
    Error_Stop("INP00099", 199);
}

void Write_Input_Problem(int error_no, std::string_view problem, std::string_view solution) {
    std::string heading = error_no == 99 ? "***** Input Error No. 99 *****"
                                         : "**** Input Data Error No. " + fmt::Int(0, error_no) + " ****";
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(1);
        ch->Line(heading);
        ch->Blank_Lines(1);
        *ch << "Problem:  " << problem;
        ch->End_Line();
        *ch << "Solution: " << solution;
        ch->End_Line();
        ch->Blank_Lines(1);
    }
    Error_Stop("INP" + fmt::Int(5, error_no, 5), 100 + error_no);
}

}  // namespace varek
