// The openings of the unit table as the file system sees them: relative
// paths that run through a link, outputs with another name, a write-only
// file appended to, the look at what a written file's path names later, and
// a child forked while a stream is being closed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fileio/unit_open.h"
#include "fileio/units.h"
#include "runs/planted_files.h"
#include "support/run_folder.h"

namespace {

struct SeamWalk {
    explicit SeamWalk(bool walk) { UNIT_TEST_SEAM_WALK_FOLDERS(walk); }
    ~SeamWalk() { UNIT_TEST_SEAM_WALK_FOLDERS(false); }
};

const UnitMode ALL_MODES[] = {UnitMode::WRITE_NEW,     UnitMode::WRITE_NEW_BINARY,     UnitMode::APPEND,
                              UnitMode::READ_EXISTING, UnitMode::READ_EXISTING_OR_NEW, UnitMode::READ_INPUT};

// A relative path whose folder part is a link to a folder outside the run
// folder, in every mode (the user's input among them), opened in one call
// and part by part: refused, naming the folder that is the link, and nothing
// outside is read, emptied, written or created. ".." is no link and is
// followed; an absolute path is resolved as the system resolves it.
TEST(UnitOpen, ALinkInAFolderPartOfARelativePathIsNeverFollowed) {
    RunFolder outside;  // made first: the run's folder is the current directory
    RunFolder folder;
    outside.write_file("x.txt", "the caller's\n");
    ASSERT_EQ(symlink(outside.dir().c_str(), "sub"), 0);
    ASSERT_EQ(mkdir("real", 0700), 0);
    ASSERT_EQ(symlink(outside.dir().c_str(), "real/deeper"), 0);
    const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
    const struct {
        const char* path;
        const char* text;
    } paths[] = {{"sub/x.txt", "THE FOLDER sub IS A SYMBOLIC LINK, NOT FOLLOWED"},
                 {"sub/new.txt", "THE FOLDER sub IS A SYMBOLIC LINK, NOT FOLLOWED"},
                 {"./real//deeper/x.txt", "THE FOLDER ./real//deeper IS A SYMBOLIC LINK, NOT FOLLOWED"},
                 {"real/../sub/x.txt", "THE FOLDER real/../sub IS A SYMBOLIC LINK, NOT FOLLOWED"}};
    for (const bool walk : {false, true}) {
        const SeamWalk seam(walk);
        for (const UnitMode mode : ALL_MODES) {
            for (const auto& p : paths) {
                SCOPED_TRACE(std::string(p.path) + " mode " + std::to_string(int(mode)) + (walk ? " walked" : ""));
                UNIT_FAULTS_CLEAR();
                const int error = UNIT_OPEN(20, p.path, mode);
                EXPECT_TRUE(UNIT_IS_LINK_IN_PATH(error)) << error;
                EXPECT_EQ(UNIT_ERROR_TEXT(error, p.path), p.text);
                EXPECT_FALSE(UNIT_IS_OPEN(20));
                const UnitFault f = UNIT_FAULT(20);
                EXPECT_EQ(f.error, error);
                EXPECT_EQ(f.path, p.path);
                EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
            }
        }
        // Folders that are no links, ".." among them.
        ASSERT_EQ(UNIT_OPEN(20, "real/../real/./y.txt", UnitMode::WRITE_NEW), 0);
        WRITE_LAYOUT(20, "('mine')");
        UNIT_CLOSE(20);
        EXPECT_EQ(folder.read_file("real/y.txt"), "mine\n");
    }
    EXPECT_EQ(UNIT_ERROR_TEXT(UNIT_LINK_IN_PATH + 3), "A FOLDER OF THE PATH IS A SYMBOLIC LINK, NOT FOLLOWED");
    // The caller's own absolute path goes where the system takes it.
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(20, folder.path("sub") + "/z.txt", UnitMode::WRITE_NEW), 0);
    WRITE_LAYOUT(20, "('through')");
    UNIT_CLOSE(20);
    EXPECT_EQ(outside.read_file("z.txt"), "through\n");
    EXPECT_EQ(UNIT_FAULT(20).unit, 0);
}

ino_t inode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

mode_t mode_of(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// An output that has another name is replaced by a file of its own, renamed
// over the name: the other name keeps its file and content, the new file has
// the old one's mode (whatever the umask), an appended file starts with the
// content written so far, and no temporary file is left in the folder.
TEST(UnitOpen, AnOutputWithAnotherNameIsReplacedInOneStepKeepingItsMode) {
    RunFolder outside;
    RunFolder folder;
    const struct {
        UnitMode mode;
        const char* after;
    } cases[] = {{UnitMode::WRITE_NEW, "new\n"},
                 {UnitMode::WRITE_NEW_BINARY, ""},  // a text write does not reach a binary unit
                 {UnitMode::APPEND, "earlier\nnew\n"}};
    const mode_t old_mask = ::umask(022);
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        outside.write_file("other", "earlier\n");
        ASSERT_EQ(::chmod(outside.path("other").c_str(), 0664), 0);
        ASSERT_EQ(::link(outside.path("other").c_str(), "out.txt"), 0);
        const ino_t other = inode_of(outside.path("other"));
        UNIT_FAULTS_CLEAR();
        ASSERT_EQ(UNIT_OPEN(16, "out.txt", c.mode), 0);
        UNIT_WRITE_TEXT(16, "new\n");
        UNIT_CLOSE(16);
        EXPECT_EQ(UNIT_FAULT(16).unit, 0);
        EXPECT_EQ(outside.read_file("other"), "earlier\n");
        EXPECT_EQ(inode_of(outside.path("other")), other);
        EXPECT_NE(inode_of("out.txt"), other);
        EXPECT_EQ(folder.read_file("out.txt"), c.after);
        EXPECT_EQ(mode_of("out.txt"), mode_t(0664));
        EXPECT_EQ(folder.files(), std::vector<std::string>{"out.txt"});
        std::remove("out.txt");
        std::remove(outside.path("other").c_str());
    }
    ::umask(old_mask);
}

