// The cross sections as the input data file gives them, elastic or nonlinear
// (values as read).
// Reads: none; writes: none. Holds: CROSS_SECTION_INPUT.
#pragma once

#include "base/farray.h"
#include "base/ftext.h"

constexpr int MAX_CROSS_SECTIONS = 100;
// Rebars, strands or values of the third list of one nonlinear section.
constexpr int MAX_SECTION_POINTS = 100;

// Columns of XSEC_ELASTIC: the values at the top of the section; the same
// value at its bottom is in column XSEC_BOTTOM + k.
constexpr int XSEC_DIAMETER = 1;  // equivalent or external diameter
constexpr int XSEC_INNER_DIAMETER = 2;
constexpr int XSEC_OUTER_WIDTH = 3;
constexpr int XSEC_OUTER_DEPTH = 4;
constexpr int XSEC_INNER_WIDTH = 5;
constexpr int XSEC_INNER_DEPTH = 6;
constexpr int XSEC_FLANGE_THICKNESS = 7;
constexpr int XSEC_WEB_THICKNESS = 8;
constexpr int XSEC_SHEAR_MODULUS = 9;
constexpr int XSEC_AREA = 10;
constexpr int XSEC_IZ = 11;
constexpr int XSEC_IY = 12;
constexpr int XSEC_GJ = 14;
constexpr int XSEC_MN = 15;  // nominal moment capacity
constexpr int XSEC_VN = 16;  // nominal shear capacity
constexpr int XSEC_YOUNG_MODULUS = 17;
constexpr int XSEC_BOTTOM = 18;
constexpr int XSEC_AISC_WALL = 37;  // wall thickness of an AISC pipe or HSS

// Columns of XSEC_NL_REAL; the columns not named are read and kept.
constexpr int XSEC_NL_WIDTH = 1;              // external width
constexpr int XSEC_NL_DEPTH = 2;              // external depth
constexpr int XSEC_NL_DIAMETER = 3;           // external (concrete) diameter
constexpr int XSEC_NL_VOID_DIAMETER = 4;      // diameter of the void of a prestressed pile
constexpr int XSEC_NL_CHAMFER = 5;            // corner chamfer of a square prestressed pile
constexpr int XSEC_NL_WEB_THICKNESS = 6;      // web thickness of an I or H section
constexpr int XSEC_NL_FLANGE_THICKNESS = 7;   // flange thickness of an I or H section
constexpr int XSEC_NL_CASING_DIAMETER = 8;    // diameter of the casing of a shaft
constexpr int XSEC_NL_CASING_THICKNESS = 9;   // wall thickness of the casing of a shaft
constexpr int XSEC_NL_STEEL_DIAMETER = 10;    // diameter of a steel pipe
constexpr int XSEC_NL_STEEL_THICKNESS = 11;   // wall thickness of a steel pipe
constexpr int XSEC_NL_CONCRETE_FC = 12;       // concrete strength
constexpr int XSEC_NL_STEEL_MODULUS = 13;     // modulus of the steel (and casing)
constexpr int XSEC_NL_STEEL_FY = 14;          // yield strength of the steel (and casing)
constexpr int XSEC_NL_BAR_AREA = 17;          // area of one rebar
constexpr int XSEC_NL_BAR_DIAMETER = 18;      // diameter of one rebar
constexpr int XSEC_NL_BAR_MODULUS = 20;       // modulus of the rebars
constexpr int XSEC_NL_BAR_FY = 21;            // yield strength of the rebars
constexpr int XSEC_NL_STRAND_AREA = 26;       // area of one strand
constexpr int XSEC_NL_STRAND_DIAMETER = 27;   // diameter of one strand
constexpr int XSEC_NL_STRAND_FU = 29;         // ultimate strength of the strands
constexpr int XSEC_NL_PRESTRESS_FORCE = 30;   // initial prestressing force
// Columns of XSEC_NL_INT; the columns not named are read and kept.
constexpr int XSEC_NL_STEEL_SECTION = 1;   // steel inside a cased shaft: 0 none, 1 pipe, 2 I or H, 3 AISC
constexpr int XSEC_NL_H_SECTION = 2;       // kind 8: non-zero H, 0 I
constexpr int XSEC_NL_AISC_FAMILY = 3;     // AISC family of the steel section
constexpr int XSEC_NL_NUM_REBARS = 9;      // number of rebars
constexpr int XSEC_NL_NUM_STRANDS = 21;    // number of strands
constexpr int XSEC_NL_NUM_LIST3 = 22;      // number of values of the third list
constexpr int XSEC_NL_MPHI_SET_Z = 27;     // moment-curvature set for bending about z
constexpr int XSEC_NL_MPHI_SET_Y = 28;     // moment-curvature set for bending about y
constexpr int XSEC_NL_AISC_NO_DIAMETER = 29;  // non-zero: the AISC steel section has no equivalent diameter

