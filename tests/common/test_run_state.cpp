// The run state is put back to its starting values: tables as far as a call touched
// them, each module's values by a fresh copy of its struct.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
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

// ---- The state check ------------------------------------------------------------------
//
// Every value a call can change is put back. The check does not find the values by reading
// declarations, which take too many forms; it takes every symbol of writable data (.data,
// .bss and their thread-local kin, local and global) that the compiler put into the
// engine's objects, as the build's nm lists them. Each must be
// - a table declared with Static_Storage, in zero-filled storage (.bss),
// - the one instance of its module's values struct, put back by one Run_State_Entry,
// - a Run_State_Entry itself, which holds nothing, or
// - an exception, named by its file and symbol, with its reason.
// The sources are read only to tell which of the first three a symbol is, and whether a
// symbol that is none of them is declared const: such a constant (a std::string, say) is
// built when the library loads, and the advice for it is constexpr, not a values struct.

// The source as the check reads it: comments and the contents of literals blanked, so that
// braces and declarations in them do not count.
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

std::string Read_File(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream whole;
    whole << in.rdbuf();
    return whole.str();
}

// A symbol as the check names it: demangled, without ABI tags and template arguments, and
// with the parameters of an enclosing routine left out ("varek::Routine()::calls").
std::string Symbol_Key(const std::string& demangled) {
    static const std::string anonymous = "(anonymous namespace)";
    std::string key;
    int angles = 0;
    for (std::size_t i = 0; i < demangled.size(); ++i) {
        const char c = demangled[i];
        if (demangled.compare(i, 5, "[abi:") == 0) {
            i = std::min(demangled.find(']', i), demangled.size());
        } else if (c == '<') {
            ++angles;
        } else if (c == '>' && angles > 0) {
            --angles;
        } else if (angles > 0) {
        } else if (c == '(' && demangled.compare(i, anonymous.size(), anonymous) != 0) {
            for (int depth = 0; i < demangled.size(); ++i) {
                if (demangled[i] == '(') ++depth;
                if (demangled[i] == ')' && --depth == 0) break;
            }
            key += "()";
        } else {
            key += c;
        }
    }
    return key;
}

// One symbol of writable data in an object.
struct Data_Symbol {
    std::string key;      // Symbol_Key of its name
    std::string section;  // .data..., .bss..., .tdata..., .tbss...
    bool local = false;   // bound to its object: static, or in an anonymous namespace
};

// The defined symbols of writable data in each object, as one run of nm lists them (format
// sysv: a heading "Symbols from <object>:", then name, value, class, type, size, line and
// section of each symbol); false when nm does not run. Constants (.rodata, and
// .data.rel.ro once relocated) are not state; nor is the compiler's own data (guard
// variables of local statics, exception-handling references, labels, the sanitizers'
// markers "__...") nor the standard library's.
bool Writable_Symbols(const std::string& nm, const std::vector<std::string>& objects,
                      std::map<std::string, std::vector<Data_Symbol>>& out) {
    const auto quoted = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = quoted(nm) + " -f sysv -C --defined-only";
    for (const std::string& object : objects) command += " " + quoted(object);
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return false;
    std::string listing;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) listing.append(buffer, n);
    if (pclose(pipe) != 0) return false;

    const auto trimmed = [](std::string s) {
        s.erase(0, s.find_first_not_of(' '));
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    };
    const auto starts = [](const std::string& s, const char* p) { return s.rfind(p, 0) == 0; };
    std::vector<Data_Symbol>* symbols = nullptr;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (starts(line, "Symbols from ") && line.back() == ':') {
            symbols = &out[line.substr(13, line.size() - 14)];
            continue;
        }
        std::vector<std::string> field;
        std::size_t from = 0;
        for (std::size_t bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            field.push_back(trimmed(line.substr(from, bar - from)));
        field.push_back(trimmed(line.substr(from)));
        if (symbols == nullptr || field.size() != 7 || (field[3] != "OBJECT" && field[3] != "TLS")) continue;
        const std::string& name = field[0];
        const std::string& section = field[6];
        if (!(starts(section, ".data") || starts(section, ".bss") || starts(section, ".tdata") ||
              starts(section, ".tbss")) ||
            starts(section, ".data.rel.ro"))
            continue;
        if (starts(name, "guard variable for ") || starts(name, "DW.ref.") || starts(name, ".") ||
            starts(name, "__") || starts(name, "std::"))
            continue;
        // Local: b or d; global: B, D, V and u (a unique global, as an inline value is).
        symbols->push_back({Symbol_Key(name), section, field[2] == "b" || field[2] == "d"});
    }
    return true;
}

