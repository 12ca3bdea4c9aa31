// A whole file read into memory, for the host's look at the run's files.
#ifndef ZORVA_HOST_WHOLE_FILE_H
#define ZORVA_HOST_WHOLE_FILE_H

#include <filesystem>
#include <string>

namespace zorva_host {

// The whole content of the file into TEXT; false with the system's error
// number when it cannot be opened or read (a folder standing where the file
// belongs opens but cannot be read).
bool read_whole_file(const std::filesystem::path& path, std::string& text, int& error);

} // namespace zorva_host

#endif
