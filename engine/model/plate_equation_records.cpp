/*
 * Obtains and releases the four record arrays as one unit, with the same release serving a failed
 * attempt and the storage reset.
 */
#include "model/plate_equation_records.h"

#include "base/storage_reset.h"

PlateEquationRecords PLATE_EQUATION_RECORDS;

bool OBTAIN_PLATE_EQUATION_RECORDS(int FRONT_SIZE, int NEQ) {
    PlateEquationRecords& r = PLATE_EQUATION_RECORDS;
    r.COUNT = 0;
    // The chain stops at the first failure: if RHS fails, POSITION and EQUATION are not attempted
    // and ROW is already held.
    const bool ok = r.ROW.allocate(FRONT_SIZE, NEQ) && r.RHS.allocate(NEQ) && r.POSITION.allocate(NEQ) &&
                    r.EQUATION.allocate(NEQ);
    if (!ok) RELEASE_PLATE_EQUATION_RECORDS();
    return ok;
}

void RELEASE_PLATE_EQUATION_RECORDS() {
    PlateEquationRecords& r = PLATE_EQUATION_RECORDS;
    r.COUNT = 0;
    r.ROW.release();
    r.RHS.release();
    r.POSITION.release();
    r.EQUATION.release();
}

namespace {
const bool registered = REGISTER_STORAGE_RESET(RELEASE_PLATE_EQUATION_RECORDS);
}
