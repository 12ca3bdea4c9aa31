// The section table: per section type (the pile property of a pile) its
// sections along the pile, with the stiffness, size and capacity values at
// the top and at the bottom of each section. Built once by the input echo;
// the section lookups read it from many threads afterwards.
// Reads: none; writes: none. Holds: PILE_SECTIONS.
#pragma once

#include "base/farray.h"

// Section types a pile may name (its pile property).
constexpr int SECTION_TYPE_SLOTS = 102;
constexpr int MAX_TYPE_SECTIONS = 20;
// The section starts hold one slot more than the sections of a type: the
// slot after the last section holds the end marker that bounds the last
// section for the next-top search, even for a type with MAX_TYPE_SECTIONS.
constexpr int TYPE_SECTION_SLOTS = MAX_TYPE_SECTIONS + 1;

struct PileSections {
    // Per section type.
    FArray<int, SECTION_TYPE_SLOTS> SECT_COUNT;            // sections n of the type
    FArray<int, SECTION_TYPE_SLOTS> SECT_TYPE_INCREMENTS;  // increments the pile is divided into
    FArray<double, SECTION_TYPE_SLOTS> SECT_TYPE_LENGTH;   // pile length
    FArray<int, SECTION_TYPE_SLOTS> AXIAL_PILE_METHOD;     // 1 driven pile, 2 drilled shaft

    // Per type and section.
    FArray<int, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_XSEC;  // cross-section number
    // Distance from the pile head of the top of section s; (t, n+1) holds the
    // end marker, 1.2 times the pile length.
    FArray<double, SECTION_TYPE_SLOTS, TYPE_SECTION_SLOTS> SECT_FROM;
    // Distance from the pile head of the bottom of section s.
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_TO;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_E_TOP;  // Young's modulus
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_E_BOT;
    // Moment-curvature sets for bending about z and about y; 0 = linear
    // bending stiffness.
    FArray<int, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIZ_SET;
    FArray<int, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIY_SET;

    // Values at the top and at the bottom of each section: diameter, area,
    // moments of inertia, torsional rigidity, nominal moment and shear
    // capacities, flexural rigidities.
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_DIAM_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_DIAM_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_AREA_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_AREA_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_IZ_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_IZ_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_IY_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_IY_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_GJ_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_GJ_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_MN_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_MN_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_VN_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_VN_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIZ_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIZ_BOT;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIY_TOP;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_EIY_BOT;

    // Shape code and section depths for the bending stress. Nothing stores
    // them: they stay 0, so the stress computations take the diameter.
    FArray<int, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_SHAPE;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_DEPTH_Z;
    FArray<double, SECTION_TYPE_SLOTS, MAX_TYPE_SECTIONS> SECT_DEPTH_Y;
};

extern PileSections& PILE_SECTIONS;
