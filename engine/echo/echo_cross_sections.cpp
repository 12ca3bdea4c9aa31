// The cross sections of the input: the moment-curvature set numbers of the
// nonlinear sections, the echo "* PILE CROSS SECTIONS *" with the elastic
// shapes, and the value lines shared with the nonlinear sections.
#include <algorithm>

#include "echo/cross_section_echo.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "model/user_mphi_curves.h"
#include "report/field_writers.h"

namespace {

// The number of sections stored, never beyond the arrays.
int section_count() { return std::clamp(CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS, 0, MAX_CROSS_SECTIONS); }

// Decides whether shear moduli are echoed and whether a nonlinear section gets a second
// moment-curvature set.
bool three_d() { return INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3; }

// Converts a stored value to print units. A stress goes through the same conversion as a force, so
// only its force part is scaled here; lengths and areas have their own factors. The result must
// match the label that write_unit_label prints for the same kind.
double scaled(SectionValue kind, double value) {
    switch (kind) {
        case SectionValue::DIMENSION:
            return CONV_MUL1E3(value);
        case SectionValue::AREA:
            return CONV_MUL1E6(value);
        case SectionValue::STRESS:
        case SectionValue::FORCE:
            break;
    }
    // Reached by STRESS and FORCE, which leave the switch with break.
    return FORCE_TO_OUTPUT(value);
}

// None of these layouts ends in '$', so the label also closes the output line that the section
// label opened. It therefore has to be written last.
void write_unit_label(SectionValue kind) {
    const UnitLabels& ul = UNIT_LABELS;
    switch (kind) {
        case SectionValue::DIMENSION:
            WRITE_LAYOUT(ECHO_FILE, "(' ',A2)", ul.UL_DIM2);
            return;
        case SectionValue::AREA:
            WRITE_LAYOUT(ECHO_FILE, "(' ',A2,A2,A1)", ul.UL_DIM2, ul.UL_POW, ul.UL_TWO);
            return;
        // The unit of a stress is joined from five label words: force, slash, length, power sign
        // and exponent. Its length word is UL_LEN2, not the UL_DIM2 used for dimensions and areas.
        case SectionValue::STRESS:
            WRITE_LAYOUT(ECHO_FILE, "(' ',A3,A1,A2,A2,A1)", ul.UL_FORCE_OUT, ul.UL_SLASH, ul.UL_LEN2, ul.UL_POW,
                         ul.UL_TWO);
            return;
        case SectionValue::FORCE:
            WRITE_LAYOUT(ECHO_FILE, "(' ',A3)", ul.UL_FORCE_OUT);
            return;
    }
}

// The shape line of an elastic section (shapes 0 to 4; a tapered section
// sends every other shape here as 4).
void write_shape_line(int shape) {
    switch (shape) {
        case 0:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' GENERAL SECTION  ')");
            return;
        case 1:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' CIRCULAR PIPE    ')");
            return;
        case 2:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' RECTANGULAR PIPE ')");
            return;
        case 3:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' I SECTION        ')");
            return;
        // Takes shape 4; the callers let no other value through to here.
        default:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' H SECTION        ')");
            return;
    }
}

// A family number without a case of its own still gets a shape line, only without the family in
// brackets.
void write_aisc_family_line(int family) {
    switch (family) {
        case 0:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (W) ')");
            return;
        case 1:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (M) ')");
            return;
        case 2:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (S) ')");
            return;
        case 3:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (HP)')");
            return;
        case 11:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (HSS) ')");
            return;
        case 12:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION (PIPE)')");
            return;
        default:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' AISC SECTION       ')");
            return;
    }
}

