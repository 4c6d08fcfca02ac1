#include "section/bar_ring.hpp"

#include <cmath>
#include <string_view>

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "input/sections.hpp"

namespace varek {

namespace {

// The ring's errors go to the report only and store their number directly.
void Ring_Error(std::string_view heading, std::string_view problem, std::string_view solution, int n) {
    Rep.Line(heading);
    Rep.Blank_Lines(1);
    Rep.Line(problem);
    Rep.Line(solution);
    Rep.Blank_Lines(1);
    errors_values.i_Error_Number = 200 + n;
}

void Place(Table<double, i_Max_Ring_Bars>& X, Table<double, i_Max_Ring_Bars>& Y, int i, double r, double angle) {
    if (i > i_Max_Ring_Bars) return;  // a ring of more bars than the rows hold keeps the first 300
    X(i) = r * std::cos(angle);
    Y(i) = r * std::sin(angle);
}

}  // namespace

double Bar_Ring_Radius(double D, double c, double db) {
    if (std::fabs(db) > 100.0) db = 0.0;
    return (D - db) / 2.0 - c;
}

double Bar_Ring_Diameter(const Pile_Section_Type& s) {
    return s.i_Section_Type == 2 || s.i_Section_Type == 3 ? s.Section_Diameter - 2.0 * s.Casing_Wall_Thickness
                                                          : s.Section_Diameter;
}

void Compute_Bar_Ring_Positions(Table<double, i_Max_Ring_Bars>& X, Table<double, i_Max_Ring_Bars>& Y, double& D,
                                double& c, double& db, int& nb, int& k, bool& b_Done) {
    const char* const fix_geometry = "Solution: Correct pile geometry data.";
    // A diameter not above zero is named first: any bar is "greater" than it.
    if (!(D > 0.0)) {
        Ring_Error("**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero.",
                   "Solution: Correct the pile geometry data.", 40);
        b_Done = false;
        return;
    }
    if (db > D) {
        Ring_Error("**** Runtime Error No. 39 ****",
                   "Problem:  Input value for rebar diameter is greater than pile diameter.",
                   "Solution: Correct the pile geometry data.", 39);
        b_Done = false;
        return;
    }
    if (!(c > 0.0))
        Ring_Error("**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero.",
                   fix_geometry, 41);
    if (nb < 1 || nb > i_Max_Ring_Bars)
        Ring_Error("**** Runtime Error No. 42 ****",
                   "Problem:  Number of bar bundles is less than zero or greater than 300.", fix_geometry, 42);
    if (k < 1 || k > 3)
        Ring_Error("**** Runtime Error No. 43 ****",
                   "Problem:  Number of bars per bundle is less than zero or greater than 3.", fix_geometry, 43);

    if (std::fabs(db) > 100.0) db = 0.0;

    const double R = Bar_Ring_Radius(D, c, db);  // radius through the bar centres
    double alpha = 0.0;                   // half the angle between the two outer bars of a bundle
    if (R > 0.0) {
        alpha = 0.5 * db / R;
    } else {
        Ring_Error("**** RUNTIME ERROR NO. 44 ****",
                   "Problem:  Computed diameter of rebar circle is less than or equal to zero.", fix_geometry, 44);
    }

    X.fill(0.0);
    Y.fill(0.0);
    const double dtheta = nb > 0 ? 6.283185307179586 / nb : 0.0;
    // Bundles whose bars would lie beyond the rows are not placed.
    const int per_bundle = k > 0 ? k : 1;
    for (int j = 0; j < nb && j < i_Max_Ring_Bars / per_bundle + 1; ++j) {
        const double phi = j * dtheta;
        switch (k) {
            case 1:
                if (nb == 1) {
                    Place(X, Y, 1, 0.0, 0.0);
                } else {
                    Place(X, Y, j + 1, R, phi);
                }
                break;
            case 2:
                if (nb == 1) {
                    Place(X, Y, 1, -db / 2.0, 0.0);
                    Place(X, Y, 2, db / 2.0, 0.0);
                } else {
                    Place(X, Y, 2 * j + 1, R, phi - alpha);
                    Place(X, Y, 2 * j + 2, R, phi + alpha);
                }
                break;
            case 3:
                // The third bar sits at the inner corner of an equilateral triangle of side db.
                Place(X, Y, 3 * j + 1, R, phi - alpha);
                Place(X, Y, 3 * j + 2, R, phi + alpha);
                Place(X, Y, 3 * j + 3, R - 0.8660254037844386 * db, phi);
                break;
            default:
                break;
        }
    }
    b_Done = true;
}

}  // namespace varek
