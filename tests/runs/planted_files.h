// Whole runs with objects planted among the run's files: calls that must end
// on their own however the folder is set, and stop checks that change the
// folder at a given point of a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/run_folder.h"

// Calls IZORVA on a thread of its own and returns its status. A call that
// has not returned after SECONDS is a test failure; every FIFO of the folder
// is then opened and given a line until the call returns, so that a call
// that waits on one ends and the test goes on.
int CALL_WITHIN(const RunFolder& folder, int seconds);

// Puts a stop check in place of the engine's for its life: at every stop
// check, on the run's own thread, it calls CHANGE until CHANGE returns true
// (it has changed what it waited to change), then it reads the stop file as
// the engine does. What changes depends on what the run has done, never on
// when another thread looks.
class StopCheckChange {
public:
    explicit StopCheckChange(std::function<bool()> change);
    ~StopCheckChange();
    StopCheckChange(const StopCheckChange&) = delete;
    StopCheckChange& operator=(const StopCheckChange&) = delete;
    // The number of stop checks made so far.
    int checks() const;
    // Whether CHANGE has returned true.
    bool changed() const;
};

// Objects put at a path (absolute, or relative to the current directory);
// each returns false when it could not be made.
bool PLANT_FIFO(const std::string& path);
bool PLANT_DIRECTORY(const std::string& path);
bool PLANT_SOCKET(const std::string& path);

// The run's progress file says that load case 1 of 2 has finished.
bool FIRST_OF_TWO_LOAD_CASES_FINISHED(const RunFolder& folder);

// The files of a run folder after a call: their names, sorted, and their
// texts without the lines of times (empty for an object that is not a
// regular file), SKIP left out.
struct RunFiles {
    int status = -1;
    std::vector<std::string> names, texts;
};
RunFiles RUN_FILES_OF(const RunFolder& folder, int status, const std::string& skip = "");

// Every file of a folder, by name, with its content (a sub-folder or another
// object as its kind): what a run must leave as it was.
std::vector<std::string> FOLDER_CONTENT(const std::string& dir);
