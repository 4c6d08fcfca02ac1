// The load blocks: "LOADING", "LRFD LOADS", "LRFD FACTORS AND CASES" and "AXIAL THRUST
// LOADS", and the axial-thrust list built after "END".
#include "input/loading.hpp"

#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"
#include "input/block_checks.hpp"
#include "input/blocks.hpp"
#include "input/options.hpp"
#include "input/other_blocks.hpp"
#include "input/read_input.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"
#include "section/driver.hpp"

namespace varek {

namespace {

constexpr double Feet_To_Inches = 12.0;
constexpr double Default_Resistance_Factor = 0.75;
constexpr std::string_view k_Case_Record_Items =
    "case number, load type, condition 1, condition 2, axial load, pile-length flag";
constexpr std::string_view k_Or_Bending_Only =
    "; or write \"ComputeEIOnly YES\" in the OPTIONS block for the bending properties of the sections alone";

// The numbered LRFD errors go to the report only: two empty lines, the heading, then
// the message lines, each followed by an empty line as given, and two empty lines.
void Write_LRFD_Error_Heading(int number) {
    Rep.Blank_Lines(2);
    Rep << "***** Input Data Error No. " << fmt::I0(number) << " *****";
    Rep.End_Line();
    Rep.Line();
}

void Stop_LRFD_Error(int number) {
    Rep.Blank_Lines(2);
    Error_Stop("INP" + fmt::Int(5, number, 5), 100 + number);
}

// Exchange sort, ascending, as the thrust rows are sorted everywhere in the input.
template <class Get>
void Exchange_Sort(int n, Get value) {
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (value(i) > value(j)) std::swap(value(i), value(j));
}

// Thrust_List from n axial forces: in kips for US input, ascending, each value once.
template <class Get>
void Build_Thrust_List(int n, Get force) {
    Thrust_List.fill(0.0);
    if (!Check_Count("axial thrusts", n, 0, Max_Thrusts)) return;
    for (int k = 1; k <= n; ++k) {
        Thrust_List(k) = force(k);
        if (options_values.IUNITS == i_Units_USCS) Thrust_List(k) /= 1000.0;  // lbs to kips
    }
    Exchange_Sort(n, [](int k) -> double& { return Thrust_List(k); });
    if (n <= 1) {
        loading_values.i_Number_of_Thrusts = n;
        return;
    }
    int kept = 1;
    for (int k = 2; k <= n; ++k) {
        if (Thrust_List(k) == Thrust_List(kept)) continue;  // sorted: equal values are adjacent
        ++kept;
        Thrust_List(kept) = Thrust_List(k);
    }
    for (int k = kept + 1; k <= n; ++k) Thrust_List(k) = 0.0;
    loading_values.i_Number_of_Thrusts = kept;
}

// The point records of distributed-load profile k (depths turned into inches for US input).
bool Read_Dist_Load_Points(int k, int m) {
    Counted_Records counted("points of a distributed-load profile", m);
    for (int p = 1; counted.Reading(p); ++p) {
        int point = 0;
        if (!Read_Record({point, X_Dist_Load(p, k), Q_Dist_Load(p, k)})) return false;
        if (options_values.IUNITS == i_Units_USCS) X_Dist_Load(p, k) *= Feet_To_Inches;
        // A depth in feet near the largest real has no value in inches.
        if (!std::isfinite(X_Dist_Load(p, k))) {
            Write_Input_Problem(99,
                                "The depth of point " + fmt::Int(0, p) + " of a distributed-load profile is too large.",
                                "Correct the depths of the distributed lateral load.");
            return false;
        }
    }
    return true;
}

// The count record of a distributed-load profile; a negative count or one beyond the
// profile's room is refused.
bool Read_Dist_Load_Count(int& m) {
    if (!Read_Record({m})) return false;
    return Check_Count("points of a distributed-load profile", m, 0, Max_Dist_Load_Points);
}

// The name line of combination i of n, just read: a keyword line, or a line that reads like
// the factor record of the next combination (its number and the 13 factors), is no name but
// the line after a name line left out. Refused so (input error 99), naming the line.
bool Name_Line_Is_Given(int i, int n) {
    const std::string& name = LRFD_Combination_Name(i);
    std::string what;
    if (Is_Keyword_Line(name)) {
        what = "is a keyword line";
    } else if (i < n) {
        int number = 0;
        double f[Num_LRFD_Load_Types] = {};
        if (Reads_As_Record(name, {number, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11],
                                   f[12]}) &&
            number == i + 1)
            what = "reads like the factor record of combination " + fmt::Int(0, i + 1);
    }
    if (what.empty()) return true;
    const std::string line = fmt::Int(0, Input_Line_Number());
    const std::string combination = "LRFD load combination " + fmt::Int(0, i);
    Write_Input_Problem(99,
                        "The name line of " + combination + " is missing: line " + line + ", \"" +
                            Shown_Input_Text(name) + "\", was read as its name, but " + what + ".",
                        "Write the name of " + combination + " on a line of its own after its factor record, "
                        "before line " + line + ".");
    return false;
}

}  // namespace

