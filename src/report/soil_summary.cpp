/*
 * Writes a table whose columns depend on the profile. A first pass over the layers switches on, in
 * b_Column_On, the columns that some layer's model uses; then come four heading lines and two rows
 * per layer. Heading_Line and Row_Cells walk the same column order and skip the same columns, and
 * a cell is ten characters plus three blanks, which is what keeps values under their headings. The
 * soil-type texts are chosen by model code, the columns and cells by model name, so a model has to
 * be known under both.
 */
#include "report/soil_summary.hpp"

#include <initializer_list>
#include <string>

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "common/writers.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"

namespace varek {
namespace {

// The two 19-character lines of the soil type of a model code in the table.
struct Type_Heading {
    // Both texts are written without padding, so one that is not 19 characters long would shift
    // the cells to its right.
    const char* line1;
    const char* line2;
};

// Blanks of full width keep the depth and unit weight of such a layer in their columns.
constexpr Type_Heading No_Type_Heading{"                   ", "                   "};

Type_Heading Type_Heading_Of(int code) {
    switch (code) {
        case Soil_Model_SoftClay: return {"       Soft        ", "       Clay        "};
        case Soil_Model_SoftClyJ: return {"     Soft Clay     ", "with User-defined J"};
        case Soil_Model_StfClyBW: return {"    Stiff Clay     ", "  with Free Water  "};
        case Soil_Model_StfClyAW: return {"    Stiff Clay     ", "  w/o Free Water   "};
        case Soil_Model_StfClyAK: return {"  Stiff Clay w/o   ", "Free Water, using k"};
        case Soil_Model_Sand: return {"       Sand        ", "  (Reese, et al.)  "};
        case Soil_Model_API_Sand: return {"       API         ", "       Sand        "};
        case Soil_Model_Liq_Sand: return {"     Liquefied     ", "       Sand        "};
        case Soil_Model_HyLiqSnd: return {"     Liq. Sand     ", "    Hybrid Model   "};
        case Soil_Model_WeakRock: return {"       Weak        ", "       Rock        "};
        case Soil_Model_Vuggy_LS: return {"    Strong Rock    ", " (Vuggy Limestone) "};
        case Soil_Model_Piedmont: return {"     Piedmont      ", "   Residual Soil   "};
        case Soil_Model_MassRock: return {"      Massive      ", "       Rock        "};
        case Soil_Model_KS_Loess: return {"       Loess       ", "                   "};
        case Soil_Model_Cem_Silt: return {"     Cemented      ", "       Silt        "};
        case Soil_Model_Elast_SG: return {"      Elastic      ", "      Subgrade     "};
        case Soil_Model_User_py: return {"     User Input    ", "     p-y Curves    "};
        default: return No_Type_Heading;  // frozen soil has none
    }
}

// Optional columns in table order.
enum Column {
    // The order of these names is the print order and the index into Headings. A new column needs
    // a heading at the same position, a line in Column_Used_By and a case in Row_Cells;
    // Column_Count has to stay last because it sizes the tables and ends the loops.
    Col_Cohesion, Col_Friction, Col_Uniaxial, Col_RQD, Col_E50_Krm, Col_J, Col_Subgrade_k, Col_Rock_Mass,
    Col_GSI, Col_InSitu_Type, Col_InSitu_Value, Col_Elastic_SG, Col_Intact_Modulus, Col_Mi, Col_Poisson,
    Column_Count
};

// Each piece is ten characters wide, like the cells below it; Heading_Line adds the three blanks.
// Only the third line depends on the unit system.
struct Column_Heading {
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
};

// Rows follow the Column enumeration: Col_J has the value 5, so its texts are the sixth row.
// Swapping two rows would put a heading over another column's numbers.
constexpr Column_Heading Headings[Column_Count] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
    {"          ", "   RQD %  ", "          ", "          "},
    {"    E50   ", "    or    ", "    krm   ", "    krm   "},
    {"          ", "     J    ", "  Factor  ", "  Factor  "},
    {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
    {" Geologic ", " Strength ", "   Index  ", "   Index  "},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
    {"  In-situ ", "   Test   ", " Property ", " Property "},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
    {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
};

// True at the first match. What counts as equal is left to fmt::Same_Text, so every name test in
// this table goes by the same rule.
bool Is(const std::string& name, std::initializer_list<const char*> models) {
    for (const char* m : models)
        if (fmt::Same_Text(name, m)) return true;
    return false;
}

// The models that switch each column on.
bool Column_Used_By(int column, const std::string& m) {
    // Serves two purposes: the first pass uses it to switch columns on, and several cells in
    // Row_Cells use it to choose between a value and the dashes. Cells that test the model name
    // themselves have to be kept in step with these lists.
    switch (column) {
        case Col_Cohesion:
            return Is(m, {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "HyLiqSnd", "Cem Silt"});
        case Col_Friction: return Is(m, {"Sand", "API Sand", "Cem Silt"});
        case Col_Uniaxial: return Is(m, {"Vuggy LS", "WeakRock", "MassRock"});
        case Col_RQD: return Is(m, {"WeakRock"});
        case Col_E50_Krm:
            return Is(m, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"});
        case Col_J: return Is(m, {"SoftClyJ"});
        case Col_Subgrade_k: return Is(m, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"});
        case Col_Rock_Mass: return Is(m, {"WeakRock", "MassRock"});
        case Col_GSI: return Is(m, {"MassRock"});
        // Type and value share one list because In_Situ_Cells writes both cells in one go;
        // switching on just one of them would put the row out of line with its heading.
        case Col_InSitu_Type:
        case Col_InSitu_Value: return Is(m, {"Piedmont", "KS Loess", "HyLiqSnd"});
        case Col_Elastic_SG: return Is(m, {"Elast SG"});
        case Col_Intact_Modulus:
        case Col_Mi:
        case Col_Poisson: return Is(m, {"MassRock"});
        default: return false;
    }
}

Table<int, Column_Count> b_Column_On{Static_Storage};  // switches of the current call, by column + 1

// Both placeholders are ten characters, the width of a cell without its gap.
constexpr const char* No_Value = "    --    ";
constexpr const char* Default_Value = "  default ";

// Thirteen characters in all, the same as a heading piece with its three blanks. Text_Cell has to
// keep to this width too.
void Value_Cell(double v) {
    Write_Real_Value(v, 10);
    Write_Spaces(3);
}

void Text_Cell(const char* text) {
    Write_Text10(text);
    Write_Spaces(3);
}

// A value, or "  default " when it is exactly zero (the criterion computes its own).
void Value_Or_Default_Cell(double v) {
    if (v == 0.0)
        Text_Cell(Default_Value);
    else
        Value_Cell(v);
}

// The two in-situ cells of one row; a Piedmont layer shows the test it is analysed with,
// its bottom record's, in both rows.
void In_Situ_Cells(int a, int p, const std::string& m) {
    // A null type after the branches means there is nothing to show: either the model has no
    // in-situ test or a Piedmont code is unknown.
    const char* type = nullptr;
    double value = 0.0;
    if (fmt::Same_Text(m, "Piedmont")) {
        // The test is read from the bottom entry and the value from the entry of the row. For
        // layer 2 the top row shows entry 3 of the table that the test in entry 4 selects.
        switch (i_Piedmont_Test(2 * a)) {
            case 1: type = "    SPT      ", value = SPT_Soil(p); break;
            case 2: type = "    CPT      ", value = Qc_Soil(p); break;
            case 3: type = "    DMT      ", value = DMT_Soil(p); break;
            case 4: type = "    PMT      ", value = PMT_Soil(p); break;
            default: break;  // an unknown test keeps the columns aligned with "--"
        }
    } else if (fmt::Same_Text(m, "KS Loess")) {
        type = "    CPT      ", value = Qc_Soil(p);
    } else if (fmt::Same_Text(m, "HyLiqSnd")) {
        type = " (N1)60-cs   ", value = SPT_Soil(p);
    }
    // Both cells are written even when empty, since Row_Cells leaves the value column to this
    // function.
    if (type == nullptr) {
        Text_Cell(No_Value);
        Text_Cell(No_Value);
        return;
    }
    // The type texts carry their own gap, thirteen characters with the trailing blanks, so they
    // are streamed directly and not through Text_Cell.
    Rep << type;
    Value_Cell(value);
}

// The cells of layer a from entry p (2a-1 in the top row, 2a in the bottom row).
void Row_Cells(int a, bool top) {
    // For layer 3 the top row reads entry 5 and the bottom row entry 6. Subgrade k is the
    // exception, being stored per layer in separate top and bottom tables.
    const int p = top ? 2 * a - 1 : 2 * a;
    const std::string m = Layer_Model_Name(a);
    const double k = top ? K_Soil_Top(a) : K_Soil_Bottom(a);
    for (int col = 0; col < Column_Count; ++col) {
        // The same test as in Heading_Line. A switched-on column has to produce a cell even for a
        // model that does not use it, otherwise the later cells would move left.
        if (b_Column_On(col + 1) == 0) continue;
        switch (col) {
            case Col_Cohesion:
                if (Column_Used_By(Col_Cohesion, m))
                    Value_Cell(Cohesion_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_Friction:
                if (Column_Used_By(Col_Friction, m))
                    Value_Cell(Phi_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_Uniaxial:
                // One column, two sources: massive rock has its own strength table, the other two
                // rock models keep the strength in the cohesion table.
                if (fmt::Same_Text(m, "MassRock"))
                    Value_Cell(Qu_Rock_Soil(p));
                else if (Is(m, {"Vuggy LS", "WeakRock"}))
                    Value_Cell(Cohesion_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_RQD:
                if (fmt::Same_Text(m, "WeakRock"))
                    Value_Cell(RQD_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_E50_Krm:
                // The column is shared. Clays, cemented silt and hybrid sand show epsilon-50,
                // where zero reads as default; weak rock shows its krm value, where zero is
                // printed as a number.
                if (Is(m, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}))
                    Value_Or_Default_Cell(E50_Soil(p));
                else if (fmt::Same_Text(m, "WeakRock"))
                    Value_Cell(Krm_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_J:
                if (fmt::Same_Text(m, "SoftClyJ"))
                    Value_Cell(J_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_Subgrade_k:
                if (Column_Used_By(Col_Subgrade_k, m))
                    Value_Or_Default_Cell(k);
                else
                    Text_Cell(No_Value);
                break;
            case Col_Rock_Mass:
                if (fmt::Same_Text(m, "WeakRock")) {
                    // The initial modulus of weak rock is kept in the subgrade k tables, hence k
                    // here; zero is shown as default.
                    Value_Or_Default_Cell(k);
                } else if (fmt::Same_Text(m, "MassRock")) {
                    // The top value decides both rows: an input modulus, or computed.
                    const bool given = Erm_Soil(2 * a - 1) > 0.0;
                    // Without an input modulus the two rows read "Internally" above "Computed".
                    // With one, the top row shows it and the bottom row is left blank.
                    if (top)
                        given ? Value_Cell(Erm_Soil(p)) : Text_Cell("Internally");
                    else
                        Text_Cell(given ? "          " : " Computed ");
                } else {
                    Text_Cell(No_Value);
                }
                break;
            case Col_GSI:
                if (fmt::Same_Text(m, "MassRock"))
                    Value_Cell(GSI_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_InSitu_Type:
                In_Situ_Cells(a, p, m);
                break;
            case Col_InSitu_Value:
                break;  // filled together with the type
            case Col_Elastic_SG:
                if (fmt::Same_Text(m, "Elast SG"))
                    Value_Cell(K_Elastic_Soil(p));
                else
                    Text_Cell(No_Value);
                break;
            case Col_Intact_Modulus: Value_Cell(Ei_Rock_Soil(p)); break;
            // Filled by Print_Rock_Type while the layers are echoed, so the table has to be
            // printed after the layer blocks.
            case Col_Mi: Value_Cell(Mi_Rock_Soil(p)); break;
            case Col_Poisson: Value_Cell(Poisson_Soil(p)); break;
            default: break;
        }
    }
}

void Heading_Line(const char* fixed, int line) {
    Rep << fixed;
    const bool si = options_values.IUNITS == i_Units_SI;
    for (int col = 0; col < Column_Count; ++col) {
        if (b_Column_On(col + 1) == 0) continue;
        const Column_Heading& h = Headings[col];
        const char* piece = line == 1 ? h.line1 : line == 2 ? h.line2 : line == 3 ? (si ? h.line3_si : h.line3_us)
                                                                                 : "----------";
        Rep << piece << "   ";
    }
    Rep.End_Line();
}

}  // namespace

// The code is only read, but the reference is not const, so a caller has to pass a variable and
// not a plain number.
void Write_Soil_Type_Heading1(int& code) { Rep << Type_Heading_Of(code).line1; }

void Write_Soil_Type_Heading2(int& code) { Rep << Type_Heading_Of(code).line2; }

void Print_Soil_Property_Summary() {
    // Held to Max_Soil_Layers as in Print_Soil_Layers, so that both cover the same layers.
    const int n = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                          : Max_Soil_Layers;
    // The switches outlive a call; without this reset the columns of an earlier profile would stay
    // on.
    b_Column_On.fill(0);
    for (int a = 1; a <= n; ++a) {
        const std::string m = Layer_Model_Name(a);
        // Columns are only ever switched on here, so the result is the union over the layers. A
        // sand above a soft clay gives four: cohesion, friction angle, E50 or krm, and kpy.
        for (int col = 0; col < Column_Count; ++col)
            if (Column_Used_By(col, m)) b_Column_On(col + 1) = -1;
    }

    if (options_values.IUNITS == i_Units_USCS || options_values.IUNITS == i_Units_SI) {
        Rep.Line();
        Write_Centered("Summary of Input Soil Properties");
        Heading_Line("Layer         Soil Type          Layer      Effective   ", 1);
        Heading_Line("Layer           Name             Depth       Unit Wt.   ", 2);
        Heading_Line(options_values.IUNITS == i_Units_USCS ? " Num.     (p-y Curve Type)        ft           pcf      "
                                            : " Num.     (p-y Curve Type)         m          kN/m3     ",
                     3);
        Heading_Line("-----   -------------------   ----------   ----------   ", 4);
    }

    for (int a = 1; a <= n; ++a) {
        int code = i_SoilLayer_py_Type(a);
        Write_Int_Field(a, 3);
        Write_Spaces(5);
        Write_Soil_Type_Heading1(code);
        Write_Spaces(3);
        Write_Real_Value(XLayerTop(a), 10);
        Write_Spaces(3);
        Write_Real_Value(Gamma_Soil(2 * a - 1), 10);
        Write_Spaces(3);
        Row_Cells(a, true);
        Rep.End_Line();

        // Eight blanks stand in for the layer number and its gap, so that the second line of the
        // soil type falls under the first.
        Write_Spaces(8);
        Write_Soil_Type_Heading2(code);
        Write_Spaces(3);
        Write_Real_Value(XLayerBottom(a), 10);
        Write_Spaces(3);
        Write_Real_Value(Gamma_Soil(2 * a), 10);
        Write_Spaces(3);
        Row_Cells(a, false);
        Rep.End_Line();
    }
}

}  // namespace varek
