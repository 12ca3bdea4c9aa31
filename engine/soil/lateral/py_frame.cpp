// The p-y evaluation of one pile: the generator of each soil layer's model
// is called for the layer's stations, then the stations above the ground
// surface lose their modulus and the ground offset of the pile is stored.
#include <algorithm>

#include "model/input_control_record.h"
#include "model/pile_geom.h"
#include "model/soil_model_codes.h"
#include "model/soil_profile.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_frame_support.h"
#include "soil/lateral/py_generators.h"
#include "soil/lateral/py_station_cache.h"

namespace {

void call_generator(int code, const int& ITYPE, const int& LAYER, int& STATUS, const int& PILE,
                    const int& MINDEX, const PyStationVector& Y, PyStationVector& ES,
                    const PyStationVector& MOVE1, const PyStationVector& MOVE2,
                    PyStationVector& ESMOVE, PyStationVector& P) {
    switch (code) {
        case SOIL_STIFF_CLAY_FREE_WATER:
            PY_STIFF_CLAY_FREE_WATER(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_STIFF_CLAY_NO_WATER:
            PY_STIFF_CLAY_NO_WATER(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_SAND:
            PY_SAND(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_USER_PY_CURVES:
            PY_USER_CURVES(ITYPE, LAYER, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_VUGGY_LIMESTONE:
            PY_VUGGY_LIMESTONE(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_SILT:
            PY_SILT(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_API_SAND:
            PY_API_SAND(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_WEAK_ROCK:
            PY_WEAK_ROCK(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_STIFF_CLAY_NO_WATER_K:
            PY_STIFF_CLAY_NO_WATER_K(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_LIQUEFIED_SAND:
            PY_LIQUEFIED_SAND(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_ELASTIC_SUBGRADE:
            PY_ELASTIC_SUBGRADE(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_SOFT_CLAY_USER_J:
            PY_SOFT_CLAY_USER_J(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        case SOIL_MOD_SOFT_CLAY_K:
            PY_MOD_SOFT_CLAY_K(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
        default:  // soft clay, and every code outside 1 to 14
            PY_SOFT_CLAY(ITYPE, LAYER, STATUS, PILE, MINDEX, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            break;
    }
}

}  // namespace

void EVAL_PY_CURVES(const int& ITYPE, int& STATUS, const int& PILE, const int& MINDEX,
                    const PyStationVector& Y, PyStationVector& ES, const PyStationVector& MOVE1,
                    const PyStationVector& MOVE2, PyStationVector& ESMOVE, PyStationVector& P) {
    const int p = PILE;
    // The thread keeps its own copy of the pile's words while it evaluates
    // it, and within a pile analysis the stations' prepared curves.
    struct Evaluation {
        Evaluation(int pile, int itype) {
            PY_EVALUATION_BEGIN(pile);
            PY_STATION_CACHE_START(pile, itype);
        }
        ~Evaluation() {
            PY_STATION_CACHE_STOP();
            PY_EVALUATION_END();
        }
    } evaluation(p, ITYPE);
    const int n = PY_STATION_COUNT(p);
    const int tip = n + 1;
    const int flag = INPUT_CONTROL_RECORD.PY_PRINT_FLAG;
    const bool keeps_ground = flag == 0 || flag == 1;
    if (keeps_ground) STORE_PILE_GROUND_OFFSET(p, PY_GROUND_LEVEL(p));

    const int nlayers = std::min(NUM_SOIL_LAYERS, MAX_STATION_LAYERS);
    // In the analysis mode the station set-up lists the tip station also in
    // the layer below the one that holds it (as that layer's only station);
    // such a layer is evaluated only when no layer above has covered the tip,
    // so the tip always gets this pile's values, from the layer that holds it.
    bool tip_covered = false;
    for (int L = 1; L <= nlayers; ++L) {
        const int first = LAYER_STATIONS.FIRST_STATION(p, L);
        const int last = LAYER_STATIONS.LAST_STATION(p, L);
        if (first == 0) continue;
        if (flag == 0 && first == tip && last == tip && tip_covered) continue;
        const int itype = ITYPE;
        const int layer = L;
        call_generator(SOIL_MODEL_CODE(L), itype, layer, STATUS, p, MINDEX, Y, ES, MOVE1, MOVE2,
                       ESMOVE, P);
        if (first <= tip && last >= tip) tip_covered = true;
    }
    if (STATUS_SET(STATUS)) return;

    const double g = keeps_ground ? PY_GROUND_LEVEL(p) : LOAD_PILE_GROUND_OFFSET(p);
    for (int i = 1; i <= tip; ++i) {
        if (g > STATION_DEPTH(p, i)) ES(i) = 0.0;
    }
    STORE_PILE_GROUND_OFFSET(p, g - STATION_DEPTH(p, 1));
}
