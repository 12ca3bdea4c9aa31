// Section 8 of the input data file: the cross sections that the sections of
// the pile properties refer to, elastic (with top and bottom values) or
// nonlinear (kind, dimensions, materials, rebars, strands and a value list).
#include "input/input_reader.h"
#include "input/pile_section_readers.h"
#include "model/cross_section_input.h"
#include "model/input_places.h"

namespace {

// The items of one record, gathered from single words and column ranges.
class Items {
public:
    Items& add(int& v) { return push(free_item(v)); }
    Items& add(double& v) { return push(free_item(v)); }
    // Columns c1..c2 of row i of a two-dimensional array.
    template <class A>
    Items& cols(A& a, int i, int c1, int c2) {
        for (int c = c1; c <= c2; ++c) add(a(i, c));
        return *this;
    }
    bool read(int& STATUS, const char* what) const { return INPUT_RECORD_ITEMS(STATUS, what, items_, n_); }

private:
    Items& push(FreeItem it) {
        items_[n_++] = it;
        return *this;
    }
    FreeItem items_[16];
    int n_ = 0;
};

// The record just read holds the values XSEC_PLACE_* of cross section i
// (the pile checks name it when a pile needs a value it gives as zero).
void remember_place(int i, int which) { INPUT_PLACES.CROSS_SECTION(i, which) = INPUT_VALUE_PLACE(1); }

void read_elastic(int& STATUS, int i) {
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    auto& E = X.XSEC_ELASTIC;
    if (!Items().cols(E, i, 1, 8).read(STATUS, INPUT_WHAT("DIMENSIONS OF CROSS SECTION %d", i))) return;
    remember_place(i, XSEC_PLACE_TOP_DIMENSIONS);
    remember_place(i, XSEC_PLACE_BOTTOM_DIMENSIONS);
    if (!Items()
             .cols(E, i, 9, 18)
             .add(X.XSEC_TAPERED(i))
             .read(STATUS, INPUT_WHAT("MATERIAL VALUES AND TAPER FLAG OF CROSS SECTION %d", i)))
        return;
    remember_place(i, XSEC_PLACE_TOP_MATERIALS);
    remember_place(i, XSEC_PLACE_BOTTOM_MATERIALS);
    if (X.XSEC_TAPERED(i) > 0) {
        if (!Items().cols(E, i, 19, 26).read(STATUS, INPUT_WHAT("BOTTOM DIMENSIONS OF CROSS SECTION %d", i))) return;
        remember_place(i, XSEC_PLACE_BOTTOM_DIMENSIONS);
        if (!Items().cols(E, i, 27, 36).read(STATUS, INPUT_WHAT("BOTTOM MATERIAL VALUES OF CROSS SECTION %d", i)))
            return;
        remember_place(i, XSEC_PLACE_BOTTOM_MATERIALS);
    } else {
        // A section of constant shape: its bottom equals its top.
        for (int k = 1; k <= XSEC_BOTTOM; ++k) E(i, XSEC_BOTTOM + k) = E(i, k);
    }
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("AISC RECORD OF CROSS SECTION %d", i), X.XSEC_AISC_FAMILY(i),
                      X.XSEC_ITEM_E2(i), E(i, XSEC_AISC_WALL), X.XSEC_ITEM_E4(i), X.XSEC_ITEM_E5(i)))
        return;
    INPUT_RECORD(STATUS, INPUT_WHAT("AISC NAME OF CROSS SECTION %d", i), X.XSEC_AISC_NAME(i));
}

