/*
 * Runs the plate deck reader on a deck given as text and supplies two ready decks to feed it. The
 * constructor writes the text to a file and opens it with the echo and log units, read() takes it
 * through controls, array sizing and records, and the destructor closes and releases what was
 * opened. Units and plate arrays are global, so one fixture must be gone before the next is made.
 * The log texts are fetched after read(), because fetching one closes its unit.
 */
#include "capplate/plate_deck_fixture.h"

#include <cstdio>

#include "base/storage_reset.h"
#include "capplate/plate_deck_reader.h"
#include "capplate/read_plate_controls.h"
#include "capplate/read_plate_deck.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "support/input_fixture.h"

PlateDeckFixture::PlateDeckFixture(const std::string& deck_text) {
    RESET_ALL_STORAGE();
    folder.write_file("plate.dat", deck_text);
    // The deck is opened as an existing file, so it must have been written by now, and
    // PLATE_DECK_BEGIN comes last, once the units are open.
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

// Returns the first status that is not 0 and skips the later stages. The arrays are sized from the
// counts in the control records, so a count too large for memory ends here before a mesh record is
// read.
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
    // Closing first gets buffered output into the file before it is read back.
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

std::string PlateDeckFixture::error_detail() { return InputFixture::error_detail(); }

// An element record holds its number, a second number, its material and eight nodes: four corners
// counterclockwise, then the mid-sides from the one between the first two corners.
const char* const TWO_SQUARES_MESH_RECORDS =
    "1 11 1 1 3 11 9 2 7 10 6\n"
    "2 12 1 3 5 13 11 4 8 12 7\n"
    "1 101 0.0 0.0\n"
    "2 102 0.5 0.0\n"
    "3 103 1.0 0.0\n"
    "4 104 1.5 0.0\n"
    "5 105 2.0 0.0\n"
    "6 106 0.0 0.5\n"
    "7 107 1.0 0.5\n"
    "8 108 2.0 0.5\n"
    "9 109 0.0 1.0\n"
    "10 110 0.5 1.0\n"
    "11 111 1.0 1.0\n"
    "12 112 1.5 1.0\n"
    "13 113 2.0 1.0\n";

// Tests replace parts of this text by exact match, so spacing and number formats matter as much as
// the values.
std::string TWO_SQUARES_DECK() {
    return std::string(
               "TWO ELEMENTS\n"
               "13 2 1 8 2 1 1 1 1 1 1 1 1 1 1 1\n"
               "0.5 0.0 1.0 0.1 20 0.0\n") +
           TWO_SQUARES_MESH_RECORDS +
           "1 1 1 1 1 1 1 0. 0. 0. 0. 0. 0.\n"
           "1 3.0E7 0.2 0.5\n"
           "3 1. 2. 3. 4. 5. 6.\n"
           "5 10. 0. 0. 0. 0. 0.\n"
           "2 0. 0. -1.5 0. 0. 0.\n"
           "1 0. 0. 100. 0. 0. 0.\n"
           "0.5 0.25 0. 0. -10. 0. 0. 0.\n"
           "1.5 0.75 0. 0. 5.E3 0. 0. 0.\n"
           "2 2 3 1. 2. 1.5\n"
           "1 4 1 7. 7. 7.\n"
           "1.0 0.5\n";
}

// `counts` completes the first control record and `extra` follows the material record, so the two
// must agree on which sections exist. For nx = 2, ny = 1 the rows hold 5, 3 and 5 nodes, 13 in
// all, and element 1 gets nodes 1 3 11 9 2 7 10 6, as in the two squares.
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
            // Columns of a corner row are h / 2 apart, and 17 digits bring a double back
            // unchanged.
            std::snprintf(buf, sizeof buf, "%d %d %.17g %.17g\n", n, n, i * h / 2.0, j * h);
            deck += buf;
        }
        // The top corner row has no mid-side row above it, so the records end with node npoin.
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
