// The unit table: open lines, emptying at the opening, reading, locks,
// captured writes and held flushes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "fileio/units.h"
#include "support/run_folder.h"

namespace {

TEST(Units, OpenLineIsContinuedByEveryKindOfWrite) {
    RunFolder folder;
    folder.write_file("out.txt", "an earlier run's text that is longer\n");
    ASSERT_EQ(UNIT_OPEN(16, "out.txt   ", UnitMode::WRITE_NEW, true), 0);
    WRITE_LAYOUT(16, "(5X,I4,4X,$)", 12);
    WRITE_LAYOUT(16, "(A)", "end");
    UNIT_WRITE_TEXT(16, "abc");
    WRITE_FREE(16, "free");
    WRITE_LAYOUT(16, "('open',\\)");
    UNIT_CLOSE(16);
    UNIT_CLOSE(16);  // closing a closed unit does nothing
    EXPECT_EQ(folder.read_file("out.txt"), "       12    end\nabc free\nopen\n");
    EXPECT_FALSE(folder.exists("out.txt   "));  // the blanks after the name are not part of it
    EXPECT_FALSE(UNIT_WRITE_TEXT(16, "lost\n"));
}

TEST(Units, ReadModes) {
    RunFolder folder;
    EXPECT_NE(UNIT_OPEN(15, "missing.inp", UnitMode::READ_EXISTING), 0);
    EXPECT_FALSE(folder.exists("missing.inp"));
    ASSERT_EQ(UNIT_OPEN(22, "stop.txt", UnitMode::READ_EXISTING_OR_NEW), 0);
    EXPECT_TRUE(folder.exists("stop.txt"));
    std::string line;
    EXPECT_FALSE(UNIT_LINE_SOURCE(22)->next_line(line));
    UNIT_CLOSE(22);

    folder.write_file("in.txt", "first\r\nsecond\n\nlast");
    ASSERT_EQ(UNIT_OPEN(15, "in.txt", UnitMode::READ_EXISTING), 0);
    EXPECT_FALSE(UNIT_WRITE_TEXT(15, "x\n"));  // an input unit takes no output
    std::vector<std::string> lines;
    while (UNIT_LINE_SOURCE(15)->next_line(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
    UNIT_CLOSE(15);
    EXPECT_EQ(folder.read_file("in.txt"), "first\r\nsecond\n\nlast");
    EXPECT_NE(UNIT_OPEN(9, "x", UnitMode::WRITE_NEW), 0);  // not a unit of the table
    EXPECT_NE(UNIT_OPEN(16, "no_such_dir/x", UnitMode::WRITE_NEW), 0);
}

TEST(Units, AppendingAndWriteFailures) {
    RunFolder folder;
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(37, "steps.txt", UnitMode::APPEND), 0);  // a missing file is created
    WRITE_LAYOUT(37, "('first')");
    UNIT_CLOSE(37);
    ASSERT_EQ(UNIT_OPEN(37, "steps.txt", UnitMode::APPEND), 0);
    WRITE_LAYOUT(37, "('open',$)");
    UNIT_CLOSE(37);  // the open line is ended at the closing
    EXPECT_EQ(folder.read_file("steps.txt"), "first\nopen\n");
    EXPECT_EQ(UNIT_FAULT(37).unit, 0);

    // A file on a full disk: the unit's failure is kept with its path and
    // reason, also when the unit is opened again on another file, until the
    // faults are cleared.
    ASSERT_EQ(UNIT_OPEN(38, "full.txt", UnitMode::WRITE_NEW), 0);
    EXPECT_EQ(UNIT_FAULT(38).unit, 0);
    UNIT_TEST_SEAM_FAIL_WRITE(38, 1);
    EXPECT_FALSE(WRITE_LAYOUT(38, "('lost')"));
    const UnitFault lost = UNIT_FAULT(38);
    EXPECT_EQ(lost.unit, 38);
    EXPECT_EQ(lost.error, ENOSPC);
    EXPECT_EQ(lost.path, "full.txt");
    EXPECT_EQ(UNIT_FAULT(37).unit, 0);
    ASSERT_EQ(UNIT_OPEN(38, "kept.txt", UnitMode::WRITE_NEW), 0);
    EXPECT_TRUE(WRITE_LAYOUT(38, "('kept')"));
    EXPECT_EQ(UNIT_FAULT(38).path, "full.txt");
    UNIT_CLOSE(38);
    UNIT_FAULTS_CLEAR();
    EXPECT_EQ(UNIT_FAULT(38).unit, 0);
}

// Every opening of a run file opens the file itself: a link at the path,
// to a file or dangling, is refused in every mode but the user's input, the
// file it points at is neither read, emptied, written nor created, and the
// refusal is kept as the unit's failure, for reading as for writing.
TEST(Units, EveryOpeningRefusesALinkAndKeepsItsFailure) {
    RunFolder folder;
    folder.write_file("victim.txt", "the victim's text\n");
    ASSERT_EQ(symlink("victim.txt", "link.txt"), 0);
    ASSERT_EQ(symlink("created.txt", "dangling.txt"), 0);
    const struct {
        UnitMode mode;
        UnitFaultKind kind;
    } modes[] = {{UnitMode::WRITE_NEW, UnitFaultKind::WRITE},
                 {UnitMode::WRITE_NEW_BINARY, UnitFaultKind::WRITE},
                 {UnitMode::APPEND, UnitFaultKind::WRITE},
                 {UnitMode::READ_EXISTING, UnitFaultKind::OPEN_FOR_READING},
                 {UnitMode::READ_EXISTING_OR_NEW, UnitFaultKind::OPEN_FOR_READING}};
    for (const auto& m : modes) {
        for (const char* link : {"link.txt", "dangling.txt"}) {
            SCOPED_TRACE(std::string(link) + " mode " + std::to_string(int(m.mode)));
            UNIT_FAULTS_CLEAR();
            EXPECT_EQ(UNIT_OPEN(20, link, m.mode), ELOOP);
            EXPECT_FALSE(UNIT_IS_OPEN(20));
            WRITE_LAYOUT(20, "('lost')");
            const UnitFault f = UNIT_FAULT(20);
            EXPECT_EQ(f.unit, 20);
            EXPECT_EQ(f.error, ELOOP);
            EXPECT_EQ(f.kind, m.kind);
            EXPECT_EQ(f.path, link);
            EXPECT_EQ(folder.read_file("victim.txt"), "the victim's text\n");
            EXPECT_FALSE(folder.exists("created.txt"));
        }
    }
    EXPECT_EQ(UNIT_ERROR_TEXT(ELOOP), "Is a link, not followed");
    EXPECT_EQ(UNIT_ERROR_TEXT(ENOSPC), "No space left on device");

    // The input the user named is read wherever it lies.
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(15, "link.txt", UnitMode::READ_INPUT), 0);
    std::string line;
    EXPECT_TRUE(UNIT_LINE_SOURCE(15)->next_line(line));
    EXPECT_EQ(line, "the victim's text");
    UNIT_CLOSE(15);
    EXPECT_EQ(UNIT_FAULT(15).unit, 0);
}

// A file that cannot be opened for reading, or read, is the unit's failure
// like a failed write: a missing file, a folder where the file belongs, and
// the openings the test seam makes fail (the NTH of the mode asked for,
// with the error given; the openings of the other mode do not count).
TEST(Units, ReadingFailuresAreKept) {
    RunFolder folder;
    UNIT_FAULTS_CLEAR();
    EXPECT_EQ(UNIT_OPEN(30, "missing.txt", UnitMode::READ_EXISTING), ENOENT);
    EXPECT_EQ(UNIT_FAULT(30).kind, UnitFaultKind::OPEN_FOR_READING);
    EXPECT_EQ(UNIT_FAULT(30).path, "missing.txt");

    // A folder is not a regular file: refused at the opening.
    std::filesystem::create_directory(folder.path("folder.txt"));
    EXPECT_EQ(UNIT_OPEN(13, "folder.txt", UnitMode::READ_EXISTING), UNIT_NOT_REGULAR_DIRECTORY);
    EXPECT_FALSE(UNIT_IS_OPEN(13));
    EXPECT_EQ(UNIT_FAULT(13).kind, UnitFaultKind::OPEN_FOR_READING);
    EXPECT_EQ(UNIT_FAULT(13).error, UNIT_NOT_REGULAR_DIRECTORY);

    folder.write_file("tables.txt", "a table\n");
    UNIT_FAULTS_CLEAR();
    UNIT_TEST_SEAM_FAIL_OPEN(30, 2, ENOMEM, true);
    ASSERT_EQ(UNIT_OPEN(30, "tables.txt", UnitMode::WRITE_NEW), 0);  // an output opening: not counted
    ASSERT_EQ(UNIT_OPEN(30, "tables.txt", UnitMode::READ_EXISTING), 0);
    EXPECT_EQ(UNIT_FAULT(30).unit, 0);
    EXPECT_EQ(UNIT_OPEN(30, "tables.txt", UnitMode::READ_EXISTING), ENOMEM);
    EXPECT_EQ(UNIT_FAULT(30).error, ENOMEM);
    EXPECT_EQ(UNIT_FAULT(30).kind, UnitFaultKind::OPEN_FOR_READING);
    EXPECT_EQ(UNIT_OPEN(30, "tables.txt", UnitMode::READ_EXISTING), 0);  // once only
    UNIT_CLOSE(30);
    UNIT_FAULTS_CLEAR();
}

// A line read that fails (here made by the seam to fail as the line reader
// does with no memory for the line: no line, no flag of the stream set) is
// not the end of the file: it is kept as the unit's failure with the
// system's reason, it ends the unit's lines for the opening, so that the
// rest of a line that was partly taken is never read as a line of its own,
// and the reader can ask which of the two ended them. The end of a file is
// no failure, also for a last line without its end of line.
TEST(Units, AFailedLineReadIsNotTheEndOfTheFile) {
    RunFolder folder;
    folder.write_file("lines.txt", "one\ntwo\nthree");
    for (const int error : {ENOMEM, EIO}) {
        UNIT_FAULTS_CLEAR();
        ASSERT_EQ(UNIT_OPEN(13, "lines.txt", UnitMode::READ_EXISTING), 0);
        UNIT_TEST_SEAM_FAIL_READ(13, 2, error);
        LineSource* src = UNIT_LINE_SOURCE(13);
        std::string line;
        EXPECT_TRUE(src->next_line(line));
        EXPECT_EQ(line, "one");
        EXPECT_FALSE(src->next_line(line));
        EXPECT_EQ(line, "");
        EXPECT_FALSE(src->next_line(line)) << "a line after the failed read";
        EXPECT_EQ(UNIT_READ_ERROR(13), error);
        UNIT_CLOSE(13);
        EXPECT_EQ(UNIT_READ_ERROR(13), error) << "the reader asks after closing the unit";
        const UnitFault f = UNIT_FAULT(13);
        EXPECT_EQ(f.kind, UnitFaultKind::READ);
        EXPECT_EQ(f.error, error);
        EXPECT_EQ(f.path, "lines.txt");
    }

    // A new opening reads the file whole; its end is no failure.
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(13, "lines.txt", UnitMode::READ_EXISTING), 0);
    EXPECT_EQ(UNIT_READ_ERROR(13), 0);
    std::vector<std::string> lines;
    std::string line;
    while (UNIT_LINE_SOURCE(13)->next_line(line)) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(UNIT_LINE_SOURCE(13)->next_line(line));
    UNIT_CLOSE(13);
    EXPECT_EQ(UNIT_READ_ERROR(13), 0);
    EXPECT_EQ(UNIT_FAULT(13).unit, 0);
}

