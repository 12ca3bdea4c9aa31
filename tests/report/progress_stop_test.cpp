// The progress message: the file holds the latest message only, whatever the
// progress path names; a file with a second name is given a new file of its
// own, the second name keeping its content, and a link is neither removed nor
// written through.
#include "report/progress_stop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/storage_reset.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/run_file_names.h"
#include "support/run_folder.h"

namespace {

class ProgressFile : public ::testing::Test {
protected:
    RunFolder folder;
    void SetUp() override { RESET_ALL_STORAGE(); }
    void TearDown() override { UNIT_CLOSE_ALL(); }
    void progress_path(const std::string& name) {
        RUN_FILE_NAMES.PATH(UNIT_RECORD(PROGRESS_FILE)) = FText<256>(folder.path(name));
    }
    bool is_link(const std::string& name) const {
        struct stat st {};
        return lstat(folder.path(name).c_str(), &st) == 0 && S_ISLNK(st.st_mode);
    }
};

TEST_F(ProgressFile, EachMessageReplacesTheLastWhateverThePathNames) {
    const char* const first = "- ANALYSIS FOR LOAD CASE   1/  2 STARTED\n\n\n";
    const char* const shorter = "- STEP 1\n";
    struct Case {
        const char* what;
        void (*prepare)(const RunFolder&);
        const char* path;   // the progress path
        const char* other;  // another name of the file at the path, or null
    };
    const Case cases[] = {
        {"a missing file", [](const RunFolder&) {}, "run.prog", nullptr},
        {"a plain file holding an older message",
         [](const RunFolder& f) { f.write_file("run.prog", std::string(300, 'x') + "\n"); }, "run.prog", nullptr},
        {"a file with a second name",
         [](const RunFolder& f) {
             f.write_file("one.prog", "old\n");
             ASSERT_EQ(link(f.path("one.prog").c_str(), f.path("two.prog").c_str()), 0);
         },
         "one.prog", "two.prog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare(folder);
        progress_path(c.path);
        WRITE_PROGRESS_TEXT(first);
        EXPECT_EQ(folder.read_file(c.path), first);
        WRITE_PROGRESS_TEXT(shorter);
        EXPECT_EQ(folder.read_file(c.path), shorter);
        if (c.other) {
            EXPECT_EQ(folder.read_file(c.other), "old\n");
        }
    }

    // A link at the progress path: the file behind it keeps its content.
    folder.write_file("shown.txt", "old\n");
    ASSERT_EQ(symlink(folder.path("shown.txt").c_str(), folder.path("link.prog").c_str()), 0);
    progress_path("link.prog");
    WRITE_PROGRESS_TEXT(first);
    WRITE_PROGRESS_TEXT(shorter);
    EXPECT_EQ(folder.read_file("shown.txt"), "old\n");
    EXPECT_TRUE(is_link("link.prog"));
    // The refused opening is no failure of the run: the progress file is
    // opened with its failures ignored, as the stop file is.
    EXPECT_EQ(UNIT_FIRST_FAULT().unit, 0);
}

}  // namespace
