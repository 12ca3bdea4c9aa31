// Running the cross-section echo in a test: a run of a given unit system and
// dimension, the echo file in a temporary folder, and helpers that build the
// expected lines from their pieces.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "base/storage_reset.h"
#include "echo/echo_steps.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/cross_section_input.h"
#include "model/input_control_record.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace xsec_test {

class CrossSectionEcho : public ::testing::Test {
protected:
    void SetUp() override { RESET_ALL_STORAGE(); }
    void TearDown() override { UNIT_CLOSE_ALL(); }

    // system 1 English, 2 SI.
    static void run(int system, int dim, int kips = 0) {
        INPUT_CONTROL_RECORD.UNIT_SYSTEM = system;
        INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
        INPUT_CONTROL_RECORD.KIPS_FLAG = kips;
        SET_UNIT_LABELS(system == 2 ? -1 : 1, kips);
    }
    std::string echo() {
        UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW);
        ECHO_CROSS_SECTIONS();
        UNIT_CLOSE(ECHO_FILE);
        return folder.read_file("run.echo");
    }

    RunFolder folder;
};

inline CrossSectionInput& XS() { return CROSS_SECTION_INPUT; }

inline std::string B(int n) { return std::string(std::size_t(n), ' '); }
// A field of w columns holding the text right-aligned.
inline std::string R(int w, const std::string& s) { return B(w - int(s.size())) + s; }
// An A32 field: the text left-aligned, blank-padded.
inline std::string A32(const std::string& s) { return s + B(32 - int(s.size())); }

// A value line of the section echo: five blanks, the 23-character label, the
// R(13.5) fields, a blank and the unit.
inline std::string V(const std::string& label, std::initializer_list<const char*> fields, const std::string& unit) {
    std::string s = B(5) + label;
    for (const char* f : fields) s += R(13, f);
    return s + " " + unit + "\n";
}

// The section heading lines: number, name, type.
inline std::string heading(int j, const std::string& name, bool nonlinear) {
    return "\n" + B(5) + " CROSS SECTION       : " + R(5, std::to_string(j)) + "\n" + B(5) +
           " SECTION NAME        : " + A32(name) + "\n\n" + B(5) + " TYPE                : " +
           (nonlinear ? " NONLINEAR" : " ELASTIC") + "\n";
}

inline std::string type_line(const std::string& text) { return B(5) + " CROSS SECTION TYPE  :" + text + "\n"; }

inline const std::string ECHO_TITLE = "\n     * PILE CROSS SECTIONS *\n";
inline const std::string PROPERTIES_TITLE = "\n     * PILE CROSS SECTIONS PROPERTIES *\n";
inline const std::string ELASTIC_TITLE = "\n     " + std::string("         ELASTIC SECTIONS         ") + "\n";
inline const std::string NONLINEAR_TITLE = "\n     " + std::string("         NONLINEAR SECTIONS       ") + "\n";

}  // namespace xsec_test