TEST(Units, BinaryRecords) {
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(28, "curves.bin", UnitMode::WRITE_NEW_BINARY), 0);
    EXPECT_TRUE(UNIT_IS_BINARY(28));
    EXPECT_TRUE(WRITE_BINARY(28, 3, 2, 1));
    EXPECT_FALSE(WRITE_LAYOUT(28, "(A)", "text"));  // no text on a binary unit
    UNIT_CLOSE(28);
    const std::string bytes = folder.read_file("curves.bin");
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x0c\0\0\0\x03\0\0\0", 8));
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x0c\0\0\0", 4));
}

TEST(Units, LinesFromManyThreadsNeverInterleave) {
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(10, "log.txt", UnitMode::WRITE_NEW), 0);
    constexpr int THREADS = 8, LINES = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < LINES; ++i) {
                // A line built from several writes, held together by the unit's lock.
                std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(10));
                WRITE_LAYOUT(10, "(I3,$)", t);
                WRITE_LAYOUT(10, "(I5,$)", i);
                WRITE_LAYOUT(10, "(I3)", t);
            }
        });
    }
    for (auto& th : threads) th.join();
    UNIT_CLOSE(10);
    const std::string text = folder.read_file("log.txt");
    ASSERT_EQ(text.size(), std::size_t(THREADS * LINES * 12));
    for (std::size_t at = 0; at < text.size(); at += 12) {
        const std::string line = text.substr(at, 12);
        ASSERT_EQ(line.substr(0, 3), line.substr(8, 3)) << line;
        ASSERT_EQ(line[11], '\n');
    }
}