void read_nonlinear(int& STATUS, int i) {
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    auto& E = X.XSEC_ELASTIC;
    auto& R = X.XSEC_NL_REAL;
    auto& N = X.XSEC_NL_INT;

    // The elastic values a nonlinear section gives; the bottom equals the top.
    static constexpr int top_cols[8] = {XSEC_DIAMETER, XSEC_AREA, XSEC_IZ, XSEC_IY,
                                         XSEC_GJ, XSEC_MN, XSEC_VN, XSEC_YOUNG_MODULUS};
    Items top;
    for (int c : top_cols) top.add(E(i, c));
    if (!top.read(STATUS, INPUT_WHAT("ELASTIC VALUES OF NONLINEAR CROSS SECTION %d", i))) return;
    for (int which = XSEC_PLACE_TOP_DIMENSIONS; which <= XSEC_PLACE_BOTTOM_MATERIALS; ++which)
        remember_place(i, which);
    for (int c : top_cols) E(i, XSEC_BOTTOM + c) = E(i, c);

    if (!Items()
             .add(X.XSEC_NL_KIND(i))
             .cols(R, i, 1, 10)
             .read(STATUS, INPUT_WHAT("KIND AND DIMENSIONS OF CROSS SECTION %d", i)))
        return;
    // The kind selects the section's lines and its moment-curvature set.
    if (!INPUT_CHECK_OPTION(STATUS, INPUT_WHAT("KIND OF NONLINEAR CROSS SECTION %d", i), X.XSEC_NL_KIND(i),
                            X.XSEC_NL_KIND(i) >= 1 && X.XSEC_NL_KIND(i) <= 10, "1 TO 10"))
        return;
    if (!Items().cols(R, i, 11, 16).cols(N, i, 1, 4).read(STATUS, INPUT_WHAT("STEEL VALUES OF CROSS SECTION %d", i)))
        return;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("STEEL SECTION NAME OF CROSS SECTION %d", i), X.XSEC_NL_NAME(i))) return;

    // Rebars: the count is checked before it is stored or used.
    int nrebar = N(i, XSEC_NL_NUM_REBARS);
    if (!Items()
             .cols(N, i, 5, 8)
             .add(nrebar)
             .cols(R, i, 17, 21)
             .add(N(i, 10))
             .read(STATUS, INPUT_WHAT("REBAR COUNT RECORD OF CROSS SECTION %d", i)))
        return;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF REBARS OF CROSS SECTION %d", i), nrebar, MAX_SECTION_POINTS))
        return;
    N(i, XSEC_NL_NUM_REBARS) = nrebar;
    if (!Items()
             .cols(N, i, 11, 16)
             .cols(R, i, 22, 25)
             .read(STATUS, INPUT_WHAT("INTEGERS 11-16 AND REALS 22-25 OF CROSS SECTION %d", i)))
        return;
    for (int k = 1; k <= nrebar; ++k) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("REBAR %d OF CROSS SECTION %d", k, i), X.XSEC_REBAR_XY(i, 1, k),
                          X.XSEC_REBAR_XY(i, 2, k)))
            return;
    }

    int nstrand = N(i, XSEC_NL_NUM_STRANDS);
    if (!Items()
             .cols(N, i, 17, 20)
             .add(nstrand)
             .cols(R, i, 26, 30)
             .read(STATUS, INPUT_WHAT("STRAND COUNT RECORD OF CROSS SECTION %d", i)))
        return;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF STRANDS OF CROSS SECTION %d", i), nstrand, MAX_SECTION_POINTS))
        return;
    N(i, XSEC_NL_NUM_STRANDS) = nstrand;
    for (int k = 1; k <= nstrand; ++k) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("STRAND %d OF CROSS SECTION %d", k, i), X.XSEC_STRAND_XY(i, 1, k),
                          X.XSEC_STRAND_XY(i, 2, k)))
            return;
    }

    int nlist = N(i, XSEC_NL_NUM_LIST3);
    if (!Items()
             .add(nlist)
             .cols(N, i, 23, 24)
             .cols(R, i, 31, 32)
             .read(STATUS, INPUT_WHAT("LIST COUNT RECORD OF CROSS SECTION %d", i)))
        return;
    if (!INPUT_CHECK_COUNT(STATUS, INPUT_WHAT("NUMBER OF LIST VALUES OF CROSS SECTION %d", i), nlist,
                           MAX_SECTION_POINTS))
        return;
    N(i, XSEC_NL_NUM_LIST3) = nlist;
    for (int k = 1; k <= nlist; ++k) {
        if (!INPUT_RECORD(STATUS, INPUT_WHAT("LIST VALUE %d OF CROSS SECTION %d", k, i), X.XSEC_NL_LIST3(i, k))) return;
    }

    Items()
        .cols(N, i, 25, 32)
        .cols(R, i, 33, 35)
        .read(STATUS, INPUT_WHAT("INTEGERS 25-32 AND REALS 33-35 OF CROSS SECTION %d", i));
}

void read_cross_section(int& STATUS, int i) {
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    int discarded = 0;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("FIRST RECORD OF CROSS SECTION %d", i), discarded, X.XSEC_NUMBER(i),
                      X.XSEC_SHAPE(i), X.XSEC_NONLINEAR(i)))
        return;
    // An elastic section (0) and a nonlinear one (1) are read, printed and
    // stored differently; any other flag would fit neither.
    if (!INPUT_CHECK_OPTION(STATUS, INPUT_WHAT("NONLINEAR FLAG OF CROSS SECTION %d", i), X.XSEC_NONLINEAR(i),
                            X.XSEC_NONLINEAR(i) == 0 || X.XSEC_NONLINEAR(i) == 1, "0 OR 1"))
        return;
    if (!INPUT_RECORD(STATUS, INPUT_WHAT("NAME OF CROSS SECTION %d", i), X.XSEC_NAME(i))) return;
    if (X.XSEC_NONLINEAR(i) == 0) {
        read_elastic(STATUS, i);
    } else {
        read_nonlinear(STATUS, i);
    }
}

}  // namespace

void READ_CROSS_SECTION_SECTION(int& STATUS) {
    CrossSectionInput& X = CROSS_SECTION_INPUT;
    if (!INPUT_SECTION_HEADER(STATUS, "SECTION 8, CROSS SECTIONS (ALWAYS PRESENT)")) return;
    int nxsec = X.NUM_CROSS_SECTIONS;
    if (!INPUT_RECORD(STATUS, "NUMBER OF CROSS SECTIONS", nxsec)) return;
    if (!INPUT_CHECK_COUNT(STATUS, "NUMBER OF CROSS SECTIONS", nxsec, MAX_CROSS_SECTIONS)) return;
    X.NUM_CROSS_SECTIONS = nxsec;

    // Values a section does not give read as zero.
    for (int i = 1; i <= nxsec; ++i) {
        for (int c = 1; c <= 37; ++c) X.XSEC_ELASTIC(i, c) = 0.0;
        for (int c = 1; c <= 32; ++c) X.XSEC_NL_REAL(i, c) = 0.0;
    }
    X.XSEC_REBAR_XY.fill(0.0);
    X.XSEC_STRAND_XY.fill(0.0);
    X.XSEC_NL_LIST3.fill(0.0);

    for (int i = 1; i <= nxsec; ++i) {
        read_cross_section(STATUS, i);
        if (STATUS != 0) return;
    }
}
