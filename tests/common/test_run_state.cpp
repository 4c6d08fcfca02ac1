// The run state is put back to its starting values: tables as far as a call touched
// them, each module's values by a fresh copy of its struct.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/run_state.hpp"
#include "common/tables.hpp"
#include "input/table_ranges.hpp"

namespace varek {
namespace {

// Tables and values of static storage, as the engine's own are.
Table<double, 1000> Wide{Static_Storage};
Table_Range<int, 0, 9> From_Zero{Static_Storage};
Table2<double, 50, 40, Layout::Columns> By_Columns{Static_Storage};
Table2<double, 50, 40> By_Rows{Static_Storage};
Table3<double, 4, 5, 6> Cube{Static_Storage};
Table2_Range<double, 0, 5, 1, 3> Offset_Rows{Static_Storage};
struct Record {
    double value = 2.5;
    Table<int, 8> inner;
    std::string name = "start";
};
Table<Record, 3> Records{Static_Storage};
Table<std::string, 4> Texts{Static_Storage};
// Starts from other values than zero, and puts them back.
Table_Range<double, 0, 4> Marked{Static_Storage, [](int i) { return i == 0 ? 0.0 : -1.0 * i; }};
// A record too large to be put back through the stack puts itself back.
struct Large_Record {
    int count = 3;
    Table<double, 100> values;
    void Put_Back() {
        count = 3;
        values.put_back();
    }
};
Table<Large_Record, 2> Large{Static_Storage};

// A module's values, put back by assigning a fresh copy.
struct Test_Values {
    double Value = 1.5;
    int Count = 7;
    std::string Label = "POINT";
};
Test_Values test_values;
const Run_State_Entry test_entry{[] { test_values = Test_Values{}; }};

TEST(Run_State, TouchedEntriesReturnToTheirStartingValues) {
    Restore_Run_State();
    Wide(3) = 1.0;
    Wide(40) = 2.0;
    From_Zero(0) = 5;
    By_Columns(7, 3) = 1.0;
    By_Rows(50, 1) = 1.0;
    Cube(2, 5, 6) = 3.0;
    Offset_Rows(0, 3) = 4.0;
    Records(2).value = 9.0;
    Records(2).inner(8) = 4;
    Records(2).name = "changed";
    Texts(4) = "a long text that does not fit in a short string";
    Marked(3) = 7.0;
    Large(2).count = 0;
    Large(2).values(60) = 1.0;
    test_values.Value = -3.0;
    test_values.Count = 0;
    test_values.Label = "COMMA";
    EXPECT_EQ(Touched_Table_Count(), 10);  // tables inside records are put back with them

    Restore_Run_State();
    EXPECT_EQ(Touched_Table_Count(), 0);
    for (int i = 1; i <= 1000; ++i) ASSERT_EQ(Wide(i), 0.0) << i;
    EXPECT_EQ(From_Zero(0), 0);
    EXPECT_EQ(By_Columns(7, 3), 0.0);
    EXPECT_EQ(By_Rows(50, 1), 0.0);
    EXPECT_EQ(Cube(2, 5, 6), 0.0);
    EXPECT_EQ(Offset_Rows(0, 3), 0.0);
    EXPECT_EQ(Records(2).value, 2.5);
    EXPECT_EQ(Records(2).inner(8), 0);
    EXPECT_EQ(Records(2).name, "start");
    EXPECT_EQ(Texts(4), "");
    EXPECT_EQ(Marked.touched(), 0);
    EXPECT_EQ(Large(2).values.touched(), 0);
    EXPECT_EQ(Marked(0), 0.0);
    EXPECT_EQ(Marked(3), -3.0);
    EXPECT_EQ(Large(2).count, 3);
    EXPECT_EQ(Large(2).values(60), 0.0);
    EXPECT_EQ(test_values.Value, 1.5);
    EXPECT_EQ(test_values.Count, 7);
    EXPECT_EQ(test_values.Label, "POINT");
}

// Views, fills and copies count as touches; reads through a const table do not.
TEST(Run_State, EveryWritablePathIsCovered) {
    Restore_Run_State();
    const auto& read_only = Wide;
    EXPECT_EQ(read_only(900), 0.0);
    EXPECT_EQ(read_only.head(1000).size(), 1000u);
    EXPECT_EQ(Touched_Table_Count(), 0);

    Wide.head(600)[599] = 1.0;      // entry 600 through a view
    By_Rows.fill_block(2, 40, 6.0);  // a corner
    Table<double, 1000> local;
    local(999) = 8.0;
    From_Zero.fill(3);
    Table<double, 1000> copy = Wide;  // a routine's copy of a kept table is its own
    copy(700) = 2.0;
    EXPECT_EQ(Touched_Table_Count(), 3);  // neither the local table nor the copy is enlisted
    Restore_Run_State();
    EXPECT_EQ(Wide(600), 0.0);
    EXPECT_EQ(By_Rows(2, 40), 0.0);
    EXPECT_EQ(From_Zero(9), 0);
    EXPECT_EQ(local(999), 8.0);  // a restore never writes into a routine's own table
    EXPECT_EQ(copy(700), 2.0);

    Wide = local;  // a copy brings entries up to 999 into a table that was clean
    EXPECT_EQ(Wide(999), 8.0);
    Restore_Run_State();
    EXPECT_EQ(Wide(999), 0.0);
}

// The source as the scan below reads it: comments and the contents of literals blanked,
// so that braces and declarations in them do not count.
std::string Code_Only(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size();) {
        if (out.compare(i, 2, "//") == 0) {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (out.compare(i, 2, "/*") == 0) {
            const std::size_t end = std::min(out.find("*/", i + 2), out.size() - 2) + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else if (out[i] == '"' || out[i] == '\'') {
            const char quote = out[i++];
            for (; i < out.size() && out[i] != quote && out[i] != '\n'; ++i) {
                if (out[i] == '\\' && i + 1 < out.size()) out[i++] = ' ';
                out[i] = ' ';
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

struct Module_Level_Value {
    std::string name;
    std::string declaration;  // from the type to the end of the line
    bool table = false;
};

// Every variable of static storage that the code can change: at namespace scope (in a
// header or a .cpp, before or after anything else), or static inside a routine or a record;
// of any type (numbers, enums, texts, pointers, lists, records, tables). Constants and
// references are not state.
std::vector<Module_Level_Value> Module_Level_Values(const std::string& text) {
    static const std::regex declaration(
        R"(^\s*((?:(?:inline|static|thread_local)\s+)*)((?:const\s+)?[\w:]+(?:<[^;{}]*>)?(?:\s*\*\s*(?:const\b)?)*)\s+(\w+)\s*(?:\[[^\]]*\])?\s*(?:=[^=]|;|\{))");
    static const std::regex not_a_value(
        R"(^(?:return|using|typedef|extern|constexpr|friend|namespace|template|struct|class|enum|case|goto|else|delete|new|throw)\b)");
    static const std::regex const_value(R"(^const\s)");
    static const std::regex const_pointer(R"(\*\s*const$)");
    static const std::regex opens_namespace(R"(\bnamespace\b[\w\s:]*$)");
    std::vector<std::string> lines;
    std::istringstream in(Code_Only(text));
    for (std::string line; std::getline(in, line);) lines.push_back(line);

    std::vector<Module_Level_Value> found;
    std::vector<bool> scopes;  // true for a namespace
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        const bool namespace_scope = std::all_of(scopes.begin(), scopes.end(), [](bool ns) { return ns; });
        std::smatch m;
        if (std::regex_search(line, m, declaration)) {
            const std::string type = m[2];
            const bool is_static = m[1].str().find("static") != std::string::npos;
            const bool constant = type.find('*') != std::string::npos ? std::regex_search(type, const_pointer)
                                                                      : std::regex_search(type, const_value);
            if ((namespace_scope || is_static) && !constant && !std::regex_search(type, not_a_value)) {
                // The declaration up to its end, which may lie on a later line.
                std::string whole = line.substr(static_cast<std::size_t>(m.position(2)));
                for (std::size_t k = n + 1; whole.find(';') == std::string::npos && k < lines.size(); ++k)
                    whole += lines[k];
                found.push_back({m[3], whole, type.rfind("Table", 0) == 0});
            }
        }
        for (std::size_t k = 0; k < line.size(); ++k) {
            if (line[k] == '{') {
                scopes.push_back(std::regex_search(line.substr(0, k), opens_namespace));
            } else if (line[k] == '}' && !scopes.empty()) {
                scopes.pop_back();
            }
        }
    }
    return found;
}

std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// The names a unit registers with Run_Values.
std::string Registered_In(const std::string& text) {
    std::string registered;
    for (std::size_t at = text.find("Run_Values "); at != std::string::npos; at = text.find("Run_Values ", at + 1))
        registered += text.substr(at, text.find("};", at) - at) + ",";
    return registered;
}

// The instances a unit puts back, as "instance = Type{}" of each Run_State_Entry.
std::vector<std::string> Entries_In(const std::string& text) {
    static const std::regex entry(R"(Run_State_Entry\s+\w+\s*\{\s*\[\]\s*\{\s*(\w+)\s*=\s*(\w+)\s*\{\s*\}\s*;)");
    std::vector<std::string> found;
    for (std::sregex_iterator m(text.begin(), text.end(), entry), end; m != end; ++m)
        found.push_back((*m)[1].str() + " = " + (*m)[2].str() + "{}");
    return found;
}

// What is wrong with how a value is put back, or nothing. A value is put back when it is a
// table declared with Static_Storage, or the one instance of its module's values struct
// that one Run_State_Entry puts back.
std::string Put_Back_Fault(const Module_Level_Value& v, const std::vector<std::string>& entries,
                           const std::string& registered = "") {
    if (v.declaration.find("Static_Storage") != std::string::npos) return "";
    if (v.table) return "is a table that is not declared with Static_Storage";
    static const std::regex instance(R"(^(\w+_Values)\s+(\w+)\s*;)");
    std::smatch m;
    if (std::regex_search(v.declaration, m, instance) && m[2] == v.name) {
        const auto n = std::count(entries.begin(), entries.end(), v.name + " = " + m[1].str() + "{}");
        if (n == 1) return "";
        return "is put back by " + std::to_string(n) + " Run_State_Entry; give it one, in its module's .cpp: "
               "const Run_State_Entry x_entry{[] { " + v.name + " = " + m[1].str() + "{}; }};";
    }
    // Modules not yet moved to a values struct still register each value.
    if (std::regex_search(registered, std::regex("[{ ,\n]" + v.name + "[,}]"))) return "";
    return "is module-level state that no call puts back: make it a member of its module's values struct "
           "(struct X_Values in the module's header, its starting value as the member's initializer), or "
           "declare a table with Static_Storage";
}

TEST(Run_State, ScanSeesEveryKindOfValue) {
    const std::string sample = R"(
namespace varek {
inline std::vector<int> List;          // a list
inline Fault_Kind Kind = Fault_Kind::None;
inline float Ratio = 0.5f;
inline const char* Text = "x {";       // a pointer to constants is itself a value
inline Table<double, 9> Kept{Static_Storage};
inline constexpr int Limit = 3;
inline const double Pi = 3.14;
inline int& Alias = Limit_Holder;
void Routine(int a) {
    static int calls = 0;
    int local = a;
}
struct Record {
    int member = 0;
    static inline int shared = 0;
};
struct Sample_Values {
    int i_Count = 0;
    std::string Name;
};
extern Sample_Values sample_values;
Sample_Values sample_values;
const Run_State_Entry sample_entry{[] { sample_values = Sample_Values{}; }};
Sample_Values twice_values;
namespace {
std::string after_the_entry;
}
}
)";
    std::vector<std::string> names;
    const std::vector<std::string> entries = Entries_In(sample);
    std::vector<std::string> faulty;
    for (const Module_Level_Value& v : Module_Level_Values(sample)) {
        names.push_back(v.name);
        if (!Put_Back_Fault(v, entries).empty()) faulty.push_back(v.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"List", "Kind", "Ratio", "Text", "Kept", "calls", "shared",
                                               "sample_values", "twice_values", "after_the_entry"}));
    EXPECT_EQ(faulty, (std::vector<std::string>{"List", "Kind", "Ratio", "Text", "calls", "shared", "twice_values",
                                                "after_the_entry"}));
}

// Every value a call can change is put back: a table of static storage says so where it is
// declared, and every other value is a member of its module's values struct, whose one
// instance is put back by one Run_State_Entry in the module's .cpp.
TEST(Run_State, EveryModuleLevelValueIsPutBack) {
    namespace fs = std::filesystem;
    // Not run state, each for its reason.
    const std::map<std::string, std::string> exempt{
        {"i_Table_Fault_Count", "the count of table faults is compared across a call"},
        {"Table_Fault_Handler", "the fault hook is the host's"},
        {"Rep", "the output channels open and close within a call"},
        {"Plt", "the output channels open and close within a call"},
        {"Msg", "the output channels open and close within a call"},
        {"input_file", "the input file opens and closes within a call"},
        {"last_t", "the slope factors of soft clay are a cache of the angle they were computed for"},
        {"touched_tables", "the restore's own list"},
        {"touched_count", "the restore's own list"},
        {"entries", "the restore's own list"},
        {"entry_count", "the restore's own list"},
        {"registered_values", "the restore's own list"},
        {"registered_count", "the restore's own list"},
    };
    const fs::path src = fs::path(VAREK_SOURCE_DIR) / "src";
    std::vector<std::string> entries;
    std::string registered;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.path().extension() == ".cpp") {
            for (const std::string& e : Entries_In(Code_Only(Read_File(entry.path())))) entries.push_back(e);
            registered += Registered_In(Read_File(entry.path()));
        }
    int checked = 0;
    int instances = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp") continue;
        for (const Module_Level_Value& v : Module_Level_Values(Read_File(entry.path()))) {
            if (exempt.count(v.name) != 0) continue;
            ++checked;
            const std::string fault = Put_Back_Fault(v, entries, registered);
            EXPECT_EQ(fault, "") << v.name << " in " << entry.path().filename() << " " << fault;
            if (fault.empty() && std::regex_search(v.declaration, std::regex(R"(^\w+_Values\s)"))) ++instances;
        }
    }
    EXPECT_GT(checked, 250);
    EXPECT_EQ(instances, static_cast<int>(entries.size()));  // every entry puts back a value the scan sees
}

}  // namespace
}  // namespace varek
