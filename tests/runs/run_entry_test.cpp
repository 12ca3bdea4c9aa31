// Whole runs through the entry: request code, file list, run files, stop
// request and the final message.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "runs/planted_files.h"
#include "support/run_folder.h"
#include "support/scoped_env.h"
#include "zorva.h"

extern "C" int kmp_get_blocktime(void);

namespace {

// The runtime log of a completed run of this build: the status lines, then the
// time line (any value) and the processors line.
void expect_completed_log(const std::string& log) {
    const std::string head = "     \n     ANALYSIS COMPLETED\n     Execution Time    :";
    ASSERT_GE(log.size(), head.size());
    const std::size_t at = log.rfind(head);
    ASSERT_NE(at, std::string::npos) << log;
    const std::string tail = log.substr(at + head.size());
    // " ms\n" ends the time line, then the processors line: 1 thread used of 8.
    EXPECT_NE(tail.find(" ms\n     Number Processors :  1/ 8\n"), std::string::npos) << tail;
    EXPECT_EQ(tail.substr(tail.size() - std::string("  1/ 8\n").size()), "  1/ 8\n");
}

// The runtime log without its time lines, which differ from run to run.
std::string without_time_lines(const std::string& log) {
    std::string out, line;
    std::istringstream in(log);
    // The run time, and the per-loading times of its serial, parallel and
    // printing parts.
    while (std::getline(in, line))
        if (line.find("Time") == std::string::npos && line.find(" processing :") == std::string::npos)
            out += line + "\n";
    return out;
}

class RunEntry : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", MINIMAL_INPUT);
    }
    const ScopedEnv procs{"ZORVA_NUM_PROCS", "8"};
    RunFolder folder;
};

TEST_F(RunEntry, WrongRequestCodeTouchesNothing) {
    const auto before = folder.files();
    for (int code : {0, 1, 99, 101, -100}) EXPECT_EQ(IZORVA(code), ZORVA_STATUS_WRONG_REQUEST);
    EXPECT_EQ(folder.files(), before);  // not even the stop file is created
}

TEST_F(RunEntry, CompletedRunWritesStartMessageAndFinalLines) {
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0);
    EXPECT_EQ(folder.read_file("run.prog"), " - ANALYSIS STARTED\n\n");
    expect_completed_log(folder.read_file("run.log"));
    // A missing stop file is created empty by the check at the start.
    EXPECT_TRUE(folder.exists("run.stop"));
    EXPECT_EQ(folder.read_file("run.stop"), "");
    // The summary ends with the heading of the summary tables (empty here).
    const std::string heading = "\n\n\n\n                 *****     SUMMARY FOR LOAD CASES AND COMBINATIONS      *****\n";
    const std::string sum = folder.read_file("run.sum");
    ASSERT_GE(sum.size(), heading.size());
    EXPECT_EQ(sum.substr(sum.size() - heading.size()), heading);
}

TEST_F(RunEntry, StopFileValuesOtherThanOneLetTheRunGoOn) {
    const char* const contents[] = {"0\n", "2\n", "-1\n", "text\n", "", "1.0\n", " 0 1\n"};
    for (const char* c : contents) {
        folder.write_file("run.stop", c);
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0) << "stop file: '" << c << "'";
        EXPECT_EQ(folder.read_file("run.stop"), c) << "the engine never writes the stop file";
    }
}

TEST_F(RunEntry, StopRequestAtTheStart) {
    for (const char* c : {"1\n", "  1  \n", "1,0\n"}) {
        folder.write_file("run.stop", c);
        ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_STOPPED_BY_USER) << c;
        const std::string log = folder.read_file("run.log");
        const std::string head = "     \n      *** ANALYSIS STOPPED BY USER ***\n     Execution Time    :";
        EXPECT_EQ(log.substr(0, head.size()), head);
        EXPECT_EQ(log.find("ERROR"), std::string::npos);
        const std::string stop_lines = "      \n      *** ANALYSIS STOPPED BY USER ***\n";
        EXPECT_EQ(folder.read_file("run.out"), stop_lines);
        EXPECT_EQ(folder.read_file("run.sum"),
                  stop_lines + "\n\n\n\n                 *****     SUMMARY FOR LOAD CASES AND COMBINATIONS      *****\n");
    }
}

