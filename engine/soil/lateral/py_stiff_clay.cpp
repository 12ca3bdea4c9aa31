// Stiff clay p-y curves: with free water (code 2), without free water
// (code 3), without free water with an initial k (code 10).
//
// Not built yet: the layer's stations get a zero modulus and a zero reaction.
#include "soil/lateral/py_generators.h"

void PY_STIFF_CLAY_FREE_WATER(const int&, const int& LAYER, int&, const int& PILE, const int&,
                              const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                              const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_STIFF_CLAY_NO_WATER(const int&, const int& LAYER, int&, const int& PILE, const int&,
                            const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                            const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_STIFF_CLAY_NO_WATER_K(const int&, const int& LAYER, int&, const int& PILE, const int&,
                              const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                              const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}
