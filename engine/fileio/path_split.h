// Splitting of a path into drive, directory, base name and extension. Both
// '/' and '\' separate directories; a drive is only a letter and a colon at
// the start. The directory keeps its trailing separator; the extension keeps
// its leading dot and is at most 6 characters.
// Reads: none; writes: none.
#pragma once

#include <string>
#include <string_view>

struct PathParts {
    std::string drive;
    std::string dir;
    std::string base;
    std::string ext;
};

PathParts SPLIT_PATH(std::string_view path);
