/*
 * Runs a Fortran program through the real compiler and hands back what it printed. RUN_FORTRAN
 * writes the source into a new temporary folder, compiles it and runs the result, each step only
 * if the one before succeeded. Its caller gets either the program's output or the log of the step
 * that failed. The folder is removed in both cases.
 */
#include "fileio/gfortran_oracle.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool write_file(const fs::path& p, const std::string& text) {
    std::ofstream f(p, std::ios::binary);
    f << text;
    return bool(f);
}

// A fresh, empty folder under the system's temporary folder.
bool make_temp_dir(fs::path& dir) {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "zorva_f90_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return false;
    dir = pattern;
    return true;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

}  // namespace

bool HAVE_GFORTRAN() {
    // A static local is initialised once, so the compiler is started for this check only once per
    // process.
    static const bool have = std::system("gfortran --version >/dev/null 2>&1") == 0;
    return have;
}

bool GFORTRAN_REQUIRED() {
    const char* v = std::getenv("ZORVA_REQUIRE_GFORTRAN");
    return v != nullptr && std::string(v) == "1";
}

bool RUN_FORTRAN(const std::string& program_source, std::string& output) {
    output.clear();
    if (!HAVE_GFORTRAN()) {
        output = "gfortran not found";
        return false;
    }
    fs::path dir;
    if (!make_temp_dir(dir)) {
        output = "cannot create a temporary folder";
        return false;
    }
    const fs::path src = dir / "prog.f90", exe = dir / "prog", log = dir / "log.txt",
                   out = dir / "out.txt";
    bool ok = write_file(src, program_source);
    if (ok) {
        const std::string compile = "gfortran -w -ffree-line-length-none -o " + quoted(exe) + " " +
                                    quoted(src) + " >" + quoted(log) + " 2>&1";
        ok = std::system(compile.c_str()) == 0;
    }
    if (ok) {
        // Running inside the folder lets files the program creates under relative names vanish
        // with it.
        const std::string run = "cd " + quoted(dir) + " && " + quoted(exe) + " </dev/null >" +
                                quoted(out) + " 2>" + quoted(log);
        ok = std::system(run.c_str()) == 0;
    }
    // Must come before the folder is removed.
    output = ok ? read_file(out) : read_file(log);
    // With an error code remove_all does not throw on a file system error, so failed cleaning up
    // leaves the result as it is.
    std::error_code ec;
    fs::remove_all(dir, ec);
    return ok;
}
