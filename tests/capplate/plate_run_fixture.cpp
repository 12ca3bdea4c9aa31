/*
 * Writes a plate deck from a model held in memory, runs the plate analysis on it in a temporary
 * run folder and hands back the output files as text for tests to compare. A PlateRun sets up the
 * global storage, the file names and the runtime log when it is built; each run then writes the
 * deck and calls the analysis, and the readers load whatever that left on disk. The iteration hook
 * and its record are globals, so recorded runs must not overlap.
 */
#include "capplate/plate_run_fixture.h"

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "base/storage_reset.h"
#include "capplate/plate_iteration.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_arrays.h"
#include "model/run_file_names.h"

LastIteration LAST_ITERATION;

namespace {
// Stands in for the Newton iteration through the PLATE_ITERATION hook: it runs the real one first,
// then overwrites the record, so after a run only the last iteration's values remain. NODAL_RHS
// must have at least as many entries as ASDIS.
void recording_iteration(PlateIterationNorms& N, int& STATUS) {
    PLATE_NEWTON_ITERATION(N, STATUS);
    const PlateFeArrays& a = PLATE_FE_ARRAYS;
    const std::size_t n = a.ASDIS.size();
    LAST_ITERATION.state.assign(n, 0.0);
    LAST_ITERATION.reactions.assign(n, 0.0);
    for (std::size_t i = 1; i <= n; ++i) {
        // The arrays count from 1 and the record from 0; the state is the sum of both displacement
        // arrays.
        LAST_ITERATION.state[i - 1] = a.ASDIS(int(i)) + a.TSDIS(int(i));
        LAST_ITERATION.reactions[i - 1] = a.NODAL_RHS(int(i));
    }
}

// A blank precedes each number, so a row can be appended directly to its leading integer.
// Seventeen significant digits bring a double back unchanged when the deck is read.
std::string numbers(const double* v, int n) {
    std::string s;
    char buf[40];
    for (int k = 0; k < n; ++k) {
        std::snprintf(buf, sizeof buf, " %.17g", v[k]);
        s += buf;
    }
    return s;
}
}  // namespace

// The second line gives the counts of the rows that follow, so a new kind of row needs its count
// there and its place in the sequence below. The nodes per element come from the first element, so
// a mesh cannot mix element types.
std::string PlateDeckModel::text() const {
    std::string d = "PLATE TEST DECK\n";
    char buf[400];
    const int nnode = elements.empty() ? 8 : int(elements[0].size());
    std::snprintf(buf, sizeof buf, "%zu %zu 1 %d %d %zu %zu 0 %zu 0 0 0 %zu 0 %d %d\n", nodes.size(), elements.size(),
                  nnode, ngaus, fixes.size(), nodal_loads.size(), dist_loads.size(), edge_loads.size(), npoints,
                  coupling);
    d += buf;
    std::snprintf(buf, sizeof buf, "%.17g %.17g %.17g %.17g %d 0.0\n", dt, tini, tend, dtmin, maxiter);
    d += buf;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        d += std::to_string(e + 1) + " " + std::to_string(e + 1) + " 1";
        for (int n : elements[e]) d += " " + std::to_string(n);
        d += "\n";
    }
    for (std::size_t n = 0; n < nodes.size(); ++n)
        d += std::to_string(n + 1) + " " + std::to_string(n + 1) + numbers(nodes[n].data(), 2) + "\n";
    for (const Fix& f : fixes) {
        d += std::to_string(f.node);
        for (int c : f.code) d += " " + std::to_string(c);
        d += numbers(f.value.data(), 6) + "\n";
    }
    const double mat[3] = {E, nu, t};
    d += "1" + numbers(mat, 3) + "\n";
    for (const Entry& l : nodal_loads) d += std::to_string(l.key) + numbers(l.v.data(), 6) + "\n";
    for (const Entry& l : dist_loads) d += std::to_string(l.key) + numbers(l.v.data(), 6) + "\n";
    for (const Edge& l : edge_loads)
        d += std::to_string(l.element) + " " + std::to_string(l.side) + " " + std::to_string(l.dof) +
             numbers(l.q.data(), 3) + "\n";
    // Every pile point sits at the first node, so a model with points needs at least one node.
    for (int k = 0; k < npoints; ++k) d += numbers(nodes[0].data(), 2) + "\n";
    return d;
}

EightNodeMesh::EightNodeMesh(int nx_, int ny_, double ax_, double ay_) : nx(nx_), ny(ny_), ax(ax_), ay(ay_) {}

