// Integration of load-versus-depth profiles over the tributary lengths of the nodes.
#include "model/distributed_loads.hpp"

#include <algorithm>
#include <cmath>

#include "common/channel.hpp"
#include "common/writers.hpp"
#include "input/loading.hpp"
#include "input/sections.hpp"

namespace varek {

namespace {

// Integral of the profile (X(p), W(p)), p = 1..n, with X ascending, over the tributary
// length of the node at depth x; 0 outside the profile.
template <class Depth, class Load>
double fn_Profile_Integral(int n, Depth X, Load W, double x) {
    if (n <= 0) return 0.0;
    const double h = nodes_values.Increment_Length;
    const double L = sections_values.Pile_Length;
    const double a = std::max(0.0, x - h / 2.0);
    const double b = std::min(L, x + h / 2.0);
    if (X(1) >= b || X(n) < a) return 0.0;

    // Lower end: the load at a, or the start of the profile inside the tributary length.
    int i1 = 1;
    while (i1 < n && X(i1) < a) ++i1;
    double xa = a;
    double wa = 0.0;
    if (a == X(i1)) {
        // On a step the load below it counts.
        while (i1 < n && X(i1 + 1) == X(i1)) ++i1;
        wa = W(i1);
    } else if (i1 > 1) {
        wa = W(i1 - 1) + (W(i1) - W(i1 - 1)) / (X(i1) - X(i1 - 1)) * (a - X(i1 - 1));
    } else {
        xa = X(1);
        wa = W(1);
    }

    // Upper end: the load at b, or the end of the profile inside the tributary length.
    int i2 = n;
    for (int p = 1; p <= n; ++p) {
        if (X(p) >= b) {
            i2 = p;
            break;
        }
    }
    double xb = b;
    double wb = 0.0;
    if (X(n) < b) {
        xb = X(n);
        wb = W(n);
    } else if (b == X(i2)) {
        wb = W(i2);  // on a step the load above it counts: i2 is its upper point
    } else if (i2 > 1 && X(i2 - 1) < b) {
        wb = W(i2 - 1) + (W(i2) - W(i2 - 1)) / (X(i2) - X(i2 - 1)) * (b - X(i2 - 1));
    }

    if (i2 < i1) return 0.0;
    if (i1 == i2) return (xb - xa) * (wa + wb) / 2.0;
    double sum = (X(i1) - xa) * (wa + W(i1)) / 2.0;
    for (int p = i1; p <= i2 - 1; ++p) sum += (X(p + 1) - X(p)) * (W(p) + W(p + 1)) / 2.0;
    sum -= (X(i2) - xb) * (W(i2) + wb) / 2.0;
    return sum;
}

// The tributary length is half an increment at the head and at the tip, a depth within
// the tolerance of either included.
double Tributary_Length(double x) {
    const double h = nodes_values.Increment_Length;
    return (std::fabs(x) <= fn_Boundary_Tolerance() || fn_At_Pile_Tip(x)) ? h / 2.0 : h;
}

const char* const LRFD_Type_Name_Text[i_Num_LRFD_Load_Types] = {
    "Dead Loads",       "Live Loads",        "Earthquake Loads",  "Impact Loads",    "Wind Loads",
    "Water Loads",      "Ice Loads",         "Horizontal Soil Pressures",           "Live Roof Loads",
    "Rain Loads",       "Snow Loads",        "Temperature Loads", "Special Loads"};

void Write_LRFD_Type_Echo(int t) {
    const int N = nodes_values.i_Number_of_Nodes;
    Rep.Blank_Lines(2);
    Rep.Line("Distributed Lateral Loads for LRFD:");
    Rep.Line("-----------------------------------");
    Rep.Line();
    Rep.Line();
    Rep << "Sums of Distributed Lateral Load Per Unit Length due to " << fmt::A(LRFD_Load_Type_Names(t), 30);
    Rep.End_Line();
    Rep.Line();
    Rep.Line("   Depth     Distributed Load");
    Rep << fmt::T(5) << writers_values.Unit_Deflection << fmt::T(19) << fmt::Trim_Right(writers_values.Unit_Line_Load);
    Rep.End_Line();
    Rep.Line("----------   ----------------");
    for (int i = 1; i <= N; ++i) {
        if (LRFD_Dist_Load_Node(t, i) == 0.0) continue;
        Rep << fmt::F(10, 2, X_Node(i)) << fmt::X(3) << fmt::F(10, 2, LRFD_Dist_Load_Node(t, i));
        Rep.End_Line();
    }
    Rep.Blank_Lines(2);
}

}  // namespace

double fn_Distributed_Load_At_Node(double& x, int& k) {
    if (k < i_Dist_Load_Points.lower || k > i_Dist_Load_Points.upper) return 0.0;
    const int n = std::min(i_Dist_Load_Points(k), Max_Dist_Load_Points);
    if (n <= 0) return 0.0;  // every node of every case asks, with or without a profile
    const int profile = k;
    const double integral = fn_Profile_Integral(
        n, [profile](int p) { return X_Dist_Load(p, profile); }, [profile](int p) { return Q_Dist_Load(p, profile); },
        x);
    return integral / Tributary_Length(x);
}

void Compute_LRFD_Distributed_Loads() {
    for (int t = 1; t <= i_Num_LRFD_Load_Types; ++t) LRFD_Load_Type_Names(t) = LRFD_Type_Name_Text[t - 1];
    LRFD_Dist_Load_Node.fill(0.0);

    const int N = nodes_values.i_Number_of_Nodes;
    const int loads = std::min(loading_values.i_Num_LRFD_Loads, Max_LRFD_Loads);
    for (int t = 1; t <= i_Num_LRFD_Load_Types; ++t) {
        for (int j = 1; j <= loads; ++j) {
            if (i_LRFD_Load_Type(j) != t) continue;
            const int n = std::min(i_LRFD_Dist_Points(j), Max_LRFD_Dist_Points);
            for (int i = 1; i <= N; ++i) {
                LRFD_Dist_Load_Node(t, i) += fn_Profile_Integral(
                    n, [j](int p) { return X_LRFD_Dist_Load(p, j); }, [j](int p) { return Q_LRFD_Dist_Load(p, j); },
                    X_Node(i));
            }
        }
    }
    const double h = nodes_values.Increment_Length;
    for (int t = 1; t <= i_Num_LRFD_Load_Types; ++t) {
        for (int i = 1; i <= N; ++i) {
            const double length = (i == 1 || i == N) ? h / 2.0 : h;
            LRFD_Dist_Load_Node(t, i) /= length;
        }
    }

    for (int t = 1; t <= i_Num_LRFD_Load_Types; ++t) {
        bool any = false;
        for (int i = 1; i <= N; ++i) any = any || LRFD_Dist_Load_Node(t, i) != 0.0;
        if (any) Write_LRFD_Type_Echo(t);
    }
}

}  // namespace varek
