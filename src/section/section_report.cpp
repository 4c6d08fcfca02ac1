/*
 * Prints the dimensions, material strengths and computed areas of the current section to the
 * report channel Rep as labelled lines. Report_Section_Dimensions picks a routine by section type;
 * that routine works out its areas and hands the values to the small line writers at the top. The
 * shared working set supplies units, bar count and material values, so it has to be filled for the
 * section that i_Current_Section points to before either public function is called. The areas and
 * stiffnesses worked out here serve the printed lines alone and are not stored for the analysis.
 * The bar table is a separate call.
 */
#include "section/section_report.hpp"

#include <cmath>
#include <string>
#include <string_view>

#include "common/channel.hpp"
#include "common/writers.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "section/bars.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

std::string fn_Trimmed(std::string_view s) { return std::string(fmt::Trim_Right(s)); }

void Write_Heading(std::string_view text) {
    Rep.Line();
    Rep.Line(text);
    Rep.Line(std::string(text.size(), '-'));
    Rep.Line();
}


// In US customary runs the stored length is in inches and is divided by 12, so 480 prints as 40
// ft; in SI runs it prints unchanged in metres. The field width w is passed in because the square
// and octagonal pile blocks use 10 where the others use 12.
void Write_Length_Line(const Pile_Section_Type& sec, int w) {
    const bool b_US = IUNITS == i_Units_USCS;
    Write_Label("Length of Section");
    Write_Real_Value(b_US ? sec.Section_Length / 12.0 : sec.Section_Length, w);
    Rep << (b_US ? " ft" : " m");
    Rep.End_Line();
}

// The value is printed as it comes: the caller has to pass a number that already matches the unit
// text, as no conversion takes place here.
void Write_Value_Line(std::string_view label, double value, std::string_view unit) {
    Write_Label(label);
    Write_Real_Value(value, 12);
    Write_Trimmed_Line(unit);
}

// Stresses print in psi in US customary runs, in kPa in SI runs.
void Write_Stress_Line(std::string_view label, double value) {
    // US stresses are held in ksi, so the factor 1000 turns a stored 60 into 60000 psi, paired
    // with Unit_Stress; the SI branch prints the stored number with the section's own stress unit.
    // Changing the factor without the unit text would mislabel the line.
    if (working_set_values.i_Section_Units == i_Section_Units_US)
        Write_Value_Line(label, 1000.0 * value, Unit_Stress);
    else
        Write_Value_Line(label, value, working_set_values.Sect_Unit_Stress);
}

void Write_Count_Line(std::string_view label) {
    Write_Label(label);
    Write_Int_Field(working_set_values.NumBars, 12);
    Write_Text_Line(working_set_values.NumBars == 1 ? " bar    " : " bars   ");
}

void Write_Fixed_Line(std::string_view label, double value) {
    Write_Label(label);
    Rep << fmt::F(10, 3, value) << " " << fn_Trimmed(Unit_Deflection);
    Rep.End_Line();
}

void Write_Percent_Line(std::string_view label, double value) {
    Write_Label(label);
    Rep << fmt::F(12, 2, value) << " percent";
    Rep.End_Line();
}

void Write_Bar_Steel_Lines() {
    Write_Stress_Line("Yield Stress of Reinforcing Bars", working_set_values.Cur_Rebar_Fy);
    Write_Stress_Line("Modulus of Elasticity of Reinforcing Bars", working_set_values.Cur_Rebar_E);
}

void Write_Ring_Items(const Pile_Section_Type& sec) {
    if (!working_set_values.Cur_b_Rebar_In_Circle) return;
    Write_Value_Line("Edge-to-Edge Bar Spacing", bars_values.Rebar_Ring_Spacing, working_set_values.Sect_Unit_Length);
    Write_Value_Line("Maximum Concrete Aggregate Size", sec.Max_Aggregate_Size, working_set_values.Sect_Unit_Length);
    // An aggregate size of zero would divide by zero, so the ratio line is left out then. With a
    // spacing of 6 and an aggregate of 0.75 it prints 8.00.
    if (sec.Max_Aggregate_Size > 0.0) {
        Write_Label("Ratio of Bar Spacing to Aggregate Size");
        Rep << fmt::F(12, 2, bars_values.Rebar_Ring_Spacing / sec.Max_Aggregate_Size);
        Rep.End_Line();
    }
}

