#include "section/strand_square.hpp"

namespace varek {

namespace {

// Only the first n entries are written, also for counts too small to form a square.
void Put(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y, int i, int n, double x,
         double y) {
    if (i < 1 || i > n || i > i_Max_Square_Strands) return;
    X(i) = x;
    Y(i) = y;
}

void Place_On_Square(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y, double D,
                     double c, double ds, int n, bool b_Surplus_To_Sides) {
    const double a = (D - ds) / 2.0 - c;
    const int q = n / 4, r = n % 4;
    const bool b_Surplus = r >= 2;
    const int m_row = b_Surplus && !b_Surplus_To_Sides ? q + 2 : q + 1;
    const int m_side = b_Surplus && b_Surplus_To_Sides ? q : q - 1;
    // A row of one strand (no corners to span) sits at the row's start.
    const double row_step = m_row > 1 ? 2.0 * a / (m_row - 1) : 0.0;
    const double side_step = 2.0 * a / (m_side + 1);

    int i = 0;
    for (int j = 1; j <= m_row; ++j) Put(X, Y, ++i, n, -a + (j - 1) * row_step, -a);   // bottom, to the right
    for (int k = 1; k <= m_side; ++k) Put(X, Y, ++i, n, a, -a + k * side_step);        // right side, upwards
    for (int j = 1; j <= m_row; ++j) Put(X, Y, ++i, n, a - (j - 1) * row_step, a);     // top, to the left
    for (int k = 1; k <= m_side; ++k) Put(X, Y, ++i, n, -a, a - k * side_step);        // left side, downwards
    if (n % 2 == 1) Put(X, Y, n, n, 0.0, 0.0);
}

}  // namespace

void Autoposition_Strands_Square_A(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y,
                                   double& D, double& c, double& ds, int& n, bool& b_Done) {
    b_Done = true;
    if (n < 1) return;
    Place_On_Square(X, Y, D, c, ds, n, false);
}

void Autoposition_Strands_Square_B(Table<double, i_Max_Square_Strands>& X, Table<double, i_Max_Square_Strands>& Y,
                                   double& D, double& c, double& ds, int& n, bool& b_Done) {
    b_Done = true;
    if (n < 1) return;
    Place_On_Square(X, Y, D, c, ds, n, true);
}

}  // namespace varek
