/*
 * Reads the plate deck through one free-format reader, made at the first read and held with the
 * section name and record count in shared state. The caller begins the deck, names each section
 * before its records, and ends it when done. Title and record reads raise the count before they
 * try the read, so a message points at the record that failed. The number and value checks run
 * after the read and report that same position. A failure sets the status, adds detail lines and
 * returns false, which lets callers chain the calls and leave at once.
 */
#include "capplate/plate_deck_reader.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/input_reader.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "zorva.h"

namespace {

// One deck is read at a time. The section is kept as a pointer, not a copy, so the name handed in
// must outlive its use in messages; string literals do.
struct PlateDeckState {
    std::unique_ptr<FreeRecordReader> reader;
    const char* section = "TITLE";
    int record = 0;  // records read in the current section
};

PlateDeckState g_deck;

void forget_deck() {
    g_deck.reader.reset();
    g_deck.section = "TITLE";
    g_deck.record = 0;
}

// A new run starts with no deck: a reader left from an earlier run would
// read from a unit that has been closed since.
const bool registered = REGISTER_STORAGE_RESET(forget_deck);

// Makes the reader on demand. The result is null while the unit has no line source, and the read
// routines treat that as the end of the deck; the next call tries again.
FreeRecordReader* reader() {
    if (!g_deck.reader) {
        if (LineSource* src = UNIT_LINE_SOURCE(PLATE_DECK_FILE)) g_deck.reader = std::make_unique<FreeRecordReader>(*src);
    }
    return g_deck.reader.get();
}

// Looks at the held reader directly, so that writing a message never creates one; 0 stands for no
// reader.
int line_number() { return g_deck.reader ? g_deck.reader->line_number() : 0; }

// The detail lines common to every deck error: where it happened.
void add_position() {
    ADD_ERROR_DETAIL(std::string("    PLATE DECK, SECTION: ") + g_deck.section);
    ADD_ERROR_DETAIL("    RECORD " + std::to_string(g_deck.record) + " OF THE SECTION, LINE " +
                     std::to_string(line_number()) + " OF THE DECK");
}

// The false result is constant, so a caller can set the status, write the detail and leave in one
// return statement. STATUS is overwritten, whatever it held.
bool fail(int& STATUS, int code, const std::string& detail) {
    STATUS = code;
    add_position();
    ADD_ERROR_DETAIL("    " + detail);
    return false;
}

// A deck cut short by a read that failed (no memory for a line, an error of
// the device) is named as such, not as a malformed deck.
bool read_failed(int& STATUS, ReadStatus st) {
    // Must come first: once the failed read has been named, going on to fail() would replace that
    // status with the malformed-deck one.
    if (NAME_FAILED_READ(STATUS, PLATE_DECK_FILE)) return false;
    FreeRecordReader* r = reader();
    std::string expected = r ? r->expected() : "a record";
    // The cast keeps toupper defined for characters above 127, which are negative where char is
    // signed.
    for (char& ch : expected) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (st == ReadStatus::END_OF_FILE || !r) {
        return fail(STATUS, ZORVA_STATUS_PLATE_DECK_UNREADABLE, "THE DECK ENDS WHERE " + expected + " WAS EXPECTED");
    }
    // Only the first 60 characters of the offending text are quoted, which bounds the length of
    // the log line.
    return fail(STATUS, ZORVA_STATUS_PLATE_DECK_UNREADABLE,
                "EXPECTED " + expected + ", FOUND \"" + INPUT_PRINTABLE(r->bad_text().substr(0, 60)) + "\"");
}

// Six significant digits: 1234567 gives 1.23457E+06 and 0.25 gives 0.25. The longest result is far
// below the 40 characters of the buffer.
std::string number_text(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.6G", v);
    return buf;
}

}  // namespace

void PLATE_DECK_BEGIN() { forget_deck(); }

void PLATE_DECK_END() { forget_deck(); }

void PLATE_DECK_SECTION(const char* name) {
    g_deck.section = name;
    g_deck.record = 0;
}

