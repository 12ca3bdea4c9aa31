/*
 * Reads the .h and .cpp files of a source tree, turns each include line that resolves to a file on
 * disk into a pair of paths, and checks the pairs against a fixed table of folder layers. Only the
 * two functions that take a directory touch the disk; the checks work on the pairs alone, so a
 * made-up list can be checked as well. Both checks build a graph of names, folders in one and
 * files without their extension in the other, and hand it to the same depth-first search for
 * cycles. An empty list of faults means the check passed.
 */
#include "layers/include_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace {

// Folders from the ground floor up, each on the floor its includes give it;
// folders of one layer never include each other.
const std::map<std::string, int> kLayers = {
    {"base", 0},      {"threads", 0},      {"fileio", 1},     {"model", 2},      {"report", 3},
    {"input", 4},     {"soil/lateral", 4}, {"soil/axial", 5}, {"echo", 6},
    {"pile", 6},      {"group", 7},        {"capstiff", 8},   {"capplate", 8},
    {"control", 9},   {"run", 10},
};

// Cuts at the last slash, so "soil/axial/t.cpp" gives "soil/axial" and not "soil". A file directly
// below the root gives "", which the callers handle as a case of its own.
std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

int FOLDER_LAYER(const std::string& folder) {
    const auto it = kLayers.find(folder);
    return it == kLayers.end() ? -1 : it->second;
}

std::optional<std::string> INCLUDE_TARGET(const std::string& line, char* form) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return std::nullopt;
    i = line.find_first_not_of(" \t", i + 1);
    const std::string word = "include";
    if (i == std::string::npos || line.compare(i, word.size(), word) != 0) return std::nullopt;
    // The word was matched only as a prefix, so "#included" gets this far; it is turned down
    // because the next character, 'd', opens no name.
    i = line.find_first_not_of(" \t", i + word.size());
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
    const char close = line[i] == '"' ? '"' : '>';
    const std::size_t end = line.find(close, i + 1);
    if (end == std::string::npos) return std::nullopt;
    // Written only once the whole line has matched; on every other return the caller's value stays
    // as it was.
    if (form) *form = line[i];
    return line.substr(i + 1, end - i - 1);
}

std::vector<IncludeEdge> COLLECT_ENGINE_INCLUDES(const std::string& engine_dir) {
    namespace fs = std::filesystem;
    std::vector<IncludeEdge> edges;
    const fs::path root(engine_dir);
    // The engine header an include names, as a path below engine/, the way
    // the compiler finds it: a quoted name first beside the including file,
    // then (either form) below engine/, the include path of every target.
    // A name found in neither place is a system or library header.
    auto resolve = [&](const fs::path& from_dir, const std::string& name, char form) -> std::optional<std::string> {
        // Both sides are made canonical so that one header has one spelling: "../pile/p.h" named
        // in model/ becomes "pile/p.h". Without this the folder would be read as "model/../pile",
        // which has no layer.
        if (form == '"' && fs::is_regular_file(from_dir / name))
            return fs::relative(fs::weakly_canonical(from_dir / name), fs::weakly_canonical(root)).generic_string();
        if (fs::is_regular_file(root / name))
            return fs::relative(fs::weakly_canonical(root / name), fs::weakly_canonical(root)).generic_string();
        return std::nullopt;
    };
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            char form = 0;
            const auto name = INCLUDE_TARGET(line, &form);
            if (!name) continue;
            const auto target = resolve(entry.path().parent_path(), *name, form);
            if (target) edges.push_back({rel, *target});
        }
    }
    // Directory iteration has no specified order; sorting makes the faults come out in the same
    // order on every run.
    std::sort(edges.begin(), edges.end(), [](const IncludeEdge& a, const IncludeEdge& b) {
        return std::tie(a.from_file, a.included) < std::tie(b.from_file, b.included);
    });
    return edges;
}

std::vector<std::string> ENGINE_SOURCE_FOLDERS(const std::string& engine_dir) {
    namespace fs = std::filesystem;
    std::set<std::string> folders;
    const fs::path root(engine_dir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            folders.insert(folder_of(fs::relative(entry.path(), root).generic_string()));
    }
    folders.erase("");  // zorva.h
    return {folders.begin(), folders.end()};
}

