// A run whose reports cannot be written, or whose storage cannot be
// obtained, never ends as completed: every report unit made to fail one
// write (status 41 naming the file and the system's reason), every file the
// run reads (its scratch files read back among them) made to fail its
// opening (41, or 48 when the system had no storage for it), links planted
// where the run's files belong, a report on a device, the result tables
// refused once (status 48, and the next run in the same process as a fresh
// process's), the large storage blocks refused when the library loaded
// (status 48 naming the first, no block touched), a failure thrown inside a
// parallel region, and a system that
// refuses the worker threads.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "base/large_block.h"
#include "threads/engine_thread.h"
#include "threads/thread_start.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "host/host_files.h"
#include "model/pile_geom.h"
#include "model/pile_results.h"
#include "model/run_error_detail.h"
#include "model/run_file_fault.h"
#include "model/run_storage_fault.h"
#include "base/storage_reset.h"
#include "support/run_file_values.h"
#include "support/run_folder.h"
#include "runs/stiffness_estimation_fixture.h"
#include "support/scoped_env.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

std::string results2d_input() { return READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR) + "/tests/runs/results2d.inp"); }

class RunFaults : public ::testing::Test {
protected:
    void TearDown() override {
        UNIT_TEST_SEAM_FAIL_WRITE(0, 0);
        UNIT_TEST_SEAM_FAIL_OPEN(0, 0, 0, true);
        PILE_RESULT_TABLES_TEST_SEAM_FAIL(0);
        THREAD_START_TEST_SEAM_REFUSE_BEYOND(0);
        ENGINE_THREAD_TEST_SEAM_REFUSE(0);
        LARGE_BLOCK_TEST_SEAM_FAIL_MAPPING(0);
        give_back_large_blocks();
        OBTAIN_MISSING_LARGE_BLOCKS();
    }
    static void give_back_large_blocks() {
        for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) LARGE_BLOCK_TEST_SEAM_REFUSE(LARGE_BLOCK_AT(i).NAME, false);
    }
    const ScopedEnv clock{"ZORVA_DATE_TIME", "2016 03 05 09 07 03"};
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "4"};
    // A run of the 2D results model in FOLDER with the default file list.
    static int run_in(const RunFolder& folder) {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", results2d_input());
        return IZORVA(ZORVA_REQUEST_CODE);
    }
};

TEST_F(RunFaults, EveryReportUnitWithAFailedWriteEndsWith41NamingItsFile) {
    // The units the model writes, each by its record of Names.dat.
    const int units[] = {RUNTIME_FILE,    PLOT_DATA_FILE,    RESULTS_FILE,           PLOT_OUTPUT_FILE,
                         SUMMARY_FILE,    LOADING_STATUS_FILE, SOLVER_TRACE_FILE,    AXIAL_DETAIL_FILE,
                         SUMMARY_TABLES_FILE, ECHO_FILE,     PILE_RESULTS_SCRATCH_FILE};
    {
        RunFolder folder;
        ASSERT_EQ(run_in(folder), ZORVA_STATUS_COMPLETED);
        for (int unit : units)
            ASSERT_FALSE(folder.read_file(RunFolder::record_file(UNIT_RECORD(unit))).empty()) << unit;
    }
    for (int unit : units) {
        for (int nth : {1, 3}) {
            const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
            SCOPED_TRACE(name + " write " + std::to_string(nth));
            RunFolder folder;
            UNIT_TEST_SEAM_FAIL_WRITE(unit, nth);
            EXPECT_EQ(run_in(folder), ZORVA_STATUS_RUN_FILE_OPEN);
            const std::string log = folder.read_file("run.log");
            EXPECT_NE(log.find("A RUN FILE CANNOT BE OPENED OR WRITTEN"), std::string::npos) << log;
            EXPECT_NE(log.find(std::string(UNIT_ROLE(unit)) + " (UNIT " + std::to_string(unit)), std::string::npos)
                << log;
            EXPECT_NE(log.find("     " + name + "\n     No space left on device\n"), std::string::npos) << log;
            EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
        }
    }
}

// The log's lines of a failed run file: the status lines, the file's role
// and unit, then its path and the system's reason.
void expect_named(const std::string& log, int status, int unit, const std::string& reason) {
    EXPECT_NE(log.find(status == ZORVA_STATUS_NO_MEMORY ? "     NOT ENOUGH MEMORY\n     "
                                                         : "     A RUN FILE CANNOT BE OPENED OR WRITTEN\n     "),
              std::string::npos)
        << log;
    const std::string name = RunFolder::record_file(UNIT_RECORD(unit));
    const std::size_t at = log.find("     " + UNIT_IN_WORDS(unit));
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_EQ(log.find("\n     " + name + "\n     " + reason + "\n", at), log.find('\n', at)) << log;
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
}

