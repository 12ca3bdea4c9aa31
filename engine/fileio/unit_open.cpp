#include "fileio/unit_open.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>

#include "fileio/run_directory.h"

namespace {

#ifdef ZORVA_TEST_SEAMS
std::atomic<bool> g_walk_seam{false};
bool walk_seam() { return g_walk_seam.load(std::memory_order_relaxed); }
#else
constexpr bool walk_seam() { return false; }
#endif

// Closes FD keeping errno: for the failure paths of the openings.
int close_failed(int fd) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return -1;
}

// The reason for refusing the object of file type MODE: 0 for a regular
// file, ELOOP for a link (never followed), else what the object is.
int refusal_of(mode_t mode) {
    if (S_ISREG(mode)) return 0;
    if (S_ISLNK(mode)) return ELOOP;
    if (S_ISFIFO(mode)) return UNIT_NOT_REGULAR_FIFO;
    if (S_ISSOCK(mode)) return UNIT_NOT_REGULAR_SOCKET;
    if (S_ISDIR(mode)) return UNIT_NOT_REGULAR_DIRECTORY;
    if (S_ISCHR(mode)) return UNIT_NOT_REGULAR_CHARACTER_DEVICE;
    if (S_ISBLK(mode)) return UNIT_NOT_REGULAR_BLOCK_DEVICE;
    return UNIT_NOT_REGULAR_OTHER;
}

// The refusal of what lies at NAME in the folder DIR, a link followed only
// when FOLLOW is true; 0 when nothing can be looked at there.
int refusal_at(int dir, const char* name, bool follow) {
    struct stat st {};
    if (::fstatat(dir, name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
    return refusal_of(st.st_mode);
}

// The folder that holds a path's last part, open for use with the *at calls,
// and that last part. Closes the folder's descriptor when it owns one.
struct NameInFolder {
    int folder = -1;
    bool owned = false;
    std::string name;
    NameInFolder() = default;
    NameInFolder(const NameInFolder&) = delete;
    NameInFolder& operator=(const NameInFolder&) = delete;
    ~NameInFolder() {
        if (owned) ::close(folder);
    }
};

constexpr int FOLDER_FLAGS = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Opens the folder parts of the relative path PATH (its first PARTS_END
// characters) one by one from the run's folder, none through a link.
// Returns the descriptor, or -1 with errno set: UNIT_LINK_IN_PATH plus the
// end of the part that is a link.
int walk_folders(const std::string& path, std::size_t parts_end) {
    int dir = RUN_DIRECTORY_FD();
    bool owned = false;
    for (std::size_t at = 0; at < parts_end;) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos || end > parts_end) end = parts_end;
        const std::string part = path.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        const int next = ::openat(dir, part.c_str(), FOLDER_FLAGS | O_NOFOLLOW);
        if (next < 0) {
            int error = errno;
            struct stat st {};
            if ((error == ELOOP || error == ENOTDIR) && ::fstatat(dir, part.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode))
                error = UNIT_LINK_IN_PATH + int(end);
            if (owned) ::close(dir);
            errno = error;
            return -1;
        }
        if (owned) ::close(dir);
        dir = next;
        owned = true;
    }
    if (owned) return dir;
    // Only "." parts: the run's folder itself.
    return ::openat(RUN_DIRECTORY_FD(), ".", FOLDER_FLAGS);
}

// Whether the system has openat2 (unknown until the first relative path
// with a folder part is opened).
std::atomic<bool> g_no_openat2{false};

// Opens the folder part FOLDER of the relative path PATH from the run's
// folder without following a link in it: in one call where the system has
// one, else part by part. A link met is named by the walk.
int open_relative_folder(const std::string& path, const std::string& folder) {
#ifdef SYS_openat2
    if (!walk_seam() && !g_no_openat2.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = FOLDER_FLAGS;
        how.resolve = RESOLVE_NO_SYMLINKS;
        for (;;) {
            const long fd = ::syscall(SYS_openat2, RUN_DIRECTORY_FD(), folder.c_str(), &how, sizeof how);
            if (fd >= 0) return int(fd);
            if (errno == EINTR) continue;
            break;
        }
        // ELOOP: a link on the way, which the walk names; a system without
        // the call (or a filter that refuses it) is walked from now on.
        if (errno == ENOSYS || errno == EPERM || errno == E2BIG)
            g_no_openat2.store(true, std::memory_order_relaxed);
        else if (errno != ELOOP)
            return -1;
    }
#endif
    return walk_folders(path, folder.size());
}

// Splits PATH into the folder that holds its last part (opened) and that
// part; false with errno set when the folder cannot be opened. Links in the
// folder parts of a relative path are followed only when FOLLOW is true.
bool find_folder(const std::string& path, NameInFolder& at, bool follow = false) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        at.folder = RUN_DIRECTORY_FD();
        at.name = path;
        return true;
    }
    // A path that ends with '/' names the folder itself.
    at.name = slash + 1 < path.size() ? path.substr(slash + 1) : ".";
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    if (path[0] == '/')
        at.folder = ::open(folder.c_str(), FOLDER_FLAGS);
    else if (follow)
        at.folder = ::openat(RUN_DIRECTORY_FD(), folder.c_str(), FOLDER_FLAGS);
    else
        at.folder = open_relative_folder(path, folder);
    if (at.folder < 0) return false;
    at.owned = true;
    return true;
}