// Blocks formatted on several threads into captures and replayed in a fixed
// order give the file a single thread writes, text and unformatted records
// alike, whatever thread formats which block; a write to a unit that is not
// open is dropped under a capture as without one.
TEST(Units, CapturedBlocksReplayInTheirOrder) {
    RunFolder folder;
    auto block = [](int b) {
        WRITE_LAYOUT(16, "('block',I3,$)", b);  // an open line the next write continues
        WRITE_LAYOUT(16, "(I4)", 10 * b);
        WRITE_BINARY(28, b);
        WRITE_LAYOUT(17, "(I2)", b);  // unit 17 is not open
    };
    std::string expected_text, expected_bytes;
    for (const bool threaded : {false, true}) {
        ASSERT_EQ(UNIT_OPEN(16, "text.txt", UnitMode::WRITE_NEW), 0);
        ASSERT_EQ(UNIT_OPEN(28, "bytes.bin", UnitMode::WRITE_NEW_BINARY), 0);
        WRITE_LAYOUT(16, "('head',$)");
        constexpr int BLOCKS = 24;
        if (threaded) {
            std::vector<UnitCapture> captures(BLOCKS);
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t) {
                threads.emplace_back([t, &captures, &block] {
                    for (int b = BLOCKS - 1 - t; b >= 0; b -= 4) {  // out of order on purpose
                        const UnitCaptureScope scope(captures[std::size_t(b)]);
                        block(b);
                    }
                });
            }
            for (auto& th : threads) th.join();
            EXPECT_EQ(folder.read_file("text.txt"), "");  // nothing written yet
            for (UnitCapture& c : captures) c.replay();
            EXPECT_TRUE(captures[0].empty());
        } else {
            for (int b = 0; b < BLOCKS; ++b) block(b);
        }
        UNIT_CLOSE(16);
        UNIT_CLOSE(28);
        if (!threaded) {
            expected_text = folder.read_file("text.txt");
            expected_bytes = folder.read_file("bytes.bin");
        }
    }
    EXPECT_EQ(folder.read_file("text.txt"), expected_text);
    EXPECT_EQ(folder.read_file("bytes.bin"), expected_bytes);
    EXPECT_EQ(expected_text.substr(0, 25), "headblock  0   0\nblock  1");
}