// The dimension lines of elastic section j of the given shape (0 to 5), with
// one value (the top column) or, tapered, the top and the bottom.
void write_elastic_dimensions(int j, int shape, bool tapered) {
    namespace L = section_labels;
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    // Prints one dimension from its top column c. The bottom values repeat the order of the top
    // ones, shifted by XSEC_BOTTOM, so one column number serves both ends of a tapered section.
    auto dim = [&](std::string_view label, int c) {
        if (tapered) {
            WRITE_SECTION_VALUE2(label, SectionValue::DIMENSION, X.XSEC_ELASTIC(j, c),
                                 X.XSEC_ELASTIC(j, XSEC_BOTTOM + c));
        } else {
            WRITE_SECTION_VALUE(label, SectionValue::DIMENSION, X.XSEC_ELASTIC(j, c));
        }
    };
    // Shapes 0, 1 and 2 print their complete set and return. Shapes 3 and 4, and AISC sections
    // below family 12, leave the switch and share the four width, depth and thickness lines after
    // it. Shape 3 thus prints five lines and shape 0 only one.
    switch (shape) {
        case 0:
            dim(L::EQUIVALENT_DIAMETER, XSEC_DIAMETER);
            return;
        case 1:
            dim(L::EXTERNAL_DIAMETER, XSEC_DIAMETER);
            dim(L::INTERNAL_DIAMETER, XSEC_INNER_DIAMETER);
            return;
        case 2:
            dim(L::EQUIVALENT_DIAMETER, XSEC_DIAMETER);
            dim(L::EXTERNAL_WIDTH, XSEC_OUTER_WIDTH);
            dim(L::EXTERNAL_DEPTH, XSEC_OUTER_DEPTH);
            dim(L::INTERNAL_WIDTH, XSEC_INNER_WIDTH);
            dim(L::INTERNAL_DEPTH, XSEC_INNER_DEPTH);
            return;
        // Only untapered sections arrive with shape 5, because a tapered one is passed on as 4 at
        // most.
        case 5:
            // AISC: the diameter is external or equivalent; a pipe family has
            // an internal diameter and a wall thickness.
            dim(X.XSEC_ITEM_E4(j) != 0 ? L::EXTERNAL_DIAMETER : L::EQUIVALENT_DIAMETER, 1);
            // Families from 12 upward are treated as pipes and need no flange or web lines. Family
            // 11 is below the limit and goes on to the shared lines.
            if (X.XSEC_AISC_FAMILY(j) >= 12) {
                dim(L::INTERNAL_DIAMETER, XSEC_INNER_DIAMETER);
                dim(L::THICKNESS, XSEC_AISC_WALL);
                return;
            }
            break;
        default:
            dim(L::EQUIVALENT_DIAMETER, XSEC_DIAMETER);
            break;
    }
    dim(L::EXTERNAL_WIDTH, XSEC_OUTER_WIDTH);
    dim(L::EXTERNAL_DEPTH, XSEC_OUTER_DEPTH);
    dim(L::FLANGE_THICKNESS, XSEC_FLANGE_THICKNESS);
    dim(L::WEB_THICKNESS, XSEC_WEB_THICKNESS);
}

}  // namespace

// One kind drives both the scaling and the unit label, so the printed number and its unit cannot
// come from different choices.
void WRITE_SECTION_VALUE(std::string_view label, SectionValue kind, double value) {
    WRITE_LAYOUT(ECHO_FILE, label);
    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, scaled(kind, value));
    write_unit_label(kind);
}

// Both values share the single unit label at the end of the line. The two fields of 13 characters
// stand under the TOP and BOTTOM headings that ECHO_ELASTIC_SECTION writes beforehand.
void WRITE_SECTION_VALUE2(std::string_view label, SectionValue kind, double top, double bottom) {
    WRITE_LAYOUT(ECHO_FILE, label);
    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, scaled(kind, top));
    WRITE_REAL_FIELD(ECHO_FILE, 13, 5, scaled(kind, bottom));
    write_unit_label(kind);
}

