/*
 * Turns a failed depth lookup into a warning block: the kind selects a Fortran-style layout, which
 * is then written with the depth to one or both output units. The two unit locks are taken one
 * after the other, never together, so blocks from several threads may appear in a different order
 * in the two files. No status is set here; a lookup that reports one stores it itself.
 */
#include "model/soil_lookups_beyond_profile.h"

#include <mutex>
#include <string_view>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/soil_profile.h"

namespace {

// Each layout takes one value, the depth. E9.2 shows 123.4 as 0.12E+03; E9.1, in W2 and W4, shows
// it as 0.1E+03.
constexpr std::string_view W1 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT CURVE FOR UNIT WEIGHT')";
constexpr std::string_view W2 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.1,' IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT STRENGTH CURVE')";
constexpr std::string_view W3 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF THE',/,5X,"
    "'INPUT CURVE FOR STRENGTH')";
constexpr std::string_view W4 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.1,' IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT PHI CURVE')";
constexpr std::string_view W5 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,' IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT MAX. LOAD TRANSFER')";
constexpr std::string_view W6 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT MAX. LOAD TRANSFER')";
constexpr std::string_view W7 =
    "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF',/,5X,"
    "'THE INPUT STRENGTH CURVE, BPHI')";

std::string_view layout_of(SoilWarning which) {
    switch (which) {
        case SoilWarning::UNIT_WEIGHT: return W1;
        case SoilWarning::STRENGTH: return W2;
        case SoilWarning::AVG_STRENGTH: return W3;
        case SoilWarning::PHI: return W4;
        case SoilWarning::MAX_SIDE: return W5;
        case SoilWarning::MAX_TIP: return W6;
        // Leaves the switch for the final return, so a value outside the enumeration also gets W7.
        case SoilWarning::PHI_SIDE: break;
    }
    return W7;
}

}  // namespace

void WRITE_SOIL_WARNING(SoilWarning which, double X) {
    const std::string_view layout = layout_of(which);
    {
        // Held over both writes, so the free-form line stays directly above its block.
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(RESULTS_FILE));
        if (which == SoilWarning::MAX_SIDE) {
            // The depth, the number of profile points and the deepest depth
            // (0 when the profile has no point).
            const int n = SOIL_PROFILE.PROFILE_NPOINTS;
            // The count is printed as stored but checked before it is used as an index: one above
            // MAX_PROFILE_POINTS also gives depth 0.
            const double deepest = n >= 1 && n <= MAX_PROFILE_POINTS ? SOIL_PROFILE.PROFILE_DEPTH(n) : 0.0;
            WRITE_FREE(RESULTS_FILE, X, n, deepest);
        }
        WRITE_LAYOUT(RESULTS_FILE, layout, X);
    }
    if (which == SoilWarning::AVG_STRENGTH) return;
    std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(RUNTIME_FILE));
    WRITE_LAYOUT(RUNTIME_FILE, layout, X);
}
