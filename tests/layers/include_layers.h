// The layers of the engine's folders and the check that every include runs
// downward: a file may include from its own folder or from a lower layer;
// the folders must not include each other in a cycle.
#pragma once

#include <string>
#include <vector>

struct IncludeEdge {
    std::string from_file;  // path below engine/, e.g. "pile/analyze_pile_axial.cpp"
    std::string included;   // the include as written, e.g. "model/pile_geom.h"
};

// Layer of an engine folder ("base", "soil/lateral", ...); -1 for a folder
// that has no layer, "" (the public header zorva.h) included.
int FOLDER_LAYER(const std::string& folder);

// Every include under engine_dir written as #include "...".
std::vector<IncludeEdge> COLLECT_ENGINE_INCLUDES(const std::string& engine_dir);

// One line per fault: an include into a layer not below the file's own, a
// folder without a layer, a cycle between folders.
std::vector<std::string> CHECK_INCLUDE_LAYERS(const std::vector<IncludeEdge>& edges);
