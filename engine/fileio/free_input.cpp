// Reading of free-format (list-directed) and fixed-width text records.
//
// The reader keeps the current line and a position in it. A record always
// begins by fetching a new line; values are taken from it and from as many
// further lines as the record needs; whatever is left of the last line is
// dropped when the next record begins.
#include "fileio/free_input.h"

#include <charconv>
#include <climits>
#include <cstring>
#include <system_error>

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// Characters that end an unquoted value (the end of the line ends it too).
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }

const char* expected_name(const FreeItem& item) {
    switch (item.kind) {
        case FreeItem::INT:
            return "an integer";
        case FreeItem::REAL:
            return "a real number";
        case FreeItem::TEXT:
            break;
    }
    return "a text";
}

// One unquoted value of the free format that reads as a number: an optional
// sign, digits with an optional point, an optional exponent; or r*c with
// such a c, or r* alone (r empty values).
bool value_reads_as_number(std::string_view t) {
    std::size_t q = 0;
    while (q < t.size() && is_digit(t[q])) ++q;
    if (q > 0 && q < t.size() && t[q] == '*') {
        t.remove_prefix(q + 1);
        if (t.empty()) return true;
    }
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < t.size() && is_digit(t[i]); ++i) ++digits;
    if (i < t.size() && t[i] == '.') {
        for (++i; i < t.size() && is_digit(t[i]); ++i) ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E' || t[i] == 'd' || t[i] == 'D')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent_digits = 0;
        for (; i < t.size() && is_digit(t[i]); ++i) ++exponent_digits;
        if (exponent_digits == 0) return false;
    }
    return i == t.size();
}

}  // namespace

bool TEXT_READS_AS_NUMBERS(std::string_view text) {
    bool any = false;
    std::size_t i = 0;
    while (i < text.size()) {
        if (is_blank(text[i]) || text[i] == ',') {
            ++i;
            continue;
        }
        std::size_t e = i;
        while (e < text.size() && !is_blank(text[e]) && text[e] != ',') ++e;
        if (!value_reads_as_number(text.substr(i, e - i))) return false;
        any = true;
        i = e;
    }
    return any;
}

bool FreeRecordReader::fetch_line() {
    if (!src_.next_line(line_)) return false;
    ++line_no_;
    pos_ = 0;
    // A UTF-8 byte-order mark that an editor put at the start of the file is
    // not part of its first line.
    if (line_no_ == 1 && line_.starts_with("\xEF\xBB\xBF")) line_.erase(0, 3);
    return true;
}

// Finds the next value of the record. On VALUE the value (or the empty value,
// tok_null_) is described by the tok_ members and rep_left_ holds the number
// of further copies; the separator after it has been consumed.
FreeRecordReader::Next FreeRecordReader::next_value() {
    for (;;) {
        while (pos_ < line_.size() && is_blank(line_[pos_])) ++pos_;
        if (pos_ >= line_.size()) {
            // The end of a line separates like a blank; the record goes on.
            if (!fetch_line()) return Next::END_OF_FILE;
            continue;
        }
        const char c = line_[pos_];
        if (c == ',') {
            ++pos_;
            if (comma_pending_) {
                // Two commas with nothing between them: an empty value.
                raw_begin_ = pos_ - 1;
                tok_null_ = true;
                rep_left_ = 0;
                return Next::VALUE;
            }
            comma_pending_ = true;
            continue;
        }
        if (c == '/') return Next::SLASH;
        break;
    }
    // line_ does not change from here on.
    const std::size_t n = line_.size();
    raw_begin_ = pos_;
    tok_null_ = false;
    tok_quoted_ = false;
    long long count = 1;

    // A repeat count: a run of digits directly followed by '*'.
    std::size_t q = pos_;
    while (q < n && is_digit(line_[q])) ++q;
    if (q > pos_ && q < n && line_[q] == '*') {
        count = 0;
        for (std::size_t k = pos_; k < q && count <= INT_MAX; ++k) count = count * 10 + (line_[k] - '0');
        if (count <= 0 || count > INT_MAX) {
            pos_ = q + 1;
            while (pos_ < n && !ends_value(line_[pos_])) ++pos_;
            return Next::BAD_REPEAT;
        }
        pos_ = q + 1;
        if (pos_ >= n || ends_value(line_[pos_])) tok_null_ = true;  // r*: r empty values
    }
    rep_left_ = int(count - 1);

    if (!tok_null_) {
        const char c = line_[pos_];
        if (c == '\'' || c == '"') {
            // A quoted text; a doubled quote stands for one.
            tok_quoted_ = true;
            tok_begin_ = pos_ + 1;
            std::size_t k = tok_begin_;
            for (;;) {
                if (k >= n) {  // no closing quote on this line
                    pos_ = n;
                    return Next::BAD_QUOTE;
                }
                if (line_[k] == c) {
                    if (k + 1 < n && line_[k + 1] == c) {
                        k += 2;
                        continue;
                    }
                    break;
                }
                ++k;
            }
            tok_end_ = k;
            pos_ = k + 1;
            if (pos_ < n && !ends_value(line_[pos_])) {  // text glued to the closing quote
                while (pos_ < n && !ends_value(line_[pos_])) ++pos_;
                return Next::BAD_QUOTE;
            }
        } else {
            tok_begin_ = pos_;
            while (pos_ < n && !ends_value(line_[pos_])) ++pos_;
            tok_end_ = pos_;
        }
    }

    // The separator after the value: blanks and at most one comma. A slash
    // is left for the next value to find.
    if (!tok_null_ && !tok_quoted_) note_digit_comma();
    while (pos_ < n && is_blank(line_[pos_])) ++pos_;
    comma_pending_ = (pos_ < n && line_[pos_] == ',');
    if (comma_pending_) ++pos_;
    return Next::VALUE;
}

