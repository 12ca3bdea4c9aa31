// The echo of a nonlinear cross section: its type line and the dimensions and
// materials of its kind (concrete, casing, steel section, rebars, strands).
#include "echo/cross_section_echo.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "report/field_writers.h"

namespace {

namespace L = section_labels;

// These three readers take section j and column k. The first two reach the real and integer data
// of the nonlinear kinds, the third the elastic values, which are a separate table with its own
// column numbers.
double nl_real(int j, int k) { return CROSS_SECTION_INPUT.XSEC_NL_REAL(j, k); }
int nl_int(int j, int k) { return CROSS_SECTION_INPUT.XSEC_NL_INT(j, k); }
double elastic(int j, int k) { return CROSS_SECTION_INPUT.XSEC_ELASTIC(j, k); }

// The value goes out as stored, together with its kind, so a length passed as a stress would be
// labelled and treated as the wrong quantity.
void dimension(std::string_view label, int j, int k) {
    WRITE_SECTION_VALUE(label, SectionValue::DIMENSION, nl_real(j, k));
}
void stress(std::string_view label, int j, int k) { WRITE_SECTION_VALUE(label, SectionValue::STRESS, nl_real(j, k)); }

// The type line of the kind; a kind outside 1 to 10 has none.
void write_type_line(int j) {
    switch (CROSS_SECTION_INPUT.XSEC_NL_KIND(j)) {
        case 1:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' RECTANGULAR CONCRETE PILE  ')");
            return;
        case 2:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' ROUND CONCRETE SHAFT       ')");
            return;
        case 3:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' ROUND CONC. SHAFT, CASING (AND STEEL SECTION)')");
            return;
        case 4:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' ROUND PRESTRESSED PILE     ')");
            return;
        case 5:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' SQUARE PRESTRESSED PILE    ')");
            return;
        case 6:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' OCTOGONAL PRESTRESSED PILE ')");
            return;
        case 7:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' STEEL PIPE PILE            ')");
            return;
        case 8:
            // Kind 8 covers both shapes; the flag changes only this title, and the dimensions
            // printed afterwards are the same.
            if (nl_int(j, XSEC_NL_H_SECTION) != 0) {
                WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' STEEL H SECTION PILE       ')");
            } else {
                WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' STEEL I SECTION PILE       ')");
            }
            return;
        case 9:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' STEEL AISC SECTION PILE    ')");
            return;
        case 10:
            WRITE_LAYOUT(ECHO_FILE, "(5X,' CROSS SECTION TYPE  :',' USER DEFINED EI            ')");
            return;
        default:
            return;
    }
}

// Taken from the elastic values, not from the nonlinear data that supply the other dimensions.
void equivalent_diameter(int j) {
    WRITE_SECTION_VALUE(L::EQUIVALENT_DIAMETER, SectionValue::DIMENSION, elastic(j, XSEC_DIAMETER));
}
void equivalent_modulus(int j) {
    WRITE_SECTION_VALUE(L::EQ_YOUNG_MODULUS, SectionValue::STRESS, elastic(j, XSEC_YOUNG_MODULUS));
}

void concrete(int j) { stress(L::CONCRETE_FC, j, XSEC_NL_CONCRETE_FC); }

// Reads the same two columns as the casing lines, under different labels.
void steel_strengths(int j) {
    stress(L::ES_STEEL, j, XSEC_NL_STEEL_MODULUS);
    stress(L::FY_STEEL, j, XSEC_NL_STEEL_FY);
}

// Shared by the pipe pile, the AISC pipe shapes and a pipe inside a cased shaft.
void pipe_dimensions(int j) {
    dimension(L::DIAMETER_STEEL, j, XSEC_NL_STEEL_DIAMETER);
    dimension(L::THICKNESS_STEEL, j, XSEC_NL_STEEL_THICKNESS);
}

void i_h_dimensions(int j) {
    dimension(L::EXTERNAL_WIDTH, j, XSEC_NL_WIDTH);
    dimension(L::EXTERNAL_DEPTH, j, XSEC_NL_DEPTH);
    dimension(L::FLANGE_THICKNESS, j, XSEC_NL_FLANGE_THICKNESS);
    dimension(L::WEB_THICKNESS, j, XSEC_NL_WEB_THICKNESS);
}

