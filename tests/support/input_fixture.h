// Reading a piece of an input data file in a test: the text is written to a
// temporary file, opened as the input data file (unit 15), with a runtime log
// (unit 10) that receives the "READING" lines.
#pragma once

#include <string>

#include "support/run_folder.h"

class InputFixture {
public:
    // Clears all storage, writes the text and opens it as the input data file.
    explicit InputFixture(const std::string& input_text);
    ~InputFixture();

    // The runtime log written so far (closes the log; call once, at the end).
    std::string runtime_log();
    // The detail lines of a failed read, one per line, without the leading blanks.
    static std::string error_detail();

    RunFolder folder;
};