void Read_Pile_Head_Loading() {
    Msg.Line("Reading pile head loading data");
    int n = 0;
    if (!Read_Record({n})) return;
    if (!Check_Count("load cases", n, 0, Max_Input_Load_Cases)) return;
    loading_values.i_Number_of_Input_Load_Cases = n;
    loading_values.i_Load_Case_Count_Line = Input_Line_Number();

    Counted_Records counted("load cases", n);
    for (int k = 1; counted.Reading(k); ++k) {
        int case_number = 0, type = 0, flag = 0;
        double v1 = 0.0, v2 = 0.0, axial = 0.0;
        if (!Read_Record({case_number, type, v1, v2, axial, flag}, k_Case_Record_Items)) return;
        if (!Check_Code("pile-head load type of a load case", type, 1, 5)) return;
        i_Load_Type(k) = type;
        Load_Value1(k) = v1;
        Load_Value2(k) = v2;
        Axial_Load_Case(k) = axial;
        // 1 means no pile-length study; every other value asks for one.
        ib_Ytop_vs_Length(k) = (flag == 1) ? 0 : -1;
    }

    if (options_values.b_UseDistributedLoading_ONE) {
        int m = 0;
        if (!Read_Dist_Load_Count(m)) return;
        i_Dist_Load_Points(0) = m;
        if (m == 0) {
            X_Dist_Load.fill(0.0);
            Q_Dist_Load.fill(0.0);
        } else if (!Read_Dist_Load_Points(0, m)) {
            return;
        }
    }
    if (options_values.b_UseDistributedLoading_ALL) {
        for (int k = 1; k <= n; ++k) {
            int m = 0;
            if (!Read_Dist_Load_Count(m)) return;
            i_Dist_Load_Points(k) = m;
            if (m == 0) {
                for (int p = 1; p <= 2; ++p) X_Dist_Load(p, k) = Q_Dist_Load(p, k) = 0.0;
            } else if (!Read_Dist_Load_Points(k, m)) {
                return;
            }
        }
    }
}

void Read_LRFD_Loads() {
    Msg.Line("Reading LRFD unfactored load data");
    int n = 0;
    if (!Read_Record({n})) return;
    if (n <= Max_LRFD_Loads) loading_values.i_Num_LRFD_Loads = n;  // a larger count would overrun the table
    if (n < 1 || n > Max_LRFD_Loads) {
        Write_LRFD_Error_Heading(98);
        Rep << "Number of LRFD loads specified is " << fmt::I0(n);
        Rep.End_Line();
        Rep.Line("This is outside of the valid range to 1 to 100");
        Stop_LRFD_Error(98);
        return;
    }

    Counted_Records counted("LRFD loads", n, "LRFD load");
    for (int j = 1; counted.Reading(j); ++j) {
        int number = 0, type = 0, m = 0;
        if (!Read_Record({number, type, LRFD_Load_Value(1, j), LRFD_Load_Value(2, j), LRFD_Load_Value(3, j), m},
                         "load number, load type, horizontal force, moment, axial force, number of points"))
            return;
        if (type >= 1 && type <= Num_LRFD_Load_Types) i_LRFD_Load_Type(j) = type;
        if (m <= Max_LRFD_Dist_Points) i_LRFD_Dist_Points(j) = m;
        if (number != j) {
            Write_LRFD_Error_Heading(97);
            Rep.Line("Input appears to be out-of-order for LRFD loading");
            Rep.Line();
            Rep << "Input load number is " << fmt::I0(number) << " and the expected load number is "
                << fmt::I0(j);
            Rep.End_Line();
            Stop_LRFD_Error(97);
            return;
        }
        if (!Check_Code("type of an LRFD load", type, 1, Num_LRFD_Load_Types)) return;

        if (m == 0) continue;
        if (m < 2 || m > Max_LRFD_Dist_Points) {
            Write_LRFD_Error_Heading(95);
            Rep << "Number of distributed load points for LRFD load number " << fmt::I0(j)
                << " is outside of the valid range of 0 or 2 to 100.";
            Rep.End_Line();
            Rep.Line();
            Rep << "The input number of distributed load points is " << fmt::I0(m);
            Rep.End_Line();
            Stop_LRFD_Error(95);
            return;
        }
        for (int p = 1; p <= m; ++p) {
            int point = 0;
            Label_Next_Record("record of distributed-load point", p);
            if (!Read_Record({point, X_LRFD_Dist_Load(p, j), Q_LRFD_Dist_Load(p, j)}, "point number, depth, load"))
                return;
            if (point != p) {
                Write_LRFD_Error_Heading(96);
                Rep << "Input appears to be out-of-order for LRFD distributed load " << fmt::I0(j);
                Rep.End_Line();
                Rep.Line();
                Rep << "Input distributed load point is " << fmt::I0(point)
                    << " and the expected point number is " << fmt::I0(p);
                Rep.End_Line();
                Stop_LRFD_Error(96);
                return;
            }
        }
    }
}

