/*
 * Runs one input in a temporary folder and copies its status and output texts into memory, where
 * they outlive the folder.
 */
#include "support/whole_run.h"

#include "support/run_folder.h"
#include "zorva.h"

std::string WholeRun::file(const std::string& name) const {
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return texts[k];
    return "";
}

WholeRun RUN_WHOLE_INPUT(const std::string& input) {
    WholeRun r;
    RunFolder folder;
    folder.write_names(folder.default_names());
    folder.write_file("run.inp", input);
    r.status = IZORVA(ZORVA_REQUEST_CODE);
    // Both vectors grow together, so index k pairs a name with its text.
    for (const std::string& name : folder.files()) {
        if (name == "run.inp") continue;
        r.names.push_back(name);
        r.texts.push_back(folder.read_file(name));
    }
    return r;
}
