// Stations of a pile and the stations inside each soil layer.
#include "pile/setup_pile_stations.h"

#include <cmath>

#include "pile_test_model.h"

namespace {

using namespace pile_test;

class SetupPileStations : public ::testing::Test {
protected:
    void SetUp() override { RESET_RUN(); }

    // Layers given by their tops and bottoms (vertical coordinates).
    static void layers(std::initializer_list<std::pair<double, double>> tb) {
        // Call after ONE_PILE and before changing any stored spacing: the final
        // STORE_STATION_SPACING fills the increment length from the pile's property and the slot
        // after the last layer from these depths.
        NUM_SOIL_LAYERS = int(tb.size());
        int j = 1;
        for (const auto& [top, bottom] : tb) {
            LAYER_TOP_DEPTH(j) = top;
            LAYER_BOTTOM_DEPTH(j) = bottom;
            ++j;
        }
        STORE_STATION_SPACING();
    }
    RunFolder folder;
};

TEST_F(SetupPileStations, VerticalPileStationsByRepeatedAddition) {
    // Ten increments over a length of 10 give a spacing of exactly 1, so station i lies at 2 + (i
    // - 1) = 1 + i and the comparisons need no tolerance.
    ONE_PILE({.head = 2.0, .length = 10.0, .n = 10});
    layers({{0.0, 100.0}});
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(INCREMENT_LENGTH(1), 1.0);
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(STATION_DEPTH(1, i), 1.0 + i) << i;
        EXPECT_EQ(STATION_AXIAL_POS(1, i), 1.0 + i) << i;
    }
    // The next station below the tip, read by the p-y generators.
    EXPECT_EQ(STATION_DEPTH(1, 12), 13.0);
    EXPECT_EQ(LAYER_STATIONS.FIRST_STATION(1, 1), 1);
    EXPECT_EQ(LAYER_STATIONS.LAST_STATION(1, 1), 11);
}

TEST_F(SetupPileStations, BatterMeasuredVerticallyOnlyWithTheFlag) {
    const double batter = 60.0 * 3.141592653589793 / 180.0;
    for (const int flag : {0, 1}) {
        // Each pass starts from cleared storage, so stations of the first flag value cannot
        // satisfy the checks of the second.
        RESET_RUN();
        ONE_PILE({.head = 0.0, .length = 40.0, .n = 4});
        PILE_GEOM.PILE_VERT_ANGLE(1) = batter;
        INPUT_CONTROL_RECORD.BATTER_DEPTH_FLAG = flag;
        layers({{0.0, 100.0}});
        int status = 0;
        SETUP_PILE_STATIONS(1, status);
        // With the flag the vertical step is 10 cos 60 = 5, which puts the tip near 20; without it
        // the depth follows the pile axis and reaches 40. The axial positions advance by 10 either
        // way.
        const double dz = flag == 1 ? 10.0 * std::cos(batter) : 10.0;
        double z = 0.0;
        for (int i = 2; i <= 5; ++i) {
            // Adds up step by step as the set-up is expected to do. Multiplying dz by the count
            // could differ in the last bit and fail the exact comparison.
            z += dz;
            EXPECT_EQ(STATION_DEPTH(1, i), z) << flag << " " << i;
            EXPECT_EQ(STATION_AXIAL_POS(1, i), 10.0 * (i - 1)) << flag << " " << i;
        }
        if (flag == 1) {
            EXPECT_NEAR(STATION_DEPTH(1, 5), 20.0, 1e-12);
        }
    }
}

// The increment length of the pile's property and the slot after the last
// layer are stored before the first loading; the set-up of a pile, which runs
// on the pile threads, reads them and writes neither. Stored values that
// differ from what the set-up could compute show which one it used.
TEST_F(SetupPileStations, ReadsTheStoredSpacingAndWritesNeitherBack) {
    for (const bool three_d : {false, true}) {
        RESET_RUN();
        ONE_PILE({.head = 0.0, .length = 10.0, .n = 10});
        layers({{0.0, 40.0}, {40.0, 100.0}});
        // Set after layers(), whose own storing would overwrite them. Recomputing would give 10 /
        // 10 = 1 for the increment and 100 for the slot after layer 2.
        INCREMENT_LENGTH(1) = 0.5;
        LAYER_TOP_DEPTH(3) = 99.0;
        int status = 0;
        if (three_d) {
            SETUP_PILE_NODES_3D(1, status);
        } else {
            SETUP_PILE_STATIONS(1, status);
        }
        EXPECT_EQ(status, 0) << three_d;
        EXPECT_EQ(INCREMENT_LENGTH(1), 0.5) << three_d;
        EXPECT_EQ(LAYER_TOP_DEPTH(3), 99.0) << three_d;
        // With the planted spacing the last station lies at 5, not at 10.
        for (int i = 1; i <= 11; ++i) EXPECT_EQ(STATION_AXIAL_POS(1, i), 0.5 * (i - 1)) << three_d << " " << i;
    }
}

// Layers and their first and last stations, for a pile of 10 increments
// from 0 to 10.
struct LayerCase {
    const char* what;
    std::vector<std::pair<double, double>> layers;
    // Entry j - 1 belongs to layer j. A first station of 0 is expected for the last layer of the
    // fourth case, which starts well below the tip.
    std::vector<int> first, last;
};