// What one file declares that the check accepts, each by its qualified name. A declaration
// inside a routine or an initializer has no such name and is not counted.
struct Declarations {
    std::set<std::string> tables;                 // declared with Static_Storage
    std::map<std::string, std::string> values;    // instance of a values struct -> the struct
    std::set<std::string> entries;                // Run_State_Entry objects
    std::set<std::string> constants;              // declared const (a value, not a pointer to constants)
};

Declarations Declarations_In(const std::string& code) {
    static const std::regex named_namespace(R"(\bnamespace\s+([\w:]+)\s*$)");
    static const std::regex anonymous_namespace(R"(\bnamespace\s*$)");
    static const std::regex record(R"(\b(?:struct|class|union)\s+(\w+)\s*(?:final\s*)?(?::[^{}]*)?$)");
    static const std::regex entry(R"(\bRun_State_Entry\s+(\w+)\s*$)");
    static const std::regex braced_name(R"((\w+)\s*$)");
    static const std::regex static_storage(R"(^\s*Static_Storage\b)");
    static const std::regex instance(R"(^\s*(?:(?:static|inline)\s+)*(\w+_Values)\s+(\w+)\s*$)");
    // "const T name", "= ..." or a brace after it: a constant that the compiler may still
    // build at load time, into writable data (a std::string, say).
    static const std::regex constant(
        R"((?:^|\n)\s*(?:(?:static|inline)\s+)*const\s+[\w:]+(?:\s*<[^*&]*>)?\s+(\w+)\s*(?:=[^*&]*)?$)");
    Declarations found;
    std::vector<std::string> scopes;  // namespaces and records by name; "" for anything else
    const auto qualified = [&scopes](const std::string& name) {
        std::string q;
        for (const std::string& s : scopes) {
            if (s.empty()) return std::string();
            q += s + "::";
        }
        return q + name;
    };
    std::size_t head = 0;  // where the text since the last brace or semicolon starts
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c != '{' && c != '}' && c != ';') continue;
        const std::string text = code.substr(head, i - head);
        head = i + 1;
        std::smatch m;
        if (c == '}') {
            if (!scopes.empty()) scopes.pop_back();
        } else if (c == ';') {
            if (text.find("_Values") != std::string::npos && std::regex_search(text, m, instance))
                if (const std::string q = qualified(m[2]); !q.empty()) found.values[q] = m[1];
            if (text.find("const") != std::string::npos && std::regex_search(text, m, constant))
                if (const std::string q = qualified(m[1]); !q.empty()) found.constants.insert(q);
        } else {
            if (text.find("const") != std::string::npos && std::regex_search(text, m, constant))
                if (const std::string q = qualified(m[1]); !q.empty()) found.constants.insert(q);
            if (text.find("Run_State_Entry") != std::string::npos && std::regex_search(text, m, entry)) {
                if (const std::string q = qualified(m[1]); !q.empty()) found.entries.insert(q);
            } else if (std::regex_search(code.substr(i + 1, 40), static_storage) &&
                       std::regex_search(text, m, braced_name)) {
                if (const std::string q = qualified(m[1]); !q.empty()) found.tables.insert(q);
            }
            std::string scope;
            if (std::regex_search(text, m, named_namespace)) {
                scope = m[1];
            } else if (std::regex_search(text, anonymous_namespace)) {
                scope = "(anonymous namespace)";
            } else if (std::regex_search(text, m, record)) {
                scope = m[1];
            }
            scopes.push_back(scope);
        }
    }
    return found;
}

// The instances the units put back, as "instance = Type{}" of each Run_State_Entry.
std::vector<std::string> Entries_In(const std::string& code) {
    static const std::regex entry(R"(Run_State_Entry\s+\w+\s*\{\s*\[\]\s*\{\s*(\w+)\s*=\s*(\w+)\s*\{\s*\}\s*;)");
    std::vector<std::string> found;
    for (std::sregex_iterator m(code.begin(), code.end(), entry), end; m != end; ++m)
        found.push_back((*m)[1].str() + " = " + (*m)[2].str() + "{}");
    return found;
}

