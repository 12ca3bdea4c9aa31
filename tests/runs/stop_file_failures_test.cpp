// A stop file that cannot be opened or read during a run (replaced by a
// directory, a dangling link, a FIFO, or a file the run may not read) never
// changes the run: status 0, every report as in an undisturbed run, and one
// line of the runtime log, written once, saying that the stop file cannot be
// read and why, so that stop requests are not seen while it cannot be read.
// Every check reads it again: a stop file put back holding 1 stops the run.
// At the start of the call, the same failures are ignored the same way, but
// an object that is not a regular file is the host's fault: 41 naming it
// (file_kinds_test).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "runs/planted_files.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

const char* const TOLD = "     THE STOP FILE CANNOT BE READ, STOP REQUESTS ARE NOT SEEN WHILE IT CANNOT BE READ: ";
const char* const TOLD_NO_STORAGE =
    "     NO STORAGE TO READ THE STOP FILE, STOP REQUESTS ARE NOT SEEN WHILE THERE IS NONE: ";

std::string results2d_input() { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/tests/runs/results2d.inp"); }

// The text without its lines that begin with LINE_START, and their count.
std::string without_lines(const std::string& text, const std::string& line_start, int& count) {
    count = 0;
    std::string out;
    for (const std::string& line : TEXT_LINES(text)) {
        if (line.rfind(line_start, 0) == 0) {
            ++count;
            continue;
        }
        out += line + "\n";
    }
    return out;
}

class StopFileFailures : public ::testing::Test {
protected:
    void TearDown() override { UNIT_TEST_SEAM_FAIL_OPEN(0, 0, 0, true); }
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "4"};

    static void prepare(const RunFolder& folder) {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", results2d_input());
    }
    static RunFiles undisturbed() {
        RunFolder folder;
        prepare(folder);
        return RUN_FILES_OF(folder, IZORVA(ZORVA_REQUEST_CODE), "run.stop");
    }
};

struct Replacement {
    const char* what;
    const char* reason;  // as the log names it
    // Puts the object in place of the stop file at PATH.
    std::function<bool(const std::string& path)> make;
};

// The system refuses the opening for a file the run may not read; a process
// with the privilege to read any file is refused by the test seam instead.
bool make_unreadable(const std::string& path) {
    if (chmod(path.c_str(), 0) != 0) return false;
    if (geteuid() == 0) UNIT_TEST_SEAM_FAIL_OPEN(STOP_FILE, 1, EACCES, true);
    return true;
}

TEST_F(StopFileFailures, AStopFileThatCannotBeReadDuringTheRunIsToldOnceAndIgnored) {
    const RunFiles plain = undisturbed();
    ASSERT_EQ(plain.status, ZORVA_STATUS_COMPLETED);
    const Replacement replacements[] = {
        {"a directory", "IS A DIRECTORY, NOT A REGULAR FILE",
         [](const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_DIRECTORY(p); }},
        {"a dangling link", "Is a link, not followed",
         [](const std::string& p) { return std::remove(p.c_str()) == 0 && symlink("gone.txt", p.c_str()) == 0; }},
        {"a FIFO", "IS A FIFO, NOT A REGULAR FILE",
         [](const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_FIFO(p); }},
        {"a file the run may not read", "Permission denied", make_unreadable},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.what);
        RunFolder folder;
        prepare(folder);
        const std::string path = folder.path("run.stop");
        int checks_before = 0;
        const StopCheckChange change([&]() -> bool {
            ++checks_before;
            return FIRST_OF_TWO_LOAD_CASES_FINISHED(folder) && r.make(path);
        });
        const RunFiles got = RUN_FILES_OF(folder, CALL_WITHIN(folder, 120), "run.stop");
        ASSERT_TRUE(change.changed());
        // The checks after the change read the same object: it is told once.
        EXPECT_GE(change.checks() - checks_before, 2);
        EXPECT_EQ(got.status, ZORVA_STATUS_COMPLETED);
        ASSERT_EQ(got.names, plain.names);
        for (std::size_t k = 0; k < plain.names.size(); ++k) {
            if (plain.names[k] != "run.log") {
                EXPECT_EQ(FIRST_DIFFERENCE(got.texts[k], plain.texts[k]), "") << plain.names[k];
                continue;
            }
            int told = 0;
            const std::string log = without_lines(got.texts[k], TOLD, told);
            EXPECT_EQ(told, 1) << got.texts[k];
            EXPECT_NE(got.texts[k].find(std::string(TOLD) + "run.stop: " + r.reason + "\n"), std::string::npos) << got.texts[k];
            EXPECT_EQ(FIRST_DIFFERENCE(log, plain.texts[k]), "");
        }
        EXPECT_FALSE(folder.exists("gone.txt"));
    }
}

