// Malformed input data files kept from fuzzing (tests/runs/malformed/): each
// <name>.inp runs through IZORVA in a temporary folder and must end with the
// status and the message of its <name>.expect:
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

std::vector<std::string> corpus_names() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(MALFORMED_DIR)) {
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

TEST(MalformedCorpus, EachInputEndsWithItsStatusAndMessage) {
    for (const std::string& name : corpus_names()) {
        SCOPED_TRACE(name);
        const std::vector<std::string> expect = lines_of(READ_WHOLE_FILE((MALFORMED_DIR / (name + ".expect")).string()));
        ASSERT_FALSE(expect.empty());
        const int expected_status = std::stoi(expect[0]);

        RunFolder folder;
        folder.write_names(folder.default_names());
        folder.write_file("run.inp", READ_WHOLE_FILE((MALFORMED_DIR / (name + ".inp")).string()));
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
        for (const char* ext : {"echo", "out", "sum", "plot", "log"}) {
            const std::string text = folder.read_file(std::string("run.") + ext);
            EXPECT_EQ(text.find("NaN"), std::string::npos) << ext;
            EXPECT_EQ(text.find("Infinity"), std::string::npos) << ext;
        }
    }
}

}  // namespace
