// Derived per-pile storage built from the pile groups.
#pragma once

struct PileGeom {
    int NPILE = 0;  // number of piles; slot NPILE+1 is the embedded cap's pseudo-pile
};

extern PileGeom PILE_GEOM;