// The checks after a failed one read the stop file again: a stop file put
// back holding 1 stops the run with status 4, the failure told once.
TEST_F(StopFileFailures, AStopFilePutBackHoldingOneStopsTheRun) {
    RunFolder folder;
    prepare(folder);
    const std::string path = folder.path("run.stop");
    int failed_checks = 0;  // the checks that met the directory
    const StopCheckChange change([&]() -> bool {
        if (failed_checks == 0) {
            if (!FIRST_OF_TWO_LOAD_CASES_FINISHED(folder)) return false;
            if (std::remove(path.c_str()) != 0 || !PLANT_DIRECTORY(path)) return true;
        } else {
            std::filesystem::remove(path);
            folder.write_file("run.stop", "1\n");
            return true;
        }
        ++failed_checks;
        return false;
    });
    EXPECT_EQ(CALL_WITHIN(folder, 120), ZORVA_STATUS_STOPPED_BY_USER);
    ASSERT_TRUE(change.changed());
    EXPECT_EQ(failed_checks, 1);
    const std::string log = folder.read_file("run.log");
    int told = 0;
    without_lines(log, TOLD, told);
    EXPECT_EQ(told, 1) << log;
    EXPECT_NE(log.find(std::string(TOLD) + "run.stop: IS A DIRECTORY, NOT A REGULAR FILE\n"), std::string::npos) << log;
    EXPECT_NE(log.find("ANALYSIS STOPPED BY USER"), std::string::npos) << log;
}

// At the start of the call a link where the stop file belongs (followed by
// nothing) and a stop file that cannot be opened are ignored the same way:
// the run completes and tells it once (a lack of storage as such).
TEST_F(StopFileFailures, AStopFileThatCannotBeOpenedAtTheStartIsToldOnceAndIgnored) {
    const struct {
        const char* what;
        const char* line;  // the log's line
        std::function<bool()> make;
    } cases[] = {
        {"a link", "     THE STOP FILE CANNOT BE READ, STOP REQUESTS ARE NOT SEEN WHILE IT CANNOT BE READ: run.stop: "
                   "Is a link, not followed\n",
         [] { return symlink("Names.dat", "run.stop") == 0; }},
        {"no storage for its opening",
         "     NO STORAGE TO READ THE STOP FILE, STOP REQUESTS ARE NOT SEEN WHILE THERE IS NONE: run.stop\n",
         [] {
             UNIT_TEST_SEAM_FAIL_OPEN(STOP_FILE, 1, ENOMEM, true);
             return true;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        prepare(folder);
        const std::string names = folder.read_file("Names.dat");
        ASSERT_TRUE(c.make());
        EXPECT_EQ(CALL_WITHIN(folder, 120), ZORVA_STATUS_COMPLETED);
        const std::string log = folder.read_file("run.log");
        int told = 0;
        without_lines(log, TOLD, told);
        int told_no_storage = 0;
        without_lines(log, TOLD_NO_STORAGE, told_no_storage);
        EXPECT_EQ(told + told_no_storage, 1) << log;
        EXPECT_NE(log.find(c.line), std::string::npos) << log;
        EXPECT_EQ(folder.read_file("Names.dat"), names);
    }
}

}  // namespace
