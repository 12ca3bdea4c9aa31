// Command line of the host program: zorva INPUT [--out DIR] [--threads N],
// zorva --help (-h), zorva --version.
#ifndef ZORVA_HOST_OPTIONS_H
#define ZORVA_HOST_OPTIONS_H

#include <optional>
#include <string>

namespace zorva_host {

struct HostOptions {
  enum class Action { RUN, HELP, VERSION };
  Action action = Action::RUN;     // --help/-h or --version: print and end
  std::string input;               // the input data file, as given
  std::optional<std::string> out;  // --out DIR: the run folder
  std::optional<int> threads;      // --threads N: the engine's processor count
};

// Parses argv. On a usage error returns false and sets error to what is wrong.
bool parse_options(int argc, char** argv, HostOptions& options, std::string& error);

// The usage text, ending in a line end.
const char* usage_text();

// The --help text: the usage, what a run does and the exit codes.
std::string help_text();

// The --version text, ending in a line end.
std::string version_text();

} // namespace zorva_host

#endif
