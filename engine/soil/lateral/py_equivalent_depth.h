// Equivalent depth of the top of a soil layer in layered soil: the depth zeq
// at which the ultimate resistance of the layer's own p-y law, integrated
// from the ground surface, equals the resistance integrated over the layers
// above it (the sum of their PU_INTEGRAL entries left by their generators in
// the current evaluation of the pile). Stored in EQUIV_DEPTH(PILE, LAYER).
//
// The layer's soil model code chooses the law:
//   13, 14     soft clay with the layer's J (closed form);
//   3, 10      stiff clay without free water (closed form);
//   2          stiff clay with free water (40 steps with the factors As, Ac);
//   4, 7, 8    sand, silt and API sand (50 steps of the wedge resistance);
//   any other  soft clay with J = 0.5 (closed form).
// Static loading is LOADING_STATIC = 1; any other value is cyclic.
//
// Arguments: the pile diameter D; the undrained strength CU at the station
// and its average CA from the ground surface; the average effective unit
// weight GAMMA; for sand-type layers the friction angle PHI (radians),
// ALPHA = PHI/2, BETA = pi/4 + PHI/2, K0 = 0.4, KA = tan^2(pi/4 - PHI/2),
// TAN2BETA = tan^2(BETA), the station's depth below the ground ZG and the
// z/D abscissae ZD of the sand coefficient tables; J for codes 13 and 14.
// Only the values of the layer's code are read; pass 0 for the others.
//
// A law that offers no resistance to reach the sum of the layers above (a
// zero strength or unit weight where the law divides by it) gives the true
// depth of the layer's top, never a NaN or an infinity.
//
// Runs on the thread that evaluates the pile: reads that pile's PU_INTEGRAL
// and PILE_GROUND_OFFSET, writes only its EQUIV_DEPTH(PILE, LAYER).
// Reads: CURRENT_LOADING_CONTROL, LAYER_TOP_DEPTH, PILE_GEOM, PY_LAYER_INTEGRALS, SOIL_MODEL_CODE; writes: PY_LAYER_INTEGRALS.
#pragma once

void PY_EQUIVALENT_DEPTH(const int& PILE, const int& LAYER, const int& ITYPE, const double& D,
                         const double& CU, const double& CA, const double& GAMMA,
                         const double& PHI, const double& ALPHA, const double& BETA,
                         const double& K0, const double& KA, const double& TAN2BETA,
                         const double& ZG, const double& J, const double (&ZD)[10]);

// The soil values a p-y model hands to PY_EQUIVALENT_DEPTH, as named there.
// A model of the generator skeleton (py_skeleton.h) that fills them in its
// equivalent_depth_args hook gets its layer's equivalent depth from the
// skeleton, which adds the pile, the layer and the section type.
struct PyEquivDepthArgs {
    double D = 0.0;
    double CU = 0.0;
    double CA = 0.0;
    double GAMMA = 0.0;
    double PHI = 0.0;
    double ALPHA = 0.0;
    double BETA = 0.0;
    double K0 = 0.0;
    double KA = 0.0;
    double TAN2BETA = 0.0;
    double ZG = 0.0;
    double J = 0.0;
};

// The z/D abscissae of the sand coefficient tables: 0, 0.5, 1, ..., 3, 4, 5, 6.
extern const double PY_SAND_DEPTH_RATIOS[10];

// PY_EQUIVALENT_DEPTH with the values of A and the sand abscissae above.
void PY_EQUIVALENT_DEPTH(const int& PILE, const int& LAYER, const int& ITYPE,
                         const PyEquivDepthArgs& A);