TEST_F(RunEntry, SummaryTablesAreCopiedWholeAndTrimmed) {
    // The summary tables file is emptied at the opening: what an earlier run
    // left there is never copied into this run's summary.
    folder.write_file("run.stab", "OLD LINE\n");
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0);
    EXPECT_EQ(folder.read_file("run.stab"), "");
    EXPECT_EQ(folder.read_file("run.sum").find("OLD LINE"), std::string::npos);
}

TEST_F(RunEntry, OutputFilesOfAnEarlierRunAreEmptied) {
    for (int rec : {6, 7, 8, 9, 11, 12, 14, 22, 23, 25, 26}) folder.write_file(RunFolder::record_file(rec), "stale\n");
    folder.write_file("run.mphi", "listing kept\n");
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0);
    for (int rec : {6, 7, 9, 11, 12, 14, 22, 23, 25, 26})
        EXPECT_EQ(folder.read_file(RunFolder::record_file(rec)).find("stale"), std::string::npos) << rec;
    EXPECT_EQ(folder.read_file("run.mphi"), "listing kept\n");
    EXPECT_EQ(folder.read_file("run.inp"), MINIMAL_INPUT);
}

TEST_F(RunEntry, TrailingBlanksOfPathsAreIgnoredAndHostRecordsAreFree) {
    auto names = folder.default_names();
    names[1] = "";
    names[2] = std::string(300, 'x');  // longer than its field: cut
    names[3] = "  anything at all  ";
    for (int rec = 5; rec <= 27; ++rec) names[rec - 1] += "     ";
    folder.write_names(names);
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0);
    expect_completed_log(folder.read_file("run.log"));
    EXPECT_FALSE(folder.exists("run.log     "));
}

TEST_F(RunEntry, SecondRunInTheSameProcessGivesTheSameFiles) {
    // The 2D example writes the echo, the printed p-y curves and the curve
    // file: a second run in the same process must write every file again
    // byte for byte (nothing left over in the storage), the time lines of the
    // runtime log aside.
    const ScopedEnv clock("ZORVA_DATE_TIME", "2016 03 05 09 07 03");
    folder.write_file("run.inp", READ_WHOLE_FILE(std::string(ZORVA_SOURCE_DIR "/examples/example2d.inp")));
    auto all_files = [&] {
        std::map<std::string, std::string> texts;
        for (const auto& name : folder.files()) {
            std::string text = folder.read_file(name);
            if (name == "run.log") text = without_time_lines(text);
            texts[name] = text;
        }
        return texts;
    };
    const int status = IZORVA(ZORVA_REQUEST_CODE);
    ASSERT_EQ(status, ZORVA_STATUS_COMPLETED);
    const auto first = all_files();
    ASSERT_FALSE(first.at("run.echo").empty());
    ASSERT_FALSE(first.at("run.out").empty());
    ASSERT_EQ(IZORVA(ZORVA_REQUEST_CODE), status);
    const auto second = all_files();
    ASSERT_EQ(second.size(), first.size());
    for (const auto& [name, text] : first) EXPECT_EQ(second.at(name), text) << name;
    ASSERT_FALSE(first.at("run.crv").empty());
    EXPECT_NE(folder.read_file("run.log").find("     ANALYSIS COMPLETED\n"), std::string::npos);
}

TEST_F(RunEntry, MissingNamesFileIsReportedNotCreated) {
    std::remove("Names.dat");
    const auto before = folder.files();
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_NAMES_FILE);
    EXPECT_FALSE(folder.exists("Names.dat"));
    EXPECT_EQ(folder.files(), before);
}

