// Where the input data file gives the values that name an entry of another
// table (a group row's pile property, a pile section's cross section, a
// distributed-load entry's sets, a group row's curves) and the records of
// the cross sections that the pile checks read: such a value is checked only
// once the table it names is read, or when the piles are built from it, and
// the message then names the place where the value itself stands.
// Reads: INPUT_PLACES; writes: none. Holds: INPUT_PLACES.
#pragma once

#include <string_view>

#include "base/farray.h"
#include "base/ftext.h"
#include "model/cross_section_input.h"
#include "model/load_case_table.h"
#include "model/pile_group_input.h"
#include "model/pile_property_input.h"

// A record of the input data file: the section it belongs to (the index of
// its header line in SECTION_HEADER, 0 for the title lines), its number
// within the section and the line of the file on which it begins. LINE 0:
// not read from a file.
struct InputPlace {
    int SECTION = 0;
    int RECORD = 0;
    int LINE = 0;
};

// Header lines a file may hold (sections 1 to 20), with room to spare.
constexpr int MAX_INPUT_SECTIONS = 24;
// The records of a cross section that hold its dimensions and its moduli.
constexpr int XSEC_PLACE_TOP_DIMENSIONS = 1;
constexpr int XSEC_PLACE_TOP_MATERIALS = 2;
constexpr int XSEC_PLACE_BOTTOM_DIMENSIONS = 3;
constexpr int XSEC_PLACE_BOTTOM_MATERIALS = 4;

struct InputPlaces {
    // The header lines read so far, as the messages show them (bytes that
    // are not printable escaped), in file order.
    int NUM_SECTIONS = 0;
    FArray<FText<320>, MAX_INPUT_SECTIONS> SECTION_HEADER;
    // Each of the integers of each group row (pile property and curves).
    FArray<InputPlace, MAX_GROUP_ROWS, 10> GROUP_ROW;
    // Each section of each pile property (its cross section).
    FArray<InputPlace, MAX_PILE_PROPS, MAX_PROP_SECTIONS> PROPERTY_SECTION;
    // Each distributed-load entry of each load case: 1 its set along Y, 2
    // its set along Z.
    FArray<InputPlace, MAX_LOAD_CASES, MAX_DIST_ENTRIES, 2> DIST_ENTRY;
    // The records XSEC_PLACE_* of each cross section.
    FArray<InputPlace, MAX_CROSS_SECTIONS, 4> CROSS_SECTION;
};

extern InputPlaces& INPUT_PLACES;

// The two detail lines of an input error that say where the record stands:
// "SECTION: <header line>" and "RECORD r OF THE SECTION (<what>), LINE l OF
// THE FILE". A place not read from a file gives the first line only, naming
// the section by `section`, the table the checks knows it by.
void ADD_INPUT_PLACE_DETAIL(const InputPlace& PLACE, std::string_view WHAT, std::string_view SECTION);
