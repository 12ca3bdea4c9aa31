#include "input/input_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/input_value_rules.h"
#include "input/section_names.h"
#include "model/input_places.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "zorva.h"

namespace {

// A record that began on one line, went on to the next for its last values
// and left numbers on it: most likely one value short on its first line, so
// that every record after it is read a line late.
struct ShortRecord {
    InputPlace place;     // where it begins
    std::string what;     // its name in messages
    int values = 0;       // its values
    int on_first = 0;     // those on its first line
    int last_line = 0;    // the line it took its last values from
};

struct InputState {
    std::unique_ptr<FreeRecordReader> reader;
    FText<80> header;        // header line of the current section
    bool in_section = false;  // false while the title lines are read
    int record = 0;           // records read in the current section
    // A header line that reads entirely as numbers (0: none so far), and the
    // header of the section before it.
    int numeric_header_line = 0;
    std::string header_before_numeric;
    // A record of the current section that looks one value short.
    bool short_record = false;
    ShortRecord shorter;
    // Each header line read: the section it was read for (its number in
    // file order), its line and its text as messages show it.
    struct HeaderRead {
        int section;
        int line;
        std::string text;
    };
    std::vector<HeaderRead> headers;
};

InputState g_input;

FreeRecordReader* reader() {
    if (!g_input.reader) {
        if (LineSource* src = UNIT_LINE_SOURCE(INPUT_DATA_FILE)) g_input.reader = std::make_unique<FreeRecordReader>(*src);
    }
    return g_input.reader.get();
}

}  // namespace

std::string INPUT_PRINTABLE(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    shown.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += ch;
        } else {
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        }
    }
    return shown;
}

