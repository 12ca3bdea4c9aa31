// One whole run of an input data file through IZORVA in a fresh run folder,
// with every file the run leaves there (the input itself aside).
#pragma once

#include <string>
#include <vector>

struct WholeRun {
    int status = -1;
    std::vector<std::string> names;  // sorted
    std::vector<std::string> texts;  // the text of each named file
    // The text of the named file ("run.echo"); empty when the run left none.
    std::string file(const std::string& name) const;
};

WholeRun RUN_WHOLE_INPUT(const std::string& input);