TEST_F(SetupPileStations, LayerStationsTable) {
    // Station i lies at depth i - 1. A boundary at 4.5 falls between stations 5 and 6 and splits
    // them there; a boundary at 4 hits station 5, which goes to the lower layer. A layer from 2.2
    // to 2.6 contains no station but still receives station 4, so the next layer starts at 5. A
    // tip exactly on the deepest bottom is accepted.
    const std::vector<LayerCase> cases = {
        {"tip inside layer 2", {{0, 4.5}, {4.5, 20}}, {1, 6}, {5, 11}},
        {"boundary at a station", {{0, 4}, {4, 20}}, {1, 5}, {4, 11}},
        {"two thin layers between stations 3 and 4", {{0, 2.2}, {2.2, 2.6}, {2.6, 20}}, {1, 4, 5}, {3, 4, 11}},
        {"top at the tip, then below it", {{0, 10}, {10, 12}, {12, 20}, {20, 30}}, {1, 11, 11, 0}, {11, 11, 11, 11}},
        {"tops above the head: one per station", {{-5, -3}, {-3, -1}, {-1, 20}}, {1, 2, 3}, {1, 2, 11}},
        {"tip exactly at the deepest bottom", {{0, 5}, {5, 10}}, {1, 6}, {5, 11}},
    };
    for (const LayerCase& c : cases) {
        RESET_RUN();
        ONE_PILE({.head = 0.0, .length = 10.0, .n = 10});
        NUM_SOIL_LAYERS = int(c.layers.size());
        for (int j = 1; j <= NUM_SOIL_LAYERS; ++j) {
            LAYER_TOP_DEPTH(j) = c.layers[j - 1].first;
            LAYER_BOTTOM_DEPTH(j) = c.layers[j - 1].second;
        }
        STORE_STATION_SPACING();
        int status = 0;
        SETUP_PILE_STATIONS(1, status);
        EXPECT_EQ(status, 0) << c.what;
        for (int j = 1; j <= NUM_SOIL_LAYERS; ++j) {
            EXPECT_EQ(LAYER_STATIONS.FIRST_STATION(1, j), c.first[j - 1]) << c.what << " layer " << j;
            EXPECT_EQ(LAYER_STATIONS.LAST_STATION(1, j), c.last[j - 1]) << c.what << " layer " << j;
        }
        // The slot after the last layer must still hold the bottom of that layer, as stored before
        // the set-up ran.
        EXPECT_EQ(LAYER_TOP_DEPTH(NUM_SOIL_LAYERS + 1), LAYER_BOTTOM_DEPTH(NUM_SOIL_LAYERS)) << c.what;
    }
}

// The length in the message is that of the 12-inch pile of the test below. The 2D and 3D set-ups
// must both write this same text.
constexpr const char* BELOW_SOIL =
    "\n\n\n     **** FATAL ERROR ****\n"
    "     THE PILE LENGTH,   0.12E+02( IN), EXTENDS BELOW THE\n"
    "     BOTTOM OF THE DEEPEST LAYER.\n";

TEST_F(SetupPileStations, PileBelowTheDeepestLayerStopsWithItsCode) {
    struct Case {
        const char* what;
        bool three_d;
        int layers;  // 0: no soil layer at all
        int code;
    };
    // The status tells the caller which set-up stopped: 13 for 2D, 3 for 3D, with or without
    // layers.
    for (const Case& c : {Case{"2D", false, 1, 13}, Case{"3D", true, 1, 3}, Case{"2D without layers", false, 0, 13},
                          Case{"3D without layers", true, 0, 3}}) {
        RESET_RUN();
        ONE_PILE({.head = 0.0, .length = 12.0, .n = 12});
        // The depths of layer 1 are filled even when the count is 0, so it is the count alone that
        // must lead to the stop.
        NUM_SOIL_LAYERS = c.layers;
        LAYER_TOP_DEPTH(1) = 0.0;
        LAYER_BOTTOM_DEPTH(1) = 10.0;
        int status = 0;
        const Output out = CAPTURE(folder, [&] {
            if (c.three_d) {
                SETUP_PILE_NODES_3D(1, status);
            } else {
                SETUP_PILE_STATIONS(1, status);
            }
        });
        EXPECT_EQ(status, c.code) << c.what;
        EXPECT_EQ(out.results, BELOW_SOIL) << c.what;
        EXPECT_EQ(out.log, BELOW_SOIL) << c.what;
        // The layer ends at 10, so station 12 at 11 is the first below it. Station 13 would lie at
        // 12; its zero is left from RESET_RUN and shows that filling ended.
        if (c.layers == 1) {
            // Filled as far as the first station below the layer.
            EXPECT_EQ(STATION_DEPTH(1, 12), 11.0) << c.what;
            EXPECT_EQ(STATION_DEPTH(1, 13), 0.0) << c.what;
        }
    }
}

TEST_F(SetupPileStations, UserCurvesSkipLayersAndDepthCheck) {
    // The pile reaches 30 while the deepest layer ends at 10. Without user curves this length
    // would stop the run.
    ONE_PILE({.head = 0.0, .length = 30.0, .n = 3});
    INPUT_CONTROL_RECORD.PY_INPUT_FLAG = 1;
    PILE_GEOM.PILE_PY_SET(1) = 2;
    layers({{0.0, 5.0}, {5.0, 10.0}});
    // A leftover first station that the set-up must clear even though it skips the layer search.
    LAYER_STATIONS.FIRST_STATION(1, 1) = 7;
    int status = 0;
    SETUP_PILE_STATIONS(1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(STATION_DEPTH(1, 4), 30.0);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(LAYER_STATIONS.FIRST_STATION(1, j), 0);
        EXPECT_EQ(LAYER_STATIONS.LAST_STATION(1, j), 0);
    }
}

}  // namespace