// Tapered and untapered sections treat an unknown shape differently. Shape 7, for example, prints
// as an H section when tapered; when untapered it gets no shape or dimension lines, only its
// moduli.
void ECHO_ELASTIC_SECTION(int j) {
    namespace L = section_labels;
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    const int shape = X.XSEC_SHAPE(j);
    const bool tapered = X.XSEC_TAPERED(j) != 0;
    if (tapered) {
        // Every shape beyond the I section prints as an H section.
        const int printed = (shape >= 0 && shape <= 3) ? shape : 4;
        // The mapped shape goes to both the shape line and the dimension lines, so the two agree.
        // A tapered shape 5 is therefore shown with H section dimensions and without its AISC
        // name.
        write_shape_line(printed);
        WRITE_LAYOUT(ECHO_FILE, "(5X,' TAPERED SECTION       ','         TOP                  BOTTOM')");
        write_elastic_dimensions(j, printed, true);
        WRITE_SECTION_VALUE2(L::YOUNG_MODULUS, SectionValue::STRESS, X.XSEC_ELASTIC(j, XSEC_YOUNG_MODULUS),
                             X.XSEC_ELASTIC(j, XSEC_BOTTOM + XSEC_YOUNG_MODULUS));
        // The shear modulus is left out for a general section (shape 0) and outside three
        // dimensional analyses. The untapered branch applies the same rule.
        if (three_d() && shape != 0)
            WRITE_SECTION_VALUE2(L::SHEAR_MODULUS, SectionValue::STRESS, X.XSEC_ELASTIC(j, XSEC_SHEAR_MODULUS),
                                 X.XSEC_ELASTIC(j, XSEC_BOTTOM + XSEC_SHEAR_MODULUS));
        return;
    }
    // Shapes 0 to 4 share one path; shape 5 needs the family and the table name before its
    // dimensions.
    if (shape >= 0 && shape <= 4) {
        write_shape_line(shape);
        write_elastic_dimensions(j, shape, false);
    } else if (shape == 5) {
        write_aisc_family_line(X.XSEC_AISC_FAMILY(j));
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,' AISC SECTION NAME   : ',A32)", X.XSEC_AISC_NAME(j));
        write_elastic_dimensions(j, shape, false);
    }
    // Stands outside the shape tests, so every untapered section shows its Young modulus, whatever
    // its shape number.
    WRITE_SECTION_VALUE(L::YOUNG_MODULUS, SectionValue::STRESS, X.XSEC_ELASTIC(j, XSEC_YOUNG_MODULUS));
    if (three_d() && shape != 0)
        WRITE_SECTION_VALUE(L::SHEAR_MODULUS, SectionValue::STRESS, X.XSEC_ELASTIC(j, XSEC_SHEAR_MODULUS));
}

// Gives each nonlinear section the numbers of its moment-curvature sets, written back into the
// section input. The numbers run on without gaps in section order, so the order of the sections
// decides them.
void ASSIGN_MPHI_SET_NUMBERS() {
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    // The user moment-curvature sets come first; a user-defined EI section
    // (kind 10) keeps the sets its input names.
    int m = USER_MPHI_CURVES.NUM_USER_MPHI;
    // The clamped count keeps j inside the arrays; a negative count gives no pass at all.
    for (int j = 1; j <= section_count(); ++j) {
        if (X.XSEC_NONLINEAR(j) != 1 || X.XSEC_NL_KIND(j) == 10) continue;
        // The counter is raised before it is stored, so the first number follows the last user
        // set. With 2 user sets and two such sections, three dimensions give 3 and 4 to the first
        // and 5 and 6 to the second; two dimensions give 3 and 4, one each.
        X.XSEC_NL_INT(j, XSEC_NL_MPHI_SET_Z) = ++m;
        // Outside three dimensions the Y entry is not written and keeps whatever it held.
        if (three_d()) X.XSEC_NL_INT(j, XSEC_NL_MPHI_SET_Y) = ++m;
    }
}

// Writes the name and TYPE line of each section and leaves the rest to the elastic or nonlinear
// echo, which both continue from that line.
void ECHO_CROSS_SECTIONS() {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,'* PILE CROSS SECTIONS *')");
    for (int j = 1; j <= section_count(); ++j) {
        WRITE_LAYOUT(ECHO_FILE, "(/,5X,' CROSS SECTION       : ',I5,/,5X,' SECTION NAME        : ',A32)", j,
                     X.XSEC_NAME(j));
        if (X.XSEC_NONLINEAR(j) != 0) {
            WRITE_LAYOUT(ECHO_FILE, "(/,5X,' TYPE                : ',' NONLINEAR')");
            ECHO_NONLINEAR_SECTION(j);
        } else {
            WRITE_LAYOUT(ECHO_FILE, "(/,5X,' TYPE                : ',' ELASTIC')");
            ECHO_ELASTIC_SECTION(j);
        }
    }
    // The properties table follows once after the last section, and is called even when there are
    // no sections.
    ECHO_SECTION_PROPERTIES();
}
