// Helpers of the Table C tests: the unit system of a test, the echo file of
// a writer as lines, and the line-by-line comparison.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "report/unit_labels.h"
#include "support/run_folder.h"

namespace echo_loadings_test {

using Lines = std::vector<std::string>;

inline std::string B(int n) { return std::string(std::size_t(n), ' '); }
inline std::string pad(const std::string& s, int n) { return s + B(n - int(s.size())); }
// A field of w columns holding s right-aligned.
inline std::string rj(int w, const std::string& s) { return B(w - int(s.size())) + s; }

// Clears the storage and sets the unit system: 1 English, 2 SI.
inline void set_units(int system, int kips, int dim) {
    RESET_ALL_STORAGE();
    INPUT_CONTROL_RECORD.UNIT_SYSTEM = system;
    INPUT_CONTROL_RECORD.KIPS_FLAG = kips;
    INPUT_CONTROL_RECORD.ANALYSIS_DIM = dim;
    SET_UNIT_LABELS(system == 2 ? -1 : 1, kips);
}

// Runs a writer of the echo with the echo file open and returns the lines.
template <class F>
Lines echo_lines(F writer) {
    RunFolder folder;
    EXPECT_EQ(UNIT_OPEN(ECHO_FILE, folder.path("run.echo"), UnitMode::WRITE_NEW), 0);
    writer();
    UNIT_CLOSE(ECHO_FILE);
    const std::string text = folder.read_file("run.echo");
    EXPECT_TRUE(text.empty() || text.back() == '\n');
    Lines lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void expect_lines(const Lines& got, const Lines& want) {
    const std::size_t n = std::max(got.size(), want.size());
    for (std::size_t k = 0; k < n; ++k) {
        const std::string g = k < got.size() ? got[k] : "<missing>";
        const std::string w = k < want.size() ? want[k] : "<none>";
        EXPECT_EQ(g, w) << "line " << k + 1;
    }
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace echo_loadings_test
