#include "layers/include_layers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <utility>

namespace {

// Folders from the ground floor up; folders of one layer never include each other.
const std::map<std::string, int> kLayers = {
    {"base", 0},     {"fileio", 1},        {"model", 2},       {"report", 3},
    {"input", 4},    {"soil/lateral", 4},  {"soil/axial", 5},  {"echo", 6},
    {"pile", 7},     {"group", 8},         {"capplate", 9},    {"control", 10},
    {"capstiff", 11}, {"run", 12},
};

// Upward calls the design makes on purpose: the echo prints the group factors
// and the load resultants and load type names of the loadings.
const std::set<std::pair<std::string, std::string>> kAllowedUpward = {
    {"echo", "control/case_load_resultant.h"},
    {"echo", "control/load_type_name.h"},
    {"echo", "group/group_factors.h"},
};

std::string folder_of(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

int FOLDER_LAYER(const std::string& folder) {
    const auto it = kLayers.find(folder);
    return it == kLayers.end() ? -1 : it->second;
}

std::vector<IncludeEdge> COLLECT_ENGINE_INCLUDES(const std::string& engine_dir) {
    namespace fs = std::filesystem;
    std::vector<IncludeEdge> edges;
    const fs::path root(engine_dir);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            const std::string key = "#include \"";
            if (line.rfind(key, 0) != 0) continue;
            const auto close = line.find('"', key.size());
            if (close == std::string::npos) continue;
            edges.push_back({rel, line.substr(key.size(), close - key.size())});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const IncludeEdge& a, const IncludeEdge& b) {
        return std::tie(a.from_file, a.included) < std::tie(b.from_file, b.included);
    });
    return edges;
}

std::vector<std::string> CHECK_INCLUDE_LAYERS(const std::vector<IncludeEdge>& edges) {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> graph;
    for (const auto& e : edges) {
        const std::string from = folder_of(e.from_file);
        const std::string to = folder_of(e.included);
        if (to.empty()) continue;  // zorva.h: the status codes every layer may report
        if (from == to) continue;
        const int lf = FOLDER_LAYER(from);
        const int lt = FOLDER_LAYER(to);
        if (lf < 0 || lt < 0) {
            faults.push_back(e.from_file + ": includes \"" + e.included + "\"; folder \"" +
                             (lf < 0 ? from : to) + "\" has no layer");
            continue;
        }
        graph[from].insert(to);
        if (lt >= lf && !kAllowedUpward.count({from, e.included})) {
            faults.push_back(e.from_file + ": includes \"" + e.included + "\" from a layer not below \"" +
                             from + "\"");
        }
    }
    // Cycles between folders, the allowed upward calls included.
    std::map<std::string, int> mark;  // 0 unvisited, 1 on the path, 2 done
    std::vector<std::string> path;
    std::set<std::string> reported;
    auto visit = [&](auto&& self, const std::string& f) -> void {
        mark[f] = 1;
        path.push_back(f);
        for (const auto& g : graph[f]) {
            if (mark[g] == 1) {
                std::string cyc;
                for (auto it = std::find(path.begin(), path.end(), g); it != path.end(); ++it) cyc += *it + " -> ";
                cyc += g;
                if (reported.insert(cyc).second) faults.push_back("cycle between folders: " + cyc);
            } else if (mark[g] == 0) {
                self(self, g);
            }
        }
        path.pop_back();
        mark[f] = 2;
    };
    std::vector<std::string> folders;
    for (const auto& [f, _] : graph) folders.push_back(f);
    for (const auto& f : folders)
        if (mark[f] == 0) visit(visit, f);
    return faults;
}
