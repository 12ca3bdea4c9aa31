// The layers of the engine's folders and the check that every include runs
// downward: a file may include from its own folder or from a lower layer;
// the folders must not include each other in a cycle.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct IncludeEdge {
    std::string from_file;  // path below engine/, e.g. "pile/analyze_pile_axial.cpp"
    std::string included;   // the included header below engine/, e.g. "model/pile_geom.h"
};

// Layer of an engine folder ("base", "soil/lateral", ...); -1 for a folder
// that has no layer, "" (the public header zorva.h) included.
int FOLDER_LAYER(const std::string& folder);

// The name an include line names, whatever its form: quotes or angle
// brackets, blanks or tabs before and after the '#' ("  #  include <a/b.h>");
// FORM, when given, receives '"' or '<'. Nothing for any other line.
std::optional<std::string> INCLUDE_TARGET(const std::string& line, char* form = nullptr);

// Every include of an engine header under engine_dir, in any form, with the
// included header as a path below engine_dir ("../pile/a.h" in model/ and
// "a.h" in pile/ both give "pile/a.h"); includes of system and library
// headers are left out.
std::vector<IncludeEdge> COLLECT_ENGINE_INCLUDES(const std::string& engine_dir);

// Every folder under engine_dir that holds a source or header file, as a path
// below engine_dir ("soil/axial").
std::vector<std::string> ENGINE_SOURCE_FOLDERS(const std::string& engine_dir);

// One line per fault: an include into a layer not below the file's own, a
// folder without a layer, a cycle between folders.
std::vector<std::string> CHECK_INCLUDE_LAYERS(const std::vector<IncludeEdge>& edges);

// The cycles of a graph given by each node's successors, one line each
// ("a -> b -> a").
std::vector<std::string> CYCLES_OF(const std::map<std::string, std::set<std::string>>& graph);

// One line per cycle among the files of FOLDER ("fileio"), a header and the
// source of the same name taken as one ("fileio/units" for units.h and
// units.cpp): the files of the folder include each other one way only.
std::vector<std::string> CHECK_FOLDER_FILES_ONE_WAY(const std::vector<IncludeEdge>& edges, const std::string& folder);
