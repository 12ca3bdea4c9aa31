// Command-line parsing of the host program.
#include "options.h"

#include "names_records.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace zorva_host {

namespace {

// A positive integer written in decimal digits only, fitting an int.
bool parse_thread_count(std::string_view text, int& value) {
  // The empty test comes first because front() of an empty view is undefined. Requiring a leading
  // digit refuses "-4" before it is parsed.
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // All three tests are needed: ec catches a number too large for an int, such as 99999999999, the
  // end test catches "4x", where parsing stops at the x, and the last refuses "0". A leading zero
  // passes, so "007" gives 7. On failure value keeps what it held.
  if (ec != std::errc() || end != text.data() + text.size() || parsed <= 0) return false;
  value = parsed;
  return true;
}

} // namespace

// The text is a string literal, so the pointer stays valid for the whole run and the caller frees
// nothing.
const char* usage_text() {
  return "usage: zorva INPUT [--out DIR] [--threads N]\n"
         "       zorva --help | -h | --version\n"
         "  INPUT        the input data file\n"
         "  --out DIR    run folder (default: a folder named after INPUT, beside it)\n"
         "  --threads N  number of processors the run takes (a positive integer;\n"
         "               above the machine's processors it is capped to them); the\n"
         "               thread rule then runs N-2 threads (N-1 for 2 or 3 processors,\n"
         "               1 for 1) unless a loading's control asks for a count itself\n";
}

// Starts from usage_text() so that the two texts cannot differ on the options. The exit codes are
// plain words here and must be kept in step by hand.
std::string help_text() {
  std::string text = "zorva: pile-group foundation analysis of an input data file.\n";
  text += usage_text();
  text += "\n"
          "The run folder receives the reports, named after INPUT: <base>.out (results),\n"
          "<base>.sum (summary), <base>.echo (input echo), <base>.log (runtime log) and\n"
          "others. Files of an earlier run of the same input there are removed first;\n"
          "another input's stay.\n"
          "A run folder that another run is using is refused.\n"
          "The runtime log is shown as it grows. Ctrl-C asks the engine to stop at its next\n"
          "stop check (status 4); a second Ctrl-C, SIGTERM or SIGHUP ends the program at once.\n"
          "\n"
          "Exit code: the engine's status (0 completed, 4 stopped by the user, 40 to 49 an\n"
          "error in the run files or the input data file, other codes an analysis error\n"
          "named in the runtime log), 2 for an error of the command line or of the input\n"
          "path or a run folder in use, 5 when the engine's thread cannot be started, 6\n"
          "when the host failed otherwise during the run, 8 when the engine's status is 0\n"
          "but not every loading completed (the closing lines list them), 48 also when\n"
          "the host's own memory failed, 129 (from the shell) when SIGHUP ended the\n"
          "program, 130 when a second Ctrl-C did, 143 when SIGTERM did.\n";
  return text;
}

// kVersionText is also record 1 of Names.dat, so it is held to kMaxVersionLength characters.
std::string version_text() { return "zorva " + std::string(kVersionText) + "\n"; }

// Arguments are taken left to right and the first error ends the parsing, so after a false return
// options may be partly filled. error is set only on failure.
bool parse_options(int argc, char** argv, HostOptions& options, std::string& error) {
  // Without this reset, values left from an earlier call would count as options given twice.
  options = HostOptions{};
  bool have_input = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string_view name = arg;
    std::optional<std::string_view> value;
    if (arg == "--help" || arg == "-h" || arg == "--version") {
      // Asked for anywhere on the line, it is all that is done.
      options = HostOptions{};
      // Returning here skips the check for an input file, so --version alone is a complete command
      // line.
      options.action = arg == "--version" ? HostOptions::Action::VERSION : HostOptions::Action::HELP;
      return true;
    }
    if (arg.starts_with("--")) {
      // The split is at the first '=', so "--out=a=b" names the folder "a=b". "--out=" yields an
      // empty value, which differs from no value and does not take the next argument.
      const std::size_t eq = arg.find('=');
      if (eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
      }
      // Checked before the value is fetched, so an unknown option at the end of the line is not
      // reported as lacking a value.
      if (name != "--out" && name != "--threads") {
        error = "unknown option " + std::string(name);
        return false;
      }
      if (!value) {
        if (i + 1 >= argc) {
          error = std::string(name) + " needs a value";
          return false;
        }
        // Moving i on keeps the loop from reading the value again as the input file. The next
        // argument is taken whatever it looks like: in "--out --help" the folder is "--help".
        value = argv[++i];
      }
      if (name == "--out") {
        if (options.out) {
          error = "--out given twice";
          return false;
        }
        if (value->empty()) {
          error = "--out needs a folder";
          return false;
        }
        options.out = std::string(*value);
      } else {
        if (options.threads) {
          error = "--threads given twice";
          return false;
        }
        int count = 0;
        if (!parse_thread_count(*value, count)) {
          error = "--threads needs a positive integer, not '" + std::string(*value) + "'";
          return false;
        }
        options.threads = count;
      }
    } else if (arg.starts_with("-") && arg.size() > 1) {
      // A lone "-" does not come here and is taken as a file name. An input whose name begins with
      // '-' can be given as "./-name".
      error = "unknown option " + std::string(arg);
      return false;
    } else {
      if (have_input) {
        error = "only one input file can be given";
        return false;
      }
      if (arg.empty()) {
        error = "the input file name is empty";
        return false;
      }
      options.input = std::string(arg);
      have_input = true;
    }
  }
  // Can be tested only after the loop, since the input may follow the options.
  if (!have_input) {
    error = "no input file given";
    return false;
  }
  return true;
}

} // namespace zorva_host
