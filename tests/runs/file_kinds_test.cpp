// Only regular files are run files, and no call waits: a FIFO, a socket or a
// directory in any role of Names.dat, found when the run starts or put in
// place during it, ends the call with 41 naming the file and what it is (a
// device named for an output: run_faults_test). An output file that
// has another name is given a new file of its own, so that the other name
// keeps its content; an input file with another name is read as it is. A
// relative path through a link to a folder is refused for a file the run
// writes, followed for one it only reads. Two records naming one file end
// the call with 41.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "model/run_file_fault.h"
#include "runs/planted_files.h"
#include "runs/stiffness_estimation_fixture.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace {

constexpr int LIMIT_SECONDS = 120;

std::string results2d_input() { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/tests/runs/results2d.inp"); }

// The model a role is tried with: the two flexibility scratch files are
// opened only by a stiffness estimation by flexibility, every other role by
// the 2D model.
std::string model_input(int unit) {
    if (unit == FLEX_SCRATCH_FILE || unit == FLEX_CURVE_SCRATCH_FILE)
        return LINEAR_PILE_2D({{.options = "0 1 1 0 0 0 0 0", .levels = {0.5, 1.0}}}, 10);
    return results2d_input();
}

// The run files of every role of Names.dat (the input among them; Names.dat
// itself is no role), by unit.
std::vector<int> role_units() {
    std::vector<int> units;
    for (int unit = RUNTIME_FILE; unit <= MPHI_LISTING_FILE; ++unit)
        if (unit != NAMES_LIST_UNIT) units.push_back(unit);
    return units;
}

class FileKinds : public ::testing::Test {
protected:
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "4"};

    // A folder set for a run of the model of UNIT's role.
    static void prepare(const RunFolder& folder, int unit) {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", model_input(unit));
    }
    // The files of an undisturbed run of the model of UNIT's role.
    static const RunFiles& undisturbed(int unit) {
        static std::map<std::string, RunFiles> runs;
        const std::string input = model_input(unit);
        auto at = runs.find(input);
        if (at == runs.end()) {
            RunFolder folder;
            prepare(folder, unit);
            at = runs.emplace(input, RUN_FILES_OF(folder, IZORVA(ZORVA_REQUEST_CODE))).first;
        }
        return at->second;
    }
    static bool written_by_the_model(int unit) {
        const std::vector<std::string>& names = undisturbed(unit).names;
        return std::find(names.begin(), names.end(), RunFolder::record_file(UNIT_RECORD(unit))) != names.end();
    }
};

// The log names the run file, its path and what it is, and says no more
// than that the run failed.
void expect_refused(const std::string& log, int unit, const std::string& path, const std::string& reason) {
    EXPECT_NE(log.find("     A RUN FILE CANNOT BE OPENED OR WRITTEN\n"), std::string::npos) << log;
    const std::size_t at = log.find("     " + UNIT_IN_WORDS(unit));
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("\n     " + path + "\n     " + reason + "\n", at), log.find('\n', at)) << log;
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
}

struct Planted {
    const char* kind;
    bool (*plant)(const std::string&);
    const char* reason;
};
const Planted KINDS[] = {{"FIFO", PLANT_FIFO, "IS A FIFO, NOT A REGULAR FILE"},
                         {"socket", PLANT_SOCKET, "IS A SOCKET, NOT A REGULAR FILE"},
                         {"directory", PLANT_DIRECTORY, "IS A DIRECTORY, NOT A REGULAR FILE"}};

// Every role of Names.dat holding a FIFO, a socket or a directory when the
// call starts, with a model that opens the role: the call ends with 41
// naming the file and what it is, the object left as it was. Nothing
// outside the folder changes, and no call waits.
TEST_F(FileKinds, AnObjectThatIsNotARegularFileInAnyRoleEndsWith41) {
    for (const Planted& k : KINDS) {
        for (const int unit : role_units()) {
            SCOPED_TRACE(std::string(k.kind) + " as the " + UNIT_ROLE(unit));
            ASSERT_EQ(undisturbed(unit).status, ZORVA_STATUS_COMPLETED);
            RunFolder outside;  // made first: the run's folder is the current directory
            RunFolder folder;
            prepare(folder, unit);
            folder.write_file("keep.txt", "the caller's\n");
            const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
            std::remove(name.c_str());
            ASSERT_TRUE(k.plant(name));
            const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
            const int status = CALL_WITHIN(folder, LIMIT_SECONDS);
            if (unit == RUNTIME_FILE) {
                // No log: the last progress message names it.
                EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
                const std::string shown = folder.read_file("run.prog");
                EXPECT_NE(shown.find(UNIT_IN_WORDS(unit)), std::string::npos) << shown;
                EXPECT_NE(shown.find(name + "\n" + k.reason + "\n"), std::string::npos) << shown;
            } else {
                EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
                expect_refused(folder.read_file("run.log"), unit, name, k.reason);
            }
            struct stat st {};
            ASSERT_EQ(lstat(name.c_str(), &st), 0);
            EXPECT_FALSE(S_ISREG(st.st_mode));
            EXPECT_EQ(folder.read_file("keep.txt"), "the caller's\n");
            EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
        }
    }
}

