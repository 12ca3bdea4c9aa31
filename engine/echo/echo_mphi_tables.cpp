// Table J: the moment-curvature sets gathered into one numbered table, the
// echo of the user sets and the copy of the moment-curvature listing that the
// host prepared for the nonlinear cross sections.
#include <string>

#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/mphi_tables.h"
#include "model/section_mphi_input.h"
#include "model/unit_labels.h"
#include "model/unit_scaling.h"
#include "model/user_mphi_curves.h"
#include "report/field_writers.h"

namespace {

// Copies user set t of the input into set t of the table.
void copy_user_set(int t) {
    const UserMphiCurves& u = USER_MPHI_CURVES;
    MphiTables& m = MPHI_TABLES;
    m.MPHI_NLEVELS(t) = u.UMPHI_NPTS(t, UMPHI_LEVEL_COUNT);
    for (int g = 1; g <= m.MPHI_NLEVELS(t); ++g) {
        m.MPHI_AXIAL_LOAD(t, g) = u.UMPHI_A(t, g, UMPHI_AXIAL_SLOT);
        m.MPHI_NPTS(t, g) = u.UMPHI_NPTS(t, g);
        for (int k = 1; k <= m.MPHI_NPTS(t, g); ++k) {
            m.MPHI_A(t, g, k) = u.UMPHI_A(t, g, k);
            m.MPHI_B(t, g, k) = u.UMPHI_B(t, g, k);
        }
    }
}

void echo_user_set(int t) {
    const MphiTables& m = MPHI_TABLES;
    const UnitLabels& ul = UNIT_LABELS;
    WRITE_LAYOUT(ECHO_FILE, "(/,/,7X,'CURVE SET',I3,10X,'NUM OF CURVES',I3,/)", t, m.MPHI_NLEVELS(t));
    for (int g = 1; g <= m.MPHI_NLEVELS(t); ++g) {
        WRITE_LAYOUT(ECHO_FILE, "(/,8X,'CURVE',I3,6X,'        AXIAL LOAD ',3X,E10.3,A4,/)", g,
                     FORCE_TO_OUTPUT(m.MPHI_AXIAL_LOAD(t, g)), ul.UL_FORCE_OUT4);
        WRITE_LAYOUT(ECHO_FILE,
                     "(12X,'POINT',14X,'MOMENT',13X,'CURVATURE',/,12X,'     ',13X,A4,'-',A2,13X,'RADIAN/',A2)",
                     ul.UL_FORCE_OUT4, ul.UL_LEN2, ul.UL_LEN2);
        for (int k = 1; k <= m.MPHI_NPTS(t, g); ++k) {
            WRITE_BLANKS(ECHO_FILE, 10);
            WRITE_INT_FIELD(ECHO_FILE, 5, k);
            WRITE_BLANKS(ECHO_FILE, 11);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, FORCE_TO_OUTPUT(m.MPHI_A(t, g, k)));
            WRITE_BLANKS(ECHO_FILE, 9);
            WRITE_REAL_FIELD(ECHO_FILE, 12, 5, m.MPHI_B(t, g, k));
            END_OUTPUT_LINE(ECHO_FILE);
        }
    }
}

// The arrays of one bending direction of the cross-section data.
struct SectionDirection {
    const SecMphiCounts& npts;
    const SecMphiAxial& axial;
    const SecMphiPoints& a;
    const SecMphiPoints& b;
};

// Copies the data of cross section i in one direction into set t.
void copy_section_set(int t, int i, const SectionDirection& d) {
    MphiTables& m = MPHI_TABLES;
    m.MPHI_NLEVELS(t) = d.npts(i, 0);
    for (int g = 1; g <= m.MPHI_NLEVELS(t); ++g) {
        m.MPHI_AXIAL_LOAD(t, g) = d.axial(i, g);
        m.MPHI_NPTS(t, g) = d.npts(i, g);
        for (int k = 1; k <= m.MPHI_NPTS(t, g); ++k) {
            m.MPHI_A(t, g, k) = d.a(i, g, k);
            m.MPHI_B(t, g, k) = d.b(i, g, k);
        }
    }
}

// The sets of the nonlinear cross sections, numbered after the user sets as
// the set numbers of the sections were assigned. Returns how many were built.
int build_section_sets() {
    const SectionMphiInput& s = SECTION_MPHI_INPUT;
    const CrossSectionInput& x = CROSS_SECTION_INPUT;
    if (x.NUM_CROSS_SECTIONS <= 0 || s.NUM_SEC_MPHI <= 0) return 0;
    const SectionDirection dir1{s.SMPHI_NPTS1, s.SMPHI_AXIAL1, s.SMPHI_A1, s.SMPHI_B1};
    const SectionDirection dir2{s.SMPHI_NPTS2, s.SMPHI_AXIAL2, s.SMPHI_A2, s.SMPHI_B2};
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
    int t = MPHI_TABLES.MPHI_USER_SET_COUNT;
    int built = 0;
    // Data set i of the input belongs to cross section i.
    for (int i = 1; i <= s.NUM_SEC_MPHI; ++i) {
        if (x.XSEC_NONLINEAR(i) != 1 || x.XSEC_NL_KIND(i) == 10) continue;
        copy_section_set(++t, i, dir1);
        ++built;
        if (three_d) {
            copy_section_set(++t, i, dir2);
            ++built;
        }
    }
    return built;
}

// Copies the moment-curvature listing, from where it stands to its end, into
// the echo: each line without its trailing blanks and ended by one blank.
void copy_listing() {
    LineSource* src = UNIT_LINE_SOURCE(MPHI_LISTING_FILE);
    if (!src) return;
    std::string line;
    while (src->next_line(line)) {
        const FText<256> text(line);
        WRITE_TRIMMED_TEXT(ECHO_FILE, text);
        END_OUTPUT_LINE(ECHO_FILE);
    }
}

}  // namespace

void BUILD_MPHI_TABLES() {
    const UserMphiCurves& u = USER_MPHI_CURVES;
    MPHI_TABLES.MPHI_USER_SET_COUNT = u.NUM_USER_MPHI;

    if (INPUT_CONTROL_RECORD.USER_MPHI_FLAG > 0) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,/,5X,'* TABLE J *   MOMENT CURVATURE SETS    ')");
        if (u.NUM_USER_MPHI >= 1) {
            WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'  USER DEFINED MOMENT CURVATURE')");
            WRITE_LAYOUT(ECHO_FILE, "(/,7X,'NUM OF SETS :',I3)", u.NUM_USER_MPHI);
            for (int t = 1; t <= u.NUM_USER_MPHI; ++t) {
                copy_user_set(t);
                echo_user_set(t);
            }
        }
    }

    if (build_section_sets() > 0) {
        WRITE_LAYOUT(ECHO_FILE, "(/,/,5X,'  INTERNALLY GENERATED MOMENT CURVATURE',/)");
        copy_listing();
    }
}
