// Splitting of a path into drive, directory, base name and extension.
#include <gtest/gtest.h>

#include "fileio/path_split.h"

namespace {

// Runs a table of paths through SPLIT_PATH and compares the four parts of each result with the
// strings of its row.
struct PathCase {
    const char* path;
    // One letter and its colon; in 1:x and ab:x.y the colon stays in the base name.
    const char* drive;
    // Runs through the last slash or backslash and keeps it.
    const char* dir;
    const char* base;
    // Includes its dot and holds at most six characters, so x.verylongext gives .veryl. A dot that
    // opens the name, as in .hidden, starts no extension.
    const char* ext;
};

TEST(SplitPath, Cases) {
    const PathCase cases[] = {
        {"C:\\runs\\pile.inp", "C:", "\\runs\\", "pile", ".inp"},
        {"/home/u/run.d/pile.inp", "", "/home/u/run.d/", "pile", ".inp"},
        {"/home/u/run.d/pile", "", "/home/u/run.d/", "pile", ""},
        {"pile.inp", "", "", "pile", ".inp"},
        {"pile", "", "", "pile", ""},
        {"dir/", "", "dir/", "", ""},
        {"a.b.c", "", "", "a.b", ".c"},
        {"C:pile.inp", "C:", "", "pile", ".inp"},
        {"z:/x/y.out", "z:", "/x/", "y", ".out"},
        {"1:x", "", "", "1:x", ""},
        {"ab:x.y", "", "", "ab:x", ".y"},
        {"x.verylongext", "", "", "x", ".veryl"},
        {"x.abcde", "", "", "x", ".abcde"},
        {"/a/.hidden", "", "/a/", ".hidden", ""},
        {"/a/.hidden.txt", "", "/a/", ".hidden", ".txt"},
        {"/a/..", "", "/a/", "..", ""},
        {"name.", "", "", "name", "."},
        {"a/b\\c.d", "", "a/b\\", "c", ".d"},
        {"C:\\runs\\pile.inp      ", "C:", "\\runs\\", "pile", ".inp"},
        {"dir/my file.inp  ", "", "dir/", "my file", ".inp"},
        {"", "", "", "", ""},
        {"   ", "", "", "", ""},
        {"C:", "C:", "", "", ""},
    };
    for (const auto& c : cases) {
        const PathParts p = SPLIT_PATH(c.path);
        // The quotes make trailing blanks of a failing path visible; the split drops them.
        SCOPED_TRACE(std::string("path \"") + c.path + "\"");
        EXPECT_EQ(p.drive, c.drive);
        EXPECT_EQ(p.dir, c.dir);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.ext, c.ext);
    }
}

}  // namespace