struct CrossSectionInput {
    int NUM_CROSS_SECTIONS = 0;
    FArray<int, MAX_CROSS_SECTIONS> XSEC_NUMBER;  // label of the section, not interpreted
    // Shape of an elastic section: 0 general, 1 circular pipe, 2 rectangular
    // pipe, 3 I, 4 H, 5 AISC.
    FArray<int, MAX_CROSS_SECTIONS> XSEC_SHAPE;
    FArray<int, MAX_CROSS_SECTIONS> XSEC_NONLINEAR;  // 0 elastic, other values nonlinear
    FArray<FText<80>, MAX_CROSS_SECTIONS> XSEC_NAME;
    // Elastic values (columns XSEC_*): 1 to 18 at the top of the section, 19
    // to 36 the same at its bottom (column XSEC_BOTTOM + k), 37 wall thickness
    // of an AISC pipe or HSS.
    // Top set: 1 equivalent or external diameter, 2 internal diameter,
    // 3 external width, 4 external depth, 5 internal width, 6 internal depth,
    // 7 flange thickness, 8 web thickness, 9 shear modulus, 10 area,
    // 11 moment of inertia Iz, 12 Iy, 13 not used, 14 torsional rigidity GJ,
    // 15 nominal moment capacity Mn, 16 nominal shear capacity Vn,
    // 17 Young's modulus, 18 not used.
    FArray<double, MAX_CROSS_SECTIONS, 37> XSEC_ELASTIC;
    FArray<int, MAX_CROSS_SECTIONS> XSEC_TAPERED;  // above 0: bottom values given
    // AISC family: 0 W, 1 M, 2 S, 3 HP, 11 HSS, 12 PIPE.
    FArray<int, MAX_CROSS_SECTIONS> XSEC_AISC_FAMILY;
    FArray<int, MAX_CROSS_SECTIONS> XSEC_ITEM_E2;  // not interpreted
    FArray<int, MAX_CROSS_SECTIONS> XSEC_ITEM_E4;  // non-zero: AISC diameter is external
    FArray<int, MAX_CROSS_SECTIONS> XSEC_ITEM_E5;  // not interpreted
    FArray<FText<80>, MAX_CROSS_SECTIONS> XSEC_AISC_NAME;
    // Kind of a nonlinear section: 1 rectangular concrete, 2 round concrete
    // shaft, 3 shaft with casing, 4 round, 5 square, 6 octagonal prestressed,
    // 7 steel pipe, 8 steel I or H, 9 steel AISC shape, 10 user-defined EI.
    FArray<int, MAX_CROSS_SECTIONS> XSEC_NL_KIND;
    // Dimensions and materials of a nonlinear section (columns XSEC_NL_*): 1 external width,
    // 2 external depth, 3 external (concrete) diameter, 4 void diameter,
    // 5 corner chamfer, 6 web thickness, 7 flange thickness, 8 casing
    // diameter, 9 casing thickness, 10 steel diameter, 11 steel thickness,
    // 12 concrete strength, 13 steel modulus, 14 steel yield strength,
    // 17 area of one bar, 18 bar diameter, 20 bar modulus, 21 bar yield
    // strength, 26 area of one strand, 27 strand diameter, 29 strand ultimate
    // strength, 30 initial prestressing force; the others are kept as read.
    FArray<double, MAX_CROSS_SECTIONS, 35> XSEC_NL_REAL;
    // Integers of a nonlinear section (columns XSEC_NL_*): 1 steel section inside a cased shaft
    // (0 none, 1 pipe, 2 I or H, 3 AISC), 2 non-zero for H and 0 for I
    // (kind 8), 3 AISC family of the steel section, 9 number of rebars,
    // 21 number of strands, 22 values of the third list, 27 and 28
    // moment-curvature sets about z and about y, 29 non-zero when an AISC
    // steel section has no equivalent diameter; the others are kept as read.
    FArray<int, MAX_CROSS_SECTIONS, 32> XSEC_NL_INT;
    FArray<FText<80>, MAX_CROSS_SECTIONS> XSEC_NL_NAME;  // AISC name of the steel section
    // Coordinates (first, second) of rebar k and of strand k.
    FArray<double, MAX_CROSS_SECTIONS, 2, MAX_SECTION_POINTS> XSEC_REBAR_XY;
    FArray<double, MAX_CROSS_SECTIONS, 2, MAX_SECTION_POINTS> XSEC_STRAND_XY;
    // The third value list of a nonlinear section.
    FArray<double, MAX_CROSS_SECTIONS, MAX_SECTION_POINTS> XSEC_NL_LIST3;
};

extern CrossSectionInput& CROSS_SECTION_INPUT;