// The summary's tables are read back from their scratch file at the end of
// the run: a file that cannot be opened again ends the run with 41 naming
// it, never a summary without its tables and status 0.
TEST_F(RunFaults, SummaryTablesThatCannotBeReadBackEndWith41NamingTheFile) {
    RunFolder complete;
    ASSERT_EQ(run_in(complete), ZORVA_STATUS_COMPLETED);
    RunFolder folder;
    UNIT_TEST_SEAM_FAIL_OPEN(SUMMARY_TABLES_FILE, 1, EACCES, true);
    EXPECT_EQ(run_in(folder), ZORVA_STATUS_RUN_FILE_OPEN);
    const std::string log = folder.read_file("run.log");
    EXPECT_NE(log.find("     A RUN FILE CANNOT BE OPENED OR WRITTEN\n"
                       "     SUMMARY TABLES FILE (UNIT 30, RECORD 26 OF Names.dat) CANNOT BE OPENED FOR READING:\n"
                       "     run.stab\n"
                       "     Permission denied\n"),
              std::string::npos)
        << log;
    // The summary stops where the tables were to follow.
    const std::string heading = "SUMMARY FOR LOAD CASES AND COMBINATIONS";
    const std::string sum = folder.read_file("run.sum");
    ASSERT_NE(sum.find(heading), std::string::npos);
    EXPECT_LT(sum.size(), complete.read_file("run.sum").size());
    EXPECT_EQ(sum.substr(0, sum.find(heading)),
              complete.read_file("run.sum").substr(0, complete.read_file("run.sum").find(heading)));
}

// Every file a run reads, made to fail its opening once: the input, the
// moment-curvature listing and the scratch files read back
// (the pile results of the summary tables, the summary tables, the
// flexibility records of a stiffness estimation). The run ends with 41
// naming the file and the system's reason, or 48 when the reason is a lack
// of storage.
TEST_F(RunFaults, EveryFileTheRunReadsEndsTheRunWhenItCannotBeOpened) {
    const struct {
        int unit;
        bool estimation;  // the flexibility estimation run, else the 2D results model
    } cases[] = {{INPUT_DATA_FILE, false},           {MPHI_LISTING_FILE, false},
                 {PILE_RESULTS_SCRATCH_FILE, false}, {SUMMARY_TABLES_FILE, false},
                 {FLEX_SCRATCH_FILE, true},          {FLEX_CURVE_SCRATCH_FILE, true}};
    EstimationCase flexibility;
    flexibility.options = "0 1 1 0 0 0 0 0";
    flexibility.levels = {0.5, 1.0};
    const std::string estimation = LINEAR_PILE_2D({flexibility}, 10);
    {
        // Both models read every one of their files.
        const EstimationRun r = RUN_ESTIMATION(estimation);
        ASSERT_EQ(r.status, ZORVA_STATUS_COMPLETED) << r.log;
        ASSERT_FALSE(r.flex.empty());
    }
    for (const auto& c : cases) {
        for (const int error : {EACCES, ENOMEM}) {
            SCOPED_TRACE(std::string(UNIT_ROLE(c.unit)) + " " + std::strerror(error));
            const int expected = error == ENOMEM ? ZORVA_STATUS_NO_MEMORY : ZORVA_STATUS_RUN_FILE_OPEN;
            UNIT_TEST_SEAM_FAIL_OPEN(c.unit, 1, error, true);
            if (c.estimation) {
                const EstimationRun r = RUN_ESTIMATION(estimation);
                EXPECT_EQ(r.status, expected);
                expect_named(r.log, expected, c.unit, std::strerror(error));
            } else {
                RunFolder folder;
                EXPECT_EQ(run_in(folder), expected);
                expect_named(folder.read_file("run.log"), expected, c.unit, std::strerror(error));
            }
        }
    }
}

// A report that cannot be opened because the system has no storage: 48,
// the file named, whether the opening is the run's first (the results file)
// or a scratch file's during a loading.
TEST_F(RunFaults, NoStorageToOpenAReportEndsWith48NamingIt) {
    for (const int unit : {RESULTS_FILE, PILE_RESULTS_SCRATCH_FILE}) {
        SCOPED_TRACE(UNIT_ROLE(unit));
        RunFolder folder;
        UNIT_TEST_SEAM_FAIL_OPEN(unit, 1, ENOMEM, false);
        EXPECT_EQ(run_in(folder), ZORVA_STATUS_NO_MEMORY);
        expect_named(folder.read_file("run.log"), ZORVA_STATUS_NO_MEMORY, unit, "Cannot allocate memory");
    }
}

