// Section driver: the working set by section type, unit labels, thrust rows,
// nominal axial capacities and the dispatch.
#include <string>

#include "common/writers.hpp"
#include "section/driver.hpp"
#include "section_test_support.hpp"

namespace varek {
namespace {

// Runs the section driver on pile section 1 and checks what it leaves in the shared working set,
// the writers' unit labels, the thrust rows and the section record. A test fills the record
// through Section, changes the fields it cares about, calls Compute_Section_Moment_Capacity_and_EI
// and reads the globals back. The working set outlives a call, so several tests run the driver
// twice or seed marker values to tell a value the driver wrote from one it left alone. The unit
// system and the LRFD switch are read at the call, so they must be set before it.
class Section_Driver : public test::Section_Test {
protected:
    void SetUp() override {
        Section_Test::SetUp();
        // The base set-up runs first, then these codes go to 0, so a kind, shape or side count
        // found after a run was put there by the driver and not by an earlier test.
        working_set_values.i_Section_Kind = 0;
        working_set_values.i_Shape_Code = 0;
        working_set_values.i_Polygon_Sides = 0;
    }
    // Refills record 1 in US units (inches and psi) whatever the type, and returns it so that a
    // test can override fields afterwards. Each call overwrites earlier changes to the fields
    // listed here, but Corner_Chamfer, b_FillCoreWithConcrete and Nominal_Axial_Compression are
    // not among them and carry over from one call to the next.
    Pile_Section_Type& Section(int type) {
        Pile_Section_Type& s = Pile_Sections(1);
        s.i_Section_Type = type;
        s.Section_Diameter = 24.0;
        s.Section_Width = 18.0;
        s.Section_Depth = 30.0;
        // The void and core diameters differ on purpose of the checks: an inner diameter of 10 can
        // only match the void, and 8 only the core.
        s.Void_Diameter = 10.0;
        s.Core_Diameter = 8.0;
        s.Core_Wall_Thickness = 0.375;
        s.Casing_Wall_Thickness = 0.5;
        s.Cover_Thickness = 3.0;
        s.Max_Aggregate_Size = 0.75;
        s.fc_Concrete = 4000.0;
        s.Rebar_Fy = 60000.0;
        s.Rebar_E = 29.0e6;
        s.Casing_Fy = 36000.0;
        s.Casing_E = 29.0e6;
        s.Core_Fy = 50000.0;
        s.Core_E = 29.0e6;
        return s;
    }
};

// One row of the code table: type and chamfer go into the record, and the other members are the
// expected working-set values. The chamfer is an input because it changes the shape code of types
// 7 and 8, for example from 1 to 10 for type 7 with a chamfer of 2.
struct Type_Case {
    int type;
    double chamfer;
    int kind;
    int shape;
    int concrete_model;
    int core_model;
    int void_count;
    double inner_diameter;
};

class Section_Driver_Codes : public Section_Driver, public ::testing::WithParamInterface<Type_Case> {};

// The void count and inner diameter start at -1, which no row expects as a computed result, so
// "left alone" can be told from "set to 0". Type 5 must write zeros, while type 0 must leave both
// markers in place.
TEST_P(Section_Driver_Codes, CodesAndVoidsOfTheType) {
    const Type_Case& c = GetParam();
    // Section does not touch the chamfer, so it is written for each row, zero included.
    Section(c.type).Corner_Chamfer = c.chamfer;
    working_set_values.i_Void_Count = -1;
    working_set_values.Cur_Inner_Diameter = -1.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_Section_Kind, c.kind);
    EXPECT_EQ(working_set_values.i_Shape_Code, c.shape);
    EXPECT_EQ(working_set_values.i_Concrete_Model, c.concrete_model);
    EXPECT_EQ(working_set_values.i_Core_Concrete_Model, c.core_model);
    EXPECT_EQ(working_set_values.i_Void_Count, c.void_count);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Inner_Diameter, c.inner_diameter);
}