// A value that is not put back, by file and symbol, with the reason.
using State_Exceptions = std::map<std::pair<std::string, std::string>, std::string>;

struct State_Fault {
    std::string file;
    std::string key;
    std::string problem;
};

struct State_Check {
    std::vector<State_Fault> faults;
    std::set<std::pair<std::string, std::string>> exceptions_used;
    int symbols = 0;    // distinct symbols checked
    int instances = 0;  // values instances among them
    bool nm_ran = true;
};

// Checks the objects of the given sources (paths relative to the repository), with the
// declarations of those sources and of every header and unit of the engine.
State_Check Check_State(const std::string& nm, const std::vector<std::string>& object_paths,
                        const std::vector<std::string>& extra_sources, const State_Exceptions& exceptions) {
    namespace fs = std::filesystem;
    const fs::path root = VAREK_SOURCE_DIR;
    std::map<std::string, Declarations> declared;  // by file
    std::map<std::string, std::string> header_code;
    std::vector<std::string> headers;
    std::map<std::string, int> entries;  // "instance = Type{}" -> how many entries put it back
    std::vector<std::string> sources = extra_sources;
    for (const auto& e : fs::recursive_directory_iterator(root / "src"))
        if (e.path().extension() == ".hpp" || e.path().extension() == ".cpp")
            sources.push_back(fs::relative(e.path(), root).generic_string());
    for (const std::string& file : sources) {
        const std::string code = Code_Only(Read_File(root / file));
        declared[file] = Declarations_In(code);
        if (file.size() > 4 && file.compare(file.size() - 4, 4, ".hpp") == 0) {
            headers.push_back(file);
            header_code[file] = code;
        }
        for (const std::string& e : Entries_In(code)) ++entries[e];
    }

    State_Check check;
    std::map<std::string, std::vector<Data_Symbol>> listed;
    check.nm_ran = Writable_Symbols(nm, object_paths, listed);
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& object : object_paths) {
        // CMake names an object after its source: CMakeFiles/<target>.dir/<source path>.o
        const std::size_t dir = object.find(".dir/", std::min(object.rfind("CMakeFiles/"), object.size()));
        const std::string file =
            dir == std::string::npos || object.size() < dir + 7 ? object : object.substr(dir + 5, object.size() - dir - 7);
        const auto symbols = listed.find(object);
        if (symbols == listed.end()) {
            check.faults.push_back({file, "", "nm did not list " + object});
            continue;
        }
        for (const Data_Symbol& s : symbols->second) {
            // A global symbol is one object wherever it is defined (an inline value of a header
            // is in every unit that uses it); a local one is its unit's own.
            if (!seen.insert({s.local ? file : "", s.key}).second) continue;
            ++check.symbols;
            // Declared in the object's own source or in a header.
            const auto declares = [&](auto member) {
                if (const auto d = declared.find(file); d != declared.end() && member(d->second)) return true;
                for (const std::string& h : headers)
                    if (member(declared[h])) return true;
                return false;
            };
            // Named as an exception by the object's own source, or, when global, by a header
            // that declares the name.
            const auto excepted = [&]() {
                const std::string name = s.key.substr(s.key.rfind(':') == std::string::npos ? 0 : s.key.rfind(':') + 1);
                for (const auto& [where, reason] : exceptions) {
                    if (where.second != s.key) continue;
                    const auto header = header_code.find(where.first);
                    if (where.first == file ||
                        (!s.local && header != header_code.end() &&
                         std::regex_search(header->second, std::regex("\\b" + name + "\\b")))) {
                        check.exceptions_used.insert(where);
                        return true;
                    }
                }
                return false;
            };
            std::string type;
            if (declares([&](const Declarations& d) { return d.tables.count(s.key) != 0; })) {
                if (s.section.rfind(".bss", 0) != 0 && s.section.rfind(".tbss", 0) != 0 && !excepted())
                    check.faults.push_back({file, s.key, "is a table of static storage that is not all zero at load (in " +
                                                             s.section + "): give its entries zero starting values"});
            } else if (declares([&](const Declarations& d) {
                           const auto v = d.values.find(s.key);
                           if (v == d.values.end()) return false;
                           type = v->second;
                           return true;
                       })) {
                ++check.instances;
                const std::string name = s.key.substr(s.key.rfind("::") == std::string::npos ? 0 : s.key.rfind("::") + 2);
                const int n = entries[name + " = " + type + "{}"];
                if (n != 1)
                    check.faults.push_back({file, s.key, "is put back by " + std::to_string(n) +
                                                             " Run_State_Entry; give it one, in its module's .cpp: "
                                                             "static const Run_State_Entry x_entry{[] { " + name + " = " +
                                                             type + "{}; }};"});
            } else if (declares([&](const Declarations& d) { return d.entries.count(s.key) != 0; }) || excepted()) {
                // an entry holds nothing; an exception has its reason
            } else if (declares([&](const Declarations& d) { return d.constants.count(s.key) != 0; })) {
                check.faults.push_back({file, s.key, "is a constant that the compiler builds when the library loads, "
                                                     "into writable data (" + s.section + "): declare it constexpr "
                                                     "(a text as a constexpr std::string_view), or, when it cannot be, "
                                                     "name it as an exception with its reason"});
            } else {
                check.faults.push_back({file, s.key, "is writable state (in " + s.section +
                                                         ") that no call puts back: make it a member of its module's "
                                                         "values struct (struct X_Values in the module's header, its "
                                                         "starting value as the member's initializer), declare a table "
                                                         "with Static_Storage, or name it as an exception with its reason"});
            }
        }
    }
    return check;
}