// Links planted where the run's files belong, to a file of someone else or
// dangling: the run opens none of them, so the file behind the link keeps
// its content and a dangling link creates nothing. A report and a scratch
// file end the run with 41 naming the link; the progress file (the host's
// display) only shows nothing, and the stop file is only never read (the
// runtime log says so).
TEST_F(RunFaults, ALinkWhereARunFileBelongsIsNeverFollowed) {
    const struct {
        int unit;
        bool dangling;
        int status;
    } cases[] = {{RESULTS_FILE, false, ZORVA_STATUS_RUN_FILE_OPEN},
                 {SUMMARY_TABLES_FILE, true, ZORVA_STATUS_RUN_FILE_OPEN},
                 {PILE_RESULTS_SCRATCH_FILE, true, ZORVA_STATUS_RUN_FILE_OPEN},
                 {PLOT_DATA_FILE, false, ZORVA_STATUS_RUN_FILE_OPEN},
                 {STOP_FILE, false, ZORVA_STATUS_COMPLETED},
                 {PROGRESS_FILE, false, ZORVA_STATUS_COMPLETED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(UNIT_ROLE(c.unit));
        RunFolder folder;
        const std::string name = RunFolder::record_file(UNIT_RECORD(c.unit));
        folder.write_file("victim.txt", "not the run's\n");
        ASSERT_EQ(symlink(c.dangling ? "created.txt" : "victim.txt", name.c_str()), 0);
        EXPECT_EQ(run_in(folder), c.status);
        EXPECT_EQ(folder.read_file("victim.txt"), "not the run's\n");
        EXPECT_FALSE(folder.exists("created.txt"));
        EXPECT_TRUE(fs::is_symlink(folder.path(name)));
        if (c.status != ZORVA_STATUS_COMPLETED)
            expect_named(folder.read_file("run.log"), c.status, c.unit, "Is a link, not followed");
    }
}

// A device named for a report, a full one or the null device: a report is
// a regular file, so the device is refused before anything is written, 41
// naming it and what it is.
TEST_F(RunFaults, AReportOnADeviceEndsWith41) {
    for (const char* device : {"/dev/full", "/dev/null"}) {
        for (int record : {UNIT_RECORD(RESULTS_FILE), UNIT_RECORD(PLOT_DATA_FILE), UNIT_RECORD(ECHO_FILE)}) {
            SCOPED_TRACE(std::string(device) + " as record " + std::to_string(record));
            RunFolder folder;
            auto names = folder.default_names();
            names[std::size_t(record - 1)] = device;
            folder.write_names(names);
            folder.write_file("run.inp", results2d_input());
            EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_RUN_FILE_OPEN);
            const std::string log = folder.read_file("run.log");
            EXPECT_NE(log.find("     " + std::string(device) + "\n     IS A CHARACTER DEVICE, NOT A REGULAR FILE\n"),
                      std::string::npos)
                << log;
            EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
        }
    }
}

