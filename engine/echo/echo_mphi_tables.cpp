// Table J: the moment-curvature sets gathered into one numbered table, the
// echo of the user sets and the moment-curvature listing of the nonlinear
// cross sections: the caller's own listing copied, or, without one, the
// listing of the sets as the input gives them.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>

#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "model/mphi_tables.h"
#include "model/pile_property_input.h"
#include "model/pile_sections.h"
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

// Calls visit(t, i, direction) for every set of the nonlinear cross
// sections: set t, numbered after the user sets as the set numbers of the
// sections were assigned, holds the data of cross section i for bending
// about Z (direction 1) or, in three dimensions, about Y (direction 2). Data
// set i of the input belongs to cross section i; a section whose stiffness
// is given as EI (kind 10) has none. Returns how many sets there are.
template <class Visit>
int for_each_section_set(Visit visit) {
    const SectionMphiInput& s = SECTION_MPHI_INPUT;
    const CrossSectionInput& x = CROSS_SECTION_INPUT;
    if (x.NUM_CROSS_SECTIONS <= 0 || s.NUM_SEC_MPHI <= 0) return 0;
    const int directions = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3 ? 2 : 1;
    int t = MPHI_TABLES.MPHI_USER_SET_COUNT;
    int sets = 0;
    for (int i = 1; i <= s.NUM_SEC_MPHI; ++i) {
        if (x.XSEC_NONLINEAR(i) != 1 || x.XSEC_NL_KIND(i) == 10) continue;
        for (int direction = 1; direction <= directions; ++direction) {
            visit(++t, i, direction);
            ++sets;
        }
    }
    return sets;
}

// The sets of the nonlinear cross sections. Returns how many were built.
int build_section_sets() {
    const SectionMphiInput& s = SECTION_MPHI_INPUT;
    const SectionDirection dir1{s.SMPHI_NPTS1, s.SMPHI_AXIAL1, s.SMPHI_A1, s.SMPHI_B1};
    const SectionDirection dir2{s.SMPHI_NPTS2, s.SMPHI_AXIAL2, s.SMPHI_A2, s.SMPHI_B2};
    return for_each_section_set(
        [&](int t, int i, int direction) { copy_section_set(t, i, direction == 1 ? dir1 : dir2); });
}

// Copies the moment-curvature listing, from where it stands to its end, into
// the echo: each line without its trailing blanks and ended by one blank.
// Returns whether the listing had a line to copy.
bool copy_listing() {
    LineSource* src = UNIT_LINE_SOURCE(MPHI_LISTING_FILE);
    if (!src) return false;
    bool copied = false;
    std::string line;
    while (src->next_line(line)) {
        const FText<256> text(line);
        WRITE_TRIMMED_TEXT(ECHO_FILE, text);
        END_OUTPUT_LINE(ECHO_FILE);
        copied = true;
    }
    return copied;
}

// One line of the listing the engine writes itself, written into the echo as
// a copied line is (the text is never 256 characters or more).
__attribute__((format(printf, 1, 2))) void listing_line(const char* format, ...) {
    char line[256];
    va_list values;
    va_start(values, format);
    std::vsnprintf(line, sizeof line, format, values);
    va_end(values);
    WRITE_TRIMMED_TEXT(ECHO_FILE, FText<256>(std::string_view(line)));
    END_OUTPUT_LINE(ECHO_FILE);
}

void listing_blank_line() {
    WRITE_TRIMMED_TEXT(ECHO_FILE, FText<256>());
    END_OUTPUT_LINE(ECHO_FILE);
}

struct ListingUnits {
    const char* force;
    const char* moment;
    const char* curvature;
};

// Set t, the data of cross section i in one bending direction: its levels,
// each with its axial load and its points.
void list_section_set(int t, int i, int direction, const ListingUnits& units) {
    const MphiTables& m = MPHI_TABLES;
    const std::string_view name = CROSS_SECTION_INPUT.XSEC_NAME(i).trimmed();
    const int levels = m.MPHI_NLEVELS(t);
    listing_line("     SET %3d   CROSS SECTION %3d   %.*s", t, i, static_cast<int>(name.size()), name.data());
    listing_line("               BENDING ABOUT %s, %d AXIAL-LOAD LEVEL%s", direction == 1 ? "Z" : "Y", levels,
                 levels == 1 ? "" : "S");
    for (int g = 1; g <= levels; ++g) {
        const int points = m.MPHI_NPTS(t, g);
        listing_blank_line();
        listing_line("       LEVEL %2d   AXIAL LOAD %15.7E %s   %d POINT%s", g, m.MPHI_AXIAL_LOAD(t, g), units.force,
                     points, points == 1 ? "" : "S");
        if (points == 0) continue;
        listing_line("            POINT          MOMENT       CURVATURE");
        listing_line("                  %14s  %14s", units.moment, units.curvature);
        for (int k = 1; k <= points; ++k)
            listing_line("            %5d %15.7E %15.7E", k, m.MPHI_A(t, g, k), m.MPHI_B(t, g, k));
    }
    listing_blank_line();
}

