// Internals of the layout-string writer: the parsed form of a layout and the
// field writers of the data edit descriptors. Only the layout_*.cpp files and
// their tests include this header.
// Reads: none; writes: none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace layout_detail {

// Deepest nesting of parenthesised groups a layout may use.
constexpr int MAX_GROUP_DEPTH = 32;
// Largest repeat count, width or digit count accepted in a layout.
constexpr int MAX_LAYOUT_NUMBER = 32767;

enum class OpCode : unsigned char {
    GROUP,      // '(' of a group: repeat = count, jump = index of its GROUP_END
    GROUP_END,  // ')' of a group: jump = index of its GROUP
    LITERAL,    // 'text': w = offset in ParsedLayout::literals, d = length
    SKIP,       // nX: repeat = n
    SLASH,      // r/: repeat = r
    OPEN_LINE,  // $ or \: the line stays open after the layout ends
    SCALE,      // kP: repeat = k
    INT,        // Iw[.m]: w, d = m (-1 when absent)
    FIXED,      // Fw.d
    EXP,        // Ew.d[Ee]: e = exponent digits (0 when absent)
    GENERAL,    // Gw.d[Ee]
    TEXT        // A[w]: w (-1 when absent)
};

struct LayoutOp {
    OpCode code;
    int repeat = 1;
    int w = 0;
    int d = 0;
    int e = 0;
    int jump = 0;
};

inline bool IS_DATA_OP(OpCode c) {
    return c == OpCode::INT || c == OpCode::FIXED || c == OpCode::EXP || c == OpCode::GENERAL ||
           c == OpCode::TEXT;
}

// A layout after parsing: the items inside its outer parentheses as a flat
// list, groups bracketed by GROUP/GROUP_END.
struct ParsedLayout {
    std::string key;  // the layout text as given; the cache key
    bool ok = false;
    std::vector<LayoutOp> ops;
    std::string literals;  // the texts of the literals, one after the other
    int revert = 0;        // where format reversion restarts: the last top-level group, or 0
    bool revert_has_data = false;  // the part from `revert` on holds a data descriptor
};

// Parses text into parsed (ops, literals, revert); returns parsed.ok.
bool PARSE_LAYOUT(std::string_view text, ParsedLayout& parsed);

// Field writers: each appends exactly w characters (A without width: the
// whole text). k is the scale factor in force.
void PUT_STARS(std::string& out, int w);
void PUT_INT(std::string& out, long long v, int w, int m);
void PUT_FIXED(std::string& out, double x, int w, int d, int k);
void PUT_EXP(std::string& out, double x, int w, int d, int e, int k);
void PUT_GENERAL(std::string& out, double x, int w, int d, int e, int k);
void PUT_TEXT(std::string& out, const char* s, int len, int w);

}  // namespace layout_detail
