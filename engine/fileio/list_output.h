// Free-form (list-directed) output: the line begins with one blank and the
// items follow with the widths and separators of standard list-directed
// output as written by the reference compiler (integers in a field of 12,
// reals in its G form, a blank between a number and a following text,
// texts as they are).
// Reads: none; writes: none.
#pragma once

#include <string>

#include "fileio/fmt_arg.h"

// Appends one complete list-directed record (ended by '\n') to out.
void FORMAT_LIST(std::string& out, const FmtArg* args, int nargs);

template <class... A>
void FORMAT_LIST_ARGS(std::string& out, const A&... a) {
    if constexpr (sizeof...(A) == 0) {
        FORMAT_LIST(out, nullptr, 0);
    } else {
        const FmtArg args[] = {fmt_arg(a)...};
        FORMAT_LIST(out, args, int(sizeof...(A)));
    }
}
