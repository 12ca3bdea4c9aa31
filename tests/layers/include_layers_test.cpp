// The include graph of the engine runs downward through its layers.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// The file room's files depend on each other one way: the unit table on
// the openings, never the openings on the table. A cycle made up is found.
TEST(IncludeLayers, TheFilesOfTheFileRoomIncludeEachOtherOneWay) {
    const auto edges = COLLECT_ENGINE_INCLUDES(std::string(ZORVA_SOURCE_DIR) + "/engine");
    const auto faults = CHECK_FOLDER_FILES_ONE_WAY(edges, "fileio");
    EXPECT_TRUE(faults.empty()) << joined(faults);
    const std::vector<IncludeEdge> knot = {{"fileio/a.cpp", "fileio/b.h"}, {"fileio/b.h", "fileio/c.h"},
                                           {"fileio/c.cpp", "fileio/a.h"}, {"fileio/a.cpp", "fileio/a.h"},
                                           {"model/d.cpp", "fileio/a.h"}};
    EXPECT_EQ(joined(CHECK_FOLDER_FILES_ONE_WAY(knot, "fileio")),
              "files that include each other: fileio/a -> fileio/b -> fileio/c -> fileio/a\n");
}

TEST(IncludeLayers, EveryEngineFolderHasALayer) {
    // Every folder that holds engine code, as found on disk.
    const auto folders = ENGINE_SOURCE_FOLDERS(std::string(ZORVA_SOURCE_DIR) + "/engine");
    for (const char* f : {"base", "capplate", "capstiff", "control", "echo", "group", "run", "soil/axial"})
        EXPECT_NE(std::find(folders.begin(), folders.end(), f), folders.end()) << f;
    for (const auto& f : folders) EXPECT_GE(FOLDER_LAYER(f), 0) << f;
    EXPECT_EQ(FOLDER_LAYER("misc"), -1);
}

TEST(IncludeLayers, ReadsEveryFormOfAnInclude) {
    struct Case {
        const char* line;
        const char* name;  // nullptr: no include
        char form;
    };
    const Case cases[] = {
        {"#include \"pile/a.h\"", "pile/a.h", '"'},
        {"#include <pile/a.h>", "pile/a.h", '<'},
        {"#  include \"pile/a.h\"", "pile/a.h", '"'},
        {"  #include <pile/a.h>", "pile/a.h", '<'},
        {"\t#\tinclude\t<pile/a.h>  // why", "pile/a.h", '<'},
        {"#include\"pile/a.h\"", "pile/a.h", '"'},
        {"# include <vector>", "vector", '<'},
        {"// #include \"pile/a.h\"", nullptr, 0},
        {"#included \"pile/a.h\"", nullptr, 0},
        {"#include \"pile/a.h", nullptr, 0},
        {"#define X \"pile/a.h\"", nullptr, 0},
    };
    for (const Case& c : cases) {
        char form = 0;
        const auto name = INCLUDE_TARGET(c.line, &form);
        if (!c.name) {
            EXPECT_FALSE(name.has_value()) << c.line;
            continue;
        }
        ASSERT_TRUE(name.has_value()) << c.line;
        EXPECT_EQ(*name, c.name) << c.line;
        EXPECT_EQ(form, c.form) << c.line;
    }
}

// A small engine tree on disk: storage (model/) including a subsystem
// (pile/) in each form an include can take, one file a form, fails the
// check once a file; the forms that are right pass.
TEST(IncludeLayers, EachFormOfAWrongIncludeFails) {
    namespace fs = std::filesystem;
    char tmpl[] = "/tmp/zorva_layers_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path root = tmpl;
    const auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    };
    write("zorva.h", "");
    write("base/b.h", "");
    write("pile/p.h", "#include \"../base/b.h\"\n");
    write("model/ok.h",
          "#include <vector>\n#include <sys/types.h>\n#include \"zorva.h\"\n#include <base/b.h>\n"
          "#include \"m.h\"\n#include \"model/m.h\"\n#include \"../base/b.h\"\n");
    write("model/m.h", "");
    const std::vector<std::string> wrong = {
        "#include \"pile/p.h\"",  "#include <pile/p.h>",      "#  include \"pile/p.h\"",
        "  #include <pile/p.h>",   "\t# include\t\"pile/p.h\"", "#include\"pile/p.h\"",
        "#include \"../pile/p.h\"",
    };
    std::string expected;
    for (size_t k = 0; k < wrong.size(); ++k) {
        const std::string file = "model/wrong" + std::to_string(k) + ".h";
        write(file, "// storage\n" + wrong[k] + "\n");
        expected += file + ": includes \"pile/p.h\" from a layer not below \"model\"\n";
    }
    const auto edges = COLLECT_ENGINE_INCLUDES(root.string());
    const std::string faults = joined(CHECK_INCLUDE_LAYERS(edges));
    fs::remove_all(root);
    EXPECT_EQ(faults, expected);
    // The right forms were read too: the own folder (two ways), downward
    // (three ways) and the subsystem's own downward include.
    EXPECT_EQ(edges.size(), wrong.size() + 1 + 5);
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
