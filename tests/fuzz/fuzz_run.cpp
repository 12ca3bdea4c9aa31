// Coverage-guided fuzz target for whole runs: the fuzzer's bytes
// become the input data file of a run folder with a fixed "Names.dat", and
// IZORVA runs on it through the library. Built only with -DZORVA_FUZZ=ON
// (clang, libFuzzer, ASan and UBSan); `make fuzz` builds and runs it.
//
// Besides sanitizer reports and crashes, a finding is:
//   - a run that ends with status -1 (something threw inside the engine);
//   - "NaN" or "Infinity"/"Inf" written into a report, when the input itself
//     holds no such text (titles and section headers are echoed verbatim).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "zorva.h"

namespace fs = std::filesystem;

namespace {

const char* const EXTENSIONS[] = {
    "inp",  // record 5, the input data file
    "echo", "out", "sum", "plot", "log", "stat", "pdat", "prog", "tzqw", "fsc1", "fsc2", "psc", "stop",
    "eqk",  "ktr", "wsc", "str",  "axd", "crv",  "capk", "stab", "mphi",  // record 27
};

std::string g_dir;
fs::path g_home;  // the working directory of the fuzzer, put back after each run

void remove_folder() {
    std::error_code ec;
    fs::remove_all(g_dir, ec);
}

// One run folder per process, made on the first input. The engine opens the
// files Names.dat names relative to the working directory, so each run
// happens with the folder as working directory; libFuzzer's own paths (corpus,
// artifacts) are relative to the directory it started in, which comes back
// after the run. make fuzz passes absolute paths all the same, since a crash
// report is written while the run folder is still current.
void make_folder() {
    if (!g_dir.empty()) return;
    char tmpl[] = "/tmp/zorva_fuzz_XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d) __builtin_trap();
    g_dir = d;
    g_home = fs::current_path();
    std::ofstream names(g_dir + "/Names.dat", std::ios::binary);
    names << "FUZZ 1.0\nhost text two\nhost text three\n\n";
    for (const char* ext : EXTENSIONS) names << "run." << ext << "\n";
    names.close();
    std::atexit(remove_folder);
}

// Every file of the folder but Names.dat goes before a run, so that nothing
// of the previous input (a stop file, an old report) bears on this one.
void clear_folder() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(g_dir, ec)) {
        if (e.path().filename() != "Names.dat") fs::remove_all(e.path(), ec);
    }
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool has_non_finite_text(std::string_view s) {
    return s.find("NaN") != std::string_view::npos || s.find("Inf") != std::string_view::npos;
}

}  // namespace

// One thread for every loading (the request the host's --threads 1 makes),
// and an OpenMP runtime that sleeps rather than spins between the loops: the
// input's thread count changes nothing of what an analysis computes (the
// thread tests and make tsan cover the threads), and spinning workers only
// take time from the one fuzzing process.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("ZORVA_THREADS", "1", 1);
    setenv("OMP_WAIT_POLICY", "passive", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    make_folder();
    clear_folder();
    {
        std::ofstream inp(g_dir + "/run.inp", std::ios::binary);
        inp.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    fs::current_path(g_dir);
    const int status = IZORVA(ZORVA_REQUEST_CODE);
    fs::current_path(g_home);
    if (status < 0) __builtin_trap();  // an exception reached IZORVA

    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!has_non_finite_text(input)) {
        // The text reports only; the binary files may hold any bytes.
        for (const char* ext : {"echo", "out", "sum", "plot", "log", "pdat", "tzqw", "crv", "mphi", "axd"}) {
            const std::string text = read_file(g_dir + "/run." + ext);
            if (text.find('\0') != std::string::npos) continue;
            if (has_non_finite_text(text)) __builtin_trap();
        }
    }
    return 0;
}
