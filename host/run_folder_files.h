// The files of a run folder held open by its descriptor, reached through
// that descriptor and never by the folder's path: the removal of the output
// an earlier run left and the copy of the moment-curvature listing into the
// folder. A folder moved, or another put at its path, while the host
// prepares it is so never mixed up with the one the run takes place in.
#ifndef ZORVA_HOST_RUN_FOLDER_FILES_H
#define ZORVA_HOST_RUN_FOLDER_FILES_H

#include <filesystem>
#include <string>

namespace zorva_host {

// Removes the entry NAME of the folder FOLDER (a descriptor) when it is
// there: a file, or a link (removed, never followed); a folder standing
// there is left alone. SHOWN is the path a message names. On failure returns
// false with a message and the system's error number.
bool remove_old_file(int folder, const std::string& name, const std::filesystem::path& shown, std::string& error,
                     int& why);

// Copies the file SOURCE into the entry NAME of the folder FOLDER, created
// or emptied without following a link there, with the permission bits of
// SOURCE. On failure returns false with a message and the system's error
// number; a copy begun is removed.
bool copy_into_folder(const std::filesystem::path& source, int folder, const std::string& name, std::string& error,
                      int& why);

} // namespace zorva_host

#endif
