/*
 * Looks for unit weights that are implausible for their kind of layer and warns about them without
 * stopping the run. Layers are split into rock and soil by their model name, and each group is
 * reduced to its smallest and largest value. Those two extremes are held against limits chosen by
 * unit system and group. A group within its limits writes nothing; otherwise a block goes to the
 * run-message file and a fuller one to the report.
 */
#include "report/unit_weight_checks.hpp"

#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "input/options.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"

namespace varek {
namespace {

// The model name alone decides the group, so a layer whose name matches none of these three is
// held to the soil limits.
bool Is_Rock_Layer(int a) {
    const std::string name = Layer_Model_Name(a);
    return fmt::Same_Text(name, "MassRock") || fmt::Same_Text(name, "Vuggy LS") || fmt::Same_Text(name, "WeakRock");
}

// While any is false no layer of the group has been met, and the zeros in the other fields mean
// nothing.
struct Extremes {
    bool any = false;
    double min = 0.0, max = 0.0;
    int min_layer = 0, max_layer = 0;
};

// Top before bottom, layer by layer; only a strictly smaller (larger) value replaces an
// extreme, so each keeps the first layer where it occurs.
Extremes Find_Extremes(int n, bool rock) {
    Extremes e;
    for (int a = 1; a <= n; ++a) {
        if (Is_Rock_Layer(a) != rock) continue;
        // Each layer owns two consecutive entries, top then bottom: layer 3 reads entries 5 and 6.
        for (int p : {2 * a - 1, 2 * a}) {
            const double v = Gamma_Soil(p);
            // The first value seeds both extremes, so the starting zeros never compete with real
            // values.
            if (!e.any) {
                e = {true, v, v, a, a};
                continue;
            }
            if (v < e.min) e.min = v, e.min_layer = a;
            if (v > e.max) e.max = v, e.max_layer = a;
        }
    }
    return e;
}

void Extreme_Line(const char* which, int layer, double v, const char* unit) {
    Rep << "The " << which << " input value, in layer " << fmt::I(3, layer) << ", for effective unit weight = "
        << fmt::F0(2, v) << " " << unit;
    Rep.End_Line();
    Rep.Line();
}

void Warning_Head(Channel& c) {
    c.Line();
    c.Line("**** Warning - Possible Input Data Error ****");
    c.Line();
}

void Check_Group(int n, bool rock) {
    const Extremes e = Find_Extremes(n, rock);
    // Without a layer of this group there is nothing to compare.
    if (!e.any) return;
    const bool us = options_values.IUNITS == i_Units_USCS;
    const double low = us ? (rock ? 50.0 : 20.0) : (rock ? 7.9 : 3.15);
    const double high = us ? (rock ? 150.0 : 140.0) : (rock ? 23.6 : 22.0);
    // The limits themselves count as reached: a soil value of exactly 20 pcf warns, 20.1 does not.
    const bool below = e.min <= low, above = e.max >= high;
    if (!below && !above) return;
    const char* unit = us ? "pcf" : "kN/m3";

    if (us) {
        const char* limits_msg = rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.";
        const char* limits_rep = rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.";
        const char* what_msg = rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                    : "Values entered for effective unit weights of soil were outside the limits of ";
        Warning_Head(Msg);
        Msg.Line(what_msg);
        Msg.Line(limits_msg);
        Msg.Line();
        Msg.Line("This data may be erroneous. Please check your data.");
        Msg.Line();
        Warning_Head(Rep);
        Rep.Line(what_msg);
        Rep.Line(limits_rep);
        Rep.Line();
        // Only a side that reached its limit is named: soil values from 110 to 145 pcf give the
        // maximum line alone.
        if (below) Extreme_Line("minimum", e.min_layer, e.min, unit);
        if (above) Extreme_Line("maximum", e.max_layer, e.max, unit);
        Rep.Line("This data may be erroneous. Please check your data.");
        Rep.Line();
        return;
    }
    const char* limits = rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.";
    const char* what_msg = rock ? "Values entered for effective unit weight of rock were outside the limits of "
                                : "Values entered for effective unit weight of soil were outside the limits of ";
    const char* what_rep = rock ? what_msg : "Values entered for effective unit weights of soil were outside the limits of ";
    Warning_Head(Msg);
    Msg.Line(what_msg);
    Msg.Line(limits);
    Msg.Line("The input data may be erroneous. Please check your data.");
    Msg.Line();
    Warning_Head(Rep);
    Rep.Line(what_rep);
    Rep.Line(limits);
    Rep.Line("The input data may be erroneous. Please check your data.");
    Rep.Line();
    if (below) Extreme_Line("minimum", e.min_layer, e.min, unit);
    if (above) Extreme_Line("maximum", e.max_layer, e.max, unit);
}

}  // namespace

void Check_Soil_Unit_Weights() {
    // The limits exist for these two unit systems only, so with another code no check is made.
    if (options_values.IUNITS != i_Units_USCS && options_values.IUNITS != i_Units_SI) return;
    // The cap bounds the layer loop, so the highest entry read is 2 * Max_Soil_Layers.
    const int n = soil_layers_values.i_Number_of_Layers < Max_Soil_Layers ? soil_layers_values.i_Number_of_Layers
                                                                          : Max_Soil_Layers;
    Check_Group(n, false);
    Check_Group(n, true);
}

}  // namespace varek