void Read_LRFD_Factors_And_Cases() {
    Msg.Line("Reading LRFD load and resistance factor data ");
    int n = 0;
    if (!Read_Record({n})) return;
    if (n <= Max_LRFD_Combinations) loading_values.i_Num_LRFD_Combinations = n;
    if (n < 1 || n > Max_LRFD_Combinations) {
        Write_LRFD_Error_Heading(94);
        Rep.Line("Number of LRFD load combinations outside of the valid range of 1 to 100.");
        Rep.Line();
        Rep << "Number of LRFD load combinations input is " << fmt::I0(n);
        Rep.End_Line();
        Stop_LRFD_Error(94);
        return;
    }

    bool all_zero_seen = false;
    Counted_Records counted("load combinations", n);
    for (int i = 1; counted.Reading(i); ++i) {
        int number = 0;
        auto f = [i](int t) -> double& { return LRFD_Load_Factor(t, i); };
        if (!Read_Record({number, f(1), f(2), f(3), f(4), f(5), f(6), f(7), f(8), f(9), f(10),
                          f(11), f(12), f(13), Phi_Moment(i), Phi_Shear(i)}))
            return;
        if (!Read_Input_Line(LRFD_Combination_Name(i)) || !Name_Line_Is_Given(i, n)) return;

        if (Phi_Moment(i) <= 0.0) Phi_Moment(i) = Default_Resistance_Factor;
        if (Phi_Shear(i) <= 0.0) Phi_Shear(i) = Default_Resistance_Factor;

        double sum = 0.0;
        for (int t = 1; t <= Num_LRFD_Load_Types; ++t) sum += LRFD_Load_Factor(t, i);
        if (sum <= 0.0) {
            // Reported per combination; the run stops after all of them were read.
            Write_LRFD_Error_Heading(72);
            Rep.Line("All input load factors for LRFD analysis are zero.");
            Rep.Line();
            Rep << "The number of the LRFD load combination in error is " << fmt::I0(i);
            Rep.End_Line();
            Rep.Blank_Lines(2);
            all_zero_seen = true;
        }
    }
    if (all_zero_seen) Error_Stop("INP00072", 172);
}

void Read_Axial_Thrust_Loads() {
    Thrust_List.fill(0.0);
    int n = 0;
    if (!Read_Record({n})) return;
    if (!Check_Count("axial thrust loads", n, 0, Max_Input_Load_Cases)) return;
    loading_values.i_Thrust_Count_Line = Input_Line_Number();
    if (n < 1) {
        // The one thrust is then whatever the first load case holds.
        loading_values.i_Number_of_Input_Load_Cases = 1;
        return;
    }
    loading_values.i_Number_of_Input_Load_Cases = n;
    Msg.Line("Reading axial thrust force data for EI-only computations");
    Counted_Records counted("axial thrust loads", n);
    for (int k = 1; counted.Reading(k); ++k) {
        int row = 0;
        if (!Read_Record({row, Axial_Load_Case(k)})) return;
    }
    Exchange_Sort(n, [](int k) -> double& { return Axial_Load_Case(k); });
}

