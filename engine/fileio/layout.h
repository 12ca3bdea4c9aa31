// Formatted output driven by layout strings of edit descriptors, e.g.
//   "(5X,'READING ',A80)"  "(A24,I5,A4,I5,A3)"  "(1P,E10.3,\)"
//
// Supported: nX, 'text' (a doubled apostrophe is one apostrophe), "text",
// Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, kP, Gw.d, Aw, A, /, $ and \ (line left open),
// repeat counts on descriptors, literals and parenthesised groups, and format
// reversion. The rules are those of standard formatted output: the exact
// binary value rounded half to even, a field too narrow filled with '*',
// "-0.000" for a negative value that rounds to zero, a three-digit exponent
// without its letter. A trailing nX at the end of a record writes nothing; nX
// before $ writes blanks because the line goes on.
// Reads: none; writes: none.
#pragma once

#include <string>
#include <string_view>

#include "fileio/fmt_arg.h"

// Appends the formatted text to out. Each ended record is followed by '\n'.
// When the layout leaves the line open ($ or \), the last record has no
// '\n'. Parsed layouts are cached: writing a large table parses once.
// A layout that cannot be parsed appends one line "LAYOUT ERROR: <layout>".
void FORMAT_LAYOUT(std::string& out, std::string_view layout, const FmtArg* args, int nargs);

template <class... A>
void FORMAT_LAYOUT_ARGS(std::string& out, std::string_view layout, const A&... a) {
    if constexpr (sizeof...(A) == 0) {
        FORMAT_LAYOUT(out, layout, nullptr, 0);
    } else {
        const FmtArg args[] = {fmt_arg(a)...};
        FORMAT_LAYOUT(out, layout, args, int(sizeof...(A)));
    }
}
