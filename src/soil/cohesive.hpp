// Cohesive soil properties by depth: strength (with its rule at layer interfaces),
// average strength to a depth, e50, the soft-clay J, the cone resistance within a
// layer, the stiff-clay A factors and the default e50 by strength class.
//
// Depths are vertical depths below the pile head in internal lengths. Callers test
// i_Error_Number after every call and return at once when it is positive.
#pragma once

namespace varek {

struct Cohesive_Values {
    // True (-1) when the depth of the last fn_c call lay within 1e-6 of a layer interface;
    // the clay and weak-rock criteria read it to skip their strength-range warnings there.
    int b_AtNode = 0;

    int i_Layer_Point_Top = 0;
    int i_Layer_Point_Bottom = 0;
    double Layer_Value_Last = 0.0;
};
extern Cohesive_Values cohesive_values;

// Soil classes of the interface rule.
inline constexpr int Soil_Class_None = 0;
inline constexpr int Soil_Class_Cohesive = 1;
inline constexpr int Soil_Class_Cohesionless = 2;
inline constexpr int Soil_Class_Rock = 3;
inline constexpr int Soil_Class_User_py = 4;
inline constexpr int Soil_Class_Elastic_Subgrade = 5;

// Class of layer a from its model name; c is its strength at the interface, which
// decides between cohesive and cohesionless for "Cem Silt".
int fn_Soil_Class_of_Layer(int a, double c);

// Undrained shear strength (rock: uniaxial compressive strength) at depth x. At a layer
// interface the pair of soil classes decides: mean, the cohesive side, or 0; beside a
// layer whose criterion reads no strength (user curves, elastic subgrade, frozen soil)
// the other side. A property point that is no interface of the layers is read along the
// profile. Errors: input 5 (below the profile), input 60 (zero depth increment),
// runtime 30 (neither side reads a strength); result 0.
double fn_c(double& x);

// Mean strength between the ground surface and x. Input error 3 below the profile.
double fn_Avg_Cohesion_to_Depth_X(double& x);

// e50 at x; 0 or less asks the criterion for its default.
double fn_e50_at_Depth(double& x);

// J of soft clay at x.
double fn_J_at_Depth_X(double& x);

// Cone resistance within layer a at x (linear over the layer, extrapolated outside).
// units is not used. Leaves the layer's two point indices and the result below.
double fn_Layer_Value_at_Depth_X(int& a, int& units, double& x);

// Stiff clay with free water: static A_s and cyclic A_c against r = depth / width.
double fn_As_Stiff_Clay(double& r);
double fn_Ac_Stiff_Clay(double& r);

// Default e50 by strength class, for an e50 left at 0 or less in the input.
// The stiff-clay bounds in SI units differ slightly between "StfClyBW" (with_free_water)
// and the two clays without free water.
double fn_Default_e50_Soft_Clay(double c);
double fn_Default_e50_Stiff_Clay(double c, bool with_free_water);

// Default subgrade modulus of a clay by strength class: below the first, second or third
// bound of c, else the strongest class; static or cyclic k of that class.
struct Clay_k_Classes {
    double bound[3];
    double k_static[4];
    double k_cyclic[4];
};
inline constexpr Clay_k_Classes Clay_k_Classes_US{
    {6.944444444444445, 13.88888888888889, 27.77777777777778}, {250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}};
double fn_Default_k_By_Class(double c, bool cyclic, const Clay_k_Classes& classes);

}  // namespace varek