namespace {

std::string printable(std::string_view text) { return INPUT_PRINTABLE(text); }

int line_number() { return g_input.reader ? g_input.reader->line_number() : 0; }

InputPlace place_at(int line) {
    return InputPlace{g_input.in_section ? INPUT_PLACES.NUM_SECTIONS : 0, g_input.record, line};
}

// A header line that holds only numbers is a data line: the section before
// it ended early (a count one too small) or the header line is missing.
void add_numeric_header_hint() {
    if (g_input.numeric_header_line == 0) return;
    ADD_ERROR_DETAIL("    LINE " + std::to_string(g_input.numeric_header_line) +
                     ", READ AS A SECTION HEADER LINE, DOES NOT LOOK LIKE ONE: IT HOLDS ONLY NUMBERS. A COUNT OF THE "
                     "SECTION BEFORE IT (" +
                     g_input.header_before_numeric + ") MAY BE ONE TOO SMALL, OR A HEADER LINE IS MISSING");
}

// A header line read in the place of one section that names a later one:
// the sections between are most likely missing, and every value since has
// been read into the wrong storage. The first such header is named; header
// lines of other words read before it, since the last one that named its
// own section, may stand in the places of the missing sections too.
void add_missing_section_hint() {
    int from = 0;
    for (const InputState::HeaderRead& h : g_input.headers) {
        if (HEADER_NAMES_SECTION(h.text, h.section)) {
            from = 0;
            continue;
        }
        if (from == 0) from = h.section;
        const std::string hint = MISSING_SECTION_HINT(from, h.section, h.text, h.line);
        if (hint.empty()) continue;
        ADD_ERROR_DETAIL("    " + hint);
        return;
    }
}

void add_hints() {
    add_numeric_header_hint();
    add_missing_section_hint();
}

// The detail lines of every input error: where it happened (LINE) and what
// is wrong. A failure after a record that looks one value short names that
// record first: the records after it were read a line late.
bool fail_at(int& STATUS, int code, const char* what, int line, const std::string& detail) {
    STATUS = code;
    if (g_input.short_record) {
        const ShortRecord& r = g_input.shorter;
        ADD_INPUT_PLACE_DETAIL(r.place, r.what, "");
        ADD_ERROR_DETAIL("    THE RECORD HOLDS " + std::to_string(r.on_first) + " VALUES ON LINE " +
                         std::to_string(r.place.LINE) + " WHERE " + std::to_string(r.values) +
                         " ARE EXPECTED: IT TOOK THE REST FROM LINE " + std::to_string(r.last_line) +
                         ", AND THE RECORDS AFTER IT ARE READ A LINE LATE");
        ADD_ERROR_DETAIL("    READING STOPPED AT RECORD " + std::to_string(g_input.record) + " (" + what + "), LINE " +
                         std::to_string(line) + " OF THE FILE: " + detail);
    } else {
        ADD_INPUT_PLACE_DETAIL(place_at(line), what, "");
        ADD_ERROR_DETAIL("    " + detail);
    }
    add_hints();
    return false;
}

// A failure at the line read last.
bool fail(int& STATUS, int code, const char* what, const std::string& detail) {
    return fail_at(STATUS, code, what, line_number(), detail);
}

// A record looked for after the last line of the file: the place named is
// the line where it was looked for, the one after the last (line 1 of a
// file that holds no line at all).
bool fail_at_end(int& STATUS, const char* what, const std::string& expected) {
    const int looked_for = line_number() + 1;
    const bool empty = looked_for == 1 && g_input.reader;
    return fail_at(STATUS, ZORVA_STATUS_INPUT_ENDS_EARLY, what, looked_for,
                   empty ? std::string("THE FILE IS EMPTY; AN INPUT DATA FILE BEGINS WITH TWO TITLE LINES")
                         : "THE FILE ENDS WHERE " + expected + " WAS EXPECTED");
}

// A record that cannot be read after a comma between two digits was most
// likely written with a decimal comma, which shifted the values after it:
// the message says so, quoting the text as written (and its line when the
// record went on to another line).
std::string digit_comma_hint(const FreeRecordReader& r) {
    if (r.digit_commas().empty()) return "";
    const FreeRecordReader::DigitComma& c = r.digit_commas().front();
    std::string hint = "; A DECIMAL COMMA? THE FREE FORMAT READS '" + printable(c.text.substr(0, 40)) + "'";
    if (c.line != r.line_number()) hint += " (LINE " + std::to_string(c.line) + ")";
    return hint + " AS TWO VALUES";
}

// A record whose values stood on its first line (most of them) but for the
// one that failed, the first taken from the next line: most likely the
// record is a value short on its first line. The message then names that line and says
// where the value was looked for.
std::string short_line_hint(const FreeRecordReader& r, int nitems) {
    const int k = r.items_reached() - 1;
    const int a = r.first_line();
    if (k < 1 || 2 * k < nitems || r.item_line(k) != a + 1 || r.item_line(k - 1) != a) return "";
    return "THE RECORD HOLDS " + std::to_string(k) + " VALUES ON LINE " + std::to_string(a) + " WHERE " +
           std::to_string(nitems) + " ARE EXPECTED; VALUE " + std::to_string(k + 1) + ", LOOKED FOR ON LINE " +
           std::to_string(a + 1) + ": ";
}

// A file cut short by a read that failed (no memory for a line, an error of
// the device) is named as such, not as an input that ends early.
bool read_failed(int& STATUS, ReadStatus st, const char* what, int nitems) {
    if (NAME_FAILED_READ(STATUS, INPUT_DATA_FILE)) return false;
    FreeRecordReader* r = reader();
    std::string expected = r ? r->expected() : "a record";
    for (char& ch : expected) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (st == ReadStatus::END_OF_FILE || !r) {
        // A record that holds some values names the last line it read; one
        // that found none, the line after the last.
        if (!r || r->items_reached() <= 1) return fail_at_end(STATUS, what, expected);
        return fail(STATUS, ZORVA_STATUS_INPUT_ENDS_EARLY, what, "THE FILE ENDS WHERE " + expected + " WAS EXPECTED");
    }
    const std::string detail = "EXPECTED " + expected + ", FOUND \"" + printable(r->bad_text().substr(0, 60)) +
                               "\"" + digit_comma_hint(*r);
    const std::string hint = g_input.short_record ? "" : short_line_hint(*r, nitems);
    if (hint.empty()) return fail(STATUS, ZORVA_STATUS_INPUT_BAD_VALUE, what, detail);
    STATUS = ZORVA_STATUS_INPUT_BAD_VALUE;
    ADD_INPUT_PLACE_DETAIL(place_at(r->first_line()), what, "");
    ADD_ERROR_DETAIL("    " + hint + detail);
    add_hints();
    return false;
}

// A text of the input goes into the reports as it is: a control character
// (a NUL, a tab, an escape, a byte of a binary file below the blank) would
// reach them raw and break their fixed columns. Code 43, naming the column.
bool text_printable(int& STATUS, const char* what, const char* text, int width) {
    for (int k = 0; k < width; ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte >= 0x20 && byte != 0x7F) continue;
        return fail(STATUS, ZORVA_STATUS_INPUT_BAD_VALUE, what,
                    std::string(what) + ": CHARACTER " + std::to_string(k + 1) + " IS THE CONTROL CHARACTER " +
                        printable(std::string_view(text + k, 1)) +
                        "; A TEXT MAY HOLD ONLY PRINTABLE CHARACTERS AND BLANKS");
    }
    return true;
}

}  // namespace