// -1 marks a value the type leaves as it was.
INSTANTIATE_TEST_SUITE_P(Types, Section_Driver_Codes,
                         ::testing::Values(Type_Case{0, 0.0, 1, 1, 2, 1, -1, -1.0},
                                           Type_Case{1, 0.0, 2, 3, 2, 1, -1, -1.0},
                                           Type_Case{2, 0.0, 3, 6, 2, 1, -1, -1.0},
                                           Type_Case{3, 0.0, 4, 7, 2, 2, 1, 8.0},
                                           Type_Case{4, 0.0, 5, 9, 1, 1, -1, -1.0},
                                           Type_Case{5, 0.0, 6, 3, 2, 1, 0, 0.0},
                                           Type_Case{6, 0.0, 7, 5, 2, 1, 1, 10.0},
                                           Type_Case{7, 0.0, 8, 1, 2, 1, 0, 0.0},
                                           Type_Case{7, 2.0, 8, 10, 2, 1, 0, 0.0},
                                           Type_Case{8, 0.0, 9, 2, 2, 1, 1, 10.0},
                                           Type_Case{8, 2.0, 9, 11, 2, 1, 1, 10.0},
                                           Type_Case{9, 0.0, 8, 10, 2, 1, 0, 0.0},
                                           Type_Case{10, 0.0, 9, 11, 2, 1, 1, 10.0}));

TEST_F(Section_Driver, UsStressesInKsiAndUsLabels) {
    Section(2);
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_Section_Units, 1);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_fc, 4.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Rebar_Fy, 60.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Rebar_E, 29000.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Fy, 36.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, 24.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Wall, 0.5);
    EXPECT_EQ(working_set_values.i_Steel_Model, 2);
    EXPECT_EQ(working_set_values.Sect_Unit_Length, "in      ");
    EXPECT_EQ(working_set_values.Sect_Unit_Stress, "ksi     ");
    EXPECT_EQ(working_set_values.Sect_Unit_Force, "kips    ");
    EXPECT_EQ(working_set_values.Sect_Unit_Area, "sq. in. ");
    EXPECT_EQ(working_set_values.Sect_Unit_Inertia, "in^4    ");
    EXPECT_EQ(working_set_values.Unit_EI_Section, "kip-in^2");
    EXPECT_EQ(writers_values.Unit_Moment_Section, "in-kip  ");
    EXPECT_EQ(writers_values.Unit_Force, "lbs");
    EXPECT_EQ(writers_values.Unit_Stress, "psi ");
    // The slice count and the curve point limit are set by the driver; the 150 is also the number
    // of points the elastic and elastic-plastic curves have.
    EXPECT_EQ(working_set_values.i_Number_of_Slices, 100);
    EXPECT_EQ(working_set_values.i_Max_MC_Points, 150);
    EXPECT_DOUBLE_EQ(working_set_values.Pi, 3.141592653589793);
}

// The record fields each type copies (stresses in ksi in US runs) and what it leaves.
TEST_F(Section_Driver, TypeValuesFromTheRecord) {
    // Rectangle: depth in the bending direction, width across it; no casing.
    Section(0);
    // Seeded with -1 so that the zeros below prove the rectangle clears the casing. Without that,
    // a casing from an earlier section would stay in the working set.
    working_set_values.Cur_Casing_Wall = working_set_values.Cur_Casing_Fy = -1.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, 30.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Outer_Diameter, 18.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Wall, 0.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Fy, 0.0);

    // Cased shaft with a steel core: the core in ksi, filled by the record's flag.
    Pile_Section_Type& cored = Section(3);
    // The four runs in this test build on one another: later checks rely on values that this cored
    // section and the next one leave behind, so their order matters.
    cored.b_FillCoreWithConcrete = true;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Core_Wall, 0.375);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Core_Fy, 50.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Core_E, 29000.0);
    EXPECT_TRUE(working_set_values.Cur_b_FillCoreWithConcrete);
    EXPECT_DOUBLE_EQ(Core_Center_X(1), 0.0);

    // Prestressed circle: concrete in ksi, no core wall; the core flag is left.
    Core_Center_X(1) = 5.0;
    Section(5).Max_Aggregate_Size = 1.5;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(working_set_values.Cur_fc, 4.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Max_Aggregate, 1.5);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Core_Wall, 0.0);
    EXPECT_DOUBLE_EQ(Core_Center_X(1), 0.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, 24.0);
    EXPECT_TRUE(working_set_values.Cur_b_FillCoreWithConcrete);

    // Elastic: the unconverted strength; concrete laws and geometry as left.
    working_set_values.i_Core_Concrete_Model = 7;
    Section(11).Section_Diameter = 99.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(working_set_values.Cur_fc, 4000.0);
    EXPECT_EQ(working_set_values.i_Core_Concrete_Model, 7);
    EXPECT_EQ(working_set_values.i_Shape_Code, 3);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, 24.0);
}

