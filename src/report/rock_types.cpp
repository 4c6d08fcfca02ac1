/*
 * Turns a rock type code into the Hoek-Brown constant mi, and into a report line that names the
 * rock. Codes 1 to 42 are looked up in a table, and codes 43 to 71 carry mi in the code itself.
 * fn_Rock_Type_mi only returns the value, while Print_Rock_Type also stores it for both entries of
 * a layer in Mi_Rock_Soil.
 */
#include "report/rock_types.hpp"

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "input/soil_layers.hpp"

namespace varek {
namespace {

struct Rock_Type {
    const char* rock_class;
    const char* name;
    int mi;
};

// Named rock types by code 1..42, with the Hoek-Brown constant mi of intact rock.
constexpr int Named_Rock_Types = 42;
// The position is the code, starting from 1: granite is the 35th entry, so code 35 gives mi 32.
// Inserting or reordering rows would change the meaning of codes in existing input.
constexpr Rock_Type Rock_Types[Named_Rock_Types] = {
    {"sedimentary", "anhydrite", 12},       {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},            {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},   {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},      {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},            {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},       {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},        {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},   {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},        {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},         {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},         {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},              {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},              {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},             {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},              {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},        {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},            {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},          {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};
// Code 43 gives 4 and code 71 gives 32, the same span as the smallest and largest mi of the named
// rocks.
constexpr int Last_Rock_Type_Code = 71;  // 43..71: unclassified, mi = code - 39

// Does not check the code; callers must have limited it to 1 to Named_Rock_Types.
const Rock_Type& Named_Rock_Type(int code) { return Rock_Types[code - 1]; }

}  // namespace

double fn_Rock_Type_mi(int code) {
    if (code >= 1 && code <= Named_Rock_Types) return Named_Rock_Type(code).mi;
    if (code > Named_Rock_Types && code <= Last_Rock_Type_Code) return code - 39;
    // Zero marks an unknown code. Print_Soil_Layers relies on this and keeps the stored mi when it
    // gets zero.
    return 0.0;
}

void Print_Rock_Type(int a) {
    // Each layer has two entries, 2a - 1 and 2a, so layer 3 uses 5 and 6; the code is taken from
    // the first.
    const int code = i_Rock_Type(2 * a - 1);
    if (code >= 1 && code <= Named_Rock_Types) {
        const Rock_Type& t = Named_Rock_Type(code);
        Rep << "   The rock type is (" << t.rock_class << ") " << t.name
            << ", Hoek-Brown Material Constant mi = " << fmt::I0(t.mi);
        Rep.End_Line();
        Mi_Rock_Soil(2 * a - 1) = t.mi;
    } else if (code > Named_Rock_Types && code <= Last_Rock_Type_Code) {
        Rep << "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = "
            << fmt::I0(code - 39);
        Rep.End_Line();
        Mi_Rock_Soil(2 * a - 1) = code - 39;
    }
    // Also runs for an unknown code: no rock line is written then, and the mi already held by the
    // first entry is copied to the second.
    Mi_Rock_Soil(2 * a) = Mi_Rock_Soil(2 * a - 1);
    Rep.Line();
}

}  // namespace varek
