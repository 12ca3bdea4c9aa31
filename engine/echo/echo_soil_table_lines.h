// Pieces of the value lines of Table F (the soil data table): the unit texts,
// the scaled values, and the lines of two values, top and bottom, with the
// marks of the values the program estimates.
// Reads: INPUT_CONTROL_RECORD, LAYER_BOTTOM_DEPTH, LAYER_TOP_DEPTH, NUMERIC_CONSTANTS, NUM_SOIL_LAYERS, PILE_GEOM, PILE_SECTIONS, SOIL_MODEL_CODE, SOIL_PROFILE, UNIT_LABELS; writes: none.
#pragma once

#include "base/ftext.h"

namespace soil_table {

// Marks of estimated values, written after the value they mark in place of
// the 4 blanks between the top and the bottom value.
inline constexpr const char* MARK_E = "(' (E)',$)";
inline constexpr const char* MARK_K = "(' (K)',$)";
inline constexpr const char* MARK_C = "(' (C)',$)";
inline constexpr const char* MARK_P = "(' (P)',$)";
inline constexpr const char* MARK_S = "(' (S)',$)";
inline constexpr const char* MARK_R = "(' (R)',$)";
inline constexpr const char* MARK_T = "(' (T)',$)";

// The marks written so far; the notes under the table list them.
struct Marks {
    bool E = false, K = false, C = false, P = false, S = false, R = false, T = false;
};

// Values as printed: forces through the output scaling; stresses and unit
// weights per square and cubic foot in English units; depths in feet.
double force_out(double x);
double per_square_foot(double x);
double per_cubic_foot(double x);
double in_feet(double x);

// Unit texts of 12 characters: force per length squared (stress) and per
// length cubed (unit weight, modulus), with LEN the length label.
void write_stress_unit(const FText<2>& LEN);
void write_modulus_unit(const FText<2>& LEN);

// A value line after its label and unit: the top value, its mark or 4
// blanks, the bottom value, its mark if any; then the end of the line. A
// null mark means the value is not marked.
void write_pair(double top, const char* top_mark, double bottom, const char* bottom_mark);

// The second line of a pair of estimates (cyclic modulus, drilled-shaft
// resistance): 51 blanks, then the marked top value if the top is estimated
// (else 18 blanks), then the marked bottom value if the bottom is estimated.
void write_second_line(bool top_estimated, double top, bool bottom_estimated, double bottom, const char* mark);

// The estimates of an axial resistance at one point, in internal units.
struct PointResistance {
    int estimated = 0;
    double driven = 0.0;
    double drilled = 0.0;
};

// The marks of the driven-pile and drilled-shaft estimates and the words of
// Marks that record them.
struct ResistanceMarks {
    const char* driven_mark;
    const char* drilled_mark;
    bool* driven_written;
    bool* drilled_written;
};

// The side friction or tip resistance line(s) after the label and unit:
// the input values when neither point is estimated; otherwise the estimates
// of driven piles (of drilled shafts when no pile is driven) in place of the
// input values, and, when piles of both methods exist, a second line with
// the drilled-shaft estimates. Stresses in internal units; printed per
// square foot.
void write_resistance(double input_top, const PointResistance& top, double input_bottom,
                      const PointResistance& bottom, bool driven, bool drilled, const ResistanceMarks& marks);

}  // namespace soil_table