void aisc_name(int j) {
    WRITE_LAYOUT(ECHO_FILE, "(/,5X,' AISC SECTION NAME   : ',A32)", CROSS_SECTION_INPUT.XSEC_NL_NAME(j));
}

// A PIPE family shape has a diameter and a wall; the others flanges and a web.
void aisc_dimensions(int j) {
    // Family numbers from 12 up are the pipes: 12 prints a diameter and a wall, 11 prints width,
    // depth, flange and web.
    if (nl_int(j, XSEC_NL_AISC_FAMILY) >= 12) {
        pipe_dimensions(j);
    } else {
        i_h_dimensions(j);
    }
}

// The casing of a shaft, printed only when it has a diameter and a wall.
void casing(int j) {
    // Both values must be above zero; a diameter of 36 with a wall of 0 prints nothing, not even
    // the strengths.
    if (!(nl_real(j, XSEC_NL_CASING_DIAMETER) > 0.0 && nl_real(j, XSEC_NL_CASING_THICKNESS) > 0.0)) return;
    dimension(L::DIAMETER_CASING, j, XSEC_NL_CASING_DIAMETER);
    dimension(L::THICKNESS_CASING, j, XSEC_NL_CASING_THICKNESS);
    // A shaft has one steel modulus and one yield stress for casing and inner section alike, so
    // when it has both, the same two numbers appear twice under different labels.
    stress(L::ES_CASING, j, XSEC_NL_STEEL_MODULUS);
    stress(L::FY_CASING, j, XSEC_NL_STEEL_FY);
}

// The steel section inside a cased shaft: 0 none, 1 pipe, 2 I or H, 3 AISC.
void cased_steel_section(int j) {
    const int steel = nl_int(j, XSEC_NL_STEEL_SECTION);
    switch (steel) {
        case 1:
            pipe_dimensions(j);
            break;
        case 2:
            i_h_dimensions(j);
            break;
        case 3:
            aisc_name(j);
            aisc_dimensions(j);
            break;
        default:
            break;
    }
    // The strengths come after the dimensions of whichever shape was chosen; with 0 there is no
    // inner section and both are left out.
    if (steel >= 1) steel_strengths(j);
}

void reinforcement(int j) {
    const int bars = nl_int(j, XSEC_NL_NUM_REBARS);
    if (bars >= 1) {
        // The $ keeps the line open so that the count, written as a field of 13, lands beside its
        // label.
        WRITE_LAYOUT(ECHO_FILE, "(5X,' NUMBER REBARS       : ',$)");
        WRITE_INT_FIELD(ECHO_FILE, 13, bars);
        END_OUTPUT_LINE(ECHO_FILE);
        dimension(L::DIAMETER_REINF, j, XSEC_NL_BAR_DIAMETER);
        WRITE_SECTION_VALUE(L::AREA_REINFORCEMENT, SectionValue::AREA, nl_real(j, XSEC_NL_BAR_AREA));
        stress(L::ES_REINFORCEMENT, j, XSEC_NL_BAR_MODULUS);
        stress(L::FY_REINFORCEMENT, j, XSEC_NL_BAR_FY);
    }
    // Stands outside the test on purpose of order: a section without bars still gets its
    // equivalent modulus, as the last line of its block.
    equivalent_modulus(j);
}

void strands(int j) {
    const int count = nl_int(j, XSEC_NL_NUM_STRANDS);
    if (count >= 1) {
        WRITE_LAYOUT(ECHO_FILE, "(5X,' NUMBER STRANDS      : ',$)");
        WRITE_INT_FIELD(ECHO_FILE, 13, count);
        END_OUTPUT_LINE(ECHO_FILE);
        dimension(L::DIAMETER_STRAND, j, XSEC_NL_STRAND_DIAMETER);
        WRITE_SECTION_VALUE(L::AREA_STRAND, SectionValue::AREA, nl_real(j, XSEC_NL_STRAND_AREA));
        stress(L::FU_STRAND, j, XSEC_NL_STRAND_FU);
        // The prestress is written as a force, unlike the strand strength above it, which is a
        // stress.
        WRITE_SECTION_VALUE(L::INITIAL_PRESS_FORCE, SectionValue::FORCE, nl_real(j, XSEC_NL_PRESTRESS_FORCE));
    }
    // As with the rebars, this line is printed even when the strand count is zero.
    equivalent_modulus(j);
}

}  // namespace

