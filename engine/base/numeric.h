// Number helpers shared by every subsystem.
// Reads: none; writes: none.
#pragma once

// A constant that the formulas give in single precision: the double value of
// the nearest float, written so that the value is exact and visible.
constexpr double sp(float f) { return static_cast<double>(f); }
