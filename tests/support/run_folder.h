// A temporary run folder for whole-run tests: the test's working directory
// while it lives, with "Names.dat" naming files inside it.
#pragma once

#include <string>
#include <vector>

class RunFolder {
public:
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::string& dir() const { return dir_; }
    // Path of a file of the folder.
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // The 27 records of Names.dat: version "TEST 1.0", host texts, then
    // run.<ext> names for records 5 to 27 (the input is run.inp).
    std::vector<std::string> default_names() const;
    // Writes Names.dat with the given records (any number of them).
    void write_names(const std::vector<std::string>& records) const;
    // Name of the file of a record in default_names(), e.g. record 10 -> "run.log".
    static std::string record_file(int record);

    void write_file(const std::string& name, const std::string& text) const;
    std::string read_file(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Names of the files now in the folder, sorted.
    std::vector<std::string> files() const;

private:
    std::string dir_;
    std::string old_cwd_;
};

// The smallest complete input data file: a 2D run in English units without
// loadings, piles or soil layers.
extern const char* const MINIMAL_INPUT;

// Reads a whole file; empty when it cannot be read.
std::string READ_WHOLE_FILE(const std::string& path);
