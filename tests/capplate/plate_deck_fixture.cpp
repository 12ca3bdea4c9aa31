#include "capplate/plate_deck_fixture.h"

#include <cstdio>
#include <string_view>

#include "base/storage_reset.h"
#include "capplate/plate_deck_reader.h"
#include "capplate/read_plate_controls.h"
#include "capplate/read_plate_deck.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/run_error_detail.h"

PlateDeckFixture::PlateDeckFixture(const std::string& deck_text) {
    RESET_ALL_STORAGE();
    folder.write_file("plate.dat", deck_text);
    UNIT_OPEN(PLATE_DECK_FILE, folder.path("plate.dat"), UnitMode::READ_EXISTING);
    UNIT_OPEN(PLATE_ECHO_FILE, folder.path("plate.echo"), UnitMode::WRITE_NEW);
    UNIT_OPEN(PLATE_LOG_FILE, folder.path("plate.log"), UnitMode::WRITE_NEW);
    UNIT_OPEN(RUNTIME_FILE, folder.path("run.log"), UnitMode::WRITE_NEW);
    PLATE_DECK_BEGIN();
}

PlateDeckFixture::~PlateDeckFixture() {
    PLATE_DECK_END();
    UNIT_CLOSE_ALL();
    RELEASE_PLATE_FE_ARRAYS();
}

int PlateDeckFixture::read() {
    int status = 0;
    READ_PLATE_CONTROLS(status);
    if (status != 0) return status;
    SIZE_PLATE_WORK_ARRAYS(status);
    if (status != 0) return status;
    READ_PLATE_DECK(PLATE_FE_ARRAYS, status);
    return status;
}

std::string PlateDeckFixture::echo() {
    UNIT_CLOSE(PLATE_ECHO_FILE);
    return folder.read_file("plate.echo");
}

std::string PlateDeckFixture::plate_log() {
    UNIT_CLOSE(PLATE_LOG_FILE);
    return folder.read_file("plate.log");
}

std::string PlateDeckFixture::runtime_log() {
    UNIT_CLOSE(RUNTIME_FILE);
    return folder.read_file("run.log");
}

std::string PlateDeckFixture::error_detail() {
    std::string out;
    for (int k = 1; k <= RUN_ERROR_DETAIL.NUM_LINES; ++k) {
        std::string_view line = RUN_ERROR_DETAIL.LINE(k).trimmed();
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        out.append(line);
        out.push_back('\n');
    }
    return out;
}

std::string EIGHT_NODE_MESH_DECK(int nx, int ny, double h, const std::string& counts, const std::string& extra,
                                 int ngaus) {
    // Node rows: corner rows hold 2 nx + 1 nodes, mid-side rows nx + 1.
    const int corner_row = 2 * nx + 1, mid_row = nx + 1;
    auto corner_node = [&](int i, int j) { return j * (corner_row + mid_row) + i + 1; };  // i 0..2nx, j 0..ny
    auto mid_node = [&](int i, int j) { return j * (corner_row + mid_row) + corner_row + i + 1; };  // i 0..nx
    const int npoin = ny * (corner_row + mid_row) + corner_row;
    const int nelem = nx * ny;
    std::string deck = "EIGHT-NODE MESH\n";
    char buf[200];
    std::snprintf(buf, sizeof buf, "%d %d 1 8 %d 1 %s\n", npoin, nelem, ngaus, counts.c_str());
    deck += buf;
    deck += "1.0 0.0 1.0 1.0 20 0.0\n";
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int e = j * nx + i + 1;
            std::snprintf(buf, sizeof buf, "%d %d 1 %d %d %d %d %d %d %d %d\n", e, e, corner_node(2 * i, j),
                          corner_node(2 * i + 2, j), corner_node(2 * i + 2, j + 1), corner_node(2 * i, j + 1),
                          corner_node(2 * i + 1, j), mid_node(i + 1, j), corner_node(2 * i + 1, j + 1),
                          mid_node(i, j));
            deck += buf;
        }
    }
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= 2 * nx; ++i) {
            const int n = corner_node(i, j);
            std::snprintf(buf, sizeof buf, "%d %d %.17g %.17g\n", n, n, i * h / 2.0, j * h);
            deck += buf;
        }
        if (j == ny) break;
        for (int i = 0; i <= nx; ++i) {
            const int n = mid_node(i, j);
            std::snprintf(buf, sizeof buf, "%d %d %.17g %.17g\n", n, n, i * h, (j + 0.5) * h);
            deck += buf;
        }
    }
    deck += "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n";
    deck += "1 3.0E7 0.2 0.5\n";
    deck += extra;
    return deck;
}