TEST_F(RunEntry, ShortNamesFileIsReportedInTheRuntimeLog) {
    auto names = folder.default_names();
    names.resize(12);  // the runtime log (record 10) is known, the rest is not
    folder.write_names(names);
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_NAMES_FILE);
    const std::string log = folder.read_file("run.log");
    EXPECT_EQ(log.substr(0, log.find("     Execution Time    :")),
              "     \n"
              "     * ERROR IN ANALYSIS *\n"
              "     FILE LIST Names.dat MISSING, UNREADABLE\n"
              "     OR WITH FEWER THAN 27 RECORDS\n"
              "     Names.dat HOLDS 12 OF ITS 27 RECORDS\n");
    const std::string procs = "     Number Processors :  1/ 8\n";
    EXPECT_EQ(log.substr(log.size() - procs.size()), procs);
    EXPECT_FALSE(folder.exists("run.prog"));
    EXPECT_FALSE(folder.exists("run.out"));

    names.resize(5);  // no runtime log either: nothing is written
    folder.write_names(names);
    std::remove("run.log");
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_NAMES_FILE);
    EXPECT_FALSE(folder.exists("run.log"));
}

TEST_F(RunEntry, UnopenableRunFileNamesItsRoleAndPath) {
    auto names = folder.default_names();
    names[6] = "no_such_dir/run.out";  // record 7: results file
    folder.write_names(names);
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_RUN_FILE_OPEN);
    const std::string log = folder.read_file("run.log");
    EXPECT_EQ(log.substr(0, log.find("     Execution Time")),
              "     \n"
              "     * ERROR IN ANALYSIS *\n"
              "     A RUN FILE CANNOT BE OPENED OR WRITTEN\n"
              "     RESULTS FILE (UNIT 16, RECORD 7 OF Names.dat):\n"
              "     no_such_dir/run.out\n"
              "     No such file or directory\n");
    // The files opened before it exist and are closed; later ones are not opened.
    EXPECT_TRUE(folder.exists("run.echo"));
    EXPECT_FALSE(folder.exists("run.sum"));
    EXPECT_FALSE(folder.exists("run.prog"));
}

TEST_F(RunEntry, MissingInputDataFileIsReported) {
    std::remove("run.inp");
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_RUN_FILE_OPEN);
    EXPECT_FALSE(folder.exists("run.inp"));
    EXPECT_NE(folder.read_file("run.log").find("INPUT DATA FILE (UNIT 15, RECORD 5 OF Names.dat):"),
              std::string::npos);
}

// The engine sets its own spin time for the run's loops on the calling
// thread; the caller's thread has its own back after every call, one that
// completes and one that ends early alike.
TEST_F(RunEntry, TheCallingThreadGetsItsSpinTimeBack) {
    const ScopedEnv policy{"OMP_WAIT_POLICY", nullptr};
    const ScopedEnv spin{"KMP_BLOCKTIME", nullptr};
    const int before = kmp_get_blocktime();
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), 0);
    EXPECT_EQ(kmp_get_blocktime(), before);
    std::remove("run.inp");
    EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_RUN_FILE_OPEN);
    EXPECT_EQ(kmp_get_blocktime(), before);
}

// The stop check of the first run waits at the run's first check (after it
// has opened all its files) until the second call has been made: the run
// is certainly under way and writes nothing meanwhile, whatever the
// scheduling.
TEST_F(RunEntry, SecondCallDuringARunIsRefused) {
    std::atomic<bool> first_run_waiting{false};
    std::atomic<bool> second_call_made{false};
    const StopCheckChange hold([&] {
        first_run_waiting = true;
        while (!second_call_made) std::this_thread::yield();
        return true;
    });
    int first = -1;
    std::thread runner([&] { first = IZORVA(ZORVA_REQUEST_CODE); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!first_run_waiting && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    const bool waiting = first_run_waiting;
    const auto before = folder.files();
    if (waiting) {
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), ZORVA_STATUS_ENGINE_BUSY);
    }
    EXPECT_EQ(folder.files(), before);
    second_call_made = true;
    runner.join();
    ASSERT_TRUE(waiting) << "the first run never reached its stop check";
    EXPECT_EQ(first, 0);
}

}  // namespace
