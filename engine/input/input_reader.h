// Reading of the input data file (unit 15) section by section, with the
// position kept for messages: every failure stops the run with a status code
// and detail lines that name the section (its header line as read), the record
// within the section, the line of the file and what was expected.
//
// Each routine returns true when the read or the check succeeded; on failure
// it sets STATUS (42 to 46) and returns false: the caller returns at once.
// Reads: INPUT_PLACES; writes: INPUT_PLACES.
#pragma once

#include <string>
#include <string_view>

#include "base/ftext.h"
#include "fileio/free_input.h"
#include "model/input_places.h"

// Text of the input file as a message or the runtime log shows it: a byte
// that is not a printable ASCII character (a control character, a byte of a
// binary file) becomes \xHH, so that no raw byte reaches a terminal.
std::string INPUT_PRINTABLE(std::string_view text);

// Starts the reading of the input data file at its beginning; the position
// is "the title lines" until the first section header.
void INPUT_BEGIN();

// Reads a section header line (80 characters, not interpreted), echoes it to
// the runtime log as (5X,'READING ',A80) and starts the record count of the
// section. SECTION names the section expected, by its number in file order,
// and why it is there ("SECTION 6, PILE GROUPS (ALWAYS PRESENT)"), for the
// message of a file that ends before it. A header line that reads entirely
// as numbers is most likely a data line (a count of the section before it
// one too small), and one that reads as the name of a later section of the
// file most likely follows a missing section: a failure afterwards says so.
bool INPUT_SECTION_HEADER(int& STATUS, const char* SECTION);

// Reads a whole line as a text of N characters (titles, names of loadings).
bool INPUT_TEXT_LINE(int& STATUS, const char* what, char* text, int width);
template <int N>
bool INPUT_TEXT_LINE(int& STATUS, const char* what, FText<N>& text) {
    return INPUT_TEXT_LINE(STATUS, what, text.data(), N);
}

// The magnitudes a real of the input may have (zero aside): the analysis
// multiplies and divides input values by each other, and every value inside
// this window keeps its products, quotients and powers finite.
constexpr double INPUT_REAL_LARGEST = 1.0e15;
constexpr double INPUT_REAL_SMALLEST = 1.0e-30;

// Reads one free-format record into the items; a real outside the window
// above, or of a sign that the quantity stored there cannot take (the table
// of input/input_value_rules.cpp), stops the run with code 46. `what` names the record in
// messages ("CONTROL RECORD", "CONCENTRATED LOAD 3 OF LOAD CASE 2"). A decimal
// comma, and numbers after the record's last value on its line, are named by
// a warning line in the runtime log and the echo.
bool INPUT_RECORD_ITEMS(int& STATUS, const char* what, const FreeItem* items, int nitems);
template <class... A>
bool INPUT_RECORD(int& STATUS, const char* what, A&... a) {
    const FreeItem items[] = {free_item(a)...};
    return INPUT_RECORD_ITEMS(STATUS, what, items, int(sizeof...(A)));
}

// Once the last section is read: the file is read no further, so a line
// after it that holds anything but blanks is named by a warning line in the
// runtime log and the echo (its line number and text). The run goes on.
void INPUT_WARN_TRAILING_LINES();

// Code 44: a count must lie in 0..limit (it sizes the records that follow and
// the arrays they are stored in), checked before anything is stored with it.
bool INPUT_CHECK_COUNT(int& STATUS, const char* what, int value, int limit);
// Code 44 with a lower bound other than 0 (a count that must be at least 1).
bool INPUT_CHECK_RANGE(int& STATUS, const char* what, int value, int low, int limit);
// Code 45: an option code outside its values; `allowed` says which are valid
// ("2 OR 3").
bool INPUT_CHECK_OPTION(int& STATUS, const char* what, int value, bool valid, const char* allowed);
// Code 46: a value that cannot make sense; `why` says what is wrong.
bool INPUT_CHECK_VALUE(int& STATUS, const char* what, bool valid, const char* why);
// A check made elsewhere: CODE 0 passes, any other code (45 or 46) stops the
// reading with that status and the message "what: why".
bool INPUT_CHECK_FAULT(int& STATUS, const char* what, int CODE, const char* why);

// The place of value k (1-based) of the record read last: its section, the
// record's number within it and the line on which the value stands. Kept for
// a check made once a later table is read (INPUT_PLACES).
InputPlace INPUT_VALUE_PLACE(int k);
// Code 46 for a value checked after its record was read: the message names
// PLACE, where the value stands, and the record by `what`; `why` names the
// value and says what is wrong.
bool INPUT_CHECK_VALUE_AT(int& STATUS, const InputPlace& PLACE, const char* what, bool valid, const char* why);

// Formats a record name with numbers, for `what` ("LOAD CASE %d"); the text
// lives until the next call.
const char* INPUT_WHAT(const char* fmt, int a = 0, int b = 0, int c = 0);