// A run file that has another name, a hard link to a file outside the
// folder, with the model of its role: an output is given a file of its own,
// written as by an undisturbed run, and the outside file keeps its content;
// an input (the input data file, the moment-curvature listing, the stop
// file) is read through it as it is.
TEST_F(FileKinds, ARunFileWithAnotherNameNeverChangesTheOtherName) {
    for (const int unit : role_units()) {
        SCOPED_TRACE(UNIT_ROLE(unit));
        const RunFiles& plain = undisturbed(unit);
        ASSERT_EQ(plain.status, ZORVA_STATUS_COMPLETED);
        RunFolder outside;  // made first: the run's folder is the current directory
        RunFolder folder;
        prepare(folder, unit);
        const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
        std::string content = "the caller's\n";
        if (unit == INPUT_DATA_FILE) content = model_input(unit);
        if (unit == STOP_FILE) content = "0\n";
        if (unit == MPHI_LISTING_FILE) content = "";
        outside.write_file("other", content);
        std::remove(name.c_str());
        ASSERT_EQ(link(outside.path("other").c_str(), name.c_str()), 0);
        const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
        RunFiles got = RUN_FILES_OF(folder, CALL_WITHIN(folder, LIMIT_SECONDS));
        EXPECT_EQ(got.status, ZORVA_STATUS_COMPLETED);
        EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
        if (!written_by_the_model(unit)) {
            // A role the model never opens: the caller's file stays.
            const auto at = std::find(got.names.begin(), got.names.end(), name);
            ASSERT_NE(at, got.names.end());
            EXPECT_EQ(got.texts[std::size_t(at - got.names.begin())], content);
            got.texts.erase(got.texts.begin() + (at - got.names.begin()));
            got.names.erase(at);
        }
        ASSERT_EQ(got.names, plain.names);
        for (std::size_t k = 0; k < plain.names.size(); ++k) {
            // The stop file holds what the caller wrote, the run's never.
            const std::string& want = plain.names[k] == name && unit == STOP_FILE ? content : plain.texts[k];
            EXPECT_EQ(FIRST_DIFFERENCE(got.texts[k], want), "") << plain.names[k];
        }
    }
}

// A record of a file the run writes whose relative path runs through a link
// to a folder outside the run folder: the call ends with 41 naming the
// record and the folder that is the link, and nothing outside the run
// folder is read, written or created.
TEST_F(FileKinds, ALinkInAFolderPartOfARecordEndsWith41) {
    RunFolder outside;  // made first: the run's folder is the current directory
    RunFolder folder;
    prepare(folder, RESULTS_FILE);
    outside.write_file("run.out", "the caller's\n");
    ASSERT_EQ(symlink(outside.dir().c_str(), "sub"), 0);
    std::vector<std::string> names = folder.default_names();
    names[std::size_t(UNIT_RECORD(RESULTS_FILE) - 1)] = "sub/run.out";
    folder.write_names(names);
    const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
    EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
    expect_refused(folder.read_file("run.log"), RESULTS_FILE, "sub/run.out",
                   "THE FOLDER sub IS A SYMBOLIC LINK, NOT FOLLOWED");
    EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
}

// The files the run only reads, the input and the caller's moment-curvature
// listing, named by relative paths through a linked folder: read where the
// link leads, and the run completes; nothing there is changed.
TEST_F(FileKinds, FilesOnlyReadAreReadThroughALinkedFolder) {
    RunFolder outside;  // made first: the run's folder is the current directory
    RunFolder folder;
    prepare(folder, RESULTS_FILE);
    outside.write_file("run.inp", model_input(RESULTS_FILE));
    outside.write_file("run.mphi", "");
    std::remove("run.inp");
    ASSERT_EQ(symlink(outside.dir().c_str(), "sub"), 0);
    std::vector<std::string> names = folder.default_names();
    names[std::size_t(UNIT_RECORD(INPUT_DATA_FILE) - 1)] = "sub/run.inp";
    names[std::size_t(UNIT_RECORD(MPHI_LISTING_FILE) - 1)] = "sub/run.mphi";
    folder.write_names(names);
    const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
    EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_NE(folder.read_file("run.log").find("ANALYSIS COMPLETED"), std::string::npos);
    EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
}

