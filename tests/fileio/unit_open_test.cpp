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

// The modes of the files the run writes, creates or reads back.
const UnitMode OWN_FILE_MODES[] = {UnitMode::WRITE_NEW, UnitMode::WRITE_NEW_BINARY, UnitMode::APPEND,
                                   UnitMode::READ_EXISTING, UnitMode::READ_EXISTING_OR_NEW};

// A relative path whose folder part is a link to a folder outside the run
// folder, in every mode of a file the run writes, creates or reads back,
// opened in one call and part by part: refused, naming the folder that is
// the link, and nothing outside is read, emptied, written or created. ".."
// is no link and is followed; an absolute path is resolved as the system
// resolves it.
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
        for (const UnitMode mode : OWN_FILE_MODES) {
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

// The files the run only reads, the user's input and a listing the caller
// gave, are read where the folders of a relative path lead, links among
// them. A listing that is missing is created as the run creates any file:
// not through a linked folder, and not at a link.
TEST(UnitOpen, AFileOnlyReadIsReadThroughALinkedFolder) {
    RunFolder outside;
    RunFolder folder;
    outside.write_file("x.txt", "the caller's\n");
    ASSERT_EQ(symlink(outside.dir().c_str(), "sub"), 0);
    ASSERT_EQ(mkdir("real", 0700), 0);
    ASSERT_EQ(symlink(outside.dir().c_str(), "real/deeper"), 0);
    for (const bool walk : {false, true}) {
        const SeamWalk seam(walk);
        for (const UnitMode mode : {UnitMode::READ_INPUT, UnitMode::READ_LISTING}) {
            for (const char* path : {"sub/x.txt", "./real//deeper/x.txt", "real/../sub/x.txt"}) {
                SCOPED_TRACE(std::string(path) + " mode " + std::to_string(int(mode)) + (walk ? " walked" : ""));
                UNIT_FAULTS_CLEAR();
                ASSERT_EQ(UNIT_OPEN(33, path, mode), 0);
                std::string line;
                ASSERT_TRUE(UNIT_LINE_SOURCE(33)->next_line(line));
                EXPECT_EQ(line, "the caller's");
                UNIT_CLOSE(33);
            }
        }
        UNIT_FAULTS_CLEAR();
        const std::vector<std::string> before = FOLDER_CONTENT(outside.dir());
        const int error = UNIT_OPEN(33, "sub/missing.txt", UnitMode::READ_LISTING);
        EXPECT_EQ(UNIT_ERROR_TEXT(error, "sub/missing.txt"), "THE FOLDER sub IS A SYMBOLIC LINK, NOT FOLLOWED");
        EXPECT_EQ(FOLDER_CONTENT(outside.dir()), before);
        ASSERT_EQ(symlink("sub/x.txt", "at.txt"), 0);
        EXPECT_EQ(UNIT_OPEN(33, "at.txt", UnitMode::READ_LISTING), ELOOP);
        std::remove("at.txt");
        // Missing in a folder of its own: created empty.
        ASSERT_EQ(UNIT_OPEN(33, "real/new.txt", UnitMode::READ_LISTING), 0);
        UNIT_CLOSE(33);
        EXPECT_TRUE(folder.exists("real/new.txt"));
        std::remove("real/new.txt");
    }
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
// the old one's permission bits (whatever the umask), never its set-user-ID
// or set-group-ID bits, an appended file starts with the content written so
// far, and no temporary file is left in the folder.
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
      for (const mode_t old_mode : {mode_t(0664), mode_t(06775)}) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + " mode " + std::to_string(old_mode));
        outside.write_file("other", "earlier\n");
        ASSERT_EQ(::chmod(outside.path("other").c_str(), old_mode), 0);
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
        EXPECT_EQ(mode_of("out.txt"), old_mode & 0777);
        EXPECT_EQ(mode_of(outside.path("other")), old_mode);
        EXPECT_EQ(folder.files(), std::vector<std::string>{"out.txt"});
        std::remove("out.txt");
        std::remove(outside.path("other").c_str());
      }
    }
    ::umask(old_mask);
}

