// Reading of records of an input file: free-format (list-directed) records and
// fixed-width text records.
//
// Free-format record: values separated by blanks or commas; a record goes on
// over as many lines as its values need; every record begins on a new line,
// and whatever follows its last value on that line is dropped. r*c stands for
// r copies of c, r* for r empty values; an empty value (two commas in a row)
// leaves its word unchanged; '/' ends the record and leaves its remaining
// words unchanged. Integers take no point and no exponent; reals take any
// ordinary decimal or exponent form (E or D). A text value is one word or a
// text in apostrophes or double quotes (a doubled quote inside stands for one).
//
// Fixed-width text record: one line, cut or padded with blanks to the width.
//
// The reader never aborts: end of file and unreadable values are returned to
// the caller with the line number and the offending text.
// Reads: none; writes: none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ftext.h"
#include "fileio/line_source.h"

enum class ReadStatus { OK, END_OF_FILE, BAD_VALUE };

// True when the text holds at least one value and every value in it, as the
// free format separates them (blanks, commas), reads as a number: an integer,
// a real, or r*c with such a c. A remark in words, a '/' or a quote is not.
bool TEXT_READS_AS_NUMBERS(std::string_view text);

struct FreeItem {
    enum Kind : unsigned char { INT, REAL, TEXT };
    Kind kind;
    void* p;  // int*, double* or char*
    int len;  // length of a TEXT item
};

inline FreeItem free_item(int& v) { return FreeItem{FreeItem::INT, &v, 0}; }
inline FreeItem free_item(double& v) { return FreeItem{FreeItem::REAL, &v, 0}; }
template <int N>
inline FreeItem free_item(FText<N>& v) {
    return FreeItem{FreeItem::TEXT, v.data(), N};
}

class FreeRecordReader {
public:
    explicit FreeRecordReader(LineSource& src) : src_(src) {}

    // Reads one free-format record into the items, in order.
    ReadStatus read_record(const FreeItem* items, int n);

    template <class... A>
    ReadStatus read(A&... a) {
        const FreeItem items[] = {free_item(a)...};
        return read_record(items, int(sizeof...(A)));
    }

    // Reads one line as a text of `width` characters (cut or blank-padded)
    // into out[0..width-1]. END_OF_FILE when no line is left.
    ReadStatus read_fixed_text(char* out, int width);
    template <int N>
    ReadStatus read_text(FText<N>& t) {
        return read_fixed_text(t.data(), N);
    }

    // Reads the next line whole, as it is (the rest of the line of the last
    // record is not part of it). END_OF_FILE when no line is left.
    ReadStatus read_line(std::string& out);

    // Number of lines read so far: after a record, the line on which it
    // ended; after a failure, the line where it happened.
    int line_number() const { return line_no_; }
    // The text that could not be read (BAD_VALUE) and what was expected
    // ("an integer", "a real number" or "a text").
    const std::string& bad_text() const { return bad_text_; }
    const char* expected() const { return expected_; }

    // After a record read OK: the first of its items (0-based) whose real was
    // written as a number other than zero but reads as 0 because it lies
    // below the smallest double (1e-400), or -1; and its text as written.
    int underflow_item() const { return underflow_item_; }
    const std::string& underflow_text() const { return underflow_text_; }

    // A comma between two digits with no blank ("6,0") that ended a value of
    // the last record: the free format reads two values, but it is almost
    // always a decimal comma. One entry per line, in the order met.
    struct DigitComma {
        int line;          // line of the file
        std::string text;  // the digits around the comma, as written
    };
    const std::vector<DigitComma>& digit_commas() const { return digit_commas_; }

    // The line on which the last record began, and the line from which its
    // item k (0-based) was taken (for an item never reached, the line where
    // the record ended or failed).
    int first_line() const { return first_line_; }
    // The items of the last record reached: all of them after a record read
    // OK to its end; after a failure, those before the one that failed and
    // that one.
    int items_reached() const { return int(item_lines_.size()); }
    int item_line(int k) const {
        return k >= 0 && std::size_t(k) < item_lines_.size() ? item_lines_[std::size_t(k)] : line_no_;
    }
    // After a record read OK to its last item: what follows that item on its
    // line when it reads entirely as numbers (blank- or comma-separated
    // numbers, r*c repeats among them), as written; empty otherwise (nothing
    // follows, a '/', a text remark).
    const std::string& numbers_left_over() const { return left_over_; }

private:
    LineSource& src_;
    int line_no_ = 0;
    std::string bad_text_;
    const char* expected_ = "";
    // The line being read and the reading position in it.
    std::string line_;
    std::size_t pos_ = 0;
    // A comma has ended the previous value (or the record has just begun):
    // a further comma then stands for an empty value.
    bool comma_pending_ = false;
    // The current value: line_[tok_begin_, tok_end_), its quotes removed for
    // a quoted text; raw_begin_ marks its first character in the line, the
    // quote or repeat count included. rep_left_ further copies remain.
    std::size_t tok_begin_ = 0, tok_end_ = 0, raw_begin_ = 0;
    bool tok_quoted_ = false;
    bool tok_null_ = false;
    int rep_left_ = 0;
    // Buffer for converting a real number.
    std::string num_;
    // The real just stored was written other than zero and read as 0.
    bool underflow_ = false;
    int underflow_item_ = -1;
    std::string underflow_text_;
    std::vector<DigitComma> digit_commas_;
    void note_digit_comma();
    int first_line_ = 0;
    std::vector<int> item_lines_;
    std::string left_over_;
    void note_numbers_left_over();

    enum class Next { VALUE, SLASH, END_OF_FILE, BAD_REPEAT, BAD_QUOTE };
    bool fetch_line();
    Next next_value();
    bool store(const FreeItem& item);
    bool store_int(int& out) const;
    bool store_real(double& out);
    void store_text(char* out, int len) const;
    ReadStatus fail(ReadStatus st, const FreeItem& item, std::string_view text);
};