void INPUT_BEGIN() {
    g_input.reader.reset();
    g_input.header.clear();
    g_input.in_section = false;
    g_input.record = 0;
    g_input.numeric_header_line = 0;
    g_input.header_before_numeric.clear();
    g_input.short_record = false;
    g_input.headers.clear();
    INPUT_PLACES.NUM_SECTIONS = 0;
}

bool INPUT_SECTION_HEADER(int& STATUS, const char* SECTION) {
    FreeRecordReader* r = reader();
    FText<80> header;
    const ReadStatus st = r ? r->read_text(header) : ReadStatus::END_OF_FILE;
    g_input.record = 0;
    g_input.short_record = false;
    if (st != ReadStatus::OK) {
        if (NAME_FAILED_READ(STATUS, INPUT_DATA_FILE)) return false;
        STATUS = ZORVA_STATUS_INPUT_ENDS_EARLY;
        if (g_input.in_section) {
            ADD_ERROR_DETAIL("    AFTER SECTION: " + printable(g_input.header.trimmed()));
        }
        ADD_ERROR_DETAIL("    LINE " + std::to_string(line_number() + 1) +
                         " OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED, THAT OF " + SECTION);
        add_hints();
        return false;
    }
    if (g_input.numeric_header_line == 0 && TEXT_READS_AS_NUMBERS(header.view())) {
        g_input.numeric_header_line = r->line_number();
        g_input.header_before_numeric =
            g_input.in_section ? printable(g_input.header.trimmed()) : std::string("THE TITLE LINES");
    }
    g_input.header = header;
    g_input.in_section = true;
    InputPlaces& places = INPUT_PLACES;
    if (places.NUM_SECTIONS < MAX_INPUT_SECTIONS) places.NUM_SECTIONS += 1;
    places.SECTION_HEADER(places.NUM_SECTIONS) = printable(header.trimmed());
    int number = 0;
    if (std::sscanf(SECTION, "SECTION %d,", &number) != 1) number = 0;
    g_input.headers.push_back({number, r->line_number(), printable(header.trimmed())});
    // The log shows the header line as read; one with bytes that are not
    // printable (a binary file) is shown with those bytes escaped.
    const std::string shown = printable(header.view());
    WRITE_LAYOUT(RUNTIME_FILE, "(5X,'READING ',A80)", shown.substr(0, 80));
    return true;
}

bool INPUT_TEXT_LINE(int& STATUS, const char* what, char* text, int width) {
    FreeRecordReader* r = reader();
    ++g_input.record;
    const ReadStatus st = r ? r->read_fixed_text(text, width) : ReadStatus::END_OF_FILE;
    if (st != ReadStatus::OK) {
        if (NAME_FAILED_READ(STATUS, INPUT_DATA_FILE)) return false;
        return fail_at_end(STATUS, what, "A LINE OF TEXT");
    }
    return text_printable(STATUS, what, text, width);
}