// Append mode asks only for writing: a file its user may write but not read
// (mode 0200) is appended to. With another name it is refused with its own
// reason, since its content would have to be read into a file of its own:
// both names keep their file and content, and nothing is left in the
// folder. Tried in a child that runs as another user, since the test may run
// with the privilege to read any file.
TEST(UnitOpen, AWriteOnlyFileIsAppendedToUnlessItHasAnotherName) {
    constexpr uid_t NOBODY = 65534;
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "with another name" : "one name");
        RunFolder folder;
        folder.write_file("w.txt", "earlier\n");
        ASSERT_EQ(::chmod(folder.dir().c_str(), 0777), 0);
        ASSERT_EQ(::chown("w.txt", NOBODY, NOBODY), 0);
        ASSERT_EQ(::chmod("w.txt", 0200), 0);
        if (linked) {
            ASSERT_EQ(::link("w.txt", "other.txt"), 0);
        }
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setresgid(NOBODY, NOBODY, NOBODY) != 0 || ::setresuid(NOBODY, NOBODY, NOBODY) != 0) ::_exit(3);
            if (::open("w.txt", O_RDONLY) >= 0 || errno != EACCES) ::_exit(4);  // the file is truly unreadable
            const int error = UNIT_OPEN(37, "w.txt", UnitMode::APPEND);
            if (error != (linked ? UNIT_LINKED_FILE_NOT_READABLE : 0)) ::_exit(1);
            UNIT_WRITE_TEXT(37, "appended\n");
            UNIT_CLOSE(37);
            ::_exit(linked == (UNIT_FAULT(37).unit != 0) ? 0 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no other user to run as";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(folder.read_file("w.txt"), linked ? "earlier\n" : "earlier\nappended\n");
        EXPECT_EQ(mode_of("w.txt"), mode_t(0200));
        if (linked) {
            EXPECT_EQ(inode_of("w.txt"), inode_of("other.txt"));
            EXPECT_EQ(folder.files(), (std::vector<std::string>{"other.txt", "w.txt"}));
        }
    }
    EXPECT_EQ(UNIT_ERROR_TEXT(UNIT_LINKED_FILE_NOT_READABLE),
              "HAS ANOTHER NAME AND CANNOT BE READ: NOT APPENDED TO, ITS CONTENT CANNOT BE TAKEN INTO A FILE OF ITS OWN");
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
        // Removed, then made anew by another program: a file system that
        // gives the new file the freed inode must not hide it.
        {"a file made anew",
         [](const std::string& p) {
             if (std::remove(p.c_str()) != 0) return false;
             FILE* f = std::fopen(p.c_str(), "w");
             return f && std::fputs("x\n", f) >= 0 && std::fclose(f) == 0;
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

// A child forked once a unit's slot is clear and before its stream is
// closed, that ends as exit() ends (every stream flushed): the slot is
// already clear, so the child's handler drops no stream, and the stream's
// bytes, the closing line among them, were written before, so the child
// writes nothing into the parent's file a second time.
int g_child_status = -1;

void fork_now(int) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::fflush(nullptr);
        ::_exit(10 + UNIT_TEST_SEAM_STREAMS_DROPPED_IN_CHILD());
    }
    if (child < 0 || ::waitpid(child, &g_child_status, 0) != child) g_child_status = -2;
}

TEST(UnitOpen, AChildForkedWhileAStreamIsClosedWritesNothing) {
    RunFolder folder;
    UNIT_CLOSE_ALL();
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(UNIT_OPEN(16, "f.txt", UnitMode::WRITE_NEW, true), 0);
    UNIT_WRITE_TEXT(16, "held in the buffer\nthe closing line");
    g_child_status = -1;
    UNIT_TEST_SEAM_SLOT_CLEARED(fork_now);
    UNIT_CLOSE(16);
    UNIT_TEST_SEAM_SLOT_CLEARED(nullptr);
    ASSERT_TRUE(WIFEXITED(g_child_status)) << g_child_status;
    EXPECT_EQ(WEXITSTATUS(g_child_status), 10);  // no stream dropped
    EXPECT_EQ(folder.read_file("f.txt"), "held in the buffer\nthe closing line\n");
    EXPECT_EQ(UNIT_FAULT(16).unit, 0);
}