std::vector<std::string> CHECK_INCLUDE_LAYERS(const std::vector<IncludeEdge>& edges) {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& e : edges) {
        const std::string from = folder_of(e.from_file);
        const std::string to = folder_of(e.included);
        // Only the included side is exempt. A file directly below the root that includes from a
        // folder goes on with from "", whose layer is -1, and is reported.
        if (to.empty()) continue;  // zorva.h: the status codes every layer may report
        if (from == to) continue;
        const int lf = FOLDER_LAYER(from);
        const int lt = FOLDER_LAYER(to);
        if (lf < 0 || lt < 0) {
            faults.push_back(e.from_file + ": includes \"" + e.included + "\"; folder \"" +
                             (lf < 0 ? from : to) + "\" has no layer");
            continue;
        }
        // Entered before the layer test on purpose: a cycle needs at least one include that does
        // not run downward, so a graph of the passing includes alone could never show one.
        graph[from].insert(to);
        // Equal layers fail too: input and soil/lateral are both 4, so neither may include the
        // other.
        if (lt >= lf) {
            faults.push_back(e.from_file + ": includes \"" + e.included + "\" from a layer not below \"" +
                             from + "\"");
        }
    }
    // Cycles between folders.
    for (std::string& cycle : CYCLES_OF(graph)) faults.push_back("cycle between folders: " + cycle);
    return faults;
}

std::vector<std::string> CYCLES_OF(const std::map<std::string, std::set<std::string>>& graph) {
    std::vector<std::string> cycles;
    std::map<std::string, int> mark;  // 0 unvisited, 1 on the path, 2 done
    std::vector<std::string> path;
    std::set<std::string> reported;
    // The lambda takes itself as an argument because it cannot name itself while being defined.
    // The graph must not change during the walk, since the loop holds references into its sets.
    auto visit = [&](auto&& self, const std::string& f) -> void {
        mark[f] = 1;
        path.push_back(f);
        if (const auto at = graph.find(f); at != graph.end()) {
            for (const auto& g : at->second) {
                // Reading mark[g] for a new name inserts 0, which is what makes it count as
                // unvisited.
                if (mark[g] == 1) {
                    std::string cyc;
                    // The path may have a lead-in that is not part of the cycle, so printing
                    // starts at g: with path x, a, b and an edge from b to a, the result is "a ->
                    // b -> a".
                    for (auto it = std::find(path.begin(), path.end(), g); it != path.end(); ++it) cyc += *it + " -> ";
                    cyc += g;
                    if (reported.insert(cyc).second) cycles.push_back(cyc);
                } else if (mark[g] == 0) {
                    self(self, g);
                }
            }
        }
        path.pop_back();
        // Done is kept apart from on the path so that two routes to one node, a to b to d and a to
        // c to d, are not taken for a cycle.
        mark[f] = 2;
    };
    // Starts follow the map's key order, which settles the name a cycle begins with: control and
    // echo including each other give "control -> echo -> control".
    for (const auto& [f, _] : graph)
        if (mark[f] == 0) visit(visit, f);
    return cycles;
}

std::vector<std::string> CHECK_FOLDER_FILES_ONE_WAY(const std::vector<IncludeEdge>& edges, const std::string& folder) {
    const auto module_of = [](const std::string& file) { return file.substr(0, file.rfind('.')); };
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& e : edges) {
        // The folder must match exactly on both sides, so files in its subfolders are left out.
        if (folder_of(e.from_file) != folder || folder_of(e.included) != folder) continue;
        const std::string from = module_of(e.from_file);
        const std::string to = module_of(e.included);
        // A source including its own header would otherwise be an edge from a name to itself and
        // be reported as a cycle.
        if (from != to) graph[from].insert(to);
    }
    std::vector<std::string> faults;
    for (std::string& cycle : CYCLES_OF(graph)) faults.push_back("files that include each other: " + cycle);
    return faults;
}
