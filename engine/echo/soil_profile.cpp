// The soil layers of the input become the soil model of the run: the layer
// count, codes and depth ranges, and the depth profiles with one point at the
// top and one at the bottom of each layer. The profile keeps the input values
// (zeros included) of the soil values the layer's model uses and holds 0 for
// the others, so that a lookup never sees a value the model does not define.
#include "base/numeric.h"
#include "echo/echo_steps.h"
#include "model/numeric_constants.h"
#include "model/soil_layer_input.h"
#include "model/soil_profile.h"

namespace {

// Which of values 2 to 7 of a layer row the layer's soil model keeps.
struct KeptValues {
    bool strength, phi, k, rock_modulus, e50, j;
};

KeptValues kept_values(int code) {
    switch (code) {
        case 1:  // soft clay
        case 3:  // stiff clay without free water
            return {true, false, false, false, true, false};
        case 2:   // stiff clay with free water
        case 10:  // stiff clay without free water, with initial k
            return {true, false, true, false, true, false};
        case 4:  // sand
        case 8:  // sand by the API criteria
            return {false, true, true, false, false, false};
        case 5:   // user p-y curves
        case 11:  // liquefied sand
            return {false, false, false, false, false, false};
        case 6:  // vuggy limestone: e50 fixed below
            return {true, false, false, false, false, false};
        case 7:  // silt
            return {true, true, true, false, true, false};
        case 9:  // weak rock
            return {true, false, false, true, true, true};
        case 13:  // soft clay with user J
            return {true, false, false, false, true, true};
        case 14:  // modified soft clay with initial k
            return {true, false, true, false, true, true};
        default:  // 12, elastic subgrade, and any code outside 1..14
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
        LAYER_TOP_DEPTH(L) = in.LAYER_DATA(L, 1);
        LAYER_BOTTOM_DEPTH(L) = in.LAYER_DATA(L, 2);
    }
    prof.PROFILE_NPOINTS = 2 * n;
    prof.PROFILE_NPOINTS_UW = 2 * n;

    for (int L = 1; L <= n; ++L) {
        const int code = in.LAYER_SOIL_MODEL(L);
        const KeptValues keep = kept_values(code);
        for (int r = 1; r <= 2; ++r) {
            const int i = 2 * L - 2 + r;
            auto value = [&](int k) { return in.LAYER_DATA(L, layer_value_column(r, k)); };
            const double depth = in.LAYER_DATA(L, r);
            prof.PROFILE_DEPTH(i) = depth;
            prof.PROFILE_DEPTH_UW(i) = depth;
            prof.PROFILE_GAMMA(i) = value(1);
            prof.PROFILE_SIDE_MAX(i) = value(8);
            prof.PROFILE_TIP_MAX(i) = value(9);
            prof.PROFILE_STRENGTH(i) = keep.strength ? value(2) : 0.0;
            prof.PROFILE_PHI(i) = keep.phi ? value(3) * NUMERIC_CONSTANTS.PI / 180.0 : 0.0;
            prof.PROFILE_K(i) = keep.k ? value(4) : 0.0;
            prof.PROFILE_ROCK_MODULUS(i) = keep.rock_modulus ? value(5) : 0.0;
            prof.PROFILE_E50(i) = code == 6 ? VUGGY_LIMESTONE_E50 : keep.e50 ? value(6) : 0.0;
            prof.PROFILE_J(i) = keep.j ? value(7) : 0.0;
        }
    }
}
