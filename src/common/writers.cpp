#include "common/output_marks.hpp"
#include "common/writers.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/run_state.hpp"

namespace varek {
namespace {

// std::pow (10, k), looked up: the report writes thousands of values at a handful of
// widths. The table holds the very values pow returns.
double Power_Of_Ten(int k) {
    constexpr int reach = 40;
    static const auto table = [] {
        std::array<double, 2 * reach + 1> t{};
        for (int j = -reach; j <= reach; ++j) t[static_cast<std::size_t>(j + reach)] = std::pow(10.0, j);
        return t;
    }();
    if (k < -reach || k > reach) return std::pow(10.0, k);
    return table[static_cast<std::size_t>(k + reach)];
}

// The bounds between the forms of Write_Real_Value for a width w: 10^(w-3) - 1 (scientific
// above), 10^(9-w) and 10^(7-w) (fewer decimals above), as pow gives them. Taken once
// for the usual widths, at load: every value of a result table passes here.
struct Real_Bounds {
    double upper, b, c;
};
Real_Bounds Bounds_For(int w) { return {Power_Of_Ten(w - 3) - 1.0, Power_Of_Ten(9 - w), Power_Of_Ten(7 - w)}; }
constexpr int k_Bounds_Widths = 40;
const std::array<Real_Bounds, k_Bounds_Widths + 1> Usual_Bounds = [] {
    std::array<Real_Bounds, k_Bounds_Widths + 1> t{};
    for (int w = 0; w <= k_Bounds_Widths; ++w) t[static_cast<std::size_t>(w)] = Bounds_For(w);
    return t;
}();

}  // namespace

void Write_Centered(std::string_view text) {
    const int length = static_cast<int>(text.size());
    // A text too long to centre starts at column 1.
    const int column = std::max(1, 41 - length / 2);
    Rep.Line();
    Rep.Line(marks::k_Section_Rule);
    Rep << fmt::T(column) << text;
    Rep.End_Line();
    Rep.Line(marks::k_Section_Rule);
    Rep.Line();
}

void Write_Real_Value(double value, int w) {
    if (std::isnan(value)) {
        Rep.Check_Finite(value, w);
        const std::string text = "  Not-a-Number";
        const int len = static_cast<int>(text.size());
        if (w <= len)
            Rep << text.substr(0, static_cast<std::size_t>(w > 0 ? w : 0));
        else
            Rep << fmt::X(w - len) << text;
        return;
    }
    double v = value;
    if (std::fabs(v) < 1e-12) v = 0.0;
    const Real_Bounds bounds = w >= 0 && w <= k_Bounds_Widths ? Usual_Bounds[static_cast<std::size_t>(w)] : Bounds_For(w);
    const double upper = bounds.upper;
    const double b = bounds.b;
    const double c = bounds.c;
    const double a = std::fabs(v);

    Rep << ' ';
    if (v == 0.0)
        Rep << fmt::F(w - 1, w - 8, 0.0);
    else if (a > upper)
        Rep << fmt::ES(w - 1, w - 8, v);
    else if (a > 1000.0)
        Rep << fmt::F(w - 1, 0, v);
    else if (a > b)
        Rep << fmt::F(w - 1, w - 6, v);
    else if (a >= c)
        Rep << fmt::F(w - 1, w - 5, v);
    else
        Rep << fmt::ES(w - 1, w - 8, v);
}

void Write_Int_Field(long long value, int w) {
    if (w < 1 || w > 16) w = 10;
    Rep << fmt::I(w, value);
}

void Write_Blank_Line() { Rep.End_Line(); }

void Write_Text_Line(std::string_view text) { Rep.Line(text); }

void Write_Trimmed_Line(std::string_view text) {
    Rep << ' ' << fmt::Trim_Right(text);
    Rep.End_Line();
}

void Write_Text10(std::string_view text) { Rep << fmt::A(text, 10); }

void Write_Centered_Cell(std::string_view text, int w) {
    if (w < 10 || w > 20) return;
    Rep << fmt::X((w - 9) / 2) << fmt::A(text, 10) << fmt::X((w - 10) / 2);
}

void Write_Label(std::string_view label) { Rep << label << fmt::T(56) << "= "; }

void Write_Spaces(int n) {
    // The gaps between table columns are short: taken from a run of blanks.
    static constexpr std::string_view blanks = "                                ";
    if (n > 0 && n <= static_cast<int>(blanks.size()))
        Rep << blanks.substr(0, static_cast<std::size_t>(n));
    else if (n > 0)
        Rep << fmt::X(n);
}

std::string Unit_Moment_Text() {
    return std::string(fmt::Trim_Right(writers_values.Unit_Deflection)) +
           std::string(fmt::Trim_Right(writers_values.Unit_Dash)) +
           std::string(fmt::Trim_Right(writers_values.Unit_Force));
}

void Set_Unit_Labels(int units) {
    writers_values.Unit_Slash = "/";
    writers_values.Unit_Dash = "-";
    if (units == 1) {
        writers_values.Unit_Depth = "ft";
        writers_values.Unit_Dimension = "in";
        writers_values.Unit_Deflection = "in ";
        writers_values.Unit_Force = "lbs";
        writers_values.Unit_Stress = "psi ";
        writers_values.Unit_Soil_Stress = "psf ";
        writers_values.Unit_Line_Load = "lb/in";
        writers_values.Unit_Unit_Weight = "pcf  ";
        writers_values.Unit_Subgrade_Modulus = "pci  ";
        writers_values.Unit_Moment = "in-lb";
        writers_values.Unit_Moment_Section = "in-lb   ";
    } else if (units == 2) {
        writers_values.Unit_Depth = "m ";
        writers_values.Unit_Dimension = "mm";
        writers_values.Unit_Deflection = "m  ";
        writers_values.Unit_Force = "kN ";
        writers_values.Unit_Stress = "kPa ";
        writers_values.Unit_Soil_Stress = "kPa ";
        writers_values.Unit_Line_Load = "kN/m ";
        writers_values.Unit_Unit_Weight = "kN/m3";
        writers_values.Unit_Subgrade_Modulus = "kN/m3";
        writers_values.Unit_Moment = "kN-m ";
        writers_values.Unit_Moment_Section = "kN-m    ";
    }
}

// The starting values of common/writers.hpp, put back at the start of every call.
Writers_Values writers_values;
static const Run_State_Entry writers_entry{[] { writers_values = Writers_Values{}; }};

}  // namespace varek