TEST_F(RunFaults, AReportPastTheFileSizeLimitEndsWith41ThroughTheHost) {
    const fs::path root = fs::temp_directory_path() / ("zorva_fsize_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    host_test::write_file(root / "model.inp", results2d_input());
    // 40 KB: the runtime log stays below it, the results file does not.
    const std::string command = "cd " + host_test::shell_quote(root.string()) + " && ulimit -f 40 && " +
                                host_test::shell_quote(ZORVA_HOST_PATH) + " model.inp >/dev/null 2>&1 </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw)) << raw;
    EXPECT_EQ(WEXITSTATUS(raw), ZORVA_STATUS_RUN_FILE_OPEN);
    const std::string log = host_test::read_file(root / "model" / "model.log");
    EXPECT_NE(log.find("File too large"), std::string::npos) << log;
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;
    fs::remove_all(root);
}

TEST_F(RunFaults, ResultTablesRefusedEndWith48AndTheNextRunIsAFreshOne) {
    RunFolder refused;
    PILE_RESULT_TABLES_TEST_SEAM_FAIL(1);
    EXPECT_EQ(run_in(refused), ZORVA_STATUS_NO_MEMORY);
    const std::string log = refused.read_file("run.log");
    EXPECT_NE(log.find("     NOT ENOUGH MEMORY\n     NO STORAGE FOR THE RESULT TABLES OF THE PILES ("),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Cannot allocate memory"), std::string::npos) << log;
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos);

    // The next run in this process, and the same run in a new process that
    // loads the library: the same files.
    RunFolder again;
    ASSERT_EQ(run_in(again), ZORVA_STATUS_COMPLETED);
    RunFolder fresh;
    fresh.write_names(fresh.default_names());
    fresh.write_file("run.inp", results2d_input());
    const std::string command = "cd " + host_test::shell_quote(fresh.dir()) + " && " +
                                host_test::shell_quote(ZORVA_DLOPEN_LOADER_PATH) + " " +
                                host_test::shell_quote(ZORVA_LIBRARY_PATH) + " >/dev/null 2>&1 </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << raw;
    ASSERT_EQ(again.files(), fresh.files());
    for (const std::string& name : again.files()) {
        EXPECT_TRUE(WITHOUT_TIME_LINES(again.read_file(name)) == WITHOUT_TIME_LINES(fresh.read_file(name)))
            << name << " differs";
    }
}

TEST_F(RunFaults, LargeBlocksRefusedAtLoadEndTheRunWith48BeforeAnyIsTouched) {
    RunFolder plain;
    ASSERT_EQ(run_in(plain), ZORVA_STATUS_COMPLETED);
    // Every block refused, its pages made inaccessible: a run that touched
    // one would fault here.
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i)
        ASSERT_TRUE(LARGE_BLOCK_TEST_SEAM_REFUSE(LARGE_BLOCK_AT(i).NAME, true));
    RunFolder refused;
    const int status = run_in(refused);
    give_back_large_blocks();
    EXPECT_EQ(status, ZORVA_STATUS_NO_MEMORY);
    const LargeBlock& first = LARGE_BLOCK_AT(1);
    const std::string log = refused.read_file("run.log");
    EXPECT_NE(log.find("     NOT ENOUGH MEMORY\n     NO STORAGE FOR THE STORAGE BLOCK " + std::string(first.NAME) +
                       " (" + std::to_string(first.BYTES) + " BYTES)\n     Cannot allocate memory\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("ANALYSIS COMPLETED"), std::string::npos) << log;

    // The blocks given back, the next run is the first one again.
    RunFolder again;
    ASSERT_EQ(run_in(again), ZORVA_STATUS_COMPLETED);
    ASSERT_EQ(again.files(), plain.files());
    for (const std::string& name : again.files()) {
        EXPECT_TRUE(WITHOUT_TIME_LINES(again.read_file(name)) == WITHOUT_TIME_LINES(plain.read_file(name)))
            << name << " differs";
    }
}

// A block that the system refused when the library loaded is asked for
// again by every later run, at the address its reference is bound to: a run
// that finds the system still refusing ends with 48 naming the block refused
// now, every block given back and none touched; the first run that gets them
// all is a fresh process's first run.
TEST_F(RunFaults, ABlockRefusedAtLoadIsAskedForAgainByTheNextRun) {
    RunFolder plain;
    ASSERT_EQ(run_in(plain), ZORVA_STATUS_COMPLETED);
    std::vector<void*> addresses;
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        const LargeBlock& b = LARGE_BLOCK_AT(i);
        ASSERT_TRUE(b.PLANNED) << b.NAME << ": no address of its own to be asked for at";
        addresses.push_back(b.PAGES);
    }
    const LargeBlock& at_load = LARGE_BLOCK_AT(3);
    ASSERT_TRUE(LARGE_BLOCK_TEST_SEAM_REFUSE_AT_LOAD(at_load.NAME, ENOMEM));
    EXPECT_EQ(FIRST_REFUSED_LARGE_BLOCK(), &at_load);

    // The system still refuses: the fifth block asked for.
    LARGE_BLOCK_TEST_SEAM_FAIL_MAPPING(5);
    RunFolder refused;
    EXPECT_EQ(run_in(refused), ZORVA_STATUS_NO_MEMORY);
    const LargeBlock& now = LARGE_BLOCK_AT(5);
    const std::string log = refused.read_file("run.log");
    EXPECT_NE(log.find("     NOT ENOUGH MEMORY\n     NO STORAGE FOR THE STORAGE BLOCK " + std::string(now.NAME) + " (" +
                       std::to_string(now.BYTES) + " BYTES)\n     Cannot allocate memory\n"),
              std::string::npos)
        << log;
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) EXPECT_EQ(LARGE_BLOCK_AT(i).PAGES, nullptr) << LARGE_BLOCK_AT(i).NAME;

    // Given at last, each where its reference points.
    RunFolder given;
    ASSERT_EQ(run_in(given), ZORVA_STATUS_COMPLETED);
    EXPECT_EQ(FIRST_REFUSED_LARGE_BLOCK(), nullptr);
    for (int i = 1; i <= LARGE_BLOCK_COUNT(); ++i) {
        EXPECT_EQ(LARGE_BLOCK_AT(i).PAGES, addresses[std::size_t(i - 1)]) << LARGE_BLOCK_AT(i).NAME;
        if (std::strcmp(LARGE_BLOCK_AT(i).NAME, "PILE_GEOM") == 0) {
            EXPECT_EQ(LARGE_BLOCK_AT(i).PAGES, static_cast<void*>(&PILE_GEOM));
        }
    }
    ASSERT_EQ(given.files(), plain.files());
    for (const std::string& name : given.files()) {
        EXPECT_TRUE(WITHOUT_TIME_LINES(given.read_file(name)) == WITHOUT_TIME_LINES(plain.read_file(name)))
            << name << " differs";
    }
}

