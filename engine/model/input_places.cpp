/*
 * Holds the input places and turns one into error detail lines, looking up the section's header
 * text by index.
 */
#include "model/input_places.h"

#include <string>

#include "base/large_block.h"
#include "base/storage_reset.h"
#include "model/run_error_detail.h"

namespace {
// The starting values that are not zero: the header lines, blank.
void blank_headers(InputPlaces& p) { RESET_BLOCK(p.SECTION_HEADER); }
}  // namespace

InputPlaces& INPUT_PLACES{LARGE_BLOCK<InputPlaces>("INPUT_PLACES", blank_headers)};

void ADD_INPUT_PLACE_DETAIL(const InputPlace& PLACE, std::string_view WHAT, std::string_view SECTION) {
    const InputPlaces& p = INPUT_PLACES;
    // Without a file line there is no header or record number to quote, so the caller's SECTION
    // names the table.
    if (PLACE.LINE <= 0) {
        ADD_ERROR_DETAIL("    " + std::string(SECTION) + ", " + std::string(WHAT) + ":");
        return;
    }
    // Both upper bounds keep the index inside SECTION_HEADER, even if NUM_SECTIONS exceeds its
    // capacity; section 0 takes the other branch.
    if (PLACE.SECTION >= 1 && PLACE.SECTION <= p.NUM_SECTIONS && PLACE.SECTION <= MAX_INPUT_SECTIONS) {
        ADD_ERROR_DETAIL("    SECTION: " + std::string(p.SECTION_HEADER(PLACE.SECTION).trimmed()));
    } else {
        ADD_ERROR_DETAIL("    SECTION: TITLE LINES");
    }
    ADD_ERROR_DETAIL("    RECORD " + std::to_string(PLACE.RECORD) + " OF THE SECTION (" + std::string(WHAT) +
                     "), LINE " + std::to_string(PLACE.LINE) + " OF THE FILE");
}
