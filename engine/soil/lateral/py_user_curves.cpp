// p-y curves interpolated between the user's curves of the pile's curve set
// (code 5).
//
// Not built yet: the layer's stations get a zero modulus and a zero reaction.
#include "soil/lateral/py_generators.h"

void PY_USER_CURVES(const int&, const int& LAYER, const int& PILE, const int&,
                    const PyStationVector&, PyStationVector& ES, const PyStationVector&,
                    const PyStationVector&, PyStationVector& ESMOVE, PyStationVector& P) {
    PY_CLEAR_LAYER_STATIONS(PILE, LAYER, ES, ESMOVE, P);
}
