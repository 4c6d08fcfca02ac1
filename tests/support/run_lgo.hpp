// Runs LGO in a child process (a fresh image of the test program) inside a fresh private folder, as a host would:
// the folder holds "NAMES.DAT", "M_vs_EI_report_names.txt" and the input file; the
// parent gets the status and what the run wrote. Every run gets a process of its own
// (a sequence of calls shares one process, to test that none carries anything over).
//
//   const Lgo_Result r = Run_Lgo(input_text);
//   EXPECT_EQ(r.status, 0);
//   EXPECT_NE(r.report.find("..."), std::string::npos);
//
// A child that crashes, hangs past its time limit or meets an out-of-range table
// index fails the calling test.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace varek::test {

// The names written to "NAMES.DAT" by default, relative to the run folder.
inline constexpr const char* k_Input_Name = "input.inp";
inline constexpr const char* k_Report_Name = "report.txt";
inline constexpr const char* k_Plot_Name = "plot.txt";
inline constexpr const char* k_Message_Name = "messages.txt";
// Moment-curvature files are named "mc-001.txt" to "mc-100.txt".
std::string Mc_Name(int k);

struct Lgo_Call {
    std::string input_text;
    int version = 9009;
    int decimal = 0;
    // Called in the run folder's path after the default files are written and before
    // LGO runs: may rewrite or remove "NAMES.DAT", the name list or the input.
    std::function<void(const std::string& dir)> setup;
};

struct Lgo_Result {
    int status = -99999;        // LGO's result
    bool completed = false;     // false: the child crashed or timed out (the test has failed)
    std::string report;         // contents of the report, plot-data and run-message files
    std::string plot;           // ("" when the file does not exist)
    std::string messages;
    std::vector<std::string> mc_files;  // contents of "mc-001.txt"... up to the first missing one
    std::string standard_error;         // what the run wrote on its standard error stream
    std::map<std::string, std::string> files;  // every file left in the folder, by name
    bool Has_File(const std::string& name) const { return files.count(name) != 0; }
};

Lgo_Result Run_Lgo(const std::string& input_text, int decimal = 0);
Lgo_Result Run_Lgo(const Lgo_Call& call);

// Several calls in one process, each in its own folder, in order.
std::vector<Lgo_Result> Run_Lgo_Sequence(const std::vector<Lgo_Call>& calls);

// Writes the default "NAMES.DAT" and name list into a folder (for setup callbacks
// that start over).
void Write_Default_Names(const std::string& dir);
void Write_Text_File(const std::string& path, const std::string& text);

// The test program's entry hands over to Lgo_Child_Main when its first argument is
// this flag: that is the child of Run_Lgo_Sequence.
inline constexpr const char* k_Child_Flag = "--varek-lgo-child";
int Lgo_Child_Main(int argc, char** argv);

// The child of the soak test: many rounds of calls in one process.
inline constexpr const char* k_Soak_Child_Flag = "--varek-soak-child";
int Soak_Child_Main(int argc, char** argv);

// Seconds of processor time a child may take before it is ended.
inline int Lgo_Time_Limit = 120;

}  // namespace varek::test
