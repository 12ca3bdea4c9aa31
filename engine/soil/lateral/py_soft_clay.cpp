// Soft clay p-y curves: soft clay (code 1 and every code outside 1..14), soft
// clay with a user J (code 13), modified soft clay with an initial k (code 14).
//
// Not built yet: the layer's stations get a zero modulus and a zero reaction.
#include "soil/lateral/py_generators.h"

void PY_SOFT_CLAY(const int&, const int& LAYER, int&, const int& PILE, const int&,
                  const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                  const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_SOFT_CLAY_USER_J(const int&, const int& LAYER, int&, const int& PILE, const int&,
                         const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                         const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_MOD_SOFT_CLAY_K(const int&, const int& LAYER, int&, const int& PILE, const int&,
                        const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                        const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}
