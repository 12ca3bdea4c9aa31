// The soil layers of the input become the soil model of the run: the layer
// count, codes and depth ranges, and the depth profiles with one point at the
// top and one at the bottom of each layer. The profile keeps the input values
// (zeros included) of the soil values the layer's model uses and holds 0 for
// the others, so that a lookup never sees a value the model does not define.
#include "model/soil_profile.h"

#include "base/numeric.h"
#include "echo/echo_steps.h"
#include "model/numeric_constants.h"
#include "model/soil_layer_input.h"
#include "model/soil_model_codes.h"

namespace {

// Which of values 2 to 7 of a layer row the layer's soil model keeps.
struct KeptValues {
    bool strength, phi, k, rock_modulus, e50, j;
};

KeptValues kept_values(int code) {
    switch (code) {
        case SOIL_SOFT_CLAY:
        case SOIL_STIFF_CLAY_NO_WATER:
            return {true, false, false, false, true, false};
        case SOIL_STIFF_CLAY_FREE_WATER:
        case SOIL_STIFF_CLAY_NO_WATER_K:
            return {true, false, true, false, true, false};
        case SOIL_SAND:
        case SOIL_API_SAND:
            return {false, true, true, false, false, false};
        case SOIL_USER_PY_CURVES:
        case SOIL_LIQUEFIED_SAND:
            return {false, false, false, false, false, false};
        case SOIL_VUGGY_LIMESTONE:  // e50 fixed below
            return {true, false, false, false, false, false};
        case SOIL_SILT:
            return {true, true, true, false, true, false};
        case SOIL_WEAK_ROCK:
            return {true, false, false, true, true, true};
        case SOIL_SOFT_CLAY_USER_J:
            return {true, false, false, false, true, true};
        case SOIL_MOD_SOFT_CLAY_K:
            return {true, false, true, false, true, true};
        default:  // the elastic subgrade, and any code outside 1 to 14
            return {true, true, true, true, true, true};
    }
}

// e50 of a vuggy limestone, whatever the input gives.
constexpr double VUGGY_LIMESTONE_E50 = sp(0.0005f);

}  // namespace

void BUILD_SOIL_PROFILE() {
    const SoilLayerInput& in = SOIL_LAYER_INPUT;
    SoilProfile& prof = SOIL_PROFILE;
    // The reader never stores more layers than its array holds; the bound
    // keeps every index inside the storage whatever the count says.
    int n = in.NUM_SOIL_LAYERS_IN;
    if (n < 0) n = 0;
    if (n > MAX_SOIL_LAYERS_IN) n = MAX_SOIL_LAYERS_IN;

    NUM_SOIL_LAYERS = n;
    for (int L = 1; L <= n; ++L) {
        SOIL_MODEL_CODE(L) = in.LAYER_SOIL_MODEL(L);
        LAYER_TOP_DEPTH(L) = in.LAYER_DATA(L, LAYER_TOP_COLUMN);
        LAYER_BOTTOM_DEPTH(L) = in.LAYER_DATA(L, LAYER_BOTTOM_COLUMN);
    }
    prof.PROFILE_NPOINTS = 2 * n;
    prof.PROFILE_NPOINTS_UW = 2 * n;

    for (int L = 1; L <= n; ++L) {
        const int code = in.LAYER_SOIL_MODEL(L);
        const KeptValues keep = kept_values(code);
        for (int r = 1; r <= 2; ++r) {
            const int i = 2 * L - 2 + r;
            auto value = [&](int k) { return in.LAYER_DATA(L, layer_value_column(r, k)); };
            const double depth = in.LAYER_DATA(L, r);  // the top, then the bottom
            prof.PROFILE_DEPTH(i) = depth;
            prof.PROFILE_DEPTH_UW(i) = depth;
            prof.PROFILE_GAMMA(i) = value(LAYER_VALUE_GAMMA);
            prof.PROFILE_SIDE_MAX(i) = value(LAYER_VALUE_SIDE_MAX);
            prof.PROFILE_TIP_MAX(i) = value(LAYER_VALUE_TIP_MAX);
            prof.PROFILE_STRENGTH(i) = keep.strength ? value(LAYER_VALUE_STRENGTH) : 0.0;
            prof.PROFILE_PHI(i) = keep.phi ? value(LAYER_VALUE_PHI) * NUMERIC_CONSTANTS.PI / 180.0 : 0.0;
            prof.PROFILE_K(i) = keep.k ? value(LAYER_VALUE_K) : 0.0;
            prof.PROFILE_ROCK_MODULUS(i) = keep.rock_modulus ? value(LAYER_VALUE_ROCK_MODULUS) : 0.0;
            prof.PROFILE_E50(i) = code == SOIL_VUGGY_LIMESTONE ? VUGGY_LIMESTONE_E50
                                  : keep.e50                   ? value(LAYER_VALUE_E50)
                                                               : 0.0;
            prof.PROFILE_J(i) = keep.j ? value(LAYER_VALUE_J) : 0.0;
        }
    }
}