// A written file whose path cannot be looked at (here: no descriptor left
// for its folder) is no replacement: no failure of the unit, and the failure
// to look is given once, with the system's reason.
TEST(UnitOpen, APathThatCannotBeLookedAtIsNoReplacement) {
    RunFolder folder;
    UNIT_CLOSE_ALL();
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(mkdir("sub", 0700), 0);
    ASSERT_EQ(UNIT_OPEN(16, "sub/r.txt", UnitMode::WRITE_NEW), 0);
    UNIT_CLOSE(16);
    std::vector<int> taken;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
    UNIT_CHECK_NAMES();
    for (const int fd : taken) ::close(fd);
    EXPECT_EQ(UNIT_FIRST_FAULT().unit, 0);
    const UnitFault f = UNIT_TAKE_LOOK_FAILURE();
    EXPECT_EQ(f.unit, 16);
    EXPECT_EQ(f.error, EMFILE);
    EXPECT_EQ(f.path, "sub/r.txt");
    EXPECT_EQ(UNIT_TAKE_LOOK_FAILURE().unit, 0);
    // Looked at again with descriptors to spare: in place.
    UNIT_CHECK_NAMES();
    EXPECT_EQ(UNIT_FIRST_FAULT().unit, 0);
    EXPECT_EQ(UNIT_TAKE_LOOK_FAILURE().unit, 0);
}

// Two units on one file, whatever the spellings of its path, the input's
// among them: the second opening is refused, naming the first unit, before
// the file is emptied. A file made where another unit's file was removed
// (perhaps on its freed inode) is not taken for it.
TEST(UnitOpen, AFileThatIsAnotherUnitsIsRefused) {
    RunFolder folder;
    UNIT_CLOSE_ALL();
    UNIT_FAULTS_CLEAR();
    ASSERT_EQ(mkdir("sub", 0700), 0);
    folder.write_file("in.txt", "the input\n");
    ASSERT_EQ(UNIT_OPEN(15, "in.txt", UnitMode::READ_INPUT), 0);
    ASSERT_EQ(UNIT_OPEN(16, "x.out", UnitMode::WRITE_NEW), 0);
    UNIT_WRITE_TEXT(16, "results\n");
    UNIT_FLUSH(16);
    const struct {
        int unit;
        const char* path;
        UnitMode mode;
        int other;
    } cases[] = {{18, "x.out", UnitMode::WRITE_NEW, 16},
                 {18, "./x.out", UnitMode::WRITE_NEW, 16},
                 {17, "sub/../x.out", UnitMode::APPEND, 16},
                 {18, "in.txt", UnitMode::WRITE_NEW, 15},
                 {33, "./sub/../in.txt", UnitMode::READ_LISTING, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const int error = UNIT_OPEN(c.unit, c.path, c.mode);
        EXPECT_EQ(error, UNIT_FILE_OF_UNIT + c.other);
        EXPECT_FALSE(UNIT_IS_OPEN(c.unit));
    }
    EXPECT_EQ(UNIT_ERROR_TEXT(UNIT_FILE_OF_UNIT + 16), "IS ALSO THE RESULTS FILE (UNIT 16, RECORD 7 OF Names.dat)");
    EXPECT_EQ(UNIT_ERROR_TEXT(UNIT_FILE_OF_UNIT + 15), "IS ALSO THE INPUT DATA FILE (UNIT 15, RECORD 5 OF Names.dat)");
    EXPECT_EQ(folder.read_file("in.txt"), "the input\n");
    EXPECT_EQ(folder.read_file("x.out"), "results\n");
    // The unit's own file again, and a file of another name: opened.
    EXPECT_EQ(UNIT_OPEN(16, "./x.out", UnitMode::APPEND), 0);
    EXPECT_EQ(UNIT_OPEN(18, "y.out", UnitMode::WRITE_NEW), 0);
    // A closed unit's file removed, and files made anew: not that unit's.
    ASSERT_EQ(UNIT_OPEN_FAULTS_IGNORED(22, "s.txt", UnitMode::READ_EXISTING_OR_NEW), 0);
    UNIT_CLOSE(22);
    ASSERT_EQ(std::remove("s.txt"), 0);
    for (int k = 0; k < 4; ++k) {
        const std::string name = "z" + std::to_string(k) + ".out";
        EXPECT_EQ(UNIT_OPEN(17, name, UnitMode::WRITE_NEW), 0) << name;
        UNIT_CLOSE(17);
        EXPECT_EQ(UNIT_OPEN(17, name, UnitMode::WRITE_NEW), 0) << name;
        UNIT_CLOSE(17);
    }
    UNIT_CLOSE_ALL();
    UNIT_FAULTS_CLEAR();
}

}  // namespace