// Each element row adds 2 nx + 1 nodes along its lower edge, then nx + 1 at half height; a last
// edge row closes the mesh. With nx = 2, ny = 1 that is 5 + 3 + 5 = 13 nodes, and node 7 is the
// middle of the shared side. corner() and mid() must follow this numbering.
void EightNodeMesh::fill(PlateDeckModel& model) const {
    model.nodes.clear();
    model.elements.clear();
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= 2 * nx; ++i) model.nodes.push_back({i * ax / (2 * nx), j * ay / ny});
        if (j == ny) break;
        for (int i = 0; i <= nx; ++i) model.nodes.push_back({i * ax / nx, (j + 0.5) * ay / ny});
    }
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            model.elements.push_back({corner(2 * i, j), corner(2 * i + 2, j), corner(2 * i + 2, j + 1),
                                     corner(2 * i, j + 1), corner(2 * i + 1, j), mid(i + 1, j),
                                     corner(2 * i + 1, j + 1), mid(i, j)});
}

PlateRun::PlateRun() {
    RESET_ALL_STORAGE();
    std::filesystem::create_directory(folder.path("out"));
    // The names must stand before the runtime log is opened, since its path is looked up among
    // them.
    for (int rec = 5; rec <= 27; ++rec)
        RUN_FILE_NAMES.PATH(rec) = folder.path("out/" + RunFolder::record_file(rec)).c_str();
    UNIT_OPEN(RUNTIME_FILE, RUN_FILE_NAMES.PATH(UNIT_RECORD(RUNTIME_FILE)).view(), UnitMode::WRITE_NEW);
    int status = 0;
    PLATE_RUN_FILE_PATHS(files, status);
}

PlateRun::~PlateRun() { UNIT_CLOSE_ALL(); }

int PlateRun::run(const std::string& deck_text, int kind, int loading) { return run_again(deck_text, kind, loading); }

// Nothing is reset here, so a second call on the same object starts from the globals the first one
// left.
int PlateRun::run_again(const std::string& deck_text, int kind, int loading) {
    std::FILE* f = std::fopen(files.DECK.c_str(), "wb");
    std::fwrite(deck_text.data(), 1, deck_text.size(), f);
    std::fclose(f);
    int status = 0;
    RUN_CAP_PLATE_FE(files, kind, loading, status);
    return status;
}

int PlateRun::run_recorded(const std::string& deck_text) {
    // Clearing the record first keeps an earlier run's values from passing for this one's if no
    // iteration is reached.
    LAST_ITERATION = LastIteration{};
    PLATE_ITERATION = recording_iteration;
    const int status = run(deck_text);
    PLATE_ITERATION = PLATE_NEWTON_ITERATION;
    return status;
}

std::string PlateRun::echo() const { return READ_WHOLE_FILE(files.ECHO); }
std::string PlateRun::steps() const { return READ_WHOLE_FILE(files.PLOT); }
std::string PlateRun::plate_log() const { return READ_WHOLE_FILE(files.LOG); }
std::string PlateRun::trace() const { return READ_WHOLE_FILE(files.TRACE); }
std::string PlateRun::runtime_log() const {
    // The runtime log stays open from the constructor on, so buffered lines must reach the disk
    // before the file is read.
    UNIT_FLUSH(RUNTIME_FILE);
    return READ_WHOLE_FILE(std::string(RUN_FILE_NAMES.PATH(UNIT_RECORD(RUNTIME_FILE)).trimmed()));
}

std::vector<std::string> LINES(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::vector<StepNode> STEP_BLOCK(const std::string& steps, int step) {
    std::vector<StepNode> out;
    const std::vector<std::string> lines = LINES(steps);
    char head[20];
    std::snprintf(head, sizeof head, "STEP%8d", step);
    std::size_t k = 0;
    while (k < lines.size() && lines[k] != head) ++k;
    // Skips the heading; if the step was not found, k is already past the end and the result is
    // empty.
    for (++k; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        // A node row is a 5-character label and 14 fields of 12, 173 characters; the first line of
        // another length, such as the next step's heading, ends the block.
        if (l.size() != 5 + 14 * 12) break;
        StepNode n{};
        n.label = std::stoi(l.substr(0, 5));
        for (int i = 0; i < 14; ++i) n.v[i] = std::stod(l.substr(5 + 12 * i, 12));
        out.push_back(n);
    }
    return out;
}