// The value just found ends in a digit and a comma follows it at once,
// itself followed by a digit: noted once per line. Called for an unquoted
// value that is not empty, read up to pos_ (its end).
void FreeRecordReader::note_digit_comma() {
    const std::size_t n = line_.size();
    if (pos_ + 1 >= n) return;
    if (line_[pos_] != ',' || !is_digit(line_[tok_end_ - 1]) || !is_digit(line_[pos_ + 1])) return;
    if (!digit_commas_.empty() && digit_commas_.back().line == line_no_) return;
    std::size_t e = pos_ + 1;
    while (e < n && !ends_value(line_[e])) ++e;
    digit_commas_.push_back({line_no_, line_.substr(raw_begin_, e - raw_begin_)});
}

// After the last item of a record: the rest of its line, when it reads
// entirely as numbers, is most likely a value written once too often (or a
// record one value short on an earlier line that took its last values from
// this one); kept for the caller to warn of. Text remarks are not noted.
void FreeRecordReader::note_numbers_left_over() {
    if (rep_left_ > 0 || pos_ >= line_.size()) return;
    const std::string_view rest = std::string_view(line_).substr(pos_);
    if (!TEXT_READS_AS_NUMBERS(rest)) return;
    const std::size_t b = rest.find_first_not_of(" \t,");
    const std::size_t e = rest.find_last_not_of(" \t,");
    left_over_.assign(rest.substr(b, e - b + 1));
}

bool FreeRecordReader::store_int(int& out) const {
    if (tok_quoted_) return false;
    const char* p = line_.data() + tok_begin_;
    const char* const e = line_.data() + tok_end_;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) neg = (*p++ == '-');
    if (p == e) return false;
    long long v = 0;
    for (; p < e; ++p) {
        if (!is_digit(*p)) return false;
        v = v * 10 + (*p - '0');
        if (v > 2147483648LL) return false;
    }
    if (neg) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out = int(v);
    return true;
}

bool FreeRecordReader::store_real(double& out) {
    if (tok_quoted_) return false;
    const char* p = line_.data() + tok_begin_;
    const char* const e = line_.data() + tok_end_;
    bool neg = false;
    if (p < e && (*p == '+' || *p == '-')) neg = (*p++ == '-');

    // [digits][.digits] with at least one digit, then an optional exponent
    // E, D, e or d with an optional sign and at least one digit.
    num_.clear();
    int nint = 0, lead_int = 0, nfrac = 0, lead_frac = 0;
    bool seen_nonzero = false;
    for (; p < e && is_digit(*p); ++p, ++nint) {
        if (*p != '0') seen_nonzero = true;
        if (!seen_nonzero) ++lead_int;
        num_.push_back(*p);
    }
    if (p < e && *p == '.') {
        num_.push_back('.');
        for (++p; p < e && is_digit(*p); ++p, ++nfrac) {
            if (*p != '0') seen_nonzero = true;
            if (!seen_nonzero) ++lead_frac;
            num_.push_back(*p);
        }
    }
    if (nint + nfrac == 0) return false;
    long long expo = 0;
    if (p < e && (*p == 'e' || *p == 'E' || *p == 'd' || *p == 'D')) {
        num_.push_back('e');
        ++p;
        bool eneg = false;
        if (p < e && (*p == '+' || *p == '-')) {
            eneg = (*p == '-');
            num_.push_back(*p++);
        }
        if (p == e) return false;
        for (; p < e; ++p) {
            if (!is_digit(*p)) return false;
            if (expo < 1000000) expo = expo * 10 + (*p - '0');
            num_.push_back(*p);
        }
        if (eneg) expo = -expo;
    }
    if (p != e) return false;

    double v = 0.0;
    const auto res = std::from_chars(num_.data(), num_.data() + num_.size(), v);
    if (res.ptr != num_.data() + num_.size()) return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Too large is an error; too small reads as zero.
        const long long mag =
            (nint - lead_int > 0) ? (nint - lead_int) + expo : expo - lead_frac;
        if (mag > 0) return false;
        v = 0.0;
        underflow_ = seen_nonzero;
    } else if (res.ec != std::errc()) {
        return false;
    }
    out = neg ? -v : v;
    return true;
}

