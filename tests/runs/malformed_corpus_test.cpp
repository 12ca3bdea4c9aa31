// Malformed input data files kept from fuzzing (tests/runs/malformed/), and
// valid ones that drive the analysis to its warnings and limits
// (tests/runs/hostile/): each <name>.inp runs through IZORVA in a temporary
// folder and must end with the status and the message of its <name>.expect:
//   line 1      the status code;
//   lines 2...  the lines that follow "* ERROR IN ANALYSIS *" in the runtime
//               log, compared without their leading and trailing blanks
//               (none for status 0).
// Every such file was once a crash, a hang, a sanitizer report or a NaN in a
// report; the run must also leave no NaN or Infinity in its text reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_folder.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

const fs::path MALFORMED_DIR = fs::path(ZORVA_SOURCE_DIR) / "tests" / "runs" / "malformed";
const fs::path HOSTILE_DIR = fs::path(ZORVA_SOURCE_DIR) / "tests" / "runs" / "hostile";

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

std::vector<std::string> corpus_names(const fs::path& dir = MALFORMED_DIR) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() == ".inp") names.push_back(e.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MalformedCorpus, EveryInputHasItsExpectation) {
    const std::vector<std::string> names = corpus_names();
    EXPECT_FALSE(names.empty());
    for (const std::string& n : names) EXPECT_TRUE(fs::exists(MALFORMED_DIR / (n + ".expect"))) << n;
}

// Runs every input of DIR and checks its status, its message and that no text
// report holds NaN or Infinity.
void run_corpus(const fs::path& dir) {
    for (const std::string& name : corpus_names(dir)) {
        SCOPED_TRACE(name);
        const std::vector<std::string> expect = lines_of(READ_WHOLE_FILE((dir / (name + ".expect")).string()));
        ASSERT_FALSE(expect.empty());
        const int expected_status = std::stoi(expect[0]);

        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", READ_WHOLE_FILE((dir / (name + ".inp")).string()));
        EXPECT_EQ(IZORVA(ZORVA_REQUEST_CODE), expected_status);

        const std::vector<std::string> log = lines_of(folder.read_file("run.log"));
        const auto at = std::find_if(log.begin(), log.end(),
                                     [](const std::string& l) { return trim(l) == "* ERROR IN ANALYSIS *"; });
        if (expected_status == 0) {
            EXPECT_EQ(at, log.end());
        } else {
            ASSERT_NE(at, log.end()) << folder.read_file("run.log");
            for (std::size_t k = 1; k < expect.size(); ++k) {
                const auto line = at + std::ptrdiff_t(k);
                ASSERT_LT(line, log.end()) << "message line " << k;
                EXPECT_EQ(trim(*line), trim(expect[k])) << "message line " << k;
            }
        }
        for (const char* ext : {"echo", "out", "sum", "plot", "log", "pdat", "tzqw", "crv", "axd", "wsc"}) {
            const std::string text = folder.read_file(std::string("run.") + ext);
            EXPECT_EQ(text.find("NaN"), std::string::npos) << ext;
            EXPECT_EQ(text.find("Infinity"), std::string::npos) << ext;
        }
    }
}

TEST(MalformedCorpus, EachInputEndsWithItsStatusAndMessage) { run_corpus(MALFORMED_DIR); }

// Valid inputs that load the piles beyond their capacity, stop iterations
// early or run cyclic loading: the analysis ends normally with its warnings.
TEST(HostileCorpus, EachInputEndsWithItsStatusAndMessage) {
    const std::vector<std::string> names = corpus_names(HOSTILE_DIR);
    EXPECT_FALSE(names.empty());
    for (const std::string& n : names) EXPECT_TRUE(fs::exists(HOSTILE_DIR / (n + ".expect"))) << n;
    run_corpus(HOSTILE_DIR);
}

}  // namespace
