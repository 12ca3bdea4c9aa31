/*
 * Looks up a unit's record number and role in one constant table through a shared linear search,
 * with a fallback for units the table lacks, so callers need no range check.
 */
#include "fileio/unit_numbers.h"

namespace {
struct UnitEntry {
    int unit;
    int record;
    const char* role;
};

// Records follow no fixed offset from the units (14 has record 12, 15 has record 5), so each pair
// is spelled out.
constexpr UnitEntry UNIT_TABLE[] = {
    {10, 10, "RUNTIME FILE"},
    {11, 15, "FLEXIBILITY SCRATCH FILE"},
    {12, 16, "FLEXIBILITY-CURVE SCRATCH FILE"},
    {13, 17, "PILE RESULTS SCRATCH FILE"},
    {14, 12, "PLOT DATA FILE"},
    {15, 5, "INPUT DATA FILE"},
    {16, 7, "RESULTS FILE"},
    {17, 9, "PLOT OUTPUT FILE"},
    {18, 8, "SUMMARY FILE"},
    {19, 11, "LOADING STATUS FILE"},
    {20, 14, "SOIL CURVES LISTING FILE"},
    {21, 13, "PROGRESS FILE"},
    {22, 18, "STOP FILE"},
    {23, 19, "EQUIVALENT STIFFNESS FILE"},
    {24, 20, "STIFFNESS TRACE FILE"},
    {25, 21, "PILE WARNINGS SCRATCH FILE"},
    {26, 22, "SOLVER TRACE FILE"},
    {27, 23, "AXIAL DETAIL FILE"},
    {28, 24, "CURVE FILE"},
    {29, 25, "CAP STIFFNESS DATA FILE"},
    {30, 26, "SUMMARY TABLES FILE"},
    {31, 0, "FILE LIST Names.dat"},
    {32, 6, "ECHO FILE"},
    {33, 27, "MOMENT-CURVATURE LISTING FILE"},
    {34, 0, "PLATE ECHO FILE"},
    {35, 0, "PLATE DECK FILE"},
    {36, 0, "PLATE LOG FILE"},
    {37, 0, "PLATE STEP DATA FILE"},
    {38, 0, "PLATE TRACE FILE"},
};

const UnitEntry* find(int unit) {
    for (const UnitEntry& e : UNIT_TABLE) {
        if (e.unit == unit) return &e;
    }
    return nullptr;
}
}  // namespace

int UNIT_RECORD(int unit) {
    const UnitEntry* e = find(unit);
    // 0 also comes back for listed units without a record, such as 34, so it does not prove a unit
    // unknown.
    return e ? e->record : 0;
}

const char* UNIT_ROLE(int unit) {
    const UnitEntry* e = find(unit);
    return e ? e->role : "UNKNOWN UNIT";
}