// Append mode asks only for writing: a file its user may write but not read
// (mode 0200) is appended to. Tried in a child that runs as another user,
// since the test may run with the privilege to read any file.
TEST(UnitOpen, AWriteOnlyFileIsAppendedTo) {
    RunFolder folder;
    folder.write_file("w.txt", "earlier\n");
    constexpr uid_t NOBODY = 65534;
    ASSERT_EQ(::chmod(folder.dir().c_str(), 0777), 0);
    ASSERT_EQ(::chown("w.txt", NOBODY, NOBODY), 0);
    ASSERT_EQ(::chmod("w.txt", 0200), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setresgid(NOBODY, NOBODY, NOBODY) != 0 || ::setresuid(NOBODY, NOBODY, NOBODY) != 0) ::_exit(3);
        if (::open("w.txt", O_RDONLY) >= 0 || errno != EACCES) ::_exit(4);  // the file is truly unreadable
        if (UNIT_OPEN(37, "w.txt", UnitMode::APPEND) != 0) ::_exit(1);
        UNIT_WRITE_TEXT(37, "appended\n");
        UNIT_CLOSE(37);
        ::_exit(UNIT_FAULT(37).unit == 0 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no other user to run as";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(folder.read_file("w.txt"), "earlier\nappended\n");
    EXPECT_EQ(mode_of("w.txt"), mode_t(0200));
}

// The path of a file written in this run, open or closed since, that names
// another object is a REPLACED failure of its unit, whose reason says what
// the path names now. A file in place, one opened with its failures ignored
// and one only read are not.
TEST(UnitOpen, AWrittenFileWhosePathNamesAnotherObjectIsReplaced) {
    RunFolder folder;
    const struct {
        const char* what;
        std::function<bool(const std::string&)> replace;
        int error;
    } cases[] = {
        {"removed", [](const std::string& p) { return std::remove(p.c_str()) == 0; }, ENOENT},
        {"a FIFO", [](const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_FIFO(p); },
         UNIT_NOT_REGULAR_FIFO},
        {"a directory", [](const std::string& p) { return std::remove(p.c_str()) == 0 && PLANT_DIRECTORY(p); },
         UNIT_NOT_REGULAR_DIRECTORY},
        {"a link", [](const std::string& p) { return std::remove(p.c_str()) == 0 && symlink("kept", p.c_str()) == 0; },
         ELOOP},
        {"another file",
         [](const std::string& p) {
             return std::rename("kept", p.c_str()) == 0;
         },
         UNIT_NAMES_ANOTHER_FILE},
    };
    for (const auto& c : cases) {
        for (const bool closed : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (closed ? " after the close" : ""));
            UNIT_FAULTS_CLEAR();
            folder.write_file("kept", "another\n");
            ASSERT_EQ(UNIT_OPEN(16, "r.txt", UnitMode::WRITE_NEW), 0);
            ASSERT_EQ(UNIT_OPEN_FAULTS_IGNORED(21, "p.txt", UnitMode::WRITE_NEW), 0);
            ASSERT_EQ(UNIT_OPEN(22, "kept", UnitMode::READ_EXISTING), 0);
            UNIT_CHECK_NAMES();
            EXPECT_EQ(UNIT_FIRST_FAULT().unit, 0);
            if (closed) UNIT_CLOSE(16);
            ASSERT_TRUE(c.replace("r.txt"));
            ASSERT_EQ(std::remove("p.txt"), 0);
            UNIT_CHECK_NAMES();
            const UnitFault f = UNIT_FIRST_FAULT();
            EXPECT_EQ(f.unit, 16);
            EXPECT_EQ(f.kind, UnitFaultKind::REPLACED);
            EXPECT_EQ(f.error, c.error);
            EXPECT_EQ(f.path, "r.txt");
            UNIT_CLOSE_ALL();
            std::filesystem::remove_all("r.txt");
            std::remove("kept");
        }
    }
    EXPECT_EQ(UNIT_ERROR_TEXT(UNIT_NAMES_ANOTHER_FILE), "THE PATH NAMES ANOTHER FILE NOW");
}

// A child forked right after a unit's stream was closed and freed, before
// the close returned: the slot of the unit is already clear, so the child's
// handler drops no stream (it would touch freed memory), and the child
// writes nothing into the parent's file.
int g_child_status = -1;

void fork_now(int) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(10 + UNIT_TEST_SEAM_STREAMS_DROPPED_IN_CHILD());
    if (child < 0 || ::waitpid(child, &g_child_status, 0) != child) g_child_status = -2;
}

TEST(UnitOpen, AChildForkedWhileAStreamIsClosedFindsItsSlotClear) {
    RunFolder folder;
    UNIT_CLOSE_ALL();
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(16, "f.txt", UnitMode::WRITE_NEW, true), 0);
    UNIT_WRITE_TEXT(16, "held in the buffer\n");
    g_child_status = -1;
    UNIT_TEST_SEAM_STREAM_CLOSED(fork_now);
    UNIT_CLOSE(16);
    UNIT_TEST_SEAM_STREAM_CLOSED(nullptr);
    ASSERT_TRUE(WIFEXITED(g_child_status)) << g_child_status;
    EXPECT_EQ(WEXITSTATUS(g_child_status), 10);  // no stream dropped
    EXPECT_EQ(folder.read_file("f.txt"), "held in the buffer\n");
    EXPECT_EQ(UNIT_FAULT(16).unit, 0);
}

}  // namespace