namespace {

// A comma between two digits separates two values, as the free format says,
// but is almost always a decimal comma: the runtime log and the echo say so,
// naming the line.
void warn_digit_commas(const FreeRecordReader& r) {
    for (const FreeRecordReader::DigitComma& c : r.digit_commas()) {
        const std::string line = "     WARNING: LINE " + std::to_string(c.line) + " OF THE INPUT DATA FILE: \"" +
                                 printable(c.text.substr(0, 40)) +
                                 "\" IS READ AS TWO VALUES. A COMMA SEPARATES VALUES; A DECIMAL NUMBER IS WRITTEN "
                                 "WITH A POINT.\n";
        for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, line);
    }
}

// Numbers after the last value of a record are not read: a remark may follow
// a record's values, but one that reads entirely as numbers is most likely a
// value typed once too often, or the rest of a record left a value short on
// the line before, which moves every value after it. The runtime log and the
// echo say so, naming the line. A record that went on to this line for its
// last few values is kept as one that looks a value short: a failure later
// in the section names it.
void warn_numbers_left_over(const FreeRecordReader& r, const char* what, int nitems) {
    const std::string& rest = r.numbers_left_over();
    if (rest.empty()) return;
    // A decimal comma on the line has shifted the values: its own warning
    // says so.
    for (const FreeRecordReader::DigitComma& c : r.digit_commas()) {
        if (c.line == r.line_number()) return;
    }
    const std::string line = "     WARNING: LINE " + std::to_string(r.line_number()) + " OF THE INPUT DATA FILE: \"" +
                             printable(rest.substr(0, 60)) + "\" FOLLOWS THE LAST VALUE OF THE RECORD (" + what +
                             ") AND IS NOT READ. A RECORD TAKES A FIXED NUMBER OF VALUES: CHECK THAT NONE IS "
                             "WRITTEN TWICE OR LEFT OUT.\n";
    for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, line);
    // Most of its values on its first line and the rest on the next.
    if (g_input.short_record || r.line_number() != r.first_line() + 1) return;
    int on_first = 0;
    for (int k = 0; k < nitems; ++k) on_first += r.item_line(k) == r.first_line() ? 1 : 0;
    if (2 * on_first < nitems) return;
    ShortRecord& s = g_input.shorter;
    s.place = place_at(r.first_line());
    s.what = what;
    s.values = nitems;
    s.on_first = on_first;
    s.last_line = r.line_number();
    g_input.short_record = true;
}

}  // namespace

bool INPUT_RECORD_ITEMS(int& STATUS, const char* what, const FreeItem* items, int nitems) {
    FreeRecordReader* r = reader();
    ++g_input.record;
    const ReadStatus st = r ? r->read_record(items, nitems) : ReadStatus::END_OF_FILE;
    if (st != ReadStatus::OK) return read_failed(STATUS, st, what, nitems);
    warn_digit_commas(*r);
    warn_numbers_left_over(*r, what, nitems);
    // Every real of the record must be one the analysis can carry through:
    // a magnitude beyond INPUT_REAL_LARGEST overflows in the products of the
    // curves and the stiffness terms, one below INPUT_REAL_SMALLEST (but not
    // zero) overflows once it divides.
    for (int k = 0; k < nitems; ++k) {
        if (items[k].kind == FreeItem::TEXT) {
            if (!text_printable(STATUS, what, static_cast<const char*>(items[k].p), items[k].len)) return false;
            continue;
        }
        if (items[k].kind != FreeItem::REAL) continue;
        // Written as a number other than zero, read as 0: the value would
        // change the model without a word (1e-400 is below every double).
        if (k == r->underflow_item()) {
            char why[200];
            std::snprintf(why, sizeof why,
                          "VALUE %d OF THE RECORD IS WRITTEN %s, WHICH READS AS 0; A VALUE OTHER THAN ZERO MUST BE AT "
                          "LEAST 1.0E-30 IN MAGNITUDE",
                          k + 1, printable(r->underflow_text().substr(0, 40)).c_str());
            return fail(STATUS, ZORVA_STATUS_INPUT_VALUE, what, std::string(what) + ": " + why);
        }
        const double v = *static_cast<const double*>(items[k].p);
        const double a = std::fabs(v);
        if (a <= INPUT_REAL_LARGEST && (a == 0.0 || a >= INPUT_REAL_SMALLEST)) {
            // The sign the quantity stored there can take.
            char why[240];
            if (INPUT_VALUE_RULE_HOLDS(items, nitems, k, why, int(sizeof why))) continue;
            return fail(STATUS, ZORVA_STATUS_INPUT_VALUE, what, std::string(what) + ": " + why);
        }
        char why[160];
        std::snprintf(why, sizeof why, "VALUE %d OF THE RECORD IS %.6E; %s", k + 1, v,
                      a > INPUT_REAL_LARGEST ? "NO VALUE MAY EXCEED 1.0E+15 IN MAGNITUDE"
                                             : "A VALUE OTHER THAN ZERO MUST BE AT LEAST 1.0E-30 IN MAGNITUDE");
        return fail(STATUS, ZORVA_STATUS_INPUT_VALUE, what, std::string(what) + ": " + why);
    }
    return true;
}