// The objects the build lists in state_check/<list>, one path a line.
std::vector<std::string> Objects_Listed(const std::string& list) {
    std::vector<std::string> objects;
    std::istringstream in(Read_File(std::string(VAREK_STATE_CHECK_DIR) + "/" + list));
    for (std::string line; std::getline(in, line);)
        if (line.size() > 2 && line.compare(line.size() - 2, 2, ".o") == 0) objects.push_back(line);  // not the PCH
    return objects;
}

// The build's nm, or empty where it has none.
std::string Build_Nm() {
    const std::string nm = VAREK_NM;
    if (nm.empty() || nm.find("NOTFOUND") != std::string::npos || access(nm.c_str(), X_OK) != 0) return "";
    return nm;
}

// Not run state, each for its reason.
const State_Exceptions& Engine_Exceptions() {
    static const State_Exceptions exceptions{
        {{"src/common/tables.hpp", "varek::i_Table_Fault_Count"},
         "the count of table faults, which a call compares at its end with the count at its start"},
        {{"src/common/tables.hpp", "varek::Table_Fault_Handler"}, "the fault hook is the host's"},
        {{"src/common/channel.hpp", "varek::Rep"}, "the output channels open and close within a call"},
        {{"src/common/channel.hpp", "varek::Plt"}, "the output channels open and close within a call"},
        {{"src/common/channel.hpp", "varek::Msg"}, "the output channels open and close within a call"},
        {{"src/common/channel.cpp", "varek::Output_Replace_Step"},
         "a test's step between the removal of an earlier output and its creation; no call sets it"},
        {{"src/input/reader.cpp", "varek::(anonymous namespace)::input_file"},
         "the input file opens and closes within a call"},
        {{"src/soil/soft_clay.cpp", "varek::Soft_Clay_Slope_Factors()::last_t"},
         "the slope factors of soft clay are a cache of the angle they were computed for"},
        {{"src/soil/soft_clay.cpp", "varek::Soft_Clay_Slope_Factors()::last_F1"},
         "the slope factors of soft clay are a cache of the angle they were computed for"},
        {{"src/soil/soft_clay.cpp", "varek::Soft_Clay_Slope_Factors()::last_F2"},
         "the slope factors of soft clay are a cache of the angle they were computed for"},
        {{"src/common/run_state.cpp", "varek::(anonymous namespace)::touched_tables"}, "the restore's own list"},
        {{"src/common/run_state.cpp", "varek::(anonymous namespace)::touched_count"}, "the restore's own list"},
        {{"src/common/run_state.cpp", "varek::(anonymous namespace)::entries"}, "the restore's own list"},
        {{"src/common/run_state.cpp", "varek::(anonymous namespace)::entry_count"}, "the restore's own list"},
        {{"src/common/writers.cpp", "varek::(anonymous namespace)::Usual_Bounds"},
         "a constant, computed when the library loads"},
        {{"src/common/errors.cpp", "varek::(anonymous namespace)::Warning_Table()::table"},
         "a constant, built the first time it is read"},
        {{"src/soil/dispatch.hpp", "varek::X_Equivalent"},
         "a table of static storage whose entries start from their own values, not from zero"},
    };
    return exceptions;
}