// Does not go through read_failed(): a title is plain text with no expected kind to name, so the
// message speaks of the deck's end only.
bool PLATE_DECK_TITLE(int& STATUS, FText<72>& title) {
    FreeRecordReader* r = reader();
    ++g_deck.record;
    const ReadStatus st = r ? r->read_text(title) : ReadStatus::END_OF_FILE;
    if (st != ReadStatus::OK) {
        if (NAME_FAILED_READ(STATUS, PLATE_DECK_FILE)) return false;
        return fail(STATUS, ZORVA_STATUS_PLATE_DECK_UNREADABLE, "THE DECK ENDS WHERE ITS TITLE LINE WAS EXPECTED");
    }
    return true;
}

bool PLATE_DECK_RECORD_ITEMS(int& STATUS, const FreeItem* items, int nitems) {
    FreeRecordReader* r = reader();
    ++g_deck.record;
    const ReadStatus st = r ? r->read_record(items, nitems) : ReadStatus::END_OF_FILE;
    if (st != ReadStatus::OK) return read_failed(STATUS, st);
    return true;
}

// Both bounds are allowed values: with low 1 and high 9, the values 1 and 9 pass and 0 fails.
bool PLATE_DECK_CHECK_NUMBER(int& STATUS, const char* what, int value, int low, int high) {
    if (value >= low && value <= high) return true;
    return fail(STATUS, ZORVA_STATUS_PLATE_DECK_UNREADABLE,
                std::string(what) + " IS " + std::to_string(value) + "; IT MUST BE FROM " + std::to_string(low) +
                    " TO " + std::to_string(high));
}

bool PLATE_DECK_CHECK_VALUE(int& STATUS, const char* what, double value, bool valid, const char* must) {
    if (valid) return true;
    return fail(STATUS, ZORVA_STATUS_PLATE_DATA_RANGE,
                std::string(what) + " IS " + number_text(value) + "; IT MUST BE " + must);
}

// Reports the section and entry it is given instead of the reader's position, so it does not
// depend on how far the deck has been read.
bool PLATE_DECK_POINT_OUTSIDE(int& STATUS, const char* section, int entry, double x, double y) {
    STATUS = ZORVA_STATUS_PLATE_POINT_OUTSIDE;
    ADD_ERROR_DETAIL(std::string("    PLATE DECK, SECTION: ") + section);
    ADD_ERROR_DETAIL("    ENTRY " + std::to_string(entry) + " AT X = " + number_text(x) + ", Y = " + number_text(y) +
                     " LIES IN NO ELEMENT OF THE PLATE MESH");
    return false;
}

bool PLATE_PILE_OFF_PLATE(int& STATUS, int PILE, double Y, double Z, double Y_LOW, double Y_HIGH, double Z_LOW,
                          double Z_HIGH) {
    STATUS = ZORVA_STATUS_PLATE_POINT_OUTSIDE;
    ADD_ERROR_DETAIL("    PILE " + std::to_string(PILE) + ", HEAD AT Y = " + number_text(Y) + ", Z = " + number_text(Z) +
                     " IN CAP AXES, LIES OUTSIDE THE CAP PLATE");
    ADD_ERROR_DETAIL("    THE PLATE SPANS Y = " + number_text(Y_LOW) + " TO " + number_text(Y_HIGH) + ", Z = " +
                     number_text(Z_LOW) + " TO " + number_text(Z_HIGH) + " IN CAP AXES");
    return false;
}

void PLATE_DECK_LISTING() {
    // The heading is written before the reader is asked for, so it appears even when there is no
    // deck to list.
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' NOW FOLLOWING A LISTING OF POST-DISASTER DATA CARDS',/)");
    FreeRecordReader* r = reader();
    if (!r) return;
    FText<80> line;
    FmtArg chars[80];
    for (int k = 0; k < 80; ++k) chars[k] = fmt_char(line.data()[k]);
    std::string out;
    while (r->read_text(line) == ReadStatus::OK) {
        out.clear();
        FORMAT_LAYOUT(out, "(5X,80A1)", chars, 80);
        UNIT_WRITE_TEXT(PLATE_ECHO_FILE, out);
    }
}
