// The node springs handed to the pseudo-pile and the 2D estimation: exactly
// the pile's n + 1 nodes, in order, nothing past them.
#include <gtest/gtest.h>

#include "base/storage_reset.h"
#include "model/pile_geom.h"
#include "model/pile_sections.h"
#include "model/pile_state_arrays.h"
#include "pile/copy_pile_node_array.h"

TEST(CopyPileNodeArray, CopiesTheNodesOfThePileOnly) {
    RESET_ALL_STORAGE();
    PILE_GEOM.NPILE = 2;
    PILE_GEOM.PILE_PROPERTY(1) = 1;
    PILE_GEOM.PILE_PROPERTY(2) = 2;
    PILE_SECTIONS.SECT_TYPE_INCREMENTS(1) = 4;
    PILE_SECTIONS.SECT_TYPE_INCREMENTS(2) = 106;  // the largest pile: all 107 slots
    for (int j = 1; j <= MAX_STATIONS; ++j) {
        PILE_STATE_ARRAYS.NODE_SPRING(1, j) = 10.0 + j;
        PILE_STATE_ARRAYS.NODE_SPRING(2, j) = 1000.0 + j;
    }
    FArray<double, MAX_STATIONS> v;
    for (int j = 1; j <= MAX_STATIONS; ++j) v(j) = -1.0;
    COPY_PILE_NODE_ARRAY(1, v);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(v(j), 10.0 + j) << j;
    EXPECT_EQ(v(6), -1.0);  // beyond the tip node: untouched
    COPY_PILE_NODE_ARRAY(2, v);
    EXPECT_EQ(v(1), 1001.0);
    EXPECT_EQ(v(MAX_STATIONS), 1000.0 + MAX_STATIONS);
    RESET_ALL_STORAGE();
}