// The listing of the sets of the nonlinear cross sections, in the units of
// the input, for a caller that gave none.
void list_section_sets() {
    const ListingUnits units = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2 ? ListingUnits{"KN", "KN-M", "1/M"}
                                                                     : ListingUnits{"LB", "LB-IN", "1/IN"};
    listing_line("     MOMENT-CURVATURE DATA OF THE NONLINEAR CROSS SECTIONS AS THE INPUT GIVES THEM");
    listing_line("     (AXIAL LOAD IN %s, MOMENT IN %s, CURVATURE IN %s)", units.force, units.moment,
                 units.curvature);
    listing_blank_line();
    for_each_section_set([&](int t, int i, int direction) { list_section_set(t, i, direction, units); });
}

// Whether set m of the table holds a level with points: without one the
// pile analyses keep the constant EI of the section's elastic values.
bool set_has_points(int m) {
    const MphiTables& T = MPHI_TABLES;
    if (m < 1 || m > MAX_MPHI_TABLE_SETS) return false;
    const int levels = std::min(T.MPHI_NLEVELS(m), MAX_MPHI_LEVELS);
    for (int g = 1; g <= levels; ++g)
        if (T.MPHI_NPTS(m, g) >= 1) return true;
    return false;
}

// A nonlinear cross section without moment-curvature data in a bending
// direction is analysed at the constant EI of its elastic values: one
// warning per such section in the echo and the runtime log names it and
// the EI its piles use (that of the first pile section made of it; a
// section no pile is made of is not analysed). A section of user-defined EI
// with no set (0) asks for the constant EI and is not named.
void warn_sections_without_mphi() {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    const PileSections& S = PILE_SECTIONS;
    const UnitLabels& ul = UNIT_LABELS;
    const bool three_d = INPUT_CONTROL_RECORD.ANALYSIS_DIM == 3;
    // The rigidity's unit as the echo's GJ column names it, without the
    // blanks that right-align its labels there ("KIP-IN**2", "KN-M**2").
    std::string unit;
    for (const std::string_view label :
         {ul.UL_FORCE_OUT.view(), ul.UL_DASH.view(), ul.UL_LEN2.view(), ul.UL_POW.view(), ul.UL_TWO.view()})
        for (const char ch : label)
            if (ch != ' ') unit += ch;
    const int n = std::min(X.NUM_CROSS_SECTIONS, MAX_CROSS_SECTIONS);
    for (int x = 1; x <= n; ++x) {
        if (X.XSEC_NONLINEAR(x) == 0) continue;
        int t_used = 0, s_used = 0;
        for (int t = 1; t <= PILE_PROPERTY_INPUT.NUM_PILE_PROPS && t_used == 0; ++t) {
            for (int s = 1; s <= S.SECT_COUNT(t) && s <= MAX_TYPE_SECTIONS; ++s) {
                if (S.SECT_XSEC(t, s) != x) continue;
                t_used = t;
                s_used = s;
                break;
            }
        }
        if (t_used == 0) continue;
        const bool user_ei = X.XSEC_NL_KIND(x) == 10;
        auto lacks = [&](int column) {
            const int m = X.XSEC_NL_INT(x, column);
            return !(user_ei && m == 0) && !set_has_points(m);
        };
        const bool lacks_z = lacks(XSEC_NL_MPHI_SET_Z);
        const bool lacks_y = three_d && lacks(XSEC_NL_MPHI_SET_Y);
        if (!lacks_z && !lacks_y) continue;
        auto ei_text = [&](const char* name, double ei) {
            char v[40];
            std::snprintf(v, sizeof v, "%.5E", FORCE_TO_OUTPUT(ei));
            return std::string(name) + " = " + v + " " + unit;
        };
        std::string what, values;
        if (!three_d) {
            values = ei_text("EI", S.SECT_EIZ_TOP(t_used, s_used));
        } else {
            what = lacks_z && lacks_y ? " FOR BENDING ABOUT Z AND ABOUT Y"
                   : lacks_z          ? " FOR BENDING ABOUT Z"
                                      : " FOR BENDING ABOUT Y";
            if (lacks_z) values = ei_text("EIZ", S.SECT_EIZ_TOP(t_used, s_used));
            if (lacks_y)
                values += (values.empty() ? "" : ", ") + ei_text("EIY", S.SECT_EIY_TOP(t_used, s_used));
        }
        const std::string line = "     WARNING: NONLINEAR CROSS SECTION " + std::to_string(x) + " (\"" +
                                 std::string(X.XSEC_NAME(x).trimmed()) + "\") HAS NO MOMENT-CURVATURE DATA" + what +
                                 ": ITS PILES ARE ANALYSED WITH THE CONSTANT EI OF ITS ELASTIC VALUES, " + values +
                                 ".\n";
        for (const int unit_number : {ECHO_FILE, RUNTIME_FILE}) UNIT_WRITE_TEXT(unit_number, line);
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
        if (!copy_listing()) list_section_sets();
    }
    warn_sections_without_mphi();
}