void INPUT_WARN_TRAILING_LINES() {
    FreeRecordReader* r = reader();
    if (!r) return;
    std::string line;
    while (r->read_line(line) == ReadStatus::OK) {
        const std::size_t b = line.find_first_not_of(" \t");
        if (b == std::string::npos) continue;
        const std::size_t e = line.find_last_not_of(" \t");
        const std::string text = line.substr(b, std::min<std::size_t>(e - b + 1, 60));
        const std::string warning = "     WARNING: LINE " + std::to_string(r->line_number()) +
                                    " OF THE INPUT DATA FILE: \"" + printable(text) +
                                    "\" FOLLOWS THE LAST SECTION THE CONTROL RECORD CALLS FOR (" +
                                    printable(g_input.header.trimmed()) +
                                    "); IT IS NOT READ, NOR ANY LINE AFTER IT.\n";
        for (const int unit : {RUNTIME_FILE, ECHO_FILE}) UNIT_WRITE_TEXT(unit, warning);
        return;
    }
}

bool INPUT_CHECK_COUNT(int& STATUS, const char* what, int value, int limit) {
    return INPUT_CHECK_RANGE(STATUS, what, value, 0, limit);
}

bool INPUT_CHECK_RANGE(int& STATUS, const char* what, int value, int low, int limit) {
    if (value >= low && value <= limit) return true;
    return fail(STATUS, ZORVA_STATUS_INPUT_COUNT, what,
                std::string(what) + " IS " + std::to_string(value) + "; IT MUST BE FROM " + std::to_string(low) +
                    " TO " + std::to_string(limit));
}

bool INPUT_CHECK_OPTION(int& STATUS, const char* what, int value, bool valid, const char* allowed) {
    if (valid) return true;
    return fail(STATUS, ZORVA_STATUS_INPUT_OPTION, what,
                std::string(what) + " IS " + std::to_string(value) + "; IT MUST BE " + allowed);
}

bool INPUT_CHECK_VALUE(int& STATUS, const char* what, bool valid, const char* why) {
    if (valid) return true;
    return fail(STATUS, ZORVA_STATUS_INPUT_VALUE, what, std::string(what) + ": " + why);
}

bool INPUT_CHECK_FAULT(int& STATUS, const char* what, int CODE, const char* why) {
    if (CODE == 0) return true;
    return fail(STATUS, CODE, what, std::string(what) + ": " + why);
}

InputPlace INPUT_VALUE_PLACE(int k) {
    const FreeRecordReader* r = g_input.reader.get();
    return place_at(r ? r->item_line(k - 1) : 0);
}

bool INPUT_CHECK_VALUE_AT(int& STATUS, const InputPlace& PLACE, const char* what, bool valid, const char* why) {
    if (valid) return true;
    STATUS = ZORVA_STATUS_INPUT_VALUE;
    ADD_INPUT_PLACE_DETAIL(PLACE, what, "");
    ADD_ERROR_DETAIL("    " + std::string(why));
    add_missing_section_hint();
    return false;
}

const char* INPUT_WHAT(const char* fmt, int a, int b, int c) {
    static char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}
