// Splitting of a path into drive, directory, base name and extension.
#include "fileio/path_split.h"

namespace {

constexpr std::size_t MAX_EXT = 6;  // the dot included

bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

PathParts SPLIT_PATH(std::string_view path) {
    PathParts parts;
    while (!path.empty() && path.back() == ' ') path.remove_suffix(1);

    // A drive is a letter and a colon at the very start.
    if (path.size() >= 2 && is_letter(path[0]) && path[1] == ':') {
        parts.drive.assign(path.substr(0, 2));
        path.remove_prefix(2);
    }

    // The directory runs up to and including the last separator.
    const std::size_t sep = path.find_last_of("/\\");
    if (sep != std::string_view::npos) {
        parts.dir.assign(path.substr(0, sep + 1));
        path.remove_prefix(sep + 1);
    }

    // The extension starts at the last dot of the file name; the dots that
    // begin a name (".hidden", "..") belong to the base name.
    const std::size_t first = path.find_first_not_of('.');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || first == std::string_view::npos || dot < first) {
        parts.base.assign(path);
    } else {
        parts.base.assign(path.substr(0, dot));
        parts.ext.assign(path.substr(dot, MAX_EXT));
    }
    return parts;
}
