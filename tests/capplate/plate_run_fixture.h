// Whole plate analyses in a test: a deck built from a mesh description, the
// run's file names in a subfolder "out" of a temporary working folder, and
// the plate analysis run through its entry.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "capplate/run_cap_plate_fe.h"
#include "support/run_folder.h"

struct PlateDeckModel {
    std::vector<std::array<double, 2>> nodes;    // node n at nodes[n - 1]
    std::vector<std::vector<int>> elements;      // node lists, element e at [e - 1]
    double E = 1.092e7, nu = 0.3, t = 0.01;
    int ngaus = 2;
    double dt = 1.0, tini = 0.0, tend = 1.0, dtmin = 0.01;
    int maxiter = 10;
    struct Fix {
        int node;
        std::array<int, 6> code;
        std::array<double, 6> value;
    };
    std::vector<Fix> fixes;
    struct Entry {
        int key;  // node (nodal loads) or element (distributed loads)
        std::array<double, 6> v;
    };
    std::vector<Entry> nodal_loads, dist_loads;
    struct Edge {
        int element, side, dof;
        std::array<double, 3> q;
    };
    std::vector<Edge> edge_loads;
    int npoints = 0;      // pile points, at the first element's first node
    int coupling = 0;

    std::string text() const;
};

// An eight-node mesh of nx x ny rectangles over [0, ax] x [0, ay], elements
// row by row from the lower left, nodes row by row (corner and mid-side rows
// alternating). corner(i, j) is the node at (i ax/(2 nx), j ay/ny) on a
// corner row, i = 0 .. 2 nx; mid(i, j) the node at (i ax/nx, (j + 1/2) ay/ny).
struct EightNodeMesh {
    int nx, ny;
    double ax, ay;
    EightNodeMesh(int nx_, int ny_, double ax_, double ay_);
    int corner(int i, int j) const { return j * (3 * nx + 2) + i + 1; }
    int mid(int i, int j) const { return j * (3 * nx + 2) + 2 * nx + 1 + i + 1; }
    void fill(PlateDeckModel& model) const;
};

class PlateRun {
public:
    PlateRun();
    ~PlateRun();
    // Writes the deck at the plate deck's path and runs the plate analysis of
    // load case 1; returns the status.
    int run(const std::string& deck_text, int kind = 0, int loading = 1);
    int run_again(const std::string& deck_text, int kind, int loading);

    // The same with the iteration recorded: LAST_ITERATION holds ASDIS +
    // TSDIS and NODAL_RHS after the run's last iteration.
    int run_recorded(const std::string& deck_text);

    std::string echo() const;
    std::string steps() const;
    std::string plate_log() const;
    std::string trace() const;
    std::string runtime_log() const;

    RunFolder folder;
    PlateRunFiles files;
};

struct LastIteration {
    std::vector<double> state;      // ASDIS + TSDIS
    std::vector<double> reactions;  // NODAL_RHS
};
extern LastIteration LAST_ITERATION;

// The node lines of step STEP of the step-data text: per node its label and
// fourteen values.
struct StepNode {
    int label;
    std::array<double, 14> v;
};
std::vector<StepNode> STEP_BLOCK(const std::string& steps, int step);
// The lines of a text.
std::vector<std::string> LINES(const std::string& text);