void FreeRecordReader::store_text(char* out, int len) const {
    int k = 0;
    if (tok_quoted_) {
        const char quote = line_[tok_begin_ - 1];
        for (std::size_t i = tok_begin_; i < tok_end_ && k < len; ++i) {
            out[k++] = line_[i];
            if (line_[i] == quote) ++i;  // the second of a doubled quote
        }
    } else {
        for (std::size_t i = tok_begin_; i < tok_end_ && k < len; ++i) out[k++] = line_[i];
    }
    if (k < len) std::memset(out + k, ' ', std::size_t(len - k));
}

bool FreeRecordReader::store(const FreeItem& item) {
    switch (item.kind) {
        case FreeItem::INT:
            return store_int(*static_cast<int*>(item.p));
        case FreeItem::REAL:
            return store_real(*static_cast<double*>(item.p));
        case FreeItem::TEXT:
            store_text(static_cast<char*>(item.p), item.len);
            return true;
    }
    return false;
}

ReadStatus FreeRecordReader::fail(ReadStatus st, const FreeItem& item, std::string_view text) {
    expected_ = expected_name(item);
    bad_text_.assign(text);
    rep_left_ = 0;
    return st;
}

ReadStatus FreeRecordReader::read_record(const FreeItem* items, int n) {
    bad_text_.clear();
    expected_ = "";
    rep_left_ = 0;
    tok_null_ = false;
    underflow_item_ = -1;
    underflow_text_.clear();
    digit_commas_.clear();
    left_over_.clear();
    item_lines_.clear();
    if (!fetch_line()) {
        first_line_ = line_no_ + 1;
        if (n > 0) expected_ = expected_name(items[0]);
        return ReadStatus::END_OF_FILE;
    }
    first_line_ = line_no_;
    comma_pending_ = true;  // a comma that opens the record is an empty first value
    for (int k = 0; k < n; ++k) {
        const FreeItem& item = items[k];
        if (rep_left_ > 0) {
            --rep_left_;
            item_lines_.push_back(line_no_);
        } else {
            const Next next = next_value();
            item_lines_.push_back(line_no_);
            switch (next) {
                case Next::VALUE:
                    break;
                case Next::SLASH:
                    return ReadStatus::OK;
                case Next::END_OF_FILE:
                    return fail(ReadStatus::END_OF_FILE, item, {});
                case Next::BAD_REPEAT:
                case Next::BAD_QUOTE:
                    return fail(ReadStatus::BAD_VALUE, item,
                                std::string_view(line_).substr(raw_begin_, pos_ - raw_begin_));
            }
        }
        if (tok_null_) continue;
        underflow_ = false;
        const bool stored = store(item);
        if (underflow_ && underflow_item_ < 0) {
            underflow_item_ = k;
            underflow_text_.assign(line_, tok_begin_, tok_end_ - tok_begin_);
        }
        if (!stored) {
            const std::size_t b = tok_quoted_ ? tok_begin_ - 1 : tok_begin_;
            const std::size_t e = tok_quoted_ ? tok_end_ + 1 : tok_end_;
            return fail(ReadStatus::BAD_VALUE, item, std::string_view(line_).substr(b, e - b));
        }
    }
    note_numbers_left_over();
    rep_left_ = 0;
    return ReadStatus::OK;
}

ReadStatus FreeRecordReader::read_fixed_text(char* out, int width) {
    bad_text_.clear();
    expected_ = "";
    rep_left_ = 0;
    if (!fetch_line()) {
        expected_ = "a text";
        return ReadStatus::END_OF_FILE;
    }
    const int len = int(line_.size() < std::size_t(INT_MAX) ? line_.size() : std::size_t(INT_MAX));
    const int k = width < len ? width : len;
    if (k > 0) std::memcpy(out, line_.data(), std::size_t(k));
    if (k < width) std::memset(out + (k > 0 ? k : 0), ' ', std::size_t(width - (k > 0 ? k : 0)));
    pos_ = line_.size();
    return ReadStatus::OK;
}

ReadStatus FreeRecordReader::read_line(std::string& out) {
    bad_text_.clear();
    expected_ = "";
    rep_left_ = 0;
    if (!fetch_line()) return ReadStatus::END_OF_FILE;
    out = line_;
    pos_ = line_.size();
    return ReadStatus::OK;
}