// Copies the content of FROM into TO (both open); false with errno set when
// a read or write fails.
bool copy_content(int from, int to) {
    char buffer[1 << 16];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(from, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, std::size_t(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return false;
            done += w;
        }
        at += n;
    }
}

// The file OLD opened again for reading at its name in DIR, as long as the
// name still names it; -1 with errno set. A file that cannot be read (an
// appended file may be write-only) is refused with its own reason: its
// content cannot be taken over into a file of its own.
int open_for_take_over(int dir, const char* name, const struct stat& old) {
    const int from = ::openat(dir, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (from < 0) {
        if (errno == EACCES || errno == EPERM) errno = UNIT_LINKED_FILE_NOT_READABLE;
        return -1;
    }
    struct stat st {};
    if (::fstat(from, &st) != 0) return close_failed(from);
    if (st.st_dev != old.st_dev || st.st_ino != old.st_ino) {
        errno = UNIT_NAMES_ANOTHER_FILE;
        return close_failed(from);
    }
    return from;
}

// A new file in the folder DIR under a name no other file has, created with
// FLAGS and the permission bits of OLD; its name in TEMPORARY.
int create_temporary(int dir, int flags, const struct stat& old, std::string& temporary) {
    static std::atomic<std::uint64_t> counter{0};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t salt = (std::uint64_t(now.tv_nsec) << 20) ^ std::uint64_t(now.tv_sec) ^
                               (std::uint64_t(::getpid()) << 40);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::uint64_t n = salt ^ ((counter.fetch_add(1) + 1) * 0x9E3779B97F4A7C15ull);
        temporary = ".zorva-";
        for (int k = 0; k < 12; ++k, n /= 36) temporary += "0123456789abcdefghijklmnopqrstuvwxyz"[n % 36];
        const int fd = ::openat(dir, temporary.c_str(), flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            // The permission bits the old file had, whatever the process's
            // umask; never its set-user-ID, set-group-ID or sticky bits,
            // which the new file, owned by whoever runs the run, must not
            // take over.
            if (::fchmod(fd, old.st_mode & 0777) != 0) {
                close_failed(fd);
                const int error = errno;
                ::unlinkat(dir, temporary.c_str(), 0);
                errno = error;
                return -1;
            }
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// An output file (descriptor OLD_FD, OLD its status) that has another name:
// the name NAME in DIR is given a new file of its own, so that nothing is
// written through the other name and its content stays as it is. The new
// file is made under a temporary name and renamed over NAME in one step, so
// that the name always names a file; it keeps the old file's mode, and an
// appended file takes over the content written so far. Returns the new
// descriptor (OLD_FD closed) or -1 with errno set.
int replace_linked_file(int dir, const char* name, int old_fd, const struct stat& old, UnitMode mode, int flags) {
    // An appended file's content is read from the old file before anything
    // is made, so that a file that cannot be read leaves no trace.
    const int from = mode == UnitMode::APPEND ? open_for_take_over(dir, name, old) : -1;
    if (mode == UnitMode::APPEND && from < 0) return close_failed(old_fd);
    std::string temporary;
    const int fd = create_temporary(dir, flags, old, temporary);
    bool done = fd >= 0 && (from < 0 || copy_content(from, fd)) && ::renameat(dir, temporary.c_str(), dir, name) == 0;
    const int error = errno;
    if (from >= 0) ::close(from);
    if (!done && fd >= 0) {
        ::close(fd);
        ::unlinkat(dir, temporary.c_str(), 0);
    }
    ::close(old_fd);
    errno = error;
    return done ? fd : -1;
}

// The opening flags of MODE.
int open_flags(UnitMode mode) {
    const bool follow = mode == UnitMode::READ_INPUT;
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (follow ? 0 : O_NOFOLLOW);
    switch (mode) {
        case UnitMode::WRITE_NEW:
        case UnitMode::WRITE_NEW_BINARY:
            // Emptied once the file is known to be a file of its own.
            return flags | O_RDWR | O_CREAT;
        case UnitMode::APPEND:
            // Only written: a file the caller may write but not read is
            // appended to.
            return flags | O_WRONLY | O_CREAT | O_APPEND;
        case UnitMode::READ_EXISTING:
        case UnitMode::READ_INPUT:
        case UnitMode::READ_LISTING:
            // A missing listing is created by a second opening, through no link.
            return flags | O_RDONLY;
        case UnitMode::READ_EXISTING_OR_NEW:
            // A missing file is created empty, then read.
            return flags | O_RDONLY | O_CREAT;
    }
    return flags;
}

bool is_output(UnitMode m) {
    return m == UnitMode::WRITE_NEW || m == UnitMode::WRITE_NEW_BINARY || m == UnitMode::APPEND;
}

}  // namespace

namespace {
int open_in_folder(const std::string& path, UnitMode mode, bool follow_folders, FileIdentity& IDENTITY);
}  // namespace

// Only a regular file is opened: an object of another kind is refused
// without opening it when it is there beforehand (an opening can wait, or
// act on a device), and the opening itself never waits (O_NONBLOCK) for one
// put in place meanwhile. The descriptor is not passed to programs the
// process starts.
int OPEN_UNIT_FILE(const std::string& path, UnitMode mode, FileIdentity& IDENTITY) {
    if (mode == UnitMode::READ_LISTING) {
        // Read where the folders lead; a missing file is created as the
        // run creates any file, through no link in its folders.
        const int fd = open_in_folder(path, mode, true, IDENTITY);
        if (fd >= 0 || errno != ENOENT) return fd;
        return open_in_folder(path, UnitMode::READ_EXISTING_OR_NEW, false, IDENTITY);
    }
    return open_in_folder(path, mode, mode == UnitMode::READ_INPUT, IDENTITY);
}

namespace {

// OPEN_UNIT_FILE with links in the folder parts of a relative path followed
// when FOLLOW_FOLDERS is true.
int open_in_folder(const std::string& path, UnitMode mode, bool follow_folders, FileIdentity& IDENTITY) {
    NameInFolder at;
    if (!find_folder(path, at, follow_folders)) return -1;
    const int dir = at.folder;
    const char* p = at.name.c_str();
    const bool follow = mode == UnitMode::READ_INPUT;
    if (const int refusal = refusal_at(dir, p, follow); refusal != 0) {
        errno = refusal;
        return -1;
    }
    const int flags = open_flags(mode);
    int fd = ::openat(dir, p, flags, 0666);
    if (fd < 0) {
        // An object put in place since the look above (a FIFO without a
        // reader, a directory) is named as what it is.
        const int error = errno;
        const int refusal = refusal_at(dir, p, follow);
        errno = refusal != 0 ? refusal : error;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) return close_failed(fd);
    if (const int refusal = refusal_of(st.st_mode); refusal != 0) {
        ::close(fd);
        errno = refusal;
        return -1;
    }
    if (is_output(mode) && st.st_nlink > 1) {
        fd = replace_linked_file(dir, p, fd, st, mode, flags);
        if (fd < 0 || ::fstat(fd, &st) != 0) return fd < 0 ? -1 : close_failed(fd);
    } else if ((mode == UnitMode::WRITE_NEW || mode == UnitMode::WRITE_NEW_BINARY) && ::ftruncate(fd, 0) != 0) {
        return close_failed(fd);
    }
    // A regular file is read and written as usual from here on.
    const int status = ::fcntl(fd, F_GETFL);
    if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return close_failed(fd);
    IDENTITY = FileIdentity{st.st_dev, st.st_ino};
    return fd;
}

}  // namespace

int UNIT_PATH_REFUSAL(const std::string& path, bool follow) {
    NameInFolder at;
    if (!find_folder(path, at)) return UNIT_IS_LINK_IN_PATH(errno) ? errno : 0;
    return refusal_at(at.folder, at.name.c_str(), follow);
}

int UNIT_PATH_NAMES_FILE(const std::string& path, const FileIdentity& IDENTITY) {
    NameInFolder at;
    if (!find_folder(path, at)) return errno != 0 ? errno : EIO;
    struct stat st {};
    if (::fstatat(at.folder, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno != 0 ? errno : EIO;
    if (const int refusal = refusal_of(st.st_mode); refusal != 0) return refusal;
    if (st.st_dev != IDENTITY.device || st.st_ino != IDENTITY.inode) return UNIT_NAMES_ANOTHER_FILE;
    return 0;
}

void UNIT_REMOVE_FILLED_FILE(const std::string& path) {
    NameInFolder at;
    if (!find_folder(path, at)) return;
    struct stat st {};
    if (::fstatat(at.folder, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    if (S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_size > 0) ::unlinkat(at.folder, at.name.c_str(), 0);
}

#ifdef ZORVA_TEST_SEAMS
void UNIT_TEST_SEAM_WALK_FOLDERS(bool walk) { g_walk_seam.store(walk); }
#endif
