// The frame every p-y criterion runs in, written once.
//
// A criterion supplies its curve in three steps and the frame does the rest: the loop
// over the layer's nodes (print mode: its printed depths, in both directions of movement
// on sloping ground), the cache of what depth decides, the secant's not-a-number checks,
// the soil-movement load and the warnings, counted once per node per pass.
//
// A new criterion:
//   1. In a new file soil/my_criterion.cpp write a struct, derived from PY_Criterion_Defaults
//      below when some of these are as it has them, with
//        struct Depth { ... };   what depth decides: properties, ultimate resistance, ...
//        struct Curve { ... };   what the deflection's sign (or a branch) decides, from Depth
//        static constexpr bool both_directions;  prints a (+) and a (-) curve on sloping ground
//        static constexpr bool soil_movement;    adds the soil-movement load to its nodes
//        struct Pass { ... };    what one node hands the next within a layer (often nothing)
//        static bool Depth_At(const PY_Point&, Depth&, Pass&);  false after an error it reported
//        static void Warn(const Depth&);                  its warnings (Depth_At calls it too)
//        static bool Curve_At(const PY_Point&, const Depth&, Curve&, Pass&);  false after an error
//        static void Print(const PY_Point&, const Depth&, const Curve&);
//        static PY_Secant Secant(const PY_Point&, const Depth&, const Curve&);
//        static void Report_Secant(int error, const PY_Point&, const Depth&);  its not-a-number messages
//   2. void Compute_py_MyCriterion(int& a) { Run_PY_Criterion<My_Criterion>(a); }
//      declared in soil/criteria.hpp and entered, with its model name and code, in the
//      dispatch table of soil/dispatch.cpp (the names of the codes come from there).
//   3. The rest of the run meets a new code too (the reader's code range and record, the
//      soil class at layer interfaces, unit conversion, the layering correction, the rock
//      marks, the echo and the summary): docs/adding-a-criterion.md lists every place. A
//      place left out does not stop the run: it goes on without what that place does (a
//      layer left out of the echo, an interface read from the other side only).
//      tests/integration/test_soil_model_codes.cpp catches the reader, the dispatch, the
//      soil class, the echo and the summary; the criterion's own tests the rest.
// Depth_At runs once per node and load case; Curve_At and Secant at every pass. Depth
// must hold plain values (it is kept in a table between passes). A criterion whose curve
// follows from Depth alone under some condition (flat ground, say) declares
//        static bool Curve_Kept(const PY_Point&);  true where Curve_At reads nothing but Depth
// and the frame keeps that curve beside the depth values instead of computing it again
// at every pass (the Curve must then hold plain values too). Otherwise what a pass may
// change belongs in Curve_At: the side the pile moves to on sloping ground, a branch
// taken by the deflection, the pile's bending stiffness (massive rock).
// Shared pieces, so that no criterion writes them again: PY_Multipliers_And_Width below
// (what Depth_At usually takes first), and for Print, in soil/dispatch.hpp,
// Write_PY_Depth_Labels (the opening label lines), Write_PY_Slope_Labels (on sloping
// ground), Write_PY_Label for the criterion's own values, Write_PY_Table_Start and
// Write_PY_Points (the 17 printed points, each from a small lambda).
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

#include "common/errors.hpp"
#include "common/tables.hpp"
#include "model/nodes.hpp"
#include "soil/dispatch.hpp"
#include "soil/layers.hpp"

