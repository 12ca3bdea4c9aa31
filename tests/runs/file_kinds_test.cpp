// Only regular files are run files, and no call waits: a FIFO, a socket or a
// directory in any role of Names.dat, found when the run starts or put in
// place during it, ends the call with 41 naming the file and what it is (a
// device named for an output: run_faults_test). An output file that
// has another name is given a new file of its own, so that the other name
// keeps its content; an input file with another name is read as it is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/unit_numbers.h"
#include "model/run_file_fault.h"
#include "runs/planted_files.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

constexpr int LIMIT_SECONDS = 120;

std::string results2d_input() { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/tests/runs/results2d.inp"); }

// A folder outside the run's folder, removed with the object.
class OutsideFolder {
public:
    OutsideFolder() {
        char tmpl[] = "/tmp/zorva_outside_XXXXXX";
        const char* d = mkdtemp(tmpl);
        dir_ = d ? d : "";
    }
    ~OutsideFolder() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

private:
    std::string dir_;
};

// The run files of every role but the input, by unit.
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

    static void prepare(const RunFolder& folder) {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", results2d_input());
    }
    // The files of an undisturbed run of the model.
    static const RunFiles& undisturbed() {
        static const RunFiles files = [] {
            RunFolder folder;
            prepare(folder);
            return RUN_FILES_OF(folder, IZORVA(ZORVA_REQUEST_CODE));
        }();
        return files;
    }
    static bool written_by_the_model(int unit) {
        const std::vector<std::string>& names = undisturbed().names;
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
    std::function<bool(const std::string&)> plant;
    const char* reason;
};

// Every role of Names.dat holding a FIFO, a socket or a directory when the
// call starts: a role the model opens ends the call with 41 naming the file
// and what it is, the object left as it was; a role the model never opens
// leaves the run as it is. Nothing outside the folder changes, and no call
// waits.
TEST_F(FileKinds, AnObjectThatIsNotARegularFileInAnyRoleEndsWith41) {
    ASSERT_EQ(undisturbed().status, ZORVA_STATUS_COMPLETED);
    const Planted kinds[] = {{"FIFO", PLANT_FIFO, "IS A FIFO, NOT A REGULAR FILE"},
                             {"socket", PLANT_SOCKET, "IS A SOCKET, NOT A REGULAR FILE"},
                             {"directory", PLANT_DIRECTORY, "IS A DIRECTORY, NOT A REGULAR FILE"}};
    for (const Planted& k : kinds) {
        for (const int unit : role_units()) {
            SCOPED_TRACE(std::string(k.kind) + " as the " + UNIT_ROLE(unit));
            OutsideFolder outside;
            RunFolder folder;
            prepare(folder);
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
            } else if (written_by_the_model(unit) || unit == INPUT_DATA_FILE) {
                EXPECT_EQ(status, ZORVA_STATUS_RUN_FILE_OPEN);
                expect_refused(folder.read_file("run.log"), unit, name, k.reason);
            } else {
                EXPECT_EQ(status, ZORVA_STATUS_COMPLETED);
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
// folder: an output is given a file of its own, written as by an
// undisturbed run, and the outside file keeps its content; an input (the
// input data file, the moment-curvature listing, the stop file) is read
// through it as it is.
TEST_F(FileKinds, ARunFileWithAnotherNameNeverChangesTheOtherName) {
    const RunFiles& plain = undisturbed();
    ASSERT_EQ(plain.status, ZORVA_STATUS_COMPLETED);
    for (const int unit : role_units()) {
        SCOPED_TRACE(UNIT_ROLE(unit));
        OutsideFolder outside;
        RunFolder folder;
        prepare(folder);
        const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
        std::string content = "the caller's\n";
        if (unit == INPUT_DATA_FILE) content = results2d_input();
        if (unit == STOP_FILE) content = "0\n";
        if (unit == MPHI_LISTING_FILE) content = "";
        {
            std::FILE* f = std::fopen(outside.path("other").c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(content.c_str(), f);
            std::fclose(f);
        }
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

// An object put in place of a run file during the run, after the first load
// case: the pile results scratch file, opened again for every loading, ends
// the run with 41 naming it and what it is, within the time limit.
TEST_F(FileKinds, AnObjectPlantedDuringTheRunEndsWith41) {
    const Planted kinds[] = {{"FIFO", PLANT_FIFO, "IS A FIFO, NOT A REGULAR FILE"},
                             {"socket", PLANT_SOCKET, "IS A SOCKET, NOT A REGULAR FILE"},
                             {"directory", PLANT_DIRECTORY, "IS A DIRECTORY, NOT A REGULAR FILE"}};
    for (const Planted& k : kinds) {
        SCOPED_TRACE(k.kind);
        RunFolder folder;
        prepare(folder);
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
