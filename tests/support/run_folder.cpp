/*
 * Gives a test its own directory under /tmp and makes it the working directory of the process, so
 * the relative names listed in Names.dat resolve there. The destructor restores the previous
 * directory and deletes the folder. All threads share the working directory, so nested objects
 * must end in reverse order.
 */
#include "support/run_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Position is meaning: record r uses entry r - 5, so record 18 gives index 13, "stop". Inserting
// or reordering an entry renames the files of later records.
const char* const EXTENSIONS[] = {
    "inp",  // 5
    "echo", "out", "sum", "plot", "log", "stat", "pdat", "prog", "tzqw", "fsc1", "fsc2", "psc", "stop",
    "eqk",  "ktr", "wsc", "str",  "axd", "crv",  "capk", "stab", "mphi",  // 27
};
}

RunFolder::RunFolder() {
    char tmpl[] = "/tmp/zorva_run_XXXXXX";
    const char* d = mkdtemp(tmpl);
    dir_ = d ? d : "/tmp";
    old_cwd_ = fs::current_path().string();
    fs::current_path(dir_);
}

// Leaves the folder before deleting it; the error codes keep a filesystem failure from throwing
// out of the destructor.
RunFolder::~RunFolder() {
    std::error_code ec;
    fs::current_path(old_cwd_, ec);
    fs::remove_all(dir_, ec);
}

std::string RunFolder::record_file(int record) { return std::string("run.") + EXTENSIONS[record - 5]; }

// Four leading records place run.inp fifth, matching the offset in record_file.
std::vector<std::string> RunFolder::default_names() const {
    std::vector<std::string> r = {"TEST 1.0", "host text two", "host text three", ""};
    for (int rec = 5; rec <= 27; ++rec) r.push_back(record_file(rec));
    return r;
}

void RunFolder::write_names(const std::vector<std::string>& records) const {
    std::string text;
    for (const std::string& r : records) text += r + "\n";
    write_file("Names.dat", text);
}

// The temporary stream closes at the end of the statement, so a following read sees the whole
// text.
void RunFolder::write_file(const std::string& name, const std::string& text) const {
    std::ofstream(path(name), std::ios::binary) << text;
}

std::string RunFolder::read_file(const std::string& name) const { return READ_WHOLE_FILE(path(name)); }

bool RunFolder::exists(const std::string& name) const { return fs::exists(path(name)); }

std::vector<std::string> RunFolder::files() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

const char* const MINIMAL_INPUT =
    "MINIMAL RUN\n"
    "NO LOADINGS, NO PILES\n"
    "CONTROL\n"
    "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "PILE CAP\n"
    "0 0 0 0 0 0\n"
    "LOAD CASES\n"
    "0 0 0 0 0\n"
    "LOAD COMBINATIONS\n"
    "0 0 0 0 0\n"
    "DISTRIBUTED LOADS\n"
    "0\n"
    "PILE GROUPS\n"
    "0\n"
    "PILE PROPERTIES\n"
    "0\n"
    "CROSS SECTIONS\n"
    "0\n"
    "SOIL LAYERS\n"
    "0\n"
    "LOAD-SETTLEMENT CURVES TO GENERATE\n"
    "0\n";

std::string READ_WHOLE_FILE(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
