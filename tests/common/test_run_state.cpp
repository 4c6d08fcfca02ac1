// The run state is put back to its starting values: tables as far as a call touched
// them, registered values to what they held when the library was loaded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "common/run_state.hpp"
#include "common/tables.hpp"
#include "input/table_ranges.hpp"

namespace varek {
namespace {

// Tables and values of static storage, as the engine's own are.
Table<double, 1000> Wide;
Table_Range<int, 0, 9> From_Zero;
Table2<double, 50, 40, Layout::Columns> By_Columns;
Table2<double, 50, 40> By_Rows;
Table3<double, 4, 5, 6> Cube;
Table2_Range<double, 0, 5, 1, 3> Offset_Rows;
struct Record {
    double value = 2.5;
    Table<int, 8> inner;
    std::string name = "start";
};
Table<Record, 3> Records;
Table<std::string, 4> Texts;

double Value = 1.5;
int Count = 7;
std::string Label = "POINT";
const Run_Values test_run_values{Value, Count, Label};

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
    Value = -3.0;
    Count = 0;
    Label = "COMMA";
    EXPECT_EQ(Touched_Table_Count(), 9);  // Records' inner table enlists on its own too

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
    EXPECT_EQ(Value, 1.5);
    EXPECT_EQ(Count, 7);
    EXPECT_EQ(Label, "POINT");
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
    EXPECT_EQ(Touched_Table_Count(), 3);  // the local table is not enlisted
    Restore_Run_State();
    EXPECT_EQ(Wide(600), 0.0);
    EXPECT_EQ(By_Rows(2, 40), 0.0);
    EXPECT_EQ(From_Zero(9), 0);
    EXPECT_EQ(local(999), 8.0);  // a restore never writes into a routine's own table

    Wide = local;  // a copy brings entries up to 999 into a table that was clean
    EXPECT_EQ(Wide(999), 8.0);
    Restore_Run_State();
    EXPECT_EQ(Wide(999), 0.0);
}

// Every module-level value of the engine is registered beside its declaration, so that
// no value can carry one call's result into the next.
TEST(Run_State, EveryModuleLevelValueIsRegistered) {
    namespace fs = std::filesystem;
    const std::regex header_value(R"(^inline\s+(?:double|int|bool|long long|std::string)\s+(\w+)\s*[=;{])");
    const std::regex source_value(R"(^(?:double|int|bool|long long|std::string|Fault)\s+(\w+)\s*[=;{])");
    // Not run state: the count of table faults is compared across a call, not reset.
    const std::set<std::string> exempt{"i_Table_Fault_Count", "i_Table_Faults_At_Start", "t0", "t1"};
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(VAREK_SOURCE_DIR) + "/src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".hpp" && ext != ".cpp") continue;
        if (entry.path().filename() == "run_state.cpp") continue;  // the lists of the restore itself
        std::ifstream in(entry.path());
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        std::string registered;
        for (std::size_t at = text.find("Run_Values "); at != std::string::npos;
             at = text.find("Run_Values ", at + 1))
            registered += text.substr(at, text.find("};", at) - at) + ",";
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line)) {
            std::smatch m;
            if (line.find("constexpr") != std::string::npos) continue;
            if (!std::regex_search(line, m, ext == ".hpp" ? header_value : source_value)) continue;
            const std::string name = m[1];
            if (exempt.count(name) != 0) continue;
            ++checked;
            const std::regex listed("[{ ,]" + name + "[,}]");
            EXPECT_TRUE(std::regex_search(registered, listed))
                << name << " in " << entry.path().filename() << " is not registered with Run_Values";
        }
    }
    EXPECT_GT(checked, 250);
}

}  // namespace
}  // namespace varek
