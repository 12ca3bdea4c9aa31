// Command line of the host program: zorva INPUT [--out DIR] [--threads N].
#ifndef ZORVA_HOST_OPTIONS_H
#define ZORVA_HOST_OPTIONS_H

#include <optional>
#include <string>

namespace zorva_host {

struct HostOptions {
  std::string input;               // the input data file, as given
  std::optional<std::string> out;  // --out DIR: the run folder
  std::optional<int> threads;      // --threads N: the engine's processor count
};

// Parses argv. On a usage error returns false and sets error to what is wrong.
bool parse_options(int argc, char** argv, HostOptions& options, std::string& error);

// The usage text, ending in a line end.
const char* usage_text();

} // namespace zorva_host

#endif