namespace {

// Why a pile analysis without a load case cannot run, and the other way to mend it than by
// adding load cases; no reason where what the input asks for runs without one.
struct Load_Case_Need {
    std::string why, or_else;
};

Load_Case_Need Load_Case_Needed_For() {
    const Options_Values& o = options_values;
    const std::string by_method_2 = "; or give the largest deflection and rotation of the stiffness matrix by method 2 "
                                    "of the FOUNDATION STIFFNESS block";
    if (o.b_ComputeKmatrix && other_blocks_values.i_Kmatrix_Method == 0)
        return {"the pile-head stiffness matrix (method 0) takes its largest shear and moment from load case 1",
                by_method_2};
    if (o.b_ComputeKmatrix && other_blocks_values.i_Kmatrix_Method == 1)
        return {"the pile-head stiffness matrix (method 1) takes its largest deflection and rotation from the results "
                "of load case 1",
                by_method_2};
    if (!o.b_ComputePushover && !o.b_ComputePileBuckling && !o.b_ComputeKmatrix)
        return {"a pile analysis without a load case analyses nothing", std::string(k_Or_Bending_Only)};
    // The push-over, the buckling trials and the stiffness cases of method 2 build their
    // own cases, but a computed section has curves only at the thrusts of the load cases.
    if (o.i_Analysis_Type != i_Analysis_Type_Pile || o.b_ComputeInteraction) return {};
    for (int s = 1; s <= sections_values.i_Number_of_Sections; ++s) {
        if (!fn_Section_Writes_MC_Files(Pile_Sections(s).i_Section_Type)) continue;
        std::string asked;
        const std::pair<bool, const char*> analyses[] = {{o.b_ComputeKmatrix, "the pile-head stiffness matrix"},
                                                          {o.b_ComputePushover, "the push-over analysis"},
                                                          {o.b_ComputePileBuckling, "the buckling analysis"}};
        for (const auto& [b_Asked, name] : analyses)
            if (b_Asked) asked += (asked.empty() ? "" : " and ") + std::string(name);
        return {"the bending curves of section " + fmt::Int(0, s) +
                    " are computed at the axial thrusts of the load cases: without one the section has no bending "
                    "curve for " + asked,
                ": the bending curves of the sections are computed at their axial thrusts"};
    }
    return {};
}

// An LRFD pile analysis whose combinations or loads were never given: its count of 0 is
// refused by the block (input errors 94, 98), and so is the block left out.
void Check_LRFD_Blocks() {
    if (loading_values.i_Num_LRFD_Combinations < 1) {
        Write_Input_Problem(94,
                            "The input has no LRFD FACTORS AND CASES block: with \"UseLRFD YES\" the load cases are "
                            "the LRFD load combinations, and without one nothing is analysed.",
                            "Add an LRFD FACTORS AND CASES block before END: the number of load combinations (1 to "
                            "100), then for each its record of number, 13 load factors and 2 resistance factors, and "
                            "a line with its name.");
        return;
    }
    if (loading_values.i_Num_LRFD_Loads < 1) {
        Write_Input_Problem(98,
                            "The input has no LRFD LOADS block: with \"UseLRFD YES\" the load combinations factor "
                            "its loads, and without them every combination analyses the pile under no load.",
                            "Add an LRFD LOADS block before END: the number of loads (1 to 100), then for each its "
                            "record of load number, load type, horizontal force, moment, axial force and number of "
                            "distributed-load points.");
    }
}

}  // namespace

void Check_Load_Cases() {
    if (options_values.i_Analysis_Type == i_Analysis_Type_EIOnly) return;
    if (options_values.b_UseLRFD) return Check_LRFD_Blocks();
    // Every row of a LOADING block has its head condition; a count that the AXIAL THRUST
    // LOADS block set last reaches rows that none gave.
    const int n = loading_values.i_Number_of_Input_Load_Cases;
    for (int k = 1; k <= n; ++k) {
        if (i_Load_Type(k) >= 1 && i_Load_Type(k) <= 5) continue;
        Write_Input_Problem(Input_Error_Count_Range,
                            "Load case " + fmt::Int(0, k) + " has no pile-head condition: the number of load cases, " +
                                fmt::Int(0, n) + ", was set last by the AXIAL THRUST LOADS block on line " +
                                fmt::Int(0, loading_values.i_Thrust_Count_Line) +
                                ", whose rows are the axial thrusts of a run of bending properties only.",
                            "Give the load cases in a LOADING block after the AXIAL THRUST LOADS block, or remove "
                            "that block" + std::string(k_Or_Bending_Only) + ".");
        return;
    }
    if (n > 0) return;
    const Load_Case_Need need = Load_Case_Needed_For();
    if (need.why.empty()) return;
    const int line = loading_values.i_Load_Case_Count_Line;
    const std::string at = fmt::Int(0, line);
    const std::string records = "a record (" + std::string(k_Case_Record_Items) + ") for each case";
    Write_Input_Problem(Input_Error_Count_Range,
                        (line > 0 ? "The LOADING block gives 0 load cases on line " + at
                                  : std::string("The input has no LOADING block")) +
                            ", and " + need.why + ".",
                        (line > 0 ? "Give the number of load cases on line " + at + " and " + records + " after it"
                                  : "Add a LOADING block before END with the number of load cases and " + records) +
                            need.or_else + ".");
}

void Set_Thrust_List_From_Load_Cases() {
    Build_Thrust_List(loading_values.i_Number_of_Input_Load_Cases, [](int k) { return Axial_Load_Case(k); });
}

void Set_Thrust_List_LRFD() {
    Build_Thrust_List(loading_values.i_Num_LRFD_Loads, [](int j) { return LRFD_Load_Value(3, j); });
}

// The starting values of input/loading.hpp, put back at the start of every call.
Loading_Values loading_values;
static const Run_State_Entry loading_entry{[] { loading_values = Loading_Values{}; }};

}  // namespace varek
