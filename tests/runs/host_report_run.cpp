/*
 * Runs the host program on a copied input in a temporary folder, reads its output and reports into
 * memory before deleting the folder, and cuts passages from text.
 */
#include "runs/host_report_run.h"

#include <unistd.h>

#include <filesystem>

#include "host/host_files.h"

namespace fs = std::filesystem;
using host_test::exit_code_of;
using host_test::read_file;
using host_test::shell_quote;

HostReportRun RUN_THROUGH_HOST(const std::string& input, const std::string& stem) {
    // The process id keeps test processes running at once apart; a repeated STEM within one
    // process reuses the path, so leftovers are removed first.
    const fs::path root = fs::temp_directory_path() / ("zorva_" + stem + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy_file(fs::path(ZORVA_SOURCE_DIR) / "tests/runs" / input, root / (stem + ".inp"));
    const fs::path out = root / "host.stdout";
    HostReportRun r;
    r.exit_code = exit_code_of("cd " + shell_quote(root.string()) + " && " + shell_quote(ZORVA_HOST_PATH) + " " +
                               shell_quote(stem + ".inp") + " >" + shell_quote(out.string()) + " 2>&1 </dev/null");
    r.stdout_text = read_file(out);
    const fs::path folder = root / stem;
    r.stat = read_file(folder / (stem + ".stat"));
    r.sum = read_file(folder / (stem + ".sum"));
    r.out = read_file(folder / (stem + ".out"));
    r.pdat = read_file(folder / (stem + ".pdat"));
    r.log = read_file(folder / (stem + ".log"));
    // With an error code, a failed cleanup does not throw and lose the result.
    std::error_code ec;
    fs::remove_all(root, ec);
    return r;
}

std::string TEXT_BETWEEN(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    if (a == std::string::npos) return {};
    // Searching past FROM skips a TO inside it; "a=1;b" from "a=" to ";" gives "a=1", FROM
    // included.
    const size_t b = text.find(to, a + from.size());
    return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
}