std::string Faults_Text(const State_Check& check) {
    std::string text;
    for (const State_Fault& f : check.faults) text += f.file + ": " + f.key + " " + f.problem + "\n";
    return text;
}

// The planted object holds one stray of each kind; the check names every one of them and
// nothing that is put back or excepted.
TEST(Run_State, CheckSeesEveryKindOfValue) {
    const std::string nm = Build_Nm();
    if (nm.empty()) GTEST_SKIP() << "the build found no nm (binutils), which the state check reads objects with";
    State_Exceptions exceptions = Engine_Exceptions();
    exceptions[{"tests/state_strays/strays.cpp", "varek::Planted_Exception"}] = "planted";
    const State_Check check =
        Check_State(nm, Objects_Listed("strays_objects.txt"), {"tests/state_strays/strays.cpp"}, exceptions);
    ASSERT_TRUE(check.nm_ran) << Faults_Text(check);
    std::set<std::string> named;
    for (const State_Fault& f : check.faults) {
        EXPECT_EQ(f.file, "tests/state_strays/strays.cpp") << f.key;
        named.insert(f.key);
    }
    const std::set<std::string> strays{
        "varek::Stray_Unsigned",       "varek::Stray_Long_Long",
        "varek::Stray_Long_Double",    "varek::Stray_First",
        "varek::Stray_Second",         "varek::Stray_Split_Line",
        "varek::Stray_Pointer",        "varek::Stray_Text",
        "varek::Stray_Array",          "varek::Stray_Inline",
        "varek::Stray_Thread",         "varek::Stray_From_Macro",
        "varek::Stray_Record::Stray_Member", "varek::Stray_Table",
        "varek::Stray_Started",        "varek::stray_values",
        "varek::(anonymous namespace)::Stray_Hidden", "varek::Stray_Static",
        "varek::Use_Strays()::Stray_Local", "varek::Stray_Constant_Text",
    };
    EXPECT_EQ(named, strays) << Faults_Text(check);
    // A constant text is told to be constexpr, a text that a call may change to be a member
    // of a values struct.
    for (const State_Fault& f : check.faults) {
        if (f.key != "varek::Stray_Constant_Text" && f.key != "varek::Stray_Text") continue;
        const bool constant = f.key == "varek::Stray_Constant_Text";
        EXPECT_EQ(f.problem.find("constexpr std::string_view") != std::string::npos, constant) << f.problem;
        EXPECT_EQ(f.problem.find("values struct") != std::string::npos, !constant) << f.problem;
    }
    EXPECT_EQ(check.instances, 2);  // planted_values, and stray_values that nothing puts back
    EXPECT_EQ(check.exceptions_used.count({"tests/state_strays/strays.cpp", "varek::Planted_Exception"}), 1u);
}

// Every value a call can change in the engine is put back, and every exception still names
// a value.
TEST(Run_State, EveryWritableValueIsPutBack) {
    const std::string nm = Build_Nm();
    if (nm.empty()) GTEST_SKIP() << "the build found no nm (binutils), which the state check reads objects with";
    const std::vector<std::string> objects = Objects_Listed("engine_objects.txt");
    const State_Check check = Check_State(nm, objects, {}, Engine_Exceptions());
    EXPECT_TRUE(check.faults.empty()) << Faults_Text(check);
    for (const auto& [where, reason] : Engine_Exceptions())
        EXPECT_EQ(check.exceptions_used.count(where), 1u) << where.first << ": " << where.second << " names no value";
    EXPECT_GT(objects.size(), 50u);
    EXPECT_GT(check.symbols, 150);
    int entry_count = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(VAREK_SOURCE_DIR) / "src"))
        if (e.path().extension() == ".cpp") entry_count += static_cast<int>(Entries_In(Code_Only(Read_File(e.path()))).size());
    EXPECT_EQ(check.instances, entry_count);  // every entry puts back a value the check saw
}

}  // namespace
}  // namespace varek
