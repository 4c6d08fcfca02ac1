/*
 * Writes the properties and bending curves of one user-defined section to the report, one curve
 * per axial thrust. While doing so it fills in the column that the input left out, curvature or
 * stiffness, directly in the section record. Printing therefore changes data: the derived values
 * remain after the call. Section properties come first, then for each thrust its value, the point
 * count and the table.
 */
#include "report/user_curves_echo.hpp"

#include <algorithm>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"

namespace varek {
namespace {

// The unit is trimmed on the right, so padding in the stored unit text does not reach the report.
void Value_Line(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Value(value, 12);
    Rep << " " << fmt::Trim_Right(unit);
    Write_Blank_Line();
}

void Write_Curve_Row(int j, double moment, double ei, double curvature) {
    Write_Spaces(3);
    Write_Int_Field(j, 4);
    Write_Spaces(7);
    Write_Real_Value(moment, 20);
    Write_Spaces(5);
    Write_Real_Value(ei, 20);
    Write_Spaces(5);
    Write_Real_Value(curvature, 20);
    Write_Blank_Line();
}

// Callers pass the stored point count here, while their row loops use the clamped one.
void Write_Point_Count(const char* label, int t, int n) {
    Rep << label << fmt::I0(t) << fmt::T(56) << "= " << fmt::I(15, n);
    Rep.End_Line();
    Rep.Line();
}

// Moment and EI given: the curvature of each point is computed as it is printed,
// a plain quotient (an EI of 0 gives a non-finite curvature, which the section
// set-up refuses later).
void Write_Moment_EI_Curve(Pile_Section_Type& s, int t, int n) {
    const bool si = options_values.IUNITS == i_Units_SI;
    Write_Point_Count("   Number of Moment-vs.-EI Points on Curve ", t, s.i_MEI_Points(t));
    Rep.Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
    Rep.Line(si ? "    No.            kN-meters                 kN-m2                  radians/meter   "
                : "    No.              in-lbs                  lb-in2                  radians/inch   ");
    Rep.Line("   -----      --------------------     --------------------     --------------------");
    for (int j = 1; j <= n; ++j) {
        // Stored before the row is written, because the row prints the stored value: a moment of
        // 100 with an EI of 50000 gives 0.002.
        s.Input_MEI_Curvature(j, t) = s.Input_MEI_Moment(j, t) / s.Input_MEI_EI(j, t);
        Write_Curve_Row(j, s.Input_MEI_Moment(j, t), s.Input_MEI_EI(j, t), s.Input_MEI_Curvature(j, t));
    }
}

// Moment and curvature given: the stiffness column is completed before any row is
// printed. A curve that starts at zero curvature gets its second point's stiffness,
// so that it starts with a finite stiffness.
void Write_Moment_Curvature_Curve(Pile_Section_Type& s, int t, int n) {
    const bool si = options_values.IUNITS == i_Units_SI;
    Write_Point_Count("   Number of Moment-vs.-Curvature Points on Curve ", t, s.i_MEI_Points(t));
    Rep.Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
    Rep.Line(si ? "    No.            kN-meters                  kN-m2                 radians/meter   "
                : "    No.              in-lbs                   lb-in2                 radians/inch   ");
    Rep.Line("   -----      --------------------     --------------------     --------------------");
    for (int j = 1; j <= n; ++j) {
        const double phi = s.Input_MEI_Curvature(j, t);
        // The test avoids a division by zero; a point at zero curvature gets 0 for now, and the
        // step after the loop looks at the first point only.
        s.Input_MEI_EI(j, t) = phi != 0.0 ? s.Input_MEI_Moment(j, t) / phi : 0.0;
    }
    // This has to follow the loop, since it needs the second point's stiffness. With points
    // (moment 0, curvature 0) and (100, 0.001), the loop gives 0 and 100000, and the first point
    // then takes 100000 too.
    if (s.Input_MEI_EI(1, t) == 0.0) s.Input_MEI_EI(1, t) = s.Input_MEI_EI(2, t);
    for (int j = 1; j <= n; ++j)
        Write_Curve_Row(j, s.Input_MEI_Moment(j, t), s.Input_MEI_EI(j, t), s.Input_MEI_Curvature(j, t));
}

}  // namespace

void Print_User_MEI_Properties(int k) {
    // A reference, not a copy, so the columns completed below end up in the section record itself.
    Pile_Section_Type& s = Pile_Sections(k);
    Rep << "   Section " << fmt::I0(k) << " is a pile with user-defined nonlinear bending properties";
    Rep.End_Line();
    Value_Line("   Length of section", s.Section_Length, writers_values.Unit_Depth);
    Value_Line("   Section diameter", s.Section_Diameter, writers_values.Unit_Deflection);
    // A capacity of zero or less is printed as 0; the stored value is left as it is.
    Value_Line("   Shear capacity of section", s.Shear_Capacity_Top > 0.0 ? s.Shear_Capacity_Top : 0.0,
               writers_values.Unit_Force);
    Write_Label("   Number of axial thrust force values");
    Rep << fmt::I(12, s.i_Number_of_MEI_Thrusts);
    Rep.End_Line();

    // The count printed above is the stored one; this clamped one keeps the curve index within the
    // tables.
    const int curves = std::clamp(s.i_Number_of_MEI_Thrusts, 0, i_Max_MEI_Thrusts);
    for (int t = 1; t <= curves; ++t) {
        Rep.Line();
        Rep << "   Axial Thrust Force No. (" << fmt::I0(t) << ")" << fmt::T(56) << "= ";
        Write_Real_Value(s.Input_MEI_Thrust(t), 12);
        Rep << " " << fmt::Trim_Right(writers_values.Unit_Force);
        Write_Blank_Line();
        const int n = std::clamp(s.i_MEI_Points(t), 0, i_Max_MEI_Points);
        // The flags are tested independently. With both set, two tables are printed, and the
        // second recomputes the stiffness from the curvature that the first has just stored.
        if (s.b_Input_Moment_EI) Write_Moment_EI_Curve(s, t, n);
        if (s.b_Input_Moment_Curvature) Write_Moment_Curvature_Curve(s, t, n);
    }
    Rep.Blank_Lines(2);
}

}  // namespace varek
