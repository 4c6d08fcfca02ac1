#include "section/driver.hpp"

#include "common/run_state.hpp"
#include "model/run.hpp"
#include "input/options.hpp"
#include "input/sections.hpp"
#include "section/bars.hpp"
#include "section/capacities.hpp"
#include "section/elastic.hpp"
#include "section/elastic_plastic.hpp"
#include "section/mc_tables.hpp"
#include "section/moment_curvature.hpp"
#include "section/section_report.hpp"
#include "section/strands.hpp"
#include "section/user_curves.hpp"
#include "section/working_set.hpp"

namespace varek {

namespace {

constexpr int i_Type_Rectangular = 0;
constexpr int i_Type_Steel_Pipe = 4;
constexpr int i_Type_Last_Prestressed = 10;
constexpr int i_Type_Elastic = 11;
constexpr int i_Type_Elastic_Plastic = 12;
constexpr int i_Type_User_Curves = 13;
constexpr int i_Type_Micropile = 14;

// The nominal axial compressive capacity goes to the record in pile force units.
void Store_Nominal_Axial_Compression(Pile_Section_Type& sec) {
    const double f = options_values.IUNITS == i_Units_USCS ? 1000.0 : 1.0;  // kips to pounds
    sec.Nominal_Axial_Compression = f * working_set_values.Pn_Compression;
}

// Working set, report block, bars or strands and axial capacities of the
// concrete, cased, pipe and prestressed types (0 to 10). False when the bars
// could not be placed on their ring: the section then ends here.
bool Prepare_Section_of_Type(Pile_Section_Type& sec, int type) {
    Set_Section_Type_Values(sec);
    if (type > i_Type_Steel_Pipe) {  // prestressed: the strands complete the working set
        Report_Section_Dimensions();
        Report_Prestressing_Strands();
        return true;
    }
    if (type == i_Type_Steel_Pipe) {
        Report_Section_Dimensions();
        Compute_Axial_Structural_Capacity();
        Compute_Axial_Tensile_Capacity();
        Store_Nominal_Axial_Compression(sec);
        return true;
    }
    bool b_Placed = true;
    Set_Up_Section_Bars(b_Placed);
    if (!b_Placed) return false;  // the ring routine has written its error
    Report_Section_Dimensions();
    Compute_Axial_Structural_Capacity();
    Compute_Axial_Tensile_Capacity();
    Store_Nominal_Axial_Compression(sec);
    if (type == i_Type_Rectangular) {
        if (!static_cast<bool>(sec.b_Rebar_In_Circle)) Write_Bar_Details_Table();
    } else {
        Write_Rebar_Table();
    }
    return true;
}

}  // namespace

bool fn_Section_Writes_MC_Files(int section_type) {
    return (section_type >= i_Type_Rectangular && section_type <= i_Type_Last_Prestressed) ||
           section_type == i_Type_Micropile;
}

void Compute_Section_Moment_Capacity_and_EI() {
    int k = run_call_values.i_Current_Section;
    Pile_Section_Type& sec = Pile_Sections(k);
    const int type = sec.i_Section_Type;

    Set_Working_Set_Fixed_Values();
    Set_Section_Codes(sec);
    working_set_values.Cur_b_Rebar_In_Circle = static_cast<bool>(sec.b_Rebar_In_Circle);
    Set_Section_Units_And_Labels();

    working_set_values.i_Concrete_Model = 2;
    working_set_values.Cur_fc = sec.fc_Concrete;  // unconverted; types 0 to 3 and 5 to 10 convert it below
    sec.Nominal_Axial_Compression = 0.0;

    if (type >= i_Type_Rectangular && type <= i_Type_Last_Prestressed) {
        if (!Prepare_Section_of_Type(sec, type)) return;
    }

    Set_MC_Thrust_Rows();

    if (fn_Section_Writes_MC_Files(type)) {
        Compute_Moment_Curvature_All();
    } else if (type == i_Type_Elastic) {
        Set_Elastic_Section_EI(k);
    } else if (type == i_Type_Elastic_Plastic) {
        Compute_ElasPlas_Section(k);
    } else if (type == i_Type_User_Curves) {
        Store_User_Defined_Section_EI();
    }
    // Any other type code: thrust rows only, nothing to analyse.

    mc_tables_values.i_MC_Name_Entries_Taken += working_set_values.i_MC_Row_Count;
}

// The starting values of section/mc_tables.hpp, put back at the start of every call.
MC_Tables_Values mc_tables_values;
static const Run_State_Entry mc_tables_entry{[] { mc_tables_values = MC_Tables_Values{}; }};

}  // namespace varek
