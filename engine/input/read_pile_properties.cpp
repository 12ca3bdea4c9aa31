// Section 7 of the input data file: the pile properties, each with its length,
// type, increments and the sections along the pile.
#include <cstdio>

#include "input/input_reader.h"
#include "input/pile_section_readers.h"
#include "model/cross_section_input.h"
#include "model/input_places.h"
#include "model/pile_property_input.h"

namespace {

// Reads property i: its label and section count, its increments, length and
// type, then one record per section.
void read_property(int& STATUS, int i) {
    PilePropertyInput& P = PILE_PROPERTY_INPUT;
    int nsect = P.PROP_NSECT(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("LABEL AND SECTION COUNT OF PILE PROPERTY %d", i), P.PROP_ITEM_1(i), nsect))
        return;
    const char* count_what = INPUT_WHAT("NUMBER OF SECTIONS OF PILE PROPERTY %d", i);
    // More sections than the storage holds (or a negative count) is a count
    // error; none at all is a pile without a section, which the lookups along
    // the pile cannot use.
    if (nsect < 0 || nsect > MAX_PROP_SECTIONS) {
        INPUT_CHECK_RANGE(STATUS, count_what, nsect, 1, MAX_PROP_SECTIONS);
        return;
    }
    if (!INPUT_CHECK_VALUE(STATUS, count_what, nsect >= 1, "A PILE PROPERTY NEEDS AT LEAST ONE SECTION")) return;
    P.PROP_NSECT(i) = nsect;

    int ninc = P.PROP_NINC(i);
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("INCREMENTS, LENGTH AND TYPE OF PILE PROPERTY %d", i), ninc, P.PROP_LENGTH(i),
                      P.PROP_PILE_TYPE(i)))
        return;
    // The increments divide the pile into its stations: none is no pile, and
    // more than the station arrays hold cannot be analysed.
    if (ninc < 1 || ninc > MAX_PROP_INCREMENTS) {
        char why[120];
        std::snprintf(why, sizeof why, "THE NUMBER IS %d; IT MUST BE FROM 1 TO %d", ninc, MAX_PROP_INCREMENTS);
        INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("INCREMENTS OF PILE PROPERTY %d", i), false, why);
        return;
    }
    P.PROP_NINC(i) = ninc;
    // The length divided by the increments is the station spacing, which the
    // pile analyses divide by: a pile without length cannot be analysed.
    if (!INPUT_CHECK_VALUE(STATUS, INPUT_WHAT("LENGTH OF PILE PROPERTY %d", i), P.PROP_LENGTH(i) > 0.0,
                           "THE PILE MUST HAVE A LENGTH ABOVE 0"))
        return;

    P.PROP_SECT_FROM(i, 0) = 0.0;
    for (int j = 1; j <= nsect; ++j) {
        const char* what = INPUT_WHAT("SECTION %d OF PILE PROPERTY %d", j, i);
        if (!INPUT_RECORD(STATUS, what, P.PROP_SECT_FROM(i, j), P.PROP_SECT_TO(i, j), P.PROP_SECT_XSEC(i, j))) return;
        INPUT_PLACES.PROPERTY_SECTION(i, j) = INPUT_VALUE_PLACE(3);
        // Values along a section are interpolated over its length.
        if (!INPUT_CHECK_VALUE(STATUS, what, P.PROP_SECT_FROM(i, j) != P.PROP_SECT_TO(i, j),
                               "THE SECTION HAS ZERO LENGTH (FROM = TO)"))
            return;
    }
}

}  // namespace

void READ_PILE_PROPERTY_SECTION(int& STATUS) {
    PilePropertyInput& P = PILE_PROPERTY_INPUT;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 7, PILE PROPERTIES (ALWAYS PRESENT)")) return;
    int nprops = P.NUM_PILE_PROPS;
    if (!INPUT_RECORD(STATUS, "NUMBER OF PILE PROPERTIES", nprops)) return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF PILE PROPERTIES", nprops, MAX_PILE_PROPS)) return;
    P.NUM_PILE_PROPS = nprops;
    for (int i = 1; i <= nprops; ++i) {
        read_property(STATUS, i);
        if (STATUS != 0) return;
    }
}

void CHECK_SECTION_CROSS_SECTION_NUMBERS(int& STATUS) {
    const PilePropertyInput& P = PILE_PROPERTY_INPUT;
    const int nxsec = CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS;
    for (int i = 1; i <= P.NUM_PILE_PROPS; ++i) {
        for (int j = 1; j <= P.PROP_NSECT(i); ++j) {
            const int x = P.PROP_SECT_XSEC(i, j);
            if (x >= 1 && x <= nxsec) continue;
            // Checked once the cross sections are read: the message names the
            // section and the place of its value.
            char why[200];
            if (nxsec > 0) {
                std::snprintf(why, sizeof why,
                              "SECTION %d OF PILE PROPERTY %d: ITS CROSS SECTION IS %d; IT MUST BE FROM 1 TO %d (THE "
                              "NUMBER OF CROSS SECTIONS)",
                              j, i, x, nxsec);
            } else {
                std::snprintf(why, sizeof why,
                              "SECTION %d OF PILE PROPERTY %d: ITS CROSS SECTION IS %d, BUT THERE ARE NO CROSS "
                              "SECTIONS",
                              j, i, x);
            }
            INPUT_CHECK_VALUE_AT(STATUS, INPUT_PLACES.PROPERTY_SECTION(i, j),
                                 INPUT_WHAT("SECTION %d OF PILE PROPERTY %d", j, i), false, why);
            return;
        }
    }
}
