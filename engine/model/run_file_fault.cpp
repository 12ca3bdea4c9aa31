/*
 * Turns a failed run file into a run status and three indented detail lines. Unit faults and
 * failed reads are worded here and pass through NAME_RUN_FILE_FAILURE, where one flag lets only
 * the first failure of a run add lines.
 */
#include "model/run_file_fault.h"

#include <cerrno>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

// The failure already named in this run's detail lines.
bool g_named = false;
// Without this reset a second run in the same process could not name its failure.
const bool registered = REGISTER_STORAGE_RESET([] { g_named = false; });

const char* kind_words(UnitFaultKind kind) {
    switch (kind) {
        case UnitFaultKind::OPEN_FOR_READING:
            return " CANNOT BE OPENED FOR READING:";
        case UnitFaultKind::READ:
            return " CANNOT BE READ:";
        case UnitFaultKind::REPLACED:
            return " REPLACED DURING THE RUN:";
        case UnitFaultKind::NOT_LOOKED_AT:
            return " NOT LOOKED AT:";
        // Leaves the switch for the final return, which also serves a kind outside the listed
        // ones.
        case UnitFaultKind::WRITE:
            break;
    }
    return " CANNOT BE WRITTEN COMPLETELY:";
}

}  // namespace

int RUN_FILE_FAULT_STATUS(int ERROR) {
    return ERROR == ENOMEM ? ZORVA_STATUS_NO_MEMORY : ZORVA_STATUS_RUN_FILE_OPEN;
}

std::string UNIT_IN_WORDS(int UNIT) {
    std::string words = std::string(UNIT_ROLE(UNIT)) + " (UNIT " + std::to_string(UNIT);
    if (UNIT_RECORD(UNIT) > 0) words += ", RECORD " + std::to_string(UNIT_RECORD(UNIT)) + " OF Names.dat";
    return words + ")";
}

std::array<std::string, 3> UNIT_FAULT_LINES(const UnitFault& F) {
    return {UNIT_IN_WORDS(F.unit) + kind_words(F.kind), F.path.empty() ? std::string("(BLANK PATH)") : F.path,
            UNIT_ERROR_TEXT(F.error, F.path)};
}

bool NAME_RUN_FILE_FAILURE(int& STATUS, std::string_view HEADING, std::string_view PATH, int ERROR) {
    // Done before the g_named test, so a later failure still gives a zero STATUS its code.
    if (STATUS == 0) STATUS = RUN_FILE_FAULT_STATUS(ERROR);
    if (g_named) return false;
    g_named = true;
    ADD_ERROR_DETAIL("    " + std::string(HEADING));
    ADD_ERROR_DETAIL("    " + (PATH.empty() ? std::string("(BLANK PATH)") : std::string(PATH)));
    ADD_ERROR_DETAIL("    " + UNIT_ERROR_TEXT(ERROR, PATH));
    return false;
}

bool NAME_UNIT_FAULT(int& STATUS, const UnitFault& F) {
    const std::array<std::string, 3> lines = UNIT_FAULT_LINES(F);
    // Passes F.path, not lines[1], because the callee puts in the blank-path text itself.
    return NAME_RUN_FILE_FAILURE(STATUS, lines[0], F.path, F.error);
}

bool NAME_FAILED_READ(int& STATUS, int UNIT) {
    // Leaves STATUS untouched when no read error is kept.
    if (UNIT_READ_ERROR(UNIT) == 0) return false;
    NAME_UNIT_FAULT(STATUS, UNIT_FAULT(UNIT));
    return true;
}

bool RUN_FILE_FAILURE_NAMED() { return g_named; }
