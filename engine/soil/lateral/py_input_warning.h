// The warning block of a p-y model whose soil data make its law impossible
// (a zero friction angle or rock strength): written to two units in turn,
// each block whole under its unit's lock, so that the blocks of several pile
// threads never interleave.
// Reads: none; writes: none.
#pragma once

#include <mutex>
#include <string_view>

#include "fileio/units.h"

inline void PY_INPUT_WARNING(int first_unit, int second_unit, std::string_view layout) {
    for (const int unit : {first_unit, second_unit}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, layout);
    }
}
