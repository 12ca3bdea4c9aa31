/*
 * Copies a pile's node springs from the shared pile state to the caller's array; entries past the
 * last node, or all entries when the property number is out of range, keep their values.
 */
#include "pile/copy_pile_node_array.h"

#include <algorithm>

#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/pile_state_arrays.h"

void COPY_PILE_NODE_ARRAY(const int& p, FArray<double, MAX_STATIONS>& VALUES) {
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    if (t < 1 || t > SECTION_TYPE_SLOTS) return;  // no property: no nodes
    const int nodes = std::min(PILE_SECTIONS.SECT_TYPE_INCREMENTS(t) + 1, MAX_STATIONS);
    for (int j = 1; j <= nodes; ++j) VALUES(j) = PILE_STATE_ARRAYS.NODE_SPRING(p, j);
}
