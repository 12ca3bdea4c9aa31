/*
 * Every conversion reads the unit system at the time of the call, so INPUT_CONTROL_RECORD must be
 * set first. Factors of 12 act on English values and leave SI values alone; factors of 1000 do the
 * reverse.
 */
#include "model/unit_scaling.h"

#include "model/input_control_record.h"

namespace {
bool si() { return INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2; }
// A UNIT_SYSTEM other than 1 or 2 scales as English but never uses kips.
bool kips() { return INPUT_CONTROL_RECORD.UNIT_SYSTEM == 1 && INPUT_CONTROL_RECORD.KIPS_FLAG == 1; }
}  // namespace

double CONV_DIV12(double x) { return si() ? x : x / 12.0; }
double CONV_MUL144(double x) { return si() ? x : x * 12.0 * 12.0; }
double CONV_MUL1728(double x) { return si() ? x : x * 12.0 * 12.0 * 12.0; }
double CONV_MUL1E3(double x) { return si() ? x * 1000.0 : x; }
double CONV_MUL1E6(double x) { return si() ? x * 1000.0 * 1000.0 : x; }
double CONV_MUL1E12(double x) { return si() ? x * 1000.0 * 1000.0 * 1000.0 * 1000.0 : x; }
double CONV_MUL12(double x) { return si() ? x : x * 12.0; }
double CONV_DIV144(double x) { return si() ? x : x / 12.0 / 12.0; }
double CONV_DIV1728(double x) { return si() ? x : x / 12.0 / 12.0 / 12.0; }
double CONV_DIV1E3(double x) { return si() ? x / 1000.0 : x; }
double CONV_DIV1E6(double x) { return si() ? x / 1000.0 / 1000.0 : x; }
double CONV_DIV1E12(double x) { return si() ? x / 1000.0 / 1000.0 / 1000.0 / 1000.0 : x; }

// With kips on, 2500 becomes 2.5, and FORCE_FROM_OUTPUT turns 2.5 back into 2500.
double FORCE_TO_OUTPUT(double x) { return kips() ? x / 1000.0 : x; }
double FORCE_FROM_OUTPUT(double x) { return kips() ? x * 1000.0 : x; }
