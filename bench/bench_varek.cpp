// Timings of a whole analysis through LGO and of the pile solution alone.
//
//   BM_LGO_Example             one complete run of examples/example.inp (read, echo,
//                              section tables, two load cases, report) in a private folder
//   BM_LGO_API_Sand_Pipe       one complete run of a 0.9 m steel pipe, 25 m long, in API
//                              sand, 100 increments, one load case of 600 kN (SI units)
//   BM_LGO_API_Sand_Pipe_Wall/disk, /memory
//                              that run again and again in wall time, its run folder on
//                              the disk (beside the build) holding the previous call's
//                              outputs, and in memory (/dev/shm): the ratio is what
//                              replacing the outputs costs on a disk file system
//   BM_Example_Solutions       the solutions of that run alone: both load cases iterated
//                              to convergence (solution, p-y update, nodal stiffness) on
//                              the state the run left, nothing read and nothing reported
//   BM_LGO_Fixed_Head_Pushover one complete run of examples/fixed_head_stiffness_pushover.inp:
//                              a load case, the pile-head stiffness matrix and the push-over
//                              of free and fixed heads in stiff clay without free water
//   BM_Varek_Process           the built `varek` host on the example, spawned and waited for
//   BM_Empty_Process           /bin/true, spawned and waited for alike: the floor of any process
//   BM_Solve_Pile_Equations/n  one solution of the pile equations with n increments
//   BM_Report_Values           the report's number writer on a table of results: 600 values
//                              of every magnitude in records of six, on a channel that
//                              delivers nothing (formatting and records alone)
//   BM_SoftClay_Iteration/n    one iteration of a soft-clay case with n increments: the
//                              solution, the p-y update of every layer and the nodal
//                              bending stiffness, on the state a complete run left
//   BM_MC_Shaft_10_Thrusts     the moment-curvature analysis of a 36 in drilled shaft
//                              (twelve bars) at ten thrusts: curves, capacities, stored
//                              tables and moment-curvature files, after a run of
//                              bending properties only has read the section
//   BM_LGO_Shaft_10_Cases      a whole run of that shaft as a pile: ten load cases with ten
//                              thrusts, the section analysis at each, the full report
//   BM_MassRock_Pre_Pass/n     the rock pre-pass of a load case of a pile in massive rock
//                              with n increments
//   BM_MassRock_Case/n         that load case without its report: pre-pass, first moduli and
//                              the iteration to convergence
//   BM_LGO_20_Sections_100_Thrusts
//                              a whole run of bending properties only: twenty shafts of
//                              30 to 49 in at a hundred thrusts each
// The runs with a section analysis count the axial-force evaluations of the neutral-axis
// search per curvature step ("evals_per_step").
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "model/case_state.hpp"
#include "control/lgo.hpp"
#include "control/load_cases.hpp"
#include "model/nodes.hpp"
#include "control/pile_equations.hpp"
#include "model/run.hpp"
#include "input/loading.hpp"
#include "input/options.hpp"
#include "section/driver.hpp"
#include "section/neutral_axis.hpp"
#include "section/nodal_ei.hpp"
#include "soil/dispatch.hpp"
#include "common/channel.hpp"
#include "common/writers.hpp"

namespace {
namespace fs = std::filesystem;

std::string Read_Text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Run folders live in memory (/dev/shm) where the system has it, so that the figures
// are the engine's and not the disk's: rewriting the same files on a disk file system
// flushes them at every close. VAREK_BENCH_DIR names another place.
fs::path Bench_Root() {
    if (const char* dir = std::getenv("VAREK_BENCH_DIR"); dir != nullptr && *dir != '\0') return dir;
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec)) return "/dev/shm";
    return fs::temp_directory_path();
}