void Write_Cage_Offset(const Pile_Section_Type& sec) {
    Write_Value_Line("Offset of Center of Rebar Cage from Center of Pile", sec.Cage_Offset,
                     working_set_values.Sect_Unit_Length);
}

// The inner diameter is D - 2t because the wall is taken off at both sides. For D = 10 and t = 1
// this is Pi (10000 - 4096) / 64, about 289.8; a wall of zero gives zero.
double fn_Ring_Inertia(double D, double t) {
    return working_set_values.Pi * (std::pow(D, 4) - std::pow(D - 2.0 * t, 4)) / 64.0;
}
double fn_Ring_Area(double D, double t) {
    return working_set_values.Pi * (D * D - (D - 2.0 * t) * (D - 2.0 * t)) / 4.0;
}

void Report_Rectangle(const Pile_Section_Type& sec) {
    const std::string L = working_set_values.Sect_Unit_Length, A = working_set_values.Sect_Unit_Area;
    Write_Heading("Dimensions and Properties of Rectangular Concrete Pile:");
    Write_Length_Line(sec, 12);
    Write_Value_Line("Depth of Section", sec.Section_Depth, L);
    Write_Value_Line("Width of Section", sec.Section_Width, L);
    Write_Count_Line("Number of Reinforcing Bars");
    Write_Bar_Steel_Lines();
    Write_Stress_Line("Compressive Strength of Concrete", working_set_values.Cur_fc);
    // The modulus of rupture of the code formula, not the input tensile strength.
    const double fr = working_set_values.i_Section_Units == i_Section_Units_US
                          ? -7.5 * std::sqrt(1000.0 * working_set_values.Cur_fc) / 1000.0
                          : -51.7106796825 * std::sqrt(1000.0 * working_set_values.Cur_fc / 6894.757291);
    // The root needs the strength in psi. A US strength of 4 ksi gives -7.5 x sqrt(4000) / 1000 =
    // -0.474 ksi, printed as about -474 psi. In SI, kPa x 1000 / 6894.757 is psi, and 51.71 is 7.5
    // x 6.894757, which brings the result back to kPa: 27579 kPa gives about -3270. The minus sign
    // is printed with it.
    Write_Stress_Line("Modulus of Rupture of Concrete", fr);
    const double Ag = sec.Section_Depth * sec.Section_Width, As = fn_Current_Bar_Area();
    Write_Value_Line("Gross Area of Pile", Ag, A);
    Write_Value_Line("Total Area of Reinforcing Steel", As, A);
    // Dividing by one hundredth of the gross area gives percent directly: 12 of steel in 1200 of
    // gross area is 12 / 12 = 1.
    Write_Value_Line("Area Ratio of Steel Reinforcement", As / (0.01 * Ag), "percent");
}

void Report_Shaft(const Pile_Section_Type& sec) {
    const std::string L = working_set_values.Sect_Unit_Length, A = working_set_values.Sect_Unit_Area;
    const double D = sec.Section_Diameter;
    Write_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile):");
    Write_Length_Line(sec, 12);
    Write_Value_Line("Shaft Diameter", D, L);
    if (working_set_values.Cur_b_Rebar_In_Circle) Write_Value_Line("Concrete Cover Thickness", sec.Cover_Thickness, L);
    Write_Count_Line("Number of Reinforcing Bars");
    Write_Bar_Steel_Lines();
    const double Ag = working_set_values.Pi * D * D / 4.0, As = fn_Current_Bar_Area();
    Write_Value_Line("Gross Area of Shaft", Ag, A);
    Write_Value_Line("Total Area of Reinforcing Steel", As, A);
    Write_Percent_Line("Area Ratio of Steel Reinforcement", 100.0 * As / Ag);
    Write_Ring_Items(sec);
    Write_Cage_Offset(sec);
}

