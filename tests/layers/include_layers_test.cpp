// The include graph of the engine runs downward through its layers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layers/include_layers.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(IncludeLayers, EngineIncludesRunDownward) {
    const auto edges = COLLECT_ENGINE_INCLUDES(std::string(ZORVA_SOURCE_DIR) + "/engine");
    ASSERT_GT(edges.size(), 500u);
    const auto faults = CHECK_INCLUDE_LAYERS(edges);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(IncludeLayers, EveryEngineFolderHasALayer) {
    for (const char* f : {"base", "fileio", "model", "report", "input", "soil/lateral", "soil/axial", "echo",
                          "pile", "group", "capstiff", "capplate", "control", "run"}) {
        EXPECT_GE(FOLDER_LAYER(f), 0) << f;
    }
    EXPECT_EQ(FOLDER_LAYER("misc"), -1);
}

// The checker itself: each fault it must catch, and what it must let pass.
TEST(IncludeLayers, CheckerFindsWrongIncludes) {
    struct Case {
        const char* what;
        std::vector<IncludeEdge> edges;
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"downward, own folder and the public header pass",
         {{"pile/a.cpp", "model/pile_geom.h"}, {"pile/a.cpp", "pile/a.h"}, {"model/x.cpp", "zorva.h"},
          {"soil/axial/t.cpp", "soil/lateral/d.h"}},
         {}},
        {"storage including a subsystem",
         {{"model/station_arrays.h", "pile/setup_pile_stations.h"}},
         {"model/station_arrays.h: includes \"pile/setup_pile_stations.h\" from a layer not below \"model\""}},
        {"two folders of one layer",
         {{"input/r.cpp", "soil/lateral/p.h"}},
         {"input/r.cpp: includes \"soil/lateral/p.h\" from a layer not below \"input\""}},
        {"an upward include",
         {{"echo/e.cpp", "group/solve_group_2d.h"}},
         {"echo/e.cpp: includes \"group/solve_group_2d.h\" from a layer not below \"echo\""}},
        {"a folder without a layer",
         {{"misc/m.cpp", "model/pile_geom.h"}},
         {"misc/m.cpp: includes \"model/pile_geom.h\"; folder \"misc\" has no layer"}},
        {"two folders including each other",
         {{"echo/e.cpp", "control/c.h"}, {"control/c.cpp", "echo/echo_input.h"}},
         {"echo/e.cpp: includes \"control/c.h\" from a layer not below \"echo\"",
          "cycle between folders: control -> echo -> control"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(CHECK_INCLUDE_LAYERS(c.edges)), joined(c.faults)) << c.what;
    }
}