void Write_Text(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Force evaluations of the neutral-axis search per curvature step, summed over calls:
// the engine's counters are zeroed before each call and read after it, so the sum does
// not depend on whether a call starts them afresh.
struct NA_Count {
    long long evaluations = 0;
    long long steps = 0;
    void Before() { varek::neutral_axis_values.i_NA_Force_Evaluations = varek::neutral_axis_values.i_NA_Searches = 0; }
    void After() {
        evaluations += varek::neutral_axis_values.i_NA_Force_Evaluations;
        steps += varek::neutral_axis_values.i_NA_Searches;
    }
    double Per_Step() const { return steps > 0 ? static_cast<double>(evaluations) / static_cast<double>(steps) : 0.0; }
};

// A folder on the disk: VAREK_BENCH_DISK_DIR, or the build folder.
fs::path Disk_Root() {
    if (const char* dir = std::getenv("VAREK_BENCH_DISK_DIR"); dir != nullptr && *dir != '\0') return dir;
    return fs::path(VAREK_HOST_PATH).parent_path();
}

// A private run folder holding the host's files and the given input; the process
// works in it while the object lives.
class Run_Folder {
public:
    explicit Run_Folder(const std::string& input_text, const fs::path& root = Bench_Root()) {
        std::string pattern = (root / "varek-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
        Write_Text(dir_ + "/NAMES.DAT", "input.inp\nreport.txt\nplot.txt\nmessages.txt\n");
        std::string names;
        for (int k = 1; k <= 10; ++k) names += "mc-" + std::to_string(k) + ".txt\n";
        Write_Text(dir_ + "/M_vs_EI_report_names.txt", names);
        Write_Text(dir_ + "/input.inp", input_text);
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    ~Run_Folder() {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    Run_Folder(const Run_Folder&) = delete;
    Run_Folder& operator=(const Run_Folder&) = delete;

private:
    std::string dir_;
    fs::path previous_;
};

// A 24 in steel pipe, 60 ft long, in soft clay, with n increments and one load case.
std::string Soft_Clay_Input(int n) {
    return "VAREKP9\n"
           "OPTIONS\n"
           "Units USCS\n"
           "ComputeEIOnly NO\n"
           "NumberPileIncrements\n" + std::to_string(n) + "\n"
           "IterationsLimit\n100\n"
           "MaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.00001\n"
           "PrintPYCurves NO\n"
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.91\n36.91\n2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n1 0 70\n50 300 0.02\n50 900 0.01\n"
           "LOADING\n1\n1 1 20000 0 0 1\n"
           "END\n";
}

void BM_LGO_Example(benchmark::State& state) {
    Run_Folder folder(Read_Text(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp"));
    int status = 0;
    for (auto _ : state) {
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
    }
    if (status > 0) state.SkipWithError("the example run ended with an error");
}
BENCHMARK(BM_LGO_Example)->Unit(benchmark::kMillisecond);

void BM_LGO_Fixed_Head_Pushover(benchmark::State& state) {
    Run_Folder folder(Read_Text(std::string(VAREK_SOURCE_DIR) + "/examples/fixed_head_stiffness_pushover.inp"));
    int status = 0;
    for (auto _ : state) {
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
    }
    if (status > 0) state.SkipWithError("the push-over example ended with an error");
}
BENCHMARK(BM_LGO_Fixed_Head_Pushover)->Unit(benchmark::kMillisecond);

// A steel pipe of 0.9 m by 25 mm, 25 m long (elastic, E 200 GPa, A and I of the pipe),
// free head, in API sand (phi 35 degrees, gamma' 10 kN/m3, the default k) down to 30 m,
// 100 increments, one load case of 600 kN of lateral shear.
std::string API_Sand_Pipe_Input() {
    return "VAREKP9\n"
           "OPTIONS\n"
           "Units SI\n"
           "ComputeEIOnly NO\n"
           "UseLRFD NO\n"
           "Loading STATIC\n"
           "NumberPileIncrements\n100\n"
           "IterationsLimit\n100\n"
           "MaxDeflectionLimit\n2.54\n"
           "ConvergenceTolerance\n0.000000254\n"
           "PrintPYCurves NO\n"
           "END OPTIONS\n"
           "SECTIONS\n1\n1\n11\n25\n3\n200000000\n900\n900\n25\n25\n68722.34\n68722.34\n"
           "6582311561\n6582311561\n"
           "SOIL LAYERS\n1\n7 0 30\n10 35 0\n10 35 0\n"
           "LOADING\n1\n1 1 600 0 0 1\n"
           "END\n";
}

void BM_LGO_API_Sand_Pipe(benchmark::State& state) {
    Run_Folder folder(API_Sand_Pipe_Input());
    int status = 0;
    for (auto _ : state) {
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
    }
    if (status > 0 || varek::nodes_values.i_Number_of_Nodes != 101)
        state.SkipWithError("the API sand pipe run ended with an error");
}
BENCHMARK(BM_LGO_API_Sand_Pipe)->Unit(benchmark::kMillisecond);

// Wall time, since waiting for the disk costs no processor time.
void BM_LGO_API_Sand_Pipe_Wall(benchmark::State& state, bool on_disk) {
    std::error_code ec;
    if (!on_disk && !fs::is_directory("/dev/shm", ec)) {
        state.SkipWithError("no memory file system at /dev/shm");
        return;
    }
    Run_Folder folder(API_Sand_Pipe_Input(), on_disk ? Disk_Root() : fs::path("/dev/shm"));
    int status = LGO(9009, 0);  // the outputs of a previous call are there
    for (auto _ : state) {
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
    }
    if (status > 0 || varek::nodes_values.i_Number_of_Nodes != 101)
        state.SkipWithError("the API sand pipe run ended with an error");
}
BENCHMARK_CAPTURE(BM_LGO_API_Sand_Pipe_Wall, disk, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LGO_API_Sand_Pipe_Wall, memory, false)->Unit(benchmark::kMillisecond)->UseRealTime();

// The iterations of both example cases, as the case loop runs them, from the first
// moduli of each case to convergence.
void BM_Example_Solutions(benchmark::State& state) {
    using namespace varek;
    {
        Run_Folder folder(Read_Text(std::string(VAREK_SOURCE_DIR) + "/examples/example.inp"));
        if (LGO(9009, 0) > 0) {
            state.SkipWithError("the example run ended with an error");
            return;
        }
    }
    const Iteration_Rules rules{10, true, false, nullptr};
    int iterations = 0;
    for (auto _ : state) {
        iterations = 0;
        for (int lc = 1; lc <= run_call_values.i_Number_of_Load_Cases; ++lc) {
            Y_Node.fill(0.0);
            Set_Head_Condition(lc);
            Take_Nodal_EI();
            int first_pass = 1;
            Generate_PY_Curves_For_Layers(first_pass);
            int it = 0;
            if (Iterate_Case(rules, it) != Case_Iteration::Converged) {
                state.SkipWithError("a case did not converge");
                return;
            }
            iterations += it;
        }
        benchmark::DoNotOptimize(Y_Node(1));
    }
    state.counters["iterations"] = iterations;
}
BENCHMARK(BM_Example_Solutions)->Unit(benchmark::kMillisecond);

// A fresh process of the host: loading the library, its zeroed tables and one run.
// Runs argv as a process with its standard output on /dev/null and waits for it; the
// process's own CPU time is added to cpu_ms. False when it could not run or failed.
// Spawned, not forked: a fork would first copy the page tables of this process, whose
// tables the other benchmarks have filled.
bool Spawn_And_Wait(std::vector<std::string> args, double& cpu_ms) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started) return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cpu_ms += 1e3 * (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              1e-3 * (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Varek_Process(benchmark::State& state) {
    const std::string input = std::string(VAREK_SOURCE_DIR) + "/examples/example.inp";
    std::string pattern = (Bench_Root() / "varek-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::string out = pattern;
    double child_cpu_ms = 0.0;
    for (auto _ : state) {
        if (!Spawn_And_Wait({VAREK_HOST_PATH, "-o", out, input}, child_cpu_ms)) {
            state.SkipWithError("the varek process failed");
            break;
        }
    }
    std::error_code ignored;
    fs::remove_all(out, ignored);
    // The CPU time of the process itself (the loaded machine stretches its real time).
    state.counters["process_cpu_ms"] = benchmark::Counter(child_cpu_ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Varek_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of any process on this machine: /bin/true, spawned and waited for alike.
void BM_Empty_Process(benchmark::State& state) {
    double child_cpu_ms = 0.0;
    for (auto _ : state) {
        if (!Spawn_And_Wait({"/bin/true"}, child_cpu_ms)) {
            state.SkipWithError("/bin/true failed");
            break;
        }
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(child_cpu_ms, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Empty_Process)->Unit(benchmark::kMillisecond)->UseRealTime();

std::string Shaft_EI_Only_Input() {
    std::string thrusts = "10\n";
    for (int k = 1; k <= 10; ++k) thrusts += std::to_string(k) + " " + std::to_string((k - 1) * 300000) + "\n";
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nUseLRFD NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n"
           "AXIAL THRUST LOADS\n" + thrusts + "END\n";
}

void BM_MC_Shaft_10_Thrusts(benchmark::State& state) {
    using namespace varek;
    Run_Folder folder(Shaft_EI_Only_Input());
    if (LGO(9009, 0) != 0 || loading_values.i_Number_of_Thrusts != 10) {
        state.SkipWithError("the shaft run did not give ten curves");
        return;
    }
    NA_Count count;
    for (auto _ : state) {
        count.Before();
        run_call_values.i_Current_Section = 1;
        Compute_Section_Moment_Capacity_and_EI();
        count.After();
    }
    state.counters["evals_per_step"] = count.Per_Step();
    if (errors_values.i_Error_Number != 0) state.SkipWithError("the section analysis ended with an error");
}
BENCHMARK(BM_MC_Shaft_10_Thrusts)->Unit(benchmark::kMillisecond);

// The drilled shaft of examples/us_drilled_shaft.inp under ten load cases, 40 kips of
// lateral load each with thrusts 0, 100, ..., 900 kips: a whole run with the section
// analysed at ten thrusts, the cases iterated on the nonlinear bending stiffness and
// the full report.
std::string Shaft_10_Cases_Input() {
    std::string cases = "10\n";
    for (int k = 1; k <= 10; ++k) cases += std::to_string(k) + " 1 40000 0 " + std::to_string((k - 1) * 100000) + " 1\n";
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nUseLRFD NO\nLoading STATIC\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.0001\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n12\n1\n1.128\n1.0\n3\n0\n"
           "SOIL LAYERS\n1\n1 0 70\n50 400 0.01\n50 1200 0.01\n"
           "LOADING\n" + cases + "END\n";
}

void BM_LGO_Shaft_10_Cases(benchmark::State& state) {
    using namespace varek;
    Run_Folder folder(Shaft_10_Cases_Input());
    int status = 0;
    NA_Count count;
    for (auto _ : state) {
        count.Before();
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
        count.After();
    }
    state.counters["evals_per_step"] = count.Per_Step();
    if (status > 0 || loading_values.i_Number_of_Thrusts != 10)
        state.SkipWithError(("the shaft run did not end with ten curves: status " + std::to_string(status) +
                             ", thrusts " + std::to_string(loading_values.i_Number_of_Thrusts)).c_str());
}
BENCHMARK(BM_LGO_Shaft_10_Cases)->Unit(benchmark::kMillisecond);

// Twenty drilled shafts of 30 to 49 in, each 3 ft long with sixteen bars under 3 in of
// cover, f'c 5 ksi, analysed for bending properties only at a hundred thrusts, 0 to
// 990 kips: 2000 moment-curvature curves.
std::string Sections_20_Thrusts_100_Input() {
    std::string sections = "20\n";
    for (int k = 1; k <= 20; ++k) {
        sections += std::to_string(k) + "\n1\n3\n0\n" + std::to_string(29 + k) +
                    "\n5000\n0.75\nUse default concrete tensile strength\n"
                    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
                    "Rebar in circle\n60000\n29000000\n16\n1\n1.128\n1.0\n3\n0\n";
    }
    std::string thrusts = "100\n";
    for (int k = 1; k <= 100; ++k) thrusts += std::to_string(k) + " " + std::to_string((k - 1) * 10000) + "\n";
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly YES\nUseLRFD NO\nEND OPTIONS\nSECTIONS\n" + sections +
           "AXIAL THRUST LOADS\n" + thrusts + "END\n";
}

void BM_LGO_20_Sections_100_Thrusts(benchmark::State& state) {
    using namespace varek;
    Run_Folder folder(Sections_20_Thrusts_100_Input());
    int status = 0;
    NA_Count count;
    for (auto _ : state) {
        count.Before();
        status = LGO(9009, 0);
        benchmark::DoNotOptimize(status);
        count.After();
    }
    state.counters["evals_per_step"] = count.Per_Step();
    if (status > 0 || loading_values.i_Number_of_Thrusts != 100)
        state.SkipWithError(("the run did not end with a hundred curves per section: status " +
                             std::to_string(status) + ", thrusts " + std::to_string(loading_values.i_Number_of_Thrusts))
                                .c_str());
}
BENCHMARK(BM_LGO_20_Sections_100_Thrusts)->Unit(benchmark::kMillisecond);

// A uniform elastic pile on springs: the solver's work does not depend on the values.
void BM_Solve_Pile_Equations(benchmark::State& state) {
    using namespace varek;
    const int n = static_cast<int>(state.range(0));
    const int N = n + 1;
    nodes_values.i_Number_of_Nodes = N;
    nodes_values.Increment_Length = 1200.0 / n;
    for (int i = 1; i <= N; ++i) {
        X_Node(i) = (i - 1) * nodes_values.Increment_Length;
        EI_Node(i) = 2.9e11;
        Es_Node(i) = 2400.0;
        Q_Node_Load(i) = 0.0;
        Y_Node(i) = 0.0;
    }
    case_state_values.i_Type_BC = i_BC_Shear_Moment;
    case_state_values.Pt_BC = 10000.0;
    case_state_values.Mt_BC = 0.0;
    case_state_values.Axial_Load = 0.0;
    case_state_values.V_Tip = 0.0;
    errors_values.i_Error_Number = 0;
    int iteration = 2;
    for (auto _ : state) {
        Solve_Pile_Equations(iteration);
        benchmark::DoNotOptimize(Y_Node(1));
    }
    if (errors_values.i_Error_Number > 0) state.SkipWithError("the solver stopped with an error");
}
BENCHMARK(BM_Solve_Pile_Equations)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_Report_Values(benchmark::State& state) {
    using namespace varek;
    std::vector<double> values;
    for (int k = 0; k < 600; ++k) {
        const double magnitude = std::pow(10.0, (k % 19) - 9);  // 1e-9 ... 1e9
        values.push_back((k % 3 == 0 ? -1.0 : 1.0) * magnitude * (1.0 + 0.123456789 * (k % 7)));
        if (k % 13 == 0) values.back() = 0.0;
    }
    Rep.Reset();  // closed: the records go nowhere
    for (auto _ : state) {
        for (std::size_t k = 0; k < values.size(); ++k) {
            Write_Real_Value(values[k], 14);
            if (k % 6 == 5) Rep.End_Line();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(values.size()));
}
BENCHMARK(BM_Report_Values)->Unit(benchmark::kMicrosecond);

void BM_SoftClay_Iteration(benchmark::State& state) {
    using namespace varek;
    const int n = static_cast<int>(state.range(0));
    {
        Run_Folder folder(Soft_Clay_Input(n));
        if (LGO(9009, 0) > 0) {
            state.SkipWithError("the soft-clay run ended with an error");
            return;
        }
    }
    // The tables hold the converged case: iterate on from there.
    int iteration = 2;
    int update_pass = 2;
    int thrust = loading_values.i_Number_of_Thrusts > 0 ? 1 : 0;
    double P = case_state_values.Axial_Load / 1000.0;
    for (auto _ : state) {
        Solve_Pile_Equations(iteration);
        Generate_PY_Curves_For_Layers(update_pass);
        if (thrust > 0) Compute_Nodal_EI(thrust, P);
        benchmark::DoNotOptimize(Y_Node(1));
    }
    if (errors_values.i_Error_Number > 0) state.SkipWithError("the iteration stopped with an error");
}
BENCHMARK(BM_SoftClay_Iteration)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A 24 in elastic pile of 40 ft (EI 1.0E+12 lb-in^2) in massive rock from the head down
// (qu 5000 psi, rock type 15, GSI 50, Ei 1.0E+06 psi), 100 kips at the head, n increments.
std::string Massive_Rock_Input(int n) {
    return "VAREKP9\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nNumberPileIncrements\n" + std::to_string(n) +
           "\nIterationsLimit\n200\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.000001\n"
           "PrintPYCurves NO\nEND OPTIONS\n"
           "SECTIONS\n1\n1\n11\n40\n2\n100000000\n24\n24\n452.389\n452.389\n10000\n10000\n"
           "SOIL LAYERS\n1\n13 0 50\n138.24 5000 15 0.25 50 1000000 0\n138.24 5000 15 0.25 50 1000000 0\n"
           "LOADING\n1\n1 1 100000 0 0 1\nEND\n";
}

// A complete run of the massive-rock pile, which leaves its nodes, layers and load case
// in the tables for the benchmarks below. False when it ended with an error.
bool Run_Massive_Rock_Pile(int n) {
    Run_Folder folder(Massive_Rock_Input(n));
    return LGO(9009, 0) <= 0 && varek::nodes_values.i_Number_of_Nodes == n + 1;
}

void BM_MassRock_Pre_Pass(benchmark::State& state) {
    using namespace varek;
    if (!Run_Massive_Rock_Pile(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the massive-rock run ended with an error");
        return;
    }
    Y_Node.fill(0.0);
    for (auto _ : state) {
        Rock_Pre_Pass(true);
        benchmark::DoNotOptimize(Es_Node(2));
    }
    if (errors_values.i_Error_Number > 0) state.SkipWithError("the pre-pass stopped with an error");
}
BENCHMARK(BM_MassRock_Pre_Pass)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The load case as the case loop runs it after placing the nodes: no deflection, the
// pre-pass, the head condition, the first moduli and the iteration to convergence.
void BM_MassRock_Case(benchmark::State& state) {
    using namespace varek;
    if (!Run_Massive_Rock_Pile(static_cast<int>(state.range(0)))) {
        state.SkipWithError("the massive-rock run ended with an error");
        return;
    }
    const Iteration_Rules rules{10, true, false, nullptr};
    int it = 0;
    for (auto _ : state) {
        Y_Node.fill(0.0);
        Rock_Pre_Pass(true);
        Set_Head_Condition(1);
        int first_pass = 1;
        Generate_PY_Curves_For_Layers(first_pass);
        it = 0;
        if (Iterate_Case(rules, it) != Case_Iteration::Converged) {
            state.SkipWithError("the case did not converge");
            return;
        }
        benchmark::DoNotOptimize(Y_Node(1));
    }
    state.counters["iterations"] = it;
}
BENCHMARK(BM_MassRock_Case)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