namespace varek {

// Where a criterion stands: one node in compute mode, one printed curve in print mode.
struct PY_Point {
    int layer = 0;
    int i = 0;              // node, or printed curve
    int direction = 0;      // 0, or 1 (+) and 2 (-) while printing both directions
    bool print = false;
    bool first = false;     // the layer's first index
    double x_head = 0.0;    // soil depth below the pile head, within the layer (fn_Depth_In_Layer)
    double x = 0.0;         // depth below the ground surface
    double xp = 0.0;        // depth along the pile
    double y_sign = 0.0;    // the deflection whose sign sloping ground reads: Y_Node (i), or +-1 in print
    double y = 0.0;         // compute mode: |Y_Node (i) - Y_Soil_Node (i)|, before the y-multiplier
};

// The secant modulus of one node, and the runtime error a modulus that is not a number
// raises (0: none is checked). With finite_only an infinite modulus is refused too.
struct PY_Secant {
    double Es = 0.0;
    int error = 0;
    bool finite_only = true;
};

// What most criteria leave as it is: one direction, the soil-movement load, nothing that
// the deflection's sign decides, nothing handed on, no warnings, no not-a-number check.
// A criterion derives from it and declares what it does otherwise.
struct PY_Criterion_Defaults {
    static constexpr bool both_directions = false;
    static constexpr bool soil_movement = true;
    struct Curve {};
    struct Pass {};
    template <class D>
    static void Warn(const D&) {}
    template <class D>
    static bool Curve_At(const PY_Point&, const D&, Curve&, Pass&) {
        return true;
    }
    template <class D>
    static void Report_Secant(int, const PY_Point&, const D&) {}
};

// The multipliers at a point's depth and the pile's width there, which most criteria
// take first; the pile properties are those of the point. False after an error.
bool PY_Multipliers_And_Width(const PY_Point& pt, double& pm, double& ym, double& b);

namespace py_frame_detail {

// One node's cached depth values with what they were computed for, and the curve when
// the criterion keeps it.
template <class D, class K>
struct Entry {
    unsigned generation = 0;
    int layer = 0;
    bool below_rock = false;
    bool curve_kept = false;
    double x_head = 0.0;
    double xp = 0.0;
    D depth{};
    K curve{};
};

template <class C>
inline Table<Entry<typename C::Depth, typename C::Curve>, i_Max_Node_Slots> Cache{Static_Storage};

template <class C>
constexpr bool Keeps_Curve = requires(const PY_Point& pt) {
    { C::Curve_Kept(pt) } -> std::same_as<bool>;
};

// Inline: it runs for every node at every pass.
inline PY_Point Point_At(int layer, int i, int direction, bool print) {
    PY_Point pt;
    pt.layer = layer;
    pt.i = i;
    pt.direction = direction;
    pt.print = print;
    pt.first = i == dispatch_values.i_First_Node_Cur_Layer;
    // A point the boundary tolerance puts in the layer is read at the layer's boundary.
    pt.x_head = fn_Depth_In_Layer(layer, PY_Soil_Depth(i));
    pt.x = pt.x_head - soil_layers_values.X_Ground_Surface;
    pt.xp = X_Node(i);
    if (print) {
        pt.y_sign = dispatch_values.i_PY_Direction == 2 ? -1.0 : 1.0;
    } else {
        pt.y_sign = Y_Node(i);
        pt.y = std::fabs(Y_Node(i) - Y_Soil_Node(i));
    }
    return pt;
}

}  // namespace py_frame_detail

// Runs criterion C on layer's index range; false when it stopped on an error. pass starts
// as the caller gives it and ends as the last index left it.
template <class C>
bool Run_PY_Criterion(int& layer, typename C::Pass& pass) {
    using Depth = typename C::Depth;
    using Curve = typename C::Curve;
    static_assert(std::is_trivially_copyable_v<Depth>, "a criterion's depth values are plain values");
    static_assert(!py_frame_detail::Keeps_Curve<C> || std::is_trivially_copyable_v<Curve>,
                  "a kept curve holds plain values");
    const bool print = PY_Print_Mode();
    const int directions = C::both_directions && print && dispatch_values.i_Num_PY_Directions == 2 ? 2 : 1;
    const bool below_rock = dispatch_values.i_Rock_Layer_Count > 0;
    double last_xp = 0.0;
    bool from_cache = false;

    for (int i = dispatch_values.i_First_Node_Cur_Layer; i <= dispatch_values.i_Last_Node_Cur_Layer; ++i) {
        for (int d = 1; d <= directions; ++d) {
            if (directions == 2) dispatch_values.i_PY_Direction = d;
            const PY_Point pt = py_frame_detail::Point_At(layer, i, directions == 2 ? d : 0, print);

            // Printed curves are computed afresh.
            if (print) {
                Depth fresh{};
                if (!C::Depth_At(pt, fresh, pass)) return false;
                Curve curve{};
                if (!C::Curve_At(pt, fresh, curve, pass)) return false;
                C::Print(pt, fresh, curve);
                continue;
            }

            // A node keeps what depth decided for it while the generation, its layer and
            // its depths stay the same. Nothing is built that a pass does not use: the
            // records are large and every node of every pass comes here.
            auto& e = py_frame_detail::Cache<C>(i);
            if (e.generation == dispatch_values.PY_Generation && e.layer == layer && e.below_rock == below_rock &&
                e.x_head == pt.x_head && e.xp == pt.xp) {
                C::Warn(e.depth);
                from_cache = true;
                last_xp = pt.xp;
            } else {
                e.generation = 0;
                if (!C::Depth_At(pt, e.depth, pass)) return false;
                e.generation = dispatch_values.PY_Generation;  // field by field: the depth values stay in place
                e.layer = layer;
                e.below_rock = below_rock;
                e.curve_kept = false;
                e.x_head = pt.x_head;
                e.xp = pt.xp;
                from_cache = false;
            }
            const Depth& depth = e.depth;

            const auto secant = [&](const Curve& curve) {
                const PY_Secant s = C::Secant(pt, depth, curve);
                Es_Node(i) = s.Es;
                if (s.error != 0 && (s.finite_only ? !std::isfinite(s.Es) : std::isnan(s.Es))) {
                    C::Report_Secant(s.error, pt, depth);
                    return false;
                }
                if (C::soil_movement) Set_Soil_Movement_Load(i, pt.xp);
                return true;
            };
            if constexpr (py_frame_detail::Keeps_Curve<C>) {
                if (!e.curve_kept && C::Curve_Kept(pt)) {
                    if (!C::Curve_At(pt, depth, e.curve, pass)) return false;
                    e.curve_kept = true;
                }
                if (e.curve_kept) {
                    if (!secant(e.curve)) return false;
                    continue;
                }
            }
            Curve curve{};
            if (!C::Curve_At(pt, depth, curve, pass)) return false;
            if (!secant(curve)) return false;
        }
    }
    // The pile properties at the last node stay as an uncached pass leaves them.
    if (from_cache) Pile_Props_at_Depth_X(last_xp);
    return true;
}

template <class C>
bool Run_PY_Criterion(int& layer) {
    typename C::Pass pass{};
    return Run_PY_Criterion<C>(layer, pass);
}

}  // namespace varek
