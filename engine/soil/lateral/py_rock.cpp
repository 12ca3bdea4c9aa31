// Rock p-y curves: vuggy limestone (code 6), weak rock (code 9).
//
// Not built yet: the layer's stations get a zero modulus and a zero reaction.
#include "soil/lateral/py_generators.h"

void PY_VUGGY_LIMESTONE(const int&, const int& LAYER, int&, const int& PILE, const int&,
                        const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                        const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}

void PY_WEAK_ROCK(const int&, const int& LAYER, int&, const int& PILE, const int&,
                  const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                  const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}
