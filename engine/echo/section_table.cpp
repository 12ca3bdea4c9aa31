// The section table built from the pile properties and their cross
// sections: the sections along each pile, their moduli and moment-curvature
// sets, and their stiffness, size and capacity values at the top and at the
// bottom.
#include "echo/section_table.h"

#include "base/numeric.h"
#include "echo/echo_steps.h"
#include "model/cross_section_input.h"
#include "model/pile_property_input.h"
#include "model/pile_sections.h"

namespace {

// A moment of inertia too small to use is replaced by that of a solid round
// section of diameter d, 0.0491 d^4.
double usable_inertia(double inertia, double d) {
    if (inertia < sp(1e-10f)) return d * d * (d * d * sp(0.0491f));
    return inertia;
}

}  // namespace

// The sections of every property as the input gives them. The slot after the
// last section of each property receives the end marker, 1.2 times the pile
// length, that bounds the last section for the next-top search; it is stored
// here, once, so that the lookups along the pile never write.
void BUILD_SECTION_TABLE() {
    const PilePropertyInput& in = PILE_PROPERTY_INPUT;
    PileSections& S = PILE_SECTIONS;
    for (int t = 1; t <= in.NUM_PILE_PROPS; ++t) {
        S.SECT_COUNT(t) = in.PROP_NSECT(t);
        S.SECT_TYPE_INCREMENTS(t) = in.PROP_NINC(t);
        S.SECT_TYPE_LENGTH(t) = in.PROP_LENGTH(t);
        S.AXIAL_PILE_METHOD(t) = in.PROP_PILE_TYPE(t);
        const int n = S.SECT_COUNT(t);
        for (int s = 1; s <= n; ++s) {
            S.SECT_XSEC(t, s) = in.PROP_SECT_XSEC(t, s);
            S.SECT_FROM(t, s) = in.PROP_SECT_FROM(t, s);
            S.SECT_TO(t, s) = in.PROP_SECT_TO(t, s);
            S.SECT_E_TOP(t, s) = 0.0;
            S.SECT_E_BOT(t, s) = 0.0;
            S.SECT_EIZ_SET(t, s) = 0;
            S.SECT_EIY_SET(t, s) = 0;
        }
        S.SECT_FROM(t, n + 1) = sp(1.2f) * S.SECT_TYPE_LENGTH(t);
    }
}

// The moduli of every section and, for a nonlinear cross section, its
// moment-curvature sets (elastic sections keep 0: linear bending stiffness).
void SET_SECTION_MODULI() {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    PileSections& S = PILE_SECTIONS;
    for (int t = 1; t <= PILE_PROPERTY_INPUT.NUM_PILE_PROPS; ++t) {
        for (int s = 1; s <= S.SECT_COUNT(t); ++s) {
            const int x = S.SECT_XSEC(t, s);
            S.SECT_E_TOP(t, s) = X.XSEC_ELASTIC(x, XSEC_YOUNG_MODULUS);
            S.SECT_E_BOT(t, s) = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_YOUNG_MODULUS);
            if (X.XSEC_NONLINEAR(x) != 0) {
                S.SECT_EIZ_SET(t, s) = X.XSEC_NL_INT(x, XSEC_NL_MPHI_SET_Z);
                S.SECT_EIY_SET(t, s) = X.XSEC_NL_INT(x, XSEC_NL_MPHI_SET_Y);
            }
        }
    }
}

// A step of the echo of its own: it runs after the cross-section echo.
void SET_SECTION_STIFFNESS() {
    const CrossSectionInput& X = CROSS_SECTION_INPUT;
    PileSections& S = PILE_SECTIONS;
    for (int t = 1; t <= PILE_PROPERTY_INPUT.NUM_PILE_PROPS; ++t) {
        for (int s = 1; s <= S.SECT_COUNT(t); ++s) {
            const int x = S.SECT_XSEC(t, s);
            const double d_top = X.XSEC_ELASTIC(x, XSEC_DIAMETER);
            const double d_bot = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_DIAMETER);
            S.SECT_DIAM_TOP(t, s) = d_top;
            S.SECT_AREA_TOP(t, s) = X.XSEC_ELASTIC(x, XSEC_AREA);
            S.SECT_GJ_TOP(t, s) = X.XSEC_ELASTIC(x, XSEC_GJ);
            S.SECT_MN_TOP(t, s) = X.XSEC_ELASTIC(x, XSEC_MN);
            S.SECT_VN_TOP(t, s) = X.XSEC_ELASTIC(x, XSEC_VN);
            S.SECT_DIAM_BOT(t, s) = d_bot;
            S.SECT_AREA_BOT(t, s) = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_AREA);
            S.SECT_GJ_BOT(t, s) = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_GJ);
            S.SECT_MN_BOT(t, s) = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_MN);
            S.SECT_VN_BOT(t, s) = X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_VN);
            S.SECT_IZ_TOP(t, s) = usable_inertia(X.XSEC_ELASTIC(x, XSEC_IZ), d_top);
            S.SECT_IY_TOP(t, s) = usable_inertia(X.XSEC_ELASTIC(x, XSEC_IY), d_top);
            S.SECT_IZ_BOT(t, s) = usable_inertia(X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_IZ), d_bot);
            S.SECT_IY_BOT(t, s) = usable_inertia(X.XSEC_ELASTIC(x, XSEC_BOTTOM + XSEC_IY), d_bot);
            S.SECT_EIZ_TOP(t, s) = S.SECT_IZ_TOP(t, s) * S.SECT_E_TOP(t, s);
            S.SECT_EIY_TOP(t, s) = S.SECT_IY_TOP(t, s) * S.SECT_E_TOP(t, s);
            S.SECT_EIZ_BOT(t, s) = S.SECT_IZ_BOT(t, s) * S.SECT_E_BOT(t, s);
            S.SECT_EIY_BOT(t, s) = S.SECT_IY_BOT(t, s) * S.SECT_E_BOT(t, s);
        }
    }
}
