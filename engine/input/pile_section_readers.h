// The readers of sections 6, 7 and 8 of the input data file and the checks
// of the numbers that tie them together; READ_PILE_SECTIONS calls them in
// file order.
// Reads: CROSS_SECTION_INPUT, INPUT_CONTROL_RECORD, INPUT_PLACES, PILE_GROUP_INPUT, PILE_PROPERTY_INPUT; writes: CROSS_SECTION_INPUT, INPUT_PLACES, PILE_GROUP_INPUT, PILE_PROPERTY_INPUT.
#pragma once

// Section 6: the group rows in the layout of the analysis dimension.
void READ_PILE_GROUP_SECTION(int& STATUS);
// Section 7: the pile properties and their sections along the pile.
void READ_PILE_PROPERTY_SECTION(int& STATUS);
// Section 8: the cross sections, elastic or nonlinear.
void READ_CROSS_SECTION_SECTION(int& STATUS);

// Every group row must name a pile property that the input holds (code 46).
void CHECK_GROUP_PROPERTY_NUMBERS(int& STATUS);
// Every section of a pile property must name a cross section that the input
// holds (code 46).
void CHECK_SECTION_CROSS_SECTION_NUMBERS(int& STATUS);
