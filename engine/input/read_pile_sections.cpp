// Sections 6 to 8 of the input data file: pile groups, pile properties and
// cross sections. A group row names its property and a property's section
// names its cross section; each reference is checked once the table it
// points into has been read.
#include "input/input_sections.h"
#include "input/pile_section_readers.h"

void READ_PILE_SECTIONS(int& STATUS) {
    READ_PILE_GROUP_SECTION(STATUS);
    if (STATUS != 0) return;
    READ_PILE_PROPERTY_SECTION(STATUS);
    if (STATUS != 0) return;
    CHECK_GROUP_PROPERTY_NUMBERS(STATUS);
    if (STATUS != 0) return;
    READ_CROSS_SECTION_SECTION(STATUS);
    if (STATUS != 0) return;
    CHECK_SECTION_CROSS_SECTION_NUMBERS(STATUS);
}