TEST_F(Section_Driver, SiStressesUnchangedAndSiLabels) {
    options_values.IUNITS = i_Units_SI;
    // About 4000 psi expressed in kPa. In an SI run it must arrive undivided; a US-style division
    // would give 27.579.
    Section(1).fc_Concrete = 27579.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_Section_Units, 2);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_fc, 27579.0);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Fy, 0.0);  // an uncased shaft
    EXPECT_EQ(working_set_values.Sect_Unit_Length, "m       ");
    EXPECT_EQ(working_set_values.Sect_Unit_Stress, "kPa     ");
    EXPECT_EQ(working_set_values.Sect_Unit_Force, "kN      ");
    EXPECT_EQ(working_set_values.Sect_Unit_Area, "sq. m   ");
    EXPECT_EQ(working_set_values.Sect_Unit_Inertia, "m^4     ");
    EXPECT_EQ(working_set_values.Unit_EI_Section, "kN-m^2  ");
    EXPECT_EQ(writers_values.Unit_Moment_Section, "kN-m    ");
    EXPECT_EQ(writers_values.Unit_Force, "kN ");
    EXPECT_EQ(writers_values.Unit_Stress, "kPa ");
}

TEST_F(Section_Driver, NoUnitSystemKeepsTheLabels) {
    Section(11);
    // This first run fills the labels. With IUNITS at 0 the second run matches neither system, so
    // the unit code 1 and the kip labels must still be there.
    Compute_Section_Moment_Capacity_and_EI();  // US first
    options_values.IUNITS = 0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_Section_Units, 1);
    EXPECT_EQ(working_set_values.Sect_Unit_Force, "kips    ");
}

// The concrete shaft run first leaves its aggregate size of 0.75 behind. The pipe record then
// holds 9.0, so finding 0.75 afterwards shows that the pipe branch does not copy that field.
TEST_F(Section_Driver, PipeAfterConcreteKeepsWhatItDoesNotSet) {
    Section(1);
    Compute_Section_Moment_Capacity_and_EI();
    Pile_Section_Type& pipe = Section(4);
    pipe.Section_Diameter = 12.75;
    pipe.Max_Aggregate_Size = 9.0;
    pipe.Cover_Thickness = 9.0;
    pipe.fc_Concrete = 5000.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Max_Aggregate, 0.75);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_fc, 5000.0);  // a pipe keeps the unconverted copy
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, 12.75);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Pipe_Radius, 6.375);
    // The inside diameter is 12.75 less two walls of 0.5, which is 11.75, so the area is pi / 4 x
    // 24.5, or about 19.24 sq. in.
    EXPECT_NEAR(working_set_values.Cur_Pipe_Area, 3.141592653589793 / 4.0 * (12.75 * 12.75 - 11.75 * 11.75), 1e-12);
    // The same 36000 psi yield is held twice in different units, here in psi and in the casing
    // value in ksi. Code that takes one for the other is wrong by a factor of 1000.
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Pipe_Fy, 36000.0);  // psi
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Casing_Fy, 36.0);   // ksi
    EXPECT_EQ(working_set_values.i_Steel_Model, 1);
}

// Vertices run counterclockwise from the right end of the bottom side. For a width of 10 the exact
// half side is 5 x tan(22.5 deg) = 2.07107, but the 1e-12 tolerance demands 2.071, so the outline
// rests on a rounded factor and a more exact one would fail here.
TEST_F(Section_Driver, OctagonOutline) {
    Section(9).Section_Diameter = 10.0;
    Compute_Section_Moment_Capacity_and_EI();
    ASSERT_EQ(working_set_values.i_Polygon_Sides, 8);
    const double expected[8][2] = {{2.071, -5}, {5, -2.071}, {5, 2.071}, {2.071, 5},
                                   {-2.071, 5}, {-5, 2.071}, {-5, -2.071}, {-2.071, -5}};
    for (int v = 1; v <= 8; ++v) {
        EXPECT_NEAR(Section_Polygon(v, 1), expected[v - 1][0], 1e-12) << "vertex " << v;
        EXPECT_NEAR(Section_Polygon(v, 2), expected[v - 1][1], 1e-12) << "vertex " << v;
    }
}

