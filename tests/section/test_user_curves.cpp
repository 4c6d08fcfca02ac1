// Sections of user-defined bending curves: the stored tables (resampled or as
// given), the capacities, the thrust list, the plot records and the refusals.
#include <cmath>
#include <string>
#include <vector>

#include "model/nodes.hpp"
#include "section/nodal_ei.hpp"
#include "section/section_test_support.hpp"
#include "section/user_curves.hpp"

namespace varek::test {

namespace {

class User_Curves : public Section_Test {
protected:
    // Curve v of section k: thrust (lb) and points (M in-lb, EI lb-in^2).
    static void Curve(int k, int v, double thrust, const std::vector<std::pair<double, double>>& points) {
        Pile_Section_Type& sec = Pile_Sections(k);
        sec.i_Section_Type = 13;
        sec.b_Input_Moment_EI = true;
        sec.i_Number_of_MEI_Thrusts = std::max(sec.i_Number_of_MEI_Thrusts, v);
        sec.Input_MEI_Thrust(v) = thrust;
        sec.i_MEI_Points(v) = static_cast<int>(points.size());
        for (std::size_t p = 0; p < points.size(); ++p) {
            sec.Input_MEI_Moment(p + 1, v) = points[p].first;
            sec.Input_MEI_EI(p + 1, v) = points[p].second;
        }
    }
    // n points of a curve whose moment rises by 1e6 in-lb a point from first_M, EI falling.
    static std::vector<std::pair<double, double>> Rising(int n, double first_M) {
        std::vector<std::pair<double, double>> pts;
        for (int p = 0; p < n; ++p) pts.push_back({first_M + 1.0e6 * p, 3.0e11 - 1.0e9 * p});
        return pts;
    }
    static void Store(int k = 1) {
        run_call_values.i_Current_Section = k;
        Store_User_Defined_Section_EI();
    }
};

TEST_F(User_Curves, ResamplingByCurveLength) {
    struct Case {
        int points;
        double first_M;
        int stored;
        int kept_every;  // stored index step between input points (0: the zero entry shifts them by one)
    };
    const Case cases[] = {{10, 0.0, 136, 15}, {10, 5.0e5, 141, 14}, {100, 5.0e5, 100, 1}, {75, 0.0, 75, 1}};
    for (const Case& c : cases) {
        SetUp();
        const auto pts = Rising(c.points, c.first_M);
        Curve(1, 1, 0.0, pts);
        Store();
        ASSERT_EQ(errors_values.i_Error_Number, 0);
        ASSERT_EQ(i_MC_Table_Points(1, 1), c.stored) << c.points;
        const int h = c.first_M != 0.0 && c.points < 100 ? 1 : 0;
        if (h == 1) {
            EXPECT_EQ(MC_Table_Moment(1, 1, 1), 0.0);
            EXPECT_EQ(MC_Table_EI(1, 1, 1), 3.0e8);
        }
        // Every input point is kept, in kips, with curvature M / EI.
        for (int p = 1; p <= c.points; ++p) {
            const int at = 1 + (h + p - 1) * c.kept_every;
            EXPECT_NEAR(MC_Table_Moment(1, 1, at), pts[p - 1].first / 1000.0, 1e-6) << c.points << " " << p;
            EXPECT_NEAR(MC_Table_EI(1, 1, at), pts[p - 1].second / 1000.0, 1e-3) << c.points << " " << p;
        }
        for (int p = 1; p <= c.stored; ++p)
            EXPECT_DOUBLE_EQ(MC_Table_Curvature(1, 1, p), MC_Table_Moment(1, 1, p) / MC_Table_EI(1, 1, p));
        // Inserted points lie on the straight line between their input points.
        if (c.kept_every > 1) {
            EXPECT_NEAR(MC_Table_Moment(1, 1, 2 + h * c.kept_every),
                        (c.first_M + 1.0e6 / c.kept_every) / 1000.0, 1e-6);
        }
    }
}

TEST_F(User_Curves, ThrustListCapacitiesPlotRecordsAndNote) {
    loading_values.i_Number_of_Thrusts = 1;
    Curve(1, 1, -100000.0, {{0.0, 2.0e11}, {1.0e7, 2.0e11}});
    // A curve that falls after its peak: the capacity is the peak.
    Curve(1, 2, 100000.0, {{0.0, 3.8e11}, {4.0e6, 3.0e11}, {3.0e6, 1.0e11}});
    Store();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(loading_values.i_Number_of_Thrusts, 2);
    EXPECT_EQ(Thrust_List(1), -100.0);
    EXPECT_EQ(Thrust_List(2), 100.0);
    EXPECT_EQ(Nominal_Moment_Capacity(1, 1), 1.0e7);  // pile units, in-lb
    EXPECT_EQ(Nominal_Moment_Capacity(1, 2), 4.0e6);

    const std::string plot = cap.Plot();
    const auto lines = Channel_Capture::Lines(plot);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string("    2") + std::string(99, ' ') +
                            "Line 3b : Number of axial thrusts for input M-EI section");
    EXPECT_EQ(lines[1].substr(0, 45), "  149           -1.0000000E+02  1.0000000E+04");
    EXPECT_EQ(lines[1].substr(104),
              "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips), "
              "Section 1");
    EXPECT_EQ(Records(plot, "Line 5b").size(), 149u + 147u);  // the second curve: m = 147 div 2, 2 x 73 + 1
    EXPECT_EQ(lines[2].substr(104),
              "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, "
              "CurvPnt#=1");
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
                       "M-EI properties. Bending stiffness values for computations will be determined by \n"
                       "interpolation along and in between curves using curvature and axial thrust values. \n\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(rep.find("Moment-Curvature properties"), rep.rfind("Moment-Curvature properties"));
}

TEST_F(User_Curves, RefusedBeforeAnyTableIsWritten) {
    const double nan = std::nan("");
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> second;
        double second_thrust;
    };
    const Case cases[] = {
        {"one point at zero moment", {{0.0, 2.0e11}}, 100.0},
        {"zero stiffness", {{0.0, 2.0e11}, {1.0e6, 0.0}}, 100.0},
        {"negative stiffness", {{0.0, -2.0e11}, {1.0e6, 2.0e11}}, 100.0},
        {"not a number", {{0.0, 2.0e11}, {1.0e6, nan}}, 100.0},
        {"infinite", {{0.0, 2.0e11}, {1.0e6, HUGE_VAL}}, 100.0},
        {"thrusts not ascending", {{0.0, 2.0e11}, {1.0e6, 2.0e11}}, 0.0},
    };
    for (const Case& c : cases) {
        SetUp();
        loading_values.i_Number_of_Thrusts = 1;
        i_MC_Table_Points(1, 1) = 7;
        Curve(1, 1, 0.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
        Curve(1, 2, c.second_thrust, c.second);
        Store();
        EXPECT_EQ(errors_values.i_Error_Number, 199) << c.name;
        EXPECT_EQ(i_MC_Table_Points(1, 1), 7) << c.name;
        EXPECT_EQ(loading_values.i_Number_of_Thrusts, 1) << c.name;
        EXPECT_TRUE(cap.Plot().empty()) << c.name;
    }
}

TEST_F(User_Curves, ThrustsMustMatchTheSectionsAboveWithoutLrfd) {
    sections_values.i_Number_of_Sections = 2;
    Pile_Sections(1).i_Section_Type = 1;  // tabulated at the run's thrusts 0 and 50 kips
    loading_values.i_Number_of_Thrusts = 2;
    Thrust_List(1) = 0.0;
    Thrust_List(2) = 50.0;
    Curve(2, 1, 0.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
    Curve(2, 2, 60000.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
    Store(2);
    EXPECT_EQ(errors_values.i_Error_Number, 199);
    EXPECT_EQ(Thrust_List(2), 50.0);

    SetUp();
    sections_values.i_Number_of_Sections = 2;
    Pile_Sections(1).i_Section_Type = 1;
    loading_values.i_Number_of_Thrusts = 2;
    Thrust_List(2) = 50.0;
    Curve(2, 1, 0.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
    Curve(2, 2, 50000.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
    Store(2);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_EQ(i_MC_Table_Points(2, 2), 149);

    // With LRFD every section has its own factored rows: no match needed.
    SetUp();
    options_values.b_UseLRFD = true;
    Pile_Sections(1).i_Section_Type = 1;
    loading_values.i_Number_of_Thrusts = 1;
    Curve(2, 1, 70000.0, {{0.0, 2.0e11}, {1.0e6, 2.0e11}});
    Store(2);
    EXPECT_EQ(errors_values.i_Error_Number, 0);
}

// A node on the softening branch lies on the stored, resampled curve (moment and
// stiffness linear along it), not on the straight line between the input points:
// between (6000 kip-in, 2e8 kip-in^2) and (5000, 0.5e8), M = 6000 - 1000 s and
// EI = 2e8 - 1.5e8 s reach the curvature 6e-5 at s = 0.75, M = 5250 (the straight
// line in curvature would give 5571).
TEST_F(User_Curves, NodesOnASofteningCurveFollowTheStoredLine) {
    Curve(1, 1, 0.0, {{0.0, 3.0e11}, {6.0e6, 2.0e11}, {5.0e6, 0.5e11}});
    Store();
    ASSERT_EQ(errors_values.i_Error_Number, 0);
    nodes_values.i_Number_of_Nodes = 5;
    nodes_values.Increment_Length = 1.0;
    Y_Node.fill(0.0);
    Y_Node(3) = 6.0e-5;  // curvature 6e-5 at node 2
    M_Node(2) = 5000.0;
    int b = 2, k = 1, t = 1;
    const double EI = fn_EI_from_Moment_Curvature(b, k, t);  // lb-in^2
    EXPECT_NEAR(EI / 1000.0 * 6.0e-5, 5250.0, 5.0);
}

}  // namespace

}  // namespace varek::test