// A capture replayed and then reused takes each new block afresh: nothing of
// an earlier, longer block (more pieces, other units) is written again, and
// a block that starts on the unit the last one ended on does not continue it.
TEST(Units, ReusedCaptureReplaysOnlyItsNewBlock) {
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(16, "text.txt", UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(18, "other.txt", UnitMode::WRITE_NEW), 0);
    ASSERT_EQ(UNIT_OPEN(28, "bytes.bin", UnitMode::WRITE_NEW_BINARY), 0);
    UnitCapture capture;
    {
        const UnitCaptureScope scope(capture);
        WRITE_LAYOUT(16, "('one a')");
        WRITE_BINARY(28, 1);
        WRITE_LAYOUT(18, "('one b')");
        WRITE_LAYOUT(16, "('one c')");
    }
    capture.replay();
    EXPECT_TRUE(capture.empty());
    {
        const UnitCaptureScope scope(capture);
        WRITE_LAYOUT(16, "('two a')");
    }
    EXPECT_FALSE(capture.empty());
    capture.replay();
    capture.replay();  // an empty capture writes nothing
    UNIT_CLOSE(16);
    UNIT_CLOSE(18);
    UNIT_CLOSE(28);
    EXPECT_EQ(folder.read_file("text.txt"), "one a\none c\ntwo a\n");
    EXPECT_EQ(folder.read_file("other.txt"), "one b\n");
    // The one record, as written without a capture.
    ASSERT_EQ(UNIT_OPEN(28, "one.bin", UnitMode::WRITE_NEW_BINARY), 0);
    WRITE_BINARY(28, 1);
    UNIT_CLOSE(28);
    EXPECT_FALSE(folder.read_file("one.bin").empty());
    EXPECT_EQ(folder.read_file("bytes.bin"), folder.read_file("one.bin"));
}

// Records written under a hold reach an unbuffered file when the hold ends.
TEST(Units, FlushHoldKeepsRecordsUntilItEnds) {
    RunFolder folder;
    ASSERT_EQ(UNIT_OPEN(12, "summary.txt", UnitMode::WRITE_NEW), 0);
    WRITE_LAYOUT(12, "('before')");
    EXPECT_EQ(folder.read_file("summary.txt"), "before\n");  // flushed record by record
    {
        const UnitFlushHold hold(12);
        {
            const UnitFlushHold inner(12);
            WRITE_LAYOUT(12, "('held')");
        }
        WRITE_LAYOUT(12, "('still held')");
        EXPECT_EQ(folder.read_file("summary.txt"), "before\n");
    }
    EXPECT_EQ(folder.read_file("summary.txt"), "before\nheld\nstill held\n");
    WRITE_LAYOUT(12, "('after')");
    EXPECT_EQ(folder.read_file("summary.txt"), "before\nheld\nstill held\nafter\n");
    UNIT_CLOSE(12);
}

}  // namespace
