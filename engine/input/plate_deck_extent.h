// The flexible cap's extent against the plate deck that carries it: the
// deck writes the mesh nodes' coordinates in fields of 12 characters with 4
// decimals, which hold -999999.9999 to 9999999.9999 (inches, or metres in
// SI), so a cap or an offset that puts a node beyond them is refused before
// any deck is written.
// Reads: CAP_DIMENSIONS, CAP_PLATE_INPUT, UNIT_LABELS; writes: none.
#pragma once

// The smallest and the largest value a node coordinate's field of the plate
// deck holds.
constexpr double PLATE_DECK_COORD_LOWEST = -999999.9999;
constexpr double PLATE_DECK_COORD_HIGHEST = 9999999.9999;

// The largest cap length (along Y) whose mesh nodes the deck holds with the
// plate offset X0, both in the deck's unit (inches, or metres in SI): the
// nodes go from X0 - L/2 to X0 + L/2. Below 0 when no length fits.
double PLATE_DECK_LARGEST_CAP_LENGTH(double X0);
// The same for the cap width (along Z) with the offset Y0: the nodes go from
// -Y0 - W/2 to -Y0 + W/2.
double PLATE_DECK_LARGEST_CAP_WIDTH(double Y0);

// Code 46 when the cap record's length or width, with the plate record's
// offsets, puts a node of the mesh beyond the deck's fields; the message
// names the value and the largest the deck holds. For the plate record of a
// three-dimensional model, once it is read.
bool INPUT_CHECK_PLATE_DECK_EXTENT(int& STATUS);
