#include "report/field_writers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "fileio/units.h"

double CHOOSE_REAL_LAYOUT(int W, int D, double X, int LOW_EXP, char* layout) {
    if (X == 0.0 || std::fabs(X) < 1e-50) {
        // Zero and tiny values print as zero, without a sign.
        std::snprintf(layout, 24, "(F%02d.%02d,\\)", W, D);
        return 0.0;
    }
    const double a = std::fabs(X);
    // The bounds are single-precision powers of ten: 10^-2 lies just below 0.01.
    const double lo = static_cast<float>(std::pow(10.0, double(LOW_EXP - D)));
    const double hi = static_cast<float>(std::pow(10.0, double(D)));
    bool exponential = a <= lo || a >= hi;
    int d = D;
    if (!exponential) {
        int e = static_cast<int>(std::log10(a));  // truncated toward zero
        if (e < 0) e -= 1;
        d = D - e;
        exponential = d > D + 2;
    }
    if (exponential) {
        std::snprintf(layout, 24, "(1P,E%02d.%02d,\\)", W, D);
    } else {
        std::snprintf(layout, 24, "(F%02d.%02d,\\)", W, d);
    }
    return X;
}

void WRITE_REAL_FIELD(int unit, int W, int D, double X) {
    char layout[24];
    const double v = CHOOSE_REAL_LAYOUT(W, D, X, 1, layout);
    WRITE_LAYOUT(unit, layout, v);
}

void WRITE_INT_FIELD(int unit, int W, int I) {
    char layout[24];
    std::snprintf(layout, sizeof layout, "(I%02d,\\)", W);
    WRITE_LAYOUT(unit, layout, I);
}

void WRITE_BLANKS(int unit, int N) {
    if (N < 1) return;
    // Literal blanks: they stand even at the end of a line.
    UNIT_WRITE_TEXT(unit, std::string(std::size_t(N), ' '));
}

void WRITE_TEXT10_FIELD(int unit, const FText<10>& text) {
    WRITE_LAYOUT(unit, "(' ',A10,' ',\\)", text);
}

void WRITE_TEXT6_FIELD(int unit, const FText<6>& text) {
    WRITE_LAYOUT(unit, "(' ',A6,' ',\\)", text);
}

void WRITE_CHAR3(int unit, const FText<3>& text) { UNIT_WRITE_TEXT(unit, text.view()); }

void WRITE_TRIMMED_TEXT(int unit, const FText<256>& text) {
    const std::string_view t = text.trimmed();
    if (!t.empty()) UNIT_WRITE_TEXT(unit, t);
}

void END_OUTPUT_LINE(int unit) { UNIT_WRITE_TEXT(unit, " \n"); }

void APPEND_REAL_TO_LINE(char* line, int line_len, int W, int D, double X, int& POS) {
    char layout[24];
    const double v = CHOOSE_REAL_LAYOUT(W, D, X, 3, layout);
    std::string field;
    FORMAT_LAYOUT_ARGS(field, layout, v);
    // The field as an internal write into a 50-character scratch text: the
    // formatted characters, then blanks; the first W of them are copied.
    char scratch[50];
    std::memset(scratch, ' ', sizeof scratch);
    const std::size_t n = field.size() < sizeof scratch ? field.size() : sizeof scratch;
    std::memcpy(scratch, field.data(), n);
    for (int k = 0; k < W; ++k) {
        const int at = POS + k;  // 0-based position of character POS+1+k
        if (at < 0 || at >= line_len) continue;
        line[at] = k < int(sizeof scratch) ? scratch[k] : ' ';
    }
    POS += W;
}

void APPEND_BLANKS_TO_LINE(char* line, int line_len, int N, int& POS) {
    if (N < 1) return;
    for (int k = 0; k < N; ++k) {
        const int at = POS + k;
        if (at >= 0 && at < line_len) line[at] = ' ';
    }
    POS += N;
}
