// Faults of the flexible cap found before the plate reads its deck: a pile
// whose head lies outside the cap plate is named as the pile, in cap axes,
// with the plate's extent (status 56), and no deck is written; a deck whose
// writing fails ends the loading with 41 naming the deck and the system's
// reason, never with the truncated deck read back as a malformed one.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "host/host_files.h"
#include "support/run_folder.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

const std::string PLATE_RECORD = "\n0.0 0.0 6 4 3.0E7 0.2\n";
// The sixth pile's head record (Y = 2, Z = 1.2).
const std::string PILE_6 = "\n0.0 2.0 1.2 0.0 80.0 0.0 0.0\n";

// The flexible-cap example with FROM replaced by TO.
std::string plate_example(const std::string& from, const std::string& to) {
    std::string text = READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d_plate.inp");
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

int run_in(const RunFolder& folder, const std::string& input) {
    folder.write_file("run.inp", input);
    folder.write_names(folder.default_names());
    return IZORVA(ZORVA_REQUEST_CODE);
}

// The runtime log's lines after its status lines ("* ERROR IN ANALYSIS *"
// and the status message), up to the run times.
std::string detail_lines(const std::string& log, const std::string& message) {
    const auto at = log.find(message);
    if (at == std::string::npos) return "(no '" + message + "' in)\n" + log;
    const auto from = log.find('\n', at) + 1;
    return log.substr(from, log.find("     Execution Time", from) - from);
}

TEST(FlexibleCapFaults, APileOutsideThePlateIsNamedBeforeAnyDeckIsWritten) {
    const struct {
        const char* what;
        std::string from, to;
        const char* detail;
    } cases[] = {
        {"pile 6 moved beyond the plate's end", PILE_6, "\n0.0 4.0 1.2 0.0 80.0 0.0 0.0\n",
         "     PILE 6, HEAD AT Y = 4, Z = 1.2 IN CAP AXES, LIES OUTSIDE THE CAP PLATE\n"
         "     THE PLATE SPANS Y = -3 TO 3, Z = -2 TO 2 IN CAP AXES\n"},
        {"the plate moved along Y past pile 1", PLATE_RECORD, "\n2.0 0.0 6 4 3.0E7 0.2\n",
         "     PILE 1, HEAD AT Y = -2, Z = -1.2 IN CAP AXES, LIES OUTSIDE THE CAP PLATE\n"
         "     THE PLATE SPANS Y = -1 TO 5, Z = -2 TO 2 IN CAP AXES\n"},
        {"the plate moved along Z past pile 2", PLATE_RECORD, "\n0.0 1.0 6 4 3.0E7 0.2\n",
         "     PILE 2, HEAD AT Y = -2, Z = 1.2 IN CAP AXES, LIES OUTSIDE THE CAP PLATE\n"
         "     THE PLATE SPANS Y = -3 TO 3, Z = -3 TO 1 IN CAP AXES\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        EXPECT_EQ(run_in(folder, plate_example(c.from, c.to)), ZORVA_STATUS_PLATE_POINT_OUTSIDE);
        EXPECT_EQ(detail_lines(folder.read_file("run.log"), "FLEXIBLE CAP, POINT OUTSIDE THE PLATE MESH"), c.detail);
        EXPECT_FALSE(folder.exists("run.pdk"));
        EXPECT_FALSE(folder.exists("run.pkw"));
    }
}

// A head on the plate's edge is on the plate; decks written for use outside
// the program (option 2) are written as the input gives them, a pile off the
// plate included.
TEST(FlexibleCapFaults, APileOnThePlateEdgeIsCarriedAndOptionTwoWritesItsDecks) {
    {
        RunFolder folder;
        EXPECT_EQ(run_in(folder, plate_example(PILE_6, "\n0.0 3.0 2.0 0.0 80.0 0.0 0.0\n")),
                  ZORVA_STATUS_COMPLETED)
            << folder.read_file("run.log");
    }
    RunFolder folder;
    std::string input = plate_example(PILE_6, "\n0.0 4.0 1.2 0.0 80.0 0.0 0.0\n");
    const auto control = input.find("\n2 3 0 1 1 ");
    ASSERT_NE(control, std::string::npos);
    input.replace(control, 11, "\n2 3 0 2 1 ");
    EXPECT_EQ(run_in(folder, input), ZORVA_STATUS_COMPLETED) << folder.read_file("run.log");
    EXPECT_NE(folder.read_file("run.pdk").find("  0.40000E+01  0.12000E+01\n"), std::string::npos);
}

TEST(FlexibleCapFaults, AFailedWriteOfADeckEndsWith41NamingTheDeck) {
    for (const auto& [nth, deck] : {std::pair{1, "run.pdk"}, std::pair{60, "run.pdk"}, std::pair{200, "run.pkw"}}) {
        SCOPED_TRACE(nth);
        RunFolder folder;
        UNIT_TEST_SEAM_FAIL_WRITE(PLATE_DECK_FILE, nth);
        EXPECT_EQ(run_in(folder, READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d_plate.inp")),
                  ZORVA_STATUS_RUN_FILE_OPEN);
        UNIT_TEST_SEAM_FAIL_WRITE(0, 0);
        const std::string log = folder.read_file("run.log");
        EXPECT_EQ(detail_lines(log, "A RUN FILE CANNOT BE OPENED OR WRITTEN"),
                  std::string("     PLATE DECK FILE (UNIT 35) CANNOT BE WRITTEN COMPLETELY:\n     ") + deck +
                      "\n     No space left on device\n");
        EXPECT_EQ(log.find("PLATE DECK UNREADABLE"), std::string::npos);
    }
}

// The disk fills (here: the file size limit, 4 KB) while the host's run
// writes the deck: 41 naming the deck, found when its write failed. Other
// reports reach the limit too; the deck, found at once, is the one named.
TEST(FlexibleCapFaults, ADeckPastTheFileSizeLimitEndsWith41ThroughTheHost) {
    const fs::path root = fs::temp_directory_path() / ("zorva_pdk_fsize_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    host_test::write_file(root / "plate.inp", READ_WHOLE_FILE(ZORVA_SOURCE_DIR "/examples/example3d_plate.inp"));
    // 8 blocks of the shell's 512 bytes, the 4 KB of "ulimit -f 4" in bash.
    const std::string command = "cd " + host_test::shell_quote(root.string()) + " && ulimit -f 8 && " +
                                host_test::shell_quote(ZORVA_HOST_PATH) + " plate.inp >/dev/null 2>&1 </dev/null";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw)) << raw;
    EXPECT_EQ(WEXITSTATUS(raw), ZORVA_STATUS_RUN_FILE_OPEN);
    const std::string log = host_test::read_file(root / "plate" / "plate.log");
    EXPECT_EQ(detail_lines(log, "A RUN FILE CANNOT BE OPENED OR WRITTEN"),
              "     PLATE DECK FILE (UNIT 35) CANNOT BE WRITTEN COMPLETELY:\n     plate.pdk\n     File too large\n");
    fs::remove_all(root);
}

}  // namespace
