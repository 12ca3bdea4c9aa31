// Sand p-y curves: sand (code 4), API sand (code 8), liquefied sand (code 11).
//
// Not built yet: the layer's stations get a zero modulus and a zero reaction.
#include "soil/lateral/py_generators.h"

void PY_SAND(const int&, const int& LAYER, int&, const int& PILE, const int&,
             const PyStationVector&, PyStationVector& ES, const PyStationVector&,
             const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_API_SAND(const int&, const int& LAYER, int&, const int& PILE, const int&,
                 const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                 const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_LIQUEFIED_SAND(const int&, const int& LAYER, int&, const int& PILE, const int&,
                       const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                       const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}
