// Parsing of layout strings into the flat op list that FORMAT_LAYOUT runs.
//
// Blanks outside literals are ignored (also inside numbers: "1 0X" is 10X),
// letters are case-insensitive, and the comma between two items may be left
// out wherever the items can still be told apart ("1PE10.3", "2X'abc'").
// A layout that begins with '(' ends at its matching ')'; anything after it is
// ignored. A layout without outer parentheses ("3(I8,2X)", "20A4") is read as
// a list of items as it stands.
#include <cctype>

#include "fileio/layout_impl.h"

namespace layout_detail {
namespace {

class LayoutParser {
public:
    LayoutParser(std::string_view text, ParsedLayout& parsed) : s_(text), p_(parsed) {}

    bool parse() {
        p_.ops.clear();
        p_.literals.clear();
        p_.revert = 0;
        p_.revert_has_data = false;
        if (peek() == '(') {
            ++i_;
            if (!parse_list(true)) return false;
        } else if (!parse_list(false) || p_.ops.empty()) {
            return false;  // also a blank layout
        }
        for (std::size_t j = std::size_t(p_.revert); j < p_.ops.size(); ++j) {
            if (IS_DATA_OP(p_.ops[j].code)) p_.revert_has_data = true;
        }
        return true;
    }

private:
    std::string_view s_;
    ParsedLayout& p_;
    std::size_t i_ = 0;
    int depth_ = 0;

    // The next character that is not a blank, or '\0' at the end.
    char peek() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t')) ++i_;
        return i_ < s_.size() ? char(std::toupper(static_cast<unsigned char>(s_[i_]))) : '\0';
    }
    static bool is_digit(char c) { return c >= '0' && c <= '9'; }

    // An unsigned number at the current position (blanks between digits
    // ignored). False when there is none or it is too large.
    bool number(int& v) {
        if (!is_digit(peek())) return false;
        long long n = 0;
        while (is_digit(peek())) {
            n = n * 10 + (s_[i_] - '0');
            if (n > MAX_LAYOUT_NUMBER) return false;
            ++i_;
        }
        v = int(n);
        return true;
    }

    int emit(OpCode code, int repeat = 1, int w = 0, int d = 0, int e = 0) {
        LayoutOp op;
        op.code = code;
        op.repeat = repeat;
        op.w = w;
        op.d = d;
        op.e = e;
        p_.ops.push_back(op);
        return int(p_.ops.size()) - 1;
    }

    // Items up to the ')' that closes the list (in_parens) or to the end.
    bool parse_list(bool in_parens) {
        bool after_comma = false;
        bool any = false;
        for (;;) {
            const char c = peek();
            if (c == '\0') return !in_parens && !after_comma;
            if (c == ')') {
                if (!in_parens || after_comma) return false;
                ++i_;
                return true;
            }
            if (c == ',') {
                if (!any || after_comma) return false;
                ++i_;
                after_comma = true;
                continue;
            }
            if (!parse_item()) return false;
            any = true;
            after_comma = false;
        }
    }

    bool parse_item() {
        char c = peek();
        int sign = 1;
        bool has_sign = false;
        if (c == '+' || c == '-') {
            sign = c == '-' ? -1 : 1;
            has_sign = true;
            ++i_;
            c = peek();
            if (!is_digit(c)) return false;
        }
        int count = 1;
        const bool has_count = is_digit(c);
        if (has_count && !number(count)) return false;
        c = peek();
        if (c == 'P') {
            if (!has_count) return false;
            ++i_;
            emit(OpCode::SCALE, sign * count);
            return true;
        }
        if (has_sign) return false;
        if (has_count && count < 1) return false;
        switch (c) {
        case '(':
            ++i_;
            return parse_group(count);
        case '\'':
        case '"':
            return !has_count && parse_literal(s_[i_]);
        case 'X':
            ++i_;
            emit(OpCode::SKIP, count);
            return true;
        case '/':
            ++i_;
            emit(OpCode::SLASH, count);
            return true;
        case 'S':
            // S and SS: the processor's own sign rule, which writes no plus
            // sign; that is how every number is written here.
            if (has_count) return false;
            ++i_;
            if (peek() == 'S') ++i_;
            return peek() != 'P';
        case '$':
        case '\\':
            if (has_count) return false;
            ++i_;
            emit(OpCode::OPEN_LINE);
            return true;
        case 'I':
        case 'F':
        case 'E':
        case 'G':
        case 'A':
            ++i_;
            return parse_data(c, count);
        default:
            return false;
        }
    }

    bool parse_group(int count) {
        if (++depth_ > MAX_GROUP_DEPTH) return false;
        const int open = emit(OpCode::GROUP, count);
        if (depth_ == 1) p_.revert = open;
        if (!parse_list(true)) return false;
        const int close = emit(OpCode::GROUP_END);
        p_.ops[std::size_t(open)].jump = close;
        p_.ops[std::size_t(close)].jump = open;
        --depth_;
        return true;
    }

    // A literal delimited by q; a doubled delimiter stands for one. Blanks
    // inside are kept.
    bool parse_literal(char q) {
        ++i_;
        const std::size_t start = p_.literals.size();
        for (;;) {
            if (i_ >= s_.size()) return false;
            const char ch = s_[i_++];
            if (ch == q) {
                if (i_ < s_.size() && s_[i_] == q) {
                    ++i_;
                } else {
                    break;
                }
            }
            p_.literals.push_back(ch);
        }
        emit(OpCode::LITERAL, 1, int(start), int(p_.literals.size() - start));
        return true;
    }

    bool parse_data(char letter, int count) {
        int w = 0, d = 0, e = 0;
        if (letter == 'A') {
            if (!is_digit(peek())) {
                emit(OpCode::TEXT, count, -1);
                return true;
            }
            if (!number(w) || w < 1) return false;
            emit(OpCode::TEXT, count, w);
            return true;
        }
        if (!number(w) || w < 1) return false;
        if (letter == 'I') {
            d = -1;
            if (peek() == '.') {
                ++i_;
                if (!number(d)) return false;
            }
            emit(OpCode::INT, count, w, d);
            return true;
        }
        if (peek() != '.') return false;
        ++i_;
        if (!number(d)) return false;
        if (letter != 'F' && peek() == 'E') {
            // An exponent width only when digits follow the E; otherwise the
            // E starts the next descriptor.
            const std::size_t at = i_;
            ++i_;
            if (is_digit(peek())) {
                if (!number(e) || e < 1) return false;
            } else {
                i_ = at;
            }
        }
        const OpCode code =
            letter == 'F' ? OpCode::FIXED : (letter == 'E' ? OpCode::EXP : OpCode::GENERAL);
        emit(code, count, w, d, e);
        return true;
    }
};

}  // namespace

bool PARSE_LAYOUT(std::string_view text, ParsedLayout& parsed) {
    parsed.ok = LayoutParser(text, parsed).parse();
    return parsed.ok;
}

}  // namespace layout_detail
