// Numbers read from fixed columns of a text line, as a formatted read of an
// Ew.d, Fw.d or Iw field takes them.
// Reads: none; writes: none.
#pragma once

#include <string>

// The real number in columns FIRST + 1 .. FIRST + WIDTH of LINE (FIRST counts
// the columns before the field): blanks are ignored, a field of blanks (or
// one past the end of the line) is 0, D or d may stand for the exponent
// letter, the exponent may follow the mantissa without its letter
// ("1.2345+100"), and a field without a decimal point has D_IMPLIED implied
// decimals. False when the field holds no finite number.
bool READ_REAL_COLUMNS(const std::string& LINE, int FIRST, int WIDTH, int D_IMPLIED, double& VALUE);
