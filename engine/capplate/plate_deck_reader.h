// Reading of the plate deck (unit PLATE_DECK_FILE) record by record, with the
// position kept for messages: a failure sets the run status and adds detail
// lines for the runtime log that name the deck section, the record within it,
// the line of the deck and what was expected.
//
// Each routine returns true when the read or the check succeeded; on failure
// it sets STATUS and returns false: the caller returns at once.
// Reads: none; writes: none.
#pragma once

#include "base/ftext.h"
#include "fileio/free_input.h"

// Starts the reading of the deck at its beginning (the title line).
void PLATE_DECK_BEGIN();
// Ends the reading; the reader holds nothing of the deck afterwards.
void PLATE_DECK_END();

// Starts a section of the deck: `name` names it in messages ("ELEMENTS");
// the record count of the section starts again from 0.
void PLATE_DECK_SECTION(const char* name);

// Reads the title line: its first 72 characters (code 54 when the deck is empty).
bool PLATE_DECK_TITLE(int& STATUS, FText<72>& title);

// Reads one free-format record into the items (code 54 when the deck ends
// early or a value is not of its kind).
bool PLATE_DECK_RECORD_ITEMS(int& STATUS, const FreeItem* items, int nitems);
template <class... A>
bool PLATE_DECK_RECORD(int& STATUS, A&... a) {
    const FreeItem items[] = {free_item(a)...};
    return PLATE_DECK_RECORD_ITEMS(STATUS, items, int(sizeof...(A)));
}

// Code 54: a number of the record just read (a node, element, material, side
// or DOF number, or a count) must lie in low..high before it is used.
bool PLATE_DECK_CHECK_NUMBER(int& STATUS, const char* what, int value, int low, int high);
// Code 55: a value of the record just read that the plate model cannot use;
// `must` says what it must be ("ABOVE 0").
bool PLATE_DECK_CHECK_VALUE(int& STATUS, const char* what, double value, bool valid, const char* must);
// Code 56: entry `entry` of the named section, a point at plan (x, y), lies
// in no element of the mesh.
bool PLATE_DECK_POINT_OUTSIDE(int& STATUS, const char* section, int entry, double x, double y);
// Code 56: the head of pile PILE at (Y, Z) in cap axes lies outside the cap
// plate, which spans Y_LOW .. Y_HIGH and Z_LOW .. Z_HIGH.
bool PLATE_PILE_OFF_PLATE(int& STATUS, int PILE, double Y, double Z, double Y_LOW, double Y_HIGH, double Z_LOW,
                          double Z_HIGH);

// The listing of a rejected deck: a heading, then every line of the deck not
// yet read, to the plate echo, until its end or a read error.
void PLATE_DECK_LISTING();
