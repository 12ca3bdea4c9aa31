// A whole file read into memory, for the host's look at the run's files.
#ifndef ZORVA_HOST_WHOLE_FILE_H
#define ZORVA_HOST_WHOLE_FILE_H

#include <fcntl.h>

#include <filesystem>
#include <string>

namespace zorva_host {

// The whole content of the file into TEXT; false with the system's error
// number when it cannot be opened or read (a folder standing where the file
// belongs opens but cannot be read). A relative PATH is taken in the folder
// held open by the descriptor FOLDER (the current directory by default).
// The opening never waits (a FIFO is read as it is).
bool read_whole_file(const std::filesystem::path& path, std::string& text, int& error, int folder = AT_FDCWD);

} // namespace zorva_host

#endif
