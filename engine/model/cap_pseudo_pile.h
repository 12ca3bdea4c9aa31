// The embedded pile cap analysed as a pseudo-pile in slot NPILE+1 of the
// per-pile storage.
// Reads: none; writes: none. Holds: CAP_PSEUDO_PILE.
#pragma once

struct CapPseudoPile {
    double CAP_PILE_HEAD_X = 0.0;  // head coordinate: the top of the cap
    double CAP_PILE_LENGTH = 0.0;  // the cap thickness
    double CAP_PILE_WIDTH = 0.0;   // the cap width used by the analysis
};

extern CapPseudoPile CAP_PSEUDO_PILE;
