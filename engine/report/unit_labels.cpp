// Unit labels for the unit system of the run, and the column headings of the
// along-pile result tables built from them.
#include "report/unit_labels.h"

#include <string>
#include <string_view>

#include "fileio/layout.h"
#include "model/result_labels.h"
#include "model/unit_labels.h"

namespace {

// The labels that differ between the unit systems, one column per system.
struct SystemLabels {
    // Each text has a fixed width, padded with blanks on the left where needed: three characters
    // here, two in len2. A new system must keep these widths, or the headings built from them
    // shift.
    const char* len;
    const char* force4;
    const char* len2;
    const char* force3;
    const char* stress;
    // Kept apart from the length label because English units give coordinates in feet but lengths
    // in inches.
    const char* coord;
    const char* dim3;
    const char* coord2;
    const char* dim2;
    const char* force_out4;
    // The force used in the unit lines of the result tables. With force_out4 it is all that
    // differs between the two English rows, so choosing kips leaves the other force labels and the
    // stress in pounds.
    const char* force_out;
};

constexpr SystemLabels SI_LABELS = {"  M", "  KN", " M", " KN", " KPA ", "  M", " MM", " M", "MM", "  KN", " KN"};
constexpr SystemLabels ENGLISH_LABELS = {" IN", " LBS", "IN", "LBS", " PSI ", " FT", " IN", "FT", "IN", " LBS", "LBS"};
constexpr SystemLabels ENGLISH_KIPS_LABELS = {" IN", " LBS", "IN", "LBS", " PSI ", " FT", " IN", "FT", "IN", "KIPS", "KIP"};
// Any other unit system: F for a force and L for a length. The output forces
// get the same generic force as the stored ones ("   F", right-aligned like
// UL_FORCE4), and the stress is a force per square length, " F/L2", with the
// leading blank of " KPA " and " PSI ".
constexpr SystemLabels OTHER_LABELS = {"  L", "   F", " L", "F/L", " F/L2", "  L", "  L", "  ", "  ", "   F", "  F"};

// Writes the items with the layout into a 10-character piece: blank-padded
// on the right, cut after 10 characters.
template <class... A>
FText<10> unit_piece(std::string_view layout, const A&... a) {
    // The layout is formatted into an ordinary string first, because the result may end with a
    // line end that must not take up one of the ten characters.
    std::string out;
    FORMAT_LAYOUT_ARGS(out, layout, a...);
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return FText<10>(out);
}

// How the unit line of a quantity is built.
enum class UnitKind { DISPLACEMENT, MOMENT, FORCE, PER_LENGTH, STRESS, RIGIDITY, NONE };

// The two heading lines of one quantity, for two and for three dimensions, and the kind that
// selects its unit line. Only the first heading is tested for nullptr, so both headings of a pair
// must be set or missing together.
struct QuantityTexts {
    const char* head1_2d;  // nullptr: the quantity has no texts in two dimensions
    const char* head2_2d;
    const char* head1_3d;
    const char* head2_3d;
    UnitKind unit;
};

// The position is the quantity's number less one, so inserting or moving a row renumbers the
// quantities after it. Each heading is ten characters wide, the width of a column, with its blanks
// placed to centre the text.
constexpr QuantityTexts QUANTITIES[MAX_RESULT_QUANTITIES] = {
    {"  DISPL.  ", "   x-DIR  ", "  DISPL.  ", "   x-DIR  ", UnitKind::DISPLACEMENT},  // 1
    {"  DISPL.  ", "   y-DIR  ", "  DISPL.  ", "   y-DIR  ", UnitKind::DISPLACEMENT},  // 2
    {nullptr, nullptr, "  DISPL.  ", "   z-DIR  ", UnitKind::DISPLACEMENT},            // 3
    {nullptr, nullptr, "  DISPL.  ", "  y-z-DIR ", UnitKind::DISPLACEMENT},            // 4
    {"  DISPL.  ", "   X-DIR  ", "  DISPL.  ", "   X-DIR  ", UnitKind::DISPLACEMENT},  // 5
    {"  DISPL.  ", "   Y-DIR  ", "  DISPL.  ", "   Y-DIR  ", UnitKind::DISPLACEMENT},  // 6
    {nullptr, nullptr, "  DISPL.  ", "   Z-DIR  ", UnitKind::DISPLACEMENT},            // 7
    {nullptr, nullptr, "  DISPL.  ", "  Y-Z-DIR ", UnitKind::DISPLACEMENT},            // 8
    {"  BENDING ", "  MOMENT  ", "  MOMENT  ", "   z-DIR  ", UnitKind::MOMENT},        // 9
    {nullptr, nullptr, "  MOMENT  ", "   y-DIR  ", UnitKind::MOMENT},                  // 10
    {nullptr, nullptr, "  MOMENT  ", "  y-z-DIR ", UnitKind::MOMENT},                  // 11
    {"   SHEAR  ", "   FORCE  ", "   SHEAR  ", "   y-DIR  ", UnitKind::FORCE},         // 12
    {nullptr, nullptr, "   SHEAR  ", "   z-DIR  ", UnitKind::FORCE},                   // 13
    {nullptr, nullptr, "   SHEAR  ", "  y-z-DIR ", UnitKind::FORCE},                   // 14
    {"   SOIL   ", " REACTION ", "SOIL REACT", "   y-DIR  ", UnitKind::PER_LENGTH},    // 15
    {nullptr, nullptr, "SOIL REACT", "   z-DIR  ", UnitKind::PER_LENGTH},              // 16
    {nullptr, nullptr, "SOIL REACT", "  y-z-DIR ", UnitKind::PER_LENGTH},              // 17
    {"   AXIAL  ", "   FORCE  ", " AXIAL F. ", "   x-DIR  ", UnitKind::FORCE},         // 18
    {"   TOTAL  ", "  STRESS  ", "   TOTAL  ", "  STRESS  ", UnitKind::STRESS},        // 19
    {" FLEXURAL ", " RIGIDITY ", "FLEX. RIG.", "   z-DIR  ", UnitKind::RIGIDITY},      // 20
    {nullptr, nullptr, "FLEX. RIG.", "   y-DIR  ", UnitKind::RIGIDITY},                // 21
    {"DISTRIBUT.", "   LOAD   ", "DIST. LOAD", "   y-DIR  ", UnitKind::PER_LENGTH},    // 22
    {nullptr, nullptr, "DIST. LOAD", "   z-DIR  ", UnitKind::PER_LENGTH},              // 23
    {" DEM./CAP.", "  MOMENT  ", " DEM./CAP.", "  MOMENT  ", UnitKind::NONE},          // 24
    {" DEM./CAP.", "   SHEAR  ", " DEM./CAP.", "   SHEAR  ", UnitKind::NONE},          // 25
};

// Builds the unit line from the current UNIT_LABELS, not from the system tables, so
// SET_UNIT_LABELS must have run before.
FText<10> unit_line(UnitKind kind) {
    const UnitLabels& L = UNIT_LABELS;
    switch (kind) {
        case UnitKind::DISPLACEMENT:
            return unit_piece("(4X,A2)", L.UL_LEN2);
        case UnitKind::MOMENT:
            // Takes 2 + 3 + 1 + 2 = 8 characters, the rest being padding: in SI the line reads KN-
            // M, the blank coming from the two-character length label.
            return unit_piece("(2X,A3,A1,A2)", L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2);
        case UnitKind::FORCE:
            return unit_piece("(4X,A3)", L.UL_FORCE_OUT);
        case UnitKind::PER_LENGTH:
            return unit_piece("(2X,A3,A1,A2)", L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2);
        case UnitKind::STRESS:
            // Fills the piece exactly, 1 + 3 + 1 + 2 + 2 + 1 = 10, so a wider label would lose the
            // closing 2. The stress is spelled out from force and length, for example KIP/IN**2,
            // and does not use UL_STRESS.
            return unit_piece("(1X,A3,A1,A2,A2,A1)", L.UL_FORCE_OUT, L.UL_SLASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
        case UnitKind::RIGIDITY:
            return unit_piece("(1X,A3,A1,A2,A2,A1)", L.UL_FORCE_OUT, L.UL_DASH, L.UL_LEN2, L.UL_POW, L.UL_TWO);
        case UnitKind::NONE:
            break;
    }
    // Reached for NONE, whose quantities carry no unit: the default piece is returned.
    return FText<10>();
}

}  // namespace

// Fills every label of UNIT_LABELS that this file uses. KIPS counts only when CODE is 1: with CODE
// -1 and KIPS 1 the labels are still the SI ones.
void SET_UNIT_LABELS(const int& CODE, const int& KIPS) {
    UnitLabels& L = UNIT_LABELS;
    // These signs are the same in every system; unit_line joins the force and length labels with
    // them.
    L.UL_SLASH = "/";
    L.UL_DASH = "-";
    L.UL_POW = "**";
    L.UL_TWO = "2";
    L.UL_THREE = "3";
    L.UL_FOUR = "4";
    L.UL_RAD = "RAD";
    L.UL_DEG = "DEG";
    L.UL_CARET = "^";
    L.UL_STAR = "*";

    // CODE -1 is SI, 1 English; every other value takes the generic labels.
    const SystemLabels& S = CODE == -1  ? SI_LABELS
                            : CODE == 1 ? (KIPS == 1 ? ENGLISH_KIPS_LABELS : ENGLISH_LABELS)
                                        : OTHER_LABELS;
    L.UL_LEN = S.len;
    L.UL_FORCE4 = S.force4;
    L.UL_LEN2 = S.len2;
    L.UL_FORCE3 = S.force3;
    L.UL_STRESS = S.stress;
    L.UL_COORD = S.coord;
    L.UL_DIM3 = S.dim3;
    L.UL_COORD2 = S.coord2;
    L.UL_DIM2 = S.dim2;
    L.UL_FORCE_OUT4 = S.force_out4;
    L.UL_FORCE_OUT = S.force_out;
}

// Rebuilds all column headings for the given dimension; any DIM other than 3 takes the
// two-dimensional texts. It reads the unit labels, so it must be called again after they change.
void SET_RESULT_LABELS(const int& DIM) {
    ResultLabels& R = RESULT_LABELS;
    for (int q = 1; q <= MAX_RESULT_QUANTITIES; ++q) {
        // Cleared for every quantity first, because the loop below skips those without texts.
        // Without this, a two-dimensional call after a three-dimensional one would keep the old
        // z-direction headings.
        R.RESULT_HEAD1(q).clear();
        R.RESULT_HEAD2(q).clear();
        R.RESULT_UNITS(q).clear();
    }

    R.DEPTH_COL_HEAD(1) = "     x    ";
    R.DEPTH_COL_HEAD(2) = "          ";
    // Four blanks on each side of the two-character coordinate label keep this line at the ten
    // characters of its neighbours; English units put FT in the middle.
    R.DEPTH_COL_HEAD(3) = std::string("    ") + std::string(UNIT_LABELS.UL_COORD2.view()) + "    ";
    R.DEPTH_COL_HEAD(4) = "**********";
    // The pile column is six characters wide in all four lines, against ten for the depth column.
    R.PILE_COL_HEAD(1) = " PILE ";
    R.PILE_COL_HEAD(2) = "      ";
    R.PILE_COL_HEAD(3) = "      ";
    R.PILE_COL_HEAD(4) = "******";

    const bool three_d = (DIM == 3);
    for (int q = 1; q <= MAX_RESULT_QUANTITIES; ++q) {
        // Quantities count from 1 and the table from 0: quantity 9 reads QUANTITIES[8], headed
        // BENDING MOMENT in two dimensions and MOMENT z-DIR in three.
        const QuantityTexts& t = QUANTITIES[q - 1];
        const char* head1 = three_d ? t.head1_3d : t.head1_2d;
        const char* head2 = three_d ? t.head2_3d : t.head2_2d;
        // Quantity 3, for instance, has no two-dimensional texts, so with DIM 2 its headings and
        // its unit line all stay cleared.
        if (head1 == nullptr) continue;
        R.RESULT_HEAD1(q) = head1;
        R.RESULT_HEAD2(q) = head2;
        R.RESULT_UNITS(q) = unit_line(t.unit);
    }
}
