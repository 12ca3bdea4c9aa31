#include "input/input_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "input/input_value_rules.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "zorva.h"

namespace {

struct InputState {
    std::unique_ptr<FreeRecordReader> reader;
    FText<80> header;        // header line of the current section
    bool in_section = false;  // false while the title lines are read
    int record = 0;           // records read in the current section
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

// The detail lines common to every input error: where it happened.
void add_position(const char* what) {
    if (g_input.in_section) {
        ADD_ERROR_DETAIL("    SECTION: " + printable(g_input.header.trimmed()));
    } else {
        ADD_ERROR_DETAIL("    SECTION: TITLE LINES");
    }
    ADD_ERROR_DETAIL("    RECORD " + std::to_string(g_input.record) + " OF THE SECTION (" + what + "), LINE " +
                     std::to_string(line_number()) + " OF THE FILE");
}

bool fail(int& STATUS, int code, const char* what, const std::string& detail) {
    STATUS = code;
    add_position(what);
    ADD_ERROR_DETAIL("    " + detail);
    return false;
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

// A file cut short by a read that failed (no memory for a line, an error of
// the device) is named as such, not as an input that ends early.
bool read_failed(int& STATUS, ReadStatus st, const char* what) {
    if (NAME_FAILED_READ(STATUS, INPUT_DATA_FILE)) return false;
    FreeRecordReader* r = reader();
    std::string expected = r ? r->expected() : "a record";
    for (char& ch : expected) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (st == ReadStatus::END_OF_FILE || !r)
        return fail(STATUS, ZORVA_STATUS_INPUT_ENDS_EARLY, what,
                    "THE FILE ENDS WHERE " + expected + " WAS EXPECTED");
    return fail(STATUS, ZORVA_STATUS_INPUT_BAD_VALUE, what,
                "EXPECTED " + expected + ", FOUND \"" + printable(r->bad_text().substr(0, 60)) + "\"" +
                    digit_comma_hint(*r));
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
}

bool INPUT_SECTION_HEADER(int& STATUS) {
    FreeRecordReader* r = reader();
    FText<80> header;
    const ReadStatus st = r ? r->read_text(header) : ReadStatus::END_OF_FILE;
    g_input.record = 0;
    if (st != ReadStatus::OK) {
        if (NAME_FAILED_READ(STATUS, INPUT_DATA_FILE)) return false;
        STATUS = ZORVA_STATUS_INPUT_ENDS_EARLY;
        if (g_input.in_section) {
            ADD_ERROR_DETAIL("    AFTER SECTION: " + printable(g_input.header.trimmed()));
        }
        ADD_ERROR_DETAIL("    LINE " + std::to_string(line_number() + 1) +
                         " OF THE FILE: THE FILE ENDS WHERE A SECTION HEADER LINE WAS EXPECTED");
        return false;
    }
    g_input.header = header;
    g_input.in_section = true;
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
        return fail(STATUS, ZORVA_STATUS_INPUT_ENDS_EARLY, what, "THE FILE ENDS WHERE A LINE OF TEXT WAS EXPECTED");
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

}  // namespace

bool INPUT_RECORD_ITEMS(int& STATUS, const char* what, const FreeItem* items, int nitems) {
    FreeRecordReader* r = reader();
    ++g_input.record;
    const ReadStatus st = r ? r->read_record(items, nitems) : ReadStatus::END_OF_FILE;
    if (st != ReadStatus::OK) return read_failed(STATUS, st, what);
    warn_digit_commas(*r);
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

const char* INPUT_WHAT(const char* fmt, int a, int b, int c) {
    static char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}
