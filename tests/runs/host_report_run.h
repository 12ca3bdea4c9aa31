// A run of an input file of tests/runs through the host program `zorva` in
// a fresh folder: its exit code, what it printed and the reports the
// estimation tests read.
#pragma once

#include <string>

struct HostReportRun {
    int exit_code = -1;
    std::string stdout_text, stat, sum, out, pdat, log;
};

// Runs tests/runs/INPUT (a file name) copied as STEM.inp; the reports are
// those of the run folder STEM beside it.
HostReportRun RUN_THROUGH_HOST(const std::string& input, const std::string& stem);

// The text of TEXT from the first FROM to the next TO after it (to its end
// when no TO follows); empty when FROM is not in TEXT.
std::string TEXT_BETWEEN(const std::string& text, const std::string& from, const std::string& to);
