// The pile properties as the input data file gives them: length, type,
// increments and the sections along the pile (values as read).
// Reads: none; writes: none. Holds: PILE_PROPERTY_INPUT.
#pragma once

#include "base/farray.h"

constexpr int MAX_PILE_PROPS = 50;
constexpr int MAX_PROP_SECTIONS = 20;
// The section arrays hold one slot more than the sections of a property, so
// that the end marker after the last section always has a slot, even for a
// property with MAX_PROP_SECTIONS sections.
constexpr int PROP_SECT_SLOTS = MAX_PROP_SECTIONS + 1;
// Increments a pile may be divided into.
constexpr int MAX_PROP_INCREMENTS = 100;

struct PilePropertyInput {
    int NUM_PILE_PROPS = 0;
    FArray<int, MAX_PILE_PROPS> PROP_ITEM_1;     // label of the property, not interpreted
    FArray<int, MAX_PILE_PROPS> PROP_NSECT;      // sections along the pile
    FArray<int, MAX_PILE_PROPS> PROP_NINC;       // increments the pile is divided into
    FArray<double, MAX_PILE_PROPS> PROP_LENGTH;  // pile length
    FArray<int, MAX_PILE_PROPS> PROP_PILE_TYPE;  // 1 driven pile, 2 drilled shaft
    // Start of section j along the pile; column 0 is 0.0.
    FArrayX<double, Ext<1, MAX_PILE_PROPS>, Ext<0, PROP_SECT_SLOTS>> PROP_SECT_FROM;
    // End of section j.
    FArray<double, MAX_PILE_PROPS, PROP_SECT_SLOTS> PROP_SECT_TO;
    // Cross-section number of section j.
    FArray<int, MAX_PILE_PROPS, MAX_PROP_SECTIONS> PROP_SECT_XSEC;
};

extern PilePropertyInput PILE_PROPERTY_INPUT;