TEST_F(Section_Driver, ChamferedSquareOutlineAndUnchamferedSquareHasNone) {
    Section(8).Corner_Chamfer = 1.0;
    // The second Section call restores the default dimensions but keeps the chamfer set just
    // above. With half width 5 and chamfer 1 the corners are cut at 5 - 1 = 4.
    Section(8).Section_Diameter = 10.0;
    working_set_values.Cur_Diameter = -1.0;
    Compute_Section_Moment_Capacity_and_EI();
    ASSERT_EQ(working_set_values.i_Polygon_Sides, 8);
    const double expected[8][2] = {{4, -5}, {5, -4}, {5, 4}, {4, 5}, {-4, 5}, {-5, 4}, {-5, -4}, {-4, -5}};
    for (int v = 1; v <= 8; ++v) {
        EXPECT_DOUBLE_EQ(Section_Polygon(v, 1), expected[v - 1][0]) << "vertex " << v;
        EXPECT_DOUBLE_EQ(Section_Polygon(v, 2), expected[v - 1][1]) << "vertex " << v;
    }
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Diameter, -1.0);  // a chamfered hollow square is its outline

    // The side count is cleared by hand because the chamfered run left 8. The square without a
    // chamfer must not write a new outline, and it falls back to the plain shape code and the
    // outer diameter.
    working_set_values.i_Polygon_Sides = 0;
    Section(7).Corner_Chamfer = 0.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_Polygon_Sides, 0);
    EXPECT_EQ(working_set_values.i_Shape_Code, 1);
    EXPECT_DOUBLE_EQ(working_set_values.Cur_Outer_Diameter, 24.0);
}

// The LRFD switch selects both the list and the count. The marker 999 in the factored list must
// stay out of the first run and become row 1 of the second, where the row count drops from 2 to 1.
TEST_F(Section_Driver, ThrustRowsFromTheRunList) {
    Section(11);
    loading_values.i_Number_of_Thrusts = 2;
    Thrust_List(1) = 10.0;
    Thrust_List(2) = 20.0;
    Thrust_List(100) = 77.0;  // every entry is copied, whatever the count
    LRFD_Thrust_List(1) = 999.0;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_MC_Row_Count, 2);
    EXPECT_DOUBLE_EQ(MC_Row_Thrust(2), 20.0);
    EXPECT_DOUBLE_EQ(MC_Row_Thrust(100), 77.0);

    options_values.b_UseLRFD = true;
    lrfd_values.i_Number_of_LRFD_Thrusts = 1;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_EQ(working_set_values.i_MC_Row_Count, 1);
    EXPECT_DOUBLE_EQ(MC_Row_Thrust(1), 999.0);
}

TEST_F(Section_Driver, NominalAxialCompressionInPileUnits) {
    Section(4);
    working_set_values.Pn_Compression = 1500.0;
    Compute_Section_Moment_Capacity_and_EI();
    // The capacity routines leave kips; the record gets pounds.
    EXPECT_NE(working_set_values.Pn_Compression, 0.0);
    // Compares the record with the working set and not with a hand value, so this pins the
    // conversion from kips to pounds and not the size of the capacity. In the SI run below the two
    // must be equal.
    EXPECT_DOUBLE_EQ(Pile_Sections(1).Nominal_Axial_Compression, 1000.0 * working_set_values.Pn_Compression);

    options_values.IUNITS = i_Units_SI;
    Compute_Section_Moment_Capacity_and_EI();
    EXPECT_DOUBLE_EQ(Pile_Sections(1).Nominal_Axial_Compression, working_set_values.Pn_Compression);
    options_values.IUNITS = i_Units_USCS;

    // Elastic and prestressed sections leave the driver with it at 0.
    for (int type : {5, 11, 12, 13}) {
        // Section leaves this field alone, so after the 1.0 is planted only the driver can bring
        // it back to 0.
        Pile_Sections(1).Nominal_Axial_Compression = 1.0;
        Section(type);
        Compute_Section_Moment_Capacity_and_EI();
        EXPECT_EQ(Pile_Sections(1).Nominal_Axial_Compression, 0.0) << "type " << type;
    }
}

// Types with no branch of their own keep the marker codes of 42, yet the row count still changes
// from -5 to the run's single thrust. They raise no error number and write nothing to the plot
// channel, which is checked once for both types.
TEST_F(Section_Driver, UnknownTypeGetsThrustRowsOnly) {
    for (int type : {15, -1}) {
        Section(type);
        working_set_values.i_Section_Kind = 42;
        working_set_values.i_Shape_Code = 42;
        working_set_values.i_MC_Row_Count = -5;
        Compute_Section_Moment_Capacity_and_EI();
        EXPECT_EQ(working_set_values.i_Section_Kind, 42) << "type " << type;
        EXPECT_EQ(working_set_values.i_Shape_Code, 42) << "type " << type;
        EXPECT_EQ(working_set_values.i_MC_Row_Count, 1) << "type " << type;
    }
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_TRUE(cap.Plot().empty());
}

}  // namespace
}  // namespace varek