// Two records naming one file, by one spelling or two, the input's among
// them, or the progress file named like a report: the call ends with 41
// naming both records, and the file of the first is not emptied by the
// second.
TEST_F(FileKinds, TwoRecordsNamingOneFileEndWith41) {
    const struct {
        int unit;          // the record given the other's file
        const char* path;  // its path
        int other;         // the unit whose file it is
    } cases[] = {{SUMMARY_FILE, "run.out", RESULTS_FILE},
                 {PLOT_OUTPUT_FILE, "sub/../run.sum", SUMMARY_FILE},
                 {RESULTS_FILE, "./run.inp", INPUT_DATA_FILE},
                 {SOIL_CURVES_LISTING_FILE, "run.mphi", MPHI_LISTING_FILE},
                 {PROGRESS_FILE, "./run.out", RESULTS_FILE}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(UNIT_ROLE(c.unit)) + " at " + c.path);
        RunFolder folder;
        prepare(folder, c.unit);
        ASSERT_EQ(mkdir("sub", 0700), 0);
        folder.write_file("run.mphi", "the caller's listing\n");
        std::vector<std::string> names = folder.default_names();
        names[std::size_t(UNIT_RECORD(c.unit) - 1)] = c.path;
        folder.write_names(names);
        const std::string input = folder.read_file("run.inp");
        EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
        expect_refused(folder.read_file("run.log"), c.unit, c.path, "IS ALSO THE " + UNIT_IN_WORDS(c.other));
        EXPECT_EQ(folder.read_file("run.inp"), input);
        EXPECT_EQ(folder.read_file("run.mphi"), "the caller's listing\n");
        EXPECT_TRUE(folder.exists(RunFolder::record_file(UNIT_RECORD(c.other))));
    }
}

// The stop file named like the progress file, by one spelling or two: the
// call ends with 41 naming both before either is written.
TEST_F(FileKinds, TheStopFileNamedLikeTheProgressFileEndsWith41) {
    for (const char* path : {"same", "./sub/../same"}) {
        SCOPED_TRACE(path);
        RunFolder folder;
        prepare(folder, RESULTS_FILE);
        ASSERT_EQ(mkdir("sub", 0700), 0);
        folder.write_file("same", "");
        std::vector<std::string> names = folder.default_names();
        names[std::size_t(UNIT_RECORD(PROGRESS_FILE) - 1)] = "same";
        names[std::size_t(UNIT_RECORD(STOP_FILE) - 1)] = path;
        folder.write_names(names);
        EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
        expect_refused(folder.read_file("run.log"), STOP_FILE, path, "IS ALSO THE " + UNIT_IN_WORDS(PROGRESS_FILE));
        EXPECT_EQ(folder.read_file("same"), "");
    }
}

// The input named through a linked folder and the results report named by
// the input's real path: the report is refused before it empties the input.
TEST_F(FileKinds, AnOutputNamingTheInputByAnotherPathEndsWith41) {
    RunFolder outside;  // made first: the run's folder is the current directory
    RunFolder folder;
    prepare(folder, RESULTS_FILE);
    const std::string input = model_input(RESULTS_FILE);
    outside.write_file("run.inp", input);
    std::remove("run.inp");
    ASSERT_EQ(symlink(outside.dir().c_str(), "sub"), 0);
    std::vector<std::string> names = folder.default_names();
    names[std::size_t(UNIT_RECORD(INPUT_DATA_FILE) - 1)] = "sub/run.inp";
    names[std::size_t(UNIT_RECORD(RESULTS_FILE) - 1)] = outside.path("run.inp");
    folder.write_names(names);
    EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
    expect_refused(folder.read_file("run.log"), RESULTS_FILE, outside.path("run.inp"),
                   "IS ALSO THE " + UNIT_IN_WORDS(INPUT_DATA_FILE));
    EXPECT_EQ(outside.read_file("run.inp"), input);
}

// An object put in place of a run file during the run, after the first load
// case: the pile results scratch file, opened again for every loading, ends
// the run with 41 naming it and what it is, within the time limit.
TEST_F(FileKinds, AnObjectPlantedDuringTheRunEndsWith41) {
    for (const Planted& k : KINDS) {
        SCOPED_TRACE(k.kind);
        RunFolder folder;
        prepare(folder, PILE_RESULTS_SCRATCH_FILE);
        const std::string path = folder.path(RunFolder::record_file(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)));
        const StopCheckChange change([&] {
            return FIRST_OF_TWO_LOAD_CASES_FINISHED(folder) && std::remove(path.c_str()) == 0 && k.plant(path);
        });
        EXPECT_EQ(CALL_WITHIN(folder, LIMIT_SECONDS), ZORVA_STATUS_RUN_FILE_OPEN);
        ASSERT_TRUE(change.changed());
        expect_refused(folder.read_file("run.log"), PILE_RESULTS_SCRATCH_FILE,
                       RunFolder::record_file(UNIT_RECORD(PILE_RESULTS_SCRATCH_FILE)), k.reason);
    }
}

}  // namespace