// Prints the title, then the block of the section's kind. The order of calls in each case is the
// order of lines in the echo. A new kind needs an entry in both this switch and the one in
// write_type_line; a kind known to neither prints nothing.
void ECHO_NONLINEAR_SECTION(int j) {
    write_type_line(j);
    switch (CROSS_SECTION_INPUT.XSEC_NL_KIND(j)) {
        case 1:
            // Kinds 1, 5, 6, 8 and 10 always show an equivalent diameter; the round kinds show
            // their own diameter instead.
            equivalent_diameter(j);
            dimension(L::EXTERNAL_WIDTH, j, XSEC_NL_WIDTH);
            dimension(L::EXTERNAL_DEPTH, j, XSEC_NL_DEPTH);
            concrete(j);
            reinforcement(j);
            return;
        case 2:
            dimension(L::EXTERNAL_DIAMETER, j, XSEC_NL_DIAMETER);
            concrete(j);
            reinforcement(j);
            return;
        case 3:
            dimension(L::CONCRETE_DIAMETER, j, XSEC_NL_DIAMETER);
            concrete(j);
            // Casing and inner section are both optional and test for themselves, so a shaft with
            // neither goes from the concrete straight to the reinforcement.
            casing(j);
            cased_steel_section(j);
            reinforcement(j);
            return;
        case 4:
            dimension(L::EXTERNAL_DIAMETER, j, XSEC_NL_DIAMETER);
            dimension(L::VOID_DIAMETER, j, XSEC_NL_VOID_DIAMETER);
            concrete(j);
            strands(j);
            return;
        case 5:
            equivalent_diameter(j);
            dimension(L::EXTERNAL_WIDTH, j, XSEC_NL_WIDTH);
            // Only the square pile has a chamfer line; the octagonal block below is otherwise the
            // same.
            dimension(L::CORNER_CHAMFER, j, XSEC_NL_CHAMFER);
            dimension(L::VOID_DIAMETER, j, XSEC_NL_VOID_DIAMETER);
            concrete(j);
            strands(j);
            return;
        case 6:
            equivalent_diameter(j);
            dimension(L::EXTERNAL_WIDTH, j, XSEC_NL_WIDTH);
            dimension(L::VOID_DIAMETER, j, XSEC_NL_VOID_DIAMETER);
            concrete(j);
            strands(j);
            return;
        case 7:
            pipe_dimensions(j);
            steel_strengths(j);
            return;
        case 8:
            equivalent_diameter(j);
            i_h_dimensions(j);
            steel_strengths(j);
            return;
        case 9:
            aisc_name(j);
            // A nonzero flag suppresses the equivalent diameter of an AISC shape; its dimensions
            // and strengths follow either way.
            if (nl_int(j, XSEC_NL_AISC_NO_DIAMETER) == 0) equivalent_diameter(j);
            aisc_dimensions(j);
            steel_strengths(j);
            return;
        case 10: {
            // The modulus matters only where a direction has no set (constant EI).
            const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
            // Set number 0 means no curve. In three dimensions, set 3 about Z and 0 about Y gives
            // true and the modulus is printed; in two dimensions the same numbers give false,
            // because the Y entry is ignored.
            const bool constant_ei = nl_int(j, XSEC_NL_MPHI_SET_Z) == 0 || (three_d && nl_int(j, XSEC_NL_MPHI_SET_Y) == 0);
            equivalent_diameter(j);
            if (constant_ei)
                WRITE_SECTION_VALUE(L::YOUNG_MODULUS, SectionValue::STRESS, elastic(j, XSEC_YOUNG_MODULUS));
            return;
        }
        default:
            return;
    }
}
