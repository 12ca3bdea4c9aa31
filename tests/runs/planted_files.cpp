/*
 * Helpers for tests that run the engine while its folder holds unusual objects or changes under
 * it. One part bounds a call in time and feeds FIFOs to unblock it. Another swaps the global stop
 * check for one that fires a change from inside the run, keeping its state in file-level
 * variables. The rest plants objects and takes snapshots of folders for comparison.
 */
#include "runs/planted_files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <future>
#include <utility>

#include "report/progress_stop.h"
#include "support/run_file_values.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

// Opens every FIFO of the folder at once and gives it a line, so that an
// opening or a read waiting on it returns.
void release_fifos(const std::string& dir) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (!e.is_fifo(ec)) continue;
        // O_RDWR makes this descriptor both reader and writer, so it opens without a peer and
        // satisfies one waiting at either end. O_NONBLOCK keeps the write from waiting on a full
        // pipe.
        const int fd = ::open(e.path().c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        if (::write(fd, "0\n", 2) < 0) ADD_FAILURE() << "cannot write to " << e.path();
        ::close(fd);
    }
}

int g_checks = 0;
bool g_changed = false;
std::function<bool()> g_change;
StopCheckFn g_engine_check = nullptr;

int changing_check() {
    ++g_checks;
    // Once the change has succeeded it is not called again. It runs before the stop file is read,
    // so a stop file it creates counts at this same check.
    if (!g_changed && g_change) g_changed = g_change();
    return READ_STOP_FILE();
}

}  // namespace

int CALL_WITHIN(const RunFolder& folder, int seconds) {
    std::future<int> call = std::async(std::launch::async, [] { return IZORVA(ZORVA_REQUEST_CODE); });
    if (call.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) {
        ADD_FAILURE() << "the call has not returned after " << seconds << " s";
        // Repeated because the run may reach another FIFO after the first is released. Leaving
        // early would not help: the future's destructor also waits for the thread.
        while (call.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
            release_fifos(folder.dir());
    }
    return call.get();
}

// Only one object may live at a time: a second would save changing_check as the engine's check,
// and the engine's own would not be restored.
StopCheckChange::StopCheckChange(std::function<bool()> change) {
    g_checks = 0;
    g_changed = false;
    g_change = std::move(change);
    g_engine_check = STOP_CHECK;
    STOP_CHECK = changing_check;
}

StopCheckChange::~StopCheckChange() {
    STOP_CHECK = g_engine_check;
    g_change = nullptr;
}

int StopCheckChange::checks() const { return g_checks; }

bool StopCheckChange::changed() const { return g_changed; }

bool FIRST_OF_TWO_LOAD_CASES_FINISHED(const RunFolder& folder) {
    return folder.read_file("run.prog").find("LOAD CASE   1/  2 FINISHED") != std::string::npos;
}

// Like mkdir and bind below, this fails if the path already exists, so an old file must be removed
// first.
bool PLANT_FIFO(const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }

bool PLANT_DIRECTORY(const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }

bool PLANT_SOCKET(const std::string& path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The terminating null must fit too: with a 108-byte sun_path, 107 characters is the longest
    // path accepted.
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    // The socket's file stays when the descriptor is closed.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return bound;
}

RunFiles RUN_FILES_OF(const RunFolder& folder, int status, const std::string& skip) {
    RunFiles f;
    f.status = status;
    for (const std::string& name : folder.files()) {
        if (name == skip) continue;
        f.names.push_back(name);
        // The empty text keeps names and texts in step by index, and avoids a read that could
        // block on a FIFO.
        f.texts.push_back(fs::is_regular_file(folder.path(name)) ? WITHOUT_TIME_LINES(folder.read_file(name)) : "");
    }
    return f;
}

std::vector<std::string> FOLDER_CONTENT(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::string item = e.path().filename().string() + ": ";
        // Links are tested first because is_regular_file follows them and would report the
        // target's content instead.
        if (e.is_symlink(ec))
            item += "link to " + fs::read_symlink(e.path(), ec).string();
        else if (e.is_regular_file(ec))
            item += READ_WHOLE_FILE(e.path().string());
        else
            item += "not a regular file";
        out.push_back(item);
    }
    // Directory order is unspecified; sorting lets two snapshots be compared directly.
    std::sort(out.begin(), out.end());
    return out;
}
