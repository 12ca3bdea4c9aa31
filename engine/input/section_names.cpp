#include "input/section_names.h"

#include <cctype>
#include <vector>

#include "model/cross_section_input.h"
#include "model/input_control_record.h"

namespace {

// The usual name of each section first, then the other names it goes by.
struct SectionNames {
    const char* usual;
    const char* others[2];
};

constexpr SectionNames NAMES[LAST_INPUT_SECTION] = {
    {"CONTROL PARAMETERS", {"CONTROL RECORD", "CONTROL"}},
    {"PILE CAP", {}},
    {"LOAD CASES", {}},
    {"LOAD COMBINATIONS", {}},
    {"DISTRIBUTED LOAD SETS", {}},
    {"PILE GROUPS", {}},
    {"PILE PROPERTIES", {}},
    {"CROSS SECTIONS", {}},
    {"SOIL LAYERS", {}},
    {"PRINTED P-Y CURVES", {}},
    {"USER P-Y CURVES", {}},
    {"LOAD-SETTLEMENT CURVES TO GENERATE", {}},
    {"TORQUE-ROTATION CURVES TO GENERATE", {}},
    {"USER LOAD-SETTLEMENT CURVES", {"USER AXIAL LOAD-SETTLEMENT CURVES"}},
    {"USER TORQUE-ROTATION CURVES", {}},
    {"USER MOMENT-CURVATURE DATA", {"USER MOMENT-CURVATURE SETS"}},
    {"MOMENT-CURVATURE DATA OF THE CROSS SECTIONS", {"MOMENT-CURVATURE DATA"}},
    {"P-Y MODIFICATION FACTORS", {}},
    {"FREE-FIELD SOIL MOVEMENT", {}},
    {"CURVE FILE OPTIONS", {}},
};

// The words of a text in capitals, one blank between them: every character
// but a letter or a digit separates words.
std::string words_of(std::string_view text) {
    std::string words;
    bool gap = false;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (!std::isalnum(byte)) {
            gap = !words.empty();
            continue;
        }
        if (gap) words += ' ';
        gap = false;
        words += char(std::toupper(byte));
    }
    return words;
}

// The sections from FROM up to TO (not included) that the file holds, as
// "5 (DISTRIBUTED LOAD SETS)", "10 (...), 11 (...) AND 12 (...)"; COUNT
// receives their number.
std::string section_list(int from, int to, int& count) {
    std::vector<std::string> named;
    for (int n = from; n < to; ++n) {
        if (INPUT_SECTION_CALLED_FOR(n)) named.push_back(std::to_string(n) + " (" + INPUT_SECTION_NAME(n) + ")");
    }
    std::string list;
    for (std::size_t k = 0; k < named.size(); ++k) {
        if (k > 0) list += k + 1 == named.size() ? " AND " : ", ";
        list += named[k];
    }
    count = int(named.size());
    return list;
}

}  // namespace

const char* INPUT_SECTION_NAME(int N) { return N >= 1 && N <= LAST_INPUT_SECTION ? NAMES[N - 1].usual : ""; }

bool HEADER_NAMES_SECTION(std::string_view TEXT, int N) {
    if (N < 1 || N > LAST_INPUT_SECTION) return false;
    const std::string words = words_of(TEXT);
    if (words.empty()) return false;
    const SectionNames& s = NAMES[N - 1];
    if (words == words_of(s.usual)) return true;
    for (const char* other : s.others) {
        if (other != nullptr && words == words_of(other)) return true;
    }
    return false;
}

bool INPUT_SECTION_CALLED_FOR(int N) {
    const InputControlRecord& c = INPUT_CONTROL_RECORD;
    switch (N) {
        case 10:
            return c.PY_PRINT_FLAG == 1;
        case 11:
            return c.PY_INPUT_FLAG == 1;
        case 13:
            return c.ANALYSIS_DIM == 3;
        case 14:
            return c.USER_LS_FLAG == 1;
        case 15:
            return c.USER_TR_FLAG == 1;
        case 16:
            return c.USER_MPHI_FLAG > 0;
        case 17:
            return CROSS_SECTION_INPUT.NUM_CROSS_SECTIONS > 0;
        case 18:
            return c.PY_MODIFIER_FLAG == 1;
        case 19:
            return c.SOIL_MOVEMENT_FLAG == 1;
        case 20:
            return c.CURVE_FILE_FLAG == 1;
        default:  // sections 1 to 9 and 12 are always present
            return N >= 1 && N <= LAST_INPUT_SECTION;
    }
}

std::string MISSING_SECTION_HINT(int FROM, int EXPECTED, std::string_view TEXT, int LINE) {
    if (EXPECTED < 1 || EXPECTED > LAST_INPUT_SECTION || HEADER_NAMES_SECTION(TEXT, EXPECTED)) return "";
    for (int n = EXPECTED + 1; n <= LAST_INPUT_SECTION; ++n) {
        if (!INPUT_SECTION_CALLED_FOR(n) || !HEADER_NAMES_SECTION(TEXT, n)) continue;
        // As many sections as lie from EXPECTED up to n are missing; they
        // may lie earlier, from FROM on, where header lines of other words
        // were read in the places of sections.
        int missing = 0;
        int candidates = 0;
        const std::string these = section_list(EXPECTED, n, missing);
        const std::string those = section_list(FROM < EXPECTED ? FROM : EXPECTED, n, candidates);
        std::string which;
        if (candidates == missing) {
            which = (missing == 1 ? "SECTION " : "SECTIONS ") + these;
        } else {
            which = (missing == 1 ? std::string("ONE") : std::to_string(missing)) + " OF SECTIONS " + those;
        }
        return "THE HEADER LINE READ FOR SECTION " + std::to_string(EXPECTED) + " (" + INPUT_SECTION_NAME(EXPECTED) +
               "), LINE " + std::to_string(LINE) + ", IS \"" + std::string(TEXT) + "\", THE NAME OF SECTION " +
               std::to_string(n) + ": " + which + " MAY BE MISSING FROM THE FILE";
    }
    return "";
}