TEST_F(RunFaults, AFailureInsideAParallelRegionBecomesTheRunStatus) {
    RESET_ALL_STORAGE();
    int failed = 0;
#pragma omp parallel for num_threads(4) reduction(+ : failed)
    for (int p = 1; p <= 16; ++p) {
        const bool ok = RUN_KEEPING_FAULTS("THE PILE ANALYSES", [&] {
            if (p == 7) throw std::bad_alloc();
        });
        failed += ok ? 0 : 1;
    }
    EXPECT_EQ(failed, 1);
    int status = 0;
    CHECK_RUN_STORAGE(status);
    EXPECT_EQ(status, ZORVA_STATUS_NO_MEMORY);
    ASSERT_EQ(RUN_ERROR_DETAIL.NUM_LINES, 1);
    EXPECT_EQ(RUN_ERROR_DETAIL.LINE(1).trimmed(), "    NO STORAGE FOR THE PILE ANALYSES");
    // Nothing of it is left for the next run.
    RESET_ALL_STORAGE();
    status = 0;
    CHECK_RUN_STORAGE(status);
    EXPECT_EQ(status, 0);
}

TEST_F(RunFaults, ASystemThatRefusesTheThreadsLeavesTheRunOne) {
    RunFolder many;
    ASSERT_EQ(run_in(many), ZORVA_STATUS_COMPLETED);
    THREAD_START_TEST_SEAM_REFUSE_BEYOND(1);
    RunFolder one;
    ASSERT_EQ(run_in(one), ZORVA_STATUS_COMPLETED);
    // Two of the four processors: the thread rule's one thread on them.
    const std::string log = one.read_file("run.log");
    EXPECT_NE(log.find("NOTE: THE SYSTEM GAVE THREADS FOR 2 OF THE 4 PROCESSORS: THE RUN TAKES 2"), std::string::npos)
        << log;
    EXPECT_NE(log.find("Number Processors :  1/ 2"), std::string::npos) << log;
    for (const char* name : {"run.out", "run.sum", "run.pdat"})
        EXPECT_TRUE(WITHOUT_TIME_LINES(one.read_file(name)) == WITHOUT_TIME_LINES(many.read_file(name))) << name;
}

// A system that gives the engine no thread of its own: for want of address
// space the run ends 48 naming it; refused otherwise (a limit on the
// process's threads), the run goes on the calling thread, on one processor,
// and its reports are those of the engine's thread.
TEST_F(RunFaults, NoEngineThreadEndsWithAStatusOrRunsOnTheCaller) {
    RunFolder usual;
    ASSERT_EQ(run_in(usual), ZORVA_STATUS_COMPLETED);
    ENGINE_THREAD_TEST_SEAM_REFUSE(ENOMEM);
    RunFolder no_room;
    EXPECT_EQ(run_in(no_room), ZORVA_STATUS_NO_MEMORY);
    ENGINE_THREAD_TEST_SEAM_REFUSE(EAGAIN);
    RunFolder refused;
    EXPECT_EQ(run_in(refused), ZORVA_STATUS_COMPLETED);
    ENGINE_THREAD_TEST_SEAM_REFUSE(0);
    EXPECT_NE(no_room.read_file("run.log").find("NO STORAGE FOR THE ENGINE'S THREAD (8 MB)"), std::string::npos)
        << no_room.read_file("run.log");
    const std::string log = refused.read_file("run.log");
    EXPECT_NE(log.find("NOTE: THE SYSTEM GAVE THREADS FOR 1 OF THE 4 PROCESSORS: THE RUN TAKES 1"), std::string::npos)
        << log;
    for (const char* name : {"run.out", "run.sum", "run.pdat"})
        EXPECT_TRUE(WITHOUT_TIME_LINES(refused.read_file(name)) == WITHOUT_TIME_LINES(usual.read_file(name))) << name;
}

}  // namespace