void Report_Cased_Shaft(const Pile_Section_Type& sec) {
    const std::string L = working_set_values.Sect_Unit_Length, A = working_set_values.Sect_Unit_Area;
    const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness;
    Write_Heading("Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
    Write_Length_Line(sec, 12);
    Write_Value_Line("Outer Diameter of Casing", D, L);
    if (working_set_values.Cur_b_Rebar_In_Circle)
        Write_Value_Line("Concrete Cover Thickness Inside Casing", sec.Cover_Thickness, L);
    Write_Value_Line("Casing Wall Thickness", working_set_values.Cur_Casing_Wall, L);
    Write_Value_Line("Moment of Inertia of Steel Casing", fn_Ring_Inertia(D, t), working_set_values.Sect_Unit_Inertia);
    Write_Stress_Line("Yield Stress of Casing", working_set_values.Cur_Casing_Fy);
    Write_Stress_Line("Elastic Modulus of Casing", working_set_values.Cur_Casing_E);
    Write_Count_Line("Number of Reinforcing Bars");
    Write_Value_Line("Area of Single Reinforcing Bar", working_set_values.Cur_Single_Bar_Area, A);
    Write_Ring_Items(sec);
    Write_Cage_Offset(sec);
    Write_Bar_Steel_Lines();
    const double Ag = working_set_values.Pi * D * D / 4.0, Acas = fn_Ring_Area(D, t), As = fn_Current_Bar_Area();
    Write_Value_Line("Gross Area of Pile", Ag, A);
    // The concrete is what the casing and bars leave of the outer circle. With D = 40, t = 0.5 and
    // bars of 10 in total, that is 1256.64 - 62.05 - 10 = 1184.59.
    Write_Value_Line("Area of Concrete", Ag - Acas - As, A);
    Write_Value_Line("Cross-sectional Area of Steel Casing", Acas, A);
    Write_Value_Line("Area of All Steel (Casing and Bars)", Acas + As, A);
    Write_Percent_Line("Area Ratio of All Steel to Gross Area of Pile", 100.0 * (Acas + As) / Ag);
}

void Report_Cased_Core_Shaft(const Pile_Section_Type& sec) {
    const std::string L = working_set_values.Sect_Unit_Length, A = working_set_values.Sect_Unit_Area;
    const double D = sec.Section_Diameter, t = sec.Casing_Wall_Thickness;
    const double Dk = sec.Core_Diameter, tk = sec.Core_Wall_Thickness;
    const bool b_Filled = static_cast<bool>(sec.b_FillCoreWithConcrete);
    Write_Heading(b_Filled ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                           : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
    Write_Length_Line(sec, 12);
    Write_Value_Line("Outside Diameter of Casing", D, L);
    if (working_set_values.Cur_b_Rebar_In_Circle)
        Write_Value_Line("Concrete Cover Thickness Inside Casing", sec.Cover_Thickness, L);
    Write_Value_Line("Casing Wall Thickness", t, L);
    Write_Value_Line("Moment of Inertia of Steel Casing", fn_Ring_Inertia(D, t), working_set_values.Sect_Unit_Inertia);
    Write_Value_Line("Outside Diameter of Core", Dk, L);
    Write_Value_Line("Core Wall Thickness", tk, L);
    Write_Value_Line("Moment of Inertia of Steel Core", fn_Ring_Inertia(Dk, tk), working_set_values.Sect_Unit_Inertia);
    Write_Stress_Line("Yield Stress of Casing", working_set_values.Cur_Casing_Fy);
    Write_Stress_Line("Elastic Modulus of Casing", working_set_values.Cur_Casing_E);
    Write_Stress_Line("Yield Stress of Core", working_set_values.Cur_Core_Fy);
    Write_Stress_Line("Elastic Modulus of Core", working_set_values.Cur_Core_E);
    Write_Count_Line("Number of Reinforcing Bars");
    const double As = fn_Current_Bar_Area();
    // With no bars the count line above still prints, and the bar areas, ring, cage offset and bar
    // steel lines are left out. As is taken before this test because the area sums below need it
    // in both cases.
    if (working_set_values.NumBars > 0) {
        Write_Value_Line("Area of Single Reinforcing Bar", working_set_values.Cur_Single_Bar_Area, A);
        Write_Value_Line("Area of All Reinforcing Bars", As, A);
        Write_Ring_Items(sec);
        Write_Cage_Offset(sec);
        Write_Bar_Steel_Lines();
    }
    const double Ag = working_set_values.Pi * D * D / 4.0, Acas = fn_Ring_Area(D, t), Acore = fn_Ring_Area(Dk, tk);
    // A filled core loses just its steel ring, as the concrete inside it counts; a hollow one
    // loses the whole outer circle of the core. With Ag = 1256.64, As = 10, Acas = 62.05 and a
    // core of Dk = 20, tk = 0.5 (ring 30.63, circle 314.16), the results are 1153.96 filled and
    // 870.43 hollow.
    const double Ac = b_Filled ? Ag - As - Acas - Acore : Ag - As - working_set_values.Pi * Dk * Dk / 4.0 - Acas;
    Write_Value_Line("Gross Area of Pile", Ag, A);
    Write_Value_Line("Area of Concrete", Ac, A);
    Write_Value_Line("Cross-sectional Area of Steel Casing", Acas, A);
    Write_Value_Line("Cross-sectional Area of Steel Core", Acore, A);
    Write_Value_Line("Area of All Steel (Casing, Core, and Bars)", As + Acas + Acore, A);
    Write_Percent_Line("Area Ratio of All Steel to Gross Area", 100.0 * (As + Acas + Acore) / Ag);
    Rep.Line();
    Rep.Line(b_Filled ? "Note that the core is assumed to be filled with concrete."
                      : "Note that the core is assumed to be void of concrete.");
}

void Report_Pipe(const Pile_Section_Type& sec) {
    const std::string L = working_set_values.Sect_Unit_Length, A = working_set_values.Sect_Unit_Area;
    // Diameter and wall come from the working set here, where the shaft blocks compute from the
    // section record, so the pipe's properties match the Cur_ values that the slice model reads.
    const double D = working_set_values.Cur_Diameter, t = working_set_values.Cur_Casing_Wall, Di = D - 2.0 * t;
    const double Ap = working_set_values.Pi * (D * D - Di * Di) / 4.0,
                 Ip = working_set_values.Pi * (std::pow(D, 4) - std::pow(Di, 4)) / 64.0;
    // Plastic modulus of a ring: D^3 / 6 of the solid circle less that of the bore. D = 10 and t =
    // 0.5 give (1000 - 729) / 6 = 45.17, and a yield stress of 50 then makes a plastic moment of
    // about 2258.
    const double Z = (D * D * D - Di * Di * Di) / 6.0;
    Write_Heading("Dimensions and Properties of Steel Pipe Pile:");
    Write_Length_Line(sec, 12);
    Write_Value_Line("Outer Diameter of Pipe", working_set_values.Cur_Diameter, L);
    Write_Value_Line("Pipe Wall Thickness", working_set_values.Cur_Casing_Wall, L);
    // The stresses of a pipe bypass Write_Stress_Line and keep the section's stress unit: a yield
    // stress stored as 50 prints as 50, not as 50000.
    Write_Value_Line("Yield Stress of Pipe", working_set_values.Cur_Casing_Fy, working_set_values.Sect_Unit_Stress);
    Write_Value_Line("Elastic Modulus", working_set_values.Cur_Casing_E, working_set_values.Sect_Unit_Stress);
    Write_Value_Line("Cross-sectional Area", Ap, A);
    Write_Value_Line("Moment of Inertia", Ip, working_set_values.Sect_Unit_Inertia);
    Write_Value_Line("Elastic Bending Stiffness", working_set_values.Cur_Casing_E * Ip,
                     working_set_values.Unit_EI_Section);
    Write_Label("Plastic Modulus, Z");
    Write_Real_Value(Z, 12);
    Rep << fn_Trimmed(working_set_values.Sect_Unit_Length) << "^3";
    Rep.End_Line();
    Write_Label("Plastic Moment Capacity = Fy Z");
    Write_Real_Value(working_set_values.Cur_Casing_Fy * Z, 12);
    Rep << fn_Trimmed(Unit_Moment_Section);
    Rep.End_Line();
}

// D is read from Section_Diameter for all six shapes: the diameter of the round piles, the width
// of the square and octagonal ones. This routine prints dimensions alone, without materials or
// areas.
void Report_Prestressed(const Pile_Section_Type& sec, int type) {
    const double D = sec.Section_Diameter;
    switch (type) {
        case 5:
            Write_Heading("Dimensions and Properties of Circular Prestressed Pile:");
            Write_Length_Line(sec, 12);
            Write_Label("Diameter");
            Write_Real_Value(D, 12);
            Rep << " " << fn_Trimmed(Unit_Deflection);
            Rep.End_Line();
            break;
        case 6:
            Write_Heading("Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
            Write_Length_Line(sec, 12);
            Write_Fixed_Line("Outside Diameter", D);
            Write_Fixed_Line("Inside Diameter", sec.Void_Diameter);
            Rep.Line();
            break;
        case 7:
            Write_Heading("Dimensions of Square Prestressed Pile Section:");
            Write_Length_Line(sec, 10);
            Write_Fixed_Line("Pile Width", D);
            Write_Fixed_Line("Corner Chamfer", sec.Corner_Chamfer);
            Rep.Line();
            break;
        case 8:
            Write_Heading("Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
            Write_Length_Line(sec, 10);
            Write_Fixed_Line("Pile Width", D);
            Write_Fixed_Line("Corner Chamfer", sec.Corner_Chamfer);
            Rep.Line();
            Write_Fixed_Line("Inside Void Diameter", sec.Void_Diameter);
            break;
        case 9:
            Write_Heading("Dimensions and Properties of Octagonal Prestressed Pile:");
            Write_Length_Line(sec, 10);
            Write_Fixed_Line("Pile Width", D);
            break;
        case 10:
            Write_Heading("Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
            Write_Length_Line(sec, 10);
            Write_Fixed_Line("Pile Width", D);
            Write_Fixed_Line("Inside Void Diameter", sec.Void_Diameter);
            break;
        default:
            break;
    }
}

}  // namespace

// The choice follows i_Section_Type of the section record, not i_Shape_Code, which drives the
// slice model and has its own numbering. Types 5 to 10 share one routine that switches on the type
// again.
void Report_Section_Dimensions() {
    const Pile_Section_Type& sec = Pile_Sections(i_Current_Section);
    const int type = sec.i_Section_Type;
    switch (type) {
        case 0: Report_Rectangle(sec); break;
        case 1: Report_Shaft(sec); break;
        case 2: Report_Cased_Shaft(sec); break;
        case 3: Report_Cased_Core_Shaft(sec); break;
        case 4: Report_Pipe(sec); break;
        default:
            if (type >= 5 && type <= 10) Report_Prestressed(sec, type);
            break;  // types 11 to 14 have no block
    }
}

// The bars come from the section record but their number from the working set, so both must belong
// to the current section.
void Write_Bar_Details_Table() {
    const Pile_Section_Type& sec = Pile_Sections(i_Current_Section);
    Rep.Line("Reinforcing Bar Details:");
    Rep.Line();
    Rep.Line("   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
    Rep << "  Number           Index" << fmt::T(38) << fmt::A(working_set_values.Sect_Unit_Length, 8) << fmt::T(53)
        << fmt::A(working_set_values.Sect_Unit_Area, 8) << fmt::T(73) << fmt::A(working_set_values.Sect_Unit_Length, 8)
        << fmt::T(89) << fmt::A(working_set_values.Sect_Unit_Length, 8);
    Rep.End_Line();
    Rep.Line("----------     ------------     ------------     ------------     ------------     ------------");
    // The second bound ends the table at i_Max_Bars when NumBars is larger; the bars past it are
    // not listed.
    for (int k = 1; k <= working_set_values.NumBars && k <= i_Max_Bars; ++k) {
        // The field widths add up so that the four real columns end at columns 44, 61, 78 and 95,
        // where the dashed groups of the heading end. A change to one width moves the columns to
        // its right.
        Rep << fmt::I(5, k) << fmt::I(17, sec.i_Bar_Index(k)) << fmt::X(5) << fmt::X(5)
            << fmt::F(12, 6, sec.Bar_Diameters(k)) << fmt::X(5) << fmt::F(12, 6, sec.Bar_Areas(k)) << fmt::X(5)
            << fmt::F(12, 6, sec.Bar_X(k)) << fmt::X(5) << fmt::F(12, 6, sec.Bar_Y(k));
        Rep.End_Line();
    }
}

}  // namespace varek
