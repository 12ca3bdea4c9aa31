// A report replaced during the run is never taken for the report the run
// wrote: the results report, the summary, the runtime log and the loading
// status file, each removed and replaced by a FIFO, a directory, a link or
// another file after the first of two load cases, end the run with 41
// naming the file, what its path names now, and no "ANALYSIS COMPLETED".
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "model/run_file_fault.h"
#include "runs/planted_files.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

constexpr int LIMIT_SECONDS = 120;

struct Replacement {
    const char* what;
    bool (*replace)(const std::string& path);
    const char* reason;
};

bool remove_then_fifo(const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_FIFO(p); }
bool remove_then_directory(const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_DIRECTORY(p); }
bool remove_then_link(const std::string& p) {
    return std::remove(p.c_str()) == 0 && symlink("elsewhere.txt", p.c_str()) == 0;
}
bool another_file(const std::string& p) {
    const std::string other = p + ".other";
    FILE* f = std::fopen(other.c_str(), "w");
    if (!f) return false;
    std::fputs("the caller's\n", f);
    std::fclose(f);
    return std::rename(other.c_str(), p.c_str()) == 0;
}

const Replacement REPLACEMENTS[] = {
    {"a FIFO", remove_then_fifo, "IS A FIFO, NOT A REGULAR FILE"},
    {"a directory", remove_then_directory, "IS A DIRECTORY, NOT A REGULAR FILE"},
    {"a link", remove_then_link, "Is a link, not followed"},
    {"another file", another_file, "THE PATH NAMES ANOTHER FILE NOW"},
};

TEST(ReplacedFiles, AReportReplacedDuringTheRunEndsWith41NamingIt) {
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const std::string input = READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/tests/runs/results2d.inp");
    for (const int unit : {RESULTS_FILE, SUMMARY_FILE, RUNTIME_FILE, LOADING_STATUS_FILE}) {
        for (const Replacement& r : REPLACEMENTS) {
            SCOPED_TRACE(std::string(UNIT_ROLE(unit)) + " replaced by " + r.what);
            RunFolder folder;
            folder.write_names(folder.default_names());
            folder.write_file("run.inp", input);
            folder.write_file("elsewhere.txt", "the caller's\n");
            const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
            const std::string path = folder.path(name);
            const StopCheckChange change(
                [&] { return FIRST_OF_TWO_LOAD_CASES_FINISHED(folder) && r.replace(path); });
            EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
            ASSERT_TRUE(change.changed());
            // The runtime log that was replaced cannot tell it: the last
            // progress message does.
            const std::string told = unit == RUNTIME_FILE ? folder.read_file("run.prog") : folder.read_file("run.log");
            const std::string indent = unit == RUNTIME_FILE ? "" : "     ";
            const std::string lines = indent + UNIT_IN_WORDS(unit) + " REPLACED DURING THE RUN:\n" + indent + name +
                                      "\n" + indent + r.reason + "\n";
            EXPECT_NE(told.find(lines), std::string::npos) << told;
            if (unit != RUNTIME_FILE) {
                EXPECT_NE(told.find("     A RUN FILE CANNOT BE OPENED OR WRITTEN\n"), std::string::npos) << told;
                EXPECT_EQ(told.find("ANALYSIS COMPLETED"), std::string::npos) << told;
            }
            EXPECT_EQ(folder.read_file("elsewhere.txt"), "the caller's\n");
        }
    }
}

}  // namespace
