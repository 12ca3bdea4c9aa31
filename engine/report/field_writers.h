// Writers that build a report line field by field on a unit's open line, and
// the two that build a line in a text buffer.
//
// A line built by these writers is ended by END_OUTPUT_LINE, which writes one
// blank and ends the line. Real numbers take fixed or exponential notation by
// their magnitude (CHOOSE_REAL_LAYOUT).
// Reads: none; writes: none.
#pragma once

#include <string_view>

#include "base/ftext.h"

void WRITE_REAL_FIELD(int unit, int W, int D, double X);
void WRITE_INT_FIELD(int unit, int W, int I);
void WRITE_BLANKS(int unit, int N);
void WRITE_TEXT10_FIELD(int unit, const FText<10>& text);
void WRITE_TEXT6_FIELD(int unit, const FText<6>& text);
void WRITE_CHAR3(int unit, const FText<3>& text);
void WRITE_TRIMMED_TEXT(int unit, const FText<256>& text);
void END_OUTPUT_LINE(int unit);

// The layout that the field-choice rule gives for X in W columns with D
// digits, with the lower bound 10^(LOW_EXP - D) of the fixed notation
// (LOW_EXP 1 for the unit writers, 3 for the line buffer). Written into
// layout (at least 24 characters), e.g. "(F10.03,\)" or "(1P,E10.03,\)";
// the value to print is returned (0 for X = 0 or |X| < 1e-50).
double CHOOSE_REAL_LAYOUT(int W, int D, double X, int LOW_EXP, char* layout);

// Line-buffer forms: the field goes into positions POS+1 onward of line
// (line_len characters); POS advances by the field width. A field is never
// written beyond the end of the buffer.
void APPEND_REAL_TO_LINE(char* line, int line_len, int W, int D, double X, int& POS);
void APPEND_BLANKS_TO_LINE(char* line, int line_len, int N, int& POS);

template <int N>
void APPEND_REAL_TO_LINE(FText<N>& line, int W, int D, double X, int& POS) {
    APPEND_REAL_TO_LINE(line.data(), N, W, D, X, POS);
}
template <int N>
void APPEND_BLANKS_TO_LINE(FText<N>& line, int count, int& POS) {
    APPEND_BLANKS_TO_LINE(line.data(), N, count, POS);
}
